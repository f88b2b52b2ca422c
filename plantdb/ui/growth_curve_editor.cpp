/*
 * Edits a growth curve of ten points, each a percentage of full size at a fixed age, by dragging
 * the points up and down. NASTAV loads a working copy and a backup; mouse handlers and the two
 * buttons change only the working copy, and OK alone writes it to the caller's curve. Bod turns
 * points into pixels, while Zasah and ProcentoVysky turn the mouse position back into a point and
 * a percentage. Point numbers run from 1 to 10, the arrays behind them from 0.
 */
#include "plantdb/ui/growth_curve_editor.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "plantdb/ui/point_drag_box.h"

namespace {

// Computes a * b / c in floating point, so the product cannot overflow int, and rounds halves away
// from zero. A zero divisor gives -1 instead of a division.
int MulDivRust(int a, int b, int c) { return c == 0 ? -1 : int(std::lround(double(a) * double(b) / double(c))); }

QLabel* Popisek(QWidget* rodic, const char* jmeno, int i) {
    auto* l = new QLabel(rodic);
    l->setObjectName(QString::fromLatin1(jmeno) + QString::number(i));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(60);
    return l;
}

}  // namespace

TDrevinyRustForm::TDrevinyRustForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QString::fromUtf8("Růstová křivka dřeviny"));
    setProperty("HelpContext", 161);
    auto* l = new QVBoxLayout(pHlavni);
    auto* plocha = new tPlochaSBody(pHlavni, "pxRust", QSize(420, 260));
    plocha->Kresli = [this](QPainter& p) { KresliRust(p); };
    plocha->Dolu = [this](QPoint b) { MysDolu(b); };
    plocha->Pohyb = [this](QPoint b) { MysPohyb(b); };
    plocha->Nahoru = [this] { MysNahoru(); };
    // The chart rectangle is cached and depends on the widget's size, so a resize must drop it.
    plocha->ZmenaVelikosti = [this] { fVnitrekPripraven = false; };
    pxRust = plocha;
    l->addWidget(pxRust, 1);
    auto* spodek = new QHBoxLayout;
    l->addLayout(spodek);
    auto* tabulka = new QGridLayout;
    spodek->addLayout(tabulka);
    tabulka->addWidget(new QLabel(QString::fromUtf8("Stáří [r]"), pHlavni), 0, 0);
    tabulka->addWidget(new QLabel(QString::fromUtf8("Výška [m]"), pHlavni), 1, 0);
    tabulka->addWidget(new QLabel(QString::fromUtf8("Šířka [m]"), pHlavni), 2, 0);
    for (int i = 0; i < 5; ++i) {
        r[size_t(i)] = Popisek(pHlavni, "r", i + 1);
        v[size_t(i)] = Popisek(pHlavni, "v", i + 1);
        s[size_t(i)] = Popisek(pHlavni, "s", i + 1);
        tabulka->addWidget(r[size_t(i)], 0, i + 1);
        tabulka->addWidget(v[size_t(i)], 1, i + 1);
        tabulka->addWidget(s[size_t(i)], 2, i + 1);
    }
    Akt = new QGroupBox(QString::fromUtf8("Aktuální hodnota:"), pHlavni);
    auto* la = new QGridLayout(Akt);
    AktV = new QLabel(Akt);
    AktS = new QLabel(Akt);
    AktP = new QLabel(Akt);
    la->addWidget(new QLabel(QString::fromUtf8("Výška:"), Akt), 0, 0);
    la->addWidget(AktV, 0, 1);
    la->addWidget(new QLabel(QString::fromUtf8("Šířka:"), Akt), 1, 0);
    la->addWidget(AktS, 1, 1);
    la->addWidget(AktP, 0, 2, 2, 1);
    Akt->setMinimumWidth(180);
    spodek->addStretch(1);
    spodek->addWidget(Akt);
    // keeps its place while hidden, so the table does not jump
    QSizePolicy sp = Akt->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    Akt->setSizePolicy(sp);
    Akt->hide();
    auto akce = [this](const char* text, const char* napoveda, void (TDrevinyRustForm::*co)()) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        a->setToolTip(QString::fromUtf8(napoveda));
        // Captures the member pointer by value, since the connection outlives this helper's
        // arguments. The button triggers the action, so both routes run the same handler.
        connect(a, &QAction::triggered, this, [this, co] { (this->*co)(); });
        auto* b = new QPushButton(a->text(), pDolni);
        b->setToolTip(a->toolTip());
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        return std::pair(a, b);
    };
    auto [obnovit, bObnovit] = akce("O&bnovit", "Obnovit původní hodnoty", &TDrevinyRustForm::aObnovitExecute);
    auto [standardni, bStandardni] =
        akce("&Standardní", "Nastavit standardní růstovou křivku", &TDrevinyRustForm::aStandardniExecute);
    aObnovit = obnovit;
    aStandardni = standardni;
    fDolniLayout->insertWidget(0, bObnovit);
    fDolniLayout->insertWidget(1, bStandardni);
    NastavPotvrzeni([this] { aOkExecute(); });
}

