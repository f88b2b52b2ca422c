/*
 * Lets the user pick a colour from palette grids, a two-dimensional picker, channel strips, number
 * boxes or recently used colours. The three RGB boxes hold the current colour, NastaveneHsvPresne
 * its unrounded HSV form and AktBarva the marked palette index. Input goes through NastavRgb,
 * NastavHsv or SelectPaletteIndex, which bring these into step and repaint. Programove silences
 * the control handlers while code sets the values, and Pripraveno holds them back until the dialog
 * is shown. A VyberBarvu call stores the address of its target, aOKExecute writes there, and done
 * clears the address.
 */
#include "core/ui/colour_chooser.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "core/palette.h"
#include "core/used_colours.h"

namespace {

constexpr int kCara = 1;  // grid line width

QColor Q(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Halves go to the even neighbour in the default rounding mode: 127.5 gives 128, 2.5 gives 2.
int Zaokrouhli(double v) { return int(std::nearbyint(v)); }

/// Interpolates a row of pixels from left to right in integers.
void RadekPrechodu(QRgb* radek, int w, TColor vlevo, TColor vpravo) {
    // w is the last pixel index, not the count: w + 1 pixels are written and w must be at least 1.
    // Adding w / 2 rounds the quotient; from 0 to 255 with w = 4 the middle pixel is (510 + 2) / 4
    // = 128.
    const int lr = RedOf(vlevo), lg = GreenOf(vlevo), lb = BlueOf(vlevo);
    const int dr = RedOf(vpravo) - lr, dg = GreenOf(vpravo) - lg, db = BlueOf(vpravo) - lb;
    for (int x = 0; x <= w; ++x)
        radek[x] = qRgb(lr + (dr * x + w / 2) / w, lg + (dg * x + w / 2) / w, lb + (db * x + w / 2) / w);
}

}  // namespace

// ---- grids ----

tMyDrawGrid::tMyDrawGrid(TVyberBarvyForm& aForm, int aSloupcu, int aRadku, int aBunka, int aPrvniIndex,
                         QWidget* parent)
    : QWidget(parent), Sloupcu(aSloupcu), Radku(aRadku), VelikostBunky(aBunka), PrvniIndex(aPrvniIndex),
      fForm(aForm) {
    setFixedSize(sizeHint());
    // paintEvent fills the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

QSize tMyDrawGrid::sizeHint() const {
    // One line more than there are cells in each direction: 8 columns of 25 pixels take 200 + 9 =
    // 209.
    return {Sloupcu * VelikostBunky + kCara * (Sloupcu + 1), Radku * VelikostBunky + kCara * (Radku + 1)};
}

QRect tMyDrawGrid::Bunka(int s, int r) const {
    return {kCara + s * (VelikostBunky + kCara), kCara + r * (VelikostBunky + kCara), VelikostBunky, VelikostBunky};
}

// Cells are numbered row by row from PrvniIndex. In the 36-column cube, column 3 of row 2 is 16 +
// 72 + 3 = 91. Positions outside the grid give -1.
int tMyDrawGrid::IndexBunky(int s, int r) const {
    if (s < 0 || r < 0 || s >= Sloupcu || r >= Radku) return -1;
    return PrvniIndex + r * Sloupcu + s;
}

bool tMyDrawGrid::NastavDleBarvy(int aIndex) {
    const int k = aIndex - PrvniIndex;
    // Checking the row is enough, since the remainder is always a valid column. A foreign index
    // leaves the current cell as it was; in the grey grid 240 gives k = 8, row 0, column 8.
    if (k < 0 || k / Sloupcu >= Radku) return false;
    AktRadek = k / Sloupcu;
    AktSloupec = k % Sloupcu;
    update();
    return true;
}

bool tMyDrawGrid::BunkaZBodu(QPoint p, int& s, int& r) const {
    // A grid line counts to the cell before it: with 25-pixel cells x = 26 gives 25 / 26 = 0 and x
    // = 27 gives 1. Both outputs are written even when the result is false, so callers must test
    // it first.
    s = (p.x() - kCara) / (VelikostBunky + kCara);
    r = (p.y() - kCara) / (VelikostBunky + kCara);
    return p.x() >= 0 && p.y() >= 0 && s < Sloupcu && r < Radku;
}

void tMyDrawGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The grey stays visible between the cells and forms the grid lines.
    p.fillRect(rect(), QColor(160, 160, 160));
    for (int r = 0; r < Radku; ++r)
        for (int s = 0; s < Sloupcu; ++s) fForm.KresliBunku(*this, p, s, r);
}

void tMyDrawGrid::mousePressEvent(QMouseEvent* e) {
    int s = 0, r = 0;
    if (!BunkaZBodu(e->position().toPoint(), s, r)) return;
    AktSloupec = s;
    AktRadek = r;
    // A negative PrvniIndex marks the grid of recently used colours, whose cells have no palette
    // index.
    if (PrvniIndex < 0) fForm.KlikNaNedavne(s, r);
    else fForm.KlikNaMrizku(*this, s, r);
}

void tMyDrawGrid::mouseMoveEvent(QMouseEvent* e) {
    // Dragging selects in the palette grids only; the recent colours react to the press alone.
    if (PrvniIndex < 0 || e->buttons() == Qt::NoButton) return;
    int s = 0, r = 0;
    // Moves inside the current cell are dropped, so a drag does not repeat the selection and its
    // repaints for each pixel.
    if (!BunkaZBodu(e->position().toPoint(), s, r) || (s == AktSloupec && r == AktRadek)) return;
    AktSloupec = s;
    AktRadek = r;
    fForm.KlikNaMrizku(*this, s, r);
}

void tMyDrawGrid::mouseDoubleClickEvent(QMouseEvent*) {
    // The first press of the double click has already selected the cell, so only the confirmation
    // is left to do.
    if (PrvniIndex >= 0) fForm.aOKExecute();
}

// ---- paint boxes ----

tPlochaVyberu::tPlochaVyberu(TVyberBarvyForm& aForm, tDruh aDruh, QWidget* parent)
    : QWidget(parent), Druh(aDruh), fForm(aForm) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (Druh == tDruh::Svisly) setFixedWidth(40);
    else if (Druh != tDruh::Velky) setFixedHeight(21);
    // Indexed by the value of Druh, so the order must follow tDruh; the two empty texts belong to
    // the large picker and the vertical strip.
    static const char* const kNapovedy[] = {"", "", "Odstín (barevný tón)", "Sytost", "Jas", "Červená", "Zelená", "Modrá"};
    setToolTip(QString::fromUtf8(kNapovedy[int(Druh)]));
}

