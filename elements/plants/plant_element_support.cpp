#include "elements/plants/plant_element_support.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "canvas/drawing_target.h"
#include "core/file_version.h"
#include "core/shared_types.h"
#include "core/stream.h"
#include "elements/built/built_services.h"
#include "document/drawing_settings.h"
#include "document/element_kind_interface.h"
#include "document/element_list.h"
#include "document/element_root.h"
#include "document/irrigation_interfaces.h"
#include "document/project_base.h"
#include "document/spatial_index.h"
#include "plantdb/plant_services.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_table.h"
#include "plantdb/small_bank.h"
#include "plantdb/growth_curves.h"
#include "core/text_utils.h"
#include "elements/plants/plant_symbols.h"

const tDrevina* ZaznamRostliny(const tObjektQv& e, int16_t aRost) {
    const tDreviny* b = SluzbyRostlin().Banka();
    if (!b || aRost < 0) return nullptr;
    const tProjektZaklad* p = e.DejProjekt();
    return b->RStrom_P(aRost, p ? p->DrevinyMaleProjektu() : nullptr);
}

const tSrafovaniVPudoryseObj& tSrafovaniRostliny::Vychozi() {
    static const tSrafovaniVPudoryseObj vychozi;
    return vychozi;
}

tSrafovaniVPudoryseObj* tSrafovaniRostliny::ProZapis() {
    if (!fVlastni) fVlastni = std::make_unique<tSrafovaniVPudoryseObj>();
    return fVlastni.get();
}

tSrafovaniVPudoryseObj* tSrafovaniRostliny::KKresleni() {
    if (fVlastni) return fVlastni.get();
    thread_local tSrafovaniVPudoryseObj kopie;
    kopie.Nuluj();
    return &kopie;
}

void tSrafovaniRostliny::Get(tStream& s) {
    // A record of the current version that holds the default's own bytes is
    // passed over (all its fields are in it, so it is the default whatever
    // the hatching was).
    static const QByteArray kVychoziBajty = [] {
        tMemoryStream m;
        Vychozi().Put(m);
        return m.Data();
    }();
    if (LoadedFileVersion() == kCurrentFileVersionCode && s.PreskocShodne(kVychoziBajty.constData(), kVychoziBajty.size())) {
        fVlastni.reset();
        return;
    }
    if (fVlastni) {
        fVlastni->Get(s);
        if (fVlastni->JeVychozi()) fVlastni.reset();
        return;
    }
    tSrafovaniVPudoryseObj precteno;
    precteno.Get(s);
    if (!precteno.JeVychozi()) fVlastni = std::make_unique<tSrafovaniVPudoryseObj>(std::move(precteno));
}

void tSrafovaniRostliny::Assign(const tSrafovaniRostliny& aZdroj) {
    if (&aZdroj == this) return;
    if (aZdroj.fVlastni)
        ProZapis()->Assign(aZdroj.fVlastni.get());
    else
        fVlastni.reset();
}

bool tRostlinneCasti::InvKodVyhovuje(const tNajitTextData& h) const {
    return h.HledatInventarizacniKody && h.VyhovujeHledani(r->DejInventarizaci().InvKod);
}

void tRostlinneCasti::PridejKPrevodu(tPrevodDrevin* p) const {
    if (p) p->PridejRostlinu(r->Rost);
}

void tRostlinneCasti::Preved(tPrevodDrevin* p) {
    if (p) r->Rost = int16_t(p->DejNoveCislo(r->Rost));
}

bool tRostlinneCasti::PrevezmiRostlinneCasti(const tObjektQv& aJa, const tObjektQv* aZdroj) {
    const auto* z = dynamic_cast<const tRostlinneCasti*>(aZdroj);
    if (!z || aZdroj->WhoAmI(nullptr, nullptr) != aJa.WhoAmI(nullptr, nullptr)) return false;
    r->Assign(z->r.get());
    Srafovani.Assign(z->Srafovani);
    return true;
}

bool RustProjektu(const tObjektQv& e, tGrowthSettings& g) {
    const tVykres* v = NastaveniVykresu(e.DejProjekt());
    if (!v) return false;
    g.Realna = v->Realna;
    g.Stari = v->Stari;
    g.PomVelikost = v->PomVelikost;
    return true;
}

void VelikostRostliny(const tObjektQv& e, const tDrevina& d, const tRostlinaObj& r, float& vyska, float& sirka) {
    tGrowthSettings g;
    const bool s = RustProjektu(e, g);
    DrevinaSizeAtAge(d, r.Vek, r.Vyska, r.Sirka, r.OmezenaVyska, r.KoeficientRustu, s ? &g : nullptr, vyska, sirka);
}

namespace {

bool MaOchrannePasmo(const tObjektQv& p) { return PrvekMaRozhrani<IOchrannePasmo>(p); }

}  // namespace

