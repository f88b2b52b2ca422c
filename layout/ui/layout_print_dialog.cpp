/*
 * Fits one layout sheet onto the pages of a chosen printer, previews those pages and prints them.
 * Nastav stores the sheet and project, then PrepocitejStranku reads the printer, lowers or raises
 * the dpi and works out the paper grid. The result is kept in Stranka, which both the preview and
 * the print run read, so a change of printer or sheet has to go through PrepocitejStranku before
 * either of them. Nahled draws from a 96 dpi copy of Stranka, while Tisk uses Stranka itself with
 * the pages typed by the user. The sheet and the project are borrowed pointers; the printer
 * belongs to the dialog.
 */
#include "layout/ui/layout_print_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "canvas/drawing_interruption.h"
#include "core/number_input.h"
#include "core/ui/progress_message_form.h"
#include "document/project.h"
#include "document/project_services.h"
#include "layout/page_output.h"
#include "layout/print_layout_sheet.h"
#include "layout/layout_commands.h"
#include "layout/ui/layout_properties_dialog.h"
#include "platform/qt/qt_print_job.h"
#include "platform/sliced_jobs.h"
#include "platform/user_interaction.h"

namespace {

QString Mm1(tMm4 v) { return QLocale().toString(Mm4NaMm(v), 'f', 1); }

}  // namespace

