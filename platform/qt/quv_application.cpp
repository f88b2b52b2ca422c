/*
 * Sets the application's names and wraps event delivery in a catch, so a throwing handler yields
 * false instead of unwinding through Qt.
 */
#include "platform/qt/quv_application.h"

tQuvApplication::tQuvApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QStringLiteral("QUV"));
    setApplicationName(QStringLiteral("Florvane"));
}

bool tQuvApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ::HandleCurrentException();
        return false;
    }
}
