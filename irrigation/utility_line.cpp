#include "irrigation/utility_line.h"

#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/patterned_line.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/drawing_settings.h"
#include "document/import_info.h"
#include "document/polyline_walker.h"
#include "document/project_base.h"
#include "document/project_settings.h"
#include "document/spatial_index.h"

tIngSite::tIngSite(tProjektZaklad* pr) : tLomenice(pr) { VratitVychoziTvar(); }

void tIngSite::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
    VytvorCaru(2, v, 0xF001);
}

void tIngSite::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteByte(Typ);
    s.WriteBool(Nadzemni);
    s.WriteBool(StdOchrPasmo);
    s.WriteDouble(OchrPasmo);
    s.WriteDouble(MeritkoCar);
}

void tIngSite::Get(tStream& s) {
    tLomenice::Get(s);
    // a kind the dialog does not offer (1 to 7), a band or line scale not a
    // number or beyond any line's, take the default
    const tIngSite vychozi(nullptr);
    const uint8_t typ = s.ReadByte();
    Typ = typ >= 1 && typ <= 7 ? typ : vychozi.Typ;
    Nadzemni = s.ReadBool();
    StdOchrPasmo = s.ReadBool();
    OchrPasmo = ReadSizeOr(s, vychozi.OchrPasmo);
    MeritkoCar = LoadedFileVersion() > 6071 ? ReadSizeOr(s, vychozi.MeritkoCar) : 1.0;
}

void tIngSite::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    Typ = ii.typ;
    if (ii.OpeningVer >= 210) Nadzemni = s.ReadBool();
}

void tIngSite::Assign(const tObjektQv* source) {
    if (!source) return;
    tLomenice::Assign(source);
    const auto* p = dynamic_cast<const tIngSite*>(source);
    if (!p) return;
    Typ = p->Typ, Nadzemni = p->Nadzemni, StdOchrPasmo = p->StdOchrPasmo, OchrPasmo = p->OchrPasmo;
    MeritkoCar = p->MeritkoCar;
}

int16_t tIngSite::Typ2Kategorie(int aTyp) {
    switch (aTyp) {
        case 2: return 27;
        case 3: return 28;
        case 4: return 29;
        case 5: return 30;
        case 6: return 31;
        case 7: return 67;
        default: return 26;
    }
}

QString tIngSite::NazevTypu(int aTyp) {
    static const char* const kNazvy[] = {"Vodovod",          "Kanalizace", "Plynovod",        "Elektrické vedení",
                                         "Sdělovací vedení", "Teplovod",   "Drenážní potrubí"};
    return aTyp >= 1 && aTyp <= 7 ? QString::fromUtf8(kNazvy[aTyp - 1]) : QString();
}

uint16_t tIngSite::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 6;
        info->KKat = Typ2Kategorie(Typ);
        info->Info1 =
            FormatCisla(QString::fromUtf8("délka %.2f m"), {const_cast<tIngSite*>(this)->SpocitejDelku(false)});
    }
    return kKodIngSite;
}

void tIngSite::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tLomenice::Changed(TypZmeny, dx, dy);
    if (TypZmeny == tTypZmeny::chZacinaMenit) return;
    ProbihaSmazani = TypZmeny == tTypZmeny::chMazani;
    tProjektZaklad* pr = DejProjekt();
    const tVykres* v = NastaveniVykresu(pr);
    if (!pr || !v || !v->OdlisitChybne) {
        // the plants keep faults of places this line no longer knows of
        fRamecKontroly.reset();
        return;
    }
    // Only the plants near where the line was at its last check and where
    // it is now can change; a line without either place checks the plan.
    tBoundingBox ted;
    const bool maRamec = tProstorovyIndex::RamecProPotkani(this, ted);
    if (maRamec && fRamecKontroly) {
        const tBoundingBox ramce[2] = {*fRamecKontroly, ted};
        fRamecKontroly = ted;
        pr->ZkontrolujPrvkyUPasem(ramce);
        return;
    }
    if (maRamec)
        fRamecKontroly = ted;
    else
        fRamecKontroly.reset();
    pr->ZkontrolujPrvkyProjektu();
}