TTiskPudorysuForm::TTiskPudorysuForm(QWidget* aRodic)
    : QDialog(aRodic), fTiskarna(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setWindowTitle(QString::fromUtf8("Tisk rozvržení tisku"));
    auto* hlavni = new QHBoxLayout(this);
    auto* levy = new QVBoxLayout;
    auto* udaje = new QFormLayout;
    // Adds a row and hands back its empty value label, which ZobrazUdajeRozvrzeni,
    // PrepocitejStranku or SpocitejPamet fills later.
    auto stitek = [&](const char* text) {
        auto* l = new QLabel;
        udaje->addRow(QString::fromUtf8(text), l);
        return l;
    };
    xRozvrzeni = stitek("Název:");
    xVelikost = stitek("Velikost čistého formátu:");
    xMinOkraje = stitek("Minimální okraje:");
    xVystup = stitek("Výstupní zařízení:");
    xPlocha = stitek("Potisknutelná plocha:");
    xPapir = stitek("Rozměry papíru:");
    xRozliseni = stitek("Rozlišení:");
    xOkrajeTiskarny = stitek("Nepotisknutelné okraje:");
    xVodorovne = stitek("Počet stránek vodorovně:");
    xSvisle = stitek("Počet stránek svisle:");
    xCelkem = stitek("Celkový počet stránek:");
    ePametMB = stitek("Paměť potřebná pro přípravu stránky [MB]:");
    eStranky = new QLineEdit;
    eStranky->setToolTip(
        QString::fromUtf8("Zadejte rozsah stránek, např. 1-3, 6, 9. Stránky jsou číslovány z levého "
                          "horního rohu, nejprve vodorovně, pak svisle."));
    udaje->addRow(QString::fromUtf8("Tisknout &stránky:"), eStranky);
    ePouzitRozliseni = new QComboBox;
    ePouzitRozliseni->setEditable(true);
    for (const char* r : {"50", "72", "96", "100", "150", "200", "300", "400", "600", "900", "1200", "2400"})
        ePouzitRozliseni->addItem(QString::fromLatin1(r));
    // Set before currentTextChanged is connected below, so filling the field does not yet start a
    // memory estimate on a page that has no data.
    ePouzitRozliseni->setCurrentText(QString::number(NastaveniProjektu().TiskRozliseni()));
    udaje->addRow(QString::fromUtf8("Použít rozlišení [dpi]:"), ePouzitRozliseni);
    udaje->addRow(QString(), new QLabel(QString::fromUtf8("10 - 10000 dpi")));
    levy->addLayout(udaje);
    aTisk = new QPushButton(QString::fromUtf8("&Tisk!"));
    aNastavitTiskarnu = new QPushButton(QString::fromUtf8("Nastavení tiskárny..."));
    aNahled = new QPushButton(QString::fromUtf8("Náhled"));
    aParametryRozvrzeni = new QPushButton(QString::fromUtf8("Upravit &parametry..."));
    aZavrit = new QPushButton(QString::fromUtf8("Zavřít"));
    for (QPushButton* b : {aTisk, aNastavitTiskarnu, aNahled, aParametryRozvrzeni, aZavrit}) levy->addWidget(b);
    levy->addStretch();
    hlavni->addLayout(levy);
    fPosuv = new QScrollArea;
    JvNahled = new QLabel;
    JvNahled->setAlignment(Qt::AlignCenter);
    fPosuv->setWidget(JvNahled);
    fPosuv->setWidgetResizable(true);
    fPosuv->setMinimumSize(420, 480);
    hlavni->addWidget(fPosuv, 1);

    // The dialog closes only when Tisk returns true; a bad range, a failure or a stop leaves it
    // open for another try.
    connect(aTisk, &QPushButton::clicked, this, [this] {
        if (Tisk()) accept();
    });
    connect(aNastavitTiskarnu, &QPushButton::clicked, this, [this] { NastavitTiskarnu(); });
    connect(aNahled, &QPushButton::clicked, this, [this] { Nahled(); });
    connect(aParametryRozvrzeni, &QPushButton::clicked, this, [this] { ParametryRozvrzeni(); });
    connect(aZavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(ePouzitRozliseni, &QComboBox::currentTextChanged, this, [this] { SpocitejPamet(); });
    // a resolution the dialog changed blinks five times in yellow
    fBlikani = new QTimer(this);
    fBlikani->setInterval(250);
    connect(fBlikani, &QTimer::timeout, this, WaitingForSlicedJobs([this] { Blikni(); }));
    // F9 goes through the button, so it does nothing while the button is disabled. F8 calls Nahled
    // directly, which is why Nahled checks the page count itself.
    new QShortcut(QKeySequence(Qt::Key_F9), this, [this] { aTisk->click(); });
    new QShortcut(QKeySequence(Qt::Key_F8), this, [this] { Nahled(); });
}

// Defined here and not in the header because unique_ptr needs the complete QPrinter to delete it,
// and the header only forward-declares that class.
TTiskPudorysuForm::~TTiskPudorysuForm() = default;

// Must run before the dialog is of use: without a sheet and project, Nahled, Tisk and
// ParametryRozvrzeni return at once. Both pointers are kept, not owned, so they have to outlive
// the dialog. The automatic preview is put off by 50 ms, so it runs from the event loop and not
// inside this call; the timer is bound to the dialog and dies with it.
void TTiskPudorysuForm::Nastav(tRozvrzeniTisku* aRT, tProjekt* aProjekt, bool aRovnouNahled) {
    fRT = aRT;
    fProjekt = aProjekt;
    fRovnouNahled = aRovnouNahled;
    ZobrazUdajeRozvrzeni();
    PrepocitejStranku();
    if (fRovnouNahled) QTimer::singleShot(50, this, [this] { Nahled(); });
}

void TTiskPudorysuForm::ZobrazUdajeRozvrzeni() {
    if (!fRT) return;
    xRozvrzeni->setText(fRT->Nazev);
    xVelikost->setText(QStringLiteral("%1 x %2 mm").arg(Mm1(fRT->Sirka), Mm1(fRT->Vyska)));
    xMinOkraje->setText(fRT->AzKeKrajum
                            ? QString::fromUtf8("tisk až k hraně papíru")
                            : QString::fromUtf8("levý = %1 mm; pravý = %2 mm\nhorní = %3 mm; dolní = %4 mm")
                                  .arg(Mm1(fRT->MinLevy), Mm1(fRT->MinPravy), Mm1(fRT->MinHorni), Mm1(fRT->MinDolni)));
}

void TTiskPudorysuForm::NactiRozliseni() {
    bool ok = false;
    const int r = ePouzitRozliseni->currentText().trimmed().toInt(&ok);
    // Text that is no whole number counts as 600, and the rest is forced into 10 to 10000: "5"
    // gives 10, "20000" gives 10000. The field keeps what was typed; only Stranka gets the
    // corrected value.
    Stranka.PouzitRozliseni = std::clamp(ok ? r : 600, 10, 10000);
}

void TTiskPudorysuForm::PrepocitejStranku() {
    NactiRozliseni();
    const QString nazev = fTiskarna->printerName();
    xVystup->setText(nazev.isEmpty() ? QString::fromUtf8("(žádná tiskárna)") : nazev);
    PripravInfoOStranceProTiskarnu(Stranka, PopisTiskarny(*fTiskarna));
    // A resolution above the printer's is lowered to it, and one lowered for
    // an earlier printer is raised again for a better one, never above the
    // configured resolution.
    const int32_t m = std::max(Stranka.DpiX, Stranka.DpiY);
    const std::optional<int32_t> v = ParseInteger(ePouzitRozliseni->currentText().trimmed());
    if (NastaveniProjektu().TiskRozliseniZmensovat() && m > 0 && v && *v > 0) {
        // Example with 600 dpi configured: a 300 dpi printer lowers the field from 600 to 300. If
        // a 1200 dpi printer is chosen next, the field still equals the previous printer's 300 and
        // lies below min(600, 1200), so it goes back to 600. A typed 200 matches neither case and
        // stays.
        const int32_t nejvys = std::min(NastaveniProjektu().TiskRozliseni(), m);
        if (m < *v)
            NastavRozliseni(m);
        else if (*v == fMinuleRozliseniTiskarny && *v < nejvys)
            NastavRozliseni(nejvys);
    }
    // Stored only after the comparison above, which needs the value of the previous printer.
    fMinuleRozliseniTiskarny = m;
    xPlocha->setText(
        QStringLiteral("%1 x %2 mm").arg(Mm1(Stranka.PotisknutelnaSirkaMm), Mm1(Stranka.PotisknutelnaVyskaMm)));
    xPapir->setText(QStringLiteral("%1 x %2 mm").arg(Mm1(Stranka.StrSirkaMm), Mm1(Stranka.StrVyskaMm)));
    xRozliseni->setText(QStringLiteral("%1 x %2 dpi").arg(Stranka.DpiX).arg(Stranka.DpiY));
    xOkrajeTiskarny->setText(QString::fromUtf8("levý = %1 mm; pravý = %2 mm\nhorní = %3 mm; dolní = %4 mm")
                                 .arg(Mm1(Stranka.OkrajLevyMm), Mm1(Stranka.OkrajPravyMm), Mm1(Stranka.OkrajHorniMm),
                                      Mm1(Stranka.OkrajDolniMm)));
    // Has to follow the reading of the printer, since the margins and the grid are worked out from
    // its page; the counts shown below come from this step.
    if (fRT) PripravOkrajeAMrizku(*fRT, Stranka);
    xVodorovne->setText(QString::number(Stranka.PocetX));
    xSvisle->setText(QString::number(Stranka.PocetY));
    xCelkem->setText(QString::number(Stranka.PocetStranek()));
    // Each recalculation replaces a typed range with the full one, because old page numbers may
    // not exist in the new grid. Six pages give "1-6"; with no pages both buttons are disabled.
    eStranky->setText(QStringLiteral("1-%1").arg(Stranka.PocetStranek()));
    aTisk->setEnabled(Stranka.PocetStranek() > 0);
    aNahled->setEnabled(Stranka.PocetStranek() > 0);
    SpocitejPamet();
}

void TTiskPudorysuForm::NastavRozliseni(int32_t aDpi) {
    // A changed text fires currentTextChanged, which runs SpocitejPamet and so carries the new dpi
    // into Stranka as well.
    ePouzitRozliseni->setCurrentText(QString::number(aDpi));
    fBlikani->stop();
    // Blikni counts down before it paints: the direct call below gives 9 (yellow), the timer then
    // 8 (plain) and so on to 0. The odd values 9, 7, 5, 3 and 1 are the five yellow phases.
    // Stopping the timer first lets a second change start the count afresh.
    fBliknuti = 10;
    fBlikani->start();
    Blikni();
}

// The count ends on 0, an even number, so the style sheet is cleared in the same call that stops
// the timer and no yellow is left behind.
void TTiskPudorysuForm::Blikni() {
    if (--fBliknuti <= 0) fBlikani->stop();
    ePouzitRozliseni->setStyleSheet(fBliknuti % 2 ? QStringLiteral("background-color: yellow") : QString());
}

// Runs on each edit of the resolution and reads the field first, so the estimate follows the
// typing. Megabytes are decimal here, and the text turns red above 1000 MB as a warning only;
// printing is not blocked.
void TTiskPudorysuForm::SpocitejPamet() {
    NactiRozliseni();
    const int64_t b = PametProPripravuStranky(Stranka);
    ePametMB->setText(QLocale().toString(b / 1e6, 'f', 1));
    ePametMB->setStyleSheet(b > 1000000000 ? QStringLiteral("color: red") : QString());
}

void TTiskPudorysuForm::Nahled() {
    if (!fRT || !fProjekt || Stranka.PocetStranek() <= 0) return;
    const tWaitCursor kurzor;
    JvNahled->clear();
    PripravCislaRostlinProVystup(*fProjekt);
    // the pages at 96 dpi, laid out in the grid, a pixel gap between them
    const int dpi = 96;
    // A copy, so that the 96 dpi set below stays out of Stranka and a later print keeps the
    // printer's resolution.
    tInfoOStrance s = Stranka;
    s.PouzitRozliseni = dpi;
    s.DpiX = s.DpiY = dpi;
    // Millimetres to pixels: an A4 page of 210 x 297 mm becomes 794 x 1123 pixels at 96 dpi.
    const int w = int(std::lround(Mm4NaMm(s.StrSirkaMmPresne) / 25.4 * dpi));
    const int h = int(std::lround(Mm4NaMm(s.StrVyskaMmPresne) / 25.4 * dpi));
    const int mezera = 8;
    // One gap before each page and one after the last: two A4 pages side by side need (794 + 8) *
    // 2 + 8 = 1612 by 1139 pixels. QImage is null when the memory cannot be had, and painting on
    // it would draw nothing.
    QImage plocha((w + mezera) * s.PocetX + mezera, (h + mezera) * s.PocetY + mezera, QImage::Format_RGB32);
    if (plocha.isNull()) {
        ShowWarning(QString::fromUtf8("Na náhled není dost paměti."));
        return;
    }
    plocha.fill(QColor(128, 128, 128));
    // Many pages, or a map server that keeps a print area waiting, take
    // long: the window with "Přerušit" shows after a moment, the pages
    // count on its bar, and a stop leaves the preview empty.
    const tSlicedJob uloha;
    const auto text = [&](int k) {
        return QString::fromUtf8("Probíhá příprava náhledu, prosím počkejte (%1 z %2)...").arg(k).arg(s.PocetStranek());
    };
    tPrubehSOknemPozdeji prubeh(text(1));
    // Holds a pointer to prubeh, so it must be declared after it and thus be destroyed first.
    tPreruseniPrubehem preruseni(&prubeh);
    QPainter p(&plocha);
    for (int k = 1; k <= s.PocetStranek(); ++k) {
        prubeh.NastavText(text(k));
        // Progress is in thousandths of the pages already finished: before the third of four pages
        // it is 2 * 1000 / 4 = 500. The 64-bit product cannot overflow for large grids.
        if (!preruseni.Pokracovat(int(int64_t(k - 1) * 1000 / s.PocetStranek()))) break;
        // Pages count from 1, across first and then down, as the tooltip of the range field tells
        // the user. With three columns, page 5 lands in column 1, row 1, both counted from 0.
        const int c = (k - 1) % s.PocetX, r = (k - 1) / s.PocetX;
        const QPoint roh(mezera + c * (w + mezera), mezera + r * (h + mezera));
        p.fillRect(QRect(roh, QSize(w, h)), Qt::white);
        p.save();
        p.translate(roh);
        // Set after the translation, so the clip is in page coordinates and keeps a page from
        // painting over its neighbours.
        p.setClipRect(QRect(0, 0, w, h));
        QString chyba;
        if (!fRT->VytiskniJednuStrankuNaCanvasNove(p, k, s, fProjekt, true, chyba, preruseni.Kontrola())) {
            p.restore();
            p.end();
            // A stop during a page also comes back as a failure, but the user asked for it, so no
            // message is shown.
            if (!preruseni.Zastaveno()) ShowWarning(chyba);
            return;
        }
        p.restore();
        // Drawn after restore, in the coordinates of the whole grid, so the number lies on top of
        // the page content. It belongs to the preview alone.
        p.setPen(QColor(255, 0, 0));
        p.drawText(QRect(roh, QSize(w, h)), Qt::AlignCenter, QString::number(k));
    }
    if (preruseni.Zastaveno()) return;
    p.end();
    // Scaled to fit a box twice the size of the visible area, proportions kept; the scroll area
    // reaches the rest.
    JvNahled->setPixmap(QPixmap::fromImage(
        plocha.scaled(fPosuv->viewport()->size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool TTiskPudorysuForm::Tisk() {
    if (!fRT || !fProjekt) return false;
    const tWaitCursor kurzor;
    tSeznamStranek stranky;
    try {
        // Checks the typed range against the current page count and throws tChybaRozsahu for a bad
        // one. A range that parses but selects nothing is caught separately below.
        stranky.NastavStranky(eStranky->text(), Stranka.PocetStranek());
    } catch (const tChybaRozsahu& e) {
        ShowWarning(e.Zprava());
        eStranky->setFocus();
        return false;
    }
    if (stranky.empty()) {
        ShowWarning(QString::fromUtf8("Vámi zadaný rozsah tisku (stránky '%1') je prázdný.").arg(eStranky->text()));
        eStranky->setFocus();
        return false;
    }
    NactiRozliseni();
    // the sheet prints the plants' numbers as the plan has them now
    PripravCislaRostlinProVystup(*fProjekt);
    tQtTiskovaUloha uloha(*fTiskarna);
    QString chyba;
    bool ok = false;
    {
        // A map server that keeps a print area waiting holds the job: the
        // window with "Přerušit" shows after a moment, and a stop cancels
        // the job without a message, the dialog staying open.
        const tSlicedJob prace;
        tPrubehSOknemPozdeji prubeh(QString::fromUtf8("Probíhá tisk, prosím počkejte na jeho dokončení..."));
        tPreruseniPrubehem preruseni(&prubeh);
        ok = fRT->VytiskniNove(Stranka, fProjekt, stranky, uloha, chyba, preruseni.Kontrola());
        // With the text cleared, the check at the end shows no warning after a stop.
        if (preruseni.Zastaveno()) chyba.clear();
    }
    fProjekt->VyvolejPrekresleniVsech(tCastiObrazu::coPrazdnaPlocha);
    if (!ok && !chyba.isEmpty()) ShowWarning(chyba);
    return ok;
}

// The dialog works on the same QPrinter that Tisk prints to. Once accepted, the old preview is
// dropped, since the paper, margins and grid may all differ; a cancel leaves everything as it was.
void TTiskPudorysuForm::NastavitTiskarnu() {
    QPrintDialog d(fTiskarna.get(), this);
    if (d.exec() != QDialog::Accepted) return;
    JvNahled->clear();
    PrepocitejStranku();
    if (fRovnouNahled) QTimer::singleShot(50, this, [this] { Nahled(); });
}

// The parameter dialog writes into the sheet itself when confirmed, so both the sheet's labels and
// the page grid have to be refreshed afterwards: a wider sheet may need more pages. After a cancel
// nothing is marked as changed.
void TTiskPudorysuForm::ParametryRozvrzeni() {
    if (!fRT || !fProjekt) return;
    TRozvrzeniTiskuForm f(this);
    f.Nastav2(fRT, fProjekt, false);
    if (f.exec() != QDialog::Accepted) return;
    fProjekt->SetZmeneno(true);
    fProjekt->EndOp();
    fProjekt->VyvolejPrekresleniVsech(tCastiObrazu::coPrazdnaPlocha);
    JvNahled->clear();
    ZobrazUdajeRozvrzeni();
    PrepocitejStranku();
    if (fRovnouNahled) QTimer::singleShot(50, this, [this] { Nahled(); });
}
