/*
 * Lets the user pick a hatching for a ground-plan object: a pattern, a solid fill or none, with
 * angle, scale, colours, opacity and underlay. Nastav loads two records into the controls and
 * leaves blank what they disagree on; ZiskejNastaveni goes the other way and writes back mostly
 * just what is filled in. Between the two, the controls themselves plus fNazevSrafy hold the
 * state, and the preview reads them at paint time. The grid widget knows only cell counts and
 * positions, and the dialog supplies drawing and permission through callbacks and reacts to its
 * signals. The Programove flag marks changes made by code, so that handlers do not take them for
 * the user's.
 */
#include "document/ui/hatch_pattern_chooser.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "canvas/hatch_patterns.h"
#include "core/expression.h"
#include "core/hsv.h"
#include "core/number_format.h"
#include "core/program_collation.h"
#include "core/track_bar_math.h"
#include "core/ui/colour_swatch.h"
#include "document/element_core_state.h"
#include "document/ui/line_width_frame.h"
#include "document/ui/opacity_frames.h"

namespace {

// Neutral grey for hatching or underlay without its own colour, in the two colour forms the
// drawing calls take; the second form carries full alpha in its top byte.
constexpr TColor kTmaveSeda = 0x505050;
constexpr TAlphaColor kTmaveSedaBgra = 0xFF505050u;

/// Up to 10 decimals, without trailing zeros or a trailing separator.
QString UhelText(double a) {
    const tNumberFormat nf = UserNumberFormat();
    QString t = FormatFloatValue(QStringLiteral("%.10f"), a, nf);
    // Zeros are cut only behind a decimal separator, otherwise 100 would shrink to 1. With it,
    // 22.5000000000 becomes 22.5, and 30.0000000000 stops at the separator, which goes next,
    // leaving 30.
    if (t.contains(nf.decimalSeparator)) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(nf.decimalSeparator)) t.chop(nf.decimalSeparator.size());
    }
    return t;
}

/// The scale typed in the list, if it is a number.
bool CtiMeritko(const QComboBox* c, double& m) {
    const QString t = c->currentText().trimmed();
    // An empty field is a valid state of the dialog, meaning that the edited records differ in
    // scale, so it is reported as "no number" and the caller keeps its old value.
    return !t.isEmpty() && TryStrToFloat(t, UserNumberFormat(), m);
}

// Drops the sign and keeps the scale in the range 0.01 to 1000000: -2 gives 2 and 0 gives 0.01, so
// a stored scale cannot be zero.
double OmezMeritko(double m) { return std::clamp(std::abs(m), 0.01, 1000000.0); }

QColor Qt24(TColor c) {
    const TColor r = ColorToRGB(c);
    return QColor(RedOf(r), GreenOf(r), BlueOf(r));
}

/// The white picture tinted as 80 % white with 20 % of the colour (darker
/// pixels stay as dark as they were).
void Podbarvi(QImage& img, const QColor& barva) {
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    // Multiplying by the tint turns white into the tint itself and leaves black black. A channel
    // of 0 in the colour gives 2040 / 10 = 204, a channel of 255 stays 255.
    p.fillRect(img.rect(), QColor((255 * 8 + barva.red() * 2) / 10, (255 * 8 + barva.green() * 2) / 10,
                                  (255 * 8 + barva.blue() * 2) / 10));
}

// Shows one flag of two records. The third state is offered only while the values differ; it means
// "leave as it is" and ZiskejNastaveni skips it.
void ZobrazCheck(QCheckBox* c, bool a, bool b) {
    c->setTristate(a != b);
    c->setCheckState(a != b ? Qt::PartiallyChecked : (a ? Qt::Checked : Qt::Unchecked));
}

// Converts a fraction to whole percent, 0.35 to 35. For differing values the frame is marked as
// having no value, which later keeps each record's own opacity.
void NastavKryti(TfrKrytiFrame* f, float a, float b) {
    if (a == b)
        f->SetHodnota(int(std::lround(100 * a)));
    else
        f->SetHodnotaZadana(false);
}

// Makes a button that moves a slider by one page step in the direction aSmer (1 or -1). QSlider
// limits the value to its range, so clicking at either end does no harm, and the button does not
// take the keyboard focus.
QToolButton* TlacitkoPosuvniku(const QString& aText, const QString& aNapoveda, QSlider* aPosuvnik, int aSmer,
                               QWidget* rodic) {
    auto* b = new QToolButton(rodic);
    b->setText(aText);
    b->setToolTip(aNapoveda);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QToolButton::clicked, aPosuvnik,
                     [aPosuvnik, aSmer] { aPosuvnik->setValue(aPosuvnik->value() + aSmer * aPosuvnik->pageStep()); });
    return b;
}

}  // namespace

// Relative tolerance with an absolute floor of 1e-12, because a purely relative one would shrink
// to nothing near zero. For angles around 45 it allows 4.5e-11. Full turns are not folded: 0 and
// 360 count as different.
bool StejnyUhelSraf(double a, double b) {
    return std::abs(a - b) <= std::max(std::min(std::abs(a), std::abs(b)) * 1e-12, 1e-12);
}

// Absolute tolerance is enough for fractions; one percent of opacity is 0.01, a thousand times
// more than the tolerance.
bool StejneKrytiSraf(float a, float b) { return std::abs(a - b) <= 0.00001f; }

// Takes the limits from the slider itself, so its range can be changed without touching the
// callers. They pass 3 for the cell size and 10 for the size of the hatching in the samples.
double FaktorPosuvniku(const QSlider* aPosuvnik, double aZaklad) {
    return TrackBarToSymmetricFactor(aPosuvnik->value(), aPosuvnik->minimum(), aPosuvnik->maximum(), aZaklad);
}

// ---- the paint box ----

void tUkazkaSrafovani::paintEvent(QPaintEvent*) {
    // The picture is made in device pixels so that fine lines stay sharp: a box 150 wide at a
    // ratio of 1.5 gets an image 225 wide.
    const qreal dpr = devicePixelRatioF();
    QImage img(QSize(int(std::lround(width() * dpr)), int(std::lround(height() * dpr))),
               QImage::Format_ARGB32_Premultiplied);
    // A widget of zero size yields a null image, which cannot be painted on.
    if (img.isNull()) return;
    // Kresli may return without drawing anything; the box then shows the window colour instead of
    // uninitialised pixels.
    img.fill(palette().color(QPalette::Window));
    if (Kresli) Kresli(img);
    // Set only after Kresli has run. A painter opened on an image with a ratio works in logical
    // units, while Kresli counts in raw pixels.
    img.setDevicePixelRatio(dpr);
    QPainter p(this);
    p.drawImage(QPoint(0, 0), img);
}

