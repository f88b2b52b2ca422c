/*
 * Builds three modal dialogs that ask for the numbers of a whole-terrain change, and runs the
 * command the caller picked. On confirmation each dialog copies its edits into its vyb_ fields and
 * then accepts, so these hold the entered values only after exec() has returned Accepted.
 * PrikazCelehoTerenu creates the dialog on the stack, prefills it through Nastav where the form
 * has one, and hands the vyb_ values to the matching terrain function. One command needs no input
 * and runs without a dialog.
 */
#include "terrain/ui/terrain_whole_dialogs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/ui/focus_and_keys.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/project_view_window.h"
#include "terrain/terrain_commands.h"
#include "terrain/terrain_model.h"

namespace {

// The edit starts at "0", so a field left untouched stands for no change or for the origin. The
// parent widget owns the edit and deletes it.
QLineEdit* Cislo(QWidget* rodic, QFormLayout* f, const QString& popis) {
    auto* e = new QLineEdit(QStringLiteral("0"), rodic);
    f->addRow(popis, e);
    return e;
}

QLabel* Poznamka(QWidget* rodic, const QString& text) {
    auto* l = new QLabel(text, rodic);
    l->setWordWrap(true);
    return l;
}

// With the whole text selected, the first typed digit replaces the "0" instead of being added to
// it.
void Oznac(QLineEdit* e) {
    e->selectAll();
    SafeSetFocus(e);
}

}  // namespace

TTerenZmenaVyskyForm::TTerenZmenaVyskyForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Hromadná změna výšky bodů terénu"));
    auto* l = new QVBoxLayout(pHlavni);
    auto* g = new QGroupBox(QStringLiteral("Změnit výšku:"), pHlavni);
    auto* gl = new QVBoxLayout(g);
    eBodyVsechny = new QRadioButton(QStringLiteral("všech bodů v modelu terénu"), g);
    eBodyVybrane = new QRadioButton(QStringLiteral("jen vybraných bodů v modelu terénu"), g);
    gl->addWidget(eBodyVsechny);
    gl->addWidget(eBodyVybrane);
    l->addWidget(g);
    auto* z = new QGroupBox(QStringLiteral("Změna výšky:"), pHlavni);
    auto* zf = new QFormLayout(z);
    eZmena = Cislo(z, zf, QStringLiteral("Změna výšky (kladná - nahoru, záporná - dolů):"));
    l->addWidget(z);
    // Puts the form into a valid state, all points and a zero change, even if the caller never
    // calls Nastav.
    Nastav(false);
    NastavPotvrzeni([this] {
        const double zmena = EditFloatOrZero(eZmena);
        vyb_Vsechny = eBodyVsechny->isChecked();
        vyb_ZmenaVysky = zmena;
        accept();
    });
}

// Each call also resets the amount to 0, so it belongs before exec(), not after the user has
// typed.
void TTerenZmenaVyskyForm::Nastav(bool aMaVyber) {
    // The two buttons share a parent and so exclude each other; without a selection the check goes
    // to the other button, never to the disabled one.
    eBodyVybrane->setEnabled(aMaVyber);
    (aMaVyber ? eBodyVybrane : eBodyVsechny)->setChecked(true);
    eZmena->setText(QStringLiteral("0"));
    Oznac(eZmena);
}

TTerenOtocitCelyForm::TTerenOtocitCelyForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Otočení celého terénu"));
    auto* l = new QVBoxLayout(pHlavni);
    auto* g = new QGroupBox(QStringLiteral("Otočení celého terénu o zadaný úhel:"), pHlavni);
    auto* gf = new QFormLayout(g);
    eUhel = Cislo(g, gf, QStringLiteral("Úhel otočení [°]:"));
    gf->addRow(Poznamka(g, QStringLiteral("Kladné hodnoty otočí terén doleva (proti směru hodinových ručiček), "
                                          "záporné hodnoty otočí terén doprava (po směru hodinových ručiček).")));
    l->addWidget(g);
    auto* s = new QGroupBox(QStringLiteral("Střed otáčení:"), pHlavni);
    auto* sf = new QFormLayout(s);
    eStredX = Cislo(s, sf, QStringLiteral("Střed otáčení - souřadnice X:"));
    eStredY = Cislo(s, sf, QStringLiteral("Střed otáčení - souřadnice Y:"));
    sf->addRow(Poznamka(s, QStringLiteral("Pokud máte označený bod terénu, doplnily se sem jeho souřadnice.")));
    l->addWidget(s);
    Oznac(eUhel);
    NastavPotvrzeni([this] {
        const double uhel = EditFloatOrZero(eUhel);
        const double x = EditFloatOrZero(eStredX);
        const double y = EditFloatOrZero(eStredY);
        vyb_Uhel = uhel;
        vyb_StredX = x;
        vyb_StredY = y;
        accept();
    });
}

