/*
 * Edits three display settings of a project: the widths of protection zones, the line styles of
 * the value grades and the standard plant symbols. Each dialog gets its target through Nastav,
 * keeps a pointer to it and shows its values; the target must therefore outlive the dialog.
 * Changes stay in the fields or in a working copy until aOkExecute writes them back and accepts,
 * so Storno leaves those settings as they were. Redrawing the plan after OK is not done here.
 * Grade lines are edited in TNastaveniCaryForm, symbols are picked from the user symbol library.
 */
#include "planview/ui/project_display_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "canvas/line_width_text.h"
#include "canvas/painter_resources.h"
#include "core/number_format.h"
#include "core/ui/number_edits.h"
#include "document/area_hatching.h"
#include "document/project.h"
#include "elements/plants/symbol_library.h"
#include "elements/plants/ui/symbol_library_window.h"
#include "core/ui/grid_cell_delegate.h"
#include "planview/ui/line_dialogs.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {
// The captions are UTF-8 literals; converting them explicitly keeps the Czech letters whatever the
// system encoding.
QString U(const char* s) { return QString::fromUtf8(s); }

QLabel* Vysvetleni(const char* aText, QWidget* aRodic) {
    auto* l = new QLabel(U(aText), aRodic);
    l->setWordWrap(true);
    return l;
}
}  // namespace

// ---- protection zones ----

TOchrannaPasmaForm::TOchrannaPasmaForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(U("Ochranná pásma sítí technického vybavení"));
    setObjectName(QStringLiteral("TOchrannaPasmaForm"));
    // The order is tied to the numbering of the networks: entry k names network k + 1 in
    // DejSirkuPasma and NastavSirkuPasma. Reordering the names alone would put widths under the
    // wrong captions.
    static const char* const kSite[tOchrannaPasma::kPocet] = {
        "Vodovod", "Kanalizace", "Plynovod", "Elektrické vedení", "Sdělovací vedení", "Teplovod", "Drenážní potrubí"};
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(
        Vysvetleni("Zadejte standardní šířky ochranných pásem pro jednotlivé druhy sítí technického "
                   "vybavení. Pro konkrétní sítě je možné zadat šířky samostatně přímo ve vlastnostech "
                   "daného prvku.",
                   pHlavni));
    auto* g = new QGridLayout;
    l->addLayout(g);
    for (int k = 0; k < tOchrannaPasma::kPocet; ++k) {
        auto* popis = new QLabel(U(kSite[k]) + QLatin1Char(':'), pHlavni);
        // Object names count from 1 like the networks, so eSit[0] is found as "eSit1".
        popis->setObjectName(QStringLiteral("lSit%1").arg(k + 1));
        eSit[k] = new QLineEdit(pHlavni);
        eSit[k]->setObjectName(QStringLiteral("eSit%1").arg(k + 1));
        eSit[k]->setMaximumWidth(90);
        g->addWidget(popis, k, 0);
        g->addWidget(eSit[k], k, 1);
        g->addWidget(new QLabel(QStringLiteral("m"), pHlavni), k, 2);
    }
    // Column 3 holds nothing and takes the spare width, which keeps the units next to their
    // fields.
    g->setColumnStretch(3, 1);
    eZobrazitOchrannaPasma = new QCheckBox(U("Zobrazit ochranná pásma na výkrese"), pHlavni);
    setMinimumWidth(400);
    l->addWidget(eZobrazitOchrannaPasma);
    NastavPotvrzeni(Guarded([this] { aOkExecute(); }));
}

// Keeps the pointer for aOkExecute. With null the fields stay as they are, and OK then closes
// without storing anything.
void TOchrannaPasmaForm::Nastav(tOchrannaPasma* aOchrannaPasma) {
    OchrannaPasma = aOchrannaPasma;
    if (!OchrannaPasma) return;
    for (int k = 0; k < tOchrannaPasma::kPocet; ++k) eSit[k]->setText(FloatToStr(OchrannaPasma->DejSirkuPasma(k + 1)));
    eZobrazitOchrannaPasma->setChecked(OchrannaPasma->ZobrazitOchrannaPasma);
}

