/*
 * Turns the action table and the menu and tool bar layouts into Qt objects of the main window, and
 * runs what the user triggers. Actions are created first; menus, tool bars and buttons then find
 * them by name. A triggered table action goes through Spust, which opens a menu, calls a handler
 * registered by name, or works out a command code for PosliPrikaz. Keys and clicks caught by the
 * event filter either trigger an action on that same path or send a code directly.
 */
#include "shell/ui/main_actions.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QDragMoveEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSet>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

#include "core/ui/program_icons.h"
#include "planview/command_codes.h"
#include "platform/clipboard.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"
#include "shell/clipboard_content.h"
#include "shell/main_window_keys.h"
#include "shell/ui/layer_box.h"

namespace {

QString Latin1(const char* a) { return QString::fromLatin1(a); }

}  // namespace

tMainActions::tMainActions(QMainWindow* aOkno) : QObject(aOkno), fOkno(aOkno) {
    ShiftDrzen = [] { return IsShiftDown(); };
    ObsahSchranky = [] { return ObsahSchrankyProgramu(); };
    // A change of the clipboard lets the active view refresh the paste action.
    fPosluchacSchranky = Clipboard().AddChangeListener(Guarded([this] {
        if (PosliPrikaz) PosliPrikaz(kPrikazNastavOvladaciPrvky, 0);
    }));
    // The order matters: menus and tool bars look up actions by name, and the buttons in
    // VytvorListy also look up the popup menus, so each step needs the ones before it.
    VytvorAkce();
    VytvorNabidky();
    VytvorHlavniMenu();
    VytvorListy();
    aOkno->setWindowIcon(QIcon(QStringLiteral(":/desktop/florvane.svg")));
    // Drags are welcome over the whole window; a drop there does nothing.
    aOkno->setAcceptDrops(true);
    // The filter brings the window's key presses, drags and drops to eventFilter.
    aOkno->installEventFilter(this);
}

// The listener holds a pointer to this object, so it must be gone before the object is.
tMainActions::~tMainActions() { Clipboard().RemoveChangeListener(fPosluchacSchranky); }

// Handlers are looked up when an action runs, not when it is built, so they may be registered
// after construction. A second handler under the same name replaces the first.
void tMainActions::NastavObsluhu(const QString& aJmeno, std::function<void()> aObsluha) {
    fObsluhy.insert(aJmeno, std::move(aObsluha));
}

// These four lookups return null for an unknown name, and callers use that to skip entries that
// have no object.
QAction* tMainActions::Akce(QStringView aJmeno) const { return fPodleJmena.value(aJmeno.toString(), nullptr); }
QMenu* tMainActions::Nabidka(QStringView aJmeno) const { return fNabidky.value(aJmeno.toString(), nullptr); }
QToolBar* tMainActions::Lista(QStringView aJmeno) const { return fListy.value(aJmeno.toString(), nullptr); }
QToolButton* tMainActions::Tlacitko(QStringView aJmeno) const { return fTlacitka.value(aJmeno.toString(), nullptr); }

