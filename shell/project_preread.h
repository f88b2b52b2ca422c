#pragma once
// The plan named on the command line read ahead: while the main thread makes
// the main window, a worker reads the file into a project the way the main
// thread's opening would (FileOpen0), and the opening then only takes it.
//
// The worker reads without the main thread (tBezHlavnihoVlakna): whatever
// the reading would show, ask or log (an old version, a damaged record, a
// repair, a window list too long), and any failure, leaves the worker's
// project unused, and the opening reads the file on the main thread as it
// always did, so the user meets the same questions and messages in the same
// order. A project nobody takes (the start restored autosaved copies
// instead, or ended early) is freed on the main thread without a trace: it
// is not put among the recent files.
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

class tProjekt;

class tCteniPredem {
public:
    /// Starts the worker that reads aSoubor (an absolute name); nothing for
    /// an empty name or one that is no file.
    explicit tCteniPredem(const QString& aSoubor);
    /// Waits for the worker and frees what nobody took (the main thread).
    ~tCteniPredem();
    tCteniPredem(const tCteniPredem&) = delete;
    tCteniPredem& operator=(const tCteniPredem&) = delete;

    /// The project read from aSoubor (the name as given) with nothing the
    /// main thread had to do; nullptr otherwise: then the caller reads it
    /// itself. Waits for the worker; a project is taken once.
    std::unique_ptr<tProjekt> Vezmi(const QString& aSoubor);
    /// Frees what was read ahead and not taken (waits for the worker).
    void Zahod();
    /// Where no helper of the worker asks for the pages its reading takes
    /// (two processors), asks for them on the calling thread now, waiting a
    /// moment for the worker to have grown its heap: the reading, which is
    /// the start's longer path, then meets them ready from its beginning,
    /// and the main window made after it is still ready before the reading.
    void PripravPamet();

    /// What the worker did with the file (waits for it; the tests): read,
    /// left to the main thread for what only that may do, failed, or
    /// nothing (no file, no thread).
    enum class tVysledek { Nic, Precteno, PotrebaHlavnihoVlakna, Chyba };
    tVysledek Vysledek();

    /// Off: the start reads nothing ahead (the tests compare both ways).
    static bool& Povoleno();
    /// How many projects read ahead were taken so far (the tests).
    static int Prevzato();

private:
    /// The worker's reading.
    void Precti();
    void Pockej();
    /// Asks on the calling thread for the pages of the worker's grown heap
    /// (none before it has grown) until the reading ends.
    void PripravStrankyCteni();
    static void Uvolni(std::unique_ptr<tProjekt> aProjekt);

    QString fSoubor;
    /// Whether a helper of the worker asks for the reading's pages (more
    /// than two processors free for the program).
    bool fPomocnik = false;
    /// The worker's heap grown for the reading: the pages the main thread
    /// provides (from, bytes; nullptr and 0 where it did not grow), written
    /// by the worker before it sets fHaldaNarostla and read only after it,
    /// until the reading has ended.
    char* fStrankyOd = nullptr;
    int64_t fStrankyBajtu = 0;
    std::atomic<bool> fHaldaNarostla{false};
    std::atomic<bool> fCteniSkoncilo{false};
    std::thread fVlakno;
    std::unique_ptr<tProjekt> fProjekt;  ///< the worker's, once it ended
    tVysledek fVysledek = tVysledek::Nic;
};