void TOchrannaPasmaForm::aOkExecute() {
    // All fields are read into a local object first, so if reading one of them ends in an
    // exception, the target has not been half changed and the dialog stays open.
    tOchrannaPasma nove;
    for (int k = 0; k < tOchrannaPasma::kPocet; ++k) nove.NastavSirkuPasma(k + 1, EditFloatOrZero(eSit[k]));
    nove.ZobrazitOchrannaPasma = eZobrazitOchrannaPasma->isChecked();
    if (OchrannaPasma) OchrannaPasma->Assign(&nove);
    accept();
}

// ---- value grades ----

QString TextSadHodnoty(int aStupen) {
    static const char* const kTexty[tSadHodnotyObj::kPocet] = {"- ? -", "5",   "4,5", "4",   "3,5",
                                                               "3",     "2,5", "2",   "1,5", "1"};
    return aStupen >= 0 && aStupen < tSadHodnotyObj::kPocet ? U(kTexty[aStupen]) : QString();
}

TSadHodnotyForm::TSadHodnotyForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(U("Sadovnické hodnoty"));
    setObjectName(QStringLiteral("TSadHodnotyForm"));
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    eZobrazit = new QCheckBox(U("&Zobrazit sadovnické hodnoty na výkrese"), pHlavni);
    eZobrazitIProNezadanyStupen = new QCheckBox(U("Použít i pro rostliny bez zadané sadovnické hodnoty"), pHlavni);
    l->addWidget(eZobrazit);
    l->addWidget(eZobrazitIProNezadanyStupen);
    Grid = new QTableWidget(tSadHodnotyObj::kPocet, 4, pHlavni);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels({U("Stupeň"), U("Barva"), QStringLiteral("1:100"), QStringLiteral("1:200")});
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(18);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 18 * 12 + 8 = 224 pixels: ten grade rows of 18 take 180, and the rest is left for the header
    // and the frame.
    Grid->setMinimumSize(380, 18 * 12 + 8);
    // The cells are painted from PracovniHodnoty by row and column, not from the texts of the
    // items, so a new column needs a case in KresliBunku as well as in ObnovGrid.
    Grid->setItemDelegate(new tBunkyMrizky(Grid, true, [this](QPainter& p, const QRect& r, const QModelIndex& i) {
        KresliBunku(p, r, i.row(), i.column());
    }));
    l->addWidget(Grid);

    auto* upravit = new QPushButton(U("&Upravit"), pDolni);
    auto* tovarni = new QPushButton(U("&Tovární nastavení"), pDolni);
    // Positions 0 and 1 put the two buttons in front of whatever the base class has already placed
    // in the bottom row.
    fDolniLayout->insertWidget(0, upravit);
    fDolniLayout->insertWidget(1, tovarni);
    // Each command is one action shared by its button, its shortcut and the grid's menu. Adding it
    // to the dialog lets the shortcut work wherever the focus is; adding it to Grid puts it in the
    // context menu, which ActionsContextMenu builds from the widget's actions.
    auto* aUpravit = new QAction(U("&Upravit"), this);
    aUpravit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    auto* aTovarni = new QAction(U("&Tovární nastavení"), this);
    aTovarni->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    addAction(aUpravit);
    addAction(aTovarni);
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    Grid->addAction(aUpravit);
    Grid->addAction(aTovarni);
    connect(aUpravit, &QAction::triggered, this, Guarded([this] { aUpravitExecute(); }));
    connect(aTovarni, &QAction::triggered, this, Guarded([this] { aTovarniNastaveniExecute(); }));
    connect(upravit, &QPushButton::clicked, aUpravit, &QAction::trigger);
    connect(tovarni, &QPushButton::clicked, aTovarni, &QAction::trigger);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, Guarded([this] { aUpravitExecute(); }));
    connect(eZobrazit, &QCheckBox::toggled, this, [this] { ObnovPovoleni(); });
    NastavPotvrzeni(Guarded([this] { aOkExecute(); }));
}

