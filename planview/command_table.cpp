// The command table: one row per general, editing and terrain code with
// the window kinds it serves, its operation and the enabled rule of the main
// window's actions that send it.
#include <algorithm>
#include <iterator>

#include "document/commands/date_time_commands.h"
#include "document/commands/guide_line_dialogs.h"
#include "document/commands/plant_number_entry.h"
#include "document/commands/selection_property_dialogs.h"
#include "document/commands/settings_dialogs.h"
#include "document/commands/transform_dialogs.h"
#include "document/commands/underlay_dialogs.h"
#include "document/element_list.h"
#include "document/project.h"
#include "document/project_clipboard.h"
#include "document/project_command_services.h"
#include "document/project_guide_lines.h"
#include "document/project_plant_numbers.h"
#include "document/project_snapping.h"
#include "dxf/dxf_export.h"
#include "elements/plants/plant_element_support.h"
#include "inventory/plant_overview.h"
#include "geodata/gis_export.h"
#include "inventory/inventory_dialogs.h"
#include "layout/layout_commands.h"
#include "layout/legend_commands.h"
#include "layout/pdf_export.h"
#include "layout/print_layout_sheet.h"
#include "planview/command_codes.h"
#include "planview/handlers_3d.h"
#include "planview/interaction_handlers.h"
#include "planview/terrain_display_commands.h"
#include "planview/text_commands.h"
#include "planview/view.h"
#include "planview/view_3d.h"
#include "pricelists/budget_commands.h"
#include "view3d/saved_views.h"
#include "view3d/view_in_layout.h"

