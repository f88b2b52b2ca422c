/*
 * Reads, stores, links, measures and draws DXF blocks and the inserts that place them.
 * ConnectBlocks turns the names held by inserts into block pointers and breaks references that
 * would form a cycle, nest too deep or expand into too many entities. OmezRozvinuti then limits
 * the inserts of a drawing's own entity list and needs the totals ConnectBlocks left in the
 * blocks. Drawing goes recursively from an insert to its block and on to inner inserts, handing
 * down a matrix and a display info. The counter fAktivni marks the blocks being walked, so that
 * these walks do not enter one of them again.
 */
#include "dxf/dxf_blocks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "canvas/drawing_target.h"
#include "dxf/dxf_cache.h"
#include "dxf/dxf_canvas.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "dxf/dxf_polylines.h"
#include "dxf/dxf_tables.h"
#include "dxf/group_codes.h"

namespace {

/// Marks a block active for the time of one nested use.
class tAktivniBlok {
public:
    // The destructor takes the mark back on each way out of the scope, early returns and
    // exceptions included; a mark left behind would keep the block from being drawn again.
    explicit tAktivniBlok(tDxfBlock* b) : fB(b) { ++fB->fAktivni; }
    ~tAktivniBlok() { --fB->fAktivni; }
    tAktivniBlok(const tAktivniBlok&) = delete;
    tAktivniBlok& operator=(const tAktivniBlok&) = delete;

private:
    tDxfBlock* fB;
};

/// The cost of drawing a list's entities and its inserts' attributes: what
/// the list draws itself, the blocks it inserts aside.
int64_t NakladSeznamu(const tDxfEntities& l) {
    int64_t n = 0;
    for (tDxfEntity* e : l.Items()) {
        n += e->Naklad();
        // Attributes belong to the insert and not to the block, so they count with the list that
        // holds the insert.
        if (auto* ins = dynamic_cast<const tDxfInsert*>(e)) n += NakladSeznamu(ins->Attributes);
    }
    return n;
}

}  // namespace

// ---- block ----

tDxfBlock::tDxfBlock(tDxfObject* aParent, tDxf* aRootDxf) : tDxfObject(aParent, aRootDxf) {
    // ENDBLK is a record with a handle of its own. Without a document none is taken here, and
    // DoplnHandly supplies it later.
    if (aRootDxf) HandleEndBlk = aRootDxf->NewHandle();
}

tDxfBlock::~tDxfBlock() = default;

void tDxfBlock::ProcessValue(tDxfReader& r) {
    const int c = r.GroupCode();
    switch (c) {
        case 0: {
            if (r.ValueIs("ENDBLK")) return;
            // Group 0 starts an entity of the block, which then reads its own values from the same
            // reader.
            std::unique_ptr<tDxfEntity> e = r.CreateEntity(&Entities);
            if (e) {
                try {
                    // Add comes after the whole read, so an entity that throws is dropped and the
                    // block goes on with the next one.
                    r.ReadWholeObject(*e);
                    Entities.Add(std::move(e));
                } catch (const std::exception&) {
                }
                return;
            }
            // an entity without a class: skipped up to its next group 0
            do {
                r.ReadNextValue();
            } while (r.GroupCode() != 0 && !r.Eof());
            // The group 0 that ended the skipping already belongs to the next record; putting it
            // back lets the next call see it.
            if (r.GroupCode() == 0) r.Back();
            return;
        }
        case 1: XRef = r.ValueAsString(); return;
        case 2:
        case 3: Name = r.ValueAsString(); return;
        default:
            // Coordinates of the base point are taken here, and a code that is none of them goes
            // on to the base class.
            if (!DxfSetCoordinate(Base, c, 10, r.ValueAsDouble())) tDxfObject::ProcessValue(r);
    }
}

void tDxfBlock::Save(tDxfWriter& w) {
    w.WriteString(0, QStringLiteral("BLOCK"));
    tDxfObject::Save(w);
    w.TryWriteSubclassMarker("AcDbEntity");
    w.WriteInteger(8, 0);
    w.TryWriteSubclassMarker("AcDbBlockBegin");
    w.WriteString(2, Name);
    w.WriteInteger(70, 0);
    DxfWritePoint(w, 10, Base);
    w.WriteString(3, Name);
    w.WriteString(0, QStringLiteral("ENDBLK"));
    if (HandleEndBlk != 0) w.TryWriteHandle(5, HandleEndBlk);
    if (Parent) w.TryWriteHandle(330, Parent->Handle);
    w.TryWriteSubclassMarker("AcDbEntity");
    w.WriteInteger(8, 0);
    w.TryWriteSubclassMarker("AcDbBlockEnd");
}

