// Pools, fountains, ponds, sandpits and streams: their records byte for byte
// and as older files hold them, the plan lines of a rim, the info texts, and
// a stream that runs into a pond within five end widths but never into a
// paved area.
#include <gtest/gtest.h>

#include "canvas/material.h"
#include "elements/built/sandpit.h"
#include "elements/built/stream.h"
#include "elements/built/water.h"
#include "built_test_support.h"
#include "support/record_round_trip.h"
#include "support/recording_target.h"

using namespace built_test;

namespace {

const std::vector<tVrchol> kCtverec = {{-1.5, -1.5, 0}, {-1.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, -1.5, 0}};

void Material(tByteBuilder& b, uint16_t kod, int16_t textura) {
    tMemoryStream s;
    tMaterial m;
    m.SetTextInt(textura);
    {
        auto v = Verze(kod);
        m.Put(s);
    }
    b.Bytes(s.Data());
}

/// Reads the hand-made record into the element as a file of that version code.
template <class T>
void Precti(T& o, uint16_t kod, const tByteBuilder& b) {
    ReadAtCode(
        kod, [&](tStream& s) { s.WriteBytes(b.Data()); }, [&](tStream& s) { o.Get(s); });
}

}  // namespace

TEST(Water, RecordsRoundTripByteForByte) {
    tBazen bazen;
    bazen.SirkaOkraje = 0.45;
    bazen.MaterialPlochy->SetBarva(5, 0, 0);
    ExpectRoundTripAndCuts(bazen);
    tKasna kasna;
    kasna.Vyska = 1.1, kasna.SirkaOkraje = 0.25, kasna.OdKraje = 0.15;
    kasna.MaterialHladiny->SetTextInt(10);
    ExpectRoundTripAndCuts(kasna);
    tPiskoviste piskoviste;
    piskoviste.Vyska = 0.35, piskoviste.OdKraje = 0.05, piskoviste.SirkaOkraje = 0.2;
    ExpectRoundTripAndCuts(piskoviste);
    tJezirko jezirko;
    jezirko.Material->SetTextInt(10);
    ExpectRoundTripAndCuts(jezirko);
    tPotok potok;
    potok.Sirka = 1.4;
    potok.Neprichytavat[1] = true;
    ExpectRoundTripAndCuts(potok);
}

TEST(Water, OlderFilesKeepTheDefaultsOfFieldsTheyLack) {
    // a pool of 3391: no water material
    tBazen bazen;
    {
        tByteBuilder b;
        StaryZakladLomenice(b, 3391, kCtverec, 0xF00B);
        b.F64(0.6);
        StaryMaterial(b, 3391);
        Precti(bazen, 3391, b);
    }
    EXPECT_EQ(bazen.SirkaOkraje, 0.6);
    EXPECT_EQ(bazen.MaterialPlochy->Typ, tTypMaterialu::tmTextInt);
    EXPECT_EQ(bazen.MaterialPlochy->TextInt, 10);
    // a fountain of 3391: both default materials
    tKasna kasna;
    {
        tByteBuilder b;
        StaryZakladLomenice(b, 3391, kCtverec, 0xF00B);
        b.F64(1.2).F64(0.4).F64(0.3);
        Precti(kasna, 3391, b);
    }
    EXPECT_EQ(kasna.Vyska, 1.2);
    EXPECT_EQ(kasna.OdKraje, 0.3);
    EXPECT_EQ(kasna.MaterialSten->Typ, tTypMaterialu::tmBarva);
    EXPECT_EQ(kasna.MaterialHladiny->Typ, tTypMaterialu::tmBarva);
    // a sandpit of 3391: the default rim and materials, flat
    tPiskoviste p1;
    {
        tByteBuilder b;
        StaryZakladLomenice(b, 3391, kCtverec, 0xF00B);
        Precti(p1, 3391, b);
    }
    EXPECT_EQ(p1.SirkaOkraje, 0.3);
    EXPECT_EQ(p1.MaterialPlochy->TextInt, 1);
    EXPECT_EQ(p1.Vyska, 0);
    EXPECT_EQ(p1.OdKraje, 0);
    // a sandpit of 4031: its rim and materials, no heights: flat
    tPiskoviste p2;
    {
        tByteBuilder b;
        StaryZakladLomenice(b, 4031, kCtverec, 0xF00B);
        b.F64(0.4);
        Material(b, 4031, 7);
        Material(b, 4031, 3);
        Precti(p2, 4031, b);
    }
    EXPECT_EQ(p2.SirkaOkraje, 0.4);
    EXPECT_EQ(p2.MaterialOkraje->TextInt, 7);
    EXPECT_EQ(p2.MaterialPlochy->TextInt, 3);
    EXPECT_EQ(p2.Vyska, 0);
    // a sandpit of 4032 reads its heights
    tPiskoviste p3;
    {
        tByteBuilder b;
        StaryZakladLomenice(b, 4032, kCtverec, 0xF00B);
        b.F64(0.4);
        Material(b, 4032, 7);
        Material(b, 4032, 3);
        b.F64(0.25).F64(0.05);
        Precti(p3, 4032, b);
    }
    EXPECT_EQ(p3.Vyska, 0.25);
    EXPECT_EQ(p3.OdKraje, 0.05);
}