void tPlochaVyberu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    fForm.KresliPlochu(*this, p);
}

void tPlochaVyberu::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) fForm.MysNaPlose(*this, e->position().toPoint());
}

void tPlochaVyberu::mouseMoveEvent(QMouseEvent* e) {
    // A press on the widget grabs the mouse, so a drag can deliver points outside it; MysNaPlose
    // limits them to the ends of the scale.
    if (e->buttons() & Qt::LeftButton) fForm.MysNaPlose(*this, e->position().toPoint());
}

// ---- the dialog ----

TVyberBarvyForm::TVyberBarvyForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Výběr barvy"));
    setObjectName(QStringLiteral("TVyberBarvyForm"));
    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(8, 8, 8, 8);

    // The palette: basic colours and greys above the cube.
    DrawGridZakladni = new tMyDrawGrid(*this, 8, 2, 25, 0, this);
    // The three grids adjoin without gaps: 8 * 2 cells hold 0..15, 36 * 6 cells hold 16..231 and
    // 16 cells hold 232..247. MrizkaIndexu repeats these limits and must change with them.
    DrawGridSede = new tMyDrawGrid(*this, 16, 1, 25, 232, this);
    DrawGrid216 = new tMyDrawGrid(*this, 36, 6, 19, 16, this);
    auto* paleta = new QGridLayout();
    paleta->setSpacing(6);
    paleta->addWidget(DrawGridZakladni, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    paleta->addWidget(DrawGridSede, 0, 1, Qt::AlignRight | Qt::AlignBottom);
    paleta->addWidget(DrawGrid216, 1, 0, 1, 2, Qt::AlignLeft);
    auto* paletaRadek = new QHBoxLayout();
    paletaRadek->addLayout(paleta);
    paletaRadek->addStretch(1);
    hlavni->addLayout(paletaRadek);

    // Below: the picker with its strip, the channel strips and the choice.
    auto* dole = new QHBoxLayout();
    dole->setSpacing(8);
    pxVelkyVyber = new tPlochaVyberu(*this, tPlochaVyberu::tDruh::Velky, this);
    pxVelkyVyber->setMinimumSize(200, 200);
    pxVelkyVyber->setCursor(Qt::CrossCursor);
    pxSvislyVyber = new tPlochaVyberu(*this, tPlochaVyberu::tDruh::Svisly, this);
    dole->addWidget(pxVelkyVyber, 1);
    dole->addWidget(pxSvislyVyber);

    auto* vpravo = new QVBoxLayout();
    static const char* const kJmena[] = {"H", "S", "V", "R", "G", "B"};
    static const int kMaxima[] = {360, 100, 100, 255, 255, 255};
    auto* kanaly = new QGridLayout();
    kanaly->setHorizontalSpacing(6);
    kanaly->setVerticalSpacing(3);
    kanaly->addWidget(new QLabel(QString::fromUtf8("Odstín, sytost, jas:"), this), 0, 0, 1, 3);
    kanaly->addWidget(new QLabel(QString::fromUtf8("Červená, zelená, modrá:"), this), 4, 0, 1, 3);
    for (int i = 0; i < 6; ++i) {
        // Row 4 holds the second heading, so H, S, V take rows 1 to 3 and R, G, B rows 5 to 7.
        const int radek = i < 3 ? 1 + i : 2 + i;
        Komp[i] = new QRadioButton(QString::fromLatin1(kJmena[i]), this);
        // Counts on H, S, V, R, G, B being consecutive in tDruh, in the order of kJmena.
        pxStrip[i] = new tPlochaVyberu(*this, tPlochaVyberu::tDruh(int(tPlochaVyberu::tDruh::H) + i), this);
        pxStrip[i]->setMinimumWidth(180);
        Hodnota[i] = new QSpinBox(this);
        Hodnota[i]->setRange(0, kMaxima[i]);
        // These values only fill the boxes until one of the VyberBarvu methods sets the real
        // colour through NastavRgb. No handler is connected yet.
        Hodnota[i]->setValue(i == 0 ? 0 : i < 3 ? 100 : 128);
        kanaly->addWidget(Komp[i], radek, 0);
        kanaly->addWidget(pxStrip[i], radek, 1);
        kanaly->addWidget(Hodnota[i], radek, 2);
        connect(Komp[i], &QRadioButton::toggled, this, [this, i](bool zapnuto) {
            // The signal also comes from the radio being switched off, which must not set the
            // component.
            if (!zapnuto) return;
            // Converts the radio's position to the component's number: H (0) gives 3 and R (3)
            // gives 0. showEvent uses the same formula.
            KompSvislyVyber = tVyberBarvyKomponenta(i < 3 ? 3 + i : i - 3);
            pxVelkyVyber->update();
            pxSvislyVyber->update();
        });
        connect(Hodnota[i], &QSpinBox::valueChanged, this, [this, i] {
            // Reacts to the user only: not before the dialog is shown, and not while NastavRgb or
            // NastavHsv fill the boxes.
            if (!Pripraveno || Programove) return;
            if (i < 3) {
                // Starts from the exact HSV and replaces the edited part only, so the other two do
                // not pick up the rounding of their boxes. 180 in the H box becomes 180 / 360 =
                // 0.5.
                tHsvPixelFloat h = NastaveneHsvPresne;
                const float v = float(Hodnota[i]->value()) / float(Hodnota[i]->maximum());
                (i == 0 ? h.H : i == 1 ? h.S : h.V) = v;
                NastavHsv(h);
            } else {
                // The edited box already holds its new value, so this call only has to derive HSV
                // from the RGB boxes.
                NastavRgb(CurrentRgb());
            }
            ShowColour(CurrentRgb());
            PrekresliVse();
        });
    }
    // The component radios and the two choice radios share a parent, so
    // each set is made exclusive among itself only.
    auto* komponenty = new QButtonGroup(this);
    for (QRadioButton* r : Komp) komponenty->addButton(r);
    // Runs the handler above at once, so both picker widgets must exist by now.
    Komp[0]->setChecked(true);
    kanaly->setColumnStretch(1, 1);
    vpravo->addLayout(kanaly);

    vpravo->addWidget(new QLabel(QString::fromUtf8("Naposledy použité barvy:"), this));
    DrawGridNedavnoPouzite = new tMyDrawGrid(*this, 10, 2, 25, -1, this);
    vpravo->addWidget(DrawGridNedavnoPouzite);

    auto* volba = new QGridLayout();
    eZadanaBarva = new QRadioButton(QString::fromUtf8("&Vybraná barva:"), this);
    eBarva = new QSpinBox(this);
    // Covers the indices shown in the grids. The values above 247 stand for no colour and are
    // chosen by the radio.
    eBarva->setRange(0, 247);
    eBezBarvy = new QRadioButton(QString::fromUtf8("&Bez barvy"), this);
    auto* volby = new QButtonGroup(this);
    volby->addButton(eZadanaBarva);
    volby->addButton(eBezBarvy);
    volba->addWidget(eZadanaBarva, 0, 0);
    volba->addWidget(eBarva, 0, 1);
    volba->addWidget(eBezBarvy, 1, 0);
    PanelPruhledny = new QLabel(this);
    PanelPruhledny->setFixedSize(80, 44);
    static_cast<QLabel*>(PanelPruhledny)->setPixmap(QPixmap::fromImage([] {
        QImage i(80, 44, QImage::Format_RGB32);
        QPainter p(&i);
        p.fillRect(i.rect(), QBrush(CheckerBitmap()));
        return i;
    }()));
    // Lies over the checkerboard as its child, so hiding the fill shows the pattern that means no
    // colour.
    PanelVypln = new QWidget(PanelPruhledny);
    PanelVypln->setGeometry(0, 0, 80, 44);
    PanelVypln->setAutoFillBackground(true);
    volba->addWidget(PanelPruhledny, 0, 2, 2, 1, Qt::AlignRight);
    volba->setColumnStretch(1, 1);
    vpravo->addLayout(volba);
    lVarovaniPribliznaBarva = new QLabel(
        QString::fromUtf8("Bude použita přibližná barva (vybraný prvek podporuje jen barvy z pevné palety v horní "
                          "části okna)."),
        this);
    // The no-break space keeps the one-letter word z from being left at the end of a line when the
    // label wraps.
    lVarovaniPribliznaBarva->setText(lVarovaniPribliznaBarva->text().replace(QStringLiteral(" z "),
                                                                             QStringLiteral(" z\u00A0")));
    lVarovaniPribliznaBarva->setWordWrap(true);
    QFont tucne = lVarovaniPribliznaBarva->font();
    tucne.setBold(true);
    lVarovaniPribliznaBarva->setFont(tucne);
    vpravo->addWidget(lVarovaniPribliznaBarva);
    vpravo->addStretch(1);
    auto* pravyPanel = new QWidget(this);
    pravyPanel->setLayout(vpravo);
    pravyPanel->setFixedWidth(DrawGridNedavnoPouzite->width() + 160);
    dole->addWidget(pravyPanel);
    hlavni->addLayout(dole, 1);

    auto* tlacitka = new QHBoxLayout();
    tlacitka->addStretch(1);
    bOk = new QPushButton(QStringLiteral("&OK"), this);
    bOk->setDefault(true);
    bStorno = new QPushButton(QStringLiteral("Storno"), this);
    tlacitka->addWidget(bOk);
    tlacitka->addWidget(bStorno);
    hlavni->addLayout(tlacitka);
    connect(bOk, &QPushButton::clicked, this, [this] { aOKExecute(); });
    connect(bStorno, &QPushButton::clicked, this, &QDialog::reject);

    auto radioKlik = [this] {
        // Done before the Programove test, so the box follows the radios also when code switches
        // them.
        eBarva->setEnabled(eZadanaBarva->isChecked());
        if (Programove || !eBezBarvy->isChecked()) return;
        // 255 is the index of no colour. It lies in none of the grids, hence the null grid.
        SelectPaletteIndex(nullptr, 255, true);
    };
    connect(eZadanaBarva, &QRadioButton::toggled, this, radioKlik);
    connect(eBezBarvy, &QRadioButton::toggled, this, radioKlik);
    connect(eBarva, &QSpinBox::valueChanged, this, [this](int i) {
        // The box is disabled while no colour is chosen, and a change of its value must not then
        // select a colour.
        if (!Pripraveno || Programove || !eBarva->isEnabled()) return;
        // 247 is white, a colour like any other: it stays 247 whether or not
        // no colour may be chosen.
        tMyDrawGrid* g = MrizkaIndexu(i);
        if (g) g->NastavDleBarvy(i);
        SelectPaletteIndex(g, i, true);
    });
    resize(780 + 16, 523 + 16);
}