void tDxfBlock::DoplnHandly(tDxf& aDxf) {
    tDxfObject::DoplnHandly(aDxf);
    // Only a missing handle is filled in, so one that is already set keeps its value.
    if (HandleEndBlk == 0) HandleEndBlk = aDxf.NewHandle();
    Entities.DoplnHandly(aDxf);
}

void tDxfBlock::MarkUsedBlocks() {
    // An unused block passes no mark on: blocks reached only through unused ones stay unmarked and
    // fall to RemoveUnusedBlocks.
    if (IsUsed) Entities.MarkUsedBlocks();
}

// The order of the reads must match InternalWrite, as the values carry no tags here.
void tDxfBlock::InternalRead(tDxfInternalReader& r) {
    Name = r.ReadString();
    Base = r.ReadVector();
    Entities.InternalRead(r);
}

void tDxfBlock::InternalWrite(tDxfInternalWriter& w) {
    w.WriteString(Name);
    w.WriteVector(Base);
    Entities.InternalWrite(w);
}

tDxfEntities& tDxfBlock::GetEntitiesSorted() {
    // The sorted list is made on first need and kept. It is stored only after the sort succeeded,
    // so a failure leaves the pointer null and the entities are drawn in their stored order.
    if (!fEntitiesSorted && RootDxf && RootDxf->SortEntsTableInUse) {
        try {
            auto l = std::make_unique<tDxfEntities>(nullptr, nullptr, false);
            l->CopyFrom(Entities);
            l->Sort(&RootDxf->SortEntsTable);
            fEntitiesSorted = std::move(l);
        } catch (const std::exception&) {
        }
    }
    return fEntitiesSorted ? *fEntitiesSorted : Entities;
}

void tDxfBlock::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    for (tDxfEntity* e : Entities.Items()) e->GetLimits(L, M);
}

