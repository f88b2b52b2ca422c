#include "shell/ui/help_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/exception_boundary.h"
#include "shell/help_pages.h"

int KontextNapovedy(const QWidget* aWidget) {
    for (const QWidget* w = aWidget; w; w = w->parentWidget()) {
        const int k = w->property("HelpContext").toInt();
        if (k > 0) return k;
        if (w->isWindow() && w->parentWidget() && w->windowModality() != Qt::NonModal) break;  // not its owner's
    }
    return 0;
}

tKlavesaNapovedy::tKlavesaNapovedy(std::function<QString()> aZakladni, QObject* parent)
    : QObject(parent), fZakladni(std::move(aZakladni)) {}

bool tKlavesaNapovedy::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_F1 || (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // the widget the key goes to; a key on its way through a window goes to its focus
    const QWidget* w = qobject_cast<QWidget*>(o);
    if (!w) w = QApplication::focusWidget();
    if (!w) w = QApplication::activeWindow();
    if (!w) return false;
    const int kontext = KontextNapovedy(w);
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept();  // the key comes as a key press, not as the main window's shortcut
        return true;
    }
    if (k->isAutoRepeat()) return true;
    Guarded([this, kontext] { OtevriNapoveduKontextu(fZakladni ? fZakladni() : QString(), kontext); })();
    return true;
}