TVyberBarvyForm::~TVyberBarvyForm() = default;

TColor TVyberBarvyForm::CurrentRgb() const {
    return RGBColor(uint8_t(Hodnota[3]->value()), uint8_t(Hodnota[4]->value()), uint8_t(Hodnota[5]->value()));
}

TColor TVyberBarvyForm::NahledovaBarva() const {
    // In palette mode the caller receives an index, so the preview shows the palette entry and not
    // the exact RGB. The mask keeps the index within one byte.
    if (fRezim == tRezim::Paleta) return Paleta[size_t(AktBarva & 0xFF)];
    return CurrentRgb();
}

tMyDrawGrid* TVyberBarvyForm::MrizkaIndexu(int i) const {
    // No colour (255) and other values outside the grids give null, which callers take as no cell
    // to mark.
    if (i < 0 || i > 247) return nullptr;
    return i < 16 ? DrawGridZakladni : i < 232 ? DrawGrid216 : DrawGridSede;
}

void TVyberBarvyForm::NastavRgb(TColor c) {
    // The former value is kept and put back rather than set to false, because callers such as
    // SpustRgb already have the flag on and need it to stay on.
    const bool p = std::exchange(Programove, true);
    Hodnota[3]->setValue(RedOf(c));
    Hodnota[4]->setValue(GreenOf(c));
    Hodnota[5]->setValue(BlueOf(c));
    // The exact form is derived from the colour; the boxes below only show it rounded to degrees
    // and percent.
    NastaveneHsvPresne = RgbToHsvPixelFloat(c);
    Hodnota[0]->setValue(Zaokrouhli(NastaveneHsvPresne.H * 360));
    Hodnota[1]->setValue(Zaokrouhli(NastaveneHsvPresne.S * 100));
    Hodnota[2]->setValue(Zaokrouhli(NastaveneHsvPresne.V * 100));
    Programove = p;
}

