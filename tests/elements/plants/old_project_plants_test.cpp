// A hand-made first-generation project ("PR", 0x1A) whose trees name their
// plants by the indexes of the old bank: the plant table in the file maps
// them to the plants' identities, and the import turns them into the
// indexes of the current bank. Without a table the references stay.
#include <QByteArray>
#include <gtest/gtest.h>

#include "core/stream.h"
#include "document/old_project_import.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/single_plant.h"
#include "plantdb/project_plant_services.h"
#include "support/byte_builder.h"

using namespace plant_test;

namespace {

/// The header and a project record of 1080 bytes; an old unit is one metre.
QByteArray StaraHlavicka() {
    QByteArray r(8 + 1080, '\0');
    r.replace(0, 3, QByteArray("PR\x1A", 3));
    r[3] = char(1080 & 0xFF);
    r[4] = char(1080 >> 8);
    r[5] = char(250);  // version 2.50
    r[7] = 2;          // the length does not count the header
    r[716] = 1;
    r[721] = 100;
    return r;
}

/// A tree of the old format with no optional tail.
void Strom(tByteBuilder& b, uint16_t id, int16_t x, int16_t rost) {
    b.U16(kKodRostlina).U16(25);
    b.U16(id).U8(0).U16(0).I16(x).I16(0);
    b.I16(rost).I16(20).U16(0).U32(0).I16(0).U8(0).U8(0).U8(0).U8(0);
}

int IndexVBance(const tDreviny& aBanka, int16_t aCislo) {
    for (int i = 0; i < aBanka.PocetPolozekCelkem(); ++i)
        if (aBanka.RStrom_P(i)->Cislo == aCislo) return i;
    return -1;
}

class OldProjectPlants : public ::testing::Test {
protected:
    void SetUp() override {
        InstalujPrvkyRostlin();
        InstalujRostlinneSluzbyProjektu(fBanka.bank.get());
    }
    void TearDown() override { InstalujRostlinneSluzbyProjektu(nullptr); }

    std::vector<int16_t> Importuj(const QByteArray& aSoubor) {
        tProjekt p;
        tMemoryStream s(aSoubor);
        ImportStareVerze(p, s);
        std::vector<int16_t> rost;
        for (tObjektQv* e : p.VsechnyPrvky)
            if (auto* r = dynamic_cast<tRostlina*>(e)) rost.push_back(r->r->Rost);
        return rost;
    }
    tBanka fBanka;
};

TEST_F(OldProjectPlants, TheOldPlantTableMapsReferencesToTheCurrentBank) {
    const int lipa = IndexVBance(*fBanka.bank, 2), dristal = IndexVBance(*fBanka.bank, 3);
    ASSERT_GE(lipa, 0);
    ASSERT_GE(dristal, 0);
    tByteBuilder b;
    b.Bytes(StaraHlavicka());
    // old bank index 40 is plant 2, index 41 plant 3 (identities kept to 15 bits)
    b.U16(903).U16(16).I32(40).U16(2).U16(0x8000).I32(41).U16(0x8003).U16(0);
    Strom(b, 1, 0, 40);
    Strom(b, 2, 5, 41);
    b.U16(65535);
    EXPECT_EQ(Importuj(b.Data()), (std::vector<int16_t>{int16_t(lipa), int16_t(dristal)}));
}

TEST_F(OldProjectPlants, WithoutATableTheReferencesStay) {
    tByteBuilder b;
    b.Bytes(StaraHlavicka());
    Strom(b, 1, 0, 1);
    b.U16(65535);
    EXPECT_EQ(Importuj(b.Data()), (std::vector<int16_t>{1}));
}

TEST_F(OldProjectPlants, ATableLongerThanTheFileIsRefused) {
    tByteBuilder b;
    b.Bytes(StaraHlavicka());
    b.U16(903).U16(800).I32(40);
    tProjekt p;
    tMemoryStream s(b.Data());
    EXPECT_ANY_THROW(ImportStareVerze(p, s));
}

}  // namespace
