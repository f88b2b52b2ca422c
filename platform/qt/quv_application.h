#pragma once
// The application object: organisation "QUV", application "Florvane", and
// the exception boundary at the event loop's own entry: no exception leaves
// an event handler into Qt (see platform/exception_boundary.h).
#include <QApplication>

#include "platform/exception_boundary.h"

class tQuvApplication : public QApplication {
    Q_OBJECT
public:
    tQuvApplication(int& argc, char** argv);

    /// Delivers the event; an exception raised by its handler ends at the
    /// boundary and the event counts as not handled.
    bool notify(QObject* receiver, QEvent* event) override;

    using tErrorLogger = ::tErrorLogger;
    /// Same as the free SetErrorLogger.
    static void SetErrorLogger(tErrorLogger logger) { ::SetErrorLogger(std::move(logger)); }
    /// Same as the free HandleCurrentException.
    static void HandleCurrentException() noexcept { ::HandleCurrentException(); }
};
