/*
 * Implements the shared behaviour of elements that have a position, an angle and a line style. Put
 * and Get define the stored layout, with Get branching on the version of the loaded file. Moving,
 * rotating and aligning all change only X, Y and Uhel, while drawing applies the offset and angle
 * its caller passes. The PevnyUhel bit of Param is checked wherever an angle is set, turned or
 * used for the vertex markers.
 */
#include "document/plan_element.h"

#include <QScopeGuard>
#include <cmath>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/import_info.h"

tPrvekPudorysu::tPrvekPudorysu(tProjektZaklad* pr) : tObjektQv(pr) { NastavCaruKategorie(); }

tPrvekPudorysu::tPrvekPudorysu(tKeCteni k) : tObjektQv(k) { NastavCaruKategorie(); }

// These are category markers, not a concrete style. Both constructors set them, so an element made
// for reading starts the same as a new one.
void tPrvekPudorysu::NastavCaruKategorie() {
    CaraBgra.BarvaBgra = kBarvaKategorie;
    CaraBgra.TypCary = kTypCaryKategorie;
    CaraBgra.TypCaryMeritko = 1.0f;
    CaraBgra.Tloustka = kTloustkaKategorie;
}

void tPrvekPudorysu::SetU(double aUhel) {
    if (!(Param() & tParam::PevnyUhel)) Uhel = aUhel;
}

void tPrvekPudorysu::Put(tStream& s) const {
    tObjektQv::Put(s);
    s.WriteDouble(X);
    s.WriteDouble(Y);
    s.WriteDouble(Uhel);
    CaraBgra.Put(s);
    s.WriteDouble(Base);
    s.WriteDouble(NadTerenem);
    s.WriteSingle(Kryti);
}

void tPrvekPudorysu::Get(tStream& s) {
    tObjektQv::Get(s);
    // A position off every plan is a damaged record; an angle, a height or a
    // coverage that is not a number takes its default.
    const uint16_t verze = LoadedFileVersion();  // asked once: every element of a project comes here
    // The lambdas are generic so that the same reads serve both the stream and the fixed-field
    // reader below.
    const auto poloha = [this](auto& r) {
        X = CheckedCoordinate(r.ReadDouble());
        Y = CheckedCoordinate(r.ReadDouble());
        Uhel = FiniteOr(r.ReadDouble(), 0, 1e6);
    };
    // Each field is read only from files new enough to hold it; otherwise the member keeps its
    // default. Version 4000 has both heights but no coverage, so Kryti stays 1.
    const auto vysky = [this, verze](auto& r) {
        if (verze > 268) Base = FiniteOr(r.ReadDouble(), 0, kNejvetsiSouradnice);
        if (verze > 3610) NadTerenem = FiniteOr(r.ReadDouble(), 0, kNejvetsiSouradnice);
        if (verze > 6053) Kryti = float(FiniteOr(r.ReadSingle(), 1, 1e6));
    };
    if (verze >= 6090) {  // the current layout: its fixed fields at once
        // The size is three doubles, the line style, two doubles and a float. It has to match the
        // reads inside and the order in Put; a new field changes all three. From 6090 on every
        // version test in vysky holds, so the size is constant.
        CtiPevnaPole(s, 3 * 8 + tCaraBgra::kVelikostVSouboru + 2 * 8 + 4, [&](auto& r) {
            poloha(r);
            CaraBgra.CtiSoucasnyTvar(r);
            vysky(r);
        });
        return;
    }
    poloha(s);
    CaraBgra.Get(s);
    vysky(s);
}

bool tPrvekPudorysu::JeVlozeniPovoleno(tTypOkna aTypOkna) const {
    return aTypOkna == tTypOkna::toPudorys || aTypOkna == tTypOkna::toRozvrzeniTisku;
}

void tPrvekPudorysu::Assign(const tObjektQv* source) {
    if (!source) return;
    tObjektQv::Assign(source);
    const auto* p = dynamic_cast<const tPrvekPudorysu*>(source);
    // For a source of another kind the root's part has already been copied and the fields below
    // stay unchanged.
    if (!p) return;  // callers copy an element of the same kind
    X = p->X;
    Y = p->Y;
    Uhel = p->Uhel;
    CaraBgra = p->CaraBgra;
    Base = p->Base;
    NadTerenem = p->NadTerenem;
    Kryti = p->Kryti;
}

void tPrvekPudorysu::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    const bool vyhlazovani = cv->VyhlazovaniVypnout();
    // Restores the previous anti-aliasing on every way out, including the early return below.
    const auto obnova = qScopeGuard([cv, vyhlazovani] { cv->VyhlazovaniNastavit(vyhlazovani); });
    const int param = Param();
    if (!(param & tParam::EditovatelneVrcholy)) return;
    const double a = (param & tParam::PevnyUhel) ? 0 : au;
    for (int16_t c = 0; c < DejPocetCar(); ++c)
        for (int32_t i = 0; i < DejPocetBodu(c); ++i) ZobrazBodCary(Kde, c, i, ax, ay, a);
}

