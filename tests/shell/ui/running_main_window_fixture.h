#pragma once
// The running main window for the tests that drive it as a user would, and
// a closer of the modal dialogs that its commands open.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

#include "canvas/canvas_settings.h"
#include "document/element_list.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_undo.h"
#include "elements/annotation/register_annotation_elements.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/built/register_built_elements.h"
#include "planview/drawing_services.h"
#include "planview/ui/view_window.h"
#include "planview/view_settings_config.h"
#include "shell/config.h"
#include "shell/ui/main_actions.h"
#include "shell/ui/main_form.h"
#include "shell/ui/project_window_manager.h"
#include "core/ui/vanishing_notice.h"
#include "support/fake_clock.h"
#include "support/fake_command_services.h"
#include "support/fake_user_interaction.h"
#include "support/program_settings_guard.h"
#include "action_walk.h"
#include "main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "terrain/ui/terrain_manager_dialog.h"

/// A new terrain made in the terrain manager that aTeren ("Modelace
/// terénu...") opens: named, with the zero's altitude; its window is then
/// the active one. False unless both dialogs came up.
inline bool NovyTerenZeSpravce(QAction& aTeren, const QString& aNazev, const QString& aVyskaNuly) {
    QObject casovace;
    bool spravce = false, novy = false;
    PriModalnimDialogu<TTerenNovyForm>(
        casovace,
        [&](TTerenNovyForm& d) {
            d.eNazev->setText(aNazev);
            d.eNadmorskaVyskaNuly->setText(aVyskaNuly);
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
        },
        novy);
    PriModalnimDialogu<TTerenCfgForm>(
        casovace, [](TTerenCfgForm& d) { QTest::mouseClick(d.bPridat, Qt::LeftButton); }, spravce);
    aTeren.trigger();
    return novy && spravce;
}

/// The real main window after its first showing, shown at 1280 x 860 with
/// the plan window of its new project active, the program's element kinds
/// and drawing services registered.
class tBeziciHlavniOknoTest : public tHlavniOknoTest {
protected:
    void SetUp() override {
        tHlavniOknoTest::SetUp();
        InstalujStavebniPrvky();
        InstalujPopisnePrvky();
        InstalujSluzbyPudorysu();
        // The left button's mode of a new window comes from the configuration, as at start.
        fLevePudorys = std::exchange(NastaveniPohledu().LevePudorys, Config().LevePudorys);
        NoveHlavniOkno();
        ASSERT_NE(AktivniOkno, nullptr);
        ASSERT_NE(O().AktivniProjekt(), nullptr);
    }
    void TearDown() override {
        fOkno.reset();  // windows and projects go without questions
        InstalujTerenyPrikazu(nullptr);
        FakePrikazy().Skript = {};
        InstalujPomuckyKresleni(nullptr);
        InstalujSluzbyPrvku(nullptr);
        NastaveniPohledu().LevePudorys = fLevePudorys;
        tHlavniOknoTest::TearDown();
    }

    /// A new main window in place of the old one, as at a start: shown
    /// after its first showing at 1280 x 860.
    void NoveHlavniOkno() {
        fOkno.reset();
        fOkno = std::make_unique<TMainForm>();
        fOkno->PrvniZobrazeni();
        fOkno->setWindowState(Qt::WindowNoState);
        fOkno->show();
        fOkno->resize(1280, 860);
        Obnov();
    }
    TMainForm& O() { return *fOkno; }
    tProjekt& P() { return *O().AktivniProjekt(); }
    tPohled& V() { return AktivniOkno->Pohled(); }
    QWidget* Box() { return AktivniOkno->PaintBox; }
    QAction* A(const char* aJmeno) {
        QAction* a = O().Akce->Akce(QString::fromLatin1(aJmeno));
        EXPECT_NE(a, nullptr) << aJmeno;
        return a;
    }
    QToolBar* Lista(const char* aJmeno) { return O().Akce->Lista(QString::fromLatin1(aJmeno)); }
    /// The user's answers forgotten and the plan emptied, with nothing selected and no history.
    void PrazdnyPlan() {
        FakeUser().Reset();
        P().Deselect(&V());
        P().VsechnyPrvky.FreeObjectsAndClear();
        P().UndoProjektu().VymazUndoRedo();
    }
    /// Lets queued events and the 10 ms info timer run.
    void Obnov() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        FakeClock().Advance(20);
        QApplication::processEvents();
    }
    /// Saves the active project through "Uložit" as aSoubor (the save dialog
    /// answers with it), closes it and lets its window go.
    void UlozAZavri(const QString& aSoubor) {
        O().fDialogUlozeni = [aSoubor](const QString&, const QString&, QString& zvoleny) {
            zvoleny = aSoubor;
            return true;
        };
        A("aUlozit")->trigger();
        ASSERT_TRUE(QFileInfo::exists(aSoubor));
        O().ZavriAktivniProjekt();
        tSpravceOkenProjektu::DokonciZavirani();  // the project goes with its last window
        Obnov();
    }
    QPoint Pixel(double x, double y) {
        double px = 0, py = 0;
        V().PixelZBodu(x, y, px, py);
        return QPoint(qRound(px), qRound(py));
    }
    /// A left-button drag on the active window from one plan point to another, in four moves.
    void Tah(double x1, double y1, double x2, double y2) {
        QTest::mousePress(Box(), Qt::LeftButton, {}, Pixel(x1, y1));
        for (int k = 1; k <= 4; ++k) {
            const QPoint p = Pixel(x1 + (x2 - x1) * k / 4, y1 + (y2 - y1) * k / 4);
            QMouseEvent tah(QEvent::MouseMove, p, Box()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Box(), &tah);
        }
        QTest::mouseRelease(Box(), Qt::LeftButton, {}, Pixel(x2, y2));
        Obnov();
    }
    tKresleniKruznice* Kruh(double x, double y, double r, int aVrstva = 0) {
        auto* k = new tKresleniKruznice(&P());
        k->X = x;
        k->Y = y;
        k->Polomer = r;
        k->Vrstva = int16_t(aVrstva);
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, k, true, ok);
        EXPECT_TRUE(ok);
        return k;
    }
    /// A right click on the circle's outline selects it.
    void VyberKlikem(const tKresleniKruznice& k) {
        QTest::mouseClick(Box(), Qt::RightButton, {}, Pixel(k.X + k.Polomer, k.Y));
        Obnov();
    }
    /// A new terrain from the terrain manager ("aTeren"), named and with the
    /// zero's altitude, its window open and active.
    void NovyTerenZeSpravce(const QString& aNazev, const QString& aVyskaNuly) {
        ASSERT_TRUE(::NovyTerenZeSpravce(*A("aTeren"), aNazev, aVyskaNuly));
        Obnov();
        ASSERT_EQ(V().TypOkna(), tTypOkna::toTeren);
    }
    QStringList Hlaseni() {
        QStringList t;
        for (auto* h : O().findChildren<TMizejiciHlaseniForm*>()) t << h->eText->text();
        return t;
    }

    // what commands and confirmed settings dialogs set for the whole process
    tZachovaneNastaveniProgramu fNastaveniProgramu;
    std::unique_ptr<TMainForm> fOkno;
    int fLevePudorys = 0;
};

