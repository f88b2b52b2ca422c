/*
 * Edits one guide line in a dialog suited to its kind: horizontal or vertical, inclined, or a
 * circle. DejFormularProEditaci picks the form; its Nastav then checks the kind, keeps the line in
 * fZdroj and fills the edits. On OK the shared aOkExecute reads the start point, lets the form's
 * own Precti build a temporary line from the remaining fields, and assigns that over the source,
 * which must therefore live as long as the dialog can be confirmed. The inclined form also offers
 * angles taken from the project's grid and selection, worked out each time it is shown.
 */
#include "planview/ui/guide_line_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/number_format.h"
#include "core/ui/number_edits.h"
#include "document/guide_lines.h"
#include "document/project.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"

namespace {
constexpr QSize kVelikostObrazku(48, 48);

// Casts the line to the class the form works with and raises an error for a null pointer or
// another kind. The cast alone is not enough: the vertical line derives from the horizontal one,
// so it would pass as horizontal without the test of DejDruh.
template <class T>
T* Zdroj(tVodiciCara* aCara, tDruhVodiciCary aDruh) {
    auto* c = dynamic_cast<T*>(aCara);
    // The dialog only edits lines of its own kind.
    if (!c || c->DejDruh() != aDruh) RaiseError(QString::fromUtf8("Neznámý druh vodící čáry."));
    return c;
}
}  // namespace

// ------------------------------------------------------------------ common

TVodiciCaraForm::TVodiciCaraForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    auto* hlavni = new QVBoxLayout(pHlavni);
    auto* bod = new QGroupBox(QString::fromUtf8("Výchozí bod:"), pHlavni);
    auto* f = new QFormLayout(bod);
    eStredX = new QLineEdit(bod);
    eStredY = new QLineEdit(bod);
    f->addRow(QString::fromUtf8("Souřadnice X:"), eStredX);
    f->addRow(QString::fromUtf8("Souřadnice Y:"), eStredY);
    hlavni->addWidget(bod);
    // The group is left without a layout here; each derived constructor gives it one with its own
    // fields.
    fSkupina = new QGroupBox(QString::fromUtf8("Nastavení vodicí čáry:"), pHlavni);
    hlavni->addWidget(fSkupina);
    btnOk->setText(QStringLiteral("&OK"));
    // Removes the connections from the OK button to this dialog made so far, so that a click runs
    // only aOkExecute, which decides itself when to accept.
    disconnect(btnOk, nullptr, this, nullptr);
    connect(btnOk, &QPushButton::clicked, this, Guarded([this] { aOkExecute(); }));
}

void TVodiciCaraForm::NastavStred(const tVodiciCara& aCara) {
    eStredX->setText(FloatToStr(aCara.StredX));
    eStredY->setText(FloatToStr(aCara.StredY));
}

// Every edit is read before the source line is touched, so a bad number raises its error while the
// line still has its old values.
void TVodiciCaraForm::aOkExecute() {
    const double x = EditFloat(eStredX, true);
    const double y = EditFloat(eStredY, true);
    std::unique_ptr<tVodiciCara> docasna = Precti();
    // Precti knows nothing of the start point, so it is set on the temporary line; otherwise the
    // assignment below would not carry the entered coordinates.
    docasna->NastavStred(x, y);
    // Without a preceding Nastav there is no source, and OK only closes the dialog.
    if (fZdroj) fZdroj->Assign(docasna.get());
    accept();
}

// -------------------------------------------------- horizontal and vertical

TVodiciCaraVodorovnaPrimkaForm::TVodiciCaraVodorovnaPrimkaForm(QWidget* parent, bool aSvisla)
    : TVodiciCaraForm(parent), fSvisla(aSvisla) {
    setWindowTitle(aSvisla ? QString::fromUtf8("Vodicí čára - svislá přímka")
                           : QString::fromUtf8("Vodicí čára - vodorovná přímka"));
    auto* f = new QFormLayout(fSkupina);
    eVzdalenost = new QLineEdit(fSkupina);
    eObeStrany = new QCheckBox(QString::fromUtf8("Zobrazit čáru na obou stranách (ignorovat znaménko)"), fSkupina);
    f->addRow(QString::fromUtf8("Vzdálenost:"), eVzdalenost);
    f->addRow(eObeStrany);
}

void TVodiciCaraVodorovnaPrimkaForm::Nastav(tVodiciCara* aVodiciCara, tProjekt*) {
    // One form serves two kinds, and fSvisla, fixed in the constructor, says which of them is
    // accepted.
    auto* c = Zdroj<tVodiciCaraVodorovnaPrimka>(aVodiciCara, fSvisla ? tDruhVodiciCary::vCaraSvislaPrimka
                                                                          : tDruhVodiciCary::vCaraVodorovnaPrimka);
    fZdroj = c;
    NastavStred(*c);
    eVzdalenost->setText(FloatToStr(c->Vzdalenost));
    eObeStrany->setChecked(c->ObeStrany);
}

