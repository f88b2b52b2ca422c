// The plant data of plant elements: a new object holds the
// defaults (the standard price list among them); Assign makes deep copies of
// the owned objects; Kombinuj takes what differs from the first element,
// flag words bit by bit, and leaves label coordinates, interventions and
// photos alone; the record round-trips byte for byte, the label and the
// crown outline are stored only when their Par bits say so, every older
// layout is read from hand-made bytes with absent fields at their defaults,
// the oldest format's tail follows its presence bits, and hostile counts of
// interventions and photos are refused; a record read over a plant that
// held other values leaves what a new plant reads; the inventory assessment
// and the hand-placed label's place are kept only by a plant with one of
// their values set; a record read from memory, where most plants' records
// are taken at once, reads as the same record read field by field from a
// file, also with hostile values in it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "canvas/material.h"
#include "core/code_pages.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/import_info.h"
#include "document/plant_numbering_settings.h"
#include "plantdb/element_photos.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_data_checks.h"
#include "support/byte_builder.h"
#include "support/record_round_trip.h"

namespace {

QByteArray Bytes(const tRostlinaObj& o) { return PutBytes(o); }

std::unique_ptr<tRostlinaInventarizaceZasah> Zasah(int16_t kod, uint8_t nalehavost, const char* poznamka) {
    auto z = std::make_unique<tRostlinaInventarizaceZasah>();
    z->ZasahKod = kod;
    z->NalehavostZasahuKod = nalehavost;
    z->Poznamka = QString::fromUtf8(poznamka);
    return z;
}

/// Every field away from its default; texts that Windows-1250 can hold.
void Fill(tRostlinaObj& o) {
    tInventarizaceRostliny& inv = o.InventarizaceProZapis();
    o.Rost = 417;
    o.Vek = 12;
    o.Vyska = 650;
    o.Sirka = 420;
    o.SvazatHodnoty = false;
    o.Par = tRostlinaObj::kVynesenaKota | tRostlinaObj::kVlastniTvar | tRostlinaObj::kSkrytKotu | 0x002;
    o.Znacka = 31;
    o.Kacet = 15;
    o.OmezenaVyska = 800;
    o.KoeficientRustu = 80;
    o.Tvar.Pocet = 3;
    o.Tvar.x = {10, 40, 90, 0, 0};
    o.Tvar.y = {5, 30, 100, 0, 0};
    o.NeuvadetMnozstvi = true;
    o.SpeficikaceNakupovanychRostlin = QString::fromUtf8("VK 14-16, 3x př.");
    o.Kota.ProZapis().x1 = 0.75;
    o.Kota.ProZapis().y1 = -1.25;
    o.Kota.ProZapis().x2 = 3.5;
    o.Kota.ProZapis().y2 = 2.25;
    o.Kota.ProZapis().par = tKota::kBezPodtrzeni;
    o.Kota.ProZapis().Zarovnani = 3;
    o.KotaUhel = 0.5;
    o.KotaUpresneniProZapis().fZapnuto = true;
    o.KotaUpresneniProZapis().fOznaceni = QStringLiteral("*!");
    o.KotaUpresneniProZapis().fTucne.SetBoolean(true);
    o.KotaUpresneniProZapis().fVelikostPisma = 0.8;
    o.KotaPresKmen = true;
    o.KotaVzdyDovnitr = true;
    inv.InvKod = QStringLiteral("BK-017");
    inv.ObvodKmene = QStringLiteral("64;80");
    inv.NasazeniKoruny = QStringLiteral("2,5");
    inv.PrumerKorunyM = QStringLiteral("9");
    inv.FyziologickeStariKod = 3;
    inv.SadHodnota = 4;
    inv.DidaktickaHodnota = 2;
    inv.FunkcniVyznamKod = 5;
    inv.EstetickyVyznamKod = 1;
    inv.PoskozeniKorenu = true;
    inv.PoskozeniKmene = true;
    inv.PoskozeniKoruny = true;
    inv.ProvozniBezpecnost = QString::fromUtf8("snížená");
    inv.ZdravotniStavKod = 4;
    inv.ZdravotniStavPoznamka = QString::fromUtf8("hniloba kmene");
    inv.PoznamkaKInventarizaci = QString::fromUtf8("u plotu");
    o.ZasahyProZapis().Add(Zasah(4, 2, "zdravotní řez"));
    o.ZasahyProZapis().Add(Zasah(-2, 255, ""));
    inv.DoporucenyZasah = QString::fromUtf8("redukční řez");
    inv.GpsPoziceAutomaticky = false;
    inv.GpsPoziceSirkaRucne = 49.1951;
    inv.GpsPoziceDelkaRucne = 16.6068;
    o.Cenik = 2;
    o.Spec = 5;
    o.MulcovaniTloustka = 80;
    o.MulcovaniPolomer = 0.6;
    o.MulcovaniNazevMaterialu = QString::fromUtf8("štěpka");
    o.MulcovaniMaterialProZapis().SetTextInt(12);
    o.MulcovaniMaterialProZapis().Odstin = 30;
    auto f = std::make_unique<tFotografieKPrvku>();
    f->CisloSouboru = 2;
    f->Datum = 46000.25;
    f->Popis = QStringLiteral("habitus");
    f->NazevSouboru = QStringLiteral("BK-017_2.jpg");
    o.FotografieProZapis().Add(std::move(f));
}

// --- hand-made records of older files ----------------------------------------

/// The record of a file with version code `code`, written field by field from
/// the layout table (8-bit strings below 4900).
void WriteRecordAt(tStream& s, uint16_t code, const tRostlinaObj& o) {
    const tInventarizaceRostliny& inv = o.DejInventarizaci();
    const auto str = [&](const QString& t) {
        if (code < 4900) WriteAnsiStringToStream(s, t);
        else WriteStringToStream(s, t);
    };
    s.WriteInt16(o.Rost);
    s.WriteInt16(o.Vek);
    s.WriteInt16(o.Vyska);
    s.WriteInt16(o.Sirka);
    if (code >= 6277) s.WriteBool(o.SvazatHodnoty);
    s.WriteInt32(o.Par);
    s.WriteInt16(o.Znacka);
    s.WriteInt16(o.Kacet);
    s.WriteInt16(o.OmezenaVyska);
    s.WriteByte(o.KoeficientRustu);
    if (o.Par & 0x40) {
        for (double d : {o.Kota->x1, o.Kota->y1, o.Kota->x2, o.Kota->y2}) s.WriteDouble(d);
        s.WriteByte(o.Kota->par);
        if (code >= 6191) s.WriteByte(o.Kota->Zarovnani);
    }
    if (code >= 5041) s.WriteDouble(o.KotaUhel);
    if (code >= 6146) o.DejKotaUpresneni().Put(s);
    if (code >= 6193) s.WriteBool(o.KotaPresKmen);
    if (code >= 6194) s.WriteBool(o.KotaVzdyDovnitr);
    str(inv.PoznamkaKInventarizaci);
    if (o.Par & 0x08) {
        s.WriteByte(o.Tvar.Pocet);
        for (int8_t x : o.Tvar.x) s.WriteInt8(x);
        for (int8_t y : o.Tvar.y) s.WriteInt8(y);
    }
    if (code >= 4703) s.WriteBool(o.NeuvadetMnozstvi);
    if (code >= 6275) str(o.SpeficikaceNakupovanychRostlin);
    s.WriteByte(inv.SadHodnota);
    if (code >= 4803) {
        str(inv.InvKod);
    } else {
        QByteArray field = StringToWindows1250(inv.InvKod.Text()).leftJustified(10, '#', true);
        s.WriteByte(uint8_t(std::min<qsizetype>(inv.InvKod.size(), 10)));
        s.WriteBytes(field);
    }
    s.WriteByte(o.Cenik);
    s.WriteByte(o.Spec);
    if (code >= 3326) {
        s.WriteInt16(o.MulcovaniTloustka);
        s.WriteDouble(o.MulcovaniPolomer);
    }
    if (code >= 3382) {
        str(inv.ObvodKmene);
        str(inv.NasazeniKoruny);
        s.WriteByte(inv.DidaktickaHodnota);
        str(inv.ZdravotniStavPoznamka);
        str(inv.DoporucenyZasah);
    }
    if (code >= 4571) str(o.MulcovaniNazevMaterialu);
    if (code >= 4573) o.DejMulcovaniMaterial().Put(s);  // a texture: the same bytes from 3631 on
    if (code >= 4804) {
        str(inv.PrumerKorunyM);
        s.WriteByte(inv.FyziologickeStariKod);
        s.WriteByte(inv.FunkcniVyznamKod);
        s.WriteByte(inv.EstetickyVyznamKod);
        s.WriteBool(inv.PoskozeniKorenu);
        s.WriteBool(inv.PoskozeniKmene);
        s.WriteBool(inv.PoskozeniKoruny);
        str(inv.ProvozniBezpecnost);
        s.WriteByte(inv.ZdravotniStavKod);
    }
    if (code >= 5254) s.WriteBool(inv.GpsPoziceAutomaticky);
    if (code >= 4804) {
        s.WriteDouble(inv.GpsPoziceSirkaRucne);
        s.WriteDouble(inv.GpsPoziceDelkaRucne);
        const tRostlinaInventarizaceZasahy zadne;
        const tRostlinaInventarizaceZasahy& z = inv.Zasahy ? *inv.Zasahy : zadne;
        s.WriteInt32(z.Count());
        for (int i = 0; i < z.Count(); ++i) {
            s.WriteInt16(z.GetItem(i)->ZasahKod);
            s.WriteByte(z.GetItem(i)->NalehavostZasahuKod);
            str(z.GetItem(i)->Poznamka);
        }
    }
    const tFotografieKPrvkuSeznam zadneFotky;
    if (code >= 6177) (inv.FotografieKPrvkuSeznam ? *inv.FotografieKPrvkuSeznam : zadneFotky).Put(s);
}

/// What a file of that code gives for the filled object: the fields it
/// lacks at their defaults.
void ExpectedAt(uint16_t code, tRostlinaObj& e) {
    tInventarizaceRostliny& inv = e.InventarizaceProZapis();
    const tRostlinaObj d;
    if (code < 6277) e.SvazatHodnoty = d.SvazatHodnoty;
    if (code < 6191) e.Kota.ProZapis().Zarovnani = 0;
    if (code < 5041) e.KotaUhel = d.KotaUhel;
    if (code < 6146) e.KotaUpresneniProZapis().Assign(&d.DejKotaUpresneni());
    if (code < 6193) e.KotaPresKmen = d.KotaPresKmen;
    if (code < 6194) e.KotaVzdyDovnitr = d.KotaVzdyDovnitr;
    if (code < 4703) e.NeuvadetMnozstvi = d.NeuvadetMnozstvi;
    if (code < 6275) e.SpeficikaceNakupovanychRostlin.clear();
    if (code < 3326) {
        e.MulcovaniTloustka = 0;
        e.MulcovaniPolomer = 0;
    }
    if (code < 3382) {
        inv.ObvodKmene.clear();
        inv.NasazeniKoruny.clear();
        inv.DidaktickaHodnota = 0;
        inv.ZdravotniStavPoznamka.clear();
        inv.DoporucenyZasah.clear();
    }
    if (code < 4571) e.MulcovaniNazevMaterialu.clear();
    if (code < 4573) e.MulcovaniMaterialProZapis().Assign(&d.DejMulcovaniMaterial());
    if (code < 4804) {
        inv.PrumerKorunyM.clear();
        inv.FyziologickeStariKod = inv.FunkcniVyznamKod = inv.EstetickyVyznamKod = inv.ZdravotniStavKod = 0;
        inv.PoskozeniKorenu = inv.PoskozeniKmene = inv.PoskozeniKoruny = false;
        inv.ProvozniBezpecnost.clear();
        inv.GpsPoziceSirkaRucne = inv.GpsPoziceDelkaRucne = 0;
        inv.Zasahy->Clear();
    }
    if (code < 5254) inv.GpsPoziceAutomaticky = true;
    if (code < 6177) inv.FotografieKPrvkuSeznam->Clear();
}

/// The filled object read from its record of that code.
void ReadFilledAt(uint16_t code, tRostlinaObj& r) {
    tRostlinaObj o;
    Fill(o);
    ReadAtCode(code, [&](tStream& s) { WriteRecordAt(s, code, o); }, [&](tStream& s) { r.Get(s); });
}

}  // namespace

