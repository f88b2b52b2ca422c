#pragma once
// Shared set-up of the built elements' OpenGL references: the picture size,
// a lit perspective over the garden and a sloping terrain under it.
#include <GL/gl.h>
#include <GL/glu.h>
#include <cstdint>
#include <vector>

#include "elements/built/built_services.h"

namespace built_gl {

constexpr int kSirka = 320, kVyska = 240;

/// Where the eye stands and what it sees besides the elements.
struct tPohled {
    double blizko = 0.3;                 // near clipping plane
    double nad = 0.5, jih = 0.68;        // eye above and south of the point, per metre of distance
    float pozadi[3] = {0.86f, 0.9f, 0.96f};
    float okoli = 0.4f;                  // ambient light
};

/// A lit perspective looking at the plan point (cx, cy) at height h from the
/// south-east, lit from the south-west so that roof planes differ.
inline void Scena(double cx, double cy, double h, double vzdalenost, const tPohled& p = {}) {
    glViewport(0, 0, kSirka, kVyska);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(35, double(kSirka) / kVyska, p.blizko, 200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(cx + 0.55 * vzdalenost, h + p.nad * vzdalenost, -cy + p.jih * vzdalenost, cx, h, -cy, 0, 1, 0);
    glClearColor(p.pozadi[0], p.pozadi[1], p.pozadi[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    const GLfloat smer[4] = {-0.7f, 0.8f, 0.5f, 0};
    const GLfloat okoli[4] = {p.okoli, p.okoli, p.okoli, 1}, svetlo[4] = {0.7f, 0.7f, 0.7f, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, smer);
    glLightfv(GL_LIGHT0, GL_AMBIENT, okoli);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, svetlo);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
}

/// A terrain of one plane rising 0.1 m a metre to the north, lowest at -0.5,
/// between x = -50 and x = Okraj.
class tSikmyTeren : public iTerenStaveb {
public:
    bool ZjistiVysku(tTeren&, double x, double y, int32_t&, double& v) const override {
        if (x < -50 || x > Okraj) return false;
        v = 0.1 * y;
        return true;
    }
    double MinZ(tTeren&) const override { return -0.5; }
    double Okraj = 50;
};

}  // namespace built_gl
