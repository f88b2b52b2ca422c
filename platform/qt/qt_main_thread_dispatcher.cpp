/*
 * Runs functions on the main thread by invoking them on fReceiver, which lives there: Post queues
 * and returns, Send waits for the end.
 */
#include "platform/qt/qt_main_thread_dispatcher.h"

#include <QCoreApplication>
#include <QThread>
#include <exception>

#include "platform/exception_boundary.h"

tQtMainThreadDispatcher::tQtMainThreadDispatcher() : fReceiver(std::make_unique<QObject>()) {
    Q_ASSERT(QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread());
}

tQtMainThreadDispatcher::~tQtMainThreadDispatcher() = default;

void tQtMainThreadDispatcher::Post(std::function<void()> call) {
    QMetaObject::invokeMethod(
        fReceiver.get(),
        [call = std::move(call)] {
            try {
                call();
            } catch (...) {
                // The poster has long gone on, so the exception is handled here instead of
                // escaping into the event loop.
                HandleCurrentException();
            }
        },
        Qt::QueuedConnection);
}

void tQtMainThreadDispatcher::Send(std::function<void()> call) {
    // A blocking queued call to the caller's own thread would deadlock.
    if (IsMainThread()) {
        call();
        return;
    }
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        fReceiver.get(),
        [&] {
            try {
                call();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure) std::rethrow_exception(failure);
}

bool tQtMainThreadDispatcher::IsMainThread() const { return QThread::currentThread() == fReceiver->thread(); }
