/*
 * Stores, edits, labels and draws a sprinkler that waters either a circle or sector, or a
 * rectangle. Typ decides which measurements count: radius and spray angle, or width and length.
 * Editing goes through point chains: DejPocetBodu and DejBodCary offer the points in the
 * sprinkler's own frame, and ZmenBodCary turns a moved point back into measurements, which
 * ZkontrolujDataPodleLimitu then fits to the model's limits. Zobraz draws from the same fields,
 * with colour, hatching and label taken from the project's labelling settings.
 */
#include "irrigation/sprinkler.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "document/irrigation_labelling.h"
#include "document/project_base.h"
#include "irrigation/irrigation_labels.h"

namespace {
constexpr double kStupen = std::numbers::pi / 180;

/// The lower and upper limit of a range whose negative bounds are unset.
void Meze(double od, double dokud, double& dolni, double& horni) {
    // Bounds given in the wrong order are swapped: 6 and 3 mean 3 to 6. With one bound unset, both
    // limits take the other one, so -1 and 5 hold the value at exactly 5.
    dolni = od < 0 ? dokud : dokud < 0 ? od : std::min(od, dokud);
    horni = std::max(od, dokud);
}

void Omez(double& hodnota, double od, double dokud) {
    double dolni, horni;
    Meze(od, dokud, dolni, horni);
    // With neither limit above zero the model sets no range and the value stays as it is.
    if (dolni <= 0 && horni <= 0) return;
    if (hodnota < dolni)
        hodnota = dolni;
    else if (hodnota > horni)
        hodnota = horni;
}

double Zaokrouhli(double v) { return std::round(v * 100) / 100; }
}  // namespace

// Get reads these fields in the same order, so the two must change together. The thirteen numbers
// in the loop come back there in three groups, of six, three and four, because each group is
// checked differently.
void tZavlahaPostrikovac::Put(tStream& s) const {
    tZavlahaNapojovanyPrvek0::Put(s);
    s.WriteByte(Typ);
    WriteStringToStream(s, Vyrobce);
    WriteStringToStream(s, Model);
    WriteStringToStream(s, Popis);
    s.WriteDouble(PrumerPotrubi);
    s.WriteByte(Zavit);
    for (double d : {Tlak, Prutok, Vysuv, Polomer, PolomerOd, PolomerDo, UhelPostrikovace, UhelOd, UhelDo, Sirka, Delka,
                     Cena, VelikostVPudoryse})
        s.WriteDouble(d);
    WriteStringToStream(s, Sekce);
    Kota.Put(s);
    s.WriteBool(VynesenaKota);
    s.WriteBool(PotlacitKotu);
}

