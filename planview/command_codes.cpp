#include "planview/command_codes.h"

#include <algorithm>
#include <iterator>

namespace {
// Sorted by code.
const tPrikazTabulky kPrikazy[] = {
    {1001, kVse, "ZmenVrstvy"},
    {1002, kVse, "PrepocitejCislaRostlin"},
    {1003, kVse, "ZvetsiMeritko"},
    {1004, kVse, "ZmensiMeritko"},
    {1005, kVse, "ZmenRastr"},
    {1006, kVse, "VytvorNoveOkno_Pudorys"},
    {1007, kVse, "VyberMeritko"},
    {1008, kVse, "EDIT"},
    {1009, kVse, "Maximalizuj"},
    {1011, kVse, "ZrusPrvky"},
    {1012, kVse, "ZmenNastaveni"},
    {1013, kVse, "ScrollBy"},
    {1014, kVse, "ScrollBy"},
    {1015, kVse, "ScrollBy"},
    {1016, kVse, "ScrollBy"},
    {1017, kVse, "ZmenBarvyCary"},
    {1018, kVse, "EditBarvaCara"},
    {1019, kVse, "ZmenSadHodnoty"},
    {1020, kVse, "Uloz"},
    {1021, kVse, "Uloz"},
    {1022, kVse, "Zavri"},
    {1023, k2D, "CopyToClipboard"},
    {1024, k2D, "CutToClipboard"},
    {1025, k2D, "PasteFromClipboard"},
    {1026, kVse, "ZmenVelikostOkna"},
    {1027, kVse, "Deselect"},
    {1028, kVse, "NastavCislovani"},
    {1029, kVse, "PrepocitejCislaRostlin"},
    {1030, kVse, "ZmenNastaveni"},
    {1031, kVse, "VytvorNoveOkno_RT"},
    {1032, kL, "Edit_RT"},
    {1033, kL, "Tisk_RT"},
    {1034, kVse, "PRACE_RT"},
    {1036, kVse, "Edit_Teren"},
    {1038, kVse, "ZobrazLegendu"},
    {1039, kVse, "EditVrstva"},
    {1041, k2D, "Duplikovat"},
    {1042, kP | kT, "UkazPohled"},
    {1043, kVse, "VytvorNoveOkno_Axon"},
    {1044, kVse, "ZmenDatum"},
    {1045, kVse, "ZmenDatum"},
    {1046, kVse, "ZmenDatum"},
    {1047, kVse, "ZmenDatum"},
    {1048, kVse, "ZmenNastaveni"},
    {1049, kVse, "Tisk"},
    {1050, kA | kS, "Tisk_3D"},
    {1051, kVse, "Zavri okno"},
    {1052, kVse, "InfoOProjektu"},
    {1053, kVse, "NastavStiny"},
    {1054, kL, "RT_NASTAVZOBRAZENIPRVKU"},
    {1055, kL, "RT_NASTAVZOBRAZENIPRVKU"},
    {1056, kVse, "TEREN_NASTAVZOBRAZENIPRVKU"},
    {1057, kVse, "TEREN_NASTAVZOBRAZENIPRVKU"},
    {1058, kVse, "TEREN_NASTAVZOBRAZENIBODU"},
    {1059, kVse, "TEREN_NASTAVZOBRAZENIBODU"},
    {1060, kVse, "TEREN_NASTAVZOBRAZENIUSECEK"},
    {1061, kVse, "TEREN_NASTAVZOBRAZENIUSECEK"},
    {1062, kVse, "TEREN_NASTAVZOBRAZENIPRICEK"},
    {1063, kVse, "TEREN_NASTAVZOBRAZENIPRICEK"},
    {1064, kVse, "Select_Viditelne"},
    {1065, kVse, "Select_PracovniVrstvu"},
    {1066, kVse, "TEREN_NASTAVZOBRAZENIPRECHODU"},
    {1067, kVse, "TEREN_NASTAVZOBRAZENIPRECHODU"},
    {1068, kVse, "TEREN_NASTAVZOBRAZENIMRIZKY"},
    {1069, kVse, "TEREN_NASTAVZOBRAZENIMRIZKY"},
    {1070, kVse, "TEREN_NASTAVZOBRAZENIVRSTEVNIC"},
    {1071, kVse, "TEREN_NASTAVZOBRAZENIVRSTEVNIC"},
    {1072, kP | kL, "NajitText"},
    {1073, kVse, "PrenestDoPopredi"},
    {1074, kVse, "PrenestDoPozadi"},
    {1075, kVse, "Undo"},
    {1076, kVse, "Redo"},
    {1077, kVse, "ZmenCas"},
    {1078, kVse, "ZmenCas"},
    {1079, kVse, "TEREN_NASTAVZOBRAZENITERENU"},
    {1080, kVse, "TEREN_NASTAVZOBRAZENITERENU"},
    {1081, kVse, "EditPodkladyDxf"},
    {1082, kT, "PropojVsechnyBody"},
    {1083, kA | kS | kL, "ExportObrazku"},
    {1084, kVse, "tZmenaMeritka"},
    {1085, k2D, "tMereniVzdalenosti"},
    {1086, kVse, "tPosunVykresu"},
    {1087, kA, "tOtaceniAxonometrie"},
    {1088, kVse, "PodkladyProRozpocet"},
    {1089, kVse, "EditUhel"},
    {1090, kT, "ImportJtsk"},
    {1091, kVse, "OpenGl_Info"},
    {1092, kVse, "VytvorNoveOkno_Persp"},
    {1093, kS, "tOtaceniPerspektiva"},
    {1095, kA | kS, "NastavAxonometrii"},
    {1096, kVse, "ZmenPohledy"},
    {1097, kVse, "NastavOvladaciPrvky"},
    {1099, kVse, "ScrollBy"},
    {1100, kVse, "ScrollBy"},
    {1101, kVse, "ScrollBy"},
    {1102, kVse, "ScrollBy"},
    {1103, kT, "ExportJtsk"},
    {1104, kL, "AKTUALIZUJNAHLEDY_RT"},
    {1105, kVse, "Export_Dxf"},
    {1106, kVse, "NASTAVTEREN"},
    {1107, kP, "ImportInventarizace"},
    {1108, kVse, "InventarizaceZobraz"},
    {1109, kVse, "RostlinyPrehled"},
    {1110, kVse, "UkazVybranePrvky"},
    {1111, kVse, "TEREN_NASTAVZOBRAZENIVYKOPU"},
    {1112, kVse, "TEREN_NASTAVZOBRAZENIVYKOPU"},
    {1113, kVse, "NastavStdZnacky"},
    {1114, kVse, "VrstvaVybrana"},
    {1115, kVse, "Aktivuj"},
    {1116, kT, "PomocneBodyNaPlatne"},
    {1117, kT, "HromadnaZmenaVysky"},
    {1118, k2D, "tObsluhaObdelnikovyVyber"},
    {1119, kL, "Prizpusob_RT"},
    {1120, kVse, "NastavOznaceniZavlah"},
    {1121, kVse, "SeznamZavlah"},
    {1122, kVse, "ZmenOchrannaPasma"},
    {1123, kVse, "ZkontrolujVsechnyPrvky"},
    {1124, kVse, "EditPodkladyWms"},
    {1125, kVse, "NastavFormatSouradnic"},
    {1126, kVse, "NastavFormatSouradnic"},
    {1127, kVse, "NastavFormatSouradnic"},
    {1128, kVse, "PosunRastr"},
    {1129, kVse, "PosunRastr"},
    {1130, kVse, "NastavFormatSouradnic"},
    {1131, kVse, "Select_StejneRostliny"},
    {1132, kVse, "PrvekRucneZadatCislo"},
    {1133, kL, "Tisk_RT"},
    {1134, kL, "Tisk_RT"},
    {1135, kVse, "PridejVodiciCaru"},
    {1136, kVse, "PridejVodiciCaru"},
    {1137, kVse, "PridejVodiciCaru"},
    {1138, kVse, "PridejVodiciCaru"},
    {1139, kVse, "OdstranVodiciCary"},
    {1140, kVse, "VodiciCaryPrepniPrichytavani"},
    {1141, kT, "OtocCelyTeren"},
    {1142, kT, "PosunCelyTeren"},
    {1143, kVse, "Teren_NastavZobrazeniVyskyBodu"},
    {1144, kVse, "Teren_NastavZobrazeniVyskyBodu"},
    {1145, kVse, "Teren_NastavZobrazeniPoznamkyBodu"},
    {1146, kVse, "Teren_NastavZobrazeniPoznamkyBodu"},
    {1147, kVse, "PosunPrvku"},
    {1148, kVse, "VynutTypAkce"},
    {1149, kVse, "VynutTypAkce"},
    {1150, kVse, "VynutTypAkce"},
    {1151, kVse, "ZmenaVelikostiPrvku"},
    {1152, kVse, "ImportovatPodkladyRuian"},
    {1153, kVse, "OtocVodiciCaru"},
    {1154, kVse, "PrichytavatVrcholPrepni"},
    {1155, kVse, "PrichytavatObloukPrepni"},
    {1156, kVse, "PrichytavatBodVlozeniPrepni"},
    {1157, kVse, "PrichytavatCaruPrepni"},
    {1158, kVse, "OtoceniPrvku"},
    {1159, kVse, "ZobrazeniSrafovaniPrepni"},
    {1160, kVse, "ZobrazeniBezpecnostnichZonPrepni"},
    {1161, kVse, "KopirovatSouradniceHranicPrvku"},
    {1162, kVse, "KopirovatSouradnicePrvku"},
    {1163, kL, "Export_Pdf1"},
    {1164, kVse, "EditPodkladyGis"},
    {1165, kVse, "Export_Gis"},
    {1167, kVse, "CislovaniVolbaVynesenaKota"},
    {1168, kVse, "CislovaniVolbaVynesenaKota"},
    {1169, kVse, "CislovaniVolbaPodtrzeni"},
    {1170, kVse, "CislovaniVolbaPodtrzeni"},
    {1171, kVse, "CislovaniVolbaVynaseciCara"},
    {1172, kVse, "CislovaniVolbaVynaseciCara"},
    {1173, kVse, "CislovaniVolbaVynaseciCaraDelka"},
    {1174, kVse, "CislovaniVolbaVynaseciCaraDelka"},
    {1175, kVse, "CislovaniVolbaVynaseciCaraDelka"},
    {1176, kVse, "CislovaniVolbaVynaseciCaraDelka"},
    {1177, kVse, "CislovaniVolbaVynaseciCaraDelka"},
    {1178, kVse, "CislovaniVolbaVynaseciCaraDelka"},
    {1179, kVse, "CislovaniVolbaVynaseciCaraDelka"},
    {1180, kVse, "CislovaniVolbaVynaseciCaraDelka"},
    {1181, kVse, "CislovaniUhelVynaseciCary"},
    {1182, kVse, "CislovaniUhelKoty"},
    {1183, kVse, "CislovaniVolbaVynesenaKota"},
    {1184, kL, "ZarovnaniPrvkuVRozvrzeni"},
    {1185, kVse, "ZarovnaniPrvkuNavzajem"},
    {1186, kVse, "ZarovnaniPrvkuNavzajem"},
    {1187, kVse, "ZarovnaniPrvkuNavzajem"},
    {1188, kVse, "ZarovnaniPrvkuNavzajem"},
    {1189, kVse, "ZarovnaniPrvkuNavzajem"},
    {1190, kVse, "ZarovnaniPrvkuNavzajem"},
    {1192, kVse, "ZobrazPrehledKveteni"},
    {1193, kVse, "Select_PodleKategorie"},
    {1194, kVse, "ZobrazSeznamVsechPrvku"},
    {1195, kVse, "NastavBarevneSchema"},
    {1196, kVse, "NastavBarevneSchema"},
    {1197, kVse, "OtocSrafy"},
    {1198, kVse, "ZmenOtoceniSraf"},
    {1199, kVse, "Select_StejneSrafovane"},
    {1200, kVse, "TextKPrvkum"},
    {1201, kVse, "SrafovaniPodleBarvyKvetu"},
    {1202, kT, "ExportTerenu"},
    {1204, kVse, "MojePoziceDleGps"},
    {1205, kVse, "PresunPrvekDleGps"},
    {1206, kVse, "CislovaniVolbaZarovnani"},
    {1207, kVse, "CislovaniVolbaZarovnani"},
    {1208, kVse, "CislovaniVolbaZarovnani"},
    {1209, kVse, "CislovaniVolbaZarovnani"},
    {1210, kVse, "CislovaniVolbaVzdyDovnitr"},
    {1211, kVse, "CislovaniVolbaVzdyDovnitr"},
    {1212, kVse, "CislovaniVolbaPresKmen"},
    {1213, kVse, "CislovaniVolbaPresKmen"},
    {1214, kVse, "ZobrazeniDxfPrepni"},
    {1215, kVse, "ZobrazeniWmsPrepni"},
    {1216, kVse, "ZobrazeniCiselRostlinPrepni"},
    {1217, kVse, "EditKomentar"},
    {1600, kVse, "VYMAZBOD"},
    {1601, kVse, "ZmenBod"},
    {1602, kVse, "ZmenBod"},
    {1603, kVse, "ZmenBody"},
    {1604, kVse, "ZmenBody"},
    {1605, kVse, "ZmenVelikostPrvku"},
    {1606, kVse, "FOTO_POHLED"},
    {1607, kVse, "MnohoUhelnik"},
    {1608, kVse, "RozdeleniPrvku"},
    {1609, kVse, "PretoceniPrvku"},
    {1610, kVse, "PreklopitVodorovne"},
    {1611, kVse, "PreklopitSvisle"},
    {1612, kVse, "VratitVychoziTvar"},
    {1700, kT, "ZadavaniPrvkuTerenu"},
    {1701, kT, "ZadavaniPrvkuTerenu"},
    {1702, kT, "ZadavaniPrvkuTerenu"},
    {1703, kT, "ZadavaniPrvkuTerenu"},
    {1710, kT, "ZmenUseckuTerenu"},
    {1711, kT, "ZmenUseckuTerenu"},
};

// Plan and layout, plan only, layout only; sorted by code.
const tVlozeniTabulky kVlozeni[] = {
    {2000, 2, tVlozeniOkna::Pudorys},  // tKos
    {2001, 1, tVlozeniOkna::Pudorys},  // tRostlina
    {2002, 3, tVlozeniOkna::Pudorys},  // tLampa
    {2003, 17, tVlozeniOkna::Pudorys},  // tIngSite
    {2004, 21, tVlozeniOkna::Pudorys},  // tZahon
    {2005, 19, tVlozeniOkna::Pudorys},  // tRadovaVysadba
    {2006, 16, tVlozeniOkna::Pudorys},  // tSkupina
    {2007, 4, tVlozeniOkna::Pudorys},  // tLavicka
    {2008, 13, tVlozeniOkna::Pudorys},  // tKolotoc
    {2009, 14, tVlozeniOkna::Pudorys},  // tHoupacka
    {2010, 6, tVlozeniOkna::Pudorys},  // tPiskoviste
    {2011, 15, tVlozeniOkna::Pudorys},  // tProlezacka
    {2012, 28, tVlozeniOkna::Pudorys},  // tHranice
    {2013, 31, tVlozeniOkna::Pudorys},  // tPalisada
    {2014, 27, tVlozeniOkna::Pudorys},  // tTrelaz
    {2015, 30, tVlozeniOkna::Pudorys},  // tJinaStavba
    {2016, 20, tVlozeniOkna::Pudorys},  // tPlot
    {2017, 33, tVlozeniOkna::Pudorys},  // tZidka
    {2018, 34, tVlozeniOkna::Pudorys},  // tBazen
    {2019, 10, tVlozeniOkna::Pudorys},  // tKasna
    {2020, 900, tVlozeniOkna::Pudorys},  // tRamec
    {2021, 22, tVlozeniOkna::PudorysARozvrzeni},  // tVolnyText
    {2022, 11, tVlozeniOkna::PudorysARozvrzeni},  // tSeverka
    {2023, 24, tVlozeniOkna::PudorysARozvrzeni},  // tMeritko
    {2024, 5, tVlozeniOkna::Pudorys},  // tStavba
    {2025, 26, tVlozeniOkna::Pudorys},  // tPergola
    {2026, 25, tVlozeniOkna::Pudorys},  // tAltan
    {2027, 7, tVlozeniOkna::Pudorys},  // tCesta
    {2028, 29, tVlozeniOkna::Pudorys},  // tZpevnenaPlocha
    {2029, 12, tVlozeniOkna::Pudorys},  // tKrizovatka
    {2030, 899, tVlozeniOkna::Rozvrzeni},  // tOblastTiskuVTisku
    {2031, 8, tVlozeniOkna::PudorysARozvrzeni},  // tPopisovePole
    {2032, 18, tVlozeniOkna::Pudorys},  // tPotok
    {2033, 9, tVlozeniOkna::Pudorys},  // tJezirko
    {2034, 32, tVlozeniOkna::Pudorys},  // tPodezdenyPlot
    {2035, 35, tVlozeniOkna::Pudorys},  // tKamen
    {2036, 23, tVlozeniOkna::Pudorys},  // tPohledPerspektiva
    {2037, 36, tVlozeniOkna::Pudorys},  // tPohledAxonometrie
    {2038, 894, tVlozeniOkna::Rozvrzeni},  // tPohledVTisku
    {2039, 37, tVlozeniOkna::Pudorys},  // tMustek
    {2040, 38, tVlozeniOkna::Pudorys},  // tSchody
    {2041, 39, tVlozeniOkna::Pudorys},  // tMerickaPrimka
    {2042, 40, tVlozeniOkna::Pudorys},  // tSusak
    {2043, 41, tVlozeniOkna::Pudorys},  // tKotaVykresu
    {2044, 42, tVlozeniOkna::PudorysARozvrzeni},  // tObrazekVProjektu
    {2045, 43, tVlozeniOkna::Pudorys},  // tKvetina
    {2046, 44, tVlozeniOkna::Pudorys},  // tSlunecnik
    {2047, 45, tVlozeniOkna::Pudorys},  // tZavlahaPostrikovac
    {2048, 46, tVlozeniOkna::Pudorys},  // tZavlahaPotrubi
    {2049, 47, tVlozeniOkna::Pudorys},  // tZavlahaSpojka
    {2050, 48, tVlozeniOkna::Pudorys},  // tPraporek
    {2052, 49, tVlozeniOkna::Pudorys},  // tVlozenyObrazek3D
    {2053, 50, tVlozeniOkna::PudorysARozvrzeni},  // tVlozenaLegenda
    {2054, 42, tVlozeniOkna::PudorysARozvrzeni},  // tObrazekVProjektu
    {2055, 22, tVlozeniOkna::PudorysARozvrzeni},  // tVolnyText
    {2056, 51, tVlozeniOkna::Pudorys},  // tPrurezTerenem
    {2057, 52, tVlozeniOkna::Rozvrzeni},  // tPrurezTerenemVTisku
    {2058, 54, tVlozeniOkna::Pudorys},  // tVlozenyPrvekDxf_Velmaro
    {2059, 55, tVlozeniOkna::Pudorys},  // tVlozenyPodkladShp
    {2060, 56, tVlozeniOkna::PudorysARozvrzeni},  // tKresleniUsecka
    {2061, 57, tVlozeniOkna::PudorysARozvrzeni},  // tKresleniKruznice
    {2062, 58, tVlozeniOkna::PudorysARozvrzeni},  // tKresleniKrivka
    {2063, 42, tVlozeniOkna::PudorysARozvrzeni},  // tObrazekVProjektu
    {2064, 59, tVlozeniOkna::Pudorys},  // tVlozenyPrvekDxf_Brisko
    {2065, 60, tVlozeniOkna::PudorysARozvrzeni},  // tKresleniKruhovyOblouk
    {2066, 22, tVlozeniOkna::PudorysARozvrzeni},  // tVolnyText
    {2067, 893, tVlozeniOkna::Pudorys},  // tRamecNepravidelny
    {2068, 61, tVlozeniOkna::Pudorys},  // tObloukProRostliny
    {2069, 62, tVlozeniOkna::Pudorys},  // tSrafovaniSvahu
};
}  // namespace