TEST(Water, PondsAndStreamsOfOldFilesShowTheDefaultWater) {
    for (const uint16_t kod : {3392, 3393}) {
        tJezirko j;
        j.Material->SetTextInt(7);
        tMemoryStream s;
        {
            auto v = Verze(kod);
            j.Put(s);
        }
        s.SetPosition(0);
        tJezirko r;
        {
            auto v = Verze(kod);
            r.Get(s);
        }
        EXPECT_EQ(r.Material->Typ == tTypMaterialu::tmTextInt && r.Material->TextInt == 2, kod <= 3392) << kod;
    }
    for (const uint16_t kod : {3391, 3392}) {
        tPotok p;
        p.Material->SetTextInt(7);
        tMemoryStream s;
        {
            auto v = Verze(kod);
            p.Put(s);
        }
        s.SetPosition(0);
        tPotok r;
        {
            auto v = Verze(kod);
            r.Get(s);
        }
        EXPECT_EQ(r.Material->Typ == tTypMaterialu::tmTextInt && r.Material->TextInt == 2, kod < 3392) << kod;
    }
}

TEST(Water, ARimDrawsTheOutlineAgainInside) {
    struct tPripad {
        double okraj;
        int kasna, bazen;
    };
    // the fountain's square: 4 sides, again inside only with a rim; the
    // pool always draws the inner line
    for (const tPripad p : {tPripad{0.3, 8, 8}, tPripad{0, 4, 8}}) {
        tKasna k;
        k.SirkaOkraje = p.okraj;
        tRecordingTarget<> t;
        EXPECT_EQ(Zacinajici(t.Kresli(k, 0, 0), "Line").size(), p.kasna) << p.okraj;
        tBazen b;
        b.OdstranCary();
        b.VytvorCaru(4, kCtverec.data(), 0xF00B);
        b.SirkaOkraje = p.okraj;
        tRecordingTarget<> t2;
        EXPECT_EQ(Zacinajici(t2.Kresli(b, 0, 0), "Line").size(), p.bazen) << p.okraj;
    }
}

TEST(Water, InfoTextsGiveAreaAndPerimeter) {
    tKasna k;
    tWhoAmi i;
    EXPECT_EQ(k.WhoAmI(&i, nullptr), 10);
    EXPECT_EQ(i.Kat, 5);
    EXPECT_EQ(i.KKat, 20);
    EXPECT_EQ(i.Info1, QString::fromUtf8("plocha 9.00 m², obvod 12.00 m"));
    tPiskoviste p;
    tWhoAmi ip;
    EXPECT_EQ(p.WhoAmI(&ip, nullptr), 6);
    EXPECT_EQ(ip.KKat, 17);
    EXPECT_EQ(ip.Info1, QString::fromUtf8("plocha 9.00 m², obvod 12.00 m"));
    tPotok s;
    tWhoAmi is;
    EXPECT_EQ(s.WhoAmI(&is, nullptr), 18);
    EXPECT_EQ(is.Info1, QString::fromUtf8("plocha 3.00 m², obvod 8.00 m"));
    EXPECT_EQ(is.Info2, QString::fromUtf8("délka 3.00 m"));
    EXPECT_EQ(s.Material->TextInt, 2);
    tJezirko j;
    EXPECT_EQ(j.WhoAmI(nullptr, nullptr), 9);
    EXPECT_EQ(j.Cary().front().Vrcholy[0].zp, 1);  // the default square is drawn rounded
}

TEST(Water, AStreamRunsIntoAPondWithinFiveEndWidthsButNotIntoAPavedArea) {
    struct tPripad {
        double mezera;  ///< from the stream's end to the area's boundary
        bool jezirko;
        bool pripojen;
    };
    for (const tPripad p : {tPripad{4, true, true}, tPripad{5.5, true, false}, tPripad{4, false, false}}) {
        tZahrada z;
        tPotok* potok = z.Pridej<tPotok>();
        tZahrada::NastavOsu(*potok, {{0, -1.5}, {0, 1.5}});
        tPlocha0* plocha = p.jezirko ? static_cast<tPlocha0*>(z.Pridej<tJezirko>()) : z.Pridej<tZpevnenaPlocha>();
        plocha->OdstranCary();
        plocha->VytvorCaru(4, kCtverec.data(), 0xF00B);
        plocha->X = 0;
        plocha->Y = 1.5 + p.mezera + 1.5;
        potok->OpravNapojeni(0, 1, true);
        EXPECT_EQ(potok->kr[1] == plocha->IdPrvku(), p.pripojen) << p.mezera << " " << p.jezirko;
        EXPECT_EQ(potok->kr[0], 0);
        if (!p.pripojen) continue;
        // joined: the outline runs on to the pond's boundary
        EXPECT_NEAR(potok->SpocitejPlochu(), 1 * (3 + p.mezera), 1e-9);
        potok->OpravNapojeni(0, 1, false);
        EXPECT_EQ(potok->kr[1], 0);
    }
}
