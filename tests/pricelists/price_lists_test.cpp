// The price lists and delivery forms: their files read and written byte for
// byte, older version codes from hand-made records, values beyond what the
// dialogs set read within their bounds (a height range lower bound first),
// the lookups, the sort, and what a missing, damaged or locked file does
// (never written over).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <iterator>
#include <limits>
#include <random>

#include "core/stream.h"
#include "core/stream_primitives.h"
#include "platform/errors.h"
#include "pricelists/price_lists.h"
#include "support/cpu_time.h"
#include "support/plant_bank_fixture.h"
#include "support/test_environment.h"

namespace {

QByteArray CtiSoubor(const QString& f) {
    QFile s(f);
    return s.open(QIODevice::ReadOnly) ? s.readAll() : QByteArray();
}

void PisSoubor(const QString& f, const QByteArray& b) {
    QFile s(f);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(b);
}

tPolozkaCeniku PolozkaCeniku(int16_t rost, int16_t spec, int16_t od, int16_t doo, int32_t cena) {
    tPolozkaCeniku p;
    p.Rost = rost, p.Spec = spec, p.vOd = od, p.vDo = doo, p.Cena = cena;
    p.Hmotnost = 55, p.PocetKulu = 3, p.DelkaKulu = 5, p.Jama = 400;
    return p;
}

/// Two price lists, one with Czech text and items, one empty.
tCeniky& DveCeniky(tCeniky& c) {
    auto a = std::make_unique<tCenik>();
    a->Jmeno = QString::fromUtf8("Školka Lipník – okrasné dřeviny");
    a->Zkratka = QString::fromUtf8("ŠL");
    a->PorizNaklady = 800;
    a->MinOdber = 50000000;
    a->Pridej(PolozkaCeniku(1, 2, 200, 250, 245000));
    a->Pridej(PolozkaCeniku(1, 2, 250, 300, 320000));
    c.Pridej(std::move(a));
    auto b = std::make_unique<tCenik>();
    b->Jmeno = QStringLiteral("Prázdný");
    b->Zkratka = QStringLiteral("P");
    c.Pridej(std::move(b));
    return c;
}

/// The price list as a file gives it back: written and read into r.
void PrectiZnovu(const tCenik& c, tCenik& r) {
    tMemoryStream s;
    c.Put(s);
    s.SetPosition(0);
    r.Get(s);
}

struct CenikyASpecifikace : ::testing::Test {
    QTemporaryDir dir;
    QString Soubor(const char* n) { return dir.filePath(QString::fromLatin1(n)); }
    void TearDown() override { SeznamSpecifikaci().NactiZBajtu(tSpecifikaceList().Bajty()); }
};

}  // namespace

TEST_F(CenikyASpecifikace, TheItemIsEighteenBytesInTheFileOrder) {
    tMemoryStream s;
    PolozkaCeniku(0x0102, 3, 40, 60, 0x11223344).Put(s);
    const QByteArray b = s.Data();
    ASSERT_EQ(b.size(), tPolozkaCeniku::kVelikost);
    EXPECT_EQ(b.toHex(), QByteArray("020103002800" "3c00" "44332211" "3700" "03" "05" "9001"));
}

