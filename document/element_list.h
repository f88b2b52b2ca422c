#pragma once
// The ordered list of drawing elements that every container of elements
// uses: the project's plan elements, print layouts and terrains, a sheet's
// elements, the selection and the temporary lists of the clipboard,
// duplication and undo. The order is the drawing order (first = at the back).
// A list never owns its elements: clearing or destroying it frees nothing;
// the owner of a set of elements frees them with FreeObjectsAndClear.
//
// The list also carries the binary form of a set of elements: Int32 count,
// then per entry a UInt16 type code (0 = empty entry) and the element's record.
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/bounding_boxes.h"
#include "document/element_root.h"
#include "document/spatial_index.h"

class tStream;
class tVrstvyPocetPrvku;
class tSeznamKategoriiPrvku;
class tVrstvySeznam;
class tTeren;
class tRozvrzeniTisku;

/// Type code of an attached map; such elements stay at the start of a list.
inline constexpr uint16_t kKodPripojenaMapa = 902;
/// About the fewest bytes an element's entry in a list takes (its type code,
/// the root's id and layer, a little more; a plan element's position alone
/// takes 24): what a read reserves room by, so that the bytes left bound it.
inline constexpr int64_t kNejmensiZaznamPrvku = 12;
/// Ids from here on are temporary while a list is read.
inline constexpr int32_t kPrvniDocasneId = 0x70000000;

class tPrvky {
public:
    tPrvky(tProjektZaklad* aProjekt, tTeren* aTeren, tRozvrzeniTisku* aRozvrzeniTisku);
    /// Takes the project, terrain and print layout of the model list (nil: none).
    explicit tPrvky(const tPrvky* aVzor = nullptr);
    virtual ~tPrvky();
    tPrvky(const tPrvky&) = delete;
    tPrvky& operator=(const tPrvky&) = delete;

    // ---- virtual operations in slot order ----

