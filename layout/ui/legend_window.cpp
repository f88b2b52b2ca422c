/*
 * Builds the dialog over a project's plant legend and turns clicks in it into changes of the
 * legend's block lists. Nastav hands over the project and the legend, which the dialog borrows,
 * and Aktualizuj redraws the grid from them after a change. The photo strip runs on its own path:
 * a new selection, showing the window or toggling the panel starts TimerFoto, whose timeout runs
 * NactiFotky. Plants and single photos are blocked in two separate lists of the legend, and the
 * marks on screen are read back from those lists, so the widgets hold no state of their own to
 * save.
 */
#include "layout/ui/legend_window.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ui/program_icons.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "plantdb/plant_services.h"
#include "layout/legend_commands.h"
#include "layout/plant_legend.h"
#include "layout/plant_list_report.h"
#include "layout/ui/legend_settings_dialog.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/ui/plant_photo_strip.h"
#include "platform/exception_boundary.h"
#include "platform/sliced_jobs.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The action is a child of w, which deletes it. Without a hint QAction derives the tooltip from
// its text, and Tlacitko copies that.
QAction* Akce(QWidget* w, const char* text, const char* hint) {
    auto* a = new QAction(U(text), w);
    if (hint) a->setToolTip(U(hint));
    w->addAction(a);
    return a;
}

// A click goes through the action, so the handlers are connected once, on the action. Text and
// tooltip are copied here a single time; of later changes to the action just the enabled state
// reaches the button.
QPushButton* Tlacitko(QWidget* w, QAction* a) {
    auto* b = new QPushButton(a->text(), w);
    b->setToolTip(a->toolTip());
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    return b;
}

// Leaving out Qt::ItemIsEditable makes the cell read-only while it can still be selected. Top
// alignment keeps numbers level with the first line of a two-line name. The table takes ownership
// of the item in setItem.
QTableWidgetItem* Bunka(const QString& text, Qt::Alignment zarovnani) {
    auto* i = new QTableWidgetItem(text);
    i->setTextAlignment(zarovnani | Qt::AlignTop);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

// A zero count gives an empty cell, so 12 shows as "12" and 0 as nothing.
QString PocetNeboNic(int64_t n) { return n == 0 ? QString() : QString::number(n); }

/// The mark over a photo kept out of the print: a red no-entry sign.
QPixmap ZnackaBlokovaneFotky() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The white fill is partly transparent (170 of 255), so the photo stays recognisable under the
    // mark.
    p.setBrush(QColor(255, 255, 255, 170));
    p.setPen(QPen(QColor(200, 0, 0), 4));
    // The pen is 4 wide and reaches 2 pixels beyond the ellipse: its edges at 3 and 29 paint from
    // 1 to 31, which still fits the 32 pixel picture.
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.drawLine(QPointF(8, 24), QPointF(24, 8));
    return pm;
}

}  // namespace

