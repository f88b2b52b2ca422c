// Copy, cut, paste and duplication of elements. Elements travel as the
// element-list record, so every kind takes part through its own Put, Get
// and Precisluj; copies get ids that are free in the list they go to, and
// references between the copied elements follow their new ids. A PDF
// page taken in through its dialog (tProjekt::NactiStrankuZPdf) is here too.
#include "document/project_clipboard.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "core/clipboard_streams.h"
#include "core/stream.h"
#include "document/element_core_state.h"
#include "document/project.h"
#include "document/project_view_window.h"
#include "document/project_command_services.h"
#include "document/undo_step.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

tClipboardFormat FormatPrvku() { return ClipboardFormat(QString::fromUtf8(kFormatSchrankyPrvky)); }

/// A temporary list of copies that frees what it still holds.
class tKopie : public tPrvky {
public:
    using tPrvky::tPrvky;
    ~tKopie() override { FreeObjectsAndClear(); }
};

/// Reads copies from a record that came from outside the project. A
/// record cut short or damaged ends with a clear error; whatever was read
/// before it is freed, so nothing of it reaches a project.
void NactiKopie(tStream& s, tKopie& aKopie) {
    try {
        aKopie.Get(s);
    } catch (const tStreamError& e) {
        aKopie.FreeObjectsAndClear();
        RaiseError(QStringLiteral("Prvky ve schránce jsou poškozené, nic nebylo vloženo. (%1)").arg(e.Message()));
    } catch (...) {
        aKopie.FreeObjectsAndClear();
        throw;
    }
}

/// Renames the id of copy i to aNoveId(i), references among the copies
/// included, all at once: a copy's new id never meets another's old one.
template <class F>
void Precisluj(tKopie& aKopie, F&& aNoveId) {
    const int n = aKopie.Count();
    tPrecislovaniId mapa;
    mapa.reserve(size_t(n));
    for (int i = 0; i < n; ++i) mapa.emplace(aKopie[i]->IdPrvku(), aNoveId(i));
    aKopie.PrecislujPodle(mapa);
}

/// Moves the copies into the list through their record (the list becomes
/// their owner) and returns them in list order.
std::vector<tObjektQv*> VlozKopie(tKopie& aKopie, tPrvky& aCil) {
    std::unordered_set<int32_t> ids;
    for (const tObjektQv* p : aKopie) ids.insert(p->IdPrvku());
    tMemoryStream m;
    aKopie.Put(m, true);
    aKopie.FreeObjectsAndClear();
    m.SetPosition(0);
    aCil.Get(m);
    // Attached maps go to the start of a list, so the new elements are found
    // by their ids rather than by position.
    std::vector<tObjektQv*> nove;
    nove.reserve(ids.size());
    for (tObjektQv* p : aCil)
        if (p && ids.count(p->IdPrvku())) nove.push_back(p);
    return nove;
}

void Oznam(const std::vector<tObjektQv*>& aNove, tTypZmeny aZmena) {
    for (tObjektQv* p : aNove) p->Changed(aZmena, 0, 0);
}

}  // namespace

void tSchrankaProjektu::CopyToClipboard() {
    if (fP.Vyber.Count() == 0) return;
    tMemoryStream m;
    fP.Vyber.Put(m, false);
    CopyStreamToClipboard(FormatPrvku(), m);
}

void tSchrankaProjektu::CutToClipboard(iOknoProjektu* aOkno) {
    CopyToClipboard();
    fP.ZrusPrvky(aOkno, &fP.Vyber);
}

