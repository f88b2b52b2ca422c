// The photo strip window: the plant's own photos, the program's set and the
// atlas come as buttons in that order with dividers between albums, then the
// encyclopaedia pages and the close button; a plant with nothing says it has
// no photos in a window wide enough for it and its caption, and opens nothing; a default photo not among the entries
// opens the first entry; a photo opens in the image viewer below the strip
// and closing the viewer closes the strip; a page opens in the page viewer,
// an Orvandis page through the frameset page; a missing page warns.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include "core/code_pages.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/ui/image_viewer_form.h"
#include "plantdb/ui/page_viewer_form.h"
#include "plantdb/ui/plant_photo_strip_window.h"
#include "platform/private_folder.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"

namespace {

class PlantPhotoStripWindowTest : public testing::Test {
protected:
    void SetUp() override {
        const QString cesta = fDir.filePath(QStringLiteral("Dreviny.dat"));
        WriteTestFile(cesta, TestBankBytes({TestPlant(1, 3, "Tilia cordata"), TestPlant(2, 3, "Acer campestre")}));
        fBanka = std::make_unique<tDreviny>(cesta);
        tZdrojeFotek& z = ZdrojeFotek();
        for (tPripojeneFotky* s : {&z.Vlastni, &z.Quv, &z.Jehlicnany}) s->Clear();
        z.PropojeniFotkyQuv = z.PropojeniJehlicnany = true;
        z.PropojeniOstrel = z.PropojeniOrvandis = true;
        z.Ostrel.Adresar = z.Orvandis.Adresar = fDir.path() + QLatin1Char('/');
        FakeUser().fWarnings.clear();
    }
    void TearDown() override {
        tZdrojeFotek& z = ZdrojeFotek();
        for (tPripojeneFotky* s : {&z.Vlastni, &z.Quv, &z.Jehlicnany}) s->Clear();
        z.PropojeniOstrel = z.PropojeniOrvandis = false;
        z.Ostrel.Adresar.clear();
        z.Orvandis.Adresar.clear();
    }
    void Fotka(tPripojeneFotky& s, uint16_t cislo, tTypyFotek typ, const char* popis) {
        const QString c = fDir.filePath(QStringLiteral("f%1.jpg").arg(s.Count() + 10 * int(typ)) + QString::fromLatin1(popis));
        QImage i(320, 240, QImage::Format_RGB32);
        i.fill(QColor(60, 130, 50));
        i.save(c, "JPG");
        tFotka f;
        f.Soubor = c;
        f.Typ = typ;
        f.Popis = QString::fromLatin1(popis);
        f.RostlinaCislo = cislo;
        f.RostlinaZadal = 3;
        s.AddItem(f);
    }
    /// The page of the plant in an encyclopaedia's folder.
    QString Stranka(const tEncyklopedie& e, const char* lat) {
        const QString s = e.DejHtmlSouborProDrevinu(QString::fromLatin1(lat), false);
        QDir().mkpath(QFileInfo(s).absolutePath());
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><h1>Acer campestre</h1><p>Javor babyka</p></body></html>");
        return s;
    }
    int Index(const char* lat) {
        for (int i = 0; i < fBanka->PocetPolozekCelkem(); ++i)
            if (DrevinaLatinName(*fBanka->RStrom_P(i)) == QLatin1String(lat)) return i;
        return -1;
    }
    QStringList Napovedy(const TListaFotografiiForm& l) {
        QStringList s;
        for (QAction* a : l.ToolBar->actions()) s << (a->isSeparator() ? QStringLiteral("|") : a->toolTip());
        return s;
    }

