/*
 * Fits a plan rectangle into a paint box and lets the user zoom and scroll over it. The NASTAV_
 * methods that take an element, a selection or a rectangle end in Nastav, which stores the
 * rectangle widened by the margin, recomputes the drawing target and shows the paint box.
 * PrepocitejPlatno derives the target's transform from that rectangle, the paint box size, the
 * zoom factor and the two scroll bar values. Zooming, scrolling and resizing change one of these
 * inputs and then go through Prekresli, which recomputes before it asks for a repaint, so the
 * painter finds a current transform.
 */
#include "document/ui/preview_frame.h"

#include <QAction>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "canvas/canvas_settings.h"
#include "canvas/drawing_target.h"
#include "document/element_list.h"
#include "document/element_root.h"

namespace {
// The middle of the range, 10000, equals hs and vs, so a bar at rest means no shift from the
// rectangle's centre. Range, start value and those two members have to change together.
QScrollBar* Posuvnik(Qt::Orientation o, QWidget* rodic) {
    auto* s = new QScrollBar(o, rodic);
    s->setRange(0, 20000);
    s->setValue(10000);
    s->setPageStep(1000);
    return s;
}
QToolButton* Tlacitko(QAction* a, QWidget* rodic) {
    auto* b = new QToolButton(rodic);
    b->setDefaultAction(a);
    b->setAutoRaise(true);
    return b;
}
}  // namespace

TfrNahledFrame::TfrNahledFrame(QWidget* parent) : QWidget(parent), Platno(std::make_unique<tPlatno>()) {
    auto* l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    PaintBox = new QWidget(this);
    // Qt does not erase the background of this widget before a paint event, so whoever paints it
    // has to cover every pixel.
    PaintBox->setAttribute(Qt::WA_OpaquePaintEvent);
    // Hidden until a rectangle is set, but laid out all the time, so that
    // the fit uses its real size.
    QSizePolicy p = PaintBox->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    PaintBox->setSizePolicy(p);
    PaintBox->hide();
    VertScroll = Posuvnik(Qt::Vertical, this);
    HorizScroll = Posuvnik(Qt::Horizontal, this);
    aZvetsit = new QAction(QString::fromUtf8("+"), this);
    aZvetsit->setToolTip(QString::fromUtf8("Zvětšit zobrazení"));
    aZmensit = new QAction(QString::fromUtf8("−"), this);
    aZmensit->setToolTip(QString::fromUtf8("Zmenšit zobrazení"));
    aLupaAkorat = new QAction(QString::fromUtf8("▣"), this);
    aLupaAkorat->setToolTip(QString::fromUtf8("Zobrazit vše (lupa na všechny prvky)"));
    aMrizka = new QAction(QString::fromUtf8("#"), this);
    aMrizka->setToolTip(QString::fromUtf8("Přepnout zobrazení mřížky"));
    aMrizka->setCheckable(true);
    aMrizka->setChecked(true);
    Centr = new QToolButton(this);
    Centr->setText(QString::fromUtf8("⊙"));
    Centr->setAutoRaise(true);
    Centr->setToolTip(
        QString::fromUtf8("Posunout zobrazení výkresu na počátek souřadnicového systému (na střed)"));
    auto* dole = new QHBoxLayout();
    dole->setSpacing(0);
    dole->addWidget(HorizScroll, 1);
    dole->addWidget(Tlacitko(aZmensit, this));
    dole->addWidget(Tlacitko(aZvetsit, this));
    dole->addWidget(Centr);
    auto* vpravo = new QVBoxLayout();
    vpravo->setSpacing(0);
    vpravo->addWidget(VertScroll, 1);
    fMrizkaTlacitko = Tlacitko(aMrizka, this);
    fMrizkaTlacitko->hide();
    vpravo->addWidget(fMrizkaTlacitko);
    vpravo->addWidget(Tlacitko(aLupaAkorat, this));
    l->addWidget(PaintBox, 0, 0);
    l->addLayout(vpravo, 0, 1);
    l->addLayout(dole, 1, 0, 1, 2);
    l->setRowStretch(0, 1);
    l->setColumnStretch(0, 1);

    connect(aZvetsit, &QAction::triggered, this, [this] { SetMKoef(fMKoef * 1.1); });
    connect(aZmensit, &QAction::triggered, this, [this] { SetMKoef(fMKoef / 1.1); });
    // The explicit Prekresli is needed because setValue emits valueChanged only when the value
    // differs: with both bars already centred, a zoom reset by aLupaAkorat would otherwise not be
    // recomputed.
    auto naStred = [this] {
        HorizScroll->setValue(hs);
        VertScroll->setValue(vs);
        Prekresli();
    };
    connect(aLupaAkorat, &QAction::triggered, this, [this, naStred] {
        fMKoef = 1;
        naStred();
    });
    connect(Centr, &QToolButton::clicked, this, naStred);
    connect(aMrizka, &QAction::toggled, PaintBox, qOverload<>(&QWidget::update));
    connect(HorizScroll, &QScrollBar::valueChanged, this, [this] { Prekresli(); });
    connect(VertScroll, &QScrollBar::valueChanged, this, [this] { Prekresli(); });
}

