/*
 * Stores, copies, names and draws the objects on a building's walls and works out the holes they
 * cut. tObjektyNaZdi owns the objects and passes most work on to each tObjektNaZdi in turn, adding
 * what needs the whole list: names, order and renumbering of sides. The hole outlines, the plan
 * line and the front view all place copy i at the lower-left corner plus i times the step, so a
 * change to that rule belongs in each of them. StranaObjektu gives the plan its side, and PaneEnds
 * gives the front view its muntins. A new field has to be added to Put, Get and Assign alike.
 */
#include "elements/built/wall_objects.h"

#include <algorithm>
#include <QLocale>
#include <QStringList>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/material.h"
#include "canvas/point_buffers.h"
#include "canvas/uni_canvas.h"
#include "core/counted_items.h"
#include "core/expression.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/element_root.h"

namespace {

std::unique_ptr<tMaterial> Barva(uint8_t b) {
    auto m = std::make_unique<tMaterial>();
    m->SetBarva(b, 0, 0);
    return m;
}

// Writes an Int32 count and then the doubles, the layout CtiPole reads back.
void ZapisPole(tStream& s, const std::vector<double>& v) {
    s.WriteInt32(int32_t(v.size()));
    for (double d : v) s.WriteDouble(d);
}

// The 8 passed to ReadCount is the size of one double, the least an element takes in the stream;
// the count is obtained before memory is reserved for it.
std::vector<double> CtiPole(tStream& s) {
    const int32_t n = s.ReadCount(8);
    std::vector<double> v;
    v.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) v.push_back(s.ReadDouble());
    return v;
}

// The least a wall object's record takes: counts, numbers and eleven materials.
constexpr int64_t kNejmensiZaznam = 150;

}  // namespace

// Every material is created here and the pointers are used without a null test in Put, Get, Assign
// and the drawing, so none of them may be left empty.
tObjektNaZdi::tObjektNaZdi()
    : VyplnMaterial(Barva(152)),
      RamMaterialVlevo(Barva(15)),
      RamMaterialVpravo(Barva(15)),
      RamMaterialNahore(Barva(15)),
      RamMaterialDole(Barva(15)),
      VnitrekMaterialVlevo(Barva(7)),
      VnitrekMaterialVpravo(Barva(7)),
      VnitrekMaterialNahore(Barva(7)),
      VnitrekMaterialDole(Barva(7)),
      PrickyMaterialVnejsi(Barva(94)),
      PrickyMaterialVnitrni(Barva(136)) {}

// Defined here and not in the header, because tMaterial is only declared there and unique_ptr
// needs the complete type to delete it.
tObjektNaZdi::~tObjektNaZdi() = default;

// Assign pairs the materials of two objects by their index in this list, and the transparency test
// and the texture collection walk it too. A new material must be added here, and separately to Put
// and Get, which name the materials themselves.
std::vector<tMaterial*> tObjektNaZdi::Materialy() const {
    return {VyplnMaterial.get(),         RamMaterialVlevo.get(),      RamMaterialVpravo.get(),
            RamMaterialNahore.get(),     RamMaterialDole.get(),       VnitrekMaterialVlevo.get(),
            VnitrekMaterialVpravo.get(), VnitrekMaterialNahore.get(), VnitrekMaterialDole.get(),
            PrickyMaterialVnejsi.get(),  PrickyMaterialVnitrni.get()};
}

