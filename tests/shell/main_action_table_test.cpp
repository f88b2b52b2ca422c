// The main window's action table: every action exists once with its
// caption (or hint), shortcuts, command codes and parameter as the list
// below states them (one row per action, in list order); the code an action
// sends follows its check mark, Shift or the clipboard; the simple enabled
// rules; and every name in the menus, popups and tool bars is an action or a
// known item.
#include <gtest/gtest.h>

#include <QSet>

#include "planview/command_codes.h"
#include "shell/main_action_table.h"

namespace {

// One expected row, checked field by field against the entry of the same name in the real table. A
// zero code or parameter is compared like any other value, so a row states what an action does not
// send as firmly as what it does.
struct tOcekavana {
    // The lookup key, and also the value used when the order of the two lists is compared. It is
    // read as Latin-1, so it has to stay plain ASCII, unlike the captions.
    const char* Jmeno;
    // Kod2 is the alternative code of an action with two states or two uses. aTerenZobrazitBody
    // has 1059 and 1058 for its two check states, aVlozitText has 2021 and 2066 without and with
    // Shift. The three terrain input modes share 1700 as their Kod2. Parametr is nonzero only in
    // the four text rotation rows, where four actions share code 1182 and the signed angle tells
    // them apart.
    int32_t Kod, Kod2, Parametr;
    // The inner quotes belong to the string and the test cuts them off by position, so a row
    // written without them loses its first and last letter in the comparison.
    const char* Titulek;  // "caption", hint "text", or "-" for neither
    // The names are separated by a comma and exactly one space, and their order counts because
    // whole lists are compared. An empty string means that the action has no shortcut.
    const char* Zkratky;  // key names, first and secondary; "Enter" is the Return key
};

// The order of the rows is part of the expectation. A new action needs its row at the matching
// place, otherwise the order check at the end of the first test fails even though each row on its
// own is right. The row of aAtlasJehlicnanu describes its caption in words instead of quoting it,
// which is why the test leaves that one caption out.
const tOcekavana kOcekavane[] = {
    {"aOdstranit", 1011, 0, 0, "\"&Odstranit\"", "Del"},
    {"aDuplikovat", 1041, 0, 0, "\"D&uplikovat\"", "Ins, Ctrl+D"},
    {"aNajitText", 1072, 0, 0, "\"Najít text...\"", "Ctrl+F"},
    {"aKopirovat", 1023, 0, 0, "\"&Kopirovat\"", "Ctrl+C, Ctrl+Ins"},
    {"aVyjmout", 1024, 0, 0, "\"&Vyjmout\"", "Ctrl+X, Shift+Del"},
    {"aVlozit", 1025, 0, 0, "\"V&ložit\"", "Ctrl+V"},
    {"aUndo", 1075, 0, 0, "\"&Zpět\"", "Backspace"},
    {"aRedo", 1076, 0, 0, "\"&Opakovat\"", "Alt+Backspace"},
    {"aZobrazitVybrane", 1110, 0, 0, "\"Zobrazit všechny vybrané prvky\"", "F3"},
    {"aVybratVse", 1064, 0, 0, "\"Vybrat všechny prvky\"", "Shift+Ctrl+A"},
    {"aVybratPracovni", 1065, 0, 0, "\"Vybrat prvky pracovní vrstvy\"", "Shift+Ctrl+P"},
    {"aVybratStejneRostliny", 1131, 0, 0, "\"Vybrat stejné rostliny\"", "Shift+Ctrl+R"},
    {"aVybratNic", 1027, 0, 0, "\"Zrušit výběr\"", "Shift+Ctrl+Q"},
    {"aVynutitPresun", 1148, 0, 0, "\"Přesun prvku\"", ""},
    {"aVynutitPresunBodu", 1149, 0, 0, "\"Přesun bodu\"", ""},
    {"aVynutitPridaniBodu", 1150, 0, 0, "\"Přidání bodu\"", ""},
    {"aVybratPodleKategorie", 1193, 0, 0, "\"Vybrat prvky podle kategorie...\"", "Shift+Ctrl+K"},
    {"aVybratStejneSrafovane", 1199, 0, 0, "\"Vybrat prvky se stejným šrafováním\"", ""},
    {"aPridatRok", 1044, 0, 0, "\"O rok později\"", ""},
    {"aUbratRok", 1045, 0, 0, "\"O rok dříve\"", ""},
    {"aPridatMesic", 1046, 0, 0, "\"O měsíc později\"", ""},
    {"aUbratMesic", 1047, 0, 0, "\"O měsíc dříve\"", ""},
    {"aPridatCas", 1077, 0, 0, "\"O půl hodiny později\"", ""},
    {"aUbratCas", 1078, 0, 0, "\"O půl hodiny dříve\"", ""},
    {"aSouradnySystemUtm", 1130, 0, 0, "\"UTM souřadnicový systém\"", ""},
    {"aVyberSouradnehoSystemu", 0, 0, 0, "hint \"Nastavení souřadnicového systému\"", ""},
    {"aSouradnySystemLokalni", 1125, 0, 0, "\"Lokální souřadnicový systém\"", ""},
    {"aSouradnySystemJtsk", 1126, 0, 0, "\"JTSK souřadnicový systém\"", ""},
    {"aSouradnySystemWgs84", 1127, 0, 0, "\"WGS-84 souřadnicový systém (GPS)\"", ""},
    {"aRastrPosunPocatku", 1128, 0, 0, "\"Posunout počátek rastru do aktuálního bodu či prvku\"", ""},
    {"aRastrZmenaUhlu", 1129, 0, 0, "\"Otočit rastr\"", ""},
    {"aSouradniceKopirovat", 0, 0, 0, "\"Kopírovat souřadnice do schránky\"", "Shift+Ctrl+C"},
    {"aKopirovatSouradniceHranicPrvku", 1161, 0, 0, "\"Kopírovat souřadnice hranic prvku\"", ""},
    {"aKopirovatSouradnicePrvku", 1162, 0, 0, "\"Kopírovat souřadnice prvku\"", ""},
    {"UlozKonfiguraci", 0, 0, 0, "\"&Uložit nastavení programu\"", ""},
    {"aMoznosti", 0, 0, 0, "\"&Možnosti...\"", ""},
    {"aOdeslaniInformaciOPocitaci", 0, 0, 0, "\"Odeslání diagnostických informací\"", ""},
    {"aInfoProjektu", 1052, 0, 0, "\"&Informace o projektu\"", ""},
    {"aStiny", 1053, 0, 0, "\"Stíny...\"", "Ctrl+Y"},
    {"aImportJtsk", 1090, 0, 0, "\"Import bodů terénu (JTSK, GPS)\"", ""},
    {"aExportJtsk", 1103, 0, 0, "\"Export bodů JTSK (.TXT)\"", ""},
    {"aImportInventarizace", 1107, 0, 0, "\"Import inventarizačních seznamů...\"", ""},
    {"aRostlinyPrehled", 1109, 0, 0, "\"Přehled rostlin, vyhledávání...\"", "Ctrl+."},
    {"aStdZnacky", 1113, 0, 0, "\"Standardní značky rostlin...\"", ""},
    {"aVlozitObrazek", 2044, 0, 0, "\"Vložit obrázek...\"", ""},
    {"aRastr", 1005, 0, 0, "\"&Rastr...\"", "Ctrl+R"},
    {"aTeren", 1106, 0, 0, "\"Modelace terénu...\"", "F7"},
    {"aBarvyCary", 1017, 0, 0, "\"&Barvy, tloušťky a typy čar...\"", "Ctrl+U"},
    {"aSadovnickeHodnoty", 1019, 0, 0, "\"&Sadovnické hodnoty...\"", ""},
    {"aCislovani", 1028, 0, 0, "\"&Číslování rostlin...\"", "Ctrl+I"},
    {"aPrecislovat", 1029, 0, 0, "\"&Přečíslovat rostliny\"", "Shift+F6"},
    {"aVrstvy", 1001, 0, 0, "\"&Vrstvy...\"", "Shift+Ctrl+W"},
    {"aNastaveniProjektu", 1012, 0, 0, "\"&Nastavení...\"", "Ctrl+E"},
    {"aPripojenePodkladyDxf", 1081, 0, 0, "\"Připojené podklady z CADu (.D&XF)...\"", ""},
    {"aZavlahyOznaceni", 1120, 0, 0, "\"Označení závlah...\"", ""},
    {"aOchrannaPasma", 1122, 0, 0, "\"Ochranná pásma...\"", ""},
    {"aOchrannaPasmaZkontrolovat", 1123, 0, 0, "\"Zkontrolovat ochranná pásma\"", ""},
    {"aPripojenePodkladyWms", 1124, 0, 0, "\"Webová mapová služba (WMS)...\"", "Ctrl+Q"},
    {"aPripojenePodkladyGis", 1164, 0, 0, "\"Připojené podklady z &GIS...\"", ""},
    {"aVlozitPdf", 2063, 0, 0, "\"Vložit PDF...\"", ""},
    {"aExportTerenu", 1202, 0, 0, "\"Export terénních modelací (.DXF)\"", ""},
    {"aPrenestDoPopredi", 1073, 0, 0, "\"Přenést navrch (do popředí)\"", "Shift+Ctrl+Up"},
    {"aPrenestDoPozadi", 1074, 0, 0, "\"Přenést dospod (do pozadí)\"", "Shift+Ctrl+Down"},
    {"aPrvekUhel", 1089, 0, 0, "\"Úhel natočení...\"", "Ctrl+H"},
    {"aUpravitVlastnosti", 1008, 0, 0, "\"Vlastnosti prvku...\"", "F2, Alt+Enter, Ctrl+Alt+Enter"},
    {"aFotoNeboPohled", 1606, 0, 0, "\"Fotografie rostlin / Zobrazit 3D pohled\"", ""},
    {"aBarvaCara", 1018, 0, 0, "\"&Barva, tloušťka a typ čáry...\"", "Ctrl+B"},
    {"aVrstva", 1039, 0, 0, "\"V&rstva...\"", "Ctrl+W"},
    {"aRucneZadatCislo", 1132, 0, 0, "\"Ručně zadat číslo rostliny\"", ""},
    {"aPosunPrvku", 1147, 0, 0, "\"Posun prvků...\"", ""},
    {"aZmenaVelikostiPrvku", 1151, 0, 0, "\"Změna velikosti prvků...\"", ""},
    {"aOtoceniPrvku", 1158, 0, 0, "\"Otočení prvků...\"", ""},
    {"aZarovnatDoleva", 1185, 0, 0, "\"Zarovnat doleva\"", ""},
    {"aZarovnatDoprava", 1186, 0, 0, "\"Zarovnat doprava\"", ""},
    {"aZarovnatVodorovneNaStred", 1187, 0, 0, "\"Zarovnat vodorovně na střed\"", ""},
    {"aZarovnatNahoru", 1188, 0, 0, "\"Zarovnat nahoru\"", ""},
    {"aZarovnatDolu", 1189, 0, 0, "\"Zarovnat dolů\"", ""},
    {"aZarovnatSvisleNaStred", 1190, 0, 0, "\"Zarovnat svisle na střed\"", ""},
    {"aTextKPrvkum", 1200, 0, 0, "\"Dopsat text k označeným prvkům...\"", ""},
    {"aSrafovaniPodleBarvyKvetu", 1201, 0, 0, "\"Šrafování podle barvy květů...\"", ""},
    {"aKomentarKPrvku", 1217, 0, 0, "\"Komentář...\"", "Ctrl+K"},
    {"aExportObrazku", 1083, 0, 0, "\"&Exportovat obrázek...\"", "Shift+Ctrl+E"},
    {"aPodkladyProRozpocet", 1088, 0, 0, "\"Podklady pro &rozpočet...\"", "Shift+Ctrl+D"},
    {"aKonec", 0, 0, 0, "\"&Konec\"", "Alt+X"},
    {"aExportDxf", 1105, 0, 0, "\"Exportovat do formátu .D&XF (AutoCAD)...\"", ""},
    {"aInventarizaceZobraz", 1108, 0, 0, "\"Inventarizace...\"", "Shift+Ctrl+I"},
    {"aNovyProjekt", 0, 0, 0, "\"&Nový projekt\"", "Ctrl+N"},
    {"aOtevrit", 0, 0, 0, "\"&Otevřít...\"", "Ctrl+O"},
    {"aUlozit", 1020, 0, 0, "\"&Uložit\"", "Ctrl+S"},
    {"aTisk", 1049, 0, 0, "\"&Tisk...\"", ""},
    {"aUlozitJako", 1021, 0, 0, "\"Uložit j&ako...\"", "F12"},
    {"aZavrit", 0, 0, 0, "\"&Zavřít\"", ""},
    {"aSeznamRostlin", 1038, 0, 0, "\"S&eznam rostlin...\"", "Ctrl+L"},
    {"aSeznamZavlah", 1121, 0, 0, "\"Seznam prvků závlah...\"", "Shift+Ctrl+Z"},
    {"aNahled", 1133, 0, 0, "\"Ná&hled...\"", ""},
    {"aExportPdf", 1163, 0, 0, "\"Exportovat do formátu .PDF...\"", ""},
    {"aExportGis", 1165, 0, 0, "\"Exportovat do &GIS (formát .SHP + .DBF)\"", ""},
    {"aOtevritUkazku", 0, 0, 0, "\"Otevřít ukázkový projekt...\"", ""},
    {"aPrehledKveteni", 1192, 0, 0, "\"Přehled kvetení...\"", ""},
    {"aSeznamVsechPrvku", 1194, 0, 0, "\"Sezna&m prvků...\"", ""},
    {"aSpecifikace", 0, 0, 0, "\"&Specifikace rostlin...\"", ""},
    {"aCeniky", 0, 0, 0, "\"&Ceníky rostlin...\"", ""},
    {"aAtlasJehlicnanu", 0, 0, 0, "\"CD-ROM \" followed by the title of the conifer atlas and \"...\"", ""},
    {"aOstrel", 0, 0, 0, "\"CD-ROM &Ostrel...\"", ""},
    {"aOrvandis", 0, 0, 0, "\"CD-ROM &Orvandis...\"", ""},
    {"aDatabankaRostlin", 0, 0, 0, "\"&Databanka rostlin...\"", "Shift+Ctrl+R"},
    {"aUzivatelskeZnacky", 0, 0, 0, "\"&Uživatelské značky...\"", "Shift+Ctrl+U"},
    {"aPoznavaniRostlin", 0, 0, 0, "\"Poznávání rostlin, zkoušení...\"", ""},
    {"aDatabankaZavlahy", 0, 0, 0, "\"Zavlažovací systémy...\"", "Shift+Ctrl+Z"},
    {"aVlastniTextury", 0, 0, 0, "\"Vlastní te&xtury...\"", "Shift+Ctrl+X"},
    {"aModelStromu", 0, 0, 0, "\"Úpravy 3D modelů dřevin...\"", "Shift+Ctrl+M"},
    {"aModelStromuPriprava", 0, 0, 0, "\"Příprava všech 3D modelů dřevin...\"", ""},
    {"aOpenGLInfo", 1091, 0, 0, "\"O rozhraní Open&GL...\"", ""},
    {"aPriruckaPDF", 0, 0, 0, "\"Příručka k programu (ve formátu PDF)\"", ""},
    {"aNovinky", 0, 0, 0, "\"&Novinky v programu\"", ""},
    {"aZobrazeniZvetsit", 1003, 0, 0, "\"Zvětšit zobrazení\"", ""},
    {"aZobrazeniZmensit", 1004, 0, 0, "\"Zmenšit zobrazení\"", ""},
    {"aZobrazeniMeritkoZadat", 1007, 0, 0, "\"&Nastavit měřítko...\"", "Ctrl+M"},
    {"aPrekreslit", 1002, 0, 0, "\"Př&ekreslit\"", "F6"},
    {"aNoveOknoPudorys", 1006, 0, 0, "\"&Nové okno s půdorysem\"", "Shift+Ctrl+N"},
    {"aNoveOknoAxonometrie", 1043, 0, 0, "\"Nové okno s &axonometrií\"", "Ctrl+A"},
    {"aNoveOknoPerspektiva", 1092, 0, 0, "\"Nové okno s &perspektivou\"", "Ctrl+P"},
    {"aPozadiSvetle", 1196, 0, 0, "\"Světlé pozadí pracovní plochy\"", ""},
    {"aPozadiTmave", 1195, 0, 0, "\"Tmavé pozadí pracovní plochy\"", ""},
    {"aZobrazeniSrafovani", 1159, 0, 0, "\"Zobrazení šrafování\"", ""},
    {"aZobrazeniBezpecnostnichZon", 1160, 0, 0, "\"Zobrazení bezpečnostních zón u prvků dětských hřišť\"", ""},
    {"aZobrazeniDxf", 1214, 0, 0, "\"Zobrazení podkladů ve formátu .DXF\"", ""},
    {"aZobrazeniWms", 1215, 0, 0, "\"Zobrazení podkladů WMS\"", ""},
    {"aZobrazeniCiselRostlin", 1216, 0, 0, "\"Zobrazení čísel rostlin\"", ""},
    {"aRTPrace", 1034, 0, 0, "\"Rozvržení &tisku...\"", "Ctrl+T"},
    {"aRTNove", 1031, 0, 0, "\"N&ové rozvržení tisku...\"", "Shift+Ctrl+T"},
    {"aRTUpravitParametry", 1032, 0, 0, "\"&Upravit parametry...\"", ""},
    {"aRTPridatOblastTisku", 2030, 0, 0, "\"&Přidat oblast tisku...\"", ""},
    {"aRTPridat3DPohled", 2038, 0, 0, "\"Přidat 3D pohled...\"", ""},
    {"aRTAktualizovat3DPohledy", 1104, 0, 0, "\"Aktualizovat 3D pohledy\"", ""},
    {"aRTZobrazitPrvkyPudorysu", 1054, 1055, 0, "\"Zobrazit prvky výkresu\"", ""},
    {"aRTPrizpusobitRozmery", 1119, 0, 0, "\"Přizpůsobit rozměry...\"", ""},
    {"aZarovnatPrvek", 1184, 0, 0, "\"Zarovnat prvek...\"", ""},
    {"aPrvekSlunecnik", 2046, 0, 0, "\"Slunečník\"", ""},
    {"aPrvekInzenyrskeSite", 2003, 0, 0, "\"Sítě technického vybavení\"", ""},
    {"aPrvekZavlahaPostrikovac", 2047, 0, 0, "\"Postřikovač\"", ""},
    {"aPrvekZavlahaPotrubi", 2048, 0, 0, "\"Závlahové potrubí\"", ""},
    {"aPrvekZavlahaSpojka", 2049, 0, 0, "\"Spojka potrubí\"", ""},
    {"aPrvekPrurezTerenem", 2056, 0, 0, "\"Průřez terénem\"", ""},
    {"aPrvekDetskeHristeVelmaro", 2058, 0, 0, "\"Prvky dětského hřiště - Velmaro\"", ""},
    {"aPrvekDetskeHristeBrisko", 2064, 0, 0, "\"Prvky dětského hřiště - Brisko\"", ""},
    {"aPrvekKresleniUsecka", 2060, 0, 0, "\"Úsečka\"", ""},
    {"aPrvekKresleniKruznice", 2061, 0, 0, "\"Kružnice\"", ""},
    {"aPrvekKresleniKrivka", 2062, 0, 0, "\"Křivka\"", ""},
    {"aPrvekKresleniKruhovyOblouk", 2065, 0, 0, "\"Kruhový oblouk\"", ""},
    {"aPrvekKota", 2043, 0, 0, "\"&Kóta\"", ""},
    {"aPrvekMeritko", 2023, 0, 0, "\"&Měřítko\"", ""},
    {"aPrvekMerickaPrimka", 2041, 0, 0, "\"Měřická &přímka\"", ""},
    {"aPrvekRamecObdelnik", 2020, 0, 0, "\"Obdélníková oblast pro tisk\"", ""},
    {"aPrvekRamecNepravidelny", 2067, 0, 0, "\"Nepravidelná oblast pro tisk\"", ""},
    {"aPrvekObloukProRostliny", 2068, 0, 0, "\"Oblouk pro rostliny\"", ""},
    {"aPrvekSrafovaniSvahu", 2069, 0, 0, "\"Šrafování svahu\"", ""},
    {"aVodiciCaryD", 1138, 0, 0, "\"Vodicí kružnice\"", ""},
    {"aVodiciCaryX", 1136, 0, 0, "\"Svislá vodicí čára\"", ""},
    {"aVodiciCaryY", 1135, 0, 0, "\"Vodorovná vodicí čára\"", ""},
    {"aVodiciCaryU", 1137, 0, 0, "\"Šikmá vodicí čára\"", ""},
    {"aVodiciCaryPrichytavat", 1140, 0, 0, "\"Přichytávat k vodicím čarám\"", ""},
    {"aVodiciCaryNic", 1139, 0, 0, "\"Odstranit všechny vodicí čáry\"", ""},
    {"aVodiciCaryV", 1153, 0, 0, "\"Otočit šikmou vodicí čáru\"", ""},
    {"aPrichytavaniVrchol", 1154, 0, 0, "hint \"Přichytávání k vrcholovým bodům\"", "Ctrl+2"},
    {"aPrichytavaniOblouk", 1155, 0, 0, "hint \"Přichytávání k bodům, které vytvářejí oblouk\"", "Ctrl+3"},
    {"aPrichytavaniBodVlozeni", 1156, 0, 0, "hint \"Přichytávání k bodům, kde je prvek vložený (např. střed rostliny, lavičky apod.)\"", "Ctrl+1"},
    {"aPrichytavaniCara", 1157, 0, 0, "hint \"Přichytávání k obrysovým čarám\"", "Ctrl+4"},
    {"aCislovaniRostlinPanel", 0, 0, 0, "\"Číslování rostlin - panel nástrojů\"", ""},
    {"aCislovaniRostlinKotaAutomaticky", 1167, 0, 0, "\"Automaticky umístěná kóta\"", ""},
    {"aCislovaniRostlinKotaVynesenaSCarami", 1168, 0, 0, "\"Vynesená kóta s čarami\"", ""},
    {"aCislovaniRostlinPodtrzeniZapnout", 1169, 0, 0, "\"Zapnout podtržení u kóty\"", ""},
    {"aCislovaniRostlinPodtrzeniVypnout", 1170, 0, 0, "\"Vypnout podtržení u kóty\"", ""},
    {"aCislovaniRostlinVynaseciCaraZapnout", 1171, 0, 0, "\"Zapnout vynášecí čáru\"", ""},
    {"aCislovaniRostlinVynaseciCaraVypnout", 1172, 0, 0, "\"Vypnout vynášecí čáru\"", ""},
    {"aCislovaniRostlinVyneseniDelka1", 1173, 0, 0, "\"Délka vynášecí čáry 1\"", ""},
    {"aCislovaniRostlinVyneseniDelka2", 1174, 0, 0, "\"Délka vynášecí čáry 2\"", ""},
    {"aCislovaniRostlinVyneseniDelka3", 1175, 0, 0, "\"Délka vynášecí čáry 3\"", ""},
    {"aCislovaniRostlinVyneseniDelka4", 1176, 0, 0, "\"Délka vynášecí čáry 4\"", ""},
    {"aCislovaniRostlinVyneseniDelka5", 1177, 0, 0, "\"Délka vynášecí čáry 5\"", ""},
    {"aCislovaniRostlinVyneseniDelka6", 1178, 0, 0, "\"Délka vynášecí čáry 6\"", ""},
    {"aCislovaniRostlinVyneseniDelkaZmensit", 1179, 0, 0, "\"Zmenšit délku vynášecí čáry\"", ""},
    {"aCislovaniRostlinVyneseniDelkaZvetsit", 1180, 0, 0, "\"Zvětšit délku vynášecí čáry\"", ""},
    {"aCislovaniRostlinPanelZavrit", 0, 0, 0, "\"Zavřít panel Číslování rostlin\"", ""},
    {"aCislovaniRostlinKotaVynesenaBezCar", 1183, 0, 0, "\"Vynesená kóta bez čar\"", ""},
    {"aCislovaniRostlinZarovnaniAutomaticky", 1206, 0, 0, "\"Zarovnat vynesenou kótu automaticky doleva nebo doprava\"", ""},
    {"aCislovaniRostlinZarovnaniVlevo", 1207, 0, 0, "\"Zarovnat vynesenou kótu doleva\"", ""},
    {"aCislovaniRostlinZarovnaniNaStred", 1208, 0, 0, "\"Zarovnat vynesenou kótu na střed\"", ""},
    {"aCislovaniRostlinZarovnaniVpravo", 1209, 0, 0, "\"Zarovnat vynesenou kótu doprava\"", ""},
    {"aCislovaniRostlinVzdyDovnitr0", 1210, 0, 0, "\"Automaticky umístěná kóta - automaticky určit, zda se zobrazí uvnitř značky nebo mimo značku rostliny\"", ""},
    {"aCislovaniRostlinVzdyDovnitr1", 1211, 0, 0, "\"Automaticky umístěná kóta - zobrazit vždy uvnitř značky rostliny\"", ""},
    {"aCislovaniRostlinPresKmen0", 1212, 0, 0, "\"Automaticky umístěná kóta - umístit mimo značku kmene\"", ""},
    {"aCislovaniRostlinPresKmen1", 1213, 0, 0, "\"Automaticky umístěná kóta - umístit přes značku kmene\"", ""},
    {"aGpsPanel", 0, 0, 0, "\"GPS\"", "Shift+Ctrl+G"},
    {"aGpsPanelZavrit", 0, 0, 0, "\"Zavřít panel GPS\"", ""},
    {"aGpsMojePozice", 1204, 0, 0, "\"Posunout zobrazení na aktuální pozici dle GPS\"", ""},
    {"aGpsPresunoutPrvek", 1205, 0, 0, "\"Přesunout prvek na aktuální pozici dle GPS\"", ""},
    {"aObsluhaOtaceniAxon", 1087, 0, 0, "\"Otáčení a naklápění axonometrie\"", ""},
    {"aObsluhaMereniVzdalenosti", 1085, 0, 0, "\"Rychlé měření vzdáleností\"", ""},
    {"aObsluhaPersp", 1093, 0, 0, "\"Otáčení pozorovatele v perspektivě\"", ""},
    {"aObsluhaZvetseni", 1084, 0, 0, "\"Zvětšení měřítka podle výřezu\"", ""},
    {"aObsluhaPosunVykresu", 1086, 0, 0, "\"Posun zobrazení\"", ""},
    {"aObsluhaObdelnikovyVyber", 1118, 0, 0, "\"Výběr prvků\"", ""},
    {"aPrvekVymazatBod", 1600, 0, 0, "\"Odstranit bod čáry\"", ""},
    {"aPrvekBodOblouk", 1601, 0, 0, "\"Křivka v označeném bodě\"", ""},
    {"aPrvekBodVrchol", 1602, 0, 0, "\"Přímý úsek (vrchol) v označeném bodě\"", ""},
    {"aPrvekOblouky", 1603, 0, 0, "\"Oblý tvar\"", ""},
    {"aPrvekVrcholy", 1604, 0, 0, "\"Hranatý tvar\"", ""},
    {"aPravidelnyTvar", 1607, 0, 0, "\"Pravidelný tvar prvku (mnohoúhelník, obdélník...)\"", ""},
    {"aPrvekNuzky", 1608, 0, 0, "\"Rozdělení prvku na dvě části\"", ""},
    {"aPrvekZmenaVelikosti", 1605, 0, 0, "\"Změna velikosti prvku\"", ""},
    {"aPrvekObraceniCary", 1609, 0, 0, "\"Obrácení čáry (počátek na druhou stranu)\"", ""},
    {"aPrvekPreklopitVodorovne", 1610, 0, 0, "\"Překlopit vodorovně\"", ""},
    {"aPrvekPreklopitSvisle", 1611, 0, 0, "\"Překlopit svisle\"", ""},
    {"aPrvekVratitVychoziTvar", 1612, 0, 0, "\"Vrátit výchozí tvar prvku\"", "Ctrl+Home"},
    {"aPrvekSrafovaniOtocit", 1197, 0, 0, "\"Otočit šrafování o 15° doleva\"", ""},
    {"aPrvekSrafovaniPodleHrany", 1198, 0, 0, "\"Srovnat šrafování\"", ""},
    {"aTerenPomocneNaPlatne", 1116, 0, 0, "\"Převést pomocné body na platné\"", ""},
    {"aTerenHromadnaZmenaVysky", 1117, 0, 0, "\"Hromadná změna výšky bodů terénu\"", ""},
    {"aTerenOtocitCely", 1141, 0, 0, "\"Otočit všechny body terénu\"", ""},
    {"aTerenPosunoutCely", 1142, 0, 0, "\"Posunout celý terén\"", ""},
    {"aTerenZobrazitVyskuBodu", 1144, 1143, 0, "\"Zapnout / vypnout zobrazení výšky bodů\"", ""},
    {"aTerenZobrazitPoznamkuBodu", 1146, 1145, 0, "\"Zapnout / vypnout zobrazení poznámky u bodů\"", ""},
    {"aTerenUseckaHrana", 1702, 1700, 0, "\"Spojovací úsečka - hrana\"", ""},
    {"aTerenBod", 1701, 1700, 0, "\"Bod terénu\"", ""},
    {"aTerenUseckaOblouk", 1703, 1700, 0, "\"Spojovací úsečka - oblý terén\"", ""},
    {"aTerenNastavitVlastnosti", 1036, 0, 0, "\"Nastavení vlastností modelace terénu\"", ""},
    {"aTerenUkazTeren", 1079, 1080, 0, "\"Zapnout / vypnout zobrazení terénu v prostorovém zobrazení\"", ""},
    {"aTerenZobrazitBody", 1059, 1058, 0, "\"Zapnout / vypnout zobrazení bodů\"", ""},
    {"aTerenZobrazitUsecky", 1061, 1060, 0, "\"Zapnout / vypnout zobrazení úseček\"", ""},
    {"aTerenZobrazitPricky", 1063, 1062, 0, "\"Zapnout / vypnout zobrazení příček v trojúhelnících\"", ""},
    {"aTerenZobrazitMrizku", 1069, 1068, 0, "\"Zapnout / vypnout zobrazení mřížky pro znázornění lomu terénu\"", ""},
    {"aTerenZobrazitVrstevnice", 1071, 1070, 0, "\"Zapnout / vypnout zobrazení vrstevnic\"", ""},
    {"aTerenZobrazitPrechody", 1067, 1066, 0, "\"Zapnout / vypnout zobrazení barevných přechodů pro znázornění výšek\"", ""},
    {"aTerenZobrazitVykopy", 1112, 1111, 0, "\"Zapnout / vypnout zobrazení odkopů a násypů. Zobrazení použijte při práci s novým terénem, pokud jste již dříve zadali terén výchozí; v ostatních případech nebudou výsledky užitečné.\"", ""},
    {"aTerenZobrazitPudorys", 1057, 1056, 0, "\"Zapnout / vypnout zobrazení prvků výkresu\"", ""},
    {"aTerenPropojitBody", 1082, 0, 0, "\"Automatické propojení bodů terénu\"", ""},
    {"aVlozenyObrazek3D", 2052, 0, 0, "\"Obrázek vložený do 3D\"", ""},
    {"aKresleni", 0, 0, 0, "\"Kreslení\"", ""},
    {"aKresleniVRozvrzeni", 0, 0, 0, "\"Kreslení\"", ""},
    {"aVlozitOblastDoPudorysu", 0, 0, 0, "hint \"Oblast pro tisk (pomocí tohoto prvku se v půdoryse označí oblasti, které budete chtít tisknout)\"", ""},
    {"aVlozitOblastDoRozvrzeni", 2030, 0, 0, "hint \"Přidat oblast tisku (přidá do rozvržení tisku oblast, kterou jste předem označili v půdoryse)\"", ""},
    {"aVlozitKoty", 0, 0, 0, "hint \"Kóta, měřítko, měřická přímka, šrafování svahu, průřez terénem\"", ""},
    {"aVlozitLegendu", 2053, 0, 0, "\"Seznam rostlin\"", ""},
    {"aVlozitText", 2021, 2066, 0, "\"Text\"", ""},
    {"aVlozitMeritkoVRozvrzeni", 2023, 0, 0, "\"&Měřítko\"", ""},
    {"aVlozitSeverku", 2022, 0, 0, "hint \"Severka\"", ""},
    {"aVlozitPopisovePole", 2031, 0, 0, "hint \"Popisové pole (patří do rozvržení tisku, do půdorysu jen výjimečně)\"", ""},
    {"aPohledyPudorys", 1096, 0, 0, "hint \"Pohledy v prostorovém zobrazení - vytvoření nového pohledu nebo zobrazení pohledu již existujícího (F4)\"", ""},
    {"aPohledy3D", 1096, 0, 0, "hint \"Pohledy v prostorovém zobrazení - uložení aktuálního pohledu nebo zobrazení pohledu již existujícího (F4)\"", ""},
    {"aPohledyTeren", 1096, 0, 0, "hint \"Zobrazení existujícího pohledu (F4)\"", ""},
    {"aPohledyRozvrzeni", 1096, 0, 0, "hint \"Vložit do rozvržení tisku některý z připravených pohledů v prostorovém zobrazení\"", ""},
    {"aPrvekPrurezTerenemVTisku", 2057, 0, 0, "\"Vložit průřez terénem\"", ""},
    {"aVlozitObrazek2", 2044, 0, 0, "\"Vložit obrázek\"", ""},
    {"a3DOn", 1042, 0, 0, "\"Přepnout do 3D\"", ""},
    {"a3DOff", 1051, 0, 0, "\"Zavřít 3D\"", ""},
    {"aNastaveni3D", 1095, 0, 0, "\"Nastavení prostorového zobrazení\"", ""},
    {"aCislovaniRostlinOtocitDolevaHodne", 1182, 0, 30, "\"Otočit text kóty doleva o 30°\"", ""},
    {"aCislovaniRostlinOtocitDolevaMalo", 1182, 0, 5, "\"Otočit text kóty doleva o 5°\"", ""},
    {"aCislovaniRostlinOtocitDopravaHodne", 1182, 0, -30, "\"Otočit text kóty doprava o 30°\"", ""},
    {"aCislovaniRostlinOtocitDopravaMalo", 1182, 0, -5, "\"Otočit text kóty doprava o 5°\"", ""},
    {"aDrevina", 2001, 0, 0, "hint \"Strom, keř\"", ""},
    {"aDrevinaRadovaVysadba", 2005, 0, 0, "hint \"Řadová výsadba stromů či keřů, svislé popínavé rostliny\"", ""},
    {"aDrevinaSkupina", 2006, 0, 0, "hint \"Skupinová výsadba stromů či keřů, půdopokryvné dřeviny\"", ""},
    {"aKvetiny", 0, 0, 0, "hint \"Květinový záhon, solitérní květiny\"", ""},
    {"aStavba", 2024, 0, 0, "hint \"Stavba\"", ""},
    {"aZahradniStavby", 0, 0, 0, "hint \"Zahradní stavby\"", ""},
    {"aVodniStavba", 0, 0, 0, "-", ""},
    {"aPrvkyDetskehoHriste", 0, 0, 0, "hint \"Prvky dětského hřiště\"", ""},
    {"aOploceni", 0, 0, 0, "hint \"Plot, zídka, palisáda, hranice pozemku\"", ""},
    {"aOdpadkovyKos", 2000, 0, 0, "-", ""},
    {"aLampa", 2002, 0, 0, "-", ""},
    {"aLavicka", 2007, 0, 0, "hint \"Lavička\"", ""},
    {"aKamen", 2035, 0, 0, "hint \"Kámen\"", ""},
    {"aSiteTechnickehoVybaveni", 0, 0, 0, "hint \"Sítě technického vybavení, závlahy\"", ""},
    {"aKomunikace", 2027, 0, 0, "hint \"Cesta, komunikace,šlapáky\"", ""},
    {"aZpevnenaPlocha", 2028, 0, 0, "hint \"Zpevněná plocha, mulčovaná plocha\"", ""},
    {"aSchody", 2040, 0, 0, "hint \"Schody\"", ""},
    {"aKrizovatka", 2029, 0, 0, "hint \"Křižovatka cest\"", ""},
    {"aMustek", 2039, 0, 0, "hint \"Můstek, lávka\"", ""},
    {"aPotok", 2032, 0, 0, "hint \"Potok\"", ""},
    {"aVodniPlocha", 2033, 0, 0, "hint \"Jezírko, vodní plocha\"", ""},
};

// Turns the shortcut text of a row into the list that ZkratkyAkce is compared with. "F2,
// Alt+Enter, Ctrl+Alt+Enter" becomes three sequences: F2, Alt+Return and Ctrl+Alt+Return. An empty
// text gives an empty list.
QList<QKeySequence> Zkratky(const char* a) {
    QList<QKeySequence> v;
    // Splitting an empty text would otherwise yield one empty part, so an action without shortcuts
    // would be expected to have one blank sequence instead of none. The loop variable is a copy
    // because the next step changes it.
    for (QString z : QString::fromUtf8(a).split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        // Qt keeps two separate keys: Return on the main block and Enter on the keypad. The rows
        // write the usual word Enter but mean the main key, so without this replacement the
        // sequences would never equal those built with Qt::Key_Return.
        z.replace(QStringLiteral("Enter"), QStringLiteral("Return"));
        // Portable names such as Ins, Del and Ctrl read the same whatever the language or platform
        // the test runs on, which native names would not. The order of the modifiers in the text
        // does not matter: Shift+Ctrl+A and Ctrl+Shift+A give the same sequence.
        v.append(QKeySequence::fromString(z, QKeySequence::PortableText));
    }
    return v;
}

}  // namespace

