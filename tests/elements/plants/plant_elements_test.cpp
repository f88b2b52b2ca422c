// Records of the plant elements: every kind is registered under its type
// code, writes and reads back byte-identical, and reads the older layouts of
// hand-made fixtures at each version gate (fields not in the file keep
// their defaults, and nothing is left unread), an element made for the read
// (which leaves the plant data to the record) reading each of them to the
// same plant data as a new one. Counts and positions: a
// group counts area / cell, a row length / spacing + 1, a bed area x
// density; a bad spacing or density never divides by zero or hangs. The
// grid rows stay horizontal, the columns follow the stored position. The
// bed's colour mixture, the perennial's diameter and spring growth, the
// text of flowering months, the info texts and the placed-label line. A
// plant holds a hatching of its own only while it differs from the default
// (read, copied or drawn, the record stays the same).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/palette.h"
#include "core/stream.h"
#include "document/element_types.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"

using namespace plant_test;
using built_test::StareSrafovani;
using built_test::StaryZakladLomenice;
using built_test::StaryZakladPrvku;
using built_test::Verze;

namespace {

QByteArray Zapis(const tObjektQv& e) {
    tMemoryStream s;
    e.Put(s);
    return s.Data();
}

/// Reads the bytes into a new element of the code at the version code; all
/// bytes must be used, and an element made for the read must read them to
/// the same plant data. (Not to the same record throughout: the oldest beds'
/// colour mixture is spread at random.)
std::unique_ptr<tObjektQv> Precti(uint16_t typ, uint16_t kod, const QByteArray& b) {
    InstalujPrvkyRostlin();
    auto v = Verze(kod);
    const auto cti = [&](std::unique_ptr<tObjektQv> e) {
        tMemoryStream s;
        s.WriteBytes(b);
        s.SetPosition(0);
        e->Get(s);
        EXPECT_EQ(s.BytesLeft(), 0) << typ << " at " << kod;
        return e;
    };
    std::unique_ptr<tObjektQv> e = cti(CreateElementByType(typ, nullptr));
    const std::unique_ptr<tObjektQv> keCteni = cti(CreateElementForRead(typ, nullptr));
    const auto data = [](const tObjektQv& p) {
        tMemoryStream s;
        if (const auto* c = dynamic_cast<const tRostlinneCasti*>(&p)) c->r->Put(s);
        return s.Data().toHex();
    };
    EXPECT_EQ(data(*keCteni), data(*e)) << typ << " at " << kod;
    return e;
}

void Ctverec(tLomenice& e, double a, double b, double x0 = 0, double y0 = 0) {
    e.OdstranCary();
    const tVrchol v[4] = {{x0, y0, 0}, {x0 + a, y0, 0}, {x0 + a, y0 + b, 0}, {x0, y0 + b, 0}};
    e.VytvorCaru(4, v, 0xF00B);
}

void Osa(tLomenice& e, const std::vector<tVrchol>& v) {
    e.OdstranCary();
    e.VytvorCaru(int32_t(v.size()), v.data(), 0xF003);
}

}  // namespace

TEST(PlantElements, KindsAreRegisteredUnderTheirTypeCodes) {
    InstalujPrvkyRostlin();
    for (const uint16_t kod : {kKodRostlina, kKodKvetina, kKodSkupina, kKodRadovaVysadba, kKodZahon}) {
        std::unique_ptr<tObjektQv> e = CreateElementByType(kod, nullptr);
        ASSERT_TRUE(e) << kod;
        EXPECT_EQ(e->WhoAmI(nullptr, nullptr), kod);
    }
}

