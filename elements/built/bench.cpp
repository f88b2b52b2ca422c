/*
 * Turns one placing point, a turn and a set of sizes into a plan rectangle and a group of 3D
 * boxes, and moves those values to and from project files. Put and Get share one order of fields,
 * and Get's version tests step over what older files do not hold. Whatever sizes arrive, Zobraz_GL
 * limits the legs and the seat to the bench's own extent before it builds boxes from them. The
 * plan symbol, the envelope and the seat all use the same Delka by Sirka rectangle centred on the
 * point.
 */
#include "elements/built/bench.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/shape_drawing.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "document/import_info.h"
#include "elements/built/built_services.h"
#include "elements/built/point_elements.h"

namespace {

/// The box over the local rectangle (x1, y1)-(x2, y2) turned by uhel, from z1 to z2.
void Kvadr(tPlatno& Kde, double x1, double y1, double x2, double y2, double z1, double z2, double uhel, int32_t maska,
           bool oboustranna) {
    DrawPrism(Kde, x1, y1, x1, y2, x2, y2, x2, y1, true, z1, z2, z2, uhel, -1, -1, -1, maska, true, 0, oboustranna);
}

}  // namespace

// Both materials and the hatching are created here because Put, Get, Assign and the drawing
// methods dereference them without a test.
tLavicka::tLavicka(tProjektZaklad* pr)
    : tPrvekPudorysu(pr),
      MaterialSedatko(std::make_unique<tMaterial>()),
      MaterialNozicky(std::make_unique<tMaterial>()),
      Srafovani(std::make_unique<tSrafovaniVPudoryseObj>()) {
    MaterialSedatko->SetBarva(4, 0, 0);
    MaterialNozicky->SetBarva(8, 0, 0);
}

tLavicka::~tLavicka() = default;

// The order of the writes is the file format. A new field belongs at the end, with a version test
// of its own in Get.
void tLavicka::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Sirka);
    s.WriteDouble(Delka);
    s.WriteDouble(Vyska);
    s.WriteBool(Operatko);
    Srafovani->Put(s);
    MaterialSedatko->Put(s);
    MaterialNozicky->Put(s);
    for (double d : {OdsazeniNozicekSirka, OdsazeniNozicekDelka, NozickySirka, NozickyDelka, OperatkoTloustka,
                     SedatkoTloustka, OperatkoSpodek, OperatkoVrsek})
        s.WriteDouble(d);
}

void tLavicka::Get(tStream& s) {
    // The base part comes first, as in Put. The sizes then fall back on a freshly built bench, so
    // the initialisers in the header are the only place where defaults are kept.
    tPrvekPudorysu::Get(s);
    // a size that is not a number or beyond any such element takes its default
    const tLavicka vychozi(nullptr);
    Sirka = ReadSizeOr(s, vychozi.Sirka);
    Delka = ReadSizeOr(s, vychozi.Delka);
    Vyska = ReadSizeOr(s, vychozi.Vyska);
    Operatko = s.ReadBool();
    const uint16_t v = LoadedFileVersion();
    if (v >= 6083) Srafovani->Get(s);
    if (v >= 3632) {
        MaterialSedatko->Get(s);
        MaterialNozicky->Get(s);
    } else {
        // Files below 3632 hold a single colour byte, which goes to the seat. The legs have no
        // stored value there and get a fixed colour.
        MaterialSedatko->SetBarva(s.ReadByte(), 0, 0);
        MaterialNozicky->SetBarva(8, 0, 0);
    }
    // Files below 3641 end before these eight sizes, so the members keep the values they had
    // before the read. The list must name them in the order Put writes them.
    if (v >= 3641)
        for (double tLavicka::*d : {&tLavicka::OdsazeniNozicekSirka, &tLavicka::OdsazeniNozicekDelka,
                                    &tLavicka::NozickySirka, &tLavicka::NozickyDelka, &tLavicka::OperatkoTloustka,
                                    &tLavicka::SedatkoTloustka, &tLavicka::OperatkoSpodek, &tLavicka::OperatkoVrsek})
            this->*d = ReadSizeOr(s, vychozi.*d);
}

