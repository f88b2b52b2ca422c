/*
 * Ties the factories of the test classes to an object's lifetime: the constructor registers them
 * by type code and the destructor replaces them with null, so the object must outlive any creation
 * by these codes.
 */
#include "support/test_elements.h"

namespace {

template <class T>
std::unique_ptr<tObjektQv> Vytvor(tProjektZaklad* pr) {
    return std::make_unique<T>(pr);
}

}  // namespace

tTestElementTypes::tTestElementTypes() {
    RegisterElementFactory(kKodTestBod, Vytvor<tTestBod>);
    RegisterElementFactory(kKodTestLomenice, Vytvor<tTestLomenice>);
    RegisterElementFactory(kKodTestChraneny, Vytvor<tTestChraneny>);
    RegisterElementFactory(kKodTestMapa, Vytvor<tTestMapa>);
}

tTestElementTypes::~tTestElementTypes() {
    // Has to list the same codes as the constructor, or a factory would stay registered for later
    // tests.
    for (uint16_t k : {kKodTestBod, kKodTestLomenice, kKodTestChraneny, kKodTestMapa})
        RegisterElementFactory(k, nullptr);
}