// ---- the protective zone ----

void tIngSite::PripravBBox2D() {
    tLomenice::PripravBBox2D();
    // A zone of the standard width is reached by the plants' check growing
    // its search by the widest standard zone (the widths may change without
    // the lines hearing of it); a width of its own is held in the box.
    if (BBox2DState == tBoundingBoxState::bbsReady && !StdOchrPasmo && OchrPasmo > 0 && std::isfinite(OchrPasmo))
        BBox2D.Enlarge(float(OchrPasmo));
}

double tIngSite::OchrannePasmo(const tProjektZaklad* aProjekt) const {
    const tVykres* v = NastaveniVykresu(aProjekt);
    if (StdOchrPasmo && v) return v->OchrannaPasma.DejSirkuPasma(Typ);
    return OchrPasmo;
}

const std::vector<tBod>& tIngSite::BodyVPudorysu() const {
    thread_local std::vector<tBod> b;
    b.clear();
    if (fCary.empty()) return b;
    const double s = std::sin(Uhel), c = std::cos(Uhel);
    for (const tVrchol& v : fCary.front().Vrcholy) b.push_back({X + v.xx * c - v.yy * s, Y + v.xx * s + v.yy * c});
    return b;
}

bool tIngSite::PorusujeOchrannePasmo(tProjektZaklad* aProjekt, double x, double y) const {
    if (ProbihaSmazani) return false;
    const std::vector<tBod>& b = BodyVPudorysu();
    if (b.size() < 2) return false;
    const double w = OchrannePasmo(aProjekt);
    for (size_t i = 0; i + 1 < b.size(); ++i) {
        const double d =
            std::abs(DistancePointToSegment(b[i].xx, b[i].yy, b[i + 1].xx, b[i + 1].yy, x, y, kSegmentBothEnds));
        if (d <= w) return true;
    }
    return false;
}

bool tIngSite::PorusujeOchrannePasmo(tProjektZaklad* aProjekt, const std::vector<tBod>& aCara) const {
    if (ProbihaSmazani) return false;
    const std::vector<tBod>& b = BodyVPudorysu();
    if (b.size() < 2) return false;
    const double w = OchrannePasmo(aProjekt);
    for (size_t i = 0; i + 1 < b.size(); ++i)
        for (size_t j = 0; j + 1 < aCara.size(); ++j)
            if (DistanceSegmentToSegment(b[i].xx, b[i].yy, b[i + 1].xx, b[i + 1].yy, aCara[j].xx, aCara[j].yy,
                                         aCara[j + 1].xx, aCara[j + 1].yy) <= w)
                return true;
    return false;
}

// ---- drawing ----