void tUkazkaSrafovani::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Q_EMIT Klepnuto();
}

// Qt delivers the second press of a quick pair as a double click, so without this every other fast
// click would be lost.
void tUkazkaSrafovani::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

// ---- the grid ----

tMrizkaUkazek::tMrizkaUkazek(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar stays visible even when all rows fit, so the width left for columns does not depend
    // on the number of rows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    // The scroll bar counts rows, not pixels; its value is the index of the top row.
    verticalScrollBar()->setSingleStep(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

// Lays out aPocet items in square cells of aBunka pixels and keeps the same item current even if
// the number of columns changes: item 7 sits in column 2, row 1 of five columns, but in column 1,
// row 2 of three. The owner must call it again after a change of count, cell size or width.
void tMrizkaUkazek::Rozvrhni(int aPocet, int aBunka) {
    // Taken before the column count changes, since the new column and row are derived from this
    // index.
    const int staryIndex = AktIndex();
    fPocet = std::max(0, aPocet);
    fBunka = std::max(1, aBunka);
    const int posuvnik = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The last column needs no line behind it, hence one line width is added before dividing. A
    // very narrow widget still gets one column, which also protects the divisions below.
    fSloupcu = std::max(1, (width() + kCaraMrizky - posuvnik - 4) / (kCaraMrizky + fBunka));
    // Rounds up: 7 items in 3 columns give 6 / 3 + 1 = 3 rows. With no items one empty row
    // remains, so the clamps on rows have a valid range.
    fRadku = std::max(1, (fPocet - 1) / fSloupcu + 1);
    // If the list got shorter than the old position, the first cell becomes current.
    const int index = staryIndex < fPocet ? staryIndex : 0;
    fAktSloupec = index % fSloupcu;
    fAktRadek = index / fSloupcu;
    NastavPosuvnik();
    viewport()->update();
}

// Counts only rows that fit whole, so the last row can be scrolled fully into view: 10 rows with 4
// visible give the range 0 to 6.
void tMrizkaUkazek::NastavPosuvnik() {
    const int viditelnych = std::max(1, viewport()->height() / (fBunka + kCaraMrizky));
    verticalScrollBar()->setRange(0, std::max(0, fRadku - viditelnych));
    verticalScrollBar()->setPageStep(viditelnych);
}

// Moves the current cell without emitting Vybrano, so code can position the grid without
// triggering a choice. Out-of-range positions are pulled to the nearest cell.
void tMrizkaUkazek::NastavAktualni(int aSloupec, int aRadek) {
    fAktSloupec = std::clamp(aSloupec, 0, fSloupcu - 1);
    fAktRadek = std::clamp(aRadek, 0, fRadku - 1);
    viewport()->update();
}

int tMrizkaUkazek::HorniRadek() const { return verticalScrollBar()->value(); }
void tMrizkaUkazek::NastavHorniRadek(int aRadek) { verticalScrollBar()->setValue(aRadek); }

// Position in the viewport, relative to the top row; rows scrolled out above get a negative y.
QRect tMrizkaUkazek::Bunka(int aSloupec, int aRadek) const {
    const int krok = fBunka + kCaraMrizky;
    return QRect(aSloupec * krok, (aRadek - HorniRadek()) * krok, fBunka, fBunka);
}

// Inverse of Bunka. A point on a grid line belongs to the cell left of it or above it. The result
// may still be a cell behind the last item in the last row; refusing those is up to MuzeVybrat.
bool tMrizkaUkazek::BunkaZBodu(QPoint aBod, int& aSloupec, int& aRadek) const {
    const int krok = fBunka + kCaraMrizky;
    // Integer division rounds towards zero, so a point slightly left of or above the viewport
    // would otherwise fall into column or row 0.
    if (aBod.x() < 0 || aBod.y() < 0) return false;
    aSloupec = aBod.x() / krok;
    aRadek = aBod.y() / krok + HorniRadek();
    return aSloupec < fSloupcu && aRadek < fRadku;
}

void tMrizkaUkazek::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    // The cells do not touch, so this fill remains visible between them as the grid lines.
    p.fillRect(viewport()->rect(), palette().color(QPalette::Mid));
    const int krok = fBunka + kCaraMrizky;
    // The extra rows cover the one cut off by the bottom edge, which the division leaves out.
    const int odRadku = HorniRadek(), doRadku = std::min(fRadku, odRadku + viewport()->height() / krok + 2);
    for (int r = odRadku; r < doRadku; ++r)
        for (int s = 0; s < fSloupcu; ++s) {
            const QRect b = Bunka(s, r);
            const bool vybrana = s == fAktSloupec && r == fAktRadek;
            // The index can lie behind the last item, as the last row is drawn to its full width;
            // the callback has to cope with it.
            if (KresliBunku)
                KresliBunku(p, b, r * fSloupcu + s, vybrana, vybrana && hasFocus());
            else
                p.fillRect(b, palette().color(QPalette::Base));
        }
}

// Common path of mouse and keyboard. A refused cell changes nothing and emits nothing; without a
// MuzeVybrat callback any cell is accepted. The position is moved before the signal, so its
// receivers already see the new current cell.
void tMrizkaUkazek::Zkus(int aSloupec, int aRadek) {
    const int index = aRadek * fSloupcu + aSloupec;
    if (MuzeVybrat && !MuzeVybrat(index)) return;
    NastavAktualni(aSloupec, aRadek);
    Q_EMIT Vybrano(index);
}

void tMrizkaUkazek::mousePressEvent(QMouseEvent* e) {
    // Done before the hit test, so a click beside the cells also gives the grid the focus.
    setFocus();
    int s = 0, r = 0;
    if (e->button() == Qt::LeftButton && BunkaZBodu(e->position().toPoint(), s, r)) Zkus(s, r);
}

void tMrizkaUkazek::mouseDoubleClickEvent(QMouseEvent* e) {
    int s = 0, r = 0;
    // The first press of the pair has already gone through Zkus, so only the confirmation is
    // reported here.
    if (e->button() == Qt::LeftButton && BunkaZBodu(e->position().toPoint(), s, r)) Q_EMIT Poklepano();
}

void tMrizkaUkazek::keyPressEvent(QKeyEvent* e) {
    int s = fAktSloupec, r = fAktRadek;
    switch (e->key()) {
        case Qt::Key_Left: --s; break;
        case Qt::Key_Right: ++s; break;
        case Qt::Key_Up: --r; break;
        case Qt::Key_Down: ++r; break;
        // Other keys go to the base class, so that keys the grid has no use for are not swallowed
        // here.
        default: QAbstractScrollArea::keyPressEvent(e); return;
    }
    // Arrows stop at the edges and do not wrap to the next row.
    if (s < 0 || s >= fSloupcu || r < 0 || r >= fRadku) return;
    Zkus(s, r);
    if (r < HorniRadek()) NastavHorniRadek(r);
    const int viditelnych = std::max(1, viewport()->height() / (fBunka + kCaraMrizky));
    // Scrolls just far enough to make the row the last whole one: with 4 visible rows and top row
    // 3, moving to row 7 sets the top to 4.
    if (r >= HorniRadek() + viditelnych) NastavHorniRadek(r - viditelnych + 1);
}

void tMrizkaUkazek::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    NastavPosuvnik();
    // The column count is not recomputed here; the owner answers the signal by calling Rozvrhni
    // with its own count and cell size.
    Q_EMIT ZmenaVelikosti();
}

