// The plan named on the command line is read on a worker while the main
// window is made, and the start shows the user exactly what the reading on
// the main thread shows: for a good plan, a truncated one (asked whether to
// open what was read, either answer), a foreign file, an empty one, one of a
// newer version, one with an element kind nobody registered and one of the
// oldest era cut short (converted without a question), the messages and
// questions in their order, the projects opened and their saved bytes are
// the same with the reading ahead and without it; only the good plan and
// the converted one are taken from the worker. A reading that would ask
// is left to the main thread without asking anything itself, and a plan
// read ahead and never opened is not put among the recent files.
#include <QFile>
#include <gtest/gtest.h>

#include "core/stream.h"
#include "document/project.h"
#include "shell/project_preread.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/test_environment.h"
#include "started_program_fixture.h"
#include "started_program_plan.h"

namespace {

/// What the user saw and what the start opened.
struct tStart {
    QStringList Zpravy;  ///< warnings, questions and errors, in their kinds' order
    QList<QByteArray> Projekty;  ///< each open project saved
    int Prevzato = 0;            ///< projects taken from the worker
};

class ProgramPrereadTest : public tSpustenyProgramTest {
protected:
    tStart Spust(const QString& aSoubor, std::deque<int> aOdpovedi, bool aPredem) {
        // each run misses the notes file, which the run before made at its close
        QFile::remove(fBase + "Data/Poznamky.dat");
        FakeUser().Reset();
        FakeUser().fAnswers = std::move(aOdpovedi);
        tCteniPredem::Povoleno() = aPredem;
        const int pred = tCteniPredem::Prevzato();
        tStart s;
        EXPECT_EQ(SpustSKrokem(
                      [&](TMainForm& okno) {
                          for (tProjekt* p : okno.Projekty()) {
                              tMemoryStream m;
                              p->Put(m);
                              s.Projekty << m.Data();
                              p->SetZmeneno(false);  // no save question at the close
                          }
                      },
                      {aSoubor}),
                  0);
        tCteniPredem::Povoleno() = true;
        s.Zpravy = FakeUser().fWarnings + FakeUser().fQuestions + FakeUser().fErrors;
        s.Prevzato = tCteniPredem::Prevzato() - pred;
        return s;
    }
};

TEST_F(ProgramPrereadTest, TheStartShowsAndOpensTheSameWithTheReadingAheadAndWithout) {
    Banka();
    const QString plan = fDir.path() + "/Plan.prj";
    ZapisPlanKolemPocatku(fBase + "Data/Dreviny.dat", plan, 60);
    const QByteArray dobry = ReadFileBytes(plan);
    ASSERT_GT(dobry.size(), 1000);
    QByteArray novejsi = dobry;
    novejsi[4] = char(0xE7);  // version 9.99
    novejsi[5] = char(0x03);
    struct tPripad {
        const char* Nazev;
        QByteArray Bajty;
        std::deque<int> Odpovedi;
        bool ZVlakna;
    };
    const tPripad pripady[] = {
        {"good", dobry, {}, true},
        {"truncated, opened", dobry.left(dobry.size() / 2), {1}, false},
        {"truncated, not opened", dobry.left(dobry.size() / 2), {0}, false},
        {"foreign", QByteArray("<html>not a plan</html>"), {}, false},
        {"empty", QByteArray(), {}, false},
        {"newer version", novejsi, {}, false},
        {"unknown element kind", ReadFileBytes(TestDataPath(QStringLiteral("project/unknown_element_kind.prj"))), {1},
         false},
        // converted under a new name, asking nothing
        {"oldest era, cut short", QByteArray("PR\x1A\x10\x00\xFA\x00\x02", 8) + QByteArray(20, '\0'), {}, true},
    };
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        const QString soubor = fDir.path() + "/Pripad.prj";
        ASSERT_TRUE(WriteFileBytes(soubor, p.Bajty));
        const tStart predem = Spust(soubor, p.Odpovedi, true);
        const tStart bez = Spust(soubor, p.Odpovedi, false);
        EXPECT_EQ(predem.Zpravy, bez.Zpravy);
        EXPECT_EQ(predem.Projekty, bez.Projekty);
        EXPECT_EQ(predem.Prevzato, p.ZVlakna ? 1 : 0);
        EXPECT_EQ(bez.Prevzato, 0);
    }
}

TEST_F(ProgramPrereadTest, WhatTheWorkerWouldHaveToAskIsLeftToTheMainThreadAndAPlanNotOpenedLeavesNoTrace) {
    Banka();
    const QString plan = fDir.path() + "/Plan.prj";
    ZapisPlanKolemPocatku(fBase + "Data/Dreviny.dat", plan, 60);
    const QString kratky = fDir.path() + "/Kratky.prj";
    ASSERT_TRUE(WriteFileBytes(kratky, ReadFileBytes(plan).left(2000)));
    tCteniPredem::tVysledek dobry{}, zkraceny{}, chybejici{};
    bool jinyNazev = true, zkracenyVzat = true;
    QStringList videl, posledni;
    EXPECT_EQ(SpustSKrokem([&](TMainForm& okno) {
                  FakeUser().Reset();
                  FakeUser().fAnswers = {1};
                  {
                      tCteniPredem predem(plan);
                      predem.PripravPamet();  // the pages asked for beside the reading change nothing of it
                      dobry = predem.Vysledek();
                      // another file is not it; never taken, it is freed at the end
                      jinyNazev = predem.Vezmi(fDir.path() + "/Jiny.prj") != nullptr;
                  }
                  {
                      tCteniPredem predem(kratky);
                      zkraceny = predem.Vysledek();
                      zkracenyVzat = predem.Vezmi(kratky) != nullptr;
                  }
                  chybejici = tCteniPredem(fDir.path() + "/Neni.prj").Vysledek();
                  videl = FakeUser().fWarnings + FakeUser().fQuestions;
                  posledni = okno.RecentFiles();
              }),
              0);
    EXPECT_EQ(dobry, tCteniPredem::tVysledek::Precteno);
    EXPECT_FALSE(jinyNazev);
    // the question whether to open what was read is the main thread's to ask
    EXPECT_EQ(zkraceny, tCteniPredem::tVysledek::PotrebaHlavnihoVlakna);
    EXPECT_FALSE(zkracenyVzat);
    EXPECT_EQ(chybejici, tCteniPredem::tVysledek::Nic);
    EXPECT_TRUE(videl.isEmpty()) << videl.join('|').toStdString();
    EXPECT_FALSE(posledni.contains(plan));
    EXPECT_FALSE(posledni.contains(kratky));
}

}  // namespace
