#include "support/fake_command_services.h"

#include "support/fake_plant_services.h"
#include "support/fake_project_services.h"

tFakeSluzbyPrikazu& FakePrikazy() {
    static tFakeSluzbyPrikazu f;
    return f;
}

tFakeSluzbyRostlin& FakeRostliny() {
    static tFakeSluzbyRostlin f;
    return f;
}

tFakeSluzbyZnacek& FakeZnacky() {
    static tFakeSluzbyZnacek f;
    return f;
}

tFakeSluzbyProjektu& FakeProjekt() {
    static tFakeSluzbyProjektu f;
    return f;
}