    /// Clear, then deep copies of the other list's elements (same ids) through
    /// a memory stream. The copies belong to the caller.
    virtual void Assign(const tPrvky* JinePrvky);
    /// Appends (an attached map goes after the maps already at the start);
    /// nil gives -1. With PridelitRodice the list becomes the element's owner list.
    virtual int Add(tObjektQv* Item, bool PridelitRodice);
    virtual void Insert(int Index, tObjektQv* aObject);
    /// Removes the slot; frees nothing.
    virtual void Delete(int Index);
    /// Removes the first occurrence; returns its former index or -1. While a
    /// change of many elements holds (tHromadnaZmena), the element's place
    /// is found by a look-up and left empty, and the list closes the places
    /// at the next query of its order or at the change's end: each removal
    /// costs little instead of a search of the list and a shift of its rest.
    virtual int Remove(tObjektQv* aObject);
    virtual int IndexOf(const tObjektQv* aObject) const;
    /// Empties the list; frees nothing.
    virtual void Clear();
    /// Moves an element; nothing unless both indexes are valid and different.
    virtual void Move(int IndexSrc, int IndexDest);
    /// First element with the id, nil when none.
    virtual tObjektQv* NajdiPrvek(int32_t aIdPrvku) const;
    /// Told by an element of this list when its id changed.
    virtual void ZmenilCisloPrvku(int32_t aPuvodniIdPrvku, tObjektQv* aPrvek) {}
    virtual void DejRostlinyKPrevodu(tPrevodDrevin* PrevodDrevin);
    virtual void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury);
    virtual void PrevedRostliny(tPrevodDrevin* PrevodDrevin);
    /// Gives a new id to every element whose id an element later in the list holds.
    virtual void OpravDuplicitniId();

    // ---- the record ----

    /// Writes the list; without ZapsatChranene, elements that copies leave out
    /// are neither counted nor written.
    void Put(tStream& Stream, bool ZapsatChranene) const;
    /// Appends the elements read. A record that is cut short or damaged, or an
    /// unknown type code, ends the read with its error; the elements read in
    /// full before it stay in the list with valid ids, the element being read
    /// is freed and never added. aPredInicializaci: every element read is
    /// initialised next (the opening of a project), so a polyline's outlines
    /// are turned as its record is read, while its lines are in the cache
    /// (tLomenice::OpravSmerPoPrecteni); any other read leaves them as read.
    /// Lists nested deeper than kNejviceUrovni (an element holding a list,
    /// such as a terrain or a print layout, inside one of its own kind) are
    /// refused with an error: a plan nests them two deep, and each level
    /// read takes kilobytes of stack.
    void Get(tStream& Stream, bool aPredInicializaci = false);
    static constexpr int kNejviceUrovni = 16;

    // ---- ownership ----

    /// Frees every element and empties the list (also when freeing fails part-way).
    void FreeObjectsAndClear();

    // ---- primitives ----

    tObjektQv* Items(int Index) const {
        Uzavrene();
        return fPolozky[size_t(Index)];
    }
    tObjektQv* operator[](int Index) const { return Items(Index); }
    void SetItem(int Index, tObjektQv* Item) {
        Uzavrene();
        Preusporadano();
        fPolozky[size_t(Index)] = Item;
        fProstor.Zneplatni();
    }
    int Count() const { return int(fPolozky.size() - fPrazdnych); }
    /// A run of memory a list keeps as room for more elements.
    struct tVolnaPamet {
        const void* od;
        size_t bajtu;
    };
    /// Makes room for aPocet elements in all, so that adding up to that many
    /// moves nothing, and gives the room not used yet: it holds no element,
    /// so a caller about to add many may make its pages present beforehand,
    /// also on another thread while the list is read.
    virtual std::vector<tVolnaPamet> Rezervuj(size_t aPocet);
    /// Asks the memory for the element a few places after aIndex: a walk
    /// over a large list that touches each element once otherwise waits for
    /// each of them to come from memory.
    void PripravDalsi(int aIndex) const {
        const size_t i = size_t(aIndex) + 8;
        if (i >= fPolozky.size()) return;
        // the root and the first fields of the kind (a polyline's lines, a
        // plant's data): what the walks of the opening read
        const char* p = reinterpret_cast<const char*>(fPolozky[i]);
        for (int radek = 0; radek < 4; ++radek) __builtin_prefetch(p + 64 * radek);
    }
    tObjektQv* FirstItem() const {
        Uzavrene();
        return fPolozky.empty() ? nullptr : fPolozky.front();
    }
    tObjektQv* LastItem() const {
        Uzavrene();
        return fPolozky.empty() ? nullptr : fPolozky.back();
    }
    tObjektQv* PosledniPrvek() const { return LastItem(); }
    void Exchange(int Index1, int Index2);
    void Sort(const std::function<bool(const tObjektQv*, const tObjektQv*)>& Compare);
    void RemoveItemsInList(const tPrvky* aList);
    /// The same for the elements given: one occurrence for each entry.
    void RemoveItemsInList(const std::vector<tObjektQv*>& aPrvky);
    /// Takes the elements given out of the list in one sweep and frees them.
    void OdeberAUvolni(const std::vector<tObjektQv*>& aPrvky);
    std::vector<tObjektQv*>::const_iterator begin() const {
        Uzavrene();
        return fPolozky.begin();
    }
    std::vector<tObjektQv*>::const_iterator end() const {
        Uzavrene();
        return fPolozky.end();
    }

    tProjektZaklad* Projekt() const { return fProjekt; }
    tTeren* Teren() const { return fTeren; }
    tRozvrzeniTisku* RozvrzeniTisku() const { return fRozvrzeniTisku; }

    /// Takes the elements from OdIndexu to the end and puts each of them at
    /// the index given for it (aPozice[i] for the element at OdIndexu + i,
    /// counted in the finished list; -1 or an index past the end: the end),
    /// in one pass; the other elements keep their order. Elements given
    /// the same index keep their order.
    void VlozNaPozice(int OdIndexu, const std::vector<int32_t>& aPozice);

    /// The positions, in list order, of the elements whose 2D box may meet
    /// the rectangle: every element whose box meets it, every element without
    /// a box, and perhaps a few more (the caller tests each).
    const std::vector<int32_t>& NajdiVOblasti(const tBoundingBox& aOblast) {
        Uzavrene();
        return fProstor.Najdi(fPolozky, aOblast);
    }
    /// As above among the elements aVyber admits alone (a function of the
    /// kind; the same one every time), which have a grid of their own.
    const std::vector<int32_t>& NajdiVOblasti(const tBoundingBox& aOblast, tProstorovyIndex::tVyber aVyber) {
        Uzavrene();
        return fProstor.Najdi(fPolozky, aOblast, aVyber);
    }
    /// Told by an element of this list that its 2D box is stale.
    void ZmenilBBoxPrvku(tObjektQv* aPrvek) { fProstor.ZmenilBox(aPrvek); }

    /// Index of the first element with the id, -1 when none (linear).
    int NajdiPoradiPrvku(int32_t aIdPrvku) const;

    /// One change of many of the list's elements while the guard lives: the
    /// elements are told of it one by one, and the owner of the list may keep
    /// look-ups for its length (a terrain its points by place). The elements
    /// in the list stay the same while it lasts, but for those the
    /// notifications themselves remove or make and those the holder adds that
    /// no look-up keeps (a survey's import its terrain's edges). Nested
    /// guards make one change.
    class tHromadnaZmena {
    public:
        explicit tHromadnaZmena(tPrvky* aPrvky);
        ~tHromadnaZmena();
        tHromadnaZmena(const tHromadnaZmena&) = delete;
        tHromadnaZmena& operator=(const tHromadnaZmena&) = delete;

    private:
        tPrvky* fPrvky;
    };
    /// The number of the change of many elements going on (unique in the
    /// run); 0 when none.
    uint64_t HromadnaZmena() const { return fHloubkaHromadne > 0 ? fHromadnaZmena : 0; }

    // ---- ids ----

    /// A new id above every id handed out or held so far.
    int32_t DejVolneIdPrvku();
    /// Renumbers OldN to NewN in the elements of a range of the list.
    void Precisluj(int OdIndexu, int DoIndexu, int32_t OldN, int32_t NewN);
    /// Renames many ids at once in every element of the list, each element visited once.
    void PrecislujPodle(const tPrecislovaniId& aMapa);

    // ---- forwarders ----

    void NahradVrstvu(int PuvodniVrstva, int NovaVrstva);
    void PreklopPrvkyVodorovne(double StredX, double StredY);
    void PreklopPrvkySvisle(double StredX, double StredY);
    void ChangedAll(tTypZmeny TypZmeny, double dx, double dy);
    void AktualizovatSeznamRostlin();
    void DejPouziteVlozeneDxf(QStringList* aKam);
    int DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru, bool aIgnorovatVelikostPismen);
    double DejCelkovouPlochu();
    /// Adds the irrigation section of every element that has one (ISekceZavlah)
    /// when the list does not hold it yet.
    void DejNazvySekciZavlah(QStringList& aKam) const;
    void VratitVychoziTvar();

    // ---- queries ----

    int PocetPrvkuVeVrstve(int CisloVrstvy) const;
    /// Adds the elements of a layer to Kam (no owner change).
    void DejPrvkyVeVrstve(int Vrstva, tPrvky* Kam) const;
    /// Clears the dictionary and counts the elements per layer (nil: nothing).
    void SpocitejPrvkyPodleVrstev(tVrstvyPocetPrvku* aCil) const;
    /// Counts the elements per type code, optionally only the visible and the
    /// unlocked ones (nil: nothing).
    void DejSeznamKategoriiPrvku(tSeznamKategoriiPrvku* aCil, tProjektZaklad* aProjekt, bool aJenViditelne,
                                 const tViditelnostVrstev* aViditelnostVrstev, bool aJenNezamcene) const;
    /// Reorders the list layer by layer in the sorted order of the layers,
    /// keeping the order within a layer; elements of layers not in the list last.
    void SeradPodleVrstev(const tVrstvySeznam& aVrstvy, bool aPrvniNavrch);
    /// The layer all elements share; -1 when empty or mixed.
    int DejCisloSpolecneVrstvy() const;
    /// Centre of the extent of the elements' reference points (0, 0 when empty).
    void NajdiStredPrvku(double& StredX, double& StredY) const;
    /// Envelope of all elements (all bounds 0 when empty).
    tObalka DejObalkuVsech();

    // ---- after loading ----

    /// Offers to remove plants that are not in the user's databank.
    void OdstranNeplatneRostliny();
    /// The same for the elements found so (by PripravPoCteni),
    /// which are still in the list.
    void OdstranNeplatneRostliny(const std::vector<tObjektQv*>& aNeplatne);
    /// What the walk after a read found, each in list order.
    struct tPoCteni {
        /// The plants not in the user's databank after the conversion.
        std::vector<tObjektQv*> Neplatne;
        /// The elements the walk was asked to choose.
        std::vector<tObjektQv*> Vybrane;
        /// Whether a repair removed elements.
        bool Odstranil = false;
        /// Whether the first repair pass repaired an element or found one
        /// to remove (aKazdy was then called before the repairs ended).
        bool Opravil = false;
    };
    /// What an opening does first to its elements, on one walk: given a
    /// conversion, PrevedRostliny (nullopt: none), then Inicializace(aProjekt),
    /// then the choice aVybrat (nullptr: none; it must be safe on any thread)
    /// and the first repair pass of Oprav (an element's conversion, its
    /// initialisation and its repair read only itself and the table, and no
    /// initialisation reads what another element's repair changes). The
    /// elements that ask to be removed leave after the pass, as after
    /// Oprav's; Oprav's further passes follow when that pass repaired or
    /// removed anything, and what was found is then found again among the
    /// elements left. A list of kPrevodNaDvaOd elements or more is
    /// walked in two halves at once, the second on a thread of its own.
    /// aKazdy, when given, is called for each element at the end of its
    /// step, with whether it is of the second half (touching only that
    /// element and what no other element's call changes).
    tPoCteni PripravPoCteni(tProjektZaklad* aProjekt, bool (*aVybrat)(const tObjektQv&),
                            std::optional<tPrevodDrevin*> aPrevod = std::nullopt,
                            const std::function<void(tObjektQv*, bool aDruha)>& aKazdy = {});
    static constexpr size_t kPrevodNaDvaOd = 32768;
    /// aProjdi over [0, aPocet): of kPrevodNaDvaOd or more in two halves at
    /// once (one after the other where the program has one processor only),
    /// the second (aDruha) on a thread of its own, which reads with
    /// the calling thread's file version and refuses the main thread's
    /// services when the calling thread does; in one call otherwise. A
    /// failure of either half is thrown once both have ended.
    static void PoPulkach(size_t aPocet, const std::function<void(size_t aOd, size_t aPo, bool aDruha)>& aProjdi);
    /// Repeats repair passes until one changes nothing; the elements that
    /// ask to be removed leave the list together after the pass that found
    /// them, and are freed. Whether it removed any.
    bool Oprav();

    // ---- searches ----

    /// The element nearest to the point within limit (squared distances), or
    /// the next one after the reference in the order (distance, index).
    bool NajdiNejblizsi(double ax, double ay, double limit, int OdPrvku, bool MusiBytViditelny,
                        const tViditelnostVrstev* ViditelnostVrstev, bool MusiBytNezamceny,
                        tProjektZaklad* aProjekt, int& index, double& distance,
                        tObjektQv* NajitDalsiVPoradiPoPrvku);
    /// The elements whose envelope lies inside the rectangle, or (partially)
    /// whose drawing reaches into it; added to Nalezene in list order.
    void NajdiPrvkyVOblasti(double x1, double y1, double x2, double y2, bool MusiBytViditelny,
                            const tViditelnostVrstev* ViditelnostVrstev, bool MusiBytNezamceny,
                            tProjektZaklad* aProjekt, bool VybratCastecneObsazene, tPrvky* Nalezene);
    /// Nearest element of one type code (visible in ViditelnyKde when given),
    /// looked for among the elements aVyber admits when given (JeTypu<who>:
    /// the grid of that kind alone, where the grid of the whole list answers
    /// every plant within fifty metres).
    bool NajdiNejblizsiWho(double ax, double ay, double limit, uint16_t who, int od, tProjektZaklad* ViditelnyKde,
                           int& index, double& distance, tProstorovyIndex::tVyber aVyber = nullptr);
    /// Nearest vertex over the elements from od.
    bool NAJDINEJBLIZSISUB(double ax, double ay, double limit, int od, int& index, double& distance,
                           int16_t& cara, int32_t& bod, bool JenEditovatelne);
    /// Nearest line over the elements from od.
    bool NAJDINEJBLIZSICARU(double ax, double ay, double limit, int od, int& index, double& distance,
                            int16_t& cara, int32_t& bod, bool JenEditovatelne);

