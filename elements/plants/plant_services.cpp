/*
 * Holds the one shared settings record, created on first call.
 */
#include "elements/plants/plant_services.h"

tSluzbyRostlin& SluzbyRostlin() {
    static tSluzbyRostlin s;
    return s;
}
