// The sprinkler catalogue: representative values of ranges, the filter, the
// makers, the file "Zavlahy1.dat" byte for byte, its older 8-bit form, and
// a damaged file, which is reported and never written back over, and
// stored angle bounds read within what the entry dialog keeps; the sorted
// selection, the same as the filter's sorted, and quick in a large catalogue.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <random>

#include "core/code_pages.h"
#include "core/program_collation.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "irrigation/sprinkler_catalogue.h"
#include "platform/errors.h"
#include "support/byte_builder.h"
#include "support/cpu_time.h"
#include "support/test_environment.h"

namespace {

QByteArray Bajty(const QString& f) {
    QFile file(f);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Zapis(const QString& f, const QByteArray& b) {
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(b);
}

std::unique_ptr<tZavlahyDbPostrikovac> Polozka(const QString& vyrobce, const QString& model,
                                               const QString& popis = {}) {
    auto p = std::make_unique<tZavlahyDbPostrikovac>();
    p->fVyrobce = vyrobce;
    p->fModel = model;
    p->fPopis = popis;
    return p;
}

TEST(KatalogPostrikovacu, RepresentativeValueOfARange) {
    struct {
        double od, dokud, ocekavano;
    } const pripady[] = {{-1, 8, 8}, {3, -1, 3}, {-1, -1, -1}, {2, 4, 3}, {0, 0, 0}};
    for (const auto& c : pripady) {
        tZavlahyDbPostrikovac p;
        p.fPolomerOd = c.od;
        p.fPolomerDo = c.dokud;
        EXPECT_DOUBLE_EQ(p.Polomer(), c.ocekavano) << c.od << " " << c.dokud;
    }
}

TEST(KatalogPostrikovacu, AngleBoundsKeepAtMost360) {
    tZavlahyDbPostrikovac p;
    p.SetUhelOd(400);
    p.SetUhelDo(-1);
    EXPECT_EQ(p.fUhelOd, 360);
    EXPECT_EQ(p.fUhelDo, -1);
}

TEST(KatalogPostrikovacu, FilterLooksForSubstringsInAnyLetterCase) {
    const auto p = Polozka(QStringLiteral("xAbCx"), QStringLiteral("Rotor"), QString::fromUtf8("Tryska ŽLUTÁ"));
    EXPECT_TRUE(p->SplnujePodminku(QStringLiteral("abc"), {}));
    EXPECT_FALSE(p->SplnujePodminku(QStringLiteral("abd"), {}));
    EXPECT_TRUE(p->SplnujePodminku({}, QStringLiteral("ROT")));
    EXPECT_TRUE(p->SplnujePodminku({}, QString::fromUtf8("žlutá")));
    EXPECT_FALSE(p->SplnujePodminku(QStringLiteral("abc"), QStringLiteral("kapkovač")));
}

TEST(KatalogPostrikovacu, MakersAreDistinctAndSortedWithoutRegardToCase) {
    tZavlahyDbPostrikovace db;
    for (const char* v : {"B", "a", "A", "b"}) db.Pridej(Polozka(QString::fromLatin1(v), QStringLiteral("m")));
    EXPECT_EQ(db.DejVyrobce(), (QStringList{QStringLiteral("a"), QStringLiteral("B")}));
    auto vyber = db.Vyber(QStringLiteral("A"), {});
    ASSERT_EQ(vyber.size(), 2u);
    EXPECT_EQ(vyber[0], db[1]);
}

// Makers of letters whose small, capital and folded forms differ in kind
// (sharp s, Kelvin sign, final sigma, dotted and dotless i, a letter beyond
// the basic plane, a lone surrogate): the list holds the first of each maker
// as a look through the makers before it finds it.
TEST(KatalogPostrikovacu, MakersAreThoseALookThroughTheEarlierOnesFinds) {
    const char16_t znaky[] = {u'a',   u'A',   u's',   u'S',   u'k',   u'K',   u'i',   u'I',   0x00DF, 0x1E9E, 0x017F,
                              0x212A, 0x03A3, 0x03C3, 0x03C2, 0x0130, 0x0131, 0x00E9, 0x00C9, 0xD801, 0xDC00, 0xDC28};
    std::mt19937 los(5);
    tZavlahyDbPostrikovace db;
    QStringList ocekavane;
    for (int i = 0; i < 3000; ++i) {
        QString v;
        for (uint32_t k = 1 + los() % 3; k > 0; --k) v += QChar(znaky[los() % std::size(znaky)]);
        const bool uz = std::any_of(ocekavane.begin(), ocekavane.end(), [&](const QString& x) {
            return x.compare(v, Qt::CaseInsensitive) == 0 || x.toUpper() == v.toUpper();
        });
        if (!uz) ocekavane.push_back(v);
        db.Pridej(Polozka(v, QStringLiteral("m")));
    }
    std::stable_sort(ocekavane.begin(), ocekavane.end(), [](const QString& a, const QString& b) {
        return CompareTextProgram(a.toUpper(), b.toUpper()) < 0;
    });
    EXPECT_EQ(db.DejVyrobce(), ocekavane);
}

// Each maker was compared with every maker before it: a catalogue of 10,000
// makers (1.4 MB) took 20 s to list them each time a sprinkler dialog opened.
TEST(KatalogPostrikovacu, TenThousandMakersAreListedWithinASecond) {
    tZavlahyDbPostrikovace db;
    for (int i = 0; i < 10000; ++i) db.Pridej(Polozka(QStringLiteral("Výrobce %1").arg(i % 9000), QStringLiteral("m")));
    const tCasProcesoru cas;
    const QStringList v = db.DejVyrobce();
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_EQ(v.size(), 9000);
}

// The window's sorted selection is the filter's selection sorted: makers
// and models that differ in letter case and accents, after entries were
// edited in place, removed and added.
TEST(KatalogPostrikovacu, TheSortedSelectionIsTheSelectionSorted) {
    const char* vyrobci[] = {"Čerpadla", "cerpadla", "Chrlič", "Hydro", "hydro", "Ábel", "abel", "Zavlaha"};
    const char* modely[] = {"VR-10", "vr-10", "Číra", "Rotor 5", "rotor 5", "Ch-3", "H-3", ""};
    const char* popisy[] = {"", "rotační", "Rotační\nhlava", "kapková"};
    std::mt19937 nahoda(7);
    tZavlahyDbPostrikovace db;
    for (int i = 0; i < 400; ++i)
        db.Pridej(Polozka(QString::fromUtf8(vyrobci[nahoda() % 8]), QString::fromUtf8(modely[nahoda() % 8]),
                          QString::fromUtf8(popisy[nahoda() % 4])));
    const std::pair<const char*, const char*> dotazy[] = {{"", ""},   {"č", ""}, {"HYDRO", "rot"}, {"", "ROTAČNÍ"},
                                                          {"a", "-"}, {"", "h"}, {"x", ""},        {"", "nic"}};
    const auto stejne = [&](const char* kdy) {
        for (const auto& [v, h] : dotazy) {
            std::vector<tZavlahyDbPostrikovac*> ocekavane = db.Vyber(QString::fromUtf8(v), QString::fromUtf8(h));
            tZavlahyDbPostrikovace::SeradVyber(ocekavane);
            EXPECT_EQ(db.VyberSerazene(QString::fromUtf8(v), QString::fromUtf8(h)), ocekavane)
                << kdy << " " << v << "/" << h;
        }
    };
    stejne("loaded");
    db[5]->fModel = QStringLiteral("AAA");
    db[6]->fVyrobce = QStringLiteral("zzz");
    db[7]->fPopis = QString::fromUtf8("nic víc");
    stejne("edited");
    db.Odstran(db[0]);
    db.Pridej(Polozka(QStringLiteral("Hydro"), QStringLiteral("nový")));
    stejne("removed and added");
}

// Each search sorted its whole selection, comparing the texts in capitals
// made anew at every comparison: 1.2 s a search in a catalogue of 20,000
// entries under the address checker.
TEST(KatalogPostrikovacu, SearchesInTwentyThousandEntriesTakeLittleTime) {
    tZavlahyDbPostrikovace db;
    for (int i = 0; i < 20000; ++i)
        db.Pridej(Polozka(QString::fromUtf8("Výrobce %1").arg(i % 50), QStringLiteral("Model %1").arg(i),
                          QString::fromUtf8("Postřikovač číslo %1").arg(i * 7)));
    const tCasProcesoru cas;
    size_t nalezeno = 0;
    for (int i = 0; i < 20; ++i) nalezeno += db.VyberSerazene({}, QString::number(i)).size();
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_GT(nalezeno, 20000u);
}

TEST(KatalogPostrikovacu, FileRoundTripsByteForByte) {
    QTemporaryDir d;
    const QString f = d.filePath(QStringLiteral("Zavlahy1.dat"));
    tZavlahyDbPostrikovace db;
    auto p = Polozka(QString::fromUtf8("Vodník"), QStringLiteral("VR-10"), QString::fromUtf8("víceřádkový\npopis"));
    p->fTyp = tpPostrikovacObdelnik;
    p->fZavit = tzZavitVnejsi;
    p->fSirka = 1.2;
    p->fDelka = 4.6;
    p->fPrutokOd = 0.15;
    p->fCena = 205;
    db.Pridej(std::move(p));
    db.Pridej(Polozka(QStringLiteral("B"), {}));
    db.Uloz(f);
    const QByteArray b = Bajty(f);
    EXPECT_EQ(b.left(10).toHex(), QByteArray("5a56311a740200000000"));
    tZavlahyDbPostrikovace znovu;
    znovu.Nacti(f);
    ASSERT_EQ(znovu.Count(), 2);
    EXPECT_EQ(znovu[0]->fPopis, QString::fromUtf8("víceřádkový\npopis"));
    EXPECT_EQ(znovu[0]->fSirka, 1.2);
    EXPECT_FALSE(znovu.Poskozeny());
    znovu.Uloz(f);
    EXPECT_EQ(Bajty(f), b);
}

TEST(KatalogPostrikovacu, MissingFileGivesAnEmptyCatalogue) {
    QTemporaryDir d;
    tZavlahyDbPostrikovace db;
    db.Pridej(Polozka(QStringLiteral("a"), QStringLiteral("b")));
    db.Nacti(d.filePath(QStringLiteral("Zavlahy1.dat")));
    EXPECT_EQ(db.Count(), 0);
    EXPECT_FALSE(db.Poskozeny());
}

TEST(KatalogPostrikovacu, AFileWithoutTheSignatureIsRefusedWithItsName) {
    QTemporaryDir d;
    const QString f = d.filePath(QStringLiteral("Zavlahy1.dat"));
    for (int i = 0; i < 4; ++i) {
        QByteArray b("ZV1\x1A\x74\x02\0\0\0\0\0\0\0\0", 14);
        b[i] = char(b[i] ^ 0x20);
        Zapis(f, b);
        tZavlahyDbPostrikovace db;
        try {
            db.Nacti(f);
            ADD_FAILURE() << "byte " << i;
        } catch (const tQuvError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Soubor %1 neobsahuje databázi postřikovačů.").arg(f));
        }
        EXPECT_EQ(db.Count(), 0);
    }
}

TEST(KatalogPostrikovacu, OlderFilesHoldEightBitStrings) {
    QTemporaryDir d;
    const QString f = d.filePath(QStringLiteral("Zavlahy1.dat"));
    tByteBuilder b;
    b.Bytes(QByteArray("ZV1\x1A", 4)).U16(480).U16(0).U16(0).I32(1);
    const QByteArray vyrobce = StringToWindows1250(QString::fromUtf8("Vodník"));
    b.U8(0).I32(int32_t(vyrobce.size())).Bytes(vyrobce).I32(2).Bytes("VR").I32(0).F64(0.5).U8(1);
    for (int i = 0; i < 13; ++i) b.F64(i);
    Zapis(f, b.Data());
    tZavlahyDbPostrikovace db;
    db.Nacti(f);
    ASSERT_EQ(db.Count(), 1);
    EXPECT_EQ(db[0]->fVyrobce, QString::fromUtf8("Vodník"));
    EXPECT_EQ(db[0]->fModel, QStringLiteral("VR"));
    EXPECT_EQ(db[0]->fCena, 12);
}

// Stored angle bounds are read as the entry dialog keeps typed ones: at most
// 360, and a value that is not a number or beyond any sprinkler's not given;
// a negative bound (not given) stays as stored. 400 was read as 400, and a
// sprinkler that took it over sprayed 40 degrees.
TEST(KatalogPostrikovacu, StoredAngleBoundsAreReadAsTheDialogKeepsThem) {
    QTemporaryDir d;
    const QString f = d.filePath(QStringLiteral("Zavlahy1.dat"));
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct {
        double od, dokud;         ///< stored
        double odCteno, doCteno;  ///< read
    } const pripady[] = {{400, 725, 360, 360}, {20, 360, 20, 360}, {-30, 1e6, -30, -1}, {nan, -inf, -1, -1}};
    for (const auto& c : pripady) {
        tByteBuilder b;
        b.Bytes(QByteArray("ZV1\x1A", 4)).U16(628).U16(0).U16(0).I32(1);
        b.U8(0).I32(1).U16('V').I32(0).I32(0).F64(0.5).U8(0);
        for (int i = 0; i < 8; ++i) b.F64(-1);  // pressure, flow, pop-up and radius ranges
        b.F64(c.od).F64(c.dokud).F64(-1).F64(-1).F64(-1);
        Zapis(f, b.Data());
        tZavlahyDbPostrikovace db;
        db.Nacti(f);
        ASSERT_EQ(db.Count(), 1);
        EXPECT_EQ(db[0]->fUhelOd, c.odCteno) << c.od;
        EXPECT_EQ(db[0]->fUhelDo, c.doCteno) << c.dokud;
    }
}

TEST(KatalogPostrikovacu, ADamagedFileIsReportedAndNeverWrittenOver) {
    QTemporaryDir d;
    const QString f = d.filePath(QStringLiteral("Zavlahy1.dat"));
    tZavlahyDbPostrikovace db;
    for (int i = 0; i < 3; ++i) db.Pridej(Polozka(QStringLiteral("V"), QString::number(i)));
    db.Uloz(f);
    const QByteArray cely = Bajty(f);
    // cut off, and with the third entry's model length beyond the end
    constexpr int kZaznam = 1 + 6 + 6 + 4 + 8 + 1 + 13 * 8;
    QByteArray delka = cely;
    const int model = 14 + 2 * kZaznam + 1 + 6;
    delka[model + 3] = char(0x70);
    struct {
        QByteArray bajty;
        int nacteno;
    } const pripady[] = {{cely.left(cely.size() - 20), 0}, {delka, 2}};
    for (const auto& c : pripady) {
        Zapis(f, c.bajty);
        tZavlahyDbPostrikovace poskozena;
        try {
            poskozena.Nacti(f);
            ADD_FAILURE() << "no error";
        } catch (const tQuvError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8("poškozený"))) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(QStringLiteral("Reading")));
        }
        EXPECT_TRUE(poskozena.Poskozeny());
        EXPECT_EQ(poskozena.Count(), c.nacteno);  // what could be read stays for choosing
        EXPECT_THROW(poskozena.Uloz(f), tQuvError);
        EXPECT_EQ(Bajty(f), c.bajty);
    }
}

