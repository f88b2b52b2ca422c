/*
 * Builds the dialog that computes the trees of the databank's plants in one batch and shows how
 * far it has got. The constructor lays out the widgets and gives the batch object in Priprava
 * callbacks for the plants, the free disk space and the warnings. A 50 ms timer then drives
 * everything: each tick lets Priprava take a step and copies its state into the bars, labels and
 * buttons. The buttons only start or interrupt the batch, and closing is held back while a
 * computation runs.
 */
#include "plantlook/ui/tree_model_batch_dialog.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/user_interaction.h"
#include "plantdb/plant_databank.h"
#include "plantlook/tree_model_definition.h"

namespace {
QLabel* TucnyStitek(QWidget* rodic) {
    auto* l = new QLabel(rodic);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
}  // namespace

TModelStromuPripravaForm::TModelStromuPripravaForm(const tDreviny* aBanka, int32_t aSeminko, QWidget* aRodic)
    : TVzorBezPaneluForm(aRodic), fBanka(aBanka) {
    setWindowTitle(QStringLiteral("Příprava prostorových modelů dřevin"));
    setMinimumSize(526, 500);
    auto* v = new QVBoxLayout(pHlavni);
    auto* text = new QLabel(QStringLiteral(
        "Databanka obsahuje definice modelů dřevin. Podle definic jsou s určitým vlivem nahodilosti později vypočítané "
        "jednotlivé exempláře. Protože výpočty mohou trvat poměrně dlouho (20-120 sekund pro každý taxon), můžete zde "
        "nechat dopočítat všechny exempláře najednou, takže výpočty už nebudou zdržovat při přepnutí do 3D zobrazení."),
                            pHlavni);
    text->setWordWrap(true);
    v->addWidget(text);
    auto* f = new QFormLayout;
    ePolozka = TucnyStitek(pHlavni);
    eTaxon = TucnyStitek(pHlavni);
    ePocetJader = TucnyStitek(pHlavni);
    ePocetVlaken = TucnyStitek(pHlavni);
    f->addRow(QStringLiteral("Položka:"), ePolozka);
    f->addRow(QStringLiteral("Taxon:"), eTaxon);
    f->addRow(QStringLiteral("Počet procesorových jader:"), ePocetJader);
    f->addRow(QStringLiteral("Počet výpočetních vláken:"), ePocetVlaken);
    v->addLayout(f);
    v->addWidget(new QLabel(QStringLiteral("Výpočty 3D modelů:"), pHlavni));
    // Eight bars are made whatever the machine, so tminfoTimer can fill them by index without
    // checks; the surplus ones are hidden further down. The range of 1000 gives steps of a tenth
    // of a percent.
    for (auto*& b : ePrubeh) {
        b = new QProgressBar(pHlavni);
        b->setRange(0, 1000);
        b->setTextVisible(false);
        b->setMaximumHeight(8);
        v->addWidget(b);
    }
    auto* f2 = new QFormLayout;
    ePocetNovychJedincu = TucnyStitek(pHlavni);
    eUplynulyCas = TucnyStitek(pHlavni);
    ePrubehCelkem = new QProgressBar(pHlavni);
    ePrubehCelkem->setTextVisible(false);
    f2->addRow(QStringLiteral("Počet připravených modelů:"), ePocetNovychJedincu);
    f2->addRow(QStringLiteral("Uplynulý čas:"), eUplynulyCas);
    f2->addRow(QStringLiteral("Celkový průběh výpočtů:"), ePrubehCelkem);
    v->addLayout(f2);
    eProbihaVypocet = TucnyStitek(pHlavni);
    eProbihaVypocet->setText(QStringLiteral("Probíhá výpočet..."));
    eProbihaVypocet->setStyleSheet(QStringLiteral("color: red"));
    eProbihaVypocet->hide();
    v->addWidget(eProbihaVypocet);
    v->addWidget(new QLabel(QStringLiteral("Dokončeno:"), pHlavni));
    eDokonceno = new QPlainTextEdit(pHlavni);
    eDokonceno->setReadOnly(true);
    v->addWidget(eDokonceno);
    btnStart = new QPushButton(QStringLiteral("Start"), pDolni);
    btnStart->setShortcut(QKeySequence(Qt::Key_F9));
    btnStart->setToolTip(QStringLiteral("Zahájit přípravu prostorových modelů"));
    btnPrerusit = new QPushButton(QStringLiteral("Přerušit"), pDolni);
    btnZavrit = new QPushButton(QStringLiteral("Zavřít"), pDolni);
    fDolniLayout->addStretch();
    fDolniLayout->addWidget(btnStart);
    fDolniLayout->addWidget(btnPrerusit);
    fDolniLayout->addWidget(btnZavrit);
    connect(btnStart, &QPushButton::clicked, this, [this] { aStartExecute(); });
    connect(btnPrerusit, &QPushButton::clicked, this, [this] { aPrerusitExecute(); });
    connect(btnZavrit, &QPushButton::clicked, this, [this] { aZavritExecute(); });

    const std::optional<int> jader = PocetProcesoru();
    ePocetJader->setText(jader ? QString::number(*jader) : QStringLiteral("?"));
    // One thread per core, at least 1 and at most 8, the number of bars. With 12 cores this gives
    // 8; with an unknown count the label above shows "?" and one thread is used.
    const int vlaken = std::clamp(jader.value_or(1), 1, 8);
    ePocetVlaken->setText(QString::number(vlaken));
    // Bar 0 stays visible. With 4 threads bars 1 to 3 are shown and 4 to 7 hidden.
    for (int i = 1; i < 8; ++i) ePrubeh[i]->setVisible(vlaken > i);
    tPripravaModeluStromu::tZdroje z;
    // The callbacks capture this, which holds because the form owns Priprava. Without a databank
    // they report no plants instead of dereferencing null.
    z.PocetRostlin = [this] { return fBanka ? fBanka->PocetPolozekCelkem() : 0; };
    z.Rostlina = [this](int i, tDrevina& d) {
        if (!fBanka) return false;
        fBanka->RStrom(i, d);
        return true;
    };
    z.VolneMisto = [] { return VolneMistoNaDisku(SlozkaDatModelu()); };
    z.Upozorni = [](const QString& t) { ShowWarning(t); };
    Priprava = std::make_unique<tPripravaModeluStromu>(std::move(z), vlaken, aSeminko);
    // The maximum is kept at 1 or more, because a QProgressBar with the range 0 to 0 turns into a
    // moving busy indicator.
    ePrubehCelkem->setRange(0, std::max(1, fBanka ? fBanka->PocetPolozekCelkem() : 1));
    // The timer comes after Priprava, which each tick dereferences. The direct call at the end
    // fills the labels at once instead of 50 ms later.
    tminfo = new QTimer(this);
    tminfo->setInterval(50);
    connect(tminfo, &QTimer::timeout, this, [this] { tminfoTimer(); });
    tminfo->start();
    tminfoTimer();
}

TModelStromuPripravaForm::~TModelStromuPripravaForm() = default;

void TModelStromuPripravaForm::aStartExecute() {
    if (Priprava->BeziVypocet()) return;
    eDokonceno->clear();
    // The counter goes back to zero together with the cleared text, or the first lines of the new
    // run would be skipped. Equal start and end times make the elapsed time blank.
    fZobrazenoDokonceno = 0;
    VypocetZacatek = VypocetKonec = QDateTime::currentDateTime();
    Priprava->Start();
    tminfoTimer();
}

void TModelStromuPripravaForm::aPrerusitExecute() {
    if (AskYesNoCancel(QStringLiteral("Opravdu chcete přerušit probíhající výpočty?")) == 1) Priprava->Prerus();
}

// Asks the batch to stop, then closes only if nothing is running any more; otherwise the window
// stays and the timer goes on following the run.
void TModelStromuPripravaForm::aZavritExecute() {
    Priprava->Prerus();
    if (!Priprava->BeziVypocet()) accept();
}

void TModelStromuPripravaForm::tminfoTimer() {
    const bool bezi = Priprava->Krok();
    // Progress comes in percent and the bars count tenths, so 37.5 becomes 375.
    for (int i = 0; i < 8; ++i) ePrubeh[i]->setValue(int(std::lround(Priprava->Prubeh(i) * 10)));
    ePrubehCelkem->setValue(std::min(Priprava->AktualniPolozka, ePrubehCelkem->maximum()));
    ePolozka->setText(QStringLiteral("%1 / %2").arg(Priprava->AktualniPolozka).arg(fBanka ? fBanka->PocetPolozekCelkem() : 0));
    eTaxon->setText(Priprava->Taxon);
    ePocetNovychJedincu->setText(QString::number(Priprava->PocetNovych));
    // Appends just the lines added since the last tick, which leaves the user's scrolling and
    // selection in the older text alone.
    for (; fZobrazenoDokonceno < Priprava->Dokonceno.size(); ++fZobrazenoDokonceno)
        eDokonceno->appendPlainText(Priprava->Dokonceno[fZobrazenoDokonceno]);
    // The end time moves only while the batch runs, so the last duration stays on show afterwards.
    // For example 3725 s gives 01:02:05: 3725 / 3600 = 1, 62 % 60 = 2, 3725 % 60 = 5.
    if (bezi) VypocetKonec = QDateTime::currentDateTime();
    const qint64 s = VypocetZacatek.secsTo(VypocetKonec);
    eUplynulyCas->setText(VypocetZacatek == VypocetKonec
                              ? QString()
                              : QStringLiteral("%1:%2:%3")
                                    .arg(s / 3600, 2, 10, QLatin1Char('0'))
                                    .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                                    .arg(s % 60, 2, 10, QLatin1Char('0')));
    btnStart->setEnabled(!bezi);
    btnZavrit->setEnabled(!bezi);
    btnPrerusit->setEnabled(bezi);
    eProbihaVypocet->setVisible(bezi);
}

// The window's close box gets no question here: while a computation runs the event is refused and
// the window stays.
void TModelStromuPripravaForm::closeEvent(QCloseEvent* e) {
    if (Priprava->BeziVypocet()) {
        e->ignore();
        return;
    }
    TVzorBezPaneluForm::closeEvent(e);
}

void TModelStromuPripravaForm::reject() {
    // Esc is the key of "Zavřít", which is off while workers run: stopping
    // them goes through "Přerušit" and its question only
    if (Priprava->BeziVypocet()) return;
    Priprava->Prerus();
    TVzorBezPaneluForm::reject();
}

// The form lives on the stack for the length of exec(). It keeps just the pointer to the databank,
// which must therefore stay valid until this returns.
void OtevriPripravuModeluStromu(QWidget* aRodic, const tDreviny* aBanka, int32_t aSeminko) {
    TModelStromuPripravaForm f(aBanka, aSeminko, aRodic);
    f.exec();
}