void tMainActions::VytvorAkce() {
    // Actions of the main window's own shortcuts act anywhere in the window,
    // also while a view window (a child) has the focus. Two actions share
    // Shift+Ctrl+R and two Shift+Ctrl+Z; Qt would run neither of an
    // ambiguous pair, so the first in table order (the one whose menu comes
    // first) keeps the key.
    QSet<QKeySequence> obsazene;
    for (const tAkceHlavnihoOkna& r : AkceHlavnihoOkna()) {
        auto* a = new QAction(fOkno);
        const QString jmeno = Latin1(r.Jmeno);
        a->setObjectName(jmeno);
        // An action without a caption shows its hint instead. The placeholder %1 is removed here;
        // NastavTitulekAtlasu starts again from the table's caption to fill it.
        a->setText(TitulekAkce(r).isEmpty() ? NapovedaAkce(r)
                                            : TitulekAkce(r).replace(QStringLiteral("%1"), QString()));
        a->setToolTip(NapovedaAkce(r));
        a->setStatusTip(NapovedaAkce(r));
        QList<QKeySequence> zkratky;
        for (const QKeySequence& k : ZkratkyAkce(r))
            if (!obsazene.contains(k)) {
                obsazene.insert(k);
                zkratky.append(k);
            }
        a->setShortcuts(zkratky);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setCheckable(r.Zaskrtavaci);
        a->setIcon(IkonaAkce(Latin1(r.Ikona)));
        a->setIconVisibleInMenu(true);
        if (r.Povoleni & kPovolitNikdy) a->setEnabled(false);
        // The connection keeps this pointer for as long as the action lives, so the table's rows
        // must not move in memory after this.
        const tAkceHlavnihoOkna* radek = &r;
        connect(a, &QAction::triggered, this, Guarded([this, radek, a](bool zaskrtnuto) {
                    // Qt toggles a checkable action before it reports the trigger; the
                    // mark belongs to the control state, so it goes back first.
                    const bool predtim = a->isCheckable() ? !zaskrtnuto : a->isChecked();
                    // Example: a click on an unchecked action arrives with zaskrtnuto true, so
                    // predtim is false and the mark is cleared again. The blocker keeps this step
                    // back from sending a second toggled signal.
                    if (a->isCheckable()) {
                        QSignalBlocker b(a);
                        a->setChecked(predtim);
                    }
                    Spust(*radek, a, predtim);
                }));
        fOkno->addAction(a);
        // One entry per row, in table order: UplatniPravidlaPovoleni and UplatniStavOvladacich
        // pair actions with rows by index. Skipping or reordering a row here would give states to
        // the wrong actions.
        fAkce.push_back(a);
        fPodleJmena.insert(jmeno, a);
    }
    // The hidden start panel is never offered.
    if (QAction* a = Akce(u"aPrepinaciPanel")) a->setVisible(false);

    // These items are reachable by name but stay out of fAkce, which has to match the table. Their
    // check mark is left as Qt toggled it, unlike that of the table actions above.
    for (const tPolozkaMenu& p : PrimePolozkyMenu()) {
        auto* a = new QAction(QString::fromUtf8(p.Titulek), fOkno);
        const QString jmeno = Latin1(p.Jmeno);
        a->setObjectName(jmeno);
        a->setCheckable(p.Zaskrtavaci);
        if (*p.Zkratka) a->setShortcut(QKeySequence::fromString(Latin1(p.Zkratka), QKeySequence::PortableText));
        connect(a, &QAction::triggered, this, Guarded([this, jmeno] {
                    // An item without a handler does nothing beyond its own toggling.
                    auto it = fObsluhy.constFind(jmeno);
                    if (it != fObsluhy.constEnd() && *it) (*it)();
                }));
        fOkno->addAction(a);
        fPodleJmena.insert(jmeno, a);
    }
    // The panel switches start checked; "Panel Zobrazení 2" is set by the window for wide monitors.
    for (const char* n : {"HorniPanelIkon", "InfoOPrvku", "PanelVrstvy", "PanelPraceSPrvky", "PanelZobrazeni"})
        Akce(Latin1(n))->setChecked(true);
}

// Runs one table row by its kind. Menu and direct rows finish early; the remaining kinds are
// commands, whose code, parameter and new mark PrikazAkce derives from the state gathered here.
// aZaskrtnutoPredtim is the mark from before the click, which the caller has already put back.
void tMainActions::Spust(const tAkceHlavnihoOkna& aRadek, QAction* aAkce, bool aZaskrtnutoPredtim) {
    if (aRadek.Druh == tDruhAkce::Nabidka) {
        ZobrazNabidku(Latin1(aRadek.Nabidka), aAkce);
        return;
    }
    if (aRadek.Druh == tDruhAkce::Primo) {
        auto it = fObsluhy.constFind(aAkce->objectName());
        if (it != fObsluhy.constEnd() && *it)
            (*it)();
        else
            ShowNotAvailable();  // an operation not built yet says so
        return;
    }
    tStavSpusteni stav;
    stav.Zaskrtnuto = aZaskrtnutoPredtim;
    stav.Povoleno = aAkce->isEnabled();
    // Shift and the clipboard are read at the moment of running, and just for the kinds that
    // depend on them; for other kinds the fields keep their defaults.
    if (aRadek.Druh == tDruhAkce::PodleShiftu && ShiftDrzen) stav.Shift = ShiftDrzen();
    if (aRadek.Druh == tDruhAkce::Vlozit && ObsahSchranky) stav.Schranka = ObsahSchranky();
    const tPrikazAkce p = PrikazAkce(aRadek, stav);
    // The mark is set before the command goes out, so whatever handles the command already sees
    // the new one. setChecked emits toggled but not triggered, so Spust is not entered again.
    if (p.MeniZaskrtnuti) aAkce->setChecked(p.NovaZaskrtnuti);
    // Code 0 means there is no command to send.
    if (p.Kod != 0 && PosliPrikaz) PosliPrikaz(p.Kod, p.Parametr);
}

