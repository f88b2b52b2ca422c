// The exception boundary: a failure raised by an event handler, a timer
// callback or a Guarded slot is shown in the standard error box (FakeUser's
// fErrors) and handed to the error logger, a silent abort shows and logs
// nothing, and no exception crosses the event loop: events after the failing
// one are still delivered. A logger that fails itself is swallowed.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

#include "platform/errors.h"
#include "platform/qt/quv_application.h"
#include "support/event_pump.h"
#include "support/fake_user_interaction.h"

namespace {

/// Runs the given body when it receives a user event.
class tThrowingReceiver : public QObject {
public:
    std::function<void()> fBody;
    int fDelivered = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++fDelivered;
        fBody();
        return true;
    }
};

/// Installs a recording logger for one test and takes it out again.
class ExceptionBoundary : public testing::Test {
protected:
    QStringList fLogged;
    void SetUp() override {
        FakeUser().Reset();
        SetErrorLogger([this](const QString& m) { fLogged << m; });
    }
    void TearDown() override {
        SetErrorLogger({});
        FakeUser().Reset();
    }
    /// Posts a user event whose handler runs body, then one more, and handles both.
    void DeliverThrowing(std::function<void()> body) {
        tThrowingReceiver r;
        r.fBody = std::move(body);
        QCoreApplication::postEvent(&r, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&r, new QEvent(QEvent::User));
        ASSERT_TRUE(ProcessEventsUntil([&] { return r.fDelivered == 2; }));
    }
};

}  // namespace

TEST_F(ExceptionBoundary, TheProgramsApplicationObjectRunsTheTests) {
    ASSERT_NE(qobject_cast<tQuvApplication*>(QCoreApplication::instance()), nullptr);
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("QUV"));
}

TEST_F(ExceptionBoundary, EventHandlerFailuresAreShownAndLogged) {
    DeliverThrowing([] { RaiseError(QStringLiteral("Soubor je poškozen.")); });
    const QStringList twice{QStringLiteral("Soubor je poškozen."), QStringLiteral("Soubor je poškozen.")};
    EXPECT_EQ(FakeUser().fErrors, twice);
    EXPECT_EQ(fLogged, twice);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST_F(ExceptionBoundary, SilentAbortShowsAndLogsNothing) {
    DeliverThrowing([] { throw tAbort(); });
    EXPECT_TRUE(FakeUser().fErrors.isEmpty());
    EXPECT_TRUE(fLogged.isEmpty());
}

TEST_F(ExceptionBoundary, ForeignExceptionsKeepTheirTextOrGetAGenericOne) {
    DeliverThrowing([] { throw std::runtime_error("bad_alloc-like"); });
    DeliverThrowing([] { throw 42; });
    ASSERT_EQ(FakeUser().fErrors.size(), 4);
    EXPECT_EQ(FakeUser().fErrors[0], QStringLiteral("bad_alloc-like"));
    EXPECT_EQ(FakeUser().fErrors[2], QStringLiteral("Neznámá chyba."));
    EXPECT_EQ(fLogged, FakeUser().fErrors);
}

TEST_F(ExceptionBoundary, TimerCallbacksAndGuardedSlotsEndAtTheBoundary) {
    bool ticked = false;
    QTimer::singleShot(0, [&] {
        ticked = true;
        RaiseError(QStringLiteral("Z časovače"));
    });
    ASSERT_TRUE(ProcessEventsUntil([&] { return ticked; }));

    QTimer emitter;
    QObject::connect(&emitter, &QTimer::objectNameChanged,
                     Guarded([](const QString& name) { RaiseError(QStringLiteral("Slot: ") + name); }));
    emitter.setObjectName(QStringLiteral("x"));  // emits directly, no event loop involved
    auto noArguments = Guarded([] { RaiseError(QStringLiteral("Bez argumentů")); });
    noArguments(1, QStringLiteral("ignored"));
    EXPECT_EQ(FakeUser().fErrors, (QStringList{QStringLiteral("Z časovače"), QStringLiteral("Slot: x"),
                                               QStringLiteral("Bez argumentů")}));
    EXPECT_EQ(fLogged, FakeUser().fErrors);
}

TEST_F(ExceptionBoundary, AFailingLoggerIsSwallowed) {
    SetErrorLogger([](const QString&) { throw std::runtime_error("disk full"); });
    DeliverThrowing([] { RaiseError(QStringLiteral("Původní chyba")); });
    EXPECT_EQ(FakeUser().fErrors.size(), 2);
    EXPECT_EQ(FakeUser().fErrors[0], QStringLiteral("Původní chyba"));
}
