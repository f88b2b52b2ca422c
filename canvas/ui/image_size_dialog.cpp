/*
 * Builds the export settings dialog, fills it from a proposed picture and reads the user's choices
 * back into a record. A caller is expected to run Nastav, show the dialog and then call Precti.
 * Programove is on from construction until the dialog is shown, so sizes set by code do not pull
 * each other along. showEvent notes the opening size as the reference ratio and clears the flag.
 * From then on an edit of one side recomputes the other while the proportions box is ticked, and
 * the memory estimate follows.
 */
#include "canvas/ui/image_size_dialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TRozmerObrazkuForm::TRozmerObrazkuForm(QWidget* aRodic) : TVzorBezPaneluOkForm(aRodic) {
    setWindowTitle(QString::fromUtf8("Nastavení exportovaného obrázku"));
    auto* hlavni = new QVBoxLayout(pHlavni);
    auto* formular = new QFormLayout;
    ePohled = new QLabel(QStringLiteral("-"), pHlavni);
    formular->addRow(QString::fromUtf8("Pohled:"), ePohled);
    // Makes the box of one side. The range 0 to 20000 also binds computed values, since setValue
    // clamps to it.
    auto strana = [this](int aVychozi) {
        auto* x = new QSpinBox(pHlavni);
        x->setRange(0, 20000);
        x->setValue(aVychozi);
        return x;
    };
    xSirka = strana(300);
    xVyska = strana(300);
    auto* lSirka = new QLabel(QString::fromUtf8("&Šířka obrázku (v pixelech):"), pHlavni);
    lSirka->setBuddy(xSirka);
    auto* lVyska = new QLabel(QString::fromUtf8("&Výška obrázku (v pixelech):"), pHlavni);
    lVyska->setBuddy(xVyska);
    formular->addRow(lSirka, xSirka);
    formular->addRow(lVyska, xVyska);
    hlavni->addLayout(formular);
    eProporce = new QCheckBox(QString::fromUtf8("Dodržet &proporce jako na obrazovce"), pHlavni);
    eProporce->setChecked(true);
    hlavni->addWidget(eProporce);
    eBarevny = new QRadioButton(QString::fromUtf8("&Barevný snímek"), pHlavni);
    eCernobily = new QRadioButton(QString::fromUtf8("Odstíny šedi"), pHlavni);
    eBarevny->setChecked(true);
    hlavni->addWidget(eBarevny);
    hlavni->addWidget(eCernobily);
    auto* lKvalita =
        new QLabel(QString::fromUtf8("Formát JPG: kvalita obrázku (1-100; vyšší číslo -> kvalitnější):"), pHlavni);
    xJPGkvalita = new QSpinBox(pHlavni);
    xJPGkvalita->setRange(10, 100);
    xJPGkvalita->setValue(92);
    xJPGkvalita->setToolTip(
        QString::fromUtf8("Zadáním menšího čísla se zmenší objem souboru, ovšem poklesne jeho kvalita."));
    lKvalita->setBuddy(xJPGkvalita);
    hlavni->addWidget(lKvalita);
    hlavni->addWidget(xJPGkvalita);
    eBezPozadi = new QCheckBox(QString::fromUtf8("P&ozadí 3D ponechat bílé"), pHlavni);
    ePngPruhlednePozadi =
        new QCheckBox(QString::fromUtf8("Formát PNG: půdorys s průhledným pozadím (místo bílého pozadí)"), pHlavni);
    hlavni->addWidget(eBezPozadi);
    hlavni->addWidget(ePngPruhlednePozadi);
    auto* spodni = new QFormLayout;
    ePamet = new QLabel(pHlavni);
    spodni->addRow(QString::fromUtf8("Paměť pro zpracování:"), ePamet);
    eSoubor = new QLineEdit(pHlavni);
    auto* lSoubor = new QLabel(QString::fromUtf8("&Uložit do souboru:"), pHlavni);
    lSoubor->setBuddy(eSoubor);
    spodni->addRow(lSoubor, eSoubor);
    hlavni->addLayout(spodni);

    // textChanged reacts to typing as well as to setValue, so one handler serves the user's edits
    // and the side computed from the other.
    connect(xSirka, &QSpinBox::textChanged, this, [this] { ZmenaStrany(true); });
    connect(xVyska, &QSpinBox::textChanged, this, [this] { ZmenaStrany(false); });
    // clicked comes from the user's clicks but not from setChecked, so the options restored in
    // Nastav cause no recount here; showEvent makes the first one.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(eBarevny), static_cast<QAbstractButton*>(eCernobily),
                               static_cast<QAbstractButton*>(ePngPruhlednePozadi)})
        connect(b, &QAbstractButton::clicked, this, [this] { SpocitejPamet(); });
    Programove = true;
}

