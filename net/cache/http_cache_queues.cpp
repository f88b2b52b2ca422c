/*
 * Downloads requests in the background, with one queue per server and a fixed number of worker
 * slots in each. A worker only downloads: it puts itself on the shared hand-over list, rings the
 * bell and posts a call to the main thread. There PrevezmiDokoncene joins it, stores its data in
 * the cache, marks the item done and gives the free slot to the next waiting item. The hand-over
 * object is shared with the workers, so a posted call can outlive the queues. Shutdown stops and
 * joins the workers before any queue is freed.
 */
#include "net/cache/http_cache_queues.h"

#include <algorithm>

#include "net/cache/http_cache.h"
#include "platform/main_thread_dispatcher.h"

using tStav = tHttpCacheFrontaServeruPolozka::tStav;

// ---- worker ------------------------------------------------------------------------

tHttpStazeniSouboru::tHttpStazeniSouboru(const QString& aServer, const QString& aPozadavek,
                                         int32_t aPoradiVeFronte, tHttpCacheFrontaServeru* aFronta)
    : fServer(aServer), fPozadavek(aPozadavek), fPoradiVeFronte(aPoradiVeFronte), fFronta(aFronta) {}

tHttpStazeniSouboru::~tHttpStazeniSouboru() {
    // The thread uses this object's members, so it must have ended before they go; destroying a
    // joinable std::thread would also end the program.
    Zastav();
    Pockej();
}

void tHttpStazeniSouboru::Pockej() {
    if (fVlakno.joinable()) fVlakno.join();
}

void tHttpStazeniSouboru::Spust(const tHttpCache& aCache, std::shared_ptr<tPredavkaStazeni> aPredavka) {
    // PripravStahovani is evaluated in the capture list, so still on the calling thread, as its
    // main-thread rule demands. The cache is held by reference and must outlive the worker.
    fVlakno = std::thread([this, &aCache, jak = aCache.PripravStahovani(), predavka = std::move(aPredavka)] {
        QByteArray data;
        try {
            if (aCache.StahniUrlDoStreamu(fServer + fPozadavek, data, jak, fStop.get_token())) fData = std::move(data);
        } catch (...) {
            fData.reset();  // a failure is a download without data
        }
        {
            std::lock_guard lock(predavka->Zamek);
            predavka->Dokoncene.push_back(this);
        }
        // nothing of this object is touched from here on: the main thread may take it now
        ++predavka->PocetDokoncenych;
        // The list and the count are changed before the ring, so a waiter woken by it finds the
        // finished download.
        predavka->Budik.Ring();
        // The call may run after the set of queues has gone: the weak pointer is then empty or
        // Vlastnik is null, and nothing happens. If a waiter has already emptied the list, the
        // call finds no work.
        PostToMainThread([slaby = std::weak_ptr<tPredavkaStazeni>(predavka)] {
            if (!IsMainThread()) return;  // a dispatcher without an event loop runs it here
            if (const auto p = slaby.lock(); p && p->Vlastnik) p->Vlastnik->PrevezmiDokoncene();
        });
    });
}

// ---- the queue of one server -------------------------------------------------------

tHttpCacheFrontaServeru::tHttpCacheFrontaServeru(tHttpCache& aHttpCache, std::shared_ptr<tPredavkaStazeni> aPredavka,
                                                 const QString& aServer, int32_t aMaxPocetVlaken)
    : fHttpCache(aHttpCache),
      fPredavka(std::move(aPredavka)),
      fServer(aServer),
      fMaxPocetVlaken(std::clamp<int32_t>(aMaxPocetVlaken, 1, 32)) {
    fVlakna.resize(size_t(fMaxPocetVlaken));
}

tHttpCacheFrontaServeru::~tHttpCacheFrontaServeru() {
    DokonciBeziciVlakna(true);
    // A finished worker may still sit in the hand-over list: it leaves it
    // with its queue.
    {
        // The workers are joined by now, so none can add itself any more. The list holds plain
        // pointers, which would dangle once fVlakna is cleared.
        std::lock_guard lock(fPredavka->Zamek);
        std::erase_if(fPredavka->Dokoncene, [this](tHttpStazeniSouboru* v) { return v->Fronta() == this; });
    }
    fVlakna.clear();
}

// The caller holds fZamek.
int tHttpCacheFrontaServeru::NajdiPozadavek(const QString& aPozadavek) const {
    for (size_t i = 0; i < fPolozky.size(); ++i)
        if (fPolozky[i]->Pozadavek == aPozadavek) return int(i);
    return -1;
}

void tHttpCacheFrontaServeru::PridejPozadavek(const QString& aPozadavek) {
    if (fUkonceno) return;
    {
        std::unique_lock lock(fZamek);
        // A request already listed in any state, done included, is not added again while this
        // queue exists.
        if (NajdiPozadavek(aPozadavek) < 0) {
            auto p = std::make_unique<tHttpCacheFrontaServeruPolozka>();
            p->Pozadavek = aPozadavek;
            fPolozky.push_back(std::move(p));
        }
    }
    SpustCekajici();
}

