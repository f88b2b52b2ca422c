#pragma once
// Growing one tree from its definition by space colonisation: a cloud of
// attractors fills a crown volume shaped by the plant's crown outline,
// branch tips grow step by step towards the attractors near them, an
// attractor dies when a branch reaches it, and sleeping attractors wake
// later so the crown fills in waves. Then the finishing of
// tree_model_nodes.h gives sizes and diameters and simplifies the tree.
//
// Every random number comes from the computation's own generator (state *
// 134775813 + 1), so the same definition, outline, sizes and seed give the
// same tree node for node; the arithmetic of this file is compiled without
// contracted multiply-adds for the same reason.
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "plantdb/plant_record.h"
#include "plantlook/tree_model_nodes.h"

class tModelStromuDefinice;
class tModelStromuUzelVystavba;

/// The tree-model generator: its own 32-bit state.
struct tModelStromuNahoda {
    uint32_t Stav = 0;
    uint32_t Dalsi() {
        Stav = Stav * 134775813u + 1u;
        return Stav;
    }
    /// [0, 1)
    double R() { return Dalsi() * (1.0 / 4294967296.0); }
    /// [0, n)
    uint32_t I(uint32_t n) { return static_cast<uint32_t>((uint64_t(n) * Dalsi()) >> 32); }
};

class tModelStromuAtraktor;

/// The attractors whose nearest node a node is, in the order they came. An
/// attractor leaves in constant time: its slot is emptied, and the list is
/// closed up once half of it is empty. Every step can move all of a crown's
/// attractors from one node to the next, and removing each of 100,000 from
/// the front of a plain list took seconds a step.
class tBlizkeAtraktory {
public:
    bool empty() const { return fPocet == 0; }
    int size() const { return fPocet; }
    void push_back(tModelStromuAtraktor* a);
    /// Nothing when the attractor is not in the list.
    void erase(tModelStromuAtraktor* a);
    /// Calls f(i, attractor) for each attractor in order, i counting from 0.
    template <typename F>
    void ProKazdy(F f) const {
        int i = 0;
        for (tModelStromuAtraktor* a : fSloty)
            if (a) f(i++, a);
    }

private:
    std::vector<tModelStromuAtraktor*> fSloty;  ///< nullptr: an attractor that left
    int fPocet = 0;
};

class tModelStromuAtraktor {
public:
    float PoziceX = 0, PoziceY = 0, PoziceZ = 0;
    float Vliv = 1.0f;
    float Odumreni = 0.1f;
    bool Odumrel = false;
    int32_t Probuzeni = 0;
    tModelStromuAtraktor* PredchoziAtraktor = nullptr;
    tModelStromuAtraktor* NasledujiciAtraktor = nullptr;
    tModelStromuUzelVystavba* NejblizsiUzel = nullptr;
    float NejblizsiUzelVzdalenost = 1e20f;
    /// Its slot in the list of its nearest node (tBlizkeAtraktory); -1 outside one.
    int32_t SlotUUzlu = -1;

    /// Registers with the node (and leaves the previous one).
    void NastavNejblizsiUzel(tModelStromuUzelVystavba* aUzel, float aVzdalenost);
};

class tModelStromuUzelVystavba : public tModelStromuUzel {
public:
    using tModelStromuUzel::tModelStromuUzel;
    void NastavPoradiOdKonce();
    void DopocitejVelikost();
    /// The growth direction towards the attractors near the node.
    void DejVektorKAtraktorum(float aTropismus, tModelStromuNahoda& n, float& x, float& y, float& z) const;

    tBlizkeAtraktory fBlizkeAtraktory;
    uint16_t PoradiOdKonce = 0;
    bool VSeznamuSAtraktory = false;
};

using tModelStromuPripravaJedince_OnProgress = std::function<void(float aHotovoProcent)>;
using tModelStromuPripravaJedince_TestPreruseni = std::function<bool(bool& ByloPreruseno)>;

class tModelStromuPripravaJedince {
public:
    tModelStromuPripravaJedince();
    ~tModelStromuPripravaJedince();
    tModelStromuPripravaJedince(const tModelStromuPripravaJedince&) = delete;
    tModelStromuPripravaJedince& operator=(const tModelStromuPripravaJedince&) = delete;

