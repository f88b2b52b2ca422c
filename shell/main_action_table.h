#pragma once
// The main window's command vocabulary as data: every action with its list,
// category, caption, hint, shortcuts, the command code it sends to the active
// view (or what it does instead), its check-mark group, its picture and the
// simple part of its enabled rule; and the layout of the main menu, the popup
// menus and the tool bars by action name. The widgets are built from this
// table (shell/ui/main_actions.h); tests read it without a window.
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "planview/command_codes.h"

/// The action lists of the main window; each has its own image list and its
/// own check-mark groups. `Nabidky` holds the plain items of the popup menus.
enum class tSeznamAkci : uint8_t {
    alHlavniMenu, alVelikost1, alPrvkyVelikost2, alPrvkyVelikost3, alUpravyPrvku, alObsluha, alTeren, alAkce32x16,
    Nabidky
};

/// What an action does when it runs.
enum class tDruhAkce : uint8_t {
    Prikaz,           ///< sends Kod with Parametr
    PodleZaskrtnuti,  ///< sends Kod2 when checked, Kod when not; leaves the mark alone
    SamaSePrepina,    ///< inverts its mark, then sends Kod2 when now checked, Kod when not
    PodleShiftu,      ///< sends Kod2 while Shift is held, Kod otherwise
    Vlozit,           ///< paste: the code follows what the clipboard holds
    Komentar,         ///< sends Kod only while enabled
    Nabidka,          ///< drops down the popup menu Nabidka
    Primo,            ///< acts in the main window itself (a handler of the host)
};

/// The enabled rule of an action that sends a command code: the rule of the
/// code's row in the command table (planview/command_codes.h), which the
/// table reads in its place; the other actions give their own tPovoleniAkce bits.
inline constexpr uint16_t kPovolitPodlePrikazu = 1u << 15;

/// One row of the action table. Texts are UTF-8.
struct tAkceHlavnihoOkna {
    const char* Jmeno;
    tSeznamAkci Seznam;
    const char* Kategorie;
    tDruhAkce Druh;
    int32_t Kod;
    int32_t Kod2;
    int32_t Parametr;
    const char* Titulek;   ///< with "&" before the accelerator letter; "" for an action without one
    const char* Napoveda;  ///< "" when the hint restates the caption
    const char* Zkratky;   ///< first shortcut, then the secondary ones, ", " between
    int16_t Skupina;       ///< check-mark group; 0 for none
    bool Zaskrtavaci;      ///< shown with a check mark (a toggle button)
    const char* Nabidka;   ///< the popup menu of a tDruhAkce::Nabidka action
    const char* Ikona;     ///< picture name (resources/icons), "" for none
    uint16_t Povoleni;     ///< tPovoleniAkce bits (for a command, its row's rule once AkceHlavnihoOkna gives the row)
};

/// Every action, each list's actions in the list's order; the popup items last.
const std::vector<tAkceHlavnihoOkna>& AkceHlavnihoOkna();
/// The action of that name; nullptr when there is none.
const tAkceHlavnihoOkna* NajdiAkciHlavnihoOkna(QStringView aJmeno);

QString TitulekAkce(const tAkceHlavnihoOkna& aAkce);
/// The hint: the row's own, else the caption without "&" and a trailing "...".
QString NapovedaAkce(const tAkceHlavnihoOkna& aAkce);
QList<QKeySequence> ZkratkyAkce(const tAkceHlavnihoOkna& aAkce);

/// What the clipboard offers to the paste action, in its order of preference.
struct tObsahSchranky {
    bool Obrazek = false;  ///< a metafile picture or a bitmap
    bool Text = false;
    bool Prvky = false;    ///< the program's own element format
};

/// The state an action's handler reads when it runs.
struct tStavSpusteni {
    bool Zaskrtnuto = false;  ///< the check mark before the action ran
    bool Povoleno = true;
    bool Shift = false;       ///< Shift held at that moment
    tObsahSchranky Schranka;
};

