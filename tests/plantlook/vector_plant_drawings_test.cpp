// Vector plant drawings ("VD2"): reading and writing the file byte for byte,
// damaged files, the parts' fall-back, the colour roles, and the cache that
// finds a plant's file by number, key, Latin name or alias.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/stream.h"
#include "document/project_base.h"
#include "plantdb/plant_databank.h"
#include "plantdb/small_bank.h"
#include "support/fake_plant_services.h"
#include "support/plant_bank_fixture.h"
#include "support/test_environment.h"
#include "plantlook/vector_plant_drawings.h"

namespace vd2_test {

/// A part of one leaf-coloured triangle and one fixed-colour quad.
std::unique_ptr<tVdf2Tvar> Cast(float posun = 0) {
    // Data is a list of groups. Each group has a colour index, then primitives made of a mode, a
    // vertex count and x, y pairs, and a -1 that closes it; a last -1 in place of a colour index
    // ends the list. Here that gives 40 + 52 = 92 bytes. posun changes only the triangle's tip and
    // MaxY, so two parts can be told apart while their sizes stay equal.
    auto t = std::make_unique<tVdf2Tvar>();
    tVdf2Barva b;
    b.SvgCast = 1;
    b.Barva = 0x00FF00;
    b.ShiftValue = -20;
    t->Barvy.push_back(b);
    // b is reused, so the fixed colour also carries ShiftValue -20; the working table must ignore
    // it when SvgCast is 0.
    b.SvgCast = 0;
    b.Barva = 0x0000FF;
    t->Barvy.push_back(b);
    tMemoryStream d;
    d.WriteInt32(0);
    d.WriteInt32(GL_TRIANGLES);
    d.WriteInt32(3);
    for (float v : {0.f, 0.f, 1.f, 0.f, 0.5f, 1.f + posun}) d.WriteSingle(v);
    d.WriteInt32(-1);
    d.WriteInt32(1);
    d.WriteInt32(GL_TRIANGLE_FAN);
    d.WriteInt32(4);
    for (float v : {0.f, 0.f, 1.f, 0.f, 1.f, 1.f, 0.f, 1.f}) d.WriteSingle(v);
    d.WriteInt32(-1);
    d.WriteInt32(-1);
    t->Data = d.Data();
    t->MinX = 0, t->MinY = 0, t->MaxX = 1, t->MaxY = 1 + posun;
    return t;
}

QByteArray Zapis(const tVdf2Kresba& k) {
    tMemoryStream m;
    k.SaveToStream(m);
    return m.Data();
}

std::unique_ptr<tVdf2Kresba> Cti(const QByteArray& b) {
    tMemoryStream m(b);
    auto k = std::make_unique<tVdf2Kresba>();
    // Damage leaves here as an eChybaVdf2 exception, and the unique_ptr then frees the half-read
    // drawing.
    k->LoadFromStream(m);
    return k;
}

const QString kPoskozeny =
    QString::fromUtf8("Soubor ve formátu .vd2, který by měl obsahovat kresbu, je zřejmě poškozen.");

TEST(Vd2File, ADrawingRoundTripsByteForByte) {
    tVdf2Kresba k;
    k.TvarOlisteni = Cast();
    k.TvarKvet = Cast(0.5f);
    const QByteArray b = Zapis(k);
    EXPECT_EQ(b.left(4), QByteArray("VD2\x1A"));
    // Both parts hold 92 bytes of Data and two colours, so the sum is 10 + 128 + 184 + 144 = 466
    // bytes. The two absent parts add nothing after the directory.
    EXPECT_EQ(b.size(), 10 + 128 + 2 * k.TvarOlisteni->Data.size() + 2 * (4 + 48 + 16 + 4));
    auto r = Cti(b);
    ASSERT_TRUE(r->TvarOlisteni && r->TvarKvet);
    EXPECT_FALSE(r->TvarPoupe || r->TvarPlod);
    EXPECT_FLOAT_EQ(r->TvarKvet->MaxY, 1.5f);
    EXPECT_EQ(Zapis(*r), b);
    // header and directory bytes the reader does not examine come back as they were
    QByteArray c = b;
    // Offset 6 lies in the 10-byte header, 11 and 40 in the 128-byte directory after it.
    // Rebuilding these blocks from the known fields alone on saving would lose the three changes.
    c[6] = 'x';
    c[11] = 7;
    c[40] = 9;
    EXPECT_EQ(Zapis(*Cti(c)), c);
}

TEST(Vd2File, EveryDeliveredDrawingReadsAndWritesBackTheSameBytes) {
    const QDir d(BuildBasePath(QStringLiteral("Textury")));
    const QStringList soubory = d.entryList({QStringLiteral("*.vd2")}, QDir::Files);
    // Without this lower limit a missing or empty folder would let the loop pass with nothing
    // checked.
    ASSERT_GE(soubory.size(), 5);
    for (const QString& s : soubory) {
        QFile f(d.filePath(s));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        auto k = Cti(b);
        ASSERT_TRUE(k->TvarOlisteni) << s.toStdString();
        EXPECT_EQ(Zapis(*k), b) << s.toStdString();
    }
}

TEST(Vd2File, ShortOrForeignFilesAreRefusedAsDamaged) {
    tVdf2Kresba k;
    k.TvarOlisteni = Cast();
    const QByteArray dobry = Zapis(k);
    QByteArray cizi = dobry;
    cizi[3] = 0x1B;
    QByteArray velkyPocet = dobry;
    velkyPocet[10 + 128] = char(0x7F);  // a colour count the bytes left cannot hold
    QByteArray mimo = dobry;
    mimo[16] = char(0x7F);  // the foliage offset beyond the file
    // The cuts fall in different places: 9 bytes is one short of the header, 100 ends inside the
    // directory (which runs to 138), and the loss of 3 bytes hits the end of the last block.
    for (const QByteArray& b : {dobry.left(9), cizi, dobry.left(100), dobry.left(dobry.size() - 3), velkyPocet, mimo}) {
        try {
            Cti(b);
            // Reached only when the damaged bytes were accepted; the size in the message tells
            // which case it was.
            ADD_FAILURE() << b.size();
        } catch (const eChybaVdf2& e) {
            EXPECT_EQ(e.Message(), kPoskozeny);
        }
    }
}

TEST(Vd2Drawing, BudFlowerAndFruitFallBackToTheFoliage) {
    tVdf2Kresba k;
    k.TvarOlisteni = Cast();
    // With only the foliage set, each part number from 1 to 4 gives the same shape. Numbers
    // outside that range give null and do not fall back.
    for (int c : {1, 2, 3, 4}) EXPECT_EQ(k.Cast(c), k.TvarOlisteni.get()) << c;
    EXPECT_EQ(k.Cast(5), nullptr);
    EXPECT_EQ(k.Cast(0), nullptr);
    k.TvarKvet = Cast(1);
    EXPECT_EQ(k.Cast(3), k.TvarKvet.get());
}

TEST(Vd2Drawing, RoleColoursShiftTheLeafOrFlowerColour) {
    tVdf2Barva b;
    // Hue wraps at 16 bits: 0x2000 + 0xF000 = 0x11000, which leaves 0x1000. A shift of 0xF000
    // therefore acts as a step back by 0x1000.
    b.ShiftHue = 0xF000;
    EXPECT_EQ(PosunBarvyVdf2({0x2000, 100, 100}, b).H, 0x1000);
    // Value and saturation are clamped and do not wrap: 10 + 300 stops at 255 and 50 - 300 stops
    // at 0.
    b.ShiftValue = 300;
    b.ShiftSaturation = -300;
    const tHsvPixelInt h = PosunBarvyVdf2({0, 50, 10}, b);
    EXPECT_EQ(h.V, 255);
    EXPECT_EQ(h.S, 0);
    // a working table: the leaf role follows the leaf colour, a fixed colour stays
    const auto t = Cast();
    const std::vector<TColor> v = t->PracovniBarvy(0x00C000, 0xFF00FF);
    ASSERT_EQ(v.size(), 2u);
    // The expected value goes through the same shift functions, so this line checks which base
    // colour and which table entry are used; the arithmetic is checked above.
    EXPECT_EQ(v[0], HsvIntToRgb(PosunBarvyVdf2(RgbToHsvInt(0x00C000), t->Barvy[0])));
    EXPECT_EQ(v[1], TColor(0x0000FF));
}

class Vd2Cache : public testing::Test {
protected:
    void SetUp() override {
        c.NastavSlozku(fDir.path() + QStringLiteral("/Textury"));
        QDir(fDir.path()).mkpath(QStringLiteral("Textury"));
        tVdf2Kresba k;
        k.TvarOlisteni = Cast();
        fBajty = Zapis(k);
    }
    void TearDown() override {
        // The shared fake services hold a plain pointer to the bank this fixture owns. It is
        // cleared here because fBanka is destroyed after TearDown, and the next test would
        // otherwise see a dangling pointer.
        FakeRostliny().fBanka = nullptr;
        InstalujSluzbyRostlin(nullptr);
    }
    void Soubor(const QString& jmeno, const QByteArray& b) { WriteTestFile(fDir.filePath("Textury/" + jmeno), b); }
    void Banka(const std::vector<tDrevina>& z) {
        WriteTestFile(fDir.filePath(QStringLiteral("Dreviny.dat")), TestBankBytes(z));
        // The bank is loaded from a real file, and the plants are then addressed by their position
        // in z, counted from 0.
        fBanka = std::make_unique<tDreviny>(fDir.filePath(QStringLiteral("Dreviny.dat")));
        FakeRostliny().fBanka = fBanka.get();
        InstalujSluzbyRostlin(&FakeRostliny());
    }
    QString V(const char* jmeno) { return fDir.filePath(QStringLiteral("Textury/") + QString::fromUtf8(jmeno)); }
    // Declared first and so destroyed last: the folder is removed only after the bank and the
    // cache are gone.
    QTemporaryDir fDir;
    tVdf2Cache c;
    QByteArray fBajty;
    std::unique_ptr<tDreviny> fBanka;
};

TEST_F(Vd2Cache, TheFileIsNamedByTheDrawingNumberOrTheKey) {
    // The key's two numbers form one eight-digit hexadecimal name, the second number in the upper
    // half: 1 and 0x123 give 00010123.
    tDrevina d = TestPlant(0x123, 1, "Salvia nemorosa", "", tDrevina::kTrvalka);
    Soubor(QStringLiteral("00010123.vd2"), fBajty);
    Soubor(QStringLiteral("0000002A.vd2"), fBajty);
    EXPECT_EQ(c.SouborKresby(d), V("00010123.vd2"));
    d.TrvKresba.IdKresby = 0x2A;
    EXPECT_EQ(c.SouborKresby(d), V("0000002A.vd2"));
    // A drawing number that is set replaces the key. 00010123.vd2 still exists, yet it is not used
    // when 0000002B.vd2 is missing.
    d.TrvKresba.IdKresby = 0x2B;
    EXPECT_EQ(c.SouborKresby(d), QString());
    // The Latin name is the next choice once the numbered file is not found.
    Soubor(QStringLiteral("Salvia nemorosa.vd2"), fBajty);
    EXPECT_EQ(c.SouborKresby(d), V("Salvia nemorosa.vd2"));
}

TEST_F(Vd2Cache, ALatinNameNeverLeadsOutOfTheFolder) {
    WriteTestFile(fDir.filePath(QStringLiteral("venku.vd2")), fBajty);
    QDir(fDir.path()).mkpath(QStringLiteral("Textury/sub"));
    Soubor(QStringLiteral("sub/x.vd2"), fBajty);
    // No file exists for key 5, so the search has to reach the Latin name. venku.vd2 and sub/x.vd2
    // do exist, so for "../venku" and "sub/x" an empty result means the name was refused, not that
    // the file was missing.
    tDrevina d = TestPlant(5, 0, "", "", tDrevina::kTrvalka);
    for (const char* jmeno : {"../venku", "sub/x", "sub\\x", "..", "C:venku"}) {
        SetDrevinaLatinName(d, QString::fromLatin1(jmeno));
        EXPECT_EQ(c.SouborKresby(d), QString()) << jmeno;
    }
}

TEST_F(Vd2Cache, AnAliasNamesAFileOfTheSameFolder) {
    Soubor(QStringLiteral("12000XYZ.vd2"), fBajty);
    // An alias is a small file with "$" before the extension whose text names the target. Here
    // "a", "b" and "_" each turn into "0", so "12ab_XYZ" leads to 12000XYZ.
    Soubor(QStringLiteral("00000007$.vd2"), QByteArray("12ab_XYZ"));
    EXPECT_EQ(c.NactiAlias(V("00000007.vd2")), V("12000XYZ.vd2"));
    // missing bytes count as "0"; a named file that does not exist gives nothing
    Soubor(QStringLiteral("00000008$.vd2"), QByteArray("12"));
    EXPECT_EQ(c.NactiAlias(V("00000008.vd2")), QString());
    Soubor(QStringLiteral("12000000.vd2"), fBajty);
    // The same call failed two steps earlier, so a missing target must not be remembered.
    EXPECT_EQ(c.NactiAlias(V("00000008.vd2")), V("12000000.vd2"));
    EXPECT_EQ(c.NactiAlias(V("00000009.vd2")), QString());
    // by number: the file or its alias, nothing for a damaged file
    EXPECT_NE(c.DejKresbuPrimo(7), nullptr);
    Soubor(QStringLiteral("0000000A.vd2"), fBajty.left(20));
    // The 20-byte file is damaged, but the cache answers with null and lets no exception through.
    EXPECT_EQ(c.DejKresbuPrimo(10), nullptr);
    EXPECT_EQ(c.DejKresbuPrimo(11), nullptr);
}

// A project that owns its small bank, so equal indices in two projects can mean different plants.
struct tProjektSMalouBankou : tProjektZaklad {
    tDrevinyMale mala;
    const tDrevinyMale* DrevinyMaleProjektu() const override { return &mala; }
};

TEST_F(Vd2Cache, DrawingsAreReadOnceAndKeptPerPlantAndProject) {
    Banka({TestPlant(1, 0, "Salvia nemorosa", "", tDrevina::kTrvalka), TestPlant(2, 0, "Iris sibirica", "", 10)});
    Soubor(QStringLiteral("00000001.vd2"), fBajty);
    Soubor(QStringLiteral("00000005.vd2"), fBajty);
    const tVdf2Kresba* k = c.DejKresbu(0, nullptr);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(c.DejKresbu(0, nullptr), k);
    // The failed search is stored too, which is why Count is 2 after one drawing was found; a
    // negative index below adds no entry.
    EXPECT_EQ(c.DejKresbu(1, nullptr), nullptr);  // no file: an entry without a drawing
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.DejKresbu(-1, nullptr), nullptr);
    EXPECT_EQ(c.Count(), 2);
    // the same small-bank index in two projects: two entries
    tProjektSMalouBankou a, b;
    // Key 5 has a file and key 6 has none, so the two results differ if the project is part of the
    // lookup. If only the index counted, b would get the drawing of a.
    a.mala.PridejPolozku(TestPlant(5, 0, "Aster amellus", "", 10));
    b.mala.PridejPolozku(TestPlant(6, 0, "Aster novae-angliae", "", 10));
    EXPECT_NE(c.DejKresbu(tDrevinyMale::kPrvniOdkaz, &a), nullptr);
    EXPECT_EQ(c.DejKresbu(tDrevinyMale::kPrvniOdkaz, &b), nullptr);
    EXPECT_EQ(c.Count(), 4);
    // an edited plant is read again on its next use
    QFile::remove(V("00000001.vd2"));
    // The file is already gone, so this drawing can only come from the cache. After the entry is
    // removed, the next call searches the disk and finds nothing.
    EXPECT_NE(c.DejKresbu(0, nullptr), nullptr);
    c.OdstranPolozkyProRostlinu(0, nullptr);
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(c.DejKresbu(0, nullptr), nullptr);
}

}  // namespace vd2_test

