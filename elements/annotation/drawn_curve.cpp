/*
 * Draws, stores and exports a polyline whose points live in the base class, adding closing, end
 * marks and hatching. Uzavrit is the user's setting, but drawing and export read the closed bit in
 * each line's type, so Changed has to carry the setting over. In the plan, a copy with shortened
 * ends is walked into a point buffer, and that buffer serves both the hatching and the line, while
 * the marks use the original ends.
 */
#include "elements/annotation/drawn_curve.h"

#include <algorithm>
#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "canvas/drawing_target.h"
#include "document/esri_export.h"
#include "canvas/point_buffers.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/element_hatching.h"
#include "document/polyline_walker.h"
#include "elements/annotation/annotation_services.h"
#include "elements/annotation/drawing_tools_3d.h"

tKresleniKrivka::tKresleniKrivka(tProjektZaklad* pr) : tLomenice(pr) { VratitVychoziTvar(); }

void tKresleniKrivka::VratitVychoziTvar() {
    // The drawing reads only the first line, so a line left over from before would be shown in
    // place of the new one.
    OdstranCary();
    const tVrchol body[2] = {{-2, 0, 0}, {2, 0, 0}};
    // The two type words differ only in the bit 0x0008, so a reset curve keeps its closed or open
    // state.
    VytvorCaru(2, body, Uzavrit ? 0xF00B : 0xF003);
}

void tKresleniKrivka::Assign(const tObjektQv* source) {
    tLomenice::Assign(source);
    const auto* k = dynamic_cast<const tKresleniKrivka*>(source);
    if (!k) return;
    Uzavrit = k->Uzavrit;
    ZnackaNaKonciCary1 = k->ZnackaNaKonciCary1;
    ZnackaNaKonciCary2 = k->ZnackaNaKonciCary2;
    ZnackaNaKonciVelikost = k->ZnackaNaKonciVelikost;
    ZobrazitVe3D = k->ZobrazitVe3D;
    Barva3DBgra = k->Barva3DBgra;
    Srafovani.Assign(&k->Srafovani);
}

// Get depends on this order, and its version tests skip the marks and the hatching separately.
void tKresleniKrivka::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteBool(Uzavrit);
    s.WriteByte(uint8_t(ZnackaNaKonciCary1));
    s.WriteByte(uint8_t(ZnackaNaKonciCary2));
    s.WriteDouble(ZnackaNaKonciVelikost);
    s.WriteBool(ZobrazitVe3D);
    s.WriteUInt32(Barva3DBgra);
    Srafovani.Put(s);
}

void tKresleniKrivka::Get(tStream& s) {
    tLomenice::Get(s);
    Uzavrit = s.ReadBool();
    // The marks sit in the middle of the record, so reading them from a file without them would
    // shift every later value. A version 6100 file, for example, has hatching but no marks.
    if (LoadedFileVersion() > 6221) {  // older files: no marks
        ZnackaNaKonciCary1 = tSipkaKoty(s.ReadByte());
        ZnackaNaKonciCary2 = tSipkaKoty(s.ReadByte());
        ZnackaNaKonciVelikost = ReadSizeOr(s, tKresleniKrivka(nullptr).ZnackaNaKonciVelikost);
    }
    ZobrazitVe3D = s.ReadBool();
    Barva3DBgra = ReadBarva3D(s);
    if (LoadedFileVersion() > 6070) Srafovani.Get(s);  // older files: no hatching
}

void tKresleniKrivka::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    // Setting Uzavrit has no effect on existing lines until this notice arrives. The bits are
    // updated before the base class handles the change, so it already sees the new type.
    if (TypZmeny == tTypZmeny::chVlastnosti)
        for (tLomenaCara& c : fCary) {
            if (Uzavrit)
                c.tCary |= tTypCaryLomenice::Uzavrena;
            else
                c.tCary &= ~tTypCaryLomenice::Uzavrena;
        }
    tLomenice::Changed(TypZmeny, dx, dy);
}

uint16_t tKresleniKrivka::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 16;
        info->KKat = 78;
        // the polyline's length walk changes nothing; it is only not declared const
        info->Info1 = FormatujHodnoty("délka %.2f m", {const_cast<tKresleniKrivka*>(this)->SpocitejDelku(false)});
        info->Info2.clear();
    }
    return kKodKresleniKrivka;
}

QString tKresleniKrivka::DejNazevProEsri() const {
    // Two points enclose nothing, so hatching makes the curve an area only from three points on.
    if (Srafovani.Typ != 0 && DejPocetBodu(0) > 2) return QStringLiteral("Křivka (plocha)");
    return QStringLiteral("Křivka (hranice)");
}

void tKresleniKrivka::ExportujDoEsri(tEsriExport& aCil, tProjektZaklad* aProjekt) {
    std::vector<tEsriBodXY> body;
    // Done before the layer is requested, so a curve without usable points leaves the export
    // untouched.
    if (!EsriBodyCary(aCil, *this, aProjekt, body, 2)) return;
    tEsriShp* shp = aCil.DejShp(DejNazevProEsri(), true);
    // Three outcomes follow: a hatched curve becomes a polygon even when it is open, a closed one
    // without hatching becomes a polyline ring, and the rest stay open polylines.
    const bool plocha = Srafovani.Typ != 0 && body.size() > 2;
    const bool uzavrena = !fCary.empty() && (fCary.front().tCary & tTypCaryLomenice::Uzavrena);
    if (plocha)
        UzavriVnejsiKruh(body);
    else if (uzavrena)
        UzavriKruh(body);  // a ring ends where it starts
    std::unique_ptr<tEsriPolygon> tvar =
        plocha ? std::make_unique<tEsriPolygon>(shp->Count()) : std::make_unique<tEsriPolyline>(shp->Count());
    tvar->PridejBody(body);
    // Rounded to four decimals, so 12.345678 is exported as 12.3457. The column name follows the
    // closed bit, not the hatching, so a hatched open curve has a length and an area.
    tvar->PridejPolozkuTabulkyProExport(uzavrena ? QStringLiteral("Obvod_m") : QStringLiteral("Delka_m"),
                                        std::round(SpocitejDelku(false) * 1e4) / 1e4);
    if (plocha || uzavrena)
        tvar->PridejPolozkuTabulkyProExport(QStringLiteral("Plocha_m2"),
                                            std::round(std::abs(SpocitejPlochu()) * 1e6) / 1e6);
    PridejBarvuAVrstvu(*tvar, *this, aProjekt);
    shp->Pridej(std::move(tvar), true);
}

