/*
 * Applies mouse drags to a plan view: shifting or turning the selection, pulling one vertex,
 * stretching the line of a new edge. A start call stores the first point, each progress call
 * applies only the difference from the last accepted point, and the closing calls for element
 * changes meet in DokoncilZmenu. Elements are reached through the project of Cil, while measuring
 * and redrawing between steps go through Zdroj, so both must be set before elements are changed.
 * Reset clears both pointers.
 */
#include "planview/drag_state.h"

#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/plane_geometry.h"
#include "document/element_list.h"
#include "document/project_base.h"
#include "document/project_settings.h"
#include "planview/view.h"
#include "planview/view_settings_config.h"

namespace {
constexpr double kMalyKrok = 1e-12;

/// The selection of the project the drag acts on.
tPrvky& VyberCile(tPohled* aOkno) { return aOkno->Projekt->Vyber(); }
}  // namespace

template <class F>
void tTazeni::ZmenVyber(F aZmena) {
    // The extent measured after one step serves as the old extent of the next, so normally only
    // the first step measures twice.
    if (!fRozsahZnam) fRozsahZnam = Zdroj->ZmerVyber(fRozsahVyberu);
    const bool predZnam = fRozsahZnam;
    const tRozsahVyberu pred = fRozsahVyberu;
    aZmena();
    // If the old extent could not be measured, the new one is not measured either and the redraw
    // has no limits; the next step then starts by measuring again.
    fRozsahZnam = predZnam && Zdroj->ZmerVyber(fRozsahVyberu);
    if (fRozsahZnam)
        Zdroj->VyvolejPrekresleniVyberu(tCastiObrazu::coPrvkyVybrane, pred, fRozsahVyberu);
    else
        Zdroj->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
}

tTazeni& Tazeni() {
    static tTazeni tazeni;
    return tazeni;
}

void tTazeni::PresunZacal(double aStartX, double aStartY) {
    fStartX = fLastX = aStartX;
    fStartY = fLastY = aStartY;
    // An extent left from an earlier drag may belong to another selection, so the first step must
    // measure afresh.
    fRozsahZnam = false;
}

void tTazeni::PresunProbiha(double ax, double ay) {
    const double dx = ax - fLastX;
    const double dy = ay - fLastY;
    // The last point is not updated here, so skipped tiny moves add up until they pass the
    // threshold instead of getting lost.
    if (std::fabs(dx) <= kMalyKrok && std::fabs(dy) <= kMalyKrok) return;
    ZmenVyber([&] {
        for (tObjektQv* p : VyberCile(Cil)) p->Move(p->GetX() + dx, p->GetY() + dy);
    });
    fLastX = ax;
    fLastY = ay;
}

void tTazeni::PresunDokoncen() { DokoncilZmenu(uint8_t(tTypZmeny::chPresun)); }

void tTazeni::OtaceniZacalo(double aStartX, double aStartY, double aStartU) {
    fStartX = fLastX = aStartX;
    fStartY = fLastY = aStartY;
    fStartU = fLastU = aStartU;
    fRozsahZnam = false;
}

double tTazeni::DejUhelOtoceni(double dx, double dy) {
    if (std::fabs(dx) <= 1e-6 && std::fabs(dy) <= 1e-6) return 0;
    return std::atan2(-dx, dy);
}

void tTazeni::OtaceniProbiha(double ax, double ay, Qt::KeyboardModifiers aShift) {
    double a = DejUhelOtoceni(ax - fStartX, ay - fStartY);
    if (aShift & Qt::ShiftModifier) {
        const tRastrObj& rastr = Cil->Projekt->Rastr();
        const double g =
            NastaveniPohledu().OrtoZohlednitOtoceniRastru && rastr.JeZapnuty() ? rastr.OtoceniStupne : 0;
        // Rounds in degrees relative to the grid's turn: with g = 10 and a pointer at 52°, 42 / 15
        // = 2.8 rounds to 3, giving 45 + 10 = 55°.
        a = (std::nearbyint((a * 180 / M_PI - g) / 15) * 15 + g) * M_PI / 180;
    }
    if (std::fabs(a - fLastU) <= kMalyKrok) return;
    ZmenVyber([&] {
        for (tObjektQv* p : VyberCile(Cil)) p->XXRotate(fStartX, fStartY, a - fLastU, false);
    });
    fLastX = ax;
    fLastY = ay;
    fLastU = a;
}

