/*
 * Edits the parameters of one layout sheet: name, size, marks, margins, alignment, page overlap
 * and layer visibility. Nastav2 copies the sheet into the fields and a working layer list, and
 * nothing goes back until OKClick has read all eight numbers without an error. In between,
 * AktualizujOvladace derives the format, orientation and reserve buttons from the width and height
 * texts, which are the real state; the buttons follow them. The flag fProgramove keeps that
 * refresh from running while code is still in the middle of changing fields.
 */
#include "layout/ui/layout_properties_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/ui/form_helpers.h"
#include "core/ui/colour_swatch.h"
#include "document/project.h"
#include "document/ui/layer_dialogs.h"
#include "layout/layout_commands.h"
#include "layout/print_layout_sheet.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {

// Up to ten significant digits without trailing zeros, so 210 mm shows as "210" and fractions
// survive the way back through CtiMm, which reads with the same locale.
QString TextMm(tMm4 v) { return QLocale().toString(Mm4NaMm(v), 'g', 10); }

/// The strict reader: an empty field is 0, a bad text false.
bool CtiMm(QLineEdit* e, tMm4& aHodnota) {
    const QString t = e->text().trimmed();
    if (t.isEmpty()) {
        aHodnota = 0;
        return true;
    }
    bool ok = false;
    // The user's locale is tried first, then the C locale, so with Czech settings both "12,5" and
    // "12.5" are read as 12.5 mm.
    double d = QLocale().toDouble(t, &ok);
    if (!ok) d = QLocale::c().toDouble(t, &ok);
    // The caller's value is left untouched on failure.
    if (!ok) return false;
    aHodnota = MmNaMm4(d);
    return true;
}

}  // namespace