namespace {

struct tKresleniSite {
    tUniCanvas* cv;
    uint8_t Typ;
    bool Nadzemni;
};

void Cara(tPlatno* Kde, void*, int, double x1, double y1, double x2, double y2) {
    Kde->UniCanvas->Line(x1, y1, x2, y2);
}

void Oblouk(tPlatno& Kde, double x0, double y0, double cx, double cy, double ex, double ey) {
    FlattenQuadraticBezier(&Kde, nullptr, 0, x0, y0, cx, cy, ex, ey, Kde.BezierNLQ1, Cara);
}

void Usek(tPlatno* Kde, void* Ctx, int n, double x1, double y1, double x2, double y2) {
    const auto& k = *static_cast<const tKresleniSite*>(Ctx);
    tUniCanvas& cv = *k.cv;
    const double dx = x2 - x1, dy = y2 - y1;
    const bool znacka = n >= 0 && (k.Nadzemni ? n % 8 == 3 : n % 6 == 3);
    if (!znacka || k.Typ == 7 || k.Typ < 1 || k.Typ > 7) {
        cv.Line(x1, y1, x2, y2);
        return;
    }
    auto sipka = [&] {
        const tVectorD2 b[3] = {
            {x2 - dx / 5 + dy / 5, y2 - dy / 5 - dx / 5}, {x2, y2}, {x2 - dx / 5 - dy / 5, y2 - dy / 5 + dx / 5}};
        cv.PolyLine(b, 3);
    };
    switch (k.Typ) {
        case 1:
            cv.Line(x1, y1, x2, y2);
            sipka();
            break;
        case 2:
            cv.Line(x1, y1, x2, y2);
            Oblouk(*Kde, x2 + dx / 5 + dy / 5, y2 + dy / 5 - dx / 5, x2 + dy / 5, y2 - dx / 5, x2, y2);
            Oblouk(*Kde, x2, y2, x2 - dy / 5, y2 + dx / 5, x2 + dx / 5 - dy / 5, y2 + dy / 5 + dx / 5);
            break;
        case 3: {
            const tVectorD2 b[6] = {{x1, y1},
                                    {x1 + dx / 3, y1 + dy / 3},
                                    {x1 + dx / 3 + dy / 3, y1 + dy / 3 - dx / 3},
                                    {x1 + 2 * dx / 3 + dy / 3, y1 + 2 * dy / 3 - dx / 3},
                                    {x1 + 2 * dx / 3, y1 + 2 * dy / 3},
                                    {x2, y2}};
            cv.PolyLine(b, 6);
            break;
        }
        case 4: {
            const tVectorD2 b[5] = {{x1, y1},
                                    {x1 + dx / 3, y1 + dy / 3},
                                    {x1 + dx / 3 + dy / 3, y1 + dy / 3 - dx / 3},
                                    {x1 + 2 * dx / 3, y1 + 2 * dy / 3},
                                    {x2, y2}};
            cv.PolyLine(b, 5);
            sipka();
            break;
        }
        case 5:
            Oblouk(*Kde, x1, y1, x1 + dx / 4 + dy / 4, y1 + dy / 4 - dx / 4, x1 + dx / 2, y1 + dy / 2);
            Oblouk(*Kde, x1 + dx / 2, y1 + dy / 2, x1 + 3 * dx / 4 - dy / 4, y1 + 3 * dy / 4 + dx / 4, x2, y2);
            break;
        case 6: {
            cv.Line(x1, y1, x2, y2);
            const double xm = x1 + dx / 2, ym = y1 + dy / 2;
            cv.Line(xm + dy / 4, ym - dx / 4, xm - dy / 4, ym + dx / 4);
            break;
        }
        default: cv.Line(x1, y1, x2, y2); break;
    }
}

}  // namespace

void tIngSite::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || fCary.empty()) return;
    const double A = Uhel + au;
    UniBarvaBgra(Kde, Typ2Kategorie(Typ), nullptr, 0);
    const tVrcholyCary& v = fCary.front().Vrcholy;
    if (!v.empty()) {
        tKresleniSite k{cv, Typ, Nadzemni};
        tVlnLine w;
        const double s = std::sin(A), c = std::cos(A);
        auto bod = [&](const tVrchol& p) { return tBod{ax + p.xx * c - p.yy * s, ay + p.xx * s + p.yy * c}; };
        const tBod z = bod(v.front());
        w.Init(&Kde, true, z.xx, z.yy, Usek, nullptr, false, !Nadzemni, true, 0.7 * std::clamp(MeritkoCar, 0.1, 1000.0),
               int32_t(v.size()) - 1, &k);
        for (size_t i = 1; i < v.size(); ++i) {
            const tBod b = bod(v[i]);
            w.LineTo(b.xx, b.yy);
        }
    }
    const tVykres* vykres = NastaveniVykresu(Kde.Projekt);
    if (vykres && vykres->OchrannaPasma.ZobrazitOchrannaPasma) {
        const double pasmo = OchrannePasmo(Kde.Projekt);
        cv->XXPen.SetStyle(tRPen::psDash);
        cv->Brush.SetStyle(tUniBrush::bsClear);
        for (double o : {pasmo, -pasmo})
            WalkPolyline(&Kde, nullptr, 0, ax, ay, A, int(v.size()), v.data(), fCary.front().tCary, o, false, true,
                         LineSegmentToCanvas, 0);
        cv->XXPen.SetStyle(tRPen::psSolid);
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
