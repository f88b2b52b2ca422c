// The user's way around the plan in the real main window: the first start
// shows the welcome screen with its box unchecked and the samples the
// program carries, a sample opens as a project, and closing stores that the
// screen is not shown again; the sample action offers the samples only, and
// a recent project's name that looks like markup shows as it is. The
// settings dialog changes the plan's background scheme and a colour,
// writes "Config.dat" whose other fields stay byte for byte, and after a
// restart over the same folders the setting holds; a bad number keeps the
// dialog open with nothing changed, and so does a screen width the true scale
// cannot use; a new report language, depth range of 3D and sizes of the tree
// models hold at once. The About box names the version and
// opens its folders; the news show once per version; the help pages and the
// handbook open through the desktop, or say that they could not. The start panel and
// the direct actions not built yet say so.
#include <QCheckBox>
#include <functional>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTabWidget>
#include <QToolBar>

#include "core/number_format.h"
#include "core/stream.h"
#include "document/ui/element_field_bindings.h"
#include "layout/plant_legend.h"
#include "elements/plants/woody_plant_3d.h"
#include "plantdb/plant_record.h"
#include "planview/view_settings_config.h"
#include "view3d/project_3d_drawing.h"
#include "core/ui/colour_swatch.h"
#include "platform/errors.h"
#include "shell/element_kinds.h"
#include "shell/news.h"
#include "shell/sample_projects.h"
#include "shell/startup.h"
#include "shell/ui/about_box.h"
#include "shell/ui/colour_scheme_frame.h"
#include "shell/ui/news_window.h"
#include "shell/ui/settings_dialog.h"
#include "shell/ui/start_switch_panel.h"
#include "shell/ui/welcome_screen.h"
#include "shell/ui/window_tab_bar.h"
#include "support/all_element_kinds.h"
#include "support/dialog_test_steps.h"
#include "support/fake_settings_store.h"
#include "support/fake_shell_open.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"
#include "running_main_window_fixture.h"

namespace {

class tUvodANastaveniTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        fPuvodni = std::make_unique<tConfig>();
        fPuvodni->Assign(&Config());
        fDruhy = std::make_unique<tVsechnyDruhyPrvku>(&InstalujVsechnyDruhyPrvku);  // the samples hold every kind
        tBeziciHlavniOknoTest::SetUp();
        Slozky().UzivatelRoaming = fDir.path() + QStringLiteral("/roaming/");
        Slozky().Data = fDir.path() + QStringLiteral("/data/");
        QDir().mkpath(Slozky().Data);
    }
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();
        NahradConfig(std::move(fPuvodni));
        NastavPohledyZKonfigurace();
    }
    /// The texts of the labels and buttons of the widget, in creation order.
    static QStringList TextyUvodu(QWidget& w) {
        QStringList t;
        for (QWidget* c : w.findChildren<QWidget*>()) {
            if (!c->isVisibleTo(&w)) continue;
            if (auto* l = qobject_cast<QLabel*>(c)) t << l->text();
            if (auto* b = qobject_cast<QPushButton*>(c)) t << b->text();
        }
        return t;
    }
    QString SouborKonfigurace() const { return Slozky().UzivatelRoaming + QStringLiteral("Config.dat"); }
    /// The settings dialog opened from its menu command, changed and confirmed with OK.
    void PotvrdNastaveni(const std::function<void(TConfigForm&)>& aZmen) {
        bool videno = false;
        QObject vlastnik;
        PriModalnimDialogu<TConfigForm>(
            vlastnik,
            [&](TConfigForm& f) {
                aZmen(f);
                QTest::mouseClick(f.btnOk, Qt::LeftButton);
            },
            videno);
        A("aMoznosti")->trigger();
        ASSERT_TRUE(videno);
    }

    std::unique_ptr<tConfig> fPuvodni;
    std::unique_ptr<tVsechnyDruhyPrvku> fDruhy;
};

QByteArray ZaznamKonfigurace(const tConfig& c) {
    tMemoryStream s;
    c.Put(s);
    return s.Data();
}

}  // namespace