std::unique_ptr<tVodiciCara> TVodiciCaraVodorovnaPrimkaForm::Precti() {
    const double d = EditFloat(eVzdalenost, true);
    std::unique_ptr<tVodiciCaraVodorovnaPrimka> c;
    // The temporary line must be of the same kind as the source. Both classes share the distance
    // and the both-sides flag, so a pointer to the horizontal class can fill either.
    if (fSvisla) c = std::make_unique<tVodiciCaraSvislaPrimka>();
    else c = std::make_unique<tVodiciCaraVodorovnaPrimka>();
    c->Vzdalenost = d;
    c->ObeStrany = eObeStrany->isChecked();
    return c;
}

// ---------------------------------------------------------------- inclined

TVodiciCaraSikmaPrimkaForm::TVodiciCaraSikmaPrimkaForm(QWidget* parent) : TVodiciCaraForm(parent) {
    setWindowTitle(QString::fromUtf8("Vodicí čára - přímka pod zadaným úhlem"));
    auto* f = new QFormLayout(fSkupina);
    eUhel = new QLineEdit(fSkupina);
    eVzdalenost = new QLineEdit(fSkupina);
    eObeStrany =
        new QCheckBox(QString::fromUtf8("Zobrazit čáru na obou stranách (ignorovat znaménko úhlu)"), fSkupina);
    f->addRow(QString::fromUtf8("Úhel [°]:"), eUhel);
    f->addRow(QString::fromUtf8("Vzdálenost:"), eVzdalenost);
    f->addRow(eObeStrany);
    // Creates an action and the button showing it. As the default action it passes its icon and
    // enabled state to the button, so FormShow sets these on the actions. Index 0 and 1 stand for
    // the grid's axes, 2 and 3 for the element's angles.
    auto tlacitko = [this](int i, QAction*& a, const char* text) {
        a = new QAction(QString::fromUtf8(text), this);
        a->setToolTip(QString::fromUtf8(text));
        btnOtoceni[i] = new QToolButton(fSkupina);
        btnOtoceni[i]->setDefaultAction(a);
        btnOtoceni[i]->setIconSize(kVelikostObrazku);
        btnOtoceni[i]->setToolButtonStyle(Qt::ToolButtonIconOnly);
        connect(a, &QAction::triggered, this, [this, i] { NastavUhelZTlacitka(i); });
    };
    tlacitko(0, aPodleRastru0, "Otočit podle hlavní osy rastru");
    tlacitko(1, aPodleRastru1, "Otočit podle vedlejší osy rastru");
    tlacitko(2, aPodlePrvku0, "Otočit podle označeného prvku");
    tlacitko(3, aPodlePrvku1, "Otočit podle označeného prvku");
    auto* rastr = new QHBoxLayout;
    rastr->addWidget(new QLabel(QString::fromUtf8("Podle rastru:"), fSkupina));
    rastr->addWidget(btnOtoceni[0]);
    rastr->addWidget(btnOtoceni[1]);
    lPodlePrvku = new QLabel(QString::fromUtf8("Podle prvku:"), fSkupina);
    rastr->addWidget(lPodlePrvku);
    rastr->addWidget(btnOtoceni[2]);
    rastr->addWidget(btnOtoceni[3]);
    f->addRow(rastr);
}

void TVodiciCaraSikmaPrimkaForm::Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) {
    auto* c = Zdroj<tVodiciCaraSikmaPrimka>(aVodiciCara, tDruhVodiciCary::vCaraSikmaPrimka);
    fZdroj = c;
    // The project may be null; the grid buttons are then disabled and no grid angles are drawn.
    fProjekt = aProjekt;
    NastavStred(*c);
    eUhel->setText(FloatToStr(c->Uhel));
    eVzdalenost->setText(FloatToStr(c->Vzdalenost));
    eObeStrany->setChecked(c->ObeStrany);
}

void TVodiciCaraSikmaPrimkaForm::showEvent(QShowEvent* e) {
    TVodiciCaraForm::showEvent(e);
    // Running this at each showing keeps icons and buttons in step with the current grid rotation
    // and selection.
    FormShow();
}