void TVyberBarvyForm::NastavHsv(const tHsvPixelFloat& h) {
    const bool p = std::exchange(Programove, true);
    // Stored as given and not computed back from RGB. With V = 0 the RGB is black for every hue,
    // so converting back would lose H and S, and raising V again would not return the former
    // colour.
    NastaveneHsvPresne = h;
    const TColor c = HsvPixelFloatToRgb(h);
    Hodnota[3]->setValue(RedOf(c));
    Hodnota[4]->setValue(GreenOf(c));
    Hodnota[5]->setValue(BlueOf(c));
    Hodnota[0]->setValue(Zaokrouhli(h.H * 360));
    Hodnota[1]->setValue(Zaokrouhli(h.S * 100));
    Hodnota[2]->setValue(Zaokrouhli(h.V * 100));
    Programove = p;
}

void TVyberBarvyForm::UkazVypln(bool aViditelna, TColor c) {
    QPalette pal = PanelVypln->palette();
    pal.setColor(QPalette::Window, Q(c));
    PanelVypln->setPalette(pal);
    // SelectPaletteIndex and showEvent call AktualizujVypln afterwards, which decides the
    // visibility anew from the radios.
    PanelVypln->setVisible(aViditelna);
    PanelVypln->update();
}

void TVyberBarvyForm::AktualizujVypln() {
    // The fill is hidden only when no colour is both allowed and chosen; a checked but disabled
    // radio does not hide it.
    PanelVypln->setVisible(!(eBezBarvy->isEnabled() && eBezBarvy->isChecked()));
}

void TVyberBarvyForm::ShowColour(TColor c) {
    // The preview gets the exact colour while the grids mark the nearest palette entry. The false
    // passed below stops SelectPaletteIndex from replacing the exact RGB by that entry.
    UkazVypln(true, c);
    const int i = NearestPaletteIndex(c);
    tMyDrawGrid* g = MrizkaIndexu(i);
    if (g) g->NastavDleBarvy(i);
    SelectPaletteIndex(g, i, false);
}

void TVyberBarvyForm::SelectPaletteIndex(tMyDrawGrid* aGrid, int aIndex, bool aOdUzivatele) {
    // Repaints the grid that held the previous mark, since the new mark may lie in another grid.
    if (LastAktGrid) LastAktGrid->update();
    AktBarva = aIndex;
    {
        // Keeps the handlers of the box and the radios from calling this method again.
        const bool p = std::exchange(Programove, true);
        // The box cannot show 255, so no colour leaves 247 in it while AktBarva keeps the real
        // index.
        eBarva->setValue(std::min(aIndex, 247));
        (aIndex >= 248 ? eBezBarvy : eZadanaBarva)->setChecked(true);
        eBarva->setEnabled(eZadanaBarva->isChecked());
        Programove = p;
    }
    if (aOdUzivatele) UkazVypln(aIndex != 255, Paleta[size_t(aIndex & 0xFF)]);
    AktualizujVypln();
    LastAktGrid = aGrid;
    if (aGrid) aGrid->update();
    if (aOdUzivatele) {
        // A choice by the user takes over the palette colour itself, so the boxes and strips move
        // to it. After ShowColour this is skipped and the exact colour stays.
        NastavRgb(Paleta[size_t(aIndex & 0xFF)]);
        PrekresliVse();
    }
}