TRozvrzeniTiskuForm::TRozvrzeniTiskuForm(QWidget* aRodic) : QDialog(aRodic) {
    setWindowTitle(QString::fromUtf8("Rozvržení tisku"));
    auto* hlavni = new QVBoxLayout(this);
    auto* nazev = new QFormLayout;
    eNazev = new QLineEdit;
    nazev->addRow(QString::fromUtf8("&Název rozvržení tisku:"), eNazev);
    hlavni->addLayout(nazev);

    auto* rozmery = new QGroupBox(QString::fromUtf8("Rozměry výkresu [mm]:"));
    auto* rg = new QGridLayout(rozmery);
    eSirka = new QLineEdit;
    eVyska = new QLineEdit;
    rg->addWidget(LabelFor(QString::fromUtf8("&Šířka čistého formátu:"), eSirka), 0, 0);
    rg->addWidget(eSirka, 0, 1);
    rg->addWidget(LabelFor(QString::fromUtf8("&Výška čistého formátu:"), eVyska), 1, 0);
    rg->addWidget(eVyska, 1, 1);
    auto* formaty = new QHBoxLayout;
    auto* skupina = new QButtonGroup(this);
    // The buttons appear from A4 to A0, but each one's array index equals its format number, and
    // NastavFormat and AktualizujOvladace rely on that.
    for (int i = 4; i >= 0; --i) {
        aFormat[i] = new QPushButton(QStringLiteral("A%1").arg(i));
        aFormat[i]->setCheckable(true);
        aFormat[i]->setToolTip(QString::fromUtf8("Nastavit rozměry podle formátu A%1").arg(i));
        skupina->addButton(aFormat[i]);
        formaty->addWidget(aFormat[i]);
        connect(aFormat[i], &QPushButton::clicked, this, [this, i] { NastavFormat(i); });
    }
    // An exclusive group would always keep one button pressed once it was chosen; a size that
    // matches no format needs all five released.
    skupina->setExclusive(false);
    rg->addLayout(formaty, 2, 0, 1, 2);
    auto* orientace = new QHBoxLayout;
    aFormatNaVysku = new QPushButton(QString::fromUtf8("Na výšku"));
    aFormatNaVysku->setToolTip(QString::fromUtf8("Nastavit orientaci na výšku"));
    aFormatNaSirku = new QPushButton(QString::fromUtf8("Na šířku"));
    aFormatNaSirku->setToolTip(QString::fromUtf8("Nastavit orientaci na šířku"));
    aProhoditRozmery = new QPushButton(QString::fromUtf8("Vyměnit rozměry"));
    aFormatRezerva20 = new QPushButton(QString::fromUtf8("Rezerva 20 mm"));
    aFormatRezerva20->setToolTip(QString::fromUtf8(
        "Použít rozměry o 20 mm menší, než je skutečný rozměr standardních formátů papíru, aby zůstala rezerva pro "
        "nepotisknutelné okraje. Doporučujeme zapnout v případě, že chcete, aby celý tisk byl na 1 list papíru."));
    for (QPushButton* b : {aFormatNaVysku, aFormatNaSirku, aFormatRezerva20}) b->setCheckable(true);
    aFormatRezerva20->setChecked(true);
    for (QPushButton* b : {aFormatNaVysku, aFormatNaSirku, aProhoditRozmery, aFormatRezerva20}) orientace->addWidget(b);
    rg->addLayout(orientace, 3, 0, 1, 2);
    hlavni->addWidget(rozmery);
    connect(aFormatNaVysku, &QPushButton::clicked, this, [this] { NaVysku(); });
    connect(aFormatNaSirku, &QPushButton::clicked, this, [this] { NaSirku(); });
    connect(aProhoditRozmery, &QPushButton::clicked, this, [this] { ProhoditRozmery(); });
    connect(aFormatRezerva20, &QPushButton::clicked, this, [this] { PrepniRezervu(); });
    // textChanged also fires for setText, not only for typing, hence the fProgramove flag around
    // each change made by code.
    connect(eSirka, &QLineEdit::textChanged, this, [this] { AktualizujOvladace(); });
    connect(eVyska, &QLineEdit::textChanged, this, [this] { AktualizujOvladace(); });

    auto* znacky = new QGroupBox(QString::fromUtf8("Rámeček a značky:"));
    auto* zv = new QVBoxLayout(znacky);
    eTisknoutRamecek = new QCheckBox(QString::fromUtf8("&Rámeček kolem celého výkresu"));
    eTisknoutRamecek->setToolTip(QString::fromUtf8("Vytisknout rámeček kolem celého výkresu"));
    eTisknoutHraniceA4 = new QCheckBox(QString::fromUtf8("Značky pro &skládání na A4"));
    eTisknoutHraniceA4->setToolTip(
        QString::fromUtf8("Vytisknout značky, podle nichž se výkres bude skládat na velikost A4"));
    ePresahZnacky = new QCheckBox(QString::fromUtf8("Značky pro sestavení výkresu"));
    ePresahZnacky->setToolTip(
        QString::fromUtf8("Vytisknout značky, podle kterých se složí výkres rozdělený na několik listů papíru"));
    eZobrazovatHraniceA4 = new QCheckBox(QString::fromUtf8("Zobrazovat hranice A4 na obrazovce"));
    // each printed mark with the swatch of its colour beside it
    const auto sBarvou = [&](QCheckBox* c, tBarva*& aBarva) {
        auto* r = new QHBoxLayout;
        r->addWidget(c, 1);
        aBarva = new tBarva(znacky);
        aBarva->SetCaption(QString::fromUtf8("Barva"));
        // Nastav2 and OKClick exchange the colours in BGRA form, so each swatch is switched to it
        // when it is created.
        aBarva->PrepniDoBgra();
        aBarva->setMinimumSize(70, 21);
        r->addWidget(aBarva);
        zv->addLayout(r);
    };
    sBarvou(eTisknoutRamecek, eRamecekBarva);
    sBarvou(eTisknoutHraniceA4, eHraniceA4Barva);
    sBarvou(ePresahZnacky, ePresahZnackyBarva);
    zv->addWidget(eZobrazovatHraniceA4);
    hlavni->addWidget(znacky);

    auto* okraje = new QGroupBox(QString::fromUtf8("Minimální velikost okrajů [mm]:"));
    auto* ov = new QVBoxLayout(okraje);
    auto* og = new QGridLayout;
    ov->addLayout(og);
    eMinHorni = new QLineEdit;
    eMinDolni = new QLineEdit;
    eMinLevy = new QLineEdit;
    eMinPravy = new QLineEdit;
    og->addWidget(LabelFor(QString::fromUtf8("Na&hoře:"), eMinHorni), 0, 0);
    og->addWidget(eMinHorni, 0, 1);
    og->addWidget(LabelFor(QString::fromUtf8("&Dole:"), eMinDolni), 0, 2);
    og->addWidget(eMinDolni, 0, 3);
    og->addWidget(LabelFor(QString::fromUtf8("V&levo:"), eMinLevy), 1, 0);
    og->addWidget(eMinLevy, 1, 1);
    og->addWidget(LabelFor(QString::fromUtf8("V&pravo:"), eMinPravy), 1, 2);
    og->addWidget(eMinPravy, 1, 3);
    auto* pozn = new QLabel(QString::fromUtf8(
        "Zadejte, jak daleko od hrany papíru se má tisknout. Pokud zadáte menší okraje, než umí vaše tiskárna, okraje "
        "se tiskárně automaticky přizpůsobí, aby žádná část výkresu nechyběla. Výchozí hodnota je 5 mm."));
    // Below the grid, in a box layout that gives a wrapped text the height of its lines (a grid
    // cell spanning columns leaves it one line high, cutting the note off).
    pozn->setWordWrap(true);
    pozn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    ov->addWidget(pozn);
    eAzKeKrajum = new QCheckBox(QString::fromUtf8("&Ignorovat skutečné okraje tiskárny, tisknout až k hraně papíru"));
    ov->addWidget(eAzKeKrajum);
    connect(eAzKeKrajum, &QCheckBox::clicked, this, [this] { AktualizujOvladace(); });
    hlavni->addWidget(okraje);

    auto* zarovnani = new QFormLayout;
    eZarovnaniX = new QComboBox;
    // The position in the list is the number stored in the sheet (0 left, 1 centre, 2 right, and
    // likewise top to bottom below). Reordering the items would change the meaning of saved
    // layouts.
    eZarovnaniX->addItems({QStringLiteral("vlevo"), QStringLiteral("na střed"), QStringLiteral("vpravo")});
    eZarovnaniY = new QComboBox;
    eZarovnaniY->addItems({QStringLiteral("nahoru"), QStringLiteral("na střed"), QString::fromUtf8("dolů")});
    zarovnani->addRow(QString::fromUtf8("Vodorovné zarovnání:"), eZarovnaniX);
    zarovnani->addRow(QString::fromUtf8("Svislé zarovnání:"), eZarovnaniY);
    hlavni->addLayout(zarovnani);

    auto* presah = new QGroupBox(QString::fromUtf8("Přesah stránek [mm]:"));
    presah->setToolTip(QString::fromUtf8("Přesah sousedních stránek (při rozdělení výkresu na více listů papíru)"));
    auto* pf = new QFormLayout(presah);
    ePresahX = new QLineEdit;
    ePresahY = new QLineEdit;
    pf->addRow(QString::fromUtf8("Vodorovně:"), ePresahX);
    pf->addRow(QString::fromUtf8("Svisle:"), ePresahY);
    hlavni->addWidget(presah);

    auto* vrstvy = new QGroupBox(QString::fromUtf8("Nastavení vrstev:"));
    auto* vv = new QVBoxLayout(vrstvy);
    eVrstvyGlobalni = new QRadioButton(QString::fromUtf8("použít nastavení platné pro celý projekt"));
    eVrstvyIndividualni = new QRadioButton(QString::fromUtf8("nastavit viditelnost vrstev pro toto rozvržení tisku"));
    aVrstvy = new QPushButton(QString::fromUtf8("Viditelnost vrstev..."));
    aVrstvy->setToolTip(QString::fromUtf8("Nastavit viditelnost vrstev"));
    vv->addWidget(eVrstvyGlobalni);
    vv->addWidget(eVrstvyIndividualni);
    vv->addWidget(aVrstvy);
    connect(eVrstvyGlobalni, &QRadioButton::clicked, this, [this] { AktualizujOvladace(); });
    connect(eVrstvyIndividualni, &QRadioButton::clicked, this, [this] { AktualizujOvladace(); });
    connect(aVrstvy, &QPushButton::clicked, this, Guarded([this] { UpravViditelnostVrstev(); }));
    hlavni->addWidget(vrstvy);

    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    // OK goes through OKClick and not straight to accept, so a badly typed number can keep the
    // dialog open.
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] { OKClick(); });
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    hlavni->addWidget(tlacitka);
}

