#pragma once
// The paint box of the point editors (crown outline, growth curve): opaque,
// tracks the mouse, and hands painting and the left button's press, moves
// and release to its form.
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

class tPlochaSBody : public QWidget {
public:
    tPlochaSBody(QWidget* rodic, const char* aJmeno, QSize aNejmensi) : QWidget(rodic) {
        setObjectName(QString::fromLatin1(aJmeno));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setMinimumSize(aNejmensi);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    std::function<void(QPainter&)> Kresli;
    std::function<void(QPoint)> Dolu, Pohyb;
    std::function<void()> Nahoru, ZmenaVelikosti;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (Kresli) Kresli(p);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && Dolu) Dolu(e->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (Pohyb) Pohyb(e->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        if (Nahoru) Nahoru();
    }
    void resizeEvent(QResizeEvent*) override {
        if (ZmenaVelikosti) ZmenaVelikosti();
    }
};
