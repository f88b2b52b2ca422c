/*
 * Lets the user open a PDF, pick one page and a resolution, and turns that page into an encoded
 * JPG or PNG held in vyb_Vystup. OtevriSoubor replaces the document, then ObnovInformace fills in
 * the sizes and memory estimate and ObnovNahled draws the preview. Later changes of page, notes or
 * preview size go through a short timer, so that quick changes end in one render. AktualniNahled
 * and PotrebujiNahled tie the two halves together: OK is enabled only when the wanted page equals
 * the drawn one. The full-resolution raster is made only in aOKExecute, after which the dialog is
 * accepted.
 */
#include "geodata/ui/import_pdf_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "core/raster_memory_limit.h"
#include "geodata/pdf_page_render.h"
#include "platform/pdf_document.h"
#include "platform/user_interaction.h"

namespace {

const char* const kTipRozliseni =
    "Rozlišení má vliv na kvalitu tisku (větší rozlišení - kvalitnější výstup), avšak dvojnásobné rozlišení "
    "potřebuje čtyřnásobné množství paměti pro přípravu. Rozlišení větší než 600 dpi zpravidla již další vizuální "
    "zlepšení výstupů nepřináší.";

// Makes a label for a computed value. It starts as "-", the same text ObnovInformace puts back
// when there is no page to measure, and its text can be selected with the mouse for copying.
QLabel* Hodnota(QWidget* aRodic, const char* aJmeno) {
    auto* l = new QLabel(QStringLiteral("-"), aRodic);
    l->setObjectName(QString::fromLatin1(aJmeno));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

// Builds the controls first and connects their signals afterwards, so setting the starting values
// does not run the handlers. The closing ObnovInformace runs with no document, which leaves dashes
// in the values and OK disabled.
TImportPdfForm::TImportPdfForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setObjectName(QStringLiteral("ImportPdfForm"));
    setWindowTitle(QString::fromUtf8("Vložení souboru ve formátu PDF"));
    resize(760, 520);

    auto* hlavni = new QHBoxLayout(pHlavni);
    auto* vlevo = new QVBoxLayout;
    hlavni->addLayout(vlevo);

    auto* f = new QFormLayout;
    vlevo->addLayout(f);
    eSoubor = Hodnota(pHlavni, "eSoubor");
    eSoubor->setWordWrap(true);
    eSoubor->setMaximumWidth(300);
    f->addRow(QString::fromUtf8("Soubor:"), eSoubor);
    ePocetStranek = Hodnota(pHlavni, "ePocetStranek");
    f->addRow(QString::fromUtf8("Počet stránek:"), ePocetStranek);
    eStranka = new QSpinBox(pHlavni);
    eStranka->setObjectName(QStringLiteral("eStranka"));
    // Without a document the range is just 1 to 1; ObnovInformace widens it to the page count once
    // one is open.
    eStranka->setRange(1, 1);
    eStranka->setValue(1);
    f->addRow(QString::fromUtf8("Vložit stránku:"), eStranka);

    auto* gRozmery = new QGroupBox(QString::fromUtf8("Rozměry vybrané stránky:"), pHlavni);
    auto* fr = new QFormLayout(gRozmery);
    eSirka = Hodnota(gRozmery, "eSirka");
    eVyska = Hodnota(gRozmery, "eVyska");
    fr->addRow(QString::fromUtf8("Šířka [mm]:"), eSirka);
    fr->addRow(QString::fromUtf8("Výška [mm]:"), eVyska);
    vlevo->addWidget(gRozmery);

    auto* f2 = new QFormLayout;
    vlevo->addLayout(f2);
    ePouzitRozliseni = new QComboBox(pHlavni);
    ePouzitRozliseni->setObjectName(QStringLiteral("ePouzitRozliseni"));
    // The text can be typed as well as picked, so it is not read as a number here: ObnovInformace
    // and aOKExecute both pass it through RozliseniImportuPdf and thus work with the same dpi.
    ePouzitRozliseni->setEditable(true);
    ePouzitRozliseni->addItems({"50", "72", "96", "100", "150", "200", "300", "400", "600", "900", "1200", "2400"});
    ePouzitRozliseni->setCurrentText(QStringLiteral("300"));
    ePouzitRozliseni->setToolTip(QString::fromUtf8(kTipRozliseni));
    f2->addRow(QString::fromUtf8("Použít rozlišení [dpi]:"), ePouzitRozliseni);
    eRozmer = Hodnota(pHlavni, "eRozmer");
    f2->addRow(QString::fromUtf8("Rozměr [px]:"), eRozmer);
    ePametMB = Hodnota(pHlavni, "ePametMB");
    f2->addRow(QString::fromUtf8("Potřebná paměť [MB]:"), ePametMB);

    auto* gFormat = new QGroupBox(QString::fromUtf8("Interně uložit ve formátu:"), pHlavni);
    gFormat->setObjectName(QStringLiteral("ePouzitFormat"));
    auto* vf = new QVBoxLayout(gFormat);
    eFormatJpg = new QRadioButton(QStringLiteral("JPG"), gFormat);
    eFormatPng = new QRadioButton(QStringLiteral("PNG"), gFormat);
    eFormatAuto = new QRadioButton(QString::fromUtf8("(vybrat automaticky)"), gFormat);
    auto* skupina = new QButtonGroup(gFormat);
    for (QRadioButton* b : {eFormatJpg, eFormatPng, eFormatAuto}) {
        skupina->addButton(b);
        vf->addWidget(b);
    }
    eFormatJpg->setChecked(true);
    vlevo->addWidget(gFormat);

    eZobrazitPoznamky = new QCheckBox(QString::fromUtf8("Zobrazit poznámky"), pHlavni);
    eZobrazitPoznamky->setObjectName(QStringLiteral("eZobrazitPoznamky"));
    eZobrazitPoznamky->setToolTip(QString::fromUtf8(
        "PDF soubory mohou obsahovat vložené poznámky. Vyberte, zda se tyto poznámky mají v podkladu zobrazit."));
    vlevo->addWidget(eZobrazitPoznamky);
    vlevo->addStretch(1);

    auto* gNahled = new QGroupBox(QString::fromUtf8("Náhled:"), pHlavni);
    pNahled = gNahled;
    pNahled->setObjectName(QStringLiteral("pNahled"));
    auto* vn = new QVBoxLayout(gNahled);
    imgNahled = new QLabel(gNahled);
    imgNahled->setObjectName(QStringLiteral("imgNahled"));
    imgNahled->setAlignment(Qt::AlignCenter);
    imgNahled->setMinimumSize(240, 240);
    // With the Ignored policy the pixmap's size has no say in the layout. Otherwise a new preview
    // could resize the label, and the event filter would answer that resize with another render.
    imgNahled->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    vn->addWidget(imgNahled);
    hlavni->addWidget(gNahled, 1);
    imgNahled->installEventFilter(this);

    bOtevrit = new QPushButton(QString::fromUtf8("Ot&evřít..."), pDolni);
    bOtevrit->setObjectName(QStringLiteral("aOtevrit"));
    bOtevrit->setToolTip(QString::fromUtf8("Otevřít jiný soubor ve formátu PDF"));
    bOk = new QPushButton(QString::fromUtf8("&OK"), pDolni);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setToolTip(QString::fromUtf8("Vložit zvolenou stránku ze souboru ve formátu PDF"));
    bOk->setDefault(true);
    bStorno = new QPushButton(QString::fromUtf8("Storno"), pDolni);
    bStorno->setObjectName(QStringLiteral("aStorno"));
    fDolniLayout->addWidget(bOtevrit);
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(bOk);
    fDolniLayout->addWidget(bStorno);
    // With autoDefault off, Open and Storno do not become the default button when they get the
    // focus, so Enter stays with OK.
    for (QPushButton* b : {bOtevrit, bOk, bStorno}) b->setAutoDefault(false);
    bOk->setDefault(true);

    connect(bOtevrit, &QPushButton::clicked, this, &TImportPdfForm::aOtevritExecute);
    connect(bOk, &QPushButton::clicked, this, &TImportPdfForm::aOKExecute);
    connect(bStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this,
            &TImportPdfForm::aOtevritExecute);
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this, [this] {
        // A shortcut does not go through the button, so the button's disabled state has to be
        // checked here.
        if (bOk->isEnabled()) aOKExecute();
    });