TEST_F(CenikyASpecifikace, BothFilesRoundTripByteForByte) {
    tSpecifikaceList s;
    tSpecifikaceObj k2;
    k2.Zkratka = QStringLiteral("K2"), k2.Nazev = QString::fromUtf8("kontejner 2 l, čerstvě přesazený"), k2.Ztratne = 500;
    ASSERT_TRUE(s.Pridej(k2));
    const QByteArray b = s.Bajty();
    tSpecifikaceList s2;
    s2.NactiZBajtu(b);
    ASSERT_EQ(s2.Count(), 2);
    EXPECT_EQ(s2.Dej(0).Zkratka, QStringLiteral("BS"));
    EXPECT_EQ(s2.Dej(1).Nazev, k2.Nazev);
    EXPECT_EQ(s2.Dej(1).Ztratne, 500);
    EXPECT_EQ(s2.Bajty(), b);

    tCeniky c;
    DveCeniky(c);
    const QByteArray cb = c.Bajty();
    c.UlozCeniky(Soubor("Ceniky.dat"));
    EXPECT_EQ(CtiSoubor(Soubor("Ceniky.dat")), cb);
    tCeniky c2;
    c2.NactiCeniky(Soubor("Ceniky.dat"));
    ASSERT_EQ(c2.Count(), 2);
    EXPECT_FALSE(c2.Ulozit);
    EXPECT_EQ(c2.Dej(0)->Jmeno, c.Dej(0)->Jmeno);
    EXPECT_EQ(c2.Dej(0)->MinOdber, 50000000);
    EXPECT_EQ(c2.Dej(0)->Dej(1), c.Dej(0)->Dej(1));
    EXPECT_EQ(c2.Bajty(), cb);
}

// The waste of a delivery form is 0 to 100 %: read from a foreign or
// damaged file beyond that, -100 % made every quantity of the budget 0 and
// -327.68 % a negative one. It is read within the bounds.
TEST_F(CenikyASpecifikace, AWasteBeyondItsBoundsIsReadWithinThem) {
    tSpecifikaceList s;
    const std::pair<int16_t, int16_t> ztratne[] = {
        {-10000, 0}, {-32768, 0}, {30000, 10000}, {500, 500}, {10000, 10000}};
    for (const auto& [ulozeno, nacteno] : ztratne) {
        tSpecifikaceObj o;
        o.Zkratka = QStringLiteral("Z%1").arg(ulozeno);
        o.Nazev = QStringLiteral("ztratné");
        o.Ztratne = ulozeno;
        ASSERT_TRUE(s.Pridej(o));
    }
    tSpecifikaceList l;
    l.NactiZBajtu(s.Bajty());
    ASSERT_EQ(l.Count(), 1 + int(std::size(ztratne)));
    for (size_t i = 0; i < std::size(ztratne); ++i) EXPECT_EQ(l.Dej(int(i) + 1).Ztratne, ztratne[i].second) << i;
}

// An item's stakes are 0 to 5 per plant of a length 0 to 7, both 0 or
// neither, as the item dialog keeps them: read from a foreign or damaged
// file, 200 stakes per plant went into the budget's stake totals.
TEST_F(CenikyASpecifikace, StakesBeyondTheirBoundsAreReadAsTheItemDialogKeepsThem) {
    struct tPripad {
        uint8_t PocetKulu, DelkaKulu, nactenyPocet, nactenaDelka;
    };
    const tPripad pripady[] = {{3, 5, 3, 5}, {5, 7, 5, 7}, {6, 2, 5, 2}, {200, 7, 5, 7}, {255, 255, 0, 0},
                               {4, 8, 0, 0}, {0, 3, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}};
    tCenik c;
    for (const tPripad& p : pripady) {
        tPolozkaCeniku i = PolozkaCeniku(1, 0, 10, 20, 100);
        i.PocetKulu = p.PocetKulu, i.DelkaKulu = p.DelkaKulu;
        c.Pridej(i);
    }
    tCenik r;
    PrectiZnovu(c, r);
    ASSERT_EQ(r.Count(), int(std::size(pripady)));
    for (size_t i = 0; i < std::size(pripady); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.Dej(int(i)).PocetKulu, pripady[i].nactenyPocet);
        EXPECT_EQ(r.Dej(int(i)).DelkaKulu, pripady[i].nactenaDelka);
        EXPECT_EQ(r.Dej(int(i)).Jama, 400);  // the field after them is read in step
    }
}

