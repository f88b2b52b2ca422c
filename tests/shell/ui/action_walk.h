#pragma once
// Running the main window's actions one by one as a user would and noting
// how each one answered: the modal windows and popup menus that came up
// (closed again at once), the notice that the function is not there yet,
// the messages, questions and input boxes, new windows, and any change of
// the project, the view, the windows, the panels, the check marks, the
// clipboard or what the desktop was asked to open.
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDialog>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <vector>

#include "core/stream.h"
#include "core/ui/vanishing_notice.h"
#include "document/project.h"
#include "document/project_guide_lines.h"
#include "document/project_undo.h"
#include "planview/ui/view_window.h"
#include "platform/clipboard.h"
#include "platform/user_interaction.h"
#include "shell/ui/main_actions.h"
#include "shell/ui/main_form.h"
#include "shell/ui/project_window_manager.h"
#include "support/event_pump.h"
#include "support/fake_clock.h"
#include "support/fake_shell_open.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

/// The text of the notice of a command whose operation is not built yet.
inline const QString kNeniKDispozici = QString::fromUtf8("Tato funkce zatím není k dispozici.");

/// Closes every modal window that comes up (a dialog accepted or rejected,
/// any other modal widget closed) and every popup menu, and notes its class.
class tZaviracDialogu : public QObject {
public:
    explicit tZaviracDialogu(bool aPrijmout) : fPrijmout(aPrijmout) {
        fCasovac.setInterval(5);
        QObject::connect(&fCasovac, &QTimer::timeout, this, [this] {
            if (QWidget* m = QApplication::activePopupWidget()) {
                fTridy << QString::fromLatin1(m->metaObject()->className());
                m->close();
                return;
            }
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            fTridy << QString::fromLatin1(w->metaObject()->className());
            fAmpersandy << PopiskySAmpersandem(*w);
            if (auto* d = qobject_cast<QDialog*>(w)) fPrijmout ? d->accept() : d->reject();
            else w->close();
        });
        fCasovac.start();
    }
    QStringList fTridy;
    /// Labels of those windows that show a literal "&".
    QStringList fAmpersandy;

private:
    bool fPrijmout;
    QTimer fCasovac;
};

/// How one action answered.
struct tOdezvaAkce {
    QString Akce;
    int32_t Kod = 0;
    bool NeniKDispozici = false;  ///< the notice of a function not built yet
    QStringList Okna;             ///< modal windows and popup menus, by class
    bool NoveOkno = false;        ///< a modeless window came up or docked
    bool Zmena = false;           ///< the project, view, windows, panels or marks changed
    QStringList Varovani, Chyby, Otazky, Vstupy;
    QStringList Ampersandy;  ///< labels of its windows showing a literal "&"
    int Pipnuti = 0;
    int Otevreno = 0;  ///< files and links handed to the desktop
    /// A visible control, a menu or a key of the main window offers it; a
    /// view's key walked on its own counts as not offered (whether the
    /// window has a use for it is left to the key tests).
    bool Nabizena = true;

    /// Anything the user could see or find changed.
    bool NecoUdelala() const {
        return NeniKDispozici || !Okna.isEmpty() || NoveOkno || Zmena || !Varovani.isEmpty() || !Chyby.isEmpty() ||
               !Otazky.isEmpty() || !Vstupy.isEmpty() || Pipnuti > 0 || Otevreno > 0;
    }
    /// "name (code)" for the failure messages.
    QString Popis() const { return Kod ? QStringLiteral("%1 (%2)").arg(Akce).arg(Kod) : Akce; }
};

/// Runs actions in the main window and notes their answers.
class tChodAkci {
public:
    explicit tChodAkci(TMainForm& aOkno) : fOkno(aOkno) {
        fPosluchac = Clipboard().AddChangeListener([this] { ++fZmenySchranky; });
    }
    ~tChodAkci() { Clipboard().RemoveChangeListener(fPosluchac); }
    tChodAkci(const tChodAkci&) = delete;
    tChodAkci& operator=(const tChodAkci&) = delete;

