/*
 * Links each element's type code to a function that creates it; the one template Vytvor supplies
 * all four, so a new element needs a line here and a constructor taking the project.
 */
#include "irrigation/register_irrigation_elements.h"

#include "document/element_types.h"
#include "irrigation/coupling.h"
#include "irrigation/irrigation_pipe.h"
#include "irrigation/sprinkler.h"
#include "irrigation/utility_line.h"

namespace {
template <class T>
std::unique_ptr<tObjektQv> Vytvor(tProjektZaklad* pr) {
    return std::make_unique<T>(pr);
}
}  // namespace

void InstalujPrvkyZavlah() {
    RegisterElementFactory(kKodZavlahaPostrikovac, Vytvor<tZavlahaPostrikovac>);
    RegisterElementFactory(kKodZavlahaPotrubi, Vytvor<tZavlahaPotrubi>);
    RegisterElementFactory(kKodZavlahaSpojka, Vytvor<tZavlahaSpojka>);
    RegisterElementFactory(kKodIngSite, Vytvor<tIngSite>);
}