// Builds the controls without any data. The legend and project pointers stay null until Nastav,
// hence the tests for them in the handlers below.
TLegendaZobrazForm::TLegendaZobrazForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(U("Seznam rostlin použitých v projektu"));
    setObjectName(QStringLiteral("TLegendaZobrazForm"));
    setMinimumSize(648, 350);
    resize(760, 480);
    auto* l = new QVBoxLayout(this);
    // The column order is a fixed contract: Aktualizuj fills the cells by index 0 to 5 and the
    // click handler recognises the photo column by its number 5.
    Mrizka = new QTableWidget(0, 6, this);
    Mrizka->setHorizontalHeaderLabels(
        {U("Číslo"), U("Název rostliny"), U("Nové"), U("Stávající"), U("Celkem"), U("Foto")});
    Mrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    Mrizka->setSelectionMode(QAbstractItemView::SingleSelection);
    Mrizka->verticalHeader()->hide();
    Mrizka->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Mrizka->horizontalHeader()->setStretchLastSection(false);
    Mrizka->setColumnWidth(0, 70);
    Mrizka->setColumnWidth(1, 330);
    for (int c = 2; c < 6; ++c) Mrizka->setColumnWidth(c, 70);
    Deleni = new QSplitter(Qt::Vertical, this);
    Deleni->addWidget(Mrizka);
    // The hint and the strip share one parent widget, so the check box hides both together and
    // NactiFotky can ask a single widget whether photos are wanted.
    pFoto = new QWidget(Deleni);
    pFoto->setObjectName(QStringLiteral("pFoto"));
    auto* lf = new QVBoxLayout(pFoto);
    lf->setContentsMargins(0, 4, 0, 0);
    auto* popis = new QLabel(U("Kliknutím můžete zakázat/povolit tisk jednotlivých fotografií (tisk fotografií musí být "
                               "celkově povolen ve Vlastnostech)."),
                             pFoto);
    popis->setWordWrap(true);
    lf->addWidget(popis);
    frFotky = new TfrFotografieRostlinyFrame(pFoto);
    frFotky->setMinimumHeight(110);
    lf->addWidget(frFotky, 1);
    Deleni->addWidget(pFoto);
    Deleni->setStretchFactor(0, 3);
    Deleni->setStretchFactor(1, 1);
    l->addWidget(Deleni, 1);
    frFotky->Nastav([this](QLabel*, const tFotka* f) { KliknutiNaFotku(f); }, {},
                    [this](QLabel* o, const tFotka* f) { NastavZnacku(o, f); }, false, true);
    // Starting a running single-shot timer begins its interval again, so quick selection changes
    // end in one load: changes at 0, 10 and 15 ms load the photos at about 35 ms, for the last row
    // selected.
    TimerFoto = new QTimer(this);
    TimerFoto->setSingleShot(true);
    TimerFoto->setInterval(20);
    connect(TimerFoto, &QTimer::timeout, this, Guarded(WaitingForSlicedJobs([this] { NactiFotky(); })));
    connect(Mrizka, &QTableWidget::itemSelectionChanged, TimerFoto, qOverload<>(&QTimer::start));

    aVlastnosti = Akce(this, "&Vlastnosti...", "Nastavit vlastnosti seznamu rostlin");
    aTisk = Akce(this, "&Tisk...", "Vytisknout seznam rostlin  (nejprve se zobrazí náhled)");
    aExcel =
        Akce(this, "&Excel...", "Exportovat seznam rostlin do Excelu (vyžaduje nainstalovaný Excel 97 nebo novější)");
    aKopirovat = Akce(this, "&Kopírovat", "Kopírovat seznam rostlin do schránky");
    aZavrit = Akce(this, "Zavřít", nullptr);
    aUlozit = Akce(this, "&Uložit...", "Uložit seznam rostlin do textového souboru");
    aPlantsData = Akce(this, "PlantsData", nullptr);
    aUlozit->setEnabled(false);
    aPlantsData->setEnabled(false);

    auto* dole = new QHBoxLayout;
    for (QAction* a : {aVlastnosti, aTisk, aExcel, aKopirovat}) dole->addWidget(Tlacitko(this, a));
    dole->addStretch();
    cbPanelFotek = new QCheckBox(U("Zobrazit panel fotografií"), this);
    cbPanelFotek->setToolTip(U("Zobrazení panelu s fotografiemi. Pomocí panelu je možné povolit/zakázat tisk "
                               "jednotlivých fotografií."));
    cbPanelFotek->setChecked(true);
    connect(cbPanelFotek, &QCheckBox::toggled, this, [this](bool on) {
        // The visibility is set before the load runs, because NactiFotky tests it: hiding the
        // panel makes it ask for plant -1, showing it again loads the selected plant.
        pFoto->setVisible(on);
        TimerFoto->start();
    });
    dole->addWidget(cbPanelFotek);
    dole->addWidget(Tlacitko(this, aZavrit));
    l->addLayout(dole);

    connect(aVlastnosti, &QAction::triggered, this, Guarded([this] {
                // Accepted settings can change both the names in the grid and which photo sources
                // apply, so the grid and the strip are both renewed.
                if (Leg && Pr && UpravVlastnosti(*Leg, *Pr)) {
                    Aktualizuj();
                    TimerFoto->start();
                }
            }));
    connect(aTisk, &QAction::triggered, this, Guarded([this] {
                if (Leg && Pr) TiskSeznamuRostlin(*Pr, *Leg);
            }));
    connect(aExcel, &QAction::triggered, this, Guarded([this] {
                if (!Pr) return;
                UlozLegendu_Xls(*Pr);
                Aktualizuj();
            }));
    connect(aKopirovat, &QAction::triggered, this, Guarded([this] {
                if (Leg && Pr) KopirujLegendu(*Leg, *Pr);
            }));
    // Closing accepts and there is no cancel button, since clicks have already changed the legend
    // directly.
    connect(aZavrit, &QAction::triggered, this, &QDialog::accept);
    // A click on a plant's photo cell keeps its photos out of the print, or lets them in again.
    connect(Mrizka, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (c != 5 || !Leg || r < 0 || r >= int(Leg->Radky.size())) return;
        // The grid row doubles as the index into Radky. This holds while Aktualizuj fills the rows
        // in the legend's order and the table's own sorting stays off.
        const int16_t rost = Leg->Radky[size_t(r)]->Rost;
        if (Leg->FotoPotlacitTaxony.IndexOf(rost) >= 0)
            Leg->FotoPotlacitTaxony.Remove(rost);
        else
            Leg->FotoPotlacitTaxony.Add(rost);
        if (Pr) Pr->SetZmeneno(true);
        Aktualizuj();
    });
}

