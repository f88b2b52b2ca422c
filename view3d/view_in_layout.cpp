/*
 * Stores, measures and draws a rectangle on a print sheet that shows a saved 3D view. Zobraz looks
 * the view up by its id and then either draws a cached preview picture on the screen or lets the
 * view print itself into the rectangle. The cache is the pair fNahled and ChybaNahledu: a picture,
 * a failure text or neither, and only with neither does the screen drawing render again. Whatever
 * changes the content therefore has to call ZrusNahled.
 */
#include "view3d/view_in_layout.h"

#include <QLocale>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "document/element_list.h"
#include "document/project.h"
#include "elements/annotation/annotation_services.h"
#include "layout/print_layout_sheet.h"
#include "platform/errors.h"
#include "view3d/saved_views.h"

QString ZpravaPohledNelzeVykreslit() {
    return QString::fromUtf8("3D pohled nelze vykreslit: OpenGL zde není k dispozici.");
}

tPohledVTisku::tPohledVTisku(tProjektZaklad* pr) : tPrvekPudorysu(pr) {}

tPohledVTisku::~tPohledVTisku() = default;

// Get reads the same fields in the same order and widths, so the two change together. A later
// field goes to the end behind a version test, as VlastniMesic does.
void tPohledVTisku::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteInt32(CisloPohledu);
    s.WriteBool(Ramecek);
    s.WriteBool(TisknoutBezPozadi);
    s.WriteBool(DodrzetMeritkoAxon);
    s.WriteDouble(Sirka);
    s.WriteDouble(Vyska);
    s.WriteInt16(VlastniMesic);
}

void tPohledVTisku::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    CisloPohledu = s.ReadInt32();
    Ramecek = s.ReadBool();
    TisknoutBezPozadi = s.ReadBool();
    DodrzetMeritkoAxon = s.ReadBool();
    Sirka = s.ReadDouble();
    Vyska = s.ReadDouble();
    // Files up to version 4590 do not hold this field; reading it there would eat the bytes that
    // follow. Version 4590 itself still gives 0, the project's month.
    VlastniMesic = LoadedFileVersion() > 4590 ? s.ReadInt16() : int16_t(0);
    ZrusNahled();
}

// A null source or one of another type leaves the element wholly untouched, the base part
// included. The preview is not copied but dropped, and the next drawing on the screen makes a new
// one.
void tPohledVTisku::Assign(const tObjektQv* source) {
    const auto* t = dynamic_cast<const tPohledVTisku*>(source);
    if (!t) return;
    tPrvekPudorysu::Assign(source);
    CisloPohledu = t->CisloPohledu;
    Ramecek = t->Ramecek;
    TisknoutBezPozadi = t->TisknoutBezPozadi;
    Sirka = t->Sirka;
    Vyska = t->Vyska;
    DodrzetMeritkoAxon = t->DodrzetMeritkoAxon;
    VlastniMesic = t->VlastniMesic;
    ZrusNahled();
}

// Looked up at each call instead of keeping a pointer, so a view removed from the project gives
// nullptr and not a dangling address. An id of 0 or less means no link.
tUlozenyPohled* tPohledVTisku::Pohled() const {
    auto* projekt = dynamic_cast<tProjekt*>(DejProjekt());
    if (!projekt || CisloPohledu <= 0) return nullptr;
    return dynamic_cast<tUlozenyPohled*>(projekt->VsechnyPrvky.NajdiPrvek(CisloPohledu));
}

void tPohledVTisku::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tPrvekPudorysu::Changed(TypZmeny, dx, dy);
    // Only a change of properties drops the preview; the picture does not depend on where the
    // rectangle lies, so other changes keep it.
    if (TypZmeny == tTypZmeny::chVlastnosti) ZrusNahled();
}

double tPohledVTisku::HowFar(double ax, double ay) {
    // Y grows upwards on the sheet, so the lower edge is at Y - Vyska.
    const tArrayOfDoublePoint P = {{X, Y}, {X + Sirka, Y}, {X + Sirka, Y - Vyska}, {X, Y - Vyska}};
    const double d = DistancePointToPolyline(P, ax, ay, true);
    // The result is the square of the distance: a point 3 mm away gives 9.
    return d * d;
}

