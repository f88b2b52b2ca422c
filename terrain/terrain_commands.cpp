#include "terrain/terrain_commands.h"

#include <cmath>
#include <functional>
#include <vector>

#include "document/project.h"
#include "document/project_undo.h"
#include "document/project_view_window.h"
#include "document/undo_step.h"
#include "platform/user_interaction.h"
#include "terrain/terrain_model.h"

namespace {

std::vector<tBodTerenu*> Body(tTeren& t) {
    std::vector<tBodTerenu*> b;
    for (tObjektQv* p : t.Prvky)
        if (auto* x = dynamic_cast<tBodTerenu*>(p)) b.push_back(x);
    return b;
}

/// Runs the change as one undo step holding the points before it. When the
/// change fails, the step is completed and taken back at once, so the
/// network is as it was, and the error goes on.
void JakoJedenKrok(tProjekt& P, iOknoProjektu* aOkno, const std::vector<tBodTerenu*>& aBody,
                   const std::function<void()>& aZmena) {
    const tStavOknaUndo stav = P.StavOkna(aOkno);
    tVyber pred(&P, nullptr, nullptr);
    for (tBodTerenu* b : aBody) pred.Add(b, false);
    P.UndoProjektu().Backup(stav, &pred, nullptr, false);
    try {
        aZmena();
        P.UndoProjektu().BACKUP_DOPLNAUTO();
    } catch (...) {
        P.UndoProjektu().BACKUP_DOPLNAUTO();
        P.UndoProjektu().Undo(stav);
        P.UndoProjektu().BACKUP_CANCEL();
        throw;
    }
    P.SetZmeneno(true);
}

void Dokonci(tProjekt& P, tTeren& t) {
    t.VynulujRoviny();
    t.ZneplatniSerazeni();
    t.ZjistiMeze();
    P.PrekresliVsechny();
}

struct tSouradniceBodu {
    int32_t Id;
    double X, Y, Z;
};

std::vector<tSouradniceBodu> Souradnice(tTeren& t) {
    std::vector<tSouradniceBodu> s;
    for (tBodTerenu* b : Body(t)) s.push_back({b->IdPrvku(), b->X, b->Y, b->Z});
    return s;
}

/// Puts the points of the terrain with the given id back to the coordinates.
void Obnov(tProjekt& P, int32_t aIdTerenu, const std::vector<tSouradniceBodu>& aSouradnice) {
    for (tObjektQv* o : P.Teren) {
        auto* t = dynamic_cast<tTeren*>(o);
        if (!t || t->IdPrvku() != aIdTerenu) continue;
        for (const tSouradniceBodu& s : aSouradnice)
            if (tBodTerenu* b = t->Bod(s.Id)) {
                b->X = s.X;
                b->Y = s.Y;
                b->Z = s.Z;
            }
        Dokonci(P, *t);
    }
}

/// A change of the points' coordinates only, as one undo step: the network
/// itself stays, undo and redo put the coordinates back.
void ZmenaSouradnic(tProjekt& P, iOknoProjektu* aOkno, tTeren& t, const std::function<void()>& aZmena) {
    tUndoKrok krok(P, aOkno, true);
    const std::vector<tSouradniceBodu> pred = Souradnice(t);
    aZmena();
    const int32_t id = t.IdPrvku();
    krok.PridejDalsi([&P, id, pred] { Obnov(P, id, pred); }, [&P, id, po = Souradnice(t)] { Obnov(P, id, po); });
    krok.Potvrd();
    P.SetZmeneno(true);
    Dokonci(P, t);
}

}  // namespace

bool PomocneBodyNaPlatne(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren) {
    std::vector<tBodTerenu*> pomocne;
    for (tBodTerenu* b : Body(aTeren))
        if (b->Pomocny) pomocne.push_back(b);
    if (pomocne.empty()) {
        ShowWarning(QStringLiteral("Výkres neobsahuje žádné pomocné body terénu."));
        return false;
    }
    if (AskYesNoCancel(QStringLiteral("Počet pomocných bodů terénu: %1. Chcete je všechny převést na platné body?")
                           .arg(pomocne.size())) != 1)
        return false;
    try {
        JakoJedenKrok(aProjekt, aOkno, pomocne, [&] {
            // Auxiliary points have no edges: the terrain is told of them
            // together, as of new points. Each told alone walked every
            // triangle and closed every edge again, and the points of a
            // survey imported as auxiliary took minutes to become valid.
            std::vector<tBodTerenu*> bezHran;
            for (tBodTerenu* b : pomocne) {
                b->Pomocny = false;
                if (b->SeznamHran.empty())
                    bezHran.push_back(b);
                else
                    b->Changed(tTypZmeny::chVlastnosti, 0, 0);
            }
            aTeren.PoVlozeniBodu(bezHran);
        });
    } catch (...) {
        if (aOkno) aOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
        throw;
    }
    if (aOkno) aOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
    aTeren.ZneplatniSerazeni();
    aProjekt.EndOp();
    return true;
}

bool HromadnaZmenaVysky(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren, bool aVsechny, double dz) {
    if (dz == 0) return false;
    std::vector<tBodTerenu*> body;
    if (aVsechny)
        body = Body(aTeren);
    else
        for (tObjektQv* p : aProjekt.Vyber)
            if (auto* b = dynamic_cast<tBodTerenu*>(p)) body.push_back(b);
    if (body.empty()) return false;
    ZmenaSouradnic(aProjekt, aOkno, aTeren, [&] { aTeren.ZmenVysky(body, dz); });
    return true;
}

bool OtocCelyTeren(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren, double aStredX, double aStredY,
                   double aUhelStupne) {
    if (aUhelStupne == 0) return false;
    ZmenaSouradnic(aProjekt, aOkno, aTeren, [&] { aTeren.OtocCelyTeren0(aStredX, aStredY, aUhelStupne * M_PI / 180); });
    return true;
}

bool PosunCelyTeren(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren, double dx, double dy) {
    if (dx == 0 && dy == 0) return false;
    ZmenaSouradnic(aProjekt, aOkno, aTeren, [&] { aTeren.PosunCelyTeren0(dx, dy); });
    return true;
}