void TVodiciCaraSikmaPrimkaForm::FormShow() {
    // The position in this list is the button index, so the images have to be added in the order
    // of the buttons.
    imgOtaceni.clear();
    const QFont pismo = font();
    // Draws the main axis and the one perpendicular to it; a grid turned by 30° gives 30° and
    // 120°, passed on in radians.
    if (fProjekt)
        for (int i = 0; i < 2; ++i)
            AddAngleImage(imgOtaceni, kVelikostObrazku, pismo, (fProjekt->Rastr.OtoceniStupne + 90 * i) * M_PI / 180,
                          qRgb(0, 0, 0), 3);
    PodlePrvku.ZjistiUhlyPodlePrvku(fProjekt, fProjekt ? &fProjekt->Vyber : nullptr);
    for (int i = 0; i < 2; ++i) {
        if (!PodlePrvku.UhlyPlatne[i]) continue;
        // Fills the gaps so that the image of angle i lands at index i + 2. If only the second
        // angle is valid, the list is padded from 2 entries to 3 and the image becomes number 3,
        // the one of the last button.
        PadImageList(imgOtaceni, kVelikostObrazku, i + 2);
        // The other angle is added as a thinner grey line only if both are valid and PodleBodu is
        // set.
        const bool druha = PodlePrvku.UhlyPlatne[1 - i] && PodlePrvku.PodleBodu;
        AddAngleImage(imgOtaceni, kVelikostObrazku, pismo, PodlePrvku.UhlyRad[i], qRgb(0, 0, 0), 3, druha,
                      PodlePrvku.UhlyRad[1 - i], qRgb(0x80, 0x80, 0x80), 1);
    }
    // The list can be shorter than four when angles are not valid; the buttons past its end lose
    // any icon from an earlier showing.
    for (int i = 0; i < 4; ++i)
        btnOtoceni[i]->defaultAction()->setIcon(i < imgOtaceni.size() ? QIcon(QPixmap::fromImage(imgOtaceni[i]))
                                                                      : QIcon());
    aPodleRastru0->setEnabled(fProjekt != nullptr);
    aPodleRastru1->setEnabled(fProjekt != nullptr);
    aPodlePrvku0->setEnabled(PodlePrvku.UhlyPlatne[0]);
    aPodlePrvku1->setEnabled(PodlePrvku.UhlyPlatne[1]);
    lPodlePrvku->setEnabled(PodlePrvku.UhlyPlatne[0] || PodlePrvku.UhlyPlatne[1]);
    lPodlePrvku->setText(PodlePrvku.DejPopisek());
    eVzdalenost->selectAll();
    eVzdalenost->setFocus();
}

// Puts the angle behind button i into the edit; the line itself changes only on OK. The early
// returns match the conditions under which FormShow disables the actions.
void TVodiciCaraSikmaPrimkaForm::NastavUhelZTlacitka(int i) {
    double v;
    if (i < 2) {
        if (!fProjekt) return;
        // The grid's rotation is already in degrees: with 30, button 1 gives 120.
        v = fProjekt->Rastr.OtoceniStupne + 90 * i;
    } else {
        if (!PodlePrvku.UhlyPlatne[i - 2]) return;
        // The element's angles are in radians, so they are converted before being shown in the
        // degree field.
        v = PodlePrvku.UhlyRad[i - 2] * 180 / M_PI;
    }
    eUhel->setText(FormatCisla(QString::fromUtf8("%.6g"), {UhelDoKruhu(v)}));
    eUhel->selectAll();
    eUhel->setFocus();
}

// Builds a line from the form's own three fields; the start point is added by aOkExecute.
std::unique_ptr<tVodiciCara> TVodiciCaraSikmaPrimkaForm::Precti() {
    auto c = std::make_unique<tVodiciCaraSikmaPrimka>();
    c->Uhel = EditFloat(eUhel, true);
    c->Vzdalenost = EditFloat(eVzdalenost, true);
    c->ObeStrany = eObeStrany->isChecked();
    return c;
}

// ------------------------------------------------------------------ circle

TVodiciCaraKruzniceForm::TVodiciCaraKruzniceForm(QWidget* parent) : TVodiciCaraForm(parent) {
    setWindowTitle(QString::fromUtf8("Vodicí čára - kružnice podle zadané vzdálenosti"));
    // The cast is valid because the base constructor creates fSkupina as a QGroupBox.
    static_cast<QGroupBox*>(fSkupina)->setTitle(QString::fromUtf8("Nastavení vodicí kružnice:"));
    auto* f = new QFormLayout(fSkupina);
    ePolomer = new QLineEdit(fSkupina);
    f->addRow(QString::fromUtf8("Vzdálenost (poloměr):"), ePolomer);
}

void TVodiciCaraKruzniceForm::Nastav(tVodiciCara* aVodiciCara, tProjekt*) {
    auto* c = Zdroj<tVodiciCaraKruznice>(aVodiciCara, tDruhVodiciCary::vCaraKruznice);
    fZdroj = c;
    NastavStred(*c);
    ePolomer->setText(FloatToStr(c->Polomer));
}

std::unique_ptr<tVodiciCara> TVodiciCaraKruzniceForm::Precti() {
    auto c = std::make_unique<tVodiciCaraKruznice>();
    c->Polomer = EditFloat(ePolomer, true);
    return c;
}

// Uses the line only to choose the form. The returned dialog is still empty and bound to no line,
// so the caller has to call Nastav before showing it.
std::unique_ptr<TVodiciCaraForm> DejFormularProEditaci(const tVodiciCara& aCara, QWidget* parent) {
    switch (aCara.DejDruh()) {
        case tDruhVodiciCary::vCaraVodorovnaPrimka: return std::make_unique<TVodiciCaraVodorovnaPrimkaForm>(parent);
        case tDruhVodiciCary::vCaraSvislaPrimka: return std::make_unique<TVodiciCaraSvislaPrimkaForm>(parent);
        case tDruhVodiciCary::vCaraSikmaPrimka: return std::make_unique<TVodiciCaraSikmaPrimkaForm>(parent);
        case tDruhVodiciCary::vCaraKruznice: return std::make_unique<TVodiciCaraKruzniceForm>(parent);
    }
    // Reached only for a kind outside the four above, so the caller has to be ready for a null
    // result.
    return nullptr;
}