// Works in both directions. The first loop goes from the expected rows to the table and finds
// missing or altered actions. The second part goes from the table back to the rows and finds
// actions that nobody listed, or that stand in another order.
TEST(MainActionTable, EveryListedActionHasItsCaptionShortcutsAndCodes) {
    for (const auto& o : kOcekavane) {
        // All rows run through the same assertions, so the source position of a failure says
        // nothing about the action. The trace adds its name to the message.
        SCOPED_TRACE(o.Jmeno);
        const tAkceHlavnihoOkna* a = NajdiAkciHlavnihoOkna(QString::fromLatin1(o.Jmeno));
        // The pointer is dereferenced from here on, so a missing action has to end the test at
        // once. The rows after it and the order check are then not reached.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Kod, o.Kod);
        EXPECT_EQ(a->Kod2, o.Kod2);
        EXPECT_EQ(a->Parametr, o.Parametr);
        // The captions hold Czech letters that Latin-1 lacks, such as ě and ř, so they are decoded
        // as UTF-8, unlike the names.
        const QString t = QString::fromUtf8(o.Titulek);
        if (t.startsWith(QStringLiteral("hint \""))) {
            // An action listed with a hint must have an empty caption, so a text that sits in the
            // wrong one of the two places fails here even if its wording is right.
            EXPECT_EQ(TitulekAkce(*a), QString());
            // The prefix is the word hint, a space and the opening quote, six characters together.
            // mid(6) starts behind it and chopped(1) drops the closing quote, so the row of
            // aLampa's neighbour aLavicka leaves just Lavička to compare.
            EXPECT_EQ(NapovedaAkce(*a), t.mid(6).chopped(1));
        } else if (t == QStringLiteral("-")) {
            // The dash has to be caught before the general branch below. It is a single character,
            // so mid(1) would leave an empty string and chopped(1) would then cut more than there
            // is, which breaks its precondition.
            EXPECT_EQ(TitulekAkce(*a), QString());
        } else if (QLatin1StringView(o.Jmeno) != "aAtlasJehlicnanu") {
            // Only the outer quotes are cut, so the ampersand of the access key and the trailing
            // dots are compared too: the row of aRastr expects &Rastr... with both. For the
            // excluded atlas action the codes above and the shortcuts below are still checked.
            EXPECT_EQ(TitulekAkce(*a), t.mid(1).chopped(1));
        }
        // The list holds the first shortcut followed by the secondary ones, and the comparison is
        // sensitive to that order. For aDuplikovat, Ins has to come before Ctrl+D.
        const QList<QKeySequence> z = ZkratkyAkce(*a);
        EXPECT_EQ(z, Zkratky(o.Zkratky));
        // Two empty sequences would compare as equal, so the comparison above cannot rule them
        // out. This line demands that each shortcut really holds a key.
        for (const QKeySequence& k : z) EXPECT_FALSE(k.isEmpty());
    }
    // The table holds nothing else but the popup items and the hidden start
    // panel, and each list keeps its order.
    std::vector<QString> poradi;
    // Collects the names in table order, leaving out the entries that the expected list does not
    // carry. An action added to any other list of the table therefore shows up here and needs a
    // row above.
    for (const auto& a : AkceHlavnihoOkna())
        if (a.Seznam != tSeznamAkci::Nabidky && QLatin1StringView(a.Jmeno) != "aPrepinaciPanel")
            poradi.push_back(QString::fromLatin1(a.Jmeno));
    // This has to stop the test, because the loop below uses the index of one list to read the
    // other. With more names than rows it would read past the end of the array.
    ASSERT_EQ(poradi.size(), std::size(kOcekavane));
    // Since the lengths already agree, two swapped neighbours give exactly two failures, while an
    // action moved further away gives one for each position it was carried across.
    for (size_t i = 0; i < poradi.size(); ++i) EXPECT_EQ(poradi[i], QString::fromLatin1(kOcekavane[i].Jmeno));
}