TEST(KatalogPostrikovacu, TheDeliveredCatalogueHoldsSprayHeadsRotorsDrippersAndValves) {
    tZavlahyDbPostrikovace db;
    db.Nacti(BuildBasePath(QStringLiteral("Data/Zavlahy1.dat")));
    ASSERT_FALSE(db.Poskozeny());
    ASSERT_GE(db.Count(), 20);
    int rotacni = 0, kapkovace = 0, pasove = 0, ventily = 0;
    for (int i = 0; i < db.Count(); ++i) {
        const tZavlahyDbPostrikovac& p = *db[i];
        EXPECT_FALSE(p.fVyrobce.isEmpty());
        if (p.fModel.contains(QString::fromUtf8("rotační"))) ++rotacni;
        if (p.fModel.contains(QString::fromUtf8("kapkovač"))) ++kapkovace;
        if (p.fTyp == tpPostrikovacObdelnik) ++pasove;
        if (p.fModel.contains(QStringLiteral("ventil"))) ++ventily;
        // A sprinkler's throw grows with its flow; no throw without a flow.
        if (p.Polomer() > 0) {
            EXPECT_GT(p.Prutok(), 0) << p.fModel.toStdString();
            EXPECT_LE(p.fPolomerDo, 25) << p.fModel.toStdString();
        }
    }
    EXPECT_GE(rotacni, 3);
    EXPECT_GE(kapkovace, 2);
    EXPECT_GE(pasove, 1);
    EXPECT_GE(ventily, 1);
    // The generator writes what the catalogue writes.
    tMemoryStream s;
    WriteFileHeader(s, "ZV1");
    db.Put(s);
    EXPECT_EQ(s.Data(), Bajty(BuildBasePath(QStringLiteral("Data/Zavlahy1.dat"))));
}

}  // namespace
