/*
 * Searches element texts and writes new texts above selected elements. The search keeps its state
 * in the project: HledatText holds what is sought and HledatTextOdPrvku the index where the next
 * call starts, so repeated calls walk through the list. The writing command collects its new
 * elements and confirms them as one undo step.
 */
#include "planview/text_commands.h"

#include <algorithm>

#include "document/commands/command_support.h"
#include "document/element_list.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_view_window.h"
#include "document/undo_step.h"
#include "elements/annotation/free_text.h"
#include "platform/user_interaction.h"

namespace {

/// The index of the first element from aOd on that is visible, unlocked and
/// matches; -1 when there is none.
int NajdiOd(tProjekt& P, iOknoProjektu* aOkno, int aOd) {
    // The list must exist; NajitText checks it before calling.
    tPrvky* prvky = aOkno->Prvky();
    const tViditelnostVrstev* vv = aOkno->ViditelneVrstvy();
    for (int i = std::max(aOd, 0); i < prvky->Count(); ++i) {
        tObjektQv* p = (*prvky)[i];
        if (p->JeViditelny(&P, vv) && !p->JeZamceny(&P) && p->VyhovujeHledani(P.HledatText)) return i;
    }
    return -1;
}

}  // namespace

void NajitText(tProjekt& P, iOknoProjektu* aOkno) {
    if (!aOkno || !aOkno->Prvky()) return;
    // The dialog edits a copy, so cancelling keeps the previous search.
    tNajitTextData d = P.HledatText;
    if (!DialogyPrikazu().NajitText(d)) return;
    P.HledatText = d;
    P.HledatText.PripravNaHledani();
    for (;;) {
        const int i = NajdiOd(P, aOkno, P.HledatTextOdPrvku);
        if (i >= 0) {
            const auto prekresli = PrekresliNakonec(aOkno, tCastiObrazu::coPrvkyVybrane);
            P.Deselect(aOkno);
            P.Select((*aOkno->Prvky())[i], aOkno, true);
            // A hit at index 4 makes the next search start at 5.
            P.HledatTextOdPrvku = i + 1;
            P.ObnovStatus();
            return;
        }
        // Read before the reset: only a pass that began after index 0 may be repeated, so a full
        // pass without a hit ends the loop.
        const bool odZacatku = P.HledatTextOdPrvku > 0;
        P.HledatTextOdPrvku = 0;
        const QString otazka =
            QString::fromUtf8("Hledaný text '%1' již nebyl nalezen. Hledat od znovu od začátku?").arg(d.HledanyText);
        if (AskYesNoCancel(otazka) != 1 || !odZacatku) return;
    }
}

void TextKPrvkum(tProjekt& P, iOknoProjektu* aOkno) {
    if (BezVyberu(P.Vyber)) return;
    QString text;
    double velikost = 1;
    if (!DialogyPrikazu().TextKPrvkum(text, velikost) || text.isEmpty()) return;
    velikost = std::max(velikost, 0.1);
    tPrvky* prvky = aOkno ? aOkno->Prvky() : &P.VsechnyPrvky;
    if (!prvky) return;
    const auto prekresli = PrekresliNakonec(aOkno, tCastiObrazu::coPrvkyVybrane);
    // A copy, so that the loop does not depend on P.Vyber while elements are being added.
    const std::vector<tObjektQv*> puvodni(P.Vyber.begin(), P.Vyber.end());
    tUndoKrok krok(P, aOkno);
    std::vector<tObjektQv*> nove;
    for (tObjektQv* p : puvodni) {
        auto* t = new tVolnyText(&P);
        t->Text = text;
        t->Velikost = velikost;
        t->Vrstva = p->Vrstva;
        p->PripravObalku();
        // Centre of the box in x, one text size above its upper edge: a box with x from 2 to 6, y2
        // = 10 and size 1 gives (4, 11).
        t->Move((p->Obalka.x1 + p->Obalka.x2) / 2, p->Obalka.y2 + velikost);
        bool ok = false;
        P.PridejPrvek(prvky, t, true, ok);
        if (!ok) {
            // A text the project did not take still belongs to this function.
            delete t;
            continue;
        }
        t->Changed(tTypZmeny::chNovy, 0, 0);
        nove.push_back(t);
    }
    P.Deselect(aOkno);
    for (tObjektQv* t : nove) P.Select(t, aOkno, true);
    krok.Potvrd(nove);
    P.SetZmeneno(true);
    P.ObnovStatus();
}