TEST_F(tUvodANastaveniTest, FirstStartShowsTheWelcomeScreenAndTheSampleOpens) {
    ASSERT_TRUE(O().UkazatUvodniObrazovku());  // nothing stored yet
    QObject vlastnik;
    bool videno = false;
    QStringList texty;
    bool zaskrtnuto = true;
    PriModalnimDialogu<TUvodniObrazovkaForm>(
        vlastnik,
        [&](TUvodniObrazovkaForm& f) {
            texty = TextyUvodu(f);
            zaskrtnuto = f.eZobrazovatPoSpusteni->isChecked();
            KontrolaRozvrzeni(f);
            UlozSnimek(f, QStringLiteral("welcome_screen.png"));
            for (QPushButton* b : f.findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8("Otevřít ukázku")) {
                    b->click();
                    break;
                }
        },
        videno);
    O().UvodniObrazovkaPoStartu();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_FALSE(zaskrtnuto);
    EXPECT_TRUE(texty.contains(QString::fromUtf8("Nový projekt")));
    EXPECT_TRUE(texty.contains(QString::fromUtf8("Ukázky projektů")));
    EXPECT_TRUE(texty.contains(QString::fromUtf8("Ukázka A.prj")));
    EXPECT_FALSE(texty.contains(QString::fromUtf8("Nedávno otevřené projekty")));
    // the sample replaced the empty new project
    ASSERT_EQ(O().Projekty().size(), 1u);
    tProjekt ukazka;
    tMemoryStream data(DataUkazky(ArchivUkazek(), SeznamUkazek(ArchivUkazek()).at(0).PoradiVZipu));
    ukazka.Get(data, false);
    EXPECT_EQ(P().VsechnyPrvky.Count(), ukazka.VsechnyPrvky.Count());
    EXPECT_GT(ukazka.VsechnyPrvky.Count(), 20);
    // closing stored the unchecked box: the next start shows no screen
    EXPECT_EQ(SettingsStore().ReadBool(QString::fromLatin1(kKlicUvodniObrazovky), QStringLiteral("Enabled")), false);
    fOkno.reset();
    fOkno = std::make_unique<TMainForm>();
    fOkno->PrvniZobrazeni();
    EXPECT_FALSE(O().UkazatUvodniObrazovku());
}

TEST_F(tUvodANastaveniTest, TheSampleActionOffersTheSamplesOnly) {
    O().RecentFiles().InsertFile(fDir.path() + QStringLiteral("/prj/stary.prj"));
    O().RecentFiles().Save();
    QObject vlastnik;
    bool videno = false;
    QStringList texty;
    PriModalnimDialogu<TUvodniObrazovkaForm>(
        vlastnik, [&](TUvodniObrazovkaForm& f) { texty = TextyUvodu(f); }, videno);
    A("aOtevritUkazku")->trigger();
    ASSERT_TRUE(videno);
    EXPECT_FALSE(texty.contains(QString::fromUtf8("Vytvořit nový (prázdný) projekt.")));
    EXPECT_FALSE(texty.contains(QString::fromUtf8("Nedávno otevřené projekty")));
    EXPECT_TRUE(texty.contains(QString::fromUtf8("Otevřít ukázku")));
    // Cancel opens nothing
    EXPECT_EQ(O().Projekty().size(), 1u);
}

TEST_F(tUvodANastaveniTest, TheRecentProjectsAreOfferedAtStart) {
    O().RecentFiles().InsertFile(fDir.path() + QStringLiteral("/prj/zahrada.prj"));
    O().RecentFiles().Save();
    QObject vlastnik;
    bool videno = false;
    QStringList texty;
    PriModalnimDialogu<TUvodniObrazovkaForm>(
        vlastnik,
        [&](TUvodniObrazovkaForm& f) {
            texty = TextyUvodu(f);
            f.eZobrazovatPoSpusteni->setChecked(true);  // the user's toggle
            EXPECT_EQ(f.btnZavrit->text(), QString::fromUtf8("Zavřít"));
            UlozSnimek(f, QStringLiteral("welcome_screen_recent.png"));
            QTest::keyClick(&f, Qt::Key_Escape);
        },
        videno);
    O().UvodniObrazovkaPoStartu();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(texty.contains(QString::fromUtf8("Nedávno otevřené projekty")));
    EXPECT_TRUE(texty.contains(QStringLiteral("zahrada.prj")));
    // Esc still stores the new state of the box
    EXPECT_EQ(SettingsStore().ReadBool(QString::fromLatin1(kKlicUvodniObrazovky), QStringLiteral("Enabled")), true);
}

