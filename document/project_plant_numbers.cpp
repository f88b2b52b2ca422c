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
    PrepocitejCislaRostlin(aKazdyPrvek, {});
}

tCislaRostlinProjektu::tPocitani tCislaRostlinProjektu::ZacniPocitani() {
    return tPocitani(fP, TabulkaRostlinProjektu());
}

void tCislaRostlinProjektu::tPocitani::Pocitej(tObjektQv* p) {
    tRostlinaObj* rostlina = nullptr;
    int pocet = 0;
    const int rost = p->DejRostlinu(rostlina, pocet);
    // The type test after the cheap one: most elements hold no plant.
    if (rost < 0 || !PrvekMaRozhrani<tPrvekPudorysu>(*p)) return;
    if (fTabulka->VynechatZeSeznamu(rostlina)) return;
    const bool vis = p->JeViditelny(fP, nullptr);
    int32_t& i = fPoradi[uint16_t(int16_t(rost))];
    if (i < 0) {
        i = int32_t(fPocty.size());
        fPocty.push_back({int16_t(rost), 0, 0});
    }
    tPocet& e = fPocty[size_t(i)];
    e.celkem += pocet;
    if (vis) e.viditelnych += pocet;
}

void tCislaRostlinProjektu::PrepocitejCislaRostlin(const std::function<void(tObjektQv*)>& aPrvniPulka,
                                                   const std::function<void(tObjektQv*)>& aDruhaPulka) {
    tPrvkyOptimalizovane& VsechnyPrvky = fP.VsechnyPrvky;
    const auto projdi = [&](int aOd, int aPo, tPocitani& c, const std::function<void(tObjektQv*)>& aKazdy) {
        for (int i = aOd; i < aPo; ++i) {
            VsechnyPrvky.PripravDalsi(i);
            tObjektQv* p = VsechnyPrvky[i];
            c.Pocitej(p);
            if (aKazdy) aKazdy(p);
        }
    };
    tPocitani prvni = ZacniPocitani(), druha = ZacniPocitani();
    const size_t n = size_t(VsechnyPrvky.Count());
    if (aDruhaPulka) {
        // the halves at once, each counting its plants apart
        tPrvky::PoPulkach(n, [&](size_t aOd, size_t aPo, bool aDruha) {
            projdi(int(aOd), int(aPo), aDruha ? druha : prvni, aDruha ? aDruhaPulka : aPrvniPulka);
        });
    } else {
        projdi(0, int(n), prvni, aPrvniPulka);
    }
    PrepocitejZeSectenych(prvni, druha);
}

void tCislaRostlinProjektu::PrepocitejZeSectenych(tPocitani& aPrvni, const tPocitani& aDruha) {
    Cisla.Clear();
    CislaVlastni.SeradPodleRostliny();
    // The entries in the order their plants first came in the plan: the
    // first half's, then the second's new ones; each made from the user's
    // fixed number where there is one.
    const auto pridej = [&](const tPocitani::tPocet& e) {
        tCisloRostlinyObj nova;
        const int32_t vlastni = Cislovani.VlastniCislovani ? CislaVlastni.NajdiPoradi_Setrideno(e.rost) : -1;
        if (vlastni >= 0)
            nova.Assign(CislaVlastni.GetItem(vlastni));
        else
            nova.Rost = e.rost;
        nova.PocetViditelnych = e.viditelnych;
        nova.PocetCelkem = e.celkem;
        Cisla.PridejKopii(&nova);
    };
    // the first half's entries are at their places in Cisla, and its
    // positions by number lead there
    for (const tPocitani::tPocet& e : aPrvni.fPocty) pridej(e);
    for (const tPocitani::tPocet& e : aDruha.fPocty) {
        int32_t& i = aPrvni.fPoradi[uint16_t(e.rost)];
        if (i < 0) {
            i = Cisla.Count();
            pridej(e);
            continue;
        }
        tCisloRostlinyObj* c = Cisla.GetItem(i);
        c->PocetCelkem += e.celkem;
        c->PocetViditelnych += e.viditelnych;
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
