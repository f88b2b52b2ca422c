/*
 * Grows the trees of many plants in advance, one worker thread for each plant and crown, while the
 * thread that calls Krok runs the queue. SpustDalsiVypocet moves a cursor of plant index and
 * young-crown flag to the next crown with a model and starts a worker in a free slot. Krok polls
 * for finished workers, and VlaknoSkoncilo joins and counts each before asking for the next.
 * Progress, the interrupt flag and the result pass between the threads under the batch's
 * shared_mutex, while the end of a worker is an atomic flag.
 */
#include "plantlook/tree_model_batch.h"

#include <QStorageInfo>
#include <mutex>

#include "platform/errors.h"
#include "plantlook/computed_tree_cache.h"
#include "plantlook/tree_model_definition.h"
#include "plantlook/tree_model_warnings.h"

tVypocetThread::tVypocetThread(std::shared_mutex& aZamek, const tDrevina& aDrevina, bool aKorunuVMladi,
                               int32_t aSeminko)
    : Drevina(aDrevina), KorunuVMladi(aKorunuVMladi), Seminko(aSeminko), Zamek(aZamek) {}

tVypocetThread::~tVypocetThread() {
    // The order matters: the interrupt flag goes up first, so the wait need not last for a whole
    // growth. Destroying a std::thread that is still joinable would end the program.
    PrerusGenerovani();
    Pockej();
}

void tVypocetThread::Start() {
    fVlakno = std::thread([this] {
        Execute();
        fSkoncil = true;
    });
}

void tVypocetThread::Pockej() {
    if (fVlakno.joinable()) fVlakno.join();
}

void tVypocetThread::GenerovaniPrubeh(float p) {
    std::unique_lock<std::shared_mutex> z(Zamek);
    fHotovoProcent = p;
}

bool tVypocetThread::TestPreruseni(bool& ByloPreruseno) {
    std::shared_lock<std::shared_mutex> z(Zamek);
    ByloPreruseno = fPreruseno;
    return fPreruseno;
}

float tVypocetThread::DejPrubeh() const {
    std::shared_lock<std::shared_mutex> z(Zamek);
    return fHotovoProcent;
}

void tVypocetThread::PrerusGenerovani() {
    std::unique_lock<std::shared_mutex> z(Zamek);
    fPreruseno = true;
}

void tVypocetThread::Execute() {
    try {
        tModelyStromuDefiniceCachePolozka* p = nullptr;
        {
            // The lock ends with this block because the progress and interrupt callbacks take it
            // again, and one thread must not lock a shared_mutex twice. The item belongs to the
            // cache and is used after the block, so it must not be dropped while the tree grows.
            std::unique_lock<std::shared_mutex> z(Zamek);
            p = ModelyStromuDefiniceCache().DejPolozkuBezChyby(Drevina.Zadal & 0x7FFF, Drevina.Cislo & 0x7FFF, nullptr,
                                                               true);
        }
        if (!p || !p->ModelExistuje() || !p->Definice) return;
        GenerovaniPrubeh(0);
        const int32_t pomer = tModelStromuJedinec::SpocitejPomerStran(Drevina.Cha.Sirka / 100.0f, Drevina.Cha.Vyska / 100.0f);
        const tTvar& koruna = KorunuVMladi ? Drevina.Cha.Koruna0 : Drevina.Cha.Koruna;
        bool zapsano = false;
        {
            tModelyStromuJedinecCachePolozka j(
                *p->Definice, p->DefiniceHash, static_cast<uint32_t>(Seminko), pomer, koruna,
                [this](float v) { GenerovaniPrubeh(v); }, [this](bool& b) { return TestPreruseni(b); });
            zapsano = j.VSouboru();
        }
        std::unique_lock<std::shared_mutex> z(Zamek);
        JedinecExistuje = zapsano;
    } catch (...) {
        // any failure ends the worker quietly: its plant is not counted
    }
}

tPripravaModeluStromu::tPripravaModeluStromu(tZdroje aZdroje, int aVlaknaMaxPocet, int32_t aSeminko)
    : VlaknaMaxPocet(std::clamp(aVlaknaMaxPocet, 1, 8)), fZdroje(std::move(aZdroje)), fSeminko(aSeminko) {}

tPripravaModeluStromu::~tPripravaModeluStromu() {
    // All workers are asked to end before the first reset waits for one, so they wind down
    // together and not one after another.
    Prerus();
    for (auto& v : fVlakna) v.reset();
}

void tPripravaModeluStromu::Start() {
    AktualniPolozka = 0;
    AktualniVMladi = false;
    PrerusilGenerovani = false;
    PocetNovych = 0;
    Dokonceno.clear();
    for (int i = 0; i < VlaknaMaxPocet; ++i) SpustDalsiVypocet();
}

bool tPripravaModeluStromu::BeziVypocet() const {
    for (const auto& v : fVlakna)
        if (v) return true;
    return false;
}

float tPripravaModeluStromu::Prubeh(int i) const { return i >= 0 && i < 8 && fVlakna[i] ? fVlakna[i]->DejPrubeh() : 0; }