void tLavicka::Assign(const tObjektQv* source) {
    const auto* l = dynamic_cast<const tLavicka*>(source);
    // A null source or another kind of element leaves this bench wholly unchanged, since the base
    // is assigned only after the test.
    if (!l) return;
    tPrvekPudorysu::Assign(source);
    Sirka = l->Sirka, Delka = l->Delka, Vyska = l->Vyska, Operatko = l->Operatko;
    OdsazeniNozicekSirka = l->OdsazeniNozicekSirka, OdsazeniNozicekDelka = l->OdsazeniNozicekDelka;
    NozickySirka = l->NozickySirka, NozickyDelka = l->NozickyDelka;
    OperatkoTloustka = l->OperatkoTloustka, SedatkoTloustka = l->SedatkoTloustka;
    OperatkoSpodek = l->OperatkoSpodek, OperatkoVrsek = l->OperatkoVrsek;
    Srafovani->Assign(l->Srafovani.get());
    MaterialSedatko->Assign(l->MaterialSedatko.get());
    MaterialNozicky->Assign(l->MaterialNozicky.get());
}

void tLavicka::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    cv->Brush.SetStyle(tUniBrush::bsClear);
    UniBarvaBgra(Kde, 15, nullptr, 0);
    // The guard clears the brush on leaving, so a hatch brush does not carry over to whatever is
    // drawn next on the same canvas.
    const auto uklid = qScopeGuard([cv] { cv->Brush.SetStyle(tUniBrush::bsClear); });
    const std::vector<tVectorD2> b = ObdelnikKolem(ax, ay, Delka, Sirka, Uhel + au);
    if (SmiSrafovat(*Srafovani, Kde, Sel)) {
        VyplnSrafovanim(*Srafovani, Kde, b, this, Sel);
        cv->Brush.SetStyle(tUniBrush::bsClear);
    }
    KresliLomenou(*cv, b.data(), int32_t(b.size()));
    if (Operatko) {
        // The backrest shows as a line parallel to the long side, an eighth of the width inside
        // the edge. With Sirka 0.4 it runs 0.15 from the centre, while the edge lies at 0.2. Both
        // ends are turned about the centre together with the rectangle.
        double x1 = ax - 0.5 * Delka, y1 = ay - 0.375 * Sirka, x2 = ax + 0.5 * Delka, y2 = y1;
        RotatePointAround(ax, ay, x1, y1, Uhel + au);
        RotatePointAround(ax, ay, x2, y2, Uhel + au);
        cv->Line(x1, y1, x2, y2);
    }
}

double tLavicka::HowFar(double ax, double ay) { return CtverecVzdalenosti(ax, ay, X, Y); }

void tLavicka::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    // Only the plan sizes are scaled here; the height and the leg sizes stay. On a bench that has
    // become very small, the clamps in Zobraz_GL keep the legs within it.
    Sirka *= aKoeficient;
    Delka *= aKoeficient;
}

uint16_t tLavicka::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 8;
        info->KKat = 15;
        info->Info1 =
            QString::fromUtf8("Délka %1, šířka %2, výška %3").arg(CisloInfa(Delka), CisloInfa(Sirka), CisloInfa(Vyska));
    }
    return kKodLavicka;
}

