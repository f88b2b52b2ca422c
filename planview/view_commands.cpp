// The command dispatcher of a view window and the insertion of new elements.
#include <QImage>
#include <QScopeGuard>
#include <memory>

#include "core/shared_types.h"
#include "document/element_list.h"
#include "document/element_types.h"
#include "document/plan_element.h"
#include "document/project.h"
#include "document/project_base.h"
#include "planview/command_codes.h"
#include "planview/drag_state.h"
#include "planview/handlers_3d.h"
#include "planview/interaction_handlers.h"
#include "planview/view.h"

namespace {
QString ZpravaTiskPudorysu() {
    return QString::fromUtf8(
               "Půdorys ani modelace terénu není možné tisknout přímo - nejprve musíte do půdorysu umístit prvek "
               "\"Oblast pro tisk\", potom např. příkazem Rozvržení tisku, Nové rozvržení tisku vytvořit "
               "rozvržení tisku a do něj přidat oblast tisku příkazem Rozvržení tisku, Přidat oblast tisku.") +
           QStringLiteral("\r\r") + QString::fromUtf8("Podrobnější vysvětlení naleznete v nápovědě.");
}
}  // namespace

void tPohled::WmCommand(uint32_t aKod, intptr_t aParam) {
    // While the mouse drags or a tool works, the window takes no commands,
    // not even the end step.
    if (Tazeni().Probiha() || ObsluhaAktivni()) return;
    // The end step runs also when the operation fails.
    try {
        ProvedPrikaz(aKod, aParam);
    } catch (...) {
        if (Projekt) Projekt->EndOp();
        throw;
    }
    if (Projekt) Projekt->EndOp();
}

void tPohled::ProvedPrikaz(uint32_t aKod, intptr_t aParam) {
    if (aKod >= kPrvniVlozeni && aKod <= kPosledniVlozeni) {
        VlozPrvek(aKod);
        return;
    }
    const tPrikazTabulky* prikaz = NajdiPrikaz(aKod);
    // A code the table does not hold, or one this window kind does not
    // serve, goes to the form's default handling, which changes nothing.
    if (!prikaz || !(prikaz->Okna & OknoJakoMnozina(TypOkna()))) return;
    const tTypOkna typ = TypOkna();
    const bool A = typ == tTypOkna::toAxonometrie;
    // A layout window's saved-views code inserts a view on the sheet.
    if (aKod == 1096 && typ == tTypOkna::toRozvrzeniTisku) return WmCommand(2038);
    if (tProjekt* d = Projekt ? Projekt->Dokument() : nullptr)
        if (ProvedPrikazProjektu(*d, aKod, aParam)) return;
    switch (aKod) {
        case 1003: ZvetsiMeritko(); break;
        case 1004: ZmensiMeritko(); break;
        case 1007: VyberMeritko(); break;
        case 1009: Ui->Maximalizuj(); break;
        case 1013: ScrollBy(-1, 0, 1); break;
        case 1014: ScrollBy(1, 0, 1); break;
        case 1015: ScrollBy(0, -1, 1); break;
        case 1016: ScrollBy(0, 1, 1); break;
        case 1099: ScrollBy(-1, 0, 10); break;
        case 1100: ScrollBy(1, 0, 10); break;
        case 1101: ScrollBy(0, -1, 10); break;
        case 1102: ScrollBy(0, 1, 10); break;
        case 1026: Ui->ZmenVelikostOkna(); break;
        case 1051: Ui->Zavri(); break;
        case 1091: Ui->OpenGlInfo(); break;
        case 1110: UkazVybranePrvky(); break;
        case 1115: Ui->AktivujAFocus(); break;
        case 1097: Ui->ObnovOvladaciPrvky(); break;
        case 1084: NovaObsluha = A ? &tZmenaMeritkaAxonometrie::Vytvor : &tZmenaMeritka::Vytvor; break;
        case 1085: NovaObsluha = &tMereniVzdalenosti::Vytvor; break;
        case 1118: NovaObsluha = &tObsluhaObdelnikovyVyber::Vytvor; break;
        case 1086: NovaObsluha = A ? &tPosunVykresuAxonometrie::Vytvor : &tPosunVykresu::Vytvor; break;
        case 1087: NovaObsluha = &tOtaceniAxonometrie::Vytvor; break;
        case 1093: NovaObsluha = &tOtaceniPerspektiva::Vytvor; break;
        case 1020: Projekt->Uloz(false); break;
        case 1021: Projekt->Uloz(true); break;
        case 1022: Projekt->Zavri(); break;
        case 1049:
            if (typ == tTypOkna::toRozvrzeniTisku) WmCommand(1033);
            else if (A || typ == tTypOkna::toPerspektiva) WmCommand(1050);
            else Ui->Varovani(ZpravaTiskPudorysu());
            break;
        case 1133: WmCommand(1134); break;
        case 1027: Projekt->Deselect(this); break;
        case 1075: Projekt->Undo(*this); break;
        case 1076: Projekt->Redo(*this); break;
        default: OperaceNeniKDispozici(aKod, prikaz->Operace); break;
    }
}

