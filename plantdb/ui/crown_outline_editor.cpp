/*
 * Edits a crown outline on the working copy w while the caller's outline at d stays untouched
 * until OK. NASTAV must be called before the dialog is shown; the paint box then calls back into
 * KresliTvar for drawing and into the three mouse methods for dragging. Points are numbered from
 * 1, with 0 for none: oznaceny is the marked point and tahne the one being dragged. Each method
 * that changes w asks the paint box for a repaint.
 */
#include "plantdb/ui/crown_outline_editor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/user_interaction.h"
#include "plantdb/record_display.h"
#include "plantdb/ui/point_drag_box.h"

namespace {

QPushButton* TlacitkoAkce(QAction* a, QWidget* rodic) {
    auto* b = new QPushButton(a->text(), rodic);
    b->setToolTip(a->toolTip());
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    return b;
}

}  // namespace

TDrevinyTvarForm::TDrevinyTvarForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Tvar koruny"));
    setProperty("HelpContext", 180);
    auto* l = new QHBoxLayout(pHlavni);
    auto* plocha = new tPlochaSBody(pHlavni, "pxTvar", QSize(240, 300));
    plocha->Kresli = [this](QPainter& p) { KresliTvar(p); };
    plocha->Dolu = [this](QPoint b) { MysDolu(b); };
    plocha->Pohyb = [this](QPoint b) { MysPohyb(b); };
    plocha->Nahoru = [this] { MysNahoru(); };
    pxTvar = plocha;
    l->addWidget(pxTvar, 1);
    auto* tl = new QVBoxLayout;
    l->addLayout(tl);
    auto akce = [this](const char* text, const char* napoveda, void (TDrevinyTvarForm::*co)()) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        if (napoveda) a->setToolTip(QString::fromUtf8(napoveda));
        // The method pointer is captured by value, since the parameter co is gone by the time the
        // action fires.
        connect(a, &QAction::triggered, this, [this, co] { (this->*co)(); });
        return a;
    };
    aPridatBod = akce("&Přidat bod", "Přidat další bod na křivku - umožní přesněji modelovat tvar",
                      &TDrevinyTvarForm::aPridatBodExecute);
    aOdstranitBod = akce("O&dstranit bod", "Odstranit označený bod", &TDrevinyTvarForm::aOdstranitBodExecute);
    aKopirovat = akce("&Kopírovat", "Kopírovat tvar koruny od mladé / staré rostliny",
                      &TDrevinyTvarForm::aKopirovatExecute);
    aObnovit = akce("O&bnovit", nullptr, &TDrevinyTvarForm::aObnovitExecute);
    for (QAction* a : {aPridatBod, aOdstranitBod, aKopirovat, aObnovit}) tl->addWidget(TlacitkoAkce(a, pHlavni));
    tl->addStretch(1);
    NastavPotvrzeni([this] { aOkExecute(); });
}

void TDrevinyTvarForm::NASTAV(tTvar* ad, const tTvar& aKopie, int aVyska, int aSirka) {
    // ad is stored for the write on OK and for "Obnovit", so it must outlive the dialog, while
    // aKopie is copied and may go.
    d = ad;
    w = *ad;
    ko = aKopie;
    vyska = aVyska;
    sirka = aSirka;
    oznaceny = 0;
    tahne = 0;
    pxTvar->update();
}

tPlochaTvaru TDrevinyTvarForm::Plocha() const {
    // The margin is 5 pixels at 96 DPI and grows with the screen: at 144 DPI 7.5 is rounded to 8.
    const int okraj = int(std::lround(logicalDpiX() * 5.0 / 96));
    return CrownEditorArea(pxTvar->width(), pxTvar->height(), okraj);
}