// The order of the writes is the file format: Get reads the same fields in the same order and
// nothing in the record marks where a field starts. The newest layout is written, including the
// fields Get expects only from certain versions on.
void tObjektNaZdi::Put(tStream& s) const {
    s.WriteInt32(Bod);
    s.WriteByte(Tvar);
    WriteStringToStream(s, Nazev);
    for (double d : {Sirka, Vyska, LevyDolniX, LevyDolniY, KrokX, KrokY}) s.WriteDouble(d);
    s.WriteInt32(PocetX);
    s.WriteInt32(PocetY);
    VyplnMaterial->Put(s);
    for (double d : {RamSirkaVlevo, RamSirkaVpravo, RamSirkaNahore, RamSirkaDole, RamTloustka}) s.WriteDouble(d);
    for (const tMaterial* m :
         {RamMaterialVlevo.get(), RamMaterialVpravo.get(), RamMaterialNahore.get(), RamMaterialDole.get()})
        m->Put(s);
    s.WriteDouble(VnitrekHloubka);
    for (bool b : {VnitrekDleStavbyVlevo, VnitrekDleStavbyVpravo, VnitrekDleStavbyNahore, VnitrekDleStavbyDole})
        s.WriteBool(b);
    for (const tMaterial* m : {VnitrekMaterialVlevo.get(), VnitrekMaterialVpravo.get(), VnitrekMaterialNahore.get(),
                               VnitrekMaterialDole.get()})
        m->Put(s);
    for (double d : {PrickyTloustkaVlevo, PrickyTloustkaVpravo, PrickyTloustkaSvisle}) s.WriteDouble(d);
    s.WriteInt32(PrickyPocetSvislych);
    for (double d : {PrickyTloustkaNahore, PrickyTloustkaDole, PrickyTloustkaVodorovne}) s.WriteDouble(d);
    s.WriteInt32(PrickyPocetVodorovnych);
    PrickyMaterialVnejsi->Put(s);
    PrickyMaterialVnitrni->Put(s);
    ZapisPole(s, PrickyPoziceSvisle);
    ZapisPole(s, PrickyPoziceVodorovne);
    s.WriteByte(uint8_t(PudorysZnazornit));
    s.WriteByte(uint8_t(PudorysSmerOteviraniDveri));
    s.WriteByte(uint8_t(PudorysZpusobOteviraniDveri));
}

// Reads into the existing object and its existing materials. Fields that an older file lacks keep
// the value they had before, which for a freshly made object is the default from the header.
void tObjektNaZdi::Get(tStream& s) {
    Bod = s.ReadInt32();
    Tvar = s.ReadByte();
    Nazev = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    for (double* d : {&Sirka, &Vyska, &LevyDolniX, &LevyDolniY, &KrokX, &KrokY}) *d = s.ReadDouble();
    PocetX = s.ReadInt32();
    PocetY = s.ReadInt32();
    VyplnMaterial->Get(s);
    for (double* d : {&RamSirkaVlevo, &RamSirkaVpravo, &RamSirkaNahore, &RamSirkaDole, &RamTloustka})
        *d = s.ReadDouble();
    for (tMaterial* m :
         {RamMaterialVlevo.get(), RamMaterialVpravo.get(), RamMaterialNahore.get(), RamMaterialDole.get()})
        m->Get(s);
    VnitrekHloubka = s.ReadDouble();
    for (bool* b : {&VnitrekDleStavbyVlevo, &VnitrekDleStavbyVpravo, &VnitrekDleStavbyNahore, &VnitrekDleStavbyDole})
        *b = s.ReadBool();
    for (tMaterial* m : {VnitrekMaterialVlevo.get(), VnitrekMaterialVpravo.get(), VnitrekMaterialNahore.get(),
                         VnitrekMaterialDole.get()})
        m->Get(s);
    for (double* d : {&PrickyTloustkaVlevo, &PrickyTloustkaVpravo, &PrickyTloustkaSvisle}) *d = s.ReadDouble();
    PrickyPocetSvislych = s.ReadInt32();
    for (double* d : {&PrickyTloustkaNahore, &PrickyTloustkaDole, &PrickyTloustkaVodorovne}) *d = s.ReadDouble();
    PrickyPocetVodorovnych = s.ReadInt32();
    PrickyMaterialVnejsi->Get(s);
    PrickyMaterialVnitrni->Get(s);
    // Older files hold no positions; with the lists empty, PaneEnds spaces the muntins evenly.
    if (LoadedFileVersion() >= 4015) {
        PrickyPoziceSvisle = CtiPole(s);
        PrickyPoziceVodorovne = CtiPole(s);
    }
    // A byte above 2 is taken as 2, so a damaged file cannot put a larger number into the enum;
    // the two reads below limit theirs in the same way.
    PudorysZnazornit = tZobrazeniOtvoruVPudorysu(std::min<uint8_t>(s.ReadByte(), 2));
    if (LoadedFileVersion() >= 4663) {
        PudorysSmerOteviraniDveri = tSmerOteviraniDveri(std::min<uint8_t>(s.ReadByte(), 1));
        PudorysZpusobOteviraniDveri = tZpusobOteviraniDveri(std::min<uint8_t>(s.ReadByte(), 4));
    }
}

