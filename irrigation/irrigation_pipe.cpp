/*
 * Draws, measures, labels and stores a pipe whose ends may sit on sprinklers or couplings. The
 * stored vertices and the ids in Propojeni are kept apart: DejUpraveneVrcholy joins them each time
 * the pipe is drawn or measured, so a connected end follows its element without a stored vertex
 * changing. Changes arrive through Changed, which lets OpravNapojeni compare each end with the
 * elements around it and reconnect or free it. The label's leader is presented as one extra line
 * after the polyline's own, so the point methods split on JeCaraPopisku before they reach the base
 * class.
 */
#include "irrigation/irrigation_pipe.h"

#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/element_list.h"
#include "document/irrigation_labelling.h"
#include "document/polyline_walker.h"
#include "document/project_base.h"
#include "irrigation/connectable_element.h"
#include "irrigation/coupling.h"
#include "irrigation/irrigation_labels.h"
#include "irrigation/sprinkler.h"

tZavlahaPotrubi0::tZavlahaPotrubi0(tProjektZaklad* pr) : tLomenice(pr) { VratitVychoziTvar(); }

void tZavlahaPotrubi0::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
    VytvorCaru(2, v, 0xF003);
}

// Get reads the fields back in exactly this order. A new field belongs at the end, with a version
// test in Get, or older files would be read out of step.
void tZavlahaPotrubi0::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(PrumerPotrubi);
    s.WriteInt32(Propojeni[0]);
    s.WriteInt32(Propojeni[1]);
    WriteStringToStream(s, Sekce);
    Kota.Put(s);
    s.WriteBool(VynesenaKota);
    s.WriteBool(PotlacitKotu);
    s.WriteBool(Neprichytavat[0]);
    s.WriteBool(Neprichytavat[1]);
}

void tZavlahaPotrubi0::Get(tStream& s) {
    tLomenice::Get(s);
    const uint16_t v = LoadedFileVersion();
    PrumerPotrubi = ReadSizeOr(s, kVychoziPrumerPotrubi);  // not a number or absurd: the default
    Propojeni[0] = s.ReadInt32();
    Propojeni[1] = s.ReadInt32();
    // For older files the test skips the read itself, because the section is not in their stream
    // and reading it would shift every later field.
    Sekce = v > 4102 ? ReadStringFromStream(s, LoadedFileHasAnsiStrings()) : QString();
    // The label fields are reset before the version test, so an object that is loaded again does
    // not keep its previous label when the file has none.
    Kota = tKota();
    VynesenaKota = true;
    PotlacitKotu = false;
    if (v > 4106) {
        Kota.Get(s);
        VynesenaKota = s.ReadBool();
        PotlacitKotu = s.ReadBool();
    }
    Neprichytavat[0] = Neprichytavat[1] = false;
    if (v > 6100) {
        Neprichytavat[0] = s.ReadBool();
        Neprichytavat[1] = s.ReadBool();
    }
}

void tZavlahaPotrubi0::Assign(const tObjektQv* source) {
    if (!source) return;
    // The vertices too: every copy of an element writes its source's record.
    tLomenice::Assign(source);
    // A source that is not a pipe has already given its polyline at this point, and the pipe's own
    // fields keep their values.
    const auto* p = dynamic_cast<const tZavlahaPotrubi0*>(source);
    if (!p) return;
    PrumerPotrubi = p->PrumerPotrubi;
    Sekce = p->Sekce;
    Kota = p->Kota;
    VynesenaKota = p->VynesenaKota;
    PotlacitKotu = p->PotlacitKotu;
    Neprichytavat[0] = p->Neprichytavat[0];
    Neprichytavat[1] = p->Neprichytavat[1];
}

void tZavlahaPotrubi0::PrecislujPodle(const tPrecislovaniId& aMapa) {
    tLomenice::PrecislujPodle(aMapa);
    // The ends follow a renumbered element, so a pipe never points to an old id.
    for (int32_t& p : Propojeni) p = NoveId(aMapa, p);
}

// ---- the label line ----

int16_t tZavlahaPotrubi0::DejPocetCar() const { return int16_t(PocetVlastnichCar() + (MaCaruPopisku() ? 1 : 0)); }

int32_t tZavlahaPotrubi0::DejPocetBodu(int16_t cara) const {
    return JeCaraPopisku(cara) ? 2 : tLomenice::DejPocetBodu(cara);
}

