// Commands of the plant number labels of the selected plants: drawn at the
// symbol or placed out at the end of a leader line, its underline, leader
// length and direction, text angle, alignment, and the options of a label
// at the symbol. One undo step for all elements with plant data.
#include <QScopeGuard>
#include <cmath>

#include "core/plane_geometry.h"
#include "document/plan_element.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_undo.h"
#include "document/project_view_window.h"

namespace {

// This bit is tested in the label's Par, the two below in its par, a separate field whose name
// differs only in case.
constexpr int32_t kVynesenaKota = 0x40;
constexpr uint8_t kBezVynaseciCary = 0x01, kBezPodtrzeni = 0x02;

/// Which labels a change applies to.
enum class tKtere { Vsechny, Vynesene, NaSymbolu };

}  // namespace

// Shared path of the label commands: gathers the selected elements that hold a plant, backs them
// up once, then lets zmen write through the pointers in popisek. With no such element it returns
// before the backup, so no undo step is made and the project isn't marked as changed.
template <class F>
void tProjekt::ZmenPopiskyRostlin(iOknoProjektu* aOkno, int aKtere, F&& zmen) {
    if (Vyber.Count() == 0) return;
    tVyber sRostlinou(this, nullptr, nullptr);
    for (tObjektQv* p : Vyber) {
        tRostlinaObj* r = nullptr;
        int pocet = 0;
        p->DejRostlinu(r, pocet);
        if (r) sRostlinou.Add(p, false);
    }
    if (sRostlinou.Count() == 0) return;
    // Set up after the early returns, so the redraw and the changed mark happen once, when the
    // loop is over.
    const auto nakonec = qScopeGuard([&] {
        if (aOkno) aOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
        SetZmeneno(true);
    });
    // Must come before the loop, since zmen overwrites the values that undo has to bring back.
    UndoProjektu().Backup(StavOkna(aOkno), &sRostlinou, nullptr, true);
    for (tObjektQv* o : sRostlinou) {
        auto* p = dynamic_cast<tPrvekPudorysu*>(o);
        tRostlinaObj* r = nullptr;
        int pocet = 0;
        tPopisekRostliny popisek;
        // The comma runs DejRostlinu first and then tests the r it filled in.
        if (!p || (p->DejRostlinu(r, pocet), !r) || !RostlinyPrikazu().PopisekRostliny(r, popisek)) continue;
        const bool vynesena = *popisek.Par & kVynesenaKota;
        // Judged by the label's state before zmen; a label of the other kind is left as it is and
        // gets no Changed call.
        if ((aKtere == int(tKtere::Vynesene) && !vynesena) || (aKtere == int(tKtere::NaSymbolu) && vynesena))
            continue;
        zmen(popisek, *p);
        p->Changed(tTypZmeny::chVlastnosti, 0, 0);
    }
}

// Switching off clears only the Par bit, so the line flags and alignment stay stored. Switching on
// always resets both: a par of 0x04 becomes 0x07 with the lines suppressed, and 0x04 again
// without.
void tProjekt::CislovaniVolbaVynesenaKota(iOknoProjektu* aOkno, bool aZapnout, bool aPotlacitCary) {
    ZmenPopiskyRostlin(aOkno, int(tKtere::Vsechny), [&](tPopisekRostliny& k, tPrvekPudorysu&) {
        if (!aZapnout) {
            *k.Par &= ~kVynesenaKota;
            return;
        }
        *k.Par |= kVynesenaKota;
        if (aPotlacitCary) {
            *k.par |= kBezVynaseciCary | kBezPodtrzeni;
            *k.Zarovnani = 2;
        } else {
            *k.par &= uint8_t(~(kBezVynaseciCary | kBezPodtrzeni));
            *k.Zarovnani = 0;
        }
    });
}

// The flag means no underline, so turning the underline on clears the bit.
void tProjekt::CislovaniVolbaPodtrzeni(iOknoProjektu* aOkno, bool aZapnout) {
    ZmenPopiskyRostlin(aOkno, int(tKtere::Vynesene), [&](tPopisekRostliny& k, tPrvekPudorysu&) {
        if (aZapnout) *k.par &= uint8_t(~kBezPodtrzeni);
        else *k.par |= kBezPodtrzeni;
    });
}

