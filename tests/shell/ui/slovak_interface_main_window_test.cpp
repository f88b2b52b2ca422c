// The whole interface in Slovak: with the Slovak module chosen, the real
// main window starts again and every text a user sees is Slovak: the menus
// and their items, the tool bars' buttons and their tips, the window tabs,
// the panels and the status bar; seven dialogs opened from the window's own
// actions (the program's settings, the project's settings, the layers, a
// path, a fence, a new print layout and its PDF export), each of their
// pages shown in turn; the property dialog of every element kind inserted
// from its action, a tree's dialog and the databank's browser; every window and dialog of the main
// menu (tables' headers looked at as painted); and Qt's own boxes. A text
// counts as Czech when it holds a letter only Czech has (ě ř ů), when the
// table has it as a Czech text with another Slovak one, or when a word of
// it with a Czech diacritic is a word of the table's Czech texts and of
// none of its Slovak ones.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEngine>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

#include "core/ui/colour_swatch.h"
#include "elements/built/ui/fence_dialogs.h"
#include "elements/built/ui/path_dialogs.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/single_plant.h"
#include "elements/plants/ui/plant_dialog.h"
#include "layout/layout_services.h"
#include "layout/ui/layout_properties_dialog.h"
#include "layout/ui/pdf_export_form.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "planview/ui/drawing_settings_dialog.h"
#include "document/ui/layer_dialogs.h"
#include "platform/text_translation.h"
#include "shell/language_switch.h"
#include "shell/main_action_table.h"
#include "shell/ui/qt_translations.h"
#include "shell/ui/settings_dialog.h"
#include "shell/ui/ui_translation.h"
#include "support/dialog_test_steps.h"
#include "support/fake_plant_services.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"
#include "running_main_window_fixture.h"

namespace {

/// The words of the texts.
QSet<QString> Slova(const QList<QString>& aTexty) {
    static const QRegularExpression mezi(QStringLiteral("[^\\p{L}]+"));
    QSet<QString> slova;
    for (const QString& t : aTexty) {
        QString bez = t;
        bez.remove(QLatin1Char('&'));
        for (const QString& s : bez.split(mezi, Qt::SkipEmptyParts)) slova.insert(s);
    }
    return slova;
}

/// A paint device that keeps the texts drawn on it: what a widget shows as
/// it paints itself, whatever its model or its own painting holds.
class tZachycenyText : public QPaintDevice {
public:
    explicit tZachycenyText(QSize aVelikost) : fVelikost(aVelikost) {}
    QPaintEngine* paintEngine() const override { return &fStroj; }
    QStringList Texty() const { return fStroj.fTexty; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return fVelikost.width();
            case PdmHeight: return fVelikost.height();
            case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
            case PdmDepth: return 32;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
            default: return fVelikost.width() / 4;
        }
    }

private:
    class tStroj : public QPaintEngine {
    public:
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& aText) override { fTexty << aText.text(); }
        Type type() const override { return QPaintEngine::User; }
        QStringList fTexty;
    };
    QSize fVelikost;
    mutable tStroj fStroj;
};

class tSlovenskeRozhraniTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        InstalujPrvkyRozvrzeni();
        InstalujRozvrzeniKresleni(&SluzbaRozvrzeniKresleni());
        fPuvodniProgram = SouborProgramu();
        tBeziciHlavniOknoTest::SetUp();
        if (HasFatalFailure()) return;
        // the Slovak module beside the program, chosen at an earlier start
        SouborProgramu() = BuildBasePath(QStringLiteral("bin/quv"));
        UlozJazyk(SouborProgramu(), QStringLiteral("SK"));
        fPreklady = NactiPreklady(SouborProgramu(), QStringLiteral("SK"));
        ASSERT_GT(fPreklady.size(), 4000);
        fSlovenskaSlova = Slova(fPreklady.values());
        fCeskaSlova = Slova(fPreklady.keys()) - fSlovenskaSlova;
        // the start again: the language, Qt's own texts, the main window
        fOkno.reset();
        ASSERT_TRUE(NastavJazykProgramu(SouborProgramu()));
        ASSERT_TRUE(NactiPrekladyQt(1, fPrekladQt)) << "qt6-translations-l10n installed?";
        NoveHlavniOkno();
        ASSERT_NE(O().AktivniProjekt(), nullptr);
        FakeUser().Reset();
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&fPrekladQt);
        UlozJazyk(SouborProgramu(), QString());
        tBeziciHlavniOknoTest::TearDown();
        SouborProgramu() = fPuvodniProgram;
        NastavJazykProgramu(SouborProgramu());  // nothing stored: the built-in texts
        InstalujRozvrzeniKresleni(nullptr);
    }

    /// Why aText is Czech ("" when it is not).
    QString ProcCesky(const QString& aText) const {
        static const QRegularExpression jenCeske(QString::fromUtf8("[ěřůĚŘŮ]"));
        static const QRegularExpression ceskaDiakritika(QString::fromUtf8("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
        static const QRegularExpression mezi(QStringLiteral("[^\\p{L}]+"));
        if (aText.contains(jenCeske)) return QStringLiteral("a Czech letter");
        if (const QString sk = fPreklady.value(aText); !sk.isNull() && sk != aText) return "untranslated: " + sk;
        QString bez = aText;
        bez.remove(QLatin1Char('&'));
        for (const QString& s : bez.split(mezi, Qt::SkipEmptyParts))
            if (s.contains(ceskaDiakritika) && fCeskaSlova.contains(s)) return "the Czech word " + s;
        return QString();
    }
    void Pridej(const QString& aKde, const QString& aText) {
        QString t = aText;
        if (Qt::mightBeRichText(t)) t = QTextDocumentFragment::fromHtml(t).toPlainText();
        // a file's name is the user's data ("Ukázka A.prj" of the samples too)
        if (t.trimmed().isEmpty() || t.endsWith(QLatin1String(".prj"))) return;
        ++fPocet;
        if (const QString proc = ProcCesky(t); !proc.isEmpty()) fCeske << aKde + ": \"" + t + "\" (" + proc + ")";
    }
    void Akce(const QString& aKde, const QList<QAction*>& aAkce) {
        for (QAction* a : aAkce) {
            if (a->isSeparator() || !a->isVisible()) continue;
            Pridej(aKde, a->text());
            Pridej(aKde + " (tip)", a->toolTip());
            if (QMenu* m = a->menu()) Akce(aKde + " > " + a->text(), m->actions());
        }
    }
    /// The texts of aOkno's visible widgets, as the user sees them: painted.
    void Okno(QWidget& aOkno) {
        aOkno.repaint();
        QApplication::processEvents();
        const QString kde = aOkno.metaObject()->className();
        Pridej(kde, aOkno.windowTitle());
        for (QWidget* w : aOkno.findChildren<QWidget*>()) {
            // the layer box shows the project's own layer names (data)
            if (!w->isVisibleTo(&aOkno) || w->objectName() == QLatin1String("eVrstvy")) continue;
            const QString k = kde + "/" + (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
            if (auto* l = qobject_cast<QLabel*>(w)) Pridej(k, l->text());
            if (auto* b = qobject_cast<QAbstractButton*>(w)) Pridej(k, b->text());
            if (auto* g = qobject_cast<QGroupBox*>(w)) Pridej(k, g->title());
            if (auto* t = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < t->count(); ++i) Pridej(k, t->tabText(i));
            if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
                for (int i = 0; i < c->count(); ++i) Pridej(k, c->itemText(i));
            if (auto* e = qobject_cast<QLineEdit*>(w)) Pridej(k, e->placeholderText());
            if (auto* b = qobject_cast<tBarva*>(w)) Pridej(k, b->Caption());
            if (auto* h = qobject_cast<QHeaderView*>(w)) {
                // as painted: the model has its own texts
                tZachycenyText kresba(h->size());
                h->render(&kresba);
                fZahlavi += int(kresba.Texty().size());
                for (const QString& t : kresba.Texty()) Pridej(k, t);
            }
            Pridej(k + " (tip)", w->toolTip());
        }
    }
    /// Every page of every tab of the dialog, in turn.
    void Dialog(QDialog& d) {
        UlozSnimek(d, QStringLiteral("slovak_%1.png").arg(QString::fromLatin1(d.metaObject()->className())));
        Okno(d);
        for (QTabWidget* t : d.findChildren<QTabWidget*>()) {
            for (int i = 0; i < t->count(); ++i) {
                t->setCurrentIndex(i);
                QApplication::processEvents();
                Okno(d);
            }
        }
        ++fDialogu;
    }
    QStringList Projdi(const std::function<bool(const tAkceHlavnihoOkna&)>& aVybrat);
    template <class D>
    void Otevri(const char* aAkce) {
        bool videno = false;
        QObject vlastnik;
        PriModalnimDialogu<D>(vlastnik, [this](D& d) { Dialog(d); }, videno);
        A(aAkce)->trigger();
        Obnov();
        EXPECT_TRUE(videno) << aAkce;
    }

    QString fPuvodniProgram;
    QHash<QString, QString> fPreklady;
    QSet<QString> fSlovenskaSlova, fCeskaSlova;
    QTranslator fPrekladQt;
    QStringList fCeske;
    int fPocet = 0, fDialogu = 0, fZahlavi = 0;
};

}  // namespace

TEST_F(tSlovenskeRozhraniTest, NoCzechTextInTheMainWindowAndItsDialogs) {
    // the main window: menus, tool bars, the status bar
    Akce(QStringLiteral("menu"), O().menuBar()->actions());
    for (QToolBar* l : O().findChildren<QToolBar*>())
        if (l->isVisibleTo(&O())) Akce("toolbar " + l->windowTitle(), l->actions());
    Okno(O());  // the tool bars' boxes, the window tabs, the status bar, the panels
    EXPECT_EQ(O().menuBar()->actions().value(0)->text(), QString::fromUtf8("&Súbor"));
    UlozSnimek(O(), QStringLiteral("slovak_main_window.png"));
    const int hlavniOkno = fPocet;

    Otevri<TConfigForm>("aMoznosti");
    Otevri<TNastaveniForm>("aNastaveniProjektu");
    Otevri<TVrstvyForm>("aVrstvy");
    Otevri<TCestaForm>("aKomunikace");
    Otevri<TPlotForm>("mOploceni");
    // a new print layout: its properties, then its PDF export
    bool videno = false;
    QObject vlastnik;
    PriModalnimDialogu<TRozvrzeniTiskuForm>(
        vlastnik,
        [this](TRozvrzeniTiskuForm& d) {
            Dialog(d);
            d.OKClick();
        },
        videno);
    A("aRTNove")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    Otevri<TExportPdfForm>("aExportPdf");
    EXPECT_EQ(fDialogu, 7);
    EXPECT_GT(hlavniOkno, 300);
    EXPECT_GT(fPocet, hlavniOkno + 500);
    EXPECT_TRUE(fCeske.isEmpty()) << fCeske.size() << " of " << fPocet << " texts are Czech:\n"
                                  << fCeske.join(QLatin1Char('\n')).toStdString();
}

/// Runs the main window's actions that aVybrat picks: every modal dialog
/// that comes up is looked at page by page and cancelled, every new window
/// looked at and closed. The classes of the dialogs and windows seen.
QStringList tSlovenskeRozhraniTest::Projdi(const std::function<bool(const tAkceHlavnihoOkna&)>& aVybrat) {
    QObject vlastnik;
    QStringList videne;
    auto* casovac = new QTimer(&vlastnik);
    casovac->setInterval(5);
    QObject::connect(casovac, &QTimer::timeout, casovac, [&] {
        if (QWidget* m = QApplication::activePopupWidget()) m->close();
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        videne << QString::fromLatin1(d->metaObject()->className());
        Dialog(*d);
        d->reject();
    });
    casovac->start();
    for (const tAkceHlavnihoOkna& a : AkceHlavnihoOkna()) {
        QAction* akce = O().Akce->Akce(QString::fromLatin1(a.Jmeno));
        if (!aVybrat(a) || !akce || !akce->isEnabled()) continue;
        const QWidgetList pred = QApplication::topLevelWidgets();
        akce->trigger();
        Obnov();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (pred.contains(w) || !w->isVisible() || w->inherits("QMenu")) continue;
            videne << QString::fromLatin1(w->metaObject()->className());
            Okno(*w);
            w->close();
        }
        Obnov();
    }
    videne.removeDuplicates();
    return videne;
}