void tMainActions::UplatniPravidlaPovoleni(const tStavOkna& aStav) {
    const std::vector<tAkceHlavnihoOkna>& radky = AkceHlavnihoOkna();
    // Row i belongs to fAkce[i], as VytvorAkce filled it.
    for (size_t i = 0; i < radky.size(); ++i)
        if (!(radky[i].Povoleni & kPovolitZvlastni)) fAkce[i]->setEnabled(PovolenoPodlePravidla(radky[i], aStav));
}

void tMainActions::NastavTitulekAtlasu(const QString& aTitul) {
    // The caption is built from the table's text each time, not from the action's current text,
    // which no longer contains %1. That lets the title be changed repeatedly.
    if (const tAkceHlavnihoOkna* r = NajdiAkciHlavnihoOkna(u"aAtlasJehlicnanu"))
        Akce(u"aAtlasJehlicnanu")->setText(TitulekAkce(*r).arg(aTitul));
}

void tMainActions::Proved(QStringView aJmeno) {
    if (QAction* a = Akce(aJmeno)) a->trigger();
}

// Asks ReakceNaKlavesu what the key means, given the held mouse buttons and which of the two 3D
// actions is visible. A named action takes precedence over a code.
bool tMainActions::ZpracujKlavesu(int aKlavesa, Qt::KeyboardModifiers aModifikatory) {
    const QAction* on = Akce(u"a3DOn");
    const QAction* off = Akce(u"a3DOff");
    const tReakceKlavesy r = ReakceNaKlavesu(aKlavesa, aModifikatory, QGuiApplication::mouseButtons() != Qt::NoButton,
                                             on && on->isVisible(), off && off->isVisible());
    if (r.Akce) {
        Proved(Latin1(r.Akce));
        return true;
    }
    if (r.Kod != 0) {
        // The key counts as used even when there is no receiver for the code.
        if (PosliPrikaz) PosliPrikaz(r.Kod, 0);
        return true;
    }
    return false;
}

QWidget* tMainActions::TlacitkoAkce(QAction* aAkce) const {
    // The button that shows the action: the visible one under the mouse,
    // else the first visible one.
    QWidget* prvni = nullptr;
    for (QObject* o : aAkce->associatedObjects()) {
        auto* w = qobject_cast<QToolButton*>(o);
        if (!w || !w->isVisible()) continue;
        // An action can sit on several buttons at once, so the one under the mouse is taken as the
        // button that was clicked.
        if (w->underMouse()) return w;
        if (!prvni) prvni = w;
    }
    // A visible multi-purpose button showing the action is preferred to prvni, which is the
    // fallback when none does.
    for (QToolButton* t : fTlacitka)
        if (t->defaultAction() == aAkce && t->isVisible()) return t;
    return prvni;
}

void tMainActions::ZobrazNabidku(const QString& aJmeno, QAction* aAkce) {
    QMenu* m = Nabidka(aJmeno);
    if (!m) return;
    QWidget* t = TlacitkoAkce(aAkce);
    // Without a visible button, for example when a shortcut started the action from a hidden tool
    // bar, the menu opens at the mouse pointer.
    if (!t) {
        m->popup(QCursor::pos());
        return;
    }
    QPoint bod;
    if (NabidkaZarovnanaVpravo(aJmeno)) {
        // Buttons of the right-hand panel: the menu's right edge at the
        // button's top-left corner, so that it opens towards the drawing.
        bod = t->mapToGlobal(QPoint(0, 0)) - QPoint(m->sizeHint().width(), 0);
    } else if (aJmeno == QStringLiteral("mVyberSouradnehoSystemu")) {
        bod = t->mapToGlobal(QPoint(t->width(), 0));
    } else {
        // topRight() is the last pixel inside the button, while the branch above uses the point
        // just past it: x 23 against 24 for a button 24 wide.
        bod = t->mapToGlobal(t->rect().topRight());
    }
    m->popup(bod);
}

void tMainActions::VytvorNabidky() {
    for (const tRozlozeni& r : PopupMenu()) {
        auto* m = new QMenu(fOkno);
        m->setObjectName(Latin1(r.Jmeno));
        fNabidky.insert(m->objectName(), m);
    }
    for (const tRozlozeni& r : PopupMenu()) {
        QMenu* m = Nabidka(Latin1(r.Jmeno));
        for (const char* p : r.Polozky) {
            // A dash stands for a separator; a name without an action adds nothing to the menu.
            if (QLatin1StringView(p) == "-")
                m->addSeparator();
            else if (QAction* a = Akce(Latin1(p)))
                m->addAction(a);
        }
    }
}

