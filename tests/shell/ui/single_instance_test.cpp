// Single instance: the first object listens and becomes the running
// instance; a second one under the same name hands over its parameters and
// does not become one; the running side opens the names in order (relative
// ones in its projects folder, trimmed, "/" switches skipped, "-" words and
// the value after "/C" taken as names), warns about an open project instead
// of opening it, stops at the first that fails, comes to the front and
// answers 1; before its first showing or for another code it answers 0; a
// sender whose receiver does not answer gives up after its time-out. What is
// handed over before the main window is ready is kept and opened, in order,
// once it is; a hand-over not taken (or given up on) leaves the second start
// to open its files itself, and is never opened by the running one as well.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

#include "platform/errors.h"
#include "platform/qt/qt_single_instance.h"
#include "shell/single_instance.h"
#include "support/fake_user_interaction.h"

namespace {

/// Runs the sender on a worker while the main thread serves the receiver.
template <class F>
auto NaPozadi(F f) {
    std::atomic<bool> hotovo = false;
    decltype(f()) vysledek{};
    std::thread t([&] {
        vysledek = f();
        hotovo = true;
    });
    while (!hotovo) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    t.join();
    return vysledek;
}

struct tZaznam {
    QStringList otevreno;
    int doPopredi = 0;
    bool pripraven = true;
    tObsluhaPredani Obsluha() {
        tObsluhaPredani o;
        o.PlneInicializovano = [this] { return pripraven; };
        o.SlozkaProjektu = "/prj/";
        o.JeSouborJizOtevren = [](const QString& s) {
            if (s != "/prj/open.prj") return false;
            ShowWarning(QString::fromUtf8("Soubor %1 je již otevřen").arg(s));
            return true;
        };
        o.Otevri = [this](const QString& s) {
            if (s.endsWith("bad.prj")) RaiseError(QString::fromUtf8("Soubor %1 nebyl nalezen.").arg(s));
            otevreno << s;
        };
        o.DoPopredi = [this] { ++doPopredi; };
        return o;
    }
};

TEST(SingleInstance, ASecondStartHandsItsFilesToTheRunningOne) {
    const QString nazev = tQuvSingleInstance::DefaultName();
    EXPECT_TRUE(nazev.contains("QUV--B5D7F51D-B09F-488A-87E3-0BBE16983146-"));
    tQuvSingleInstance bezici(nazev);
    ASSERT_TRUE(bezici.CheckSingleInstance(true, kKodPredaniParametru, BlokParametru({})));
    ASSERT_TRUE(bezici.Listening());
    tZaznam z;
    bezici.SetReceiver([&](uint64_t kod, const QByteArray& blok) { return PrijmiPredani(kod, blok, z.Obsluha()); });

    const QStringList parametry = {"a.prj", " /abs/b.prj", "/C", "cfg", "-x", "", "open.prj", "/Potlacit3D", "/prj/c.prj"};
    const bool jeBezici = NaPozadi([&] {
        tQuvSingleInstance druhy(nazev);
        return druhy.CheckSingleInstance(true, kKodPredaniParametru, BlokParametru(parametry));
    });
    EXPECT_FALSE(jeBezici);
    // the confirmation reaches the running side after the sender has ended
    for (int i = 0; i < 400 && z.doPopredi == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(z.otevreno, QStringList({"/prj/a.prj", "/abs/b.prj", "/prj/cfg", "/prj/-x", "/prj/c.prj"}));
    EXPECT_EQ(FakeUser().fWarnings, QStringList(QString::fromUtf8("Soubor /prj/open.prj je již otevřen")));
    EXPECT_EQ(z.doPopredi, 1);
}

TEST(SingleInstance, AnswersAndRefusals) {
    tZaznam z;
    const tObsluhaPredani o = z.Obsluha();
    EXPECT_TRUE(PrijmiPredani(kKodPredaniParametru, BlokParametru({}), o));
    EXPECT_EQ(BlokParametru({}), QByteArray(2, '\0'));
    EXPECT_EQ(BlokParametru({"ab"}), QByteArray("a\0b\0\0\0\0\0", 8));
    EXPECT_EQ(z.doPopredi, 1);
    EXPECT_FALSE(PrijmiPredani(0x12345678, BlokParametru({"x.prj"}), o));
    z.pripraven = false;
    EXPECT_FALSE(PrijmiPredani(kKodPredaniParametru, BlokParametru({"x.prj"}), o));
    z.pripraven = true;
    // the first failure is shown and ends the walk; the answer is still 1
    EXPECT_TRUE(PrijmiPredani(kKodPredaniParametru, BlokParametru({"a.prj", "bad.prj", "c.prj"}), o));
    EXPECT_EQ(z.otevreno, QStringList("/prj/a.prj"));
    EXPECT_EQ(FakeUser().fWarnings, QStringList(QString::fromUtf8("Soubor /prj/bad.prj nebyl nalezen.")));
    // a block without its final zero, or with an odd length, is read safely
    EXPECT_TRUE(PrijmiPredani(kKodPredaniParametru, QByteArray("d\0.\0x", 5), o));
    EXPECT_EQ(z.otevreno.last(), "/prj/d.");
    EXPECT_TRUE(z.otevreno.size() == 2);
}

TEST(SingleInstance, HandOversKeptDuringTheStartAreOpenedInOrderOnceItHasEnded) {
    tZaznam z;
    z.pripraven = false;
    tPrijemPredani prijem;
    EXPECT_FALSE(prijem.Prijmi(0x12345678, BlokParametru({"x.prj"})));
    EXPECT_TRUE(prijem.Prijmi(kKodPredaniParametru, BlokParametru({"a.prj"})));
    EXPECT_TRUE(prijem.Prijmi(kKodPredaniParametru, BlokParametru({"b.prj", "c.prj"})));
    const auto vyrid = [&] { prijem.Vyrid([&](uint64_t k, const QByteArray& b) { return PrijmiPredani(k, b, z.Obsluha()); }); };
    vyrid();  // still starting: nothing is opened, nothing is lost
    EXPECT_TRUE(z.otevreno.isEmpty());
    EXPECT_FALSE(prijem.Prazdny());
    z.pripraven = true;
    vyrid();
    EXPECT_EQ(z.otevreno, QStringList({"/prj/a.prj", "/prj/b.prj", "/prj/c.prj"}));
    EXPECT_EQ(z.doPopredi, 2);
    EXPECT_TRUE(prijem.Prazdny());
}

TEST(SingleInstance, AHandOverNotTakenLeavesTheSecondStartToOpenItsFilesItself) {
    QTemporaryDir dir;
    const QString nazev = dir.path() + "/quv-test";
    tQuvSingleInstance bezici(nazev);
    ASSERT_TRUE(bezici.CheckSingleInstance(true, kKodPredaniParametru, BlokParametru({})));
    // no receiver yet: the second start goes on, without becoming the running instance
    bool dale = NaPozadi([&] {
        tQuvSingleInstance druhy(nazev);
        const bool d = druhy.CheckSingleInstance(true, kKodPredaniParametru, BlokParametru({"a.prj"}));
        return d && !druhy.Listening();
    });
    EXPECT_TRUE(dale);
    // with one, the block is taken and the second start ends
    QList<QByteArray> prijato;
    bezici.SetReceiver([&](uint64_t, const QByteArray& blok) {
        prijato << blok;
        return true;
    });
    dale = NaPozadi([&] {
        tQuvSingleInstance druhy(nazev);
        return druhy.CheckSingleInstance(true, kKodPredaniParametru, BlokParametru({"b.prj"}));
    });
    EXPECT_FALSE(dale);
    for (int i = 0; i < 400 && prijato.isEmpty(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(prijato, QList<QByteArray>({BlokParametru({"b.prj"})}));
    // a sender that gave up before the answer (the running side busy) never
    // confirms: its block is not taken later, since that start opens it itself
    bool odpoved = true;
    std::thread s([&] { odpoved = tQuvSingleInstance::SendCommandLine(nazev, kKodPredaniParametru, BlokParametru({"c.prj"}), 200); });
    s.join();
    EXPECT_FALSE(odpoved);
    for (int i = 0; i < 40; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(prijato.size(), 1);
}

TEST(SingleInstance, TheSenderGivesUpWhenNobodyAnswers) {
    QTemporaryDir dir;
    const QString nazev = dir.path() + "/quv-test";
    tQuvSingleInstance bezici(nazev);
    ASSERT_TRUE(bezici.CheckSingleInstance(true, kKodPredaniParametru, BlokParametru({})));
    // without a receiver the running instance answers 0 at once
    EXPECT_FALSE(NaPozadi([&] { return tQuvSingleInstance::SendCommandLine(nazev, kKodPredaniParametru, BlokParametru({"a"})); }));
    // a receiver that never gets to answer: the sender returns after its time-out
    QElapsedTimer t;
    t.start();
    std::atomic<bool> hotovo = false;
    bool odpoved = true;
    std::thread s([&] {
        odpoved = tQuvSingleInstance::SendCommandLine(nazev, kKodPredaniParametru, BlokParametru({"a"}), 200);
        hotovo = true;
    });
    while (!hotovo) std::this_thread::yield();  // no event processing: the running side is busy
    s.join();
    EXPECT_FALSE(odpoved);
    EXPECT_LT(t.elapsed(), 5000);
    QCoreApplication::processEvents();
}

}  // namespace