void TDrevinyRustForm::NASTAV(tRust* ad, int aVyska, int aSirka, int aVek, const tGrowthAges& aStari) {
    d = ad;
    // The backup stays untouched until the next NASTAV; aObnovitExecute returns to it.
    w = kopie = *ad;
    Vyska = aVyska;
    Sirka = aSirka;
    Vek = aVek;
    Stari = aStari;
    for (int i = 0; i < 5; ++i) r[size_t(i)]->setText(QString::number(Stari[size_t(i)]));
    Popisky();
    pxRust->update();
}

QRect TDrevinyRustForm::Vnitrek() {
    if (!fVnitrekPripraven) {
        const QFontMetrics m(pxRust->font());
        const int vyskaTextu = m.height();
        // The margins follow the font: one digit wide on the left, two on the right, a text line
        // above and below.
        fVnitrek = QRect(QPoint(m.horizontalAdvance(QStringLiteral("9")), vyskaTextu + 2),
                         QPoint(pxRust->width() - m.horizontalAdvance(QStringLiteral("99")) - 1,
                                pxRust->height() - vyskaTextu - 2));
        fVnitrekPripraven = true;
    }
    return fVnitrek;
}

// Pixel of a point: x is its age as a share of the last age, y its percentage. With left 10, right
// 411 and age 5 of 50, x is 10 + 5 * 400 / 50 = 50. At 0 % y is bottom - 1, at 100 % it is top. A
// number outside 1 to 10 gives the lower left corner.
QPoint TDrevinyRustForm::Bod(int i) {
    const QRect v = Vnitrek();
    const int left = v.left(), top = v.top(), right = v.right(), bottom = v.bottom();
    if (i < 1 || i > 10) return QPoint(left, bottom);
    return QPoint(left + MulDivRust(Stari[size_t(i - 1)], right - left - 1, Stari[9]),
                  bottom - MulDivRust(w[size_t(i - 1)], bottom - top - 1, 100) - 1);
}

int TDrevinyRustForm::ProcentoVysky(int aY) {
    const QRect v = Vnitrek();
    // At least 1, so a chart squeezed flat does not divide by zero.
    const double vyska = std::max(1, v.bottom() - v.top() - 1);
    // With top 20 and bottom 221 the height is 200, so a mouse at y 121 gives 50 %. Clamping lets
    // a drag run past the chart and keeps the result within uint8_t for MysPohyb.
    return std::clamp(int(std::lround((v.bottom() - aY) / vyska * 100)), 0, 100);
}

int TDrevinyRustForm::Zasah(QPoint aMys) {
    const QRect v = Vnitrek();
    // The reach is about one and a half times the drawn circle's radius: a chart 360 pixels wide
    // gives 6 pixels against a radius of 4.
    const double mez = (v.right() - v.left()) * 1.5 / 90;
    double nejlepsi = 1000;
    int vysledek = -1;
    for (int i = 1; i <= 10; ++i) {
        const QPoint b = Bod(i);
        const double dx = b.x() - aMys.x(), dy = b.y() - aMys.y(), d2 = dx * dx + dy * dy;
        // Distances are compared squared. The starting 1000 also caps the reach below about 32
        // pixels on wide charts, and the strict comparison lets the lower number win a tie.
        if (d2 <= mez * mez && d2 < nejlepsi) {
            nejlepsi = d2;
            vysledek = i;
        }
    }
    return vysledek;
}