// Loads the sheet into the fields; the third argument is not used. The sheet and project are
// borrowed and must live as long as the dialog is in use. With a null sheet the fields stay as
// they are and OK ends as a cancel.
void TRozvrzeniTiskuForm::Nastav2(tRozvrzeniTisku* aRT, tProjekt* aProjekt, bool) {
    fRT = aRT;
    fProjekt = aProjekt;
    if (!fRT) return;
    // Without the flag, setting the width would refresh the buttons against a height that has not
    // been loaded yet. One refresh at the end does it for all fields.
    fProgramove = true;
    eNazev->setText(fRT->Nazev);
    eSirka->setText(TextMm(fRT->Sirka));
    eVyska->setText(TextMm(fRT->Vyska));
    eMinHorni->setText(TextMm(fRT->MinHorni));
    eMinDolni->setText(TextMm(fRT->MinDolni));
    eMinLevy->setText(TextMm(fRT->MinLevy));
    eMinPravy->setText(TextMm(fRT->MinPravy));
    ePresahX->setText(TextMm(fRT->PresahX));
    ePresahY->setText(TextMm(fRT->PresahY));
    eTisknoutRamecek->setChecked(fRT->TisknoutRamecek);
    eTisknoutHraniceA4->setChecked(fRT->TisknoutHraniceA4);
    ePresahZnacky->setChecked(fRT->PresahZnacky);
    eZobrazovatHraniceA4->setChecked(fRT->ZobrazithraniceA4);
    eRamecekBarva->SetBarvaBgra(fRT->RamecekBarvaBgra);
    eHraniceA4Barva->SetBarvaBgra(fRT->HraniceA4BarvaBgra);
    ePresahZnackyBarva->SetBarvaBgra(fRT->PresahZnackyBarvaBgra);
    eAzKeKrajum->setChecked(fRT->AzKeKrajum);
    // A stored number above 2 is shown as the last item, because an index outside the list would
    // leave the box with no selection.
    eZarovnaniX->setCurrentIndex(std::min<int>(fRT->ZarovnaniX, 2));
    eZarovnaniY->setCurrentIndex(std::min<int>(fRT->ZarovnaniY, 2));
    eVrstvyGlobalni->setChecked(!fRT->ViditelneVrstvyPouzit);
    eVrstvyIndividualni->setChecked(fRT->ViditelneVrstvyPouzit);
    // The layer dialog edits this copy, so a cancel here leaves the sheet's own visibility list
    // alone.
    fVrstvy.Assign(&fRT->ViditelneVrstvy);
    // Kept for OKClick, which compares it with the final choice to see whether the layer mode was
    // switched.
    fPuvodniVrstvyPouzit = fRT->ViditelneVrstvyPouzit;
    fProgramove = false;
    AktualizujOvladace();
}