void tZavlahaPostrikovac::Get(tStream& s) {
    tZavlahaNapojovanyPrvek0::Get(s);
    const uint16_t v = LoadedFileVersion();
    const bool ansi = LoadedFileHasAnsiStrings();
    // a kind or thread the dialog does not offer, a value not a number or
    // beyond any sprinkler's, take the default
    const tZavlahaPostrikovac vychozi(nullptr);
    // Each byte is checked before it becomes an enum value, so later comparisons with Typ and
    // Zavit meet known kinds.
    const uint8_t typ = s.ReadByte();
    Typ = typ <= tpPostrikovacObdelnik ? tZavlahyTypPostrikovace(typ) : vychozi.Typ;
    Vyrobce = ReadStringFromStream(s, ansi);
    Model = ReadStringFromStream(s, ansi);
    Popis = ReadStringFromStream(s, ansi);
    PrumerPotrubi = ReadSizeOr(s, vychozi.PrumerPotrubi);
    const uint8_t zavit = s.ReadByte();
    Zavit = zavit <= tzZavitVnejsi ? tZavlahyTypZavitu(zavit) : vychozi.Zavit;
    // The list order is the stream order. Inside this loop v is the default of the field being
    // read and hides the file version of the same name.
    for (auto [d, v] : std::initializer_list<std::pair<double*, double>>{{&Tlak, vychozi.Tlak},
                                                                         {&Prutok, vychozi.Prutok},
                                                                         {&Vysuv, vychozi.Vysuv},
                                                                         {&Polomer, vychozi.Polomer},
                                                                         {&PolomerOd, vychozi.PolomerOd},
                                                                         {&PolomerDo, vychozi.PolomerDo}})
        *d = ReadSizeOr(s, v);
    // the angles as the dialog's limit check keeps them: the spray angle
    // within a full turn either way, a model's limits at most a full circle
    // (a negative one is no limit)
    UhelPostrikovace = ReadInRangeOr(s, vychozi.UhelPostrikovace, -kPlnyUhelPostrikovace, kPlnyUhelPostrikovace);
    UhelOd = ReadInRangeOr(s, vychozi.UhelOd, -kNejvetsiRozmerPrvku, kPlnyUhelPostrikovace);
    UhelDo = ReadInRangeOr(s, vychozi.UhelDo, -kNejvetsiRozmerPrvku, kPlnyUhelPostrikovace);
    // The price has its own upper limit, picked out by the address of the field; the other three
    // share the limit for sizes.
    for (auto [d, v] :
         std::initializer_list<std::pair<double*, double>>{{&Sirka, vychozi.Sirka},
                                                           {&Delka, vychozi.Delka},
                                                           {&Cena, vychozi.Cena},
                                                           {&VelikostVPudoryse, vychozi.VelikostVPudoryse}})
        *d = ReadSizeOr(s, v, d == &Cena ? kNejvetsiCenaPostrikovace : kNejvetsiRozmerPrvku);
    // Outside the loops v is the file version again. Older files hold no section, so nothing may
    // be read for it.
    Sekce = v > 4101 ? ReadStringFromStream(s, ansi) : QString();
    // Reset first, so files without label data get a label that is not placed out, unlike a pipe,
    // whose default is placed out.
    Kota = tKota();
    VynesenaKota = false;
    PotlacitKotu = false;
    if (v > 4105) {
        Kota.Get(s);
        VynesenaKota = s.ReadBool();
        PotlacitKotu = s.ReadBool();
    }
}

void tZavlahaPostrikovac::Assign(const tObjektQv* source) {
    if (!source) return;
    tZavlahaNapojovanyPrvek0::Assign(source);
    // A source of another kind passes on what the base class copies, and the sprinkler's own
    // fields stay unchanged.
    const auto* p = dynamic_cast<const tZavlahaPostrikovac*>(source);
    if (!p) return;
    Typ = p->Typ, Vyrobce = p->Vyrobce, Model = p->Model, Popis = p->Popis;
    PrumerPotrubi = p->PrumerPotrubi, Zavit = p->Zavit, Tlak = p->Tlak, Prutok = p->Prutok, Vysuv = p->Vysuv;
    Polomer = p->Polomer, PolomerOd = p->PolomerOd, PolomerDo = p->PolomerDo;
    UhelPostrikovace = p->UhelPostrikovace, UhelOd = p->UhelOd, UhelDo = p->UhelDo;
    Sirka = p->Sirka, Delka = p->Delka, Cena = p->Cena, Sekce = p->Sekce;
    VelikostVPudoryse = p->VelikostVPudoryse, Kota = p->Kota, VynesenaKota = p->VynesenaKota;
    PotlacitKotu = p->PotlacitKotu;
}

void tZavlahaPostrikovac::ZkontrolujDataPodleLimitu() {
    Omez(Polomer, PolomerOd, PolomerDo);
    // a model's angle limits go no further than a full circle, as the
    // catalogue keeps them, so the spray angle stays within a full turn
    UhelOd = std::min(UhelOd, kPlnyUhelPostrikovace);
    UhelDo = std::min(UhelDo, kPlnyUhelPostrikovace);
    // Whole turns are removed first, so 725 becomes 5. That also turns 360 into 0, and the next
    // line restores it: angles within 2 degrees of 0 or of 360, such as 1.5 or 359, count as a
    // full circle.
    UhelPostrikovace = std::fmod(UhelPostrikovace, 360.0);
    if (std::abs(UhelPostrikovace - 360) < 2 || std::abs(UhelPostrikovace) < 2) UhelPostrikovace = 360;
    // The model's limits come last, so they also hold for an angle just set to 360: with limits 40
    // and 210 it ends at 210.
    Omez(UhelPostrikovace, UhelOd, UhelDo);
    // A rectangle dragged flat keeps a small positive size.
    Sirka = std::max(Sirka, 0.01);
    Delka = std::max(Delka, 0.01);
}