void TDrevinyRustForm::KresliRust(QPainter& p) {
    p.fillRect(pxRust->rect(), Qt::white);
    // Line width grows with the screen density but never falls below one pixel: 96 dpi gives 1,
    // 192 dpi gives 3.
    const int siroke = std::max(1, int(std::lround(logicalDpiX() * 1.4 / 96)));
    p.setFont(pxRust->font());
    p.setPen(QPen(Qt::black, siroke));
    const QRect v = Vnitrek();
    DrawGrowthCurveChart(w, p, v, 2, 0, 0, Stari);
    const int a = (v.right() - v.left()) / 90;
    p.setPen(QPen(Qt::red, siroke));
    p.setBrush(Qt::NoBrush);
    // Drawn after the chart so that the handles lie on top of the curve.
    for (int i = 1; i <= 10; ++i) {
        const QPoint b = Bod(i);
        p.drawEllipse(QRect(QPoint(b.x() - a, b.y() - a), QPoint(b.x() + a, b.y() + a)));
    }
}

QString TDrevinyRustForm::TextVelikosti(int i, int aVelikost) const {
    // The full size is in centimetres; the share is rounded to whole centimetres before it becomes
    // metres. 250 at 33 % is 82.5, rounded to 83, shown as 0.83 with the user's number format.
    const double metry = std::lround(aVelikost / 100.0 * w[size_t(i - 1)]) / 100.0;
    return FormatFloatValue(QStringLiteral("%.2n"), metry, UserNumberFormat());
}

void TDrevinyRustForm::Popisky() {
    // The table covers only the first five points; the group below shows any of the ten while it
    // is dragged.
    for (int i = 1; i <= 5; ++i) {
        v[size_t(i - 1)]->setText(TextVelikosti(i, Vyska));
        s[size_t(i - 1)]->setText(TextVelikosti(i, Sirka));
    }
    if (tahne >= 1 && tahne <= 10) {
        AktV->setText(TextVelikosti(tahne, Vyska));
        AktS->setText(TextVelikosti(tahne, Sirka));
        AktP->setText(QString::number(w[size_t(tahne - 1)]) + QStringLiteral(" %"));
    }
}

void TDrevinyRustForm::MysDolu(QPoint aPixel) {
    // A miss stores -1 and a release stores 0, so any value up to zero means no drag. It is set
    // before Popisky, which reads it to fill the group.
    tahne = Zasah(aPixel);
    Akt->setVisible(tahne > 0);
    Popisky();
}

void TDrevinyRustForm::MysPohyb(QPoint aPixel) {
    if (tahne <= 0) {
        pxRust->setCursor(Zasah(aPixel) > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    const int p = ProcentoVysky(aPixel.y());
    // Sideways movement or a step too small to change the percentage ends here without a repaint.
    if (p == w[size_t(tahne - 1)]) return;
    // Only this point changes; its neighbours set no limit, so the curve may also fall with age.
    w[size_t(tahne - 1)] = uint8_t(p);
    pxRust->update();
    Popisky();
}

void TDrevinyRustForm::MysNahoru() {
    tahne = 0;
    Akt->hide();
}

void TDrevinyRustForm::aObnovitExecute() {
    w = kopie;
    pxRust->update();
    Popisky();
}

void TDrevinyRustForm::aStandardniExecute() {
    // Replaces only the working copy, so aObnovitExecute can still bring back the loaded curve.
    w = StandardGrowthCurve();
    pxRust->update();
    Popisky();
}

void TDrevinyRustForm::aOkExecute() {
    // The one place where the caller's curve is written; it must still exist at this moment, as
    // only its pointer was kept.
    if (d) *d = w;
    accept();
}

void TDrevinyRustForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    btnOk->setFocus();
}

void TDrevinyRustForm::changeEvent(QEvent* e) {
    // The chart margins are measured from the font, so the cached rectangle is no longer valid.
    if (e->type() == QEvent::FontChange) fVnitrekPripraven = false;
    TVzorBezPaneluOkForm::changeEvent(e);
}