void TDrevinyTvarForm::KresliTvar(QPainter& p) {
    const tPlochaTvaru a = Plocha();
    p.fillRect(pxTvar->rect(), pHlavni->palette().color(QPalette::Window));
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    // Nine lines each way divide the area into tenths.
    for (int i = 1; i <= 9; ++i) {
        const int y = a.y1 + (a.y2 - a.y1) * i / 10, x = a.x1 + (a.x2 - a.x1) * i / 10;
        p.drawLine(a.x1, y, a.x2 + 1, y);
        p.drawLine(x, a.y1, x, a.y2 + 1);
    }
    p.setPen(Qt::black);
    p.drawRect(a.x1, a.y1, a.x2 + 1 - a.x1, a.y2 + 1 - a.y1);
    const int siroke = std::max(1, int(std::lround(logicalDpiX() * 1.4 / 96)));
    p.setPen(QPen(Qt::black, siroke));  // the outline drawing sets the colours, the width stays
    DrawCrownOutline(w, a.x1, a.y1, a.x2, a.y2, 2, 4, &p);
    const int r = (a.x2 - a.x1) / 60;
    p.setPen(QPen(Qt::red, siroke));
    // The count is capped at the five points that aPridatBodExecute allows, so the index i - 1
    // stays within 0 to 4.
    const int n = std::min<int>(w.Pocet, 5);
    for (int i = 1; i <= n; ++i) {
        const QPoint b = CrownPointToPixel(a, w.x[size_t(i - 1)], w.y[size_t(i - 1)]);
        p.drawEllipse(QRect(QPoint(b.x() - r, b.y() - r), QPoint(b.x() + r, b.y() + r)));
        // The marked point also gets a cross inside its circle.
        if (i == oznaceny) {
            p.drawLine(b.x(), b.y() - r + 1, b.x(), b.y() + r);
            p.drawLine(b.x() - r + 1, b.y(), b.x() + r, b.y());
        }
    }
    // The height is a divisor below, so a size of 0 leaves the proportion box out.
    if (n >= 1 && vyska != 0 && sirka != 0) {
        const QPoint b = CrownPointToPixel(a, w.x[0], w.y[0]);
        // in 64 bits: a wide plant's centimetres times the pixels overflow 32
        const int64_t h = int64_t(a.y2 - b.y()) * sirka * (a.x2 - a.x1) / std::max(1, a.y2 - a.y1) / vyska / 2;
        // h is half the box's width in pixels. In an area 200 wide and 250 high, with point 1
        // lying 200 above the bottom and a plant 400 cm high and 300 cm wide, it is 200 * 300 *
        // 200 / 250 / 400 / 2 = 60. A box that would reach the right edge is not drawn.
        if (h < a.x2 - a.xs) {
            p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
            const int hh = int(h);
            const QPoint body[] = {QPoint(a.xs - hh, a.y2), QPoint(a.xs - hh, b.y()), QPoint(a.xs + hh, b.y()),
                                   QPoint(a.xs + hh, a.y2 + 1)};
            // Four points give the left side, the top and the right side; the bottom stays open.
            p.drawPolyline(body, 4);
        }
    }
}

void TDrevinyTvarForm::MysDolu(QPoint aPixel) {
    // A press beside the points also drops the mark, since both numbers take the same result.
    tahne = oznaceny = CrownHitTest(w, Plocha(), aPixel);
    pxTvar->update();
}

void TDrevinyTvarForm::MysPohyb(QPoint aPixel) {
    const tPlochaTvaru a = Plocha();
    // Without a drag the movement only chooses the cursor, a hand over a point that can be taken.
    if (tahne <= 0) {
        pxTvar->setCursor(CrownHitTest(w, a, aPixel) > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    int x = 0, y = 0;
    CrownPixelToPoint(a, aPixel, x, y);
    if (CrownDragPoint(w, tahne, x, y)) pxTvar->update();
}

// Only the drag ends here; the mark stays, so that the point can then be removed by its button.
void TDrevinyTvarForm::MysNahoru() { tahne = 0; }

void TDrevinyTvarForm::aPridatBodExecute() {
    if (w.Pocet >= 5) {
        ShowWarning(QString::fromUtf8("Více bodů již není možné zadat."));
        return;
    }
    CrownInsertPoint(w, oznaceny);
    pxTvar->update();
}

void TDrevinyTvarForm::aOdstranitBodExecute() {
    if (oznaceny <= 0) {
        ShowWarning(QString::fromUtf8("Nejprve označte bod, který chcete odstranit."));
        return;
    }
    if (w.Pocet <= 2) {
        ShowWarning(QString::fromUtf8("Alespoň dva body musí zůstat."));
        return;
    }
    CrownRemovePoint(w, oznaceny);
    // The points behind the removed one move up, so the old number would mark a different point.
    oznaceny = 0;
    pxTvar->update();
}

void TDrevinyTvarForm::aKopirovatExecute() {
    w = ko;
    // The copied outline may have fewer points than the marked number.
    oznaceny = 0;
    pxTvar->update();
}

void TDrevinyTvarForm::aObnovitExecute() {
    // *d is not written before OK, so it still holds the outline as NASTAV received it.
    if (d) w = *d;
    oznaceny = 0;
    pxTvar->update();
}

void TDrevinyTvarForm::aOkExecute() {
    // This must come before the copy, so that the caller's outline receives the cleared places
    // too.
    CrownClearUnusedPlaces(w);
    if (d) *d = w;
    accept();
}

void TDrevinyTvarForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    btnOk->setFocus();
}
