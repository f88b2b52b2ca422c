// The main-thread dispatcher: posted calls run later, on the main thread, in
// the order posted; a send from a worker runs on the main thread and returns
// only when the call has finished, carrying its failure back to the worker;
// a send on the main thread runs at once; a posted call's failure ends at the
// exception boundary. The fake keeps the same contract with a queue the test
// runs. A worker inside tBezHlavnihoVlakna has every call for the main
// thread refused (nothing reaches the user) and the refusal remembered.
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/qt/qt_main_thread_dispatcher.h"
#include "support/event_pump.h"
#include "support/fake_main_thread_dispatcher.h"
#include "support/fake_user_interaction.h"

TEST(QtMainThreadDispatcher, PostRunsLaterOnTheMainThreadInOrder) {
    tQtMainThreadDispatcher dispatcher;
    std::vector<int> order;
    std::atomic<bool> offMain{false};
    dispatcher.Post([&] { order.push_back(0); });
    EXPECT_TRUE(order.empty());  // never at once, also from the main thread
    std::thread worker([&] {
        for (int i = 1; i <= 100; ++i)
            dispatcher.Post([&, i] {
                if (!dispatcher.IsMainThread()) offMain = true;
                order.push_back(i);
            });
    });
    worker.join();
    ASSERT_TRUE(ProcessEventsUntil([&] { return order.size() == 101; }));
    EXPECT_FALSE(offMain);
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(order[i], i);
}

TEST(QtMainThreadDispatcher, SendFromAWorkerWaitsForTheMainThread) {
    tQtMainThreadDispatcher dispatcher;
    std::atomic<bool> ranOnMain{false}, workerSawResult{false}, workerDone{false};
    int value = 0;  // written by the main thread, read by the worker after Send
    std::thread worker([&] {
        EXPECT_FALSE(dispatcher.IsMainThread());
        dispatcher.Send([&] {
            ranOnMain = dispatcher.IsMainThread();
            value = 42;
        });
        workerSawResult = (value == 42);
        workerDone = true;
    });
    ASSERT_TRUE(ProcessEventsUntil([&] { return workerDone.load(); }));
    worker.join();
    EXPECT_TRUE(ranOnMain);
    EXPECT_TRUE(workerSawResult);
}

TEST(QtMainThreadDispatcher, SendCarriesTheFailureBackToTheWorker) {
    tQtMainThreadDispatcher dispatcher;
    std::atomic<bool> caught{false}, done{false};
    std::thread worker([&] {
        try {
            dispatcher.Send([] { RaiseError(QStringLiteral("Chyba v hlavním vlákně")); });
        } catch (const tQuvError& e) {
            caught = e.Message() == QStringLiteral("Chyba v hlavním vlákně");
        }
        done = true;
    });
    ASSERT_TRUE(ProcessEventsUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_TRUE(caught);
}

TEST(QtMainThreadDispatcher, SendOnTheMainThreadRunsAtOnce) {
    tQtMainThreadDispatcher dispatcher;
    bool ran = false;
    dispatcher.Send([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_THROW(dispatcher.Send([] { throw std::runtime_error("x"); }), std::runtime_error);
}

TEST(QtMainThreadDispatcher, PostedFailureEndsAtTheBoundary) {
    FakeUser().Reset();
    QStringList logged;
    SetErrorLogger([&](const QString& m) { logged << m; });
    tQtMainThreadDispatcher dispatcher;
    bool after = false;
    dispatcher.Post([] { RaiseError(QStringLiteral("Nelze uložit.")); });
    dispatcher.Post([] { throw tAbort(); });
    dispatcher.Post([&] { after = true; });
    ASSERT_TRUE(ProcessEventsUntil([&] { return after; }));
    SetErrorLogger({});
    EXPECT_EQ(FakeUser().fErrors, QStringList{QStringLiteral("Nelze uložit.")});
    EXPECT_EQ(logged, QStringList{QStringLiteral("Nelze uložit.")});
    FakeUser().Reset();
}

TEST(FakeMainThreadDispatcher, WorkerCallsWaitForRunPending) {
    tFakeMainThreadDispatcher fake;
    std::vector<int> order;
    std::atomic<bool> sendReturned{false};
    std::thread worker([&] {
        fake.Post([&] { order.push_back(1); });
        fake.Send([&] { order.push_back(2); });
        sendReturned = true;
    });
    ASSERT_TRUE(fake.WaitForPending(2));
    EXPECT_FALSE(sendReturned);
    EXPECT_EQ(fake.RunPending(), 2);
    worker.join();
    EXPECT_TRUE(sendReturned);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    bool ran = false;
    fake.Send([&] { ran = true; });  // main thread: at once
    EXPECT_TRUE(ran);
    fake.Post([&] { fake.Post([&] { order.push_back(3); }); });
    EXPECT_EQ(fake.RunPending(), 2);  // calls queued by calls run too
    EXPECT_EQ(order.back(), 3);
}

TEST(FakeMainThreadDispatcher, IsInstalledForTheTestRun) {
    EXPECT_EQ(&MainThreadDispatcher(), static_cast<tMainThreadDispatcher*>(&FakeDispatcher()));
    EXPECT_TRUE(IsMainThread());
    bool ran = false;
    PostToMainThread([&] { ran = true; });
    EXPECT_FALSE(ran);
    FakeDispatcher().RunPending();
    EXPECT_TRUE(ran);
}

TEST(WorkWithoutTheMainThread, EveryCallForTheMainThreadIsRefusedAndRemembered) {
    FakeUser().Reset();
    FakeDispatcher().RunPending();
    struct tVysledek {
        bool Varovani = false, Otazka = false, Poslano = false, Zprava = false, Odmitnuto = false, Uvnitr = false,
             Venku = true;
    } v;
    std::thread worker([&] {
        {
            tBezHlavnihoVlakna bez;
            v.Uvnitr = tBezHlavnihoVlakna::NaTomtoVlakne();
            try {
                ShowWarning(QStringLiteral("never shown"));
            } catch (const tPotrebaHlavnihoVlakna&) {
                v.Varovani = true;
            }
            try {
                AskYesNoCancel(QStringLiteral("never asked"));
            } catch (const tPotrebaHlavnihoVlakna&) {
                v.Otazka = true;
            }
            try {
                PostToMainThread([] {});
            } catch (const tPotrebaHlavnihoVlakna&) {
                v.Poslano = true;
            }
            // a reader that swallows every failure still leaves the mark
            try {
                tBezHlavnihoVlakna::OdmitniVRozsahu();
            } catch (...) {
                v.Zprava = true;
            }
            v.Odmitnuto = bez.Odmitnuto();
        }
        // out of the scope the calls are carried over again
        v.Venku = tBezHlavnihoVlakna::NaTomtoVlakne();
        tBezHlavnihoVlakna::OdmitniVRozsahu();
        PostToMainThread([] { ShowNotice(QStringLiteral("posted")); });
    });
    worker.join();
    EXPECT_TRUE(v.Varovani && v.Otazka && v.Poslano && v.Zprava && v.Odmitnuto);
    EXPECT_TRUE(v.Uvnitr);
    EXPECT_FALSE(v.Venku);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    EXPECT_EQ(FakeDispatcher().RunPending(), 1);
    EXPECT_EQ(FakeUser().fNotices, QStringList{QStringLiteral("posted")});
}
