#include "elements/plants/symbol_services.h"

tSluzbyZnacek& SluzbyZnacek() {
    static tSluzbyZnacek sluzby;
    return sluzby;
}