// Opens the layer dialog on the working copy fVrstvy; its choices reach the sheet only when this
// dialog is confirmed too. The title uses the name as typed now, which may not be saved yet.
void TRozvrzeniTiskuForm::UpravViditelnostVrstev() {
    if (!fProjekt) return;
    TVrstvyForm d(this);
    {
        // The block ends the wait cursor before exec, so it covers only the loading and not the
        // time the user spends in the dialog.
        tWaitCursor cekej;
        d.Nastav(fProjekt, nullptr, false, false, -1, &fVrstvy,
                 QString::fromUtf8("Rozvržení tisku \"%1\"").arg(eNazev->text()));
    }
    d.exec();
    // the previews of 3D views follow the layers, whatever the user did there
    ObnovitNahledy = true;
}

// For use while the user is typing: an empty or unfinished number counts as 0 and raises no
// message. The strict check with a warning comes in OKClick.
tMm4 TRozvrzeniTiskuForm::Lenient(QLineEdit* e) const {
    tMm4 v = 0;
    return CtiMm(e, v) ? v : 0;
}

// Brings the buttons into line with the texts and never changes the texts themselves. Callers that
// set fields with fProgramove raised must lower it before calling, or this returns at once.
void TRozvrzeniTiskuForm::AktualizujOvladace() {
    if (fProgramove) return;
    fProgramove = true;
    aVrstvy->setEnabled(eVrstvyIndividualni->isChecked());
    const tMm4 w = Lenient(eSirka), h = Lenient(eVyska);
    // A square sheet counts as portrait, since only a height smaller than the width makes it
    // landscape. NaVysku and NaSirku use the same test.
    const bool naSirku = h < w;
    aFormatNaSirku->setChecked(naSirku);
    aFormatNaVysku->setChecked(!naSirku);
    bool o = false;
    // The exact size is tried first, then the size with 20 mm added to each side. 210 x 297 is A4
    // without the reserve; 190 x 277 fails the first test, becomes 210 x 297 in the second and is
    // A4 with the reserve. If neither fits, all format buttons are released and the reserve button
    // keeps its state for the next format chosen.
    int f = FindPaperFormat(w, h, o);
    if (f >= 0) {
        aFormatRezerva20->setChecked(false);
    } else {
        f = FindPaperFormat(w + 20 * kMm4, h + 20 * kMm4, o);
        if (f >= 0) aFormatRezerva20->setChecked(true);
    }
    for (int i = 0; i < 5; ++i) aFormat[i]->setChecked(i == f);
    // Minimum margins have no effect to set when printing runs to the paper edge, so the fields
    // are locked; their values remain and are still read and saved by OKClick.
    for (QLineEdit* e : {eMinHorni, eMinDolni, eMinLevy, eMinPravy}) e->setEnabled(!eAzKeKrajum->isChecked());
    fProgramove = false;
}

