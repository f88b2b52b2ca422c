/*
 * Keeps a computed tree as nodes that own lists of child nodes, and reads, writes, measures,
 * scales and simplifies it. Node and list methods call each other in turn, so a walk descends from
 * a list to its nodes and from a node to its list until it reaches the tips. The individual owns
 * the root list and counts changes to the nodes so that kept drawings can notice them. Diameters
 * aren't part of the record: after a read they are 0 until NastavVelikost computes them.
 */
#include "plantlook/tree_model_nodes.h"

#include <atomic>
#include <cmath>

#include "core/byte_utils.h"
#include "core/stream.h"

namespace {

// Counted per thread, so trees read at the same time on several threads don't add to each other's
// depth.
thread_local int gHloubkaCteni = 0;

struct tHloubkaCteni {
    tHloubkaCteni() {
        if (++gHloubkaCteni > tModelStromuJedinec::kNejvetsiHloubkaUzlu) {
            // A constructor that throws gets no destructor call, so the increment must be taken
            // back here; otherwise later reads on this thread would start with too high a count.
            --gHloubkaCteni;
            throw tStreamError(QStringLiteral("Vypočítaný model rostliny je příliš hluboký."));
        }
    }
    ~tHloubkaCteni() { --gHloubkaCteni; }
};

/// Adds the node and the nodes below it, and the lengths of the branches
/// from it to its children and below (the depth is bounded by the reading).
void SectiVetve(const tModelStromuUzel& u, uint64_t& aUzlu, double& aDelka) {
    ++aUzlu;
    if (!u.Potomci()) return;
    for (const tModelStromuUzel* c : u.Potomci()->fUzly) {
        const double dx = double(c->PoziceX) - u.PoziceX, dy = double(c->PoziceY) - u.PoziceY,
                     dz = double(c->PoziceZ) - u.PoziceZ;
        aDelka += std::sqrt(dx * dx + dy * dy + dz * dz);
        SectiVetve(*c, aUzlu, aDelka);
    }
}

// The squared distance, without the root. Limits compared with it are squares too: 0.04 stands for
// nodes 0.2 apart.
float Vzdalenost2(const tModelStromuUzel& a, const tModelStromuUzel& b) {
    const float dx = b.PoziceX - a.PoziceX, dy = b.PoziceY - a.PoziceY, dz = b.PoziceZ - a.PoziceZ;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

// The same bytes go into the record and into the hash, so a change of this layout must be matched
// in CtiTvarKoruny and also changes the hashes.
void ZapisTvarKoruny(tStream& s, const tTvar& t) {
    s.WriteByte(t.Pocet);
    for (int8_t v : t.x) s.WriteInt8(v);
    for (int8_t v : t.y) s.WriteInt8(v);
}

tTvar CtiTvarKoruny(tStream& s) {
    tTvar t;
    t.Pocet = s.ReadByte();
    for (int8_t& v : t.x) v = s.ReadInt8();
    for (int8_t& v : t.y) v = s.ReadInt8();
    return t;
}

// ---- node ----

tModelStromuUzel::~tModelStromuUzel() = default;

int tModelStromuUzel::PocetPotomku() const { return fPotomci ? fPotomci->Pocet() : 0; }

void tModelStromuUzel::PridejUzel(tModelStromuUzel* aUzel) {
    if (!fPotomci) fPotomci = std::make_unique<tModelStromuUzly>();
    fPotomci->PridejUzel(aUzel);
}

void tModelStromuUzel::Put(tStream& s) const {
    s.WriteSingle(PoziceX);
    s.WriteSingle(PoziceY);
    s.WriteSingle(PoziceZ);
    s.WriteSingle(Velikost);
    // An emptied child list is written like a missing one, as the flag 0 with nothing after it.
    const bool potomci = PocetPotomku() > 0;
    s.WriteByte(potomci ? 1 : 0);
    if (potomci) fPotomci->Put(s);
}

void tModelStromuUzel::Get(tStream& s) {
    PoziceX = s.ReadSingle();
    PoziceY = s.ReadSingle();
    PoziceZ = s.ReadSingle();
    Velikost = s.ReadSingle();
    constexpr float m = tModelStromuJedinec::kNejdalePoziceUzlu;
    // Comparisons with NaN are false, so the negated form refuses NaN together with values that
    // are too large.
    for (float v : {PoziceX, PoziceY, PoziceZ})
        if (!(std::fabs(v) <= m)) throw tStreamError(QStringLiteral("Vypočítaný model rostliny je poškozený."));
    if (!std::isfinite(Velikost)) throw tStreamError(QStringLiteral("Vypočítaný model rostliny je poškozený."));
    fPotomci.reset();
    if (s.ReadByte() == 1) {
        // Lives until the nested list has been read, and counts this level down again even when
        // the read throws.
        const tHloubkaCteni hloubka;
        fPotomci = std::make_unique<tModelStromuUzly>();
        fPotomci->Get(s);
    }
}

uint32_t tModelStromuUzel::DejCelkovyPocetUzlu() const { return 1 + (fPotomci ? fPotomci->DejCelkovyPocetUzlu() : 0); }

void tModelStromuUzel::SpocitejPrumer(float aZakladniPrumer, float aKoeficient, float aMaxVelikost) {
    Prumer = fPotomci ? fPotomci->SpocitejCelkovyPrumer(aZakladniPrumer, aKoeficient, aMaxVelikost) : aZakladniPrumer;
}

void tModelStromuUzel::UpravPrumer(float aKoeficient, float aMaxVelikost) {
    Prumer = Prumer * aKoeficient;
    if (fPotomci) fPotomci->UpravPrumer(aKoeficient, aMaxVelikost);
}

// The order decides which position pulls the children. With the parent at 0, this node at 1, its
// child at 2 and OKolik 0.5, parent first moves the node to 0.5 and the child to 1.25; children
// first moves the child to 1.5, towards the node's old place, and then the node to 0.5.
void tModelStromuUzel::PosunKRodici(float RodicX, float RodicY, float RodicZ, float OKolik, bool NejprveRodice) {
    if (NejprveRodice) {
        PoziceX = PoziceX + (RodicX - PoziceX) * OKolik;
        PoziceY = PoziceY + (RodicY - PoziceY) * OKolik;
        PoziceZ = PoziceZ + (RodicZ - PoziceZ) * OKolik;
        if (fPotomci) fPotomci->PosunUzluZpet(PoziceX, PoziceY, PoziceZ, OKolik, NejprveRodice);
    } else {
        if (fPotomci) fPotomci->PosunUzluZpet(PoziceX, PoziceY, PoziceZ, OKolik, NejprveRodice);
        PoziceX = PoziceX + (RodicX - PoziceX) * OKolik;
        PoziceY = PoziceY + (RodicY - PoziceY) * OKolik;
        PoziceZ = PoziceZ + (RodicZ - PoziceZ) * OKolik;
    }
}

void tModelStromuUzel::PrevezmiPotomky(tModelStromuUzel* aOdKoho) {
    if (!aOdKoho || !aOdKoho->fPotomci) return;
    for (tModelStromuUzel* u : aOdKoho->fPotomci->fUzly) PridejUzel(u);
    // The nodes now belong to this node's list. Left in the old list as well, they would be
    // deleted twice.
    aOdKoho->fPotomci->fUzly.clear();
}

// Merges siblings whose squared distance is at most L, then does the same among the children of
// those that remain. Going down afterwards lets the children gathered from merged nodes be
// compared as siblings.
bool tModelStromuUzel::OptimalizujBlizkePotomky(float L) {
    if (!fPotomci || fPotomci->Pocet() == 0) return false;
    bool zmena = false;
    auto& u = fPotomci->fUzly;
    for (size_t i = 0; i + 1 < u.size(); ++i) {
        tModelStromuUzel* a = u[i];
        size_t j = i + 1;
        while (j < u.size()) {
            tModelStromuUzel* b = u[j];
            if (Vzdalenost2(*a, *b) <= L) {
                const float da2 = a->Prumer * a->Prumer, db2 = b->Prumer * b->Prumer;
                // Weights by the square of the diameter, so the thicker branch moves less: with a
                // at 1 and b at 2, w is 4/5 and a goes 80 % of the way to b. Without diameters
                // they meet halfway.
                const float w = da2 + db2 > 0 ? db2 / (da2 + db2) : 0.5f;
                a->PoziceX = a->PoziceX + w * (b->PoziceX - a->PoziceX);
                a->PoziceY = a->PoziceY + w * (b->PoziceY - a->PoziceY);
                a->PoziceZ = a->PoziceZ + w * (b->PoziceZ - a->PoziceZ);
                a->PrevezmiPotomky(b);
                // The last entry moves into place j, so j must not advance here or that entry
                // would be skipped. The children were taken over before, so deleting b doesn't
                // free them.
                fPotomci->OdeberUzel(static_cast<int>(j));
                delete b;
                zmena = true;
            } else {
                ++j;
            }
        }
    }
    for (tModelStromuUzel* c : u)
        if (c->OptimalizujBlizkePotomky(L)) zmena = true;
    return zmena;
}

// Drops a child k when the directions into and out of it nearly agree, that is when their cosine
// exceeds C. The replacement isn't tested again against this node, so one call on a straight chain
// A-B-C-D-E leaves A-C-E.
bool tModelStromuUzel::OptimalizujRovneUseky(float C) {
    if (!fPotomci) return false;
    bool zmena = false;
    auto& u = fPotomci->fUzly;
    for (size_t i = 0; i < u.size(); ++i) {
        tModelStromuUzel* k = u[i];
        // Tips and forks stay; a node can be bridged only when a single child takes its place.
        if (k->PocetPotomku() != 1) continue;
        tModelStromuUzel* g = k->fPotomci->fUzly[0];
        const float ax = k->PoziceX - PoziceX, ay = k->PoziceY - PoziceY, az = k->PoziceZ - PoziceZ;
        const float bx = g->PoziceX - k->PoziceX, by = g->PoziceY - k->PoziceY, bz = g->PoziceZ - k->PoziceZ;
        const float la = std::sqrt(ax * ax + ay * ay + az * az), lb = std::sqrt(bx * bx + by * by + bz * bz);
        // Coinciding nodes have no direction, and the cosine would divide by zero.
        if (!(la > 0) || !(lb > 0)) continue;
        const float c = (ax * bx + ay * by + az * bz) / (la * lb);
        if (c > C) {
            // Detaches g first, since deleting k deletes whatever its list still holds.
            k->fPotomci->fUzly.clear();
            fPotomci->ZmenUzel(static_cast<int>(i), g);
            delete k;
            zmena = true;
        }
    }
    for (tModelStromuUzel* c : u)
        if (c->OptimalizujRovneUseky(C)) zmena = true;
    return zmena;
}

// ---- node list ----

tModelStromuUzly::~tModelStromuUzly() { Clear(); }

void tModelStromuUzly::PridejUzel(tModelStromuUzel* aUzel) {
    if (aUzel) fUzly.push_back(aUzel);
}

tModelStromuUzel* tModelStromuUzly::DejUzel(int i) const { return i >= 0 && i < Pocet() ? fUzly[i] : nullptr; }

void tModelStromuUzly::ZmenUzel(int i, tModelStromuUzel* aNovyUzel) {
    if (i >= 0 && i < Pocet()) fUzly[i] = aNovyUzel;
}

void tModelStromuUzly::OdeberUzel(int i) {
    if (i < 0 || i >= Pocet()) return;
    // Fast but doesn't keep the order: taking entry 1 from A, B, C, D leaves A, D, C.
    fUzly[i] = fUzly.back();
    fUzly.pop_back();
}

void tModelStromuUzly::Clear() {
    for (tModelStromuUzel* u : fUzly) delete u;
    fUzly.clear();
}

void tModelStromuUzly::Put(tStream& s) const {
    s.WriteInt32(Pocet());
    for (const tModelStromuUzel* u : fUzly) u->Put(s);
}

void tModelStromuUzly::Get(tStream& s) {
    Clear();
    // The 17 bytes are four singles of 4 bytes and the child flag.
    const int32_t n = s.ReadCount(17);  // a node holds at least 17 bytes
    fUzly.reserve(n);
    for (int32_t i = 0; i < n; ++i) {
        auto* u = new tModelStromuUzel(0, 0, 0);
        // Stored before it is read, so the list already owns the node if its Get throws.
        fUzly.push_back(u);
        u->Get(s);
    }
}

uint32_t tModelStromuUzly::DejCelkovyPocetUzlu() const {
    uint32_t n = 0;
    for (const tModelStromuUzel* u : fUzly) n += u->DejCelkovyPocetUzlu();
    return n;
}

// Combines diameters so that the k-th power of the result is the sum of the k-th powers of the
// children: with k 2, branches of 3 and 4 give 5. Nodes above the size M are left out with all
// below them, and d0 is returned if none remain. A lone child passes its diameter on unchanged. As
// k is a divisor, it must not be 0.
float tModelStromuUzly::SpocitejCelkovyPrumer(float d0, float k, float M) {
    if (Pocet() == 1) {
        tModelStromuUzel* u = fUzly[0];
        if (u->Velikost <= M) {
            u->SpocitejPrumer(d0, k, M);
            return u->Prumer;
        }
        return d0;
    }
    double soucet = 0;
    bool nejaky = false;
    for (tModelStromuUzel* u : fUzly) {
        if (!(u->Velikost <= M)) continue;
        u->SpocitejPrumer(d0, k, M);
        soucet += std::exp(double(k) * std::log(double(u->Prumer)));
        nejaky = true;
    }
    if (!nejaky) return d0;
    return static_cast<float>(std::exp(std::log(soucet) / double(k)));
}

void tModelStromuUzly::UpravPrumer(float c, float M) {
    for (tModelStromuUzel* u : fUzly)
        if (u->Velikost <= M) u->UpravPrumer(c, M);
}

void tModelStromuUzly::PosunUzluZpet(float RodicX, float RodicY, float RodicZ, float OKolik, bool NejprveRodice) {
    for (tModelStromuUzel* u : fUzly) u->PosunKRodici(RodicX, RodicY, RodicZ, OKolik, NejprveRodice);
}

// ---- individual ----

tModelStromuJedinec::tModelStromuJedinec() : fKoren(std::make_unique<tModelStromuUzly>()) {
    static std::atomic<uint64_t> poradi{0};
    fPoradi = ++poradi;
}
tModelStromuJedinec::~tModelStromuJedinec() = default;

void tModelStromuJedinec::Clear() {
    fKoren->Clear();
    Zmenen();
}
void tModelStromuJedinec::PridejUzelKeKoreni(tModelStromuUzel* aUzel) {
    fKoren->PridejUzel(aUzel);
    Zmenen();
}

// The field order must match Get. Neither the diameters nor the drawing scale are written.
void tModelStromuJedinec::Put(tStream& s) const {
    s.WriteInt32(1);
    s.WriteUInt32(Seminko);
    ZapisTvarKoruny(s, AktualniTvarKoruny);
    s.WriteSingle(AktualniSirkaMetru);
    s.WriteSingle(AktualniVyskaMetru);
    s.WriteSingle(AktualniDelitelVelikosti);
    fKoren->Put(s);
}

void tModelStromuJedinec::Get(tStream& s) {
    fVerze = s.ReadUInt32();
    Seminko = s.ReadUInt32();
    AktualniTvarKoruny = CtiTvarKoruny(s);
    AktualniSirkaMetru = s.ReadSingle();
    AktualniVyskaMetru = s.ReadSingle();
    AktualniDelitelVelikosti = s.ReadSingle();
    // Counted before the nodes are read, so a read that fails halfway, having already replaced
    // nodes, is still noticed by kept drawings.
    Zmenen();
    fKoren->Get(s);
    uint64_t uzlu = 0;
    double delka = 0;
    // The totals are known only once the whole tree is read. Lengths run from node to child, so
    // the stretch from the origin to a root node isn't counted.
    for (const tModelStromuUzel* u : fKoren->fUzly) SectiVetve(*u, uzlu, delka);
    if (uzlu > kNejviceUzlu || !(delka <= kNejdelsiVetve))
        throw tStreamError(QStringLiteral("Vypočítaný model rostliny je poškozený."));
}

QByteArray tModelStromuJedinec::Zaznam() const {
    tMemoryStream m;
    Put(m);
    return m.Data();
}

// Width as a percentage of height: 3 by 2 gives 150, and 1 by 8 gives 12.5, rounded to 12. A
// height that is zero, negative or NaN gives 100.
int32_t tModelStromuJedinec::SpocitejPomerStran(float aSirka, float aVyska) {
    if (!(aVyska > 0)) return 100;
    const double p = std::nearbyint(100.0 * double(aSirka) / double(aVyska));  // halves to even
    // Limits the value before the cast, which is undefined outside the int32 range. A NaN ends up
    // here as well.
    if (!(p < 2147483647.0)) return 2147483647;
    if (!(p > -2147483647.0)) return -2147483647;
    return static_cast<int32_t>(p);
}

// Size enters only through the ratio, so trees of 2 by 4 and 3 by 6 metres with the same seed and
// outline share a hash.
QByteArray tModelStromuJedinec::SpocitejHash(uint32_t aSeminko, int32_t aPomerStran, const tTvar& aTvarKoruny) {
    tMemoryStream m;
    m.WriteInt32(static_cast<int32_t>(aSeminko));
    m.WriteInt32(aPomerStran);
    ZapisTvarKoruny(m, aTvarKoruny);
    return Sha1OfBytes(m.Data());
}

namespace {

/// Nodes above the size limit (and all below them) without a diameter, as
/// read from a file: the branch starts towards them take it, so without
/// this a tree would draw after its previous drawing scale.
void BezPrumeruNad(tModelStromuUzly& l, float M, bool aNad) {
    for (tModelStromuUzel* u : l.fUzly) {
        // The flag is handed down, so a node within the limit also loses its diameter when an
        // ancestor is above it.
        const bool nad = aNad || !(u->Velikost <= M);
        if (nad) u->Prumer = 0;
        if (u->Potomci()) BezPrumeruNad(*u->Potomci(), M, nad);
    }
}

}  // namespace

// Computes diameters with tips of 1, then multiplies them by one factor, which keeps their
// proportions. Four root tips with k 2 combine to 2; for D 0.6 and divisor 1 the factor is 0.3,
// and four tips of 0.3 combine to 0.6.
void tModelStromuJedinec::NastavVelikost(float D, float k, float M) {
    if (AktualniDelitelVelikosti != 0) {
        const float b = fKoren->SpocitejCelkovyPrumer(1.0f, k, M);
        if (b > 0) fKoren->UpravPrumer((D / AktualniDelitelVelikosti) / b, M);
    } else {
        // With a divisor of 0 the tips get a fixed diameter and D has no influence on the result.
        fKoren->SpocitejCelkovyPrumer(0.001f, k, M);
    }
    BezPrumeruNad(*fKoren, M, false);
    MinulaVelikost = M;
    fMeritko = {D, k, M, AktualniDelitelVelikosti};
}

void tModelStromuJedinec::PosunUzluZpet(float OKolik, bool NejprveRodice) {
    fKoren->PosunUzluZpet(0, 0, 0, OKolik, NejprveRodice);
    Zmenen();
}

// Works below each root node; the root nodes aren't merged with one another. The change count
// rises only after a real merge, so kept drawings of an unchanged tree stay valid.
bool tModelStromuJedinec::OptimalizujBlizkePotomky(float L) {
    bool zmena = false;
    for (tModelStromuUzel* u : fKoren->fUzly)
        if (u->OptimalizujBlizkePotomky(L)) zmena = true;
    if (zmena) Zmenen();
    return zmena;
}

bool tModelStromuJedinec::OptimalizujRovneUseky(float C) {
    bool zmena = false;
    for (tModelStromuUzel* u : fKoren->fUzly)
        if (u->OptimalizujRovneUseky(C)) zmena = true;
    if (zmena) Zmenen();
    return zmena;
}