// ---- the chooser ----

TVyberSrafovaniForm::TVyberSrafovaniForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QString::fromUtf8("Šrafování"));
    setObjectName(QStringLiteral("TVyberSrafovaniForm"));
    auto* hlavni = new QVBoxLayout(pHlavni);
    hlavni->setContentsMargins(0, 0, 0, 0);

    // The settings above the patterns.
    pNastaveni = new QWidget(pHlavni);
    auto* nastaveni = new QHBoxLayout(pNastaveni);
    nastaveni->setContentsMargins(0, 0, 0, 0);
    auto* druh = new QGroupBox(QString::fromUtf8("Druh:"), pNastaveni);
    auto* druhL = new QVBoxLayout(druh);
    eSrafovani0 = new QRadioButton(QString::fromUtf8("Bez šrafování"), druh);
    eSrafovani4 = new QRadioButton(QString::fromUtf8("Souvislá výplň"), druh);
    eSrafovani1 = new QRadioButton(QString::fromUtf8("Šrafování"), druh);
    // Checked before the signals are connected, so ZmenaDruhu does not run while the controls it
    // uses do not exist yet.
    eSrafovani0->setChecked(true);
    for (QRadioButton* r : {eSrafovani0, eSrafovani4, eSrafovani1}) {
        druhL->addWidget(r);
        // The filter catches double clicks on the radio buttons, see eventFilter.
        r->installEventFilter(this);
        // A change of kind toggles two buttons, one off and one on; reacting only to the one
        // switched on runs ZmenaDruhu once.
        connect(r, &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto) ZmenaDruhu();
        });
    }
    druhL->addStretch(1);
    nastaveni->addWidget(druh);

    auto* srafy = new QGroupBox(QString::fromUtf8("Šrafy:"), pNastaveni);
    auto* srafyL = new QGridLayout(srafy);
    auto* lUhel = new QLabel(QString::fromUtf8("Úhel [°]:"), srafy);
    eUhel = new QLineEdit(QStringLiteral("0"), srafy);
    eUhel->setObjectName(QStringLiteral("eUhel"));
    lUhel->setBuddy(eUhel);
    eUhelNahoru = new QToolButton(srafy);
    eUhelNahoru->setArrowType(Qt::UpArrow);
    eUhelDolu = new QToolButton(srafy);
    eUhelDolu->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {eUhelNahoru, eUhelDolu}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    connect(eUhelNahoru, &QToolButton::clicked, this, [this] { UhelSpin(1); });
    connect(eUhelDolu, &QToolButton::clicked, this, [this] { UhelSpin(-1); });
    auto* uhel = new QHBoxLayout();
    uhel->setSpacing(1);
    uhel->addWidget(eUhel, 1);
    uhel->addWidget(eUhelNahoru);
    uhel->addWidget(eUhelDolu);
    auto* lMeritko = new QLabel(QString::fromUtf8("Měřítko šrafy:"), srafy);
    eMeritko = new QComboBox(srafy);
    eMeritko->setObjectName(QStringLiteral("eMeritko"));
    eMeritko->setEditable(true);
    eMeritko->setMaxVisibleItems(20);
    for (double m : {0.01, 0.02, 0.05, 0.1, 0.2, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 5.0, 10.0})
        eMeritko->addItem(FloatToStr(m));
    lMeritko->setBuddy(eMeritko);
    eVlastniBarva = new QCheckBox(QString::fromUtf8("Zadat barvu:"), srafy);
    eVlastniBarva->setToolTip(QString::fromUtf8("Necháte-li přepínač vypnutý, šrafování bude mít barvu podle prvku"));
    eBarva = new tBarva(srafy);
    // "No colour" is the value 0 and is shown when the records differ in colour. Opaque black is
    // 0xFF000000, so the two cannot be confused.
    eBarva->SetSmiBezBarvy(true);
    eBarva->SetBarvaBgra(0xFF000000u);
    eBarva->setMinimumSize(48, 22);
    frKryti = new TfrKrytiFrame(srafy);
    frTloustkaCary = new TfrTloustkaCary(srafy);
    srafyL->addWidget(lUhel, 0, 0);
    srafyL->addLayout(uhel, 0, 1);
    srafyL->addWidget(lMeritko, 1, 0);
    srafyL->addWidget(eMeritko, 1, 1);
    srafyL->addWidget(eVlastniBarva, 2, 0);
    srafyL->addWidget(eBarva, 2, 1);
    srafyL->addWidget(frKryti, 3, 0, 1, 2);
    srafyL->addWidget(frTloustkaCary, 4, 0, 1, 2);
    srafyL->setRowStretch(5, 1);
    nastaveni->addWidget(srafy);

    pPodlozeni = new QGroupBox(QString::fromUtf8("Podložení:"), pNastaveni);
    auto* podlozeni = new QGridLayout(pPodlozeni);
    ePodlozeniPouzit = new QCheckBox(QString::fromUtf8("Podložit šrafy souvislou výplní"), pPodlozeni);
    ePodlozeniVlastniBarva = new QCheckBox(QString::fromUtf8("Zadat barvu:"), pPodlozeni);
    ePodlozeniVlastniBarva->setToolTip(
        QString::fromUtf8("Necháte-li přepínač vypnutý, souvislá výplň bude mít barvu podle prvku"));
    ePodlozeniBarva = new tBarva(pPodlozeni);
    ePodlozeniBarva->SetSmiBezBarvy(true);
    ePodlozeniBarva->SetBarvaBgra(0xFFFFFFFFu);
    ePodlozeniBarva->setMinimumSize(48, 22);
    frPodlozeniKryti = new TfrKrytiFrame(pPodlozeni);
    podlozeni->addWidget(ePodlozeniPouzit, 0, 0, 1, 2);
    podlozeni->addWidget(ePodlozeniVlastniBarva, 1, 0);
    podlozeni->addWidget(ePodlozeniBarva, 1, 1);
    podlozeni->addWidget(frPodlozeniKryti, 2, 0, 1, 2);
    podlozeni->setRowStretch(3, 1);
    nastaveni->addWidget(pPodlozeni);

    auto* nahled = new QGroupBox(QString::fromUtf8("Náhled:"), pNastaveni);
    auto* nahledL = new QVBoxLayout(nahled);
    eNahled = new tUkazkaSrafovani(nahled);
    eNahled->setMinimumSize(150, 150);
    eNahled->Kresli = [this](QImage& img) { KresliNahled(img); };
    nahledL->addWidget(eNahled, 1);
    nastaveni->addWidget(nahled, 1);
    hlavni->addWidget(pNastaveni);

    // Categories and the patterns of the chosen one.
    auto* stred = new QHBoxLayout();
    auto* kategorie = new QVBoxLayout();
    auto* lKategorie = new QLabel(QString::fromUtf8("Kategorie:"), pHlavni);
    eKategorie = new QTreeWidget(pHlavni);
    eKategorie->setObjectName(QStringLiteral("eKategorie"));
    eKategorie->setHeaderHidden(true);
    eKategorie->setRootIsDecorated(false);
    eKategorie->setMinimumWidth(170);
    lKategorie->setBuddy(eKategorie);
    kategorie->addWidget(lKategorie);
    kategorie->addWidget(eKategorie, 1);
    stred->addLayout(kategorie);

    auto* vzory = new QVBoxLayout();
    auto* hlavicka = new QHBoxLayout();
    auto* lSrafy = new QLabel(QString::fromUtf8("Šrafy v kategorii:"), pHlavni);
    hlavicka->addWidget(lSrafy);
    hlavicka->addStretch(1);
    auto posuvnik = [&](int aPozice, const QString& aNapoveda) {
        auto* s = new QSlider(Qt::Horizontal, pHlavni);
        // Both sliders share the range 0 to 100; the position becomes a factor only in
        // FaktorPosuvniku.
        s->setRange(0, 100);
        s->setPageStep(5);
        s->setValue(aPozice);
        s->setToolTip(aNapoveda);
        s->setFixedWidth(110);
        return s;
    };
    eVelikostCtverecku = posuvnik(50, QString::fromUtf8("Velikost políček se šrafami"));
    eZvetseniUkazek = posuvnik(52, QString::fromUtf8("Velikost šraf v náhledech"));
    hlavicka->addWidget(TlacitkoPosuvniku(QStringLiteral("−"), QString::fromUtf8("Zmenšit políčka se šrafami"),
                                          eVelikostCtverecku, -1, pHlavni));
    hlavicka->addWidget(eVelikostCtverecku);
    hlavicka->addWidget(TlacitkoPosuvniku(QStringLiteral("+"), QString::fromUtf8("Zvětšit políčka se šrafami"),
                                          eVelikostCtverecku, 1, pHlavni));
    hlavicka->addSpacing(12);
    hlavicka->addWidget(TlacitkoPosuvniku(QStringLiteral("−"), QString::fromUtf8("Zmenšit šrafy v náhledech"),
                                          eZvetseniUkazek, -1, pHlavni));
    hlavicka->addWidget(eZvetseniUkazek);
    hlavicka->addWidget(TlacitkoPosuvniku(QStringLiteral("+"), QString::fromUtf8("Zvětšit šrafy v náhledech"),
                                          eZvetseniUkazek, 1, pHlavni));
    grSrafy = new tMrizkaUkazek(pHlavni);
    grSrafy->setObjectName(QStringLiteral("grSrafy"));
    grSrafy->setMinimumSize(480, 320);
    lSrafy->setBuddy(grSrafy);
    // The sliders end above the grid's cells, not above its scroll bar.
    hlavicka->setContentsMargins(0, 0, grSrafy->style()->pixelMetric(QStyle::PM_ScrollBarExtent), 0);
    vzory->addLayout(hlavicka);
    vzory->addWidget(grSrafy, 1);
    stred->addLayout(vzory, 1);
    hlavni->addLayout(stred, 1);

    auto* lMinule = new QLabel(QString::fromUtf8("Naposledy použité:"), pHlavni);
    grMinule = new tMrizkaUkazek(pHlavni);
    grMinule->setObjectName(QStringLiteral("grMinule"));
    grMinule->setToolTip(QString::fromUtf8("Klepnutím můžete šrafování vybrat (popř. poklepáním je rovnou použít)"));
    // Room for exactly two rows of cells of 60 pixels, each with its line, plus the frame above
    // and below. The 60 has to agree with the cell size passed to grMinule->Rozvrhni.
    grMinule->setFixedHeight(2 * (60 + tMrizkaUkazek::kCaraMrizky) + 2 * grMinule->frameWidth());
    lMinule->setBuddy(grMinule);
    hlavni->addWidget(lMinule);
    hlavni->addWidget(grMinule);

    // OK is the action with F9; Esc cancels (the base form).
    aOK = NastavPotvrzeni([this] { aOKExecute(); });

    // Categories, sorted by their names in the program's language ("Čtverečky"
    // after "Cihly", not after "Z").
    const tSrafovaniSeznam& knihovna = SrafovaniSeznam();
    // Guards against a negative count, which would turn into a huge size when converted to size_t.
    std::vector<int32_t> poradi(size_t(std::max<int32_t>(knihovna.DejPocetKategorii(), 0)));
    std::iota(poradi.begin(), poradi.end(), 0);
    // Sorts indices rather than names, so each row can still be traced to its category; equal
    // names keep the library's order.
    std::stable_sort(poradi.begin(), poradi.end(), [&knihovna](int32_t a, int32_t b) {
        return CompareTextProgram(knihovna.DejKategorii(a), knihovna.DejKategorii(b)) < 0;
    });
    for (const int32_t i : poradi) {
        auto* uzel = new QTreeWidgetItem(eKategorie, QStringList{knihovna.DejKategorii(i)});
        // Rows are sorted, so the row number says nothing about the category. The id stored here
        // is what VybranaKategorie returns.
        uzel->setData(0, Qt::UserRole, i);
    }

    // Refuses the blank cells behind the last pattern and any choice while the code itself is
    // filling the controls.
    grSrafy->MuzeVybrat = [this](int i) {
        return !Programove && VybranaKategorie() >= 0 && i < int(SrafyVKategorii.size());
    };
    grSrafy->KresliBunku = [this](QPainter& p, const QRect& r, int i, bool vybrana, bool) {
        KresliSrafu(p, r, i, vybrana);
    };
    grMinule->MuzeVybrat = [this](int i) {
        // The list of recent hatchings may be missing, so the pointer is fetched and tested at
        // each use instead of being kept.
        const tPouziteSrafy* minule = JadroPrvku().PouziteSrafy.get();
        return !Programove && minule && i < minule->Count();
    };
    grMinule->KresliBunku = [this](QPainter& p, const QRect& r, int i, bool vybrana, bool fokus) {
        KresliMinule(p, r, i, vybrana, fokus);
    };
    connect(grSrafy, &tMrizkaUkazek::Vybrano, this, &TVyberSrafovaniForm::VyberSrafu);
    connect(grSrafy, &tMrizkaUkazek::Poklepano, this, &TVyberSrafovaniForm::aOKExecute);
    connect(grSrafy, &tMrizkaUkazek::ZmenaVelikosti, this, &TVyberSrafovaniForm::RozvrhniSrafy);
    connect(grMinule, &tMrizkaUkazek::Vybrano, this, &TVyberSrafovaniForm::VyberMinule);
    // The recent hatchings fill the width the dialog gives them.
    connect(grMinule, &tMrizkaUkazek::ZmenaVelikosti, this, [this] {
        const tPouziteSrafy* minule = JadroPrvku().PouziteSrafy.get();
        grMinule->Rozvrhni(minule ? minule->Count() : 0, 60);
    });
    connect(grMinule, &tMrizkaUkazek::Poklepano, this, [this] {
        const tPouziteSrafy* minule = JadroPrvku().PouziteSrafy.get();
        // With an empty list the grid still has a row of blank cells; a double click there must
        // not confirm the dialog.
        if (minule && minule->Count() > 0) aOKExecute();
    });
    connect(eKategorie, &QTreeWidget::currentItemChanged, this, [this] { ZmenaKategorie(); });
    connect(eVelikostCtverecku, &QSlider::valueChanged, this, &TVyberSrafovaniForm::RozvrhniSrafy);
    connect(eZvetseniUkazek, &QSlider::valueChanged, this, [this] {
        grSrafy->viewport()->update();
        grMinule->viewport()->update();
        eNahled->update();
    });
    // The preview keeps no copy of the settings. KresliNahled reads the controls whenever it
    // paints, so a repaint is all that a change needs.
    auto prekresli = [this] { eNahled->update(); };
    connect(frKryti, &TfrKrytiFrame::PoZmene, this, prekresli);
    connect(frPodlozeniKryti, &TfrKrytiFrame::PoZmene, this, prekresli);
    connect(eUhel, &QLineEdit::textChanged, this, prekresli);
    connect(eMeritko, &QComboBox::editTextChanged, this, prekresli);
    connect(eVlastniBarva, &QCheckBox::stateChanged, this, prekresli);
    connect(ePodlozeniPouzit, &QCheckBox::stateChanged, this, prekresli);
    connect(ePodlozeniVlastniBarva, &QCheckBox::stateChanged, this, prekresli);
    // Picking a colour does more than repaint: it also ticks the matching check box, so these two
    // signals go through ZmenaBarvy.
    connect(eBarva, &tBarva::OnChange, this, [this] { ZmenaBarvy(eBarva, eVlastniBarva, frKryti); });
    connect(ePodlozeniBarva, &tBarva::OnChange, this,
            [this] { ZmenaBarvy(ePodlozeniBarva, ePodlozeniVlastniBarva, frPodlozeniKryti); });

    {
        const tPouziteSrafy* minule = JadroPrvku().PouziteSrafy.get();
        grMinule->Rozvrhni(minule ? minule->Count() : 0, 60);
    }
    // Selecting the default category runs ZmenaKategorie, which must not treat it as a click by
    // the user.
    Programove = true;
    for (int i = 0; i < eKategorie->topLevelItemCount(); ++i)
        if (eKategorie->topLevelItem(i)->data(0, Qt::UserRole).toInt() == knihovna.IdVychoziKategorie())
            eKategorie->setCurrentItem(eKategorie->topLevelItem(i));
    // Needed also when no category matched the default one, as no signal has then laid out the
    // grid.
    RozvrhniSrafy();
    Programove = false;
    // Brings the visibility of the underlay group in line with the initial kind, which was checked
    // before its signal was connected.
    ZmenaDruhu();
    resize(980, 760);
}