// The rest of the program's table is reached by name, and a lookup hands back a single action.
// With a name used twice, one of the two entries could not be found that way. The walk covers the
// whole table, including the popup items that the order check skips.
TEST(MainActionTable, NamesAreUnique) {
    QSet<QString> s;
    for (const auto& a : AkceHlavnihoOkna()) {
        const QString n = QString::fromLatin1(a.Jmeno);
        // The check has to come before the insertion, otherwise each name would find itself. The
        // name goes into the message because there is no trace in this loop.
        EXPECT_FALSE(s.contains(n)) << a.Jmeno;
        s.insert(n);
    }
}

// The expected keys are written here as Qt key codes and not as text. The first test parses its
// expectations with Zkratky, so these cases also guard against a misreading of key names that
// would slip through there.
TEST(MainActionTable, SharedAndSecondaryShortcuts) {
    // The lookup result is dereferenced without a check, so the names passed in must exist in the
    // table. The first test is the one that reports a missing name properly.
    auto zk = [](const char* n) { return ZkratkyAkce(*NajdiAkciHlavnihoOkna(QString::fromLatin1(n))); };
    EXPECT_EQ(zk("aUndo"), QList<QKeySequence>{QKeySequence(Qt::Key_Backspace)});
    EXPECT_EQ(zk("aRedo"), QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the two sequences would split them into separate macro arguments.
    EXPECT_EQ(zk("aDuplikovat"), (QList<QKeySequence>{QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_D)}));
    // Return stands here on purpose, in agreement with the replacement made in Zkratky. Key_Enter
    // would mean the keypad key and would not be equal.
    EXPECT_EQ(zk("aUpravitVlastnosti"),
              (QList<QKeySequence>{QKeySequence(Qt::Key_F2), QKeySequence(Qt::ALT | Qt::Key_Return),
                                   QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Return)}));
    // Two actions carry the same shortcut here, and again in the next line. A change to one side
    // alone breaks the pair and is reported, even if the new shortcut is valid in itself.
    EXPECT_EQ(zk("aVybratStejneRostliny"), zk("aDatabankaRostlin"));
    EXPECT_EQ(zk("aSeznamZavlah"), zk("aDatabankaZavlahy"));
    // Equality alone would also hold for two empty lists, so the key itself is pinned for one
    // pair. value(0) gives an empty sequence when the list has no items, which fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(zk("aVybratStejneRostliny").value(0), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
}