    /// Lets queued events, the timers of the fake clock and a running drawing finish.
    static void Obnov() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        FakeClock().Advance(20);
        QApplication::processEvents();
        ProcessEventsUntil([] { return !AktivniOkno || !AktivniOkno->Uloha().Bezi(); });
    }

    /// What the actions can change, as one digest.
    QByteArray Otisk() const {
        QByteArray b;
        QDataStream d(&b, QIODevice::WriteOnly);
        d << quintptr(AktivniOkno) << int(fOkno.SeznamOken().size()) << int(fOkno.Projekty().size());
        d << fZmenySchranky << int(FakeShellOpen().fOpened.size());
        if (tProjekt* p = fOkno.AktivniProjekt()) {
            tMemoryStream m;
            p->Put(m);
            d << m.Data() << p->Vyber.Count() << int(p->VynutitTypAkce) << p->Zmeneno() << p->UndoProjektu().Zaznamy.Count()
              << p->UndoProjektu().Zaznamy.AktPozice << p->VodiciCaryProjektu().Cary.Count();
        }
        if (AktivniOkno) {
            const tPohled& v = AktivniOkno->Pohled();
            d << v.Meritko() << v.Platno.PosunX << v.Platno.PosunY << quintptr(v.NovaObsluha)
              << AktivniOkno->Ram()->isMaximized() << int(v.PrekreslitOdCasti);
        }
        for (QAction* a : fOkno.Akce->VsechnyAkce()) d << a->isChecked();
        for (QDockWidget* w : fOkno.findChildren<QDockWidget*>()) d << w->isVisible();
        for (QToolBar* t : fOkno.findChildren<QToolBar*>()) d << t->isVisible();
        for (QWidget* w : QApplication::topLevelWidgets()) d << (w->isVisible() && w != &fOkno);
        return QCryptographicHash::hash(b, QCryptographicHash::Sha1);
    }

    /// Triggers the action and notes how it answered; every modal window,
    /// popup and new window it brought up is closed again (rejected).
    tOdezvaAkce Spust(QAction& aAkce, int32_t aKod) {
        const bool nabizena = Nabizena(aAkce);
        tOdezvaAkce o = Spust(aAkce.objectName(), aKod, [&aAkce] { aAkce.trigger(); });
        o.Nabizena = nabizena;
        return o;
    }
    /// Runs aKlik (a click on a control) named aJmeno and notes how it answered.
    tOdezvaAkce Spust(const QString& aJmeno, int32_t aKod, const std::function<void()>& aKlik) {
        tOdezvaAkce o;
        o.Akce = aJmeno;
        o.Kod = aKod;
        for (TMizejiciHlaseniForm* h : Hlaseni()) delete h;
        FakeUser().Reset();
        FakeShellOpen().fOpened.clear();
        fZmenySchranky = 0;
        const QByteArray pred = Otisk();
        const QWidgetList oknaPred = QApplication::topLevelWidgets();
        {
            tZaviracDialogu zavirac(false);
            aKlik();
            o.Zmena = Otisk() != pred;  // a redraw request is seen before the job runs
            Obnov();
            o.Okna = zavirac.fTridy;
            o.Ampersandy = zavirac.fAmpersandy;
        }
        // a popup menu waits for no loop of its own: it is still open here
        while (QWidget* m = QApplication::activePopupWidget()) {
            o.Okna << QString::fromLatin1(m->metaObject()->className());
            m->close();
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !oknaPred.contains(w) && w->windowType() != Qt::ToolTip &&
                !qobject_cast<TMizejiciHlaseniForm*>(w)) {
                o.NoveOkno = true;
                o.Ampersandy << PopiskySAmpersandem(*w);
                w->close();
            }
        // a window that docked itself into the main window's bottom panel
        if (auto* panel = fOkno.findChild<QDockWidget*>(QStringLiteral("DockPanel")); panel && panel->widget()) {
            o.NoveOkno = true;
            o.Ampersandy << PopiskySAmpersandem(*panel->widget());
            panel->widget()->close();
        }
        Obnov();
        for (TMizejiciHlaseniForm* h : Hlaseni()) o.NeniKDispozici |= h->eText->text() == kNeniKDispozici;
        o.NeniKDispozici |= FakeUser().fNotices.contains(kNeniKDispozici);
        o.Zmena |= Otisk() != pred;
        o.Varovani = FakeUser().fWarnings;
        o.Chyby = FakeUser().fErrors;
        o.Otazky = FakeUser().fQuestions;
        o.Vstupy = FakeUser().fInputs;
        o.Pipnuti = FakeUser().fBeeps;
        o.Otevreno = int(FakeShellOpen().fOpened.size());
        return o;
    }

    /// A menu holds the action, a visible tool bar or button carries it, or
    /// a key of the main window sends it.
    static bool Nabizena(const QAction& aAkce) {
        for (QObject* o : aAkce.associatedObjects()) {
            if (qobject_cast<QMenu*>(o)) return true;
            if (qobject_cast<QMainWindow*>(o)) {
                if (!aAkce.shortcuts().isEmpty()) return true;
            } else if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) {
                return true;
            }
        }
        return false;
    }

    /// The fading notices shown anywhere.
    static std::vector<TMizejiciHlaseniForm*> Hlaseni() {
        std::vector<TMizejiciHlaseniForm*> v;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* h = qobject_cast<TMizejiciHlaseniForm*>(w)) v.push_back(h);
        return v;
    }

private:
    TMainForm& fOkno;
    int fPosluchac = 0;
    int fZmenySchranky = 0;
};
