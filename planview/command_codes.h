#pragma once
// The command codes that the main window, the view's keys and some dialogs
// send to the active view window, and the one table that describes them: for
// each code the window kinds it serves, the operation it runs and when the
// main window offers it. The view's dispatcher runs the rows, the main
// window's actions and its control state read them.
#include <cstdint>
#include <optional>

#include "document/view_settings.h"

/// Codes named in the program's own code.
inline constexpr uint32_t kPrikazVlastnosti = 1008;
inline constexpr uint32_t kPrikazDeselect = 1027;
inline constexpr uint32_t kPrvniVlozeni = 1999;
inline constexpr uint32_t kPosledniVlozeni = 2100;
/// The terrain commands whose dialogs the main window opens by the command's code.
inline constexpr uint32_t kPrikazUpravaTerenu = 1036;
inline constexpr uint32_t kPrikazPropojVsechnyBody = 1082;
inline constexpr uint32_t kPrikazNastaveniTerenu = 1106;
inline constexpr uint32_t kPrikazPomocneBodyNaPlatne = 1116;
inline constexpr uint32_t kPrikazHromadnaZmenaVysky = 1117;
inline constexpr uint32_t kPrikazOtocCelyTeren = 1141;
inline constexpr uint32_t kPrikazPosunCelyTeren = 1142;
/// The commands the view's keys, the main window's controls and other windows send.
inline constexpr uint32_t kPrikazZvetsiMeritko = 1003;
inline constexpr uint32_t kPrikazZmensiMeritko = 1004;
inline constexpr uint32_t kPrikazPosunVlevo = 1013;
inline constexpr uint32_t kPrikazPosunVpravo = 1014;
inline constexpr uint32_t kPrikazPosunNahoru = 1015;
inline constexpr uint32_t kPrikazPosunDolu = 1016;
inline constexpr uint32_t kPrikazZmenVelikostOkna = 1026;
inline constexpr uint32_t kPrikazZavriOkno = 1051;
inline constexpr uint32_t kPrikazTerenVPudorysu = 1079;
inline constexpr uint32_t kPrikazTerenVe3D = 1080;
inline constexpr uint32_t kPrikazNastavOvladaciPrvky = 1097;
inline constexpr uint32_t kPrikazPosunVlevoVice = 1099;
inline constexpr uint32_t kPrikazPosunVpravoVice = 1100;
inline constexpr uint32_t kPrikazPosunNahoruVice = 1101;
inline constexpr uint32_t kPrikazPosunDoluVice = 1102;
inline constexpr uint32_t kPrikazVrstvaVybrana = 1114;
inline constexpr uint32_t kPrikazAktivuj = 1115;
inline constexpr uint32_t kPrikazCislovaniUhelVynaseciCary = 1181;
/// The drawing settings, opened on the page of the plan or 3D window, on the age or on the month.
inline constexpr uint32_t kPrikazNastaveniProjektu = 1012;
inline constexpr uint32_t kPrikazNastaveniStari = 1030;
inline constexpr uint32_t kPrikazNastaveniMesice = 1048;
/// The commands that open a settings dialog of the project, which the main window opens by the code.
inline constexpr uint32_t kPrikazZmenVrstvy = 1001;
inline constexpr uint32_t kPrikazZmenRastr = 1005;
inline constexpr uint32_t kPrikazZmenBarvyCary = 1017;
inline constexpr uint32_t kPrikazZmenSadHodnoty = 1019;
inline constexpr uint32_t kPrikazNastavCislovani = 1028;
inline constexpr uint32_t kPrikazInfoOProjektu = 1052;
inline constexpr uint32_t kPrikazNastavStiny = 1053;
inline constexpr uint32_t kPrikazEditPodkladyDxf = 1081;
inline constexpr uint32_t kPrikazZmenPohledy = 1096;
inline constexpr uint32_t kPrikazNastavStdZnacky = 1113;
inline constexpr uint32_t kPrikazZmenOchrannaPasma = 1122;
inline constexpr uint32_t kPrikazEditPodkladyWms = 1124;
inline constexpr uint32_t kPrikazImportovatPodkladyRuian = 1152;
inline constexpr uint32_t kPrikazEditPodkladyGis = 1164;
inline constexpr uint32_t kPrikazZobrazSeznamVsechPrvku = 1194;