// The fields are listed by hand, so one forgotten here is silently lost in KopirujOd, which copies
// through this method.
void tObjektNaZdi::Assign(const tObjektNaZdi& z) {
    Bod = z.Bod, Tvar = z.Tvar, Nazev = z.Nazev;
    Sirka = z.Sirka, Vyska = z.Vyska, LevyDolniX = z.LevyDolniX, LevyDolniY = z.LevyDolniY;
    KrokX = z.KrokX, KrokY = z.KrokY, PocetX = z.PocetX, PocetY = z.PocetY;
    RamSirkaVlevo = z.RamSirkaVlevo, RamSirkaVpravo = z.RamSirkaVpravo, RamSirkaNahore = z.RamSirkaNahore;
    RamSirkaDole = z.RamSirkaDole, RamTloustka = z.RamTloustka, VnitrekHloubka = z.VnitrekHloubka;
    VnitrekDleStavbyVlevo = z.VnitrekDleStavbyVlevo, VnitrekDleStavbyVpravo = z.VnitrekDleStavbyVpravo;
    VnitrekDleStavbyNahore = z.VnitrekDleStavbyNahore, VnitrekDleStavbyDole = z.VnitrekDleStavbyDole;
    PrickyTloustkaVlevo = z.PrickyTloustkaVlevo, PrickyTloustkaVpravo = z.PrickyTloustkaVpravo;
    PrickyTloustkaSvisle = z.PrickyTloustkaSvisle, PrickyPocetSvislych = z.PrickyPocetSvislych;
    PrickyPoziceSvisle = z.PrickyPoziceSvisle, PrickyTloustkaNahore = z.PrickyTloustkaNahore;
    PrickyTloustkaDole = z.PrickyTloustkaDole, PrickyTloustkaVodorovne = z.PrickyTloustkaVodorovne;
    PrickyPocetVodorovnych = z.PrickyPocetVodorovnych, PrickyPoziceVodorovne = z.PrickyPoziceVodorovne;
    PudorysZnazornit = z.PudorysZnazornit, PudorysSmerOteviraniDveri = z.PudorysSmerOteviraniDveri;
    PudorysZpusobOteviraniDveri = z.PudorysZpusobOteviraniDveri;
    // The contents are assigned material by material and the pointers stay, so the two objects
    // never share a material.
    const auto mz = z.Materialy(), mj = Materialy();
    for (size_t i = 0; i < mj.size(); ++i) mj[i]->Assign(mz[i]);
}

namespace {

// Fifteen significant digits bring back a typed 33.3 as 33.3, where seventeen would show the
// binary remainder.
QString PoziceJakoText(const std::vector<double>& v) {
    const QLocale l;
    QStringList casti;
    for (double d : v) casti << l.toString(d, 'g', 15);
    return casti.join(UserListSeparator() + QLatin1Char(' '));
}

// Each part is evaluated as an expression, so 100/3 can be typed for a third. An empty text gives
// an empty list, which means even spacing, while an empty part between two separators still makes
// an entry and keeps the later ones at their index.
std::vector<double> PoziceZTextu(const QString& aText) {
    QString t = aText;
    t.remove(QLatin1Char(' '));
    if (t.isEmpty()) return {};
    std::vector<double> v;
    for (const QString& c : t.split(UserListSeparator())) v.push_back(EvaluateExpressionOrZero(c));
    return v;
}

}  // namespace

