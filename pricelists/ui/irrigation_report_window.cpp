/*
 * Lists the irrigation elements of a project in three grids: sprinklers, pipes and sections.
 * Nastav stores the project and calls Sestav, which collects the summaries into Souhrny by the
 * chosen scope and refills the grids; a click on a scope or on the split by sections runs it
 * again. The grids share the helpers below, which number the rows, colour the swatches and fit the
 * number columns. Printing uses the same Souhrny, so it follows the last rebuild.
 */
#include "pricelists/ui/irrigation_report_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QPainter>
#include <cmath>

#include "core/number_format.h"
#include "core/ui/grid_cell_delegate.h"
#include "core/ui/grid_cells.h"
#include "document/irrigation_labelling.h"
#include "document/project.h"
#include "platform/user_interaction.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

/// The page shown last, for the next opening while the program runs.
int gStranka = 0;

// Builds a read-only grid whose widths are given for 96 dpi and scaled to the screen: 120 becomes
// 180 at 144 dpi. There must be no more widths than headings, as each width is also stored in its
// heading item.
QTableWidget* Mrizka(QWidget* rodic, const QStringList& hlavicky, const std::vector<int>& sirky) {
    auto* g = new QTableWidget(rodic);
    g->setColumnCount(int(hlavicky.size()));
    g->setHorizontalHeaderLabels(hlavicky);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(20);
    const double dpi = g->logicalDpiX() / 96.0;
    for (size_t i = 0; i < sirky.size(); ++i) {
        g->setColumnWidth(int(i), int(sirky[i] * dpi));
        // The column's own width is kept here for SirkySloupcuCisel, which needs it after the
        // column has been widened.
        g->horizontalHeaderItem(int(i))->setData(Qt::UserRole, int(sirky[i] * dpi));
    }
    return g;
}

/// Every column of numbers (right-aligned) as wide as its widest number, at
/// least its own width: a price of millions or a flow of thousands of
/// cubic metres is shown whole.
void SirkySloupcuCisel(QTableWidget* g) {
    for (int c = 0; c < g->columnCount(); ++c) {
        // Starts from the stored width and not the present one, so a column widened for a long
        // number shrinks again at the next fill. With an own width of 60 and numbers needing 45
        // and 74, the column gets 74.
        int w = g->horizontalHeaderItem(c)->data(Qt::UserRole).toInt();
        for (int r = 0; r < g->rowCount(); ++r)
            if (const QTableWidgetItem* it = g->item(r, c); it && (it->textAlignment() & Qt::AlignRight))
                w = std::max(w, SirkaCislaVBunce(*g, it->text()));
        g->setColumnWidth(c, w);
    }
}

// Right alignment also marks the cell as a number for SirkySloupcuCisel; a left-aligned text never
// widens its column.
void Bunka(QTableWidget* g, int r, int c, const QString& t, bool vpravo = false) {
    auto* it = new QTableWidgetItem(t);
    it->setTextAlignment(Qt::AlignVCenter | (vpravo ? Qt::AlignRight : Qt::AlignLeft));
    g->setItem(r, c, it);
}

/// The swatch column: the cell filled with the section's colour, empty without one.
void Barva(QTableWidget* g, int r, const tOznaceniZavlah* o, const QString& sekce) {
    auto* it = new QTableWidgetItem();
    // Without labelling settings, or with a colour value of 0, the item is added with no
    // background.
    if (const TAlphaColor c = o ? o->DejBarvuSekceBgra(sekce) : 0)
        it->setBackground(QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)));
    g->setItem(r, 1, it);
}

// Refills a grid with n rows: it numbers each one and lets vypln set the remaining cells of row i.
// With n of 0 one blank row remains.
template <class F>
void Radky(QTableWidget* g, int n, F vypln) {
    // The old cells go first, because vypln may skip some, such as the price of a sprinkler
    // without one, and these must not show earlier values.
    g->clearContents();
    g->setRowCount(std::max(1, n));
    for (int i = 0; i < n; ++i) {
        Bunka(g, i, 0, QString::number(i + 1), true);
        vypln(i);
    }
    // The widths are measured last, when all the numbers are in place.
    SirkySloupcuCisel(g);
}

/// The item role of a section's flow as a share of the largest flow.
constexpr int kPodilPrutoku = Qt::UserRole;