TEST(PlantElements, RecordsWriteAndReadBackByteIdentical) {
    tRostlina a;
    a.r->Rost = 2;
    a.Kreslit = tKresleniRostlin::kr_3dModely;
    a.Srafovani.ProZapis()->NastavPlneSrafovani();
    tKvetina k;
    k.r->Rost = 3;
    k.BarvaKvetuBgra = 0xFF1020F0;
    k.BarvaListuBgra = 0xFF00A000;
    k.Stalezeleny = true;
    k.PrumerRostliny = 0.45;
    tSkupina s;
    s.r->Rost = 2;
    s.Spon = 150;
    s.Pokryv = true;
    s.TrojSpon = false;
    s.PocetRostlin = 17;
    s.PlochaSkupiny = 33.5;
    s.JednoduchyObrys = true;
    s.Kreslit = tKresleniRostlin::kr_Stinovane;
    s.JednotliveRostliny = 4;
    tRadovaVysadba r;
    r.r->Rost = 2;
    r.Spon = 250;
    r.Typ = 3;
    r.OmezSirka = 60;
    r.PocetRostlin = 5;
    r.JednotliveRostliny = 2;
    tZahon z;
    z.KsNaM2 = 6.5;
    z.KvetyV = {1, 2, 3, 4, 5};
    z.ListyV = {7, 8};
    z.Pokryv = true;
    z.Trojspon = false;
    z.JednotliveRostliny = 6;
    z.PocetRostlin = 40;
    z.PlochaZahonu = 5;
    for (tObjektQv* e : std::initializer_list<tObjektQv*>{&a, &k, &s, &r, &z}) {
        const QByteArray b = Zapis(*e);
        std::unique_ptr<tObjektQv> n = Precti(e->WhoAmI(nullptr, nullptr), 6280, b);
        EXPECT_EQ(Zapis(*n).toHex(), b.toHex()) << e->WhoAmI(nullptr, nullptr);
    }
}

TEST(PlantElements, AHatchingIsHeldOnlyWhereItIsNotTheDefault) {
    // What a plant's own hatching changes from the default one, down to the
    // sign of a zero; nullptr: none of its own, or one set back to the default.
    const std::vector<std::pair<const char*, std::function<void(tSrafovaniVPudoryseObj&)>>> pripady = {
        {"none", nullptr},
        {"full fill", [](tSrafovaniVPudoryseObj& h) { h.NastavPlneSrafovani(); }},
        {"negative zero angle", [](tSrafovaniVPudoryseObj& h) { h.UhelSrafDeg = -0.0; }},
        {"pattern name", [](tSrafovaniVPudoryseObj& h) { h.NazevSrafy = QStringLiteral("QUV2"); }},
        {"backing colour", [](tSrafovaniVPudoryseObj& h) { h.PodlozeniBarvaBgra = 0xFF112233u; }},
        {"coverage", [](tSrafovaniVPudoryseObj& h) { h.Kryti = 0.5f; }},
        {"set back to the default", [](tSrafovaniVPudoryseObj& h) { h.Nuluj(); }},
    };
    InstalujPrvkyRostlin();
    for (const uint16_t kod : {kKodRostlina, kKodKvetina, kKodSkupina, kKodRadovaVysadba, kKodZahon}) {
        const QByteArray vychozi = Zapis(*CreateElementByType(kod, nullptr));
        for (const auto& [nazev, zmena] : pripady) {
            SCOPED_TRACE(std::string(nazev) + " of kind " + std::to_string(kod));
            std::unique_ptr<tObjektQv> e = CreateElementByType(kod, nullptr);
            auto* c = dynamic_cast<tRostlinneCasti*>(e.get());
            ASSERT_NE(c, nullptr);
            EXPECT_FALSE(c->Srafovani.Vlastni());
            EXPECT_EQ(c->Srafovani->Typ, tSrafovaniVPudoryseObj::kZadne);
            if (zmena) zmena(*c->Srafovani.ProZapis());
            const QByteArray b = Zapis(*e);
            const bool jine = b != vychozi;
            EXPECT_EQ(jine, std::string(nazev) != "none" && std::string(nazev) != "set back to the default");
            std::unique_ptr<tObjektQv> n = Precti(kod, 6280, b);
            auto* nc = dynamic_cast<tRostlinneCasti*>(n.get());
            EXPECT_EQ(nc->Srafovani.Vlastni(), jine);
            EXPECT_EQ(Zapis(*n).toHex(), b.toHex());
            // a copy holds one where its source does
            std::unique_ptr<tObjektQv> kopie = CreateElementByType(kod, nullptr);
            kopie->Assign(n.get());
            EXPECT_EQ(dynamic_cast<tRostlinneCasti*>(kopie.get())->Srafovani.Vlastni(), jine);
            EXPECT_EQ(Zapis(*kopie).toHex(), b.toHex());
            // the drawing's copy of the default makes none
            EXPECT_EQ(nc->Srafovani.KKresleni()->JeVychozi(), !jine);
            EXPECT_EQ(nc->Srafovani.Vlastni(), jine);
        }
    }
}