    QTemporaryDir fDir;
    std::unique_ptr<tDreviny> fBanka;
};

TEST_F(PlantPhotoStripWindowTest, EntriesComeInAlbumOrderWithDividersAndTheCloseButtonLast) {
    tZdrojeFotek& z = ZdrojeFotek();
    Fotka(z.Jehlicnany, 2, tTypyFotek::tfHabitus, "atlas");
    Fotka(z.Vlastni, 2, tTypyFotek::tfKvety, "moje");
    Fotka(z.Quv, 2, tTypyFotek::tfKura, "sada");
    Fotka(z.Quv, 1, tTypyFotek::tfKura, "lipa");  // another plant
    Stranka(z.Ostrel, "Acer campestre");
    Stranka(z.Orvandis, "Acer campestre");
    TListaFotografiiForm l(fBanka.get());
    l.Nastav(nullptr, Index("Acer campestre"), false, nullptr);
    EXPECT_TRUE(l.windowTitle().startsWith(QString::fromUtf8("Obrázky - Acer campestre (")));
    ASSERT_EQ(l.SeznamFotekZRuznychAlb().size(), 5u);
    const std::vector<uint8_t> alba{2, 4, 0, 1, 3};
    for (size_t i = 0; i < alba.size(); ++i) EXPECT_EQ(l.SeznamFotekZRuznychAlb()[i].Album, alba[i]) << i;
    const QStringList ocekavane{
        QString::fromUtf8("Vlastní fotografie - ") + NazevTypuFotky(tTypyFotek::tfKvety), QStringLiteral("|"),
        QStringLiteral("Fotografie QUV - ") + NazevTypuFotky(tTypyFotek::tfKura), QStringLiteral("|"),
        QString::fromUtf8("Atlas jehličnanů - ") + NazevTypuFotky(tTypyFotek::tfHabitus), QStringLiteral("|"),
        QStringLiteral("Informace z CD-ROM Ostrel"), QStringLiteral("|"), QStringLiteral("Informace z CD-ROM Orvandis"),
        QStringLiteral("|"), QString::fromUtf8("Zavřít lištu s obrázky")};
    EXPECT_EQ(Napovedy(l), ocekavane);
    // every button shows a picture of its own kind
    QList<qint64> obrazky;
    for (QAction* a : l.ToolBar->actions())
        if (!a->isSeparator()) {
            EXPECT_FALSE(a->icon().isNull()) << a->toolTip().toStdString();
            obrazky << a->icon().cacheKey();
        }
    EXPECT_EQ(QSet<qint64>(obrazky.begin(), obrazky.end()).size(), obrazky.size());
    // the pages stay away when their links are off, and so do the linked sets
    z.PropojeniOstrel = z.PropojeniOrvandis = z.PropojeniFotkyQuv = false;
    l.Nastav(nullptr, Index("Acer campestre"), false, nullptr);
    EXPECT_EQ(l.SeznamFotekZRuznychAlb().size(), 2u);
}

TEST_F(PlantPhotoStripWindowTest, APlantWithNothingSaysItHasNoPhotosAndOpensNothing) {
    TListaFotografiiForm l(fBanka.get());
    l.Nastav(nullptr, Index("Tilia cordata"), true, nullptr);
    EXPECT_EQ(Napovedy(l), (QStringList{QString(), QStringLiteral("|"), QString::fromUtf8("Zavřít lištu s obrázky")}));
    auto* zadne = l.findChild<QLabel*>(QStringLiteral("lZadneFotky"));
    ASSERT_NE(zadne, nullptr);
    EXPECT_EQ(zadne->text(), QString::fromUtf8("K této rostlině nejsou připojeny žádné fotografie."));
    EXPECT_EQ(l.PrvniTlacitko, nullptr);
    l.show();
    QTest::qWait(20);
    // a usable window, wide enough for the notice and the whole caption with the plant's names
    EXPECT_TRUE(zadne->isVisible());
    EXPECT_GE(l.width(), zadne->sizeHint().width() + l.Tlacitka().back()->width());
    EXPECT_GE(l.width(), l.fontMetrics().horizontalAdvance(l.windowTitle()) + 100);
    EXPECT_GE(l.height(), 30);
    EXPECT_EQ(l.f1, nullptr);
    EXPECT_EQ(l.f2, nullptr);
    l.Tlacitka().back()->click();
    EXPECT_FALSE(l.isVisible());
    EXPECT_EQ(l.result(), QDialog::Accepted);
}

TEST_F(PlantPhotoStripWindowTest, APhotoOpensBelowTheStripAndClosingTheViewerClosesTheStrip) {
    tZdrojeFotek& z = ZdrojeFotek();
    Fotka(z.Vlastni, 2, tTypyFotek::tfKvety, "kvet");
    Fotka(z.Vlastni, 2, tTypyFotek::tfVetve, "vetev");
    TListaFotografiiForm l(fBanka.get());
    l.Nastav(nullptr, Index("Acer campestre"), true, &z.Vlastni.GetItem(1));
    ASSERT_NE(l.PrvniTlacitkoVychozi, nullptr);
    l.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.f1 && l.f1->isVisible(); }, 3000));
    EXPECT_TRUE(l.f1->windowTitle().startsWith(QString::fromUtf8("Vlastní fotografie - vetev (320 x 240")))
        << l.f1->windowTitle().toStdString();
    EXPECT_GE(l.f1->y(), l.y());
    l.f1->close();
    EXPECT_FALSE(l.isVisible());
}

