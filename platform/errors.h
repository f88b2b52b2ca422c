#pragma once
// The two kinds of failure that travel through the program as exceptions.
#include <QString>
#include <stdexcept>

/// A silent abort: the operation stops and the user has already been told
/// (or chose Cancel). Whoever catches it shows nothing.
class tAbort : public std::exception {
public:
    const char* what() const noexcept override { return "silent abort"; }
};

/// A failure that carries the user's text; the exception boundary shows it.
class tQuvError : public std::runtime_error {
public:
    explicit tQuvError(const QString& message)
        : std::runtime_error(message.toStdString()), fMessage(message) {}
    const QString& Message() const noexcept { return fMessage; }

private:
    QString fMessage;
};

/// Raises tQuvError with the text.
[[noreturn]] inline void RaiseError(const QString& message) { throw tQuvError(message); }

/// The user's text of any exception: tQuvError's message, a Czech text for
/// a lack of memory or a failed system call, otherwise what().
QString ExceptionMessage(const std::exception& e);