TEST_F(tSlovenskeRozhraniTest, EveryElementsDialogInSlovak) {
    // every kind of element inserted from its action: its property dialog
    // (and whatever else comes up first)
    const QStringList videne =
        Projdi([](const tAkceHlavnihoOkna& a) { return a.Druh == tDruhAkce::Prikaz && a.Kod >= 1999 && a.Kod <= 2069; });
    EXPECT_GT(videne.size(), 30) << videne.join(", ").toStdString();
    EXPECT_TRUE(fCeske.isEmpty()) << fCeske.size() << " of " << fPocet << " texts are Czech:\n"
                                  << fCeske.join(QLatin1Char('\n')).toStdString();
}

TEST_F(tSlovenskeRozhraniTest, TheMainMenusWindowsAndDialogsInSlovak) {
    // every item of the main menu but those that end the program, print,
    // make an OpenGL context (the driver is unloaded before the leak check:
    // the OpenGL information, the computer's report, the tree models) or
    // open a view in 3D
    static const QRegularExpression vynechat(
        QStringLiteral("Konec|Tisk|OpenGL|InformaciOPocitaci|ModelStromu|3D|Axonometri|Perspektiv|Zavrit"));
    const QStringList videne = Projdi([](const tAkceHlavnihoOkna& a) {
        return a.Seznam == tSeznamAkci::alHlavniMenu && !QString::fromLatin1(a.Jmeno).contains(vynechat);
    });
    EXPECT_GT(videne.size(), 50) << videne.join(", ").toStdString();
    EXPECT_GT(fZahlavi, 50);  // the tables' headers as painted
    EXPECT_TRUE(fCeske.isEmpty()) << fCeske.size() << " of " << fPocet << " texts are Czech:\n"
                                  << fCeske.join(QLatin1Char('\n')).toStdString();
}