    // Single shot: each start() while it is running begins the 150 ms again, so dragging the
    // window edge or holding the page arrow renders once, after the last change.
    tmObnovitNahled = new QTimer(this);
    tmObnovitNahled->setInterval(150);
    tmObnovitNahled->setSingleShot(true);
    connect(tmObnovitNahled, &QTimer::timeout, this, &TImportPdfForm::ObnovNahled);

    // The resolution changes only the figures. The preview is sized by its label, so it needs no
    // new render.
    connect(ePouzitRozliseni, &QComboBox::currentTextChanged, this, [this] { ObnovInformace(); });
    connect(eStranka, &QSpinBox::valueChanged, this, [this] {
        ObnovInformace();
        SpustNahled(false);
    });
    // The page number stays the same here, so the drawn preview must be declared invalid or
    // ObnovNahled would skip it.
    connect(eZobrazitPoznamky, &QCheckBox::clicked, this, [this] { SpustNahled(true); });

    fVytvoreno = true;
    ObnovInformace();
}

TImportPdfForm::~TImportPdfForm() = default;

// Runs on every show, but the file dialog is offered only on the first one; fZobrazeno remembers
// that.
void TImportPdfForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluForm::showEvent(e);
    ObnovStavAkci();
    if (fZobrazeno) return;
    fZobrazeno = true;
    // The open dialog comes as soon as the window is on the screen.
    QTimer::singleShot(0, this, &TImportPdfForm::aOtevritExecute);
}

