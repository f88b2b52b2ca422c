// The plant numbers of a project recomputed from its elements: which plants
// the plan uses and how many, in the numbering order, with the user's fixed
// numbers kept and the others handed out from the first number on.
#include "document/project_plant_numbers.h"

#include <unordered_set>
#include <vector>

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

void tCislaRostlinProjektu::PrepocitejCislaRostlin(const std::function<void(tObjektQv*)>& aKazdyPrvek) {
    Cisla.Clear();
    CislaVlastni.SeradPodleRostliny();
    iTabulkaRostlinProjektu& tabulka = TabulkaRostlinProjektu();
    // The entry of each plant in Cisla by its number (-1: none yet), in
    // place of a search through the entries for each of a plan's plants.
    std::vector<int32_t> poradi(size_t(1) << 16, -1);
    const auto pocitej = [&](tObjektQv* p) {
        tRostlinaObj* rostlina = nullptr;
        int pocet = 0;
        const int rost = p->DejRostlinu(rostlina, pocet);
        // The type test after the cheap one: most elements hold no plant.
        if (rost < 0 || !PrvekMaRozhrani<tPrvekPudorysu>(*p)) return;
        if (tabulka.VynechatZeSeznamu(rostlina)) return;
        const bool vis = p->JeViditelny(&fP, nullptr);
        int32_t& i = poradi[uint16_t(int16_t(rost))];
        if (i < 0) {
            i = Cisla.Count();
            tCisloRostlinyObj nova;
            const int32_t vlastni = Cislovani.VlastniCislovani ? CislaVlastni.NajdiPoradi_Setrideno(int16_t(rost)) : -1;
            if (vlastni >= 0)
                nova.Assign(CislaVlastni.GetItem(vlastni));
            else
                nova.Rost = int16_t(rost);
            nova.PocetViditelnych = vis ? pocet : 0;
            nova.PocetCelkem = pocet;
            Cisla.PridejKopii(&nova);
        } else {
            tCisloRostlinyObj* c = Cisla.GetItem(i);
            c->PocetCelkem += pocet;
            if (vis) c->PocetViditelnych += pocet;
        }
    };
    tPrvkyOptimalizovane& VsechnyPrvky = fP.VsechnyPrvky;
    const int n = VsechnyPrvky.Count();
    for (int i = 0; i < n; ++i) {
        VsechnyPrvky.PripravDalsi(i);
        tObjektQv* p = VsechnyPrvky[i];
        pocitej(p);
        if (aKazdyPrvek) aKazdyPrvek(p);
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