void tPohledVTisku::PripravObalku() { Obalka.NastavObdelnikovouOtocenou_LevyHorni(X, Y, 0, Sirka, Vyska); }

uint16_t tPohledVTisku::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    // info may be null; the caller then gets just the element code.
    if (info) {
        info->Kat = 11;
        info->KKat = 56;
        const tUlozenyPohled* p = Pohled();
        const QString typ = p ? p->DejTypPohledu() : QStringLiteral("?");
        const QString jmeno = p ? p->Jmeno : QStringLiteral("?");
        info->Info1 = QString::fromUtf8("3D pohled (%1, %2)").arg(typ, jmeno);
        // The range test also keeps a bare separator out of the text when the month is 0.
        if (VlastniMesic >= 1 && VlastniMesic <= 12)
            info->Info1 += QStringLiteral("; ") + QLocale().standaloneMonthName(VlastniMesic, QLocale::LongFormat);
        info->Info2 = FormatujHodnoty("Rozměry: %.1n x %.1n mm", {Sirka, Vyska});
    }
    return kKodPohledVTisku;
}

QSize tPohledVTisku::VelikostNahledu(double aSirka, double aVyska) {
    // The negated comparisons reject NaN as well as zero and negative sides.
    if (!(aSirka > 0) || !(aVyska > 0) || !std::isfinite(aSirka) || !std::isfinite(aVyska)) return {0, 0};
    const double m = std::max(aSirka, aVyska);
    // 150 x 100 gives 512 x 341. A very thin rectangle can round to 0 on its short side (2000 x 1
    // gives 512 x 0), which callers catch with isEmpty and treat as no preview.
    return {int(std::lround(aSirka / m * 512)), int(std::lround(aVyska / m * 512))};
}

void tPohledVTisku::ZrusNahled() {
    // Both go together: a failure text left behind would keep Zobraz from trying to render again.
    fNahled.reset();
    ChybaNahledu.clear();
}

bool tPohledVTisku::PripravNahled(tProjekt& aProjekt, const tViditelnostVrstev* aViditelnostVrstev) {
    ZrusNahled();
    ChybaNahledu.clear();
    tUlozenyPohled* pohled = Pohled();
    const QSize velikost = VelikostNahledu(Sirka, Vyska);
    // Having nothing to render is no failure: the result is true with no picture and no text.
    if (!pohled || velikost.isEmpty()) return true;
    auto obraz = std::make_unique<QImage>(velikost, QImage::Format_RGB32);
    if (obraz->isNull()) return true;
    // A new QImage has undefined pixels, so it is filled before the view draws into it.
    obraz->fill(Qt::white);
    try {
        pohled->Exportuj(aProjekt, *obraz, TisknoutBezPozadi, DodrzetMeritkoAxon, Sirka, aViditelnostVrstev);
    } catch (const tQuvError&) {
        ChybaNahledu = ZpravaPohledNelzeVykreslit();
        return false;
    }
    // Handed over only after the export succeeded, so a half-drawn picture never gets into the
    // cache.
    fNahled = std::move(obraz);
    return true;
}

void tPohledVTisku::KresliNahradu(tPlatno& Kde, double ax, double ay) {
    tUniCanvas& cv = *Kde.UniCanvas;
    cv.Rectangle(ax, ay, ax + Sirka, ay - Vyska);
    cv.Line(ax, ay, ax + Sirka, ay - Vyska);
    cv.Line(ax, ay - Vyska, ax + Sirka, ay);
    // A twelfth of the shorter side, held between 2 and 6: 150 x 100 would give 8.3 and gets 6, 30
    // x 60 gets 2.5.
    const double pismo = std::clamp(std::min(Sirka, Vyska) / 12, 2.0, 6.0);
    tUniTextLayoutParams p =
        TextLayoutAt(ax + 2, ay - Vyska / 2 + pismo, pismo, 0, 0, 0, QStringLiteral("Arial"), ChybaNahledu);
    // The lower limits keep the text box positive in a rectangle narrower than 5 mm or lower than
    // 2 mm.
    p.BoxWidth = std::max(1.0, Sirka - 4);
    p.BoxHeight = std::max(1.0, Vyska / 2);
    p.Zalamovani = zlZalamovat;
    p.HorizontalAlignment = 1;
    // the note stands on a white band, so the crossing lines do not cross it
    cv.Brush.SetColor(0xFFFFFF);
    cv.Brush.SetStyle(tUniBrush::bsSolid);
    cv.FillRectangle(ax + 1, ay - Vyska / 2 + pismo * 1.2, ax + Sirka - 1, ay - Vyska / 2 - pismo * 2.4);
    cv.Brush.SetStyle(tUniBrush::bsClear);
    if (std::unique_ptr<tUniCanvasTextLayout> l = cv.CreateTextLayout(p)) cv.DrawTextLayout(*l, 0, 1);
}