void tTazeni::OtaceniDokonceno() { DokoncilZmenu(uint8_t(tTypZmeny::chRotace)); }

void tTazeni::PresunBoduZacal(tObjektQv* aPrvek, int32_t aPrvekCara, int32_t aPrvekBod, double aStartX,
                              double aStartY) {
    fStartX = fLastX = aStartX;
    fStartY = fLastY = aStartY;
    Prvek = aPrvek;
    PrvekCara = aPrvekCara;
    PrvekBod = aPrvekBod;
    // Keeps the vertex as it was before the drag. aPrvek is dereferenced here, so it must not be
    // null.
    PrvekBod_old = aPrvek->DejBodCary(int16_t(aPrvekCara), aPrvekBod).v;
    fRozsahZnam = false;
}

void tTazeni::PresunBoduProbiha(double ax, double ay, Qt::KeyboardModifiers aShift) {
    if (!Prvek) return;
    if (std::fabs(ax - fLastX) <= kMalyKrok && std::fabs(ay - fLastY) <= kMalyKrok) return;
    tVrchol novy;
    novy.xx = ax - Prvek->GetX();
    novy.yy = ay - Prvek->GetY();
    // The new vertex is given in the element's own coordinates: its position is subtracted first,
    // then its rotation undone. In the other order the position itself would be turned.
    RotatePoint(novy.xx, novy.yy, -Prvek->GetU());
    novy.zp = Prvek->DejBodCary(int16_t(PrvekCara), PrvekBod).v.zp;
    ZmenVyber([&] { Prvek->ZmenBodCary(int16_t(PrvekCara), PrvekBod, aShift, novy); });
    fLastX = ax;
    fLastY = ay;
}

void tTazeni::PresunBoduDokoncen() {
    if (Prvek && Prvek->ZmenilBod(&Cil->Platno, int16_t(PrvekCara), PrvekBod))
        Cil->Projekt->Zaklad()->BodPrvek = nullptr;
    DokoncilZmenu(uint8_t(tTypZmeny::chPresunBodu));
}

void tTazeni::ZacalMenit() {
    if (Tahne == tTypTazeni::taTahneBod) return;
    for (tObjektQv* p : VyberCile(Cil)) p->Changed(tTypZmeny::chZacinaMenit, 0, 0);
}

void tTazeni::DokoncilZmenu(uint8_t aTypZmeny) {
    iProjektPohledu* projekt = Cil->Projekt;
    // The lambda holds its own copy of the project pointer, so closing does not depend on Cil
    // still being set after the elements were told.
    auto konec = [projekt] {
        projekt->EndOp();
        projekt->SetZmeneno(true);
        projekt->VyvolejPrekresleniVsech(tCastiObrazu::coPrvkyVybrane);
    };
    // The end step runs however the elements took the change.
    try {
        for (tObjektQv* p : VyberCile(Cil)) p->Changed(tTypZmeny(aTypZmeny), 0, 0);
    } catch (...) {
        konec();
        throw;
    }
    konec();
}

void tTazeni::TvorbaUseckyZacala(double aStartX, double aStartY) {
    fStartX = fLastX = aStartX;
    fStartY = fLastY = aStartY;
}

void tTazeni::TvorbaUseckyProbiha(double ax, double ay) {
    fLastX = ax;
    fLastY = ay;
    Zdroj->VyvolejPrekresleni(tCastiObrazu::coTazeni);
}

void tTazeni::Zobraz(tPlatno& Kde) const {
    if ((Tahne != tTypTazeni::taTvoriUseckuHrana && Tahne != tTypTazeni::taTvoriUseckuOblouk) || !Kde.UniCanvas) return;
    tUniCanvas& c = *Kde.UniCanvas;
    c.XXPen.SetColor(Kde.Vybrane);
    // Half the size of each cross: a base symbol size of 10 gives arms reaching 12 to each side.
    const double r = Kde.ZakladniVelikostSymbolu * 1.2;
    for (const auto& [x, y] : {std::pair{fStartX, fStartY}, std::pair{fLastX, fLastY}}) {
        c.Line(x - r, y + r, x + r, y - r);
        c.Line(x - r, y - r, x + r, y + r);
    }
    c.Line(fStartX, fStartY, fLastX, fLastY);
}

void tTazeni::Reset() {
    fRozsahZnam = false;
    Tahne = tTypTazeni::taNic;
    Pohnul = false;
    Prvek = nullptr;
    Zdroj = Cil = nullptr;
}