void TRozmerObrazkuForm::Nastav(int aSirka, int aVyska, const QString& aSoubor, const QString& aPopis, bool a3D,
                                bool aRozvrzeni, const tExportovanyObrazekInfo& aInfo) {
    // Left on at the end of this method on purpose of the order: showEvent clears it once the
    // opening size is known. Without it a reused dialog would rescale one side while the other is
    // being set.
    Programove = true;
    const QString pripona = QFileInfo(aSoubor).suffix().toLower();
    const bool jpg = pripona == QLatin1String("jpg") || pripona == QLatin1String("jpeg");
    const bool png = pripona == QLatin1String("png");
    xSirka->setValue(aSirka);
    xVyska->setValue(aVyska);
    // A disabled option keeps its tick, so every reader must test isEnabled as well as isChecked,
    // as Precti and SpocitejPamet do.
    eCernobily->setEnabled(jpg);
    xJPGkvalita->setEnabled(jpg);
    ePngPruhlednePozadi->setEnabled(png && aRozvrzeni);
    eBezPozadi->setEnabled(a3D);
    // The remembered record gives the options but not the size, which always comes from the
    // arguments.
    if (aInfo.Nastaveno) {
        xJPGkvalita->setValue(aInfo.JpgQ);
        (aInfo.Cernobily ? eCernobily : eBarevny)->setChecked(true);
        eBezPozadi->setChecked(aInfo.BezPozadi);
        ePngPruhlednePozadi->setChecked(aInfo.PngPruhlednePozadi);
    }
    eSoubor->setText(aSoubor);
    ePohled->setText(aPopis.isEmpty() ? QStringLiteral("-") : aPopis);
}

void TRozmerObrazkuForm::Precti(tExportovanyObrazekInfo& aInfo, QString& aSoubor) const {
    aInfo.Nastaveno = true;
    aInfo.SizeX = xSirka->value();
    aInfo.SizeY = xVyska->value();
    aInfo.JpgQ = int16_t(xJPGkvalita->value());
    aInfo.Cernobily = eCernobily->isEnabled() && eCernobily->isChecked();
    aInfo.BezPozadi = eBezPozadi->isEnabled() && eBezPozadi->isChecked();
    aInfo.PngPruhlednePozadi = ePngPruhlednePozadi->isEnabled() && ePngPruhlednePozadi->isChecked();
    aSoubor = eSoubor->text().trimmed();
}

// The reference is taken from the boxes after Nastav has filled them; a width of 300 is kept as
// 3000000.
void TRozmerObrazkuForm::showEvent(QShowEvent* aUdalost) {
    TVzorBezPaneluOkForm::showEvent(aUdalost);
    SpocitejPamet();
    OrigSirka = int64_t(xSirka->value()) * 10000;
    OrigVyska = int64_t(xVyska->value()) * 10000;
    Programove = false;
}

// Works from the text rather than the value, so a text that CtiRozmer does not accept empties the
// estimate instead of leaving an old number.
void TRozmerObrazkuForm::SpocitejPamet() {
    int64_t w = 0, h = 0;
    if (!CtiRozmer(xSirka->text(), w) || !CtiRozmer(xVyska->text(), h)) {
        ePamet->clear();
        return;
    }
    const bool sede = eCernobily->isEnabled() && eCernobily->isChecked();
    const bool pruhledne = ePngPruhlednePozadi->isEnabled() && ePngPruhlednePozadi->isChecked();
    ePamet->setText(QLocale().toString(PametObrazkuKB(w, h, sede, pruhledne), 'f', 1) + QStringLiteral(" kB"));
}

void TRozmerObrazkuForm::ZmenaStrany(bool aSirka) {
    if (!Programove && eProporce->isChecked()) {
        int64_t v = 0;
        if (CtiRozmer((aSirka ? xSirka : xVyska)->text(), v)) {
            // setValue on the other box leads back into ZmenaStrany. The flag makes that inner
            // call skip the proportions and just refresh the memory estimate, otherwise the two
            // boxes would keep correcting each other.
            Programove = true;
            if (aSirka)
                xVyska->setValue(int(ProporcniStrana(v, OrigSirka, OrigVyska)));
            else
                xSirka->setValue(int(ProporcniStrana(v, OrigVyska, OrigSirka)));
            Programove = false;
        }
    }
    SpocitejPamet();
}
