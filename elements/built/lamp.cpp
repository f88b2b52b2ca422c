/*
 * Keeps, stores and draws a lamp placed at a single point. The plan shows two circles around the
 * point, while the 3D view has KuzeleLampy turn the sizes into a stack of cones and passes it to
 * DrawCylinderStack. The diameter drives the plan, the bounds and the thickness of the 3D parts.
 */
#include "elements/built/lamp.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/uni_canvas.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "elements/built/built_services.h"
#include "elements/built/point_elements.h"

tLampa::tLampa(tProjektZaklad* pr) : tPrvekPudorysu(pr) {}

void tLampa::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteByte(Typ);
    s.WriteDouble(Vyska);
    s.WriteDouble(Prumer);
    s.WriteBool(Spodek);
}

void tLampa::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    // a size that is not a number or beyond any such element takes its default
    const tLampa vychozi(nullptr);
    // The type is taken as read; in KuzeleLampy any value other than 1 gives the same straight
    // head.
    Typ = s.ReadByte();
    Vyska = ReadSizeOr(s, vychozi.Vyska);
    Prumer = ReadSizeOr(s, vychozi.Prumer);
    Spodek = s.ReadBool();
}

void tLampa::Assign(const tObjektQv* source) {
    const auto* l = dynamic_cast<const tLampa*>(source);
    if (!l) return;
    tPrvekPudorysu::Assign(source);
    Typ = l->Typ, Vyska = l->Vyska, Prumer = l->Prumer, Spodek = l->Spodek;
}

void tLampa::Zobraz(tPlatno& Kde, double ax, double ay, double) {
    tUniCanvas* cv = Kde.UniCanvas;
    // The margin of 0.6 of the diameter is a little more than the outer radius of 0.5, so a lamp
    // is not dropped while its edge still shows.
    if (!cv || MimoLimityKresleni(Kde, ax, ay, 0.6 * Prumer)) return;
    UniBarvaBgra(Kde, 14, nullptr, 0);
    const double r = Prumer / 4, R = Prumer / 2;
    // the inner circle takes the canvas's brush as it is: filled in the line colour by UniBarvaBgra
    cv->Brush.SetStyle(tUniBrush::bsSolid);
    cv->Ellipse(ax - r, ay + r, ax + r, ay - r);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    cv->Ellipse(ax - R, ay + R, ax + R, ay - R);
}

double tLampa::HowFar(double ax, double ay) { return CtverecVzdalenosti(ax, ay, X, Y); }

void tLampa::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    // Only the diameter is scaled here; the height keeps its value.
    Prumer *= aKoeficient;
}

uint16_t tLampa::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 8;
        info->KKat = 14;
        info->Info1 = QString::fromUtf8("Výška %1, průměr %2").arg(CisloInfa(Vyska), CisloInfa(Prumer));
    }
    return kKodLampa;
}

tKuzele3D KuzeleLampy(const tLampa& l) {
    tKuzele3D k;
    double spodek = 0;
    // The parts go from the ground up. A height of 4 and a diameter of 0.5 give a foot 1 high, a
    // post of radius 0.025 from 1 to 4 and a head 0.167 high on top, so the lamp ends above Vyska.
    // Below a height of 2 there is no foot and the post starts at 0.
    if (l.Vyska >= 2 && l.Spodek) {
        tKuzel3D c;
        // The foot takes at most a quarter of the height, so the post above it keeps a positive
        // length.
        c.Vyska = std::min(l.Vyska / 4, 1.0);
        c.rDolni = std::max(2 * l.Prumer / 7, 0.08);
        c.rHorni = 0.6 * c.rDolni;
        c.Barva = 4;
        spodek = c.Vyska;
        k.push_back(c);
    }
    tKuzel3D sloup;
    sloup.NadZemi = spodek;
    sloup.Vyska = l.Vyska - spodek;
    // The lower limits here and for the other parts keep thin lamps visible.
    sloup.rDolni = sloup.rHorni = std::max(l.Prumer / 20, 0.01);
    sloup.Barva = 7;
    k.push_back(sloup);
    tKuzel3D hlava;
    hlava.NadZemi = l.Vyska;
    hlava.Vyska = std::max(l.Prumer / 3, 0.1);
    hlava.rDolni = l.Prumer / 2;
    const bool parkova = l.Typ == 1;
    hlava.rHorni = parkova ? -1 : hlava.rDolni;
    hlava.Barva = parkova ? 15 : 6;
    k.push_back(hlava);
    return k;
}

void tLampa::Zobraz_GL(tPlatno& Kde) {
    // Tr is passed to ZemPodBodem3D before its height is used below, so this test has to stay
    // ahead of the translation.
    if (!JePruchodTeles(Kde) || !ZemPodBodem3D(Kde, X, Y, Tr)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    const auto uklid = qScopeGuard([] { glPopMatrix(); });
    glTranslated(X, Tr.Vyska + NadTerenem, -Y);
    const tKuzele3D k = KuzeleLampy(*this);
    DrawCylinderStack(Kde, int32_t(k.size()), k.data(), false);
}

void tLampa::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    Typ = s.ReadByte();
    // Old types count from 1: 2 becomes 1, and both 0 and 1 become 0. The test keeps 0 from
    // wrapping around.
    if (Typ != 0) --Typ;
    Vyska = StaraDelka(s, ii);
    Prumer = StaraDelka(s, ii);
    Spodek = s.ReadBool();
}

void tLampa::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    // The circle has the radius of the outer one in Zobraz, so the bounds cover the whole symbol
    // in the plan.
    Obalka.ZvetsiOKruh(X, Y, Prumer / 2);
}
