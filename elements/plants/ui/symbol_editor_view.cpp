/*
 * Handles the view side of the symbol editors: a preview widget that forwards its events to
 * callbacks, and the zoom and pan calculation behind it. The slider and the scroll bars hold the
 * view state; Spocti turns them into a scale and an origin, and NaZnacku and NaPixel convert
 * points with the result. Spocti must therefore run after a zoom, scroll or resize and before a
 * conversion. A drag goes from ZacniPosun through repeated Posun calls to KonecPosunu and moves
 * the view by setting the scroll bars, which repaint the preview.
 */
#include "elements/plants/ui/symbol_editor_view.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "elements/plants/plan_symbol.h"
#include "platform/user_interaction.h"

QPushButton* TlacitkoAkceEditoru(QAction* a, QWidget* rodic) {
    auto* b = new QPushButton(a->text(), rodic);
    b->setToolTip(a->toolTip());
    // The changed signal reports later changes only, so the present state is copied first.
    b->setEnabled(a->isEnabled());
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    return b;
}

void PridejOkStorno(QBoxLayout* aKam, QWidget* aOkno, QAction* aOk, QAction* aStorno, QPushButton*& aBtnOk,
                    QPushButton*& aBtnStorno) {
    auto* dole = new QHBoxLayout;
    dole->addStretch(1);
    aBtnOk = TlacitkoAkceEditoru(aOk, aOkno);
    aBtnOk->setDefault(true);
    aBtnStorno = TlacitkoAkceEditoru(aStorno, aOkno);
    dole->addWidget(aBtnOk);
    dole->addWidget(aBtnStorno);
    aKam->addLayout(dole);
}

bool SmiZahoditZmenyZnacky(bool aZmeneno) {
    // An unchanged symbol is dropped without a question; otherwise any answer but Yes, which is 1,
    // keeps the editor open.
    return !aZmeneno ||
           AskYesNoCancel(QString::fromUtf8("Značka byla změněna, opravdu chcete změny stornovat?")) == 1;
}

void KresliZnackuEditoruAUkonci(tZnacka& aZnacka, tPlatno& kde, double aKoef) {
    try {
        aZnacka.Zobraz(kde, 0, 0, aKoef, true, true, nullptr, true, 0);
    } catch (...) {
        kde.UniCanvas->EndDraw();
        throw;
    }
    kde.UniCanvas->EndDraw();
}

tPlochaEditoru::tPlochaEditoru(QWidget* rodic, QSize aNejmensi) : QWidget(rodic) {
    setObjectName(QStringLiteral("Nahled"));
    // Qt does not clear the background for this widget, so the Kresli callback has to paint every
    // pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Pohyb would be called only while a button is held down.
    setMouseTracking(true);
    setMinimumSize(aNejmensi);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void tPlochaEditoru::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (Kresli) Kresli(p);
}
void tPlochaEditoru::mousePressEvent(QMouseEvent* e) {
    if (Dolu) Dolu(e->button(), e->position().toPoint());
}
void tPlochaEditoru::mouseMoveEvent(QMouseEvent* e) {
    if (Pohyb) Pohyb(e->buttons(), e->position().toPoint());
}
void tPlochaEditoru::mouseReleaseEvent(QMouseEvent* e) {
    if (Nahoru) Nahoru(e->button(), e->position().toPoint());
}
void tPlochaEditoru::wheelEvent(QWheelEvent* e) {
    if (Kolecko) Kolecko(e->angleDelta().y());
    // Accepted even without a callback, so the wheel does not go on to scroll a parent widget.
    e->accept();
}