TVyberSrafovaniForm::~TVyberSrafovaniForm() = default;

// A double click on a kind chooses it and confirms the dialog at once. The button is checked first
// because aOKExecute reads the kind from the buttons, and the event is then consumed so the button
// does not process it as well.
bool TVyberSrafovaniForm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick && (o == eSrafovani0 || o == eSrafovani4 || o == eSrafovani1)) {
        static_cast<QRadioButton*>(o)->setChecked(true);
        aOKExecute();
        return true;
    }
    return TVzorBezPaneluOkForm::eventFilter(o, e);
}

// Id of the category in the library, or -1 when no row is current; callers test for a negative
// value.
int TVyberSrafovaniForm::VybranaKategorie() const {
    const QTreeWidgetItem* u = eKategorie->currentItem();
    return u ? u->data(0, Qt::UserRole).toInt() : -1;
}

// One factor serves the preview, the pattern grid and the recent hatchings, so the slider changes
// all three together.
double TVyberSrafovaniForm::FaktorUkazek() const { return FaktorPosuvniku(eZvetseniUkazek, 10); }

// Rebuilds the list of patterns in the current category and lays the grid out for it. A cell index
// in grSrafy is an index into SrafyVKategorii, so the two have to change together; painting is
// held back meanwhile.
void TVyberSrafovaniForm::RozvrhniSrafy() {
    // The old value is restored at the end, not simply cleared, because callers such as
    // UkazSrafuVMrizce have the flag set already and still need it afterwards.
    const bool p = std::exchange(Programove, true);
    grSrafy->setUpdatesEnabled(false);
    SrafyVKategorii.clear();
    const int kategorie = VybranaKategorie();
    const tSrafovaniSeznam& knihovna = SrafovaniSeznam();
    if (kategorie >= 0)
        for (int32_t i = 0; i < knihovna.Count(); ++i)
            if (knihovna.GetItem(i)->IdKategorie() == kategorie) SrafyVKategorii.push_back(knihovna.GetItem(i));
    // Cells are 150 pixels times the slider's factor with base 3.
    grSrafy->Rozvrhni(int(SrafyVKategorii.size()), int(std::lround(150 * FaktorPosuvniku(eVelikostCtverecku, 3))));
    grSrafy->setUpdatesEnabled(true);
    Programove = p;
}

