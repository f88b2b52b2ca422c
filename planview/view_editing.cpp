// The editing state machine of a 2D view: presses, moves and releases of
// each button, the snapping of the mouse point, the keys and characters.
#include <cmath>

#include "core/plane_geometry.h"
#include "document/element_list.h"
#include "document/plan_element.h"
#include "document/project_base.h"
#include "document/project_settings.h"
#include "document/snapping.h"
#include "planview/command_codes.h"
#include "planview/drag_state.h"
#include "planview/handlers_3d.h"
#include "planview/interaction_handlers.h"
#include "planview/snapping_service.h"
#include "planview/view.h"
#include "planview/view_settings_config.h"

namespace {
bool Shift(Qt::KeyboardModifiers m) { return m & Qt::ShiftModifier; }
bool Ctrl(Qt::KeyboardModifiers m) { return m & Qt::ControlModifier; }
bool Alt(Qt::KeyboardModifiers m) { return m & Qt::AltModifier; }

/// The window's selection.
tPrvky& Vyber(tPohled& o) { return o.Projekt->Vyber(); }

/// The handler's point: plan coordinates or paint-box pixels, as it asks.
void PredejObsluze(tObsluha& h, const tUdalostMysi& e, int aCo) {
    const double x = h.ChceSouradniceProjektu() ? e.X : e.Px;
    const double y = h.ChceSouradniceProjektu() ? e.Y : e.Py;
    // aCo is 0 for a press, 1 for a move and anything else for a release. The point is the event's
    // own, so snapping done in MouseDown or MouseMove does not reach the handler.
    if (aCo == 0) h.MouseDown(e.Tlacitko, e.Modifikatory, x, y);
    else if (aCo == 1) h.MouseMove(e.Modifikatory, x, y);
    else h.MouseUp(e.Tlacitko, e.Modifikatory, x, y);
}
}  // namespace

// The limit is squared so that callers can compare it with dx * dx + dy * dy without a root.
// Dividing by fKX turns pixels into plan units: 12 px at fKX 0.5 is 24 units, so 576 is returned,
// and the reach on the screen stays the same at every zoom.
double tPohled::VzdalenostPrichyceniSqr() const {
    const double d = NastaveniPohledu().VodiciCaryVzdalenostPrichyceniPx / Platno.fKX;
    return d * d;
}

// Decides what a left press at the point would do. NastavKurzor and MouseDown both ask here, so
// the cursor announces the action that the press then starts. For aBodPresun and aBodNovy prvek is
// set; for aPresun it may be nullptr, because the whole selection moves.
tTypAkce tPohled::DejTypAkce(Qt::KeyboardModifiers, double ax, double ay, int16_t& cara, int32_t& bod,
                             tObjektQv*& prvek) {
    prvek = nullptr;
    cara = -1;
    bod = -1;
    if (!Projekt || !Prvky) return tTypAkce::aNic;
    tPrvky& vyber = Vyber(*this);
    tProjektZaklad* zaklad = Projekt->Zaklad();
    int index = -1;
    double d = 0;
    // With nothing selected only picking is possible, so a forced action has no effect until
    // something is selected.
    if (vyber.Count() == 0) {
        if (Prvky->NajdiNejblizsi(ax, ay, LimitVyberu, 0, true, nullptr, true, zaklad, index, d, nullptr)) {
            prvek = Prvky->Items(index);
            return tTypAkce::aVyber;
        }
        return tTypAkce::aNic;
    }
    tObjektQv* posledni = vyber.LastItem();
    // A new vertex goes to the last selected element, and only if its kind accepts added vertices.
    const bool pridavaVrcholy = posledni && (posledni->Param() & tParam::PridavatVrcholy);
    const tTypAkce vynucena = Projekt->VynutitTypAkce();
    if (vynucena != tTypAkce::aNic) {
        if (vynucena == tTypAkce::aPresun) return tTypAkce::aPresun;
        tTypAkce a = tTypAkce::aNic;
        // A forced vertex move searches with nine times the usual limit, since no other action
        // competes for the press.
        const double limit = LimitVyberuBodu * (vynucena == tTypAkce::aBodPresun ? 9 : 1);
        if (vyber.NAJDINEJBLIZSISUB(ax, ay, limit, 0, index, d, cara, bod, true)) {
            prvek = vyber.Items(index);
            // A point with zp 2 is not dragged by itself: here the press does nothing, while the
            // unforced search below moves the whole selection instead.
            a = prvek->DejBodCary(cara, bod).v.zp == 2 ? tTypAkce::aNic : tTypAkce::aBodPresun;
        }
        // Even when a new vertex is forced, a hit on an existing one wins and drags it. A vertex
        // is added only where the search left aNic.
        if (vynucena == tTypAkce::aBodNovy && a == tTypAkce::aNic && pridavaVrcholy) {
            prvek = posledni;
            a = tTypAkce::aBodNovy;
        }
        return a;
    }
    // The order of the searches sets the priority: a point, then a line, then a new vertex. If the
    // line search came after the vertex case, an element that accepts vertices could no longer be
    // moved by its line.
    if (vyber.NAJDINEJBLIZSISUB(ax, ay, LimitVyberuBodu, 0, index, d, cara, bod, true)) {
        prvek = vyber.Items(index);
        return prvek->DejBodCary(cara, bod).v.zp == 2 ? tTypAkce::aPresun : tTypAkce::aBodPresun;
    }
    if (vyber.NAJDINEJBLIZSICARU(ax, ay, LimitVyberuBodu, 0, index, d, cara, bod, true)) {
        prvek = vyber.Items(index);
        return tTypAkce::aPresun;
    }
    if (pridavaVrcholy) {
        prvek = posledni;
        return tTypAkce::aBodNovy;
    }
    return tTypAkce::aPresun;
}