void tLavicka::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde) || !ZemPodBodem3D(Kde, X, Y, Tr)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    // The guard also covers the early return for a bench without legs, so the matrix stack stays
    // balanced on each way out.
    const auto uklid = qScopeGuard([] {
        glPopMatrix();
        EnableTexturing(false);
    });
    glTranslated(X, NadTerenem, -Y);
    const double x0 = -Delka / 2, x1 = Delka / 2, y0 = -Sirka / 2, y1 = Sirka / 2;
    const double zS = Vyska + Tr.Vyska;
    // Thickness is limited first and the inset gets what is left of the half side, so opposite
    // legs cannot cross. With Delka 0.1 the half is 0.05: a leg of 0.03 stays, and an inset of
    // 0.15 shrinks to 0.02.
    const double nS = std::clamp(NozickySirka, 0.0, std::max(Sirka / 2, 0.0));
    const double nD = std::clamp(NozickyDelka, 0.0, std::max(Delka / 2, 0.0));
    const double oS = std::clamp(OdsazeniNozicekSirka, 0.0, std::max(Sirka / 2 - nS, 0.0));
    const double oD = std::clamp(OdsazeniNozicekDelka, 0.0, std::max(Delka / 2 - nD, 0.0));
    const double tO = OperatkoTloustka;
    const double tS = std::clamp(SedatkoTloustka, 0.0, std::max(Vyska, 0.0));
    const double bB = std::max(0.0, OperatkoSpodek), bT = std::max(OperatkoVrsek, bB);
    MaterialSedatko->mglPriprav(Kde);
    if (tS > 0)
        DrawPrism(Kde, x1, y0, x0, y0, x0, y1, x1, y1, true, zS - tS, zS, zS, Uhel, -1, -1, -1, 0, true, 0, false);
    if (Operatko && tO > 0 && bT > bB)
        DrawPrism(Kde, x0, y0 + tO, x1, y0 + tO, x1, y0, x0, y0, true, zS + bB, zS + bT, zS + bT, Uhel, -1, -1, -1, 0,
                  true, 0, false);
    EnableTexturing(false);
    if (nS <= 0 || nD <= 0) return;
    MaterialNozicky->mglPriprav(Kde);
    // A bench lifted by NadTerenem gets legs that end at the terrain height plus that lift,
    // because the matrix already contains it. Otherwise the legs go down to the terrain base.
    const double zaklad = NadTerenem != 0 ? Tr.Vyska : ZakladTerenu3D(Kde);
    const double xs[2][2] = {{x0 + oD, x0 + oD + nD}, {x1 - oD - nD, x1 - oD}};
    for (const auto& x : xs) {
        Kvadr(Kde, x[0], y1 - oS - nS, x[1], y1 - oS, zaklad, zS - tS, Uhel, kBokyHranolu, false);
        // With a backrest the rear legs stand just outside the seat's edge and rise to the
        // backrest's top, so they carry it. Without one they are inset like the front pair and
        // stop under the seat.
        if (Operatko)
            Kvadr(Kde, x[0], y0 - nS, x[1], y0, zaklad, zS + bT, Uhel, kBokyHranolu | kHranolVrch, false);
        else
            Kvadr(Kde, x[0], y0 + oS, x[1], y0 + oS + nS, zaklad, zS - tS, Uhel, kBokyHranolu | kHranolVrch, false);
    }
}

void tLavicka::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    Uhel = StaryUhel(s);
    // The old format holds half lengths, so a stored 1.0 becomes a Delka of 2.0.
    Delka = 2 * StaraDelka(s, ii);
    Sirka = 2 * StaraDelka(s, ii);
    Operatko = s.ReadBool();
    MaterialSedatko->SetBarva(s.ReadByte(), 0, 0);
    // Versions below 130 hold no height, and Vyska keeps its present value.
    if (ii.OpeningVer >= 130) Vyska = StaraDelka(s, ii);
}

void tLavicka::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tPrvekPudorysu::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury)
        tMaterial::PridejPouziteExtTextury({MaterialSedatko.get(), MaterialNozicky.get()}, *PouziteExtTextury);
}

void tLavicka::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    tObalka o;
    o.NastavObdelnikovouOtocenou_Stred(X, Y, Uhel, Delka, Sirka);
    Obalka.ZvetsiOObalku(o);
}