// The item dialog keeps the lower height first: an item stored as 300-100 cm
// priced no plant at all, 200 cm high ones included.
TEST_F(CenikyASpecifikace, AHeightRangeStoredTheOtherWayRoundIsReadLowerFirst) {
    // (stored from, to; read from, to)
    const std::array<int16_t, 4> pripady[] = {
        {300, 100, 100, 300}, {100, 300, 100, 300}, {5, 5, 5, 5}, {32767, -32768, -32768, 32767}, {0, -1, -1, 0}};
    tCenik c;
    for (const auto& p : pripady) c.Pridej(PolozkaCeniku(int16_t(c.Count()), 0, p[0], p[1], 100));
    tCenik r;
    PrectiZnovu(c, r);
    ASSERT_EQ(r.Count(), int(std::size(pripady)));
    for (int i = 0; i < r.Count(); ++i) {
        SCOPED_TRACE(i);
        const tPolozkaCeniku p = r.Dej(i);
        EXPECT_EQ(p.vOd, pripady[i][2]);
        EXPECT_EQ(p.vDo, pripady[i][3]);
        EXPECT_EQ(p.Cena, 100);  // the fields after them are read in step
        tPolozkaCeniku nalez;
        EXPECT_EQ(r.Vyhledej(int16_t(i), 0, int16_t((p.vOd + p.vDo) / 2), false, nalez), i);
    }
}

// A price list's acquisition costs are -100 % to 300 % and its minimum
// order is never negative, as its dialog sets them: read beyond that,
// -327.68 % of costs made the planned prices negative.
TEST_F(CenikyASpecifikace, CostsAndMinimumOrderBeyondTheirBoundsAreReadWithinThem) {
    struct tPripad {
        int16_t Naklady, nacteneNaklady;
        int64_t MinOdber, nactenyOdber;
    };
    const tPripad pripady[] = {{800, 800, 50000000, 50000000},
                               {-32768, -10000, -1, 0},
                               {32767, 30000, std::numeric_limits<int64_t>::max(), tCenik::kNejvetsiMinOdber},
                               {-10000, -10000, std::numeric_limits<int64_t>::min(), 0}};
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(p.Naklady);
        tCenik c;
        c.Jmeno = QStringLiteral("Školka"), c.Zkratka = QStringLiteral("Š");
        c.PorizNaklady = p.Naklady, c.MinOdber = p.MinOdber;
        c.Pridej(PolozkaCeniku(1, 0, 10, 20, 100));
        tMemoryStream s;
        c.Put(s);
        s.SetPosition(0);
        tCenik r;
        r.Get(s);
        EXPECT_EQ(r.PorizNaklady, p.nacteneNaklady);
        EXPECT_EQ(r.MinOdber, p.nactenyOdber);
        ASSERT_EQ(r.Count(), 1);
        EXPECT_EQ(r.Dej(0), c.Dej(0));
    }
}