void tPohled::NastavKurzor(Qt::KeyboardModifiers aShift, double ax, double ay) {
    int16_t cara;
    int32_t bod;
    tObjektQv* prvek;
    switch (DejTypAkce(aShift, ax, ay, cara, bod, prvek)) {
        case tTypAkce::aVyber:
        case tTypAkce::aPresun: Ui->NastavKurzor(tKurzor::Ruka); break;
        case tTypAkce::aBodPresun: Ui->NastavKurzor(tKurzor::Kriz); break;
        case tTypAkce::aBodNovy: Ui->NastavKurzor(Shift(aShift) ? tKurzor::SelectKrizPlus : tKurzor::KrizPlus); break;
        default: Ui->NastavKurzor(tKurzor::Vychozi); break;
    }
}

// Middle button pans or rotates, right button selects or turns a running move into a rotation,
// left button runs a tool or edits the selection. An undo step must be opened before the first
// change of an element, because its copies have to hold the old state.
void tPohled::MouseDown(const tUdalostMysi& e) {
    tTazeni& t = Tazeni();
    double x = e.X, y = e.Y;
    // The point before any snapping to the grid; a vertex drag starts from it.
    const double x0 = x, y0 = y;
    tSluzbaPrichytavani prichyt(*this);
    // KRastru is tried only with Alt held. Its result is kept because a point already put on the
    // grid must not be snapped again when a new vertex is placed.
    const bool kRastru = Alt(e.Modifikatory) && prichyt.KRastru(x, y);
    tPrvky& vyber = Vyber(*this);
    tProjektZaklad* zaklad = Projekt->Zaklad();

    // A single element turns around its own position and starts from its present angle. Several
    // elements have no common angle, so they turn around the pressed point, starting from 0.
    auto zacniOtaceni = [&] {
        if (vyber.Count() == 1) {
            tObjektQv* p = vyber.Items(0);
            t.OtaceniZacalo(p->GetX(), p->GetY(), p->GetU());
        } else {
            t.OtaceniZacalo(x, y, 0);
        }
        Ui->NastavKurzor(tKurzor::OtocAkt);
    };
    auto ulozStav = [&] {
        t.AktX = x;
        t.AktY = y;
        t.MinulyShift = e.Modifikatory;
        t.Zdroj = t.Cil = this;
    };

    if (e.Tlacitko == Qt::MiddleButton) {
        // Without a selection there is nothing to rotate, so the middle button pans then, whatever
        // the setting says.
        if (vyber.Count() == 0 || NastaveniPohledu().KoleckoStiskVzdyPosouva) {
            StartHandler(&tPosunVykresu::Vytvor);
            PredejObsluze(*Obsluha, e, 0);
            return;
        }
        if (t.Probiha()) return;
        t.Pohnul = false;
        t.Tahne = tTypTazeni::taOtaci;
        ulozStav();
        zacniOtaceni();
        // The rotation counts as moved from the press on. The step is opened here, and Pohnul set
        // to true keeps MouseMove from opening a second one and lets MouseUp close this one even
        // if the mouse never moved.
        Projekt->Backup(*this, &vyber, true);
        t.ZacalMenit();
        t.Pohnul = true;
        return;
    }

    if (e.Tlacitko == Qt::RightButton) {
        // A right press during a left drag of the selection turns the move into a rotation around
        // the point given by zacniOtaceni. With Pohnul cleared, the mouse has to pass the drag
        // limit again before anything turns.
        if (t.Tahne == tTypTazeni::taTahne && vyber.Count() > 0) {
            t.Tahne = tTypTazeni::taOtaci;
            t.Pohnul = false;
            t.MinulyShift = e.Modifikatory;
            zacniOtaceni();
            return;
        }
        if (t.Probiha()) return;
        // With Ctrl the last selected element is handed to the search as its reference; Ctrl also
        // keeps the click from opening the properties below.
        tObjektQv* reference = Ctrl(e.Modifikatory) && vyber.Count() > 0 ? vyber.LastItem() : nullptr;
        int index = -1;
        double d = 0;
        if (Prvky && Prvky->NajdiNejblizsi(x, y, LimitVyberu, 0, true, nullptr, true, zaklad, index, d, reference)) {
            tObjektQv* p = Prvky->Items(index);
            Projekt->NastavOznacil(x, y);
            // A plain right click on the only selected element opens its properties. WmCommand
            // ignores commands during a drag, but that case has already returned above.
            if (!Ctrl(e.Modifikatory) && vyber.Count() == 1 && vyber.Items(0) == p) {
                WmCommand(kPrikazVlastnosti);
                return;
            }
            if (!Shift(e.Modifikatory)) Projekt->Deselect(this);
            // Sel is read after the deselection, so without Shift the clicked element always ends
            // up selected. With Shift the others stay and the click toggles this one.
            Projekt->Select(p, this, !p->Sel);
        } else if (!Shift(e.Modifikatory)) {
            Projekt->Deselect(this);
        }
        return;
    }

    if (e.Tlacitko != Qt::LeftButton) return;
    // Terrain input has the first claim on a left press, before tools and editing.
    if (ZadavaniTerenuDolu(e)) return;
    // With an empty selection the left button belongs to a tool. StartHandler may leave none,
    // hence the test before the event is passed on.
    if (vyber.Count() == 0) {
        StartHandler(nullptr);
        if (Obsluha) PredejObsluze(*Obsluha, e, 0);
        return;
    }
    if (t.Probiha()) return;
    t.Pohnul = false;
    int16_t cara;
    int32_t bod;
    tObjektQv* prvek;
    switch (DejTypAkce(e.Modifikatory, x, y, cara, bod, prvek)) {
        case tTypAkce::aPresun: {
            t.Tahne = tTypTazeni::taTahne;
            double gx = x, gy = y;
            tObjektQv* prvni = vyber.Items(0);
            // A single element with an insertion point is grabbed by that point, wherever it was
            // pressed. Otherwise the grab starts from the pressed point; in both cases Uchopeni
            // may replace it with another one within the limit.
            const bool bodVlozeni = vyber.Count() <= 1 && (prvni->Param() & tParam::BodVlozeni);
            if (bodVlozeni) {
                gx = prvni->GetX();
                gy = prvni->GetY();
            }
            double limit = VzdalenostPrichyceniSqr();
            tPrichytavaniCil cil;
            const double px = gx, py = gy;
            prichyt.Uchopeni(px, py, gx, gy, limit, cil);
            t.PresunZacal(gx, gy);
            ulozStav();
            const double dx = x - gx, dy = y - gy;
            // The mouse may be far from the grabbed point. With that point at 100, 100 and a press
            // at 130, 100 the squared distance is 900; if this exceeds LimitTazeni, the element
            // shifts by 30 at once. The undo step must then be opened here, as a change is made
            // before any mouse move. In the other case MouseMove opens it.
            if (bodVlozeni && dx * dx + dy * dy > LimitTazeni) {
                // The element jumps so that its insertion point is under the mouse.
                Projekt->Backup(*this, &vyber, true);
                t.ZacalMenit();
                t.Pohnul = true;
                t.PresunProbiha(x, y);
            }
            Ui->NastavKurzor(tKurzor::PresunAkt);
            break;
        }
        case tTypAkce::aBodPresun:
            // The step is opened at the press, before the element learns of the change and before
            // the point is activated. MouseUp therefore closes a vertex drag even when the mouse
            // did not move.
            Projekt->Backup1(*this, prvek);
            prvek->Changed(tTypZmeny::chZacinaMenit, 0, 0);
            prvek->AktivujBod(cara, bod, &Okno, true);
            t.Tahne = tTypTazeni::taTahneBod;
            t.PresunBoduZacal(prvek, cara, bod, x0, y0);
            ulozStav();
            // Overrides what ulozStav stored: the current point has to match the start that
            // PresunBoduZacal recorded, not the pressed point.
            t.AktX = t.fStartX;
            t.AktY = t.fStartY;
            Ui->NastavKurzor(tKurzor::KrizPresun);
            break;
        case tTypAkce::aBodNovy: {
            if (!kRastru) prichyt.NovyBod(x, y);
            Projekt->Backup1(*this, prvek);
            prvek->Changed(tTypZmeny::chZacinaMenit, 0, 0);
            int16_t nCara = -1;
            int32_t nBod = -1;
            prvek->PridejBod(x, y, nCara, nBod);
            // nCara keeps -1 unless PridejBod reports a vertex, and without one no drag starts.
            // The drag begins at the position the element gave the vertex, which may differ from
            // the point passed in.
            if (nCara >= 0) {
                prvek->AktivujBod(nCara, nBod, &Okno, true);
                const tBod abs = prvek->DejAbsBodCary(nCara, nBod);
                t.Tahne = tTypTazeni::taTahneBod;
                t.PresunBoduZacal(prvek, nCara, nBod, abs.xx, abs.yy);
                ulozStav();
                t.AktX = abs.xx;
                t.AktY = abs.yy;
            }
            Ui->NastavKurzor(tKurzor::KrizPresun);
            VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
            break;
        }
        default: break;
    }
}

