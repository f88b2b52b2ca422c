#include "document/project_undo.h"

#include <QScopeGuard>
#include <atomic>
#include <unordered_map>
#include <unordered_set>

#include "core/stream.h"
#include "document/project.h"
#include "document/project_services.h"
#include "document/undo_step.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

/// The index in aSeznam of each element of aPrvky (-1 when absent), in one
/// pass over aSeznam.
std::vector<int32_t> PoradiVSeznamu(const tPrvky& aPrvky, const tPrvky* aSeznam) {
    std::vector<int32_t> poradi(size_t(aPrvky.Count()), -1);
    if (!aSeznam || aPrvky.Count() == 0) return poradi;
    std::unordered_map<const tObjektQv*, int> kde;
    for (int i = 0; i < aPrvky.Count(); ++i) kde.emplace(aPrvky[i], i);
    for (int i = 0; i < aSeznam->Count(); ++i) {
        auto it = kde.find((*aSeznam)[i]);
        if (it != kde.end()) poradi[size_t(it->second)] = i;
    }
    return poradi;
}

uint64_t DalsiPoradiZaznamu() {
    static std::atomic<uint64_t> poradi{0};
    return ++poradi;
}

/// Adds copies of the elements to the record's state before the operation,
/// with their indices in aSeznam (the window's list; nil: unknown).
void PridejKopie(tUndoZaznam& aZaznam, const tPrvky& aPrvky, const tPrvky* aSeznam) {
    const std::vector<int32_t> poradi = PoradiVSeznamu(aPrvky, aSeznam);
    if (aZaznam.PredOperaci.Count() == 0) {
        aZaznam.PredOperaci.Assign(&aPrvky);
    } else {
        tMemoryStream m;
        aPrvky.Put(m, true);
        m.SetPosition(0);
        aZaznam.PredOperaci.Get(m);
    }
    aZaznam.PoradiPredOperaci.insert(aZaznam.PoradiPredOperaci.end(), poradi.begin(), poradi.end());
}

/// Frees the record's copies. Terrain points, edges and triangles keep the
/// references among them true as each goes, through their owner list, which
/// in a record has no index by id: for the copies of a terrain window that
/// walked the list for each copy. They leave the list together first, and
/// then touch nothing.
void UvolniKopie(tUndoZaznam& aZaznam) {
    if (aZaznam.InfoOknaObj.Info.fTypOkna == tTypOkna::toTeren)
        for (tObjektQv* p : aZaznam.PredOperaci)
            if (p && p->Rodic() == &aZaznam.PredOperaci) p->SetRodic(nullptr);
    aZaznam.PredOperaci.FreeObjectsAndClear();
}

/// A list that frees its elements with itself.
class tDocasnePrvky : public tPrvky {
public:
    using tPrvky::tPrvky;
    ~tDocasnePrvky() override { FreeObjectsAndClear(); }
};

}  // namespace

// ---- window state ----

bool tStavOknaUndo::JeStejne(const tStavOknaUndo& aJine) const { return Info.JeDruheOknoStejne(&aJine.Info); }

QString tStavOknaUndo::DejTypOknaSlovne() const { return Info.DejTypOknaSlovne(NazevZobrazeneho); }

// ---- records ----

tUndoZaznam::tUndoZaznam(tProjektZaklad* aProjekt) : PredOperaci(aProjekt, nullptr, nullptr), Poradi(DalsiPoradiZaznamu()) {}

tUndoZaznam::~tUndoZaznam() { UvolniKopie(*this); }

tUndoZaznamy::tUndoZaznamy(tProjektZaklad* aProjekt, int32_t aMaxPocet) : fMaxPocet(aMaxPocet), fProjekt(aProjekt) {}

void tUndoZaznamy::Pridej(const tStavOknaUndo& aOkno, const tPrvky* aPredOperaci, const tSeznamIDs* aPoOperaci,
                          bool DoplnitPoOperaci) {
    OdstranZbytecne();
    UvolniMisto();
    auto z = std::make_unique<tUndoZaznam>(fProjekt);
    z->InfoOknaObj = aOkno;
    z->InfoOknaObj.Prvky = nullptr;
    if (aPredOperaci) PridejKopie(*z, *aPredOperaci, aOkno.Prvky);
    if (aPoOperaci) z->PoOperaci.Assign(aPoOperaci);
    if (DoplnitPoOperaci && !aPoOperaci && aPredOperaci)
        for (const tObjektQv* p : *aPredOperaci) z->PoOperaci.Pridej(p->IdPrvku());
    fZaznamy.push_back(std::move(z));
    AktPozice = Count();
}