TfrNahledFrame::~TfrNahledFrame() = default;

// Zoom and scroll position survive a new rectangle. The margin is added on each side, so a
// rectangle 4 wide with aRezerva 1 gives Sirka 6.
void TfrNahledFrame::Nastav(tProjektZaklad* aProjekt, const tObalka& aObalka, double aRezerva) {
    Projekt0 = aProjekt;
    Rezerva = aRezerva;
    Obalka = aObalka;
    Obalka.x1 -= aRezerva;
    Obalka.y1 -= aRezerva;
    Obalka.x2 += aRezerva;
    Obalka.y2 += aRezerva;
    Sirka = Obalka.x2 - Obalka.x1;
    Vyska = Obalka.y2 - Obalka.y1;
    PrepocitejPlatno();
    PaintBox->show();
}

void TfrNahledFrame::NASTAV_PRVEK(tProjektZaklad* aProjekt, tObjektQv* aPrvek, double aRezerva) {
    // Has to come before the read of Obalka, which is taken from the element right after.
    aPrvek->PripravObalku();
    Nastav(aProjekt, aPrvek->Obalka, aRezerva);
}

void TfrNahledFrame::NASTAV_ROZMERY(tProjektZaklad* aProjekt, double x1, double y1, double x2, double y2,
                                    double aRezerva) {
    Nastav(aProjekt, tObalka{x1, y1, x2, y2}, aRezerva);
}

// An empty selection still goes through Nastav, with a default tObalka, so the paint box is shown
// in that case too.
void TfrNahledFrame::NASTAV_VYBER(tProjektZaklad* aProjekt, tPrvky& aVyber, double aRezerva) {
    tObalka o;
    if (aVyber.Count() > 0) {
        aVyber[0]->PripravObalku();
        o = aVyber[0]->Obalka;
        for (int i = 1; i < aVyber.Count(); ++i) {
            const tObalka& d = aVyber[i]->Obalka;
            o.x1 = std::min(o.x1, d.x1);
            o.y1 = std::min(o.y1, d.y1);
            o.x2 = std::max(o.x2, d.x2);
            o.y2 = std::max(o.y2, d.y2);
        }
    }
    Nastav(aProjekt, o, aRezerva);
}

void TfrNahledFrame::NASTAV_OBALKA(tProjektZaklad* aProjekt, const tObalka& aObalka, double aRezerva) {
    Nastav(aProjekt, aObalka, aRezerva);
}

void TfrNahledFrame::NASTAV_MRIZKA(bool Povolit) { fMrizkaTlacitko->setVisible(Povolit); }

