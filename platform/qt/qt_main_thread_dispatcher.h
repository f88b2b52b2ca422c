#pragma once
// The main-thread dispatcher on Qt's queued and blocking-queued calls.
#include <QObject>
#include <memory>

#include "platform/main_thread_dispatcher.h"

class tQtMainThreadDispatcher final : public tMainThreadDispatcher {
public:
    /// Create on the main thread (the application object's) after the
    /// application object; destroy only after every worker has stopped, since
    /// calls still queued then are dropped.
    tQtMainThreadDispatcher();
    ~tQtMainThreadDispatcher() override;

    void Post(std::function<void()> call) override;
    void Send(std::function<void()> call) override;
    bool IsMainThread() const override;

private:
    std::unique_ptr<QObject> fReceiver;  ///< lives on the main thread; queued calls are delivered to it
};