void TVyberSrafovaniForm::ZmenaKategorie() {
    RozvrhniSrafy();
    // After a click on a category the grid starts from its first pattern. When code changes the
    // category, it sets the position itself. Browsing does not touch fNazevSrafy, so the chosen
    // pattern stays until a cell is picked.
    if (!Programove) {
        grSrafy->NastavAktualni(0, 0);
        grSrafy->NastavHorniRadek(0);
    }
    grSrafy->viewport()->update();
    eNahled->update();
}

// Switches to the category of the named pattern, makes its cell current and scrolls to it. An
// empty or unknown name leaves the grid as it is. Nothing is chosen by this; fNazevSrafy is the
// caller's business.
void TVyberSrafovaniForm::UkazSrafuVMrizce(const QString& aNazev) {
    if (aNazev.isEmpty()) return;
    const tSrafovaniKompletni* vzor = SrafovaniSeznam().NajdiPodleJmena(aNazev);
    if (!vzor) return;
    const bool p = std::exchange(Programove, true);
    for (int i = 0; i < eKategorie->topLevelItemCount(); ++i)
        if (eKategorie->topLevelItem(i)->data(0, Qt::UserRole).toInt() == vzor->IdKategorie())
            eKategorie->setCurrentItem(eKategorie->topLevelItem(i));
    // Must precede the search, which needs the list and the column count of the new category. The
    // selection above emits no signal if that category was already current.
    RozvrhniSrafy();
    for (size_t i = 0; i < SrafyVKategorii.size(); ++i)
        if (SrafyVKategorii[i]->Jmeno().compare(aNazev, Qt::CaseInsensitive) == 0) {
            // Item 7 in three columns lands in row 2, column 1.
            const int radek = int(i) / grSrafy->Sloupcu();
            grSrafy->NastavAktualni(int(i) % grSrafy->Sloupcu(), radek);
            grSrafy->NastavHorniRadek(radek);
            break;
        }
    Programove = p;
}