QString tObjektNaZdi::PrickyPoziceSvisleText() const { return PoziceJakoText(PrickyPoziceSvisle); }
QString tObjektNaZdi::PrickyPoziceVodorovneText() const { return PoziceJakoText(PrickyPoziceVodorovne); }
// Only the positions change, not PrickyPocetSvislych: surplus positions are ignored when drawing,
// and muntins without one are spaced evenly.
void tObjektNaZdi::SetPrickyPoziceSvisleText(const QString& aText) { PrickyPoziceSvisle = PoziceZTextu(aText); }
void tObjektNaZdi::SetPrickyPoziceVodorovneText(const QString& aText) { PrickyPoziceVodorovne = PoziceZTextu(aText); }

// A percentage is a share of the clear length left after all the muntins, not of the whole length.
// For len 1.04, one muntin of 0.05 and no positions, the clear length is 0.99 and the ends are
// 0.495 and 1.04; with p = {25} the first end is 0.2475. The result has n + 1 entries, and a
// negative n counts as 0 and gives just the length.
std::vector<double> PaneEnds(double len, int32_t n, double w, const std::vector<double>& p) {
    n = std::clamp(n, 0, 10000);
    const double volno = len - n * w;
    std::vector<double> e;
    e.reserve(size_t(n) + 1);
    for (int32_t r = 0; r < n; ++r)
        e.push_back(size_t(r) < p.size() ? r * w + std::clamp(p[size_t(r)], 0.0, 100.0) * volno / 100
                                         : r * w + double(r + 1) / (n + 1) * volno);
    e.push_back(len);
    // Percentages may come in any order, such as 75 before 25, but the panes have to run from the
    // start to the end.
    std::sort(e.begin(), e.end());
    return e;
}

bool tObjektNaZdi::JePruhledny() const {
    for (const tMaterial* m : Materialy())
        if (m->JePruhledny()) return true;
    return false;
}

void tObjektNaZdi::DejExterniTextury(tVlastniTexturyPouziteVProjektu& aKam) const {
    const auto m = Materialy();
    // A vector of tMaterial* does not convert to one of const tMaterial*, hence the copy built
    // from the iterators.
    tMaterial::PridejPouziteExtTextury(std::vector<const tMaterial*>(m.begin(), m.end()), aKam);
}

