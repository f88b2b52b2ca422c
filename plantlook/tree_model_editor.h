#pragma once
// What the tree-model editor works with besides its window: the rules of its
// track bars, the ten memory slots that keep definitions until the program
// ends, the computation of a sample tree on a worker thread (progress read
// by the window, stopped by user input or a newer request), the sizing of
// the branches for a display size, and the preview scene drawn with OpenGL.
#include <QByteArray>
#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <thread>

#include "plantdb/plant_record.h"

struct tGlDlazdice;
class tMaterial;
class tModelStromuDefinice;
class tModelStromuJedinec;
class tModelStromuPripravaJedince;

// ---- track bars ----

/// Cubic bars of the leaf angles: m (p / m)^3 with m the bar's maximum for
/// p > 0 and its minimum for p < 0; 0 at 0.
double KubickaHodnotaPozice(int aPozice, int aMin, int aMax);
/// The inverse, rounded; 0 when |v| <= 0.000001.
int KubickaPoziceHodnoty(double aHodnota, int aMin, int aMax);
/// The trunk thickness bar: 1 + p / 100 above 0, 1 / (1 + |p| / 100) below.
double TloustkaKmenePozice(int aPozice);
/// The inverse, rounded; 0 for a thickness of 0 (or below).
int PoziceTloustkyKmene(double aTloustka);

// ---- memory slots ----

/// Ten definitions kept program-wide (slots 1 to 10), empty at start; never written.
class tPametModeluStromu {
public:
    static constexpr int kPocet = 10;
    /// The slot's definition; nullptr for an empty slot or a number outside 1..10.
    const tModelStromuDefinice* Slot(int aCislo) const;
    /// A copy of the definition replaces the slot's (nothing outside 1..10).
    void Uloz(int aCislo, const tModelStromuDefinice& aDefinice);
    void Vyprazdni();

private:
    std::array<std::unique_ptr<tModelStromuDefinice>, kPocet> fSloty;
};
tPametModeluStromu& PametModeluStromu();

// ---- computation ----

/// One computation of a sample tree on a worker thread. The worker has its
/// own copy of the definition, its own generator and its own tree, so the
/// window keeps drawing and answering meanwhile; it takes them once the
/// worker is done.
class tVypocetModeluStromu {
public:
    struct tVysledek {
        std::unique_ptr<tModelStromuPripravaJedince> Priprava;
        std::unique_ptr<tModelStromuJedinec> Jedinec;
        double Sekundy = 0;
    };

    tVypocetModeluStromu();
    /// Stops the worker and waits for it.
    ~tVypocetModeluStromu();
    tVypocetModeluStromu(const tVypocetModeluStromu&) = delete;
    tVypocetModeluStromu& operator=(const tVypocetModeluStromu&) = delete;

    /// Starts a computation (one still running is stopped and waited for).
    void Spust(const tModelStromuDefinice& aDefinice, const tTvar& aTvarKoruny, float aSirkaMetru, float aVyskaMetru,
               int32_t aSeminko);
    /// A computation was started and its result not taken yet.
    bool Bezi() const { return fVlakno.joinable(); }
    /// The worker has ended (its result waits in Vyzvedni).
    bool Hotovo() const { return fHotovo.load(); }
    /// Percent done of the running computation.
    float Postup() const { return fPostup.load(); }
    /// Asks the worker to stop at its next step; the tree grown so far is finished and kept.
    void Prerus() { fPrerusit.store(true); }
    /// Waits for the worker and gives its result; a failure of the
    /// computation is thrown here, on the caller's thread.
    tVysledek Vyzvedni();

private:
    std::thread fVlakno;
    std::atomic<bool> fHotovo{false};
    std::atomic<bool> fPrerusit{false};
    std::atomic<float> fPostup{0};
    std::unique_ptr<tModelStromuDefinice> fDefinice;
    tVysledek fVysledek;
    std::exception_ptr fChyba;
};

// ---- sizes ----

/// The plant whose model is edited, as far as the computation and the
/// preview need it (sizes in cm).
struct tRostlinaModelu {
    int Vyska = 0, Sirka = 0;
    uint8_t Kura = 0;
};

/// Gives the branches of the tree the diameters of display size m
/// (percent): with a plant and a size divisor, the plant's trunk at that
/// size; otherwise the plain pipe model from 0.001 at the tips.
void PouzijVelikostNaPrumery(tModelStromuJedinec& aJedinec, const tModelStromuDefinice& aDefinice,
                             const tRostlinaModelu* aRostlina, float m);

/// Model size and extra scale of a display size s below the real-growth
/// threshold r (both percent): m = (s + r) / 2 and k = s / m when r > s,
/// else m = s and k = 1.
void VelikostModeluProZobrazeni(float s, float r, float& m, float& k);

// ---- preview ----

/// What the preview shows and how; the window fills it before each frame.
struct tNahledModeluStromu {
    const tModelStromuDefinice* Definice = nullptr;
    tModelStromuJedinec* Jedinec = nullptr;
    const tModelStromuPripravaJedince* Priprava = nullptr;
    const tRostlinaModelu* Rostlina = nullptr;  ///< nullptr: no plant set
    const tMaterial* MaterialKmene = nullptr;
    const tMaterial* MaterialListu = nullptr;
    float ZakladniPrumerKmene = 0.1f;
    float VelikostProcent = 100;      ///< display size
    int VelikostAtraktoru = 5, VelikostUzlu = 3;
    uint8_t BarvaPozadi = 194, BarvaUzlu = 11, BarvaMrizky = 245;
    bool Koruna = false, Atraktory = false, Uzly = false, Olisteni = false, Mrizka = false;
    double Otoceni = 0, Zoom = 1, Naklon = 30;
    int PosunX = 0, PosunY = 0;
    /// Out: the milliseconds of the branches and foliage; negative when no tree was drawn.
    double CasVykresleniMs = -1;
};

/// Draws the preview scene over the tile of the picture, in the current
/// context (branches, foliage, the generator's crown mesh, nodes and
/// attractors, the metre grid). Nothing but the background without a tree.
void VykresliNahledModeluStromu(tNahledModeluStromu& n, const tGlDlazdice& aDlazdice);
