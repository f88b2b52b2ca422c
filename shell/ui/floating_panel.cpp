/*
 * A small panel inside its parent that the user drags by its title and hides with a button. The
 * title label's mouse events pass through eventFilter, which moves the whole frame. The panel
 * starts hidden, and its owner fills fObsah and shows it.
 */
#include "shell/ui/floating_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

TPlovouciPanel::TPlovouciPanel(const QString& aTitulek, QSize aVelikost, QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // Sizes are given for 96 dpi: at 144 dpi the factor is 1.5, and 300 x 200 becomes 450 x 300.
    const double m = logicalDpiX() / 96.0;
    resize(int(aVelikost.width() * m), int(aVelikost.height() * m));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    auto* hlava = new QHBoxLayout;
    fTitulek = new QLabel(aTitulek, this);
    fTitulek->setCursor(Qt::SizeAllCursor);
    fTitulek->installEventFilter(this);
    btZavrit = new QToolButton(this);
    btZavrit->setText(QStringLiteral("×"));
    btZavrit->setAutoRaise(true);
    hlava->addWidget(fTitulek, 1);
    hlava->addWidget(btZavrit);
    l->addLayout(hlava);
    fObsah = new QWidget(this);
    l->addWidget(fObsah, 1);
    // Hiding keeps the content and position for the next showing.
    connect(btZavrit, &QToolButton::clicked, this, &QWidget::hide);
    hide();
}

bool TPlovouciPanel::eventFilter(QObject* o, QEvent* e) {
    if (o == fTitulek) {
        auto mys = [e] { return static_cast<QMouseEvent*>(e); };  // only for the mouse events below
        switch (e->type()) {
            case QEvent::MouseButtonPress:
                if (mys()->button() == Qt::LeftButton) {
                    fTazeni = true;
                    // Remembers the grip offset. With pos() at 100,50 and a press at 110,55 it is
                    // 10,5; moving to 200,80 puts the panel at 190,75. The parent's own screen
                    // offset cancels out.
                    fChyceno = mys()->globalPosition().toPoint() - pos();
                }
                return true;
            case QEvent::MouseMove:
                if (fTazeni) move(mys()->globalPosition().toPoint() - fChyceno);
                return true;
            case QEvent::MouseButtonRelease:
                fTazeni = false;
                return true;
            default:
                break;
        }
    }
    return QFrame::eventFilter(o, e);
}
