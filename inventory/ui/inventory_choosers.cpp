/*
 * Sets a combo box to no selection when Delete is pressed without modifiers; the event filter is
 * the chooser's child and is deleted with it.
 */
#include "inventory/ui/inventory_choosers.h"

#include <QComboBox>
#include <QKeyEvent>

namespace {

class tMazaniVyberu : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        auto* c = qobject_cast<QComboBox*>(o);
        if (!c || k->key() != Qt::Key_Delete || k->modifiers() != Qt::NoModifier) return false;
        c->setCurrentIndex(-1);
        // True keeps the key from reaching the combo box.
        return true;
    }
};

}  // namespace

void SmazVyberKlavesouDelete(QComboBox* aVyber) {
    if (aVyber) aVyber->installEventFilter(new tMazaniVyberu(aVyber));
}