// Snaps the point, shows it, feeds an active tool, then either updates the cursor or carries on
// the drag. KeyDown and KeyUp also call it to repeat the last move when Alt changes.
void tPohled::MouseMove(const tUdalostMysi& e) {
    tTazeni& t = Tazeni();
    // Kept in pixels so that a key event, which carries no position, can work with the last mouse
    // point.
    LastMouseX = e.Px;
    LastMouseY = e.Py;
    double x = e.X, y = e.Y;
    tSluzbaPrichytavani prichyt(*this);
    // The empty branch is intended: KRastru has already moved x and y. If it returns false, the
    // other constraints still get their turn, so at most one of the three is applied.
    if (Alt(e.Modifikatory) && prichyt.KRastru(x, y)) {
    } else if (Shift(e.Modifikatory) && t.Tahne == tTypTazeni::taTahneBod) {
        const tRastrObj& rastr = Projekt->Rastr();
        // The axes follow the grid only if the setting asks for it, the grid is on and the window
        // is not a print layout. A grid turned by 30 degrees gives about 0.524 radians, otherwise
        // the angle is 0.
        const bool podleRastru =
            NastaveniPohledu().OrtoZohlednitOtoceniRastru && rastr.JeZapnuty() && !JeRozvrzeni();
        BOD_ORTO(x, y, podleRastru ? rastr.OtoceniStupne * M_PI / 180 : 0);
    } else if (t.Probiha()) {
        prichyt.PriTazeni(x, y, false);
    }
    Ui->UkazSouradnice(TextSouradnic(x, y));
    if (ObsluhaAktivni()) {
        PredejObsluze(*Obsluha, e, 1);
        Ui->UkazStav();
    }
    if (!t.Probiha()) {
        NastavKurzor(e.Modifikatory, x, y);
        return;
    }
    // Small jitter of the hand must not change anything, so the drag starts only beyond the limit,
    // compared as squares. The undo step is opened on that first real move; a vertex drag opened
    // its own at the press and is left out here.
    if (!t.Pohnul) {
        const double dx = x - t.fStartX, dy = y - t.fStartY;
        if (dx * dx + dy * dy <= LimitTazeni) return;
        t.Pohnul = true;
        if (t.Tahne == tTypTazeni::taTahne || t.Tahne == tTypTazeni::taOtaci)
            Projekt->Backup(*this, &Vyber(*this), true);
        t.ZacalMenit();
    }
    switch (t.Tahne) {
        case tTypTazeni::taTahne: t.PresunProbiha(x, y); break;
        case tTypTazeni::taOtaci: t.OtaceniProbiha(x, y, e.Modifikatory); break;
        case tTypTazeni::taTahneBod: t.PresunBoduProbiha(x, y, e.Modifikatory); break;
        case tTypTazeni::taTvoriUseckuHrana:
        case tTypTazeni::taTvoriUseckuOblouk: t.TvorbaUseckyProbiha(x, y); break;
        default: break;
    }
}