/// The command an action sends: code and parameter; Kod 0 when it sends none.
struct tPrikazAkce {
    int32_t Kod = 0;
    int32_t Parametr = 0;
    /// The mark the action gives itself before it sends (self-toggling actions).
    bool NovaZaskrtnuti = false;
    bool MeniZaskrtnuti = false;
};
tPrikazAkce PrikazAkce(const tAkceHlavnihoOkna& aAkce, const tStavSpusteni& aStav);

/// The facts of the active view window that the simple enabled rule reads.
struct tStavOkna {
    bool V = false;      ///< a view window is active
    uint8_t Druh = kPudorys;  ///< its kind, one of the kind bits (plan without a window)
    bool S = false;      ///< the selection holds an element
    bool M = false;      ///< the selection holds two or more
};
/// Enabled by the action's simple rule; actions with their own rule
/// (kPovolitZvlastni) give true here and are set by the control-state routine.
bool PovolenoPodlePravidla(const tAkceHlavnihoOkna& aAkce, const tStavOkna& aStav);

/// A menu, popup menu or tool bar by item names. "-" is a separator; other
/// items name an action of the table or, in the main menu, a placeholder
/// that the window fills: "@RecentFiles" (the "Znovu otevřít" submenu),
/// "@Jazyky" (the language submenu), "@Okno" (the window menu's items).
enum class tOblastListu : uint8_t { Nahore, Vlevo, Vpravo };
struct tRozlozeni {
    const char* Jmeno;
    const char* Titulek;
    std::vector<const char*> Polozky;
    tOblastListu Oblast = tOblastListu::Nahore;  ///< where a tool bar docks
};
const std::vector<tRozlozeni>& HlavniMenu();
const std::vector<tRozlozeni>& PopupMenu();
/// The tool bars of the top dock and the icon columns of the side panels.
/// An item "@name" is a multi-purpose button (btObsluha, btnPohledy,
/// btnOblast, btnKotyALegenda) that carries one action at a time, given by
/// TlacitkoVychoziAkce, or the layer box "@eVrstvy".
const std::vector<tRozlozeni>& NastrojoveListy();
/// The action a multi-purpose button carries until the control state sets another.
const char* TlacitkoVychoziAkce(QStringView aTlacitko);
/// The popup of the drop-down part of a multi-purpose button ("" for none).
const char* TlacitkoNabidka(QStringView aTlacitko);
/// Popup menus that open at their button's top-left corner, aligned to their right edge.
bool NabidkaZarovnanaVpravo(QStringView aJmeno);

/// The menu items that act directly and belong to no action list (panel
/// switches, the window menu, the help menu): name, caption, shortcut.
struct tPolozkaMenu {
    const char* Jmeno;
    const char* Titulek;
    const char* Zkratka;
    bool Zaskrtavaci;
};
const std::vector<tPolozkaMenu>& PrimePolozkyMenu();
const tPolozkaMenu* NajdiPrimouPolozku(QStringView aJmeno);

/// A control of the main window other than an action that runs an action or
/// sends a command when clicked (or double-clicked): the status panels, the
/// info panel with its labels, the comment panel.
struct tKlikOvladaciho {
    const char* Ovladaci;  ///< the control's name
    bool Dvojklik;         ///< a double click rather than a click
    const char* Akce;      ///< the action whose handler runs, or ""
    int32_t Kod;           ///< else the command it sends
};
const std::vector<tKlikOvladaciho>& KlikyOvladacich();
/// The row of a control and event; nullptr when the control does nothing then.
const tKlikOvladaciho* NajdiKlikOvladaciho(QStringView aOvladaci, bool aDvojklik);
/// The command of a direction dial button of the plant numbering panel:
/// 1181 with the button's angle (15 degrees times its number 0 to 23).
inline int32_t KodSmeruCislovani() { return 1181; }