namespace vd2_test {

TEST(Vd2Drawing, TheDataWalkStopsAtACutOrForeignPrimitive) {
    const QByteArray d = Cast()->Data;
    // Collects the vertex count of each primitive and then the number of groups as a negative
    // value, so one list shows both and the two cannot be confused.
    auto pocty = [](const QByteArray& b) {
        std::vector<int> v;
        int skupin = 0;
        ProjdiDataVdf2(
            b, [&](int32_t) { ++skupin; }, [&](int32_t, const float*, int32_t n) { v.push_back(n); });
        v.push_back(-skupin);
        return v;
    };
    // In the cut case below, 80 of 92 bytes remain while the quad's vertices run to byte 84. Its
    // group has already been reported by then, hence -2 without the 4.
    EXPECT_EQ(pocty(d), (std::vector<int>{3, 4, -2}));
    // the quad's vertices cut short: the walk ends after the triangle
    EXPECT_EQ(pocty(d.left(d.size() - 12)), (std::vector<int>{3, -2}));
    // a vertex count beyond the data and a mode that is no primitive end it at once
    QByteArray velky = d;
    // Byte 8 starts the triangle's vertex count and byte 4 its mode. The first group is announced
    // before either is examined, so the result is -1 and not 0.
    velky[8] = char(0x7F);
    EXPECT_EQ(pocty(velky), (std::vector<int>{-1}));
    QByteArray cizi = d;
    cizi[4] = 42;
    EXPECT_EQ(pocty(cizi), (std::vector<int>{-1}));
    EXPECT_EQ(pocty(QByteArray()), (std::vector<int>{0}));
}

}  // namespace vd2_test
