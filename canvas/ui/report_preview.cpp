/*
 * Previews a report by drawing one page at a time into an image, and passes printing and PDF
 * export to the report itself. Page buttons and the zoom box lead to UkazStranku, which asks
 * Zvetseni for the scale, has ObrazStranky draw the page and updates the controls. The dialog
 * holds a reference to the report, so the report must outlive it; Zobraz ensures this by running
 * the dialog modally.
 */
#include "canvas/ui/report_preview.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/qt/qt_print_job.h"
#include "platform/user_interaction.h"

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TNahledSestavyForm::TNahledSestavyForm(const tSestava& aSestava, QWidget* parent)
    : QDialog(parent), fSestava(aSestava) {
    setWindowTitle(U("Náhled - ") + aSestava.Nazev);
    setObjectName(QStringLiteral("TNahledSestavyForm"));
    resize(900, 1000);
    // At least one page is assumed, which keeps the clamp in UkazStranku valid: an empty report
    // shows as page 1 of 1.
    fPocet = std::max(1, fSestava.PocetStranek());
    auto* l = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    bTisk = new QPushButton(U("&Tisk..."), this);
    bPdf = new QPushButton(U("Uložit jako &PDF..."), this);
    bPredchozi = new QPushButton(U("< &Předchozí"), this);
    bDalsi = new QPushButton(U("&Další >"), this);
    xStrana = new QLabel(this);
    eZvetseni = new QComboBox(this);
    // The order must match kProcenta in Zvetseni, which looks up the scale by index.
    eZvetseni->addItems({U("Na šířku stránky"), QStringLiteral("50 %"), QStringLiteral("75 %"), QStringLiteral("100 %"),
                         QStringLiteral("150 %"), QStringLiteral("200 %")});
    bZavrit = new QPushButton(U("Zavřít"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{bTisk, bPdf, bPredchozi, xStrana, bDalsi, eZvetseni})
        horni->addWidget(w);
    horni->addStretch();
    horni->addWidget(bZavrit);
    l->addLayout(horni);
    auto* posuv = new QScrollArea(this);
    posuv->setAlignment(Qt::AlignHCenter);
    posuv->setBackgroundRole(QPalette::Dark);
    Obraz = new QLabel;
    posuv->setWidget(Obraz);
    l->addWidget(posuv);
    connect(bPredchozi, &QPushButton::clicked, this, [this] { UkazStranku(fStranka - 1); });
    connect(bDalsi, &QPushButton::clicked, this, [this] { UkazStranku(fStranka + 1); });
    // Connected after the items were added, so filling the box does not draw a page before the
    // controls are ready.
    connect(eZvetseni, &QComboBox::currentIndexChanged, this, [this] { UkazStranku(fStranka); });
    connect(bTisk, &QPushButton::clicked, this, Guarded([this] { Tisk(); }));
    connect(bPdf, &QPushButton::clicked, this, Guarded([this] { UlozitPdf(); }));
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::accept);
    UkazStranku(0);
}

// Returns pixels per millimetre. At 96 dpi, 100 % gives 96 / 25.4, about 3.78, and 50 % about
// 1.89. The leading 0 in the table only holds the place of the fit-to-width entry.
double TNahledSestavyForm::Zvetseni() const {
    static const double kProcenta[] = {0, 50, 75, 100, 150, 200};
    const int i = std::clamp(eZvetseni->currentIndex(), 0, 5);
    const double naMm = logicalDpiX() / 25.4;
    // Uses the dialog's width at the time of the call: 900 pixels and a 210 mm page give (900 -
    // 60) / 210 = 4. The lower limit of 1 keeps the image from vanishing in a narrow window.
    if (i == 0) return std::max(1.0, (width() - 60) / fSestava.SirkaStrankyMm);
    return naMm * kProcenta[i] / 100;
}

QImage TNahledSestavyForm::ObrazStranky(int i, double k) const {
    // Sizes are cut to whole pixels: at k = 4 a 210 x 297 mm page becomes 840 x 1188. The
    // resolution is set per metre, hence k * 1000.
    QImage obraz(int(fSestava.SirkaStrankyMm * k), int(fSestava.VyskaStrankyMm * k), QImage::Format_RGB32);
    obraz.setDotsPerMeterX(int(k * 1000));
    obraz.setDotsPerMeterY(int(k * 1000));
    // A new QImage holds undefined pixels, so the paper has to be painted before the page.
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    fSestava.KresliStranku(p, i, k);
    return obraz;
}

void TNahledSestavyForm::UkazStranku(int i) {
    // Clamping lets the buttons pass fStranka - 1 or + 1 without checking the ends.
    fStranka = std::clamp(i, 0, fPocet - 1);
    const QImage obraz = ObrazStranky(fStranka, Zvetseni());
    Obraz->setPixmap(QPixmap::fromImage(obraz));
    // The scroll area does not resize its widget by default, so the label must take the image's
    // size for the scroll bars to fit.
    Obraz->resize(obraz.size());
    xStrana->setText(U("Strana %1 z %2").arg(fStranka + 1).arg(fPocet));
    bPredchozi->setEnabled(fStranka > 0);
    bDalsi->setEnabled(fStranka < fPocet - 1);
}

bool TNahledSestavyForm::UlozitPdf() {
    QFileDialog d(this, U("Uložit jako PDF"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(U("Soubory Adobe PDF (*.PDF *.pdf)"));
    d.setDefaultSuffix(QStringLiteral("pdf"));
    d.selectFile(fSestava.Nazev + QStringLiteral(".pdf"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    try {
        // A tQuvError is shown and becomes false; other exceptions leave the method.
        fSestava.UlozPdf(d.selectedFiles().front());
    } catch (const tQuvError& e) {
        ShowError(e.Message());
        return false;
    }
    return true;
}

bool TNahledSestavyForm::Tisk() {
    QPrinter tiskarna(QPrinter::HighResolution);
    QPrintDialog d(&tiskarna, this);
    if (d.exec() != QDialog::Accepted) return false;
    // The job is created after the dialog was accepted, because the dialog writes the user's
    // choice into tiskarna.
    tQtTiskovaUloha uloha(tiskarna);
    QString chyba;
    if (fSestava.Tiskni(uloha, chyba)) return true;
    // The report's own message is preferred, with a general one when it gave none.
    ShowWarning(chyba.isEmpty() ? U("Sestavu se nepodařilo vytisknout.") : chyba);
    return false;
}

void tNahledSestavUi::Zobraz(const tSestava& aSestava) const {
    // The preview belongs to the window it was asked from (the budget window,
    // the irrigation report) and so stays above it: a window that keeps
    // itself on top would otherwise cover the preview and its buttons.
    QWidget* rodic = QApplication::activeWindow() ? QApplication::activeWindow() : fRodic;
    TNahledSestavyForm f(aSestava, rodic);
    // Set before exec, since changing window flags hides a window that is already shown.
    if (rodic && (rodic->windowFlags() & Qt::WindowStaysOnTopHint)) f.setWindowFlag(Qt::WindowStaysOnTopHint);
    f.setWindowState(f.windowState() | Qt::WindowMaximized);
    f.exec();
}