// Walks the copies along the unit vector from Zacatek to Konec and adds one four-point outline to
// Kam for each that fits. Distances count from Zacatek here, whereas Zobraz counts them from the
// side's end vertex.
void tObjektNaZdi::PripravOtvory(tMglDynAxyz_D_List& Kam, const tBod& Zacatek, const tBod& Konec, double RelVyska,
                                 double MinVyskaStrany, double MaxVyskaStrany) const {
    const double L = std::hypot(Konec.xx - Zacatek.xx, Konec.yy - Zacatek.yy);
    // Written as a negation so that a NaN length is turned away too, before the division by L.
    if (!(L > 0)) return;
    const double ux = (Konec.xx - Zacatek.xx) / L, uy = (Konec.yy - Zacatek.yy) / L;
    const double W = SirkaObjektuCelkem(), H = VyskaObjektuCelkem();
    // copies beyond the side cannot be cut; a count from a file is no reason to walk past the dialog's largest
    const int32_t nx = std::clamp(PocetX, 0, kNejviceKopii), ny = std::clamp(PocetY, 0, kNejviceKopii);
    for (int32_t i = 0; i < nx; ++i)
        for (int32_t j = 0; j < ny; ++j) {
            const double x0 = LevyDolniX + i * KrokX, y0 = LevyDolniY + j * KrokY + RelVyska;
            // A copy that sticks out is left out whole, not trimmed, with 5 mm of tolerance for
            // rounding. On a side of 5.0, copies 1.2 wide at 1.0, 3.0 and 5.0 give two holes, as
            // the third would end at 6.2.
            if (x0 < -0.005 || x0 + W > L + 0.005 || y0 < MinVyskaStrany - 0.005 || y0 + H > MaxVyskaStrany + 0.005)
                continue;
            auto d = std::make_unique<tmglDynAxyz_D>();
            d->NegovatY = false;
            // Turns a distance along the side and a height into a 3D point: the height becomes the
            // second coordinate and the plan's y, negated, the third.
            auto q = [&](double s, double h) { d->PridejBod({Zacatek.xx + s * ux, h, -(Zacatek.yy + s * uy)}); };
            // The corners run counterclockwise as seen with s to the right and h up, starting at
            // the lower right.
            q(x0 + W, y0);
            q(x0 + W, y0 + H);
            q(x0, y0 + H);
            q(x0, y0);
            Kam.push_back(std::move(d));
        }
}

bool StranaObjektu(const tObjektQv& Prvek, int32_t aBod, tBod& A, tBod& B) {
    const int32_t n = Prvek.DejPocetBodu(0);
    // an object whose side lies beyond the outline's vertices (a damaged or edited file) has no side
    if (aBod < 0 || aBod >= n || n < 2) return false;
    // The last side closes the outline: with 4 vertices, side 3 runs from vertex 3 to vertex 0.
    const int32_t k2 = (aBod + 1) % n;
    if (Prvek.DejBodCary(0, aBod).v.zp != 0 || Prvek.DejBodCary(0, k2).v.zp != 0) return false;
    A = Prvek.DejAbsBodCary(0, aBod);
    B = Prvek.DejAbsBodCary(0, k2);
    // Refusing a side of no length lets Zobraz divide by it. A and B are already written at this
    // point, so the caller must go by the result and not by them.
    return std::hypot(A.xx - B.xx, A.yy - B.yy) > 0;
}

// Draws one line per column; rows only matter for the question whether the object shows at all.
void tObjektNaZdi::Zobraz(tPlatno& Kde, const tObjektQv& Prvek, double VyskaOd, double VyskaDo, bool Vybrano) const {
    if (PudorysZnazornit == tZobrazeniOtvoruVPudorysu::zopNezobrazit || !Kde.UniCanvas) return;
    if (PudorysZnazornit == tZobrazeniOtvoruVPudorysu::zopAutomaticky) {
        bool rez = false;
        // In automatic mode one row reaching into the heights VyskaOd to VyskaDo is enough, and
        // touching a limit counts. An opening from 0.8 to 2.2 shows for 0 to 1.0 but not for 2.5
        // to 3.0.
        for (int32_t j = 0; j < std::min(PocetY, kNejviceKopii) && !rez; ++j)
            rez = LevyDolniY + j * KrokY + Vyska >= VyskaOd && LevyDolniY + j * KrokY <= VyskaDo;
        if (!rez) return;
    }
    tBod A, B;
    if (!StranaObjektu(Prvek, Bod, A, B)) return;
    const double L = std::hypot(A.xx - B.xx, A.yy - B.yy);
    tUniCanvas& cv = *Kde.UniCanvas;
    if (Vybrano) cv.XXPen.SetStyle(tRPen::psDash);
    for (int32_t i = 0; i < std::min(PocetX, kNejviceKopii); ++i) {
        // t1 and t2 are shares of the side's length, kept within 0 and 1 so that the line never
        // leaves the side. With L = 5, a left edge at 1.0 without a frame and a width of 1.2 they
        // are 0.2 and 0.44.
        const double t1 = std::clamp((LevyDolniX + RamSirkaVlevo + i * KrokX) / L, 0.0, 1.0);
        const double t2 = std::clamp(t1 + Sirka / L, 0.0, 1.0);
        // Positions count from the end vertex, so a share of 0 lies at B and 1 at A.
        const double x1 = B.xx + (A.xx - B.xx) * t1, y1 = B.yy + (A.yy - B.yy) * t1;
        const double x2 = B.xx + (A.xx - B.xx) * t2, y2 = B.yy + (A.yy - B.yy) * t2;
        cv.Line(x1, y1, x2, y2);
        if (Vybrano) {
            // The side's normal at a quarter of a unit; drawn to both sides, it makes end ticks
            // 0.5 long on a selected object.
            const double nx = -(A.yy - B.yy) / L * 0.25, ny = (A.xx - B.xx) / L * 0.25;
            cv.Line(x1 - nx, y1 - ny, x1 + nx, y1 + ny);
            cv.Line(x2 - nx, y2 - ny, x2 + nx, y2 + ny);
        }
    }
    // The canvas is shared with whatever is drawn next, so the dashes must not outlast this
    // method; a return added in the loop above would leave them on.
    if (Vybrano) cv.XXPen.SetStyle(tRPen::psSolid);
}

