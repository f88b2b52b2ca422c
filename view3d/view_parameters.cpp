/*
 * Turns the stored angles of a view into the factors used for drawing, works out its sun and hands
 * both to a canvas. For an axonometry PrepocitejAxon has to run before NastavPlatno3D, which
 * merely copies the derived values; the perspective overload computes its turn itself. The canvas
 * keeps the address of the view in Par3D, so the view must outlive the drawing.
 */
#include "view3d/view_parameters.h"

#include <cmath>

#include "canvas/drawing_target.h"
#include "document/project.h"

namespace {
constexpr double kStupenRad = 57.295779513;
}

void PrepocitejAxon(const tProjekt& aProjekt, tParAxonometrieObj& Axon) {
    const double e = Axon.Nadhled() / kStupenRad;
    const double o = Axon.Otoceni / kStupenRad;
    // The plan's pair is crossed on purpose: at an elevation of 30 degrees plan depth shrinks to
    // 0.5 while heights keep 0.866.
    Axon.PlochaCos = std::sin(e);
    Axon.PlochaSin = std::cos(e);
    Axon.VyskaCos = std::cos(e);
    Axon.VyskaSin = std::sin(e);
    Axon.Sin3D = std::sin(o);
    Axon.Cos3D = std::cos(o);
    tSlunce& s = Axon.Slunce;
    // With shadows off the sun's angles are neither recomputed nor turned.
    if (!aProjekt.Stiny.Akt) {
        s.ZobrazitStiny = false;
        return;
    }
    const TVector4f pozice = s.SluncePos;
    PrepocitejPolohuSlunce(aProjekt.Vykres, aProjekt.Stiny, s);
    // Turned before DoplnStinySlunce, so that the shadow values are filled in from the turned
    // angle.
    s.HorUhel += M_PI / 2;
    DoplnStinySlunce(s, aProjekt.Vykres.Sever);
    s.SluncePos = pozice;
}

void PrepocitejPerspektivu(const tProjekt& aProjekt, tParPerspektivaObj& Persp) {
    PrepocitejPolohuSlunce(aProjekt.Vykres, aProjekt.Stiny, Persp.Slunce);
}

void NastavPlatno3D(tPlatno& Kde, tParAxonometrieObj& Axon) {
    Kde.Par3D = &Axon;
    Kde.Perspektiva = false;
    auto& h = Kde.Hodnoty3D;
    h.Druh = tPlatnoHodnoty3D::tDruh::Axonometrie;
    h.StredX = Axon.StredX, h.StredY = Axon.StredY;
    h.Sin3D = Axon.Sin3D, h.Cos3D = Axon.Cos3D;
    h.PlochaSin = Axon.PlochaSin, h.PlochaCos = Axon.PlochaCos;
    h.VyskaSin = Axon.VyskaSin, h.VyskaCos = Axon.VyskaCos;
    h.Nadhled = Axon.Nadhled();
    h.SklonPohledu = 0;
}

void NastavPlatno3D(tPlatno& Kde, tParPerspektivaObj& Persp) {
    Kde.Par3D = &Persp;
    Kde.Perspektiva = true;
    auto& h = Kde.Hodnoty3D;
    // The full reset keeps foreshortening values of an axonometry drawn earlier on this canvas
    // from lingering.
    h = tPlatnoHodnoty3D{};
    h.Druh = tPlatnoHodnoty3D::tDruh::Perspektiva;
    h.StredX = Persp.StredX, h.StredY = Persp.StredY;
    h.Sin3D = std::sin(Persp.Otoceni / kStupenRad), h.Cos3D = std::cos(Persp.Otoceni / kStupenRad);
    h.SklonPohledu = Persp.SklonPohledu();
}
