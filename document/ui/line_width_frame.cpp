/*
 * Builds a labelled drop-down whose item index is itself the line width code, with index -1
 * standing for no common value, reached at the start, through a code outside the list or with the
 * Delete key.
 */
#include "document/ui/line_width_frame.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "canvas/line_width_text.h"
#include "core/number_format.h"

TfrTloustkaCary::TfrTloustkaCary(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    lTloustkaCary = new QLabel(QString::fromUtf8("Tloušťka čáry v měřítku 1:%1:").arg(FloatToStr(fMeritko)), this);
    eTloustkaCary = new QComboBox(this);
    eTloustkaCary->setMaxVisibleItems(20);
    // Adding the items in the order 0 to 12 makes index and code equal; Nastav and AktHodnota rely
    // on it, so the list must not be sorted or get items in between.
    for (int kod = 0; kod <= 12; ++kod) eTloustkaCary->addItem(LineWidthText(uint8_t(kod), fMeritko));
    // Adding the first item made it current, but a new frame has to start with no selection.
    eTloustkaCary->setCurrentIndex(-1);
    lTloustkaCary->setBuddy(eTloustkaCary);
    l->addWidget(lTloustkaCary);
    l->addWidget(eTloustkaCary);
    eTloustkaCary->installEventFilter(this);
    // The open list is as wide as its widest text.
    int sirka = 0;
    for (int i = 0; i < eTloustkaCary->count(); ++i)
        sirka = std::max(sirka, eTloustkaCary->fontMetrics().horizontalAdvance(eTloustkaCary->itemText(i)) + 12);
    eTloustkaCary->view()->setMinimumWidth(sirka + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void TfrTloustkaCary::Nastav(int aHodnota, double aMeritko) {
    fMeritko = aMeritko;
    // With 13 items, 12 selects the last one, while 13 or -5 clears the selection.
    eTloustkaCary->setCurrentIndex(aHodnota >= 0 && aHodnota < eTloustkaCary->count() ? aHodnota : -1);
}

int TfrTloustkaCary::AktHodnota() const { return eTloustkaCary->currentIndex(); }

bool TfrTloustkaCary::eventFilter(QObject* o, QEvent* e) {
    if (o == eTloustkaCary && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        eTloustkaCary->setCurrentIndex(-1);
        return true;
    }
    return QWidget::eventFilter(o, e);
}
