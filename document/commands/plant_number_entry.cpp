/*
 * Runs the manual number entry for the plant of the last selected element, then adjusts the
 * numbering settings, renumbers and redraws. A negative plant or a refused entry ends the command
 * before these settings change.
 */
#include "document/commands/plant_number_entry.h"

#include <algorithm>

#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_plant_numbers.h"

namespace {

/// The manual number entry of a plant through the installed dialogs and plant data.
tRucniCisloRostliny RucniCisloRostliny(tProjekt& aProjekt) {
    // The callbacks hold a reference to the project, so the returned object must not outlive it.
    tRucniCisloRostliny d;
    d.VyberRostlinu = [&aProjekt] { return DialogyPrikazu().VyberRostlinu(aProjekt); };
    d.LatinskyNazev = [&aProjekt](int16_t r) { return RostlinyPrikazu().LatinskyNazevRostliny(aProjekt, r); };
    d.ZadejCislo = [](int32_t aNavrh, QString& aOdpoved) {
        return DialogyPrikazu().ZadejCisloRostliny(aNavrh, aOdpoved);
    };
    return d;
}

}  // namespace

void PrvekRucneZadatCislo(tProjekt& P, iOknoProjektu* AktOkno) {
    if (!AktOkno || P.Vyber.Count() == 0) return;
    const int rostlina = P.Vyber.LastItem()->DejRostlinu();
    if (rostlina < 0) return;
    if (!P.CislaRostlinProjektu().CislaVlastni.RucniPridaniNovePolozky(RucniCisloRostliny(P), P.CislaRostlinProjektu().PoradiCislovani(), rostlina)) return;
    // Numbering starts above the highest own number but is not moved down: with 12 as the highest,
    // a start of 1 becomes 13 and a start of 50 stays. It is set before the renumbering, which
    // then runs with the new start.
    P.CislaRostlinProjektu().Cislovani.CislovatOd = std::max(P.CislaRostlinProjektu().Cislovani.CislovatOd, P.CislaRostlinProjektu().CislaVlastni.DejNejvyssiCislo() + 1);
    P.CislaRostlinProjektu().Cislovani.VlastniCislovani = true;
    P.CislaRostlinProjektu().PrepocitejCislaRostlin();
    P.PrekresliVsechny();
    P.SetZmeneno(true);
}
