/*
 * Shows the user's plant symbols in a grid and lets them be added, copied, edited, described,
 * removed or picked. The grid holds a row and a column, not a symbol; VybranyIndex turns them into
 * an index into the shared library, and ObnovAkce enables the actions from it. Changes go straight
 * into the library, and Zmeneno then flags them for both the library and the caller. After a
 * symbol is added or removed, PrizpusobMrizku must run before the selection is used, as it
 * recalculates the rows and columns. The two functions at the end open the window for managing or
 * for picking.
 */
#include "elements/plants/ui/symbol_library_window.h"


#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/random_generator.h"
#include "document/area_hatching.h"
#include "elements/plants/symbol_library.h"
#include "elements/plants/fractal_symbol.h"
#include "elements/plants/picture_symbol.h"
#include "elements/plants/ui/fractal_symbol_editor.h"
#include "elements/plants/ui/picture_symbol_editor.h"
#include "elements/plants/ui/vector_symbol_editor.h"
#include "elements/plants/vector_symbol.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }

QLabel* Vysvetleni(const char* aText, QWidget* aRodic) {
    auto* l = new QLabel(U(aText), aRodic);
    l->setWordWrap(true);
    l->setIndent(20);
    return l;
}
}  // namespace

// ---- the kind of a new symbol ----

TZnackaVyberTypuForm::TZnackaVyberTypuForm(QWidget* aRodic) : TVzorBezPaneluOkForm(aRodic) {
    setWindowTitle(U("Výběr typu značky"));
    setObjectName(QStringLiteral("TZnackaVyberTypuForm"));
    auto* l = new QVBoxLayout(pHlavni);
    l->addWidget(new QLabel(U("Vyberte, jakou značku chcete vytvořit:"), pHlavni));
    xNormalni = new QRadioButton(U("Kreslená značka"), pHlavni);
    xFraktalni = new QRadioButton(U("&Fraktální značka"), pHlavni);
    xObrazkova = new QRadioButton(U("Obrázek (např. na&skenovaná značka)"), pHlavni);
    xNormalni->setChecked(true);
    l->addWidget(xNormalni);
    l->addWidget(Vysvetleni("Značka se kreslí v jednoduchém editoru, skládá se z čar, křivek a kružnic.", pHlavni));
    l->addWidget(xFraktalni);
    l->addWidget(
        Vysvetleni("Pro vytvoření značky je třeba pouze nastavit několik parametrů, které popisují "
                   "vzhled značky.",
                   pHlavni));
    l->addWidget(xObrazkova);
    l->addWidget(
        Vysvetleni("Formát PNG s průhledností. Na papíře nakreslenou značku je třeba naskenovat a v "
                   "grafickém editoru odstranit podklad (papír), nebo ji vytvořit v grafickém editoru.",
                   pHlavni));
    // The buttons would handle a double-click themselves; the filter lets the form see it first.
    for (QRadioButton* b : {xNormalni, xFraktalni, xObrazkova}) b->installEventFilter(this);
    NastavPotvrzeni([this] { aOkExecute(); });
    setMinimumWidth(460);
}

bool TZnackaVyberTypuForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
    if (aUdalost->type() == QEvent::MouseButtonDblClick) {
        if (auto* b = qobject_cast<QRadioButton*>(aObjekt)) {
            // Checked explicitly, because aOkExecute reads the choice from the buttons and this
            // event is not passed on to them.
            b->setChecked(true);
            aOkExecute();
            return true;
        }
    }
    return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}

void TZnackaVyberTypuForm::aOkExecute() {
    // Set before accept, as the caller reads vyb_typ once exec has returned. The drawn kind is
    // what remains when neither of the other two is checked.
    vyb_typ = xFraktalni->isChecked()   ? tTypZnacky::zn_Fraktalni
              : xObrazkova->isChecked() ? tTypZnacky::zn_Obrazkova
                                        : tTypZnacky::zn_Normalni;
    accept();
}

// ---- the description of a symbol ----