protected:
    /// Hooks around the additions of one Get: a list with an id index builds
    /// it once for all elements read instead of element by element.
    /// aOcekavano: about how many elements the read brings (at most that many).
    virtual void ZacniHromadnePridavani(size_t aOcekavano) {}
    virtual void UkonciHromadnePridavani() {}
    /// Told after RemoveItemsInList took these elements out of the list.
    virtual void OdebranoHromadne(const std::vector<tObjektQv*>& aOdebrane) {}
    /// Told when the last guard of a change of many elements ends: the
    /// places its removals left empty are closed.
    virtual void PoHromadneZmene();

    /// Closes the places that removals during a change of many elements
    /// left empty, so that fPolozky holds the list again; every query of
    /// the order, the positions or the elements themselves comes here first.
    void Uzavrene() const {
        if (fPrazdnych > 0) [[unlikely]]
            const_cast<tPrvky*>(this)->UzavriPrazdna();
    }
    /// The order changed otherwise than by adding at the end or removing:
    /// the places the removals look up are found again when next asked.
    void Preusporadano() {
        if (fOdebirani) [[unlikely]]
            ZapomenMista();
    }

    std::vector<tObjektQv*> fPolozky;
    /// The grid over the elements' boxes; made when first asked.
    tProstorovyIndex fProstor{this};

