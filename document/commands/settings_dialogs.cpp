/*
 * Passes a project and a command code to the installed dialog service and does the follow-up work
 * after OK. The commands go through the OtevriDialogNastaveni overloads, whose result decides
 * whether anything is redrawn or marked modified. Commands with the plain follow-up share
 * PoDialoguNastaveni, while the others choose their own redraw. NASTAVTEREN and InfoOProjektu
 * ignore the result and add nothing.
 */
#include "document/commands/settings_dialogs.h"

#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_view_window.h"
#include "platform/user_interaction.h"

namespace {

/// A dialog whose OK redraws every window and marks the project modified.
void PoDialoguNastaveni(tProjekt& P, iOknoProjektu* aOkno, int aKodPrikazu) {
    if (!OtevriDialogNastaveni(P, aOkno, aKodPrikazu)) return;
    P.PrekresliVsechny();
    P.SetZmeneno(true);
}

}  // namespace

bool OtevriDialogNastaveni(tProjekt& P, iOknoProjektu* aOkno, int aKodPrikazu) {
    bool aktualizovat = false;
    // The update flag is dropped here, so a command that must act on it has to call the
    // four-parameter overload.
    return OtevriDialogNastaveni(P, aOkno, aKodPrikazu, aktualizovat);
}

bool OtevriDialogNastaveni(tProjekt& P, iOknoProjektu* aOkno, int aKodPrikazu, bool& aAktualizovatPrvky) {
    // Cleared first, so the caller reads false when the dialog does not set it.
    aAktualizovatPrvky = false;
    return DialogyPrikazu().DialogNastaveni(P, aOkno, aKodPrikazu, aAktualizovatPrvky);
}

void ZmenPohledy(tProjekt& P, iOknoProjektu* AktOkno, int aKodPrikazu) { PoDialoguNastaveni(P, AktOkno, aKodPrikazu); }
void ZmenVrstvy(tProjekt& P, iOknoProjektu* AktOkno, int aKodPrikazu) { PoDialoguNastaveni(P, AktOkno, aKodPrikazu); }
void ZmenBarvyCary(tProjekt& P, int aKodPrikazu) { PoDialoguNastaveni(P, nullptr, aKodPrikazu); }
void ZmenSadHodnoty(tProjekt& P, int aKodPrikazu) { PoDialoguNastaveni(P, nullptr, aKodPrikazu); }
void NastavStdZnacky(tProjekt& P, int aKodPrikazu) { PoDialoguNastaveni(P, nullptr, aKodPrikazu); }

void ZmenOchrannaPasma(tProjekt& P, int aKodPrikazu) {
    // The hourglass object lives until the function returns, so it spans the dialog and the
    // redraw.
    const tWaitCursor kurzor;
    PoDialoguNastaveni(P, nullptr, aKodPrikazu);
}

void ZmenRastr(tProjekt& P, int aKodPrikazu) {
    if (!OtevriDialogNastaveni(P, nullptr, aKodPrikazu)) return;
    P.VyvolejPrekresleniVsech(tCastiObrazu::coRastrPodPrvky);
    P.SetZmeneno(true);
}

void NastavCislovani(tProjekt& P, int aKodPrikazu) {
    const tWaitCursor kurzor;
    if (!OtevriDialogNastaveni(P, nullptr, aKodPrikazu)) return;
    P.PrekresliVsechny(true);
    P.SetZmeneno(true);
}

void ZmenNastaveni(tProjekt& P, int vc, iOknoProjektu* okno) {
    bool aktualizovat = false;
    if (!OtevriDialogNastaveni(P, okno, vc, aktualizovat)) return;
    // Elements are brought up to date before the check below, so the check sees their new state.
    // OdlisitChybne is read after the dialog, so a change made there already counts.
    if (aktualizovat) P.AktualizujVsechnyPrvky(okno);
    if (P.Vykres.OdlisitChybne) P.ZkontrolujVsechnyPrvky();
    OknoPrikazu().NastavOvladaciPrvky(&P);
    P.PrekresliVsechny(true);
    P.ObnovStatus();
    P.SetZmeneno(true);
}

void NastavStiny(tProjekt& P, int aKodPrikazu) {
    if (OtevriDialogNastaveni(P, nullptr, aKodPrikazu)) {
        // Only axonometric and perspective windows are redrawn; plan windows keep their picture.
        for (iOknoProjektu* o : P.OtevrenaOkna())
            if (o->TypOkna() == tTypOkna::toAxonometrie || o->TypOkna() == tTypOkna::toPerspektiva)
                o->VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
        OknoPrikazu().UkazMesic(&P);
        // the shadow settings and the date are saved with the project
        P.SetZmeneno(true);
    }
    // Outside the condition, so the time display is refreshed after a cancelled dialog too.
    OknoPrikazu().UkazCas(&P);
}

void NASTAVTEREN(tProjekt& P, iOknoProjektu* okno, int aKodPrikazu) { OtevriDialogNastaveni(P, okno, aKodPrikazu); }

void Edit_Teren(tProjekt& P, iOknoProjektu* okno, int aKodPrikazu) {
    if (!OtevriDialogNastaveni(P, okno, aKodPrikazu)) return;
    P.SetZmeneno(true);
    // Without a window there is nothing to redraw and EndOp is not called, but the project is
    // already marked modified.
    if (!okno) return;
    okno->VyvolejPrekresleni(tCastiObrazu::coPozadi);
    P.EndOp();
}
void InfoOProjektu(tProjekt& P, int aKodPrikazu) { OtevriDialogNastaveni(P, nullptr, aKodPrikazu); }

void ZobrazSeznamVsechPrvku(tProjekt& P, int aKodPrikazu) {
    // A copy, not a reference, because the dialog may change P.SeznamPrvku and the old values are
    // compared afterwards.
    const tSeznamPrvku_Nastaveni puvodni = P.SeznamPrvku;
    if (!OtevriDialogNastaveni(P, nullptr, aKodPrikazu)) return;
    if (P.SeznamPrvku.Zpracovat != puvodni.Zpracovat || P.SeznamPrvku.Razeni != puvodni.Razeni) P.SetZmeneno(true);
}
