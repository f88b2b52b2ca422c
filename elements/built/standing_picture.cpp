/*
 * Shows one of the program's pictures upright in 3D and as a symbol on the plan. The element
 * stores just the picture's id; Zobraz_GL works out the viewing angles, asks JeViditelnyZeSmeru
 * and, on a pass, has NactiObrazek decode the file named by the installed list. The decoded
 * picture and the failure flag are a cache for that id: reading or assigning an element clears
 * both, and code that sets ObrazekInterniId directly has to call UvolniObrazek too.
 */
#include "elements/built/standing_picture.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/image_object.h"
#include "canvas/shape_drawing.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "elements/built/built_services.h"
#include "elements/built/point_elements.h"

namespace {
constexpr double kStupen = 180 / std::numbers::pi;
const iVestaveneObrazky kZadneObrazky;
// Never null, since the installer puts kZadneObrazky in place of nullptr; the getter dereferences
// it without a test.
const iVestaveneObrazky* gObrazky = &kZadneObrazky;
}  // namespace

const iVestaveneObrazky& VestaveneObrazky() { return *gObrazky; }
void InstalujVestaveneObrazky(const iVestaveneObrazky* aSeznam) { gObrazky = aSeznam ? aSeznam : &kZadneObrazky; }

tVlozenyObrazek3D::tVlozenyObrazek3D(tProjektZaklad* pr) : tPrvekPudorysu(pr) {}

tVlozenyObrazek3D::~tVlozenyObrazek3D() { UvolniObrazek(); }

void tVlozenyObrazek3D::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    // Get reads these fields in the same order; a field added here has to be read there at the
    // same place, or everything after it in the stream shifts.
    s.WriteDouble(Vyska);
    s.WriteDouble(Sirka);
    s.WriteBool(ZachovatProporce);
    s.WriteBool(PotlacitPudorysPriTisku);
    s.WriteBool(OtacetKPozorovateli);
    s.WriteDouble(NezobrazovatPresOdklon);
    s.WriteDouble(NadZemi);
    s.WriteInt32(ObrazekInterniId);
}

void tVlozenyObrazek3D::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    // a size the dialog would not take (negative, not a number, beyond any
    // element) takes the default, so the plan symbol and its envelope stay finite
    const tVlozenyObrazek3D v(nullptr);
    Vyska = ReadInRangeOr(s, v.Vyska, 0, kNejvetsiRozmerPrvku);
    Sirka = ReadInRangeOr(s, v.Sirka, 0, kNejvetsiRozmerPrvku);
    ZachovatProporce = s.ReadBool();
    PotlacitPudorysPriTisku = s.ReadBool();
    OtacetKPozorovateli = s.ReadBool();
    NezobrazovatPresOdklon = ReadInRangeOr(s, v.NezobrazovatPresOdklon, 0, kNejvetsiOdklonObrazku3D);
    NadZemi = ReadSizeOr(s, v.NadZemi);
    ObrazekInterniId = s.ReadInt32();
    UvolniObrazek();
}

void tVlozenyObrazek3D::Assign(const tObjektQv* source) {
    if (!source) return;
    tPrvekPudorysu::Assign(source);
    if (const auto* o = dynamic_cast<const tVlozenyObrazek3D*>(source)) {
        Vyska = o->Vyska, Sirka = o->Sirka, ZachovatProporce = o->ZachovatProporce;
        PotlacitPudorysPriTisku = o->PotlacitPudorysPriTisku, OtacetKPozorovateli = o->OtacetKPozorovateli;
        NezobrazovatPresOdklon = o->NezobrazovatPresOdklon, NadZemi = o->NadZemi;
        ObrazekInterniId = o->ObrazekInterniId;
    }
    UvolniObrazek();
}

void tVlozenyObrazek3D::UvolniObrazek() {
    NactenyObrazek.reset();
    ChybaPriNacitaniObrazku = false;
}

void tVlozenyObrazek3D::NactiObrazek() {
    if (NactenyObrazek || ChybaPriNacitaniObrazku) return;
    const QString soubor = VestaveneObrazky().NajdiPodleID(ObrazekInterniId);
    // An unknown id is not marked as a failure: the list is asked again at the next draw, so one
    // installed later takes effect.
    if (soubor.isEmpty()) return;
    try {
        auto o = std::make_unique<tObrazek>(soubor);
        // A bad file is marked once; otherwise each redraw would try to decode it again.
        if (o->Chyba() || !o->JePlatny()) {
            ChybaPriNacitaniObrazku = true;
            return;
        }
        // Converted while still held locally: if this throws, NactenyObrazek stays empty and the
        // catch marks the failure.
        o->PrevedNaBGRA();
        NactenyObrazek = std::move(o);
    } catch (...) {
        ChybaPriNacitaniObrazku = true;
    }
}