TZnackaPopisForm::TZnackaPopisForm(QWidget* aRodic) : TVzorBezPaneluOkForm(aRodic) {
    setWindowTitle(U("Popis uživatelské značky"));
    setObjectName(QStringLiteral("TZnackaPopisForm"));
    auto* l = new QVBoxLayout(pHlavni);
    eNazev = new QLineEdit(pHlavni);
    auto* nazev = new QLabel(U("&Název značky:"), pHlavni);
    nazev->setBuddy(eNazev);
    l->addWidget(nazev);
    l->addWidget(eNazev);
    auto* pro = new QGroupBox(U("Nabízet tuto značku pro:"), pHlavni);
    auto* pl = new QVBoxLayout(pro);
    xJehlicnany = new QCheckBox(U("jehličnany"), pro);
    xListnace = new QCheckBox(U("listnáče"), pro);
    xStromy = new QCheckBox(U("stromy"), pro);
    xKere = new QCheckBox(U("keře"), pro);
    xPopinave = new QCheckBox(U("popínavé dřeviny"), pro);
    for (QCheckBox* c : {xJehlicnany, xListnace, xStromy, xKere, xPopinave}) pl->addWidget(c);
    l->addWidget(pro);
    xKotovatDovnitr = new QCheckBox(U("Psát číslo rostliny i dovnitř značky"), pHlavni);
    xZobrazitStred = new QCheckBox(U("Zobrazovat střed značky (kmen)"), pHlavni);
    l->addWidget(xKotovatDovnitr);
    l->addWidget(xZobrazitStred);
    NastavPotvrzeni([this] { aOkExecute(); });
    setMinimumWidth(380);
}

// Keeps a pointer without owning the symbol, which must outlive the dialog. The symbol changes in
// aOkExecute alone, so cancelling leaves it as it was.
void TZnackaPopisForm::NASTAV(tZnacka* aZn) {
    fZn = aZn;
    if (!fZn) return;
    eNazev->setText(fZn->Popis);
    xJehlicnany->setChecked(fZn->VhodnaPro & tVhodnaPro::Jehlicnany);
    xListnace->setChecked(fZn->VhodnaPro & tVhodnaPro::Listnace);
    xStromy->setChecked(fZn->VhodnaPro & tVhodnaPro::Stromy);
    xKere->setChecked(fZn->VhodnaPro & tVhodnaPro::Kere);
    xPopinave->setChecked(fZn->VhodnaPro & tVhodnaPro::Popinave);
    xKotovatDovnitr->setChecked(fZn->KotovatDovnitr);
    xZobrazitStred->setChecked(fZn->ZobrazitStred);
}

void TZnackaPopisForm::aOkExecute() {
    if (fZn) {
        fZn->Popis = eNazev->text();
        // The flags are rebuilt from zero out of the five boxes, so a new suitability flag needs a
        // box both here and in NASTAV, or it would be cleared on OK.
        uint16_t v = 0;
        if (xJehlicnany->isChecked()) v |= tVhodnaPro::Jehlicnany;
        if (xListnace->isChecked()) v |= tVhodnaPro::Listnace;
        if (xStromy->isChecked()) v |= tVhodnaPro::Stromy;
        if (xKere->isChecked()) v |= tVhodnaPro::Kere;
        if (xPopinave->isChecked()) v |= tVhodnaPro::Popinave;
        fZn->VhodnaPro = v;
        fZn->KotovatDovnitr = xKotovatDovnitr->isChecked();
        fZn->ZobrazitStred = xZobrazitStred->isChecked();
    }
    accept();
}

// ---- the grid ----