TEST_F(tUvodANastaveniTest, ARecentProjectsNameThatLooksLikeMarkupShowsAsItIs) {
    const QString nazev = QString::fromUtf8("<b>Zahrada <i>dům.prj");  // (no "/": that ends a folder)
    O().RecentFiles().InsertFile(fDir.path() + QStringLiteral("/prj/") + nazev);
    O().RecentFiles().Save();
    QObject vlastnik;
    bool videno = false;
    QStringList texty;
    QLabel* popisek = nullptr;
    PriModalnimDialogu<TUvodniObrazovkaForm>(
        vlastnik,
        [&](TUvodniObrazovkaForm& f) {
            texty = TextyUvodu(f);
            for (QLabel* l : f.findChildren<QLabel*>())
                if (l->text() == nazev) popisek = l;
            ASSERT_NE(popisek, nullptr);
            EXPECT_EQ(popisek->textFormat(), Qt::PlainText);
            EXPECT_EQ(QTextDocumentFragment::fromHtml(popisek->toolTip()).toPlainText(), nazev);
            for (QLabel* l : f.findChildren<QLabel*>())
                if (l->text().endsWith(QStringLiteral("/prj/") + nazev)) EXPECT_EQ(l->textFormat(), Qt::PlainText);
            QTest::keyClick(&f, Qt::Key_Escape);
        },
        videno);
    O().UvodniObrazovkaPoStartu();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(texty.contains(nazev));
}

TEST_F(tUvodANastaveniTest, SchemeAndColourHoldAfterARestartAndTheOtherFieldsKeepTheirBytes) {
    // a file with values the dialog does not touch
    tConfig vychozi;
    vychozi.Rezerva = 77;
    vychozi.Oprava_Via = true;
    vychozi.Old_LzeVypnoutOpenGL = true;
    vychozi.HttpCacheVelikostMB = 1234;
    vychozi.PismoText = QStringLiteral("DejaVu Serif");
    vychozi.BarevneSchemaPudorys = 0;
    ASSERT_TRUE(vychozi.UlozDoSouboru(Slozky().UzivatelRoaming, QStringLiteral("Config.dat")));
    NahradConfig(std::make_unique<tConfig>());
    Config().NactiZeSouboru(QStringLiteral("Config.dat"), true);
    ASSERT_EQ(Config().HttpCacheVelikostMB, 1234);

    constexpr TAlphaColor kNovaBarva = 0xFF203040u;
    QObject vlastnik;
    bool videno = false;
    PriModalnimDialogu<TConfigForm>(
        vlastnik,
        [&](TConfigForm& f) {
            for (int i = 0; i < f.Stranky->count(); ++i) {
                f.Stranky->setCurrentIndex(i);
                QApplication::processEvents();
                UlozSnimek(f, QStringLiteral("settings_%1.png").arg(f.Stranky->widget(i)->objectName()));
            }
            f.eBarevneSchemaPudorys->setCurrentIndex(1);
            f.frBarevneSchema0->eBarvaPlochy->SetBarvaBgra(kNovaBarva);
            f.btnOk->click();
        },
        videno);
    A("aMoznosti")->trigger();
    ASSERT_TRUE(videno);
    EXPECT_EQ(Config().BarevneSchemaPudorys, 1);

    tConfig ocekavana;
    ocekavana.Assign(&vychozi);
    ocekavana.BarevneSchemaPudorys = 1;
    ocekavana.BarevnaSchemata[0].BarvaPlochyBgra = kNovaBarva;
    EXPECT_EQ(ReadFileBytes(SouborKonfigurace()), ZaznamKonfigurace(ocekavana));

    // restart over the same folders: the start reads the file again
    fOkno.reset();
    NahradConfig(std::make_unique<tConfig>());
    Config().NactiZeSouboru(QStringLiteral("Config.dat"), true);
    NastavPohledyZKonfigurace();
    fOkno = std::make_unique<TMainForm>();
    fOkno->PrvniZobrazeni();
    EXPECT_EQ(NastaveniKresleni().DejBarevneSchema(tTypOkna::toPudorys).BarvaPlochyBgra,
              Config().BarevnaSchemata[1].BarvaPlochyBgra);
    videno = false;
    int schema = -1;
    TAlphaColor barva = 0;
    PriModalnimDialogu<TConfigForm>(
        vlastnik,
        [&](TConfigForm& f) {
            schema = f.eBarevneSchemaPudorys->currentIndex();
            barva = f.frBarevneSchema0->eBarvaPlochy->BarvaBgra();
        },
        videno);
    A("aMoznosti")->trigger();
    ASSERT_TRUE(videno);
    EXPECT_EQ(schema, 1);
    EXPECT_EQ(barva, kNovaBarva);
}