void ZkontrolujRostlinu(tObjektQv& e, tRostlinaObj& r, tPrvky* aSite,
                        const std::function<std::vector<tBod>()>& aObrys, bool& PuvodneChyba, bool& Chyba) {
    PuvodneChyba = r.Par & tRostlinaObj::kKontrolaSelhala;
    Chyba = false;
    // given no lines (the check of a whole plan without utility lines asks
    // so for each plant), nothing can break a zone
    const bool bezSiti = aSite && aSite->Count() == 0;
    tProjektZaklad* pr = bezSiti ? nullptr : e.DejProjekt();
    const tVykres* v = bezSiti ? nullptr : NastaveniVykresu(pr);
    if ((r.Par & tRostlinaObj::kKontrolovat) && v && v->OdlisitChybne) {
        bool a = false;
        e.tObjektQv::Zkontroluj(pr, nullptr, a, Chyba);
        std::optional<std::vector<tBod>> obrys;
        const auto dejObrys = [&]() -> const std::vector<tBod>* {
            if (!aObrys) return nullptr;
            if (!obrys) obrys = aObrys();
            return &*obrys;
        };
        auto porusuje = [&](const tObjektQv* p) {
            if (!PrvekMaRozhrani<IOchrannePasmo>(*p)) return false;
            const auto* s = dynamic_cast<const IOchrannePasmo*>(p);
            const std::vector<tBod>* o = dejObrys();
            return s && (o ? s->PorusujeOchrannePasmo(pr, *o) : s->PorusujeOchrannePasmo(pr, e.GetX(), e.GetY()));
        };
        // Only the lines near the plant can break a zone: those whose box
        // meets its place or outline grown by the widest standard zone (a
        // line's own width is in its box).
        const auto dejOkoli = [&] {
            tBoundingBox okoli;
            okoli.SetPoint(float(e.GetX()), float(e.GetY()));
            if (const std::vector<tBod>* o = dejObrys())
                for (const tBod& b : *o) okoli.AddPoint(float(b.xx), float(b.yy));
            okoli.Enlarge(float(v->OchrannaPasma.DejNejsirsiPasmo() + 0.01));
            return okoli;
        };
        if (!Chyba && aSite) {
            // the given lines, each by its box first (the check of a whole
            // plan asks every line of it for each plant); without lines the
            // outline is never made (a plan without utility lines flattens
            // no planting's curves on its opening)
            const tBoundingBox okoli = aSite->Count() > 0 ? dejOkoli() : tBoundingBox();
            for (tObjektQv* p : *aSite)
                if (PrvekMaRozhrani<IOchrannePasmo>(*p) && tProstorovyIndex::MuzePotkat(p, okoli) && porusuje(p)) {
                    Chyba = true;
                    break;
                }
        } else if (!Chyba && pr && pr->VsechnyPrvkyProjektu()) {
            // the lines of the plan's index alone (a tree's box is a square
            // of a hundred metres: the plan's whole index answers hundreds)
            tPrvky& vse = *pr->VsechnyPrvkyProjektu();
            for (const int32_t i : vse.NajdiVOblasti(dejOkoli(), &MaOchrannePasmo))
                if (porusuje(vse[i])) {
                    Chyba = true;
                    break;
                }
        }
    }
    if (Chyba != PuvodneChyba) {
        if (Chyba)
            r.Par |= tRostlinaObj::kKontrolaSelhala;
        else
            r.Par &= ~tRostlinaObj::kKontrolaSelhala;
    }
}

tKresleniRostliny KresleniRostliny(const tObjektQv& e, const tRostlinaObj& r) {
    tKresleniRostliny k;
    k.Projekt = e.DejProjekt();
    k.Vykres = NastaveniVykresu(k.Projekt);
    if (JeVykacena(k.Projekt, r)) {
        if (k.Vykres->Vykacene == 0) return k;
        if (k.Vykres->Vykacene == 1) k.Koruna = false;
    }
    if (r.Rost >= 0) k.Drevina = ZaznamRostliny(e, r.Rost);
    return k;
}

void InfoDreviny(const tObjektQv& e, const tRostlinaObj& r, tWhoAmi& info) {
    info.Kat = (r.Par & tRostlinaObj::kNovaVysadba) ? 1 : 2;
    if (const tDrevina* d = ZaznamRostliny(e, r.Rost)) {
        info.KKat = PlantKindCode(e.DejProjekt(), *d, r, true);
        info.Info1 = DrevinaLatinName(*d) + QStringLiteral(", ") + FormatYears(r.Vek);
    }
    if (info.KKat == kKodVykaceno) info.Info1 += QStringLiteral(", vykáceno");
    if (info.KKat == kKodPorusujePasma) info.Info1 += QStringLiteral(", porušuje ochranná pásma");
}