// The key actions belong to aOkno but some capture this object, so it must stay at its address for
// as long as the window can trigger them.
void tPosunNahledu::Vytvor(QWidget* aOkno, tPlochaEditoru* aNahled, QGridLayout* aMrizka) {
    fNahled = aNahled;
    Zoom = new QSlider(Qt::Horizontal, aOkno);
    Zoom->setObjectName(QStringLiteral("Zoom"));
    Zoom->setRange(100, 10000);
    Zoom->setValue(800);
    QObject::connect(Zoom, &QSlider::valueChanged, aNahled, [aNahled] { aNahled->update(); });
    eScrHor = new QScrollBar(Qt::Horizontal, aOkno);
    eScrVer = new QScrollBar(Qt::Vertical, aOkno);
    for (QScrollBar* s : {eScrHor, eScrVer}) {
        s->setRange(-10000, 10000);
        s->setSingleStep(40);
        s->setPageStep(250);
        QObject::connect(s, &QScrollBar::valueChanged, aNahled, [aNahled] { aNahled->update(); });
    }
    aMrizka->setSpacing(0);
    aMrizka->addWidget(aNahled, 0, 0);
    aMrizka->addWidget(eScrVer, 0, 1);
    aMrizka->addWidget(eScrHor, 1, 0);
    auto klavesa = [aOkno](const char* text, QKeySequence k, std::function<void()> co) {
        auto* a = new QAction(QString::fromUtf8(text), aOkno);
        a->setShortcut(k);
        QObject::connect(a, &QAction::triggered, aOkno, co);
        aOkno->addAction(a);
        return a;
    };
    auto krok = [](QScrollBar* b, int smer) { return [b, smer] { b->setValue(b->value() + smer * b->singleStep()); }; };
    klavesa("Zvětšit", QKeySequence(Qt::Key_Home), [this] { Zoomuj(true); });
    klavesa("Zmenšit", QKeySequence(Qt::Key_End), [this] { Zoomuj(false); });
    klavesa("Vlevo", QKeySequence(Qt::Key_Left), krok(eScrHor, -1));
    klavesa("Vpravo", QKeySequence(Qt::Key_Right), krok(eScrHor, 1));
    klavesa("Nahoru", QKeySequence(Qt::Key_Up), krok(eScrVer, -1));
    klavesa("Dolu", QKeySequence(Qt::Key_Down), krok(eScrVer, 1));
    klavesa("Prekreslit", QKeySequence(Qt::Key_F6), [aNahled] { aNahled->update(); });
    klavesa("Zobrazit střed", QKeySequence(Qt::CTRL | Qt::Key_Home), [this] {
        eScrHor->setValue(0);
        eScrVer->setValue(0);
    });
}

void tPosunNahledu::Vychozi() {
    Zoom->setValue(800);
    eScrHor->setValue(0);
    eScrVer->setValue(0);
    KonecPosunu();
}

void tPosunNahledu::Zoomuj(bool aZvetsit) {
    // From 800 a step in gives 880 and a step out gives 727. The slider itself stops the value at
    // 100 and 10000.
    Zoom->setValue(int(std::lround(aZvetsit ? Zoom->value() * 1.1 : Zoom->value() / 1.1)));
}

void tPosunNahledu::Spocti() {
    const int w = fNahled->width(), h = fNahled->height();
    // A 410 by 410 preview at zoom 800 gives 400 / 2 * 0.8 = 160 pixels per symbol unit. The lower
    // bound of 1 keeps the scale above zero in a tiny window, since the conversions divide by it.
    AktKoef = std::max(1, std::min(w - 10, h - 10)) / 2.0 * Zoom->value() / 1000.0;
    // A thousand scroll steps are one symbol unit: at 160 pixels per unit a value of 500 moves the
    // origin 80 pixels left of the centre.
    PlusX = w / 2 - int(std::lround(AktKoef * eScrHor->value() / 1000.0));
    PlusY = h / 2 - int(std::lround(AktKoef * eScrVer->value() / 1000.0));
}

void tPosunNahledu::NaZnacku(QPoint aPixel, double& x, double& y) const {
    x = (aPixel.x() - PlusX) / AktKoef;
    y = (PlusY - aPixel.y()) / AktKoef;
}

QPoint tPosunNahledu::NaPixel(double x, double y) const {
    return QPoint(PlusX + int(std::lround(x * AktKoef)), PlusY - int(std::lround(y * AktKoef)));
}

void tPosunNahledu::ZacniPosun(QPoint aPixel) {
    // The grabbed point is converted with the scale of the current size, not the one left from an
    // earlier paint.
    Spocti();
    fPosouva = true;
    fPohnul = false;
    fStisk = aPixel;
    NaZnacku(aPixel, fChytilX, fChytilY);
}

bool tPosunNahledu::Posun(QPoint aPixel, int aPrah) {
    if (!fPosouva) return false;
    // The threshold applies until it is first exceeded; after that even a return to the starting
    // pixel still pans.
    if (!fPohnul && std::abs(aPixel.x() - fStisk.x()) <= aPrah && std::abs(aPixel.y() - fStisk.y()) <= aPrah)
        return false;
    fPohnul = true;
    Spocti();
    const int sx = fNahled->width() / 2, sy = fNahled->height() / 2;
    // Spocti and NaZnacku solved for the scroll value. Grabbing the centre at scale 160 and
    // dragging 80 pixels right gives -500. The vertical value is negated because symbol y points
    // up.
    eScrHor->setValue(int(std::lround((fChytilX - (aPixel.x() - sx) / AktKoef) * 1000)));
    eScrVer->setValue(-int(std::lround((fChytilY - (sy - aPixel.y()) / AktKoef) * 1000)));
    return true;
}