bool tPohled::ProvedPrikazProjektu(tProjekt& d, uint32_t aKod, intptr_t aParam) {
    iOknoProjektu* o = this;
    switch (aKod) {
        // ---- drawing settings and display switches ----
        case 1001: d.ZmenVrstvy(o); break;
        case 1005:
            d.ZmenRastr();
            Ui->UkazStav();
            break;
        case 1012:
        case 1030:
        case 1048:
            d.ZmenNastaveni(int(aKod), o);
            Ui->UkazStav();
            break;
        case 1017: d.ZmenBarvyCary(); break;
        case 1019: d.ZmenSadHodnoty(); break;
        case 1052: d.InfoOProjektu(); break;
        case 1053: d.NastavStiny(); break;
        case 1096: d.ZmenPohledy(o); break;
        case 1106:
            d.Deselect(o);
            d.NASTAVTEREN(o);
            break;
        case 1113: d.NastavStdZnacky(); break;
        case 1114:
            d.VrstvaVybrana(o, Ui->VybranaVrstva());
            Ui->AktivujAFocus();
            break;
        case 1122: d.ZmenOchrannaPasma(); break;
        case 1123: d.ZkontrolujVsechnyPrvky(); break;
        case 1125: d.NastavFormatSouradnic(o, tFormatSouradnic::souLokalni); break;
        case 1126: d.NastavFormatSouradnic(o, tFormatSouradnic::souJtsk); break;
        case 1127: d.NastavFormatSouradnic(o, tFormatSouradnic::souWgs84); break;
        case 1130: d.NastavFormatSouradnic(o, tFormatSouradnic::souUtm); break;
        case 1128: d.PosunRastr(o, true); break;
        case 1129: d.PosunRastr(o, false); break;
        case 1154: d.PrichytavatVrcholPrepni(); break;
        case 1155: d.PrichytavatObloukPrepni(); break;
        case 1156: d.PrichytavatBodVlozeniPrepni(); break;
        case 1157: d.PrichytavatCaruPrepni(); break;
        case 1159: d.ZobrazeniSrafovaniPrepni(); break;
        case 1160: d.ZobrazeniBezpecnostnichZonPrepni(); break;
        case 1214: d.ZobrazeniDxfPrepni(); break;
        case 1215: d.ZobrazeniWmsPrepni(); break;
        case 1216: d.ZobrazeniCiselRostlinPrepni(o); break;
        // ---- underlays ----
        case 1081: d.EditPodkladyDxf(o); break;
        case 1124: d.EditPodkladyWms(o); break;
        case 1164: d.EditPodkladyGis(o); break;
        case 1152: d.ImportovatPodkladyRuian(o); break;
        // ---- selection, clipboard and element editing ----
        case 1064: d.Select_Viditelne(o); break;
        case 1065: d.Select_PracovniVrstvu(o); break;
        case 1131: d.Select_StejneRostliny(o); break;
        case 1193: d.Select_PodleKategorie(o); break;
        case 1199: d.Select_StejneSrafovane(o); break;
        case 1023: d.CopyToClipboard(); break;
        case 1024: d.CutToClipboard(o); break;
        case 1025: d.PasteFromClipboard(o); break;
        case 1041: d.Duplikovat(o); break;
        case 1011: d.ZrusPrvky(o, &d.Vyber); break;
        case 1008: d.EDIT(o); break;
        case 1018: d.EditBarvaCara(o); break;
        case 1039: d.EditVrstva(o); break;
        case 1089: d.EditUhel(o); break;
        case 1217: d.EditKomentar(o); break;
        case 1073: d.PrenestDoPopredi(o); break;
        case 1074: d.PrenestDoPozadi(o); break;
        case 1147: d.PosunPrvku(o); break;
        case 1158: d.OtoceniPrvku(o); break;
        case 1151: d.ZmenaVelikostiPrvku(o); break;
        case 1184: d.ZarovnaniPrvkuVRozvrzeni(o); break;
        // Left, right, horizontal centre, top, bottom, vertical centre.
        case 1185:
        case 1186:
        case 1187:
        case 1188:
        case 1189:
        case 1190: d.ZarovnaniPrvkuNavzajem(o, int(aKod - 1185)); break;
        case 1148: d.VynutTypAkce(o, tTypAkce::aPresun); break;
        case 1149: d.VynutTypAkce(o, tTypAkce::aBodPresun); break;
        case 1150: d.VynutTypAkce(o, tTypAkce::aBodNovy); break;
        case 1197: d.OtocSrafy(o, 15); break;
        case 1198: d.ZmenOtoceniSraf(o); break;
        case 1201: d.SrafovaniPodleBarvyKvetu(o); break;
        case 1161: d.KopirovatSouradniceHranicPrvku(o); break;
        case 1162: d.KopirovatSouradnicePrvku(o); break;
        case 1205: d.PresunPrvekDleGps(o); break;
        case 1132: d.PrvekRucneZadatCislo(o); break;
        // Horizontal, vertical, inclined, circle.
        case 1135:
        case 1136:
        case 1137:
        case 1138: d.PridejVodiciCaru(o, int(aKod - 1135)); break;
        case 1139: d.OdstranVodiciCary(o); break;
        case 1140: d.VodiciCaryPrepniPrichytavani(o); break;
        case 1153: d.OtocVodiciCaru(o); break;
        // ---- points and shape of the selected elements ----
        case 1600: d.VYMAZBOD(o); break;
        case 1601: d.ZmenBod(o, 1); break;
        case 1602: d.ZmenBod(o, 0); break;
        case 1603: d.ZmenBody(o, 1); break;
        case 1604: d.ZmenBody(o, 0); break;
        case 1605: d.ZmenVelikostPrvku(o); break;
        case 1607: d.MnohoUhelnik(o); break;
        case 1608: d.RozdeleniPrvku(o); break;
        case 1609: d.PretoceniPrvku(o); break;
        case 1610: d.PreklopitVodorovne(o); break;
        case 1611: d.PreklopitSvisle(o); break;
        case 1612: d.VratitVychoziTvar(o); break;
        // ---- terrain input: none, points, straight edges, arc edges ----
        case 1700:
        case 1701:
        case 1702:
        case 1703: d.ZadavaniPrvkuTerenu(o, int(aKod - 1700)); break;
        case 1710: d.ZmenUseckuTerenu(o, false); break;
        case 1711: d.ZmenUseckuTerenu(o, true); break;
        // ---- plant numbering ----
        case 1002:
        case 1029:
            d.PrepocitejCislaRostlin();
            d.AktualizovatSeznamRostlin();
            d.PrekresliVsechny();
            break;
        case 1028: d.NastavCislovani(); break;
        case 1167: d.CislovaniVolbaVynesenaKota(o, false, false); break;
        case 1168: d.CislovaniVolbaVynesenaKota(o, true, false); break;
        case 1183: d.CislovaniVolbaVynesenaKota(o, true, true); break;
        case 1169: d.CislovaniVolbaPodtrzeni(o, true); break;
        case 1170: d.CislovaniVolbaPodtrzeni(o, false); break;
        case 1171: d.CislovaniVolbaVynaseciCara(o, true); break;
        case 1172: d.CislovaniVolbaVynaseciCara(o, false); break;
        // Leader lengths of 1 to 6 metres, then half a metre shorter or longer.
        case 1173:
        case 1174:
        case 1175:
        case 1176:
        case 1177:
        case 1178: d.CislovaniVolbaVynaseciCaraDelka(o, double(aKod - 1172), false); break;
        case 1179: d.CislovaniVolbaVynaseciCaraDelka(o, -0.5, true); break;
        case 1180: d.CislovaniVolbaVynaseciCaraDelka(o, 0.5, true); break;
        // The argument: the dial button's direction, or the turn in degrees.
        case 1181: d.CislovaniUhelVynaseciCary(o, double(aParam)); break;
        case 1182: d.CislovaniUhelKoty(o, double(aParam)); break;
        // Automatic, left, centre, right.
        case 1206:
        case 1207:
        case 1208:
        case 1209: d.CislovaniVolbaZarovnani(o, uint8_t(aKod - 1206)); break;
        case 1210: d.CislovaniVolbaVzdyDovnitr(o, false); break;
        case 1211: d.CislovaniVolbaVzdyDovnitr(o, true); break;
        case 1212: d.CislovaniVolbaPresKmen(o, false); break;
        case 1213: d.CislovaniVolbaPresKmen(o, true); break;
        default: return false;
    }
    return true;
}