void tObjektNaZdi::ZobrazNahled(tPlatno& Kde, double x, double y, bool VsechnyKopie) const {
    if (!Kde.UniCanvas) return;
    tUniCanvas& cv = *Kde.UniCanvas;
    const double W = SirkaObjektuCelkem(), H = VyskaObjektuCelkem();
    // The lower limit is 1 here, so an object with a count of 0 still shows one copy in this view,
    // while the plan draws none.
    const int32_t nx = VsechnyKopie ? std::clamp(PocetX, 1, kNejviceKopii) : 1;
    const int32_t ny = VsechnyKopie ? std::clamp(PocetY, 1, kNejviceKopii) : 1;
    const bool vypln = VyplnMaterial->Typ == tTypMaterialu::tmBarva && VyplnMaterial->Srafy != 1;
    for (int32_t i = 0; i < nx; ++i)
        for (int32_t j = 0; j < ny; ++j) {
            const double x0 = x + i * KrokX, y0 = y + j * KrokY;
            // the opening, and in it the glass inside the sash border
            const double ox = x0 + RamSirkaVlevo, oy = y0 + RamSirkaDole;
            // The glass is the opening less the sash border: the default 1.2 by 1.4 with borders
            // of 0.08 leaves 1.04 by 1.24.
            const double gx1 = ox + PrickyTloustkaVlevo, gy1 = oy + PrickyTloustkaDole;
            const double gx2 = ox + Sirka - PrickyTloustkaVpravo, gy2 = oy + Vyska - PrickyTloustkaNahore;
            // The fill goes first, since the outlines and muntins drawn afterwards have to lie on
            // top of it.
            if (vypln && gx2 > gx1 && gy2 > gy1) {
                cv.Brush.SetColor(BgraToColor(VyplnMaterial->Barva1Bgra));
                cv.FillRectangle(gx1, gy1, gx2, gy2);
            }
            cv.Rectangle(x0, y0, x0 + W, y0 + H);
            // Without a frame the opening coincides with the outer rectangle and is not drawn a
            // second time; the test for the glass below does the same for the sash border.
            if (W != Sirka || H != Vyska) cv.Rectangle(ox, oy, ox + Sirka, oy + Vyska);
            // Where the border uses up the whole opening there is no glass and so no muntins, and
            // PaneEnds only ever gets a positive length from here.
            if (gx2 <= gx1 || gy2 <= gy1) continue;
            if (gx1 != ox || gy1 != oy || gx2 != ox + Sirka || gy2 != oy + Vyska) cv.Rectangle(gx1, gy1, gx2, gy2);
            const std::vector<double> sv = PaneEnds(gx2 - gx1, std::min(PrickyPocetSvislych, kNejvicePricek),
                                                    PrickyTloustkaSvisle, PrickyPoziceSvisle);
            // The last entry is the far edge of the glass and not a muntin, so the loop stops one
            // short. Each pane end is one side of a muntin, and the second line lies one muntin
            // width further.
            for (size_t k = 0; k + 1 < sv.size(); ++k) {
                cv.Line(gx1 + sv[k], gy1, gx1 + sv[k], gy2);
                cv.Line(gx1 + sv[k] + PrickyTloustkaSvisle, gy1, gx1 + sv[k] + PrickyTloustkaSvisle, gy2);
            }
            // Measured from the bottom up, so a horizontal muntin at 25 percent sits in the lower
            // part of the glass.
            const std::vector<double> vo = PaneEnds(gy2 - gy1, std::min(PrickyPocetVodorovnych, kNejvicePricek),
                                                    PrickyTloustkaVodorovne, PrickyPoziceVodorovne);
            for (size_t k = 0; k + 1 < vo.size(); ++k) {
                cv.Line(gx1, gy1 + vo[k], gx2, gy1 + vo[k]);
                cv.Line(gx1, gy1 + vo[k] + PrickyTloustkaVodorovne, gx2, gy1 + vo[k] + PrickyTloustkaVodorovne);
            }
        }
}

