#pragma once
// The project drawn in 3D as a window draws it, into the current OpenGL
// context: an axonometry and a perspective round a plan point, each with its
// passes (ground surfaces, bodies, the shadow mask).
#include <QRect>

#include "canvas/drawing_target.h"
#include "document/project.h"
#include "view3d/project_3d_drawing.h"
#include "view3d/view_parameters.h"

/// Both views of the rectangle: the axonometry centred on (x, y), the
/// perspective standing 22 m south of it at eye height.
inline void KresliProjektVeDvouPohledech(tProjekt& p, const QRect& r, double x = 0, double y = 0) {
    bool prerusil = false;
    {
        tPlatno k;
        k.Projekt = &p;
        k.Meritko = 150;
        k.fKoef = 4;
        tParAxonometrieObj a;
        a.StredX = x, a.StredY = y;
        a.SetNadhled(60);
        a.Otoceni = 30;
        PrepocitejAxon(p, a);
        NastavPlatno3D(k, a);
        Prekresli_GL_Axon(p, k, r, r, 0.2, r, a, false, prerusil, 24, nullptr, false);
    }
    {
        tPlatno k;
        k.Projekt = &p;
        k.Meritko = 150;
        k.fKoef = 4;
        tParPerspektivaObj persp;
        persp.StredX = x, persp.StredY = y - 22, persp.StredZ = 1.7;
        persp.Otoceni = 0;
        persp.SetHorizont(40);
        persp.SetZornyUhel(60);
        persp.SetSklonPohledu(0);
        PrepocitejPerspektivu(p, persp);
        NastavPlatno3D(k, persp);
        Prekresli_GL_Persp(p, k, r, r, r, persp, false, prerusil, 24, nullptr, false);
    }
}