void tPohled::VlozPrvek(uint32_t aKod) {
    tDalsiParametryPrvku parametry;
    parametry.Init();
    const auto uklid = qScopeGuard([&parametry] { parametry.Clear(); });
    if (Projekt->Zaklad()->PracovniVrstva() < 0) {
        Ui->Varovani(QString::fromUtf8("Nejprve vyberte pracovní vrstvu."));
        return;
    }
    const uint16_t kodTypu = KodTypuProVlozeni(aKod, TypOkna());
    if (kodTypu == 0) return;
    bool sParametry = false;
    switch (aKod) {
        case 2055:
        case 2054:
            parametry.VlozitZeSchranky = true;
            sParametry = true;
            break;
        case 2066:
            // The text of the selected plants is the annotation subsystem's.
            OperaceNeniKDispozici(aKod, "PripravTextProRostliny");
            return;
        case 2063: {
            // The page dialog only for a kind that can take the page.
            tProjekt* d = Projekt->Dokument();
            if (!d || !IsElementTypeRegistered(kodTypu)) break;
            double sirka = 0, vyska = 0;
            std::unique_ptr<QImage> stranka = d->NactiStrankuZPdf(sirka, vyska);
            if (!stranka) return;  // cancelled: nothing is inserted
            // The picture's dialog takes the page as a QImage.
            parametry.TmpObject = std::move(*stranka);
            parametry.PuvodniSirkaMm = sirka;
            parametry.PuvodniVyskaMm = vyska;
            sParametry = true;
            break;
        }
        default: break;
    }
    // An element kind whose subsystem has not registered its class yet.
    if (!IsElementTypeRegistered(kodTypu)) {
        OperaceNeniKDispozici(aKod, "CreateElementByType");
        return;
    }
    std::unique_ptr<tObjektQv> prvek = CreateElementByType(kodTypu, Projekt->Zaklad());
    InsertNewElement(prvek.release(), true, true, true, sParametry ? &parametry : nullptr);
}

