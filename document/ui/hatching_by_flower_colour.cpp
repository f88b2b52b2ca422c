/*
 * Runs a dialog that passes two fractions, opacity and share of white, through whole-percent
 * controls and back. Nastav supplies the project and sample colour, showEvent loads the controls
 * from them, and aOKExecute turns the controls back into fractions. Nastav therefore has to come
 * before the dialog is shown.
 */
#include "document/ui/hatching_by_flower_colour.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "document/ui/element_dialog_project.h"
#include "document/ui/opacity_frames.h"

namespace {

// Rounds instead of truncating because a float may lie just under its percentage: 0.29f times 100
// is about 28.999999, which gives 29 here but 28 by a plain cast. Values outside 0..1 end at 0 or
// 100.
int Procenta(float v) { return std::clamp(int(std::lround(double(v) * 100)), 0, 100); }

}  // namespace

TSrafovaniPodleBarvyKvetuForm::TSrafovaniPodleBarvyKvetuForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QString::fromUtf8("Šrafování podle barvy kvetení"));
    setObjectName(QStringLiteral("TSrafovaniPodleBarvyKvetuForm"));
    setSizeGripEnabled(false);
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    lPopis = new QLabel(
        QString::fromUtf8("Tento příkaz nastaví označeným prvkům šrafování podle barvy kvetení. Použije se plné "
                          "šrafování, dodatečně je pak možné např. vybrat jiný druh šraf. Krytí má vliv na to, jak "
                          "moc bude skrz výplň vidět to, co je pod prvkem. Přimícháním bílé barvy je možné barvy "
                          "zesvětlit."),
        pHlavni);
    lPopis->setWordWrap(true);
    lPopis->setMinimumWidth(360);
    frKryti = new TfrKrytiFrame(pHlavni);
    frMichaniBarev = new TfrMichaniBarevFrame(pHlavni);
    frMichaniBarev->Label3->setText(QString::fromUtf8("Bílá barva [%]:"));
    l->addWidget(lPopis);
    l->addSpacing(6);
    l->addWidget(frKryti);
    l->addWidget(frMichaniBarev);
    l->addStretch(1);

    aOK = NastavPotvrzeni([this] { aOKExecute(); });
}

// The pointer is kept and used again on show and on OK, so the project must outlive both. A zero
// colour leaves the previous sample in place.
void TSrafovaniPodleBarvyKvetuForm::Nastav(iProjektDialoguPrvku* aProjekt, TAlphaColor aBarvaProUkazku) {
    fProjekt = aProjekt;
    if (aBarvaProUkazku != 0) fBarvaProUkazku = BgraToColor(aBarvaProUkazku);
}

void TSrafovaniPodleBarvyKvetuForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    frKryti->PripravPosuvnik(fBarvaProUkazku);
    frMichaniBarev->PripravPosuvnik(fBarvaProUkazku, 0xFFFFFF);
    // Without a project both controls start at 60.
    float kryti = 0.6f, pomerBile = 0.6f;
    if (fProjekt) fProjekt->MinuleSrafovaniPodleBarvyKvetu(kryti, pomerBile);
    frKryti->SetHodnota(Procenta(kryti));
    frMichaniBarev->SetHodnota(Procenta(pomerBile));
}

void TSrafovaniPodleBarvyKvetuForm::aOKExecute() {
    // Set before accept(), so the caller finds the results once the dialog closes; 45 becomes
    // 0.45.
    vyb_Kryti = float(frKryti->Hodnota()) / 100;
    vyb_PomerBile = float(frMichaniBarev->Hodnota()) / 100;
    if (fProjekt) fProjekt->ZapamatujSrafovaniPodleBarvyKvetu(vyb_Kryti, vyb_PomerBile);
    accept();
}