void TVyberBarvyForm::PrekresliVse() {
    pxVelkyVyber->update();
    pxSvislyVyber->update();
    for (auto* s : pxStrip) s->update();
    // The recent colours are left out: their cells depend on the stored list and not on the
    // current colour.
    for (auto* g : {DrawGridZakladni, DrawGridSede, DrawGrid216}) g->update();
}

void TVyberBarvyForm::KlikNaMrizku(tMyDrawGrid& aGrid, int aSloupec, int aRadek) {
    if (Programove) return;
    SelectPaletteIndex(&aGrid, aGrid.IndexBunky(aSloupec, aRadek), true);
}

void TVyberBarvyForm::KlikNaNedavne(int aSloupec, int aRadek) {
    if (Programove) return;
    // The 10 is the column count given to this grid in the constructor, and KresliBunku uses it
    // too. The result 0 means an empty cell.
    const TAlphaColor c = UsedColours().Dej(aRadek * 10 + aSloupec);
    if (c != 0) {
        // Stored colours have red and blue the other way round from TColor, and the mask drops the
        // top byte.
        NastavRgb(TColor(SwapRedBlue(c) & 0xFFFFFF));
        ShowColour(CurrentRgb());
        PrekresliVse();
    } else if (eBezBarvy->isEnabled()) {
        // An empty cell looks like the no-colour pattern and selects just that, but only where the
        // caller allows it.
        SelectPaletteIndex(nullptr, 255, true);
    }
    AktualizujVypln();
    DrawGridNedavnoPouzite->setFocus();
}

double TVyberBarvyForm::Komponenta(tPlochaVyberu::tDruh d) const {
    using D = tPlochaVyberu::tDruh;
    // Gives a fraction from 0 to 1: H, S and V come from the exact record, the channels from their
    // boxes, so 51 gives 0.2.
    switch (d) {
        case D::H: return NastaveneHsvPresne.H;
        case D::S: return NastaveneHsvPresne.S;
        case D::V: return NastaveneHsvPresne.V;
        case D::R: return RedOf(CurrentRgb()) / 255.0;
        case D::G: return GreenOf(CurrentRgb()) / 255.0;
        case D::B: return BlueOf(CurrentRgb()) / 255.0;
        default: return 0;
    }
}

void TVyberBarvyForm::NastavKomponentu(tPlochaVyberu::tDruh d, double x) {
    using D = tPlochaVyberu::tDruh;
    if (d == D::H || d == D::S || d == D::V) {
        // Only one part changes, so two calls in a row, as the large picker makes them, add up.
        tHsvPixelFloat h = NastaveneHsvPresne;
        (d == D::H ? h.H : d == D::S ? h.S : h.V) = float(x);
        NastavHsv(h);
    } else {
        TColor c = CurrentRgb();
        // x must lie within 0..1 to fit the byte; MysNaPlose ensures this.
        const uint8_t k = uint8_t(Zaokrouhli(x * 255));
        c = d == D::R ? RGBColor(k, GreenOf(c), BlueOf(c))
            : d == D::G ? RGBColor(RedOf(c), k, BlueOf(c))
                        : RGBColor(RedOf(c), GreenOf(c), k);
        NastavRgb(c);
    }
}

namespace {
using D = tPlochaVyberu::tDruh;
/// The strip kind of a component.
D DruhKomponenty(tVyberBarvyKomponenta k) {
    switch (k) {
        case tVyberBarvyKomponenta::vbkRed: return D::R;
        case tVyberBarvyKomponenta::vbkGreen: return D::G;
        case tVyberBarvyKomponenta::vbkBlue: return D::B;
        case tVyberBarvyKomponenta::vbkHue: return D::H;
        case tVyberBarvyKomponenta::vbkSaturation: return D::S;
        default: return D::V;
    }
}
/// The picker's horizontal and vertical components for the vertical strip's one.
std::pair<D, D> OsyVelkehoVyberu(tVyberBarvyKomponenta k) {
    // The pair names the two components left over from the same colour model. Hue is put on the
    // vertical axis wherever it occurs, which the row interpolation in KresliPlochu depends on.
    switch (k) {
        case tVyberBarvyKomponenta::vbkRed: return {D::B, D::G};
        case tVyberBarvyKomponenta::vbkGreen: return {D::B, D::R};
        case tVyberBarvyKomponenta::vbkBlue: return {D::G, D::R};
        case tVyberBarvyKomponenta::vbkHue: return {D::V, D::S};
        case tVyberBarvyKomponenta::vbkSaturation: return {D::V, D::H};
        default: return {D::S, D::H};
    }
}
int Okraj(const QWidget& w) {
    // The same margin as m in KresliPlochu, so that a click hits the value drawn under it. For a
    // strip of 180 by 21 the marker is 12 high and min(7, 9) = 7 wide, which gives 9.
    const int vyskaZnacky = w.height() * 1000 / 1618;
    return std::min(vyskaZnacky * 1000 / 1618, w.width() / 20) + 2;
}
}  // namespace