private:
    void UzavriPrazdna();
    void ZapomenMista();
    /// The removal of an element while a change of many holds; false when
    /// the list cannot tell places so (an element in it twice).
    bool OdeberVHromadne(tObjektQv* aObject, int& aIndex);

    /// The places left empty in fPolozky while a change of many holds.
    size_t fPrazdnych = 0;
    struct tOdebirani;
    /// The places of the elements while a change of many removes them;
    /// made at the first removal.
    std::unique_ptr<tOdebirani> fOdebirani;
    int32_t fNejvyssiPouziteId = 0;
    int fHloubkaHromadne = 0;
    uint64_t fHromadnaZmena = 0;
    tProjektZaklad* fProjekt = nullptr;
    tTeren* fTeren = nullptr;
    tRozvrzeniTisku* fRozvrzeniTisku = nullptr;
};

/// A list with an index of its elements sorted by id, for fast lookup by id
/// (the project's list of all plan elements).
class tPrvkyOptimalizovane : public tPrvky {
public:
    using tPrvky::tPrvky;

    int Add(tObjektQv* Item, bool PridelitRodice) override;
    void Insert(int Index, tObjektQv* aObject) override;
    void Delete(int Index) override;
    int Remove(tObjektQv* aObject) override;
    /// The element's position in the id index (a membership test), -1 when absent.
    int IndexOf(const tObjektQv* aObject) const override;
    void Clear() override;
    /// Binary search in the id index.
    tObjektQv* NajdiPrvek(int32_t aIdPrvku) const override;
    void ZmenilCisloPrvku(int32_t aPuvodniIdPrvku, tObjektQv* aPrvek) override;
    void OpravDuplicitniId() override;

