/*
 * Both functions let the model make the step and continue only when it reports a change, so a step
 * without effect neither redraws nor marks the project modified.
 */
#include "document/commands/date_time_commands.h"

#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_view_window.h"

void ZmenDatum(tProjekt& P, int32_t aZmRok, int32_t aZmMesic) {
    const tZmenaDatumu z = ::ZmenDatum(P.Vykres, aZmRok, aZmMesic);
    if (!z.Stari && !z.Mesic) return;
    // plant sizes follow the age only in real-size mode
    P.PrekresliVsechny(z.PrepocitatPlatna);
    if (z.Stari) OknoPrikazu().UkazStari(&P);
    if (z.Mesic) OknoPrikazu().UkazMesic(&P);
    P.SetZmeneno(true);
}

void ZmenCas(tProjekt& P, int32_t aZmMin) {
    if (!P.Stiny.ZmenCas(aZmMin)) return;
    OknoPrikazu().UkazCas(&P);
    // With Stiny.Akt off no window is redrawn, yet the project is still marked modified.
    if (P.Stiny.Akt)
        for (iOknoProjektu* o : P.OtevrenaOkna())
            if (o->TypOkna() == tTypOkna::toAxonometrie || o->TypOkna() == tTypOkna::toPerspektiva)
                o->VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    P.SetZmeneno(true);
}
