#include "elements/annotation/element_unit_lifecycle.h"

#include "elements/annotation/free_text.h"
#include "elements/plants/plant_symbols.h"

namespace {
int gVnoreni = 0;
}  // namespace

void SpustJednotkuPrvku() {
    if (gVnoreni++ > 0) return;
    ReinitPlantOutlineTables();
}

void UkonciJednotkuPrvku() {
    if (gVnoreni <= 0 || --gVnoreni > 0) return;
    UvolniMinulyText();
}