/// Window kinds as a set (P plan, L print layout, T terrain, A axonometry, S perspective).
enum tOknaPrikazu : uint8_t {
    kP = 1, kL = 2, kT = 4, kA = 8, kS = 16, k2D = kP | kL | kT, kVse = k2D | kA | kS
};
uint8_t OknoJakoMnozina(tTypOkna aTyp);

/// Bits of the enabled rule that the main window's control state applies to
/// the actions sending a code: the view kinds in which it is offered (any
/// kind when no kind bit is set; the same bits as tOknaPrikazu), a view
/// window, a selection, two or more selected elements. 0: always enabled.
/// kPovolitZvlastni: the control state has a rule of its own; kPovolitNikdy: never.
enum tPovoleniAkce : uint16_t {
    kPudorys = kP, kRozvrzeni = kL, kTeren = kT, kAxonometrie = kA, kPerspektiva = kS, kVsechnyDruhy = kVse,
    kPovolitV = 1u << 5, kPovolitS = 1u << 6, kPovolitM = 1u << 7,
    kPovolitZvlastni = 1u << 8, kPovolitNikdy = 1u << 9
};

class tPohled;
class tProjekt;
class iOknoProjektu;

/// What a command's operation works with: the view window it was sent to,
/// the same window as the project's commands see it, the code and its parameter.
struct tPrikazVOkne {
    tPohled& Okno;
    iOknoProjektu* O;
    uint32_t Kod;
    intptr_t Parametr;
};
/// An operation of the view window itself.
using tOperaceOkna = void (*)(tPrikazVOkne& c);
/// An operation that is a command of the window's project document.
using tOperaceProjektu = void (*)(tProjekt& d, tPrikazVOkne& c);

/// One row of the command table: the code, the window kinds it serves, the
/// name of its operation, the operation (of the window, or of its project
/// document; neither while the operation belongs to a later part of the
/// program, which the window then tells the user) and the enabled rule of
/// the main window's actions that send it.
struct tPrikazTabulky {
    uint32_t Kod;
    uint8_t Okna;
    const char* Operace;
    tOperaceOkna OperaceOkna;
    tOperaceProjektu OperaceProjektu;
    uint16_t Povoleni;
};

/// The row of a general, editing or terrain code; nullptr for a code not in the table.
const tPrikazTabulky* NajdiPrikaz(uint32_t aKod);
/// Every row, ascending by code.
const tPrikazTabulky* PrikazyTabulky(int& aPocet);

/// Where an insertion code may create its element.
enum class tVlozeniOkna : uint8_t { PudorysARozvrzeni, Pudorys, Rozvrzeni };
struct tVlozeniTabulky {
    uint32_t Kod;
    uint16_t KodTypu;
    tVlozeniOkna Okna;
    /// The enabled rule of the main window's actions that send it (tPovoleniAkce bits).
    uint16_t Povoleni = 0;
};
/// The element type code an insertion code creates in a window kind; 0 when none.
uint16_t KodTypuProVlozeni(uint32_t aKod, tTypOkna aTyp);
const tVlozeniTabulky* VlozeniTabulky(int& aPocet);
/// The enabled rule of a general or an insertion code; nullopt for a code in neither table.
std::optional<uint16_t> PovoleniPrikazu(uint32_t aKod);
/// The window kinds (tOknaPrikazu bits) in which a general or an insertion
/// code does something; 0 for a code in neither table.
uint8_t OknaPrikazu(uint32_t aKod);
