#include "irrigation/ui/utility_line_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "core/read_values.h"
#include "core/ui/number_edits.h"
#include "document/ui/element_dialogs.h"

namespace {

constexpr int kPocetDruhuSiti = 7;
constexpr double kMeritkaCar[] = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4, 5, 10};
constexpr double kNejmensiMeritkoCar = 0.1, kNejvetsiMeritkoCar = 1000;

QStringList DruhySiti() {
    QStringList s;
    for (int i = 1; i <= kPocetDruhuSiti; ++i) s << tIngSite::NazevTypu(i);
    return s;
}

}  // namespace

TIngSiteForm::TIngSiteForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    setWindowTitle(QString::fromUtf8("Sítě technického vybavení"));
    setProperty("HelpContext", 163);
    auto* radek = new QHBoxLayout;
    eTyp = new tSkupinaVoleb(QString::fromUtf8("Druh sítě:"), DruhySiti(), pHlavni);
    radek->addWidget(eTyp, 1);
    auto* vpravo = new QVBoxLayout;
    eVedeni = new tSkupinaVoleb(QString::fromUtf8("Vedení sítě:"),
                                {QString::fromUtf8("podzemní"), QString::fromUtf8("nadzemní")}, pHlavni);
    vpravo->addWidget(eVedeni);
    auto* gPasmo = new QGroupBox(QString::fromUtf8("Ochranné pásmo:"), pHlavni);
    auto* fp = new QFormLayout(gPasmo);
    eStd1 = new QRadioButton(QString::fromUtf8("standardní"), gPasmo);
    eStd0 = new QRadioButton(QString::fromUtf8("zadané:"), gPasmo);
    eOchrPasmo = new QLineEdit(gPasmo);
    fp->addRow(eStd1);
    fp->addRow(eStd0, eOchrPasmo);
    // The entered width is used only with "zadané:": with the standard one
    // chosen it is kept, but shown as not in use.
    eOchrPasmo->setToolTip(QString::fromUtf8("Šířka ochranného pásma v metrech, použije se při volbě „zadané:“."));
    connect(eStd1, &QRadioButton::toggled, eOchrPasmo,
            [this](bool aStandardni) { eOchrPasmo->setEnabled(!aStandardni); });
    vpravo->addWidget(gPasmo);
    auto* fm = new QFormLayout;
    eMeritkoCar = new QComboBox(pHlavni);
    eMeritkoCar->setEditable(true);
    eMeritkoCar->setInsertPolicy(QComboBox::NoInsert);
    eMeritkoCar->setMaxVisibleItems(20);
    for (double m : kMeritkaCar) eMeritkoCar->addItem(FloatToStr(m));
    eMeritkoCar->setEditText(QStringLiteral("1"));
    auto* lMeritko = new QLabel(QString::fromUtf8("Měřítko čar:"), pHlavni);
    lMeritko->setBuddy(eMeritkoCar);
    fm->addRow(lMeritko, eMeritkoCar);
    vpravo->addLayout(fm);
    vpravo->addStretch(1);
    radek->addLayout(vpravo, 1);
    fHlavniLayout->addLayout(radek);

    fVazby.Volba(eTyp, &tIngSite::Typ, 1);
    fVazby.Volba(eVedeni, &tIngSite::Nadzemni);
    const auto standardni = tVazbyPoli<tIngSite>::Pristup(&tIngSite::StdOchrPasmo);
    fVazby.Pridej(
        [this, standardni](const std::vector<tIngSite*>& t) {
            if (!tVazbyPoli<tIngSite>::Shodne(t, standardni))
                ZrusVolbu({eStd1, eStd0});
            else
                (t.front()->StdOchrPasmo ? eStd1 : eStd0)->setChecked(true);
        },
        [] {},
        [this](tIngSite& s, bool) {
            if (eStd1->isChecked()) s.StdOchrPasmo = true;
            if (eStd0->isChecked()) s.StdOchrPasmo = false;
        });
    // A width the record does not keep (it reads one beyond any garden as
    // the default) is refused with the range message.
    auto pasmo = std::make_shared<double>(0);
    const auto sirka = tVazbyPoli<tIngSite>::Pristup(&tIngSite::OchrPasmo);
    fVazby.Pridej(
        [this, sirka](const std::vector<tIngSite*>& t) {
            eOchrPasmo->setText(tVazbyPoli<tIngSite>::Shodne(t, sirka) ? FloatToStr(t.front()->OchrPasmo) : QString());
        },
        [this, pasmo] { *pasmo = EditFloatInRange(eOchrPasmo, -kNejvetsiRozmerPrvku, kNejvetsiRozmerPrvku, true); },
        [this, pasmo](tIngSite& s, bool) {
            if (Vyplneno(eOchrPasmo->text())) s.OchrPasmo = *pasmo;
        });
    // Lines whose scales differ leave the list empty, so each keeps its own
    // scale unless one is typed or chosen.
    auto meritko = std::make_shared<double>(1);
    const auto pole = tVazbyPoli<tIngSite>::Pristup(&tIngSite::MeritkoCar);
    fVazby.Pridej(
        [this, pole](const std::vector<tIngSite*>& t) {
            eMeritkoCar->setEditText(tVazbyPoli<tIngSite>::Shodne(t, pole) ? FloatToStr(t.front()->MeritkoCar)
                                                                           : QString());
        },
        [this, meritko] { *meritko = ComboBoxFloatOrZero(eMeritkoCar); },
        [this, meritko](tIngSite& s, bool) {
            if (Vyplneno(eMeritkoCar->currentText()))
                s.MeritkoCar = std::clamp(*meritko, kNejmensiMeritkoCar, kNejvetsiMeritkoCar);
        });
}

void InstalujDialogSiti() {
    RegisterElementDialog(kKodIngSite, []() -> QDialog* { return new TIngSiteForm(); });
}