void TfrNahledFrame::PrepocitejPlatno() {
    tPlatno& t = *Platno;
    t.Projekt = Projekt0;
    t.Meritko = 100;
    const int w = std::max(1, PaintBox->width()), h = std::max(1, PaintBox->height());
    // Pixels per plan unit at zoom 1; the tighter direction decides. A 300 by 200 box and a 6 by 5
    // rectangle give min(50, 40) = 40, and zoom 1.1 makes it 44. An empty rectangle falls back to
    // 1 instead of dividing by zero.
    const double fit = (Sirka > 0 && Vyska > 0) ? std::min(w / Sirka, h / Vyska) : 1;
    t.fKX = fit * fMKoef;
    // Negative because plan y grows upwards while widget y grows downwards.
    t.fKY = -t.fKX;
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    const double sirkaMonitoru = NastaveniKresleni().SirkaMonitoru;
    t.fKoef = obrazovka && sirkaMonitoru > 0 ? obrazovka->geometry().width() / sirkaMonitoru : t.fKoef;
    // Size of one pixel in plan units. The two Bezier limits are squared lengths of one and three
    // pixels, so they follow the zoom.
    const double pixel = 1 / t.fKX;
    t.BezierNLQ1 = pixel * pixel;
    t.BezierNLQ0 = 9 * pixel * pixel;
    const double rozsahH = HorizScroll->maximum() - HorizScroll->minimum();
    const double rozsahV = VertScroll->maximum() - VertScroll->minimum();
    // A bar at 15000 shifts the view by 5000 / 20000, a quarter of the rectangle, and at either
    // end by half, so the view centre stays within the rectangle. The vertical difference is
    // reversed, as moving that bar down has to lower y.
    t.PosunX = (Obalka.x1 + Obalka.x2) / 2 + Sirka * (HorizScroll->value() - hs) / rozsahH;
    t.PosunY = (Obalka.y1 + Obalka.y2) / 2 + Vyska * (vs - VertScroll->value()) / rozsahV;
    // The step shrinks as the zoom grows, 2000 at zoom 1 and 200 at zoom 10, so one arrow click
    // moves the picture by about the same distance on screen.
    HorizScroll->setSingleStep(int(std::nearbyint(rozsahH / (fMKoef * 10))));
    VertScroll->setSingleStep(int(std::nearbyint(rozsahV / (fMKoef * 10))));
    t.SpocitejTloustkyCar(false, 100);
    t.PlusX = w / 2;
    t.PlusY = h / 2;
    // The plan coordinates of the outermost pixels, from the inverse of the transform, so the
    // factors, PosunX, PosunY, PlusX and PlusY must be set before. As fKY is negative, LimY1 comes
    // from the bottom row and is the smaller one.
    t.LimX1 = -t.PlusX / t.fKX + t.PosunX;
    t.LimX2 = (w - t.PlusX - 1) / t.fKX + t.PosunX;
    t.LimY1 = (h - t.PlusY - 1) / t.fKY + t.PosunY;
    t.LimY2 = -t.PlusY / t.fKY + t.PosunY;
}

void TfrNahledFrame::SetMKoef(double v) {
    v = std::clamp(v, 0.1, 100.0);
    // Compared after clamping, so zooming in further at 100 causes no repaint.
    if (v == fMKoef) return;
    fMKoef = v;
    Prekresli();
}

void TfrNahledFrame::Prekresli() {
    PrepocitejPlatno();
    PaintBox->update();
}

void TfrNahledFrame::wheelEvent(QWheelEvent* e) {
    e->accept();
    const int d = e->angleDelta().y();
    // A usual wheel notch is 120, giving 0.965 cubed, about 0.899: one notch zooms by roughly 11
    // percent. A delta of 0 gives 1 and changes nothing; a power that underflows to 0 is replaced
    // by 1 before it can become a divisor.
    double f = std::pow(0.965, std::abs(d) / 40.0);
    if (!std::isfinite(f) || f <= 0) f = 1;
    SetMKoef(d < 0 ? fMKoef * f : fMKoef / f);
}

void TfrNahledFrame::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Prekresli();
}