// Fills the controls from two records that stand for the edited objects: where they agree the
// value is shown, otherwise the control goes blank or half-checked. A missing second record means
// there is just one. Without a first record nothing changes.
void TVyberSrafovaniForm::Nastav(const tSrafovaniVPudoryseObj* aPuvodni, const tSrafovaniVPudoryseObj* aDruhy) {
    if (!aPuvodni) return;
    if (!aDruhy) aDruhy = aPuvodni;
    // The setters below emit signals. Without the flag ZmenaDruhu could put in a default pattern
    // and ZmenaBarvy would tick the "own colour" boxes.
    const bool p = std::exchange(Programove, true);
    // Copies are kept because aOKExecute needs the original values of the fields the user leaves
    // blank.
    fKopiePuvodni.Assign(aPuvodni);
    fKopieDruhy.Assign(aDruhy);
    const tSrafovaniVPudoryseObj &a = fKopiePuvodni, &b = fKopieDruhy;
    if (a.Typ == b.Typ) (a.Typ == 1 ? eSrafovani1 : a.Typ == 4 ? eSrafovani4 : eSrafovani0)->setChecked(true);
    // An empty name stands for differing patterns, and ZiskejNastaveni then leaves the name in the
    // target alone.
    fNazevSrafy = a.NazevSrafy == b.NazevSrafy ? a.NazevSrafy : QString();
    UkazSrafuVMrizce(fNazevSrafy);
    // Compared with a tolerance, so a rounding difference between two computed angles does not
    // blank the field.
    eUhel->setText(StejnyUhelSraf(a.UhelSrafDeg, b.UhelSrafDeg) ? UhelText(a.UhelSrafDeg) : QString());
    ZobrazCheck(eVlastniBarva, a.VlastniBarva, b.VlastniBarva);
    eBarva->SetBarvaBgra(a.BarvaBgra == b.BarvaBgra ? a.BarvaBgra : 0);
    frKryti->PripravPosuvnik(a.BarvaBgra == b.BarvaBgra ? BgraToColor(a.BarvaBgra) : 0);
    eMeritko->setEditText(a.Meritko == b.Meritko ? FloatToStr(a.Meritko) : QString());
    // -1 asks the frame for a blank width; JeVyplneno later decides whether a width is written
    // back.
    frTloustkaCary->Nastav(a.Cara == b.Cara ? a.Cara : -1, 100);
    NastavKryti(frKryti, a.Kryti, b.Kryti);
    ZobrazCheck(ePodlozeniPouzit, a.PodlozeniPouzit, b.PodlozeniPouzit);
    ZobrazCheck(ePodlozeniVlastniBarva, a.PodlozeniVlastniBarva, b.PodlozeniVlastniBarva);
    ePodlozeniBarva->SetBarvaBgra(a.PodlozeniBarvaBgra == b.PodlozeniBarvaBgra ? a.PodlozeniBarvaBgra : 0);
    frPodlozeniKryti->PripravPosuvnik(a.PodlozeniBarvaBgra == b.PodlozeniBarvaBgra ? BgraToColor(a.PodlozeniBarvaBgra)
                                                                                   : 0);
    NastavKryti(frPodlozeniKryti, a.PodlozeniKryti, b.PodlozeniKryti);
    Programove = p;
    // Repeated here because a button that was already checked emits no signal, so ZmenaDruhu may
    // not have run.
    pPodlozeni->setVisible(eSrafovani1->isChecked());
    grSrafy->viewport()->update();
    eNahled->update();
}

// Writes the settings into aCil, which must already hold a valid record: fields left blank,
// half-checked or unreadable keep the value they have there. This lets one dialog edit objects
// that differ in some properties. A null target is ignored.
void TVyberSrafovaniForm::ZiskejNastaveni(tSrafovaniVPudoryseObj* aCil) const {
    if (!aCil) return;
    aCil->Typ = eSrafovani1->isChecked() ? 1 : eSrafovani4->isChecked() ? 4 : 0;
    if (!fNazevSrafy.isEmpty()) aCil->NazevSrafy = fNazevSrafy;
    double m = 0;
    if (CtiMeritko(eMeritko, m)) aCil->Meritko = OmezMeritko(m);
    if (!eUhel->text().trimmed().isEmpty()) {
        // The angle may be typed as an expression. If it cannot be evaluated, the exception is
        // absorbed and the target keeps its angle.
        try {
            aCil->UhelSrafDeg = EvaluateExpression(eUhel->text().trimmed());
        } catch (const tQuvError&) {
        }
    }
    auto priznak = [](const QCheckBox* c, bool& pole) {
        if (c->checkState() != Qt::PartiallyChecked) pole = c->checkState() == Qt::Checked;
    };
    priznak(eVlastniBarva, aCil->VlastniBarva);
    // 0 means no colour was given, so the target's colour survives.
    if (eBarva->BarvaBgra() != 0) aCil->BarvaBgra = eBarva->BarvaBgra();
    if (frTloustkaCary->JeVyplneno()) aCil->Cara = uint8_t(frTloustkaCary->AktHodnota());
    // Back from percent to a fraction, 35 to 0.35.
    if (frKryti->HodnotaZadana()) aCil->Kryti = float(frKryti->Hodnota()) / 100;
    priznak(ePodlozeniPouzit, aCil->PodlozeniPouzit);
    priznak(ePodlozeniVlastniBarva, aCil->PodlozeniVlastniBarva);
    if (ePodlozeniBarva->BarvaBgra() != 0) aCil->PodlozeniBarvaBgra = ePodlozeniBarva->BarvaBgra();
    if (frPodlozeniKryti->HodnotaZadana()) aCil->PodlozeniKryti = float(frPodlozeniKryti->Hodnota()) / 100;
}

