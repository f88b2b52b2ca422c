#pragma once
// The slope hatching: the drafting sign of an embankment or a cutting. Two
// curves, the top of the slope (upper edge) and its toe (lower edge), and
// between them hatch lines from the upper edge towards the lower one,
// alternating long and short. The hatch lines are computed once and kept
// until the element changes.
#include <vector>

#include "document/polyline_element.h"

inline constexpr uint16_t kKodSrafovaniSvahu = 62;

/// One cached hatch line in plan coordinates.
/// The largest length of the hatches a project keeps, in per cent of the
/// distance to the lower curve; a larger one reads back as the default.
inline constexpr double kNejvetsiProcentoSraf = 1e6;

struct tSrafaSvahu {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class tSrafovaniSvahu : public tLomenice {
public:
    explicit tSrafovaniSvahu(tProjektZaklad* pr = nullptr);

    /// Upper edge (-2, 1)-(2, 1), lower edge (-2, -1)-(2, -1); drops the cache.
    void VratitVychoziTvar() override;
    void Assign(const tObjektQv* source) override;
    /// Every change drops the cache.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    /// The nearer of the polyline hit and the hatch lines.
    double HowFar(double ax, double ay) override;
    /// None: the hatch strokes reach beyond the outline.
    double HowFarNejmene(double, double) override { return 0; }
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// The cached hatch lines, no more of them than the view resolves.
    void KresliSrafy(tPlatno& Kde) const;

    /// Computes the hatch lines for a drawing position and extra angle.
    void PripravCache(double ax, double ay, double au);
    void VymazCache() {
        CacheSrafy.clear();
        CacheDelkaDilu = 0;
        CacheSrafyPripravena = false;
    }

    double DlouheSrafyProcent = 100;
    double DlouheSrafyMaxDelka = 100;   ///< 0 or less: no limit
    double KratkeSrafyProcent = 40;
    double KratkeSrafyMaxDelka = 100;   ///< 0 or less: no limit
    double RozestupDlouhychSraf = 2;
    bool ZobrazitHorniKrivku = true;
    bool ZobrazitDolniKrivku = true;
    std::vector<tSrafaSvahu> CacheSrafy;
    double CacheDelkaDilu = 0;  ///< the upper edge's length between two hatches
    bool CacheSrafyPripravena = false;
};
