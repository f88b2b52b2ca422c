/*
 * Lets the user set the printed size, scale and paper offset of a 3D view, then passes them to the
 * fTisk callback. Nastav has to run first, because the later calculations read the original size,
 * scale and page it stores. Width, height and scale depend on one another, so their change
 * handlers write into each other's edits. The Programove flag marks such writes and stops the
 * handlers from answering them with further recalculation.
 */
#include "view3d/ui/view_print_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "core/ui/number_edits.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {

// One decimal, with a point whatever the locale: 210 mm gives "210.0".
QString Mm1(tMm4 v) { return QString::number(Mm4NaMm(v), 'f', 1); }

}  // namespace

TTiskAxonForm::TTiskAxonForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Tisk axonometrie"));
    auto* hlavni = new QVBoxLayout(this);
    auto* info = new QFormLayout;
    xVystup = new QLabel(this);
    xPlocha = new QLabel(this);
    xPapir = new QLabel(this);
    xRozliseni = new QLabel(this);
    info->addRow(QString::fromUtf8("Výstupní zařízení:"), xVystup);
    info->addRow(QString::fromUtf8("Potisknutelná plocha stránky:"), xPlocha);
    info->addRow(QString::fromUtf8("Rozměry papíru:"), xPapir);
    info->addRow(QString::fromUtf8("Rozlišení:"), xRozliseni);
    hlavni->addLayout(info);
    auto* f = new QFormLayout;
    // For the width and height the upper limit holds only until Nastav replaces it from the
    // printable area; the offsets keep 0 to 500.
    const auto spin = [this](int a, int b) {
        auto* s = new QSpinBox(this);
        s->setRange(a, b);
        return s;
    };
    eSirka = spin(10, 500);
    eVyska = spin(10, 500);
    f->addRow(QString::fromUtf8("&Šířka výtisku [mm]:"), eSirka);
    f->addRow(QString::fromUtf8("&Výška výtisku [mm]:"), eVyska);
    eZachovavatProporce = new QCheckBox(QString::fromUtf8("Zachovávat proporce"), this);
    eZachovavatProporce->setChecked(true);
    f->addRow(eZachovavatProporce);
    eMeritko = new QLineEdit(QStringLiteral("0"), this);
    // The label is built by hand because Nastav hides it together with the edit for a perspective;
    // its shortcut then needs the explicit buddy.
    lMeritko = new QLabel(QString::fromUtf8("&Měřítko tisku 1 : xxx"), this);
    lMeritko->setBuddy(eMeritko);
    f->addRow(lMeritko, eMeritko);
    eZiveMeritko = new QCheckBox(QString::fromUtf8("Měřítko přizpůsobit šířce tisku"), this);
    eZiveMeritko->setChecked(true);
    f->addRow(eZiveMeritko);
    eVlevo = spin(0, 500);
    eNahore = spin(0, 500);
    // Disabled by hand: the centring boxes are ticked below before their toggled signal is
    // connected, so no handler would do it.
    eVlevo->setEnabled(false);
    eNahore->setEnabled(false);
    eVodorovneCentrovat = new QCheckBox(QString::fromUtf8("Na střed"), this);
    eSvisleCentrovat = new QCheckBox(QString::fromUtf8("Na střed"), this);
    eVodorovneCentrovat->setChecked(true);
    eSvisleCentrovat->setChecked(true);
    auto* vlevo = new QHBoxLayout;
    vlevo->addWidget(eVlevo);
    vlevo->addWidget(eVodorovneCentrovat);
    auto* nahore = new QHBoxLayout;
    nahore->addWidget(eNahore);
    nahore->addWidget(eSvisleCentrovat);
    f->addRow(QString::fromUtf8("Odsazení od levého okraje papíru [mm]:"), vlevo);
    f->addRow(QString::fromUtf8("Odsazení od horního okraje papíru [mm]:"), nahore);
    eBezPozadi = new QCheckBox(QString::fromUtf8("Pozadí ponechat bílé"), this);
    eBezPozadi->setChecked(true);
    f->addRow(eBezPozadi);
    ePrubeh = new QProgressBar(this);
    f->addRow(QString::fromUtf8("Průběh tisku:"), ePrubeh);
    hlavni->addLayout(f);
    auto* dole = new QHBoxLayout;
    auto* tisk = new QPushButton(QString::fromUtf8("&Tisk!"), this);
    auto* zpet = new QPushButton(QString::fromUtf8("Zpět k nastavení tiskárny"), this);
    auto* storno = new QPushButton(QString::fromUtf8("Storno"), this);
    tisk->setDefault(true);
    dole->addWidget(tisk);
    dole->addStretch();
    dole->addWidget(zpet);
    dole->addWidget(storno);
    hlavni->addLayout(dole);

    // Connected only after the starting values are in, so no handler runs while the page and the
    // original size are still unset.
    connect(eSirka, &QSpinBox::valueChanged, this, [this] { ZmenaSirky(); });
    connect(eVyska, &QSpinBox::valueChanged, this, [this] { ZmenaVysky(); });
    connect(eMeritko, &QLineEdit::textEdited, this, [this] { ZmenaMeritka(); });
    // Unticking keeps the last centred offset as the starting value for manual entry; ticking
    // overwrites it at once.
    connect(eVodorovneCentrovat, &QCheckBox::toggled, this, [this](bool b) {
        eVlevo->setEnabled(!b);
        if (b) CentrujVodorovne();
    });
    connect(eSvisleCentrovat, &QCheckBox::toggled, this, [this](bool b) {
        eNahore->setEnabled(!b);
        if (b) CentrujSvisle();
    });
    connect(eZiveMeritko, &QCheckBox::toggled, this, [this](bool b) {
        if (b) PrepocitejMeritko();
    });
    connect(tisk, &QPushButton::clicked, this, Guarded([this] { aTiskExecute(); }));
    // Both this button and Storno end in reject, so vyb_Zpet is what tells the caller to return to
    // the printer setup. It is set first, since reject closes the dialog.
    connect(zpet, &QPushButton::clicked, this, [this] {
        vyb_Zpet = true;
        reject();
    });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
}