void TVyberBarvyForm::MysNaPlose(tPlochaVyberu& aPlocha, QPoint b) {
    auto vodorovne = [](int X, int m, int W) {
        // Clicks in the margins give the ends of the scale. With W = 200 and m = 9, X = 100 gives
        // 91 / 182 = 0.5.
        if (X < m) return 0.0;
        if (X >= W - m) return 1.0;
        return double(X - m) / double(W - 2 * m);
    };
    auto svisle = [](int Y, int H) {
        // The scale grows upwards: with H = 200, Y = 50 gives 0.75.
        if (Y >= H) return 0.0;
        if (Y <= 0) return 1.0;
        return double(H - Y) / double(H);
    };
    if (aPlocha.Druh == D::Velky) {
        const auto [osaX, osaY] = OsyVelkehoVyberu(KompSvislyVyber);
        const double x = vodorovne(b.x(), 0, aPlocha.width()), y = svisle(b.y(), aPlocha.height());
        // The second call builds on the colour left by the first, so both axes take effect.
        NastavKomponentu(osaX, x);
        NastavKomponentu(osaY, y);
    } else if (aPlocha.Druh == D::Svisly) {
        NastavKomponentu(DruhKomponenty(KompSvislyVyber), svisle(b.y(), aPlocha.height()));
    } else {
        NastavKomponentu(aPlocha.Druh, vodorovne(b.x(), Okraj(aPlocha), aPlocha.width()));
    }
    // Marks the nearest palette entry for the new colour and leaves the RGB boxes unchanged.
    ShowColour(CurrentRgb());
    PrekresliVse();
}

void TVyberBarvyForm::KresliPlochu(tPlochaVyberu& aPlocha, QPainter& p) {
    const int W = aPlocha.width(), H = aPlocha.height();
    const TColor akt = CurrentRgb();
    // The colour of the current one with one component replaced.
    auto sKomponentou = [&](D d, double x) -> TColor {
        if (d == D::H || d == D::S || d == D::V) {
            tHsvPixelFloat h = NastaveneHsvPresne;
            (d == D::H ? h.H : d == D::S ? h.S : h.V) = float(x);
            return HsvPixelFloatToRgb(h);
        }
        const uint8_t k = uint8_t(Zaokrouhli(x * 255));
        return d == D::R ? RGBColor(k, GreenOf(akt), BlueOf(akt))
               : d == D::G ? RGBColor(RedOf(akt), k, BlueOf(akt))
                           : RGBColor(RedOf(akt), GreenOf(akt), k);
    };
    if (aPlocha.Druh == D::Velky) {
        const auto [osaX, osaY] = OsyVelkehoVyberu(KompSvislyVyber);
        const D pevna = DruhKomponenty(KompSvislyVyber);
        const bool hsv = pevna == D::H || pevna == D::S || pevna == D::V;
        const uint8_t bajt = uint8_t(Zaokrouhli(Komponenta(pevna) * 255));
        // The picker depends only on its size, the strip's component and the
        // fixed quantity (the byte of a channel, the exact float of H, S or V).
        const float pevnaHodnota = float(Komponenta(pevna));
        auto pevnaVCache = [&] {
            return pevna == D::H ? bmpVelkyVyberCacheHsv.H
                   : pevna == D::S ? bmpVelkyVyberCacheHsv.S
                                   : bmpVelkyVyberCacheHsv.V;
        };
        // Dragging inside the picker changes only the two axis components, so the image is reused
        // and just the crosshair moves. A new size, another component or a new fixed value forces
        // a redraw.
        const bool pouzij = bmpVelkyVyberCache.size() == QSize(W, H) &&
                            bmpVelkyVyberCacheKompSvislyVyber == KompSvislyVyber &&
                            (hsv ? pevnaVCache() == pevnaHodnota : bmpVelkyVyberCacheRgb == bajt);
        if (!pouzij && W > 0 && H > 0) {
            ++PocetVykresleniVelkehoVyberu;
            QImage img(W, H, QImage::Format_RGB32);
            const int w = W - 1, h = H - 1;
            // A side of one pixel would make w or h zero, and both serve as divisors below.
            if (w < 1 || h < 1) {
                img.fill(Qt::black);
            } else {
                for (int y = 0; y < H; ++y) {
                    // The top row gets 1 and the bottom row 0, matching the vertical scale of
                    // MysNaPlose.
                    const double c = double(h - y) / h;
                    auto barva = [&](double vx) -> TColor {
                        if (hsv) {
                            tHsvPixelFloat t = NastaveneHsvPresne;
                            auto nastav = [&](D d, double v) { (d == D::H ? t.H : d == D::S ? t.S : t.V) = float(v); };
                            nastav(osaX, vx);
                            nastav(osaY, c);
                            return HsvPixelFloatToRgb(t);
                        }
                        uint8_t ch[3] = {RedOf(akt), GreenOf(akt), BlueOf(akt)};
                        auto kanal = [](D d) { return d == D::R ? 0 : d == D::G ? 1 : 2; };
                        ch[kanal(osaX)] = uint8_t(Zaokrouhli(vx * 255));
                        ch[kanal(osaY)] = uint8_t(Zaokrouhli(c * 255));
                        return RGBColor(ch[0], ch[1], ch[2]);
                    };
                    // Only the two ends of a row are converted and the rest is interpolated. This
                    // fits because the horizontal axis is a channel, S or V, and RGB changes
                    // linearly along each of them when the other two components are fixed; along
                    // hue it would not.
                    RadekPrechodu(reinterpret_cast<QRgb*>(img.scanLine(y)), w, barva(0), barva(1));
                }
            }
            // The image and its three keys are stored together, since the test above compares all
            // of them.
            bmpVelkyVyberCache = img;
            bmpVelkyVyberCacheKompSvislyVyber = KompSvislyVyber;
            bmpVelkyVyberCacheRgb = bajt;
            bmpVelkyVyberCacheHsv = NastaveneHsvPresne;
        }
        p.drawImage(0, 0, bmpVelkyVyberCache);
        // The crosshair at the current colour.
        const int w = W - 1, h = H - 1;
        const int mx = W == 1 ? 0 : Zaokrouhli(w * Komponenta(osaX));
        // Counted from the bottom, because the values grow upwards.
        const int my = H == 1 ? 0 : h - Zaokrouhli(h * Komponenta(osaY));
        p.setOpacity(200.0 / 255.0);
        constexpr int mezera = 4;
        p.setPen(Qt::white);
        // White lines on both sides keep the black cross visible on dark colours. They stop 4
        // pixels from the centre, so the chosen colour stays visible there.
        for (int dx : {-1, 1}) {
            p.drawLine(mx + dx, 0, mx + dx, my - mezera);
            p.drawLine(mx + dx, my + mezera, mx + dx, H);
        }
        for (int dy : {-1, 1}) {
            p.drawLine(0, my + dy, mx - mezera, my + dy);
            p.drawLine(mx + mezera, my + dy, W, my + dy);
        }
        p.setPen(Qt::black);
        p.drawLine(mx, 0, mx, H);
        // The horizontal line leaves out the column mx: the vertical one has painted that pixel,
        // and a second half-transparent stroke would darken it.
        p.drawLine(0, my, mx - 1, my);
        p.drawLine(mx + 1, my, W, my);
        p.setOpacity(1);
        return;
    }
    if (aPlocha.Druh == D::Svisly) {
        const D d = DruhKomponenty(KompSvislyVyber);
        const int e = H - 1;
        for (int i = 0; i <= e; ++i) {
            const double x = e < 1 ? 0 : double(i) / e;
            TColor c;
            // Hue is drawn at full saturation and value, so the strip stays readable when the
            // current colour is grey or black. S and V are plain grey ramps and a channel runs
            // from black to its pure colour.
            if (d == D::H) c = HsvPixelFloatToRgb(tHsvPixelFloat::Create(float(x), 1, 1));
            else if (d == D::S || d == D::V) c = RGBColor(uint8_t(Zaokrouhli(x * 255)), uint8_t(Zaokrouhli(x * 255)),
                                                          uint8_t(Zaokrouhli(x * 255)));
            else {
                const uint8_t k = uint8_t(Zaokrouhli(x * 255));
                c = d == D::R ? RGBColor(k, 0, 0) : d == D::G ? RGBColor(0, k, 0) : RGBColor(0, 0, k);
            }
            // Row 0 of the scale lies at the bottom, as svisle in MysNaPlose expects.
            p.fillRect(0, e - i, W, 1, Q(c));
        }
        const int y = e - Zaokrouhli(e * Komponenta(d));
        p.setOpacity(200.0 / 255.0);
        p.setPen(Qt::white);
        p.drawLine(0, y - 1, W, y - 1);
        p.drawLine(0, y + 1, W, y + 1);
        p.setPen(Qt::black);
        p.drawLine(0, y, W, y);
        p.setOpacity(1);
        return;
    }
    // A channel strip with its marker.
    p.fillRect(aPlocha.rect(), palette().color(QPalette::Window));
    // The marker's height and width are in a ratio of about 1.618. This arithmetic has to stay
    // equal to Okraj.
    const int vyskaZnacky = H * 1000 / 1618;
    const int sirkaZnacky = std::min(vyskaZnacky * 1000 / 1618, W / 20);
    const int m = sirkaZnacky + 2;
    // The last column index of the scale, which also divides below: with W = 180 and m = 9 it is
    // 161, for 162 columns.
    const int e = W - 2 * m - 1;
    if (e < 1) {
        p.fillRect(m, 0, std::max(0, W - 2 * m), H, Qt::black);
        return;
    }
    // Each column shows the current colour with this one component replaced, so the strip previews
    // what a click there would give. Every column is converted separately, since hue does not run
    // linearly in RGB.
    for (int i = 0; i <= e; ++i) p.fillRect(m + i, 0, 1, H, Q(sKomponentou(aPlocha.Druh, double(i) / e)));
    const int x = m + Zaokrouhli(e * Komponenta(aPlocha.Druh));
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawLine(x, 0, x, H);
    p.setRenderHint(QPainter::Antialiasing);
    // Half of the margin on each side of x, so the marker stays inside the widget at both ends of
    // the scale.
    const double pw = m / 2.0, ph = vyskaZnacky / 2.0;
    const QRectF box(x - pw, H / 2.0 - ph, 2 * pw, 2 * ph);
    const double roh = std::min(pw, ph);
    const QColor vypln = Q(sKomponentou(aPlocha.Druh, Komponenta(aPlocha.Druh)));
    // The wide black outline comes first and the thin white one over it, which leaves a black rim
    // outside the white line and makes the marker visible on light and dark colours.
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(vypln);
    p.drawRoundedRect(box, roh, roh);
    p.setPen(QPen(Qt::white, 1));
    p.drawRoundedRect(box, roh, roh);
}