void tPohledVTisku::Zobraz(tPlatno& Kde, double ax, double ay, double) {
    if (!Kde.UniCanvas) return;
    if (Kde.ObdelnikJeMimoLimity(ax, ay - Vyska, ax + Sirka, ay)) return;
    tUniCanvas& cv = *Kde.UniCanvas;
    auto* projekt = dynamic_cast<tProjekt*>(Kde.Projekt ? Kde.Projekt : DejProjekt());
    tUlozenyPohled* pohled = Pohled();
    // Without its view the old picture and failure text mean nothing, so neither outlasts the
    // link.
    if (!pohled) ZrusNahled();
    UniBarvaBgra(Kde, 56, nullptr, 0);
    const int16_t mesic = projekt ? projekt->Vykres.AktMesic : 0;
    // The element's own month is written into the shared project for the time of the drawing,
    // because the sun is computed from aProjekt.Vykres. The guard puts the old month back on every
    // way out, exceptions included.
    const auto vratMesic = qScopeGuard([projekt, mesic] {
        if (projekt) projekt->Vykres.AktMesic = mesic;
    });
    if (projekt && VlastniMesic > 0 && VlastniMesic <= 12) projekt->Vykres.AktMesic = VlastniMesic;
    const tViditelnostVrstev* vrstvy = Kde.AktRT ? Kde.AktRT->DejViditelneVrstvy() : nullptr;

    bool nahrada = false;
    // a rectangle that gets no preview on the screen is not rendered in print either
    if (projekt && pohled && !VelikostNahledu(Sirka, Vyska).isEmpty()) {
        if (!Kde.Tisk) {
            // A failed rendering is not repeated at each repaint; it waits until ZrusNahled clears
            // the text.
            if (!fNahled && ChybaNahledu.isEmpty()) PripravNahled(*projekt, vrstvy);
            if (fNahled) {
                const float o = cv.Opacity();
                cv.SetOpacity(Sel ? 0.5f : 1.0f);
                cv.DrawBitmap(fNahled.get(), ax, ay, Sirka, Vyska, 0);
                cv.SetOpacity(o);
            }
            nahrada = !ChybaNahledu.isEmpty();
        } else {
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            Kde.TransMonXy(ax, ay, x1, y1);
            Kde.TransMonXy(ax + Sirka, ay - Vyska, x2, y2);
            // The corners are sorted because the device's Y may run against the sheet's. QRect
            // built from two points includes both: 100 to 200 is 101 pixels wide.
            const QRect r =
                QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
            try {
                pohled->Tiskni(Kde, TisknoutBezPozadi, r, DodrzetMeritkoAxon, vrstvy);
            } catch (const tQuvError&) {
                ChybaNahledu = ZpravaPohledNelzeVykreslit();
                nahrada = true;
            }
        }
    }
    // Set again so that the frame does not depend on the canvas state the rendering left.
    UniBarvaBgra(Kde, 56, nullptr, 0);
    cv.Brush.SetStyle(tUniBrush::bsClear);
    // The replacement draws its own frame, so it comes first; a selected element is framed even
    // with Ramecek off.
    if (nahrada)
        KresliNahradu(Kde, ax, ay);
    else if (Sel || Ramecek)
        cv.Rectangle(ax, ay, ax + Sirka, ay - Vyska);
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, 0);
}

void ZrusNahledyPohleduVTisku(tProjekt& aProjekt) {
    // The failure texts go as well, so views that could not be rendered are tried again.
    for (tObjektQv* r : aProjekt.Rozvrzeni)
        if (auto* list = dynamic_cast<tRozvrzeniTisku*>(r))
            for (tObjektQv* p : list->Prvky)
                if (auto* v = dynamic_cast<tPohledVTisku*>(p)) v->ZrusNahled();
}
