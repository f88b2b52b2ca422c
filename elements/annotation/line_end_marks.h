#pragma once
// Line-end marks: the arrows, dots, ticks, squares and diamonds with which
// a drafter ends a leader, a dimension line or a drawn line. One vocabulary
// (tSipkaKoty, stored as one byte) and one drawing routine for the free
// text, the drawing dimension, the drawn line and the drawn curve. The
// routine also tells its caller how far the line must stop short of its
// end point so that it does not show through a closed mark.
#include <QString>
#include <array>
#include <cstdint>

#include "core/shared_types.h"

class tPlatno;

/// Mark kinds in the order the picker offers them; stored as one byte. A
/// stored value above 19 is kept as it is and draws nothing.
enum class tSipkaKoty : uint8_t {
    skNic = 0,
    skSipkaUzkaPlna,
    skSipkaUzkaPrazdna,
    skSipkaUzkaPrazdnaSCarou,
    skSipkaUzkaOtevrena,
    skTeckaPlna,
    skTeckaPrazdna,
    skTeckaPrazdnaSCarou,
    skCarkaSlaba,
    skCarkaSilna,
    skSipkaStredniPlna,
    skSipkaStredniPrazdna,
    skSipkaStredniPrazdnaSCarou,
    skSipkaStredniOtevrena,
    skCtverecPlny,
    skCtverecPrazdny,
    skCtverecPrazdnySCarou,
    skKosyCtverecPlny,
    skKosyCtverecPrazdny,
    skKosyCtverecPrazdnySCarou,
};
inline constexpr int kPocetSipekKoty = 20;

/// The picker caption of a kind (two of them end in a blank); empty above 19.
QString NazevSipkyKoty(tSipkaKoty aSipka);

/// The shape of one mark in plan coordinates, as it is drawn.
struct tTvarSipkyKoty {
    enum class tDruh : uint8_t { Nic, Mnohouhelnik, Lomena, Kruh, Usecka };
    tDruh Druh = tDruh::Nic;
    bool Vyplnit = false;          ///< filled with the pen colour (polygon or circle)
    std::array<tVectorD2, 5> Body{};  ///< the points; a circle: centre and radius in Body[1].X
    int32_t Pocet = 0;
    double Zkraceni = 0;           ///< how far the line stops short of the end point
};

/// The mark at the end point (X, Y) of a line whose other end (or next
/// vertex) is (SmerX, SmerY), of size Velikost.
tTvarSipkyKoty TvarSipkyKoty(tSipkaKoty Sipka, double X, double Y, double SmerX, double SmerY, double Velikost);

/// Draws the mark with the pen the caller prepared and returns the line
/// shortening in Zkraceni; leaves the brush clear.
void ZobrazSipkuKoty(tPlatno& Platno, tSipkaKoty Sipka, double X, double Y, double SmerX, double SmerY,
                     double Velikost, double& Zkraceni);
/// The shortening ZobrazSipkuKoty gives, without drawing.
void DejZkraceniCary(tSipkaKoty Sipka, double Velikost, double& Zkraceni);
/// The room a mark takes along its line as a share of its size.
double DejPomernouDelkuSipky(tSipkaKoty Sipka);