TEST(PlantData, Defaults) {
    const tRostlinaObj o;
    EXPECT_EQ(o.Rost, -1);
    EXPECT_EQ(o.Vek, 2);
    EXPECT_EQ(o.Vyska, 0);
    EXPECT_EQ(o.Sirka, 0);
    EXPECT_TRUE(o.SvazatHodnoty);
    EXPECT_EQ(o.Par, 3);
    EXPECT_EQ(o.Znacka, 0);
    EXPECT_EQ(o.Kacet, -1);
    EXPECT_EQ(o.KoeficientRustu, 100);
    EXPECT_EQ(o.Tvar, tTvar());
    EXPECT_EQ(o.Kota->x1, 0.5);
    EXPECT_EQ(o.Kota->y1, 0.5);
    EXPECT_EQ(o.Kota->x2, 2);
    EXPECT_EQ(o.Kota->y2, 2);
    EXPECT_EQ(o.Kota->par, 0);
    EXPECT_EQ(o.Kota->Zarovnani, 0);
    EXPECT_TRUE(o.DejKotaUpresneni().fZapnuto);
    EXPECT_TRUE(o.DejKotaUpresneni().fTucne.IsNull());
    EXPECT_EQ(o.DejKotaUpresneni().fVelikostPisma, 0);
    EXPECT_TRUE(o.DejInventarizaci().GpsPoziceAutomaticky);
    EXPECT_EQ(o.DejInventarizaci().SadHodnota, 0);
    EXPECT_EQ(o.Cenik, 0);
    EXPECT_EQ(o.DejMulcovaniMaterial().Typ, tTypMaterialu::tmTextInt);
    EXPECT_EQ(o.DejMulcovaniMaterial().TextInt, 74);
    // a new plant holds none of the parts most plants keep at their defaults
    EXPECT_EQ(o.KotaUpresneni, nullptr);
    EXPECT_EQ(o.MulcovaniMaterial, nullptr);
    EXPECT_EQ(o.Inventarizace, nullptr);
    EXPECT_EQ(o.DejInventarizaci().FotografieKPrvkuSeznam, nullptr);

    // the configured standard price list, when there is one
    for (auto [std, cenik] : {std::pair<int16_t, uint8_t>{3, 3}, {0, 0}, {-1, 0}}) {
        PlantDbSettings().StdCenik = std;
        EXPECT_EQ(tRostlinaObj().Cenik, cenik) << std;
    }
    PlantDbSettings().StdCenik = 0;

    tRostlinaObj filled;
    Fill(filled);
    filled.Vynuluj();
    EXPECT_EQ(Bytes(filled).toHex(), Bytes(o).toHex());
}

