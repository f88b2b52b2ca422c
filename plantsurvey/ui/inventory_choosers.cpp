#include "plantsurvey/ui/inventory_choosers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QStringList>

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
        return true;
    }
};

}  // namespace

void SmazVyberKlavesouDelete(QComboBox* aVyber) {
    if (aVyber) aVyber->installEventFilter(new tMazaniVyberu(aVyber));
}

QComboBox* VyberStupnice(QWidget* aRodic, const char* aJmeno, tInvStupnice aStupnice) {
    auto* c = new QComboBox(aRodic);
    c->setObjectName(QString::fromLatin1(aJmeno));
    c->setMaxVisibleItems(20);
    QStringList radky;
    TdmInventarizace::DejSeznam(aStupnice, &radky, true);
    for (int i = 0; i < radky.size(); ++i) c->addItem(radky[i], i);
    c->setMaximumWidth(260);
    // the open list shows its lines whole
    c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + 24);
    SmazVyberKlavesouDelete(c);
    c->setCurrentIndex(-1);
    return c;
}

void NastavVyberStupnice(QComboBox* aVyber, int aHodnota) {
    if (aVyber) aVyber->setCurrentIndex(aHodnota >= 0 && aHodnota < aVyber->count() ? aHodnota : -1);
}
