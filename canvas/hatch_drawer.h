#pragma once
// The rotation base of the buffered hatch drawer: hatch coordinates (x along
// the hatch line, y across) turned by the hatch angle into plan coordinates.
#include <cmath>
#include <numbers>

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
};