TEST(PlantData, RecordOfANewPlant) {
    const tRostlinaObj o;
    tMemoryStream labelStyle;
    o.DejKotaUpresneni().Put(labelStyle);
    tMemoryStream material;
    o.DejMulcovaniMaterial().Put(material);
    const QByteArray expected = tByteBuilder()
                                    .I16(-1).I16(2).I16(0).I16(0).U8(1).I32(3).I16(0).I16(-1).I16(0).U8(100)
                                    .F64(0).Bytes(labelStyle.Data()).U8(0).U8(0).I32(0)
                                    .U8(0).I32(0).U8(0).I32(0).U8(0).U8(0).I16(0).F64(0)
                                    .I32(0).I32(0).U8(0).I32(0).I32(0).I32(0).Bytes(material.Data())
                                    .I32(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).I32(0).U8(0)
                                    .U8(1).F64(0).F64(0).I32(0).I32(0);
    EXPECT_EQ(Bytes(o).toHex(), expected.toHex());
}

TEST(PlantData, LabelAndOutlineAreStoredOnlyWhenTheirBitsAreSet) {
    tRostlinaObj o;
    const int plain = Bytes(o).size();
    o.Par |= tRostlinaObj::kVynesenaKota;
    EXPECT_EQ(Bytes(o).size(), plain + tKota::kVelikost);
    o.Par |= tRostlinaObj::kVlastniTvar;
    EXPECT_EQ(Bytes(o).size(), plain + tKota::kVelikost + 11);
    ExpectRoundTripAndCuts(o);
}

TEST(PlantData, FilledRecordRoundTripsAndCutsAreRefused) {
    tRostlinaObj o;
    Fill(o);
    ExpectRoundTripAndCuts(o);
}

// A record of the current version read over a plant that held other values
// (a whole record, and the label and crown outline that only their bits
// bring) leaves the plant as one read into a new plant.
TEST(PlantData, RecordReadOverAnotherPlantGivesWhatANewPlantReads) {
    const auto bezKotyATvaru = [](tRostlinaObj& o) {
        Fill(o);
        o.Par &= ~(tRostlinaObj::kVynesenaKota | tRostlinaObj::kVlastniTvar);
    };
    const std::vector<std::pair<const char*, std::function<void(tRostlinaObj&)>>> zdroje = {
        {"a new plant", [](tRostlinaObj&) {}},
        {"every field set", Fill},
        {"every field but the label and the outline", bezKotyATvaru},
        {"only the label placed", [](tRostlinaObj& o) { o.Par |= tRostlinaObj::kVynesenaKota; }},
        // the end of the record (survey, mulch material, interventions,
        // photos), which the reading passes over while it is the default's,
        // with one field of it set
        {"only a trunk circumference",
         [](tRostlinaObj& o) { o.InventarizaceProZapis().ObvodKmene = QStringLiteral("64"); }},
        {"only a mulch material", [](tRostlinaObj& o) { o.MulcovaniMaterialProZapis().SetTextInt(12); }},
        {"only the GPS position by hand",
         [](tRostlinaObj& o) { o.InventarizaceProZapis().GpsPoziceAutomaticky = false; }},
        {"only an intervention", [](tRostlinaObj& o) { o.ZasahyProZapis().Add(Zasah(4, 2, "řez")); }},
        {"only a photo",
         [](tRostlinaObj& o) {
             auto f = std::make_unique<tFotografieKPrvku>();
             f->NazevSouboru = QStringLiteral("kmen.jpg");
             o.FotografieProZapis().Add(std::move(f));
         }},
    };
    for (const auto& [nazev, napln] : zdroje) {
        SCOPED_TRACE(nazev);
        tRostlinaObj zdroj;
        napln(zdroj);
        const QByteArray zaznam = Bytes(zdroj);
        tRostlinaObj nova;
        {
            tMemoryStream m(zaznam);
            nova.Get(m);
        }
        tRostlinaObj prepsana;
        Fill(prepsana);
        {
            tMemoryStream m(zaznam);
            prepsana.Get(m);
            EXPECT_EQ(m.BytesLeft(), 0);
        }
        EXPECT_EQ(Bytes(prepsana).toHex(), zaznam.toHex());
        EXPECT_EQ(Bytes(nova).toHex(), zaznam.toHex());
        // what the record holds only behind its bits
        EXPECT_EQ(prepsana.Tvar, nova.Tvar);
        EXPECT_EQ(prepsana.Kota->x1, nova.Kota->x1);
        EXPECT_EQ(prepsana.Kota->y1, nova.Kota->y1);
        EXPECT_EQ(prepsana.Kota->x2, nova.Kota->x2);
        EXPECT_EQ(prepsana.Kota->y2, nova.Kota->y2);
        EXPECT_EQ(prepsana.Kota->par, nova.Kota->par);
        EXPECT_EQ(prepsana.Kota->Zarovnani, nova.Kota->Zarovnani);
    }
}