void tMainActions::VytvorHlavniMenu() {
    QMenuBar* lista = fOkno->menuBar();
    for (const tRozlozeni& r : HlavniMenu()) {
        QMenu* m = lista->addMenu(QString::fromUtf8(r.Titulek));
        m->setObjectName(Latin1(r.Jmeno));
        if (QLatin1StringView(r.Jmeno) == "Okno") mOkno = m;
        for (const char* p : r.Polozky) {
            const QLatin1StringView n(p);
            if (n == "-") {
                m->addSeparator();
            } else if (n == "@RecentFiles") {
                mZnovuOtevrit = m->addMenu(QStringLiteral("Znovu otevřít"));
                mZnovuOtevrit->setObjectName(QStringLiteral("mZnovuOtevrit"));
                // RecFile[0] is the item RecFile1, and so on up to RecFile[4] and RecFile5. The
                // ampersand makes the digit the item's access key.
                for (int i = 1; i <= 5; ++i) {
                    QAction* a = mZnovuOtevrit->addAction(QStringLiteral("&%1.").arg(i));
                    a->setObjectName(QStringLiteral("RecFile%1").arg(i));
                    RecFile.push_back(a);
                }
            } else if (n == "@Jazyky") {
                Jazyky = m->addMenu(QStringLiteral("&Jazyk"));
                Jazyky->setObjectName(QStringLiteral("Jazyky"));
            } else if (n.startsWith(QLatin1Char('@'))) {
                // The window list of the MDI frame follows the menu's items.
            } else if (QAction* a = Akce(Latin1(p))) {
                m->addAction(a);
            }
        }
        // A menu about to open shows the current control state.
        connect(m, &QMenu::aboutToShow, this, Guarded([this] {
                    // The handler is looked up at each opening, so the window may register it
                    // after the menus are built. It runs before the menu is shown, which lets it
                    // still change the items' states.
                    auto it = fObsluhy.constFind(QStringLiteral("UpravMenu"));
                    if (it != fObsluhy.constEnd() && *it) (*it)();
                }));
    }
}

void tMainActions::PripojOvladaci(QWidget* aWidget, const QString& aOvladaci) {
    fOvladaci.insert(aWidget, aOvladaci);
    aWidget->installEventFilter(this);
    // The map is keyed by address, so an entry left behind could later match a different object
    // created at the same address. The destroyed widget's pointer serves here purely as a key.
    connect(aWidget, &QObject::destroyed, this, [this, aWidget] { fOvladaci.remove(aWidget); });
}

bool tMainActions::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
    const QEvent::Type t = aUdalost->type();
    // Keys that no child used (a view window passes on the ones it does not
    // use) reach the main window last.
    if (aObjekt == fOkno && (t == QEvent::DragEnter || t == QEvent::DragMove)) {
        // QDragEnterEvent derives from QDragMoveEvent, so the one cast fits both event types.
        static_cast<QDragMoveEvent*>(aUdalost)->acceptProposedAction();
        return true;
    }
    if (aObjekt == fOkno && t == QEvent::Drop) {
        // The drop is refused but still reported as handled, so the window's own drop handling
        // never sees it.
        aUdalost->ignore();
        return true;
    }
    if (aObjekt == fOkno && t == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(aUdalost);
        bool pouzito = false;
        Guarded([&] { pouzito = ZpracujKlavesu(k->key(), k->modifiers()); })();
        // An unused key returns false and continues to the window's normal handling.
        return pouzito;
    }
    // Qt delivers a double click as press, release, double click, release. A control with a
    // single-click entry therefore also reacts to the releases around the double click.
    if (t != QEvent::MouseButtonRelease && t != QEvent::MouseButtonDblClick) return false;
    if (static_cast<QMouseEvent*>(aUdalost)->button() != Qt::LeftButton) return false;
    auto it = fOvladaci.constFind(aObjekt);
    if (it == fOvladaci.constEnd()) return false;
    const tKlikOvladaciho* k = NajdiKlikOvladaciho(*it, t == QEvent::MouseButtonDblClick);
    if (!k) return false;
    Guarded([this, k] {
        // An entry with an action name runs that action, with its marks and rules; an entry with
        // an empty name sends its code directly.
        if (*k->Akce)
            Proved(Latin1(k->Akce));
        else if (PosliPrikaz)
            PosliPrikaz(k->Kod, 0);
    })();
    return true;
}