// A new label size makes the drawn preview the wrong size even though the page is the same, hence
// the forced render. The event is only observed and goes on to the base class.
bool TImportPdfForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
    if (aObjekt == imgNahled && aUdalost->type() == QEvent::Resize && Pdf) SpustNahled(true);
    return TVzorBezPaneluForm::eventFilter(aObjekt, aUdalost);
}

void TImportPdfForm::aOtevritExecute() {
    // The file dialog runs its own event loop, in which a pending preview timer would still fire.
    tmObnovitNahled->stop();
    QFileDialog d(this, QString::fromUtf8("Otevřít soubor PDF"));
    d.setObjectName(QStringLiteral("OpenPdf"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setNameFilter(QString::fromUtf8("Soubory PDF (*.pdf *.PDF)"));
    const int vysledek = d.exec();
    if (vysledek != QDialog::Accepted || d.selectedFiles().isEmpty()) {
        activateWindow();
        return;
    }
    OtevriSoubor(d.selectedFiles().front());
}

// Drops the old document before opening the new one, so after a failed open the form is empty and
// does not keep showing the previous file.
void TImportPdfForm::OtevriSoubor(const QString& aSoubor) {
    {
        const tWaitCursor kurzor;
        eSoubor->setText(QFileInfo(aSoubor).fileName());
        eSoubor->setToolTip(aSoubor);
        Pdf.reset();
        // The two values must differ: neither is a page number, and being unequal they keep OK
        // disabled until a preview of the new file is drawn.
        AktualniNahled = -1;
        PotrebujiNahled = -2;
        imgNahled->clear();
        ObnovInformace();
        QString chyba;
        Pdf = tPdfDokument::Otevri(aSoubor, chyba);
        if (Pdf) {
            eStranka->setValue(1);
            ObnovInformace();
            // Called directly, not through the timer, so the first page appears at once.
            ObnovNahled();
        } else {
            ShowError(chyba);
        }
    }
    ObnovInformace();
    activateWindow();
}

// Returns the page counted from 1, or -1 when no document is open or the number is outside it. The
// document's own calls count from 0, so callers subtract 1.
int TImportPdfForm::ZvolenaStranka() const {
    const int n = eStranka->value();
    return Pdf && n >= 1 && n <= Pdf->PocetStranek() ? n : -1;
}

// Recomputes all the figures from the document, page and resolution. Changing the spin box range
// can move its value and so re-enter this method through valueChanged; the nested call finds the
// range already set and goes no deeper.
void TImportPdfForm::ObnovInformace() {
    const int dpi = RozliseniImportuPdf(ePouzitRozliseni->currentText());
    const int pocet = Pdf ? Pdf->PocetStranek() : 0;
    if (Pdf) {
        ePocetStranek->setText(QString::number(pocet));
        eStranka->setRange(1, std::max(1, pocet));
    } else {
        ePocetStranek->setText(QStringLiteral("-"));
        eStranka->setRange(1, 1);
        eStranka->setValue(1);
    }
    double wPt = 0, hPt = 0;
    const int n = ZvolenaStranka();
    QPalette paleta = ePametMB->palette();
    // Starts from the form's normal text colour, so that red left by an earlier, too large raster
    // is cleared.
    paleta.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    if (n > 0 && Pdf->VelikostStranky(n - 1, wPt, hPt)) {
        // PDF sizes are in points, 72 to an inch of 25.4 mm: a width of 595 pt gives 209.9 mm and
        // is shown as 210.
        vyb_PuvodniSirkaMm = wPt / 72 * 25.4;
        vyb_PuvodniVyskaMm = hPt / 72 * 25.4;
        const QLocale l;
        eSirka->setText(l.toString(vyb_PuvodniSirkaMm, 'f', 0));
        eVyska->setText(l.toString(vyb_PuvodniVyskaMm, 'f', 0));
        int64_t w = 0, h = 0;
        RozmerStrankyPx(wPt, hPt, dpi, w, h);
        eRozmer->setText(QStringLiteral("%1 x %2").arg(w).arg(h));
        // Three bytes per pixel, in millions of bytes: 2000 x 3000 px makes 18.0.
        ePametMB->setText(l.toString(double(w) * double(h) * 3 / 1e6, 'f', 1));
        // A raster that cannot be made is shown in red before anyone tries.
        QString chyba;
        if (!OverPametRastru(w, h, 3, chyba)) paleta.setColor(QPalette::WindowText, Qt::red);
    } else {
        vyb_PuvodniSirkaMm = vyb_PuvodniVyskaMm = 0;
        for (QLabel* l : {eSirka, eVyska, eRozmer, ePametMB}) l->setText(QStringLiteral("-"));
    }
    ePametMB->setPalette(paleta);
    ObnovStavAkci();
}

void TImportPdfForm::ObnovStavAkci() {
    // Calls that come before the constructor has finished are ignored.
    if (!fVytvoreno) return;
    const int pocet = Pdf ? Pdf->PocetStranek() : 0;
    eStranka->setEnabled(pocet > 1);
    bOk->setEnabled(pocet >= 1 && PotrebujiNahled == AktualniNahled);
}

// Schedules a preview. With true the drawn one is invalidated and the same page is rendered again;
// with false a page that is already drawn is kept, so going from 2 to 3 and back to 2 within the
// delay renders nothing.
void TImportPdfForm::SpustNahled(bool aZrusitAktualni) {
    if (aZrusitAktualni) AktualniNahled = -1;
    tmObnovitNahled->start();
}

// Draws the chosen page if it is not drawn yet. AktualniNahled is set only after a successful
// render; on failure it stays -1, which differs from the wanted page and keeps OK disabled.
void TImportPdfForm::ObnovNahled() {
    tmObnovitNahled->stop();
    const int n = Pdf ? eStranka->value() : -1;
    if (Pdf && n >= 1 && n <= Pdf->PocetStranek()) {
        PotrebujiNahled = n;
        if (n != AktualniNahled) {
            imgNahled->clear();
            AktualniNahled = -1;
            double wPt = 0, hPt = 0;
            QImage obr;
            if (Pdf->VelikostStranky(n - 1, wPt, hPt)) {
                // The page's proportions inside the image control: one side shrunk.
                int w = std::max(1, imgNahled->width()), h = std::max(1, imgNahled->height());
                // For a 400 x 300 label and a 595 x 842 pt page, 0.71 is less than 1.33, so the
                // height stays 300 and the width becomes 212. The lower bound of 1 keeps a very
                // narrow page from rounding to zero.
                if (wPt / hPt > double(w) / h)
                    h = std::max(1, int(std::lround(w * hPt / wPt)));
                else
                    w = std::max(1, int(std::lround(h * wPt / hPt)));
                QString chyba;
                // The preview passes dpi 0 and a pixel size; aOKExecute does the opposite and
                // passes the dpi with a zero size.
                obr = PdfPageToBitmap(*Pdf, n - 1, 0, w, h, eZobrazitPoznamky->isChecked(), chyba);
            }
            if (!obr.isNull() && n == PotrebujiNahled && n != AktualniNahled) {
                imgNahled->setPixmap(QPixmap::fromImage(obr));
                AktualniNahled = n;
            }
        }
    }
    ObnovStavAkci();
    // Only the first run may move the focus to OK, so that Enter confirms at once. Later previews
    // must not take the focus from the control the user is working with.
    if (PrvniNacteni && AktualniNahled == PotrebujiNahled && bOk->isEnabled()) bOk->setFocus();
    PrvniNacteni = false;
}

// Renders the page number standing in the spin box at full resolution and encodes it. On any
// failure a warning is shown and the dialog stays open, with vyb_Vystup untouched, so another page
// or resolution can be tried.
void TImportPdfForm::aOKExecute() {
    if (!Pdf) return;
    const int n = eStranka->value();
    if (n < 1 || n > Pdf->PocetStranek()) return;
    QByteArray vystup;
    QString chyba;
    {
        const tWaitCursor kurzor;
        const int dpi = RozliseniImportuPdf(ePouzitRozliseni->currentText());
        const bool poznamky = eZobrazitPoznamky->isChecked();
        const QImage obr = PdfPageToBitmap(*Pdf, n - 1, dpi, 0, 0, poznamky, chyba);
        if (!obr.isNull()) {
            // The automatic choice encodes the page both ways and lets MensiZJpgAPng pick; JPG is
            // the remaining case.
            if (eFormatPng->isChecked())
                vystup = ZakodujPng(obr, dpi);
            else if (eFormatAuto->isChecked())
                vystup = MensiZJpgAPng(ZakodujJpeg(obr, dpi), ZakodujPng(obr, dpi));
            else
                vystup = ZakodujJpeg(obr, dpi);
            // Set only when there was an image but encoding gave nothing; if rendering failed,
            // chyba is left as PdfPageToBitmap filled it.
            if (vystup.isEmpty()) chyba = QString::fromUtf8("Obrázek stránky se nepodařilo uložit.");
        }
    }
    if (vystup.isEmpty()) {
        ShowWarning(chyba);
        return;
    }
    vyb_Vystup = std::move(vystup);
    accept();
}