void tPohled::MouseUp(const tUdalostMysi& e) {
    tTazeni& t = Tazeni();
    if (ObsluhaAktivni()) PredejObsluze(*Obsluha, e, 2);
    // The drag ends only with the last button released. A move turned into a rotation by the right
    // button thus goes on while either button is held.
    if (e.Tlacitka != Qt::NoButton) return;
    if (ZadavaniTerenuNahoru(e)) return;
    // Read before the closing step, as konec needs to know whether a drag was running when the
    // release came.
    const bool tahl = t.Probiha();
    // The drag ends and the cursor is set however the closing step went.
    auto konec = [&] {
        if (tahl) {
            VyvolejPrekresleni(tCastiObrazu::coTazeni);
            t.Reset();
        }
        Ui->UkazStav();
        NastavKurzor(e.Modifikatory, e.X, e.Y);
    };
    try {
        // Only a drag that really changed something has a step to close.
        if (t.Pohnul || t.Tahne == tTypTazeni::taTahneBod) {
            switch (t.Tahne) {
                case tTypTazeni::taTahne: t.PresunDokoncen(); break;
                case tTypTazeni::taOtaci: t.OtaceniDokonceno(); break;
                case tTypTazeni::taTahneBod: t.PresunBoduDokoncen(); break;
                default: break;
            }
        }
    } catch (...) {
        // The state is reset before the exception goes on; otherwise Probiha would stay true and
        // WmCommand would refuse every later command.
        konec();
        throw;
    }
    konec();
}

