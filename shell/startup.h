#pragma once
// The model side of the program's start: the folders and the ini file, the
// configuration, and the program-wide data the rest of the program works
// against (plant databank, user notes, user textures, the used materials,
// colours and hatchings), with the services the project document needs.
// The windows are the main window's (shell/ui/program.h).
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class tConfig;
class tDreviny;
class tVlastniUdajeORostlinach;
class tDefiniceVlastnichTextur;

/// The program-wide data loaded at start and freed when the program ends.
struct tProgramovaData {
    std::unique_ptr<tDreviny> Dreviny;
    std::unique_ptr<tVlastniUdajeORostlinach> Poznamky;
    std::unique_ptr<tDefiniceVlastnichTextur> VlastniTextury;
};
tProgramovaData& ProgramovaData();

/// Before the single-instance check: the base and system folders from the
/// program's folder, "Quv.ini", the "/C" folder, the element core's state and
/// a configuration with its defaults. aArgumenty: without the program name.
void InicializujProgram(const QString& aSlozkaProgramu, const QStringList& aArgumenty);
/// "Config.dat" (silently), then the textures, data, autosave and projects
/// folders, and the folders the project document uses.
void NactiKonfiguraciASlozky(const QStringList& aArgumenty);
/// Gives the plan views, the drawing layer and the guide lines the configured
/// tolerances, tools, line widths, monitor width, colour schemes and limits
/// (again after the settings dialog has replaced the configuration).
void NastavPohledyZKonfigurace();
/// What a confirmed program settings dialog does with the configuration it
/// built: installs aNova in place of the current one, gives the views and the
/// drawing layer its settings, drops every full texture picture when their
/// size limit changed, gives the edited-texture cache the new limit (and
/// empties it when the size limit changed or the cache became smaller), and
/// writes "Config.dat" when the configuration is saved automatically. The
/// view windows' own step is the dialog's. Nothing for nullptr.
void PouzijPotvrzenouKonfiguraci(std::unique_ptr<tConfig> aNova);
/// The data of the start, in order: NactiDataProCteni, then
/// NactiDataKresleni. A plant databank that cannot be opened is shown and
/// raised (the start ends); an optional file that is damaged is reported and
/// skipped.
void NactiProgramovaData();
/// The first part, all that reading a project takes: the element kinds and
/// the services, the plant bank, the user notes and photos, the textures,
/// the catalogues and lists the elements refer to.
void NactiDataProCteni();
/// The rest, which no reading of a project touches (the drawing, the 3D
/// views and the downloads take it): the hatch patterns, the line types, the
/// manufacturers' catalogue, the vector plant shapes, the plant drawings, the
/// user's plan symbols, the HTTP cache and the WMS servers. The start reads
/// the plan of its command line ahead meanwhile.
void NactiDataKresleni();
/// What the close writes: changed user notes, and the used materials,
/// colours and hatchings every time.
void ZapisUzivatelskaData();
/// Frees the data and the services that refer to it.
void UvolniProgramovaData();

/// The start-up check: every service between the layers has been
/// installed. A gap is shown as an error that names the missing services and
/// written to the message log, and the start ends (tAbort).
void OverSluzby();

/// Loads an optional file with aNacti; a failure is shown as a warning that
/// names the file, and the start goes on without it.
void NactiVolitelnySoubor(const QString& aSoubor, const std::function<void()>& aNacti);
