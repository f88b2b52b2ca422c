#pragma once
// Computing the trees of every databank plant with a model in advance, in
// up to eight worker threads, so the 3D views later only read their files:
// for each woody plant its mature crown and, when the plant has a young
// crown, the young one right after it, all with the tree seed of the views.
//
// The workers share one multiple-reader, single-writer lock with the batch;
// each grows its tree with its own generator and writes its own file. No
// worker shows a window: the warnings of damaged files wait for the main
// thread (tree_model_warnings.h). A failed free-space query stops the batch
// with a message saying so, not as low disk space.
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <thread>
#include <vector>

#include "plantdb/plant_record.h"

class tVypocetThread {
public:
    tVypocetThread(std::shared_mutex& aZamek, const tDrevina& aDrevina, bool aKorunuVMladi, int32_t aSeminko);
    ~tVypocetThread();
    tVypocetThread(const tVypocetThread&) = delete;
    tVypocetThread& operator=(const tVypocetThread&) = delete;

    void Start();
    /// Waits for the thread to end.
    void Pockej();
    void Execute();
    void GenerovaniPrubeh(float aHotovoProcent);
    bool TestPreruseni(bool& ByloPreruseno);
    float DejPrubeh() const;
    void PrerusGenerovani();
    bool Skoncil() const { return fSkoncil.load(); }

    const tDrevina Drevina;
    const bool KorunuVMladi;
    const int32_t Seminko;
    bool JedinecExistuje = false;

private:
    std::shared_mutex& Zamek;
    bool fPreruseno = false;
    float fHotovoProcent = 0;
    std::atomic<bool> fSkoncil{false};
    std::thread fVlakno;
};

/// The batch without its window: the dialog and the benchmarks drive it.
class tPripravaModeluStromu {
public:
    struct tZdroje {
        std::function<int()> PocetRostlin;
        std::function<bool(int, tDrevina&)> Rostlina;
        /// Free bytes on the drive of the data folder; nothing when the query fails.
        std::function<std::optional<int64_t>()> VolneMisto;
        /// A message for the user (the warning box on the main thread).
        std::function<void(const QString&)> Upozorni;
    };
    tPripravaModeluStromu(tZdroje aZdroje, int aVlaknaMaxPocet, int32_t aSeminko);
    ~tPripravaModeluStromu();

    /// From the first plant again.
    void Start();
    /// The main thread's turn: finished workers are counted and the next
    /// computations start. True while any worker runs.
    bool Krok();
    /// Stops: no new worker, the running ones are asked to end.
    void Prerus();
    bool BeziVypocet() const;
    /// Progress 0..100 of the worker in slot i (0 for an empty slot).
    float Prubeh(int i) const;

    int AktualniPolozka = 0;
    bool AktualniVMladi = false;
    bool PrerusilGenerovani = false;
    int PocetNovych = 0;
    int VlaknaMaxPocet = 1;
    QStringList Dokonceno;
    /// The Latin name of the plant looked at last.
    QString Taxon;

private:
    void SpustDalsiVypocet();
    void VlaknoSkoncilo(int i);

    tZdroje fZdroje;
    int32_t fSeminko;
    std::shared_mutex fZamek;
    std::unique_ptr<tVypocetThread> fVlakna[8];
    std::vector<std::unique_ptr<tVypocetThread>> VlaknaKeZruseni;
};

/// The number of processors (nothing when unknown) and the free bytes of a folder's drive.
std::optional<int> PocetProcesoru();
std::optional<int64_t> VolneMistoNaDisku(const QString& aSlozka);