TEST_F(CenikyASpecifikace, OlderDeliveryFormFilesByTheirVersionCodes) {
    // version word, sub-version byte, count word, entry form -> entries read
    struct tPripad {
        uint16_t verze;
        uint8_t sub;
        int16_t pocet;
        int forma;  // 0: 49-byte records, 1: 8-bit strings, 2: UTF-16 strings
        int zaznamu;
        int ocekavano;
    };
    const tPripad pripady[] = {
        {299, 0, 3, 0, 4, 4},  // below 300 the count is one short
        {300, 0, 3, 0, 3, 3},  {487, 2, 2, 0, 2, 2}, {487, 3, 2, 1, 2, 2}, {490, 0, 2, 2, 2, 2},
    };
    for (const tPripad& p : pripady) {
        tMemoryStream s;
        s.Write("SPC\x1A", 4);
        s.WriteUInt16(p.verze);
        s.WriteInt16(p.pocet);
        s.WriteByte(p.sub);
        s.WriteByte(0);
        for (int i = 0; i < p.zaznamu; ++i) {
            const QString z = QString::fromUtf8("Ž%1").arg(i), n = QString::fromUtf8("popis č. %1").arg(i);
            if (p.forma == 0) {
                QByteArray b(49, '\0');
                b[0] = 2;
                b[1] = char(0x8E);  // Ž in code page 1250
                b[2] = char('0' + i);
                b[11] = 3;
                b[12] = 'a', b[13] = 'b', b[14] = 'c';
                b[47] = char(i);
                s.WriteBytes(b);
            } else if (p.forma == 1) {
                WriteAnsiStringToStream(s, z);
                WriteAnsiStringToStream(s, n);
                s.WriteInt16(int16_t(i));
            } else {
                WriteStringToStream(s, z);
                WriteStringToStream(s, n);
                s.WriteInt16(int16_t(i));
            }
        }
        tSpecifikaceList l;
        ASSERT_NO_THROW(l.NactiZBajtu(s.Data())) << p.verze << " " << int(p.sub);
        ASSERT_EQ(l.Count(), p.ocekavano) << p.verze;
        EXPECT_EQ(l.Dej(1).Zkratka, QString::fromUtf8("Ž1")) << p.verze;
        EXPECT_EQ(l.Dej(1).Ztratne, 1) << p.verze;
        if (p.forma == 0) { EXPECT_EQ(l.Dej(1).Nazev, QStringLiteral("abc")); }
    }
}

TEST_F(CenikyASpecifikace, APriceListRecordOfVersion300IsEmptyAnd301ReadsTheBody) {
    for (uint16_t verze : {300, 301}) {
        tMemoryStream s;
        s.WriteInt32(1);
        s.Write("CEN\x1A", 4);
        s.WriteUInt16(verze);
        s.WriteUInt16(0);
        s.WriteUInt16(0);
        if (verze > 300) {
            WriteAnsiStringToStream(s, QString::fromUtf8("Dodavatel"));
            WriteAnsiStringToStream(s, QStringLiteral("D"));
            s.WriteInt16(500);
            s.WriteInt64(0);
            s.WriteInt32(1);
            PolozkaCeniku(4, 0, 30, 50, 9900).Put(s);
        }
        const QString f = Soubor("Stary.dat");
        PisSoubor(f, s.Data());
        tCeniky c;
        ASSERT_NO_THROW(c.NactiCeniky(f));
        ASSERT_EQ(c.Count(), 1);
        EXPECT_EQ(c.Dej(0)->Count(), verze > 300 ? 1 : 0);
        EXPECT_EQ(c.Dej(0)->Jmeno, verze > 300 ? QStringLiteral("Dodavatel") : QString());
    }
}

TEST_F(CenikyASpecifikace, TheLastMatchingItemPricesAndPerennialsIgnoreTheHeight) {
    tCenik c;
    c.Pridej(PolozkaCeniku(7, 1, 60, 80, 100));
    c.Pridej(PolozkaCeniku(7, 1, 80, 100, 200));
    c.Pridej(PolozkaCeniku(7, 2, 80, 100, 300));
    tPolozkaCeniku p;
    EXPECT_EQ(c.Vyhledej(7, 1, 80, false, p), 1);
    EXPECT_EQ(p.Cena, 200);
    EXPECT_EQ(c.Vyhledej(7, 1, 70, false, p), 0);
    p.Cena = -5;
    EXPECT_EQ(c.Vyhledej(7, 1, 120, false, p), -1);
    EXPECT_EQ(p.Cena, -5);  // left as it was
    EXPECT_EQ(c.Vyhledej(7, 1, 120, true, p), 1);
    EXPECT_EQ(c.Najdi(7, 2, 80, 100), 2);
    EXPECT_EQ(c.Najdi(7, 2, 80, 99), -1);
    c.Odstran(9);  // outside: nothing
    EXPECT_EQ(c.Count(), 3);
    // the look-ups follow the items where a sort moves them
    c.Pridej(PolozkaCeniku(2, 0, 40, 60, 400));
    EXPECT_EQ(c.Najdi(2, 0, 40, 60), 3);
    c.Serad(nullptr);  // by plant index without a bank
    EXPECT_EQ(c.Najdi(2, 0, 40, 60), 0);
    EXPECT_EQ(c.Vyhledej(7, 1, 70, false, p), 1);
    EXPECT_EQ(p.Cena, 100);
}