// Loads the working copy first, since everything below shows its values. With a null project the
// dialog shows the working copy as it stands. aVychozi is the grade index to select; a value out
// of range selects none.
void TSadHodnotyForm::Nastav(tProjekt* aPr, int aVychozi) {
    pr = aPr;
    if (pr) PracovniHodnoty.Assign(&pr->SadHodnotyObj);
    eZobrazit->setChecked(PracovniHodnoty.Zobrazit);
    eZobrazitIProNezadanyStupen->setChecked(PracovniHodnoty.ZobrazitIProNezadanyStupen);
    // Needed besides the toggled signal: setChecked emits nothing when the state does not change,
    // so a box that stays unchecked would leave the second one enabled.
    ObnovPovoleni();
    ObnovGrid();
    if (aVychozi >= 0 && aVychozi < tSadHodnotyObj::kPocet) Grid->selectRow(aVychozi);
}

void TSadHodnotyForm::ObnovPovoleni() { eZobrazitIProNezadanyStupen->setEnabled(eZobrazit->isChecked()); }

void TSadHodnotyForm::KresliBunku(QPainter& p, const QRect& r, int aRadek, int aSloupec) const {
    if (aRadek < 0 || aRadek >= tSadHodnotyObj::kPocet) return;
    const tCaraBgra& c = PracovniHodnoty.BarvyCary[aRadek];
    const QFontMetrics m = p.fontMetrics();
    switch (aSloupec) {
        case 0: {
            const QString t = TextSadHodnoty(aRadek);
            // QRect::right() is the last pixel inside, so right() + 1 is the true edge and the
            // text ends 2 pixels before it. In a cell from 0 to 59, a text 20 wide starts at 60 -
            // 2 - 20 = 38. drawText takes the baseline, hence the ascent added to the centred top.
            p.drawText(QPoint(r.right() + 1 - 2 - m.horizontalAdvance(t),
                              r.top() + (r.height() - m.height()) / 2 + m.ascent()),
                       t);
            break;
        }
        case 1: {
            // the swatch sits on the window colour whatever the row's state
            const QColor okno = Grid->palette().color(QPalette::Base);
            p.fillRect(r, okno);
            // The pen has the window colour, so the outline melts into the background and only the
            // fill shows. In a cell of 60 by 18 the adjusted rectangle is 53 by 13, and inside its
            // outline 52 by 12 pixels of colour remain.
            p.setPen(okno);
            // The top byte is the alpha; it is set to full so that the swatch shows the plain
            // colour even when the stored one is transparent.
            p.setBrush(BgraToQColor(c.BarvaBgra | 0xFF000000u));
            p.drawRect(r.adjusted(3, 2, -4, -3));
            break;
        }
        // Columns 2 and 3 show the same thickness setting for the scales 1:100 and 1:200.
        default:
            p.drawText(QPoint(r.left() + 2, r.top() + 2 + m.ascent()),
                       LineWidthText(c.Tloustka, aSloupec == 2 ? 100 : 200));
    }
}

void TSadHodnotyForm::ObnovGrid() {
    for (int r = 0; r < tSadHodnotyObj::kPocet; ++r) {
        const tCaraBgra& c = PracovniHodnoty.BarvyCary[r];
        // Creates the item on the first pass and reuses it later, so refreshing neither rebuilds
        // the rows nor loses the selection. It returns the item so that the caller can go on
        // setting it up.
        auto bunka = [&](int aSloupec, const QString& aText) {
            auto* i = Grid->item(r, aSloupec);
            if (!i) Grid->setItem(r, aSloupec, i = new QTableWidgetItem);
            i->setText(aText);
            return i;
        };
        bunka(0, TextSadHodnoty(r))->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bunka(1, QString());
        bunka(2, LineWidthText(c.Tloustka, 100));
        bunka(3, LineWidthText(c.Tloustka, 200));
    }
}