// PrikazAkce gets an action and a state filled in by hand, so these cases need neither a window
// nor a real clipboard. The same state variable is carried from block to block, so the order of
// the assignments matters when a case is added or moved.
TEST(MainActionTable, CodeFollowsClipboardShiftAndCheckMark) {
    const auto& vlozit = *NajdiAkciHlavnihoOkna(u"aVlozit");
    // The rows show the precedence of the three clipboard flags. The first one wins whatever the
    // others say and gives 2054. Without it the second gives 2055. With neither, the result is the
    // action's own 1025, whether the third flag is set or not.
    struct { tObsahSchranky s; int32_t kod; } pripady[] = {
        {{true, true, true}, 2054}, {{true, false, false}, 2054}, {{false, true, true}, 2055},
        {{false, false, true}, 1025}, {{false, false, false}, 1025}};
    for (const auto& p : pripady) {
        // A new state for each row keeps the flags of one case from leaking into the next.
        tStavSpusteni st;
        st.Schranka = p.s;
        EXPECT_EQ(PrikazAkce(vlozit, st).Kod, p.kod);
    }
    tStavSpusteni st;
    // For this action Shift selects between the two codes of its row: 2021 is its Kod and 2066 its
    // Kod2.
    const auto& text = *NajdiAkciHlavnihoOkna(u"aVlozitText");
    EXPECT_EQ(PrikazAkce(text, st).Kod, 2021);
    st.Shift = true;
    EXPECT_EQ(PrikazAkce(text, st).Kod, 2066);

    // Terrain display switches send "off" when checked and leave the mark alone.
    const auto& body = *NajdiAkciHlavnihoOkna(u"aTerenZobrazitBody");
    // Clears the Shift flag left over from the text action, so that the check mark is the only
    // thing that varies in the following cases.
    st = {};
    EXPECT_EQ(PrikazAkce(body, st).Kod, 1059);
    // The mark passed in is the one before the command. Unchecked gave the action's Kod, 1059, and
    // checked gives its Kod2, 1058. The mark stays set for the input mode tested below, which
    // relies on it.
    st.Zaskrtnuto = true;
    EXPECT_EQ(PrikazAkce(body, st).Kod, 1058);
    EXPECT_FALSE(PrikazAkce(body, st).MeniZaskrtnuti);
    // An input mode that is checked sends "no input mode".
    EXPECT_EQ(PrikazAkce(*NajdiAkciHlavnihoOkna(u"aTerenBod"), st).Kod, 1700);
    // Without clearing the mark, the next action would send the shared 1700 instead of its own
    // 1703.
    st.Zaskrtnuto = false;
    EXPECT_EQ(PrikazAkce(*NajdiAkciHlavnihoOkna(u"aTerenUseckaOblouk"), st).Kod, 1703);

    // Self-toggling actions invert their mark first, then send the new state's code.
    const auto& prvky = *NajdiAkciHlavnihoOkna(u"aRTZobrazitPrvkyPudorysu");
    // The state comes in unchecked. The action turns that into checked, and the usual choice is
    // then made on the new mark, so Kod2 is sent: 1055. A terrain switch that does not toggle
    // itself would send its Kod from the same starting state.
    tPrikazAkce p = PrikazAkce(prvky, st);
    // This tells the caller that it has to change the mark, and NovaZaskrtnuti below is the value
    // to set.
    EXPECT_TRUE(p.MeniZaskrtnuti);
    EXPECT_TRUE(p.NovaZaskrtnuti);
    EXPECT_EQ(p.Kod, 1055);
    st.Zaskrtnuto = true;
    // The opposite direction of the same rule: checked becomes unchecked, so the action's Kod,
    // 1079, is sent and not 1080.
    EXPECT_EQ(PrikazAkce(*NajdiAkciHlavnihoOkna(u"aTerenUkazTeren"), st).Kod, 1079);

    // Right rotations carry their sign.
    EXPECT_EQ(PrikazAkce(*NajdiAkciHlavnihoOkna(u"aCislovaniRostlinOtocitDopravaHodne"), {}).Parametr, -30);
    // The comment sends only while enabled.
    st = {};
    // Set explicitly both ways, so that neither assertion depends on the default of the state.
    // Code 0 is the answer for sending nothing.
    st.Povoleno = false;
    EXPECT_EQ(PrikazAkce(*NajdiAkciHlavnihoOkna(u"aKomentarKPrvku"), st).Kod, 0);
    st.Povoleno = true;
    EXPECT_EQ(PrikazAkce(*NajdiAkciHlavnihoOkna(u"aKomentarKPrvku"), st).Kod, 1217);
    // Direct and popup actions send nothing.
    EXPECT_EQ(PrikazAkce(*NajdiAkciHlavnihoOkna(u"aOtevrit"), st).Kod, 0);
    // The state is still enabled from the comment's case, so the zero here comes from the actions
    // themselves and not from a disabled state.
    EXPECT_EQ(PrikazAkce(*NajdiAkciHlavnihoOkna(u"aKvetiny"), st).Kod, 0);
}

