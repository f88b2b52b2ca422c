/*
 * Edits the project's drawing grid in a dialog, and supplies a small frame for editing a rounding
 * rule. TRastrForm::Nastav copies the grid into the widgets and remembers the position and angle
 * of the chosen element for the two buttons that use them; aOKExecute reads the widgets into a
 * local copy and assigns it to the project in one step. Some widgets adjust others, for example a
 * new step switches a hidden grid on, and the flag nastavuji holds these reactions back while
 * Nastav fills the form. The rounding frame is independent of the dialog and converts between a
 * tZaokrouhleniVolba and its two combo boxes.
 */
#include "planview/ui/grid_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/expression.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/read_values.h"
#include "core/ui/focus_and_keys.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/number_edits.h"
#include "document/element_root.h"
#include "document/project.h"
#include "document/ui/opacity_frames.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"

namespace {

/// A step or origin within the plan's reach: one beyond it the project's
/// reader takes for no grid (a step of 0) or for the origin, so the grid the
/// user set would be gone at the next opening.
double EditDelkaVDosahu(QLineEdit* aEdit) {
    const double v = EditFloat(aEdit, true);
    // The limit itself is still accepted, on both sides of zero. The focus moves before the error
    // is raised, because the raise leaves the function.
    if (std::fabs(v) > kNejvetsiSouradnice) {
        SafeSetFocus(aEdit);
        RaiseError(FloatRangeMessage(v, -kNejvetsiSouradnice, kNejvetsiSouradnice));
    }
    return v;
}

QString U(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TRastrForm::TRastrForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(U("Nastavení rastru"));
    setObjectName(QStringLiteral("TRastrForm"));
    auto* l = new QGridLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    auto* zobr = new QGroupBox(U("Zobrazení rastru:"), pHlavni);
    auto* zl = new QVBoxLayout(zobr);
    const char* zobrazeni[] = {"&nezobrazovat", "zobrazovat &tečky", "&čárkovaná čára", "pl&ná čára"};
    // The position of a button is the value stored in Zobr, so the order of the texts must not
    // change: 0 hides the grid, 1 draws dots, 2 dashed and 3 solid lines.
    for (int i = 0; i < 4; ++i) {
        Zobr[i] = new QRadioButton(U(zobrazeni[i]), zobr);
        Zobr[i]->installEventFilter(this);
        zl->addWidget(Zobr[i]);
        // A visible grid needs a step, so choosing any display but the first replaces the text 0
        // by 1. The reaction of eVelikost to that change does nothing, as the hidden option is no
        // longer checked by then.
        connect(Zobr[i], &QRadioButton::clicked, this, [this, i] {
            if (!nastavuji && i > 0 && eVelikost->text() == QStringLiteral("0"))
                eVelikost->setText(QStringLiteral("1"));
        });
    }
    ePrichyt = new QCheckBox(U("&Povolit přichytávání k rastru"), zobr);
    zl->addWidget(ePrichyt);
    zl->addWidget(new QLabel(U("(je třeba držet stisknutou klávesu Alt)"), zobr));
    l->addWidget(zobr, 0, 0);

    auto* rozmery = new QGroupBox(U("Rozměry:"), pHlavni);
    auto* rf = new QFormLayout(rozmery);
    eVelikost = new QLineEdit(rozmery);
    ePlusX = new QLineEdit(rozmery);
    ePlusY = new QLineEdit(rozmery);
    eOtoceni = new QLineEdit(rozmery);
    rf->addRow(U("&Velikost rastru:"), eVelikost);
    rf->addRow(U("Horizontálně (&X):"), ePlusX);
    rf->addRow(U("Vertikálně (&Y):"), ePlusY);
    rf->addRow(U("Otočení [°]:"), eOtoceni);
    bPosunPodlePrvku = new QPushButton(U("Posun podle prvku"), rozmery);
    bPosunPodlePrvku->setToolTip(
        U("Posunout počátek rastru na vybraný bod aktivního prvku, případně na střed aktivního prvku"));
    bOtocitPodlePrvku = new QPushButton(U("Otočit podle označeného prvku"), rozmery);
    rf->addRow(U("Podle prvku:"), bPosunPodlePrvku);
    rf->addRow(QString(), bOtocitPodlePrvku);
    l->addWidget(rozmery, 0, 1);
    // Editing the step of a hidden grid shows it as dots. While Nastav runs this must stay off, or
    // filling in the step would switch the display.
    connect(eVelikost, &QLineEdit::textChanged, this, [this] {
        if (!nastavuji && Zobr[0]->isChecked()) Zobr[1]->setChecked(true);
    });
    connect(bPosunPodlePrvku, &QPushButton::clicked, this, [this] { aPosunPodlePrvkuExecute(); });
    // The angle is read at the click, so it is the one the latest Nastav stored.
    connect(bOtocitPodlePrvku, &QPushButton::clicked, this, [this] { OtocitPodlePrvku(UhelPrvku); });

    auto* barvy = new QGroupBox(U("Barvy:"), pHlavni);
    auto* bl = new QGridLayout(barvy);
    // Makes one colour swatch and places it in the grid layout. aZvyrazneni tells BarvaZmenena
    // whether a highlight colour or the basic colour was changed; screen and print swatches react
    // alike.
    auto barva = [&](const char* aText, int r, int c, bool aZvyrazneni) {
        auto* b = new tBarva(barvy);
        b->SetCaption(U(aText));
        b->setMinimumSize(120, 24);
        bl->addWidget(b, r, c);
        connect(b, &tBarva::OnChange, this, [this, aZvyrazneni] { BarvaZmenena(aZvyrazneni); });
        return b;
    };
    bl->addWidget(new QLabel(U("Na obrazovce:"), barvy), 0, 0);
    bl->addWidget(new QLabel(U("V tisku:"), barvy), 0, 1);
    bBarva = barva("B&arva rastru", 1, 0, false);
    bBarva2 = barva("Zvýraznění ra&stru", 2, 0, true);
    bTiskBarva = barva("Barva rastru", 1, 1, false);
    bTiskBarva2 = barva("Zvýraznění rastru", 2, 1, true);
    l->addWidget(barvy, 1, 0);

    auto* odlisit = new QGroupBox(U("Zvýraznit čáry rastru:"), pHlavni);
    auto* ol = new QVBoxLayout(odlisit);
    // As with the display, the index is the stored value of Odlisit: 0 none, 1 every fifth line, 2
    // every tenth.
    const char* zpusoby[] = {"nepoužívat", "každá 5.", "každá 10."};
    for (int i = 0; i < 3; ++i) {
        Odlisit[i] = new QRadioButton(U(zpusoby[i]), odlisit);
        ol->addWidget(Odlisit[i]);
    }
    eOdlisitVelikosti = new QCheckBox(U("větší tečky"), odlisit);
    ol->addWidget(eOdlisitVelikosti);
    l->addWidget(odlisit, 1, 1);

    auto* tisk = new QGroupBox(U("Velikosti v tisku [mm]:"), pHlavni);
    auto* tf = new QFormLayout(tisk);
    eTiskPrumerTecek = new QLineEdit(tisk);
    eTiskPrumerTecek2 = new QLineEdit(tisk);
    eTiskTloustka = new QLineEdit(tisk);
    eTiskTloustka2 = new QLineEdit(tisk);
    tf->addRow(U("Průměr teček:"), eTiskPrumerTecek);
    tf->addRow(U("Průměr zvýrazněných teček:"), eTiskPrumerTecek2);
    tf->addRow(U("Tloušťka čar:"), eTiskTloustka);
    tf->addRow(U("Tloušťka zvýrazněných čar:"), eTiskTloustka2);
    l->addWidget(tisk, 2, 0);

    auto* umisteni = new QGroupBox(U("Umístění:"), pHlavni);
    auto* ul = new QVBoxLayout(umisteni);
    ePozadi = new QRadioButton(U("Zobrazit v pozadí (pod prvky)"), umisteni);
    ePopredi = new QRadioButton(U("Zobrazit v popředí (nad prvky)"), umisteni);
    ul->addWidget(ePozadi);
    ul->addWidget(ePopredi);
    frKryti = new TfrKrytiFrame(umisteni);
    frKryti->PripravPosuvnik(0);
    ul->addWidget(frKryti);
    l->addWidget(umisteni, 2, 1);
    NastavPotvrzeni(Guarded([this] { aOKExecute(); }));
}

// Makes a newly picked colour visible. A highlight colour turns highlighting on at every tenth
// line if it was off; a basic colour shows a hidden grid as dots and gives it a step.
void TRastrForm::BarvaZmenena(bool aZvyrazneni) {
    if (nastavuji) return;
    if (aZvyrazneni) {
        if (Odlisit[0]->isChecked()) Odlisit[2]->setChecked(true);
        return;
    }
    if (Zobr[0]->isChecked()) Zobr[1]->setChecked(true);
    // The step is evaluated as an expression, so 2-2 counts as zero just like 0 and is replaced by
    // 1.
    if (EvaluateExpressionOrZero(eVelikost->text()) == 0) eVelikost->setText(QStringLiteral("1"));
}

// Fills the form and keeps aPr for aOKExecute, so the project has to live until the dialog is
// closed.
void TRastrForm::Nastav(tProjekt* aPr) {
    pr = aPr;
    // The former value is put back at the end instead of a plain false, so a call made while the
    // flag is already raised does not lower it.
    const bool bylo = std::exchange(nastavuji, true);
    const tRastrObj& r = aPr->Rastr;
    for (auto [b, c] : std::initializer_list<std::pair<tBarva*, TAlphaColor>>{{bBarva, r.BarvaBgra},
                                                                              {bBarva2, r.Barva2Bgra},
                                                                              {bTiskBarva, r.TiskBarvaBgra},
                                                                              {bTiskBarva2, r.TiskBarva2Bgra}}) {
        b->PrepniDoBgra();
        b->SetBarvaBgra(c);
    }
    eVelikost->setText(FloatToStr(r.Velikost));
    ePlusX->setText(FloatToStr(r.PlusX));
    ePlusY->setText(FloatToStr(r.PlusY));
    eOtoceni->setText(FloatToStr(r.OtoceniStupne));
    ePrichyt->setChecked(r.Prichyt);
    eOdlisitVelikosti->setChecked(r.OdlisitVelikosti);
    // The stored number serves as an array index, so one above the last option is cut to it: 7
    // would select the solid line.
    Zobr[std::min<int>(r.Zobr, 3)]->setChecked(true);
    Odlisit[std::min<int>(r.Odlisit, 2)]->setChecked(true);
    // Print sizes are stored in thousandths of a millimetre and edited in millimetres: 250 appears
    // as 0.25.
    eTiskPrumerTecek->setText(FloatToStr(r.TiskPrumerTecek / 1000.0));
    eTiskPrumerTecek2->setText(FloatToStr(r.TiskPrumerTecek2 / 1000.0));
    eTiskTloustka->setText(FloatToStr(r.TiskTloustkaCaryMikron / 1000.0));
    eTiskTloustka2->setText(FloatToStr(r.TiskTloustkaCary2Mikron / 1000.0));
    (r.ZobrazitVPopredi ? ePopredi : ePozadi)->setChecked(true);
    // The opacity is a fraction in the project and a percentage in the frame. Rounding matters
    // because a float such as 0.35 is not exact and plain truncation could lose one percent.
    frKryti->SetHodnota(int(std::lround(r.Kryti * 100)));
    tObjektQv* prvek = nullptr;
    // The element's point and angle are taken once, here; the buttons later use these values
    // without asking the selection again.
    MuzePosunoutNaPrvek = aPr->DejSouradniceAktivnihoBodu(PosunNaPrvekX, PosunNaPrvekY, prvek);
    // The angle is defined only for a single selected element; with none or several the rotate
    // button is disabled.
    MaUhelPrvku = aPr->Vyber.Count() == 1;
    if (MaUhelPrvku) UhelPrvku = aPr->Vyber[0]->GetU();
    bPosunPodlePrvku->setEnabled(MuzePosunoutNaPrvek);
    bOtocitPodlePrvku->setEnabled(MaUhelPrvku);
    nastavuji = bylo;
}

void TRastrForm::aPosunPodlePrvkuExecute() {
    if (!MuzePosunoutNaPrvek) return;
    ePlusX->setText(FormatFloatValue(QStringLiteral("%.4f"), PosunNaPrvekX, UserNumberFormat()));
    ePlusY->setText(FormatFloatValue(QStringLiteral("%.4f"), PosunNaPrvekY, UserNumberFormat()));
}

void TRastrForm::OtocitPodlePrvku(double aUhelRadiany) {
    double u = aUhelRadiany * 180 / M_PI;
    // Removes whole turns: -90 gives floor(-0.25) = -1 and so 270, and 450 gives 1 and so 90. The
    // factor 1/360 has only single precision, so close to a multiple of 360 the floor can be one
    // off; the two tests below bring such a result back into the range.
    u -= std::floor(u * double(1.0f / 360)) * 360;
    if (u < 0) u += 360;
    if (u >= 360) u -= 360;
    eOtoceni->setText(FormatFloatValue(QStringLiteral("%g"), u, UserNumberFormat()));
    eOtoceni->selectAll();
    eOtoceni->setFocus();
}

void TRastrForm::aOKExecute() {
    tRastrObj r;
    // Starts from the project's grid, so whatever has no widget here keeps its value. Since the
    // edits are read into this copy, an error raised by one of them leaves the project unchanged.
    r.Assign(&pr->Rastr);
    r.Velikost = EditDelkaVDosahu(eVelikost);
    r.PlusX = EditDelkaVDosahu(ePlusX);
    r.PlusY = EditDelkaVDosahu(ePlusY);
    // Unlike the step and origin, a rotation out of range raises no error but is cut to the limit:
    // 400 becomes 360.
    r.OtoceniStupne = std::clamp(EditFloat(eOtoceni, true), -360.0, 360.0);
    for (uint8_t i = 0; i < 4; ++i)
        if (Zobr[i]->isChecked()) r.Zobr = i;
    for (uint8_t i = 0; i < 3; ++i)
        if (Odlisit[i]->isChecked()) r.Odlisit = i;
    r.Prichyt = ePrichyt->isChecked();
    r.BarvaBgra = bBarva->BarvaBgra();
    r.Barva2Bgra = bBarva2->BarvaBgra();
    r.TiskBarvaBgra = bTiskBarva->BarvaBgra();
    r.TiskBarva2Bgra = bTiskBarva2->BarvaBgra();
    r.OdlisitVelikosti = eOdlisitVelikosti->isChecked();
    // Converts millimetres to whole thousandths and cuts them to 0 to 5 mm: 0.25 becomes 250, 7
    // becomes 5000 and a negative size 0. The upper limit also keeps the value within int16_t.
    auto mikrony = [](QLineEdit* e) {
        return int16_t(std::clamp<long>(std::lround(EditFloat(e, true) * 1000), 0, 5000));
    };
    r.TiskPrumerTecek = mikrony(eTiskPrumerTecek);
    r.TiskPrumerTecek2 = mikrony(eTiskPrumerTecek2);
    r.TiskTloustkaCaryMikron = mikrony(eTiskTloustka);
    r.TiskTloustkaCary2Mikron = mikrony(eTiskTloustka2);
    r.ZobrazitVPopredi = ePopredi->isChecked();
    r.Kryti = float(frKryti->Hodnota()) / 100;
    // All edits have been read by now, so the project takes either the complete new grid or
    // nothing.
    pr->Rastr.Assign(&r);
    accept();
}

// ---- rounding ----

TfrZaokrouhlovaniFrame::TfrZaokrouhlovaniFrame(QWidget* parent) : QWidget(parent) {
    auto* f = new QFormLayout(this);
    f->setContentsMargins(0, 0, 0, 0);
    eNaNasobky = new QComboBox(this);
    // The list holds only suggestions; any other multiple, or an expression, can be typed.
    eNaNasobky->setEditable(true);
    eNaNasobky->addItems({"1", "2", "5", "10", "20", "50", "100"});
    eNaNasobky->setToolTip(U("Napište např. 10, chcete-li zaokrouhlovat na násobky 10, apod."));
    eSmer = new QComboBox(this);
    // The order of the entries is the numbering of Smer, 0 to 3, because Nastav and Dej use the
    // index directly.
    eSmer->addItems({U("statisticky (\"5 na sudou\")"), U("vždy směrem nahoru"), U("vždy směrem dolů"),
                     U("matematicky (\"od 5 nahoru\")")});
    f->addRow(U("Zaokrouhlit na násobky čísla:"), eNaNasobky);
    f->addRow(U("Způsob:"), eSmer);
}

void TfrZaokrouhlovaniFrame::Nastav(const tZaokrouhleniVolba& z) {
    // In an editable combo box this sets the text itself, so a multiple missing from the list,
    // such as 25, is shown as well.
    eNaNasobky->setCurrentText(FloatToStr(z.NaNasobky));
    eSmer->setCurrentIndex(z.Smer);
}

tZaokrouhleniVolba TfrZaokrouhlovaniFrame::Dej() const {
    tZaokrouhleniVolba z;
    const QString t = eNaNasobky->currentText().trimmed();
    // An empty field skips the evaluation and leaves the default multiple of 1.
    if (!t.isEmpty()) {
        // Four decimals of the fixed-point value, halves to even.
        const double v = std::nearbyint(EvaluateExpression(t) * 10000) / 10000;
        // The test follows the rounding, so a tiny multiple is caught too: 0.00004 rounds to 0 and
        // becomes 1, while 12.34567 becomes 12.3457.
        z.NaNasobky = v > 0 ? v : 1;
    }
    // A combo box with no entry selected reports -1, which is taken as the first way, 0.
    z.Smer = uint8_t(std::max(eSmer->currentIndex(), 0));
    return z;
}