void tUndoZaznamy::DoplnPoOperaci(const tSeznamIDs* aPoOperaci, bool DoplnitPoOperaci) {
    if (fZaznamy.empty()) return;
    tUndoZaznam& z = *fZaznamy.back();
    z.PoOperaci.Assign(aPoOperaci);
    if (!aPoOperaci) z.PoOperaci.Clear();
    if (DoplnitPoOperaci && !aPoOperaci)
        for (const tObjektQv* p : z.PredOperaci) z.PoOperaci.Pridej(p->IdPrvku());
}

void tUndoZaznamy::DoplnPoOperaciZVyberu(const tPrvky* Vyber, int OdPozice) {
    if (fZaznamy.empty() || !Vyber || OdPozice < 0 || OdPozice >= Vyber->Count()) return;
    for (int i = OdPozice; i < Vyber->Count(); ++i) fZaznamy.back()->PoOperaci.Pridej((*Vyber)[i]->IdPrvku());
}

void tUndoZaznamy::DoplnPoOperaciPrvek(const tObjektQv* Obj) {
    if (!fZaznamy.empty() && Obj) fZaznamy.back()->PoOperaci.Pridej(Obj->IdPrvku());
}

void tUndoZaznamy::Odstran(int) {
    if (fZaznamy.empty()) return;
    fZaznamy.pop_back();
    if (Count() < AktPozice) AktPozice = Count();
}

void tUndoZaznamy::OdstranZbytecne() {
    while (Count() > AktPozice) fZaznamy.pop_back();
}

void tUndoZaznamy::UvolniMisto() {
    if (Count() < fMaxPocet || fZaznamy.empty()) return;
    fZaznamy.erase(fZaznamy.begin());
    if (AktPozice > 0) --AktPozice;
}

void tUndoZaznamy::Clear() {
    fZaznamy.clear();
    AktPozice = 0;
}

// ---- the project's side ----

tUndoProjektu::tUndoProjektu(tProjekt& aProjekt) : Zaznamy(&aProjekt, kPocetKrokuUndo), fP(aProjekt) {}

void tUndoProjektu::Backup(const tStavOknaUndo& okno, const tPrvky* Vyber2, const tSeznamIDs* PoOperaci,
                      bool DoplnitPoOperaci) {
    Zaznamy.Pridej(okno, Vyber2, PoOperaci, DoplnitPoOperaci);
}

void tUndoProjektu::Backup1(const tStavOknaUndo& okno, tObjektQv* Prvek) {
    tVyber jeden(&fP, nullptr, nullptr);
    if (Prvek) jeden.Add(Prvek, false);
    Backup(okno, &jeden, nullptr, true);
}

void tUndoProjektu::BACKUP_DOPLNAUTO() { Zaznamy.DoplnPoOperaci(nullptr, true); }

void tUndoProjektu::BACKUP_DOPLNJEDEN(const tObjektQv* Obj) { Zaznamy.DoplnPoOperaciPrvek(Obj); }

void tUndoProjektu::BACKUP_CANCEL() { Zaznamy.Odstran(Zaznamy.Count() - 1); }

void tUndoProjektu::ZaznamenejSever(double aPred, double aPo) {
    if (aPred == aPo || Zaznamy.Count() == 0) return;
    tUndoZaznam& z = *Zaznamy.Get(Zaznamy.Count() - 1);
    tProjekt& p = fP;
    // what the record already undoes outside the list stays part of it
    z.DalsiZpet = [&p, aPred, dalsi = std::move(z.DalsiZpet)] {
        if (dalsi) dalsi();
        p.ZMENASEVERU(aPred);
    };
    z.DalsiZnovu = [&p, aPo, dalsi = std::move(z.DalsiZnovu)] {
        if (dalsi) dalsi();
        p.ZMENASEVERU(aPo);
    };
}

void tUndoProjektu::VymazUndoRedo() { Zaznamy.Clear(); }