namespace {

/// The look-ups as a look through the list gives them: Najdi the first
/// item of the key, Vyhledej the last item whose range holds the height.
int NajdiProchazenim(const tCenik& c, int16_t rost, int16_t spec, int16_t od, int16_t doo) {
    for (int i = 0; i < c.Count(); ++i) {
        const tPolozkaCeniku p = c.Dej(i);
        if (p.Rost == rost && p.Spec == spec && p.vOd == od && p.vDo == doo) return i;
    }
    return -1;
}

int VyhledejProchazenim(const tCenik& c, int16_t rost, int16_t spec, int16_t vyska, bool ignorovat) {
    int nalez = -1;
    for (int i = 0; i < c.Count(); ++i) {
        const tPolozkaCeniku p = c.Dej(i);
        if (p.Rost == rost && p.Spec == spec && (ignorovat || (p.vOd <= vyska && vyska <= p.vDo))) nalez = i;
    }
    return nalez;
}

}  // namespace

// Items of few plants, forms and heights, so that keys repeat, ranges nest,
// overlap, are empty (from above to) or reach the ends of the 16-bit range;
// the list changes between look-ups in every way it can.
TEST_F(CenikyASpecifikace, LookUpsFindTheItemsALookThroughTheListFinds) {
    std::mt19937 los(7);
    const int16_t meze[] = {-32768, -1, 0, 5, 10, 20, 32766, 32767};
    auto vyska = [&] { return los() % 4 == 0 ? meze[los() % 8] : int16_t(los() % 40 - 5); };
    tCenik c;
    for (int kolo = 0; kolo < 300; ++kolo) {
        switch (los() % 6) {
            case 0: c.Odstran(int(los() % uint32_t(c.Count() + 1))); break;
            case 1:
                if (c.Count() > 0)
                    c.Nahrad(int(los() % uint32_t(c.Count())),
                             PolozkaCeniku(int16_t(los() % 3), int16_t(los() % 3), vyska(), vyska(), int32_t(kolo)));
                break;
            case 2:
                if (los() % 8 == 0) c.Clear();
                break;
            default:
                c.Pridej(PolozkaCeniku(int16_t(los() % 3 - (los() % 9 == 0 ? 32768 : 0)), int16_t(los() % 3), vyska(),
                                       vyska(), int32_t(kolo)));
        }
        for (int16_t rost : {int16_t(-32768), int16_t(0), int16_t(1), int16_t(2), int16_t(3)})
            for (int16_t spec = 0; spec < 4; ++spec) {
                for (const int16_t v : {int16_t(-32768), int16_t(-6), int16_t(-1), int16_t(0), int16_t(3), int16_t(10),
                                        int16_t(20), int16_t(21), int16_t(34), int16_t(32767)})
                    for (const bool ignorovat : {false, true}) {
                        tPolozkaCeniku p;
                        p.Cena = -5;
                        const int i = c.Vyhledej(rost, spec, v, ignorovat, p);
                        ASSERT_EQ(i, VyhledejProchazenim(c, rost, spec, v, ignorovat))
                            << "round " << kolo << ", plant " << rost << ", form " << spec << ", height " << v;
                        EXPECT_EQ(p.Cena, i < 0 ? -5 : c.Dej(i).Cena);
                    }
                for (int k = 0; k < 6; ++k) {
                    const int16_t od = vyska(), doo = vyska();
                    ASSERT_EQ(c.Najdi(rost, spec, od, doo), NajdiProchazenim(c, rost, spec, od, doo));
                }
            }
        for (int i = 0; i < c.Count(); ++i) {
            const tPolozkaCeniku p = c.Dej(i);
            ASSERT_EQ(c.Najdi(p.Rost, p.Spec, p.vOd, p.vDo), NajdiProchazenim(c, p.Rost, p.Spec, p.vOd, p.vDo));
        }
    }
}