TEST_F(PlantPhotoStripWindowTest, ADefaultPhotoNotAmongTheEntriesOpensTheFirstEntryAPage) {
    tZdrojeFotek& z = ZdrojeFotek();
    Fotka(z.Vlastni, 1, tTypyFotek::tfKvety, "lipa");
    const QString stranka = Stranka(z.Ostrel, "Acer campestre");
    TListaFotografiiForm l(fBanka.get());
    l.Nastav(nullptr, Index("Acer campestre"), true, &z.Vlastni.GetItem(0));
    l.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.f2 && l.f2->isVisible(); }, 3000));
    EXPECT_EQ(l.f2->windowTitle(), z.Ostrel.Jmeno);
    EXPECT_EQ(l.f2->ZobrazenySoubor(), stranka);
    EXPECT_TRUE(l.f2->WebBrowser->toPlainText().contains(QStringLiteral("Javor babyka")));
    l.f2->close();
    EXPECT_FALSE(l.isVisible());
}

TEST_F(PlantPhotoStripWindowTest, AnOrvandisPageOpensThroughTheFramesetPageAndAMissingOneWarns) {
    tZdrojeFotek& z = ZdrojeFotek();
    z.PropojeniOstrel = false;  // both folders are the same here
    const QString stranka = Stranka(z.Orvandis, "Acer campestre");
    TListaFotografiiForm l(fBanka.get());
    l.Nastav(nullptr, Index("Acer campestre"), false, nullptr);
    ASSERT_NE(l.PrvniTlacitko, nullptr);
    l.show();
    l.PrvniTlacitko->click();
    ASSERT_NE(l.f2, nullptr);
    EXPECT_EQ(l.f2->ZobrazenySoubor(), stranka);
    // in a folder of the user's own, not in the shared temporary folder
    QFile ramy(QDir(SoukromaSlozka(QString::fromUtf8("Stránky"))).filePath(QStringLiteral("Quv2Orvandis.html")));
    ASSERT_TRUE(ramy.open(QIODevice::ReadOnly));
    const QString text = Windows1250ToString(ramy.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("src=\"") + stranka + QStringLiteral("\"")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Váš prohlížeč nepodporuje zobrazení rámů")));
    // the page vanished after the strip was filled
    QFile::remove(stranka);
    l.f2->hide();
    l.PrvniTlacitko->click();
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_EQ(FakeUser().fWarnings[0], QString::fromUtf8("Soubor %1 nebyl nalezen.").arg(stranka));
}

TEST(OrvandisFramesetPage, RefersToTheFolderAndThePageWithForwardSlashes) {
    const QString s = SestavOrvandisStranku(QStringLiteral("D:\\"), QStringLiteral("D:\\orvandis\\rody\\acer\\a.htm"));
    EXPECT_TRUE(s.contains(QStringLiteral("href=\"D:/css/klice.css\"")));
    EXPECT_TRUE(s.contains(QStringLiteral("src=\"D:/obsah/up_obsah.html\"")));
    EXPECT_TRUE(s.contains(QStringLiteral("src=\"D:/orvandis/rody/acer/a.htm\"")));
    EXPECT_FALSE(s.contains(QLatin1Char('\\')));
    EXPECT_FALSE(s.contains(QStringLiteral("$PATH$")));
}

}  // namespace