// For a selection of a tree, a terrain point at (12.5, 40) and a second point, the centre becomes
// 12.5 and 40. With no terrain point selected, the zeros from the constructor stay.
void TTerenOtocitCelyForm::Nastav(tProjekt& aProjekt) {
    for (tObjektQv* p : aProjekt.Vyber)
        if (auto* b = dynamic_cast<tBodTerenu*>(p)) {
            eStredX->setText(FloatToStr(b->X));
            eStredY->setText(FloatToStr(b->Y));
            break;
        }
    Oznac(eUhel);
}

TTerenPosunoutCelyForm::TTerenPosunoutCelyForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Posun celého terénu"));
    auto* l = new QVBoxLayout(pHlavni);
    auto* g = new QGroupBox(QStringLiteral("Posun celého terénu:"), pHlavni);
    auto* gf = new QFormLayout(g);
    ePosunX = Cislo(g, gf, QStringLiteral("Posun ve směru X (kladné = doprava):"));
    ePosunY = Cislo(g, gf, QStringLiteral("Posun ve směru Y (kladné = nahoru):"));
    l->addWidget(g);
    Oznac(ePosunX);
    NastavPotvrzeni([this] {
        const double x = EditFloatOrZero(ePosunX);
        const double y = EditFloatOrZero(ePosunY);
        vyb_PosunX = x;
        vyb_PosunY = y;
        accept();
    });
}

// False also means a cancelled dialog; otherwise the result is that of the terrain function
// called.
bool PrikazCelehoTerenu(tProjekt& aProjekt, iOknoProjektu* aOkno, tPrikazCelehoTerenu aPrikaz, QWidget* aRodic) {
    // A null window and a window whose terrain is not a tTeren both end as null here.
    auto* t = aOkno ? dynamic_cast<tTeren*>(aOkno->TerenOkna()) : nullptr;
    if (!t) return false;
    switch (aPrikaz) {
        case tPrikazCelehoTerenu::PomocneBodyNaPlatne: return PomocneBodyNaPlatne(aProjekt, aOkno, *t);
        case tPrikazCelehoTerenu::HromadnaZmenaVysky: {
            TTerenZmenaVyskyForm f(aRodic);
            f.Nastav(aProjekt.Vyber.Count() > 0);
            if (f.exec() != QDialog::Accepted) return false;
            return HromadnaZmenaVysky(aProjekt, aOkno, *t, f.vyb_Vsechny, f.vyb_ZmenaVysky);
        }
        case tPrikazCelehoTerenu::OtocCelyTeren: {
            TTerenOtocitCelyForm f(aRodic);
            f.Nastav(aProjekt);
            if (f.exec() != QDialog::Accepted) return false;
            // The centre goes before the angle, unlike the order of the fields in the dialog.
            return OtocCelyTeren(aProjekt, aOkno, *t, f.vyb_StredX, f.vyb_StredY, f.vyb_Uhel);
        }
        case tPrikazCelehoTerenu::PosunCelyTeren: {
            TTerenPosunoutCelyForm f(aRodic);
            if (f.exec() != QDialog::Accepted) return false;
            return PosunCelyTeren(aProjekt, aOkno, *t, f.vyb_PosunX, f.vyb_PosunY);
        }
    }
    // Every case above returns, so only a value outside the enumerators gets here.
    return false;
}
