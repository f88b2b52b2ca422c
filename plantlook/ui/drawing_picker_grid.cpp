/*
 * Lays out cells in a fixed number of columns inside a scroll area and lets the user pick one.
 * Clicks and arrow keys go through Vyber, which asks SmiVybrat, announces a changed selection and
 * scrolls to the cell. Double click and Enter send a separate confirmation. The drawing of a cell
 * is left to the KresliBunku callback.
 */
#include "plantlook/ui/drawing_picker_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

tMrizkaKreseb::tMrizkaKreseb(QWidget* aRodic) : QWidget(nullptr), fOblast(new QScrollArea(aRodic)) {
    setObjectName(QStringLiteral("Grid"));
    // The scroll area becomes the parent and owner of this widget, which is why it starts without
    // one.
    fOblast->setWidget(this);
    fOblast->setWidgetResizable(false);
    fOblast->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fOblast->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    SmiVybrat = [this](int i) { return i >= 0 && i < fPocet; };
    Prepocitej();
}

void tMrizkaKreseb::NastavRozmery(int aSloupcu, int aSirkaBunky, int aVyskaBunky, int aMezera) {
    fSloupcu = std::max(1, aSloupcu);
    fSirka = std::max(1, aSirkaBunky);
    fVyska = std::max(1, aVyskaBunky);
    fMezera = std::max(0, aMezera);
    Prepocitej();
}

void tMrizkaKreseb::NastavPocet(int aPocet) {
    fPocet = std::max(0, aPocet);
    // The selection is dropped without a signal.
    if (fVybrana >= 0 && !SmiVybrat(fVybrana)) fVybrana = -1;
    Prepocitej();
}

void tMrizkaKreseb::Prepocitej() {
    resize(fSloupcu * (fSirka + fMezera), Radku() * (fVyska + fMezera));
    update();
}

QRect tMrizkaKreseb::Bunka(int i) const {
    // With 4 columns, cells of 50 by 40 and a gap of 5, cell 6 lies in column 2, row 1, at (110,
    // 45).
    return {(i % fSloupcu) * (fSirka + fMezera), (i / fSloupcu) * (fVyska + fMezera), fSirka, fVyska};
}

int tMrizkaKreseb::BunkaV(QPoint p) const {
    const int c = p.x() / (fSirka + fMezera), r = p.y() / (fVyska + fMezera);
    // Negative points need their own test, because -3 / 55 is 0 and would hit the first column.
    if (p.x() < 0 || p.y() < 0 || c >= fSloupcu || r >= Radku()) return -1;
    return c + r * fSloupcu;
}

bool tMrizkaKreseb::Vyber(int i) {
    if (!SmiVybrat || !SmiVybrat(i)) return false;
    if (i != fVybrana) {
        fVybrana = i;
        update();
        Q_EMIT VybranaZmenena(i);
    }
    // Also done for the cell already selected, which may have been scrolled out of view.
    UkazBunku(i);
    return true;
}

void tMrizkaKreseb::UkazBunku(int i) {
    const QRect b = Bunka(i);
    fOblast->ensureVisible(b.center().x(), b.center().y(), fSirka / 2, fVyska / 2);
}

void tMrizkaKreseb::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Counts whole rows, so KresliBunku can be called with an index past the last item.
    const int pocet = Radku() * fSloupcu;
    for (int i = 0; i < pocet; ++i) {
        const QRect b = Bunka(i);
        if (!b.intersects(e->rect())) continue;
        if (KresliBunku) KresliBunku(p, b, i, i == fVybrana);
    }
}

void tMrizkaKreseb::mousePressEvent(QMouseEvent* e) {
    setFocus();
    Vyber(BunkaV(e->position().toPoint()));
}

void tMrizkaKreseb::mouseDoubleClickEvent(QMouseEvent* e) {
    const int i = BunkaV(e->position().toPoint());
    if (Vyber(i)) Q_EMIT Potvrzena(i);
}

void tMrizkaKreseb::keyPressEvent(QKeyEvent* e) {
    const int i = std::max(0, fVybrana);
    switch (e->key()) {
        case Qt::Key_Left: Vyber(i - 1); return;
        case Qt::Key_Right: Vyber(i + 1); return;
        case Qt::Key_Up: Vyber(i - fSloupcu); return;
        case Qt::Key_Down: Vyber(i + fSloupcu); return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (fVybrana >= 0) Q_EMIT Potvrzena(fVybrana);
            return;
        default: QWidget::keyPressEvent(e);
    }
}
