/*
 * Binds the element codes to templates that build the matching classes, so that an element can be
 * made from its number alone. One set of factories builds elements for a project, another builds
 * them for reading, and the last calls mark codes whose elements may be read on any thread.
 */
#include "elements/plants/register_plant_elements.h"

#include "document/element_types.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"

namespace {
// Gives the constructors one common signature. A class used here must derive from tObjektQv and be
// constructible from a project pointer.
template <class T>
std::unique_ptr<tObjektQv> Vytvor(tProjektZaklad* pr) {
    return std::make_unique<T>(pr);
}
}  // namespace

void InstalujPrvkyRostlin() {
    RegisterElementFactory(kKodRostlina, Vytvor<tRostlina>);
    RegisterElementFactory(kKodKvetina, Vytvor<tKvetina>);
    RegisterElementFactory(kKodSkupina, Vytvor<tSkupina>);
    RegisterElementFactory(kKodRadovaVysadba, Vytvor<tRadovaVysadba>);
    RegisterElementFactory(kKodZahon, Vytvor<tZahon>);
    RegisterElementReadFactory(kKodRostlina, VytvorPrvekKeCteni<tRostlina>);
    RegisterElementReadFactory(kKodKvetina, VytvorPrvekKeCteni<tKvetina>);
    RegisterElementReadFactory(kKodSkupina, VytvorPrvekKeCteni<tSkupina>);
    RegisterElementReadFactory(kKodZahon, VytvorPrvekKeCteni<tZahon>);
    RegisterElementReadOnAnyThread(kKodRostlina);
    RegisterElementReadOnAnyThread(kKodKvetina);
    RegisterElementReadOnAnyThread(kKodSkupina);
    RegisterElementReadOnAnyThread(kKodRadovaVysadba);
    RegisterElementReadOnAnyThread(kKodZahon);
}
