#pragma once
// Stand-ins for the plant elements' and plan symbols' view of the program:
// the databank, the label setting and the symbols' folder a test chooses.
// Install them with InstalujSluzbyRostlin (InstalujSluzbyZnacek) and put the
// defaults back at the end.
#include <QString>

#include "plantdb/plant_services.h"
#include "elements/plants/symbol_services.h"

class tFakeSluzbyRostlin final : public iSluzbyRostlin {
public:
    const tDreviny* fBanka = nullptr;
    bool fOtaceniKot = false;
    const tDreviny* Banka() const override { return fBanka; }
    bool PudorysOtaceniKot() const override { return fOtaceniKot; }
};

/// The one fake of the test run.
tFakeSluzbyRostlin& FakeRostliny();

class tFakeSluzbyZnacek final : public iSluzbyZnacek {
public:
    QString fSlozka;
    QString SlozkaZnacek() const override { return fSlozka; }
};

tFakeSluzbyZnacek& FakeZnacky();
