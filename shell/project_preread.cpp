#include "shell/project_preread.h"

#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <chrono>
#include <system_error>

#include "core/mapped_file_stream.h"
#include "document/project.h"
#include "platform/main_thread_dispatcher.h"
#include "shell/project_memory_warmup.h"

bool& tCteniPredem::Povoleno() {
    static bool povoleno = true;
    return povoleno;
}

namespace {
std::atomic<int> gPrevzato{0};
}

int tCteniPredem::Prevzato() { return gPrevzato.load(); }

tCteniPredem::tCteniPredem(const QString& aSoubor)
    : fSoubor(aSoubor), fPomocnik(QThread::idealThreadCount() > 2) {
    if (fSoubor.isEmpty() || !QFileInfo(fSoubor).isFile()) return;
    try {
        fVlakno = std::thread([this] { Precti(); });
    } catch (const std::system_error&) {
        // no thread to be had: the main thread reads it
    }
}

tCteniPredem::~tCteniPredem() { Zahod(); }

void tCteniPredem::Precti() {
    // The elements' memory comes from this thread's own heap: a little less
    // than twice the file's size, its pages asked for while the reading goes,
    // by a helper when there is a processor for it beside the main thread
    // and this one, else by the main thread before it makes the main window
    // (PripravPamet), and by the main thread once it waits for the reading.
    const tPametProProjekty pamet(QFileInfo(fSoubor).size() * 2, tPametProProjekty::tHaldaVlakna{fPomocnik});
    fStrankyBajtu = pamet.Pripraveno();
    fStrankyOd = pamet.Od();
    fHaldaNarostla.store(true, std::memory_order_release);
    std::unique_ptr<tProjekt> projekt;
    tVysledek vysledek = tVysledek::Chyba;
    {
        tBezHlavnihoVlakna bez;
        try {
            // as the opening makes a project of a named file and reads it
            projekt = std::make_unique<tProjekt>();
            projekt->NazevSouboru = fSoubor;
            projekt->ZadalNazevSouboru = true;
            projekt->SetZmeneno(false);
            projekt->Loading = true;
            std::unique_ptr<tStream> zdroj = OpenFileInMemory(fSoubor);
            projekt->Get(*zdroj, false);
            vysledek = tVysledek::Precteno;
        } catch (const tPotrebaHlavnihoVlakna&) {
            vysledek = tVysledek::PotrebaHlavnihoVlakna;
        } catch (...) {
            // the main thread reads it again and meets the failure as before
        }
        // also where the reading caught the refusal and went on
        if (bez.Odmitnuto()) vysledek = tVysledek::PotrebaHlavnihoVlakna;
    }
    fCteniSkoncilo.store(true, std::memory_order_relaxed);
    // the main thread frees it (its end tells the main window)
    fProjekt = std::move(projekt);
    fVysledek = vysledek;
}

void tCteniPredem::Pockej() {
    if (!fVlakno.joinable()) return;
    // Waiting, the main thread provides the pages the reading takes next.
    PripravStrankyCteni();
    fVlakno.join();
}

void tCteniPredem::PripravStrankyCteni() {
    if (fHaldaNarostla.load(std::memory_order_acquire) && fStrankyOd != nullptr)
        PripravStranky(fStrankyOd, size_t(fStrankyBajtu), fCteniSkoncilo);
}

void tCteniPredem::PripravPamet() {
    if (fPomocnik || !fVlakno.joinable()) return;
    // the heap is grown within a fraction of a millisecond of the worker's start
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    while (!fHaldaNarostla.load(std::memory_order_acquire) && !fCteniSkoncilo.load(std::memory_order_relaxed) &&
           std::chrono::steady_clock::now() < limit)
        std::this_thread::yield();
    PripravStrankyCteni();
}

tCteniPredem::tVysledek tCteniPredem::Vysledek() {
    Pockej();
    return fVysledek;
}

void tCteniPredem::Uvolni(std::unique_ptr<tProjekt> aProjekt) {
    if (!aProjekt) return;
    // a file the user did not open is not put among his recent files
    aProjekt->ZadalNazevSouboru = false;
    aProjekt.reset();
}

std::unique_ptr<tProjekt> tCteniPredem::Vezmi(const QString& aSoubor) {
    Pockej();
    if (!fProjekt || aSoubor != fSoubor) return nullptr;
    if (fVysledek != tVysledek::Precteno) {
        Uvolni(std::move(fProjekt));
        return nullptr;
    }
    ++gPrevzato;
    return std::move(fProjekt);
}

void tCteniPredem::Zahod() {
    Pockej();
    Uvolni(std::move(fProjekt));
}