// ---- point chains ----

int32_t tZavlahaPostrikovac::DejPocetBodu(int16_t cara) const {
    switch (cara) {
        case 0: return Typ == tpPostrikovacObdelnik ? 1 : CelyKruh() ? 2 : 3;
        case 1: return 1;
        case 2: return DejPocetCar() == 3 ? 2 : -1;
        default: return -1;
    }
}

tBodCary tZavlahaPostrikovac::DejBodCary(int16_t cara, int32_t poradi) const {
    tBodCary b;
    b.kat = 1;
    if (cara == 0) {
        if (Typ == tpPostrikovacObdelnik) {
            b.v = {Sirka / 2, Delka / 2, 0};
        } else if (CelyKruh()) {
            b.v = {poradi == 0 ? Polomer : -Polomer, 0, 0};
        } else {
            // Point 0 lies at the end of the sector, point 1 in the middle of its arc and point 2
            // at its start. For 90 degrees and a radius of 4 they are (0, 4), about (2.83, 2.83)
            // and (4, 0), before the sprinkler's own turn.
            const double a = UhelPostrikovace * kStupen;
            const double u = poradi == 0 ? a : poradi == 1 ? a / 2 : 0;
            b.v = {Polomer * std::cos(u), Polomer * std::sin(u), 0};
        }
    } else if (cara == 2) {
        b.v = poradi == 0 ? tVrchol{Kota.x1, Kota.y1, 0} : tVrchol{Kota.x2, Kota.y2, 0};
    }
    return b;
}

void tZavlahaPostrikovac::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState,
                                      const tVrchol& NewV) {
    // Moving the base point moves the whole sprinkler. The new point is in its own frame, so it is
    // turned into plan directions before it is added to the position.
    if (Cara == 1) {
        double x = NewV.xx, y = NewV.yy;
        RotatePoint(x, y, Uhel);
        X += x;
        Y += y;
        return;
    }
    if (Cara == 2) {
        // The leader is held relative to the base point and no watering measurement depends on it,
        // so this branch returns without the limit check.
        double& tx = Poradi == 0 ? Kota.x1 : Kota.x2;
        double& ty = Poradi == 0 ? Kota.y1 : Kota.y2;
        tx = NewV.xx;
        ty = NewV.yy;
        if (ShiftState & Qt::ShiftModifier) {
            if (Poradi == 0)
                AlignPointToDirection(0, 0, tx, ty, Kota.x2, Kota.y2);
            else
                AlignPointToDirection(0, 0, tx, ty, Kota.x1, Kota.y1);
        }
        return;
    }
    if (Cara != 0) return;
    if (Typ == tpPostrikovacObdelnik) {
        if (Poradi != 0) return;
        // The corner lies half a width and half a length from the centre, so a corner at (1.5, 2)
        // gives 3 by 4. The absolute value allows dragging it across the centre.
        Sirka = Zaokrouhli(std::abs(2 * NewV.xx));
        Delka = Zaokrouhli(std::abs(2 * NewV.yy));
    } else if (Poradi == 0) {
        // The direction from the centre is the spray angle itself, because the sector starts on
        // the x axis of the frame: a point at (0, 4) means 90 degrees.
        UhelPostrikovace = Zaokrouhli(NormalizeAngleDeg(VectorAngle(NewV.xx, NewV.yy) / kStupen));
    } else if (Poradi == 1) {
        // Only the distance from the centre counts: a point at (3, 4) sets a radius of 5, which
        // the check below may then limit.
        Polomer = Zaokrouhli(std::hypot(NewV.xx, NewV.yy));
    } else if (Poradi == 2) {
        // Dragging the start of the sector turns the whole sprinkler. Adding the present turn
        // gives the plan direction, which becomes the new angle; spray angle and radius stay, so
        // the limit check is not needed.
        double x = NewV.xx, y = NewV.yy;
        RotatePoint(x, y, Uhel);
        Uhel = NormalizeAngleRad(VectorAngle(x, y));
        return;
    } else {
        return;
    }
    ZkontrolujDataPodleLimitu();
}

