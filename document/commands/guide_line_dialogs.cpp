/*
 * Builds a guide line outside the list and hands it over only once its form is accepted.
 */
#include "document/commands/guide_line_dialogs.h"

#include "document/guide_lines.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_guide_lines.h"
#include "platform/user_interaction.h"

void PridejVodiciCaru(tProjekt& P, iOknoProjektu* AktOkno, int DruhCary) {
    tVodiciCary* cary = P.VodiciCaryProjektu().VodiciCaryOkna(AktOkno);
    // Shift is sampled before the form opens, so keys held while closing it do not count.
    const bool shift = IsShiftDown();
    std::unique_ptr<tVodiciCara> cara = NewGuideLine(DruhCary);
    if (!cara) return;
    double x = 0, y = 0;
    bool nasel = false;
    P.ZjistiAktualniPozici(x, y, nasel);
    cara->NastavStred(x, y);
    if (!DialogyPrikazu().UpravVodiciCaru(*cara, P)) return;  // the line is freed
    // Trimming comes before adding, so the new line cannot be removed.
    if (!shift) cary->UvolniStareCary(DruhCary);
    cary->Add(std::move(cara));
    P.PrekresliVsechny(true);
}