    /// Position of the id in the index, -1 when absent.
    int FindIdIndexPosition(int32_t id) const;
    /// Inserts the element under its id unless the id is already indexed.
    void AddToIdIndex(tObjektQv* element);
    /// The same for an element whose id the caller knows (aId, IdPrvku()).
    void AddToIdIndex(tObjektQv* element, int32_t aId);
    int IdIndexCount() const { return int(fSerazenySeznam.size() - fPrazdnychVIndexu); }
    std::vector<tVolnaPamet> Rezervuj(size_t aPocet) override;

protected:
    void ZacniHromadnePridavani(size_t aOcekavano) override;
    void UkonciHromadnePridavani() override;
    void OdebranoHromadne(const std::vector<tObjektQv*>& aOdebrane) override;
    void PoHromadneZmene() override;

private:
    /// Removes the index entry of the id when it is this element; while a
    /// change of many elements holds, the entry stays in its place without
    /// an element until the change ends.
    void OdeberZIndexu(int32_t id, const tObjektQv* element);
    /// The position of the id in the index, entries left empty included.
    int PoziceVIndexu(int32_t id) const;
    /// Drops the entries left empty, so that positions count only elements.
    void UzavreneVIndexu() const {
        if (fPrazdnychVIndexu > 0) [[unlikely]]
            const_cast<tPrvkyOptimalizovane*>(this)->UzavriIndex();
    }
    void UzavriIndex();

    /// One entry of the id index; the id is kept beside the element so that
    /// the searches run over contiguous numbers.
    struct tPolozkaIndexu {
        int32_t id;
        tObjektQv* prvek;
    };
    std::vector<tPolozkaIndexu> fSerazenySeznam;
    /// Entries without an element (nil) that removals during a change of
    /// many elements left; their ids keep the index sorted.
    size_t fPrazdnychVIndexu = 0;
    bool fHromadne = false;
    /// Added in the current bulk, in order, with the id each had when added.
    std::vector<tPolozkaIndexu> fHromadnePridane;
    /// An element of this list changed its id during the bulk: the ids kept are stale.
    bool fHromadneZmenaId = false;
    /// The ids kept so far rise from entry to entry, none of them 0: found as
    /// each is added, while the entry before it is still in the cache.
    bool fHromadneStoupaji = true;
};

/// Admits the elements of one type code: a narrowed search among them alone.
template <uint16_t Kod>
bool JeTypu(const tObjektQv& p) {
    return p.WhoAmI(nullptr, nullptr) == Kod;
}

/// The rectangle around a point that everything within the squared
/// distance of it lies in (snapping, hit tests), with room for rounding.
tBoundingBox OkoliPrichyceni(double ax, double ay, double aVzdalenostSqr);

/// The project's selection and most temporary lists.
class tVyber : public tPrvky {
public:
    using tPrvky::tPrvky;
};