void tUndoProjektu::PojmenujZobrazene(const tInfoOknaObj& aInfo, const QString& aNazev) {
    for (int i = 0; i < Zaznamy.Count(); ++i) {
        tStavOknaUndo& s = Zaznamy.Get(i)->InfoOknaObj;
        if (s.Info.JeDruheOknoStejne(&aInfo)) s.NazevZobrazeneho = aNazev;
    }
}

void PojmenovanoZobrazene(tProjekt& aProjekt, const tInfoOknaObj& aInfo, const QString& aNazev) {
    aProjekt.UndoProjektu().PojmenujZobrazene(aInfo, aNazev);
    HlavniOknoProjektu().PojmenujOkna(&aProjekt);
}

void tUndoProjektu::Undo(const tStavOknaUndo& okno) {
    if (Zaznamy.AktPozice <= 0) {
        ErrorBeep();
        return;
    }
    VymenZaznamUndo(*Zaznamy.Get(Zaznamy.AktPozice - 1), okno);
    --Zaznamy.AktPozice;
}

void tUndoProjektu::Redo(const tStavOknaUndo& okno) {
    if (Zaznamy.AktPozice >= Zaznamy.Count()) {
        ErrorBeep();
        return;
    }
    VymenZaznamUndo(*Zaznamy.Get(Zaznamy.AktPozice), okno);
    ++Zaznamy.AktPozice;
}

void tUndoProjektu::VymenZaznamUndo(tUndoZaznam& zaznam, const tStavOknaUndo& okno) {
    if (!okno.JeStejne(zaznam.InfoOknaObj) || !okno.Prvky) {
        ShowWarning(QStringLiteral("Operace, kterou se pokoušíte odvolat, byla provedena v jiném okně (%1). "
                                   "Prosím přepněte se nejprve do tohoto okna.")
                        .arg(zaznam.InfoOknaObj.DejTypOknaSlovne()));
        throw tAbort();
    }
    tPrvky& prvky = *okno.Prvky;
    const auto nakonec = qScopeGuard([this] {
        fP.VyvolejPrekresleniVsech(tCastiObrazu::coPrvkyNevybrane);
        HlavniOknoProjektu().KonecOperace(&fP);
    });

    fP.Deselect();
    if (fP.BodPrvek) fP.BodPrvek = nullptr;
    // Undo: what lies outside the list goes back before the elements do.
    if (zaznam.DalsiProvedeno && zaznam.DalsiZpet) zaznam.DalsiZpet();

    // The elements the operation left, with their places in the drawing order.
    std::unordered_set<int32_t> ids;
    for (int i = 0; i < zaznam.PoOperaci.Count(); ++i) ids.insert(zaznam.PoOperaci.DEJ(i));
    tVyber odebrane(&fP, nullptr, nullptr);
    std::vector<int32_t> poradiOdebranych;
    for (int i = 0; i < prvky.Count(); ++i) {
        tObjektQv* p = prvky[i];
        if (p && ids.erase(p->IdPrvku()) > 0) {
            odebrane.Add(p, false);
            poradiOdebranych.push_back(i);
        }
    }
    tMemoryStream m1;
    odebrane.Put(m1, true);
    // Removing one element may take dependent ones of the same step with it
    // (a terrain point its edges): those are gone from the list by then and
    // are neither told nor freed again.
    std::vector<std::pair<tObjektQv*, int32_t>> kOdebrani;
    for (tObjektQv* p : odebrane) kOdebrani.emplace_back(p, p->IdPrvku());
    odebrane.Clear();
    {
        const tPrvky::tHromadnaZmena mazani(&prvky);
        for (const auto& [p, id] : kOdebrani)
            if (prvky.NajdiPrvek(id) == p) p->Changed(tTypZmeny::chMazani, 0, 0);
    }
    for (const auto& [p, id] : kOdebrani)
        if (prvky.NajdiPrvek(id) == p) odebrane.Add(p, false);
    prvky.RemoveItemsInList(&odebrane);
    odebrane.FreeObjectsAndClear();

    // The stored copies go back where they stood.
    const int c = prvky.Count();
    {
        tMemoryStream m2;
        zaznam.PredOperaci.Put(m2, true);
        m2.SetPosition(0);
        prvky.Get(m2);
    }
    tSeznamIDs noveIds;
    for (const tObjektQv* p : zaznam.PredOperaci) noveIds.Pridej(p->IdPrvku());
    std::vector<tObjektQv*> vlozene(prvky.begin() + c, prvky.end());
    prvky.VlozNaPozice(c, zaznam.PoradiPredOperaci);
    {
        const tPrvky::tHromadnaZmena vlozeni(&prvky);
        for (tObjektQv* p : vlozene) p->Changed(tTypZmeny::chVlozil, 0, 0);
        for (tObjektQv* p : vlozene) p->Changed(tTypZmeny::chPresunBodu, 0, 0);
    }
    // The selection was emptied above and the copies are distinct: no lookups.
    // The visible copies come back selected: in the list and drawn so.
    for (tObjektQv* p : vlozene)
        if (p->JeViditelny(&fP, nullptr)) {
            p->Select(nullptr, true);
            fP.Vyber.Add(p, false);
        }

    // The record now holds the state just taken away.
    UvolniKopie(zaznam);
    m1.SetPosition(0);
    zaznam.PredOperaci.Get(m1);
    zaznam.PoradiPredOperaci = std::move(poradiOdebranych);
    zaznam.PoOperaci.Assign(&noveIds);
    // Redo: what lies outside the list follows the elements.
    if (!zaznam.DalsiProvedeno && zaznam.DalsiZnovu) zaznam.DalsiZnovu();
    zaznam.DalsiProvedeno = !zaznam.DalsiProvedeno;
    fP.SetZmeneno(true);
}