void tHttpCacheFrontaServeru::SpustCekajici() {
    if (fUkonceno) return;
    std::unique_lock lock(fZamek);
    for (auto& slot : fVlakna) {
        // The search position only moves forward: items are only appended, so those before it have
        // been started or dropped. With two slots and three requests, items 0 and 1 start and the
        // position stays at 2; when one of them ends, its slot takes item 2.
        while (!slot && fHledatCekajiciOd < int32_t(fPolozky.size())) {
            tHttpCacheFrontaServeruPolozka& p = *fPolozky[size_t(fHledatCekajiciOd)];
            if (p.Stav == tStav::stCeka) {
                slot = std::make_unique<tHttpStazeniSouboru>(fServer, p.Pozadavek, fHledatCekajiciOd, this);
                p.Stav = tStav::stProbiha;
                slot->Spust(fHttpCache, fPredavka);
            }
            ++fHledatCekajiciOd;
        }
    }
}

void tHttpCacheFrontaServeru::VlaknoSkoncilo(tHttpStazeniSouboru* aVlakno) {
    if (!aVlakno) return;
    aVlakno->Pockej();  // its thread has handed over and ends at once
    // Stored before the item is marked done, so whoever sees it done can look in the cache at
    // once, and outside the lock, so writing the file does not hold it. A failed download is
    // marked done as well and is not tried again by this queue.
    fHttpCache.PrevezmiStazenaDataDoCache(aVlakno->Server(), aVlakno->Pozadavek(), aVlakno->Data());
    {
        std::unique_lock lock(fZamek);
        const int32_t i = aVlakno->PoradiVeFronte();
        if (i >= 0 && i < int32_t(fPolozky.size())) fPolozky[size_t(i)]->Stav = tStav::stHotovo;
        // This destroys the worker; aVlakno must not be used below.
        for (auto& slot : fVlakna)
            if (slot.get() == aVlakno) slot.reset();
    }
    SpustCekajici();
}

bool tHttpCacheFrontaServeru::MaNezpracovanePozadavky() const {
    std::shared_lock lock(fZamek);
    return std::any_of(fPolozky.begin(), fPolozky.end(), [](const auto& p) { return p->Stav != tStav::stHotovo; });
}

std::optional<tStav> tHttpCacheFrontaServeru::StavPozadavku(const QString& aPozadavek) const {
    std::shared_lock lock(fZamek);
    const int i = NajdiPozadavek(aPozadavek);
    if (i < 0) return std::nullopt;
    return fPolozky[size_t(i)]->Stav;
}

int tHttpCacheFrontaServeru::PocetBezicich() const {
    std::shared_lock lock(fZamek);
    return int(std::count_if(fVlakna.begin(), fVlakna.end(), [](const auto& v) { return v != nullptr; }));
}

void tHttpCacheFrontaServeru::UkonciCinnost(bool aOdstranitCekajici) {
    if (fUkonceno) return;
    // Set first, so a worker that finishes later frees its slot without starting another item.
    fUkonceno = true;
    if (!aOdstranitCekajici) return;
    std::unique_lock lock(fZamek);
    // The workers keep the list position of their item: a dropped item
    // before a running one would move it, so dropped items stay as done
    // placeholders when anything runs after them.
    for (auto& p : fPolozky)
        if (p->Stav == tStav::stCeka) p->Stav = tStav::stHotovo;
}

void tHttpCacheFrontaServeru::DokonciBeziciVlakna(bool aPrerusit) {
    UkonciCinnost(true);
    // All are asked to stop before the first join, so they wind down side by side instead of one
    // after another. The joined workers keep their slots until the hand-over or the destructor
    // takes them.
    if (aPrerusit)
        for (auto& v : fVlakna)
            if (v) v->Zastav();
    for (auto& v : fVlakna)
        if (v) v->Pockej();
}

// ---- the set of queues -------------------------------------------------------------

tHttpCacheFrontaServery::tHttpCacheFrontaServery(tHttpCache& aHttpCache)
    : fHttpCache(aHttpCache), fPredavka(std::make_shared<tPredavkaStazeni>()) {
    fPredavka->Vlastnik = this;
}

tHttpCacheFrontaServery::~tHttpCacheFrontaServery() {
    UkonciCinnost(true);
    DokonciBeziciVlakna(true);
    // Calls still posted to the main thread now find no owner. The lookup table goes before the
    // queues its pointers lead to.
    fPredavka->Vlastnik = nullptr;
    fPodleServeru.clear();
    fFronty.clear();
}