// A budget looks up the item of every plant: each look-up went through the
// whole list, and 50,000 plants priced from a list of 300,000 items
// (5.4 MB) took 7 s.
TEST_F(CenikyASpecifikace, ManyPlantsArePricedFromALargeListWithinASecond) {
    tCenik c;
    for (int i = 0; i < 300000; ++i)
        c.Pridej(
            PolozkaCeniku(int16_t(i % 6000), int16_t(i / 6000 % 5), int16_t(i % 7 * 20), int16_t(i % 7 * 20 + 30), i));
    const tCasProcesoru cas;
    int oceneno = 0;
    for (int i = 0; i < 50000; ++i) {
        tPolozkaCeniku p;
        oceneno += c.Vyhledej(int16_t(i % 7000), int16_t(i % 5), int16_t(i % 200), i % 11 == 0, p) >= 0;
        oceneno += c.Najdi(int16_t(i % 7000), int16_t(i % 5), int16_t(i % 7 * 20), int16_t(i % 7 * 20 + 30)) >= 0;
    }
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_GT(oceneno, 50000);
    tPolozkaCeniku p;
    EXPECT_EQ(c.Vyhledej(5, 0, 110, false, p), VyhledejProchazenim(c, 5, 0, 110, false));
    EXPECT_EQ(c.Najdi(5, 0, 100, 130), NajdiProchazenim(c, 5, 0, 100, 130));
}

TEST_F(CenikyASpecifikace, SortingFollowsTheLatinNamesThenTheRangeThenTheDeliveryForm) {
    QTemporaryDir d;
    const QString cesta = d.filePath(QStringLiteral("Dreviny.dat"));
    WriteTestFile(cesta, TestBankBytes({TestPlant(1, 0, "Tilia cordata"), TestPlant(2, 0, "Acer campestre"),
                                        TestPlant(3, 0, "Carpinus betulus")}));
    tDreviny banka(cesta);
    tSpecifikaceList& s = SeznamSpecifikaci();
    for (const char* z : {"ZB", "K2"}) {
        tSpecifikaceObj o;
        o.Zkratka = QString::fromLatin1(z), o.Nazev = o.Zkratka;
        s.Pridej(o);
    }
    tCenik c;
    c.Pridej(PolozkaCeniku(0, 1, 100, 150, 1));  // Tilia ZB
    c.Pridej(PolozkaCeniku(1, 1, 60, 80, 2));    // Acer 60-80 ZB
    c.Pridej(PolozkaCeniku(1, 2, 60, 80, 3));    // Acer 60-80 K2
    c.Pridej(PolozkaCeniku(2, 0, 40, 60, 4));    // Carpinus
    c.Pridej(PolozkaCeniku(1, 0, 40, 60, 5));    // Acer 40-60
    c.Serad(&banka);
    std::vector<int> poradi;
    for (int i = 0; i < c.Count(); ++i) poradi.push_back(c.Dej(i).Cena);
    EXPECT_EQ(poradi, (std::vector<int>{5, 3, 2, 4, 1}));
}