void TVyberBarvyForm::KresliBunku(tMyDrawGrid& g, QPainter& p, int s, int r) {
    const QRect b = g.Bunka(s, r);
    if (g.PrvniIndex < 0) {
        const TAlphaColor c = UsedColours().Dej(r * 10 + s);
        // An empty cell gets the checkerboard, the same pattern as the preview for no colour.
        if (c == 0) p.fillRect(b, QBrush(CheckerBitmap()));
        else p.fillRect(b, Q(TColor(SwapRedBlue(c) & 0xFFFFFF)));
        return;
    }
    const int index = g.IndexBunky(s, r);
    const TColor c = Paleta[size_t(index)];
    p.fillRect(b, Q(c));
    // No colour has the index 255, which no grid contains, so no cell is marked then.
    if (index != AktBarva) return;
    p.setPen(Q(ContrastingTextColor(c)));
    p.setBrush(Qt::NoBrush);
    const int cx = b.center().x(), cy = b.center().y();
    const int t = std::min(b.width(), b.height()) / 3;
    // A square says that the current colour equals the palette entry, a cross that the entry is
    // only the nearest one. In a 25-pixel cell t is 8, so the square is 16 wide and the cross
    // reaches 5 pixels each way.
    if (c == CurrentRgb()) {
        p.drawRect(cx - t, cy - t, 2 * t, 2 * t);
    } else {
        const int t2 = 2 * t / 3;
        p.drawLine(cx - t2, cy - t2, cx + t2, cy + t2);
        p.drawLine(cx - t2, cy + t2, cx + t2, cy - t2);
    }
}

