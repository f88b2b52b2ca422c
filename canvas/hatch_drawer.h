#pragma once
// The buffered hatch drawer: dashes and dots of a hatching given in hatch
// coordinates (x along the hatch line, y across), turned by the hatch angle
// into plan coordinates and drawn in batches.
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "canvas/hatch_patterns.h"
#include "core/shared_types.h"

class tPlatno;

/// Angle, its sine and cosine, and the dash origin along the current line.
class tDataSrafovaniZakladniObj {
public:
    virtual ~tDataSrafovaniZakladniObj() = default;

    double Uhel() const { return fUhel; }
    /// Sets the angle in radians; sine and cosine are recomputed only when it changes.
    void SetUhel(double aUhel) {
        if (aUhel == fUhel) return;
        fUhel = aUhel;
        fSi = std::sin(aUhel);
        fCo = std::cos(aUhel);
        fUhelJeZadany = aUhel != 0;
    }
    void SetUhelStupne(double aStupne) { SetUhel(aStupne * std::numbers::pi / 180); }
    /// Turns a point by the angle.
    void Otoc(double& x, double& y) const {
        const double nx = x * fCo - y * fSi;
        y = y * fCo + x * fSi;
        x = nx;
    }

    double fUhel = 0;
    double fSi = 0;
    double fCo = 1;
    bool fUhelJeZadany = false;
    double fAktOriginX = 0;  ///< dash origin along the current hatch line, set by the caller per line
    int64_t fPocetKroku = 0;  ///< the work done for the caller's limit (DashHatchSegmentOnTarget)
};

/// Collects the dashes and dots of a hatching in hatch coordinates, turns
/// them by the hatch angle and draws them in batches on the target's canvas
/// (up to 399 dashes or 398 dots per call). What is still buffered when it is
/// freed is not drawn.
class tDataSrafovaniObj : public tDataSrafovaniZakladniObj {
public:
    explicit tDataSrafovaniObj(tPlatno* aKde) : fKde(aKde) {}

    /// The pattern times aKoeficient, with the given repetition length times aKoeficient.
    void NastavCarky(const tSrafovaniCarky& aCarkySrc, double aDelkaCarekSrc, double aKoeficient);
    /// The pattern times aKoeficient; the repetition length is summed anew.
    void NastavCarky(const tSrafovaniCarky& aCarkySrc, double aKoeficient);
    void PridejBodDoBufferu(double x, double y);
    void PridejUseckuDoBufferu(double x1, double y1, double x2, double y2);
    /// Draws and empties the dash buffer, then the dot buffer.
    void VykresliBuffery();

    tPlatno* fKde = nullptr;
    tSrafovaniCarky fCarky;
    double fDelkaCarek = 0;
    std::array<tVectorD2, 800> fBufferUsecek{};
    int32_t fBufferUsecekPocetBodu = 0;
    std::array<tVectorD2, 400> fBufferBodu{};
    int32_t fBufferBoduPocetBodu = 0;

private:
    void VykresliUsecky();
    void VykresliBody();
};
