#pragma once
// The garden path of the plan: either a continuous surface between two
// edges (joining path junctions and paved areas at its ends) or a line of
// stepping stones laid along its axis - rectangular, round or irregular,
// at a fixed step, optionally zig-zagging and in several rows side by side.
#include <vector>

#include "canvas/curve_flattening.h"
#include "elements/built/path_base.h"

class tVlnLine;
class tCesta;

/// The largest size of a path's stones, their step and row spacing and of
/// the path's height a project keeps (metres); a larger one reads back as
/// the default (a step as the shortest).
inline constexpr double kNejvetsiRozmerCesty = 1000;
/// The shortest step between a path's stones (metres).
inline constexpr double kNejmensiKrok = 0.1;

/// The counters of one walk that lays stones along a path.
struct tPomCesta {
    tCesta* Prvek = nullptr;
    int32_t PocitadloPoradi = 0;            ///< stone positions counted
    int32_t PocitadloJednotlivychKusu = 0;  ///< single stones counted
    tVlnLine* VlnLine = nullptr;
    void Init(tCesta* aPrvek) {
        Prvek = aPrvek;
        PocitadloPoradi = 0;
        PocitadloJednotlivychKusu = 0;
        VlnLine = nullptr;
    }
};

class tCesta : public tKomunikace0 {
public:
    /// Path kinds (Typ).
    static constexpr uint8_t kSouvisla = 0;
    static constexpr uint8_t kObdelnikove = 1;
    static constexpr uint8_t kKulate = 2;
    static constexpr uint8_t kNepravidelne = 3;
    /// Most rows side by side (the dialog's limit; a file asking for more is cut to it).
    static constexpr int32_t kMaxRad = 100;

    explicit tCesta(tProjektZaklad* pr = nullptr);
    tCesta(tProjektZaklad* pr, tKeCteni k);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void Assign(const tObjektQv* source) override;
    /// Re-decides the joins of both ends after every change but the start of one and a new placement.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// The box of the sides (of the axis grown by the stones' reach) and of
    /// their runs into the joined areas, found without the hatching; it reads
    /// only the path and the areas it is joined to (the spatial index's
    /// workers ask it).
    bool HrubyBBox2D(tBoundingBox& aRamec) override;
    void Zobraz_GL(tPlatno& Kde) override;
    /// Stepping stones refuse every join.
    bool PripojitKeKrizovatce(uint8_t kon, tKrizovatka* kri) override;
    bool PripojitKPlose(uint8_t kon, tPlocha0* plo) override;
    /// The hatching runs into paved areas.
    int32_t Srafy_ProdluzujiciPrvek() const override { return kKodZpevnenaPlocha; }

    /// Lays out one stone on the axis piece (x1, y1)-(x2, y2) in row
    /// aAktualniRada: its outline points, centre and point count (a round
    /// stone has points only when asked for them).
    void PripravSlapak(double x1, double y1, double x2, double y2, tPomCesta& PomCesta, int32_t aAktualniRada,
                       bool aPripravitIKulate, std::vector<tVectorD2>& aVystupniBuffer, double& aSx, double& aSy,
                       int32_t& aPocet) const;
    /// The step used for laying (a step not above 0 is the walker's 0.1).
    double Krok() const;
    /// The number of stones; 0 for a continuous path.
    int32_t DejPocetSlapaku() const;
    /// Decides again the joins of the ends ko1..ko2; SmiPripojit false only removes them.
    void OpravNapojeni(uint8_t ko1, uint8_t ko2, bool SmiPripojit);

    uint8_t Typ = kSouvisla;
    double Vyska = 0;
    /// The stone sizes of a new path (metres); a file with a size that is
    /// not a number or beyond a kilometre gets these.
    static constexpr double kVychoziSlapSirka = 0.5, kVychoziSlapDelka = 0.5, kVychoziSlapVyoseni = 0.15,
                            kVychoziSlapRoztec = 0.65, kVychoziSlapRoztecRad = 0.6;
    double SlapSirka = kVychoziSlapSirka;
    double SlapDelka = kVychoziSlapDelka;
    double SlapVyoseni = kVychoziSlapVyoseni;
    double SlapRoztec = kVychoziSlapRoztec;
    int32_t SlapPocetRad = 1;
    double SlapRoztecRad = kVychoziSlapRoztecRad;

private:
    /// Walks line 0 with a walker cutting pieces of one step (corners cut),
    /// handing every piece to the callback with the data. False, and no
    /// walk, when the axis holds more steps than one walk takes.
    bool ProjdiKroky(tPlatno* Kde, double x, double y, double uhel, tSegmentCallback aKus, tPomCesta& aPom) const;
    /// Steps along the axis (its vertices joined straight), as a real number.
    double PocetKroku() const;
};
