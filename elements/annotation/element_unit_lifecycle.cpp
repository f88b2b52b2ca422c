#include "elements/annotation/element_unit_lifecycle.h"

#include "core/random_generator.h"
#include "elements/annotation/free_text.h"
#include "elements/plants/plant_symbols.h"

namespace {
int gVnoreni = 0;
}  // namespace

void SpustJednotkuPrvku() {
    if (gVnoreni++ > 0) return;
    // The crowns' irregular outline is the same in every run, whatever drew
    // from the generator before: the start seeds it (with the state a fresh
    // generator had after one table, so the plans keep the crowns they had).
    SetRandomSeed(kSeminkoStartu);
    ReinitPlantOutlineTables();
}

void UkonciJednotkuPrvku() {
    if (gVnoreni <= 0 || --gVnoreni > 0) return;
    UvolniMinulyText();
}