uint8_t OknoJakoMnozina(tTypOkna aTyp) {
    switch (aTyp) {
        case tTypOkna::toPudorys: return kP;
        case tTypOkna::toRozvrzeniTisku: return kL;
        case tTypOkna::toTeren: return kT;
        case tTypOkna::toAxonometrie: return kA;
        case tTypOkna::toPerspektiva: return kS;
    }
    return 0;
}

const tPrikazTabulky* NajdiPrikaz(uint32_t aKod) {
    const auto it = std::lower_bound(std::begin(kPrikazy), std::end(kPrikazy), aKod,
                                     [](const tPrikazTabulky& p, uint32_t k) { return p.Kod < k; });
    return it != std::end(kPrikazy) && it->Kod == aKod ? it : nullptr;
}

const tPrikazTabulky* PrikazyTabulky(int& aPocet) {
    aPocet = int(std::size(kPrikazy));
    return kPrikazy;
}

uint16_t KodTypuProVlozeni(uint32_t aKod, tTypOkna aTyp) {
    if (aTyp != tTypOkna::toPudorys && aTyp != tTypOkna::toRozvrzeniTisku) return 0;
    for (const tVlozeniTabulky& v : kVlozeni) {
        if (v.Kod != aKod) continue;
        const bool plati = v.Okna == tVlozeniOkna::PudorysARozvrzeni ||
                           (v.Okna == tVlozeniOkna::Pudorys) == (aTyp == tTypOkna::toPudorys);
        return plati ? v.KodTypu : 0;
    }
    return 0;
}

const tVlozeniTabulky* VlozeniTabulky(int& aPocet) {
    aPocet = int(std::size(kVlozeni));
    return kVlozeni;
}