// The tree-inventory assessment is held apart: a plant with none of its
// values set keeps no part (new, read, copied or merged), a plant with any one
// of them set keeps it through a read and a copy, and every plant writes the
// bytes it read.
TEST(PlantData, OnlyAPlantWithAnAssessmentKeepsOne) {
    using I = tInventarizaceRostliny;
    const std::pair<const char*, std::function<void(I&)>> hodnoty[] = {
        {"InvKod", [](I& i) { i.InvKod = QStringLiteral("BK-017"); }},
        {"ObvodKmene", [](I& i) { i.ObvodKmene = QStringLiteral("64;80"); }},
        {"NasazeniKoruny", [](I& i) { i.NasazeniKoruny = QStringLiteral("2,5"); }},
        {"PrumerKorunyM", [](I& i) { i.PrumerKorunyM = QStringLiteral("9"); }},
        {"ProvozniBezpecnost", [](I& i) { i.ProvozniBezpecnost = QString::fromUtf8("snížená"); }},
        {"ZdravotniStavPoznamka", [](I& i) { i.ZdravotniStavPoznamka = QStringLiteral("hniloba"); }},
        {"PoznamkaKInventarizaci", [](I& i) { i.PoznamkaKInventarizaci = QStringLiteral("u plotu"); }},
        {"DoporucenyZasah", [](I& i) { i.DoporucenyZasah = QStringLiteral("řez"); }},
        {"Zasahy",
         [](I& i) {
             i.Zasahy = std::make_unique<tRostlinaInventarizaceZasahy>();
             i.Zasahy->Add(Zasah(4, 2, "zdravotní řez"));
         }},
        {"GpsPoziceSirkaRucne", [](I& i) { i.GpsPoziceSirkaRucne = 49.1951; }},
        {"GpsPoziceDelkaRucne", [](I& i) { i.GpsPoziceDelkaRucne = 16.6068; }},
        // a negative zero of a foreign file is written back as it was read
        {"GpsPoziceSirkaRucne -0", [](I& i) { i.GpsPoziceSirkaRucne = -0.0; }},
        {"FyziologickeStariKod", [](I& i) { i.FyziologickeStariKod = 3; }},
        {"SadHodnota", [](I& i) { i.SadHodnota = 4; }},
        {"DidaktickaHodnota", [](I& i) { i.DidaktickaHodnota = 2; }},
        {"FunkcniVyznamKod", [](I& i) { i.FunkcniVyznamKod = 5; }},
        {"EstetickyVyznamKod", [](I& i) { i.EstetickyVyznamKod = 1; }},
        {"PoskozeniKorenu", [](I& i) { i.PoskozeniKorenu = true; }},
        {"PoskozeniKmene", [](I& i) { i.PoskozeniKmene = true; }},
        {"PoskozeniKoruny", [](I& i) { i.PoskozeniKoruny = true; }},
        {"ZdravotniStavKod", [](I& i) { i.ZdravotniStavKod = 4; }},
        {"GpsPoziceAutomaticky", [](I& i) { i.GpsPoziceAutomaticky = false; }},
        {"FotografieKPrvkuSeznam",
         [](I& i) {
             i.FotografieKPrvkuSeznam = std::make_unique<tFotografieKPrvkuSeznam>();
             auto f = std::make_unique<tFotografieKPrvku>();
             f->NazevSouboru = QStringLiteral("BK-017_1.jpg");
             i.FotografieKPrvkuSeznam->Add(std::move(f));
         }},
    };
    const QByteArray bezHodnot = Bytes(tRostlinaObj());
    const auto precti = [](const QByteArray& b, tRostlinaObj& r) {
        tMemoryStream m(b);
        r.Get(m);
        EXPECT_EQ(m.BytesLeft(), 0);
    };
    {
        // a part whose values are all at their defaults (empty lists of
        // interventions and photos among them) writes what none writes, and
        // reads as none, also over a plant that had one
        tRostlinaObj o;
        o.ZasahyProZapis();
        o.FotografieProZapis();
        EXPECT_EQ(Bytes(o).toHex(), bezHodnot.toHex());
        tRostlinaObj r;
        Fill(r);
        precti(bezHodnot, r);
        EXPECT_EQ(r.Inventarizace, nullptr);
        EXPECT_EQ(Bytes(r).toHex(), bezHodnot.toHex());
        tRostlinaObj kopie, smes;
        kopie.Assign(&r);
        smes.Assign(&r);
        smes.Kombinuj(r, kopie);
        EXPECT_EQ(kopie.Inventarizace, nullptr);
        EXPECT_EQ(smes.Inventarizace, nullptr);
        // a value set to what it is makes none either
        kopie.NastavInventarizaci(&I::InvKod, QString());
        kopie.NastavInventarizaci(&I::GpsPoziceAutomaticky, true);
        EXPECT_EQ(kopie.Inventarizace, nullptr);
    }
    for (const auto& [nazev, nastav] : hodnoty) {
        SCOPED_TRACE(nazev);
        tRostlinaObj o;
        nastav(o.InventarizaceProZapis());
        const QByteArray b = Bytes(o);
        EXPECT_NE(b.toHex(), bezHodnot.toHex());
        tRostlinaObj r;
        precti(b, r);
        ASSERT_NE(r.Inventarizace, nullptr);
        EXPECT_EQ(Bytes(r).toHex(), b.toHex());
        // read over a plant without one, and over one with every value set
        tRostlinaObj prepsana;
        Fill(prepsana);
        precti(b, prepsana);
        EXPECT_EQ(Bytes(prepsana).toHex(), b.toHex());
        tRostlinaObj kopie;
        kopie.Assign(&r);
        ASSERT_NE(kopie.Inventarizace, nullptr);
        EXPECT_NE(kopie.Inventarizace.get(), r.Inventarizace.get());
        EXPECT_EQ(Bytes(kopie).toHex(), b.toHex());
        // a plant without one merged with it takes the value (a merge leaves
        // the interventions and photos alone, and a zero is a zero to it)
        tRostlinaObj bez, smes;
        smes.Kombinuj(bez, r);
        const std::string n = nazev;
        const bool slucuje = n != "Zasahy" && n != "FotografieKPrvkuSeznam" && n != "GpsPoziceSirkaRucne -0";
        EXPECT_EQ(Bytes(smes) == b, slucuje);
        // and a copy of a plant without one drops it
        kopie.Assign(&bez);
        EXPECT_EQ(kopie.Inventarizace, nullptr);
    }
}

// The hand-placed label's place is held only by a plant that placed or
// changed it: a record read makes it only where the label is placed, a copy
// follows its source, and a merge makes it only where it changes it.
TEST(PlantData, OnlyAPlantWithItsLabelPlacedKeepsThePlace) {
    const auto precti = [](const tRostlinaObj& zdroj) {
        auto r = std::make_unique<tRostlinaObj>();
        Fill(*r);
        tMemoryStream m(Bytes(zdroj));
        r->Get(m);
        EXPECT_EQ(m.BytesLeft(), 0);
        return r;
    };
    tRostlinaObj o;
    EXPECT_FALSE(o.Kota.Vlastni());
    o.Kota.ProZapis().Zarovnani = 2;  // not stored while the label is not placed
    EXPECT_EQ(Bytes(o).toHex(), Bytes(tRostlinaObj()).toHex());
    auto r = precti(o);
    EXPECT_FALSE(r->Kota.Vlastni());
    EXPECT_EQ(r->Kota->Zarovnani, 0);

    o.Par |= tRostlinaObj::kVynesenaKota;
    r = precti(o);
    ASSERT_TRUE(r->Kota.Vlastni());
    EXPECT_EQ(r->Kota->Zarovnani, 2);
    EXPECT_EQ(Bytes(*r).toHex(), Bytes(o).toHex());

    tRostlinaObj kopie;
    kopie.Assign(r.get());
    EXPECT_TRUE(kopie.Kota.Vlastni());
    EXPECT_EQ(Bytes(kopie).toHex(), Bytes(o).toHex());
    const tRostlinaObj bez;
    kopie.Assign(&bez);
    EXPECT_FALSE(kopie.Kota.Vlastni());

    tRostlinaObj smes, dalsi;
    smes.Kombinuj(bez, dalsi);
    EXPECT_FALSE(smes.Kota.Vlastni());
    dalsi.Kota.ProZapis().par = tKota::kBezPodtrzeni;
    smes.Kombinuj(bez, dalsi);
    EXPECT_EQ(smes.Kota->par, tKota::kBezPodtrzeni);
}