namespace {

/// Adds the eight corners of the box a..b taken through M.
void PridejKvadr(tDxfLimits& L, const tDxfVector& a, const tDxfVector& b, const tDxfMatrix& M) {
    // The three bits of i choose between a and b for x, y and z: i = 5 gives b.x, a.y, b.z. All
    // eight corners are needed because M may rotate the box, and then any of them can become the
    // extreme one.
    for (int i = 0; i < 8; ++i) L.PridejSouradnice({i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z}, &M);
}

/// The most layers a block kept as a dot may draw on: the drawing asks
/// each whether it shows.
constexpr size_t kNejviceHladinBodu = 16;

bool NaVrstve0(const tDxfLayer* h) { return h && h->Name == QLatin1String("0"); }

/// Notes a layer the block draws on; false when there are too many.
bool PridejHladinu(tDxfBlock::tRozsahKresby& r, const tDxfLayer* h, bool aDedi) {
    // An entity without a layer cannot be hidden by one, so the block counts as visible whatever
    // the layers say.
    if (!h) {
        r.VzdyViditelny = true;
        return true;
    }
    const std::pair<const tDxfLayer*, bool> p{h, aDedi};
    if (std::find(r.Hladiny.begin(), r.Hladiny.end(), p) != r.Hladiny.end()) return true;
    r.Hladiny.push_back(p);
    // The sixteenth distinct pair still passes, the seventeenth gives false and the block is then
    // drawn in full.
    return r.Hladiny.size() <= kNejviceHladinBodu;
}

/// Adds what the entity draws (a box around it) in its block's
/// coordinates and the layers it draws on; false for a kind whose drawing
/// the box cannot bound.
bool PridejRozsahEntity(tDxfEntity* e, tDxfLimits& L, tDxfBlock::tRozsahKresby& aRozsah) {
    const tDxfMatrix I = tDxfMatrix::Identity();
    // An insert is left out here because its own layer draws nothing by itself; the layers of its
    // block are added in the dxfInsert case.
    if (e->GetInternalEntityType() != dxfInsert && !PridejHladinu(aRozsah, e->Layer, NaVrstve0(e->Layer))) return false;
    switch (e->GetInternalEntityType()) {
        case dxfLine: {
            const auto* c = static_cast<const tDxfLine*>(e);
            L.PridejSouradnice(c->St, nullptr);
            L.PridejSouradnice(c->En, nullptr);
            return true;
        }
        case dxfCircle:
        case dxfArc: {
            // an arc lies within its whole circle, a circle within its square
            const auto* c = static_cast<const tDxfCircle*>(e);
            // A negative radius would swap the sides of the square; the box takes its size only.
            const double r = std::fabs(c->Radius);
            PridejKvadr(L, {c->Center.x - r, c->Center.y - r, c->Center.z},
                        {c->Center.x + r, c->Center.y + r, c->Center.z}, c->GetExtrudedMatrix(I, 0));
            return true;
        }
        case dxfSolid: {
            const tDxfMatrix E = e->GetExtrudedMatrix(I, 0);
            for (const tDxfVector& p : static_cast<const tDxfSolid*>(e)->Points) L.PridejSouradnice(p, &E);
            return true;
        }
        case dxf3DFace:
            for (const tDxfVector& p : static_cast<const tDxf3DFace*>(e)->Corners) L.PridejSouradnice(p, nullptr);
            return true;
        case dxfLwPolyLine: {
            const auto* c = static_cast<const tDxfLwPolyLine*>(e);
            const tDxfMatrix E = c->GetExtrudedMatrix(I, c->Elevation);
            const size_t n = c->Vertices.size();
            for (size_t i = 0; i < n; ++i) {
                const tDxfPackedVertex& v = c->Vertices[i];
                const double b = v.Bulge;
                if (b == 0) {
                    // A straight segment needs just its start, since its end is the next vertex of
                    // the loop.
                    L.PridejSouradnice2D(v.vx, v.vy, &E);
                    continue;
                }
                // a bulge arc stays within its circle's diameter of its start
                const tDxfPackedVertex& w = c->Vertices[(i + 1) % n];
                // The diameter follows from the chord and the bulge: a chord of 10 with bulge 1 is
                // a half circle and gives 10 * 2 / 2 = 10, with bulge 0.5 it gives 10 * 1.25 / 1 =
                // 12.5.
                const double d = std::hypot(w.vx - v.vx, w.vy - v.vy) * (1 + b * b) / (2 * std::fabs(b));
                // A bulge very close to zero can make the division overflow; such a block counts
                // as one that cannot be bounded.
                if (!std::isfinite(d)) return false;
                PridejKvadr(L, {v.vx - d, v.vy - d, 0}, {v.vx + d, v.vy + d, 0}, E);
            }
            return true;
        }
        case dxfInsert: {
            auto* ins = static_cast<tDxfInsert*>(e);
            if (ins->Attributes.Count() > 0 || ins->Elevation != 0) return false;
            // a reference that was broken, or one back into the blocks being
            // measured, draws nothing
            if (!ins->Block || ins->Block->fAktivni) return true;
            const tDxfBlock::tRozsahKresby& r = ins->Block->RozsahKresby();
            // An inner block without a usable box, an empty one included, makes the outer block
            // incomplete too, so it is drawn entity by entity.
            if (!r.Uplny) return false;
            PridejKvadr(L, r.Bod1, r.Bod2, ins->BlockMatrix(I));
            // what the inner block draws on layer "0" takes this insert's named layer
            const bool predava = ins->Layer && !NaVrstve0(ins->Layer);
            if (r.VzdyViditelny) aRozsah.VzdyViditelny = true;
            // An inner entity on layer "0" in an insert on layer "A" is noted as "A" and no longer
            // inherits. If the insert is itself on "0", the pair stays marked as inheriting, and
            // the next outer insert settles it.
            for (const auto& [h, dedi] : r.Hladiny)
                if (!(dedi && predava ? PridejHladinu(aRozsah, ins->Layer, false) : PridejHladinu(aRozsah, h, dedi)))
                    return false;
            return true;
        }
        default: return false;
    }
}

}  // namespace

const tDxfBlock::tRozsahKresby& tDxfBlock::RozsahKresby() {
    if (fRozsahKresby.Znamy) return fRozsahKresby;
    // Set before the walk and kept for an incomplete result too, so a block that cannot be bounded
    // is not measured again at each drawing. ConnectBlocks clears it.
    fRozsahKresby.Znamy = true;
    tAktivniBlok a(this);
    tDxfLimits L;
    bool uplny = true;
    for (tDxfEntity* e : Entities.Items())
        if (!PridejRozsahEntity(e, L, fRozsahKresby)) {
            uplny = false;
            break;
        }
    // an empty block draws nothing, not a dot
    fRozsahKresby.Uplny = uplny && L.Pocet() > 0 && std::isfinite(L.x1()) && std::isfinite(L.x2()) &&
                          std::isfinite(L.y1()) && std::isfinite(L.y2()) && std::isfinite(L.z1()) &&
                          std::isfinite(L.z2());
    fRozsahKresby.Bod1 = L.Bod1;
    fRozsahKresby.Bod2 = L.Bod2;
    return fRozsahKresby;
}