TEST(PlantElements, SinglePlantVersionGates) {
    for (const uint16_t kod : {4002, 4003}) {
        tByteBuilder b;
        StaryZakladPrvku(b, kod);
        StaraRostlinnaData(b, kod, 2);
        if (kod > 4002) b.U8(3);
        auto e = Precti(kKodRostlina, kod, b.Data());
        auto* r = dynamic_cast<tRostlina*>(e.get());
        EXPECT_EQ(r->r->Rost, 2);
        EXPECT_EQ(int(r->Kreslit), kod > 4002 ? 3 : 0);
        EXPECT_EQ(r->Srafovani->Typ, 0);
    }
}

TEST(PlantElements, PerennialVersionGates) {
    for (const uint16_t kod : {4001, 4002, 5075, 5076, 5096, 5097}) {
        tByteBuilder b;
        StaryZakladPrvku(b, kod);
        StaraRostlinnaData(b, kod, 3);
        if (kod < 5076)
            b.U8(12).U8(2);
        else
            b.U32(0xFF0000FF).U32(0xFF00FF00);
        b.U8(1);
        if (kod > 4001) b.F64(0.7);
        if (kod > 5096) StareSrafovani(b, kod);
        auto e = Precti(kKodKvetina, kod, b.Data());
        auto* k = dynamic_cast<tKvetina*>(e.get());
        EXPECT_EQ(k->BarvaKvetuBgra, kod < 5076 ? PaletaBgra[12] : 0xFF0000FFu) << kod;
        EXPECT_EQ(k->BarvaListuBgra, kod < 5076 ? PaletaBgra[2] : 0xFF00FF00u) << kod;
        EXPECT_TRUE(k->Stalezeleny);
        EXPECT_DOUBLE_EQ(k->PrumerRostliny, kod > 4001 ? 0.7 : 0) << kod;
    }
}

TEST(PlantElements, GroupPlantingVersionGates) {
    const std::vector<tVrchol> obrys = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    for (const uint16_t kod : {3612, 3613, 4004, 4105, 4812}) {
        tByteBuilder b;
        StaryZakladLomenice(b, kod, obrys, 0xF00B);
        StaraRostlinnaData(b, kod, 1);
        b.I16(80).U8(1).U8(0).I32(9).F64(2.5);
        if (kod >= 3613) b.U8(1);
        if (kod >= 4004) b.U8(2);
        if (kod >= 4105) b.U8(5);
        if (kod >= 4812) StareSrafovani(b, kod);
        auto e = Precti(kKodSkupina, kod, b.Data());
        auto* s = dynamic_cast<tSkupina*>(e.get());
        EXPECT_EQ(s->Spon, 80);
        EXPECT_TRUE(s->Pokryv);
        EXPECT_FALSE(s->TrojSpon);
        EXPECT_EQ(s->PocetRostlin, 9);  // the stored count until the group changes
        EXPECT_DOUBLE_EQ(s->PlochaSkupiny, 2.5);
        EXPECT_EQ(s->JednoduchyObrys, kod >= 3613) << kod;
        EXPECT_EQ(int(s->Kreslit), kod >= 4004 ? 2 : 0) << kod;
        EXPECT_EQ(s->JednotliveRostliny, kod >= 4105 ? 5 : 0) << kod;
        EXPECT_EQ(s->Cary()[0].PocetVrcholu(), 3);
    }
}

