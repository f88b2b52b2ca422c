// The command dispatcher of a view window (the rows of the command table
// run its codes) and the insertion of new elements.
#include <QImage>
#include <QScopeGuard>
#include <memory>

#include "core/shared_types.h"
#include "document/element_list.h"
#include "document/element_types.h"
#include "document/plan_element.h"
#include "document/project.h"
#include "document/project_base.h"
#include "document/project_undo.h"
#include "elements/annotation/free_text.h"
#include "planview/command_codes.h"
#include "planview/drag_state.h"
#include "planview/interaction_handlers.h"
#include "planview/view.h"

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
    tPrikazVOkne c{*this, this, aKod, aParam};
    tProjekt* d = Projekt ? Projekt->Dokument() : nullptr;
    if (prikaz->OperaceOkna) prikaz->OperaceOkna(c);
    else if (prikaz->OperaceProjektu && d) prikaz->OperaceProjektu(*d, c);
    else ShowNotAvailable(aKod, prikaz->Operace);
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
            // The text is placed where the preparation from the selected plants puts it.
            parametry.NenastavovatSouradnice = true;
            sParametry = true;
            break;
        case 2063: {
            // The page dialog only for a kind that can take the page.
            tProjekt* d = Projekt->Dokument();
            if (!d || !IsElementTypeRegistered(kodTypu)) break;
            double sirka = 0, vyska = 0;
            std::unique_ptr<QByteArray> stranka = d->NactiStrankuZPdf(sirka, vyska);
            if (!stranka) return;  // cancelled: nothing is inserted
            // The picture's dialog keeps the encoded page as it is.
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
        ShowNotAvailable(aKod, "CreateElementByType");
        return;
    }
    std::unique_ptr<tObjektQv> prvek = CreateElementByType(kodTypu, Projekt->Zaklad());
    if (aKod == 2066) {
        // Without plants in the selection the text is empty and goes to the view's centre.
        auto* text = dynamic_cast<tVolnyText*>(prvek.get());
        if (text) text->PripravTextProRostliny(Projekt->Vyber());
        if (!text || text->Text.isEmpty()) parametry.NenastavovatSouradnice = false;
    }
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
        const double sever = dokument ? dokument->Vykres.Sever : 0;  // a north arrow's dialog turns the project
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
        if (dokument) dokument->UndoProjektu().ZaznamenejSever(sever, dokument->Vykres.Sever);
        VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
        return aPrvek;
    }
    Projekt->SetZmeneno(true);
    Projekt->BACKUP_DOPLNJEDEN(aPrvek);
    return aPrvek;
}
