/*
 * Rethrows the exception in flight to sort it by type, then shows its text and logs it.
 */
#include "platform/exception_boundary.h"

#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {
tErrorLogger gLogger;
}

void SetErrorLogger(tErrorLogger logger) { gLogger = std::move(logger); }

void HandleCurrentException() noexcept {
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
        ShowError(message);
    } catch (...) {
    }
    // A separate try block, so a failure to show the text does not keep it from the log.
    try {
        if (gLogger) gLogger(message);
    } catch (...) {
    }
}