// The line dialog gets a pointer to the row of the working copy, so an edit accepted there is
// still dropped if this dialog is cancelled. The three false flags rule out taking values from the
// layer or the category, and the line type scale. currentRow() is -1 when no row is current; then
// only the focus returns to the grid.
void TSadHodnotyForm::aUpravitExecute() {
    const int r = Grid->currentRow();
    if (r >= 0 && r < tSadHodnotyObj::kPocet) {
        TNastaveniCaryForm f(this);
        f.Nastav(&PracovniHodnoty.BarvyCary[r], false, false, false);
        if (f.exec() == QDialog::Accepted) ObnovGrid();
    }
    Grid->setFocus();
}

// Resets the working copy only, so the project changes no sooner than on OK. The check boxes keep
// their state, and OK writes that state over whatever the reset left in the copy.
void TSadHodnotyForm::aTovarniNastaveniExecute() {
    PracovniHodnoty.Nuluj(true);
    ObnovGrid();
}

void TSadHodnotyForm::aOkExecute() {
    // The check boxes are not tracked while the dialog is open, so they must be read into the copy
    // before it is assigned to the project.
    PracovniHodnoty.Zobrazit = eZobrazit->isChecked();
    PracovniHodnoty.ZobrazitIProNezadanyStupen = eZobrazitIProNezadanyStupen->isChecked();
    if (pr) pr->SadHodnotyObj.Assign(&PracovniHodnoty);
    accept();
}

// ---- standard plant symbols ----

QString KategorieStdZnacky(int aIndex) {
    static const char* const kKategorie[TZnackyStandardniForm::kPocet] = {
        "Jehličnan, strom, stávající", "Jehličnan, strom, nový", "Jehličnan, keř, stávající", "Jehličnan, keř, nový",
        "Listnáč, strom, stávající",   "Listnáč, strom, nový",   "Listnáč, keř, stávající",   "Listnáč, keř, nový",
        "Popínavka, stávající",        "Popínavka, nová"};
    return aIndex >= 0 && aIndex < TZnackyStandardniForm::kPocet ? U(kKategorie[aIndex]) : QString();
}

namespace {

/// The preview of one entry's symbol; a click chooses another.
class tNahledStdZnacky : public QWidget {
public:
    tNahledStdZnacky(const int16_t& aId, std::function<void()> aKlik, QWidget* parent)
        : QWidget(parent), fId(aId), fKlik(std::move(aKlik)) {
        setFixedSize(56, 56);
        // Qt then does not clear the background, so every path through paintEvent has to cover the
        // whole box.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Id 0 means the built-in symbol, which has no picture here. An id no longer found in the
        // library is shown the same way, as an empty box.
        tZnacka* z = fId != 0 ? UzivatelskeZnacky().NajdiZnacku(fId) : nullptr;
        if (!z) {
            p.fillRect(rect(), palette().color(QPalette::Button));
            Ramecek(p);
            return;
        }
        const qreal dpr = devicePixelRatioF();
        // The image has the size in device pixels, 56 * 1.5 = 84 at a scale of 150 %, so that the
        // symbol stays sharp.
        QImage obraz(QSize(int(width() * dpr), int(height() * dpr)), QImage::Format_ARGB32_Premultiplied);
        obraz.fill(Qt::white);
        tSrafovaniVPudoryseObj vypln;
        vypln.NastavPlnouBarvu(0x8000, 0.5f);
        z->ZobrazProNahled(&obraz, obraz.rect(), 0xFFFFFF, &vypln);
        // Set only after the symbol is drawn, because the drawing above works in the image's own
        // pixels. From here on the image counts as 56 logical units wide and fills the box
        // exactly.
        obraz.setDevicePixelRatio(dpr);
        p.drawImage(QPoint(0, 0), obraz);
        Ramecek(p);
    }
    /// The box's edge, so that an empty box shows where to click.
    void Ramecek(QPainter& p) const {
        p.setPen(palette().color(QPalette::Mid));
        p.setBrush(Qt::NoBrush);
        // An outline drawn by drawRect reaches one pixel beyond the rectangle's width and height;
        // without the -1 the right and bottom edges would fall outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Releasing the button outside the box does not count, so a click can be abandoned by
        // dragging away.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fKlik();
    }

private:
    const int16_t& fId;
    std::function<void()> fKlik;
};

}  // namespace