namespace {

/// The two print commands that the general print command hands on to, each written once in its row.
constexpr uint32_t kPrikazTiskRozvrzeni = 1033;
// Both the table row and the call in Tisk use this constant, so the two cannot drift apart. Its
// value also fixes where the row may stand: it lies between 1049 and kPrikazZavriOkno (1051), and
// a value outside that gap would require moving the row to keep the table in order.
constexpr uint32_t kPrikazTisk3D = 1050;

// Builds the text that Tisk shows for a window that is neither a layout nor a 3D view. It tells
// the user the detour to take: place a print area in the plan, create a layout, then add the area
// to it. The menu commands are quoted as plain words that no code ties to the real menu captions,
// so renaming one of those commands means editing this text by hand.
QString ZpravaTiskPudorysu() {
    // The accented literals are decoded explicitly as UTF-8, so this source has to stay saved in
    // that encoding or the message turns into wrong characters. The adjacent pieces are joined by
    // the compiler with nothing between them, which is why each piece that is continued ends with
    // its own space. The two carriage returns separate the instructions from the closing hint
    // about the help.
    return QString::fromUtf8(
               "Půdorys ani modelace terénu není možné tisknout přímo - nejprve musíte do půdorysu umístit prvek "
               "\"Oblast pro tisk\", potom např. příkazem Rozvržení tisku, Nové rozvržení tisku vytvořit "
               "rozvržení tisku a do něj přidat oblast tisku příkazem Rozvržení tisku, Přidat oblast tisku.") +
           QStringLiteral("\r\r") + QString::fromUtf8("Podrobnější vysvětlení naleznete v nápovědě.");
}

// Lets rows 1084 and 1086 serve several window kinds with one code: in an axonometry they start
// the axonometric variant of the scale or pan handler, elsewhere the general one. A perspective
// window answers false here and so falls on the general side, although the enabled rules of both
// rows leave the perspective bit out. Row 1087 needs no such choice because it serves only kA.
bool Axon(const tPrikazVOkne& c) { return c.Okno.TypOkna() == tTypOkna::toAxonometrie; }

// Reports that the window could not carry out the command, giving its code and the operation name
// from its own row. Rows call it when a request to the user interface returns false; a refused
// 1043, for instance, is reported as "VytvorNoveOkno_Axon". The search result is used without a
// null test, so c.Kod must be a code that has a row in kPrikazy. That holds for a row's operation
// that passes on the c it was called with for its own code, but an insertion code such as 2038 has
// no row here and must not be passed.
void ShowNotAvailable(tPrikazVOkne& c) { c.Okno.ShowNotAvailable(c.Kod, NajdiPrikaz(c.Kod)->Operace); }

/// Print goes to the layout's or the 3D view's own print; a plan or a terrain is not printed directly.
void Tisk(tPrikazVOkne& c) {
    // The kind is read once, and the three branches between them cover every value, so the command
    // always has a visible outcome or is handed on. Row 1049 serves kVse for this reason: a plan
    // or a terrain has to reach this function to get the explanation. The operation belongs to the
    // window and not to the project, because its whole work is to look at the window kind and send
    // another command to the same window.
    const tTypOkna typ = c.Okno.TypOkna();
    // Sends the code on instead of calling Tisk_RT directly, so the way a layout is printed stays
    // defined in the row of 1033 alone, where the last argument is false. The variant with true is
    // row 1134, reached through 1133, and is not used from here. The row of 1033 serves only kL,
    // which is the kind tested in this line; the two must be changed together.
    if (typ == tTypOkna::toRozvrzeniTisku) c.Okno.WmCommand(kPrikazTiskRozvrzeni);
    else if (typ == tTypOkna::toAxonometrie || typ == tTypOkna::toPerspektiva) c.Okno.WmCommand(kPrikazTisk3D);
    else c.Okno.Ui->Varovani(ZpravaTiskPudorysu());
}

// Sorted by code. Left, right, horizontal centre, top, bottom, vertical
// centre for 1185..1190; horizontal, vertical, inclined, circle for
// 1135..1138; none, points, straight edges, arc edges for 1700..1703;
// leader lengths of 1 to 6 metres for 1173..1178; automatic, left, centre,
// right for 1206..1209. The argument of 1181 is the dial button's direction,
// of 1182 the turn in degrees.
const tPrikazTabulky kPrikazy[] = {
    {kPrikazZmenVrstvy, kVse, "ZmenVrstvy", nullptr, [](tProjekt& d, tPrikazVOkne& c) { ZmenVrstvy(d, c.O, int(c.Kod)); }, kPovolitV},
    {1002, kVse, "PrepocitejCislaRostlin", nullptr, [](tProjekt& d, tPrikazVOkne&) { d.CislaRostlinProjektu().PrepocitejCislaRostlin(); d.AktualizovatSeznamRostlin(); d.PrekresliVsechny(); }, kPovolitV},
    {kPrikazZvetsiMeritko, kVse, "ZvetsiMeritko", [](tPrikazVOkne& c) { c.Okno.ZvetsiMeritko(); }, nullptr, kPovolitV | kPudorys | kRozvrzeni | kTeren | kAxonometrie},
    {kPrikazZmensiMeritko, kVse, "ZmensiMeritko", [](tPrikazVOkne& c) { c.Okno.ZmensiMeritko(); }, nullptr, kPovolitV | kPudorys | kRozvrzeni | kTeren | kAxonometrie},
    {kPrikazZmenRastr, kVse, "ZmenRastr", nullptr, [](tProjekt& d, tPrikazVOkne& c) { ZmenRastr(d, int(c.Kod)); c.Okno.Ui->UkazStav(); }, kPovolitV},
    {1006, kVse, "VytvorNoveOkno_Pudorys", [](tPrikazVOkne& c) { if (!c.Okno.Ui->VytvorNoveOkno_Pudorys()) ShowNotAvailable(c); }, nullptr, kPovolitV},
    {1007, kVse, "VyberMeritko", [](tPrikazVOkne& c) { c.Okno.VyberMeritko(); }, nullptr, kPovolitV | kPudorys | kRozvrzeni | kTeren | kAxonometrie},
    {1008, kVse, "EDIT", nullptr, [](tProjekt& d, tPrikazVOkne& c) { EDIT(d, c.O); }, kPovolitS},
    {1009, kVse, "Maximalizuj", [](tPrikazVOkne& c) { c.Okno.Ui->Maximalizuj(); }, nullptr, 0},
    {1011, kVse, "ZrusPrvky", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZrusPrvky(c.O, &d.Vyber); }, kPovolitS | kPudorys | kRozvrzeni | kTeren},
    {kPrikazNastaveniProjektu, kVse, "ZmenNastaveni", nullptr, [](tProjekt& d, tPrikazVOkne& c) { ZmenNastaveni(d, int(c.Kod), c.O); c.Okno.Ui->UkazStav(); }, kPovolitV},
    {kPrikazPosunVlevo, kVse, "ScrollBy", [](tPrikazVOkne& c) { c.Okno.ScrollBy(-1, 0, 1); }, nullptr, 0},
    {kPrikazPosunVpravo, kVse, "ScrollBy", [](tPrikazVOkne& c) { c.Okno.ScrollBy(1, 0, 1); }, nullptr, 0},
    {kPrikazPosunNahoru, kVse, "ScrollBy", [](tPrikazVOkne& c) { c.Okno.ScrollBy(0, -1, 1); }, nullptr, 0},
    {kPrikazPosunDolu, kVse, "ScrollBy", [](tPrikazVOkne& c) { c.Okno.ScrollBy(0, 1, 1); }, nullptr, 0},
    {kPrikazZmenBarvyCary, kVse, "ZmenBarvyCary", nullptr, [](tProjekt& d, tPrikazVOkne& c) { ZmenBarvyCary(d, int(c.Kod)); }, kPovolitV},
    {1018, kVse, "EditBarvaCara", nullptr, [](tProjekt& d, tPrikazVOkne& c) { EditBarvaCara(d, c.O); }, kPovolitS},
    {kPrikazZmenSadHodnoty, kVse, "ZmenSadHodnoty", nullptr, [](tProjekt& d, tPrikazVOkne& c) { ZmenSadHodnoty(d, int(c.Kod)); }, kPovolitV},
    {1020, kVse, "Uloz", [](tPrikazVOkne& c) { c.Okno.Projekt->Uloz(false); }, nullptr, kPovolitV},
    {1021, kVse, "Uloz", [](tPrikazVOkne& c) { c.Okno.Projekt->Uloz(true); }, nullptr, kPovolitV},
    {1022, kVse, "Zavri", [](tPrikazVOkne& c) { c.Okno.Projekt->Zavri(); }, nullptr, 0},
    {1023, k2D, "CopyToClipboard", nullptr, [](tProjekt& d, tPrikazVOkne&) { d.SchrankaProjektu().CopyToClipboard(); }, kPovolitS | kPudorys | kRozvrzeni | kTeren},
    {1024, k2D, "CutToClipboard", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.SchrankaProjektu().CutToClipboard(c.O); }, kPovolitS | kPudorys | kRozvrzeni | kTeren},
    {1025, k2D, "PasteFromClipboard", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.SchrankaProjektu().PasteFromClipboard(c.O); }, kPovolitZvlastni},
    {kPrikazZmenVelikostOkna, kVse, "ZmenVelikostOkna", [](tPrikazVOkne& c) { c.Okno.Ui->ZmenVelikostOkna(); }, nullptr, 0},
    {1027, kVse, "Deselect", [](tPrikazVOkne& c) { c.Okno.Projekt->Deselect(&c.Okno); }, nullptr, kPovolitS | kPudorys | kRozvrzeni | kTeren},
    {kPrikazNastavCislovani, kVse, "NastavCislovani", nullptr, [](tProjekt& d, tPrikazVOkne& c) { NastavCislovani(d, int(c.Kod)); }, kPovolitV},
    {1029, kVse, "PrepocitejCislaRostlin", nullptr, [](tProjekt& d, tPrikazVOkne&) { d.CislaRostlinProjektu().PrepocitejCislaRostlin(); d.AktualizovatSeznamRostlin(); d.PrekresliVsechny(); }, kPovolitV},
    {kPrikazNastaveniStari, kVse, "ZmenNastaveni", nullptr, [](tProjekt& d, tPrikazVOkne& c) { ZmenNastaveni(d, int(c.Kod), c.O); c.Okno.Ui->UkazStav(); }, 0},
    {1031, kVse, "VytvorNoveOkno_RT", nullptr, [](tProjekt& d, tPrikazVOkne& c) { if (tRozvrzeniTisku* rt = NoveRozvrzeni(d)) c.Okno.Ui->OtevriOknoRozvrzeni(rt); }, kPovolitV},
    {1032, kL, "Edit_RT", nullptr, [](tProjekt& d, tPrikazVOkne& c) { Edit_RT(d, c.O); }, kPovolitV | kRozvrzeni},
    {kPrikazTiskRozvrzeni, kL, "Tisk_RT", nullptr, [](tProjekt& d, tPrikazVOkne& c) { Tisk_RT(d, c.O, false); }, 0},
    {1034, kVse, "PRACE_RT", nullptr, [](tProjekt& d, tPrikazVOkne& c) { if (tRozvrzeniTisku* rt = PRACE_RT(d)) c.Okno.Ui->OtevriOknoRozvrzeni(rt); }, kPovolitV},
    {kPrikazUpravaTerenu, kVse, "Edit_Teren", nullptr, [](tProjekt& d, tPrikazVOkne& c) { Edit_Teren(d, c.O, c.Kod); }, 0},
    {1038, kVse, "ZobrazLegendu", nullptr, [](tProjekt& d, tPrikazVOkne&) { ZobrazLegendu(d); }, kPovolitV},
    {1039, kVse, "EditVrstva", nullptr, [](tProjekt& d, tPrikazVOkne& c) { EditVrstva(d, c.O); }, kPovolitS},
    {1041, k2D, "Duplikovat", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.SchrankaProjektu().Duplikovat(c.O); }, kPovolitS | kPudorys | kRozvrzeni | kTeren},
    {1042, kP | kT, "UkazPohled", nullptr, [](tProjekt& d, tPrikazVOkne& c) { if (!c.Okno.Ui->VytvorNoveOkno3D(d.LastPerspektiva)) ShowNotAvailable(c); }, 0},
    {1043, kVse, "VytvorNoveOkno_Axon", [](tPrikazVOkne& c) { if (!c.Okno.Ui->VytvorNoveOkno3D(false)) ShowNotAvailable(c); }, nullptr, kPovolitV},
    {1044, kVse, "ZmenDatum", nullptr, [](tProjekt& d, tPrikazVOkne&) { ZmenDatum(d, 1, 0); }, kPovolitV},
    {1045, kVse, "ZmenDatum", nullptr, [](tProjekt& d, tPrikazVOkne&) { ZmenDatum(d, -1, 0); }, kPovolitV},
    {1046, kVse, "ZmenDatum", nullptr, [](tProjekt& d, tPrikazVOkne&) { ZmenDatum(d, 0, 1); }, kPovolitV},
    {1047, kVse, "ZmenDatum", nullptr, [](tProjekt& d, tPrikazVOkne&) { ZmenDatum(d, 0, -1); }, kPovolitV},
    {kPrikazNastaveniMesice, kVse, "ZmenNastaveni", nullptr, [](tProjekt& d, tPrikazVOkne& c) { ZmenNastaveni(d, int(c.Kod), c.O); c.Okno.Ui->UkazStav(); }, 0},
    {1049, kVse, "Tisk", &Tisk, nullptr, kPovolitV},
    {kPrikazTisk3D, kA | kS, "Tisk_3D", [](tPrikazVOkne& c) { if (!c.Okno.Ui->Tiskni3D()) ShowNotAvailable(c); }, nullptr, 0},
    {kPrikazZavriOkno, kVse, "Zavri okno", [](tPrikazVOkne& c) { c.Okno.Ui->Zavri(); }, nullptr, 0},
    {kPrikazInfoOProjektu, kVse, "InfoOProjektu", nullptr, [](tProjekt& d, tPrikazVOkne& c) { InfoOProjektu(d, int(c.Kod)); }, kPovolitV},
    {kPrikazNastavStiny, kVse, "NastavStiny", nullptr, [](tProjekt& d, tPrikazVOkne& c) { NastavStiny(d, int(c.Kod)); }, kPovolitV},
    {1054, kL, "RT_NASTAVZOBRAZENIPRVKU", nullptr, [](tProjekt& d, tPrikazVOkne& c) { RT_NastavZobrazeniPrvku(d, c.O, false); }, kPovolitV | kRozvrzeni},
    {1055, kL, "RT_NASTAVZOBRAZENIPRVKU", nullptr, [](tProjekt& d, tPrikazVOkne& c) { RT_NastavZobrazeniPrvku(d, c.O, true); }, kPovolitV | kRozvrzeni},
    {1056, kVse, "TEREN_NASTAVZOBRAZENIPRVKU", PrepniZobrazeniTerenu, nullptr, 0},
    {1057, kVse, "TEREN_NASTAVZOBRAZENIPRVKU", PrepniZobrazeniTerenu, nullptr, 0},
    {1058, kVse, "TEREN_NASTAVZOBRAZENIBODU", PrepniZobrazeniTerenu, nullptr, 0},
    {1059, kVse, "TEREN_NASTAVZOBRAZENIBODU", PrepniZobrazeniTerenu, nullptr, 0},
    {1060, kVse, "TEREN_NASTAVZOBRAZENIUSECEK", PrepniZobrazeniTerenu, nullptr, 0},
    {1061, kVse, "TEREN_NASTAVZOBRAZENIUSECEK", PrepniZobrazeniTerenu, nullptr, 0},
    {1062, kVse, "TEREN_NASTAVZOBRAZENIPRICEK", PrepniZobrazeniTerenu, nullptr, 0},
    {1063, kVse, "TEREN_NASTAVZOBRAZENIPRICEK", PrepniZobrazeniTerenu, nullptr, 0},
    {1064, kVse, "Select_Viditelne", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.Select_Viditelne(c.O); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1065, kVse, "Select_PracovniVrstvu", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.Select_PracovniVrstvu(c.O); }, kPovolitV | kPudorys | kRozvrzeni},
    {1066, kVse, "TEREN_NASTAVZOBRAZENIPRECHODU", PrepniZobrazeniTerenu, nullptr, 0},
    {1067, kVse, "TEREN_NASTAVZOBRAZENIPRECHODU", PrepniZobrazeniTerenu, nullptr, 0},
    {1068, kVse, "TEREN_NASTAVZOBRAZENIMRIZKY", PrepniZobrazeniTerenu, nullptr, 0},
    {1069, kVse, "TEREN_NASTAVZOBRAZENIMRIZKY", PrepniZobrazeniTerenu, nullptr, 0},
    {1070, kVse, "TEREN_NASTAVZOBRAZENIVRSTEVNIC", PrepniZobrazeniTerenu, nullptr, 0},
    {1071, kVse, "TEREN_NASTAVZOBRAZENIVRSTEVNIC", PrepniZobrazeniTerenu, nullptr, 0},
    {1072, kP | kL, "NajitText", nullptr, [](tProjekt& d, tPrikazVOkne& c) { NajitText(d, c.O); }, kPovolitV | kPudorys | kRozvrzeni},
    {1073, kVse, "PrenestDoPopredi", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.PrenestDoPopredi(c.O); }, kPovolitS},
    {1074, kVse, "PrenestDoPozadi", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.PrenestDoPozadi(c.O); }, kPovolitS},
    {1075, kVse, "Undo", [](tPrikazVOkne& c) { c.Okno.Projekt->Undo(c.Okno); }, nullptr, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1076, kVse, "Redo", [](tPrikazVOkne& c) { c.Okno.Projekt->Redo(c.Okno); }, nullptr, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1077, kVse, "ZmenCas", nullptr, [](tProjekt& d, tPrikazVOkne&) { ZmenCas(d, 30); }, kPovolitV},
    {1078, kVse, "ZmenCas", nullptr, [](tProjekt& d, tPrikazVOkne&) { ZmenCas(d, -30); }, kPovolitV},
    {kPrikazTerenVPudorysu, kVse, "TEREN_NASTAVZOBRAZENITERENU", PrepniZobrazeniTerenu, nullptr, 0},
    {kPrikazTerenVe3D, kVse, "TEREN_NASTAVZOBRAZENITERENU", PrepniZobrazeniTerenu, nullptr, 0},
    {kPrikazEditPodkladyDxf, kVse, "EditPodkladyDxf", nullptr, [](tProjekt& d, tPrikazVOkne& c) { EditPodkladyDxf(d, c.O, int(c.Kod)); }, kPovolitV},
    {kPrikazPropojVsechnyBody, kT, "PropojVsechnyBody", nullptr, [](tProjekt& d, tPrikazVOkne& c) { OtevriDialogNastaveni(d, c.O, c.Kod); }, 0},
    {1083, kA | kS | kL, "ExportObrazku", nullptr, [](tProjekt& d, tPrikazVOkne& c) { if (c.Okno.JeRozvrzeni()) ExportObrazku_RT(d, c.O); else if (!c.Okno.Ui->ExportujObrazek()) ShowNotAvailable(c); }, kPovolitV | kRozvrzeni | kAxonometrie | kPerspektiva},
    {1084, kVse, "tZmenaMeritka", [](tPrikazVOkne& c) { c.Okno.NovaObsluha = Axon(c) ? &tZmenaMeritkaAxonometrie::Vytvor : &tZmenaMeritka::Vytvor; }, nullptr, kPovolitV | kPudorys | kRozvrzeni | kTeren | kAxonometrie},
    {1085, k2D, "tMereniVzdalenosti", [](tPrikazVOkne& c) { c.Okno.NovaObsluha = &tMereniVzdalenosti::Vytvor; }, nullptr, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1086, kVse, "tPosunVykresu", [](tPrikazVOkne& c) { c.Okno.NovaObsluha = Axon(c) ? &tPosunVykresuAxonometrie::Vytvor : &tPosunVykresu::Vytvor; }, nullptr, kPovolitV | kPudorys | kRozvrzeni | kTeren | kAxonometrie},
    {1087, kA, "tOtaceniAxonometrie", [](tPrikazVOkne& c) { c.Okno.NovaObsluha = &tOtaceniAxonometrie::Vytvor; }, nullptr, kPovolitV | kAxonometrie},
    {1088, kVse, "PodkladyProRozpocet", nullptr, [](tProjekt& d, tPrikazVOkne& c) { PodkladyProRozpocet(d, c.O); }, kPovolitV | kPudorys},
    {1089, kVse, "EditUhel", nullptr, [](tProjekt& d, tPrikazVOkne& c) { EditUhel(d, c.O); }, kPovolitS},
    {1090, kT, "ImportJtsk", nullptr, [](tProjekt& d, tPrikazVOkne& c) { DialogyGeodat().ImportJtsk(d, c.O); }, kPovolitV | kTeren},
    // The OpenGL information belongs to the 3D windows, which are not in the program yet.
    {1091, kVse, "OpenGl_Info", [](tPrikazVOkne& c) { if (!c.Okno.Ui->UkazInformaceOpenGl()) ShowNotAvailable(c); }, nullptr, kPovolitV},
    {1092, kVse, "VytvorNoveOkno_Persp", [](tPrikazVOkne& c) { if (!c.Okno.Ui->VytvorNoveOkno3D(true)) ShowNotAvailable(c); }, nullptr, kPovolitV},
    {1093, kS, "tOtaceniPerspektiva", [](tPrikazVOkne& c) { c.Okno.NovaObsluha = &tOtaceniPerspektiva::Vytvor; }, nullptr, kPovolitV | kPerspektiva},
    {1095, kA | kS, "NastavAxonometrii", [](tPrikazVOkne& c) { if (!c.Okno.Ui->NastavZobrazeni3D()) ShowNotAvailable(c); }, nullptr, kPovolitV | kAxonometrie | kPerspektiva},
    // A layout window inserts a saved view on its sheet instead.
    {kPrikazZmenPohledy, kVse, "ZmenPohledy", nullptr, [](tProjekt& d, tPrikazVOkne& c) { if (c.Okno.JeRozvrzeni()) c.Okno.WmCommand(2038); else ZmenPohledy(d, c.O, int(c.Kod)); }, 0},
    {kPrikazNastavOvladaciPrvky, kVse, "NastavOvladaciPrvky", [](tPrikazVOkne& c) { c.Okno.Ui->ObnovOvladaciPrvky(); }, nullptr, 0},
    {kPrikazPosunVlevoVice, kVse, "ScrollBy", [](tPrikazVOkne& c) { c.Okno.ScrollBy(-1, 0, 10); }, nullptr, 0},
    {kPrikazPosunVpravoVice, kVse, "ScrollBy", [](tPrikazVOkne& c) { c.Okno.ScrollBy(1, 0, 10); }, nullptr, 0},
    {kPrikazPosunNahoruVice, kVse, "ScrollBy", [](tPrikazVOkne& c) { c.Okno.ScrollBy(0, -1, 10); }, nullptr, 0},
    {kPrikazPosunDoluVice, kVse, "ScrollBy", [](tPrikazVOkne& c) { c.Okno.ScrollBy(0, 1, 10); }, nullptr, 0},
    {1103, kT, "ExportJtsk", nullptr, [](tProjekt& d, tPrikazVOkne& c) { DialogyGeodat().ExportJtsk(d, c.O); }, kPovolitV | kTeren},
    {1104, kL, "AKTUALIZUJNAHLEDY_RT", nullptr, [](tProjekt& d, tPrikazVOkne&) { ZrusNahledyPohleduVTisku(d); d.PrekresliVsechny(); }, kPovolitV | kRozvrzeni},
    {1105, kVse, "Export_Dxf", nullptr, [](tProjekt& d, tPrikazVOkne& c) { Export_Dxf(d, c.O); }, kPovolitV},
    {kPrikazNastaveniTerenu, kVse, "NASTAVTEREN", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.Deselect(c.O); NASTAVTEREN(d, c.O, c.Kod); }, kPovolitV},
    {1107, kP, "ImportInventarizace", nullptr, [](tProjekt& d, tPrikazVOkne& c) { DialogyInventarizace().ImportInventarizace(d, c.O); }, kPovolitV | kPudorys},
    {1108, kVse, "InventarizaceZobraz", nullptr, [](tProjekt& d, tPrikazVOkne&) { DialogyInventarizace().InventarizaceZobraz(d); }, kPovolitV},
    {1109, kVse, "RostlinyPrehled", nullptr, [](tProjekt& d, tPrikazVOkne& c) { OtevriPrehledRostlin(d, c.O); }, kPovolitV},
    {1110, kVse, "UkazVybranePrvky", [](tPrikazVOkne& c) { c.Okno.UkazVybranePrvky(); }, nullptr, kPovolitS | kPudorys | kRozvrzeni | kTeren},
    {1111, kVse, "TEREN_NASTAVZOBRAZENIVYKOPU", PrepniZobrazeniTerenu, nullptr, 0},
    {1112, kVse, "TEREN_NASTAVZOBRAZENIVYKOPU", PrepniZobrazeniTerenu, nullptr, 0},
    {kPrikazNastavStdZnacky, kVse, "NastavStdZnacky", nullptr, [](tProjekt& d, tPrikazVOkne& c) { NastavStdZnacky(d, int(c.Kod)); }, kPovolitV},
    {kPrikazVrstvaVybrana, kVse, "VrstvaVybrana", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.VrstvaVybrana(c.O, c.Okno.Ui->VybranaVrstva()); c.Okno.Ui->AktivujAFocus(); }, 0},
    {kPrikazAktivuj, kVse, "Aktivuj", [](tPrikazVOkne& c) { c.Okno.Ui->AktivujAFocus(); }, nullptr, 0},
    {kPrikazPomocneBodyNaPlatne, kT, "PomocneBodyNaPlatne", nullptr, [](tProjekt& d, tPrikazVOkne& c) { OtevriDialogNastaveni(d, c.O, c.Kod); }, 0},
    {kPrikazHromadnaZmenaVysky, kT, "HromadnaZmenaVysky", nullptr, [](tProjekt& d, tPrikazVOkne& c) { OtevriDialogNastaveni(d, c.O, c.Kod); }, 0},
    {1118, k2D, "tObsluhaObdelnikovyVyber", [](tPrikazVOkne& c) { c.Okno.NovaObsluha = &tObsluhaObdelnikovyVyber::Vytvor; }, nullptr, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1119, kL, "Prizpusob_RT", nullptr, [](tProjekt& d, tPrikazVOkne& c) { Prizpusob_RT(d, c.O); }, kPovolitV | kRozvrzeni},
    {1120, kVse, "NastavOznaceniZavlah", nullptr, [](tProjekt& d, tPrikazVOkne&) { NastavOznaceniZavlah(d); }, kPovolitV},
    {1121, kVse, "SeznamZavlah", nullptr, [](tProjekt& d, tPrikazVOkne&) { SeznamZavlah(d); }, kPovolitV},
    {kPrikazZmenOchrannaPasma, kVse, "ZmenOchrannaPasma", nullptr, [](tProjekt& d, tPrikazVOkne& c) { ZmenOchrannaPasma(d, int(c.Kod)); }, kPovolitV},
    {1123, kVse, "ZkontrolujVsechnyPrvky", nullptr, [](tProjekt& d, tPrikazVOkne&) { d.ZkontrolujVsechnyPrvky(); }, kPovolitV},
    {kPrikazEditPodkladyWms, kVse, "EditPodkladyWms", nullptr, [](tProjekt& d, tPrikazVOkne& c) { EditPodkladyWms(d, c.O, int(c.Kod)); }, kPovolitV},
    {1125, kVse, "NastavFormatSouradnic", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.NastavFormatSouradnic(c.O, tFormatSouradnic::souLokalni); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1126, kVse, "NastavFormatSouradnic", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.NastavFormatSouradnic(c.O, tFormatSouradnic::souJtsk); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1127, kVse, "NastavFormatSouradnic", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.NastavFormatSouradnic(c.O, tFormatSouradnic::souWgs84); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1128, kVse, "PosunRastr", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.PosunRastr(c.O, true); }, kPovolitV | kPudorys | kTeren},
    {1129, kVse, "PosunRastr", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.PosunRastr(c.O, false); }, kPovolitV | kPudorys | kTeren},
    {1130, kVse, "NastavFormatSouradnic", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.NastavFormatSouradnic(c.O, tFormatSouradnic::souUtm); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1131, kVse, "Select_StejneRostliny", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.Select_StejneRostliny(c.O); }, kPovolitS | kPudorys | kRozvrzeni},
    {1132, kVse, "PrvekRucneZadatCislo", nullptr, [](tProjekt& d, tPrikazVOkne& c) { PrvekRucneZadatCislo(d, c.O); }, kPovolitS | kPudorys},
    {1133, kL, "Tisk_RT", [](tPrikazVOkne& c) { c.Okno.WmCommand(1134); }, nullptr, kPovolitV | kRozvrzeni},
    {1134, kL, "Tisk_RT", nullptr, [](tProjekt& d, tPrikazVOkne& c) { Tisk_RT(d, c.O, true); }, 0},
    {1135, kVse, "PridejVodiciCaru", nullptr, [](tProjekt& d, tPrikazVOkne& c) { PridejVodiciCaru(d, c.O, int(c.Kod - 1135)); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1136, kVse, "PridejVodiciCaru", nullptr, [](tProjekt& d, tPrikazVOkne& c) { PridejVodiciCaru(d, c.O, int(c.Kod - 1135)); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1137, kVse, "PridejVodiciCaru", nullptr, [](tProjekt& d, tPrikazVOkne& c) { PridejVodiciCaru(d, c.O, int(c.Kod - 1135)); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1138, kVse, "PridejVodiciCaru", nullptr, [](tProjekt& d, tPrikazVOkne& c) { PridejVodiciCaru(d, c.O, int(c.Kod - 1135)); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1139, kVse, "OdstranVodiciCary", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.VodiciCaryProjektu().OdstranVodiciCary(c.O); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1140, kVse, "VodiciCaryPrepniPrichytavani", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.VodiciCaryProjektu().VodiciCaryPrepniPrichytavani(c.O); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {kPrikazOtocCelyTeren, kT, "OtocCelyTeren", nullptr, [](tProjekt& d, tPrikazVOkne& c) { OtevriDialogNastaveni(d, c.O, c.Kod); }, 0},
    {kPrikazPosunCelyTeren, kT, "PosunCelyTeren", nullptr, [](tProjekt& d, tPrikazVOkne& c) { OtevriDialogNastaveni(d, c.O, c.Kod); }, 0},
    {1143, kVse, "Teren_NastavZobrazeniVyskyBodu", PrepniZobrazeniTerenu, nullptr, 0},
    {1144, kVse, "Teren_NastavZobrazeniVyskyBodu", PrepniZobrazeniTerenu, nullptr, 0},
    {1145, kVse, "Teren_NastavZobrazeniPoznamkyBodu", PrepniZobrazeniTerenu, nullptr, 0},
    {1146, kVse, "Teren_NastavZobrazeniPoznamkyBodu", PrepniZobrazeniTerenu, nullptr, 0},
    {1147, kVse, "PosunPrvku", nullptr, [](tProjekt& d, tPrikazVOkne& c) { PosunPrvku(d, c.O); }, kPovolitS},
    {1148, kVse, "VynutTypAkce", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.VynutTypAkce(c.O, tTypAkce::aPresun); }, kPovolitS | kPudorys | kRozvrzeni},
    {1149, kVse, "VynutTypAkce", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.VynutTypAkce(c.O, tTypAkce::aBodPresun); }, kPovolitS | kPudorys | kRozvrzeni},
    {1150, kVse, "VynutTypAkce", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.VynutTypAkce(c.O, tTypAkce::aBodNovy); }, kPovolitS | kPudorys | kRozvrzeni},
    {1151, kVse, "ZmenaVelikostiPrvku", nullptr, [](tProjekt& d, tPrikazVOkne& c) { ZmenaVelikostiPrvku(d, c.O); }, kPovolitS},
    {kPrikazImportovatPodkladyRuian, kVse, "ImportovatPodkladyRuian", nullptr, [](tProjekt& d, tPrikazVOkne& c) { ImportovatPodkladyRuian(d, c.O, int(c.Kod)); }, 0},
    {1153, kVse, "OtocVodiciCaru", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.VodiciCaryProjektu().OtocVodiciCaru(c.O); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1154, kVse, "PrichytavatVrcholPrepni", nullptr, [](tProjekt& d, tPrikazVOkne&) { d.PrichytavaniProjektu().PrichytavatVrcholPrepni(); }, kPovolitV},
    {1155, kVse, "PrichytavatObloukPrepni", nullptr, [](tProjekt& d, tPrikazVOkne&) { d.PrichytavaniProjektu().PrichytavatObloukPrepni(); }, kPovolitV},
    {1156, kVse, "PrichytavatBodVlozeniPrepni", nullptr, [](tProjekt& d, tPrikazVOkne&) { d.PrichytavaniProjektu().PrichytavatBodVlozeniPrepni(); }, kPovolitV},
    {1157, kVse, "PrichytavatCaruPrepni", nullptr, [](tProjekt& d, tPrikazVOkne&) { d.PrichytavaniProjektu().PrichytavatCaruPrepni(); }, kPovolitV},
    {1158, kVse, "OtoceniPrvku", nullptr, [](tProjekt& d, tPrikazVOkne& c) { OtoceniPrvku(d, c.O); }, kPovolitS},
    {1159, kVse, "ZobrazeniSrafovaniPrepni", nullptr, [](tProjekt& d, tPrikazVOkne&) { d.ZobrazeniSrafovaniPrepni(); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1160, kVse, "ZobrazeniBezpecnostnichZonPrepni", nullptr, [](tProjekt& d, tPrikazVOkne&) { d.ZobrazeniBezpecnostnichZonPrepni(); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1161, kVse, "KopirovatSouradniceHranicPrvku", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.KopirovatSouradniceHranicPrvku(c.O); }, kPovolitS | kPudorys | kTeren},
    {1162, kVse, "KopirovatSouradnicePrvku", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.KopirovatSouradnicePrvku(c.O); }, kPovolitS | kPudorys | kTeren},
    {1163, kL, "Export_Pdf1", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.Deselect(c.O); Export_Pdf1(d, c.O); }, kPovolitV | kRozvrzeni},
    {kPrikazEditPodkladyGis, kVse, "EditPodkladyGis", nullptr, [](tProjekt& d, tPrikazVOkne& c) { EditPodkladyGis(d, c.O, int(c.Kod)); }, kPovolitV},
    {1165, kVse, "Export_Gis", nullptr, [](tProjekt& d, tPrikazVOkne&) { DialogyGeodat().ExportGis(d); }, kPovolitV},
    {1167, kVse, "CislovaniVolbaVynesenaKota", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVynesenaKota(c.O, false, false); }, kPovolitS | kPudorys},
    {1168, kVse, "CislovaniVolbaVynesenaKota", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVynesenaKota(c.O, true, false); }, kPovolitS | kPudorys},
    {1169, kVse, "CislovaniVolbaPodtrzeni", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaPodtrzeni(c.O, true); }, kPovolitS | kPudorys},
    {1170, kVse, "CislovaniVolbaPodtrzeni", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaPodtrzeni(c.O, false); }, kPovolitS | kPudorys},
    {1171, kVse, "CislovaniVolbaVynaseciCara", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVynaseciCara(c.O, true); }, kPovolitS | kPudorys},
    {1172, kVse, "CislovaniVolbaVynaseciCara", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVynaseciCara(c.O, false); }, kPovolitS | kPudorys},
    {1173, kVse, "CislovaniVolbaVynaseciCaraDelka", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVynaseciCaraDelka(c.O, double(c.Kod - 1172), false); }, kPovolitS | kPudorys},
    {1174, kVse, "CislovaniVolbaVynaseciCaraDelka", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVynaseciCaraDelka(c.O, double(c.Kod - 1172), false); }, kPovolitS | kPudorys},
    {1175, kVse, "CislovaniVolbaVynaseciCaraDelka", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVynaseciCaraDelka(c.O, double(c.Kod - 1172), false); }, kPovolitS | kPudorys},
    {1176, kVse, "CislovaniVolbaVynaseciCaraDelka", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVynaseciCaraDelka(c.O, double(c.Kod - 1172), false); }, kPovolitS | kPudorys},
    {1177, kVse, "CislovaniVolbaVynaseciCaraDelka", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVynaseciCaraDelka(c.O, double(c.Kod - 1172), false); }, kPovolitS | kPudorys},
    {1178, kVse, "CislovaniVolbaVynaseciCaraDelka", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVynaseciCaraDelka(c.O, double(c.Kod - 1172), false); }, kPovolitS | kPudorys},
    {1179, kVse, "CislovaniVolbaVynaseciCaraDelka", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVynaseciCaraDelka(c.O, -0.5, true); }, kPovolitS | kPudorys},
    {1180, kVse, "CislovaniVolbaVynaseciCaraDelka", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVynaseciCaraDelka(c.O, 0.5, true); }, kPovolitS | kPudorys},
    {kPrikazCislovaniUhelVynaseciCary, kVse, "CislovaniUhelVynaseciCary", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniUhelVynaseciCary(c.O, double(c.Parametr)); }, 0},
    {1182, kVse, "CislovaniUhelKoty", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniUhelKoty(c.O, double(c.Parametr)); }, kPovolitS | kPudorys},
    {1183, kVse, "CislovaniVolbaVynesenaKota", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVynesenaKota(c.O, true, true); }, kPovolitS | kPudorys},
    {1184, kL, "ZarovnaniPrvkuVRozvrzeni", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZarovnaniPrvkuVRozvrzeni(c.O); }, kPovolitZvlastni},
    {1185, kVse, "ZarovnaniPrvkuNavzajem", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZarovnaniPrvkuNavzajem(c.O, int(c.Kod - 1185)); }, kPovolitM},
    {1186, kVse, "ZarovnaniPrvkuNavzajem", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZarovnaniPrvkuNavzajem(c.O, int(c.Kod - 1185)); }, kPovolitM},
    {1187, kVse, "ZarovnaniPrvkuNavzajem", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZarovnaniPrvkuNavzajem(c.O, int(c.Kod - 1185)); }, kPovolitM},
    {1188, kVse, "ZarovnaniPrvkuNavzajem", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZarovnaniPrvkuNavzajem(c.O, int(c.Kod - 1185)); }, kPovolitM},
    {1189, kVse, "ZarovnaniPrvkuNavzajem", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZarovnaniPrvkuNavzajem(c.O, int(c.Kod - 1185)); }, kPovolitM},
    {1190, kVse, "ZarovnaniPrvkuNavzajem", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZarovnaniPrvkuNavzajem(c.O, int(c.Kod - 1185)); }, kPovolitM},
    {1192, kVse, "ZobrazPrehledKveteni", nullptr, [](tProjekt& d, tPrikazVOkne&) { ZobrazPrehledKveteni(d); }, kPovolitV},
    // The category dialog belongs to a later part of the program.
    {1193, kVse, "Select_PodleKategorie", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.Select_PodleKategorie(c.O); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {kPrikazZobrazSeznamVsechPrvku, kVse, "ZobrazSeznamVsechPrvku", nullptr, [](tProjekt& d, tPrikazVOkne& c) { ZobrazSeznamVsechPrvku(d, int(c.Kod)); }, kPovolitV},
    {1195, kVse, "NastavBarevneSchema", [](tPrikazVOkne& c) { if (!c.Okno.Ui->NastavBarevneSchema(false)) ShowNotAvailable(c); }, nullptr, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1196, kVse, "NastavBarevneSchema", [](tPrikazVOkne& c) { if (!c.Okno.Ui->NastavBarevneSchema(true)) ShowNotAvailable(c); }, nullptr, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1197, kVse, "OtocSrafy", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.OtocSrafy(c.O, 15); }, kPovolitS | kPudorys | kRozvrzeni},
    {1198, kVse, "ZmenOtoceniSraf", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZmenOtoceniSraf(c.O); }, kPovolitS | kPudorys | kRozvrzeni},
    {1199, kVse, "Select_StejneSrafovane", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.Select_StejneSrafovane(c.O); }, kPovolitS | kPudorys | kRozvrzeni},
    {1200, kVse, "TextKPrvkum", nullptr, [](tProjekt& d, tPrikazVOkne& c) { TextKPrvkum(d, c.O); }, kPovolitS | kPudorys | kRozvrzeni},
    {1201, kVse, "SrafovaniPodleBarvyKvetu", nullptr, [](tProjekt& d, tPrikazVOkne& c) { SrafovaniPodleBarvyKvetu(d, c.O); }, kPovolitS | kPudorys},
    {1202, kT, "ExportTerenu", nullptr, [](tProjekt& d, tPrikazVOkne& c) { ExportTerenu(d, c.O); }, kPovolitV | kTeren},
    {1204, kVse, "MojePoziceDleGps", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.MojePoziceDleGps(c.O); }, kPovolitZvlastni},
    {1205, kVse, "PresunPrvekDleGps", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.PresunPrvekDleGps(c.O); }, kPovolitZvlastni},
    {1206, kVse, "CislovaniVolbaZarovnani", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaZarovnani(c.O, uint8_t(c.Kod - 1206)); }, 0},
    {1207, kVse, "CislovaniVolbaZarovnani", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaZarovnani(c.O, uint8_t(c.Kod - 1206)); }, 0},
    {1208, kVse, "CislovaniVolbaZarovnani", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaZarovnani(c.O, uint8_t(c.Kod - 1206)); }, 0},
    {1209, kVse, "CislovaniVolbaZarovnani", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaZarovnani(c.O, uint8_t(c.Kod - 1206)); }, 0},
    {1210, kVse, "CislovaniVolbaVzdyDovnitr", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVzdyDovnitr(c.O, false); }, 0},
    {1211, kVse, "CislovaniVolbaVzdyDovnitr", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaVzdyDovnitr(c.O, true); }, 0},
    {1212, kVse, "CislovaniVolbaPresKmen", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaPresKmen(c.O, false); }, 0},
    {1213, kVse, "CislovaniVolbaPresKmen", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.CislovaniVolbaPresKmen(c.O, true); }, 0},
    {1214, kVse, "ZobrazeniDxfPrepni", nullptr, [](tProjekt& d, tPrikazVOkne&) { d.ZobrazeniDxfPrepni(); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1215, kVse, "ZobrazeniWmsPrepni", nullptr, [](tProjekt& d, tPrikazVOkne&) { d.ZobrazeniWmsPrepni(); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1216, kVse, "ZobrazeniCiselRostlinPrepni", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZobrazeniCiselRostlinPrepni(c.O); }, kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {1217, kVse, "EditKomentar", nullptr, [](tProjekt& d, tPrikazVOkne& c) { EditKomentar(d, c.O); }, kPovolitS},
    {1600, kVse, "VYMAZBOD", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.VYMAZBOD(c.O); }, kPovolitS | kPudorys | kRozvrzeni},
    {1601, kVse, "ZmenBod", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZmenBod(c.O, 1); }, kPovolitS | kPudorys | kRozvrzeni},
    {1602, kVse, "ZmenBod", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZmenBod(c.O, 0); }, kPovolitS | kPudorys | kRozvrzeni},
    {1603, kVse, "ZmenBody", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZmenBody(c.O, 1); }, kPovolitS | kPudorys | kRozvrzeni},
    {1604, kVse, "ZmenBody", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZmenBody(c.O, 0); }, kPovolitS | kPudorys | kRozvrzeni},
    {1605, kVse, "ZmenVelikostPrvku", nullptr, [](tProjekt& d, tPrikazVOkne& c) { ZmenVelikostPrvku(d, c.O); }, kPovolitS | kPudorys | kRozvrzeni},
    {1606, kVse, "FOTO_POHLED", nullptr, [](tProjekt& d, tPrikazVOkne& c) { tObjektQv* p = d.Vyber.LastItem(); if (dynamic_cast<tRostlinneCasti*>(p)) p->UkazFoto(&d); else if (auto* v = dynamic_cast<tUlozenyPohled*>(p)) { if (!UkazPohled(d, c.Okno, *v)) ShowNotAvailable(c); } else if (p) ShowNotAvailable(c); }, kPovolitS | kPudorys},
    {1607, kVse, "MnohoUhelnik", nullptr, [](tProjekt& d, tPrikazVOkne& c) { MnohoUhelnik(d, c.O); }, kPovolitS | kPudorys | kRozvrzeni},
    {1608, kVse, "RozdeleniPrvku", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.RozdeleniPrvku(c.O); }, kPovolitS | kPudorys | kRozvrzeni},
    {1609, kVse, "PretoceniPrvku", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.PretoceniPrvku(c.O); }, kPovolitS | kPudorys | kRozvrzeni},
    {1610, kVse, "PreklopitVodorovne", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.PreklopitVodorovne(c.O); }, kPovolitS | kPudorys | kRozvrzeni},
    {1611, kVse, "PreklopitSvisle", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.PreklopitSvisle(c.O); }, kPovolitS | kPudorys | kRozvrzeni},
    {1612, kVse, "VratitVychoziTvar", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.VratitVychoziTvar(c.O); }, kPovolitS | kPudorys | kRozvrzeni},
    {1700, kT, "ZadavaniPrvkuTerenu", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZadavaniPrvkuTerenu(c.O, int(c.Kod - 1700)); }, 0},
    {1701, kT, "ZadavaniPrvkuTerenu", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZadavaniPrvkuTerenu(c.O, int(c.Kod - 1700)); }, 0},
    {1702, kT, "ZadavaniPrvkuTerenu", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZadavaniPrvkuTerenu(c.O, int(c.Kod - 1700)); }, 0},
    {1703, kT, "ZadavaniPrvkuTerenu", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZadavaniPrvkuTerenu(c.O, int(c.Kod - 1700)); }, 0},
    {1710, kT, "ZmenUseckuTerenu", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZmenUseckuTerenu(c.O, false); }, 0},
    {1711, kT, "ZmenUseckuTerenu", nullptr, [](tProjekt& d, tPrikazVOkne& c) { d.ZmenUseckuTerenu(c.O, true); }, 0},
};

}  // namespace

