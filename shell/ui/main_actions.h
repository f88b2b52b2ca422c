#pragma once
// The main window's actions as widgets: one QAction per row of the action
// table (shell/main_action_table.h), the main menu, the popup menus, the tool
// bars of the top dock, the icon columns of the side panels and the
// multi-purpose buttons. A command action sends its code through PosliPrikaz;
// an action that acts directly runs the handler the window gave it by name.
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "shell/main_action_table.h"

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;
class tVrstvyComboBox;

/// Builds and owns (through Qt parents) the actions, menus and tool bars of
/// one main window. Created by the main window's constructor.
class tMainActions : public QObject {
    Q_OBJECT
public:
    explicit tMainActions(QMainWindow* aOkno);
    ~tMainActions() override;

    /// Sends a command code with its parameter to the active view window;
    /// without it (or with no view) a command action does nothing.
    std::function<void(int32_t aKod, int32_t aParametr)> PosliPrikaz;
    /// What the clipboard holds, read by the paste action when it runs (the
    /// program's clipboard by default). A change of the clipboard sends 1097.
    std::function<tObsahSchranky()> ObsahSchranky;
    /// Whether Shift is held now (the user interaction service by default).
    std::function<bool()> ShiftDrzen;

    /// The handler of an action or menu item that acts directly, by its
    /// name; "UpravMenu" names the control-state refresh run before a menu opens.
    void NastavObsluhu(const QString& aJmeno, std::function<void()> aObsluha);

    QAction* Akce(QStringView aJmeno) const;
    QMenu* Nabidka(QStringView aJmeno) const;
    QToolBar* Lista(QStringView aJmeno) const;
    QToolButton* Tlacitko(QStringView aJmeno) const;
    /// Every action of the table, in table order.
    const std::vector<QAction*>& VsechnyAkce() const { return fAkce; }

    /// Runs an action as a click would (also for a disabled one the caller
    /// checked itself): the keys passed on by the views use it.
    void Proved(QStringView aJmeno);
    /// A key that a view window did not use itself; true when it did something.
    bool ZpracujKlavesu(int aKlavesa, Qt::KeyboardModifiers aModifikatory);

    /// Makes a click (or double click) on the control named aOvladaci run
    /// what the control table gives it ("xMeritko", "pInfo", "pKomentar" ...).
    void PripojOvladaci(QWidget* aWidget, const QString& aOvladaci);

    /// Enables every action with a simple rule as the window's facts give it;
    /// the actions with their own rule (kPovolitZvlastni) are left alone for
    /// the control-state routine.
    void UplatniPravidlaPovoleni(const tStavOkna& aStav);

    /// The conifer atlas action's caption: "CD-ROM ", the atlas's title, "...".
    void NastavTitulekAtlasu(const QString& aTitul);

    /// A multi-purpose button takes another action (or none).
    void NastavAkciTlacitka(QStringView aTlacitko, QAction* aAkce);

    /// The five "Znovu otevřít" items, the language submenu, the window menu.
    std::vector<QAction*> RecFile;
    QMenu* mZnovuOtevrit = nullptr;
    QMenu* Jazyky = nullptr;
    QMenu* mOkno = nullptr;
    /// The layer box of the tool bar tbVrstvy.
    tVrstvyComboBox* eVrstvy = nullptr;

protected:
    bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
    void VytvorAkce();
    void VytvorNabidky();
    void VytvorHlavniMenu();
    void VytvorListy();
    void Spust(const tAkceHlavnihoOkna& aRadek, QAction* aAkce, bool aZaskrtnutoPredtim);
    void ZobrazNabidku(const QString& aJmeno, QAction* aAkce);
    QWidget* TlacitkoAkce(QAction* aAkce) const;

    QMainWindow* fOkno;
    std::vector<QAction*> fAkce;
    QHash<QString, QAction*> fPodleJmena;
    QHash<QString, QMenu*> fNabidky;
    QHash<QString, QToolBar*> fListy;
    QHash<QString, QToolButton*> fTlacitka;
    QHash<QString, std::function<void()>> fObsluhy;
    int fPosluchacSchranky = 0;
    QHash<QObject*, QString> fOvladaci;
};
