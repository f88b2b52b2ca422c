// Line types: a definition is a "*" header and an "A" data line; values are
// scaled, dots-only gets a unit gap, the comment is the header's second field
// (the name when there is none); a bad data line (or one of more than 1000
// values) ends the load with its name
// while earlier types stay findable by name without regard to case; codes
// bind by name and an unknown name leaves its code unbound; files are always
// Windows-1250 with any line end; a damaged file (cut, overflowing number,
// zero bytes, junk) is reported and skipped. Width codes show their text.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QFile>
#include <QTemporaryDir>

#include "canvas/line_types.h"
#include "canvas/line_width_text.h"
#include "core/number_format.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"

namespace {
QStringList DefinitionLines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }
}  // namespace

TEST(LineType, Definitions) {
    struct tCase {
        const char* hlavicka;
        const char* data;
        float nasobit;
        const char* jmeno;
        const char* komentar;
        std::vector<float> carky;
        float delka;
    };
    const tCase cases[] = {
        {"*CARA", "a, 0.5, -0.25", 1, "CARA", "CARA", {0.5f, -0.25f}, 0.75f},
        {"*CARA, dlouhá , čárka, zbytek", "A,1,-1", 2, "CARA", "dlouhá", {2, -2}, 4},
        {"*NULY", "A,0,0", 1, "NULY", "NULY", {0, 0, -1}, 1},
        {"*PRAZDNE", "A,1,,-1", 0, "PRAZDNE", "PRAZDNE", {1, 0, -1}, 2},
        {" *MEZERY , x", " A , 1 0 , -0.5 ", 1, "MEZERY", "x", {10, -0.5f}, 10.5f},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.hlavicka);
        tDruhyCar_Zaklad d;
        d.NactiDefinici(QString::fromUtf8(c.hlavicka), QString::fromUtf8(c.data), c.nasobit);
        EXPECT_EQ(d.Jmeno(), QString::fromUtf8(c.jmeno));
        EXPECT_EQ(d.Komentar(), QString::fromUtf8(c.komentar));
        EXPECT_EQ(d.Carky(), c.carky);
        EXPECT_FLOAT_EQ(d.DelkaCarek(), c.delka);
    }
}

TEST(LineType, BadDataLines) {
    // more values than a type may hold: each line drawn would hand them all to the device
    const QString dlouha = QStringLiteral("A") + QStringLiteral(",0.01,-0.01").repeated(501);
    for (const QString& data :
         {QStringLiteral("A,0.5"), QStringLiteral("B,1,-1"), QStringLiteral("1,-1,1"), QString(), dlouha}) {
        tDruhyCar_Zaklad d;
        try {
            d.NactiDefinici("*SPATNA,x", data, 1);
            ADD_FAILURE() << data.left(20).toStdString();
        } catch (const tQuvError& e) {
            EXPECT_EQ(e.Message(), "Chybná definice druhu čáry (SPATNA).") << data.left(20).toStdString();
        }
    }
    tDruhyCar_Zaklad nejdelsi;
    nejdelsi.NactiDefinici("*DLOUHA", QStringLiteral("A") + QStringLiteral(",0.01,-0.01").repeated(500), 1);
    EXPECT_EQ(nejdelsi.Carky().size(), size_t(tDruhyCar_Zaklad::kNejviceCarek));
    tDruhyCar_Zaklad d;
    EXPECT_THROW(d.NactiDefinici("*X", "A,1,-1x", 1), tConversionError);
}

TEST(LineTypeList, LoadingRules) {
    tDruhyCarSeznam s;
    s.NactiDefinice(DefinitionLines("preamble\n"
                          "*SAMOTNA,header followed by a header\n"
                          "*Zlutá,komentář\n"
                          "\n"
                          "   \n"
                          "A,1,-0.5\n"
                          "ignored line after the data\n"
                          "  *ODSAZENA,not a header\n"
                          "A,3,-3\n"
                          "*ČÁRKOVANÁ-1-1\n"
                          "A,0.01,-0.01\n"
                          "*KONEC"),
                    "Základní čáry", 1, true);
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s.GetItem(0)->Jmeno(), "ČÁRKOVANÁ-1-1");
    EXPECT_EQ(s.GetItem(1)->Jmeno(), "Zlutá");
    EXPECT_EQ(s.GetItem(1)->Carky(), (tDruhyCarCarky{1, -0.5f}));
    EXPECT_EQ(s.NajdiPodleJmena("čárkovaná-1-1"), s.GetItem(0));
    EXPECT_EQ(s.NajdiIndexPodleJmena("ZLUTÁ"), 1);
    EXPECT_EQ(s.NajdiIndexPodleJmena("SAMOTNA"), -1);
    EXPECT_EQ(s.DejPocetKategorii(), 1);
    EXPECT_EQ(s.DejKategorii(s.GetItem(0)->IdKategorie()), "Základní čáry");
    EXPECT_EQ(s.DejKategorii(5), "?");
    EXPECT_EQ(s.IdVychoziKategorie(), 0);

    tDruhyCarSeznam prazdny;
    prazdny.NactiDefinice(DefinitionLines("*JEN\n*HLAVICKY\n"), "Základní čáry", 1, false);
    EXPECT_EQ(prazdny.DejPocetKategorii(), 0);  // no definition, no category
}