TEST_F(CenikyASpecifikace, AMissingFileIsWrittenAtTheEndADamagedOneNever) {
    // missing: the default entry, to be written; the price lists empty, to be written as count 0
    tSpecifikaceList s;
    s.Nacti(Soubor("Specifikace.dat"));
    EXPECT_EQ(s.Count(), 1);
    EXPECT_TRUE(s.Ulozit);
    EXPECT_FALSE(s.Poskozeny());
    tCeniky c;
    c.NactiCeniky(Soubor("Ceniky.dat"));
    EXPECT_EQ(c.Count(), 0);
    EXPECT_TRUE(c.Ulozit);
    c.UlozCeniky(Soubor("Ceniky.dat"));
    EXPECT_EQ(CtiSoubor(Soubor("Ceniky.dat")), QByteArray(4, '\0'));

    // short, foreign or hostile delivery form files: the default entry, not written over
    tSpecifikaceList dobry;
    tSpecifikaceObj o;
    o.Zkratka = QStringLiteral("K2"), o.Nazev = QStringLiteral("kontejner");
    dobry.Pridej(o);
    const QByteArray b = dobry.Bajty();
    QByteArray velkyPocet = b;
    velkyPocet[6] = char(0xFF), velkyPocet[7] = char(0x7F);
    for (const QByteArray& poskozeny : {b.left(b.size() - 1), QByteArray("PK\x03\x04xxxxxxxxxxxx"), velkyPocet}) {
        PisSoubor(Soubor("Specifikace.dat"), poskozeny);
        s.Nacti(Soubor("Specifikace.dat"));
        EXPECT_EQ(s.Count(), 1);
        EXPECT_FALSE(s.Ulozit);
        EXPECT_TRUE(s.Poskozeny());
        NastavSlozkuCeniku(dir.path() + QLatin1Char('/'));
        SeznamSpecifikaci().Nacti(Soubor("Specifikace.dat"));
        UlozSpecifikacePokudZmeneno();  // what the program's end does
        EXPECT_EQ(CtiSoubor(Soubor("Specifikace.dat")), poskozeny);
        NastavSlozkuCeniku(QString());
    }

    // a damaged price-list file: the lists before the damage kept, reported, not written over
    tCeniky dve;
    DveCeniky(dve);
    const QByteArray cb = dve.Bajty();
    const QByteArray useknuty = cb.left(cb.size() - 3);
    PisSoubor(Soubor("Ceniky.dat"), useknuty);
    tCeniky p;
    try {
        p.NactiCeniky(Soubor("Ceniky.dat"));
        ADD_FAILURE() << "no failure reported";
    } catch (const tQuvError& e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("poškozený"))) << e.Message().toStdString();
    }
    EXPECT_EQ(p.Count(), 1);
    EXPECT_TRUE(p.Poskozeny());
    EXPECT_FALSE(p.Ulozit);
    // the user changes them later: the damaged original stays in the tilde backup
    p.Dej(0)->Pridej(PolozkaCeniku(3, 0, 10, 20, 1));
    EXPECT_TRUE(p.Ulozit);
    p.UlozCeniky(Soubor("Ceniky.dat"));
    EXPECT_EQ(CtiSoubor(Soubor("Ceniky.~dat")), useknuty);
    EXPECT_EQ(CtiSoubor(Soubor("Ceniky.dat")), p.Bajty());
    // so too when an older backup was there already
    const QByteArray jinak = cb.left(cb.size() - 5);
    PisSoubor(Soubor("Ceniky.dat"), jinak);
    tCeniky p2;
    EXPECT_THROW(p2.NactiCeniky(Soubor("Ceniky.dat")), tQuvError);
    ASSERT_TRUE(p2.Poskozeny());
    p2.Dej(0)->Pridej(PolozkaCeniku(3, 0, 10, 20, 1));
    p2.UlozCeniky(Soubor("Ceniky.dat"));
    EXPECT_EQ(CtiSoubor(Soubor("Ceniky.~dat")), jinak);
    EXPECT_EQ(CtiSoubor(Soubor("Ceniky.dat")), p2.Bajty());
    // a count beyond the bytes is refused before anything is read
    tMemoryStream m;
    m.WriteInt32(0x7FFFFFFF);
    PisSoubor(Soubor("Ceniky.dat"), m.Data());
    tCeniky q;
    EXPECT_THROW(q.NactiCeniky(Soubor("Ceniky.dat")), tQuvError);
    EXPECT_EQ(q.Count(), 0);
}