// ---- info and label ----

uint16_t tZavlahaPostrikovac::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 14;
        info->KKat = 64;
        // The separators are written even when a text is empty.
        const QString popis = Vyrobce + QStringLiteral(", ") + Model + QStringLiteral(" (") + Popis + QLatin1Char(')');
        info->Info1 = Sekce.isEmpty() ? popis : Sekce + QStringLiteral(": ") + popis;
        info->Info2 = Typ == tpPostrikovacKruh
                          ? FormatCisla(QString::fromUtf8("Úhel %.2n°, poloměr %.2n m"), {UhelPostrikovace, Polomer})
                          : FormatCisla(QString::fromUtf8("Šířka %.2n m, délka %.2n m"), {Sirka, Delka});
    }
    return kKodZavlahaPostrikovac;
}

QString tZavlahaPostrikovac::TextPopisku(const tProjektZaklad* aProjekt) const {
    const tOznaceniZavlah* o = aProjekt ? aProjekt->OznaceniZavlahProjektu() : nullptr;
    if (!o) return {};
    QStringList casti;
    if (o->PostrikovacModel && !Model.isEmpty()) casti << Model;
    if (o->PostrikovacUhel && Typ == tpPostrikovacKruh)
        casti << FormatCisla(QString::fromUtf8("%.0n°"), {UhelPostrikovace});
    // A flow of 0 is shown and a negative one left out, whereas the section summary counts both as
    // without a flow. With all parts on, model X, 90 degrees, flow 0.5 and section A read A: X,
    // 90°, 0,5 m3/h.
    if (o->PostrikovacPrutok && Prutok >= 0) casti << CisloPopisku(Prutok) + QStringLiteral(" m3/h");
    QString t = casti.join(QStringLiteral(", "));
    if (o->PostrikovacSekce && !Sekce.isEmpty()) t = t.isEmpty() ? Sekce : Sekce + QStringLiteral(": ") + t;
    return t;
}

// ---- drawing ----