TEST(LineTypeList, BadDefinitionKeepsEarlierOnes) {
    tDruhyCarSeznam s;
    EXPECT_THROW(s.NactiDefinice(DefinitionLines("*ZETA\nA,1,-1\n*ALFA\nA,1,-1\n*VADNA\nA,1\n*BETA\nA,1,-1"),
                                 "K", 1, false),
                 tQuvError);
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s.GetItem(0)->Jmeno(), "ALFA");
    EXPECT_NE(s.NajdiPodleJmena("zeta"), nullptr);
}

TEST(LineTypeList, NumericCodes) {
    tDruhyCarSeznam s;
    s.NactiDefinice(DefinitionLines("*ČÁRKOVANÁ-1-1\nA,1,-1\n*TEČKOVANÁ\nA,0,-1"), "K", 1, false);
    s.PriradCiselnyKod(10, "čárkovaná-1-1");
    s.PriradCiselnyKod(60, "TEČKOVANÁ");
    s.PriradCiselnyKod(40, "ČERCHOVANÁ-1");
    EXPECT_EQ(s.NajdiPodleCiselnehoKodu(10)->Jmeno(), "ČÁRKOVANÁ-1-1");
    EXPECT_EQ(s.NajdiPodleCiselnehoKodu(60)->Carky(), (tDruhyCarCarky{0, -1}));
    EXPECT_EQ(s.NajdiPodleCiselnehoKodu(40), nullptr);
    EXPECT_EQ(s.NajdiPodleCiselnehoKodu(0), nullptr);
    auto kody = s.DejCiselneKody();
    std::sort(kody.begin(), kody.end());
    EXPECT_EQ(kody, (std::vector<int32_t>{10, 60}));
    s.OdstranCiselneKody();
    EXPECT_TRUE(s.DejCiselneKody().empty());
    EXPECT_EQ(s.Count(), 2);
}

TEST(LineTypeList, FilesAreWindows1250) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Cary");
    const QString folder = dir.path() + "/";
    FakeUser().Reset();
    tDruhyCarSeznam s;
    s.NactiDefiniceZeSouboru(folder, "quv01.lin", "Základní čáry", 1, false);
    EXPECT_EQ(s.Count(), 0);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());

    QFile f(folder + "Cary/test.lin");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Without a byte-order mark the text is Windows-1250; CR, LF and CR LF
    // all end lines.
    f.write("*PRVNI\rA,1,-1\n*\xC8\xC1RKOVAN\xC1,\x9Akrt\r\nA,2,-1\r\n*VADNA\nA\n*POTOM\nA,1,-1\n");
    f.close();
    s.NactiDefiniceZeSouboru(folder, "test.lin", "Základní čáry", 1, false);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_EQ(FakeUser().fWarnings[0], "Při načítání čar ze souboru " + folder +
                                           "Cary/test.lin došlo k chybě: Chybná definice druhu čáry (VADNA)..");
    ASSERT_EQ(s.Count(), 2);
    ASSERT_NE(s.NajdiPodleJmena("ČÁRKOVANÁ"), nullptr);
    EXPECT_EQ(s.NajdiPodleJmena("ČÁRKOVANÁ")->Komentar(), "škrt");

    // A UTF-8 byte-order mark makes the file UTF-8: the first header counts
    // and the names keep their letters.
    QFile u(folder + "Cary/utf8.lin");
    ASSERT_TRUE(u.open(QIODevice::WriteOnly));
    u.write("\xEF\xBB\xBF*TE\xC4\x8CKOVAN\xC3\x81,te\xC4\x8Dky\nA,0,-0.5\n");
    u.close();
    tDruhyCarSeznam t;
    t.NactiDefiniceZeSouboru(folder, "utf8.lin", "Základní čáry", 1, false);
    ASSERT_EQ(t.Count(), 1);
    EXPECT_EQ(t.GetItem(0)->Jmeno(), "TEČKOVANÁ");
    EXPECT_EQ(t.GetItem(0)->Komentar(), "tečky");
    EXPECT_EQ(t.GetItem(0)->PocetCarek(), 2);

    // Damaged files are reported, never a crash, and what was read stays.
    const QByteArray poskozene[] = {
        QByteArray("*USEKNUTA,konec\nA,1,-"),          // cut in the middle of a number
        QByteArray("*NEKONECNA\nA,1e999,-1\n"),        // a number beyond double
        QByteArray("*NUL\x00\x00\nA,\x00,1\n", 13),    // zero bytes
    };
    QByteArray smeti(4096, '\0');
    for (int i = 0; i < smeti.size(); ++i) smeti[i] = char((i * 131) ^ (i >> 3));
    smeti[0] = '*';
    int varovani = 1;
    for (const QByteArray& obsah : {poskozene[0], poskozene[1], poskozene[2], smeti}) {
        QFile g(folder + "Cary/poskozeny.lin");
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(obsah);
        g.close();
        s.NactiDefiniceZeSouboru(folder, "poskozeny.lin", "Základní čáry", 1, false);
        EXPECT_EQ(FakeUser().fWarnings.size(), ++varovani) << obsah.left(20).toStdString();
        EXPECT_NE(s.NajdiPodleJmena("čárkovaná"), nullptr);
    }
}

