// The image size dialog of the picture export: the other side follows in
// proportion, the memory estimate follows the size and the colour options,
// the options enabled by the file's format, the remembered ones filled in,
// and what OK reads back, the file name typed in it kept in the chosen folder.
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "canvas/exported_picture.h"
#include "canvas/ui/image_size_dialog.h"
#include "canvas/ui/picture_export.h"

namespace {

TEST(ExportovanyObrazek, MemoryProportionsAndSizeTexts) {
    EXPECT_DOUBLE_EQ(PametObrazkuKB(960, 540, false, false), 1555.2);
    EXPECT_DOUBLE_EQ(PametObrazkuKB(1000, 1000, true, false), 1000);
    EXPECT_DOUBLE_EQ(PametObrazkuKB(1000, 1000, false, true), 4000);
    EXPECT_DOUBLE_EQ(PametObrazkuKB(1000, 1000, true, true), 2000);
    EXPECT_EQ(ProporcniStrana(960, 19200000, 10800000), 540);
    EXPECT_EQ(ProporcniStrana(333, 30000000, 20000000), 222);
    EXPECT_EQ(ProporcniStrana(5, 0, 100), 0);  // no size at opening: nothing to keep
    int64_t v = 0;
    EXPECT_TRUE(CtiRozmer(QStringLiteral(" 1200 "), v));
    EXPECT_EQ(v, 1200);
    EXPECT_TRUE(CtiRozmer(QStringLiteral("12") + QLocale().groupSeparator() + QStringLiteral("000"), v));
    EXPECT_EQ(v, 12000);
    v = 7;
    EXPECT_FALSE(CtiRozmer(QStringLiteral("12a"), v));
    EXPECT_FALSE(CtiRozmer(QString(), v));
    EXPECT_EQ(v, 7);
}

TEST(RozmerObrazku, TypingAWidthKeepsTheProportionAndTheEstimateFollows) {
    TRozmerObrazkuForm d;
    d.Nastav(1920, 1080, QStringLiteral("/tmp/pohled.jpg"), QStringLiteral("Zahrada - perspektiva"), true, false, {});
    d.show();
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Nastavení exportovaného obrázku"));
    EXPECT_EQ(d.ePohled->text(), QStringLiteral("Zahrada - perspektiva"));
    EXPECT_EQ(d.xJPGkvalita->value(), 92);
    d.xSirka->selectAll();
    QTest::keyClicks(d.xSirka, QStringLiteral("960"));
    EXPECT_EQ(d.xSirka->value(), 960);
    EXPECT_EQ(d.xVyska->value(), 540);
    EXPECT_EQ(d.ePamet->text(), QLocale().toString(1555.2, 'f', 1) + QStringLiteral(" kB"));
    d.eCernobily->click();
    EXPECT_EQ(d.ePamet->text(), QLocale().toString(518.4, 'f', 1) + QStringLiteral(" kB"));
    // without the proportions the other side stays
    d.eProporce->setChecked(false);
    d.xVyska->setValue(100);
    EXPECT_EQ(d.xSirka->value(), 960);
    d.eSoubor->setText(QStringLiteral("/tmp/jiny.jpg"));
    tExportovanyObrazekInfo info;
    QString soubor;
    d.Precti(info, soubor);
    EXPECT_TRUE(info.Nastaveno);
    EXPECT_EQ(info.SizeX, 960);
    EXPECT_EQ(info.SizeY, 100);
    EXPECT_TRUE(info.Cernobily);
    EXPECT_EQ(soubor, QStringLiteral("/tmp/jiny.jpg"));
}

TEST(RozmerObrazku, TheFormatEnablesItsOptionsAndTheRecordFillsThem) {
    const struct {
        const char* soubor;
        bool a3D, rozvrzeni, sede, pruhledne, bile;
    } pripady[] = {
        {"a.jpg", true, false, true, false, true},
        {"a.png", true, false, false, false, true},
        {"a.png", false, true, false, true, false},
        {"a.bmp", false, true, false, false, false},
    };
    for (const auto& p : pripady) {
        TRozmerObrazkuForm d;
        d.Nastav(300, 200, QString::fromLatin1(p.soubor), {}, p.a3D, p.rozvrzeni, {});
        EXPECT_EQ(d.eCernobily->isEnabled(), p.sede) << p.soubor;
        EXPECT_EQ(d.xJPGkvalita->isEnabled(), p.sede) << p.soubor;
        EXPECT_EQ(d.ePngPruhlednePozadi->isEnabled(), p.pruhledne) << p.soubor;
        EXPECT_EQ(d.eBezPozadi->isEnabled(), p.bile) << p.soubor;
        EXPECT_EQ(d.ePohled->text(), QStringLiteral("-"));
    }
    tExportovanyObrazekInfo info;
    info.Nastaveno = true;
    info.JpgQ = 40;
    info.Cernobily = true;
    info.BezPozadi = true;
    TRozmerObrazkuForm d;
    d.Nastav(300, 200, QStringLiteral("a.jpg"), {}, true, false, info);
    EXPECT_EQ(d.xJPGkvalita->value(), 40);
    EXPECT_TRUE(d.eCernobily->isChecked());
    EXPECT_TRUE(d.eBezPozadi->isChecked());
    // an option the format does not offer is not read back as chosen
    d.Nastav(300, 200, QStringLiteral("a.png"), {}, true, false, info);
    tExportovanyObrazekInfo zpet;
    QString soubor;
    d.Precti(zpet, soubor);
    EXPECT_FALSE(zpet.Cernobily);
    EXPECT_TRUE(zpet.BezPozadi);
}

// The file name edited in the size dialog: an emptied name keeps the
// proposed file, a bare name goes into the proposed folder, not into the
// program's working folder, and a name without a picture format takes the
// format chosen; the next pictures go to that folder.
TEST(RozmerObrazku, TheFileNameTypedInTheDialogStaysInTheChosenFolder) {
    const QString slozka = QStringLiteral("/home/zahradnik/Obrazky");
    const struct {
        const char* napsano;
        QString soubor;
    } pripady[] = {
        {"", slozka + QStringLiteral("/zahrada - Jih.png")},
        {"  ", slozka + QStringLiteral("/zahrada - Jih.png")},
        {"terasa", slozka + QStringLiteral("/terasa.png")},
        {"terasa.bmp", slozka + QStringLiteral("/terasa.bmp")},
        {"jine/terasa", slozka + QStringLiteral("/jine/terasa.png")},
        {"/tmp/terasa", QStringLiteral("/tmp/terasa.png")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.napsano);
        tZadaniExportuObrazku z;
        z.Soubor = slozka + QStringLiteral("/zahrada - Jih");
        z.PtatSoubor = false;
        z.Pripona = QStringLiteral("png");
        z.Sirka = 320, z.Vyska = 200;
        tExportovanyObrazekInfo info;
        tDialogyExportuObrazku dialogy;
        dialogy.Rozmer = [&p](TRozmerObrazkuForm& d) {
            d.eSoubor->setText(QString::fromUtf8(p.napsano));
            return true;
        };
        QString soubor;
        ASSERT_EQ(ZeptejSeNaObrazek(nullptr, z, info, soubor, dialogy), tVysledekExportuObrazku::Ulozeno);
        EXPECT_EQ(soubor, p.soubor);
        EXPECT_EQ(info.Cesta, QFileInfo(p.soubor).absolutePath() + QLatin1Char('/'));
        EXPECT_EQ(z.Pripona, QFileInfo(p.soubor).suffix());
    }
}

}  // namespace