// ---- tObjektyNaZdi ----

void tObjektyNaZdi::Pridej(std::unique_ptr<tObjektNaZdi> Obj, int aDruh) {
    // Keeps null out of the list, which the other methods rely on when they dereference entries
    // untested.
    if (!Obj) return;
    // The name has to be given before the move, after which Obj is empty.
    if (Obj->Nazev.isEmpty()) ZmenNazevPodleDruhu(*Obj, aDruh);
    fObjekty.push_back(std::move(Obj));
}

void tObjektyNaZdi::ZmenNazevPodleDruhu(tObjektNaZdi& Obj, int aDruh) const {
    const QString slovo = aDruh == 0   ? QString::fromUtf8("Okno")
                          : aDruh == 1 ? QString::fromUtf8("Dveře")
                          : aDruh == 2 ? QString::fromUtf8("Pruh")
                                       : QString::fromUtf8("Objekt");
    const QString velke = slovo.toUpper();
    int64_t m = 0;
    for (const auto& o : fObjekty) {
        // The word is compared without regard to case, and Obj's own old name is skipped so that
        // renaming does not push its number up.
        if (o.get() == &Obj || !o->Nazev.toUpper().startsWith(velke)) continue;
        bool ok = false;
        const int64_t c = o->Nazev.mid(slovo.size()).trimmed().toLongLong(&ok);
        // Names whose rest is no number do not count, and gaps are not filled: with "Okno 1",
        // "OKNO 4" and "Okno velké" the next is "Okno 5".
        if (ok) m = std::max(m, c);
    }
    Obj.Nazev = slovo + QLatin1Char(' ') + QString::number(m + 1);
}

void tObjektyNaZdi::Odeber(const tObjektNaZdi* Obj) {
    // Objects are matched by address, not by content. Erasing the unique_ptr destroys the object,
    // so Obj and any other pointer to it dangle afterwards.
    fObjekty.erase(std::remove_if(fObjekty.begin(), fObjekty.end(), [Obj](const auto& o) { return o.get() == Obj; }),
                   fObjekty.end());
}

void tObjektyNaZdi::Serad() {
    // The stable sort leaves objects at the same side and position in the order they had, so
    // sorting again changes nothing.
    std::stable_sort(fObjekty.begin(), fObjekty.end(), [](const auto& a, const auto& b) {
        if (a->Bod != b->Bod) return a->Bod < b->Bod;
        if (a->LevyDolniX != b->LevyDolniX) return a->LevyDolniX < b->LevyDolniX;
        return a->LevyDolniY < b->LevyDolniY;
    });
}