TEST(PlantData, AssignMakesDeepCopies) {
    tRostlinaObj src;
    Fill(src);
    tRostlinaObj copy;
    copy.Assign(&src);
    const QByteArray bytes = Bytes(src);
    EXPECT_EQ(Bytes(copy).toHex(), bytes.toHex());
    EXPECT_NE(copy.DejInventarizaci().Zasahy->GetItem(0), src.DejInventarizaci().Zasahy->GetItem(0));
    EXPECT_NE(copy.DejInventarizaci().FotografieKPrvkuSeznam->GetItem(0),
              src.DejInventarizaci().FotografieKPrvkuSeznam->GetItem(0));

    src.InventarizaceProZapis().Zasahy->GetItem(0)->Poznamka = QStringLiteral("changed");
    src.InventarizaceProZapis().Zasahy->Clear();
    src.InventarizaceProZapis().FotografieKPrvkuSeznam->GetItem(0)->NazevSouboru = QStringLiteral("changed.jpg");
    src.InventarizaceProZapis().FotografieKPrvkuSeznam->Clear();
    src.MulcovaniMaterial->SetTextInt(1);
    src.KotaUpresneni->fOznaceni = QStringLiteral("x");
    EXPECT_EQ(Bytes(copy).toHex(), bytes.toHex());

    copy.Assign(nullptr);
    EXPECT_EQ(Bytes(copy).toHex(), bytes.toHex());
}

TEST(PlantData, MergeOfEqualPlantsChangesNothing) {
    tRostlinaObj first, next, acc;
    Fill(first);
    next.Assign(&first);
    acc.Assign(&first);
    acc.Kombinuj(first, next);
    EXPECT_EQ(Bytes(acc).toHex(), Bytes(first).toHex());
}

TEST(PlantData, MergeTakesEveryDifferingValueOfTheNextPlant) {
    using tZmena = std::function<void(tRostlinaObj&)>;
    const std::pair<const char*, tZmena> changes[] = {
        {"Rost", [](tRostlinaObj& o) { o.Rost = 5; }},
        {"Vek", [](tRostlinaObj& o) { o.Vek = 30; }},
        {"Vyska", [](tRostlinaObj& o) { o.Vyska = 1; }},
        {"Sirka", [](tRostlinaObj& o) { o.Sirka = 1; }},
        {"SvazatHodnoty", [](tRostlinaObj& o) { o.SvazatHodnoty = true; }},
        {"Znacka", [](tRostlinaObj& o) { o.Znacka = 0; }},
        {"Kacet", [](tRostlinaObj& o) { o.Kacet = -1; }},
        {"OmezenaVyska", [](tRostlinaObj& o) { o.OmezenaVyska = 0; }},
        {"KoeficientRustu", [](tRostlinaObj& o) { o.KoeficientRustu = 120; }},
        {"NeuvadetMnozstvi", [](tRostlinaObj& o) { o.NeuvadetMnozstvi = false; }},
        {"Speficikace", [](tRostlinaObj& o) { o.SpeficikaceNakupovanychRostlin = "other"; }},
        {"Kota.Zarovnani", [](tRostlinaObj& o) { o.Kota.ProZapis().Zarovnani = 1; }},
        {"KotaUhel", [](tRostlinaObj& o) { o.KotaUhel = -0.5; }},
        {"KotaPresKmen", [](tRostlinaObj& o) { o.KotaPresKmen = false; }},
        {"KotaVzdyDovnitr", [](tRostlinaObj& o) { o.KotaVzdyDovnitr = false; }},
        {"KotaUpresneni", [](tRostlinaObj& o) { o.KotaUpresneniProZapis().fPismo = "Liberation Sans"; }},
        {"InvKod", [](tRostlinaObj& o) { o.InventarizaceProZapis().InvKod = "bk-017"; }},
        {"ObvodKmene", [](tRostlinaObj& o) { o.InventarizaceProZapis().ObvodKmene = "64"; }},
        {"NasazeniKoruny", [](tRostlinaObj& o) { o.InventarizaceProZapis().NasazeniKoruny = "3"; }},
        {"PrumerKorunyM", [](tRostlinaObj& o) { o.InventarizaceProZapis().PrumerKorunyM = "8"; }},
        {"FyziologickeStariKod", [](tRostlinaObj& o) { o.InventarizaceProZapis().FyziologickeStariKod = 1; }},
        {"SadHodnota", [](tRostlinaObj& o) { o.InventarizaceProZapis().SadHodnota = 9; }},
        {"DidaktickaHodnota", [](tRostlinaObj& o) { o.InventarizaceProZapis().DidaktickaHodnota = 5; }},
        {"FunkcniVyznamKod", [](tRostlinaObj& o) { o.InventarizaceProZapis().FunkcniVyznamKod = 1; }},
        {"EstetickyVyznamKod", [](tRostlinaObj& o) { o.InventarizaceProZapis().EstetickyVyznamKod = 1; }},
        {"PoskozeniKorenu", [](tRostlinaObj& o) { o.InventarizaceProZapis().PoskozeniKorenu = false; }},
        {"PoskozeniKmene", [](tRostlinaObj& o) { o.InventarizaceProZapis().PoskozeniKmene = false; }},
        {"PoskozeniKoruny", [](tRostlinaObj& o) { o.InventarizaceProZapis().PoskozeniKoruny = false; }},
        {"ProvozniBezpecnost", [](tRostlinaObj& o) { o.InventarizaceProZapis().ProvozniBezpecnost = "dobrá"; }},
        {"ZdravotniStavKod", [](tRostlinaObj& o) { o.InventarizaceProZapis().ZdravotniStavKod = 1; }},
        {"ZdravotniStavPoznamka", [](tRostlinaObj& o) { o.InventarizaceProZapis().ZdravotniStavPoznamka.clear(); }},
        {"PoznamkaKInventarizaci", [](tRostlinaObj& o) { o.InventarizaceProZapis().PoznamkaKInventarizaci = "x"; }},
        {"DoporucenyZasah", [](tRostlinaObj& o) { o.InventarizaceProZapis().DoporucenyZasah = "x"; }},
        {"Cenik", [](tRostlinaObj& o) { o.Cenik = 0; }},
        {"Spec", [](tRostlinaObj& o) { o.Spec = 0; }},
        {"MulcovaniTloustka", [](tRostlinaObj& o) { o.MulcovaniTloustka = 50; }},
        {"MulcovaniPolomer", [](tRostlinaObj& o) { o.MulcovaniPolomer = 1; }},
        {"MulcovaniNazevMaterialu", [](tRostlinaObj& o) { o.MulcovaniNazevMaterialu = "kůra"; }},
        {"GpsPoziceAutomaticky", [](tRostlinaObj& o) { o.InventarizaceProZapis().GpsPoziceAutomaticky = true; }},
        {"GpsPoziceSirkaRucne", [](tRostlinaObj& o) { o.InventarizaceProZapis().GpsPoziceSirkaRucne = 50; }},
        {"GpsPoziceDelkaRucne", [](tRostlinaObj& o) { o.InventarizaceProZapis().GpsPoziceDelkaRucne = 14; }},
    };
    for (const auto& [name, change] : changes) {
        tRostlinaObj first, next, acc;
        Fill(first);
        next.Assign(&first);
        change(next);
        acc.Assign(&first);
        acc.Kombinuj(first, next);
        EXPECT_EQ(Bytes(acc).toHex(), Bytes(next).toHex()) << name;
    }
}