tBodCary tZavlahaPotrubi0::DejBodCary(int16_t cara, int32_t poradi) const {
    if (!JeCaraPopisku(cara)) return tLomenice::DejBodCary(cara, poradi);
    // Kota is held relative to the stored first vertex. With that vertex at (0, -1.5) and Kota.x1,
    // y1 at (1, 2), point 0 of the leader is reported at (1, 0.5).
    const tBod z = DejRelSouradniceKonce(0);
    tBodCary b;
    b.kat = 1;
    b.v = poradi == 0 ? tVrchol{Kota.x1 + z.xx, Kota.y1 + z.yy, 0} : tVrchol{Kota.x2 + z.xx, Kota.y2 + z.yy, 0};
    return b;
}

void tZavlahaPotrubi0::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState,
                                   const tVrchol& NewV) {
    if (!JeCaraPopisku(Cara)) {
        tLomenice::ZmenBodCary(Cara, Poradi, ShiftState, NewV);
        return;
    }
    // The reverse of DejBodCary: the first vertex is subtracted again, so the leader keeps its
    // offset when that vertex moves.
    const tBod z = DejRelSouradniceKonce(0);
    const double x = NewV.xx - z.xx, y = NewV.yy - z.yy;
    double& tx = Poradi == 0 ? Kota.x1 : Kota.x2;
    double& ty = Poradi == 0 ? Kota.y1 : Kota.y2;
    tx = x;
    ty = y;
    // With Shift the call gets the origin, the point just placed and the other leader end. x and y
    // are constants, so the other end is all that the call could change.
    if (ShiftState & Qt::ShiftModifier) {
        if (Poradi == 0)
            AlignPointToDirection(0, 0, x, y, Kota.x2, Kota.y2);
        else
            AlignPointToDirection(0, 0, x, y, Kota.x1, Kota.y1);
    }
}

int32_t tZavlahaPotrubi0::DejTypCary(int16_t Cara) const {
    return JeCaraPopisku(Cara) ? 0x4A01 : tLomenice::DejTypCary(Cara);
}

// ---- ends and connections ----

tBod tZavlahaPotrubi0::DejRelSouradniceKonce(int aKonec) const {
    // A pipe without vertices yields a default point instead of reading an empty list, so callers
    // need no check of their own. Any aKonec other than 0 means the last vertex.
    if (fCary.empty() || fCary.front().Vrcholy.empty()) return {};
    const tVrchol& v = aKonec == 0 ? fCary.front().Vrcholy.front() : fCary.front().Vrcholy.back();
    return {v.xx, v.yy};
}

// Turned by the pipe's angle first, then moved to its position. The result comes from the stored
// vertex, so the snapping tests judge where the user left the end and not where a connection draws
// it.
tBod tZavlahaPotrubi0::DejAbsSouradniceKonce(int aKonec) const {
    tBod b = DejRelSouradniceKonce(aKonec);
    RotatePoint(b.xx, b.yy, Uhel);
    return {b.xx + X, b.yy + Y};
}

std::vector<tVrchol> tZavlahaPotrubi0::DejUpraveneVrcholy(double ax, double ay, double au) const {
    if (fCary.empty() || fCary.front().Vrcholy.empty()) return {};
    std::vector<tVrchol> v(fCary.front().Vrcholy.begin(), fCary.front().Vrcholy.end());
    // Without a parent list the ids cannot be looked up, and the stored vertices are returned as
    // they are.
    const tPrvky* rodic = Rodic();
    for (int k = 0; k < 2 && rodic; ++k) {
        if (Propojeni[k] <= 0) continue;
        const tObjektQv* p = rodic->NajdiPrvek(Propojeni[k]);
        // An id whose element is no longer in the list leaves the stored vertex in place until
        // OpravNapojeni clears the id.
        if (!p) continue;
        // The element's position is taken relative to the drawing point and turned back by the
        // full drawing angle, because the caller turns the vertices forward again. For an unturned
        // pipe drawn at (10, 5) and an element at (12, 9), the end vertex becomes (2, 4).
        double x = p->GetX() - ax, y = p->GetY() - ay;
        RotatePoint(x, y, -(Uhel + au));
        tVrchol& w = k == 0 ? v.front() : v.back();
        w.xx = x;
        w.yy = y;
    }
    return v;
}

