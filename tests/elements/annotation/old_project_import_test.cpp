// A hand-made project of the first generation ("PR", 0x1A), written from the
// old layout: the project record's title texts, layers, grid and date, then
// a north arrow, a free text with its text, a filler, a skipped block and
// the end code. The record is longer than the part the program reads, so
// the elements are only found when the rest is skipped by its length.
#include <QByteArray>
#include <gtest/gtest.h>

#include "core/stream.h"
#include "document/project.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/north_arrow.h"
#include "plantdb/project_plant_services.h"
#include "support/byte_builder.h"
#include "support/fake_project_services.h"
#include "support/fake_user_interaction.h"
#include "annotation_test_support.h"

namespace {

/// The header and the old project record, aDelka bytes from the file's first
/// byte (the record's offsets count from there).
QByteArray StaryZaznam(int aDelka) {
    QByteArray r(aDelka, '\0');
    auto u16 = [&](int o, uint16_t v) {
        r[o] = char(v & 0xFF);
        r[o + 1] = char(v >> 8);
    };
    auto text = [&](int o, const QByteArray& t) {
        r[o] = char(t.size());
        r.replace(o + 1, t.size(), t);
    };
    r.replace(0, 3, QByteArray("PR\x1A", 3));
    u16(3, uint16_t(aDelka - 8));
    u16(5, 250);   // version 2.50
    r[7] = 2;      // the length does not count the header
    u16(25, 200);  // main scale 1 : 200
    text(27, "Zahrada u rybnika");
    text(43, "Novak");
    text(362, "Stromy   ");
    r[362 + 21] = 1;
    text(362 + 22, "Kere");
    r[362 + 22 + 21] = 0;
    r[716] = 1;
    u16(721, 100);  // zoom factor 100: an old unit is one metre
    u16(813, 15);   // north
    r[860] = 1;
    u16(861, 250);  // grid 2.5 m
    r[865] = 3;     // solid lines
    r[867] = 1;
    u16(868, 4);
    u16(870, 6);
    r[877] = 0x40;
    u16(972, 12);
    r[974] = 5;
    u16(984, 30);
    return r;
}

class OldProjectImport : public ::testing::Test {
protected:
    void SetUp() override {
        FakeProjekt().Instaluj();
        InstalujRostlinneSluzbyProjektu(nullptr);
        FakeUser().Reset();
    }
    void TearDown() override { FakeProjekt().Odinstaluj(); }
    tAnnotationTypes fTypy;
};

TEST_F(OldProjectImport, TheDosEraProjectOpensWithItsSettingsAndElements) {
    // A record of 1092 bytes after the header: 12 more than the program reads.
    tByteBuilder b;
    b.Bytes(StaryZaznam(1100));
    b.U16(kKodSeverka).U16(15).U16(5).U8(1).U16(0).I16(10).I16(-20).I16(0).I16(3).I16(0);
    b.U16(0);                        // filler
    b.U16(907).U16(3).Bytes("xyz");  // a block that is skipped
    b.U16(kKodVolnyText).U16(30).U16(6).U8(0).U16(0).I16(1).I16(-2);
    b.I16(0).I16(0).I16(0).U8(0).I16(100).U8(0).U8(0).U32(0).U8(0).U8(0).I16(1).I16(-2);
    b.I16(0).U8(4).Bytes("Dub!");
    b.U16(65535);
    b.U16(kKodSeverka).U16(14);  // after the end: never read

    tProjekt p;
    p.NazevSouboru = QStringLiteral("/data/projekty/ZAHRADA.PRJ");
    tMemoryStream s(b.Data());
    p.Get(s, false);

    EXPECT_EQ(p.NazevSouboru, QString::fromUtf8("/data/projekty/Převedený ZAHRADA.PRJ"));
    EXPECT_EQ(p.AktVerze, 250);
    ASSERT_GE(p.Vrstvy.Count(), 16);
    EXPECT_EQ(p.Vrstvy[0]->Nazev, "Stromy");
    EXPECT_TRUE(p.Vrstvy[0]->Vis);
    EXPECT_FALSE(p.Vrstvy[1]->Vis);
    EXPECT_EQ(p.Rastr.Zobr, 3);
    EXPECT_DOUBLE_EQ(p.Rastr.Velikost, 2.5);
    EXPECT_DOUBLE_EQ(p.Rastr.PlusX, 4);
    EXPECT_DOUBLE_EQ(p.Rastr.PlusY, -6);
    EXPECT_TRUE(p.Rastr.Prichyt);
    EXPECT_EQ(p.Vykres.AktMesic, 5);
    EXPECT_EQ(p.Vykres.Stari, 30);
    EXPECT_DOUBLE_EQ(p.Vykres.Sever, 15);

    ASSERT_EQ(p.VsechnyPrvky.Count(), 2);
    auto* sever = dynamic_cast<tSeverka*>(p.VsechnyPrvky[0]);
    ASSERT_NE(sever, nullptr);
    EXPECT_DOUBLE_EQ(sever->X, 10);
    EXPECT_DOUBLE_EQ(sever->Y, 20);
    EXPECT_DOUBLE_EQ(sever->Prumer, 3);
    EXPECT_EQ(sever->Vrstva, 1);
    auto* text = dynamic_cast<tVolnyText*>(p.VsechnyPrvky[1]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, "Dub!");
}

TEST_F(OldProjectImport, ACutFileIsRefusedWithoutACrash) {
    for (int delka : {3, 8, 200, 1100 + 3}) {
        tByteBuilder b;
        QByteArray z = StaryZaznam(1100);
        z += QByteArray("\x0b\x00\x0e\x00", 4);  // a north arrow whose record is missing
        b.Bytes(z.left(delka));
        tProjekt p;
        tMemoryStream s(b.Data());
        EXPECT_ANY_THROW(p.Get(s, false)) << delka;
    }
}

}  // namespace
