/*
 * Carries a pin's on state and remembered value between the pin and the widgets of an open dialog,
 * and makes the button that toggles the pin. Pripoj comes first, then NastavData fills the widgets
 * and ZiskejData reads them back, with Odpoj ending the connection. The kind of pin decides which
 * widget type is expected, and a widget of another type or none is left out.
 */
#include "document/ui/pin_buttons.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "document/pins.h"

// The action and the widget are held as plain pointers and not owned, so Odpoj has to come before
// the dialog destroys them.
void tPripojenySpendlik::Pripoj(QAction* aAkceSpendliku, QWidget* aSpojitSObjektem, bool aHnedNastavit) {
    fAkce = aAkceSpendliku;
    fObjekt = aSpojitSObjektem;
    if (aHnedNastavit) NastavData();
}

void tPripojenySpendlik::Odpoj(bool aZiskat) {
    // The data must be taken first, as ZiskejData works through the two pointers cleared below.
    if (aZiskat) ZiskejData();
    fAkce = nullptr;
    fObjekt = nullptr;
}

void tPripojenySpendlik::NastavData() {
    if (fAkce) fAkce->setChecked(fSpendlik.Zapnuty());
    // A pin that is off leaves the control with the value the dialog gave it.
    if (!fSpendlik.Zapnuty()) return;
    if (auto* s = dynamic_cast<tSpendlikCheckbox*>(&fSpendlik)) {
        if (auto* c = qobject_cast<QCheckBox*>(fObjekt))
            c->setCheckState(s->fMinulaHodnota == 1 ? Qt::Checked
                             : s->fMinulaHodnota == 2 ? Qt::PartiallyChecked
                                                      : Qt::Unchecked);
    } else if (auto* s2 = dynamic_cast<tSpendlikCombobox*>(&fSpendlik)) {
        if (auto* c = qobject_cast<QComboBox*>(fObjekt)) c->setCurrentIndex(s2->fMinulaHodnotaItemIndex);
    }
}

void tPripojenySpendlik::ZiskejData() {
    // The on state is taken before it is tested, so a pin just switched on stores the value at
    // once, and one switched off keeps its old value.
    if (fAkce) fSpendlik.SetZapnuty(fAkce->isChecked());
    if (!fSpendlik.Zapnuty()) return;
    if (auto* s = dynamic_cast<tSpendlikCheckbox*>(&fSpendlik)) {
        if (auto* c = qobject_cast<QCheckBox*>(fObjekt))
            s->fMinulaHodnota = c->checkState() == Qt::Checked ? 1 : c->checkState() == Qt::PartiallyChecked ? 2 : 0;
    } else if (auto* s2 = dynamic_cast<tSpendlikCombobox*>(&fSpendlik)) {
        if (auto* c = qobject_cast<QComboBox*>(fObjekt)) s2->fMinulaHodnotaItemIndex = c->currentIndex();
    }
}

QString NapovedaSpendliku() {
    return QString::fromUtf8(
        "Zapněte, pokud chcete, aby se stejné nastavení použilo i u dalšího nově vytvořeného prvku");
}

// The action is handed back through aAkce, replacing what the pointer held; aRodic owns both
// action and button.
QToolButton* VytvorTlacitkoSpendliku(QAction*& aAkce, QWidget* aRodic) {
    aAkce = new QAction(aRodic);
    aAkce->setCheckable(true);
    aAkce->setToolTip(NapovedaSpendliku());
    aAkce->setText(QString::fromUtf8("Připnout"));
    auto* b = new QToolButton(aRodic);
    b->setDefaultAction(aAkce);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A drawing pin: a red head on a grey needle, leaning right.
    QPixmap obr(32, 32);
    obr.fill(Qt::transparent);
    {
        QPainter p(&obr);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(90, 90, 90), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 18), QPointF(5, 28));
        p.setPen(QPen(QColor(120, 0, 0), 1.5));
        p.setBrush(QColor(220, 40, 40));
        p.drawEllipse(QPointF(19, 12), 8, 8);
    }
    // The painter's block has ended by now, so the pixmap is free to be copied into the icon. The
    // button follows its default action and takes the icon set here.
    aAkce->setIcon(QIcon(obr));
    b->setIconSize(QSize(16, 16));
    return b;
}