/// The bar of the share in the left half of the cell, a quarter of its
/// height in from every side: light blue with a darker blue outline.
void SloupecPrutoku(QPainter& p, const QRect& bunka, double podil) {
    // In a cell of 120 by 20 pixels d is 5, so the full bar is 50 by 10, and a share of 0.5 makes
    // it 25 wide.
    const int d = bunka.height() / 4;
    QRect b = QRect(bunka.left(), bunka.top(), bunka.width() / 2, bunka.height()).adjusted(d, d, -d, -d);
    b.setWidth(int(std::lround(b.width() * podil)));
    // A section without flow gets no bar; drawing an empty rectangle would still leave an outline.
    if (b.width() <= 0 || b.height() <= 0) return;
    p.save();
    p.setPen(QColor(0x72, 0xB0, 0xCF));
    p.setBrush(QColor(0x8D, 0xD9, 0xFF));
    p.drawRect(b);
    p.restore();
}

// Formats a number by the pattern f in the user's number format.
QString N(const char* f, double v) { return FormatFloatValue(QString::fromLatin1(f), v, UserNumberFormat()); }

}  // namespace

TrZavlahyRep::TrZavlahyRep(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setObjectName(QStringLiteral("TrZavlahyRep"));
    setWindowTitle(U("Seznam prvků závlah"));
    resize(720, 480);
    auto* l = new QVBoxLayout(pHlavni);
    auto* nahore = new QHBoxLayout();
    auto* gz = new QGroupBox(U("Zpracovat prvky:"), pHlavni);
    auto* lz = new QVBoxLayout(gz);
    eRozsah = new QButtonGroup(this);
    const char* volby[] = {"Všechny prvky v projektu", "Jen prvky, které jsou nyní zobrazené", "Jen prvky v pracovní vrstvě"};
    // The button ids 0, 1 and 2 follow the order of these texts, and Sestav chooses the scope by
    // them.
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(U(volby[i]), gz);
        eRozsah->addButton(r, i);
        lz->addWidget(r);
    }
    eRozsah->button(0)->setChecked(true);
    nahore->addWidget(gz);
    auto* gd = new QGroupBox(U("Další nastavení:"), pHlavni);
    auto* ld = new QVBoxLayout(gd);
    ePodleSekci = new QCheckBox(U("Rozepsat podle sekcí"), gd);
    ePodleSekci->setChecked(true);
    ld->addWidget(ePodleSekci);
    ld->addStretch(1);
    nahore->addWidget(gd);
    nahore->addStretch(1);
    l->addLayout(nahore);
    Stranky = new QTabWidget(pHlavni);
    grPostrikovace = Mrizka(Stranky, {QString(), U("Barva"), U("Sekce"), U("Počet"), U("Výrobce"), U("Model"), U("Cena"),
                                      U("Cena celkem")},
                            {32, 40, 80, 50, 80, 120, 60, 80});
    grPotrubi = Mrizka(Stranky, {QString(), U("Barva"), U("Sekce"), U("Průměr"), U("Délka [m]")}, {32, 40, 80, 50, 80});
    grSekce = Mrizka(Stranky, {QString(), U("Barva"), U("Sekce"), U("Průtok [m³/hod.]"), U("Postřikovače"),
                               U("Bez průtoku"), U("Délka potrubí [m]")},
                     {32, 40, 80, 120, 80, 80, 120});
    // the flow over the bar of its share of the largest section flow
    grSekce->setItemDelegateForColumn(
        3, new tBunkyMrizky(grSekce, false, [](QPainter& p, const QRect& r, const QModelIndex& i) {
            // The bar is painted before the text, so the number stays readable over it. The share
            // is missing when no section has any flow, and then only the text is drawn.
            if (const QVariant podil = i.data(kPodilPrutoku); podil.isValid()) SloupecPrutoku(p, r, podil.toDouble());
            DrawCellTextAligned(p, r, 1, i.data().toString());
        }));
    Stranky->addTab(grPostrikovace, U("Postřikovače"));
    Stranky->addTab(grPotrubi, U("Potrubí"));
    Stranky->addTab(grSekce, U("Sekce"));
    Stranky->setCurrentIndex(gStranka);
    l->addWidget(Stranky, 1);
    auto* tisk = new QPushButton(U("&Tisk"), pDolni);
    tisk->setObjectName(QStringLiteral("aPostrikovaceTisk"));
    auto* storno = new QPushButton(U("Storno"), pDolni);
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(tisk);
    fDolniLayout->addWidget(storno);
    connect(tisk, &QPushButton::clicked, this, [this] { aPostrikovaceTiskExecute(); });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    // Both signals come from clicks only, so setting the buttons in code does not start a rebuild.
    connect(eRozsah, &QButtonGroup::idClicked, this, [this] { Sestav(); });
    connect(ePodleSekci, &QCheckBox::clicked, this, [this] { Sestav(); });
}