// Both objects must outlive the dialog's use of them. A null legend gives an empty grid, while a
// legend with rows needs a project too, as the row numbers are formatted from it. Photos are not
// loaded here but once the window is shown.
void TLegendaZobrazForm::Nastav(tProjekt* aPr, tLegenda* aLeg, bool aSmiMenitNastaveni) {
    Pr = aPr;
    Leg = aLeg;
    SmiMenitNastaveni = aSmiMenitNastaveni;
    Aktualizuj();
}

void TLegendaZobrazForm::Aktualizuj() {
    const int n = Leg ? int(Leg->Radky.size()) : 0;
    Mrizka->setRowCount(n);
    const bool zkratky = Pr && Pr->CislaRostlinProjektu().Cislovani.PouzivatZkratky;
    const int vyskaTextu = Mrizka->fontMetrics().height();
    const int okrajY = vyskaTextu / 7;
    const bool oboji = Leg && Leg->Nazvoslovi == tNazvosloviLegendy::nlOboji;
    // With a text height of 14 the margin is 14 / 7 = 2, so a row is 14 + 4 = 18 high, or 32 when
    // both names are stacked in it.
    const int vyskaRadku = vyskaTextu + 2 * okrajY + (oboji ? vyskaTextu : 0);
    Mrizka->horizontalHeader()->setMinimumHeight(vyskaRadku);
    for (int i = 0; i < n; ++i) {
        const tRadekLegendyObj& r = *Leg->Radky[size_t(i)];
        Mrizka->setItem(i, 0, Bunka(CisloRadku(r, *Pr), zkratky ? Qt::AlignLeft : Qt::AlignRight));
        // Any naming other than Czech alone starts with the Latin name; for both names the Czech
        // one is added below on a second line.
        QString nazev = Leg->Nazvoslovi == tNazvosloviLegendy::nlCeske ? r.Ces : r.Lat;
        if (oboji) nazev += QLatin1Char('\n') + r.Ces;
        Mrizka->setItem(i, 1, Bunka(nazev, Qt::AlignLeft));
        Mrizka->setItem(i, 2, Bunka(PocetNeboNic(r.Nove), Qt::AlignRight));
        Mrizka->setItem(i, 3, Bunka(PocetNeboNic(r.Stavajici), Qt::AlignRight));
        Mrizka->setItem(i, 4, Bunka(PocetNeboNic(r.Celkem()), Qt::AlignRight));
        const bool potlacena = Leg->FotoPotlacitTaxony.IndexOf(r.Rost) >= 0;
        // the camera while the plant's photos are printed, crossed out while they are kept out
        QTableWidgetItem* foto = Bunka(QString(), Qt::AlignHCenter);
        // While the legend prints no photos at all the cell has neither icon nor tooltip, but the
        // list of blocked plants is kept.
        if (Leg->TisknoutFotky) {
            foto->setIcon(IkonaAkce(potlacena ? QStringLiteral("photo-blocked") : QStringLiteral("camera")));
            foto->setToolTip(potlacena ? U("Fotografie rostliny se netisknou") : U("Fotografie rostliny se tisknou"));
        }
        Mrizka->setItem(i, 5, foto);
        Mrizka->setRowHeight(i, vyskaRadku);
    }
    const bool radky = n > 0;
    // The settings action is left out here, so it stays usable on a legend without rows.
    for (QAction* a : {aTisk, aExcel, aKopirovat}) a->setEnabled(radky);
}