void TTiskAxonForm::Nastav(tProjekt*, const tPar3D0Obj*, int64_t aSirka, int64_t aVyska, int64_t aPosunX,
                           int64_t aPosunY, int64_t aMeritko, bool aPerspektiva, const tInfoOStrance& aStranka,
                           const QString& aTiskarna) {
    OrigSirka = aSirka, OrigVyska = aVyska, PosunX = aPosunX, PosunY = aPosunY, OrigMeritko = aMeritko;
    Perspektiva = aPerspektiva;
    stranka = aStranka;
    setWindowTitle(aPerspektiva ? QString::fromUtf8("Tisk perspektivy") : QString::fromUtf8("Tisk axonometrie"));
    for (QWidget* w : std::initializer_list<QWidget*>{eMeritko, lMeritko, eZiveMeritko}) w->setVisible(!aPerspektiva);
    xVystup->setText(aTiskarna);
    xPlocha->setText(
        QStringLiteral("%1 x %2 mm").arg(Mm1(stranka.PotisknutelnaSirkaMm), Mm1(stranka.PotisknutelnaVyskaMm)));
    // Never below 10, the spin box's minimum, because Qt would lower the minimum along with a
    // smaller maximum. A printable width of 6 mm thus still gives 10.
    eSirka->setMaximum(std::max(10, int(stranka.PotisknutelnaSirkaMm / kMm4)));
    eVyska->setMaximum(std::max(10, int(stranka.PotisknutelnaVyskaMm / kMm4)));
    int32_t w = 0, h = 0;
    VelikostTisku(Mm4NaMm(OrigSirka), Mm4NaMm(OrigVyska), Mm4NaMm(stranka.PotisknutelnaSirkaMm),
                  Mm4NaMm(stranka.PotisknutelnaVyskaMm), w, h);
    {
        // Without the flag, setting the width would recompute the height from the proportions, and
        // setting the height would then change the width again, losing the pair from
        // VelikostTisku.
        Programove = true;
        const auto konec = qScopeGuard([this] { Programove = false; });
        eSirka->setValue(w);
        eVyska->setValue(h);
    }
    // Called directly because a spin box emits nothing when its value stays the same, and because
    // the scale was held back while Programove was set.
    CentrujVodorovne();
    CentrujSvisle();
    PrepocitejMeritko();
    xPapir->setText(QStringLiteral("%1 x %2 mm").arg(Mm1(stranka.StrSirkaMm), Mm1(stranka.StrVyskaMm)));
    xRozliseni->setText(QStringLiteral("%1 x %2 dpi").arg(stranka.DpiX).arg(stranka.DpiY));
}