void tPrvekPudorysu::XXRotate(double RotSx, double RotSy, double RotUhel, bool Absolutne) {
    RotatePointAround(RotSx, RotSy, X, Y, RotUhel);
    if (Param() & tParam::PevnyUhel) return;
    Uhel = Absolutne ? RotUhel : Uhel + RotUhel;
    const double dvePi = 2 * M_PI;
    // Drops whole turns in one step when the angle is far out, leaving it between -2pi and 2pi;
    // the single correction below then finishes. An angle of 5pi is 2.5 turns, keeps 0.5 and
    // becomes pi, and -pi/2 becomes 3pi/2.
    if (Uhel < -dvePi || Uhel >= 2 * dvePi) {
        const double q = Uhel / dvePi;
        Uhel = (q - std::trunc(q)) * dvePi;
    }
    if (Uhel < 0)
        Uhel += dvePi;
    else if (Uhel >= dvePi)
        Uhel -= dvePi;
}

void tPrvekPudorysu::ZarovnejPrvekVRozvrzeni(bool aZarovnatVlevo, bool aZarovnatVodorovneNaStred,
                                             bool aZarovnatVpravo, bool aZarovnatNahoru,
                                             bool aZarovnatSvisleNaStred, bool aZarovnatDolu,
                                             double aOkrajVodorovne, double aOkrajSvisle, double CilX1,
                                             double CilY1, double CilX2, double CilY2) {
    if (!(aZarovnatVlevo || aZarovnatVodorovneNaStred || aZarovnatVpravo || aZarovnatNahoru ||
          aZarovnatSvisleNaStred || aZarovnatDolu))
        return;
    // The envelope has to be brought up to date before its corners are used.
    PripravObalku();
    const tObalka& o = Obalka;
    if (CilX1 > CilX2) std::swap(CilX1, CilX2);
    if (CilY1 > CilY2) std::swap(CilY1, CilY2);
    double dx = 0, dy = 0;
    // When several flags of one axis are set, the first tested wins: left, centre, right, then
    // top, centre, bottom. With a target of 0 to 100, a margin of 5 and an envelope of 20 to 40,
    // dx is -15 for left, 20 for centre and 55 for right.
    if (aZarovnatVlevo)
        dx = CilX1 + aOkrajVodorovne - o.x1;
    else if (aZarovnatVodorovneNaStred)
        dx = (CilX1 + CilX2 - o.x1 - o.x2) / 2;
    else if (aZarovnatVpravo)
        dx = CilX2 - aOkrajVodorovne - o.x2;
    // The y axis points up, so the top edge is the larger y and its margin is subtracted.
    if (aZarovnatNahoru)
        dy = CilY2 - aOkrajSvisle - o.y2;
    else if (aZarovnatSvisleNaStred)
        dy = (CilY1 + CilY2 - o.y1 - o.y2) / 2;
    else if (aZarovnatDolu)
        dy = CilY1 + aOkrajSvisle - o.y1;
    if (std::fabs(dx) <= 1e-6 && std::fabs(dy) <= 1e-6) return;
    // The shift is measured on the envelope but added to the position, which need not be a corner
    // of the envelope.
    Move(GetX() + dx, GetY() + dy);
}

void tPrvekPudorysu::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    s.RequireBytes(8);
    SetIdPrvku(s.ReadUInt16());
    Vrstva = s.ReadByte();
    s.Skip(2);
    X = ii.Souradnice(s.ReadInt16());
    Y = -ii.Souradnice(s.ReadInt16());  // the old y axis pointed down
}

void tPrvekPudorysu::NakresliStdCaru(tPlatno& Kde, int16_t cara, double ax, double ay, double au) {
    const int32_t n = DejPocetBodu(cara);
    if (n < 2 || !Kde.UniCanvas) return;
    // Vertices are turned by the element's angle plus au and then shifted by ax and ay. X and Y
    // are not added here, so the caller's offset has to include the position.
    const double u = Uhel + au, c = std::cos(u), s = std::sin(u);
    std::vector<tVectorD2> body;
    body.reserve(size_t(n) + 1);
    auto pridej = [&](int32_t i) {
        const tVrchol v = DejBodCary(cara, i).v;
        body.push_back({c * v.xx - s * v.yy + ax, s * v.xx + c * v.yy + ay});
    };
    // Starting from the last vertex closes the outline: four vertices give 3, 0, 1, 2, 3, which is
    // the n + 1 points reserved.
    pridej(n - 1);
    for (int32_t i = 0; i < n; ++i) pridej(i);
    Kde.UniCanvas->PolyLine(body.data(), int(body.size()));
}