int TLegendaZobrazForm::VybranaRostlina() const {
    // The table can keep a current row after the selection is cleared, so the selection is tested
    // as well.
    const int r = Mrizka->currentRow();
    if (!Leg || r < 0 || r >= int(Leg->Radky.size()) || Mrizka->selectedItems().isEmpty()) return -1;
    return Leg->Radky[size_t(r)]->Rost;
}

void TLegendaZobrazForm::NactiFotky() {
    TimerFoto->stop();
    // A hidden window or panel counts as no plant, so nothing is loaded for photos that cannot be
    // seen.
    const int rost = isVisible() && pFoto->isVisible() ? VybranaRostlina() : -1;
    frFotky->Banka = SluzbyRostlin().Banka();
    frFotky->NechNacistFotky(rost, Pr ? Pr->DrevinyMale.get() : nullptr, true, Leg && Leg->FotoVlastni,
                             Leg && Leg->FotoQuv, Leg && Leg->FotoJehlicnany,
                             Leg ? Leg->DejPovoleneTypyFotek() : tTypyFotekSet());
}

void TLegendaZobrazForm::KliknutiNaFotku(const tFotka* aFotka) {
    const int rost = VybranaRostlina();
    if (!aFotka || rost < 0 || !Leg) return;
    // A photo is identified by plant and file together, so blocking it for one plant leaves the
    // same file free under another.
    if (Leg->FotoPotlacitFotky.IndexOf(int16_t(rost), aFotka->Soubor) >= 0)
        Leg->FotoPotlacitFotky.Delete(int16_t(rost), aFotka->Soubor);
    else
        Leg->FotoPotlacitFotky.Add(int16_t(rost), aFotka->Soubor);
    if (Pr) Pr->SetZmeneno(true);
    // Just the marks are redrawn: the photos are unchanged, and the grid shows blocks of whole
    // plants, not of single photos.
    ObnovZnackyFotek();
}

void TLegendaZobrazForm::NastavZnacku(QLabel* aZnacka, const tFotka* aFotka) {
    const int rost = VybranaRostlina();
    const bool blokovana =
        Leg && rost >= 0 && aFotka && Leg->FotoPotlacitFotky.IndexOf(int16_t(rost), aFotka->Soubor) >= 0;
    // An empty pixmap removes an earlier mark. The property beside it carries the same state in a
    // form that can be read without comparing pictures.
    aZnacka->setPixmap(blokovana ? ZnackaBlokovaneFotky() : QPixmap());
    aZnacka->setProperty("blokovana", blokovana);
}

void TLegendaZobrazForm::ObnovZnackyFotek() {
    for (QLabel* o : frFotky->ImgOverlay()) NastavZnacku(o, frFotky->FotkaObrazku(o));
}

void TLegendaZobrazForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A load requested before the window was visible would have found no plant, so it is requested
    // again here.
    TimerFoto->start();
}

void TLegendaZobrazForm::keyPressEvent(QKeyEvent* e) {
    // Escape with Shift, Ctrl or another modifier is swallowed here; plain Escape goes on to
    // QDialog, which closes the window.
    if (e->key() == Qt::Key_Escape && e->modifiers() != Qt::NoModifier) return;
    QDialog::keyPressEvent(e);
}

void tDialogyLegendyUi::OknoLegendy(tProjekt& aProjekt, tLegenda& aLegenda) const {
    TLegendaZobrazForm w(fRodic);
    w.Nastav(&aProjekt, &aLegenda, true);
    // The call blocks until the window closes. The result is ignored, because the legend has been
    // edited in place.
    w.exec();
}

bool tDialogyLegendyUi::VlastnostiLegendy(tLegenda& aLegenda) const {
    TLegendaForm d(fRodic);
    d.Nastav2(&aLegenda, false);
    return d.exec() == QDialog::Accepted;
}