bool tZavlahaPotrubi0::PripojKNapojovanemuPrvku(int aKonec, const tZavlahaNapojovanyPrvek0* aPrvek) const {
    if (!aPrvek || Neprichytavat[aKonec & 1]) return false;
    // Squared distances are compared, which needs no root, and the limit itself counts as within
    // reach: for a reach of 0.5 a squared distance of 0.25 still connects.
    const tBod b = DejAbsSouradniceKonce(aKonec);
    const double dx = b.xx - aPrvek->X, dy = b.yy - aPrvek->Y;
    return dx * dx + dy * dy <= aPrvek->Dosah * aPrvek->Dosah;
}

double tZavlahaPotrubi0::SpocitejDelku(bool) {
    if (fCary.empty()) return 0;
    // The pipe's own position and no extra turn give the vertices in its own frame, where
    // connected ends already lie on their elements. The length therefore changes when a connected
    // element moves, even if the pipe was not edited.
    const std::vector<tVrchol> v = DejUpraveneVrcholy(X, Y, 0);
    tVypocetDelky d;
    d.Neuzavirat = true;
    WalkPolyline(nullptr, &d, 0, 0, 0, 0, int(v.size()), v.data(), fCary.front().tCary, 0, false, false,
                 LineSegmentToLength, 0);
    return d.DEJDELKU();
}

void tZavlahaPotrubi0::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tLomenice::Changed(TypZmeny, dx, dy);
    // An inserted pipe starts with free ends, so the search that follows in the derived class
    // looks for neighbours afresh instead of relying on ids brought along.
    if (TypZmeny == tTypZmeny::chVlozil) Propojeni[0] = Propojeni[1] = 0;
}

QString tZavlahaPotrubi0::TextPopisku() {
    const tProjektZaklad* pr = DejProjekt();
    const tOznaceniZavlah* o = pr ? pr->OznaceniZavlahProjektu() : nullptr;
    if (!o) return {};
    QStringList casti;
    // With section A, diameter 0.75 and length 12.34 and all three parts switched on, the text is
    // A: 0,75", 12,3 m. A diameter of zero or less is left out, and a section on its own stands
    // without the colon.
    if (o->PotrubiPrumer && PrumerPotrubi > 0) casti << CisloPopisku(PrumerPotrubi) + QLatin1Char('"');
    if (o->PotrubiDelka) casti << FormatCisla(QStringLiteral("%.1n m"), {SpocitejDelku(false)});
    QString t = casti.join(QStringLiteral(", "));
    if (o->PotrubiSekce && !Sekce.isEmpty()) t = t.isEmpty() ? Sekce : Sekce + QStringLiteral(": ") + t;
    return t;
}

void tZavlahaPotrubi0::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    const double A = Uhel + au;
    const tOznaceniZavlah* o = Kde.Projekt ? Kde.Projekt->OznaceniZavlahProjektu() : nullptr;
    const tCaraBgra cara = o ? o->SekceZavlahCara(Sekce) : tCaraBgra();
    // The section's line style is handed over only when the project has labelling settings;
    // otherwise a null pointer goes in its place.
    UniBarvaBgra(Kde, 65, o ? &cara : nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    const std::vector<tVrchol> v = DejUpraveneVrcholy(ax, ay, au);
    if (!v.empty())
        WalkPolyline(&Kde, nullptr, 0, ax, ay, A, int(v.size()), v.data(), fCary.front().tCary, 0, false, true,
                     LineSegmentToCanvas, 0);
    // For a selected pipe a faint line joins each connected end, as drawn, to its stored vertex,
    // so the user sees where the end would return if freed. Both points are turned by the drawing
    // angle, as the polyline is.
    if (Sel && !v.empty()) {
        const float puvodni = cv->Opacity();
        cv->SetOpacity(0.25f);
        for (int k = 0; k < 2; ++k) {
            if (Propojeni[k] <= 0) continue;
            double x1 = (k == 0 ? v.front() : v.back()).xx, y1 = (k == 0 ? v.front() : v.back()).yy;
            tBod z = DejRelSouradniceKonce(k);
            RotatePoint(x1, y1, A);
            RotatePoint(z.xx, z.yy, A);
            cv->Line(ax + x1, ay + y1, ax + z.xx, ay + z.yy);
        }
        // The previous opacity comes back before the label and the selection marks are drawn, or
        // they would be faint too.
        cv->SetOpacity(puvodni);
    }
    if (!PotlacitKotu && o && o->PotrubiPopisky()) {
        // The base point is the stored first vertex, the same one DejBodCary adds to Kota, so the
        // drawn leader and its editable points agree even when that end is connected elsewhere.
        const tBod z = DejRelSouradniceKonce(0);
        DrawIrrigationLabel(Kde, Kota, VynesenaKota, ax, ay, ax + z.xx, ay + z.yy, A, TextPopisku(), Sel);
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// ------------------------------------------------------------ the pipe

uint16_t tZavlahaPotrubi::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 14;
        info->KKat = 65;
        info->Info1 = FormatCisla(QString::fromUtf8("Průměr potrubí: %n\""), {PrumerPotrubi});
        // SpocitejDelku is not declared const, so this const method has to cast to call it.
        info->Info2 =
            FormatCisla(QString::fromUtf8("délka %.2f m"), {const_cast<tZavlahaPotrubi*>(this)->SpocitejDelku(false)});
    }
    return kKodZavlahaPotrubi;
}

