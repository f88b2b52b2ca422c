#include "elements/built/register_built_elements.h"

#include "document/element_types.h"
#include "elements/built/path.h"
#include "elements/built/path_junction.h"
#include "elements/built/paved_area.h"

namespace {
template <class T>
std::unique_ptr<tObjektQv> Vytvor(tProjektZaklad* pr) {
    return std::make_unique<T>(pr);
}
}  // namespace

void RegisterBuiltElements() {
    RegisterElementFactory(kKodCesta, Vytvor<tCesta>);
    RegisterElementFactory(kKodKrizovatka, Vytvor<tKrizovatka>);
    RegisterElementFactory(kKodZpevnenaPlocha, Vytvor<tZpevnenaPlocha>);
}