TEST(PlantData, MergeOfFlagsBitsOutlinesMaterialsAndWhatIsNotMerged) {
    tRostlinaObj first, next, acc;
    Fill(first);
    acc.Assign(&first);
    // an earlier element differed in bit 0x400; this one differs only in 0x001
    acc.Par = first.Par ^ tRostlinaObj::kSkrytKotu;
    next.Assign(&first);
    next.Par = first.Par ^ tRostlinaObj::kNovaVysadba;
    next.Kota.ProZapis().par = tKota::kBezVynasecoCary;  // 0x02 -> 0x01: both bits differ
    acc.Kota.ProZapis().par = tKota::kBezPodtrzeni | 0x80;
    next.Tvar.x[4] = 77;  // beyond Pocet: the outlines agree
    next.Kota.ProZapis().x1 = 99;
    next.InventarizaceProZapis().Zasahy->Clear();
    next.InventarizaceProZapis().FotografieKPrvkuSeznam->Clear();
    acc.Kombinuj(first, next);
    EXPECT_EQ(acc.Par, first.Par ^ tRostlinaObj::kSkrytKotu ^ tRostlinaObj::kNovaVysadba);
    EXPECT_EQ(acc.Kota->par, tKota::kBezVynasecoCary | 0x80);
    EXPECT_EQ(acc.Tvar, first.Tvar);
    EXPECT_EQ(acc.Kota->x1, first.Kota->x1);
    EXPECT_EQ(acc.DejInventarizaci().Zasahy->Count(), 2);
    EXPECT_EQ(acc.DejInventarizaci().FotografieKPrvkuSeznam->Count(), 1);
    EXPECT_EQ(acc.MulcovaniMaterial->Typ, tTypMaterialu::tmTextInt);

    next.Tvar.y[2] = 1;  // within Pocet
    next.MulcovaniMaterial->Odstin = 31;
    acc.Kombinuj(first, next);
    EXPECT_EQ(acc.Tvar.Pocet, 0);
    EXPECT_EQ(acc.Tvar.x, first.Tvar.x);
    EXPECT_EQ(acc.MulcovaniMaterial->Typ, tTypMaterialu::tmNezadany);

    // a NaN counts as different from everything, itself included
    first.KotaUhel = next.KotaUhel = std::nan("");
    acc.KotaUhel = 1;
    acc.Kombinuj(first, next);
    EXPECT_TRUE(std::isnan(acc.KotaUhel));
}

TEST(PlantData, EveryOlderLayoutReadsWithAbsentFieldsAtTheirDefaults) {
    const uint16_t codes[] = {3325, 3326, 3381, 3382, 4570, 4571, 4572, 4573, 4702, 4703, 4802, 4803, 4804,
                              4899, 4900, 5040, 5041, 5253, 5254, 6145, 6146, 6176, 6177, 6190, 6191,
                              6192, 6193, 6194, 6274, 6275, 6276, 6277, 6280};
    for (uint16_t code : codes) {
        SCOPED_TRACE(code);
        tRostlinaObj read;
        ReadFilledAt(code, read);
        tRostlinaObj expected;
        Fill(expected);
        ExpectedAt(code, expected);
        EXPECT_EQ(Bytes(read).toHex(), Bytes(expected).toHex());
    }
}

TEST(PlantData, BeforeLinkedSizesTheByteAfterTheWidthStartsTheFlags) {
    // 6276: Rost, Vek, Vyska, Sirka, then Par at once
    tRostlinaObj o;
    o.SvazatHodnoty = false;
    o.Par = 0x201;
    tRostlinaObj r;
    ReadAtCode(6276, [&](tStream& s) { WriteRecordAt(s, 6276, o); }, [&](tStream& s) { r.Get(s); });
    EXPECT_TRUE(r.SvazatHodnoty);
    EXPECT_EQ(r.Par, 0x201);
}

TEST(PlantData, StoredGrowthCoefficientZeroReadsAs100) {
    tRostlinaObj o;
    o.KoeficientRustu = 0;
    tMemoryStream s(Bytes(o));
    tRostlinaObj r;
    r.Get(s);
    EXPECT_EQ(r.KoeficientRustu, 100);
}

TEST(PlantData, InventoryCodeOfOldFilesIsAFixedElevenByteField) {
    for (uint8_t length : {uint8_t(0), uint8_t(6), uint8_t(10), uint8_t(200)}) {
        tRostlinaObj o;
        o.InventarizaceProZapis().InvKod = QStringLiteral("BK-0171234");
        tRostlinaObj r;
        ReadAtCode(
            4802,
            [&](tStream& s) {
                tMemoryStream whole;
                WriteRecordAt(whole, 4802, o);
                QByteArray b = whole.Data();
                // the length byte follows Rost..Koef (19 bytes), the note (4), NeuvadetMnozstvi
                // and SadHodnota
                b[19 + 4 + 1 + 1] = char(length);
                s.WriteBytes(b);
            },
            [&](tStream& s) { r.Get(s); });
        EXPECT_EQ(r.DejInventarizaci().InvKod, o.DejInventarizaci().InvKod.Text().left(std::min<int>(length, 10)))
            << int(length);
        EXPECT_EQ(r.Cenik, o.Cenik);
    }
}

TEST(PlantData, HostileCountsOfInterventionsAndPhotosAreRefused) {
    tRostlinaObj o;
    const QByteArray bytes = Bytes(o);
    // the last eight bytes are the two counts
    for (int at : {int(bytes.size()) - 8, int(bytes.size()) - 4}) {
        for (int32_t count : {INT32_MAX, 1 << 24, 1}) {
            QByteArray b = bytes;
            for (int i = 0; i < 4; ++i) b[at + i] = char((uint32_t(count) >> (8 * i)) & 0xFF);
            tMemoryStream s(b);
            tRostlinaObj r;
            EXPECT_THROW(r.Get(s), tStreamError) << at << " " << count;
        }
    }
}