void tZavlahaPotrubi::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    // The base call comes first because it clears the ids of an inserted pipe, which OpravNapojeni
    // then reads. For a deletion the last argument is false, so both ends are released from their
    // elements.
    tZavlahaPotrubi0::Changed(TypZmeny, dx, dy);
    if (TypZmeny != tTypZmeny::chNovy && TypZmeny != tTypZmeny::chZacinaMenit)
        OpravNapojeni(0, 1, TypZmeny != tTypZmeny::chMazani);
}

void tZavlahaPotrubi::OpravNapojeni(int Konec1, int Konec2, bool SmiPripojit) {
    tPrvky* rodic = Rodic();
    if (!rodic) return;
    tProjektZaklad* pr = DejProjekt();
    // A pipe with fewer than two vertices has no two ends to connect; with the search off, its
    // existing connections are released below.
    const bool hledat = SmiPripojit && !fCary.empty() && fCary.front().PocetVrcholu() > 1;
    bool zmena = false;
    for (int i = Konec1; i <= Konec2; ++i) {
        tObjektQv* soucasny = Propojeni[i] > 0 ? rodic->NajdiPrvek(Propojeni[i]) : nullptr;
        tZavlahaNapojovanyPrvek0* kandidat = nullptr;
        if (hledat && !Neprichytavat[i]) {
            // The nearest sprinkler or coupling whose reach holds the end (the
            // same rule as theirs); a sprinkler wins a tie, then list order.
            const tBod b = DejAbsSouradniceKonce(i);
            double nejlepsi = 0;
            int nejlepsiDruh = 2;
            // The boxes of sprinklers and couplings hold their reach: the
            // index answers the few whose reach may hold the end.
            const std::vector<int32_t> blizke =
                rodic->NajdiVOblasti(OkoliPrichyceni(b.xx, b.yy, 0), &JeNapojovanyPrvek);
            for (const int32_t k : blizke) {
                auto* n = dynamic_cast<tZavlahaNapojovanyPrvek0*>(rodic->Items(k));
                // A hidden element is no candidate, so an end connected to one is freed or moves
                // to a visible neighbour at the next repair.
                if (!n || (pr && !n->JeViditelny(pr, nullptr))) continue;
                const int druh = dynamic_cast<tZavlahaPostrikovac*>(n) ? 0 : dynamic_cast<tZavlahaSpojka*>(n) ? 1 : 2;
                if (druh == 2) continue;
                // HowFar is compared with the reach squared and so is a squared distance, like the
                // one in PripojKNapojovanemuPrvku.
                const double d = n->HowFar(b.xx, b.yy);
                if (d > n->Dosah * n->Dosah) continue;
                if (!kandidat || d < nejlepsi || (d == nejlepsi && druh < nejlepsiDruh)) {
                    kandidat = n;
                    nejlepsi = d;
                    nejlepsiDruh = druh;
                }
            }
        }
        // Nothing to do when the end keeps its element, or is free and stays free. If the id is 7
        // but element 7 is gone, both pointers are null while the id is positive, so the code goes
        // on and clears it.
        if (kandidat == soucasny && (soucasny || Propojeni[i] <= 0)) continue;
        // The old connection is released before the new one is made, since Odpojeno sets the end's
        // id to 0.
        if (auto* n = dynamic_cast<tZavlahaNapojovanyPrvek0*>(soucasny))
            n->OdpojPotrubi(IdPrvku(), int8_t(i), this, true);
        else
            Odpojeno(i);  // an element that is gone (or not connectable): the end is free
        if (kandidat) kandidat->PripojPotrubi(IdPrvku(), int8_t(i), this, true);
        zmena = true;
    }
    // One redraw after the loop serves both ends, and none is asked for when no connection
    // changed.
    if (zmena && pr) pr->VyvolejPrekresleniVsech(tCastiObrazu::coPrvkyNevybrane);
}
