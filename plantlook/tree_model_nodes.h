#pragma once
// A computed tree: nodes with positions (model space, z up, in size units of
// the tree), sizes from 0 at the base towards 100 at the tips and branch
// diameters, the individual that owns them with the inputs it was grown
// for, its record (the body of the computed-tree file), and the finishing
// of a grown tree: order from the branch end, sizes, pipe-model diameters,
// shifting nodes towards their parents and merging or removing nodes.
#include <QByteArray>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "plantdb/plant_record.h"

class tStream;
class tModelStromuUzly;
class tModelStromuVykreslovani;
class tModelStromuDefinice;

class tModelStromuUzel {
public:
    tModelStromuUzel(float aPoziceX, float aPoziceY, float aPoziceZ) : PoziceX(aPoziceX), PoziceY(aPoziceY), PoziceZ(aPoziceZ) {}
    virtual ~tModelStromuUzel();
    tModelStromuUzel(const tModelStromuUzel&) = delete;
    tModelStromuUzel& operator=(const tModelStromuUzel&) = delete;

    /// The children (nullptr until the first is added).
    tModelStromuUzly* Potomci() const { return fPotomci.get(); }
    int PocetPotomku() const;
    /// Appends a child (owned), making the list first.
    void PridejUzel(tModelStromuUzel* aUzel);
    void Put(tStream& s) const;
    void Get(tStream& s);
    /// This node and every node below it.
    uint32_t DejCelkovyPocetUzlu() const;

    // finishing, on the fields of the plain node
    /// The diameter: the children's combined one, or aZakladniPrumer at a tip.
    void SpocitejPrumer(float aZakladniPrumer, float aKoeficient, float aMaxVelikost);
    void UpravPrumer(float aKoeficient, float aMaxVelikost);
    void PosunKRodici(float RodicX, float RodicY, float RodicZ, float OKolik, bool NejprveRodice);
    bool OptimalizujBlizkePotomky(float aMocninaLimituVzdalenosti);
    bool OptimalizujRovneUseky(float aZbytecnaOdchylka);
    /// Takes over another node's children (appended to its own).
    void PrevezmiPotomky(tModelStromuUzel* aOdKoho);

    std::unique_ptr<tModelStromuUzly> fPotomci;
    float PoziceX = 0, PoziceY = 0, PoziceZ = 0;
    float Velikost = 0;
    float Prumer = 0;
};

class tModelStromuUzly {
public:
    tModelStromuUzly() = default;
    ~tModelStromuUzly();
    tModelStromuUzly(const tModelStromuUzly&) = delete;
    tModelStromuUzly& operator=(const tModelStromuUzly&) = delete;

    int Pocet() const { return static_cast<int>(fUzly.size()); }
    /// Appends (owned); nothing for nullptr.
    void PridejUzel(tModelStromuUzel* aUzel);
    /// The node, or nullptr outside 0..Pocet-1.
    tModelStromuUzel* DejUzel(int Index) const;
    /// Replaces an entry inside the range; frees nothing.
    void ZmenUzel(int aPoradi, tModelStromuUzel* aNovyUzel);
    /// The last entry takes the place of this one; frees nothing.
    void OdeberUzel(int aPoradi);
    /// Frees all nodes.
    void Clear();
    void Put(tStream& s) const;
    void Get(tStream& s);
    uint32_t DejCelkovyPocetUzlu() const;

    // finishing (the construction nodes of a growth)
    int NastavPoradiOdKonce();
    void DopocitejVelikost(float aNastavitVelikost);
    float SpocitejCelkovyPrumer(float aZakladniPrumer, float aKoeficient, float aMaxVelikost);
    void UpravPrumer(float aKoeficient, float aMaxVelikost);
    void PosunUzluZpet(float RodicX, float RodicY, float RodicZ, float OKolik, bool NejprveRodice);

    std::vector<tModelStromuUzel*> fUzly;
};

class tModelStromuJedinec {
public:
    tModelStromuJedinec();
    ~tModelStromuJedinec();
    tModelStromuJedinec(const tModelStromuJedinec&) = delete;
    tModelStromuJedinec& operator=(const tModelStromuJedinec&) = delete;