// Takes orientation and reserve from the buttons as they stand. A4 on its side with the reserve
// gives 297 - 20 = 277 by 210 - 20 = 190 mm. A click on a format already pressed releases its
// button, and the refresh at the end presses it again.
void TRozvrzeniTiskuForm::NastavFormat(int i) {
    const tFormatPapiru& f = kFormatyPapiru[i];
    tMm4 w = aFormatNaSirku->isChecked() ? f.Delsi : f.Kratsi;
    tMm4 h = aFormatNaSirku->isChecked() ? f.Kratsi : f.Delsi;
    if (aFormatRezerva20->isChecked()) {
        w -= 20 * kMm4;
        h -= 20 * kMm4;
    }
    fProgramove = true;
    eSirka->setText(TextMm(w));
    eVyska->setText(TextMm(h));
    fProgramove = false;
    AktualizujOvladace();
}

// Applies the new reserve state to the format that is pressed: for A4 portrait, turning it off
// takes 190 x 277 to 210 x 297. When no format is pressed the size stays, and the button only
// affects the next format picked.
void TRozvrzeniTiskuForm::PrepniRezervu() {
    // the click toggled the button already
    for (int i = 4; i >= 0; --i)
        if (aFormat[i]->isChecked()) return NastavFormat(i);
}

// Swaps the sides only if the sheet is landscape now. The refresh is needed even without a swap,
// because clicking the button that was already pressed has just released it.
void TRozvrzeniTiskuForm::NaVysku() {
    if (fProgramove) return;
    if (Lenient(eVyska) < Lenient(eSirka)) ProhoditRozmery();
    AktualizujOvladace();
}