// ---- block list ----

void tDxfBlocks::Save(tDxfWriter& w) {
    for (auto& b : fList) b->Save(w);
}

void tDxfBlocks::ConnectBlocks(tDxfBlocks& aBlocks) {
    // All names are resolved before the walk below begins, since it follows pointers to blocks
    // that may come later in the list. The measured extents are dropped because they depend on
    // these pointers.
    for (auto& b : fList) {
        b->ConnectBlocks(aBlocks);
        b->fRozsahKresby = {};
    }
    // A depth-first walk over the references of each block; a reference to a
    // block already on the walk's path would make the block contain itself.
    // A block's height (1 without references, else one more than the
    // highest block it inserts) and the entities one insertion of it draws
    // are known once its walk ends; a reference to a block as high as the
    // limit, or one that would take its block's entities beyond theirs,
    // is broken too.
    fOdmitnuto = fOdmitnutoRozsah = 0;
    std::unordered_map<const tDxfBlock*, size_t> index;
    index.reserve(fList.size());
    for (size_t i = 0; i < fList.size(); ++i) index.emplace(fList[i].get(), i);
    std::vector<int8_t> stav(fList.size(), 0);  // 0 not seen, 1 on the path, 2 done
    std::vector<int> vyska(fList.size(), 1);
    // What the blocks hold themselves draws once whatever the limit: a
    // drawing kept whole in one block inserted once is not cut.
    fMezRozvinuti = kNejvetsiNakladRozvinuti;
    // Each total starts with what the block holds itself; zapocti adds the inserted blocks to it.
    // With own costs of 300 and 200 the limit becomes the constant plus 500.
    for (auto& b : fList) {
        b->fRozvinuto = NakladSeznamu(b->Entities);
        fMezRozvinuti += b->fRozvinuto;
    }
    struct tKrok {
        size_t blok, pozice = 0;
        tDxfInsert* vlozeni = nullptr;  ///< the reference whose block is walked now
    };
    // The path is an explicit stack, so a long chain of references does not deepen the call stack.
    std::vector<tKrok> cesta;
    auto odmitni = [this](tDxfInsert* ins) {
        // A null Block is how a broken reference is kept: drawing, measuring and counting return
        // at once for it, while the insert stays in its list.
        ins->Block = nullptr;
        ++fOdmitnuto;
    };
    // the reference from the block of k to the block i, whose walk has ended
    auto zapocti = [&](tKrok& k, tDxfInsert* ins, size_t i) {
        tDxfBlock& b = *fList[k.blok];
        // Called only for a block whose walk has ended, because its height and total must be final
        // here.
        if (vyska[i] >= kNejviceUrovni)
            odmitni(ins);
        else if (b.fRozvinuto + fList[i]->fRozvinuto > fMezRozvinuti) {
            ins->Block = nullptr;
            ++fOdmitnutoRozsah;
        } else {
            vyska[k.blok] = std::max(vyska[k.blok], vyska[i] + 1);
            // The total is added for each reference: a block costing 5 that inserts a block of 100
            // twice ends at 205.
            b.fRozvinuto += fList[i]->fRozvinuto;
        }
    };
    for (size_t start = 0; start < fList.size(); ++start) {
        if (stav[start]) continue;
        cesta.push_back({start});
        stav[start] = 1;
        while (!cesta.empty()) {
            tKrok& k = cesta.back();
            if (k.vlozeni) {
                // Back from the inner block, whose walk has just ended, so its reference can be
                // counted now. The lookup succeeds because the block was found in the index before
                // it was put on the path.
                zapocti(k, k.vlozeni, index.at(k.vlozeni->Block));
                k.vlozeni = nullptr;
            }
            const auto& entity = fList[k.blok]->Entities.Items();
            if (k.pozice >= entity.size()) {
                stav[k.blok] = 2;
                cesta.pop_back();
                continue;
            }
            // The position moves on before the tests, so each continue below leads to the next
            // entity.
            auto* ins = dynamic_cast<tDxfInsert*>(entity[k.pozice++]);
            if (!ins || !ins->Block) continue;
            const auto it = index.find(ins->Block);
            // A block from outside this list has no index and is not followed.
            if (it == index.end()) continue;
            const size_t i = it->second;
            // If A inserts B and B inserts A, a walk started at A keeps the reference to B and
            // breaks the one back to A; the list order decides which one goes.
            if (stav[i] == 1)
                odmitni(ins);  // the block would insert itself
            else if (stav[i] == 2)
                zapocti(k, ins, i);
            else {
                // Noted before push_back, which may move the steps in memory and leave k dangling;
                // k must not be used after it.
                k.vlozeni = ins;
                stav[i] = 1;
                cesta.push_back({i});
            }
        }
    }
}

