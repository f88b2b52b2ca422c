#include "layout/ui/layout_fit_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/number_edits.h"
#include "layout/page_metrics.h"
#include "layout/print_layout_sheet.h"
#include "platform/exception_boundary.h"

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TRozvrzeniPrizpusobitForm::TRozvrzeniPrizpusobitForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(U("Rozvržení tisku - přizpůsobení rozměrů"));
    setObjectName(QStringLiteral("TRozvrzeniPrizpusobitForm"));
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    auto* popis = new QLabel(
        U("Rozměry rozvržení tisku se automaticky přizpůsobí všem prvkům, které jste do něj umístili."), pHlavni);
    popis->setWordWrap(true);
    l->addWidget(popis);
    auto* f = new QFormLayout;
    eOkraj = new QLineEdit(QStringLiteral("5"), pHlavni);
    eOkraj->setMaximumWidth(80);
    f->addRow(U("Vz&dálenost prvků od kraje rozvržení [mm]:"), eOkraj);
    l->addLayout(f);
    ePrizpusobitVodorovne = new QCheckBox(U("Přizpůsobit ve &vodorovném směru"), pHlavni);
    ePrizpusobitSvisle = new QCheckBox(U("Přizpůsobit ve &svislém směru"), pHlavni);
    ePrizpusobitVodorovne->setChecked(true);
    ePrizpusobitSvisle->setChecked(true);
    l->addWidget(ePrizpusobitVodorovne);
    l->addWidget(ePrizpusobitSvisle);
    connect(ePrizpusobitVodorovne, &QCheckBox::toggled, this, [this] { ObnovOk(); });
    connect(ePrizpusobitSvisle, &QCheckBox::toggled, this, [this] { ObnovOk(); });
    NastavPotvrzeni(Guarded([this] { aOkExecute(); }));
}

void TRozvrzeniPrizpusobitForm::Nastav(tRozvrzeniTisku* aRozvrzeniTisku) { RozvrzeniTisku = aRozvrzeniTisku; }

void TRozvrzeniPrizpusobitForm::ObnovOk() {
    btnOk->setEnabled(ePrizpusobitVodorovne->isChecked() || ePrizpusobitSvisle->isChecked());
}

void TRozvrzeniPrizpusobitForm::aOkExecute() {
    if (!btnOk->isEnabled()) return;
    const tMm4 okraj = MmNaMm4(EditFloatOrZero(eOkraj));
    if (!RozvrzeniTisku ||
        !RozvrzeniTisku->PrizpusobVelikost(okraj, ePrizpusobitVodorovne->isChecked(), ePrizpusobitSvisle->isChecked()))
        return reject();
    accept();
}