void TVyberSrafovaniForm::aOKExecute() {
    tSrafovaniVPudoryseObj a, b;
    a.Assign(&fKopiePuvodni);
    b.Assign(&fKopieDruhy);
    ZiskejNastaveni(&a);
    ZiskejNastaveni(&b);
    // The settings are applied to both original copies. If the results match, they describe a
    // single hatching worth remembering; if they still differ in a blank field, no one record
    // could represent them and the recent list is left alone.
    if (!a.JeOdlisne(&b))
        if (tPouziteSrafy* minule = JadroPrvku().PouziteSrafy.get()) minule->PridejPouziteSrafy(&a);
    accept();
}

// Turns the angle by 15 degrees up or down and replaces the typed text with the result. Text that
// cannot be evaluated stays untouched.
void TVyberSrafovaniForm::UhelSpin(int aSmer) {
    double a = 0;
    try {
        a = EvaluateExpression(eUhel->text().trimmed());
    } catch (const tQuvError&) {
        return;
    }
    a += 15.0 * aSmer;
    // Brings the angle back into one turn: 350 + 15 = 365 becomes 5, and 0 - 15 = -15 has the
    // floor -1, so 360 is added and it becomes 345.
    a -= 360 * std::floor(a / 360);
    if (a < 0) a += 360;
    eUhel->setText(UhelText(a));
}

void TVyberSrafovaniForm::ZmenaDruhu() {
    // Turning on pattern hatching with no pattern chosen would leave nothing to draw, so a default
    // one is put in. Changes made by code are left out, since an empty name may there mean that
    // the records differ.
    if (!Programove && eSrafovani1->isChecked() && fNazevSrafy.isEmpty()) {
        fNazevSrafy = QStringLiteral("QUV1");
        UkazSrafuVMrizce(fNazevSrafy);
        grSrafy->viewport()->update();
    }
    pPodlozeni->setVisible(eSrafovani1->isChecked());
    eNahled->update();
}

void TVyberSrafovaniForm::ZmenaBarvy(tBarva* aBarva, QCheckBox* aZadat, TfrKrytiFrame* aKryti) {
    // Setting the swatch from Nastav, or clearing it to no colour, must not tick the box.
    if (Programove || aBarva->BarvaBgra() == 0) return;
    // Picking a colour settles a half-checked box for both records, so the third state is
    // withdrawn.
    aZadat->setTristate(false);
    aZadat->setCheckState(Qt::Checked);
    aKryti->PripravPosuvnik(BgraToColor(aBarva->BarvaBgra()));
    eNahled->update();
}

void TVyberSrafovaniForm::VyberSrafu(int aIndex) {
    if (Programove || VybranaKategorie() < 0 || aIndex < 0 || aIndex >= int(SrafyVKategorii.size())) return;
    // The name has to be set before the button is checked. ZmenaDruhu runs inside setChecked and,
    // finding the name empty, would choose the default pattern and move the grid to its category.
    fNazevSrafy = SrafyVKategorii[size_t(aIndex)]->Jmeno();
    eSrafovani1->setChecked(true);
    grSrafy->viewport()->update();
    eNahled->update();
}

void TVyberSrafovaniForm::VyberMinule(int aIndex) {
    const tPouziteSrafy* minule = JadroPrvku().PouziteSrafy.get();
    if (Programove || !minule || aIndex < 0 || aIndex >= minule->Count()) return;
    // The same record is passed twice, so all fields agree and no control is left blank. It also
    // replaces the copies that aOKExecute starts from.
    Nastav(minule->GetItem(aIndex), minule->GetItem(aIndex));
}

// Draws the current settings into an image measured in device pixels. Blank or half-checked
// controls get a substitute value, for display only; ZiskejNastaveni does not use these
// substitutes.
void TVyberSrafovaniForm::KresliNahled(QImage& aObrazek) {
    const bool vzor = eSrafovani1->isChecked(), plne = eSrafovani4->isChecked();
    if (!vzor && !plne) {
        aObrazek.fill(Qt::white);
        QPainter p(&aObrazek);
        p.setPen(Qt::black);
        // A one-pixel outline reaches one pixel beyond the right and bottom of its rectangle, so
        // the rectangle is made smaller to keep those edges inside the image.
        p.drawRect(aObrazek.rect().adjusted(0, 0, -1, -1));
        return;
    }
    // Without a pattern under the current cell nothing is drawn and the box keeps the background
    // filled in by its paintEvent.
    if (vzor && (VybranaKategorie() < 0 || grSrafy->AktIndex() >= int(SrafyVKategorii.size()))) return;
    const TColor barva = eVlastniBarva->checkState() == Qt::Checked ? BgraToColor(eBarva->BarvaBgra()) : kTmaveSeda;
    const TAlphaColor podlozeni =
        ePodlozeniVlastniBarva->checkState() == Qt::Checked ? ePodlozeniBarva->BarvaBgra() : kTmaveSedaBgra;
    // Text that is empty or half typed is drawn at scale 1, so the preview does not vanish while
    // the user types.
    double meritko = 1;
    if (CtiMeritko(eMeritko, meritko))
        meritko = std::clamp(meritko, 0.01, 1000000.0);
    else
        meritko = 1;
    tSrafovaniVPudoryseObj s;
    s.Typ = vzor ? 1 : 4;
    s.NazevSrafy = fNazevSrafy;
    s.Kryti = frKryti->HodnotaZadana() ? float(frKryti->Hodnota()) / 100 : 1;
    // The image is in device pixels, hence the display ratio in the product: scale 0.5 with a
    // factor of 1 and a ratio of 2 gives 64. Both grids use the same base of 64.
    s.Meritko = 64 * FaktorUkazek() * meritko * devicePixelRatioF();
    s.UhelSrafDeg = EvaluateExpressionOrZero(eUhel->text());
    s.PodlozeniPouzit = ePodlozeniPouzit->checkState() == Qt::Checked;
    s.PodlozeniVlastniBarva = true;
    s.PodlozeniBarvaBgra = podlozeni;
    s.PodlozeniKryti = frPodlozeniKryti->HodnotaZadana() ? float(frPodlozeniKryti->Hodnota()) / 100 : 1;
    s.VytvorUkazku(&aObrazek, barva, 0, podlozeni);
}

