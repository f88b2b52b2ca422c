/*
 * Runs the dialogs that change properties of the selected elements. Where the elements agree on a
 * value the dialog is offered it, and otherwise a neutral or combined one. A refused dialog ends
 * the command before the code here writes to an element. Undo data is taken before elements
 * change, and afterwards the project is marked modified and the window is asked to redraw.
 */
#include "document/commands/selection_property_dialogs.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "core/expression.h"
#include "core/hsv.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "document/area_hatching.h"
#include "document/commands/command_support.h"
#include "document/element_types.h"
#include "document/plan_element.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_undo.h"
#include "document/project_view_window.h"
#include "document/undo_step.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

// The tolerance is relative to the smaller magnitude but not below 1e-12, so 0 and 1e-13 count as
// equal. Full turns are not removed: 0 and 2 pi differ.
bool StejneUhly(double a, double b) {
    return std::abs(a - b) <= std::max(std::min(std::abs(a), std::abs(b)) * 1e-12, 1e-12);
}

}  // namespace

void EDIT(tProjekt& P, iOknoProjektu* aOkno) {
    if (BezVyberu(P.Vyber)) return;
    tSeznamKategoriiPrvku pocty;
    P.Vyber.DejSeznamKategoriiPrvku(&pocty, &P, false, nullptr, false);
    if (pocty.empty()) return;
    uint16_t kod = uint16_t(pocty.PrvniKategorie());
    // The user is asked only when several kinds are selected; a single kind goes straight to its
    // dialog.
    if (pocty.size() > 1) {
        QStringList radky;
        std::vector<uint16_t> kody;
        for (const auto& [k, n] : pocty) {
            radky << QStringLiteral("%1 (%2)").arg(ElementKindDisplayName(int16_t(k))).arg(n);
            // kody runs parallel to radky, so the chosen row number is also the index of its kind.
            kody.push_back(k);
        }
        int vybrany = -1;
        if (!DialogyPrikazu().VyberPrvkuProUpravu(radky, vybrany) || vybrany < 0 || vybrany >= int(kody.size())) return;
        kod = kody[size_t(vybrany)];
    }
    // The dialog gets a list of its own holding just the chosen kind, so P.Vyber keeps the
    // elements of the other kinds.
    tVyber upravit(&P, nullptr, nullptr);
    for (tObjektQv* p : P.Vyber)
        if (p->WhoAmI(nullptr, &P) == kod) upravit.Add(p, false);
    SpustDialogPrvku(P, aOkno, kod, upravit);
}

void SpustDialogPrvku(tProjekt& P, iOknoProjektu* okno, uint16_t aKod, tPrvky& aPrvky) {
    const double sever = P.Vykres.Sever;  // a north arrow's dialog turns the project
    tUndoKrok krok(P, okno);
    // The backup precedes the dialog because the dialog receives the elements themselves and may
    // change them. On any result but 1 the step goes out of scope unconfirmed.
    krok.Zaloha(aPrvky);
    if (DialogyPrikazu().DialogPrvku(P, okno, aKod, aPrvky) != 1) return;
    // The north belongs to the project and not to the backed-up elements, so its old and new
    // values are recorded separately, before the step is confirmed.
    if (krok.Otevreny()) P.UndoProjektu().ZaznamenejSever(sever, P.Vykres.Sever);
    krok.Potvrd();
    P.SetZmeneno(true);
    P.ObnovStatus();
    if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
}

void EditBarvaCara(tProjekt& P, iOknoProjektu* okno) {
    if (BezVyberu(P.Vyber)) return;
    auto* prvni = dynamic_cast<tPrvekPudorysu*>(P.Vyber[0]);
    if (!prvni) return;
    tCaraBgra cara = prvni->CaraBgra;
    // The loop starts at 1 because cara is already a copy of the first element's style. Elements
    // that are not tPrvekPudorysu are passed over, here and when the result is applied.
    for (int i = 1; i < P.Vyber.Count(); ++i)
        if (auto* p = dynamic_cast<tPrvekPudorysu*>(P.Vyber[i])) cara.Kombinuj(p->CaraBgra);
    tUndoKrok krok(P, okno);
    krok.Zaloha(P.Vyber);
    bool ok = false;
    {
        // The inner block ends the wait cursor as soon as the dialog returns.
        const tWaitCursor kurzor;
        ok = DialogyPrikazu().DialogCary(P, cara);
    }
    if (!ok) return;
    krok.Potvrd();
    for (tObjektQv* o : P.Vyber)
        if (auto* p = dynamic_cast<tPrvekPudorysu*>(o)) {
            p->CaraBgra.NastavPodleVzoru(cara);
            p->Changed(tTypZmeny::chVlastnosti, 0, 0);
        }
    P.SetZmeneno(true);
    if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
}

void EditKomentar(tProjekt& P, iOknoProjektu* aOkno) {
    tVyber& Vyber = P.Vyber;
    if (BezVyberu(Vyber)) return;
    const QString prvni = Vyber[0]->KomentarKPrvku;
    const bool stejne =
        std::all_of(Vyber.begin(), Vyber.end(), [&](const tObjektQv* p) { return p->KomentarKPrvku == prvni; });
    QString text = stejne ? prvni : QString();
    QString titulek = QStringLiteral("Komentář");
    if (Vyber.Count() >= 2) titulek += QStringLiteral(" [%1]").arg(Vyber.Count());
    if (!InputQuery(titulek, QStringLiteral("Zadejte komentář:"), text)) return;
    // With several elements an empty text changes nothing, because the field also starts empty
    // when their comments differ. With one element an empty text does clear its comment.
    if (text == prvni || (Vyber.Count() >= 2 && text.isEmpty())) return;
    P.BackupVyberu(aOkno);
    for (tObjektQv* p : Vyber) {
        p->KomentarKPrvku = text;
        p->Changed(tTypZmeny::chVlastnosti, 0, 0);
    }
    P.SetZmeneno(true);
    if (aOkno) aOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
}