void tPripravaModeluStromu::Prerus() {
    PrerusilGenerovani = true;
    for (auto& v : fVlakna)
        if (v) v->PrerusGenerovani();
}

bool tPripravaModeluStromu::Krok() {
    for (int i = 0; i < 8; ++i)
        if (fVlakna[i] && fVlakna[i]->Skoncil()) VlaknoSkoncilo(i);
    for (const QString& u : VyzvedniUpozorneniModeluStromu())
        if (fZdroje.Upozorni) fZdroje.Upozorni(u);
    return BeziVypocet();
}

void tPripravaModeluStromu::SpustDalsiVypocet() {
    if (PrerusilGenerovani) return;
    const std::optional<int64_t> volno = fZdroje.VolneMisto ? fZdroje.VolneMisto() : std::optional<int64_t>();
    if (!volno) {
        PrerusilGenerovani = true;
        if (fZdroje.Upozorni)
            fZdroje.Upozorni(QStringLiteral("Volné místo na disku, kde jsou uložená data (%1), se nepodařilo zjistit, "
                                            "příprava proto byla přerušena.")
                                 .arg(SlozkaDatModelu()));
        return;
    }
    // 499 999 999 bytes stop the batch and 500 000 000 let it go on; the message divides by 1 000
    // 000, so the first shows as 499 MB.
    if (*volno <= 499999999) {
        PrerusilGenerovani = true;
        if (fZdroje.Upozorni)
            fZdroje.Upozorni(QStringLiteral("Na disku, kde jsou uložená data (%1), zbývá málo volného místa [%2 MB], "
                                            "příprava proto byla přerušena.")
                                 .arg(SlozkaDatModelu())
                                 .arg(*volno / 1000000));
        return;
    }
    int slot = -1;
    for (int i = 0; i < VlaknaMaxPocet && slot < 0; ++i)
        if (!fVlakna[i]) slot = i;
    if (slot < 0) return;
    const int pocet = fZdroje.PocetRostlin ? fZdroje.PocetRostlin() : 0;
    while (AktualniPolozka < pocet) {
        tDrevina d;
        if (!fZdroje.Rostlina(AktualniPolozka, d)) {
            AktualniVMladi = false;
            ++AktualniPolozka;
            continue;
        }
        Taxon = DrevinaLatinName(d);
        const bool dospely = !AktualniVMladi;
        if (d.TypPolozky < 10 && (dospely || d.Cha.KorunaZlom > 0)) {
            tModelyStromuDefiniceCachePolozka* p = nullptr;
            {
                std::unique_lock<std::shared_mutex> z(fZamek);
                // Loading here lets a plant without a usable model be skipped before it takes a
                // slot; the worker's own lookup then finds the item already loaded. The key is
                // masked to 15 bits, as in the file name.
                p = ModelyStromuDefiniceCache().DejPolozkuBezChyby(d.Zadal & 0x7FFF, d.Cislo & 0x7FFF, nullptr, true);
            }
            if (p && p->ModelExistuje()) {
                auto v = std::make_unique<tVypocetThread>(fZamek, d, AktualniVMladi, fSeminko);
                // Plant 3 with a young crown first starts its mature one and leaves the cursor at
                // 3 with the flag set; the next call starts the young one and moves to 4. Without
                // a young crown the flag is cleared again and the cursor goes straight to 4. The
                // worker was made above, before the flag flips.
                AktualniVMladi = !AktualniVMladi;
                if (!AktualniVMladi || d.Cha.KorunaZlom <= 0) {
                    AktualniVMladi = false;
                    ++AktualniPolozka;
                }
                fVlakna[slot] = std::move(v);
                fVlakna[slot]->Start();
                return;
            }
        }
        AktualniVMladi = false;
        ++AktualniPolozka;
    }
}

void tPripravaModeluStromu::VlaknoSkoncilo(int i) {
    tVypocetThread* v = fVlakna[i].get();
    v->Pockej();
    bool existuje;
    {
        std::shared_lock<std::shared_mutex> z(fZamek);
        existuje = v->JedinecExistuje;
    }
    if (existuje) {
        ++PocetNovych;
        Dokonceno.append(DrevinaLatinName(v->Drevina) + QStringLiteral(" (") +
                         (v->KorunuVMladi ? QStringLiteral("mladý jedinec") : QStringLiteral("dospělý jedinec")) +
                         QStringLiteral(")"));
    }
    // The move empties the slot, so it must come before SpustDalsiVypocet looks for one. The
    // joined worker is kept until the batch is destroyed.
    VlaknaKeZruseni.push_back(std::move(fVlakna[i]));
    if (!PrerusilGenerovani) SpustDalsiVypocet();
}

std::optional<int> PocetProcesoru() {
    const unsigned n = std::thread::hardware_concurrency();
    if (n == 0) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<int64_t> VolneMistoNaDisku(const QString& aSlozka) {
    QStorageInfo s(aSlozka);
    if (!s.isValid() || !s.isReady()) return std::nullopt;
    const qint64 b = s.bytesAvailable();
    // A negative size means the query failed; returning nothing keeps unknown space apart from a
    // full disk.
    if (b < 0) return std::nullopt;
    return b;
}
