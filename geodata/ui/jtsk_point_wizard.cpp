/*
 * Provides the frame of a multi-page wizard for S-JTSK points, which a derived class fills with
 * its own pages. The derived constructor adds pages with NovaStranka, creates eSoubor and the
 * origin group from SkupinaNuly, and calls DokonciPruvodce at the end. That order is required
 * because showing a page runs ObnovPovoleni, which uses the first step frame, the file edit and
 * the origin controls without checking them. Page numbers start at 1, while the stack's indexes
 * start at 0.
 */
#include "geodata/ui/jtsk_point_wizard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "document/project.h"
#include "geodata/ui/step_frame.h"

TPruvodceBoduJtskForm::TPruvodceBoduJtskForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    auto* hl = new QVBoxLayout(pHlavni);
    Pages = new QStackedWidget(pHlavni);
    hl->addWidget(Pages);
}

TPruvodceBoduJtskForm::~TPruvodceBoduJtskForm() = default;

QVBoxLayout* TPruvodceBoduJtskForm::NovaStranka(const QString& aNazev, const QString& aText, bool aPosledni) {
    TfrKrokyFrame* k = nullptr;
    QVBoxLayout* obsah = PridejStrankuPruvodce(Pages, aNazev, aText, aPosledni, k);
    // Taken after the page was added, so the count is the new page's own number: 1 for the first.
    // The lambdas capture it by value, and each button keeps the number of its page.
    const int cislo = Pages->count();
    Kroky.push_back(k);
    connect(k->Zpet, &QPushButton::clicked, this, [this, cislo] { Zpet(cislo); });
    connect(k->Dalsi, &QPushButton::clicked, this, [this, cislo] { ProvedKrok([this, cislo] { Dalsi(cislo); }); });
    return obsah;
}

QLineEdit* TPruvodceBoduJtskForm::Sloupec(QGridLayout* l, int r, const QString& aPopis, int aVychozi, QWidget* aRodic) {
    // Column 3 gives the text "3"; 0 leaves the edit empty.
    auto* e = new QLineEdit(aVychozi > 0 ? QString::number(aVychozi) : QString(), aRodic);
    e->setMaximumWidth(60);
    l->addWidget(new QLabel(aPopis, aRodic), r, 0);
    l->addWidget(e, r, 1);
    return e;
}

QGroupBox* TPruvodceBoduJtskForm::SkupinaNuly(QWidget* aRodic, const QString (&aPopisky)[3],
                                              const std::function<QPushButton*(QWidget*)>& aVlastniTlacitko) {
    auto* nula = new QGroupBox(QStringLiteral("Nastavení nuly:"), aRodic);
    auto* nl = new QGridLayout(nula);
    ePosunAutomaticky = new QRadioButton(
        QStringLiteral("Určit hodnoty automaticky podle GPS souřadnic pozemku, zohlednit konvergenci"), nula);
    ePosunRucne =
        new QRadioButton(QStringLiteral("Ručně zadat posun souřadného systému, konvergenci nezahrnovat"), nula);
    // Radio buttons with the same parent exclude each other, so this also clears the automatic
    // choice.
    ePosunRucne->setChecked(true);
    nl->addWidget(ePosunAutomaticky, 0, 0, 1, 4);
    nl->addWidget(ePosunRucne, 1, 0, 1, 4);
    ePocatekVodorovne = new QLineEdit(QStringLiteral("0"), nula);
    ePocatekSvisle = new QLineEdit(QStringLiteral("0"), nula);
    ePocatekVyska = new QLineEdit(QStringLiteral("0"), nula);
    QLineEdit* pocatek[3] = {ePocatekVodorovne, ePocatekSvisle, ePocatekVyska};
    for (int i = 0; i < 3; ++i) {
        nl->addWidget(new QLabel(aPopisky[i], nula), i + 2, 0);
        nl->addWidget(pocatek[i], i + 2, 1);
    }
    ePreklopitVodorovne = new QCheckBox(QStringLiteral("Překlopit vodorovně"), nula);
    ePreklopitSvisle = new QCheckBox(QStringLiteral("Překlopit svisle"), nula);
    nl->addWidget(ePreklopitVodorovne, 2, 2);
    nl->addWidget(ePreklopitSvisle, 3, 2);
    aPocatekPodleProjektu = new QPushButton(QStringLiteral("Podle GPS souřadnic pozemku"), nula);
    // Created between the two shared buttons so that Qt's default tab order, which follows
    // creation, matches the order on screen.
    fVlastniTlacitkoNuly = aVlastniTlacitko ? aVlastniTlacitko(nula) : nullptr;
    aPocatekNula = new QPushButton(QStringLiteral("Lokální souřadnice"), nula);
    // The row advances only for a button that exists: with the wizard's own button rows 2, 3 and 4
    // are used, without it 2 and 3, with no gap.
    int radek = 2;
    for (QPushButton* b : {aPocatekPodleProjektu, fVlastniTlacitkoNuly, aPocatekNula})
        if (b) nl->addWidget(b, radek++, 3);
    return nula;
}

void TPruvodceBoduJtskForm::DokonciPruvodce(int aSirka, int aVyska) {
    aStorno = new QPushButton(QStringLiteral("Storno"), pDolni);
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(aStorno);
    connect(aStorno, &QPushButton::clicked, this, &QDialog::reject);
    resize(aSirka, aVyska);
    UkazStranku(1);
}

// Only stores the pointers. Controls that depend on the project's position change at the next
// ObnovPovoleni.
void TPruvodceBoduJtskForm::NastavPruvodce(iOknoProjektu* aOkno, tProjekt* aProjekt, tTeren* aTeren) {
    Okno = aOkno;
    Projekt = aProjekt;
    Teren = aTeren;
}

int TPruvodceBoduJtskForm::Stranka() const { return Pages->currentIndex() + 1; }

void TPruvodceBoduJtskForm::UkazStranku(int aCislo) {
    Pages->setCurrentIndex(aCislo - 1);
    ObnovPovoleni();
    Pages->currentWidget()->setFocus();
}

void TPruvodceBoduJtskForm::Zpet(int aCislo) {
    // On page 1 there is nowhere to go back to, and index -1 is never requested.
    if (aCislo > 1) UkazStranku(aCislo - 1);
}

void TPruvodceBoduJtskForm::ObnovPovoleni() {
    Kroky[0]->Dalsi->setEnabled(!eSoubor->text().trimmed().isEmpty());
    ePosunAutomaticky->setEnabled(JePozice());
    // The automatic choice counts only when the project has a position. If it is checked but the
    // position is missing, the manual controls stay enabled, so the user is not left without a way
    // to set the origin.
    const bool rucne = !ePosunAutomaticky->isChecked() || !JePozice();
    aPocatekPodleProjektu->setEnabled(JePozice() && rucne);
    // The casts give the list one element type. The wizard's own button may be null and is
    // skipped. The height edit and the flips are not in the list and stay usable in both modes.
    for (QWidget* w : {static_cast<QWidget*>(aPocatekNula), static_cast<QWidget*>(fVlastniTlacitkoNuly),
                       static_cast<QWidget*>(ePocatekVodorovne), static_cast<QWidget*>(ePocatekSvisle)})
        if (w) w->setEnabled(rucne);
}

// Without a project the answer is false, so this may be called before NastavPruvodce.
bool TPruvodceBoduJtskForm::JePozice() const { return Projekt && Projekt->Vykres.JeGpsPoziceZadana(); }
