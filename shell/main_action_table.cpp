/*
 * Holds the main window's commands, menus, toolbars and click targets as constant tables and
 * answers questions about them. The tables refer to each other by plain name: a menu or toolbar
 * lists names, NajdiAkciHlavnihoOkna turns a name into its row, PovolenoPodlePravidla checks the
 * row's rule against the window's state, and PrikazAkce works out the code and parameter to send.
 * Rules borrowed from the command table are filled in once, by AkceHlavnihoOkna, so rows have to
 * be taken from there and not from the raw table. A renamed action has to be renamed in every
 * table that lists it, since nothing here checks the names.
 */
#include "shell/main_action_table.h"

#include <QHash>

namespace {

// The rows: name, list, category, kind, code, second code, parameter,
// caption, hint, shortcuts, group, checkable, popup, picture, enabled rule.
// An action that sends a code is enabled by the code's row of the command
// table (kPovolitPodlePrikazu); the others have their own rule here.
const std::vector<tAkceHlavnihoOkna> kRadky = {
    {"aOdstranit", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1011, 0, 0, "&Odstranit", "", "Del", 0, false, "", "edit-delete", kPovolitPodlePrikazu},
    {"aDuplikovat", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1041, 0, 0, "D&uplikovat", "", "Ins, Ctrl+D", 0, false, "", "", kPovolitPodlePrikazu},
    {"aNajitText", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1072, 0, 0, "Najít text...", "", "Ctrl+F", 0, false, "", "edit-find", kPovolitPodlePrikazu},
    {"aKopirovat", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1023, 0, 0, "&Kopirovat", "", "Ctrl+C, Ctrl+Ins", 0, false, "", "edit-copy", kPovolitPodlePrikazu},
    {"aVyjmout", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1024, 0, 0, "&Vyjmout", "", "Ctrl+X, Shift+Del", 0, false, "", "edit-cut", kPovolitPodlePrikazu},
    {"aVlozit", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Vlozit, 1025, 0, 0, "V&ložit", "", "Ctrl+V", 0, false, "", "edit-paste", kPovolitPodlePrikazu},
    {"aUndo", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1075, 0, 0, "&Zpět", "", "Backspace", 0, false, "", "edit-undo", kPovolitPodlePrikazu},
    {"aRedo", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1076, 0, 0, "&Opakovat", "", "Alt+Backspace", 0, false, "", "edit-redo", kPovolitPodlePrikazu},
    {"aZobrazitVybrane", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1110, 0, 0, "Zobrazit všechny vybrané prvky", "", "F3", 0, false, "", "", kPovolitPodlePrikazu},
    {"aVybratVse", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1064, 0, 0, "Vybrat všechny prvky", "", "Shift+Ctrl+A", 0, false, "", "edit-select-all", kPovolitPodlePrikazu},
    {"aVybratPracovni", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1065, 0, 0, "Vybrat prvky pracovní vrstvy", "", "Shift+Ctrl+P", 0, false, "", "", kPovolitPodlePrikazu},
    {"aVybratStejneRostliny", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1131, 0, 0, "Vybrat stejné rostliny", "", "Shift+Ctrl+R", 0, false, "", "", kPovolitPodlePrikazu},
    {"aVybratNic", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1027, 0, 0, "Zrušit výběr", "", "Shift+Ctrl+Q", 0, false, "", "edit-clear", kPovolitPodlePrikazu},
    {"aVynutitPresun", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1148, 0, 0, "Přesun prvku", "Přesun prvku (P)", "", 301, true, "", "move-element", kPovolitPodlePrikazu},
    {"aVynutitPresunBodu", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1149, 0, 0, "Přesun bodu", "Přesun bodu (B)", "", 301, true, "", "move-point", kPovolitPodlePrikazu},
    {"aVynutitPridaniBodu", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1150, 0, 0, "Přidání bodu", "Přidání bodu, popř. přesun bodu (I)", "", 301, true, "", "add-point", kPovolitPodlePrikazu},
    {"aVybratPodleKategorie", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1193, 0, 0, "Vybrat prvky podle kategorie...", "", "Shift+Ctrl+K", 0, false, "", "", kPovolitPodlePrikazu},
    {"aVybratStejneSrafovane", tSeznamAkci::alHlavniMenu, "Upravy", tDruhAkce::Prikaz, 1199, 0, 0, "Vybrat prvky se stejným šrafováním", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aPridatRok", tSeznamAkci::alHlavniMenu, "ZmenaDatumu", tDruhAkce::Prikaz, 1044, 0, 0, "O rok později", "", "", 0, false, "", "later", kPovolitPodlePrikazu},
    {"aUbratRok", tSeznamAkci::alHlavniMenu, "ZmenaDatumu", tDruhAkce::Prikaz, 1045, 0, 0, "O rok dříve", "", "", 0, false, "", "earlier", kPovolitPodlePrikazu},
    {"aPridatMesic", tSeznamAkci::alHlavniMenu, "ZmenaDatumu", tDruhAkce::Prikaz, 1046, 0, 0, "O měsíc později", "", "", 0, false, "", "later", kPovolitPodlePrikazu},
    {"aUbratMesic", tSeznamAkci::alHlavniMenu, "ZmenaDatumu", tDruhAkce::Prikaz, 1047, 0, 0, "O měsíc dříve", "", "", 0, false, "", "earlier", kPovolitPodlePrikazu},
    {"aPridatCas", tSeznamAkci::alHlavniMenu, "ZmenaDatumu", tDruhAkce::Prikaz, 1077, 0, 0, "O půl hodiny později", "", "", 0, false, "", "later", kPovolitPodlePrikazu},
    {"aUbratCas", tSeznamAkci::alHlavniMenu, "ZmenaDatumu", tDruhAkce::Prikaz, 1078, 0, 0, "O půl hodiny dříve", "", "", 0, false, "", "earlier", kPovolitPodlePrikazu},
    {"aSouradnySystemUtm", tSeznamAkci::alHlavniMenu, "SouradnySystem", tDruhAkce::Prikaz, 1130, 0, 0, "UTM souřadnicový systém", "", "", 1, true, "", "", kPovolitPodlePrikazu},
    {"aVyberSouradnehoSystemu", tSeznamAkci::alHlavniMenu, "SouradnySystem", tDruhAkce::Nabidka, 0, 0, 0, "", "Nastavení souřadnicového systému", "", 0, false, "mVyberSouradnehoSystemu", "coordinates", 0},
    {"aSouradnySystemLokalni", tSeznamAkci::alHlavniMenu, "SouradnySystem", tDruhAkce::Prikaz, 1125, 0, 0, "Lokální souřadnicový systém", "", "", 1, true, "", "", kPovolitPodlePrikazu},
    {"aSouradnySystemJtsk", tSeznamAkci::alHlavniMenu, "SouradnySystem", tDruhAkce::Prikaz, 1126, 0, 0, "JTSK souřadnicový systém", "", "", 1, true, "", "", kPovolitPodlePrikazu},
    {"aSouradnySystemWgs84", tSeznamAkci::alHlavniMenu, "SouradnySystem", tDruhAkce::Prikaz, 1127, 0, 0, "WGS-84 souřadnicový systém (GPS)", "", "", 1, true, "", "", kPovolitPodlePrikazu},
    {"aRastrPosunPocatku", tSeznamAkci::alHlavniMenu, "SouradnySystem", tDruhAkce::Prikaz, 1128, 0, 0, "Posunout počátek rastru do aktuálního bodu či prvku", "Posunout počátek rastru do aktuálního bodu či prvku (R)", "", 0, false, "", "grid-origin", kPovolitPodlePrikazu},
    {"aRastrZmenaUhlu", tSeznamAkci::alHlavniMenu, "SouradnySystem", tDruhAkce::Prikaz, 1129, 0, 0, "Otočit rastr", "Otočit rastr tak, aby z počátku mířil do aktuálního bodu či prvku (T)", "", 0, false, "", "grid-rotate", kPovolitPodlePrikazu},
    {"aSouradniceKopirovat", tSeznamAkci::alHlavniMenu, "SouradnySystem", tDruhAkce::Primo, 0, 0, 0, "Kopírovat souřadnice do schránky", "", "Shift+Ctrl+C", 0, false, "", "", kPovolitV | kPudorys | kRozvrzeni | kTeren},
    {"aKopirovatSouradniceHranicPrvku", tSeznamAkci::alHlavniMenu, "SouradnySystem", tDruhAkce::Prikaz, 1161, 0, 0, "Kopírovat souřadnice hranic prvku", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aKopirovatSouradnicePrvku", tSeznamAkci::alHlavniMenu, "SouradnySystem", tDruhAkce::Prikaz, 1162, 0, 0, "Kopírovat souřadnice prvku", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"UlozKonfiguraci", tSeznamAkci::alHlavniMenu, "Nastroje", tDruhAkce::Primo, 0, 0, 0, "&Uložit nastavení programu", "", "", 0, false, "", "", 0},
    {"aMoznosti", tSeznamAkci::alHlavniMenu, "Nastroje", tDruhAkce::Primo, 0, 0, 0, "&Možnosti...", "", "", 0, false, "", "preferences-system", 0},
    {"aOdeslaniInformaciOPocitaci", tSeznamAkci::alHlavniMenu, "Nastroje", tDruhAkce::Primo, 0, 0, 0, "Odeslání diagnostických informací", "", "", 0, false, "", "", 0},
    {"aInfoProjektu", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1052, 0, 0, "&Informace o projektu", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aStiny", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1053, 0, 0, "Stíny...", "", "Ctrl+Y", 0, false, "", "background-light", kPovolitPodlePrikazu},
    {"aImportJtsk", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1090, 0, 0, "Import bodů terénu (JTSK, GPS)", "Import zaměřených bodů - buď z textového souboru (.TXT), nebo z GPS přístroje (.GPX)", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aExportJtsk", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1103, 0, 0, "Export bodů JTSK (.TXT)", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aImportInventarizace", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1107, 0, 0, "Import inventarizačních seznamů...", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aRostlinyPrehled", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1109, 0, 0, "Přehled rostlin, vyhledávání...", "", "Ctrl+.", 0, false, "", "", kPovolitPodlePrikazu},
    {"aStdZnacky", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1113, 0, 0, "Standardní značky rostlin...", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aVlozitObrazek", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 2044, 0, 0, "Vložit obrázek...", "", "", 0, false, "", "picture", kPovolitPodlePrikazu},
    {"aRastr", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1005, 0, 0, "&Rastr...", "", "Ctrl+R", 0, false, "", "grid-origin", kPovolitPodlePrikazu},
    {"aTeren", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1106, 0, 0, "Modelace terénu...", "", "F7", 0, false, "", "IkonaTeren", kPovolitPodlePrikazu},
    {"aBarvyCary", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1017, 0, 0, "&Barvy, tloušťky a typy čar...", "", "Ctrl+U", 0, false, "", "", kPovolitPodlePrikazu},
    {"aSadovnickeHodnoty", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1019, 0, 0, "&Sadovnické hodnoty...", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovani", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1028, 0, 0, "&Číslování rostlin...", "", "Ctrl+I", 0, false, "", "plant-numbers", kPovolitPodlePrikazu},
    {"aPrecislovat", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1029, 0, 0, "&Přečíslovat rostliny", "", "Shift+F6", 0, false, "", "", kPovolitPodlePrikazu},
    {"aVrstvy", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1001, 0, 0, "&Vrstvy...", "", "Shift+Ctrl+W", 0, false, "", "layers", kPovolitPodlePrikazu},
    {"aNastaveniProjektu", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1012, 0, 0, "&Nastavení...", "", "Ctrl+E", 0, false, "", "", kPovolitPodlePrikazu},
    {"aPripojenePodkladyDxf", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1081, 0, 0, "Připojené podklady z CADu (.D&XF)...", "", "", 0, false, "", "dxf-underlay", kPovolitPodlePrikazu},
    {"aZavlahyOznaceni", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1120, 0, 0, "Označení závlah...", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aOchrannaPasma", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1122, 0, 0, "Ochranná pásma...", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aOchrannaPasmaZkontrolovat", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1123, 0, 0, "Zkontrolovat ochranná pásma", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aPripojenePodkladyWms", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1124, 0, 0, "Webová mapová služba (WMS)...", "", "Ctrl+Q", 0, false, "", "wms-underlay", kPovolitPodlePrikazu},
    {"aPripojenePodkladyGis", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1164, 0, 0, "Připojené podklady z &GIS...", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aVlozitPdf", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 2063, 0, 0, "Vložit PDF...", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aExportTerenu", tSeznamAkci::alHlavniMenu, "Projekt", tDruhAkce::Prikaz, 1202, 0, 0, "Export terénních modelací (.DXF)", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aPrenestDoPopredi", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1073, 0, 0, "Přenést navrch (do popředí)", "", "Shift+Ctrl+Up", 0, false, "", "bring-front", kPovolitPodlePrikazu},
    {"aPrenestDoPozadi", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1074, 0, 0, "Přenést dospod (do pozadí)", "", "Shift+Ctrl+Down", 0, false, "", "send-back", kPovolitPodlePrikazu},
    {"aPrvekUhel", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1089, 0, 0, "Úhel natočení...", "", "Ctrl+H", 0, false, "", "rotate-left", kPovolitPodlePrikazu},
    {"aUpravitVlastnosti", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1008, 0, 0, "Vlastnosti prvku...", "", "F2, Alt+Return, Ctrl+Alt+Return", 0, false, "", "document-properties", kPovolitPodlePrikazu},
    {"aFotoNeboPohled", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1606, 0, 0, "Fotografie rostlin / Zobrazit 3D pohled", "", "", 0, false, "", "camera", kPovolitPodlePrikazu},
    {"aBarvaCara", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1018, 0, 0, "&Barva, tloušťka a typ čáry...", "", "Ctrl+B", 0, false, "", "", kPovolitPodlePrikazu},
    {"aVrstva", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1039, 0, 0, "V&rstva...", "", "Ctrl+W", 0, false, "", "layers", kPovolitPodlePrikazu},
    {"aRucneZadatCislo", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1132, 0, 0, "Ručně zadat číslo rostliny", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aPosunPrvku", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1147, 0, 0, "Posun prvků...", "", "", 0, false, "", "move-element", kPovolitPodlePrikazu},
    {"aZmenaVelikostiPrvku", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1151, 0, 0, "Změna velikosti prvků...", "", "", 0, false, "", "resize", kPovolitPodlePrikazu},
    {"aOtoceniPrvku", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1158, 0, 0, "Otočení prvků...", "", "", 0, false, "", "rotate-axon", kPovolitPodlePrikazu},
    {"aZarovnatDoleva", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1185, 0, 0, "Zarovnat doleva", "", "", 0, false, "", "align-left", kPovolitPodlePrikazu},
    {"aZarovnatDoprava", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1186, 0, 0, "Zarovnat doprava", "", "", 0, false, "", "align-right", kPovolitPodlePrikazu},
    {"aZarovnatVodorovneNaStred", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1187, 0, 0, "Zarovnat vodorovně na střed", "", "", 0, false, "", "align-hcenter", kPovolitPodlePrikazu},
    {"aZarovnatNahoru", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1188, 0, 0, "Zarovnat nahoru", "", "", 0, false, "", "align-top", kPovolitPodlePrikazu},
    {"aZarovnatDolu", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1189, 0, 0, "Zarovnat dolů", "", "", 0, false, "", "align-bottom", kPovolitPodlePrikazu},
    {"aZarovnatSvisleNaStred", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1190, 0, 0, "Zarovnat svisle na střed", "", "", 0, false, "", "align-vcenter", kPovolitPodlePrikazu},
    {"aTextKPrvkum", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1200, 0, 0, "Dopsat text k označeným prvkům...", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aSrafovaniPodleBarvyKvetu", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Prikaz, 1201, 0, 0, "Šrafování podle barvy květů...", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aKomentarKPrvku", tSeznamAkci::alHlavniMenu, "Prvek", tDruhAkce::Komentar, 1217, 0, 0, "Komentář...", "", "Ctrl+K", 0, false, "", "terrain-notes", kPovolitPodlePrikazu},
    {"aExportObrazku", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Prikaz, 1083, 0, 0, "&Exportovat obrázek...", "Uložit obrázek (prostorové zobrazení) do samostatného souboru", "Shift+Ctrl+E", 0, false, "", "picture", kPovolitPodlePrikazu},
    {"aPodkladyProRozpocet", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Prikaz, 1088, 0, 0, "Podklady pro &rozpočet...", "", "Shift+Ctrl+D", 0, false, "", "legend", kPovolitPodlePrikazu},
    {"aKonec", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Primo, 0, 0, 0, "&Konec", "", "Alt+X", 0, false, "", "application-exit", 0},
    {"aExportDxf", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Prikaz, 1105, 0, 0, "Exportovat do formátu .D&XF (AutoCAD)...", "", "", 0, false, "", "dxf-underlay", kPovolitPodlePrikazu},
    {"aInventarizaceZobraz", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Prikaz, 1108, 0, 0, "Inventarizace...", "", "Shift+Ctrl+I", 0, false, "", "tree", kPovolitPodlePrikazu},
    {"aNovyProjekt", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Primo, 0, 0, 0, "&Nový projekt", "", "Ctrl+N", 0, false, "", "document-new", 0},
    {"aOtevrit", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Primo, 0, 0, 0, "&Otevřít...", "", "Ctrl+O", 0, false, "", "document-open", 0},
    {"aUlozit", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Prikaz, 1020, 0, 0, "&Uložit", "", "Ctrl+S", 0, false, "", "document-save", kPovolitPodlePrikazu},
    {"aTisk", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Prikaz, 1049, 0, 0, "&Tisk...", "", "", 0, false, "", "document-print", kPovolitPodlePrikazu},
    {"aUlozitJako", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Prikaz, 1021, 0, 0, "Uložit j&ako...", "", "F12", 0, false, "", "document-save-as", kPovolitPodlePrikazu},
    {"aZavrit", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Primo, 0, 0, 0, "&Zavřít", "", "", 0, false, "", "document-close", kPovolitV},
    {"aSeznamRostlin", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Prikaz, 1038, 0, 0, "S&eznam rostlin...", "", "Ctrl+L", 0, false, "", "legend", kPovolitPodlePrikazu},
    {"aSeznamZavlah", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Prikaz, 1121, 0, 0, "Seznam prvků závlah...", "", "Shift+Ctrl+Z", 0, false, "", "irrigation", kPovolitPodlePrikazu},
    {"aNahled", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Prikaz, 1133, 0, 0, "Ná&hled...", "", "", 0, false, "", "document-print-preview", kPovolitPodlePrikazu},
    {"aExportPdf", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Prikaz, 1163, 0, 0, "Exportovat do formátu .PDF...", "", "", 0, false, "", "pdf", kPovolitPodlePrikazu},
    {"aExportGis", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Prikaz, 1165, 0, 0, "Exportovat do &GIS (formát .SHP + .DBF)", "", "", 0, false, "", "wms-underlay", kPovolitPodlePrikazu},
    {"aOtevritUkazku", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Primo, 0, 0, 0, "Otevřít ukázkový projekt...", "", "", 0, false, "", "document-open", 0},
    {"aPrehledKveteni", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Prikaz, 1192, 0, 0, "Přehled kvetení...", "", "", 0, false, "", "flowers", kPovolitPodlePrikazu},
    {"aSeznamVsechPrvku", tSeznamAkci::alHlavniMenu, "Soubor", tDruhAkce::Prikaz, 1194, 0, 0, "Sezna&m prvků...", "", "", 0, false, "", "document-properties", kPovolitPodlePrikazu},
    {"aSpecifikace", tSeznamAkci::alHlavniMenu, "Data", tDruhAkce::Primo, 0, 0, 0, "&Specifikace rostlin...", "", "", 0, false, "", "", 0},
    {"aCeniky", tSeznamAkci::alHlavniMenu, "Data", tDruhAkce::Primo, 0, 0, 0, "&Ceníky rostlin...", "", "", 0, false, "", "", 0},
    {"aAtlasJehlicnanu", tSeznamAkci::alHlavniMenu, "Data", tDruhAkce::Primo, 0, 0, 0, "CD-ROM %1...", "", "", 0, false, "", "", 0},
    {"aOstrel", tSeznamAkci::alHlavniMenu, "Data", tDruhAkce::Primo, 0, 0, 0, "CD-ROM &Ostrel...", "", "", 0, false, "", "", 0},
    {"aOrvandis", tSeznamAkci::alHlavniMenu, "Data", tDruhAkce::Primo, 0, 0, 0, "CD-ROM &Orvandis...", "", "", 0, false, "", "", 0},
    {"aDatabankaRostlin", tSeznamAkci::alHlavniMenu, "Data", tDruhAkce::Primo, 0, 0, 0, "&Databanka rostlin...", "", "Shift+Ctrl+R", 0, false, "", "tree", 0},
    {"aUzivatelskeZnacky", tSeznamAkci::alHlavniMenu, "Data", tDruhAkce::Primo, 0, 0, 0, "&Uživatelské značky...", "", "Shift+Ctrl+U", 0, false, "", "plant-group", 0},
    {"aPoznavaniRostlin", tSeznamAkci::alHlavniMenu, "Data", tDruhAkce::Primo, 0, 0, 0, "Poznávání rostlin, zkoušení...", "", "", 0, false, "", "", 0},
    {"aDatabankaZavlahy", tSeznamAkci::alHlavniMenu, "Data", tDruhAkce::Primo, 0, 0, 0, "Zavlažovací systémy...", "", "Shift+Ctrl+Z", 0, false, "", "irrigation", 0},
    {"aVlastniTextury", tSeznamAkci::alHlavniMenu, "Data", tDruhAkce::Primo, 0, 0, 0, "Vlastní te&xtury...", "", "Shift+Ctrl+X", 0, false, "", "", 0},
    {"aModelStromu", tSeznamAkci::alHlavniMenu, "Data", tDruhAkce::Primo, 0, 0, 0, "Úpravy 3D modelů dřevin...", "", "Shift+Ctrl+M", 0, false, "", "", 0},
    {"aModelStromuPriprava", tSeznamAkci::alHlavniMenu, "Data", tDruhAkce::Primo, 0, 0, 0, "Příprava všech 3D modelů dřevin...", "", "", 0, false, "", "", 0},
    {"aOpenGLInfo", tSeznamAkci::alHlavniMenu, "Nápověda", tDruhAkce::Prikaz, 1091, 0, 0, "O rozhraní Open&GL...", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aPriruckaPDF", tSeznamAkci::alHlavniMenu, "Nápověda", tDruhAkce::Primo, 0, 0, 0, "Příručka k programu (ve formátu PDF)", "", "", 0, false, "", "help-contents", 0},
    {"aNovinky", tSeznamAkci::alHlavniMenu, "Nápověda", tDruhAkce::Primo, 0, 0, 0, "&Novinky v programu", "", "", 0, false, "", "help-about", 0},
    {"aZobrazeniZvetsit", tSeznamAkci::alHlavniMenu, "Zobrazení", tDruhAkce::Prikaz, 1003, 0, 0, "Zvětšit zobrazení", "", "", 0, false, "", "zoom-in", kPovolitPodlePrikazu},
    {"aZobrazeniZmensit", tSeznamAkci::alHlavniMenu, "Zobrazení", tDruhAkce::Prikaz, 1004, 0, 0, "Zmenšit zobrazení", "", "", 0, false, "", "zoom-out", kPovolitPodlePrikazu},
    {"aZobrazeniMeritkoZadat", tSeznamAkci::alHlavniMenu, "Zobrazení", tDruhAkce::Prikaz, 1007, 0, 0, "&Nastavit měřítko...", "", "Ctrl+M", 0, false, "", "", kPovolitPodlePrikazu},
    {"aPrekreslit", tSeznamAkci::alHlavniMenu, "Zobrazení", tDruhAkce::Prikaz, 1002, 0, 0, "Př&ekreslit", "", "F6", 0, false, "", "view-refresh", kPovolitPodlePrikazu},
    {"aNoveOknoPudorys", tSeznamAkci::alHlavniMenu, "Zobrazení", tDruhAkce::Prikaz, 1006, 0, 0, "&Nové okno s půdorysem", "", "Shift+Ctrl+N", 0, false, "", "IkonaPudorys", kPovolitPodlePrikazu},
    {"aNoveOknoAxonometrie", tSeznamAkci::alHlavniMenu, "Zobrazení", tDruhAkce::Prikaz, 1043, 0, 0, "Nové okno s &axonometrií", "", "Ctrl+A", 0, false, "", "IkonaAxonometrie", kPovolitPodlePrikazu},
    {"aNoveOknoPerspektiva", tSeznamAkci::alHlavniMenu, "Zobrazení", tDruhAkce::Prikaz, 1092, 0, 0, "Nové okno s &perspektivou", "", "Ctrl+P", 0, false, "", "IkonaPerspektiva", kPovolitPodlePrikazu},
    {"aPozadiSvetle", tSeznamAkci::alHlavniMenu, "Zobrazení", tDruhAkce::Prikaz, 1196, 0, 0, "Světlé pozadí pracovní plochy", "", "", 0, false, "", "background-light", kPovolitPodlePrikazu},
    {"aPozadiTmave", tSeznamAkci::alHlavniMenu, "Zobrazení", tDruhAkce::Prikaz, 1195, 0, 0, "Tmavé pozadí pracovní plochy", "", "", 0, false, "", "background-dark", kPovolitPodlePrikazu},
    {"aZobrazeniSrafovani", tSeznamAkci::alHlavniMenu, "Zobrazení", tDruhAkce::Prikaz, 1159, 0, 0, "Zobrazení šrafování", "", "", 231, true, "", "hatch-align", kPovolitPodlePrikazu},
    {"aZobrazeniBezpecnostnichZon", tSeznamAkci::alHlavniMenu, "Zobrazení", tDruhAkce::Prikaz, 1160, 0, 0, "Zobrazení bezpečnostních zón u prvků dětských hřišť", "", "", 232, true, "", "safety-zones", kPovolitPodlePrikazu},
    {"aZobrazeniDxf", tSeznamAkci::alHlavniMenu, "Zobrazení", tDruhAkce::Prikaz, 1214, 0, 0, "Zobrazení podkladů ve formátu .DXF", "", "", 233, true, "", "dxf-underlay", kPovolitPodlePrikazu},
    {"aZobrazeniWms", tSeznamAkci::alHlavniMenu, "Zobrazení", tDruhAkce::Prikaz, 1215, 0, 0, "Zobrazení podkladů WMS", "", "", 234, true, "", "wms-underlay", kPovolitPodlePrikazu},
    {"aZobrazeniCiselRostlin", tSeznamAkci::alHlavniMenu, "Zobrazení", tDruhAkce::Prikaz, 1216, 0, 0, "Zobrazení čísel rostlin", "", "", 235, true, "", "plant-numbers", kPovolitPodlePrikazu},
    {"aRTPrace", tSeznamAkci::alHlavniMenu, "Rozvrzeni", tDruhAkce::Prikaz, 1034, 0, 0, "Rozvržení &tisku...", "", "Ctrl+T", 0, false, "", "IkonaTisk", kPovolitPodlePrikazu},
    {"aRTNove", tSeznamAkci::alHlavniMenu, "Rozvrzeni", tDruhAkce::Prikaz, 1031, 0, 0, "N&ové rozvržení tisku...", "", "Shift+Ctrl+T", 0, false, "", "IkonaTisk", kPovolitPodlePrikazu},
    {"aRTUpravitParametry", tSeznamAkci::alHlavniMenu, "Rozvrzeni", tDruhAkce::Prikaz, 1032, 0, 0, "&Upravit parametry...", "", "", 0, false, "", "sheet-parameters", kPovolitPodlePrikazu},
    {"aRTPridatOblastTisku", tSeznamAkci::alHlavniMenu, "Rozvrzeni", tDruhAkce::Prikaz, 2030, 0, 0, "&Přidat oblast tisku...", "", "", 0, false, "", "print-area", kPovolitPodlePrikazu},
    {"aRTPridat3DPohled", tSeznamAkci::alHlavniMenu, "Rozvrzeni", tDruhAkce::Prikaz, 2038, 0, 0, "Přidat 3D pohled...", "", "", 0, false, "", "views", kPovolitPodlePrikazu},
    {"aRTAktualizovat3DPohledy", tSeznamAkci::alHlavniMenu, "Rozvrzeni", tDruhAkce::Prikaz, 1104, 0, 0, "Aktualizovat 3D pohledy", "", "", 0, false, "", "view-refresh", kPovolitPodlePrikazu},
    {"aRTZobrazitPrvkyPudorysu", tSeznamAkci::alHlavniMenu, "Rozvrzeni", tDruhAkce::SamaSePrepina, 1054, 1055, 0, "Zobrazit prvky výkresu", "", "", 420, true, "", "plan-in-layout", kPovolitPodlePrikazu},
    {"aRTPrizpusobitRozmery", tSeznamAkci::alHlavniMenu, "Rozvrzeni", tDruhAkce::Prikaz, 1119, 0, 0, "Přizpůsobit rozměry...", "", "", 0, false, "", "fit-size", kPovolitPodlePrikazu},
    {"aZarovnatPrvek", tSeznamAkci::alHlavniMenu, "Rozvrzeni", tDruhAkce::Prikaz, 1184, 0, 0, "Zarovnat prvek...", "", "", 0, false, "", "align-element", kPovolitPodlePrikazu},
    {"aPrvekSlunecnik", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2046, 0, 0, "Slunečník", "", "", 0, false, "", "parasol", kPovolitPodlePrikazu},
    {"aPrvekInzenyrskeSite", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2003, 0, 0, "Sítě technického vybavení", "", "", 0, false, "", "utility", kPovolitPodlePrikazu},
    {"aPrvekZavlahaPostrikovac", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2047, 0, 0, "Postřikovač", "", "", 0, false, "", "irrigation", kPovolitPodlePrikazu},
    {"aPrvekZavlahaPotrubi", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2048, 0, 0, "Závlahové potrubí", "", "", 0, false, "", "pipe", kPovolitPodlePrikazu},
    {"aPrvekZavlahaSpojka", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2049, 0, 0, "Spojka potrubí", "", "", 0, false, "", "coupling", kPovolitPodlePrikazu},
    {"aPrvekPrurezTerenem", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2056, 0, 0, "Průřez terénem", "", "", 0, false, "", "cross-section", kPovolitPodlePrikazu},
    {"aPrvekDetskeHristeVelmaro", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2058, 0, 0, "Prvky dětského hřiště - Velmaro", "", "", 0, false, "", "playground", kPovolitPodlePrikazu},
    {"aPrvekDetskeHristeBrisko", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2064, 0, 0, "Prvky dětského hřiště - Brisko", "", "", 0, false, "", "playground", kPovolitPodlePrikazu},
    {"aPrvekKresleniUsecka", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2060, 0, 0, "Úsečka", "", "", 0, false, "", "line", kPovolitPodlePrikazu},
    {"aPrvekKresleniKruznice", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2061, 0, 0, "Kružnice", "", "", 0, false, "", "circle", kPovolitPodlePrikazu},
    {"aPrvekKresleniKrivka", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2062, 0, 0, "Křivka", "", "", 0, false, "", "curve", kPovolitPodlePrikazu},
    {"aPrvekKresleniKruhovyOblouk", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2065, 0, 0, "Kruhový oblouk", "", "", 0, false, "", "arc", kPovolitPodlePrikazu},
    {"aPrvekKota", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2043, 0, 0, "&Kóta", "", "", 0, false, "", "dimension", kPovolitPodlePrikazu},
    {"aPrvekMeritko", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2023, 0, 0, "&Měřítko", "", "", 0, false, "", "scale-bar", kPovolitPodlePrikazu},
    {"aPrvekMerickaPrimka", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2041, 0, 0, "Měřická &přímka", "", "", 0, false, "", "survey-line", kPovolitPodlePrikazu},
    {"aPrvekRamecObdelnik", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2020, 0, 0, "Obdélníková oblast pro tisk", "", "", 0, false, "", "print-area", kPovolitPodlePrikazu},
    {"aPrvekRamecNepravidelny", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2067, 0, 0, "Nepravidelná oblast pro tisk", "", "", 0, false, "", "irregular-area", kPovolitPodlePrikazu},
    {"aPrvekObloukProRostliny", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2068, 0, 0, "Oblouk pro rostliny", "", "", 0, false, "", "plant-arch", kPovolitPodlePrikazu},
    {"aPrvekSrafovaniSvahu", tSeznamAkci::alHlavniMenu, "Prvky", tDruhAkce::Prikaz, 2069, 0, 0, "Šrafování svahu", "", "", 0, false, "", "slope-hatching", kPovolitPodlePrikazu},
    {"aVodiciCaryD", tSeznamAkci::alHlavniMenu, "VodiciCary", tDruhAkce::Prikaz, 1138, 0, 0, "Vodicí kružnice", "Vodicí kružnice v zadané vzdálenosti (d); podržíte-li Shift, zůstanou zachovány i ostatní kružnice", "", 0, false, "", "guide-circle", kPovolitPodlePrikazu},
    {"aVodiciCaryX", tSeznamAkci::alHlavniMenu, "VodiciCary", tDruhAkce::Prikaz, 1136, 0, 0, "Svislá vodicí čára", "Svislá vodicí čára (x); podržíte-li Shift, zůstanou zachovány i ostatní svislé čáry", "", 0, false, "", "guide-vertical", kPovolitPodlePrikazu},
    {"aVodiciCaryY", tSeznamAkci::alHlavniMenu, "VodiciCary", tDruhAkce::Prikaz, 1135, 0, 0, "Vodorovná vodicí čára", "Vodorovná vodicí čára (y); podržíte-li Shift, zůstanou zachovány i ostatní vodorovné čáry", "", 0, false, "", "guide-horizontal", kPovolitPodlePrikazu},
    {"aVodiciCaryU", tSeznamAkci::alHlavniMenu, "VodiciCary", tDruhAkce::Prikaz, 1137, 0, 0, "Šikmá vodicí čára", "Šikmá vodicí čára v zadaném úhlu (u); podržíte-li Shift, zůstanou zachovány i ostatní šikmé čáry", "", 0, false, "", "guide-oblique", kPovolitPodlePrikazu},
    {"aVodiciCaryPrichytavat", tSeznamAkci::alHlavniMenu, "VodiciCary", tDruhAkce::Prikaz, 1140, 0, 0, "Přichytávat k vodicím čarám", "", "", 50, true, "", "guide-snap", kPovolitPodlePrikazu},
    {"aVodiciCaryNic", tSeznamAkci::alHlavniMenu, "VodiciCary", tDruhAkce::Prikaz, 1139, 0, 0, "Odstranit všechny vodicí čáry", "Odstranit všechny vodicí čáry (n)", "", 0, false, "", "guide-none", kPovolitPodlePrikazu},
    {"aVodiciCaryV", tSeznamAkci::alHlavniMenu, "VodiciCary", tDruhAkce::Prikaz, 1153, 0, 0, "Otočit šikmou vodicí čáru", "Otočit poslední šikmou vodicí čáru, aby mířila do aktuálního bodu, nebo roztáhnout kružnici do aktuálního bodu (v)", "", 0, false, "", "guide-turn", kPovolitPodlePrikazu},
    {"aPrichytavaniVrchol", tSeznamAkci::alHlavniMenu, "", tDruhAkce::Prikaz, 1154, 0, 0, "", "Přichytávání k vrcholovým bodům", "Ctrl+2", 400, true, "", "snap-vertex", kPovolitPodlePrikazu},
    {"aPrichytavaniOblouk", tSeznamAkci::alHlavniMenu, "", tDruhAkce::Prikaz, 1155, 0, 0, "", "Přichytávání k bodům, které vytvářejí oblouk", "Ctrl+3", 401, true, "", "snap-arc", kPovolitPodlePrikazu},
    {"aPrichytavaniBodVlozeni", tSeznamAkci::alHlavniMenu, "", tDruhAkce::Prikaz, 1156, 0, 0, "", "Přichytávání k bodům, kde je prvek vložený (např. střed rostliny, lavičky apod.)", "Ctrl+1", 402, true, "", "snap-insert", kPovolitPodlePrikazu},
    {"aPrichytavaniCara", tSeznamAkci::alHlavniMenu, "", tDruhAkce::Prikaz, 1157, 0, 0, "", "Přichytávání k obrysovým čarám", "Ctrl+4", 403, true, "", "snap-line", kPovolitPodlePrikazu},
    {"aCislovaniRostlinPanel", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Primo, 0, 0, 0, "Číslování rostlin - panel nástrojů", "", "", 500, true, "", "numbering-panel", kPovolitZvlastni},
    {"aCislovaniRostlinKotaAutomaticky", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1167, 0, 0, "Automaticky umístěná kóta", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinKotaVynesenaSCarami", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1168, 0, 0, "Vynesená kóta s čarami", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinPodtrzeniZapnout", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1169, 0, 0, "Zapnout podtržení u kóty", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinPodtrzeniVypnout", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1170, 0, 0, "Vypnout podtržení u kóty", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinVynaseciCaraZapnout", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1171, 0, 0, "Zapnout vynášecí čáru", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinVynaseciCaraVypnout", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1172, 0, 0, "Vypnout vynášecí čáru", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinVyneseniDelka1", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1173, 0, 0, "Délka vynášecí čáry 1", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinVyneseniDelka2", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1174, 0, 0, "Délka vynášecí čáry 2", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinVyneseniDelka3", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1175, 0, 0, "Délka vynášecí čáry 3", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinVyneseniDelka4", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1176, 0, 0, "Délka vynášecí čáry 4", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinVyneseniDelka5", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1177, 0, 0, "Délka vynášecí čáry 5", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinVyneseniDelka6", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1178, 0, 0, "Délka vynášecí čáry 6", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinVyneseniDelkaZmensit", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1179, 0, 0, "Zmenšit délku vynášecí čáry", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinVyneseniDelkaZvetsit", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1180, 0, 0, "Zvětšit délku vynášecí čáry", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinPanelZavrit", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Primo, 0, 0, 0, "Zavřít panel Číslování rostlin", "", "", 0, false, "", "", kPovolitZvlastni},
    {"aCislovaniRostlinKotaVynesenaBezCar", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1183, 0, 0, "Vynesená kóta bez čar", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinZarovnaniAutomaticky", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1206, 0, 0, "Zarovnat vynesenou kótu automaticky doleva nebo doprava", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinZarovnaniVlevo", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1207, 0, 0, "Zarovnat vynesenou kótu doleva", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinZarovnaniNaStred", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1208, 0, 0, "Zarovnat vynesenou kótu na střed", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinZarovnaniVpravo", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1209, 0, 0, "Zarovnat vynesenou kótu doprava", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinVzdyDovnitr0", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1210, 0, 0, "Automaticky umístěná kóta - automaticky určit, zda se zobrazí uvnitř značky nebo mimo značku rostliny", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinVzdyDovnitr1", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1211, 0, 0, "Automaticky umístěná kóta - zobrazit vždy uvnitř značky rostliny", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinPresKmen0", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1212, 0, 0, "Automaticky umístěná kóta - umístit mimo značku kmene", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aCislovaniRostlinPresKmen1", tSeznamAkci::alHlavniMenu, "Číslování", tDruhAkce::Prikaz, 1213, 0, 0, "Automaticky umístěná kóta - umístit přes značku kmene", "", "", 0, false, "", "", kPovolitPodlePrikazu},
    {"aGpsPanel", tSeznamAkci::alHlavniMenu, "Gps", tDruhAkce::Primo, 0, 0, 0, "GPS", "", "Shift+Ctrl+G", 0, true, "", "gps", 0},
    {"aGpsPanelZavrit", tSeznamAkci::alHlavniMenu, "Gps", tDruhAkce::Primo, 0, 0, 0, "Zavřít panel GPS", "", "", 0, false, "", "", kPovolitZvlastni},
    {"aGpsMojePozice", tSeznamAkci::alHlavniMenu, "Gps", tDruhAkce::Prikaz, 1204, 0, 0, "Posunout zobrazení na aktuální pozici dle GPS", "", "", 0, false, "", "gps", kPovolitPodlePrikazu},
    {"aGpsPresunoutPrvek", tSeznamAkci::alHlavniMenu, "Gps", tDruhAkce::Prikaz, 1205, 0, 0, "Přesunout prvek na aktuální pozici dle GPS", "Přesunout prvek na aktuální pozici dle GPS (g)", "", 0, false, "", "gps-move", kPovolitPodlePrikazu},
    {"aObsluhaOtaceniAxon", tSeznamAkci::alObsluha, "", tDruhAkce::Prikaz, 1087, 0, 0, "Otáčení a naklápění axonometrie", "Otáčení a naklápění axonometrie (možné též kdykoli pravým tlačítkem)", "", 1, true, "", "rotate-axon", kPovolitPodlePrikazu},
    {"aObsluhaMereniVzdalenosti", tSeznamAkci::alObsluha, "", tDruhAkce::Prikaz, 1085, 0, 0, "Rychlé měření vzdáleností", "", "", 1, true, "", "measure", kPovolitPodlePrikazu},
    {"aObsluhaPersp", tSeznamAkci::alObsluha, "", tDruhAkce::Prikaz, 1093, 0, 0, "Otáčení pozorovatele v perspektivě", "", "", 1, true, "", "rotate-persp", kPovolitPodlePrikazu},
    {"aObsluhaZvetseni", tSeznamAkci::alObsluha, "", tDruhAkce::Prikaz, 1084, 0, 0, "Zvětšení měřítka podle výřezu", "", "", 1, true, "", "zoom-window", kPovolitPodlePrikazu},
    {"aObsluhaPosunVykresu", tSeznamAkci::alObsluha, "", tDruhAkce::Prikaz, 1086, 0, 0, "Posun zobrazení", "", "", 1, true, "", "pan", kPovolitPodlePrikazu},
    {"aObsluhaObdelnikovyVyber", tSeznamAkci::alObsluha, "", tDruhAkce::Prikaz, 1118, 0, 0, "Výběr prvků", "Výběr prvků - zleva doprava pro vybrání prvků, které jsou celé uvnitř, zprava doleva pro vybrání prvků i jen částečně označených", "", 0, true, "", "select-rect", kPovolitPodlePrikazu},
    {"aPrvekVymazatBod", tSeznamAkci::alUpravyPrvku, "", tDruhAkce::Prikaz, 1600, 0, 0, "Odstranit bod čáry", "Odstranit bod čáry (e)", "", 0, false, "", "point-delete", kPovolitPodlePrikazu},
    {"aPrvekBodOblouk", tSeznamAkci::alUpravyPrvku, "", tDruhAkce::Prikaz, 1601, 0, 0, "Křivka v označeném bodě", "Křivka v označeném bodě (q)", "", 0, false, "", "point-curve", kPovolitPodlePrikazu},
    {"aPrvekBodVrchol", tSeznamAkci::alUpravyPrvku, "", tDruhAkce::Prikaz, 1602, 0, 0, "Přímý úsek (vrchol) v označeném bodě", "Přímý úsek (vrchol) v označeném bodě (w)", "", 0, false, "", "point-corner", kPovolitPodlePrikazu},
    {"aPrvekOblouky", tSeznamAkci::alUpravyPrvku, "", tDruhAkce::Prikaz, 1603, 0, 0, "Oblý tvar", "", "", 0, false, "", "shape-round", kPovolitPodlePrikazu},
    {"aPrvekVrcholy", tSeznamAkci::alUpravyPrvku, "", tDruhAkce::Prikaz, 1604, 0, 0, "Hranatý tvar", "", "", 0, false, "", "shape-angular", kPovolitPodlePrikazu},
    {"aPravidelnyTvar", tSeznamAkci::alUpravyPrvku, "", tDruhAkce::Prikaz, 1607, 0, 0, "Pravidelný tvar prvku (mnohoúhelník, obdélník...)", "", "", 0, false, "", "shape-regular", kPovolitPodlePrikazu},
    {"aPrvekNuzky", tSeznamAkci::alUpravyPrvku, "", tDruhAkce::Prikaz, 1608, 0, 0, "Rozdělení prvku na dvě části", "", "", 0, false, "", "split", kPovolitPodlePrikazu},
    {"aPrvekZmenaVelikosti", tSeznamAkci::alUpravyPrvku, "", tDruhAkce::Prikaz, 1605, 0, 0, "Změna velikosti prvku", "", "", 0, false, "", "resize", kPovolitPodlePrikazu},
    {"aPrvekObraceniCary", tSeznamAkci::alUpravyPrvku, "", tDruhAkce::Prikaz, 1609, 0, 0, "Obrácení čáry (počátek na druhou stranu)", "", "", 0, false, "", "reverse-line", kPovolitPodlePrikazu},
    {"aPrvekPreklopitVodorovne", tSeznamAkci::alUpravyPrvku, "", tDruhAkce::Prikaz, 1610, 0, 0, "Překlopit vodorovně", "", "", 0, false, "", "object-flip-horizontal", kPovolitPodlePrikazu},
    {"aPrvekPreklopitSvisle", tSeznamAkci::alUpravyPrvku, "", tDruhAkce::Prikaz, 1611, 0, 0, "Překlopit svisle", "", "", 0, false, "", "object-flip-vertical", kPovolitPodlePrikazu},
    {"aPrvekVratitVychoziTvar", tSeznamAkci::alUpravyPrvku, "", tDruhAkce::Prikaz, 1612, 0, 0, "Vrátit výchozí tvar prvku", "", "Ctrl+Home", 0, false, "", "shape-reset", kPovolitPodlePrikazu},
    {"aPrvekSrafovaniOtocit", tSeznamAkci::alUpravyPrvku, "", tDruhAkce::Prikaz, 1197, 0, 0, "Otočit šrafování o 15° doleva", "Otočit šrafování o 15° doleva (S)", "", 0, false, "", "hatch-rotate", kPovolitPodlePrikazu},
    {"aPrvekSrafovaniPodleHrany", tSeznamAkci::alUpravyPrvku, "", tDruhAkce::Prikaz, 1198, 0, 0, "Srovnat šrafování", "Srovnat šrafování podle jedné strany, druhé strany, svisle nebo vodorovně (s)", "", 0, false, "", "hatch-align", kPovolitPodlePrikazu},
    {"aTerenPomocneNaPlatne", tSeznamAkci::alTeren, "", tDruhAkce::Prikaz, 1116, 0, 0, "Převést pomocné body na platné", "", "", 0, false, "", "terrain-helpers-valid", kPovolitPodlePrikazu},
    {"aTerenHromadnaZmenaVysky", tSeznamAkci::alTeren, "", tDruhAkce::Prikaz, 1117, 0, 0, "Hromadná změna výšky bodů terénu", "", "", 0, false, "", "terrain-height", kPovolitPodlePrikazu},
    {"aTerenOtocitCely", tSeznamAkci::alTeren, "", tDruhAkce::Prikaz, 1141, 0, 0, "Otočit všechny body terénu", "", "", 0, false, "", "terrain-rotate", kPovolitPodlePrikazu},
    {"aTerenPosunoutCely", tSeznamAkci::alTeren, "", tDruhAkce::Prikaz, 1142, 0, 0, "Posunout celý terén", "", "", 0, false, "", "terrain-move", kPovolitPodlePrikazu},
    {"aTerenZobrazitVyskuBodu", tSeznamAkci::alTeren, "", tDruhAkce::PodleZaskrtnuti, 1144, 1143, 0, "Zapnout / vypnout zobrazení výšky bodů", "", "", 20, true, "", "terrain-heights", kPovolitPodlePrikazu},
    {"aTerenZobrazitPoznamkuBodu", tSeznamAkci::alTeren, "", tDruhAkce::PodleZaskrtnuti, 1146, 1145, 0, "Zapnout / vypnout zobrazení poznámky u bodů", "", "", 21, true, "", "terrain-notes", kPovolitPodlePrikazu},
    {"aTerenUseckaHrana", tSeznamAkci::alTeren, "", tDruhAkce::PodleZaskrtnuti, 1702, 1700, 0, "Spojovací úsečka - hrana", "Spojovací úsečka - hrana (H)", "", 1, true, "", "terrain-edge", kPovolitPodlePrikazu},
    {"aTerenBod", tSeznamAkci::alTeren, "", tDruhAkce::PodleZaskrtnuti, 1701, 1700, 0, "Bod terénu", "Bod terénu (B)", "", 1, true, "", "terrain-point", kPovolitPodlePrikazu},
    {"aTerenUseckaOblouk", tSeznamAkci::alTeren, "", tDruhAkce::PodleZaskrtnuti, 1703, 1700, 0, "Spojovací úsečka - oblý terén", "Spojovací úsečka - oblý terén (O)", "", 1, true, "", "terrain-round", kPovolitPodlePrikazu},
    {"aTerenNastavitVlastnosti", tSeznamAkci::alTeren, "", tDruhAkce::Prikaz, 1036, 0, 0, "Nastavení vlastností modelace terénu", "", "", 0, false, "", "terrain-properties", kPovolitPodlePrikazu},
    {"aTerenUkazTeren", tSeznamAkci::alTeren, "", tDruhAkce::SamaSePrepina, 1079, 1080, 0, "Zapnout / vypnout zobrazení terénu v prostorovém zobrazení", "", "", 701, true, "", "terrain-show", kPovolitPodlePrikazu},
    {"aTerenZobrazitBody", tSeznamAkci::alTeren, "", tDruhAkce::PodleZaskrtnuti, 1059, 1058, 0, "Zapnout / vypnout zobrazení bodů", "", "", 2, true, "", "terrain-point", kPovolitPodlePrikazu},
    {"aTerenZobrazitUsecky", tSeznamAkci::alTeren, "", tDruhAkce::PodleZaskrtnuti, 1061, 1060, 0, "Zapnout / vypnout zobrazení úseček", "", "", 3, true, "", "terrain-edge", kPovolitPodlePrikazu},
    {"aTerenZobrazitPricky", tSeznamAkci::alTeren, "", tDruhAkce::PodleZaskrtnuti, 1063, 1062, 0, "Zapnout / vypnout zobrazení příček v trojúhelnících", "", "", 4, true, "", "terrain-struts", kPovolitPodlePrikazu},
    {"aTerenZobrazitMrizku", tSeznamAkci::alTeren, "", tDruhAkce::PodleZaskrtnuti, 1069, 1068, 0, "Zapnout / vypnout zobrazení mřížky pro znázornění lomu terénu", "", "", 5, true, "", "terrain-mesh", kPovolitPodlePrikazu},
    {"aTerenZobrazitVrstevnice", tSeznamAkci::alTeren, "", tDruhAkce::PodleZaskrtnuti, 1071, 1070, 0, "Zapnout / vypnout zobrazení vrstevnic", "", "", 6, true, "", "contours", kPovolitPodlePrikazu},
    {"aTerenZobrazitPrechody", tSeznamAkci::alTeren, "", tDruhAkce::PodleZaskrtnuti, 1067, 1066, 0, "Zapnout / vypnout zobrazení barevných přechodů pro znázornění výšek", "", "", 7, true, "", "rainbow", kPovolitPodlePrikazu},
    {"aTerenZobrazitVykopy", tSeznamAkci::alTeren, "", tDruhAkce::PodleZaskrtnuti, 1112, 1111, 0, "Zapnout / vypnout zobrazení odkopů a násypů. Zobrazení použijte při práci s novým terénem, pokud jste již dříve zadali terén výchozí; v ostatních případech nebudou výsledky užitečné.", "", "", 10, true, "", "cut-fill", kPovolitPodlePrikazu},
    {"aTerenZobrazitPudorys", tSeznamAkci::alTeren, "", tDruhAkce::PodleZaskrtnuti, 1057, 1056, 0, "Zapnout / vypnout zobrazení prvků výkresu", "", "", 8, true, "", "IkonaPudorys", kPovolitPodlePrikazu},
    {"aTerenPropojitBody", tSeznamAkci::alTeren, "", tDruhAkce::Prikaz, 1082, 0, 0, "Automatické propojení bodů terénu", "", "", 0, false, "", "terrain-connect", kPovolitPodlePrikazu},
    {"aVlozenyObrazek3D", tSeznamAkci::alPrvkyVelikost3, "", tDruhAkce::Prikaz, 2052, 0, 0, "Obrázek vložený do 3D", "", "", 0, false, "", "picture-3d", kPovolitPodlePrikazu},
    {"aKresleni", tSeznamAkci::alPrvkyVelikost3, "", tDruhAkce::Nabidka, 0, 0, 0, "Kreslení", "", "", 0, false, "qKresleni", "drawing", 0},
    {"aKresleniVRozvrzeni", tSeznamAkci::alPrvkyVelikost3, "", tDruhAkce::Nabidka, 0, 0, 0, "Kreslení", "", "", 0, false, "qKresleni", "drawing", 0},
    {"aVlozitOblastDoPudorysu", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Nabidka, 0, 0, 0, "", "Oblast pro tisk (pomocí tohoto prvku se v půdoryse označí oblasti, které budete chtít tisknout)", "", 0, false, "qRamec", "print-area", 0},
    {"aVlozitOblastDoRozvrzeni", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Prikaz, 2030, 0, 0, "", "Přidat oblast tisku (přidá do rozvržení tisku oblast, kterou jste předem označili v půdoryse)", "", 0, false, "", "print-area", kPovolitPodlePrikazu},
    {"aVlozitKoty", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Nabidka, 0, 0, 0, "", "Kóta, měřítko, měřická přímka, šrafování svahu, průřez terénem", "", 0, false, "qMereni", "dimension", 0},
    {"aVlozitLegendu", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Prikaz, 2053, 0, 0, "Seznam rostlin", "", "", 0, false, "", "legend", kPovolitPodlePrikazu},
    {"aVlozitText", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::PodleShiftu, 2021, 2066, 0, "Text", "", "", 0, false, "", "text", kPovolitPodlePrikazu},
    {"aVlozitMeritkoVRozvrzeni", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Prikaz, 2023, 0, 0, "&Měřítko", "", "", 0, false, "", "scale-bar", kPovolitPodlePrikazu},
    {"aVlozitSeverku", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Prikaz, 2022, 0, 0, "", "Severka", "", 0, false, "", "north-arrow", kPovolitPodlePrikazu},
    {"aVlozitPopisovePole", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Prikaz, 2031, 0, 0, "", "Popisové pole (patří do rozvržení tisku, do půdorysu jen výjimečně)", "", 0, false, "", "title-block", kPovolitPodlePrikazu},
    {"aPohledyPudorys", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Prikaz, 1096, 0, 0, "", "Pohledy v prostorovém zobrazení - vytvoření nového pohledu nebo zobrazení pohledu již existujícího (F4)", "", 0, false, "", "views", kPovolitPodlePrikazu},
    {"aPohledy3D", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Prikaz, 1096, 0, 0, "", "Pohledy v prostorovém zobrazení - uložení aktuálního pohledu nebo zobrazení pohledu již existujícího (F4)", "", 0, false, "", "views", kPovolitPodlePrikazu},
    {"aPohledyTeren", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Prikaz, 1096, 0, 0, "", "Zobrazení existujícího pohledu (F4)", "", 0, false, "", "views", kPovolitPodlePrikazu},
    {"aPohledyRozvrzeni", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Prikaz, 1096, 0, 0, "", "Vložit do rozvržení tisku některý z připravených pohledů v prostorovém zobrazení", "", 0, false, "", "views", kPovolitPodlePrikazu},
    {"aPrvekPrurezTerenemVTisku", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Prikaz, 2057, 0, 0, "Vložit průřez terénem", "", "", 0, false, "", "cross-section", kPovolitPodlePrikazu},
    {"aVlozitObrazek2", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Prikaz, 2044, 0, 0, "Vložit obrázek", "", "", 0, false, "", "picture", kPovolitPodlePrikazu},
    {"a3DOn", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Prikaz, 1042, 0, 0, "Přepnout do 3D", "Přepnout do minulého prostorového zobrazení / Zobrazit 3D pohled", "", 0, false, "", "IkonaAxonometrie", kPovolitPodlePrikazu},
    {"a3DOff", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Prikaz, 1051, 0, 0, "Zavřít 3D", "", "", 0, false, "", "view-3d-off", kPovolitPodlePrikazu},
    {"aNastaveni3D", tSeznamAkci::alPrvkyVelikost2, "", tDruhAkce::Prikaz, 1095, 0, 0, "Nastavení prostorového zobrazení", "", "", 0, false, "", "settings-3d", kPovolitPodlePrikazu},
    {"aCislovaniRostlinOtocitDolevaHodne", tSeznamAkci::alAkce32x16, "", tDruhAkce::Prikaz, 1182, 0, 30, "Otočit text kóty doleva o 30°", "", "", 0, false, "", "rotate-left", kPovolitPodlePrikazu},
    {"aCislovaniRostlinOtocitDolevaMalo", tSeznamAkci::alAkce32x16, "", tDruhAkce::Prikaz, 1182, 0, 5, "Otočit text kóty doleva o 5°", "", "", 0, false, "", "rotate-left", kPovolitPodlePrikazu},
    {"aCislovaniRostlinOtocitDopravaHodne", tSeznamAkci::alAkce32x16, "", tDruhAkce::Prikaz, 1182, 0, -30, "Otočit text kóty doprava o 30°", "", "", 0, false, "", "rotate-right", kPovolitPodlePrikazu},
    {"aCislovaniRostlinOtocitDopravaMalo", tSeznamAkci::alAkce32x16, "", tDruhAkce::Prikaz, 1182, 0, -5, "Otočit text kóty doprava o 5°", "", "", 0, false, "", "rotate-right", kPovolitPodlePrikazu},
    {"aDrevina", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2001, 0, 0, "", "Strom, keř", "", 0, false, "", "tree", kPovolitPodlePrikazu},
    {"aDrevinaRadovaVysadba", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2005, 0, 0, "", "Řadová výsadba stromů či keřů, svislé popínavé rostliny", "", 0, false, "", "tree-row", kPovolitPodlePrikazu},
    {"aDrevinaSkupina", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2006, 0, 0, "", "Skupinová výsadba stromů či keřů, půdopokryvné dřeviny", "", 0, false, "", "plant-group", kPovolitPodlePrikazu},
    {"aKvetiny", tSeznamAkci::alVelikost1, "", tDruhAkce::Nabidka, 0, 0, 0, "", "Květinový záhon, solitérní květiny", "", 0, false, "qKvetiny", "flowers", 0},
    {"aStavba", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2024, 0, 0, "", "Stavba", "", 0, false, "", "building", kPovolitPodlePrikazu},
    {"aZahradniStavby", tSeznamAkci::alVelikost1, "", tDruhAkce::Nabidka, 0, 0, 0, "", "Zahradní stavby", "", 0, false, "qZahradniStavby", "pergola", 0},
    {"aVodniStavba", tSeznamAkci::alVelikost1, "", tDruhAkce::Nabidka, 0, 0, 0, "", "", "", 0, false, "qVodniStavby", "fountain", 0},
    {"aPrvkyDetskehoHriste", tSeznamAkci::alVelikost1, "", tDruhAkce::Nabidka, 0, 0, 0, "", "Prvky dětského hřiště", "", 0, false, "qHriste", "playground", 0},
    {"aOploceni", tSeznamAkci::alVelikost1, "", tDruhAkce::Nabidka, 0, 0, 0, "", "Plot, zídka, palisáda, hranice pozemku", "", 0, false, "qPlot", "fence", 0},
    {"aOdpadkovyKos", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2000, 0, 0, "", "", "", 0, false, "", "bin", kPovolitPodlePrikazu},
    {"aLampa", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2002, 0, 0, "", "", "", 0, false, "", "lamp", kPovolitPodlePrikazu},
    {"aLavicka", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2007, 0, 0, "", "Lavička", "", 0, false, "", "bench", kPovolitPodlePrikazu},
    {"aKamen", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2035, 0, 0, "", "Kámen", "", 0, false, "", "stone", kPovolitPodlePrikazu},
    {"aSiteTechnickehoVybaveni", tSeznamAkci::alVelikost1, "", tDruhAkce::Nabidka, 0, 0, 0, "", "Sítě technického vybavení, závlahy", "", 0, false, "qSite", "utility", 0},
    {"aKomunikace", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2027, 0, 0, "", "Cesta, komunikace,šlapáky", "", 0, false, "", "path", kPovolitPodlePrikazu},
    {"aZpevnenaPlocha", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2028, 0, 0, "", "Zpevněná plocha, mulčovaná plocha", "", 0, false, "", "paved", kPovolitPodlePrikazu},
    {"aSchody", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2040, 0, 0, "", "Schody", "", 0, false, "", "stairs", kPovolitPodlePrikazu},
    {"aKrizovatka", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2029, 0, 0, "", "Křižovatka cest", "", 0, false, "", "junction", kPovolitPodlePrikazu},
    {"aMustek", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2039, 0, 0, "", "Můstek, lávka", "", 0, false, "", "bridge", kPovolitPodlePrikazu},
    {"aPotok", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2032, 0, 0, "", "Potok", "", 0, false, "", "stream", kPovolitPodlePrikazu},
    {"aVodniPlocha", tSeznamAkci::alVelikost1, "", tDruhAkce::Prikaz, 2033, 0, 0, "", "Jezírko, vodní plocha", "", 0, false, "", "pond", kPovolitPodlePrikazu},
    {"mKolotoc", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2008, 0, 0, "&Kolotoč", "", "", 0, false, "", "carousel", kPovolitPodlePrikazu},
    {"mHoupacka", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2009, 0, 0, "&Houpačka", "", "", 0, false, "", "seesaw", kPovolitPodlePrikazu},
    {"mPiskoviste", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2010, 0, 0, "&Pískoviště", "", "", 0, false, "", "sandpit", kPovolitPodlePrikazu},
    {"mProlezacka", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2011, 0, 0, "P&rolézačka", "", "", 0, false, "", "climbing-frame", kPovolitPodlePrikazu},
    {"mOploceni", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2016, 0, 0, "&Oplocení", "", "", 0, false, "", "fence", kPovolitPodlePrikazu},
    {"mZidka", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2017, 0, 0, "&Zídka", "", "", 0, false, "", "wall", kPovolitPodlePrikazu},
    {"mPodezdeny", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2034, 0, 0, "&Plot s podezdívkou", "", "", 0, false, "", "fence", kPovolitPodlePrikazu},
    {"mPalisada", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2013, 0, 0, "Pa&lisáda", "", "", 0, false, "", "palisade", kPovolitPodlePrikazu},
    {"mHranice", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2012, 0, 0, "&Hranice pozemku", "", "", 0, false, "", "boundary", kPovolitPodlePrikazu},
    {"mAltan", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2026, 0, 0, "&Altán", "", "", 0, false, "", "building", kPovolitPodlePrikazu},
    {"mPergola", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2025, 0, 0, "&Pergola", "", "", 0, false, "", "pergola", kPovolitPodlePrikazu},
    {"mTrelaz", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2014, 0, 0, "&Treláž", "", "", 0, false, "", "trellis", kPovolitPodlePrikazu},
    {"mSusak", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2042, 0, 0, "&Sušák na prádlo", "", "", 0, false, "", "clothes-dryer", kPovolitPodlePrikazu},
    {"mPraporek", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2050, 0, 0, "P&raporek", "", "", 0, false, "", "flag", kPovolitPodlePrikazu},
    {"mJinaStavba", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2015, 0, 0, "&Jiná stavba", "", "", 0, false, "", "building", kPovolitPodlePrikazu},
    {"mKasna", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2019, 0, 0, "Kašna, fontána", "", "", 0, false, "", "fountain", kPovolitPodlePrikazu},
    {"mBazen", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2018, 0, 0, "Bazén", "", "", 0, false, "", "pool", kPovolitPodlePrikazu},
    {"mZahon", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2004, 0, 0, "Květinový záhon", "", "", 0, false, "", "flowers", kPovolitPodlePrikazu},
    {"mKvetina", tSeznamAkci::Nabidky, "", tDruhAkce::Prikaz, 2045, 0, 0, "Solitérní květina", "", "", 0, false, "", "flowers", kPovolitPodlePrikazu},
    // The start panel: hidden and disabled when the window is created, and never offered.
    {"aPrepinaciPanel", tSeznamAkci::alHlavniMenu, "", tDruhAkce::Primo, 0, 0, 0, "Přepínací panel", "", "Shift+Ctrl+H", 0, false, "", "", kPovolitNikdy},
};

// Menu entries that have no row in the action table, although the main menu lists them by name
// just like actions. A plain name in a menu layout therefore has to be tried in both tables:
// "HorniPanelIkon" is found here, while "UlozKonfiguraci" is an action in spite of lacking the
// usual leading "a". A row holds the name, the caption with its "&" mnemonic, the shortcut text
// (given for "NapovedaObsah" alone) and a flag that is true for the six panel entries at the top
// and false for the window and help entries below them.
const std::vector<tPolozkaMenu> kPrimePolozky = {
    {"HorniPanelIkon", "Horní panel s ikonkami", "", true},
    {"InfoOPrvku", "&Informace o prvku", "", true},
    {"PanelVrstvy", "Panel Vrstvy", "", true},
    {"PanelPraceSPrvky", "Panel Práce s prvky", "", true},
    {"PanelZobrazeni", "Panel Zobrazení", "", true},
    {"PanelZobrazeni2", "Panel Zobrazení 2", "", true},
    {"OknoDlazdiceSvisle", "Dlaždice &svisle", "", false},
    {"OknoDlazdiceVodorovne", "Dlaždice &vodorovně", "", false},
    {"OknoKaskada", "&Kaskáda", "", false},
    {"OknoUsporadatIkony", "&Uspořádat ikony", "", false},
    {"NapovedaObsah", "&Obsah nápovědy", "F1", false},
    {"NapovedaRejstrik", "&Rejstřík nápovědy", "", false},
    {"NapovedaJakPouzivat", "&Jak používat nápovědu", "", false},
    {"OProgramu", "O &programu...", "", false},
};

// The menu bar from left to right, each menu as a name, a caption and its entries in order. An
// entry takes one of three forms: "-" parts two groups, a name with "@" in front ("@RecentFiles",
// "@Jazyky", "@Okna") has no row in the action table or in kPrimePolozky, and any other name has
// to match a row in one of those two. The first string of a menu carries no mnemonic, the second
// does, so "Úpravy" and "Úpr&avy" must not be swapped. Names are matched letter for letter, and a
// misspelt one is not found by either lookup.
const std::vector<tRozlozeni> kHlavniMenu = {
    {"Soubor", "&Soubor", {"aNovyProjekt", "aOtevrit", "@RecentFiles", "aUlozit", "aUlozitJako", "aZavrit", "-", "aSeznamRostlin", "aPrehledKveteni", "aPodkladyProRozpocet", "aInventarizaceZobraz", "aSeznamZavlah", "aSeznamVsechPrvku", "-", "aExportObrazku", "aExportDxf", "aExportGis", "aExportPdf", "-", "aTisk", "aNahled", "-", "aOtevritUkazku", "aKonec"}},
    {"Úpravy", "Úpr&avy", {"aUndo", "aRedo", "-", "aVyjmout", "aKopirovat", "aVlozit", "-", "aOdstranit", "aDuplikovat", "-", "aVybratVse", "aVybratPracovni", "aVybratStejneRostliny", "aVybratStejneSrafovane", "aVybratPodleKategorie", "-", "aVybratNic", "aZobrazitVybrane", "-", "aNajitText", "-", "aVynutitPresun", "aVynutitPresunBodu", "aVynutitPridaniBodu"}},
    {"Prvek", "P&rvek", {"aBarvaCara", "aVrstva", "aPrvekUhel", "aKomentarKPrvku", "-", "aPosunPrvku", "aOtoceniPrvku", "aZmenaVelikostiPrvku", "-", "aPrenestDoPopredi", "aPrenestDoPozadi", "-", "aZarovnatDoleva", "aZarovnatDoprava", "aZarovnatVodorovneNaStred", "aZarovnatNahoru", "aZarovnatDolu", "aZarovnatSvisleNaStred", "-", "aUpravitVlastnosti", "aRucneZadatCislo", "aTextKPrvkum", "aSrafovaniPodleBarvyKvetu"}},
    {"Rozvržení tisku", "&Rozvržení tisku", {"aRTPrace", "aRTNove", "-", "aRTUpravitParametry", "aRTPrizpusobitRozmery", "-", "aRTPridatOblastTisku", "aRTPridat3DPohled", "-", "aZarovnatPrvek", "aRTZobrazitPrvkyPudorysu", "-", "aRTAktualizovat3DPohledy"}},
    {"Projekt", "&Projekt", {"aRastr", "aVrstvy", "-", "aCislovani", "aPrecislovat", "aZavlahyOznaceni", "-", "aBarvyCary", "aStdZnacky", "aSadovnickeHodnoty", "-", "aOchrannaPasma", "aOchrannaPasmaZkontrolovat", "-", "aNastaveniProjektu", "aInfoProjektu", "aRostlinyPrehled", "-", "aTeren", "aStiny", "-", "aPripojenePodkladyDxf", "aPripojenePodkladyGis", "aPripojenePodkladyWms", "aVlozitObrazek", "aVlozitPdf", "-", "aImportJtsk", "aExportJtsk", "aExportTerenu", "aImportInventarizace"}},
    {"Zobrazení", "&Zobrazení", {"aZobrazeniZvetsit", "aZobrazeniZmensit", "aZobrazeniMeritkoZadat", "-", "aPozadiTmave", "aPozadiSvetle", "-", "aZobrazeniSrafovani", "aZobrazeniBezpecnostnichZon", "-", "aPrekreslit", "-", "aNoveOknoPudorys", "aNoveOknoAxonometrie", "aNoveOknoPerspektiva", "-", "HorniPanelIkon", "InfoOPrvku", "PanelVrstvy", "PanelPraceSPrvky", "PanelZobrazeni", "PanelZobrazeni2"}},
    {"Data", "&Data", {"aDatabankaRostlin", "aUzivatelskeZnacky", "aPoznavaniRostlin", "-", "aVlastniTextury", "aModelStromu", "aModelStromuPriprava", "-", "aSpecifikace", "aCeniky", "-", "aDatabankaZavlahy", "-", "aAtlasJehlicnanu", "aOstrel", "aOrvandis"}},
    {"Nástroje", "&Nástroje", {"aMoznosti", "@Jazyky", "-", "aGpsPanel", "-", "aOdeslaniInformaciOPocitaci", "-", "UlozKonfiguraci"}},
    {"Okno", "&Okno", {"OknoDlazdiceSvisle", "OknoDlazdiceVodorovne", "OknoKaskada", "OknoUsporadatIkony", "-", "@Okna"}},
    {"Nápověda", "Nápo&věda", {"aNovinky", "aPriruckaPDF", "-", "NapovedaObsah", "NapovedaRejstrik", "NapovedaJakPouzivat", "-", "aOpenGLInfo", "OProgramu"}},
};

// The popup menus, without captions of their own. Ten of them are named in the popup column of
// actions of the kind Nabidka, for instance "qPlot" by "aOploceni", and "qKresleni" serves both
// "aKresleni" and "aKresleniVRozvrzeni". The last one, "mObsluhaLeveTlacitko", is named by
// TlacitkoNabidka instead. The entries are action names or "-"; kPrimePolozky is not needed here.
// An action may stand in a popup and in the main menu as well, as "aNastaveniProjektu" does, and
// both places then refer to the same row.
const std::vector<tRozlozeni> kPopupMenu = {
    {"qKvetiny", "", {"mZahon", "mKvetina"}},
    {"qZahradniStavby", "", {"mAltan", "mPergola", "mTrelaz", "aPrvekObloukProRostliny", "-", "mSusak", "aPrvekSlunecnik", "mPraporek", "-", "mJinaStavba"}},
    {"qVodniStavby", "", {"mKasna", "mBazen"}},
    {"qHriste", "", {"mKolotoc", "mHoupacka", "mPiskoviste", "mProlezacka", "-", "aPrvekDetskeHristeBrisko", "aPrvekDetskeHristeVelmaro"}},
    {"qPlot", "", {"mOploceni", "mZidka", "mPodezdeny", "mPalisada", "mHranice"}},
    {"qSite", "", {"aPrvekInzenyrskeSite", "-", "aPrvekZavlahaPostrikovac", "aPrvekZavlahaPotrubi", "aPrvekZavlahaSpojka"}},
    {"qMereni", "", {"aPrvekKota", "aPrvekMeritko", "aPrvekMerickaPrimka", "-", "aPrvekSrafovaniSvahu", "-", "aPrvekPrurezTerenem"}},
    {"qRamec", "", {"aPrvekRamecObdelnik", "aPrvekRamecNepravidelny"}},
    {"qKresleni", "", {"aPrvekKresleniUsecka", "aPrvekKresleniKruznice", "aPrvekKresleniKruhovyOblouk", "aPrvekKresleniKrivka"}},
    {"mVyberSouradnehoSystemu", "", {"aSouradnySystemLokalni", "aSouradnySystemJtsk", "aSouradnySystemWgs84", "aSouradnySystemUtm", "-", "aNastaveniProjektu", "-", "aSouradniceKopirovat", "aKopirovatSouradnicePrvku", "aKopirovatSouradniceHranicPrvku"}},
    {"mObsluhaLeveTlacitko", "", {"aObsluhaPosunVykresu", "aObsluhaZvetseni", "aObsluhaMereniVzdalenosti", "aObsluhaObdelnikovyVyber", "-", "aObsluhaOtaceniAxon", "aObsluhaPersp"}},
};

// The toolbars with their entries in order and, as the last value, the side of the window. The
// first eight leave the side out and get the default of tRozlozeni; of the others, three are set
// to the left and eight to the right. The name in the first column tells bars apart, because
// captions repeat: "Terén" belongs to both "IkonyTerenVlevo" and "Ikony4". Entries beginning with
// "@" stand for controls that are not plain actions; TlacitkoVychoziAkce gives the starting action
// for four of them, and "@eVrstvy" has none. The right-hand bars are not listed by their numbers,
// so sorting them would change the order callers receive.
const std::vector<tRozlozeni> kListy = {
    {"tbProjekt", "Projekt", {"aOtevrit", "aUlozit", "aNovyProjekt"}},
    {"tbUpravy", "Úpravy", {"aKopirovat", "aVlozit", "aRedo", "aVyjmout", "aUndo"}},
    {"tbTazeni", "Měřítko a vlastnosti", {"aZobrazeniZmensit", "@btObsluha", "aZobrazeniZvetsit", "aUpravitVlastnosti"}},
    {"tbEditacePrvku", "Úpravy prvku", {"aPrvekVymazatBod", "aPrvekBodOblouk", "aPrvekBodVrchol", "-", "aPrvekOblouky", "aPrvekVrcholy", "aPravidelnyTvar", "-", "aPrvekNuzky", "aPrvekZmenaVelikosti", "aPrvekObraceniCary", "aPrvekPreklopitVodorovne", "aPrvekPreklopitSvisle", "aPrvekVratitVychoziTvar", "-", "aPrvekSrafovaniOtocit", "aPrvekSrafovaniPodleHrany"}},
    {"tbVrstvy", "Vrstvy", {"aVrstvy", "@eVrstvy"}},
    {"tbVynutitAkci", "Práce s prvky", {"aVynutitPridaniBodu", "aVynutitPresunBodu", "aVynutitPresun"}},
    {"tbPozadiAZobrazeni", "Zobrazení", {"aZobrazeniBezpecnostnichZon", "aPozadiSvetle", "aPozadiTmave"}},
    {"tbZobrazeni2", "Zobrazení 2", {"aZobrazeniCiselRostlin", "aZobrazeniDxf", "aZobrazeniWms"}},
    {"IkonyTerenVlevo", "Terén", {"aTerenPomocneNaPlatne", "aTerenHromadnaZmenaVysky", "aTerenOtocitCely", "aTerenPosunoutCely", "aTerenPropojitBody", "aTerenNastavitVlastnosti"}, tOblastListu::Vlevo},
    {"IkonyRozvrzeniTiskuVlevo", "Rozvržení tisku", {"aRTUpravitParametry", "aRTPrizpusobitRozmery", "aZarovnatPrvek", "aRTZobrazitPrvkyPudorysu", "-", "aTisk", "aNahled", "aExportPdf", "aExportObrazku", "-", "aZarovnatDoleva", "aZarovnatDoprava", "aZarovnatVodorovneNaStred", "aZarovnatNahoru", "aZarovnatDolu", "aZarovnatSvisleNaStred", "-", "aKresleniVRozvrzeni"}, tOblastListu::Vlevo},
    {"Ikony1", "Prvky", {"aKresleni", "aVlozenyObrazek3D", "-", "aDrevina", "aDrevinaRadovaVysadba", "aDrevinaSkupina", "aKvetiny", "-", "aStavba", "aZahradniStavby", "aVodniStavba", "aPrvkyDetskehoHriste", "aOploceni", "-", "aOdpadkovyKos", "aLampa", "aLavicka", "aKamen"}, tOblastListu::Vlevo},
    {"Pohledy", "Pohledy", {"@btnPohledy"}, tOblastListu::Vpravo},
    {"Ikony4", "Terén", {"aTerenBod", "aTerenUseckaHrana", "aTerenUseckaOblouk", "-", "aTerenUkazTeren", "aTerenZobrazitBody", "aTerenZobrazitUsecky", "aTerenZobrazitPricky", "aTerenZobrazitMrizku", "aTerenZobrazitVrstevnice", "aTerenZobrazitPrechody", "aTerenZobrazitVykopy", "aTerenZobrazitPudorys", "aTerenZobrazitVyskuBodu", "aTerenZobrazitPoznamkuBodu"}, tOblastListu::Vpravo},
    {"Ikony3", "Cesty a voda", {"aSiteTechnickehoVybaveni", "aKomunikace", "aZpevnenaPlocha", "aSchody", "aKrizovatka", "aMustek", "aPotok", "aVodniPlocha"}, tOblastListu::Vpravo},
    {"Ikony2", "Popisy", {"@btnKotyALegenda", "@btnOblast", "aVlozitText", "aVlozitSeverku", "aVlozitPopisovePole"}, tOblastListu::Vpravo},
    {"Ikony5", "3D", {"a3DOn", "a3DOff", "aNoveOknoAxonometrie", "aNoveOknoPerspektiva", "aNastaveni3D"}, tOblastListu::Vpravo},
    {"Ikony6", "Obrázek", {"aVlozitObrazek2"}, tOblastListu::Vpravo},
    {"Ikony7", "Průřez terénem", {"aPrvekPrurezTerenemVTisku"}, tOblastListu::Vpravo},
    {"Ikony8", "Seznam rostlin", {"aVlozitLegendu"}, tOblastListu::Vpravo},
};

// The info panel's inner panels and labels all cancel the selection.
const std::vector<tKlikOvladaciho> kKliky = {
    {"xMeritko", false, "aZobrazeniMeritkoZadat", 0},
    {"xRastr", false, "aRastr", 0},
    {"xZmeneno", false, "aUlozit", 0},
    {"xCas", false, "aStiny", 0},
    {"xMesic", false, "", 1048},
    {"xStari", false, "", 1030},
    {"Panel1", false, "", 1027},
    {"pInfo", false, "", 1027},
    {"eKat", false, "", 1027},
    {"eInfo1", false, "", 1027},
    {"eInfo2", false, "", 1027},
    {"eKratke1", false, "", 1027},
    {"eKratke2", false, "", 1027},
    {"eVrstva", false, "aVrstva", 0},
    {"ClientArea", true, "aKomentarKPrvku", 0},
    {"pKomentar", true, "aKomentarKPrvku", 0},
    {"eKomentar", true, "aKomentarKPrvku", 0},
};

// For the texts of the tables that hold Czech letters, captions and hints, whose bytes are read as
// UTF-8; reading them as Latin-1 would split an accented letter into two wrong ones. Action names
// and shortcuts are plain ASCII, so the functions below convert those with fromLatin1 instead.
QString Utf8(const char* a) { return QString::fromUtf8(a); }

}  // namespace

// Gives the action rows with every borrowed rule replaced by a real one. The work is done in the
// first call and the same vector is returned for the rest of the run, so references and pointers
// to its rows stay valid. The first call reads kRadky, which is built during the start-up
// initialisation of this source file; a call from the initialiser of a global object elsewhere
// could come before that.
const std::vector<tAkceHlavnihoOkna>& AkceHlavnihoOkna() {
    // A static local is initialised once, even if two threads arrive together. The lambda lets the
    // vector be prepared in full before it becomes visible as a constant.
    static const std::vector<tAkceHlavnihoOkna> akce = [] {
        // The rules are resolved in a copy, so kRadky keeps its marker and can stay constant.
        std::vector<tAkceHlavnihoOkna> v = kRadky;
        // The marker kPovolitPodlePrikazu is compared as a whole value, not as a flag, so a row
        // must carry it alone and not combined with others. The lookup uses the first code:
        // "aVlozitText" is ruled by 2021 even though Shift makes it send 2066, and "aVlozit" by
        // 1025 even when a picture or a text is pasted. A code the command table does not know
        // leaves the rule 0, which PovolenoPodlePravidla treats as no condition at all, so the
        // action is then enabled in every state. Rows without the marker, such as "aZavrit" with
        // kPovolitV, keep what the table says.
        for (tAkceHlavnihoOkna& a : v)
            if (a.Povoleni == kPovolitPodlePrikazu) a.Povoleni = PovoleniPrikazu(uint32_t(a.Kod)).value_or(0);
        return v;
    }();
    // The reference is to the static vector, which is not changed after this point.
    return akce;
}

// Finds an action by its name, or gives nullptr when there is none; this includes "-", the entries
// with "@" and the names of kPrimePolozky, so a caller walking a menu layout has to test the
// result. The name is the key because a code would not be unique: 1096 is shared by four view
// actions, 1182 by the four that turn a label, and 2044 by "aVlozitObrazek" and "aVlozitObrazek2".
// The match is exact, including letter case.
const tAkceHlavnihoOkna* NajdiAkciHlavnihoOkna(QStringView aJmeno) {
    // Built in the first call, so later lookups cost one hash access instead of a walk over some
    // hundreds of rows.
    static const QHash<QString, const tAkceHlavnihoOkna*> index = [] {
        QHash<QString, const tAkceHlavnihoOkna*> h;
        // Walking the prepared rows, not kRadky, makes the returned rows carry resolved rules. The
        // loop variable has to stay a reference: with a copy, the stored address would point to an
        // object that is gone after each round. The addresses remain good because that vector
        // neither grows nor dies before the program ends. If a name were entered twice, the later
        // row would replace the earlier one here.
        for (const auto& a : AkceHlavnihoOkna()) h.insert(QString::fromLatin1(a.Jmeno), &a);
        return h;
    }();
    // The view is copied into a QString because the index is keyed by QString; the second argument
    // is what an unknown name yields.
    return index.value(aJmeno.toString(), nullptr);
}

// The caption as the table has it, with "&" before the mnemonic letter and any closing dots, which
// suits a menu. For text shown without mnemonics, NapovedaAkce removes both. The result is empty
// for actions that have a hint alone, such as "aStavba".
QString TitulekAkce(const tAkceHlavnihoOkna& aAkce) { return Utf8(aAkce.Titulek); }

// Gives the text for a hint: the row's own hint if there is one, otherwise the caption made
// readable. "&Otevřít..." becomes "Otevřít", and "Připojené podklady z CADu (.D&XF)..." becomes
// "Připojené podklady z CADu (.DXF)". A row with neither text, such as "aLampa", gives an empty
// string, so a caller that needs some text has to supply it.
QString NapovedaAkce(const tAkceHlavnihoOkna& aAkce) {
    // Tests the first character, so a row without a hint must hold "" and not a null pointer. A
    // hint of its own is returned unchanged, with the key in brackets that some of them end with,
    // as in "Přesun bodu (B)".
    if (*aAkce.Napoveda) return Utf8(aAkce.Napoveda);
    QString t = TitulekAkce(aAkce);
    // Removes every "&", wherever it stands in the word; a doubled one meant to show a real "&"
    // would vanish as well, so a caption that needs the sign has to bring its own hint.
    t.remove(QLatin1Char('&'));
    // Matches three separate dots at the end, the way the tables write them; the single ellipsis
    // character would stay. Dots elsewhere in the caption are kept, as in "Pravidelný tvar prvku
    // (mnohoúhelník, obdélník...)", which ends with a bracket.
    if (t.endsWith(QStringLiteral("..."))) t.chop(3);
    return t;
}

// Turns the shortcut column into key sequences in the order they are written. "F2, Alt+Return,
// Ctrl+Alt+Return" gives three sequences, each of which is a shortcut on its own, and an empty
// column gives an empty list.
QList<QKeySequence> ZkratkyAkce(const tAkceHlavnihoOkna& aAkce) {
    QList<QKeySequence> v;
    // The split has to come first: Qt's own text form uses a comma between the strokes of one
    // sequence, so "Ctrl+C, Ctrl+Ins" passed on whole would become one shortcut that needs both
    // strokes one after the other. For the same reason such a two-stroke shortcut cannot be
    // written in the table. The separator is a comma and a space; "Ctrl+C,Ctrl+Ins" without the
    // space would not be split. Skipping empty parts keeps an action without shortcuts from
    // getting one empty sequence. The portable form used below reads the English key names
    // whatever the language of the desktop is.
    for (const QString& z : QString::fromLatin1(aAkce.Zkratky).split(QStringLiteral(", "), Qt::SkipEmptyParts))
        v.append(QKeySequence::fromString(z, QKeySequence::PortableText));
    return v;
}

// Works out what a triggered action sends, from its row and the state at that moment: the tick,
// the Shift key, the clipboard and whether the action is enabled. It changes nothing itself. The
// result says which code and parameter to send and, for one kind, that the caller has to set a new
// tick. Whether the action is allowed is not checked here except for the kind Komentar, so
// PovolenoPodlePravidla is the place for the other kinds.
tPrikazAkce PrikazAkce(const tAkceHlavnihoOkna& aAkce, const tStavSpusteni& aStav) {
    // The paste codes: a picture element, a text element, the program's own content.
    constexpr int32_t kVlozitObrazek = 2054, kVlozitText = 2055;
    // The kinds below fill in just what concerns them; whatever a case does not touch keeps the
    // initial value of tPrikazAkce.
    tPrikazAkce p;
    // Copied for every kind, before the cases part. The parameter is what tells apart rows that
    // send the same code: the four that turn a label all send 1182, with 30 and 5 for a turn to
    // the left and -30 and -5 for a turn to the right. The other rows hold 0.
    p.Parametr = aAkce.Parametr;
    // The switch has no default, so a kind added to the enumeration needs its own case here;
    // without one it would pass through with the initial code.
    switch (aAkce.Druh) {
    // The plain case, used by most rows: the state plays no part, and "aTisk" sends 1049 however
    // it was triggered.
    case tDruhAkce::Prikaz: p.Kod = aAkce.Kod; break;
    // The tick before the change picks the code, and the result asks for no change of the tick.
    // "aTerenZobrazitBody" sends 1059 when it is not ticked and 1058 when it is. The three terrain
    // tools "aTerenBod", "aTerenUseckaHrana" and "aTerenUseckaOblouk" have 1701, 1702 and 1703 as
    // first codes but share 1700 as the second, so triggering any ticked one of them sends the
    // same code. aStav.Zaskrtnuto therefore has to be the state from before a toolkit flips the
    // tick by itself.
    case tDruhAkce::PodleZaskrtnuti: p.Kod = aStav.Zaskrtnuto ? aAkce.Kod2 : aAkce.Kod; break;
    // Used by "aRTZobrazitPrvkyPudorysu" and "aTerenUkazTeren". Here the result also carries the
    // new tick, and the code follows that new tick rather than the old one.
    case tDruhAkce::SamaSePrepina:
        p.MeniZaskrtnuti = true;
        // The new tick is the reverse of the given one and has to be settled before the next line,
        // which reads it.
        p.NovaZaskrtnuti = !aStav.Zaskrtnuto;
        // The second code goes with a tick being set, the first with a tick being cleared. With
        // the codes 1079 and 1080 of "aTerenUkazTeren", an unticked action becomes ticked and
        // sends 1080, and a ticked one becomes unticked and sends 1079. Measured by the old tick
        // this is the opposite choice to PodleZaskrtnuti, so the two codes of a row cannot stay in
        // place when its kind is changed from one to the other.
        p.Kod = p.NovaZaskrtnuti ? aAkce.Kod2 : aAkce.Kod;
        break;
    // Used by "aVlozitText" alone: 2021 without Shift and 2066 with it. The key has to be read at
    // the moment of triggering, since the row itself knows nothing of it.
    case tDruhAkce::PodleShiftu: p.Kod = aStav.Shift ? aAkce.Kod2 : aAkce.Kod; break;
    // Used by "aVlozit" alone; what the clipboard offers decides which code is sent.
    case tDruhAkce::Vlozit:
        // The order is the priority. A clipboard offering both a picture and a text gives 2054, a
        // text without a picture gives 2055, and with neither the row's own 1025 is sent. That
        // last case also covers an empty clipboard, so the receiver of 1025 must cope with finding
        // nothing.
        p.Kod = aStav.Schranka.Obrazek ? kVlozitObrazek : aStav.Schranka.Text ? kVlozitText : aAkce.Kod;
        break;
    // Used by "aKomentarKPrvku", which can be reached from the menu, by Ctrl+K and by the three
    // double-click rows of kKliky. When the action is not enabled the code becomes 0 instead of
    // 1217, so the caller has to take 0 as nothing to send. aStav.Povoleno has to be filled in by
    // the caller for this; the row's rule is not evaluated here.
    case tDruhAkce::Komentar: p.Kod = aStav.Povoleno ? aAkce.Kod : 0; break;
    // A menu action opens the popup named in its row, and a direct one is carried out by the
    // caller according to its name. Neither has a code in the table, so both leave the initial one
    // in place; a caller has to look at the kind before it sends anything.
    case tDruhAkce::Nabidka:
    case tDruhAkce::Primo: break;
    }
    return p;
}

// Decides whether an action is enabled in the given window state. The rule is a set of bits: two
// of them settle the answer at once, kPovolitV, kPovolitS and kPovolitM each demand one property
// of the state, and the rest name the kinds of window in which the action is offered. All demands
// have to be met together, while of the kinds one match is enough. The row has to come from
// AkceHlavnihoOkna or NajdiAkciHlavnihoOkna, because in kRadky many rules are still the marker
// kPovolitPodlePrikazu, which has no meaning here.
bool PovolenoPodlePravidla(const tAkceHlavnihoOkna& aAkce, const tStavOkna& aStav) {
    // A rule of 0 passes every test below and enables the action in any state. "aNovyProjekt" and
    // "aMoznosti" rely on that, and so do the actions that open a popup; the entries inside the
    // popup are then judged by their own rules.
    const uint16_t r = aAkce.Povoleni;
    // Tested first, so nothing else in the rule can bring the action back. "aPrepinaciPanel" is
    // the row that uses it.
    if (r & kPovolitNikdy) return false;
    // The rule cannot be expressed by the bits, so this function does not hold the action back and
    // the caller decides. It applies to "aCislovaniRostlinPanel", "aCislovaniRostlinPanelZavrit"
    // and "aGpsPanelZavrit". Any further demands in the same rule would not be looked at, because
    // the answer is given before them.
    if (r & kPovolitZvlastni) return true;
    // Each of the three demands counts only if its bit is in the rule; the state's value is
    // ignored otherwise. "aZavrit" has kPovolitV and nothing more, so aStav.V alone decides about
    // it.
    if ((r & kPovolitV) && !aStav.V) return false;
    if ((r & kPovolitS) && !aStav.S) return false;
    if ((r & kPovolitM) && !aStav.M) return false;
    // The mask removes the demand bits, which would otherwise make the set of kinds look non-empty
    // for a rule such as kPovolitV alone and disable the action everywhere.
    const uint16_t druhy = r & kVsechnyDruhy;
    // No kind named means no limit by kind. Otherwise one common bit is enough:
    // "aSouradniceKopirovat" names kPudorys, kRozvrzeni and kTeren, so a window of any of these
    // three kinds passes, provided aStav.V was set. A state whose Druh is 0 shares no bit with any
    // rule and fails each one that names a kind.
    return druhy == 0 || (druhy & aStav.Druh) != 0;
}

// The three layouts are handed out by reference to the constant tables, so entry names can be kept
// for the whole run without copying. Their order is the order of display, and the names in them
// still have to be looked up.
const std::vector<tRozlozeni>& HlavniMenu() { return kHlavniMenu; }
const std::vector<tRozlozeni>& PopupMenu() { return kPopupMenu; }
const std::vector<tRozlozeni>& NastrojoveListy() { return kListy; }

// Gives the name of the action a toolbar button starts with. The buttons are the entries of kListy
// with "@" in front, but the name is expected here without that sign: "btnOblast", not
// "@btnOblast". An unknown name, and "eVrstvy" too, gives an empty string and never a null
// pointer, so the result can be passed straight to a string constructor. The returned texts are
// literals and need no freeing.
const char* TlacitkoVychoziAkce(QStringView aTlacitko) {
    // This action is also an entry of "mObsluhaLeveTlacitko", the popup that TlacitkoNabidka gives
    // for the same button, so the starting choice can be picked again from there.
    if (aTlacitko == u"btObsluha") return "aObsluhaObdelnikovyVyber";
    // One of four actions that send 1096 and differ in their hints; the others are "aPohledy3D",
    // "aPohledyTeren" and "aPohledyRozvrzeni".
    if (aTlacitko == u"btnPohledy") return "aPohledyPudorys";
    // An action of the kind Nabidka, so the button starts out opening the popup "qRamec" rather
    // than sending a code. The related "aVlozitOblastDoRozvrzeni" sends 2030 directly.
    if (aTlacitko == u"btnOblast") return "aVlozitOblastDoPudorysu";
    // Opens the popup "qMereni" in the same way, whereas "aVlozitMeritkoVRozvrzeni" would send
    // 2023 directly.
    if (aTlacitko == u"btnKotyALegenda") return "aVlozitKoty";
    return "";
}

// Gives the popup that belongs to the button itself and not to its current action. "btObsluha" is
// the one button with such a popup, because its starting action is a plain command and names none.
// For "btnOblast" and "btnKotyALegenda" the result is empty, although their starting actions open
// popups: those are named in the action's own row.
const char* TlacitkoNabidka(QStringView aTlacitko) {
    return aTlacitko == u"btObsluha" ? "mObsluhaLeveTlacitko" : "";
}

// True for the popups that are opened from the toolbars on the right side: "qSite" from
// "aSiteTechnickehoVybaveni" in "Ikony3", and "qMereni" and "qRamec" from the starting actions of
// two buttons in "Ikony2". The list is kept by hand and is not derived from kListy, so moving such
// an action to the other side, or adding a popup to a right-hand bar, calls for a look here. Every
// other name, an unknown one included, gives false.
bool NabidkaZarovnanaVpravo(QStringView aJmeno) {
    return aJmeno == u"qSite" || aJmeno == u"qMereni" || aJmeno == u"qRamec";
}

// The counterpart of AkceHlavnihoOkna for entries without an action row. These rows have no
// enabled rule to resolve, so the table is returned as it stands.
const std::vector<tPolozkaMenu>& PrimePolozkyMenu() { return kPrimePolozky; }

// Looks a name up among the entries that are not actions and gives nullptr when it is not there.
// Together with NajdiAkciHlavnihoOkna it covers every plain name in kHlavniMenu, and no name is in
// both tables, so it does not matter which of the two is asked first.
const tPolozkaMenu* NajdiPrimouPolozku(QStringView aJmeno) {
    // A plain walk is enough for fourteen rows. The loop takes each row by reference because the
    // address of the row itself is returned; it points into the constant table and stays valid for
    // the whole run.
    for (const auto& p : kPrimePolozky)
        if (aJmeno == QLatin1StringView(p.Jmeno)) return &p;
    return nullptr;
}

// The click targets of the window's controls. A row gives either the name of an action or, with an
// empty name, a bare code, and no row gives both. The bare form is needed for 1048 and 1030, which
// no action row sends; 1027 is also the code of "aVybratNic". A caller therefore tests the name
// first and falls back to the code when the name is empty.
const std::vector<tKlikOvladaciho>& KlikyOvladacich() { return kKliky; }

// Finds what a click on a control does. The control's name and the kind of click have to match
// together: "eVrstva" answers to a single click and "ClientArea" to a double click, and asking for
// the other kind gives nullptr. A null result thus means that this click has no row, not that the
// control is unknown. The names are compared exactly, letter case included.
const tKlikOvladaciho* NajdiKlikOvladaciho(QStringView aOvladaci, bool aDvojklik) {
    // The first matching row wins. At present no control is listed twice, but the pair of
    // conditions allows one control to have a row for each kind of click. As in
    // NajdiPrimouPolozku, the reference matters, since the address of the table row is returned.
    for (const auto& k : kKliky)
        if (k.Dvojklik == aDvojklik && aOvladaci == QLatin1StringView(k.Ovladaci)) return &k;
    return nullptr;
}
