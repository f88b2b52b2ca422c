#include "platform/qt/quv_application.h"

#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {
tQuvApplication::tErrorLogger gLogger;
}

tQuvApplication::tQuvApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QStringLiteral("QUV"));
    setApplicationName(QStringLiteral("Florvane"));
}

bool tQuvApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleCurrentException();
        return false;
    }
}

void tQuvApplication::SetErrorLogger(tErrorLogger logger) { gLogger = std::move(logger); }

void tQuvApplication::HandleCurrentException() {
    QString message;
    try {
        throw;
    } catch (const tAbort&) {
        return;
    } catch (const std::exception& e) {
        message = ExceptionMessage(e);
    } catch (...) {
        message = QStringLiteral("Neznámá chyba.");
    }
    try {
        ShowWarning(message);
        if (gLogger) gLogger(message);
    } catch (...) {
        // The boundary itself must never throw back into Qt.
    }
}