void tZavlahaPostrikovac::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    const double S = Uhel + au;
    const double R = Polomer;
    // Circles and sectors outside the drawn area are skipped early, with a margin of a fifth of
    // the radius: a radius of 10 is tested as 12. Rectangles do not take this test.
    if (Typ == tpPostrikovacKruh && Kde.ObdelnikJeMimoLimity(ax - 1.2 * R, ay - 1.2 * R, ax + 1.2 * R, ay + 1.2 * R))
        return;
    const tOznaceniZavlah* o = Kde.Projekt ? Kde.Projekt->OznaceniZavlahProjektu() : nullptr;
    const tCaraBgra cara = o ? o->SekceZavlahCara(Sekce) : tCaraBgra();
    // Kept as a function because the pen has to be set again after each hatching, which draws on
    // the same canvas.
    auto pero = [&] { UniBarvaBgra(Kde, 64, o ? &cara : nullptr, 0); };
    pero();
    // Without labelling settings the outline of the watered area is shown.
    const bool dosah = o ? o->PostrikovacDosah : true;
    // True only when o is set, which vysrafuj relies on when it uses o without a check. A selected
    // sprinkler also needs the setting that allows hatching of selected elements.
    const bool srafovat = o && o->PostrikovacVysrafovat && o->PostrikovacSrafovani.Typ != 0 &&
                          Kde.PovoleneSrafovani >= 0 && (!Sel || SrafyVybranychPrvku().SrafyVybranychPrvkuZobrazit());
    auto vysrafuj = [&](const std::vector<tVectorD2>& body) {
        const float puvodni = cv->Opacity();
        if (Sel) cv->OpacityMultiply(SrafyVybranychPrvku().SrafyVybranychPrvkuKryti());
        o->PostrikovacSrafovani.VysrafujZadanouOblast(Kde, int32_t(body.size()), body.data(), this, 0);
        cv->SetOpacity(puvodni);
        pero();
    };
    if (Typ == tpPostrikovacObdelnik) {
        if (srafovat || Sel || dosah) {
            tDoublePoints4 k;
            RotatedRectCorners(ax, ay, S, ax - Sirka / 2, ay - Delka / 2, ax + Sirka / 2, ay + Delka / 2, k);
            // The first corner is repeated to close the outline, hence the five points.
            const std::vector<tVectorD2> r = {k[0], k[1], k[2], k[3], k[0]};
            if (srafovat) vysrafuj(r);
            cv->Brush.SetStyle(tUniBrush::bsClear);
            if (Sel || dosah) cv->PolyLine(r.data(), 5);
        }
        // The sprinkler's own symbol, a square here and a dot for the circular kind, takes its
        // size from VelikostVPudoryse and is drawn even when the watered area is not.
        const double v = VelikostVPudoryse / 2;
        tDoublePoints4 k;
        RotatedRectCorners(ax, ay, S, ax - v, ay - v, ax + v, ay + v, k);
        const std::vector<tVectorD2> c = {k[0], k[1], k[2], k[3], k[0]};
        cv->Brush.SetStyle(tUniBrush::bsClear);
        cv->PolyLine(c.data(), 5);
    } else {
        const double uhel = UhelPostrikovace * kStupen;
        const double E = S + uhel;
        if (srafovat) {
            std::vector<tVectorD2> b;
            // A sector's outline starts at the centre to form a wedge; a full circle leaves the
            // centre out, or the outline would run in to it and back.
            if (!CelyKruh()) b.push_back({ax, ay});
            for (int i = 0; i <= 128; ++i) {
                // The arc is split into 128 equal parts whatever its angle, so 90 degrees gives
                // steps of about 0.7 degrees.
                const double u = S + uhel * i / 128;
                b.push_back({ax + R * std::cos(u), ay + R * std::sin(u)});
            }
            vysrafuj(b);
        }
        cv->Brush.SetStyle(tUniBrush::bsClear);
        if ((Sel || dosah) && !CelyKruh()) {
            cv->Line(ax, ay, ax + R * std::cos(S), ay + R * std::sin(S));
            cv->Line(ax, ay, ax + R * std::cos(E), ay + R * std::sin(E));
        }
        // While selected, the model's radius range appears along the middle of the sector: limits
        // 3 and 5 give a line out to 5 with cross marks, each 0.5 long, at 3 and 5. Equal limits
        // get one mark.
        if (Sel && (PolomerOd > 0 || PolomerDo > 0)) {
            const double M = S + uhel / 2, cm = std::cos(M), sm = std::sin(M);
            const double d = std::max(PolomerOd, PolomerDo);
            cv->Line(ax, ay, ax + d * cm, ay + d * sm);
            auto carka = [&](double r) {
                const double x = ax + r * cm, y = ay + r * sm;
                cv->Line(x - 0.25 * sm, y + 0.25 * cm, x + 0.25 * sm, y - 0.25 * cm);
            };
            if (PolomerOd > 0) carka(PolomerOd);
            if (PolomerDo > 0 && PolomerDo != PolomerOd) carka(PolomerDo);
        }
        const double v = VelikostVPudoryse / 2;
        cv->Brush.SetStyle(tUniBrush::bsSolid);
        cv->Brush.SetColor(cv->XXPen.GetColor());
        cv->Ellipse(ax - v, ay - v, ax + v, ay + v);
        // The dot was filled with the pen's colour; the brush is cleared again so that the circle
        // around it stays an outline.
        cv->Brush.SetStyle(tUniBrush::bsClear);
        if (Sel || dosah) {
            if (CelyKruh())
                cv->Ellipse(ax - R, ay - R, ax + R, ay + R);
            else
                cv->Arc(ax, ay, R, R, S, E);
        }
    }
    if (Sel) ZobrazDosah(Kde, ax, ay);
    // The label's base is the sprinkler's position itself, so Kota needs no added offset, unlike a
    // pipe's.
    if (!PotlacitKotu && o && o->PostrikovacPopisky())
        DrawIrrigationLabel(Kde, Kota, VynesenaKota, ax, ay, ax, ay, S, TextPopisku(Kde.Projekt), Sel);
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