    /// The whole computation; either callback may be empty.
    void PripravCelyModel(const tModelStromuDefinice& aDefinice, tModelStromuJedinec& aVyslednyJedinec,
                          const tTvar& aTvarKoruny, float aSirkaMetru, float aVyskaMetru, int32_t aSeminko,
                          const tModelStromuPripravaJedince_OnProgress& aOnProgress,
                          const tModelStromuPripravaJedince_TestPreruseni& aTestPreruseni);
    void PripravNaGenerovani();
    void GenerovaniStart();
    void GenerovaniKrok();
    float DejPostupVProcentech() const;
    void PosunUzlyZpet();
    void OptimalizujUzly();
    /// The two statistics lines of the last computation: the node count
    /// before the optimisation, and after it with its share (none of 0 nodes).
    QStringList StatistikaUzlu() const;
    /// The crown grid (palette colour; 255 draws nothing) and the attractors.
    void GlVykresliMrizku(uint8_t BarvaMrizky) const;
    void GlVykresliAtraktory() const;

    /// Whether the nearest-node search uses a grid of the new nodes; it gives
    /// the plain loop's result and is used only without a random growth error.
    bool PouzitMrizku = true;

    const tModelStromuDefinice* Definice = nullptr;
    tModelStromuJedinec* GenerovaniCil = nullptr;
    tTvar TvarKoruny;
    float Sirka = 1, Vyska = 1;
    static constexpr int PocetPasu = 25;
    static constexpr int PocetDilku = 20;
    static constexpr int PocetDilkuCelkem = PocetPasu * PocetDilku;
    std::array<float, PocetPasu + 1> KorunaY{};
    std::array<std::array<float, PocetDilku>, PocetPasu + 1> KorunaX{};
    std::array<std::array<float, PocetDilku>, PocetPasu> PravdepodobnostDilku{};
    double PravdepodobnostDilkuCelkem = 0;
    std::array<uint32_t, PocetDilkuCelkem> PravdepodobnostiSkalovane{};
    uint32_t PravdepodobnostiSkala = 0;
    std::vector<tModelStromuAtraktor> Atraktory;
    tModelStromuAtraktor AtraktoryAktivni, AtraktoryCekajici;
    std::vector<tModelStromuUzelVystavba*> NoveUzly;
    std::vector<tModelStromuUzelVystavba*> UzlySAtraktory;
    int32_t GenerovaniPoradi = 0;
    int32_t PocetAktivnich = 0, PocetCekajicich = 0;
    bool Ukoncil = false;
    bool ByloPreruseno = false;
    uint32_t PuvodniPocetUzlu = 0, OptimalizovanyPocetUzlu = 0;
    tModelStromuNahoda Nahoda;

    /// Outline samples j = 0..P: (radius, height).
    static std::vector<std::array<float, 2>> SpocitejObrysKoruny(const tTvar& T, float S, float H, int P);

private:
    void PripravPasyADilkyKoruny();
    void PripravNepravidelnostiKoruny();
    void PripravObjemyAZakladniPravdepodobnostiDilku();
    void PripravSkalovanePravdepodobnosti();
    void NajdiPasADilekPodleNahody(uint32_t n, int& pas, int& dilek) const;
    void PripravAtraktory();
    void PridejZakladniUzly();
    void NajdiAtraktoryKNovymUzlum();
    void VyberNoveUzlySAtraktory();
    void VytvorNoveUzlyPodleAtraktoru();
    void ProbudCekajiciAtraktory();
    void VyradUzlyBezAtraktoru();
    bool AktualizujNejblizsiUzel(tModelStromuAtraktor& a, int aRezim);
    void PripravMrizkuNovychUzlu();
    void SpocitejPrumery();
    void ZaradNaKonec(tModelStromuAtraktor& hlava, tModelStromuAtraktor& a);
    static void Vyjmi(tModelStromuAtraktor& hlava, tModelStromuAtraktor& a);

    bool fKorunaExistuje = true;
    // grid of the new nodes of a step
    bool fMrizkaPlatna = false;
    float fMrizkaMin[3] = {}, fMrizkaBunka = 1;
    int fMrizkaN[3] = {};
    std::vector<int32_t> fMrizkaZacatky, fMrizkaIndexy;
};
