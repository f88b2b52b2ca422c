// The turn of the read outlines beside a large read: every polyline given,
// in however many batches and whatever is left of the last one, has its
// closed outline counter-clockwise when Dokonci returns, with a worker and
// without one; an open line is left as it was given; and a list read for an
// opening with enough bytes after it to start the worker turns all of its
// outlines before it returns, as the read without a worker does; on one
// processor no worker starts and each outline is turned as it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/background_threads.h"
#include "core/stream.h"
#include "document/element_list.h"
#include "document/element_memory_ahead.h"
#include "document/outline_direction_worker.h"
#include "support/one_processor.h"
#include "support/test_elements.h"

namespace {

/// A closed square (clockwise when aProti is false) or, with aOtevrena,
/// the same vertices as an open line.
std::unique_ptr<tTestLomenice> CtverecKeCteni(bool aProti, bool aOtevrena = false) {
    auto l = std::make_unique<tTestLomenice>(nullptr);
    std::vector<tVrchol> v = {{0, 0, 0}, {2, 0, 1}, {2, 2, 0}, {0, 2, 0}};
    if (!aProti) std::reverse(v.begin(), v.end());
    l->VytvorCaru(4, v.data(), aOtevrena ? 0x3000 : 0x3008);
    return l;
}

double DruhyVrcholX(const tLomenice& l) { return l.DejBodCary(0, 1).v.xx; }

}  // namespace

TEST(OutlineDirectionWorker, EveryElementGivenIsTurnedByTheEnd) {
    constexpr size_t D = tSmeryObrysuVedleCteni::kDavka;
    for (bool sWorkerem : {false, true})
        for (size_t n : {size_t(0), size_t(1), D - 1, D, 2 * D + 3}) {
            std::vector<std::unique_ptr<tTestLomenice>> prvky;
            for (size_t i = 0; i < n; ++i) prvky.push_back(CtverecKeCteni(i % 3 == 0, i % 7 == 5));
            std::vector<double> otevrene;
            for (const auto& p : prvky) otevrene.push_back(DruhyVrcholX(*p));
            {
                tSmeryObrysuVedleCteni smery(sWorkerem);
                EXPECT_EQ(smery.SWorkerem(), sWorkerem && DvaProcesory());  // on one processor the reading turns them
                for (const auto& p : prvky) smery.Pridej(p.get());
                smery.Dokonci();
            }
            for (size_t i = 0; i < n; ++i) {
                if (i % 7 == 5)
                    EXPECT_EQ(DruhyVrcholX(*prvky[i]), otevrene[i]) << n << " " << i;  // open: as given
                else
                    EXPECT_GE(prvky[i]->SpocitejPlochu(), 0) << sWorkerem << " " << n << " " << i;
            }
        }
}

// On one processor the worker would only take the reading's turns: none is
// started, and each outline given is turned at once, while its lines are
// still in the cache.
TEST(OutlineDirectionWorker, OnOneProcessorTheReadingTurnsEachOutlineAsGiven) {
    const tJedenProcesor jeden;
    ASSERT_TRUE(jeden.Plati());
    tSmeryObrysuVedleCteni smery(true);
    EXPECT_FALSE(smery.SWorkerem());
    auto l = CtverecKeCteni(true);
    ASSERT_LT(l->SpocitejPlochu(), 0);
    smery.Pridej(l.get());
    EXPECT_GE(l->SpocitejPlochu(), 0);
}

TEST(OutlineDirectionWorker, AListReadForAnOpeningTurnsEveryOutlineBeforeItReturns) {
    tTestElementTypes typy;
    constexpr int kPrvku = int(2 * tSmeryObrysuVedleCteni::kDavka + 5);
    tPrvky zdroj(nullptr, nullptr, nullptr);
    for (int i = 0; i < kPrvku; ++i) {
        tTestLomenice* l = CtverecKeCteni(i % 2 == 0).release();
        l->SetIdPrvku(i + 1);
        zdroj.Add(l, true);
    }
    tMemoryStream zapis;
    zdroj.Put(zapis, true);
    zdroj.FreeObjectsAndClear();
    const qsizetype zaznam = zapis.Data().size();
    // bytes after the list decide whether the read is large: the worker
    // starts with them and not without
    for (bool velke : {false, true}) {
        QByteArray bajty = zapis.Data();
        if (velke) bajty.append(QByteArray(qsizetype(tBlokyPredem::kOdBajtu), '\0'));
        tMemoryStream s(bajty);
        tPrvky l(nullptr, nullptr, nullptr);
        l.Get(s, true);
        EXPECT_EQ(s.Position(), zaznam);
        ASSERT_EQ(l.Count(), kPrvku);
        for (int i = 0; i < kPrvku; ++i) {
            const auto* p = static_cast<const tLomenice*>(l[i]);
            EXPECT_EQ(p->IdPrvku(), i + 1);
            EXPECT_GE(const_cast<tLomenice*>(p)->SpocitejPlochu(), 0) << velke << " " << i;
        }
        l.FreeObjectsAndClear();
    }
}
