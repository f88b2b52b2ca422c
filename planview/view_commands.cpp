// The command dispatcher of a view window and the insertion of new elements.
#include <memory>

#include "core/shared_types.h"
#include "document/element_list.h"
#include "document/element_types.h"
#include "document/plan_element.h"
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
        case 1096:
            if (typ == tTypOkna::toRozvrzeniTisku) WmCommand(2038);
            else OperaceNeniKDispozici(aKod, prikaz->Operace);
            break;
        case 1027: Projekt->Deselect(this); break;
        case 1075: Projekt->Undo(*this); break;
        case 1076: Projekt->Redo(*this); break;
        case 1148: Projekt->SetVynutitTypAkce(tTypAkce::aPresun); break;
        case 1149: Projekt->SetVynutitTypAkce(tTypAkce::aBodPresun); break;
        case 1150: Projekt->SetVynutitTypAkce(tTypAkce::aBodNovy); break;
        default: OperaceNeniKDispozici(aKod, prikaz->Operace); break;
    }
    (void)aParam;  // the argument of 1181 and 1182 goes to their operations when those exist
}

void tPohled::VlozPrvek(uint32_t aKod) {
    tDalsiParametryPrvku parametry;
    parametry.Init();
    struct tUklid {
        tDalsiParametryPrvku& p;
        ~tUklid() { p.Clear(); }
    } uklid{parametry};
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
        case 2063: OperaceNeniKDispozici(aKod, "NactiStrankuZPdf"); return;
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