void tProjekt::CislovaniVolbaVynaseciCara(iOknoProjektu* aOkno, bool aZapnout) {
    ZmenPopiskyRostlin(aOkno, int(tKtere::Vynesene), [&](tPopisekRostliny& k, tPrvekPudorysu&) {
        if (aZapnout) *k.par &= uint8_t(~kBezVynaseciCary);
        else *k.par |= kBezVynaseciCary;
    });
}

void tProjekt::CislovaniVolbaVynaseciCaraDelka(iOknoProjektu* aOkno, double aDelka, bool aRelativne) {
    ZmenPopiskyRostlin(aOkno, int(tKtere::Vynesene), [&](tPopisekRostliny& k, tPrvekPudorysu&) {
        const double dx = *k.x2 - *k.x1, dy = *k.y2 - *k.y1, L = std::hypot(dx, dy);
        // A leader this short has no usable direction to scale, so it is laid along the x axis
        // with aDelka as its length, relative or not.
        if (L <= 1e-6) {
            *k.x2 = *k.x1 + std::max(aDelka, 0.1);
            *k.y2 = *k.y1;
            return;
        }
        // The start stays and the end moves along the same direction. From (0, 0) to (3, 4) L is
        // 5; a relative 5 gives N = 10 and the end (6, 8), while a relative -7 is held at 0.1.
        const double N = aRelativne ? std::max(L + aDelka, 0.1) : std::max(aDelka, 0.1);
        *k.x2 = *k.x1 + dx * N / L;
        *k.y2 = *k.y1 + dy * N / L;
    });
}

// The element's own angle is taken off, so the leader gets the asked angle in the plan however the
// element is turned. Length and the start's distance from the origin are measured before either
// point is overwritten. For angle 0 on an unturned element, start (3, 4) and end (3, 10) become
// (5, 0) and (11, 0); with the 0x20 bit set the start stays and the end is (9, 4).
void tProjekt::CislovaniUhelVynaseciCary(iOknoProjektu* aOkno, double aUhelStupnu) {
    ZmenPopiskyRostlin(aOkno, int(tKtere::Vynesene), [&](tPopisekRostliny& k, tPrvekPudorysu& p) {
        const double a = aUhelStupnu * M_PI / 180 - p.Uhel, s = std::sin(a), c = std::cos(a);
        const double dx = *k.x2 - *k.x1, dy = *k.y2 - *k.y1, L = std::hypot(dx, dy);
        const double r = std::hypot(*k.x1, *k.y1);
        if (L <= 1e-6) return;
        if (!(p.Param() & 0x20)) {
            *k.x1 = r * c;
            *k.y1 = r * s;
        }
        *k.x2 = *k.x1 + L * c;
        *k.y2 = *k.y1 + L * s;
    });
}

// The angle is a change added to each label's present one, so labels turned differently keep their
// differences.
void tProjekt::CislovaniUhelKoty(iOknoProjektu* aOkno, double aUhelStupnuZmena) {
    ZmenPopiskyRostlin(aOkno, int(tKtere::Vsechny), [&](tPopisekRostliny& k, tPrvekPudorysu&) {
        *k.KotaUhel = NormalizeAngleRad(*k.KotaUhel + aUhelStupnuZmena * M_PI / 180);
    });
}

void tProjekt::CislovaniVolbaZarovnani(iOknoProjektu* aOkno, uint8_t aZarovnani) {
    ZmenPopiskyRostlin(aOkno, int(tKtere::Vynesene),
                       [&](tPopisekRostliny& k, tPrvekPudorysu&) { *k.Zarovnani = aZarovnani; });
}

// This option and the next reach only labels at the symbol; placed-out ones in the selection keep
// their values.
void tProjekt::CislovaniVolbaVzdyDovnitr(iOknoProjektu* aOkno, bool a) {
    ZmenPopiskyRostlin(aOkno, int(tKtere::NaSymbolu),
                       [&](tPopisekRostliny& k, tPrvekPudorysu&) { *k.KotaVzdyDovnitr = a; });
}

void tProjekt::CislovaniVolbaPresKmen(iOknoProjektu* aOkno, bool a) {
    ZmenPopiskyRostlin(aOkno, int(tKtere::NaSymbolu),
                       [&](tPopisekRostliny& k, tPrvekPudorysu&) { *k.KotaPresKmen = a; });
}