// Aligns the dragged vertex with its neighbours on the line, along axes turned by aUhel in
// radians. The point is rotated by -aUhel, corrected along plain x and y, and rotated back. If the
// element does not allow it for this vertex, x and y stay unchanged.
void tPohled::BOD_ORTO(double& x, double& y, double aUhel) {
    tObjektQv* prvek = Tazeni().Prvek;
    auto* pp = dynamic_cast<tPrvekPudorysu*>(prvek);
    const int16_t cara = int16_t(Tazeni().PrvekCara);
    const int32_t bod = Tazeni().PrvekBod;
    if (!pp || !pp->PovolenoOrto(cara, bod)) return;
    const int32_t k = pp->DejTypCary(cara);
    const int32_t n = pp->DejPocetBodu(cara);
    const bool uzavrena = k & tTypCaryBit::Uzavrena;
    double px = x, py = y;
    RotatePoint(px, py, -aUhel);
    // The offset is the mouse minus the neighbour, so subtracting dx from px puts the vertex on
    // the neighbour's x.
    auto rozdil = [&](int32_t i, double& dx, double& dy) {
        tBod s = pp->DejAbsBodCary(cara, i);
        RotatePoint(s.xx, s.yy, -aUhel);
        dx = px - s.xx;
        dy = py - s.yy;
    };
    // On a closed line the neighbours wrap around: vertex 0 of 4 has 3 before it and 1 after it.
    // On an open line the end vertex has just one, and -1 marks the other as absent.
    int32_t predchozi = bod - 1, dalsi = bod + 1;
    if (predchozi < 0) predchozi = uzavrena ? n - 1 : -1;
    if (dalsi >= n) dalsi = uzavrena ? 0 : -1;
    double pdx = 0, pdy = 0, ddx = 0, ddy = 0;
    const bool maP = predchozi >= 0, maD = dalsi >= 0;
    if (maP) rozdil(predchozi, pdx, pdy);
    if (maD) rozdil(dalsi, ddx, ddy);
    bool prvniMa = maP;
    if (!maP && maD) {
        pdx = ddx;
        pdy = ddy;
        prvniMa = true;
    }
    const bool oba = maP && maD;
    bool hotovo = false;
    if (oba) {
        const double t = (15 / Platno.fKX) * (15 / Platno.fKX);
        // Near a point that is square to both neighbours the vertex takes x from one and y from
        // the other. With the previous at 0, 0, the next at 100, 50 and the mouse at 2, 47, the
        // squared distance is 4 + 9 = 13; at fKX 1 the limit is 225, so the result is 0, 50. The
        // second test tries the opposite corner, 100, 0.
        if (pdx * pdx + ddy * ddy < t) {
            px -= pdx;
            py -= ddy;
            hotovo = true;
        } else if (ddx * ddx + pdy * pdy < t) {
            px -= ddx;
            py -= pdy;
            hotovo = true;
        }
    }
    if (!hotovo && prvniMa) {
        double dx = pdx, dy = pdy;
        if (oba) {
            // Away from the corners the neighbour that is closer to being aligned decides, and the
            // previous one wins a tie. Offsets 40, 5 and -30, -20 give 5 against 20, so the
            // previous one is used.
            const float mp = std::min(std::fabs(float(pdx)), std::fabs(float(pdy)));
            const float md = std::min(std::fabs(float(ddx)), std::fabs(float(ddy)));
            if (md < mp) {
                dx = ddx;
                dy = ddy;
            }
        }
        // The smaller offset is removed, which moves the vertex the least. Equal offsets clear dy.
        if (std::fabs(dy) > std::fabs(dx)) px -= dx;
        else py -= dy;
    }
    RotatePoint(px, py, aUhel);
    x = px;
    y = py;
}

