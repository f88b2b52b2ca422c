#pragma once
// A fractal symbol: a tree seen from above, drawn as a figure that branches
// recursively from a few small integers (branch count, levels, fork angles,
// thinning, randomness). Its shape takes the program's random generator,
// which the callers seed (from the plant's position, or 0 in previews), so
// a plant looks the same at every redraw.
#include "elements/plants/plan_symbol.h"

class tFraktalniZnacka final : public tZnacka {
public:
    /// The defaults, then UpravKoef.
    tFraktalniZnacka();

    int16_t Plochost = 80;      ///< branch length relative to its parent, %
    int16_t Ztenceni = 70;      ///< far-end thickness relative to the near end, %
    int16_t Tloustka = 24;      ///< main branch thickness at the centre, thousandths of the diameter
    int16_t Vetve = 4;          ///< main branches
    int16_t Urovne = 7;         ///< levels (branch generations)
    int16_t Vidlice = 50;       ///< first fork half-angle, units of pi/200
    int16_t Vidlice2 = 100;     ///< fork half-angle of a level relative to the level before, %
    int16_t Rozvetveni = 90;    ///< probability of a fork, %
    int16_t Nahoda = 34;        ///< randomness of the angles, %
    double VlastniKoef = 1.0;   ///< brings the generated figure to a radius of 1000 units
    bool Otaceni = true;        ///< each drawing turns the symbol by a random angle

    /// Counts beyond these are refused by the editor; a file holding more is
    /// drawn with these, so that a damaged record cannot make the drawing run
    /// for ever.
    static constexpr int16_t kMaxVetve = 10;
    static constexpr int16_t kMaxUrovne = 12;

    void Put(tStream& s) const override;
    void Get(tStream& s, uint16_t Verze) override;
    /// Draws in the canvas's current pen colour; the hatching and own colours are not used.
    void Zobraz(tPlatno& kde, double sx, double sy, double koef, bool NLQ, bool Listnac,
                tSrafovaniVPudoryseObj* Srafovani, bool PouzitVlastniBarvy, double UhelRad) override;
    /// Recomputes VlastniKoef from the other fields (draws random numbers);
    /// the editor calls it after every change, loading does not.
    void UpravKoef();

    struct tParametryVetveni;

private:
    /// The factors of one drawing, without target and callback.
    tParametryVetveni ParametryVetveni() const;
    /// Length of the first branch for a total radius R.
    double DelkaPrvniVetve(double R) const;
    int16_t PocetVetvi() const;
    int16_t PocetUrovni() const;
    /// The branches from (sx, sy): first branch L long and T thick, turned by zacatek.
    void KresliVetve(tPlatno& kde, double sx, double sy, double L, float T, bool NLQ, double zacatek) const;
    void KresliVetev(double x, double y, float a, float f, float l, float t, const tParametryVetveni& p, int n,
                     int m) const;
};