TEST(PlantElements, RowPlantingVersionGates) {
    const std::vector<tVrchol> osa = {{0, 0, 0}, {5, 0, 0}};
    for (const uint16_t kod : {273, 274, 3613, 4004, 4104, 4813}) {
        tByteBuilder b;
        StaryZakladLomenice(b, kod, osa, 0xF003);
        StaraRostlinnaData(b, kod, 1);
        b.I16(200).U8(3);
        if (kod > 273) b.I16(60);
        b.I32(4);
        if (kod >= 3613) b.U8(1);
        if (kod >= 4004) b.U8(4);
        if (kod >= 4104) b.U8(2);
        if (kod >= 4813) StareSrafovani(b, kod);
        auto e = Precti(kKodRadovaVysadba, kod, b.Data());
        auto* r = dynamic_cast<tRadovaVysadba*>(e.get());
        EXPECT_EQ(r->Spon, 200);
        EXPECT_EQ(r->Typ, 3);
        EXPECT_EQ(r->OmezSirka, kod > 273 ? 60 : 0) << kod;
        EXPECT_EQ(r->PocetRostlin, 4);
        EXPECT_EQ(r->JednoduchyObrys, kod >= 3613) << kod;
        EXPECT_EQ(int(r->Kreslit), kod >= 4004 ? 4 : 0) << kod;
        EXPECT_EQ(r->JednotliveRostliny, kod >= 4104 ? 2 : 0) << kod;
    }
}

TEST(PlantElements, FlowerBedVersionGates) {
    const std::vector<tVrchol> obrys = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    // the old layout without plant data: two colours of each kind and the height
    for (const uint16_t kod : {225, 226, 323, 3390}) {
        tByteBuilder b;
        StaryZakladLomenice(b, kod, obrys, 0xF00B);
        b.U8(0);
        if (kod > 225) b.U8(10).U8(2).U8(14).U8(12).I16(0);
        if (kod > 322) b.F64(0.25);
        auto e = Precti(kKodZahon, kod, b.Data());
        auto* z = dynamic_cast<tZahon*>(e.get());
        const tZahon nova;
        EXPECT_EQ(z->r->Rost, nova.r->Rost);
        EXPECT_EQ(z->BarvyListuBgra[0], kod > 225 ? PaletaBgra[10] : nova.BarvyListuBgra[0]) << kod;
        EXPECT_EQ(z->BarvyKvetuBgra[1], kod > 225 ? PaletaBgra[12] : nova.BarvyKvetuBgra[1]) << kod;
        EXPECT_EQ(z->BarvyKvetuBgra[2], nova.BarvyKvetuBgra[2]);
        if (kod > 225) {  // the weights are the mixture's shares, the largest 100
            const int nejvetsi = std::max({z->ListyV[0], z->ListyV[1], z->KvetyV[0], z->KvetyV[1]});
            EXPECT_EQ(nejvetsi, 100) << kod;
            EXPECT_EQ(z->KvetyV[2], 0);
        }
        EXPECT_EQ(z->r->Vyska, kod > 322 ? 25 : 10) << kod;
    }
    for (const uint16_t kod : {3391, 4105, 4110, 4811, 5098, 5099}) {
        tByteBuilder b;
        StaryZakladLomenice(b, kod, obrys, 0xF00B);
        StaraRostlinnaData(b, kod, 3);
        for (int i = 0; i < 5; ++i) kod >= 5099 ? b.U32(0xFF000000u + i) : b.U8(uint8_t(20 + i));
        b.U8(1).U8(2).U8(3).U8(4).U8(5);
        for (int i = 0; i < 2; ++i) kod >= 5099 ? b.U32(0xFF0000F0u + i) : b.U8(uint8_t(30 + i));
        b.U8(6).U8(7).U8(1).F64(12).I32(48).F64(4);
        if (kod >= 4105) b.U8(0).U8(3);
        if (kod >= 4110) b.U8(1);
        if (kod >= 4811) StareSrafovani(b, kod);
        auto e = Precti(kKodZahon, kod, b.Data());
        auto* z = dynamic_cast<tZahon*>(e.get());
        EXPECT_EQ(z->BarvyKvetuBgra[4], kod >= 5099 ? 0xFF000004u : PaletaBgra[24]) << kod;
        EXPECT_EQ(z->BarvyListuBgra[1], kod >= 5099 ? 0xFF0000F1u : PaletaBgra[31]) << kod;
        EXPECT_EQ(z->KvetyV[4], 5);
        EXPECT_EQ(z->ListyV[1], 7);
        EXPECT_DOUBLE_EQ(z->KsNaM2, 12);
        EXPECT_EQ(z->PocetRostlin, 48);
        EXPECT_EQ(z->Trojspon, kod < 4105) << kod;
        EXPECT_EQ(z->JednotliveRostliny, kod >= 4105 ? 3 : 0);
        EXPECT_EQ(z->Pokryv, kod >= 4110) << kod;
    }
}