// Finds a row by halving the table, which works only while kPrikazy ascends by code. Many rows are
// written with named constants, so the order has to be checked by their values:
// kPrikazTerenVPudorysu is 1079 and must stand between 1078 and 1080. A misplaced row can make
// itself or its neighbours impossible to find, with no error at build time. Codes must also be
// unique, since of two equal ones only the first would be found. The returned row belongs to the
// constant table, so callers may keep the pointer but never free it.
const tPrikazTabulky* NajdiPrikaz(uint32_t aKod) {
    // lower_bound gives the first row whose code is not less than aKod, which is not yet a match.
    // Its comparison receives the row first and the searched value second, so the lambda's two
    // parameter types cannot be swapped. Because kPrikazy is a plain array, the iterator is itself
    // a pointer to a row and can be returned without conversion.
    const auto it = std::lower_bound(std::begin(kPrikazy), std::end(kPrikazy), aKod,
                                     [](const tPrikazTabulky& p, uint32_t k) { return p.Kod < k; });
    // The end test has to come first, because a code above the last row, 1711, leaves the iterator
    // one past the table where nothing may be read. The equality test then rejects gaps: 1010 has
    // no row, so the search stops at 1011 and the result is nullptr. Insertion codes start at 2000
    // and run past the end, which is how PovoleniPrikazu and OknaPrikazu come to try their own
    // table next.
    return it != std::end(kPrikazy) && it->Kod == aKod ? it : nullptr;
}

// Gives the whole table for walking, where NajdiPrikaz gives one row. In each row one of the two
// operation pointers is null, so a caller has to test which is set before calling it; the project
// kind also needs the document as its first argument. Some runs of rows work out their argument
// from the code itself: 1137 passes 1137 - 1135 = 2 and 1176 passes 1176 - 1172 = 4 metres.
// Renumbering such a run means changing the subtracted base in each of its rows as well.
const tPrikazTabulky* PrikazyTabulky(int& aPocet) {
    // Whatever the caller had in aPocet is overwritten. The count is taken from the array type, so
    // adding or removing a row needs no other change here; it would stop compiling if kPrikazy
    // became a bare pointer.
    aPocet = int(std::size(kPrikazy));
    // The array is passed as a pointer to its first row and has no closing row, so valid indexes
    // run from 0 to aPocet - 1. The rows are constant and last as long as the program.
    return kPrikazy;
}
