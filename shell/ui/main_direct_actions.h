#pragma once
// The handlers of the main window's actions that act in the window itself:
// new, open and close of projects, the exit, copying the coordinates, the
// plant numbering and GPS panel switches, the folders of the plant CD-ROMs,
// the handbook, the top tool-bar dock and the window menu's list of views. What they need of
// the window and its projects comes in as services.
#include <QByteArray>
#include <QString>
#include <functional>

class QMainWindow;
class QMdiArea;
class tMainActions;

/// The services of the main window that the handlers call.
struct tSluzbyPrimychAkci {
    /// A new empty project in a plan window.
    std::function<void()> NovyProjekt;
    /// True when a project of that file is open (it then comes to the front
    /// after the warning).
    std::function<bool(const QString& aSoubor)> JeSouborJizOtevren;
    /// Opens a project file (FileOpen0 without data).
    std::function<void(const QString& aSoubor)> OtevriProjekt;
    /// Closes the active project (the save question, its windows), then the
    /// control state for no window and the DXF cache clean-up.
    std::function<void()> ZavriAktivniProjekt;
    /// The control state for the active view window (or for none).
    std::function<void()> UpravMenu;
    /// The projects folder and the base folder.
    std::function<QString()> SlozkaProjektu;
    std::function<QString()> ZakladniSlozka;
    /// The text of the coordinates panel.
    std::function<QString()> TextSouradnic;
    /// Starts or stops the location service.
    std::function<void(bool aAktivni)> NastavGpsAktivni;
    /// The folder of a plant CD-ROM collection ("Ostrel", "Orvandis") and
    /// its change (the collection is then marked modified).
    std::function<QString(const QString& aKolekce)> SlozkaCdRom;
    std::function<void(const QString& aKolekce, const QString& aSlozka)> NastavSlozkuCdRom;
    /// The view windows' area: cascade, arranging the minimised windows and
    /// the list of windows under the window menu (may be none; the tiles are
    /// the window's own handlers).
    QMdiArea* Plocha = nullptr;

    /// The open dialog; returns the chosen file or "" (a file dialog by default).
    std::function<QString(const QString& aPocatecniSlozka)> VyberSoubor;
    /// An input box; false on Cancel (the user-interaction service's by default).
    std::function<bool(const QString& aTitulek, const QString& aVyzva, QString& aText)> ZadejText;
};

/// Gives the actions of the main window their direct handlers.
void NastavPrimeAkce(tMainActions& aAkce, QMainWindow& aOkno, tSluzbyPrimychAkci aSluzby);

/// The folder as a CD-ROM collection keeps it: with a trailing "/".
QString SlozkaSOddelovacem(const QString& aSlozka);
