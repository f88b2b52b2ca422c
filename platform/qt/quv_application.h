#pragma once
// The application object and the exception boundary: no exception crosses
// Qt's event loop. A silent abort ends quietly; any other failure is shown
// and handed to the error logger.
#include <QApplication>
#include <functional>

class tQuvApplication : public QApplication {
    Q_OBJECT
public:
    tQuvApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    /// Receives the text of every unexpected failure caught at the boundary
    /// (the message log appends it to "Hlaseni.log").
    using tErrorLogger = std::function<void(const QString& message)>;
    static void SetErrorLogger(tErrorLogger logger);

    /// Shows and logs the exception currently being handled; tAbort is silent.
    /// Call only from a catch block.
    static void HandleCurrentException();
};

/// Wraps a slot body so that it can throw: the exception is handled at the
/// boundary instead of unwinding through Qt.
template <class F>
auto Guarded(F&& f) {
    return [fn = std::forward<F>(f)](auto&&... args) {
        try {
            fn(std::forward<decltype(args)>(args)...);
        } catch (...) {
            tQuvApplication::HandleCurrentException();
        }
    };
}