int TVyberBarvyForm::Spust(tRezim aRezim) {
    // Must be set before exec, because showEvent reads it for the preview and the warning.
    fRezim = aRezim;
    return exec() == QDialog::Accepted ? kSwatchChooserOk : 2;
}

int TVyberBarvyForm::VyberBarvu(uint8_t& aKam, bool aSmiBezBarvy) {
    // The address is held while the dialog runs, so the caller's variable must outlive this call;
    // it is written only on OK.
    Kam = &aKam;
    SmiBezBarvy = aSmiBezBarvy;
    // Keeps the radio and box handlers from treating the starting values as the user's choice.
    Programove = true;
    AktBarva = aKam;
    eBezBarvy->setEnabled(aSmiBezBarvy);
    eBarva->setValue(std::min(AktBarva, 247));
    // Every index above 247 opens as no colour, with black in the RGB boxes as a starting point.
    if (AktBarva > 247) {
        eBezBarvy->setChecked(true);
        NastavRgb(0);
    } else {
        eZadanaBarva->setChecked(true);
        NastavRgb(Paleta[size_t(AktBarva)]);
    }
    Programove = false;
    return Spust(tRezim::Paleta);
}

int TVyberBarvyForm::SpustRgb(tRezim aRezim, TColor aBarva, bool aSmiBezBarvy, bool aBezBarvy) {
    SmiBezBarvy = aSmiBezBarvy;
    Programove = true;
    eBezBarvy->setEnabled(aSmiBezBarvy);
    NastavRgb(TColor(aBarva & 0xFFFFFF));
    // Also checks one of the choice radios through SelectPaletteIndex, so the caller's own choice
    // has to be set after it.
    ShowColour(CurrentRgb());
    (aBezBarvy ? eBezBarvy : eZadanaBarva)->setChecked(true);
    Programove = false;
    return Spust(aRezim);
}

int TVyberBarvyForm::VyberBarvuBgra(TAlphaColor& aKamBgra, bool aSmiBezBarvy) {
    KamBgra = &aKamBgra;
    // Zero stands for no colour only where the caller allows it; otherwise it opens as black.
    return SpustRgb(tRezim::Bgra, TColor(SwapRedBlue(aKamBgra)), aSmiBezBarvy, aSmiBezBarvy && aKamBgra == 0);
}

int TVyberBarvyForm::VyberBarvuRgb(TColor& aKamRgb, bool aSmiBezBarvy) {
    KamRgb = &aKamRgb;
    // The dialog opens with a colour chosen even when no colour is allowed, since this form has no
    // separate starting value for it.
    return SpustRgb(tRezim::Rgb, ColorToRGB(aKamRgb), aSmiBezBarvy, false);
}

void TVyberBarvyForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Programove = true;
    // The preview shows the colour OK would give: in the RGB modes the exact
    // colour, not its nearest palette entry.
    UkazVypln(AktBarva != 255, NahledovaBarva());
    // Takes the component from the checked radio, so the picker and the vertical strip agree with
    // it when the dialog is shown again.
    for (int i = 0; i < 6; ++i)
        if (Komp[i]->isChecked()) KompSvislyVyber = tVyberBarvyKomponenta(i < 3 ? 3 + i : i - 3);
    eBarva->setEnabled(eZadanaBarva->isChecked());
    AktualizujVypln();
    PrekresliVse();
    DrawGridNedavnoPouzite->update();
    bOk->setFocus();
    Programove = false;
    // From here on the number boxes react to the user. It is set last, after the controls have
    // their starting state.
    Pripraveno = true;
    // Only palette mode returns an index and so may have to approximate the chosen colour.
    lVarovaniPribliznaBarva->setVisible(fRezim == tRezim::Paleta);
}

void TVyberBarvyForm::aOKExecute() {
    // No colour is returned as 255 for an index, 0 for a BGRA value and white for an RGB value, so
    // an RGB caller cannot tell it from chosen white.
    const bool bez = eBezBarvy->isChecked();
    if (Kam) {
        *Kam = bez ? 255 : uint8_t(AktBarva);
        UsedColours().PridejBarvu(uint8_t(*Kam));
    } else if (KamBgra) {
        *KamBgra = bez ? 0 : ColorToBgra(CurrentRgb());
        UsedColours().PridejBarvu(TAlphaColor(*KamBgra));
    } else if (KamRgb) {
        *KamRgb = bez ? TColor(0xFFFFFF) : CurrentRgb();
        UsedColours().PridejBarvu(TColor(*KamRgb));
    }
    // Has to follow the writes above, because done clears the target pointers.
    done(QDialog::Accepted);
}

void TVyberBarvyForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TVyberBarvyForm::done(int r) {
    // Accepting and rejecting both end here. The pointers must not survive the run, since
    // aOKExecute takes the first one that is set and would otherwise write to the target of an
    // earlier call.
    Kam = nullptr;
    KamRgb = nullptr;
    KamBgra = nullptr;
    // Box changes made before the next showEvent are ignored again.
    Pripraveno = false;
    QDialog::done(r);
}
