#pragma once
// What the project document needs of the subsystems above it: the main
// window (save dialog, recent files, status bar, menus), the configured
// folders, the plant table of the databank and the user textures. Each
// subsystem fills its part at start-up; in a bare model (the tests of the
// document) the defaults apply: no dialog (saving under a new name is
// cancelled), no folders, and no user textures.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "document/plant_numbering_settings.h"
#include "document/plant_numbers.h"

class tStream;
class tPrvky;
class tProjekt;
class tPrevodDrevin;
class tPrevodRostlinRozhrani;
class tDrevinyMale;
class tDefiniceVlastnichTextur;

/// The plant table the project file stores (item of the body after the
/// mulch material), reached through the plant databank.
struct tSluzbyTabulkyRostlin {
    /// The project's own small plant bank, created with the project.
    std::function<std::shared_ptr<tDrevinyMale>()> VytvorDrevinyMale;
    /// A new empty table over the program's databank and the small bank.
    std::function<std::shared_ptr<tPrevodDrevin>(tDrevinyMale* aMala)> VytvorPrevod;
    std::function<void(const tPrevodDrevin& aPrevod, tStream& s)> Put;
    /// Reads a table; refills the small bank from the stored records.
    std::function<void(tPrevodDrevin& aPrevod, tStream& s)> Get;
    /// Maps the stored references to the current databank.
    std::function<void(tPrevodDrevin& aPrevod)> NajdiNoveIndexy;
    /// The table as the legend's records see it (kept no longer than the table).
    std::function<std::shared_ptr<tPrevodRostlinRozhrani>(tPrevodDrevin& aPrevod)> Rozhrani;

    /// The databank's side of the numbering order (names and categories).
    std::function<tPoradiCislovaniRostlin(const tDrevinyMale* aMala)> PoradiCislovani;
    /// The name a plant's abbreviation is made of under the numbering
    /// settings (national or Latin, cultivar and species name left out as
    /// they ask); none when the databank does not hold the plant.
    std::function<std::optional<QString>(int16_t aRost, const tCislovaniRostlin& aCislovani,
                                         const tDrevinyMale* aMala)>
        NazevProZkratku;

    bool JeNastaveno() const { return VytvorDrevinyMale && VytvorPrevod && Put && Get && NajdiNoveIndexy; }
};

/// The program's user textures, as the texture catalogue keeps them.
struct tSluzbyTextur {
    /// The program-wide set of user texture definitions (none: empty).
    std::function<const tDefiniceVlastnichTextur*()> ProgramoveTextury;
    /// Adds the textures of a project's own set to the texture catalogue.
    std::function<void(const tDefiniceVlastnichTextur& aVlastni)> DoplnDoTextur;
};

/// The main window and the configuration, as the project sees them.
struct tSluzbyOknaProjektu {
    /// The save dialog: initial folder and file name; false when cancelled.
    std::function<bool(const QString& aSlozka, const QString& aNazev, QString& aZvoleny)> DejNazevProUlozeni;
    /// Puts a file at the top of the recent-files list.
    std::function<void(const QString& aSoubor)> PridejDoPoslednich;
    /// The project's modified state changed: the status bar shows it.
    std::function<void(tProjekt* aProjekt)> ZobrazStav;
    /// An operation ended: menus and actions are refreshed.
    std::function<void(tProjekt* aProjekt)> KonecOperace;
    /// The project is being destroyed: the information panel lets go of it.
    std::function<void(tProjekt* aProjekt)> ProjektZanika;
    /// Before the project is written: its window records take the live
    /// windows' state (number, scale, centre, window state and bounds).
    std::function<void(tProjekt* aProjekt)> AktualizujZaznamyOken;
    /// The project's file name changed: every window of it gets its caption again.
    std::function<void(tProjekt* aProjekt)> PojmenujOkna;
    /// The project was allowed to close: all its view windows close, and the
    /// last one frees the project once the event loop deletes it.
    std::function<void(tProjekt* aProjekt)> ZavriOkna;
};

/// Folders and configuration values the project reads.
struct tNastaveniProjektu {
    QString SlozkaDat;       ///< "Projekt.dat" lives here
    QString SlozkaProjektu;  ///< initial folder of the save dialog for a new project
    QString SlozkaAutosave;  ///< autosave copies go here
    /// The configured folder of photos attached to elements (relative to the
    /// project's folder).
    QString SlozkaFotografieKPrvku = QStringLiteral("Fotografie");
};

struct tSluzbyProjektu {
    tSluzbyTabulkyRostlin Rostliny;
    tSluzbyTextur Textury;
    tSluzbyOknaProjektu Okno;
    tNastaveniProjektu Nastaveni;
};

/// The program-wide record, filled at start-up (tests set and reset it).
tSluzbyProjektu& SluzbyProjektu();