TEST(LineTypeSample, FactorFitsTwoPeriods) {
    EXPECT_DOUBLE_EQ(FaktorUkazkyDruhuCary(1, 100), 24);
    EXPECT_DOUBLE_EQ(FaktorUkazkyDruhuCary(3, 100), 24 / 1.5);   // 3*24*2 = 144 > 100
    EXPECT_DOUBLE_EQ(FaktorUkazkyDruhuCary(10, 100), 24 / 1.5 / 1.5 / 1.5 / 1.5);  // 94.8 fits
    EXPECT_DOUBLE_EQ(FaktorUkazkyDruhuCary(0, 0), 24);
    EXPECT_GT(FaktorUkazkyDruhuCary(1, -5), 0);  // a degenerate rectangle ends the loop
}

TEST(LineWidth, Texts) {
    tLocaleGuard locale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    struct tCase {
        uint8_t code;
        double scale;
        QString text;
    };
    const QString sep = UserNumberFormat().decimalSeparator;
    const tCase cases[] = {
        {0, 100, "vlasová"}, {254, 1, "dle vrstvy"}, {253, 1, "dle prvku"}, {252, 100, ""},
        {5, 100, "0" + sep + "35 mm"}, {5, 200, "0" + sep + "25 mm"}, {8, 0, "1" + sep + "00 mm"},
        {12, -3, "4" + sep + "00 mm"}, {1, 100, "0" + sep + "09 mm"}, {13, 100, ""}, {255, 100, ""},
    };
    for (const tCase& c : cases) EXPECT_EQ(LineWidthText(c.code, c.scale), c.text) << int(c.code);
}

TEST(LineTypeSample, DrawsDashesInTheRectangle) {
    tDruhyCarSeznam s;
    s.NactiDefinice(DefinitionLines("*CARKY\nA,1,-1"), "K", 1, false);
    QImage img(120, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::red);
    QPainter p(&img);
    const QRect r(10, 10, 100, 20);
    s.GetItem(0)->NakresliUkazku(p, r, 0xFFFFFFFFu, 0xFF000000u, 2);
    p.end();
    EXPECT_EQ(img.pixel(5, 5), qRgb(255, 0, 0));  // outside the rectangle: untouched
    EXPECT_EQ(img.pixel(12, 12), qRgb(255, 255, 255));
    // Along the line (y = 20) from x = 15 to 105: two periods of 2 x 24 fit, 24 pixel dashes and gaps.
    int dark = 0, light = 0, changes = 0;
    bool was = false;
    for (int x = 17; x < 103; ++x) {
        const bool d = qRed(img.pixel(x, 20)) < 128;
        (d ? dark : light)++;
        if (x > 17 && d != was) ++changes;
        was = d;
    }
    EXPECT_GT(dark, 25);
    EXPECT_GT(light, 25);
    EXPECT_GE(changes, 3);
    EXPECT_EQ(qRed(img.pixel(12, 20)), 255);  // the line starts a quarter height in

    QImage solid(60, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter q(&solid);
    tDruhyCar_Zaklad::NakresliUkazkuPlneCary(q, solid.rect(), 0xFFFFFFFFu, 0xFF000000u, 2);
    q.end();
    for (int x = 8; x < 52; ++x) EXPECT_LT(qRed(solid.pixel(x, 10)), 128) << x;
}