// Works through the list in order and keeps what still fits. With a limit of 1000 and blocks of
// 600, 500 and 300, the first is kept, the second would reach 1100 and is broken, and the third
// fits at 900. The refusals add to those counted by ConnectBlocks.
void tDxfBlocks::OmezRozvinuti(tDxfEntities& aVykres) {
    int64_t celkem = 0;
    for (tDxfEntity* e : aVykres.Items()) {
        auto* ins = dynamic_cast<tDxfInsert*>(e);
        if (!ins || !ins->Block) continue;
        if (celkem + ins->Block->fRozvinuto > fMezRozvinuti) {
            ins->Block = nullptr;
            ++fOdmitnutoRozsah;
        } else
            celkem += ins->Block->fRozvinuto;
    }
}

tDxfBlocks::tJmenaBloku::tJmenaBloku(tDxfBlocks& aBloky) : fBloky(aBloky) {
    fJmena.reserve(qsizetype(aBloky.fList.size()));
    // the first block of a name, as the walk through the list finds it
    for (size_t i = aBloky.fList.size(); i-- > 0;) fJmena.insert(aBloky.fList[i]->Name, int(i));
    fBloky.fPodleJmena = &fJmena;
}

void tDxfBlocks::RemoveUnusedBlocks() {
    // This destroys the blocks and shifts the indexes behind them. The flags must be cleared and
    // marked anew beforehand, or an insert could keep a pointer to a destroyed block.
    std::erase_if(fList, [](const std::unique_ptr<tDxfBlock>& b) { return !b->IsUsed; });
}

void tDxfBlocks::ClearIsUsedFlag() {
    for (auto& b : fList) b->IsUsed = false;
}

void tDxfBlocks::InternalRead(tDxfInternalReader& r) {
    // Reading replaces the old content. Inserts come back with names only, so ConnectBlocks has to
    // run before their blocks can be drawn.
    Clear();
    const int32_t n = r.ReadCount(14);
    for (int32_t i = 0; i < n; ++i) {
        auto b = std::make_unique<tDxfBlock>(this, r.fDxf);
        b->InternalRead(r);
        Add(std::move(b));
    }
}

void tDxfBlocks::InternalWrite(tDxfInternalWriter& w) {
    w.WriteInteger(Count());
    for (auto& b : fList) b->InternalWrite(w);
}

int tDxfBlocks::GetBlockNr(const QString& aName) const {
    // The hash and the loop below give the same answer for a repeated name: the first block that
    // bears it, or -1 when there is none.
    if (fPodleJmena) return fPodleJmena->value(aName, -1);
    for (size_t i = 0; i < fList.size(); ++i)
        if (fList[i]->Name == aName) return int(i);
    return -1;
}

// Adds both blocks without looking for existing ones, so it is meant for a list that does not hold
// them yet.
void tDxfBlocks::CreateStandardBlocks() {
    for (const char* n : {"*Paper_Space", "*Model_Space"}) {
        auto b = std::make_unique<tDxfBlock>(this, RootDxf);
        b->Name = QString::fromLatin1(n);
        Add(std::move(b));
    }
}

// ---- INSERT ----

tDxfInsert::tDxfInsert(tDxfObject* aParent, tDxf* aRootDxf) : tDxfEntity(aParent, aRootDxf) {}
tDxfInsert::~tDxfInsert() = default;