TEST(PlantData, InterventionsRoundTripAndAHalfReadItemIsDropped) {
    tRostlinaInventarizaceZasahy l;
    l.Add(Zasah(4, 2, "řez"));
    l.Add(Zasah(-1, 255, ""));
    EXPECT_EQ(PutBytes(l).toHex(),
              QByteArray(tByteBuilder().I32(2).I16(4).U8(2).Str(QString::fromUtf8("řez")).I16(-1).U8(255).I32(0)).toHex());
    ExpectRoundTripAndCuts(l);
    l.SetItem(1, Zasah(7, 1, "x"));
    EXPECT_EQ(l.GetItem(1)->ZasahKod, 7);

    tRostlinaInventarizaceZasahy copy;
    copy.Assign(&l);
    l.GetItem(0)->Poznamka.clear();
    EXPECT_EQ(copy.GetItem(0)->Poznamka, QString::fromUtf8("řez"));
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Count(), 2);

    tRostlinaInventarizaceZasah z;
    z.ZasahKod = 3;
    z.Assign(nullptr);
    EXPECT_EQ(z.ZasahKod, 3);
    z.Vynuluj();
    EXPECT_EQ(z.ZasahKod, 0);
}

TEST(PlantData, LabelPositionRecordAndItsAlignmentGate) {
    tKota k;
    k.x1 = 1;
    k.y1 = -2;
    k.x2 = 3.5;
    k.y2 = 4;
    k.par = 3;
    k.Zarovnani = 2;
    EXPECT_EQ(PutBytes(k).toHex(), QByteArray(tByteBuilder().F64(1).F64(-2).F64(3.5).F64(4).U8(3).U8(2)).toHex());
    ExpectRoundTripAndCuts(k);
    const auto old = ReadRecordAtCode<tKota>(6190, [](tStream& s) {
        s.WriteBytes(tByteBuilder().F64(1).F64(2).F64(3).F64(4).U8(1));
    });
    EXPECT_EQ(old.par, 1);
    EXPECT_EQ(old.Zarovnani, 0);
    EXPECT_EQ(old.y2, 4);
}

TEST(PlantData, OldestFormatTailFollowsThePresenceBits) {
    tImportInfo ii;
    ii.mul = 250;  // an old unit is 0.025 m

    tRostlinaObj none;
    none.Par = 0x207;
    tMemoryStream empty(QByteArray("\x01\x02\x03", 3));
    none.OldGet(empty, ii);
    EXPECT_EQ(empty.Position(), 0);

    const QByteArray note = "Lipa \x87"
                            "ek";
    tMemoryStream s(tByteBuilder()
                        .U16(0xFFFF).I16(-7)            // ignored
                        .I16(20)                        // Kacet
                        .I16(900)                       // OmezenaVyska
                        .I16(100).I16(40).I16(-80).I16(200)  // label
                        .U8(2).U8(10).U8(20).U8(0).U8(0).U8(0).U8(30).U8(60).U8(0).U8(0).U8(0)
                        .I16(0x0178)                    // growth: the low byte
                        .U8(uint8_t(note.size())).Bytes(note));
    tRostlinaObj o;
    o.Par = 0x1F9;
    o.OldGet(s, ii);
    EXPECT_EQ(s.BytesLeft(), 0);
    EXPECT_EQ(o.Kacet, 20);
    EXPECT_EQ(o.OmezenaVyska, 900);
    EXPECT_DOUBLE_EQ(o.Kota->x1, 2.5);
    EXPECT_DOUBLE_EQ(o.Kota->y1, -1.0);
    EXPECT_DOUBLE_EQ(o.Kota->x2, -2.0);
    EXPECT_DOUBLE_EQ(o.Kota->y2, -5.0);
    EXPECT_EQ(o.Tvar.Pocet, 2);
    EXPECT_EQ(o.Tvar.x[1], 20);
    EXPECT_EQ(o.Tvar.y[1], 60);
    EXPECT_EQ(o.KoeficientRustu, 0x78);
    EXPECT_EQ(o.DejInventarizaci().PoznamkaKInventarizaci, KamenickyToString(note));

    // only the label bit: the two ignored words, then the label
    tMemoryStream k(tByteBuilder().U16(0).I16(0).I16(4).I16(4).I16(8).I16(8));
    tRostlinaObj l;
    l.Par = 0x041;
    l.OldGet(k, ii);
    EXPECT_EQ(k.BytesLeft(), 0);
    EXPECT_EQ(l.Kacet, -1);
    EXPECT_DOUBLE_EQ(l.Kota->y2, -0.2);
}

TEST(PlantData, PhotoReferencesAreCountedInTheAttachedList) {
    tRostlinaObj o;
    Fill(o);
    EXPECT_EQ(o.DejPocetOdkazuNaFotografiiKPrvku(QStringLiteral("bk-017_2.JPG"), true), 1);
    EXPECT_EQ(o.DejPocetOdkazuNaFotografiiKPrvku(QStringLiteral("bk-017_2.JPG"), false), 0);
}

// A plan of many plants holds only the parts a plant changed: read from a
// record of this version, a part at its default stays unmade, a changed one
// is made, and both come back byte for byte; a part made for a change starts
// from the default.
TEST(PlantData, PartsAtTheirDefaultsStayUnmadeAfterReading) {
    struct tPripad {
        const char* nazev;
        std::function<void(tRostlinaObj&)> zmen;
        bool styl, material, zasahy, fotky;
    };
    const tPripad pripady[] = {
        {"nothing changed", [](tRostlinaObj&) {}, false, false, false, false},
        {"label style", [](tRostlinaObj& o) { o.KotaUpresneniProZapis().fOznaceni = QStringLiteral("[*]"); }, true,
         false, false, false},
        {"label style off", [](tRostlinaObj& o) { o.KotaUpresneniProZapis().fZapnuto = false; }, true, false, false,
         false},
        {"mulch texture", [](tRostlinaObj& o) { o.MulcovaniMaterialProZapis().SetTextInt(12); }, false, true, false,
         false},
        {"mulch colour", [](tRostlinaObj& o) { o.MulcovaniMaterialProZapis().SetBarvaBgra(0xFF336699u, 0, 0); },
         false, true, false, false},
        {"intervention", [](tRostlinaObj& o) { o.ZasahyProZapis().Add(Zasah(4, 2, "řez")); }, false, false, true,
         false},
        {"photo",
         [](tRostlinaObj& o) {
             auto f = std::make_unique<tFotografieKPrvku>();
             f->NazevSouboru = QStringLiteral("a_1.jpg");
             o.FotografieProZapis().Add(std::move(f));
         },
         false, false, false, true},
        {"parts made and left at their defaults",
         [](tRostlinaObj& o) {
             o.KotaUpresneniProZapis();
             o.MulcovaniMaterialProZapis();
             o.ZasahyProZapis();
             o.FotografieProZapis();
         },
         false, false, false, false},
        {"everything", [](tRostlinaObj& o) { Fill(o); }, true, true, true, true},
    };
    for (const tPripad& p : pripady) {
        tRostlinaObj o;
        p.zmen(o);
        const QByteArray bajty = Bytes(o);
        tMemoryStream s(bajty);
        tRostlinaObj r;
        Fill(r);  // what was there before goes
        r.Get(s);
        EXPECT_EQ(s.BytesLeft(), 0) << p.nazev;
        EXPECT_EQ(Bytes(r).toHex(), bajty.toHex()) << p.nazev;
        EXPECT_EQ(r.KotaUpresneni != nullptr, p.styl) << p.nazev;
        EXPECT_EQ(r.MulcovaniMaterial != nullptr, p.material) << p.nazev;
        EXPECT_EQ(r.DejInventarizaci().Zasahy != nullptr, p.zasahy) << p.nazev;
        EXPECT_EQ(r.DejInventarizaci().FotografieKPrvkuSeznam != nullptr, p.fotky) << p.nazev;

        tRostlinaObj kopie;
        kopie.Assign(&r);
        EXPECT_EQ(Bytes(kopie).toHex(), bajty.toHex()) << p.nazev;
        EXPECT_EQ(kopie.MulcovaniMaterial != nullptr, p.material) << p.nazev;
    }

    tRostlinaObj o;
    o.MulcovaniMaterialProZapis().Odstin = 7;
    EXPECT_EQ(o.DejMulcovaniMaterial().TextInt, 74);
    EXPECT_TRUE(o.KotaUpresneniProZapis().fZapnuto);
    o.Vynuluj();
    EXPECT_EQ(o.MulcovaniMaterial, nullptr);
    EXPECT_EQ(o.DejMulcovaniMaterial().Odstin, 0);
}