TZnackyStandardniForm::TZnackyStandardniForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(U("Standardní značky rostlin v projektu"));
    setObjectName(QStringLiteral("TZnackyStandardniForm"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(
        Vysvetleni("Nastavte, jaké uživatelské značky se použijí pro různé kategorie rostlin v tomto "
                   "projektu. Pokud u některé kategorie žádnou značku nevyberete, program použije své "
                   "vestavěné jednoduché značky.",
                   this));
    auto* g = new QGridLayout;
    l->addLayout(g);
    for (int i = 0; i < kPocet; ++i) {
        // Two entries share a pair of grid rows, existing plants on the left and new ones on the
        // right. Entry 5 gets row 4 and column 3: its caption spans columns 3 and 4, its preview
        // lies in row 5, column 3, and the button beside it in column 4.
        const int radek = (i / 2) * 2, sloupec = (i % 2) * 3;
        g->addWidget(new QLabel(KategorieStdZnacky(i), this), radek, sloupec, 1, 2);
        // The index is captured by value, as the loop variable is gone by the time of the click.
        Nahled[i] = new tNahledStdZnacky(Prac[i], Guarded([this, i] { VyberZnacku(i); }), this);
        Nahled[i]->setObjectName(QStringLiteral("Nahled%1").arg(i));
        g->addWidget(Nahled[i], radek + 1, sloupec);
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("×"));
        b->setToolTip(U("Použít vestavěnou značku"));
        b->setObjectName(QStringLiteral("bVestavena%1").arg(i));
        bVestavena[i] = b;
        connect(b, &QToolButton::clicked, this, [this, i] { PouzijVestavenou(i); });
        g->addWidget(b, radek + 1, sloupec + 1, Qt::AlignLeft | Qt::AlignTop);
    }
    // Column 2 is empty and serves as the gap between the two halves.
    g->setColumnMinimumWidth(2, 24);
    auto* tlacitka = new QDialogButtonBox(this);
    auto* ok = tlacitka->addButton(U("&OK"), QDialogButtonBox::AcceptRole);
    tlacitka->addButton(U("Storno"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    ok->setFocus();
    l->addWidget(tlacitka);
    connect(tlacitka, &QDialogButtonBox::accepted, this, Guarded([this] { aOkExecute(); }));
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TZnackyStandardniForm::Nastav(tProjekt* aPr) {
    Pr = aPr;
    // Copies into the existing elements of Prac, so the references held by the previews stay
    // valid. The copy runs in both directions, here and in aOkExecute, so the two arrays must have
    // the same length.
    if (Pr) std::copy(Pr->Vykres.StdZnacky.begin(), Pr->Vykres.StdZnacky.end(), Prac.begin());
    for (QWidget* n : Nahled) n->update();
}

void TZnackyStandardniForm::VyberZnacku(int aIndex) {
    if (aIndex < 0 || aIndex >= kPocet) return;
    // The chooser works on a local id, so leaving it without a choice keeps the entry as it was.
    int16_t id = Prac[size_t(aIndex)];
    bool zmeneno = false;
    const bool vybrano = VyberUzivatelskouZnacku(this, id, &zmeneno);
    // the plants drawn with a changed or removed symbol show it at once
    if (zmeneno && Pr) Pr->PrekresliVsechny();
    if (zmeneno)
        for (QWidget* n : Nahled) n->update();
    if (!vybrano) return;
    Prac[size_t(aIndex)] = id;
    Nahled[size_t(aIndex)]->update();
}

void TZnackyStandardniForm::PouzijVestavenou(int aIndex) {
    if (aIndex < 0 || aIndex >= kPocet) return;
    // 0 is the id that selects the program's built-in symbol.
    Prac[aIndex] = 0;
    Nahled[aIndex]->update();
}

void TZnackyStandardniForm::aOkExecute() {
    // The project gets the whole set of ids at once, here and nowhere else in this dialog.
    if (Pr) std::copy(Prac.begin(), Prac.end(), Pr->Vykres.StdZnacky.begin());
    accept();
}