TEST_F(tUvodANastaveniTest, ConfirmingWithoutChangesWritesTheSameRecord) {
    const QByteArray predtim = ZaznamKonfigurace(Config());
    TConfigForm f(tSluzbyNastaveni{}, &O());
    f.aOkExecute();
    EXPECT_EQ(ZaznamKonfigurace(Config()), predtim);
    EXPECT_EQ(ReadFileBytes(SouborKonfigurace()), predtim);
}

TEST_F(tUvodANastaveniTest, BadValuesKeepTheDialogOpenAndLimitsApply) {
    const int sirka = Config().SirkaMonitoru;
    {
        TConfigForm f(tSluzbyNastaveni{}, &O());
        f.SirkaMonitoru->setText(QStringLiteral("abc"));
        try {
            f.aOkExecute();
            FAIL() << "accepted a bad screen width";
        } catch (const tQuvError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("Hodnota (celé číslo) je chybně zadána."));
        }
        EXPECT_EQ(Config().SirkaMonitoru, sirka);
        EXPECT_FALSE(QFileInfo::exists(SouborKonfigurace()));
    }
    TConfigForm f(tSluzbyNastaveni{}, &O());
    f.eVzdalenostProVyberPrvkuPx->setText(QStringLiteral("5000"));
    f.eVzdalenostProVyberBoduPx->setText(FloatToStr(0.5, UserNumberFormat()));
    EXPECT_EQ(f.eVzdalenostProVyberBoduPxTracker->value(), 1000);
    f.eAutoSave->setChecked(false);
    f.eHttpCacheVelikostMB->clear();
    f.frBarevneSchema1->eBarvaPlochy->SetBarvaBgra(0xFF000000u);
    f.frBarevneSchema1->btnTovarniNastaveni->click();  // the light factory colours, in the frame only
    tConfigBarvy svetle;
    NulujBarvy(svetle, true);
    EXPECT_EQ(f.frBarevneSchema1->eBarvaPlochy->BarvaBgra(), svetle.BarvaPlochyBgra);
    const std::unique_ptr<tConfig> n = f.Precti();
    EXPECT_EQ(n->VzdalenostProVyberPrvkuPx, 600);
    EXPECT_EQ(n->VzdalenostProVyberBoduPx, 1);
    EXPECT_EQ(n->AutoSave, 0);
    EXPECT_EQ(n->HttpCacheVelikostMB, 1);
}