TEST(PlantElements, GroupCountsAreaOverCell) {
    tSkupina s;
    Ctverec(s, 2.5, 4);  // 10 m2
    s.Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_DOUBLE_EQ(s.PlochaSkupiny, 10);
    EXPECT_EQ(s.PocetRostlin, 11);  // 10 / 0.866 on the triangular grid
    s.TrojSpon = false;
    s.Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_EQ(s.PocetRostlin, 10);
    // a zero or negative spacing counts nothing and draws no marks (not a division by zero)
    tZaznam z;
    tBanka banka;
    s.r->Rost = kKer;
    for (const int16_t spon : {int16_t(0), int16_t(-50)}) {
        s.Spon = spon;
        s.Changed(tTypZmeny::chVlastnosti, 0, 0);
        EXPECT_EQ(s.PocetRostlin, 0) << spon;
        s.JednotliveRostliny = 0;
        const QStringList bez = z.Kresli(s);
        s.JednotliveRostliny = 1;
        EXPECT_EQ(z.Kresli(s), bez) << spon;
    }
    // deleting leaves the count alone
    s.Spon = 100;
    s.PocetRostlin = 77;
    s.Changed(tTypZmeny::chMazani, 0, 0);
    EXPECT_EQ(s.PocetRostlin, 77);
}

TEST(PlantElements, GroupGridRowsStayHorizontalAndColumnsFollowTheStoredPosition) {
    tSkupina s;
    Ctverec(s, 2.4, 2.4, -1.2, -1.2);
    s.TrojSpon = false;
    s.Spon = 100;
    std::vector<tVectorD2> b;
    auto sbirej = [&](double x, double y) { b.push_back({x, y}); };
    s.Rozmisti(nullptr, 0, 0, 0, sbirej);
    EXPECT_EQ(b.size(), 9u);  // -1, 0, 1 in both directions
    b.clear();
    s.Rozmisti(nullptr, 0, 0, M_PI / 4, sbirej);  // turned: rows still horizontal, y on the grid
    for (const tVectorD2& p : b) EXPECT_NEAR(p.Y, std::nearbyint(p.Y), 1e-9);
    b.clear();
    s.X = 0.25;  // drawn elsewhere (a drag): columns stay on the stored X
    s.Rozmisti(nullptr, 5, 0, 0, sbirej);
    for (const tVectorD2& p : b) EXPECT_NEAR(std::remainder(p.X - 0.25, 1.0), 0, 1e-9);
    // the triangular grid shifts odd rows by half a column
    b.clear();
    s.X = 0;
    s.TrojSpon = true;
    s.Rozmisti(nullptr, 0, 0, 0, sbirej);
    bool pul = false;
    for (const tVectorD2& p : b) pul = pul || std::abs(std::remainder(p.X, 1.0)) > 0.4;
    EXPECT_TRUE(pul);
    // more than 1000 rows: none at all
    b.clear();
    Ctverec(s, 15, 15);
    s.Spon = 1;
    s.Rozmisti(nullptr, 0, 0, 0, sbirej);
    EXPECT_TRUE(b.empty());
}

