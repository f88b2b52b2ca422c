/*
 * Shows one picture at a limited scale and lets the user zoom, scroll and drag it. The whole state
 * is the scale and an offset in view pixels; every zoom, fit or scroll changes them and then
 * passes the offset through Omez before the repaint. A new picture or scale also goes through
 * Zmena, which tells the owner, while plain scrolling only repaints.
 */
#include "plantdb/ui/recognition_photo_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "core/number_format.h"

tVelkeFoto::tVelkeFoto(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imgVelkeFoto"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 150);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(60, 60, 60));
    setPalette(p);
}

void tVelkeFoto::NastavObrazek(const QImage& aObrazek) {
    fObrazek = aObrazek;
    Prizpusob();
}

void tVelkeFoto::NastavLupu(double aMeritko) {
    if (!std::isfinite(aMeritko)) return;
    // zoom about the view's centre
    const QPointF stred(width() / 2.0, height() / 2.0);
    // The picture point under the centre is taken with the old scale, so it must come before the
    // scale changes. In a view 400 wide with offset 100 and scale 1 it is 300; at scale 2 the
    // offset becomes 300 * 2 - 200 = 400.
    const QPointF bod = (fPosun + stred) / fMeritko;
    fMeritko = std::clamp(aMeritko, kNejmensi, kNejvetsi);
    fPosun = bod * fMeritko - stred;
    Omez();
    Zmena();
}

void tVelkeFoto::Prizpusob() {
    fMeritko = 1;
    if (MaObrazek() && width() > 0 && height() > 0)
        fMeritko = std::min({double(width()) / fObrazek.width(), double(height()) / fObrazek.height(), 1.0});
    // A very large picture may need less than the lowest scale and then does not fit: 10000 pixels
    // in a 400 wide view ask for 0.04 and get 0.05.
    fMeritko = std::clamp(fMeritko, kNejmensi, kNejvetsi);
    fPosun = {};
    Omez();
    Zmena();
}

void tVelkeFoto::PosunVelkeFoto(int dx, int dy) { Posunout(QPointF(dx * (width() / 10), dy * (height() / 10))); }

QString tVelkeFoto::TextLupy() const {
    if (fObrazek.width() <= 0) return QStringLiteral("-");
    return FormatFloatValue(QStringLiteral("%.1n %%"), fMeritko * 100, UserNumberFormat());
}

void tVelkeFoto::Posunout(QPointF d) {
    fPosun += d;
    Omez();
    update();
}

void tVelkeFoto::Omez() {
    // a picture smaller than the view stays centred; a larger one cannot leave it
    const double w = fObrazek.width() * fMeritko, h = fObrazek.height() * fMeritko;
    // Centring makes the offset negative: 200 pixels in a 400 wide view give -100, which
    // paintEvent turns into a left margin of 100.
    fPosun.setX(w <= width() ? (w - width()) / 2 : std::clamp(fPosun.x(), 0.0, w - width()));
    fPosun.setY(h <= height() ? (h - height()) / 2 : std::clamp(fPosun.y(), 0.0, h - height()));
}

void tVelkeFoto::Zmena() {
    update();
    if (PriZmene) PriZmene();
}

void tVelkeFoto::paintEvent(QPaintEvent*) {
    if (!MaObrazek()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, fMeritko < 1);
    p.drawImage(QRectF(-fPosun, QSizeF(fObrazek.width() * fMeritko, fObrazek.height() * fMeritko)), fObrazek);
}

void tVelkeFoto::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Prizpusob();
}

void tVelkeFoto::wheelEvent(QWheelEvent* e) {
    const int delta = e->angleDelta().y();
    // A wheel step of 120 gives 0.965 cubed, about 0.9, and the same factor divides or multiplies,
    // so a step up and a step down cancel out within the limits.
    double f = std::pow(0.965, std::abs(delta) / 40.0);
    if (!std::isfinite(f) || f <= 0) f = 1;
    NastavLupu(delta > 0 ? fMeritko / f : fMeritko * f);
    e->accept();
}

void tVelkeFoto::mousePressEvent(QMouseEvent* e) {
    setFocus();
    Tahne = true;
    fTahne = e->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void tVelkeFoto::mouseMoveEvent(QMouseEvent* e) {
    if (!Tahne) return;
    const QPoint b = e->position().toPoint();
    Posunout(fTahne - b);
    fTahne = b;
}

void tVelkeFoto::mouseReleaseEvent(QMouseEvent* e) {
    if (!Tahne) return;
    Posunout(fTahne - e->position().toPoint());
    Tahne = false;
    unsetCursor();
}

void tVelkeFoto::mouseDoubleClickEvent(QMouseEvent*) { Prizpusob(); }