// The tabs are a child widget, deleted only after this body has run, so their index can still be
// read.
TrZavlahyRep::~TrZavlahyRep() { gStranka = Stranky->currentIndex(); }

void TrZavlahyRep::Nastav(tProjekt* aProjekt) {
    fProjekt = aProjekt;
    Sestav();
}

void TrZavlahyRep::Sestav() {
    // Nothing can be collected until Nastav has given the project.
    if (!fProjekt) return;
    const tWaitCursor kurzor;
    const int r = eRozsah->checkedId();
    // Id 1 takes the visible elements and 2 those of the working layer; any other value takes them
    // all.
    Souhrny.Sestav(fProjekt->VsechnyPrvky,
                   r == 1   ? tViditelnostPrvkuSouhrnu::Viditelne
                   : r == 2 ? tViditelnostPrvkuSouhrnu::PracovniVrstva
                            : tViditelnostPrvkuSouhrnu::Vse,
                   ePodleSekci->isChecked());
    const tOznaceniZavlah* o = &fProjekt->OznaceniZavlah;
    Radky(grPostrikovace, Souhrny.Postrikovace.Count(), [&](int i) {
        const tZavlahySouhrnPostrikovac& p = Souhrny.Postrikovace[i];
        Barva(grPostrikovace, i, o, p.Sekce);
        Bunka(grPostrikovace, i, 2, p.Sekce);
        Bunka(grPostrikovace, i, 3, QString::number(p.Pocet()), true);
        Bunka(grPostrikovace, i, 4, p.Vyrobce);
        Bunka(grPostrikovace, i, 5, p.Model);
        // Without a price both price cells stay empty rather than showing zero. A price of 250 for
        // 4 pieces gives a total of 1000.
        if (p.Cena > 0) {
            Bunka(grPostrikovace, i, 6, N("%.2n", p.Cena), true);
            Bunka(grPostrikovace, i, 7, N("%.2n", p.Cena * p.Pocet()), true);
        }
    });
    Radky(grPotrubi, Souhrny.Potrubi.Count(), [&](int i) {
        const tZavlahySouhrnPotrubi& p = Souhrny.Potrubi[i];
        Barva(grPotrubi, i, o, p.Sekce);
        Bunka(grPotrubi, i, 2, p.Sekce);
        Bunka(grPotrubi, i, 3, FloatToStr(p.PrumerPotrubi), true);
        Bunka(grPotrubi, i, 4, N("%.1n", p.Delka()), true);
    });
    // The largest flow is needed before the rows are filled, as each bar is drawn relative to it.
    const double nejvetsi = Souhrny.Sekce.DejMaxPrutok();
    Radky(grSekce, Souhrny.Sekce.Count(), [&](int i) {
        const tZavlahySouhrnJednaSekce& p = Souhrny.Sekce[i];
        Barva(grSekce, i, o, p.Sekce);
        Bunka(grSekce, i, 2, p.Sekce);
        Bunka(grSekce, i, 3, N("%.3n", p.PrutokCelkem()), true);
        // Must follow the Bunka call above, which creates the item that carries the share. The
        // test avoids dividing by zero; a flow of 1.5 against a largest of 6 stores 0.25.
        if (nejvetsi > 0) grSekce->item(i, 3)->setData(kPodilPrutoku, p.PrutokCelkem() / nejvetsi);
        // Zero counts are left blank, here and in the next column.
        if (p.PocetPostrikovacuCelkem()) Bunka(grSekce, i, 4, QString::number(p.PocetPostrikovacuCelkem()), true);
        if (p.PocetPostrikovacuBezPrutoku()) Bunka(grSekce, i, 5, QString::number(p.PocetPostrikovacuBezPrutoku()), true);
        Bunka(grSekce, i, 6, N("%.1n", p.DelkaPotrubi()), true);
    });
}

// Previews the summaries as last built, without collecting them again; the labelling settings are
// passed as null while no project is set.
void TrZavlahyRep::aPostrikovaceTiskExecute() {
    NahledSestav().Zobraz(SestavaZavlah(Souhrny, fProjekt ? &fProjekt->OznaceniZavlah : nullptr));
}