TEST_F(CenikyASpecifikace, AnUnreadableFileIsDamagedNotMissing) {
    if (geteuid() == 0) GTEST_SKIP() << "the owner of every file can read it";
    tSpecifikaceList s;
    PisSoubor(Soubor("Specifikace.dat"), s.Bajty());
    QFile::setPermissions(Soubor("Specifikace.dat"), QFileDevice::WriteOwner);
    s.Nacti(Soubor("Specifikace.dat"));
    EXPECT_TRUE(s.Poskozeny());
    EXPECT_FALSE(s.Ulozit);
}

TEST_F(CenikyASpecifikace, SavesAreAtomicWithTheirBackups) {
    tCeniky c;
    DveCeniky(c);
    PisSoubor(Soubor("Ceniky.dat"), QByteArray("stary obsah"));
    c.UlozCeniky(Soubor("Ceniky.dat"));
    EXPECT_EQ(CtiSoubor(Soubor("Ceniky.~dat")), QByteArray("stary obsah"));
    EXPECT_EQ(CtiSoubor(Soubor("Ceniky.dat")), c.Bajty());
    EXPECT_FALSE(c.Ulozit);
    // no temporary file is left behind
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    tSpecifikaceList s;
    PisSoubor(Soubor("Specifikace.dat"), QByteArray("predchozi"));
    s.Uloz(Soubor("Specifikace.dat"));
    EXPECT_EQ(CtiSoubor(Soubor("Specifikace.bak")), QByteArray("predchozi"));
    EXPECT_EQ(CtiSoubor(Soubor("Specifikace.dat")), s.Bajty());

    // a folder that cannot take the file: the failure is reported in Czech and the old file stays
    EXPECT_THROW(s.Uloz(dir.filePath(QStringLiteral("chybi/Specifikace.dat"))), tQuvError);
}

TEST_F(CenikyASpecifikace, TheSixteenBitCountBoundsTheList) {
    tSpecifikaceList s;
    tSpecifikaceObj o;
    o.Zkratka = QStringLiteral("X"), o.Nazev = QStringLiteral("x");
    while (s.Count() < tSpecifikaceList::kMaxPocet) ASSERT_TRUE(s.Pridej(o));
    EXPECT_FALSE(s.Pridej(o));
    EXPECT_EQ(s.Count(), 32767);
    tSpecifikaceList zpet;
    zpet.NactiZBajtu(s.Bajty());
    EXPECT_EQ(zpet.Count(), 32767);
}

TEST_F(CenikyASpecifikace, TheDeliveredSamplePriceListsReadAndPriceTheirPlants) {
    tCeniky c;
    ASSERT_NO_THROW(c.NactiCeniky(BuildBasePath(QStringLiteral("Data/Ceniky.dat"))));
    ASSERT_EQ(c.Count(), 2);
    EXPECT_FALSE(c.Ulozit);
    EXPECT_GE(c.Dej(0)->Count(), 20);
    tSpecifikaceList s;
    s.Nacti(BuildBasePath(QStringLiteral("Data/Specifikace.dat")));
    EXPECT_FALSE(s.Poskozeny());
    EXPECT_EQ(s.Count(), 7);
    EXPECT_EQ(s.Dej(6).Zkratka, QStringLiteral("VK"));
    for (int k = 0; k < c.Count(); ++k)
        for (int i = 0; i < c.Dej(k)->Count(); ++i) {
            const tPolozkaCeniku p = c.Dej(k)->Dej(i);
            EXPECT_GT(p.Cena, 0);
            EXPECT_LE(p.vOd, p.vDo);
            EXPECT_LT(p.Spec, s.Count());
            EXPECT_EQ(p.PocetKulu == 0, p.DelkaKulu == 0);
        }
    // the bytes are those the program itself writes
    EXPECT_EQ(c.Bajty(), CtiSoubor(BuildBasePath(QStringLiteral("Data/Ceniky.dat"))));
}