void tSchrankaProjektu::PasteFromClipboard(iOknoProjektu* okno) {
    fP.Deselect(okno);
    tPrvky* cil = fP.PrvkyOkna(okno);
    const tTypOkna typ = okno ? okno->TypOkna() : tTypOkna::toPudorys;
    tMemoryStream m;
    if (cil && PasteStreamFromClipboard(FormatPrvku(), m) && m.Size() > 0) {
        tUndoKrok krok(fP, okno);
        tKopie kopie(nullptr, nullptr, nullptr);
        NactiKopie(m, kopie);
        // The copies the window refuses leave the list in one sweep.
        std::vector<tObjektQv*> odmitnute;
        for (tObjektQv* p : kopie)
            if (!p->JeVlozeniPovoleno(typ)) odmitnute.push_back(p);
        kopie.OdeberAUvolni(odmitnute);
        // The copies take the target's next free ids, the first one left
        // unused as it always was, so pasted ids stay those of earlier versions.
        (void)cil->DejVolneIdPrvku();
        Precisluj(kopie, [&](int) { return cil->DejVolneIdPrvku(); });
        const std::vector<tObjektQv*> nove = VlozKopie(kopie, *cil);
        // Nothing pasted (an empty or wholly refused clipboard): no step, no change.
        if (nove.empty()) return;
        Oznam(nove, tTypZmeny::chVlozil);
        fP.SelectHromadne(nove, okno);
        Oznam(nove, tTypZmeny::chPresunBodu);
        krok.Potvrd(nove);
        fP.SetZmeneno(true);
    }
}

void tSchrankaProjektu::Duplikovat(iOknoProjektu* okno) {
    tPrvky* cil = fP.PrvkyOkna(okno);
    if (fP.Vyber.Count() == 0 || !cil) return;
    tUndoKrok krok(fP, okno);
    tMemoryStream m;
    fP.Vyber.Put(m, false);
    fP.Deselect(okno);
    m.SetPosition(0);
    tKopie kopie(nullptr, nullptr, nullptr);
    kopie.Get(m);
    // The copies' ids all lie below the list's counter: one pass is enough.
    Precisluj(kopie, [&](int) { return cil->DejVolneIdPrvku(); });
    fP.SetZmeneno(true);
    const std::vector<tObjektQv*> nove = VlozKopie(kopie, *cil);

    double d = 1;
    if (tPlatno* pl = okno ? okno->Platno() : nullptr) {
        const double w = std::min(pl->LimX2 - pl->LimX1, pl->LimY2 - pl->LimY1);
        while (d > w / 2 && d > 0.001) d /= 10;
    }
    for (tObjektQv* p : nove) {
        p->Move(p->GetX() + d, p->GetY() - d);
        p->Changed(tTypZmeny::chVlozil, 0, 0);
    }
    fP.SelectHromadne(nove, okno);
    Oznam(nove, tTypZmeny::chPresunBodu);
    krok.Potvrd(nove);
}

void tSchrankaProjektu::DuplikovatPrvkyVeVrstve(iOknoProjektu* Okno, tPrvky* aPrvky, int aPuvodniVrstva, int aNovaVrstva) {
    if (!aPrvky) return;
    tVyber vybrane(aPrvky);
    for (tObjektQv* p : *aPrvky)
        if (p && p->Vrstva == aPuvodniVrstva && !p->OchranaProtiKopirovani()) vybrane.Add(p, false);
    if (vybrane.Count() == 0) return;
    tUndoKrok krok(fP, Okno, Okno != nullptr);
    tMemoryStream m;
    vybrane.Put(m, false);
    if (Okno) fP.Deselect(Okno);
    m.SetPosition(0);
    tKopie kopie(nullptr, nullptr, nullptr);
    kopie.Get(m);
    Precisluj(kopie, [&](int) { return aPrvky->DejVolneIdPrvku(); });
    for (tObjektQv* p : kopie) p->Vrstva = int16_t(aNovaVrstva);
    fP.SetZmeneno(true);
    const std::vector<tObjektQv*> nove = VlozKopie(kopie, *aPrvky);
    Oznam(nove, tTypZmeny::chVlozil);
    Oznam(nove, tTypZmeny::chPresunBodu);
    krok.Potvrd(nove);
}

std::unique_ptr<QByteArray> tProjekt::NactiStrankuZPdf(double& aPuvodniSirkaMm, double& aPuvodniVyskaMm) {
    aPuvodniSirkaMm = aPuvodniVyskaMm = 0;
    const tWaitCursor kurzor;
    auto obrazek = std::make_unique<QByteArray>();
    double w = 0, h = 0;
    if (!DialogyPrikazu().StrankaZPdf(*this, *obrazek, w, h) || obrazek->isEmpty()) return nullptr;
    aPuvodniSirkaMm = w;
    aPuvodniVyskaMm = h;
    return obrazek;
}