// ------------------------------------------------------------------- keys

bool tPohled::KeyDown(int aKlavesa, Qt::KeyboardModifiers aMod) {
    // Other flags are masked off, such as the keypad flag that Qt may add to arrow keys; with it
    // the comparison with NoModifier in sipka would fail.
    const Qt::KeyboardModifiers mod = aMod & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const Qt::KeyboardModifiers predtim = LastSState;
    LastSState = mod;
    auto sipka = [&](uint32_t kod, uint32_t kodDesetina) {
        if (mod == Qt::NoModifier) WmCommand(kod);
        else if (mod == Qt::ShiftModifier) WmCommand(kodDesetina);
        else return false;
        return true;
    };
    switch (aKlavesa) {
        case Qt::Key_Home: WmCommand(kPrikazZvetsiMeritko); return true;
        case Qt::Key_End: WmCommand(kPrikazZmensiMeritko); return true;
        case Qt::Key_Left: return sipka(kPrikazPosunVlevo, kPrikazPosunVlevoVice);
        case Qt::Key_Right: return sipka(kPrikazPosunVpravo, kPrikazPosunVpravoVice);
        case Qt::Key_Up: return sipka(kPrikazPosunNahoru, kPrikazPosunNahoruVice);
        case Qt::Key_Down: return sipka(kPrikazPosunDolu, kPrikazPosunDoluVice);
        case Qt::Key_F5: WmCommand(kPrikazZmenVelikostOkna); return true;
        case Qt::Key_Escape:
            // An axonometric window goes back to the tool from the settings, other windows drop
            // their selection. The key counts as handled even if there was nothing to drop.
            if (TypOkna() == tTypOkna::toAxonometrie)
                NovaObsluha = ObsluhaAxonometriePodleNastaveni(NastaveniPohledu().Leve3D);
            else if (Projekt && Vyber(*this).Count() > 0) WmCommand(kPrikazDeselect);
            Ui->ObnovOvladaciPrvky();
            return true;
        default: break;
    }
    // Alt switches grid snapping, so the last move is repeated at once and the dragged point jumps
    // without waiting for the mouse. Comparing with the previous state makes this happen only when
    // Alt changes, not on key repeat.
    if ((mod & Qt::AltModifier) != (predtim & Qt::AltModifier) && Tazeni().Probiha()) {
        MouseMove(UdalostVPixelu(LastMouseX, LastMouseY, Qt::NoButton, {}, mod));
        return true;
    }
    // Outside a drag Shift affects the cursor, so only that is refreshed. During a vertex drag a
    // changed Shift takes effect with the next mouse move.
    if ((mod & Qt::ShiftModifier) != (predtim & Qt::ShiftModifier) && !Tazeni().Probiha()) {
        double x, y;
        BodZPixelu(LastMouseX, LastMouseY, x, y);
        NastavKurzor(mod, x, y);
        return true;
    }
    return false;
}