TEST_F(tUvodANastaveniTest, AScreenWidthTheTrueScaleCannotUseKeepsTheDialogOpen) {
    // the plan's scale divides by the width: 0 made it infinite, a negative one mirrored the plan
    tKresleniKruznice* k = Kruh(0, 0, 5);
    Obnov();
    const int sirka = Config().SirkaMonitoru;
    const double meritko = V().Platno.fKX;
    for (const char* text : {"0", "-370", "9", "1000000000"}) {
        SCOPED_TRACE(text);
        TConfigForm f(tSluzbyNastaveni{}, &O());
        f.SirkaMonitoru->setText(QString::fromLatin1(text));
        try {
            f.aOkExecute();
            ADD_FAILURE() << "accepted the screen width";
        } catch (const tQuvError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QString::fromUtf8("Šířka obrazu na monitoru musí být od 10 do 10000 mm."));
        }
        EXPECT_EQ(Config().SirkaMonitoru, sirka);
        EXPECT_FALSE(QFileInfo::exists(SouborKonfigurace()));
        Obnov();
        EXPECT_EQ(V().Platno.fKX, meritko);
    }
    // the widest screen taken: the plan keeps its scale and the circle is still picked
    TConfigForm f(tSluzbyNastaveni{}, &O());
    f.SirkaMonitoru->setText(QStringLiteral("10000"));
    f.aOkExecute();
    EXPECT_EQ(Config().SirkaMonitoru, 10000);
    Obnov();
    V().PrepocitejPlatno(true);
    EXPECT_TRUE(std::isfinite(V().Platno.fKX));
    EXPECT_GT(V().Platno.fKX, 0);
    VyberKlikem(*k);
    EXPECT_EQ(P().Vyber.Count(), 1);
    UlozSnimek(O(), QStringLiteral("settings_widest_screen.png"));
}

TEST_F(tUvodANastaveniTest, TheReportLanguageHoldsAtOnceForEveryReport) {
    // the plant lists and the legend, the budget and irrigation reports read the databank's copy
    struct tPripad {
        int jazyk;
        const char* skupina;
    };
    for (const tPripad& p : {tPripad{1, "Listnaté kry"}, tPripad{0, "Listnaté keře"}}) {
        SCOPED_TRACE(p.jazyk);
        PotvrdNastaveni([&](TConfigForm& f) { f.eJazykSestavy->SetItemIndex(p.jazyk); });
        EXPECT_EQ(Config().JazykSestavy, p.jazyk);
        EXPECT_EQ(PlantCategoryName(1), QString::fromUtf8(p.skupina));
        EXPECT_EQ(SestavaSlovensky(), p.jazyk == 1);
    }
}

TEST_F(tUvodANastaveniTest, TheDepthRangeOf3DHoldsAtOnce) {
    // the far plane of every 3D picture follows the large scenes' switch
    struct tPripad {
        int volba;
        bool velke;
    };
    for (const tPripad& p : {tPripad{1, true}, tPripad{0, false}}) {  // "vždy použít velký rozsah", automatic
        SCOPED_TRACE(p.volba);
        PotvrdNastaveni([&](TConfigForm& f) { f.eOpenGL_Velikost3D->setCurrentIndex(p.volba); });
        EXPECT_EQ(Nastaveni3D().VelkeSceny, p.velke);
    }
}

TEST_F(tUvodANastaveniTest, HidingTheCursorWhile3DDrawsHoldsAtOnce) {
    for (const bool skryt : {true, false}) {
        SCOPED_TRACE(skryt);
        PotvrdNastaveni([&](TConfigForm& f) { f.eSkryvatMys3D->setChecked(skryt); });
        EXPECT_EQ(NastaveniPohledu().SkryvatMys3D, skryt);
    }
}

TEST_F(tUvodANastaveniTest, TheTreeModelSizesHoldAtOnce) {
    // below these sizes of a tree on the screen the 3D views draw it flat or shaded
    const tNastaveniStromu3D puvodni = NastaveniStromu3D();
    for (auto [snimky, stinovane] : {std::pair{100, 40}, std::pair{puvodni.SnimkyMistoModeluOdVelikosti,
                                                                   puvodni.StinovaneMistoModeluOdVelikosti}}) {
        SCOPED_TRACE(snimky);
        PotvrdNastaveni([&](TConfigForm& f) {
            f.eSnimkyMistoModeluOdVelikosti->setValue(snimky);
            f.eStinovaneMistoModeluOdVelikosti->setValue(stinovane);
        });
        EXPECT_EQ(NastaveniStromu3D().SnimkyMistoModeluOdVelikosti, snimky);
        EXPECT_EQ(NastaveniStromu3D().StinovaneMistoModeluOdVelikosti, stinovane);
    }
}

