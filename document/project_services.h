#pragma once
// What the project document needs of the subsystems above it, as interfaces
// each of them installs at start-up: the plant table of the databank, the
// program's user textures, the main window (save dialog, recent files,
// status bar, menus, its windows) and the folders and settings of the
// configuration (read at each use). The start-up checks that each one is
// installed; in a bare model the defaults apply: no plant table (a project
// file cannot be read or written), no user textures, no folders, and the
// save dialog answers with the notice that it is not there.
#include <QString>
#include <memory>
#include <optional>

#include "document/plant_numbering_settings.h"
#include "document/plant_numbers.h"

class tStream;
class tProjekt;
class tPrevodDrevin;
class tPrevodRostlinRozhrani;
class tDrevinyMale;
class tDefiniceVlastnichTextur;
class tRostlinaObj;

/// The plant table the project file stores (item of the body after the
/// mulch material), reached through the plant databank, which installs it.
class iTabulkaRostlinProjektu {
public:
    virtual ~iTabulkaRostlinProjektu() = default;
    /// The project's own small plant bank, created with the project (none by default).
    virtual std::shared_ptr<tDrevinyMale> VytvorDrevinyMale() { return nullptr; }
    /// A new empty table over the program's databank and the small bank;
    /// nullptr when there is no databank.
    virtual std::shared_ptr<tPrevodDrevin> VytvorPrevod(tDrevinyMale* aMala) { return nullptr; }
    virtual void Put(const tPrevodDrevin& aPrevod, tStream& s) {}
    /// Reads a table; refills the small bank from the stored records.
    virtual void Get(tPrevodDrevin& aPrevod, tStream& s) {}
    /// Reads the plant table of a first-generation project (no records).
    virtual void ImportZeStareVerze_Get(tPrevodDrevin& aPrevod, tStream& s) {}
    /// Maps the stored references to the current databank.
    virtual void NajdiNoveIndexy(tPrevodDrevin& aPrevod) {}
    /// The table as the legend's records see it (kept no longer than the table).
    virtual std::shared_ptr<tPrevodRostlinRozhrani> Rozhrani(tPrevodDrevin& aPrevod) { return nullptr; }
    /// Whether the plant data leaves its element out of plant lists and the numbering.
    virtual bool VynechatZeSeznamu(const tRostlinaObj* aRostlina) { return false; }
    /// How many photos attached to the plant name the file (case ignored).
    virtual int PocetOdkazuNaFotografii(const tRostlinaObj* aRostlina, const QString& aNazevSouboru) { return 0; }
    /// The databank's side of the numbering order (names and categories).
    virtual tPoradiCislovaniRostlin PoradiCislovani(const tDrevinyMale* aMala) { return {}; }
    /// The name a plant's abbreviation is made of under the numbering
    /// settings (national or Latin, cultivar and species name left out as
    /// they ask); none when the databank does not hold the plant.
    virtual std::optional<QString> NazevProZkratku(int16_t aRost, const tCislovaniRostlin& aCislovani,
                                                   const tDrevinyMale* aMala) {
        return std::nullopt;
    }
};

/// The program's user textures, as the texture catalogue keeps them.
class iTexturyProjektu {
public:
    virtual ~iTexturyProjektu() = default;
    /// The program-wide set of user texture definitions (none: empty).
    virtual const tDefiniceVlastnichTextur* ProgramoveTextury() { return nullptr; }
    /// Adds the textures of a project's own set to the texture catalogue.
    virtual void DoplnDoTextur(const tDefiniceVlastnichTextur& aVlastni) {}
};

/// The main window as the project sees it; the main window installs it.
class iHlavniOknoProjektu {
public:
    virtual ~iHlavniOknoProjektu() = default;
    /// The save dialog: initial folder and file name; false when cancelled.
    /// By default the notice that there is no dialog, and Cancel.
    virtual bool DejNazevProUlozeni(const QString& aSlozka, const QString& aNazev, QString& aZvoleny);
    /// Puts a file at the top of the recent-files list.
    virtual void PridejDoPoslednich(const QString& aSoubor) {}
    /// The project's modified state changed: the status bar shows it.
    virtual void ZobrazStav(tProjekt* aProjekt) {}
    /// An operation ended: menus and actions are refreshed.
    virtual void KonecOperace(tProjekt* aProjekt) {}
    /// The project is being destroyed: the information panel lets go of it.
    virtual void ProjektZanika(tProjekt* aProjekt) {}
    /// Before the project is written: its window records take the live
    /// windows' state (number, scale, centre, window state and bounds).
    virtual void AktualizujZaznamyOken(tProjekt* aProjekt) {}
    /// The project's file name changed: every window of it gets its caption again.
    virtual void PojmenujOkna(tProjekt* aProjekt) {}
    /// The project was allowed to close: all its view windows close, and the
    /// last one frees the project once the event loop deletes it.
    virtual void ZavriOkna(tProjekt* aProjekt) {}
};

/// Folders and configuration values the project reads, at each use.
class iNastaveniProjektu {
public:
    virtual ~iNastaveniProjektu() = default;
    /// "Projekt.dat" lives here.
    virtual QString SlozkaDat() const { return {}; }
    /// Initial folder of the save dialog for a new project.
    virtual QString SlozkaProjektu() const { return {}; }
    /// Autosave copies go here (none: no autosave).
    virtual QString SlozkaAutosave() const { return {}; }
    /// The configured folder of photos attached to elements (relative to the
    /// project's folder).
    virtual QString SlozkaFotografieKPrvku() const { return QStringLiteral("Fotografie"); }
    /// The resolution the PDF export dialog starts with (dpi).
    virtual int32_t PdfRozliseni() const { return 600; }
    /// The resolution the layout print dialog starts with (dpi).
    virtual int32_t TiskRozliseni() const { return 600; }
    /// Whether the print resolution is lowered to a printer's own.
    virtual bool TiskRozliseniZmensovat() const { return true; }
};

/// The installed services (or their defaults).
iTabulkaRostlinProjektu& TabulkaRostlinProjektu();
iTexturyProjektu& TexturyProjektu();
iHlavniOknoProjektu& HlavniOknoProjektu();
const iNastaveniProjektu& NastaveniProjektu();
/// Installs a service (not owned); nullptr puts the default back.
void InstalujTabulkuRostlinProjektu(iTabulkaRostlinProjektu* aSluzba);
void InstalujTexturyProjektu(iTexturyProjektu* aSluzba);
void InstalujHlavniOknoProjektu(iHlavniOknoProjektu* aSluzba);
void InstalujNastaveniProjektu(const iNastaveniProjektu* aSluzba);