void tDxfInsert::ProcessValue(tDxfReader& r) {
    const int c = r.GroupCode();
    switch (c) {
        case 0: {
            // Attributes follow an insert as records of their own; they are gathered here until
            // SEQEND or another record ends them.
            if (fVSeqEnd || !r.ValueIs("ATTRIB")) return;
            bool seqend = false;
            for (;;) {
                if (r.GroupCode() == 0 && r.ValueIs("ATTRIB")) {
                    std::unique_ptr<tDxfEntity> a = r.CreateEntity(&Attributes);
                    if (a) try {
                            r.ReadWholeObject(*a);
                            // An attribute that fails while it is read is not added, and the loop
                            // looks for the next record.
                            Attributes.Add(std::move(a));
                        } catch (const std::exception&) {
                        }
                }
                r.ReadNextValue();
                if (r.Eof() && r.GroupCode() == 10000) break;
                if (r.GroupCode() != 0) {
                    if (r.Eof()) break;
                    // Values left over before the next group 0 belong to no attribute and are
                    // passed over.
                    continue;
                }
                if (r.ValueIs("SEQEND")) {
                    seqend = true;
                    break;
                }
                if (!r.ValueIs("ATTRIB")) {
                    // anything but an attribute ends the list (a file without SEQEND)
                    return;
                }
            }
            if (seqend) {
                // the values of the SEQEND record follow; its handle is not the insert's
                fVSeqEnd = true;
                r.ReadNextValue();
            }
            return;
        }
        case 5:
            if (fVSeqEnd) return;
            break;
        case 2: Name = r.ValueAsString(); return;
        case 41: Scale.x = r.ValueAsDouble(); return;
        case 42: Scale.y = r.ValueAsDouble(); return;
        case 43: Scale.z = r.ValueAsDouble(); return;
        case 50: Rotation = r.ValueAsDouble(); return;
        default:
            if (DxfSetCoordinate(Point, c, 10, r.ValueAsDouble())) return;
    }
    tDxfEntity::ProcessValue(r);
}

void tDxfInsert::ConnectBlocks(tDxfBlocks& aBlocks) {
    const int i = aBlocks.GetBlockNr(Name);
    // An unknown name leaves the insert without a block, which the other methods treat as nothing
    // to draw.
    Block = i >= 0 ? aBlocks.GetItem(i) : nullptr;
}

void tDxfInsert::MarkUsedBlocks() {
    if (!Block || Block->IsUsed) return;
    // The flag is set before going deeper: the block passes marks on only when it is used, and the
    // test above then ends a cycle of references.
    Block->IsUsed = true;
    Block->MarkUsedBlocks();
    Attributes.MarkUsedBlocks();
}

// Needs a Block. The matrices apply from left to right: base point to the origin, scale, rotation,
// insertion point, then extrusion with M. With base (1,0), scale 2, rotation 90 and insertion
// point (10,0), the block's point (3,0) goes to (2,0), (4,0), (0,4) and ends at (10,4).
tDxfMatrix tDxfInsert::BlockMatrix(const tDxfMatrix& M) const {
    tDxfMatrix r = DxfTranslationMatrix(-Block->Base.x, -Block->Base.y, -Block->Base.z);
    r = DxfMultiplyMatrix(r, DxfScaleMatrix(Scale.x, Scale.y, Scale.z));
    r = DxfMultiplyMatrix(r, DxfRotationZMatrix(Rotation * std::numbers::pi / 180));
    r = DxfMultiplyMatrix(r, DxfTranslationMatrix(Point.x, Point.y, Point.z));
    return DxfMultiplyMatrix(r, GetExtrudedMatrix(M, 0));
}

tDxfDisplayInfo tDxfInsert::InfoProBlok(const tDxfDisplayInfo* aInfo) const {
    tDxfDisplayInfo i;
    if (aInfo) i = *aInfo;
    i.CurrentDxfInsert = this;
    // Only a named layer replaces the one handed down; an insert on "0" lets the outer insert's
    // layer through to the block.
    if (Layer && Layer->Name != QLatin1String("0")) i.Layer = Layer;
    i.Color = DejSkutecnouBarvu(aInfo);
    return i;
}

void tDxfInsert::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    if (!L || Elevation != 0 || !Block || Block->fAktivni) return;
    // Marked for the time of the measuring, so a reference leading back here returns at the test
    // above instead of recursing without end.
    tAktivniBlok a(Block);
    Block->GetLimits(L, BlockMatrix(M));
}

