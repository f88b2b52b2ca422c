// The plant numbers of a project recomputed from its elements: which plants
// the plan uses and how many, in the numbering order, with the user's fixed
// numbers kept and the others handed out from the first number on.
#include "document/project_plant_numbers.h"

#include <array>
#include <unordered_set>
#include <vector>

#include "core/background_threads.h"
#include "document/element_kind_interface.h"
#include "document/plan_element.h"
#include "document/project.h"
#include "document/project_services.h"

tPoradiCislovaniRostlin tCislaRostlinProjektu::PoradiCislovani() {
    tPoradiCislovaniRostlin poradi = TabulkaRostlinProjektu().PoradiCislovani(fP.DrevinyMale.get());
    poradi.NejprveViditelne = Cislovani.NejprveViditelne;
    poradi.PoSkupinach = Cislovani.PoSkupinach;
    if (!poradi.MaZaznam) poradi.MaZaznam = [](int16_t) { return true; };
    if (!poradi.KlicKategorie) poradi.KlicKategorie = [](int16_t) { return 0; };
    if (!poradi.KlicLatinskehoNazvu) poradi.KlicLatinskehoNazvu = [](int16_t) { return QString(); };
    return poradi;
}

void tCislaRostlinProjektu::SeradCislaRostlin(tCislaRostlin& aSeznam) {
    aSeznam.SeradProCislovani(PoradiCislovani());
}

void tCislaRostlinProjektu::PrepocitejCislaRostlin(const std::function<void(tObjektQv*, int)>& aKazdyPrvek,
                                                   bool aNaDvou) {
    Cisla.Clear();
    CislaVlastni.SeradPodleRostliny();
    iTabulkaRostlinProjektu& tabulka = TabulkaRostlinProjektu();
    // What a part of the walk counted: each plant once, in the order the
    // part first met it, and its entry there by its number (-1: none yet),
    // in place of a search through the entries for each of a plan's plants.
    struct tSoucet {
        int16_t Rost;
        int32_t Viditelnych, Celkem;
    };
    struct tCast {
        std::vector<int32_t> poradi;
        std::vector<tSoucet> soucty;
        void Zacni() { poradi.assign(size_t(1) << 16, -1); }
    };
    const auto pocitej = [&](tObjektQv* p, tCast& aCast) {
        tRostlinaObj* rostlina = nullptr;
        int pocet = 0;
        const int rost = p->DejRostlinu(rostlina, pocet);
        // The type test after the cheap one: most elements hold no plant.
        if (rost < 0 || !PrvekMaRozhrani<tPrvekPudorysu>(*p)) return;
        if (tabulka.VynechatZeSeznamu(rostlina)) return;
        const int32_t viditelnych = p->JeViditelny(&fP, nullptr) ? pocet : 0;
        int32_t& i = aCast.poradi[uint16_t(int16_t(rost))];
        if (i < 0) {
            i = int32_t(aCast.soucty.size());
            aCast.soucty.push_back({int16_t(rost), viditelnych, pocet});
        } else {
            aCast.soucty[size_t(i)].Viditelnych += viditelnych;
            aCast.soucty[size_t(i)].Celkem += pocet;
        }
    };
    tPrvkyOptimalizovane& VsechnyPrvky = fP.VsechnyPrvky;
    const size_t n = size_t(VsechnyPrvky.Count());
    std::array<tCast, 2> casti;
    const auto projdi = [&](size_t aOd, size_t aPo, int aCast) {
        for (size_t i = aOd; i < aPo; ++i) {
            VsechnyPrvky.PripravDalsi(int(i));
            tObjektQv* p = VsechnyPrvky[int(i)];
            pocitej(p, casti[size_t(aCast)]);
            if (aKazdyPrvek) aKazdyPrvek(p, aCast);
        }
    };
    casti[0].Zacni();
    if (aNaDvou && n >= size_t(kNaDvouOd)) {
        casti[1].Zacni();
        PoPolovinach(n, projdi);
    } else {
        projdi(0, n, 0);
    }
    // The entries in the order of the plants' first elements: the first
    // part's, then the second's plants the first did not meet.
    std::vector<int32_t>& poradi = casti[0].poradi;
    for (const tCast& c : casti)
        for (const tSoucet& s : c.soucty) {
            int32_t& i = poradi[uint16_t(s.Rost)];
            if (&c == &casti[0] || i < 0) {
                i = Cisla.Count();
                tCisloRostlinyObj nova;
                const int32_t vlastni = Cislovani.VlastniCislovani ? CislaVlastni.NajdiPoradi_Setrideno(s.Rost) : -1;
                if (vlastni >= 0)
                    nova.Assign(CislaVlastni.GetItem(vlastni));
                else
                    nova.Rost = s.Rost;
                nova.PocetViditelnych = s.Viditelnych;
                nova.PocetCelkem = s.Celkem;
                Cisla.PridejKopii(&nova);
            } else {
                tCisloRostlinyObj* e = Cisla.GetItem(i);
                e->PocetCelkem += s.Celkem;
                e->PocetViditelnych += s.Viditelnych;
            }
        }
    SeradCislaRostlin(Cisla);
    // Handed-out numbers pass over the numbers fixed by hand, so that no two
    // plants share a number.
    std::unordered_set<int32_t> pevna;
    for (int i = 0; i < Cisla.Count(); ++i)
        if (Cisla.GetItem(i)->Cislo != 0) pevna.insert(Cisla.GetItem(i)->Cislo);
    int32_t dalsi = Cislovani.CislovatOd;
    for (int i = 0; i < Cisla.Count(); ++i) {
        if (Cisla.GetItem(i)->Cislo != 0) continue;
        while (pevna.count(dalsi)) ++dalsi;
        Cisla.GetItem(i)->Cislo = dalsi++;
    }
    Cisla.SeradPodleRostliny();
    PripravZkratkyRostlin(Cisla);
}
