#include "platform/main_thread_dispatcher.h"

#include <mutex>
#include <thread>

#include "platform/exception_boundary.h"

namespace {

/// Without an event loop there is nothing to defer to: calls run at once,
/// serialised so that workers still never run two of them together.
class tHeadlessDispatcher final : public tMainThreadDispatcher {
public:
    void Post(std::function<void()> call) override {
        std::lock_guard lock(fMutex);
        try {
            call();
        } catch (...) {
            HandleCurrentException();
        }
    }
    void Send(std::function<void()> call) override {
        std::lock_guard lock(fMutex);
        call();
    }
    bool IsMainThread() const override { return std::this_thread::get_id() == fMain; }

private:
    std::recursive_mutex fMutex;  // a call may post or send again
    std::thread::id fMain = std::this_thread::get_id();  // the thread that starts the program
};

tHeadlessDispatcher gHeadlessDispatcher;
tMainThreadDispatcher* gDispatcher = nullptr;

}  // namespace

void SetMainThreadDispatcher(tMainThreadDispatcher* dispatcher) { gDispatcher = dispatcher; }
tMainThreadDispatcher& MainThreadDispatcher() { return gDispatcher ? *gDispatcher : gHeadlessDispatcher; }

namespace {
thread_local tBezHlavnihoVlakna* tBezHlavnihoVlaknaZde = nullptr;
}

tBezHlavnihoVlakna::tBezHlavnihoVlakna() : fPredchozi(tBezHlavnihoVlaknaZde) { tBezHlavnihoVlaknaZde = this; }
tBezHlavnihoVlakna::~tBezHlavnihoVlakna() { tBezHlavnihoVlaknaZde = fPredchozi; }
bool tBezHlavnihoVlakna::NaTomtoVlakne() { return tBezHlavnihoVlaknaZde != nullptr; }
void tBezHlavnihoVlakna::OdmitniVRozsahu() {
    tBezHlavnihoVlakna* rozsah = tBezHlavnihoVlaknaZde;
    if (!rozsah) return;
    rozsah->fOdmitnuto = true;
    throw tPotrebaHlavnihoVlakna();
}

void PostToMainThread(std::function<void()> call) {
    tBezHlavnihoVlakna::OdmitniVRozsahu();
    MainThreadDispatcher().Post(std::move(call));
}
void SendToMainThread(std::function<void()> call) {
    tBezHlavnihoVlakna::OdmitniVRozsahu();
    MainThreadDispatcher().Send(std::move(call));
}
bool IsMainThread() { return MainThreadDispatcher().IsMainThread(); }