// Draws one pattern cell. The current cell (aVybrana) gets the highlight as its background, while
// the tint of the picture follows the chosen name; after a change of category the two can be
// different cells.
void TVyberSrafovaniForm::KresliSrafu(QPainter& p, const QRect& r, int aIndex, bool aVybrana) {
    const QColor barvaBunky = aVybrana ? palette().color(QPalette::Highlight) : palette().color(QPalette::Base);
    p.fillRect(r, barvaBunky);
    // Blank cells behind the last pattern still get their background, so this test comes after the
    // fill.
    if (aIndex < 0 || aIndex >= int(SrafyVKategorii.size())) return;
    const tSrafovaniKompletni* vzor = SrafyVKategorii[size_t(aIndex)];
    const QRect b = r.adjusted(4, 4, -4, -4);
    // Cells too small for a picture end here, before an image of zero or negative size could be
    // made.
    if (b.width() < 2 || b.height() < 2) return;
    const qreal dpr = devicePixelRatioF();
    QImage img(QSize(int(std::lround(b.width() * dpr)), int(std::lround(b.height() * dpr))),
               QImage::Format_ARGB32_Premultiplied);
    tSrafovaniVPudoryseObj s;
    s.Typ = 1;
    s.NazevSrafy = vzor->Jmeno();
    s.Meritko = 64 * FaktorUkazek() * dpr;
    s.VytvorUkazku(&img, 0, 0, 0);
    const bool zvolena = vzor->Jmeno() == fNazevSrafy;
    if (zvolena) Podbarvi(img, barvaBunky);
    img.setDevicePixelRatio(dpr);
    p.drawImage(b.topLeft(), img);

    // The name in a box at the bottom, when it takes less than a quarter of the height.
    const QFontMetrics fm = p.fontMetrics();
    const int vyska = fm.height();
    // With a font 16 high the picture has to be at least 68 high, since 68 / 4 = 17 is the first
    // value above 16.
    if (vyska < b.height() / 4) {
        const QString jmeno = vzor->Jmeno();
        const int sirka = fm.horizontalAdvance(jmeno);
        int vlevo = (b.width() - sirka - 4) / 2;
        // A name wider than the picture starts near its left edge instead of at a negative offset,
        // and the box is then cut at the right edge.
        if (vlevo < 2) vlevo = 1;
        // For a font 16 high and a picture 142 high the box runs from 142 - 24 = 118 to 118 + 20 =
        // 138, which leaves 4 pixels below it.
        const int nahore = b.height() - (12 * vyska) / 8;
        const int vpravo = std::min(vlevo + sirka + 4, b.width() - 1);
        const int dole = nahore + (10 * vyska) / 8;
        const QColor pozadi =
            zvolena ? QColor((255 * 8 + barvaBunky.red() * 2) / 10, (255 * 8 + barvaBunky.green() * 2) / 10,
                             (255 * 8 + barvaBunky.blue() * 2) / 10)
                    : QColor(Qt::white);
        const uint32_t box = InterpolateArgb(pozadi.rgb(), 0xFFFFFF00u, 0.3f);
        const QRect obdelnik(b.left() + vlevo, b.top() + nahore, vpravo - vlevo, dole - nahore);
        p.fillRect(obdelnik, QColor::fromRgb(box));
        // The text colour is derived from the finished box colour, as that changes with the
        // palette and the selection.
        p.setPen(Qt24(ContrastingTextColor(BgraToColor(box))));
        p.drawText(obdelnik.adjusted(2, vyska / 8, 0, 0), Qt::AlignLeft | Qt::AlignTop, jmeno);
    }
    if (aVybrana && grSrafy->hasFocus()) {
        QStyleOptionFocusRect o;
        o.rect = b.adjusted(-1, -1, 1, 1);
        o.palette = palette();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, grSrafy);
    }
}

void TVyberSrafovaniForm::KresliMinule(QPainter& p, const QRect& r, int aIndex, bool aVybrana, bool aFokus) {
    const QColor barvaBunky =
        aVybrana && aFokus ? palette().color(QPalette::Highlight) : palette().color(QPalette::Base);
    p.fillRect(r, barvaBunky);
    const tPouziteSrafy* minule = JadroPrvku().PouziteSrafy.get();
    if (!minule || aIndex < 0 || aIndex >= minule->Count()) return;
    const tSrafovaniVPudoryseObj* zaznam = minule->GetItem(aIndex);
    const QRect b = r.adjusted(2, 2, -2, -2);
    const qreal dpr = devicePixelRatioF();
    QImage img(QSize(int(std::lround(b.width() * dpr)), int(std::lround(b.height() * dpr))),
               QImage::Format_ARGB32_Premultiplied);
    tSrafovaniVPudoryseObj s;
    // Works on a copy, so angle, opacity and underlay are drawn as stored while the scale is
    // changed for display without touching the remembered record.
    s.Assign(zaznam);
    s.Meritko = zaznam->Meritko * 64 * FaktorUkazek() * dpr;
    s.VytvorUkazku(&img, zaznam->VlastniBarva ? BgraToColor(zaznam->BarvaBgra) : 0, 0,
                   zaznam->PodlozeniVlastniBarva ? zaznam->PodlozeniBarvaBgra : kTmaveSedaBgra);
    // With a white cell background the tint is (2040 + 510) / 10 = 255 in each channel and the
    // picture stays as it is; only a coloured background shows.
    Podbarvi(img, barvaBunky);
    img.setDevicePixelRatio(dpr);
    p.drawImage(b.topLeft(), img);
}

void TVyberSrafovaniForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    // The number of columns depends on the grid's width, which may differ from the one used when
    // the settings were loaded. The layout is therefore repeated, and only then is the chosen
    // pattern located and scrolled to.
    RozvrhniSrafy();
    UkazSrafuVMrizce(fNazevSrafy);
    eMeritko->setFocus();
    // With the whole text selected, the first key typed replaces the scale.
    eMeritko->lineEdit()->selectAll();
}