void tHttpCacheFrontaServery::PridejDoFronty(const QString& aServer, const QString& aPozadavek) {
    // A queue made after the stop would run for ever after it: nothing is taken then.
    if (fUkonceno) return;
    tHttpCacheFrontaServeru* f = Fronta(aServer);
    if (!f) {
        fFronty.push_back(std::make_unique<tHttpCacheFrontaServeru>(fHttpCache, fPredavka, aServer, fPocetVlaken));
        f = fFronty.back().get();
        fPodleServeru.insert(aServer, f);
    }
    f->PridejPozadavek(aPozadavek);
}

tHttpCacheFrontaServeru* tHttpCacheFrontaServery::Fronta(const QString& aServer) const {
    return fPodleServeru.value(aServer, nullptr);
}

void tHttpCacheFrontaServery::PockejNaPozadavek(const QString& aServer, const QString& aPozadavek) {
    if (PozadavekHotov(aServer, aPozadavek)) return;
    const tHttpOptions volby = fHttpCache.VolbyStahovani();
    // The time one download may take, plus a margin: limits of 10 s and 60 s give 75 s. It starts
    // anew whenever any download ends, since the request may be waiting behind others for a slot.
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(volby.ConnectTimeout + volby.TotalTimeout) +
                       std::chrono::seconds(5);
    for (;;) {
        const int64_t pred = fPredavka->PocetDokoncenych;
        const bool skoncil =
            WaitOnMainThread([&] { return PozadavekHotov(aServer, aPozadavek) || fPredavka->PocetDokoncenych != pred; },
                             limit, &fPredavka->Budik);
        if (PozadavekHotov(aServer, aPozadavek) || !skoncil)
            return;  // done, or no download ended within one download's limit
    }
}

bool tHttpCacheFrontaServery::PozadavekHotov(const QString& aServer, const QString& aPozadavek) {
    // Each round looks the queue up again: a hand-over or a fetch run while
    // the event loop turns may remove a finished queue.
    PrevezmiDokoncene();
    const tHttpCacheFrontaServeru* f = Fronta(aServer);
    const auto stav = f ? f->StavPozadavku(aPozadavek) : std::nullopt;
    return !stav || *stav == tStav::stHotovo;
}

bool tHttpCacheFrontaServery::PockejNaPozadavek(const QString& aServer, const QString& aPozadavek,
                                                std::chrono::milliseconds aNejdele) {
    if (PozadavekHotov(aServer, aPozadavek)) return true;
    WaitOnMainThread([&] { return PozadavekHotov(aServer, aPozadavek); }, aNejdele, &fPredavka->Budik);
    // Asked again because the wait may end by its limit. True means done, the opposite sense of
    // tHttpCache::StahovaniProbiha.
    return PozadavekHotov(aServer, aPozadavek);
}

void tHttpCacheFrontaServery::PrevezmiDokoncene() {
    if (!IsMainThread()) return;
    for (;;) {
        std::vector<tHttpStazeniSouboru*> dokoncene;
        {
            std::lock_guard lock(fPredavka->Zamek);
            // The list is swapped out so that workers can add themselves while files are being
            // written. The outer loop picks up those that finish meanwhile.
            dokoncene.swap(fPredavka->Dokoncene);
        }
        if (dokoncene.empty()) return;
        for (tHttpStazeniSouboru* v : dokoncene) v->Fronta()->VlaknoSkoncilo(v);
    }
}

void tHttpCacheFrontaServery::OdstranZpracovaneServery() {
    // Finished downloads are taken over first, otherwise their items would still count as running
    // and keep the queue. A queue that passes the test below has no worker left on the hand-over
    // list.
    PrevezmiDokoncene();
    for (auto it = fFronty.begin(); it != fFronty.end();) {
        if ((*it)->MaNezpracovanePozadavky()) {
            ++it;
            continue;
        }
        fPodleServeru.remove((*it)->Server());
        it = fFronty.erase(it);
    }
}

bool tHttpCacheFrontaServery::MaNezpracovanePozadavky() const {
    return std::any_of(fFronty.begin(), fFronty.end(), [](const auto& f) { return f->MaNezpracovanePozadavky(); });
}

void tHttpCacheFrontaServery::UkonciCinnost(bool aOdstranitCekajici) {
    if (fUkonceno) return;
    fUkonceno = true;
    for (auto& f : fFronty) f->UkonciCinnost(aOdstranitCekajici);
}

void tHttpCacheFrontaServery::DokonciBeziciVlakna(bool aPrerusit) {
    UkonciCinnost(true);
    for (auto& f : fFronty) f->DokonciBeziciVlakna(aPrerusit);
    PrevezmiDokoncene();  // what finished is still stored
}

// Applies to queues made from now on; an existing queue keeps the slots it was built with.
void tHttpCacheFrontaServery::NastavPocetVlaken(int32_t aPocet) { fPocetVlaken = std::clamp<int32_t>(aPocet, 1, 32); }