    /// The most node lists nested below a root node that a record may hold.
    /// A grown tree is about 1/Prirustek nodes deep (some 1,100 at the
    /// smallest step, with no straight runs shortened); every walk of the
    /// nodes recurses, taking per level up to 160 bytes of stack in a
    /// release build (reading) and 600 in the sanitizer build (the leaves).
    /// The batch's workers read and write trees on threads of 2 MB when the
    /// stack has no limit: this depth keeps a read there under 1.2 MB also
    /// with the sanitizer, and the leaves on the main thread under 2 MB.
    static constexpr int kNejvetsiHloubkaUzlu = 3000;
    /// A grown tree stays within about one size unit of its trunk; a record
    /// with a node farther than this, or at a position or size that is not a
    /// number, is refused as damaged (its leaves would never end: the spacing
    /// added to a distance of 1E20 leaves it unchanged).
    static constexpr float kNejdalePoziceUzlu = 10;
    /// What the drawing of one tree asks for: a piece of tube per node and
    /// leaves at a fixed spacing along every branch. Within the far-off
    /// limit a record of a few thousand long branches asked for hundreds of
    /// millions of leaves. The largest tree the editor's ranges grew, from
    /// 100,000 attractors that hardly die at the smallest step (0.001), had
    /// 1.42 million nodes before its optimisation and branches of 1,342 size
    /// units together (784 with the widest reach at the default step); a
    /// record with about six times either is refused as damaged, and the
    /// tree is grown again.
    static constexpr uint32_t kNejviceUzlu = 8'000'000;
    static constexpr double kNejdelsiVetve = 8192;

    tModelStromuUzly& Koren() const { return *fKoren; }
    void Clear();
    void PridejUzelKeKoreni(tModelStromuUzel* aUzel);
    bool JeZadany() const { return fKoren->Pocet() > 0; }
    void Put(tStream& s) const;
    void Get(tStream& s);
    /// The record in memory.
    QByteArray Zaznam() const;

    int32_t PomerStran() const { return SpocitejPomerStran(AktualniSirkaMetru, AktualniVyskaMetru); }
    QByteArray Hash() const { return SpocitejHash(Seminko, PomerStran(), AktualniTvarKoruny); }
    static int32_t SpocitejPomerStran(float aSirka, float aVyska);
    static QByteArray SpocitejHash(uint32_t aSeminko, int32_t aPomerStran, const tTvar& aTvarKoruny);

    /// The drawing scale: the root list's combined diameter becomes
    /// aAktualniPrumerKmene / divisor; nodes above the size limit are left
    /// without a diameter (as read from a file), so the tree looks the same
    /// whatever scale it was drawn at before.
    void NastavVelikost(float aAktualniPrumerKmene, float aSpojovaniVetviKoeficient, float aNovaVelikost);
    void PosunUzluZpet(float OKolik, bool NejprveRodice);
    bool OptimalizujBlizkePotomky(float aMocninaLimituVzdalenosti);
    bool OptimalizujRovneUseky(float aZbytecnaOdchylka);

    /// The branches and the foliage (tree_model_drawing.cpp).
    void GlVykresli(tModelStromuVykreslovani& v) const;
    void GlVykresliOlisteni(tModelStromuVykreslovani& v) const;
    /// One vertex per node, between the caller's glBegin and glEnd.
    void GlVykresliUzlyFast() const;

    /// Tells the drawings that keep this tree's geometry that its nodes
    /// changed; the operations above call it themselves.
    void Zmenen() { ++fZmeny; }
    /// Identity for the kept drawings: unique for the run (an address may
    /// be taken again by another tree), the count of changes of the nodes,
    /// and the arguments of the last drawing scale (trunk diameter,
    /// exponent, size limit, divisor), which alone give the diameters.
    uint64_t Poradi() const { return fPoradi; }
    uint64_t PocetZmen() const { return fZmeny; }
    const std::array<float, 4>& MeritkoPrumeru() const { return fMeritko; }

    std::unique_ptr<tModelStromuUzly> fKoren;
    uint32_t fVerze = 1;
    uint32_t Seminko = 0;
    float AktualniSirkaMetru = 1.0f, AktualniVyskaMetru = 1.0f;
    tTvar AktualniTvarKoruny;
    float AktualniDelitelVelikosti = 1.0f;
    float MinulaVelikost = -1.0f;

private:
    uint64_t fPoradi = 0, fZmeny = 0;
    std::array<float, 4> fMeritko{-1, -1, -1, -1};
};

/// The 11 bytes of a crown outline as the files hold them.
void ZapisTvarKoruny(tStream& s, const tTvar& t);
tTvar CtiTvarKoruny(tStream& s);