TEST_F(tSlovenskeRozhraniTest, ThePlantDialogAndTheDatabankInSlovak) {
    // a tree of the bank edited from the plan: every page of its dialog
    InstalujPrvkyRostlin();
    FakeRostliny().fBanka = fBanka.get();
    InstalujSluzbyRostlin(&FakeRostliny());
    const auto konec = qScopeGuard([] {
        InstalujSluzbyRostlin(nullptr);
        FakeRostliny().fBanka = nullptr;
    });
    auto* strom = new tRostlina(&P());
    strom->r->Rost = 0;
    strom->r->Vek = 10;
    bool ok = false;
    P().PridejPrvek(&P().VsechnyPrvky, strom, true, ok);
    ASSERT_TRUE(ok);
    P().Select(strom, &V(), true);
    Obnov();
    Otevri<TRostlinaForm>("aUpravitVlastnosti");
    EXPECT_EQ(fDialogu, 1);
    EXPECT_GT(fPocet, 150);
    // the databank's browser and its filters
    InstalujDatabankuRostlin(fBanka.get(), nullptr);
    const auto bezBanky = qScopeGuard([] { InstalujDatabankuRostlin(nullptr, nullptr); });
    const QStringList videne = Projdi([](const tAkceHlavnihoOkna& a) {
        return QByteArray(a.Jmeno) == "aDatabankaRostlin";
    });
    EXPECT_TRUE(videne.contains(QStringLiteral("TDbfDrevinyForm"))) << videne.join(", ").toStdString();
    EXPECT_TRUE(fCeske.isEmpty()) << fCeske.size() << " of " << fPocet << " texts are Czech:\n"
                                  << fCeske.join(QLatin1Char('\n')).toStdString();
}

TEST_F(tSlovenskeRozhraniTest, QtsOwnButtonsAndTheMessagesInSlovak) {
    // a question of the program in Qt's own box: the text from the table
    // with its value, the buttons Qt's Slovak translation leaves in English
    // from the table too
    QMessageBox box(QMessageBox::Question, QString(),
                    PrelozenyText(QString::fromUtf8("Projekt »%1« není uložen. Chcete jej uložit?").arg("zahrada")),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.show();
    QApplication::processEvents();
    EXPECT_EQ(box.text(), QString::fromUtf8("Projekt »zahrada« nie je uložený. Chcete ho uložiť?"));
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8("&Áno"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Nie"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8("Zrušiť"));
    box.close();
    // Qt's own file dialog from Qt's Slovak translation
    QFileDialog f(nullptr, QString::fromUtf8("Otevření výkresu"));
    f.setOption(QFileDialog::DontUseNativeDialog);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Otvorenie výkresu"));
    QStringList ceske;
    for (QWidget* w : f.findChildren<QWidget*>())
        if (auto* l = qobject_cast<QLabel*>(w); l && w->isVisibleTo(&f) && !ProcCesky(l->text()).isEmpty()) ceske << l->text();
    EXPECT_TRUE(ceske.isEmpty()) << ceske.join(", ").toStdString();
    f.close();
}