namespace {

/// The record read over a filled plant from a stream over a file, which
/// shows none of its bytes in memory (every field read one by one), and
/// written again.
QByteArray ReadFieldByFieldAndPut(const QByteArray& aBajty) {
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("rostlina.bin"));
    {
        tFileStream f(soubor, tFileStream::tMode::Create);
        f.WriteBytes(aBajty);
    }
    tFileStream f(soubor, tFileStream::tMode::Read);
    tRostlinaObj r;
    Fill(r);
    r.Get(f);
    EXPECT_EQ(f.BytesLeft(), 0);
    return Bytes(r);
}

/// The record read over a filled plant from memory, and written again.
QByteArray ReadFromMemoryAndPut(const QByteArray& aBajty, tRostlinaObj& r) {
    tMemoryStream s(aBajty);
    Fill(r);
    r.Get(s);
    EXPECT_EQ(s.BytesLeft(), 0);
    return Bytes(r);
}

}  // namespace

// Each way a plant's record departs from the one most plants have (a new
// plant's, with its own position in the bank) reads from memory as it reads
// field by field, back to the same bytes, and every cut of it is refused.
TEST(PlantData, EachDepartureFromTheCommonRecordReadsAsFieldByField) {
    struct tPripad {
        const char* nazev;
        std::function<void(tRostlinaObj&)> zmen;
    };
    const tPripad pripady[] = {
        {"a new plant", [](tRostlinaObj&) {}},
        {"values at fixed places",
         [](tRostlinaObj& o) {
             o.KotaUhel = 1.25;
             o.KotaPresKmen = true;
             o.KotaVzdyDovnitr = true;
             o.NeuvadetMnozstvi = true;
             o.Cenik = 3;
             o.Spec = 2;
             o.MulcovaniTloustka = 80;
             o.MulcovaniPolomer = 0.75;
         }},
        {"garden value", [](tRostlinaObj& o) { o.NastavInventarizaci(&tInventarizaceRostliny::SadHodnota, uint8_t(4)); }},
        {"note", [](tRostlinaObj& o) {
             o.NastavInventarizaci(&tInventarizaceRostliny::PoznamkaKInventarizaci, QStringLiteral("dutina"));
         }},
        {"purchase details", [](tRostlinaObj& o) { o.SpeficikaceNakupovanychRostlin = QStringLiteral("ok"); }},
        {"inventory code",
         [](tRostlinaObj& o) { o.NastavInventarizaci(&tInventarizaceRostliny::InvKod, QStringLiteral("S-12")); }},
        {"label style", [](tRostlinaObj& o) { o.KotaUpresneniProZapis().fOznaceni = QStringLiteral("[*]"); }},
        {"end of the record", [](tRostlinaObj& o) { o.MulcovaniNazevMaterialu = QStringLiteral("kůra"); }},
        {"last bytes of the record (a photo)",
         [](tRostlinaObj& o) {
             auto f = std::make_unique<tFotografieKPrvku>();
             f->NazevSouboru = QStringLiteral("a.jpg");
             o.FotografieProZapis().Add(std::move(f));
         }},
        {"placed label",
         [](tRostlinaObj& o) {
             o.Par |= tRostlinaObj::kVynesenaKota;
             o.Kota.ProZapis().x1 = 2.5;
         }},
        {"own crown outline",
         [](tRostlinaObj& o) {
             o.Par |= tRostlinaObj::kVlastniTvar;
             o.Tvar.Pocet = 3;
             o.Tvar.x = {10, 40, 90, 0, 0};
             o.Tvar.y = {5, 30, 100, 0, 0};
         }},
    };
    for (const tPripad& p : pripady) {
        tRostlinaObj o;
        o.Rost = 7;
        p.zmen(o);
        const QByteArray bajty = Bytes(o);
        tRostlinaObj r;
        EXPECT_EQ(ReadFromMemoryAndPut(bajty, r).toHex(), bajty.toHex()) << p.nazev;
        EXPECT_EQ(ReadFieldByFieldAndPut(bajty).toHex(), bajty.toHex()) << p.nazev;
        ExpectRoundTripAndCuts(o);
    }
}

// Hostile values in a record otherwise like most plants' are checked as
// the field-by-field read checks them: a garden value past its list is "not
// assessed", a label angle that is no number is 0, a negative text length is
// an empty text.
TEST(PlantData, HostileValuesInTheCommonRecordAreCheckedAsFieldByField) {
    tRostlinaObj a, b;
    b.NastavInventarizaci(&tInventarizaceRostliny::SadHodnota, uint8_t(kPosledniSadovnickaHodnota));
    QByteArray bajty = Bytes(a);
    const QByteArray sHodnotou = Bytes(b);
    ASSERT_EQ(bajty.size(), sHodnotou.size());
    qsizetype sad = -1;
    for (qsizetype i = 0; i < bajty.size(); ++i)
        if (bajty[i] != sHodnotou[i]) sad = i;
    ASSERT_GT(sad, 20);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* nazev;
        qsizetype kde;
        QByteArray hodnota;
    } pripady[] = {
        {"garden value past the list", sad, QByteArray(1, char(kPosledniSadovnickaHodnota + 1))},
        {"label angle no number", 20, QByteArray(reinterpret_cast<const char*>(&nan), 8)},
        {"negative inventory code length", sad + 1, QByteArray("\xff\xff\xff\xff", 4)},
    };
    for (const auto& p : pripady) {
        QByteArray zaznam = bajty;
        zaznam.replace(p.kde, p.hodnota.size(), p.hodnota);
        tRostlinaObj r;
        const QByteArray zPameti = ReadFromMemoryAndPut(zaznam, r);
        EXPECT_EQ(zPameti.toHex(), ReadFieldByFieldAndPut(zaznam).toHex()) << p.nazev;
        EXPECT_EQ(zPameti.toHex(), bajty.toHex()) << p.nazev;
        EXPECT_EQ(r.DejInventarizaci().SadHodnota, 0) << p.nazev;
        EXPECT_EQ(r.KotaUhel, 0) << p.nazev;
        EXPECT_EQ(r.Inventarizace, nullptr) << p.nazev;
    }
}
