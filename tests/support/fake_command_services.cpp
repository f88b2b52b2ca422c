/*
 * Hands out the shared fakes of the test run. Jediny keeps one function-local static per type,
 * built at the first call, so state that one test leaves in a fake is seen by the next unless it
 * is cleared.
 */
#include "support/fake_command_services.h"

#include "support/fake_drawing_services.h"
#include "support/fake_plant_services.h"
#include "support/fake_project_services.h"

namespace {
/// The one object of a fake for the whole test run.
template <class tFake>
tFake& Jediny() {
    static tFake f;
    return f;
}
}  // namespace

tFakeSluzbyPrikazu& FakePrikazy() { return Jediny<tFakeSluzbyPrikazu>(); }
tFakeSluzbyRostlin& FakeRostliny() { return Jediny<tFakeSluzbyRostlin>(); }
tFakeSluzbyZnacek& FakeZnacky() { return Jediny<tFakeSluzbyZnacek>(); }
tFakeSluzbyProjektu& FakeProjekt() { return Jediny<tFakeSluzbyProjektu>(); }
tFakeKresleni& FakeKresleni() { return Jediny<tFakeKresleni>(); }
tFakeSluzbyPrvku& FakeSluzbyPrvku() { return Jediny<tFakeSluzbyPrvku>(); }