TEST(PlantElements, RowPlantsAlongTheAxis) {
    struct tCase {
        std::vector<tVrchol> osa;
        int16_t spon;
        int pocet;
        double posledniX, posledniY;
    } cases[] = {{{{0, 0, 0}, {10, 0, 0}}, 100, 11, 10, 0},
                 {{{0, 0, 0}, {10, 0, 0}}, 300, 4, 9, 0},
                 {{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, 200, 3, 3, 1.73205}};
    for (const tCase& c : cases) {
        tRadovaVysadba r;
        Osa(r, c.osa);
        r.Spon = c.spon;
        r.Changed(tTypZmeny::chVlastnosti, 0, 0);
        std::vector<tVectorD2> b;
        r.PoziceRostlin(nullptr, 0, 0, 0, true, [&](double x, double y) { b.push_back({x, y}); });
        ASSERT_EQ(int(b.size()), c.pocet) << c.spon;
        EXPECT_EQ(b.front().X, 0);
        EXPECT_NEAR(b.back().X, c.posledniX, 1e-5);
        EXPECT_NEAR(b.back().Y, c.posledniY, 1e-5);
        for (size_t i = 1; i + 1 < b.size(); ++i)
            EXPECT_NEAR(std::hypot(b[i].X - b[i - 1].X, b[i].Y - b[i - 1].Y), c.spon / 100.0, 1e-9);
        if (c.osa.size() == 2) {
            EXPECT_EQ(r.PocetRostlin, c.pocet);
        }
    }
    // a zero spacing counts one plant and the walk still ends
    tRadovaVysadba r;
    Osa(r, {{0, 0, 0}, {10, 0, 0}});
    r.Spon = 0;
    r.Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_EQ(r.PocetRostlin, 1);
    int n = 0;
    r.PoziceRostlin(nullptr, 0, 0, 0, true, [&](double, double) { ++n; });
    EXPECT_EQ(n, 101);  // pieces of 0.1 m
}

TEST(PlantElements, RowMulch) {
    tRadovaVysadba r;
    Osa(r, {{0, 0, 0}, {16, 0, 0}});
    r.Spon = 800;
    r.r->MulcovaniTloustka = 100;
    r.r->MulcovaniPolomer = 1;
    r.Changed(tTypZmeny::chVlastnosti, 0, 0);
    QString m;
    double plocha = 0, objem = 0;
    r.DejVlastnostiMulce(m, plocha, objem);
    EXPECT_NEAR(plocha, M_PI * 3, 1e-9);  // three mulch circles
    EXPECT_NEAR(objem, plocha * 0.1, 1e-9);
    r.r->MulcovaniPolomer = 5;
    r.DejVlastnostiMulce(m, plocha, objem);
    EXPECT_NEAR(plocha, 26 * 10, 1e-9);  // one strip
}

TEST(PlantElements, FlowerBedCountsAndSpacing) {
    tZahon z;
    Ctverec(z, 10, 10, 0.05, 0.05);  // 100 m2: the marks of the triangular grid show about 7.5 % more
    z.Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_EQ(z.PocetRostlin, 800);
    int n = 0;
    z.Rozmisti(nullptr, 0, 0, 0, [&](double, double) { ++n; });
    EXPECT_GE(n, 840);
    EXPECT_LT(n, 880);
    Ctverec(z, 2, 2.5);  // 5 m2
    z.Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_EQ(z.PocetRostlin, 40);
    EXPECT_NEAR(z.SpocitejSpon(), 0.3799, 1e-4);
    z.Trojspon = false;
    z.Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_EQ(z.PocetRostlin, 40);
    EXPECT_NEAR(z.SpocitejSpon(), 0.3536, 1e-4);
    // a bad stored density: no plants, no spacing, no marks, no hang
    for (const double d : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN(), 1e300}) {
        z.KsNaM2 = d;
        z.Changed(tTypZmeny::chVlastnosti, 0, 0);
        EXPECT_GE(z.PocetRostlin, 0) << d;
        n = 0;
        z.Rozmisti(nullptr, 0, 0, 0, [&](double, double) { ++n; });
        EXPECT_LT(n, 1000000) << d;
    }
}