TEST_F(tUvodANastaveniTest, TheOpenGLChoicesTheWindowsCannotFollowAreDisabledWithAHint) {
    // the stored values stay as they were: a file of another build keeps them
    Config().OpenGL_ScreenSw = true;
    TConfigForm f(tSluzbyNastaveni{}, &O());
    struct tPripad {
        QCheckBox* box;
        const char* napoveda;
    };
    for (const tPripad& p : {tPripad{f.eOpenGL_ScreenSw, "softwarové OpenGL v něm nelze zvolit"},
                             tPripad{f.eOpenGL_ScreenSingleBuf, "zdvojená vyrovnávací paměť se proto nepoužívá"}}) {
        SCOPED_TRACE(p.napoveda);
        EXPECT_FALSE(p.box->isEnabled());
        EXPECT_TRUE(p.box->toolTip().contains(QString::fromUtf8(p.napoveda))) << p.box->toolTip().toStdString();
    }
    EXPECT_TRUE(f.eOpenGL_ScreenSw->isChecked());
    const std::unique_ptr<tConfig> n = f.Precti();
    EXPECT_TRUE(n->OpenGL_ScreenSw);
    EXPECT_FALSE(n->OpenGL_ScreenSingleBuf);
}

TEST_F(tUvodANastaveniTest, AboutBoxNamesTheVersionAndOpensItsFolders) {
    QObject vlastnik;
    bool videno = false;
    QString verze;
    PriModalnimDialogu<TAboutForm>(
        vlastnik,
        [&](TAboutForm& f) {
            verze = f.nVerze->text();
            KontrolaRozvrzeni(f);
            UlozSnimek(f, QStringLiteral("about_box.png"));
            Q_EMIT f.eData->linkActivated(Slozky().Data);
        },
        videno);
    A("OProgramu")->trigger();
    ASSERT_TRUE(videno);
    EXPECT_EQ(verze, QStringLiteral("verze 6.28 (64bit) z 19. 3. 2026"));
    ASSERT_EQ(FakeShellOpen().fOpened.size(), 1);
    EXPECT_EQ(FakeShellOpen().fOpened[0], QUrl::fromLocalFile(Slozky().Data));
}

TEST_F(tUvodANastaveniTest, TheNewsShowOncePerVersion) {
    Slozky().Zakladni = fDir.path() + QStringLiteral("/");
    ASSERT_TRUE(WriteFileBytes(fDir.path() + QStringLiteral("/Novinky.txt"),
                               "$628\t19. 3. 2026\n+ nova\n$627\t1. 1. 2026\n+ stara\n"));
    ASSERT_TRUE(ZapisVidenouVerzi(TMainForm::SouborVideneVerze(), 627));
    QObject vlastnik;
    bool videno = false;
    QString text;
    bool vse = true;
    PriModalnimDialogu<TNovinkyForm>(
        vlastnik,
        [&](TNovinkyForm& f) {
            text = f.Info->toPlainText();
            vse = f.eVse->isVisible();
        },
        videno);
    O().ZkusZobrazitNovinky();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(vse);
    EXPECT_TRUE(text.contains(QStringLiteral("+ nova")));
    EXPECT_FALSE(text.contains(QStringLiteral("+ stara")));
    EXPECT_EQ(PrectiVidenouVerzi(TMainForm::SouborVideneVerze()), kVerzeNovinek);
    videno = false;
    O().ZkusZobrazitNovinky();  // seen: nothing more
    Obnov();
    EXPECT_FALSE(videno);
    // the menu command shows every block, without the check box
    A("aNovinky")->trigger();
    Obnov();
    auto* okno = O().findChild<TNovinkyForm*>();
    ASSERT_NE(okno, nullptr);
    EXPECT_FALSE(okno->eVse->isVisible());
    EXPECT_TRUE(okno->Info->toPlainText().contains(QStringLiteral("+ stara")));
    okno->close();
}