// Most cases come in pairs that differ in one member of the state, so a failure points at one
// condition. The two rows of aZarovnatDolu differ only in the last flag, and those of aNahled only
// in the kind of window.
TEST(MainActionTable, SimpleEnabledRules) {
    struct {
        const char* jmeno;
        // Filled from braces in member order. Members left out take their default, so an empty
        // pair of braces is a state with nothing given, and inserting a member into the middle of
        // the type would shift the meaning of these rows.
        tStavOkna stav;
        bool povoleno;
    } pripady[] = {
        {"aUlozit", {}, false},
        {"aUlozit", {true, kAxonometrie}, true},
        {"aNovyProjekt", {}, true},
        {"aNahled", {true, kPudorys}, false},
        {"aNahled", {true, kRozvrzeni}, true},
        {"aZobrazeniZvetsit", {true, kAxonometrie}, true},
        {"aZobrazeniZvetsit", {true, kPerspektiva}, false},
        {"aOdstranit", {true, kTeren, false}, false},
        {"aOdstranit", {true, kTeren, true}, true},
        {"aOdstranit", {true, kAxonometrie, true}, false},
        {"aBarvaCara", {true, kPerspektiva, true}, true},
        {"aZarovnatDolu", {true, kPudorys, true, false}, false},
        {"aZarovnatDolu", {true, kPudorys, true, true}, true},
        {"aRucneZadatCislo", {true, kRozvrzeni, true}, false},
        {"aPrepinaciPanel", {true, kPudorys, true, true}, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        // The name is looked up and dereferenced directly, so a misspelt one in the rows above
        // crashes here instead of failing with a message.
        EXPECT_EQ(PovolenoPodlePravidla(*NajdiAkciHlavnihoOkna(QString::fromLatin1(p.jmeno)), p.stav), p.povoleno);
    }
}

// Pins group numbers by one representative action each. They are compared as plain numbers, so
// renumbering the groups in the table has to be repeated here.
TEST(MainActionTable, CheckGroups) {
    auto sk = [](const char* n) { return NajdiAkciHlavnihoOkna(QString::fromLatin1(n))->Skupina; };
    EXPECT_EQ(sk("aVynutitPresunBodu"), 301);
    EXPECT_EQ(sk("aPrichytavaniCara"), 403);
    EXPECT_EQ(sk("aObsluhaPersp"), 1);
    EXPECT_EQ(sk("aObsluhaObdelnikovyVyber"), 0);
    // Group 0 does not mean that an action cannot be checked. This one belongs to no numbered
    // group and still has the flag, so the two fields have to be read separately.
    EXPECT_TRUE(NajdiAkciHlavnihoOkna(u"aObsluhaObdelnikovyVyber")->Zaskrtavaci);
    EXPECT_EQ(sk("aTerenUkazTeren"), 701);
}

TEST(MainActionTable, MenusPopupsAndToolBarsNameKnownItems) {
    // Decides whether an entry of a menu, popup or tool bar can be resolved. A dash and names
    // starting with @ are accepted by their form alone. The rest must be found either as an action
    // or as a direct item.
    auto znama = [](QStringView n) {
        return n == u"-" || n.startsWith(u'@') || NajdiAkciHlavnihoOkna(n) || NajdiPrimouPolozku(n);
    };
    // Gathered before the loops, because the last one needs it to check that an action opening a
    // popup names one that exists.
    QSet<QString> popupy;
    for (const auto& r : PopupMenu()) popupy.insert(QString::fromLatin1(r.Jmeno));
    // The three lists are taken by address, which avoids copying them and lets one loop serve all
    // three. It requires the three functions to return references to the same type.
    for (const auto* seznam : {&HlavniMenu(), &PopupMenu(), &NastrojoveListy()})
        for (const auto& r : *seznam)
            for (const char* p : r.Polozky) EXPECT_TRUE(znama(QString::fromLatin1(p))) << r.Jmeno << " " << p;
    for (const auto& a : AkceHlavnihoOkna()) {
        // The popup name is read only for actions of this kind. For the others it is not looked
        // at, so nothing is required of it.
        if (a.Druh == tDruhAkce::Nabidka) {
            EXPECT_TRUE(popupy.contains(QString::fromLatin1(a.Nabidka))) << a.Jmeno;
        }
    }
    // The size has to be certain before the first and last menus are read by index, so a different
    // count ends the test here. Ten entries make index 9 the last.
    ASSERT_EQ(HlavniMenu().size(), 10u);
    // The titles are C strings, so they are compared by content and not by pointer. The ampersand
    // of the access key is part of the text.
    EXPECT_STREQ(HlavniMenu()[0].Titulek, "&Soubor");
    EXPECT_STREQ(HlavniMenu()[9].Titulek, "Nápo&věda");
}

// Links the action table to the view. A code counts as known if it is found among the commands or
// in the table of insertions, and one of the two is enough.
TEST(MainActionTable, EveryCodeSentIsOneTheViewKnows) {
    int pocet = 0;
    // The call also fills in the count through its argument. It has to run before the lambda below
    // is used, since that reads the count by reference and with zero would search no insertions at
    // all.
    const tVlozeniTabulky* vlozeni = VlozeniTabulky(pocet);
    auto zna = [&](int32_t kod) {
        // The action table stores signed codes while the view's tables use unsigned ones, hence
        // the casts here and in the loop.
        if (NajdiPrikaz(uint32_t(kod))) return true;
        for (int i = 0; i < pocet; ++i)
            if (vlozeni[i].Kod == uint32_t(kod)) return true;
        return false;
    };
    for (const auto& a : AkceHlavnihoOkna()) {
        // Zero is let through because it stands for an action that sends nothing, such as
        // aOtevrit. The code is printed with the name, since an action has two codes that may
        // fail.
        EXPECT_TRUE(a.Kod == 0 || zna(a.Kod)) << a.Jmeno << " " << a.Kod;
        EXPECT_TRUE(a.Kod2 == 0 || zna(a.Kod2)) << a.Jmeno << " " << a.Kod2;
    }
    // Clicks on the controls send codes of their own that do not pass through the action table, so
    // they are checked separately by the same rule.
    for (const auto& k : KlikyOvladacich()) EXPECT_TRUE(k.Kod == 0 || zna(k.Kod)) << k.Ovladaci;
    // Adds codes that the loops over the table fields need not meet. PrikazAkce returns 2054 and
    // 2055 for aVlozit depending on the clipboard, although its row holds just 1025, and 1114 and
    // 1115 come from the layer box. A code chosen at run time in a new place belongs in this list.
    for (int32_t kod : {2054, 2055, 1097, 1114, 1115, 1181, 1042, 1051, 1095, 1096}) EXPECT_TRUE(zna(kod)) << kod;
}