void tPohled::KeyUp(int, Qt::KeyboardModifiers aMod) {
    const Qt::KeyboardModifiers mod = aMod & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const Qt::KeyboardModifiers predtim = LastSState;
    LastSState = mod;
    // The counterpart of the end of KeyDown. The two branches exclude each other, since one needs
    // a running drag and the other needs none.
    if ((mod & Qt::AltModifier) != (predtim & Qt::AltModifier) && Tazeni().Probiha()) {
        MouseMove(UdalostVPixelu(LastMouseX, LastMouseY, Qt::NoButton, {}, mod));
    } else if ((mod & Qt::ShiftModifier) != (predtim & Qt::ShiftModifier) && !Tazeni().Probiha()) {
        double x, y;
        BodZPixelu(LastMouseX, LastMouseY, x, y);
        NastavKurzor(mod, x, y);
    }
}

// Letters work in either case. The window kind stands before each && so that the command runs only
// where it belongs; elsewhere false is returned and the key is left unhandled.
bool tPohled::KeyPress(QChar aZnak, Qt::KeyboardModifiers aMod) {
    const bool P = TypOkna() == tTypOkna::toPudorys;
    const bool L = TypOkna() == tTypOkna::toRozvrzeniTisku;
    const bool T = TypOkna() == tTypOkna::toTeren;
    // The same key again turns the forced action off.
    auto vynut = [&](tTypAkce a) {
        Projekt->SetVynutitTypAkce(Projekt->VynutitTypAkce() == a ? tTypAkce::aNic : a);
        Ui->ObnovOvladaciPrvky();
        double x, y;
        BodZPixelu(LastMouseX, LastMouseY, x, y);
        // The mouse has not moved, so the cursor is recomputed at its last position to show the
        // new action.
        NastavKurzor(aMod, x, y);
        return true;
    };
    auto prikaz = [&](uint32_t kod) {
        WmCommand(kod);
        return true;
    };
    const bool maVyber = Projekt && Vyber(*this).Count() > 0;
    switch (aZnak.toUpper().unicode()) {
        case 'R': return (P || T) && prikaz(1128);
        case 'T': return (P || T) && prikaz(1129);
        case 'P': return P && vynut(tTypAkce::aPresun);
        case 'B':
            if (P) return vynut(tTypAkce::aBodPresun);
            if (T) {
                Projekt->Deselect(this);
                return prikaz(1701);
            }
            return false;
        case 'I': return P && vynut(tTypAkce::aBodNovy);
        case 'Q': return (P || L) && prikaz(1601);
        case 'W': return (P || L) && prikaz(1602);
        case 'E': return (P || L) && prikaz(1600);
        // Shift is taken from the modifiers, not from the letter's case, so Caps Lock does not
        // change the command.
        case 'S': return (P || L) && prikaz(Shift(aMod) ? 1197 : 1198);
        case 'D': return (P || L || T) && prikaz(1138);
        case 'X': return (P || L || T) && prikaz(1136);
        case 'Y': return (P || L || T) && prikaz(1135);
        case 'U': return (P || L || T) && prikaz(1137);
        case 'V': return (P || L || T) && prikaz(1153);
        case 'N': return (P || L || T) && prikaz(1139);
        case 'H': return T && prikaz(maVyber ? 1710 : 1702);
        case 'O': return T && prikaz(maVyber ? 1711 : 1703);
        case 'G': return (P || T) && Ui->GpsPanelViditelny() && prikaz(1205);
        default: return false;
    }
}