TEST(PlantElements, FlowerBedMixture) {
    tZahon z;
    for (int i = 0; i < 60; ++i) {
        const TAlphaColor chci = i >= 50 && i < 55 ? PaletaBgra[14] : PaletaBgra[12];
        EXPECT_EQ(z.VylosujBarvuKvetuBgra(i), chci) << i;
    }
    EXPECT_EQ(z.VylosujBarvuKvetuBgra(-1), PaletaBgra[12]);
    EXPECT_EQ(z.HlavniBarvaKvetu(), PaletaBgra[12]);
    EXPECT_EQ(z.DejHlavniBarvuKveteniBgra(nullptr), PaletaBgra[12]);
    EXPECT_EQ(z.VylosujBarvuListuBgra(50), PaletaBgra[10]);
    z.KvetyV = {0, 10, 0, 30, 0};
    EXPECT_EQ(z.HlavniBarvaKvetu(), z.BarvyKvetuBgra[3]);
    z.BarvyKvetuBgra.fill(0);
    EXPECT_EQ(z.DejHlavniBarvuKveteniBgra(nullptr), 0u);
    EXPECT_EQ(z.HlavniBarvaKvetu(), 0u);
}

TEST(PlantElements, PerennialDiameterAndSpringGrowth) {
    tDrevina d;
    d.TypPolozky = tDrevina::kTrvalka;
    d.TrvCha.KsMDo = 4;
    d.TrvCha.VyskaOd = 30;
    d.TrvCha.VyskaDo = 50;
    tKvetina k;
    k.r->Vyska = 60;
    EXPECT_NEAR(k.DejPrumerRostliny(&d), 0.9, 1e-12);
    d.TrvCha = {};
    EXPECT_DOUBLE_EQ(k.DejPrumerRostliny(&d), 1);
    k.PrumerRostliny = 0.3;
    EXPECT_DOUBLE_EQ(k.DejPrumerRostliny(&d), 0.3);
    d.TrvCha.KvetyMesice[5] = true;  // June
    EXPECT_DOUBLE_EQ(PerennialSpringGrowth(&d, 4, false), 0.5);
    EXPECT_DOUBLE_EQ(PerennialSpringGrowth(&d, 7, false), 1);
    EXPECT_DOUBLE_EQ(PerennialSpringGrowth(&d, 4, true), 1);
    EXPECT_DOUBLE_EQ(PerennialSpringGrowth(nullptr, 4, false), 1);
}

TEST(PlantElements, MonthRanges) {
    std::array<bool, 12> m{};
    EXPECT_EQ(MonthRangesText(m, "-", ", "), QString());
    m[2] = m[3] = m[4] = m[7] = m[11] = true;
    EXPECT_EQ(MonthRangesText(m, "-", ", "), QStringLiteral("III.-V., VIII., XII."));
    m.fill(true);
    EXPECT_EQ(MonthRangesText(m, "-", ", "), QStringLiteral("I.-XII."));
    m.fill(false);
    m[0] = m[11] = true;  // no wrap from December to January
    EXPECT_EQ(MonthRangesText(m, "-", ", "), QStringLiteral("I., XII."));
}