void tKresleniKrivka::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 78, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    if (fCary.empty()) return;
    const tLomenaCara& l = fCary.front();
    const int32_t n = l.PocetVrcholu();
    const tVrchol* V = l.Vrcholy.data();
    // the line stops short of closed marks at its ends
    std::vector<tVrchol> kopie;
    const tVrchol* body = V;
    if (n > 1) {
        // A mark is never longer than the segment it sits on: size 0.5 on a segment of 0.3 is
        // taken as 0.3.
        const double s1 = std::min(ZnackaNaKonciVelikost, std::hypot(V[1].xx - V[0].xx, V[1].yy - V[0].yy));
        const double s2 =
            std::min(ZnackaNaKonciVelikost, std::hypot(V[n - 2].xx - V[n - 1].xx, V[n - 2].yy - V[n - 1].yy));
        double d1 = 0, d2 = 0;
        DejZkraceniCary(ZnackaNaKonciCary1, s1, d1);
        DejZkraceniCary(ZnackaNaKonciCary2, s2, d2);
        if (d1 > 0 || d2 > 0) {
            // An offset of 0 serves to get a copy whose ends can be moved, leaving the element's
            // own vertices alone.
            kopie = OffsetPolyline(V, n, l.tCary, 0, false);
            tVrchol& a = kopie.front();
            tVrchol& e = kopie.back();
            double x = a.xx, y = a.yy;
            MovePointAlongVector(V[1].xx - V[0].xx, V[1].yy - V[0].yy, x, y, d1);
            a.xx = x;
            a.yy = y;
            x = e.xx;
            y = e.yy;
            // The direction is taken from the original vertices, so on a curve of two points the
            // shift of the first end does not affect this one.
            MovePointAlongVector(V[n - 2].xx - V[n - 1].xx, V[n - 2].yy - V[n - 1].yy, x, y, d2);
            e.xx = x;
            e.yy = y;
            body = kopie.data();
        }
    }
    tDynAxyF& buf = ScratchDynAxyF();
    buf.Vymaz();
    WalkPolyline(&Kde, &buf, 0, ax, ay, Uhel + au, n, body, l.tCary, 0, false, true, LineSegmentToDynAxyF, 0);
    if (n > 2 && SmiSrafovat(Srafovani, Kde, Sel)) {
        VyplnSrafovanim(Srafovani, Kde, buf.DoublePoints(), buf.PocetBodu(), this, Sel);
        // Set again in case the hatching changed the brush, so that what follows is not filled.
        cv->Brush.SetStyle(tUniBrush::bsClear);
    }
    // The marks are placed from V, not from the shortened copy, so their tips reach the true ends
    // of the curve.
    if (ZnackaNaKonciVelikost > 0 && n > 1) {
        auto vykresleny = [&](int32_t i) {
            const tBod b = Otoc(V[i].xx, V[i].yy, Uhel + au);
            return tBod{b.xx + ax, b.yy + ay};
        };
        auto znacka = [&](tSipkaKoty druh, const tBod& konec, const tBod& smer) {
            // Turning and moving keep lengths, so this gives the same size as the one used for the
            // shortening. Coinciding points give 0 and no mark.
            const double velikost = std::min(std::hypot(smer.xx - konec.xx, smer.yy - konec.yy), ZnackaNaKonciVelikost);
            double z;
            if (druh != tSipkaKoty::skNic && velikost > 0)
                ZobrazSipkuKoty(Kde, druh, konec.xx, konec.yy, smer.xx, smer.yy, velikost, z);
        };
        znacka(ZnackaNaKonciCary1, vykresleny(0), vykresleny(1));
        znacka(ZnackaNaKonciCary2, vykresleny(n - 1), vykresleny(n - 2));
    }
    cv->PolyLine(buf.DoublePoints(), buf.PocetBodu());
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

void tKresleniKrivka::Zobraz_GL(tPlatno& Kde) {
    if (fCary.empty()) return;
    KresliCaruNastroje3D(Kde, ZobrazitVe3D, Barva3DBgra, X, Base, Y, 0, [this, &Kde] {
        const tLomenaCara& l = fCary.front();
        tmglDynAxyz_D b;
        // The frame is only moved, not turned, so the walk itself applies the element's rotation.
        // Marks and hatching are not drawn in 3D.
        WalkPolyline(&Kde, &b, 0, 0, 0, Uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                     LineSegmentToBufferXZ, 0);
        if (b.PocetBodu() < 2) return;
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_DOUBLE, 0, b.Body());
        // A strip adds no closing segment, so the last edge of a closed curve has to come from the
        // walk.
        glDrawArrays(GL_LINE_STRIP, 0, b.PocetBodu());
        glDisableClientState(GL_VERTEX_ARRAY);
    });
}
