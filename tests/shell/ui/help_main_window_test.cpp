// The user guide from the real main window: F1 in a window or dialog opens
// the guide's page of its help context through the desktop's handler (the
// settings dialog and one of its pages, an element's property dialog, the
// plan window, the databank browser, the irrigation dialogs); in the main
// window F1 stays the contents; where the desktop has no handler the user is
// told so in Czech.
// The guide and the handbook "quv.pdf" are built into the build tree, the
// handbook's pages are real PDF pages with embedded fonts, every help
// context the program's windows carry has its page, and the Help menu opens
// the handbook.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "elements/built/ui/fence_dialogs.h"
#include "irrigation/ui/irrigation_element_dialogs.h"
#include "planview/ui/view_window.h"
#include "plantdb/plant_databank.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "shell/help_pages.h"
#include "shell/ui/settings_dialog.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_shell_open.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"
#include "support/test_environment.h"

namespace {

class HelpMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        if (HasFatalFailure()) return;
        fZakladni = std::exchange(Slozky().Zakladni, BuildBasePath(QString()));
        FakeShellOpen().Reset();
        FakeUser().fWarnings.clear();
    }
    void TearDown() override {
        Slozky().Zakladni = fZakladni;
        FakeShellOpen().Reset();
        tBeziciHlavniOknoTest::TearDown();
    }
    /// F1 on the widget: the page the desktop was asked to open ("" for none).
    static QString F1(QWidget* w) {
        FakeShellOpen().fOpened.clear();
        QTest::keyClick(w, Qt::Key_F1);
        if (FakeShellOpen().fOpened.size() != 1) return QString::number(FakeShellOpen().fOpened.size()) + " pages";
        const QString soubor = FakeShellOpen().fOpened[0].toLocalFile();
        EXPECT_TRUE(QFileInfo::exists(soubor)) << soubor.toStdString();
        EXPECT_TRUE(soubor.contains("/Napoveda/")) << soubor.toStdString();
        return QFileInfo(soubor).fileName();
    }
    QString fZakladni;
    QObject fCasovace;
};

TEST_F(HelpMainWindowTest, F1OpensThePageOfTheWindowItIsPressedIn) {
    // the settings dialog, its page "Propojení", and a control on its first page
    bool videno = false;
    QString dialog, stranka;
    PriModalnimDialogu<TConfigForm>(
        fCasovace,
        [&](TConfigForm& f) {
            dialog = F1(&f);
            for (int i = 0; i < f.Stranky->count(); ++i)
                if (f.Stranky->tabText(i) == QStringLiteral("Propojení")) f.Stranky->setCurrentIndex(i);
            QWidget* naStrance = f.Stranky->currentWidget()->findChild<QCheckBox*>();
            ASSERT_NE(naStrance, nullptr);
            naStrance->setFocus();
            stranka = F1(naStrance);
            f.reject();
        },
        videno);
    A("aMoznosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(dialog, "nastaveni.html");
    EXPECT_EQ(stranka, "nastaveni.html");

    // a new boundary's property dialog
    videno = false;
    QString hranice;
    PriModalnimDialogu<THraniceForm>(
        fCasovace,
        [&](THraniceForm& f) {
            hranice = F1(&f);
            f.reject();
        },
        videno);
    A("mHranice")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(hranice, "prvky.html");

    // the plan window
    ASSERT_NE(AktivniOkno, nullptr);
    AktivniOkno->PaintBox->setFocus();
    EXPECT_EQ(F1(AktivniOkno->PaintBox), "pudorys.html");

    // the main window itself, outside any view: its F1 is the contents
    O().menuBar()->setFocus();
    EXPECT_EQ(F1(O().menuBar()), "index.html");
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
}

TEST_F(HelpMainWindowTest, WithoutAProgramForThePagesTheUserIsToldSo) {
    FakeShellOpen().fResult = false;
    ASSERT_NE(AktivniOkno, nullptr);
    AktivniOkno->PaintBox->setFocus();
    QTest::keyClick(AktivniOkno->PaintBox, Qt::Key_F1);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QString::fromUtf8("není nainstalován webový prohlížeč")))
        << FakeUser().fWarnings[0].toStdString();
    EXPECT_TRUE(FakeUser().fWarnings[0].contains("pudorys.html"));
    FakeUser().fWarnings.clear();
    A("aPriruckaPDF")->trigger();
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QString::fromUtf8("program pro soubory PDF")));
}

TEST_F(HelpMainWindowTest, TheDatabankBrowserHasItsPage) {
    const QString cesta = fDir.filePath(QStringLiteral("Napoveda.dat"));
    WriteTestFile(cesta, TestBankBytes({TestPlant(1, 0, "Tilia cordata", "lípa malolistá")}));
    tDreviny banka(cesta);
    TDbfDrevinyForm f(&banka, nullptr);
    f.show();
    Obnov();
    EXPECT_EQ(F1(&f), "rostliny.html");
}

// F1 in the sprinkler, pipe and coupling dialogs opened the guide's contents.
TEST_F(HelpMainWindowTest, TheIrrigationDialogsHaveTheirPage) {
    TZavlahaPostrikovacForm postrikovac;
    TZavlahaPotrubiForm potrubi;
    TZavlahaSpojkaForm spojka;
    for (QDialog* d : std::initializer_list<QDialog*>{&postrikovac, &potrubi, &spojka}) {
        d->show();
        Obnov();
        EXPECT_EQ(F1(d), "zavlahy.html") << d->windowTitle().toStdString();
        d->hide();
    }
}

