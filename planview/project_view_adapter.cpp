/*
 * Forwards the calls of view windows to one tProjekt. The adapter holds only a reference to it, so
 * the project must outlive the adapter. The undo calls first ask the project for the window's
 * state through StavOkna and then pass it to the project's undo object.
 */
#include "planview/project_view_adapter.h"

#include "document/project.h"
#include "document/project_guide_lines.h"
#include "document/project_snapping.h"
#include "document/project_undo.h"
#include "planview/view.h"

tProjektZaklad* tProjektPohledu::Zaklad() { return &P; }
QString tProjektPohledu::NazevSouboru() const { return P.NazevSouboru; }
tVyber& tProjektPohledu::Vyber() { return P.Vyber; }

void tProjektPohledu::Select(tObjektQv* aPrvek, tPohled* aOkno, bool aSelect) { P.Select(aPrvek, aOkno, aSelect); }
// The cast to the base class needs the full definition of tPohled from view.h; a null window stays
// null.
void tProjektPohledu::Deselect(tPohled* aOkno) { P.Deselect(static_cast<iOknoProjektu*>(aOkno)); }

tTypAkce tProjektPohledu::VynutitTypAkce() const { return P.VynutitTypAkce; }
void tProjektPohledu::SetVynutitTypAkce(tTypAkce a) { P.VynutitTypAkce = a; }

void tProjektPohledu::NastavOznacil(double x, double y) {
    P.OznacilX = x;
    P.OznacilY = y;
}

void tProjektPohledu::Backup(tPohled& aOkno, const tPrvky* aPrvky, bool aDoplnitPoOperaci) {
    P.UndoProjektu().Backup(P.StavOkna(&aOkno), aPrvky, nullptr, aDoplnitPoOperaci);
}

void tProjektPohledu::Backup1(tPohled& aOkno, tObjektQv* aPrvek) { P.UndoProjektu().Backup1(P.StavOkna(&aOkno), aPrvek); }
void tProjektPohledu::BACKUP_DOPLNJEDEN(const tObjektQv* aPrvek) { P.UndoProjektu().BACKUP_DOPLNJEDEN(aPrvek); }
void tProjektPohledu::BACKUP_CANCEL() { P.UndoProjektu().BACKUP_CANCEL(); }
void tProjektPohledu::Undo(tPohled& aOkno) { P.UndoProjektu().Undo(P.StavOkna(&aOkno)); }
void tProjektPohledu::Redo(tPohled& aOkno) { P.UndoProjektu().Redo(P.StavOkna(&aOkno)); }

// PridejPrvek reports through its last argument, which starts as false: success has to be stated
// by the project.
bool tProjektPohledu::PridejPrvek(tPrvky* aPrvky, tObjektQv* aPrvek) {
    bool ok = false;
    P.PridejPrvek(aPrvky, aPrvek, true, ok);
    return ok;
}

// The project deletes a whole selection, so the single element is wrapped in a local one. The
// user's selection in P.Vyber is not what is passed on.
void tProjektPohledu::Delete(tObjektQv* aPrvek, tPohled& aOkno) {
    tVyber jeden;
    jeden.Add(aPrvek, false);
    P.Delete(&aOkno, &jeden);
}

bool tProjektPohledu::Uloz(bool aSaveAs) { return P.Uloz(aSaveAs); }
void tProjektPohledu::Zavri() { P.Zavri(); }
void tProjektPohledu::SetZmeneno(bool a) { P.SetZmeneno(a); }
void tProjektPohledu::EndOp() { P.EndOp(); }
int32_t tProjektPohledu::CisloPosledniOperace() const { return P.CisloPosledniOperace; }
// The project's views sign in with it, so the project reaches them all.
void tProjektPohledu::VyvolejPrekresleniVsech(tCastiObrazu aOd) { P.VyvolejPrekresleniVsech(aOd); }
const tRastrObj& tProjektPohledu::Rastr() const { return P.Rastr; }

tVodiciCary* tProjektPohledu::VodiciCary(tPohled& aOkno) { return P.VodiciCaryProjektu().VodiciCaryOkna(&aOkno); }

const tPrichytavaniProjektu& tProjektPohledu::Prichytavani() const { return P.PrichytavaniProjektu(); }