tObjektQv* tPohled::InsertNewElement(tObjektQv* aPrvek, bool aDialog, bool aVybrat, bool aNovy,
                                     tDalsiParametryPrvku* aParametry) {
    if (!aPrvek) return nullptr;
    std::unique_ptr<tObjektQv> vlastnik(aPrvek);
    if (dynamic_cast<tPrvekPudorysu*>(aPrvek) && !(aParametry && aParametry->NenastavovatSouradnice)) {
        aPrvek->SetX(Platno.PosunX);
        aPrvek->SetY(Platno.PosunY);
    }
    Projekt->Deselect(this);
    tProjekt* dokument = Projekt->Dokument();
    const bool zmenenoPredtim = dokument && dokument->Zmeneno();
    Projekt->Backup(*this, nullptr, false);
    if (!Projekt->PridejPrvek(Prvky, aPrvek)) {
        // Nothing was added: the open step has nothing to record.
        Projekt->BACKUP_CANCEL();
        return nullptr;
    }
    vlastnik.release();  // the element list's owner frees it from now on
    if (aNovy) aPrvek->Changed(tTypZmeny::chNovy, 0, 0);
    if (aVybrat) Projekt->Select(aPrvek, this, true);
    else VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
    if (aDialog) {
        const int vysledek = Ui->UkazDialogNovehoPrvku(aPrvek, aParametry);
        Ui->UkazStav();
        if (vysledek == 0) {
            Projekt->Delete(aPrvek, *this);
            Projekt->BACKUP_CANCEL();
            // A cancelled insertion leaves the project as it was.
            if (dokument && !zmenenoPredtim) Projekt->SetZmeneno(false);
            return nullptr;
        }
        Projekt->SetZmeneno(true);
        Projekt->BACKUP_DOPLNJEDEN(aPrvek);
        VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
        return aPrvek;
    }
    Projekt->SetZmeneno(true);
    Projekt->BACKUP_DOPLNJEDEN(aPrvek);
    return aPrvek;
}