void tMainActions::NastavAkciTlacitka(QStringView aTlacitko, QAction* aAkce) {
    QToolButton* t = Tlacitko(aTlacitko);
    if (!t) return;
    if (!aAkce) {
        // No action: no picture, hint or click of its own.
        t->removeAction(t->defaultAction());
        // setDefaultAction copied the picture and hint into the button, so removing the action
        // does not clear them.
        t->setIcon({});
        t->setToolTip({});
        return;
    }
    // The button's own menu is remembered across the change of action and put back, so the arrow
    // offers the same menu whatever action the button shows.
    QMenu* m = t->menu();
    t->setDefaultAction(aAkce);
    if (m) t->setMenu(m);
}

void tMainActions::VytvorListy() {
    for (const tRozlozeni& r : NastrojoveListy()) {
        auto* tb = new QToolBar(QString::fromUtf8(r.Titulek), fOkno);
        tb->setObjectName(Latin1(r.Jmeno));
        tb->setIconSize(QSize(22, 22));
        tb->setToolButtonStyle(Qt::ToolButtonIconOnly);
        Qt::ToolBarArea oblast = Qt::TopToolBarArea;
        // Side bars are vertical and fixed in place; top bars keep Qt's defaults and can be moved.
        if (r.Oblast != tOblastListu::Nahore) {
            oblast = r.Oblast == tOblastListu::Vlevo ? Qt::LeftToolBarArea : Qt::RightToolBarArea;
            tb->setOrientation(Qt::Vertical);
            tb->setMovable(false);
        }
        for (const char* p : r.Polozky) {
            const QLatin1StringView n(p);
            if (n == "-") {
                tb->addSeparator();
            } else if (n == "@eVrstvy") {
                eVrstvy = new tVrstvyComboBox(tb);
                eVrstvy->setObjectName(QStringLiteral("eVrstvy"));
                eVrstvy->setMinimumWidth(160);
                eVrstvy->setToolTip(
                    QStringLiteral("Vrstvy; červeně se zobrazuje pracovní vrstva, zeleně vrstva vybraných prvků"));
                tb->addWidget(eVrstvy);
                // The box emits these signals for the user's choices, not while the program fills
                // it. A new layer and a confirmed one send different commands.
                connect(eVrstvy, &tVrstvyComboBox::VrstvaZmenena, this, Guarded([this] {
                            if (PosliPrikaz) PosliPrikaz(kPrikazVrstvaVybrana, 0);
                        }));
                connect(eVrstvy, &tVrstvyComboBox::VrstvaPotvrzena, this, Guarded([this] {
                            if (PosliPrikaz) PosliPrikaz(kPrikazAktivuj, 0);
                        }));
            } else if (n.startsWith(QLatin1Char('@'))) {
                // The button is registered without the leading @, and this shorter name is the one
                // Tlacitko and the button tables expect.
                const QString jmeno = QString(n.mid(1));
                auto* t = new QToolButton(tb);
                t->setObjectName(jmeno);
                t->setDefaultAction(Akce(Latin1(TlacitkoVychoziAkce(jmeno))));
                if (QMenu* m = Nabidka(Latin1(TlacitkoNabidka(jmeno)))) {
                    t->setMenu(m);
                    t->setPopupMode(QToolButton::MenuButtonPopup);
                }
                tb->addWidget(t);
                fTlacitka.insert(jmeno, t);
            } else if (QAction* a = Akce(Latin1(p))) {
                tb->addAction(a);
            }
        }
        fOkno->addToolBar(oblast, tb);
        fListy.insert(tb->objectName(), tb);
    }
    // Panel switches keep their tool bar and their menu mark in step.
    const std::pair<const char*, const char*> spinace[] = {{"PanelVrstvy", "tbVrstvy"},
                                                           {"PanelPraceSPrvky", "tbVynutitAkci"},
                                                           {"PanelZobrazeni", "tbPozadiAZobrazeni"},
                                                           {"PanelZobrazeni2", "tbZobrazeni2"}};
    // Each action and tool bar named here must exist in the tables, because both are connected
    // directly.
    for (const auto& [polozka, lista] : spinace) {
        QAction* a = Akce(Latin1(polozka));
        QToolBar* tb = Lista(Latin1(lista));
        connect(a, &QAction::toggled, tb, &QToolBar::setVisible);
        connect(tb->toggleViewAction(), &QAction::toggled, a, [a](bool v) {
            // The action follows the bar silently; without the blocker its toggled signal would
            // call setVisible on the bar that has just changed.
            QSignalBlocker b(a);
            a->setChecked(v);
        });
        // The connection reports later changes only, so the starting state is copied by hand.
        // PanelZobrazeni2 is not among the switches VytvorAkce checks, so tbZobrazeni2 starts
        // hidden.
        tb->setVisible(a->isChecked());
    }
}
