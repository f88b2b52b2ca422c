#pragma once
// Blocks of the BLOCKS section and the INSERT entities that place them.
#include <QHash>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "dxf/dxf_entity.h"

/// A named group of entities.
class tDxfBlock : public tDxfObject {
public:
    tDxfBlock(tDxfObject* aParent, tDxf* aRootDxf);
    ~tDxfBlock() override;
    QString Name;
    tDxfVector Base;
    tDxfEntities Entities{this, RootDxf, true};
    QString XRef;
    bool IsUsed = false;
    uint64_t HandleEndBlk = 0;

    /// Every pair of the BLOCK record and its content.
    void ProcessValue(tDxfReader& r) override;
    /// The empty block frame (the entities are not written).
    void Save(tDxfWriter& w) override;
    void ConnectBlocks(tDxfBlocks& aBlocks) override { Entities.ConnectBlocks(aBlocks); }
    /// The block, its end record and its entities.
    void DoplnHandly(tDxf& aDxf) override;
    virtual void MarkUsedBlocks();
    virtual void InternalRead(tDxfInternalReader& r);
    virtual void InternalWrite(tDxfInternalWriter& w);
    /// The entities in draw order.
    tDxfEntities& GetEntitiesSorted();
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M);

    /// Set while the block is drawn, measured or counted: a reference back
    /// into it is refused.
    int fAktivni = 0;
    /// The cost (tDxfEntity::Naklad) of the entities one insertion of the
    /// block draws, those of the blocks it inserts included; set by the
    /// block list's connection.
    int64_t fRozvinuto = 0;

    /// What one insertion of the block draws, in the block's coordinates.
    struct tRozsahKresby {
        bool Znamy = false;
        /// The box bounds everything the block draws: it holds only lines,
        /// arcs, circles, solids, faces, light polylines and inserts of
        /// such blocks. Points and texts draw at sizes of their own.
        bool Uplny = false;
        tDxfVector Bod1, Bod2;
        /// The layers of what it draws (a few at most), each with whether it
        /// is layer "0", whose entities take the layer of the insert; an
        /// entity without a layer always shows.
        std::vector<std::pair<const tDxfLayer*, bool>> Hladiny;
        bool VzdyViditelny = false;
    };
    /// Made at the first use after the block list's connection.
    const tRozsahKresby& RozsahKresby();

private:
    std::unique_ptr<tDxfEntities> fEntitiesSorted;
    tRozsahKresby fRozsahKresby;
    friend class tDxfBlocks;
};

/// The block list; owns the blocks.
class tDxfBlocks : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    void Save(tDxfWriter& w) override;
    /// Connects every block's references, then breaks every reference that
    /// would make a block contain itself or nest blocks more than
    /// kNejviceUrovni deep: every use of a block (drawing, measuring,
    /// writing) walks into the blocks it inserts.
    void ConnectBlocks(tDxfBlocks& aBlocks) override;
    static constexpr int kNejviceUrovni = 100;
    /// A block that inserts others a few times at each of a few levels, or
    /// a long polyline inserted many times, multiplies what a file holds
    /// beyond any drawing: a reference that would make one insertion of a
    /// block cost more than this (entities and their vertices, paths and
    /// characters) over what all the blocks hold themselves is broken by
    /// the connection, and OmezRozvinuti breaks the drawing's own inserts
    /// beyond it.
    static constexpr int64_t kNejvetsiNakladRozvinuti = 500'000;
    /// Breaks the inserts of the drawing's list from the first one whose
    /// block would take the cost of all its inserts together beyond
    /// kNejvetsiNakladRozvinuti over what the blocks hold; after ConnectBlocks.
    void OmezRozvinuti(tDxfEntities& aVykres);
    /// While it lives, the blocks are found by name through a table: a
    /// drawing connects each of its inserts so, after its blocks are read
    /// and before any is renamed.
    class tJmenaBloku {
    public:
        explicit tJmenaBloku(tDxfBlocks& aBloky);
        ~tJmenaBloku() { fBloky.fPodleJmena = nullptr; }
        tJmenaBloku(const tJmenaBloku&) = delete;
        tJmenaBloku& operator=(const tJmenaBloku&) = delete;

    private:
        tDxfBlocks& fBloky;
        QHash<QString, int> fJmena;
    };
    void DoplnHandly(tDxf& aDxf) override { DoplnHandlySObsahem(*this, fList, aDxf); }
    virtual void RemoveUnusedBlocks();
    virtual void ClearIsUsedFlag();
    virtual void InternalRead(tDxfInternalReader& r);
    virtual void InternalWrite(tDxfInternalWriter& w);
    void Add(std::unique_ptr<tDxfBlock> b) { fList.push_back(std::move(b)); }
    void Clear() { fList.clear(); }
    int Count() const { return int(fList.size()); }
    tDxfBlock* GetItem(int i) const { return fList.at(size_t(i)).get(); }
    /// Exact name; -1 none.
    int GetBlockNr(const QString& aName) const;
    void CreateStandardBlocks();
    /// References found inside their own block chain and cut off by the last connection.
    int RefusedReferences() const { return fOdmitnuto; }
    /// References broken because their blocks would draw too many entities.
    int RefusedForSize() const { return fOdmitnutoRozsah; }

private:
    std::vector<std::unique_ptr<tDxfBlock>> fList;
    int fOdmitnuto = 0;
    int fOdmitnutoRozsah = 0;
    int64_t fMezRozvinuti = kNejvetsiNakladRozvinuti;
    const QHash<QString, int>* fPodleJmena = nullptr;
};

/// INSERT: one placement of a block with its attributes. Read, cached and
/// drawn, never written.
class tDxfInsert : public tDxfEntity {
public:
    tDxfInsert(tDxfObject* aParent, tDxf* aRootDxf);
    ~tDxfInsert() override;
    QString Name;
    tDxfVector Point;
    tDxfVector Scale{1, 1, 1};
    double Rotation = 0;
    /// Not owned.
    tDxfBlock* Block = nullptr;
    tDxfEntities Attributes{this, RootDxf, true};

    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter& w) override {}
    void ConnectBlocks(tDxfBlocks& aBlocks) override;
    void DoplnHandly(tDxf& aDxf) override {
        tDxfEntity::DoplnHandly(aDxf);
        Attributes.DoplnHandly(aDxf);
    }
    int32_t GetInternalEntityType() const override { return dxfInsert; }
    void MarkUsedBlocks() override;
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    bool IsVisible2D(const tDxfDisplayInfo*) const override { return true; }
    bool IsVisible3D(const tDxfDisplayInfo*) const override { return true; }
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;
    void ZapocitejDoHladiny() override;

    /// Block coordinates to output coordinates.
    tDxfMatrix BlockMatrix(const tDxfMatrix& M) const;

private:
    /// An insert whose whole drawing would fall within one pixel of the
    /// target is drawn as a dot of its colour, without walking its block
    /// (a plan of thousands of symbols seen from afar); a target that hands
    /// the entities on (the DXF export) gets them all. False: draw it whole.
    bool ZobrazJakoBod(const tDxfDisplayInfo* aInfo, const tDxfMatrix& B, tPlatno& Kde);
    /// The values of the SEQEND record after the attributes are being read.
    bool fVSeqEnd = false;
    tDxfDisplayInfo InfoProBlok(const tDxfDisplayInfo* aInfo) const;
};