bool tVlozenyObrazek3D::JeViditelnyZeSmeru(double Odklon, double Sklon) const {
    // The pitch limit holds for turning pictures as well, and the sign does not matter: with the
    // default 50, a pitch of 60 or -60 hides the picture.
    if (std::fabs(Sklon) > NezobrazovatPresOdklon) return false;
    if (OtacetKPozorovateli) return true;
    return AngleBetweenDirections(Odklon / kStupen, 0) * kStupen <= NezobrazovatPresOdklon;
}

double tVlozenyObrazek3D::HowFar(double ax, double ay) { return CtverecVzdalenosti(ax, ay, X, Y); }

void tVlozenyObrazek3D::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    Sirka *= aKoeficient;
}

uint16_t tVlozenyObrazek3D::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 10;
        info->KKat = 69;
        info->Info1 = QString::fromUtf8("Šířka %1 m, výška %2 m, nad zemí %3 m")
                          .arg(CisloInfa(Sirka), CisloInfa(Vyska), CisloInfa(NadZemi));
        info->Info2 = QString::fromUtf8("Max. úhel pozorování %1°").arg(CisloInfa(NezobrazovatPresOdklon, 1));
    }
    return kKodVlozenyObrazek3D;
}

void tVlozenyObrazek3D::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    // Half the width covers the symbol's line at any angle, so the envelope need not follow Uhel.
    Obalka.ZvetsiOKruh(X, Y, Sirka / 2);
}

void tVlozenyObrazek3D::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || (PotlacitPudorysPriTisku && Kde.Tisk)) return;
    UniBarvaBgra(Kde, 69, nullptr, 0);
    // For a picture 1.2 m wide the dot has a radius of 0.2 m and the outer mark reaches 0.6 m from
    // the point.
    const double r = Sirka / 6, R = Sirka / 2;
    if (r > 0) {
        cv->Brush.SetStyle(tUniBrush::bsSolid);
        cv->Ellipse(ax - r, ay + r, ax + r, ay - r);
    }
    cv->Brush.SetStyle(tUniBrush::bsClear);
    if (R > 0) {
        if (OtacetKPozorovateli) {
            cv->XXPen.SetStyle(tRPen::psDash);
            // The canvas pen is shared with whatever is drawn next, so the dashes end with this
            // block.
            const auto plna = qScopeGuard([cv] { cv->XXPen.SetStyle(tRPen::psSolid); });
            cv->Ellipse(ax - R, ay + R, ax + R, ay - R);
        } else {
            const double u = Uhel + au;
            // Before turning, the line is the panel seen from above, and the arrow on the -y side
            // runs toward it from R to R / 2, showing the side to look from.
            double x1 = -R, y1 = 0, x2 = R, y2 = 0, x3 = 0, y3 = -R, x4 = 0, y4 = -R / 2;
            RotatePoint(x1, y1, u);
            RotatePoint(x2, y2, u);
            RotatePoint(x3, y3, u);
            RotatePoint(x4, y4, u);
            cv->Line(ax + x1, ay + y1, ax + x2, ay + y2);
            DrawArrowLine(Kde, ax + x3, ay + y3, ax + x4, ay + y4, 60, 0.3);
        }
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

void tVlozenyObrazek3D::Zobraz_GL(tPlatno& Kde) {
    if (Kde.Dratene3D_obrysy) return;
    const tPlatnoHodnoty3D& h = Kde.Hodnoty3D;
    double odklon = 0, sklon = 0, natoceni = Uhel * kStupen;
    if (h.Druh == tPlatnoHodnoty3D::tDruh::Perspektiva) {
        // The arguments are the vector from the picture to the view point turned by a quarter,
        // because a picture with Uhel 0 faces -y. A view point 5 m away on that side gives (5, 0),
        // so angle 0 and no deviation.
        const double smer = VectorAngle(Y - h.StredY, h.StredX - X);
        if (!OtacetKPozorovateli) odklon = (smer - Uhel) * kStupen;
        sklon = h.SklonPohledu;
        if (OtacetKPozorovateli) natoceni = smer * kStupen;
    } else {
        // Outside perspective one angle serves the whole view, wherever the picture stands.
        const double otoceni = std::atan2(h.Sin3D, h.Cos3D) * kStupen;
        if (!OtacetKPozorovateli) odklon = otoceni - Uhel * kStupen;
        sklon = h.Nadhled;
        if (OtacetKPozorovateli) natoceni = otoceni;
    }
    // Tested before loading, so a picture hidden by its angle is not decoded.
    if (!JeViditelnyZeSmeru(odklon, sklon)) return;
    NactiObrazek();
    if (!NactenyObrazek || ChybaPriNacitaniObrazku || !JePruchodTeles(Kde)) return;
    if (!ZemPodBodem3D(Kde, X, Y, Tr)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    const auto uklid = qScopeGuard([] {
        glPopMatrix();
        EnableTexturing(false);
    });
    // Plan y becomes -z and height runs along y; the turn below then goes around the picture's own
    // vertical axis.
    glTranslated(X, NadZemi + Tr.Vyska, -Y);
    if (Vyska > 0 && Sirka > 0) {
        glRotated(natoceni, 0, 1, 0);
        NactenyObrazek->glDrawSvisle(Sirka, Vyska);
    }
}
