// Entering a terrain with the mouse in a terrain window: a click puts a new
// point (asking its height when the terrain says so, joined to the previous
// point when the terrain joins automatically); a drag from one point to
// another draws an edge between the nearest points, which closes the
// triangles it completes.
#include "document/project.h"
#include "planview/drag_state.h"
#include "platform/user_interaction.h"
#include "planview/view.h"
#include "planview/view_project.h"
#include "terrain/terrain_model.h"

namespace {

/// A new edge between two points: recorded, in both points' lists, triangles closed.
tUseckaTerenu* NovaUsecka(tPohled& okno, tTeren& t, tBodTerenu* p, tBodTerenu* q, bool vyhladit) {
    auto* u = new tUseckaTerenu(t.Prvky.Projekt());
    u->b1 = p->IdPrvku();
    u->b2 = q->IdPrvku();
    u->Bod1 = p;
    u->Bod2 = q;
    u->Vyhladit = vyhladit;
    if (!okno.InsertNewElement(u, false, false, true, nullptr)) return nullptr;
    p->PridejUseckuDoSeznamu(u->IdPrvku(), true);
    q->PridejUseckuDoSeznamu(u->IdPrvku(), true);
    u->DoplnTrojuhelniky();
    t.ZneplatniSerazeni();
    return u;
}

}  // namespace

bool tPohled::ZadavaniTerenuDolu(const tUdalostMysi& e) {
    auto* t = dynamic_cast<tTeren*>(TerenOkna());
    if (!t || t->Zadavani == tZadavaniTerenu::ztNic || !Projekt) return false;
    tTazeni& taz = Tazeni();
    if (taz.Probiha()) return true;
    if (t->Zadavani == tZadavaniTerenu::ztBod) {
        auto* b = new tBodTerenu(Projekt->Zaklad());
        b->X = e.X;
        b->Y = e.Y;
        b->Z = t->LastZ;
        const bool ptat = t->PtatNaVysku;
        tBodTerenu* minuly = t->Bod(t->MinulyBod);
        if (!InsertNewElement(b, ptat, ptat, true, nullptr)) return true;
        if (!ptat) b->Changed(tTypZmeny::chVlastnosti, 0, 0);
        if (t->AutoPropojit && minuly && t->MuzeUsecku(minuly, b))
            NovaUsecka(*this, *t, minuly, b, t->AutoPropojitVyhladit);
        t->MinulyBod = b->IdPrvku();
        t->ZjistiMeze();
        Projekt->Deselect(this);
        Projekt->EndOp();
        VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
        return true;
    }
    Projekt->Deselect(this);
    taz.Tahne = t->Zadavani == tZadavaniTerenu::ztUseckaOblouk ? tTypTazeni::taTvoriUseckuOblouk
                                                               : tTypTazeni::taTvoriUseckuHrana;
    taz.Zdroj = taz.Cil = this;
    taz.Pohnul = false;
    taz.TvorbaUseckyZacala(e.X, e.Y);
    return true;
}

bool tPohled::ZadavaniTerenuNahoru(const tUdalostMysi& e) {
    tTazeni& taz = Tazeni();
    if (taz.Tahne != tTypTazeni::taTvoriUseckuHrana && taz.Tahne != tTypTazeni::taTvoriUseckuOblouk) return false;
    if (e.Tlacitka != Qt::NoButton) return true;
    const bool oblouk = taz.Tahne == tTypTazeni::taTvoriUseckuOblouk;
    const double x1 = taz.fStartX, y1 = taz.fStartY;
    taz.Reset();
    VyvolejPrekresleni(tCastiObrazu::coTazeni);
    auto* t = dynamic_cast<tTeren*>(TerenOkna());
    if (!t || !Projekt) return true;
    tBodTerenu *p = nullptr, *q = nullptr;
    double d1 = 0, d2 = 0;
    const int32_t i1 = t->NajdiBod(x1, y1, p, d1);
    const int32_t i2 = t->NajdiBod(e.X, e.Y, q, d2);
    if (i1 > 0 && i2 > 0 && t->MuzeUsecku(p, q)) {
        NovaUsecka(*this, *t, p, q, oblouk);
        Projekt->EndOp();
        VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
    } else
        ErrorBeep();
    return true;
}