TEST_F(tUvodANastaveniTest, TheStartPanelAndActionsNotBuiltSaySo) {
    // the panel's action is never offered; its operation is there all the same
    A("aPrepinaciPanel")->setEnabled(true);
    QObject vlastnik;
    bool videno = false;
    PriModalnimDialogu<TPrepinaciPanelForm>(vlastnik, [](TPrepinaciPanelForm& f) { f.btnUcitSe->click(); }, videno);
    A("aPrepinaciPanel")->trigger();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(FakeUser().fNotices.contains(kNeniKDispozici));
    FakeUser().fNotices.clear();
    videno = false;
    PriModalnimDialogu<TPrepinaciPanelForm>(vlastnik, [](TPrepinaciPanelForm& f) { f.btnProjektovat->click(); },
                                            videno);
    A("aPrepinaciPanel")->trigger();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(FakeUser().fNotices.isEmpty());
}

TEST_F(tUvodANastaveniTest, HelpOpensTheUserGuideInTheBrowser) {
    Slozky().Zakladni = BuildBasePath(QString());
    for (const char* akce : {"NapovedaObsah", "NapovedaRejstrik", "NapovedaJakPouzivat"}) {
        FakeShellOpen().fOpened.clear();
        A(akce)->trigger();
        ASSERT_EQ(FakeShellOpen().fOpened.size(), 1) << akce;
        const QString soubor = FakeShellOpen().fOpened[0].toLocalFile();
        EXPECT_TRUE(soubor.contains(QStringLiteral("/Napoveda/"))) << akce;
        EXPECT_TRUE(QFileInfo::exists(soubor)) << akce;
    }
    EXPECT_TRUE(QString::fromUtf8(ReadFileBytes(BuildBasePath(QStringLiteral("Napoveda/index.html"))))
                    .contains(QString::fromUtf8("Automatické ukládání")));
    Slozky().Zakladni = fDir.path() + QStringLiteral("/nic/");  // no guide there: said so
    A("NapovedaObsah")->trigger();
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);
    // the handbook likewise: opened where it lies, and said so where it does not
    FakeUser().fWarnings.clear();
    FakeShellOpen().fOpened.clear();
    A("aPriruckaPDF")->trigger();
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QStringLiteral("/nic/quv.pdf")));
    EXPECT_TRUE(FakeShellOpen().fOpened.isEmpty());
    QDir().mkpath(Slozky().Zakladni);
    ASSERT_TRUE(WriteFileBytes(Slozky().Zakladni + QStringLiteral("quv.pdf"), "%PDF-1.4\n"));
    A("aPriruckaPDF")->trigger();
    ASSERT_EQ(FakeShellOpen().fOpened.size(), 1);
    EXPECT_EQ(FakeShellOpen().fOpened[0].toLocalFile(), Slozky().Zakladni + QStringLiteral("quv.pdf"));
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);
}

TEST_F(tUvodANastaveniTest, IconsFollowTheScreenDensityAndTabsTheWindowWidth) {
    for (const auto& [dpi, px] : {std::pair{72.0, 22}, std::pair{96.0, 22}, std::pair{144.0, 33}, std::pair{192.0, 44}})
        EXPECT_EQ(VelikostIkonPriDpi(22, dpi), px) << dpi;
    O().ZmenaHustotyObrazovky(192);
    for (QToolBar* tb : O().findChildren<QToolBar*>()) EXPECT_EQ(tb->iconSize(), QSize(44, 44)) << tb->objectName().toStdString();
    O().ZmenaHustotyObrazovky(96);
    EXPECT_EQ(Lista("Ikony4")->iconSize(), QSize(22, 22));
    O().resize(1200, 800);
    Obnov();
    EXPECT_TRUE(O().Zalozky()->Lista()->styleSheet().contains(QStringLiteral("max-width: 200px")));
}