// Derives the scale from the current width alone. The text is rounded to one decimal, and
// aTiskExecute reads that text back, so the rounded scale is the one printed.
void TTiskAxonForm::PrepocitejMeritko() {
    if (Perspektiva || Programove) return;
    Programove = true;
    const auto konec = qScopeGuard([this] { Programove = false; });
    const double s = MeritkoTisku(Mm4NaMm(OrigMeritko), Mm4NaMm(OrigSirka), eSirka->value());
    eMeritko->setText(QLocale().toString(s, 'f', 1));
}

// Centres on the whole paper, not on its printable area, as the offsets are measured from the
// paper's edge.
void TTiskAxonForm::CentrujVodorovne() { eVlevo->setValue(Centruj(Mm4NaMm(stranka.StrSirkaMm), eSirka->value())); }

void TTiskAxonForm::CentrujSvisle() { eNahore->setValue(Centruj(Mm4NaMm(stranka.StrVyskaMm), eVyska->value())); }

void TTiskAxonForm::ZmenaSirky() {
    // The height follows the width: an original of 200 x 150 set to width 100 gives 75. The flag
    // is cleared at the end of this block, so the scale below can still be recalculated.
    if (!Programove && eZachovavatProporce->isChecked() && OrigSirka > 0) {
        Programove = true;
        const auto konec = qScopeGuard([this] { Programove = false; });
        eVyska->setValue(int(std::nearbyint(double(eSirka->value()) * OrigVyska / OrigSirka)));
    }
    if (eZiveMeritko->isChecked()) PrepocitejMeritko();
    if (eVodorovneCentrovat->isChecked()) CentrujVodorovne();
}

void TTiskAxonForm::ZmenaVysky() {
    // Mirror of ZmenaSirky: for an original of 200 x 150, height 90 gives width 120. The test for
    // a positive height guards the division.
    if (!Programove && eZachovavatProporce->isChecked() && OrigVyska > 0) {
        Programove = true;
        const auto konec = qScopeGuard([this] { Programove = false; });
        eSirka->setValue(int(std::nearbyint(double(eVyska->value()) * OrigSirka / OrigVyska)));
    }
    if (eSvisleCentrovat->isChecked()) CentrujSvisle();
}

void TTiskAxonForm::ZmenaMeritka() {
    if (Programove) return;
    double m = 0;
    try {
        m = EditFloatOrZero(eMeritko);
    } catch (const std::exception&) {
        return;  // a text that cannot be read leaves the sizes
    }
    // Zero would divide by zero below, and it can occur halfway through typing; the sizes then
    // stay as they are.
    if (m <= 0) return;
    // The flag keeps the width's handler from rewriting the scale while the user is still typing
    // it. An original 200 mm wide at 1:100, printed at 1:50, asks for 100 * 200 / 50 = 400 mm,
    // which the spin box limits to its range.
    Programove = true;
    const auto konec = qScopeGuard([this] { Programove = false; });
    eSirka->setValue(int(std::nearbyint(Mm4NaMm(OrigMeritko) * Mm4NaMm(OrigSirka) / m)));
    eVyska->setValue(int(std::nearbyint(Mm4NaMm(OrigMeritko) * Mm4NaMm(OrigVyska) / m)));
    if (eVodorovneCentrovat->isChecked()) CentrujVodorovne();
    if (eSvisleCentrovat->isChecked()) CentrujSvisle();
}

tTiskPohledu TTiskAxonForm::Tisk() const {
    tTiskPohledu t;
    t.SirkaMm = eSirka->value();
    t.VyskaMm = eVyska->value();
    t.VlevoMm = eVlevo->value();
    t.NahoreMm = eNahore->value();
    // Stays for a perspective only; aTiskExecute replaces it with the edited scale for an
    // axonometry.
    t.Meritko = 100;
    t.BezPozadi = eBezPozadi->isChecked();
    t.Perspektiva = Perspektiva;
    return t;
}

// Checks the scale before the wait cursor appears and before anything is printed. If fTisk throws,
// accept is not reached, so the dialog stays open and the guard restores the cursor.
void TTiskAxonForm::aTiskExecute() {
    tTiskPohledu t = Tisk();
    if (!Perspektiva) t.Meritko = EditFloatOrZero(eMeritko);  // an unreadable scale stops here, the dialog stays
    if (!Perspektiva && t.Meritko <= 0) RaiseError(QString::fromUtf8("Měřítko tisku musí být kladné číslo."));
    const tCursorHandle kurzor = BeginWaitCursor();
    const auto konec = qScopeGuard([kurzor] { RestoreCursor(kurzor); });
    if (fTisk) fTisk(t);
    accept();
}
