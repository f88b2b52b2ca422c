#pragma once
// The nearest candidates of the step that most likely comes next, worked out
// on a second thread while the growth finishes the step before it.
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "terrain/triangulation_candidate_search.h"
#include "terrain/triangulation_element_maker.h"
#include "terrain/triangulation_grid.h"
#include "terrain/triangulation_network.h"
#include "terrain/triangulation_step_bounds.h"

namespace triangulation_detail {

/// The list Blizke gives a step depends only on the fixed points and grid,
/// the edge's two ends and the ring count: a second thread works it out for
/// the edge the growth names (the one it expects to step at next; the thread
/// is the maker's, while it waits for records) and keeps
/// of it only the points that can pass the tests of the fixed points alone
/// (not an end of the edge, the inner angles), in the same order. The growth
/// takes the list only for the same edge and ring count, once it is whole;
/// otherwise it works it out itself, so the network never depends on the
/// timing. The thread reads nothing the growth writes: the job carries the
/// edge's ends.
class tBlizkePredem : public tPraceMezitim {
public:
    struct tNastaveni {
        bool vrstevnice = false;
        double zMin = 0, zMax = 0, sinMin = 0, cosMinPi = 1;
    };

    /// How the thread behaves, for the tests: as it should, not there, slow
    /// at every job, or always waited for.
    enum class tRezim { normalni, bezVlakna, pomaly, vzdyCekat };
    /// Whether the thread works the lists out in the present way and on this machine.
    static bool Pouzit();
    static void NastavRezim(tRezim r) { sRezim.store(r); }
    /// How many lists the growth took from the thread since the start of the program.
    static int64_t PrevzatychSeznamu() { return sPrevzatych.load(); }

    tBlizkePredem(const tMrizkaPropojeni& m, const tSitBehu& s, const tNastaveni& n);
    tBlizkePredem(const tBlizkePredem&) = delete;
    tBlizkePredem& operator=(const tBlizkePredem&) = delete;

    /// From now on a thread calls Udelej (before, Zadej and Vezmi do nothing).
    void Zapni() { fZapnuto = true; }
    bool Bezi() const { return fZapnuto; }

    /// The thread's: works out the list of one job asked for, when there is one.
    bool Udelej() override;

    /// Places for jobs: each holds one at a time, whose list stays there
    /// until the place's next job.
    static constexpr int kMist = 3;

    /// Asks for the list of the edge e from iA to iB at q rings in place k
    /// (the growth's thread); the place's last list is no longer read. While
    /// the thread works on the place's last job, none is asked for there.
    void Zadej(int k, int32_t e, int32_t iA, int32_t iB, int q);

    /// Whether a place holds a job for the edge e at q rings already.
    bool Zadano(int32_t e, int q) const {
        for (const tMisto& m : fMista)
            if (m.e == e && m.zadaneQ == q) return true;
        return false;
    }

    /// The list of the edge e at q rings when the thread made it in a place,
    /// with the rings and the bound Blizke ended with (tPoradiKandidatu::
    /// PrevzateBlizke takes them); nullptr when it did not: the caller works
    /// it out. The list stays until its place's next Zadej; aMisto is that
    /// place, -1 with no list.
    const std::vector<tKlic>* Vezmi(int32_t e, int q, int& aQ, double& aMez, int& aMisto);

private:
    /// One place. Its state is the job number times 4 plus its phase: 0 none
    /// or withdrawn, 1 asked for, 2 taken by the thread, 3 done. (What each
    /// thread writes often has a cache line of its own.)
    struct alignas(64) tMisto {
        std::atomic<uint64_t> stav{0};
        /// the job: written by the growth only in phase 0, read by the
        /// thread only in phase 2
        int32_t a = -1, b = -1, q = 0;
        /// the growth's own copy of its job
        alignas(64) uint64_t cislo = 0;
        int32_t e = -1;
        int zadaneQ = 0;
        /// the thread's: the list it made for the job
        alignas(64) std::vector<tKlic> seznam;
        int seznamQ = 0;
        double seznamMez = 0;
    };

    void Spocitej(tMisto& m, int32_t iA, int32_t iB, int q);

    const tMrizkaPropojeni& fM;
    const tSitBehu& fSit;
    tNastaveni fN;
    tRezim fRezim;

    std::array<tMisto, kMist> fMista;
    bool fZapnuto = false;

    /// The thread's work space.
    alignas(64) std::vector<tKlic> fVsechny;
    tOmezeniKroku fOmezeni;
    std::vector<tPolozkaHaldy> fHalda;
    std::vector<double> fRozdily;

    static inline std::atomic<tRezim> sRezim{tRezim::normalni};
    static inline std::atomic<int64_t> sPrevzatych{0};
};

}  // namespace triangulation_detail