TEST(HelpGuide, EveryHelpContextOfTheProgramHasAPageAndTheHandbookIsBuilt) {
    const QString slozka = SlozkaNapovedy(BuildBasePath(QString()));
    // the contexts the program's windows and dialogs carry (the view windows,
    // the databank browser, the settings dialog and its pages, the element dialogs)
    const std::pair<int, const char*> kontexty[] = {
        {145, "pudorys.html"},   {128, "tisk.html"},    {120, "teren.html"},    {208, "prostor.html"},
        {217, "prostor.html"},   {8, "rostliny.html"},  {89, "nastaveni.html"}, {308, "nastaveni.html"},
        {312, "nastaveni.html"}, {55, "prvky.html"},    {168, "prvky.html"},    {162, "prvky.html"},
        {163, "zavlahy.html"},   {255, "zavlahy.html"}, {256, "zavlahy.html"},  {257, "zavlahy.html"},
        {10, "teren.html"},      {16, "rostliny.html"}, {180, "rostliny.html"}, {87, "index.html"}};
    for (const auto& [k, stranka] : kontexty) {
        EXPECT_EQ(StrankaNapovedy(slozka, k), QString::fromLatin1(stranka)) << k;
        EXPECT_TRUE(QFileInfo::exists(QDir(slozka).filePath(QString::fromLatin1(stranka)))) << stranka;
    }
    EXPECT_TRUE(StrankaNapovedy(slozka, 0).isEmpty());
    EXPECT_TRUE(StrankaNapovedy(slozka, 99999).isEmpty());
    // the pages name the menu items and keys as the program has them
    const QString obsah = QString::fromUtf8(ReadFileBytes(QDir(slozka).filePath("index.html")));
    EXPECT_TRUE(obsah.contains(QString::fromUtf8("<b>Soubor › Uložit</b> (<kbd>Ctrl+S</kbd>)"))) << "index.html";
    EXPECT_TRUE(QString::fromUtf8(ReadFileBytes(QDir(slozka).filePath("pudorys.html"))).contains("<img src=\"obrazky/"));

    // the handbook: a PDF of many pages with its fonts embedded, each page drawn
    const QString pdf = BuildBasePath(QStringLiteral("quv.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "poppler-utils missing";
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString vypis = QString::fromUtf8(info.readAllStandardOutput());
    const int stran = QRegularExpression("Pages:\\s+(\\d+)").match(vypis).captured(1).toInt();
    EXPECT_GE(stran, 14) << vypis.toStdString();
    QProcess fonty;
    fonty.start("pdffonts", {pdf});
    ASSERT_TRUE(fonty.waitForFinished(30000));
    const QStringList radky = QString::fromUtf8(fonty.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(radky.size(), 2);
    for (const QString& r : radky.mid(2)) EXPECT_TRUE(r.contains(" yes ")) << r.toStdString();  // embedded
    QTemporaryDir dir;
    QProcess obraz;
    obraz.start("pdftoppm", {"-r", "40", "-png", "-f", "3", "-l", "3", pdf, dir.filePath("s")});
    ASSERT_TRUE(obraz.waitForFinished(30000));
    const QStringList png = QDir(dir.path()).entryList({"*.png"});
    ASSERT_EQ(png.size(), 1);
    const QImage img(dir.filePath(png[0]));
    int tmavych = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) tmavych += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(tmavych, 500);  // text is on the page
}

TEST_F(HelpMainWindowTest, TheGuideNamesTheMenuItemsAsTheWindowShowsThem) {
    // the one caption the window completes reads the same in the window and in the guide
    const QString atlas = A("aAtlasJehlicnanu")->text();
    EXPECT_EQ(atlas, QString::fromUtf8("CD-ROM Atlas jehličnanů..."));
    const QString rostliny = QString::fromUtf8(ReadFileBytes(BuildBasePath(QStringLiteral("Napoveda/rostliny.html"))));
    EXPECT_TRUE(rostliny.contains(QStringLiteral("<td>") + atlas.toHtmlEscaped() + QStringLiteral("</td>")));
    EXPECT_FALSE(rostliny.contains(QStringLiteral("%1")));
}

TEST_F(HelpMainWindowTest, TheHelpMenuOpensTheBuiltHandbook) {
    A("aPriruckaPDF")->trigger();
    ASSERT_EQ(FakeShellOpen().fOpened.size(), 1);
    EXPECT_EQ(FakeShellOpen().fOpened[0].toLocalFile(), BuildBasePath(QStringLiteral("quv.pdf")));
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
    for (const auto& [akce, stranka] : {std::pair{"NapovedaObsah", "index.html"}, std::pair{"NapovedaRejstrik", "rejstrik.html"},
                                        std::pair{"NapovedaJakPouzivat", "jak_pouzivat.html"}}) {
        FakeShellOpen().fOpened.clear();
        A(akce)->trigger();
        ASSERT_EQ(FakeShellOpen().fOpened.size(), 1) << akce;
        EXPECT_EQ(QFileInfo(FakeShellOpen().fOpened[0].toLocalFile()).fileName(), QString::fromLatin1(stranka));
    }
}

}  // namespace