bool tDxfInsert::ZobrazJakoBod(const tDxfDisplayInfo* aInfo, const tDxfMatrix& B, tPlatno& Kde) {
    // Attributes lie outside the measured box, and a tDxfCanvas target gets the entities
    // themselves.
    if (Attributes.Count() > 0 || dynamic_cast<tDxfCanvas*>(Kde.UniCanvas)) return false;
    const tDxfBlock::tRozsahKresby& r = Block->RozsahKresby();
    if (!r.Uplny) return false;
    tDxfLimits L;
    PridejKvadr(L, r.Bod1, r.Bod2, B);
    const double sirka = (L.x2() - L.x1()) * std::fabs(Kde.fKX), vyska = (L.y2() - L.y1()) * std::fabs(Kde.fKY);
    // Both sides must be below one unit of the target: 0.5 wide at a factor of 1.5 gives 0.75 and
    // passes. Written as a negation, the test also refuses a NaN size.
    if (!(sirka < 1 && vyska < 1)) return false;
    // a dot where something of the block would show, as the layers are set now
    const tDxfDisplayInfo info = InfoProBlok(aInfo);
    bool ukazat = r.VzdyViditelny;
    // An inheriting pair is judged by the layer handed down, if there is one, and otherwise by its
    // own; one visible layer is enough for the dot.
    for (const auto& [h, dedi] : r.Hladiny) ukazat = ukazat || (dedi && info.Layer ? info.Layer : h)->Visible2D;
    if (ukazat && ZacniKresleni(aInfo, Kde, false)) Kde.UniCanvas->Point((L.x1() + L.x2()) / 2, (L.y1() + L.y2()) / 2);
    // True means the insert is dealt with, even when hidden layers left no dot; Zobraz then skips
    // the entities.
    return true;
}

void tDxfInsert::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) {
    if (!Block || Block->fAktivni) return;
    tDxfPrubehKresleni* prubeh = aInfo ? aInfo->Prubeh : nullptr;
    if (prubeh && prubeh->Zastaveno) return;
    const tDxfMatrix B = BlockMatrix(M);
    if (ZobrazJakoBod(aInfo, B, Kde)) return;
    tAktivniBlok a(Block);
    const tDxfDisplayInfo info = InfoProBlok(aInfo);
    for (tDxfEntity* e : Block->GetEntitiesSorted().Items()) {
        if (prubeh && prubeh->Krok()) return;
        // Entities of the block go through the block matrix, while the attributes below use M
        // because their positions are already given beside the insert.
        e->Zobraz(&info, B, Kde);
    }
    for (tDxfEntity* e : Attributes.Items()) {
        if (prubeh && prubeh->Krok()) return;
        e->Zobraz(&info, M, Kde);
    }
}

void tDxfInsert::Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) {
    if (!Block || Block->fAktivni) return;
    tDxfPrubehKresleni* prubeh = aInfo ? aInfo->Prubeh : nullptr;
    if (prubeh && prubeh->Zastaveno) return;
    tAktivniBlok a(Block);
    const tDxfMatrix B = BlockMatrix(M);
    const tDxfDisplayInfo info = InfoProBlok(aInfo);
    // The stored order is walked here, so the sort table used by Zobraz has no effect in 3D.
    for (tDxfEntity* e : Block->Entities.Items()) {
        if (prubeh && prubeh->Krok()) return;
        e->Zobraz_GL(&info, Kde, B);
    }
}

void tDxfInsert::ZapocitejDoHladiny() {
    tDxfEntity::ZapocitejDoHladiny();
    if (!Block || Block->fAktivni) return;
    tAktivniBlok a(Block);
    // Runs once per insert, so a block inserted three times adds its entities three times.
    Block->Entities.SpocitejEntityVHladinach();
}

void tDxfInsert::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    Name = r.ReadString();
    const uint8_t f = r.ReadByte();
    Point = r.ReadVector();
    // Bit 0 tells that a scale follows. Without it Scale keeps its initial value, which has to
    // agree with the scale of 1 on each axis that InternalWrite leaves out.
    if (f & 1) Scale = r.ReadVector();
    Rotation = r.ReadNumber();
    Attributes.InternalRead(r);
}

void tDxfInsert::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    w.WriteString(Name);
    const bool meritko = !(Scale.x == 1 && Scale.y == 1 && Scale.z == 1);
    w.WriteByte(meritko ? 1 : 0);
    w.WriteVector(Point);
    if (meritko) w.WriteVector(Scale);
    w.WriteNumber(Rotation);
    Attributes.InternalWrite(w);
}