void tObjektyNaZdi::KopirujOd(const tObjektyNaZdi& Zdroj) {
    // Copying a list onto itself leaves the objects alone, and pointers obtained from Items stay
    // valid.
    if (&Zdroj == this) return;
    // all or nothing: the copies are made before the old objects go
    std::vector<std::unique_ptr<tObjektNaZdi>> kopie;
    kopie.reserve(Zdroj.fObjekty.size());
    for (const auto& o : Zdroj.fObjekty) {
        auto k = std::make_unique<tObjektNaZdi>();
        k->Assign(*o);
        kopie.push_back(std::move(k));
    }
    // The old objects now sit in kopie and are freed on return, which ends the life of pointers
    // taken from this list earlier.
    fObjekty.swap(kopie);
}

void tObjektyNaZdi::PoObraceniObrysu(const tObjektQv& Prvek) {
    const int32_t n = Prvek.DejPocetBodu(0);
    if (n < 2) return;
    for (const auto& o : fObjekty) {
        if (o->Bod < 0 || o->Bod >= n) continue;  // no side of this outline: left as it is
        // side k ran from vertex k to k + 1; reversed, those are vertices n-1-k and n-2-k
        const int32_t k = (2 * n - 2 - o->Bod) % n;
        const tVrchol a = Prvek.DejBodCary(0, k).v, b = Prvek.DejBodCary(0, (k + 1) % n).v;
        const double L = std::hypot(a.xx - b.xx, a.yy - b.yy);
        // The position belongs to the first copy, and the last copy becomes the first from the
        // other end, so the span of all columns is taken off. On a side of 10, two copies 1.2 wide
        // at 1.0 with step 2.0 span 3.2 and move to 5.8.
        const double rozpeti = o->SirkaObjektuCelkem() + (std::max(o->PocetX, 1) - 1) * o->KrokX;
        o->Bod = k;
        o->LevyDolniX = L - o->LevyDolniX - rozpeti;
    }
}

void tObjektyNaZdi::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (const auto& o : fObjekty) o->Put(s);
}

// The list is replaced while reading, unlike in KopirujOd, so a read broken off by an exception
// leaves the objects read so far. Names are taken as stored, since this does not go through
// Pridej.
void tObjektyNaZdi::Get(tStream& s) {
    const int32_t n = s.ReadCount(kNejmensiZaznam);
    fObjekty.clear();
    for (int32_t i = 0; i < n; ++i) {
        auto o = std::make_unique<tObjektNaZdi>();
        o->Get(s);
        fObjekty.push_back(std::move(o));
    }
}

bool tObjektyNaZdi::JePruhledny() const {
    return std::any_of(fObjekty.begin(), fObjekty.end(), [](const auto& o) { return o->JePruhledny(); });
}

void tObjektyNaZdi::DejExterniTextury(tVlastniTexturyPouziteVProjektu& aKam) const {
    for (const auto& o : fObjekty) o->DejExterniTextury(aKam);
}

void tObjektyNaZdi::PripravOtvory(tMglDynAxyz_D_List& Diry, int32_t Strana, double x1, double y1, double x2, double y2,
                                  double RelVyska, double zB, double zH) const {
    // Adds to Diry only the holes of objects on side Strana; their distances count from (x1, y1),
    // so the order of the two end points matters.
    for (const auto& o : fObjekty)
        if (o->Bod == Strana) o->PripravOtvory(Diry, {x1, y1}, {x2, y2}, RelVyska, zB, zH);
}

void tObjektyNaZdi::Zobraz(tPlatno& Kde, const tObjektQv& Prvek, double VyskaOd, double VyskaDo, bool Vybrano) const {
    for (const auto& o : fObjekty) o->Zobraz(Kde, Prvek, VyskaOd, VyskaDo, Vybrano);
}
