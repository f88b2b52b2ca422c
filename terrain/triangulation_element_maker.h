#pragma once
// Makes the objects of the fast run's new edges and triangles beside the
// growth, on a second thread.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "terrain/terrain_model.h"

namespace triangulation_detail {

/// Work in small pieces that the maker does while it waits for records.
class tPraceMezitim {
public:
    virtual ~tPraceMezitim() = default;
    /// Does one piece of the work when there is one; whether it did.
    virtual bool Udelej() = 0;
};

/// Makes the objects of the run's new edges and triangles beside the growth,
/// on a second thread, in the order of creation: the growth writes what each
/// is (ends, id) into blocks that never move, the maker reads up to the
/// count the growth has published. Nothing that exists is changed there (the
/// Esc test lets the window draw meanwhile; the points' ids are only read):
/// the hand-over adds the objects to the terrain's list in order and
/// registers the triangles with their points. Should the maker fail
/// (memory), it stops and the hand-over makes the rest itself.
///
/// Before it makes anything, the maker makes present the pages of the
/// memory the growth is going to write (its first touch of each page would
/// wait for the system to clear it), and then the room the list keeps for
/// the hand-over, without changing what they hold: the growth may write
/// there meanwhile. That memory must stay mapped until the
/// maker has ended (Ukonci, or its end).
class tVyrobaPrvku {
public:
    struct tZaznam {
        int32_t id;
        std::array<int32_t, 3> b;  ///< the ends of an edge (b[2] < 0) or the vertices of a triangle
    };
    /// Memory whose pages are made present first.
    struct tUsekPameti {
        const void* od;
        size_t bajtu;
    };

    /// With aMezitim the maker waits for records awake, doing that work
    /// meanwhile (before each object too), until BezMezitim; it must outlive the maker.
    tVyrobaPrvku(const std::vector<tBodTerenu*>& aBody, tPrvky& aSeznam, bool aVyhladit, size_t aOdhad,
                 std::vector<tUsekPameti> aPredem = {}, tPraceMezitim* aMezitim = nullptr)
        : fBody(aBody), fSeznam(aSeznam), fVyhladit(aVyhladit), fPredem(std::move(aPredem)), fMezitim(aMezitim) {
        fBloky.resize(aOdhad / kBlok + 1);
        ZaberMistoVSeznamu(aOdhad);
        try {
            fVlakno = std::thread([this] { Vyrabej(); });
        } catch (...) {
            fBloky.clear();  // no thread: the hand-over makes everything
        }
    }
    ~tVyrobaPrvku() {
        Ukonci();
        for (size_t k = fPrevzato; k < fHotove.size(); ++k) delete fHotove[k];
    }
    tVyrobaPrvku(const tVyrobaPrvku&) = delete;
    tVyrobaPrvku& operator=(const tVyrobaPrvku&) = delete;

    /// Records the next new element (the growth's thread).
    void Zapis(const tZaznam& z) {
        const size_t n = fZapsano;
        if (fZastaveno) return;
        if (!fVlakno.joinable() || n / kBlok >= fBloky.size()) {
            fZastaveno = true;  // the hand-over makes this one and the rest
            return;
        }
        if (!fBloky[n / kBlok]) {
            try {
                fBloky[n / kBlok] = std::make_unique<tZaznam[]>(kBlok);
            } catch (...) {
                fZastaveno = true;
                return;
            }
        }
        fBloky[n / kBlok][n % kBlok] = z;
        fZapsano = n + 1;
        if (fZapsano % kZverejnitPo == 0) fStav.store(fZapsano, std::memory_order_release);
        if (fZapsano % 256 == 0) fStav.notify_one();
    }

    /// Whether the maker's thread runs.
    bool Bezi() const { return fVlakno.joinable(); }

    /// From now on the maker sleeps while it waits (the work it did
    /// meanwhile may still end its last piece).
    void BezMezitim() {
        fMezitim.store(nullptr, std::memory_order_release);
        fStav.store(fZapsano, std::memory_order_release);
        fStav.notify_one();
    }

    /// Waits for the maker; from then on Prevezmi hands out what it made.
    void Ukonci() {
        if (!fVlakno.joinable()) return;
        fStav.store(fZapsano | kKonec, std::memory_order_release);
        fStav.notify_one();
        fVlakno.join();
    }

    /// The object made for the element number k of the run, left to the
    /// maker; nullptr when it was not made (after the end, as Prevezmi).
    const tObjektQv* Hotovy(size_t k) const { return k < fHotove.size() ? fHotove[k] : nullptr; }

    /// The object made for the element number k of the run (in the order of
    /// creation), taken over by the caller; nullptr when it was not made.
    tObjektQv* Prevezmi(size_t k) {
        if (k >= fHotove.size()) return nullptr;
        fPrevzato = k + 1;
        return fHotove[k];
    }

    /// The object of the edge or triangle, with its id, owner and points (what
    /// MakeNew gives a triangle but the registration with its points, which
    /// is the hand-over's).
    static std::unique_ptr<tObjektQv> Vyrob(tProjektZaklad* aProjekt, tPrvky& aSeznam,
                                            const std::vector<tBodTerenu*>& aBody, bool aVyhladit, const tZaznam& z);

private:
    static constexpr size_t kBlok = 4096;
    static constexpr size_t kKonec = size_t(1) << (sizeof(size_t) * 8 - 1);

    void Vyrabej();
    /// Makes room in the list for the elements the hand-over is going to
    /// add (here, before the growth: the list does not change while it runs)
    /// and puts that room last among the memory made present.
    void ZaberMistoVSeznamu(size_t aOdhad);
    /// Makes the pages of fPredem present, a piece at a time, until the end is asked for.
    void PripravPamet();

    /// The records are published by so many at once: the maker reads the
    /// count in a loop, and each store takes its line from the maker's cache.
    static constexpr size_t kZverejnitPo = 8;

    // What both threads only read (after the start, and fMezitim nearly so).
    const std::vector<tBodTerenu*>& fBody;
    tPrvky& fSeznam;
    bool fVyhladit;
    std::vector<tUsekPameti> fPredem;
    std::vector<std::unique_ptr<tZaznam[]>> fBloky;
    std::atomic<tPraceMezitim*> fMezitim;
    std::thread fVlakno;
    // The growth's own fields, the published count and the maker's fields
    // each on cache lines of their own: a write of one thread then does not
    // take from the other's cache what that one reads next.
    alignas(64) size_t fZapsano = 0;              ///< the growth's own count
    bool fZastaveno = false;                      ///< nothing more is recorded
    alignas(64) std::atomic<size_t> fStav{0};     ///< the count published, with kKonec at the end
    alignas(64) std::vector<tObjektQv*> fHotove;  ///< the maker's, read after it ended
    size_t fPrevzato = 0;
};

}  // namespace triangulation_detail