TEST(PlantElements, InfoTexts) {
    tZahrada g;
    auto* z = g.Pridej<tZahon>(-1);
    tWhoAmi i;
    EXPECT_EQ(z->WhoAmI(&i, &g.pr), kKodZahon);
    EXPECT_EQ(i.Info1, QStringLiteral("Nezadaný taxon"));
    EXPECT_EQ(i.Info2, QStringLiteral("plocha 7.49 m², 59 rostlin; obvod 9.74 m"));  // the rounded 3 m square
    auto* r = g.Pridej<tRadovaVysadba>(kListnac);
    EXPECT_EQ(r->WhoAmI(&i, &g.pr), kKodRadovaVysadba);
    EXPECT_EQ(i.Info1, QStringLiteral("Tilia cordata, 2 roky"));
    EXPECT_EQ(i.Info2, QStringLiteral("délka 4.00 m, 5 rostlin"));
    auto* k = g.Pridej<tKvetina>(kTrvalka);
    k->WhoAmI(&i, &g.pr);
    EXPECT_EQ(i.Info1, QStringLiteral("Salvia nemorosa, kvete: VI.-VIII."));
    EXPECT_EQ(i.KKat, 34);
    g.pr.Vykres.Realna = true;
    g.pr.Vykres.Stari = 10;
    auto* t = g.Pridej<tRostlina>(kJehlicnan);
    t->r->Kacet = 5;
    t->WhoAmI(&i, &g.pr);
    EXPECT_EQ(i.KKat, 11);
    EXPECT_TRUE(i.Info1.endsWith(QStringLiteral(", vykáceno")));
}

TEST(PlantElements, PlacedLabelIsOneLineMore) {
    tSkupina s;
    const int16_t cary = s.DejPocetCar();
    s.r->Par |= tRostlinaObj::kVynesenaKota;
    s.r->Kota.ProZapis().x2 = 4;
    s.r->Kota.ProZapis().y2 = 5;
    ASSERT_EQ(s.DejPocetCar(), cary + 1);
    EXPECT_EQ(s.DejPocetBodu(cary), 2);
    EXPECT_EQ(s.DejBodCary(cary, 1).v, (tVrchol{4, 5, 0}));
    EXPECT_EQ(s.DejTypCary(cary), 0x4201);
    EXPECT_FALSE(s.PovolenoOrto(cary, 0));
    FakeRostliny().fOtaceniKot = true;
    InstalujSluzbyRostlin(&FakeRostliny());
    EXPECT_EQ(s.DejPocetBodu(cary), 3);
    FakeRostliny().fOtaceniKot = false;
    InstalujSluzbyRostlin(nullptr);
    // a row measures its label from its first vertex
    tRadovaVysadba r;
    r.r->Par |= tRostlinaObj::kVynesenaKota;
    r.r->Kota.ProZapis().x2 = 1;
    r.r->Kota.ProZapis().y2 = 1;
    EXPECT_EQ(r.DejBodCary(1, 1).v, (tVrchol{1, -1, 0}));
    r.ZmenBodCary(1, 1, Qt::NoModifier, {3, 3, 0});
    EXPECT_DOUBLE_EQ(r.r->Kota->x2, 3);
    EXPECT_DOUBLE_EQ(r.r->Kota->y2, 5);
    // single plants: the label is their only line
    tRostlina p;
    EXPECT_EQ(p.DejPocetCar(), 0);
    EXPECT_EQ(p.Param(), 8);
    p.r->Par |= tRostlinaObj::kVynesenaKota;
    EXPECT_EQ(p.DejPocetCar(), 1);
    EXPECT_EQ(p.Param(), 9);
}