tMrizkaZnacek::tMrizkaZnacek(TZnackyForm* aForm) : QWidget(aForm), fForm(aForm) {
    setObjectName(QStringLiteral("Grid"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A right-click shows the actions that the window adds to this widget as a menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

int tMrizkaZnacek::VybranyIndex() const {
    const int i = Radek * Sloupcu + Sloupec;
    // An empty library gives -1, because even row 0, column 0 then has no symbol behind it.
    return i >= 0 && i < int(UzivatelskeZnacky().size()) ? i : -1;
}

QRect tMrizkaZnacek::Bunka(int aIndex) const {
    // Cells are laid out row by row with a line's width between them: with 5 columns, index 7 is
    // column 2 of row 1.
    return QRect((aIndex % Sloupcu) * (kBunka + kCara), (aIndex / Sloupcu) * (kBunka + kCara), kBunka, kBunka);
}

void tMrizkaZnacek::KresliBunku(QPainter& p, int aIndex) {
    const QRect r = Bunka(aIndex);
    // Compared by position and not through VybranyIndex, so the selected cell is tinted even when
    // the library is empty.
    const bool vybrana = aIndex == Radek * Sloupcu + Sloupec;
    QColor pozadi(Qt::white);
    if (vybrana) {
        const QColor h = palette().color(QPalette::Highlight);
        // Forty percent of the highlight colour over white: a channel of 0 becomes 153 and one of
        // 100 becomes 193, light enough for the symbol to stand out.
        pozadi = QColor((h.red() * 40 + 255 * 60) / 100, (h.green() * 40 + 255 * 60) / 100,
                        (h.blue() * 40 + 255 * 60) / 100);
    }
    // The last row may reach past the end of the library; those cells get the plain background.
    tZnacka* z = aIndex < int(UzivatelskeZnacky().size()) ? UzivatelskeZnacky()[size_t(aIndex)].get() : nullptr;
    if (!z) {
        p.fillRect(r, pozadi);
        return;
    }
    // drawn at the screen's pixel density, one unit a pixel, the origin in the cell's centre
    const qreal dpr = devicePixelRatioF();
    QImage obraz(QSize(int(r.width() * dpr), int(r.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
    {
        // The inner block ends the canvas's life before the image it draws into is handed to the
        // painter.
        tPlatno kde;
        kde.PripravProPainter(&obraz, obraz.rect(), true, true);
        tUniCanvas& c = *kde.UniCanvas;
        c.BeginDraw();
        // The colour is put together with red in the lowest byte, the order TColor uses, and then
        // converted for the canvas.
        c.Clear(ColorToBgra(TColor(pozadi.red() | (pozadi.green() << 8) | (pozadi.blue() << 16))));
        c.XXPen.SetColor(0x008000);
        c.Brush.SetColor(0x008000);
        tSrafovaniVPudoryseObj vypln;
        vypln.NastavPlnouBarvu(0x8000, 0.5f);
        try {
            // A fixed seed makes a symbol that uses random numbers look the same at every repaint
            // instead of flickering between shapes.
            tRandomSeedScope seed(0);
            // A radius of 0.45 of the cell leaves a margin of a twentieth on each side. It is
            // multiplied by the pixel density because the image is measured in device pixels.
            z->Zobraz(kde, 0, 0, std::lround(0.45 * kBunka) * dpr, true, true, &vypln, true, 0);
        } catch (...) {
            // BeginDraw has to be matched by EndDraw even when drawing throws; the exception then
            // goes on.
            c.EndDraw();
            throw;
        }
        c.EndDraw();
    }
    // Set after drawing, so that the painter shrinks the image to the cell's size; at a density of
    // 2 it would otherwise cover twice the width and height.
    obraz.setDevicePixelRatio(dpr);
    p.drawImage(r.topLeft(), obraz);
}

void tMrizkaZnacek::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // The fill shows through between the cells as the grid lines. It also covers the whole exposed
    // area, which the opaque-paint attribute requires.
    p.fillRect(e->rect(), palette().color(QPalette::Mid));
    for (int i = 0; i < Radku * Sloupcu; ++i)
        if (Bunka(i).intersects(e->rect())) KresliBunku(p, i);
}

void tMrizkaZnacek::Vyber(int aRadek, int aSloupec) {
    const int i = aRadek * Sloupcu + aSloupec;
    // a cell without a symbol cannot be selected
    if (aRadek < 0 || aSloupec < 0 || aSloupec >= Sloupcu || i >= int(UzivatelskeZnacky().size())) return;
    Radek = aRadek;
    Sloupec = aSloupec;
    update();
    fForm->ObnovAkce();
    // Inside a scroll area the direct parent is the viewport and the area is one level higher.
    // Without one, scrolling is skipped.
    if (auto* s = qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
        s->ensureVisible(Bunka(i).center().x(), Bunka(i).center().y(), kBunka / 2, kBunka / 2);
}

void tMrizkaZnacek::mousePressEvent(QMouseEvent* e) {
    setFocus();
    const QPoint b = e->position().toPoint();
    // Dividing by the cell plus its line counts a click on a line as the cell to its left or above
    // it.
    Vyber(b.y() / (kBunka + kCara), b.x() / (kBunka + kCara));
    QWidget::mousePressEvent(e);
}

void tMrizkaZnacek::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Selects the cell first, since the actions below work on the selection. Picking takes
    // precedence when it is offered; otherwise the symbol is opened for editing.
    mousePressEvent(e);
    if (fForm->aPouzit->isVisible() && fForm->aPouzit->isEnabled())
        fForm->aPouzit->trigger();
    else if (fForm->aUpravit->isEnabled())
        fForm->aUpravit->trigger();
}

void tMrizkaZnacek::keyPressEvent(QKeyEvent* e) {
    int r = Radek, s = Sloupec;
    switch (e->key()) {
        // The target is not limited here: Vyber ignores a position outside the grid, so an arrow
        // key at the edge does nothing.
        case Qt::Key_Left: --s; break;
        case Qt::Key_Right: ++s; break;
        case Qt::Key_Up: --r; break;
        case Qt::Key_Down: ++r; break;
        case Qt::Key_Home: r = s = 0; break;
        default: QWidget::keyPressEvent(e); return;
    }
    Vyber(r, s);
}

// ---- the window ----

TZnackyForm::TZnackyForm(QWidget* aRodic) : QDialog(aRodic) {
    setWindowTitle(U("Uživatelské značky dřevin"));
    setObjectName(QStringLiteral("TZnackyForm"));
    auto* l = new QVBoxLayout(this);
    Grid = new tMrizkaZnacek(this);
    Svitek = new QScrollArea(this);
    Svitek->setWidget(Grid);
    Svitek->setWidgetResizable(false);
    Svitek->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A permanently visible bar keeps the viewport width constant. The column count comes from
    // that width, so a bar that came and went could change the layout.
    Svitek->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->addWidget(Svitek, 1);
    ePopis = new QLabel(this);
    ePopis->setObjectName(QStringLiteral("ePopis"));
    l->addWidget(ePopis);

    // Creates an action, registers its shortcut on the window and routes the trigger through
    // Guarded to a member function, so that menu, button and key share one handler.
    auto akce = [this](const char* aJmeno, const char* aText, const char* aNapoveda, QKeySequence aKlavesa,
                       void (TZnackyForm::*aObsluha)()) {
        auto* a = new QAction(U(aText), this);
        a->setObjectName(QString::fromLatin1(aJmeno));
        if (aNapoveda) a->setToolTip(U(aNapoveda));
        if (!aKlavesa.isEmpty()) a->setShortcut(aKlavesa);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, Guarded([this, aObsluha] { (this->*aObsluha)(); }));
        return a;
    };
    aPridat = akce("aPridat", "&Přidat", "Přidat položku", QKeySequence(Qt::Key_Insert), &TZnackyForm::aPridatExecute);
    aPridatKopii = akce("aPridatKopii", "Přidat kopii", "Přidat kopii vybrané značky",
                        QKeySequence(Qt::SHIFT | Qt::Key_Insert), &TZnackyForm::aPridatKopiiExecute);
    aUpravit =
        akce("aUpravit", "&Upravit", nullptr, QKeySequence(Qt::CTRL | Qt::Key_Return), &TZnackyForm::aUpravitExecute);
    aOdstranit =
        akce("aOdstranit", "O&dstranit", nullptr, QKeySequence(Qt::Key_Delete), &TZnackyForm::aOdstranitExecute);
    aPopis = akce("aPopis", "Vlastnosti značky...",
                  "Vlastnosti značky - zobrazení středového symbolu, pro jaké rostliny se používá apod.",
                  QKeySequence(), &TZnackyForm::aPopisExecute);
    aPouzit = akce("aPouzit", "&Použít", nullptr, QKeySequence(), &TZnackyForm::aPouzitExecute);
    aZavrit = akce("aZavrit", "Zavřít", nullptr, QKeySequence(), &TZnackyForm::reject);

    // the grid's popup menu
    auto* oddelovac1 = new QAction(this);
    oddelovac1->setSeparator(true);
    auto* oddelovac2 = new QAction(this);
    oddelovac2->setSeparator(true);
    Grid->addActions({aPopis, oddelovac1, aPridat, aPridatKopii, aUpravit, oddelovac2, aOdstranit});

    auto* tlacitka = new QHBoxLayout;
    for (QAction* a : {aPridat, aPridatKopii, aUpravit, aOdstranit, aPopis}) {
        auto* b = new QPushButton(a->text(), this);
        b->setToolTip(a->toolTip());
        // Dialog buttons react to Enter by default. Turning that off for all but the Použít button
        // keeps Enter from adding or removing a symbol.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        tlacitka->addWidget(b);
    }
    tlacitka->addStretch(1);
    auto* pouzit = new QPushButton(aPouzit->text(), this);
    pouzit->setObjectName(QStringLiteral("btnPouzit"));
    connect(pouzit, &QPushButton::clicked, aPouzit, &QAction::trigger);
    connect(aPouzit, &QAction::changed, pouzit, [this, pouzit] {
        pouzit->setEnabled(aPouzit->isEnabled());
        pouzit->setVisible(aPouzit->isVisible());
    });
    auto* zavrit = new QPushButton(aZavrit->text(), this);
    zavrit->setAutoDefault(false);
    connect(zavrit, &QPushButton::clicked, aZavrit, &QAction::trigger);
    tlacitka->addWidget(pouzit);
    tlacitka->addWidget(zavrit);
    l->addLayout(tlacitka);
    resize(6 * (tMrizkaZnacek::kBunka + tMrizkaZnacek::kCara) + 40, 480);
    // Runs after the buttons are connected, because they take their first enabled and visible
    // state from the change signals it causes.
    ObnovAkce();
}

// Only remembers the request, as the column count is not known until the window is shown. It must
// be called before exec; showEvent then finds the symbol.
void TZnackyForm::Vyber(int16_t LastID) {
    ChceID = LastID;
    Vybira = true;
}

void TZnackyForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    ProvedenaZmena = false;
    // Must precede the search below, which turns an index into a row and column using the new
    // column count.
    PrizpusobMrizku();
    // Zero and negative ids stand for no library symbol, so nothing is preselected for them.
    if (ChceID > 0) {
        const tZnacky& zn = UzivatelskeZnacky();
        for (int i = int(zn.size()) - 1; i >= 0; --i)
            if (zn[size_t(i)] && zn[size_t(i)]->id == ChceID) {
                Grid->Radek = i / Grid->Sloupcu;
                Grid->Sloupec = i % Grid->Sloupcu;
                Svitek->ensureVisible(Grid->Bunka(i).center().x(), Grid->Bunka(i).center().y(), 50, 50);
                break;
            }
        // Cleared so that a later showing keeps the user's own selection.
        ChceID = 0;
    }
    ObnovAkce();
    Grid->update();
    Grid->setFocus();
}

void TZnackyForm::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // Picking mode lasts for one showing and has to be asked for again through Vyber.
    Vybira = false;
    ObnovAkce();
}

void TZnackyForm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    PrizpusobMrizku();
}

void TZnackyForm::PrizpusobMrizku() {
    constexpr int bunka = tMrizkaZnacek::kBunka, cara = tMrizkaZnacek::kCara;
    const int pocet = int(UzivatelskeZnacky().size());
    // The last column needs no line after it, so one line's width is added before dividing. A very
    // narrow window still gets one column.
    const int C = std::max((Svitek->viewport()->width() + cara) / (cara + bunka), 1);
    // The index is taken with the old column count before that changes, so the same symbol stays
    // selected: index 7 moves from row 1, column 2 of 5 columns to row 1, column 3 of 4.
    const int stary = Grid->Radek * Grid->Sloupcu + Grid->Sloupec;
    if (pocet < C * (Grid->Radek + 1) && C != Grid->Sloupcu) Grid->Radek = 0;
    const int stareSloupce = Grid->Sloupcu;
    Grid->Sloupcu = C;
    // Rounds up: 13 symbols in 5 columns need 3 rows. An empty library still gets one row to draw.
    Grid->Radku = std::max(1, (pocet - 1) / C + 1);
    if (C != stareSloupce && stary >= 0) {
        Grid->Sloupec = stary % C;
        Grid->Radek = stary / C;
    }
    if (Grid->Radek * C + Grid->Sloupec >= pocet) {
        // the selection fell off the end (a removal): the last symbol
        const int posledni = std::max(pocet - 1, 0);
        Grid->Radek = posledni / C;
        Grid->Sloupec = posledni % C;
    }
    // The scroll area does not resize its widget, so the grid sets its own size and the scroll
    // range follows from it.
    Grid->setFixedSize(C * (bunka + cara), Grid->Radku * (bunka + cara));
    ObnovAkce();
    Grid->update();
}

void TZnackyForm::ObnovAkce() {
    const int i = Grid->VybranyIndex();
    const bool je = i >= 0;
    aPridatKopii->setEnabled(je);
    aUpravit->setEnabled(je);
    aOdstranit->setEnabled(je);
    aPopis->setEnabled(je);
    aPouzit->setVisible(Vybira);
    // Using a symbol makes sense only while a caller waits in exec for the result, hence the modal
    // test.
    aPouzit->setEnabled(Vybira && isModal() && je);
    ePopis->setText(je && UzivatelskeZnacky()[size_t(i)] ? UzivatelskeZnacky()[size_t(i)]->Popis : QString());
}

void TZnackyForm::Zmeneno() {
    // Two separate records: one tells the caller of this window that something changed, the other
    // marks the library itself as changed.
    ProvedenaZmena = true;
    UzivatelskeZnacky().fZmenen = true;
    Grid->update();
    ObnovAkce();
}

// Lists the kinds that UpravZnacku has an editor for; a new kind has to be added in both places.
bool JeEditorZnacky(tTypZnacky aTyp) {
    return aTyp == tTypZnacky::zn_Normalni || aTyp == tTypZnacky::zn_Fraktalni || aTyp == tTypZnacky::zn_Obrazkova;
}

bool TZnackyForm::UpravZnacku(tZnacka& aZnacka) {
    if (auto* n = dynamic_cast<tNormalniZnacka*>(&aZnacka)) {
        // Each editor is created at first use and kept as a child of this window, so later edits
        // reuse it with another symbol.
        if (!fNorm) fNorm = new TZnackaNormForm(this);
        fNorm->Nastav(n);
        return fNorm->exec() == QDialog::Accepted;
    }
    if (auto* f = dynamic_cast<tFraktalniZnacka*>(&aZnacka)) {
        if (!fFrakt) fFrakt = new TZnackaFraktForm(this);
        fFrakt->Nastav(f);
        return fFrakt->exec() == QDialog::Accepted;
    }
    if (auto* o = dynamic_cast<tObrazkovaZnacka*>(&aZnacka)) {
        if (!fObrazkova) fObrazkova = new TZnackaObrazkovaForm(this);
        fObrazkova->Nastav(o);
        return fObrazkova->exec() == QDialog::Accepted;
    }
    ShowNotAvailable();
    return false;
}

// Takes ownership of a finished or empty symbol and asks for its description, then its drawing.
// Cancelling either dialog destroys it, and the library is untouched because the symbol moves
// there last.
void TZnackyForm::Pridej(std::unique_ptr<tZnacka> PomZn, bool) {
    TZnackaPopisForm popis(this);
    popis.NASTAV(PomZn.get());
    if (popis.exec() != QDialog::Accepted) return;
    if (!JeEditorZnacky(PomZn->TypZnacky())) {
        ShowNotAvailable();
        return;
    }
    if (!UpravZnacku(*PomZn)) return;
    UzivatelskeZnacky().PridejNovou(std::move(PomZn));
    PrizpusobMrizku();
    const int posledni = int(UzivatelskeZnacky().size()) - 1;
    // The new symbol is selected as the last one: with 13 symbols in 5 columns, index 12 is row 2,
    // column 2.
    Grid->Radek = posledni / Grid->Sloupcu;
    Grid->Sloupec = posledni % Grid->Sloupcu;
    Zmeneno();
}

void TZnackyForm::aPridatExecute() {
    TZnackaVyberTypuForm typ(this);
    if (typ.exec() != QDialog::Accepted) return;
    // without the kind's editor the new symbol could only stay empty
    if (!JeEditorZnacky(typ.vyb_typ)) {
        ShowNotAvailable();
        return;
    }
    Pridej(VytvorZnacku(typ.vyb_typ), false);
}

void TZnackyForm::aPridatKopiiExecute() {
    const int i = Grid->VybranyIndex();
    // With nothing to copy, this falls back to adding a new symbol.
    if (i < 0) {
        aPridatExecute();
        return;
    }
    const tZnacka& vzor = *UzivatelskeZnacky()[size_t(i)];
    if (!JeEditorZnacky(vzor.TypZnacky())) {
        ShowNotAvailable();
        return;
    }
    // The copy is created as the same kind as its source before the contents are copied over.
    // Pridej then edits the copy, so the source is not affected by the dialogs.
    std::unique_ptr<tZnacka> kopie = VytvorZnacku(vzor.TypZnacky());
    if (!kopie) return;
    kopie->CopyFrom(vzor);
    Pridej(std::move(kopie), true);
}

void TZnackyForm::aUpravitExecute() {
    const int i = Grid->VybranyIndex();
    if (i < 0) return;
    if (!JeEditorZnacky(UzivatelskeZnacky()[size_t(i)]->TypZnacky())) {
        ShowNotAvailable();
        return;
    }
    // The symbol in the library is edited in place; a cancelled editor does not mark the library
    // as changed.
    if (UpravZnacku(*UzivatelskeZnacky()[size_t(i)])) Zmeneno();
}

void TZnackyForm::aPopisExecute() {
    const int i = Grid->VybranyIndex();
    if (i < 0) return;
    TZnackaPopisForm popis(this);
    popis.NASTAV(UzivatelskeZnacky()[size_t(i)].get());
    if (popis.exec() == QDialog::Accepted) Zmeneno();
}

void TZnackyForm::aOdstranitExecute() {
    const int i = Grid->VybranyIndex();
    if (i < 0) return;
    const QString otazka =
        U("Opravdu chcete trvale odstranit vybranou značku (popis: %1)?\n\nPokud tato značka již byla použita v "
          "nějakém projektu, bude nahrazena standardní značkou.")
            .arg(UzivatelskeZnacky()[size_t(i)]->Popis);
    // Only Yes, which is 1, removes the symbol.
    if (AskYesNoCancel(otazka) != 1) return;
    UzivatelskeZnacky().Odstran(size_t(i));
    // Comes before Zmeneno so that a selection on the removed last symbol moves to the new last
    // one before the actions and the description are refreshed.
    PrizpusobMrizku();
    Zmeneno();
}

void TZnackyForm::aPouzitExecute() {
    const int i = Grid->VybranyIndex();
    if (!Vybira || i < 0) return;
    // The id is returned and not the index, since indexes shift when a symbol is removed.
    vyb_ID = UzivatelskeZnacky()[size_t(i)]->id;
    accept();
}

bool UkazUzivatelskeZnacky(QWidget* aRodic) {
    TZnackyForm f(aRodic);
    f.exec();
    // How the window was closed does not matter: changes are made in the library at once, so
    // closing does not take them back.
    return f.ProvedenaZmena;
}

bool VyberUzivatelskouZnacku(QWidget* aRodic, int16_t& aID, bool* aZmeneno) {
    TZnackyForm f(aRodic);
    f.Vyber(aID);
    const bool ok = f.exec() == QDialog::Accepted;
    // Reported even when the choice is cancelled, because the user may have edited symbols before
    // closing. The caller may pass null if it does not need this.
    if (aZmeneno) *aZmeneno = f.ProvedenaZmena;
    // On cancel aID keeps the symbol it came in with, which was also the one preselected.
    if (!ok) return false;
    aID = int16_t(f.vyb_ID);
    return true;
}