void TRozvrzeniTiskuForm::NaSirku() {
    if (fProgramove) return;
    if (!(Lenient(eVyska) < Lenient(eSirka))) ProhoditRozmery();
    AktualizujOvladace();
}

// Exchanges the texts and not the parsed numbers, so an unfinished entry moves across unchanged.
// The flag hides the moment when both fields hold the same text.
void TRozvrzeniTiskuForm::ProhoditRozmery() {
    fProgramove = true;
    const QString w = eSirka->text();
    eSirka->setText(eVyska->text());
    eVyska->setText(w);
    fProgramove = false;
    AktualizujOvladace();
}

// Works in two passes: all eight numbers are read first, and only then is the sheet written. A bad
// field gets the focus and the sheet stays wholly unchanged, never half updated.
void TRozvrzeniTiskuForm::OKClick() {
    tMm4 hodnoty[8] = {};
    // The order here fixes the indexes used below: hodnoty[0] is the width, hodnoty[1] the height,
    // 2 to 5 the margins and 6 and 7 the overlaps.
    QLineEdit* pole[8] = {eSirka, eVyska, eMinHorni, eMinDolni, eMinLevy, eMinPravy, ePresahX, ePresahY};
    for (int i = 0; i < 8; ++i)
        if (!CtiMm(pole[i], hodnoty[i])) {
            ShowWarning(QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána."));
            pole[i]->setFocus();
            return;
        }
    if (!fRT) return reject();
    // Must be compared before the next line overwrites the old name.
    const bool prejmenovano = fRT->Nazev != eNazev->text();
    fRT->Nazev = eNazev->text();
    fRT->Sirka = hodnoty[0];
    fRT->Vyska = hodnoty[1];
    fRT->MinHorni = hodnoty[2];
    fRT->MinDolni = hodnoty[3];
    fRT->MinLevy = hodnoty[4];
    fRT->MinPravy = hodnoty[5];
    fRT->PresahX = hodnoty[6];
    fRT->PresahY = hodnoty[7];
    fRT->AzKeKrajum = eAzKeKrajum->isChecked();
    fRT->TisknoutRamecek = eTisknoutRamecek->isChecked();
    fRT->TisknoutHraniceA4 = eTisknoutHraniceA4->isChecked();
    fRT->ZobrazithraniceA4 = eZobrazovatHraniceA4->isChecked();
    fRT->PresahZnacky = ePresahZnacky->isChecked();
    fRT->RamecekBarvaBgra = eRamecekBarva->BarvaBgra();
    fRT->HraniceA4BarvaBgra = eHraniceA4Barva->BarvaBgra();
    fRT->PresahZnackyBarvaBgra = ePresahZnackyBarva->BarvaBgra();
    // A combo box without a selection reports -1, which would turn into 255 in the unsigned byte;
    // it is stored as 0 instead.
    fRT->ZarovnaniX = uint8_t(std::max(0, eZarovnaniX->currentIndex()));
    fRT->ZarovnaniY = uint8_t(std::max(0, eZarovnaniY->currentIndex()));
    fRT->ViditelneVrstvyPouzit = eVrstvyIndividualni->isChecked();
    fRT->ViditelneVrstvy.Assign(&fVrstvy);
    // a layout of the project (not one being made) renamed
    if (fProjekt && prejmenovano && fProjekt->Rozvrzeni.IndexOf(fRT) >= 0) PojmenovanoRozvrzeni(*fProjekt, *fRT);
    // Comes after the last change to the sheet and the rename notice, so the whole edit is closed
    // as one operation.
    if (fProjekt) fProjekt->EndOp();
    // The flag may be set already by a visit to the layer dialog; here it is also raised when the
    // sheet changed between project-wide and its own layers. Switching there and back before OK
    // does not raise it.
    if (ObnovitNahledy || fRT->ViditelneVrstvyPouzit != fPuvodniVrstvyPouzit) ObnovitNahledy = true;
    accept();
}