// ---- the scoped step ----

tUndoKrok::tUndoKrok(tProjekt& aProjekt, iOknoProjektu* aOkno, bool aZaznamenat) : fP(aProjekt) {
    if (!aZaznamenat) return;
    fOkno = fP.StavOkna(aOkno);
    fP.UndoProjektu().Backup(fOkno, nullptr, nullptr, false);
    fZaznam = fP.UndoProjektu().Zaznamy.Get(fP.UndoProjektu().Zaznamy.Count() - 1);
    fPoradiZaznamu = fZaznam->Poradi;
}

tUndoKrok::~tUndoKrok() { Zrus(); }

void tUndoKrok::Zaloha(const tPrvky& aPrvky) {
    if (tUndoZaznam* z = ZaznamKroku()) PridejKopie(*z, aPrvky, fOkno.Prvky);
}

void tUndoKrok::PridejDalsi(std::function<void()> aZpet, std::function<void()> aZnovu) {
    tUndoZaznam* z = ZaznamKroku();
    if (!z) return;
    z->DalsiZpet = std::move(aZpet);
    z->DalsiZnovu = std::move(aZnovu);
}

tUndoZaznam* tUndoKrok::ZaznamKroku() const {
    if (!fZaznam) return nullptr;
    // the history may have been cleared since the step opened
    for (int i = fP.UndoProjektu().Zaznamy.Count() - 1; i >= 0; --i)
        if (fP.UndoProjektu().Zaznamy.Get(i)->Poradi == fPoradiZaznamu) return fP.UndoProjektu().Zaznamy.Get(i);
    return nullptr;
}

void tUndoKrok::Potvrd() { Potvrd({}); }

void tUndoKrok::Potvrd(const std::vector<tObjektQv*>& aNove) {
    if (!fZaznam) return;
    if (JeNejnovejsi()) {
        fP.UndoProjektu().Zaznamy.DoplnPoOperaci(nullptr, true);
        for (const tObjektQv* p : aNove) fP.UndoProjektu().Zaznamy.DoplnPoOperaciPrvek(p);
    }
    fZaznam = nullptr;
}

void tUndoKrok::Zrus() {
    if (!fZaznam) return;
    if (JeNejnovejsi()) fP.UndoProjektu().BACKUP_CANCEL();
    fZaznam = nullptr;
}

bool tUndoKrok::JeNejnovejsi() const {
    // The step's record is the newest one unless the history was cleared
    // meanwhile; then there is nothing of this step left to close.
    const int n = fP.UndoProjektu().Zaznamy.Count();
    return n > 0 && fP.UndoProjektu().Zaznamy.Get(n - 1)->Poradi == fPoradiZaznamu;
}