void EditVrstva(tProjekt& P, iOknoProjektu* okno) {
    if (BezVyberu(P.Vyber)) return;
    // -2 means that no layer has been seen yet and -1 that the layers differ. Layers 3, 3 give 3;
    // layers 3, 5, 5 go from 3 to -1 and stay there.
    int spolecna = -2;
    bool maPudorysny = false;
    for (tObjektQv* p : P.Vyber) {
        if (!dynamic_cast<tPrvekPudorysu*>(p)) continue;
        maPudorysny = true;
        spolecna = spolecna == -2 || spolecna == p->Vrstva ? p->Vrstva : -1;
    }
    if (!maPudorysny) return;
    int vybrana = -1;
    if (!DialogyPrikazu().VyberVrstvu(P, spolecna, vybrana) || vybrana < 0) return;
    P.PresunVyberDoVrstvy(okno, vybrana, true);
}

void EditUhel(tProjekt& P, iOknoProjektu* aOkno) {
    tVyber& Vyber = P.Vyber;
    if (BezVyberu(Vyber)) return;
    const double prvni = Vyber[0]->GetU();
    const bool stejne =
        std::all_of(Vyber.begin(), Vyber.end(), [&](const tObjektQv* p) { return StejneUhly(p->GetU(), prvni); });
    QString text;
    // Rounding to ten decimals hides the noise of the conversion from radians, so the user sees 30
    // and not 30.000000000000004. The field stays empty when the angles differ.
    if (stejne) text = FloatToStr(std::round(prvni * 180 / M_PI * 1e10) / 1e10);
    if (!InputQuery(QStringLiteral("Úhel natočení prvků"), QStringLiteral("Zadejte úhel [°]:"), text)) return;
    double hodnota = 0;
    try {
        // The text is evaluated before the backup, so a bad expression is caught while the
        // elements are still untouched.
        hodnota = EvaluateExpression(text);
    } catch (const std::exception&) {
        ShowWarningAndAbort(QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
    }
    // The input is in degrees and the elements work in radians: 90 becomes pi / 2. Each element is
    // set to this same angle, not turned by it.
    const double uhel = NormalizeAngleRad(hodnota * M_PI / 180);
    P.BackupVyberu(aOkno);
    for (tObjektQv* p : Vyber) {
        p->SetU(uhel);
        p->Changed(tTypZmeny::chRotace, 0, 0);
    }
    P.SetZmeneno(true);
    if (aOkno) aOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
}

void SrafovaniPodleBarvyKvetu(tProjekt& P, iOknoProjektu* aOkno) {
    if (BezVyberu(P.Vyber)) return;
    // 0 stands for no common colour, and elements without a flower colour are ignored: red, none,
    // red gives red, while red, blue gives 0.
    TAlphaColor spolecna = 0;
    for (tObjektQv* p : P.Vyber) {
        const TAlphaColor b = p->DejHlavniBarvuKveteniBgra(&P);
        if (b == 0) continue;
        if (spolecna == 0)
            spolecna = b;
        else if (b != spolecna) {
            spolecna = 0;
            // Without leaving the loop, the next coloured element would find 0 and set its own
            // colour as the common one.
            break;
        }
    }
    const tWaitCursor kurzor;
    float kryti = P.MinuleSrafovaniPodleBarvyKvetuKryti, bile = P.MinuleSrafovaniPodleBarvyKvetuPomerBile;
    if (!DialogyPrikazu().SrafovaniPodleBarvyKvetu(P, spolecna, kryti, bile)) return;
    // These are the same two conditions as in the final loop and must be kept in step with it,
    // since they decide whether that loop would change anything.
    const bool nekomu = std::any_of(P.Vyber.begin(), P.Vyber.end(), [&](tObjektQv* p) {
        return p->DejHlavniBarvuKveteniBgra(&P) != 0 && p->DejSrafovani() != nullptr;
    });
    if (!nekomu) {
        // nothing to hatch: no undo step, the project stays as it was
        ShowWarning(QString::fromUtf8(
            "Žádný z vybraných prvků nemá v databance zadanou barvu kvetení, šrafování se proto nezměnilo."));
        return;
    }
    // The guard is set before the backup, so the redraw, the modified mark and EndOp also run when
    // the backup or the loop throws.
    const auto nakonec = qScopeGuard([&] {
        if (aOkno) aOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
        P.SetZmeneno(true);
        P.EndOp();
    });
    P.BackupVyberu(aOkno);
    for (tObjektQv* p : P.Vyber) {
        const TAlphaColor b = p->DejHlavniBarvuKveteniBgra(&P);
        if (b == 0) continue;
        // The flower colour is mixed with opaque white by the share bile before it becomes the
        // fill. Elements without a flower colour or without hatching keep what they have.
        if (tSrafovaniVPudoryseObj* s = p->DejSrafovani())
            s->NastavPlnouBarvu(InterpolateArgb(b, 0xFFFFFFFF, bile), kryti);
    }
}
