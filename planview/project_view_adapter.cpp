#include "planview/project_view_adapter.h"

#include <vector>

#include "document/project.h"
#include "planview/view.h"

tProjektZaklad* tProjektPohledu::Zaklad() { return &P; }
QString tProjektPohledu::NazevSouboru() const { return P.NazevSouboru; }
tVyber& tProjektPohledu::Vyber() { return P.Vyber; }

void tProjektPohledu::Select(tObjektQv* aPrvek, tPohled* aOkno, bool aSelect) {
    if (!aPrvek || aPrvek->Sel == aSelect) return;
    if (!aSelect && aOkno && P.BodPrvek == aPrvek) aPrvek->AktivujBod(P.BodCara, P.BodBod, &aOkno->Okno, false);
    aPrvek->Select(aOkno ? &aOkno->Platno : nullptr, aSelect);
    if (aOkno) aOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
    if (aSelect) P.Select(aPrvek);
    else P.Vyber.Remove(aPrvek);
}

void tProjektPohledu::Deselect(tPohled* aOkno) {
    // Only selected elements change, so walking the selection is enough.
    const std::vector<tObjektQv*> vybrane(P.Vyber.begin(), P.Vyber.end());
    for (tObjektQv* p : vybrane) Select(p, aOkno, false);
    P.Deselect();
    P.VynutitTypAkce = tTypAkce::aNic;
}

tTypAkce tProjektPohledu::VynutitTypAkce() const { return P.VynutitTypAkce; }
void tProjektPohledu::SetVynutitTypAkce(tTypAkce a) { P.VynutitTypAkce = a; }

void tProjektPohledu::NastavOznacil(double x, double y) {
    P.OznacilX = x;
    P.OznacilY = y;
}

tStavOknaUndo tProjektPohledu::StavOkna(const tPohled& aOkno) {
    tStavOknaUndo stav;
    stav.Info = aOkno.Okno.Info;
    stav.Prvky = aOkno.Prvky;
    return stav;
}

void tProjektPohledu::Backup(tPohled& aOkno, const tPrvky* aPrvky, bool aDoplnitPoOperaci) {
    P.Backup(StavOkna(aOkno), aPrvky, nullptr, aDoplnitPoOperaci);
}

void tProjektPohledu::Backup1(tPohled& aOkno, tObjektQv* aPrvek) { P.Backup1(StavOkna(aOkno), aPrvek); }
void tProjektPohledu::BACKUP_DOPLNJEDEN(const tObjektQv* aPrvek) { P.BACKUP_DOPLNJEDEN(aPrvek); }
void tProjektPohledu::BACKUP_CANCEL() { P.BACKUP_CANCEL(); }
void tProjektPohledu::Undo(tPohled& aOkno) { P.Undo(StavOkna(aOkno)); }
void tProjektPohledu::Redo(tPohled& aOkno) { P.Redo(StavOkna(aOkno)); }

bool tProjektPohledu::PridejPrvek(tPrvky* aPrvky, tObjektQv* aPrvek) {
    bool ok = false;
    P.PridejPrvek(aPrvky, aPrvek, true, ok);
    return ok;
}

void tProjektPohledu::Delete(tObjektQv* aPrvek, tPohled& aOkno) {
    aPrvek->Changed(tTypZmeny::chMazani, 0, 0);
    if (P.BodPrvek == aPrvek) P.BodPrvek = nullptr;
    P.Vyber.Remove(aPrvek);
    if (aOkno.Prvky) aOkno.Prvky->Remove(aPrvek);
    delete aPrvek;
    aOkno.VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
}

bool tProjektPohledu::Uloz(bool aSaveAs) { return P.Uloz(aSaveAs); }
void tProjektPohledu::Zavri() { P.Zavri(); }
void tProjektPohledu::SetZmeneno(bool a) { P.SetZmeneno(a); }
void tProjektPohledu::EndOp() { P.EndOp(); }
int32_t tProjektPohledu::CisloPosledniOperace() const { return P.CisloPosledniOperace; }
void tProjektPohledu::VyvolejPrekresleniVsech(tCastiObrazu aOd) {
    P.VyvolejPrekresleniVsech(aOd);
    for (tPohled* okno : tPohled::VsechnaOkna())
        if (okno->Projekt == this) okno->VyvolejPrekresleni(aOd);
}
const tRastrObj& tProjektPohledu::Rastr() const { return P.Rastr; }

tVodiciCary* tProjektPohledu::VodiciCary(tPohled& aOkno) {
    // A sheet's own guide lines come with the print layouts.
    return aOkno.JeRozvrzeni() ? nullptr : &P.VodiciCary;
}

const tPrichytavani& tProjektPohledu::Prichytavani() const { return P.Prichytavani; }
