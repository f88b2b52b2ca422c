// The batch computation of the databank's trees: which computations a bank
// gives, the files it leaves, low or unknown free space, warnings that
// reach the main thread instead of a window of a worker, and its window,
// which Esc closes only when no worker runs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "elements/plants/plant_test_support.h"
#include "plantlook/computed_tree_cache.h"
#include "plantlook/tree_model_batch.h"
#include "plantlook/tree_model_definition.h"
#include "plantlook/tree_model_warnings.h"
#include "plantlook/ui/tree_model_batch_dialog.h"
#include "plantdb/plant_databank.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"

namespace davka_test {

struct tDavka {
    QTemporaryDir data;
    std::vector<tDrevina> rostliny;
    QStringList upozorneni;
    std::optional<int64_t> volno = int64_t(10) * 1000 * 1000 * 1000;
    tDavka() {
        SlozkyModeluStromu().SlozkaDat = [this] { return data.path() + QLatin1Char('/'); };
        SlozkyModeluStromu().ZakladniSlozka = [this] { return data.path() + QStringLiteral("/zaklad/"); };
        ModelyStromuDefiniceCache().Clear();
        tModelStromuDefinice d;
        d.SetAtraktoryPocet(250);
        for (uint16_t c : {1, 2, 3}) {
            tDrevina r = plant_test::Zaznam(c, "Tilia cordata", 1, 0, int16_t(400 + 100 * c));
            r.Cha.Vyska = 1200;  // three aspects: three trees of their own
            r.Cha.Koruna.Pocet = 3;
            r.Cha.Koruna.x = {50, 100, 60, 0, 0};
            r.Cha.Koruna.y = {0, 40, 85, 0, 0};
            r.Cha.Koruna0 = r.Cha.Koruna;
            r.Cha.Koruna0.x[0] = 80;
            if (c == 2) r.Cha.KorunaZlom = 10;
            rostliny.push_back(r);
            d.UlozDoSouboru(data.path() + QStringLiteral("/Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(0, c));
        }
        rostliny.push_back(plant_test::Zaznam(4, "Acer campestre", 1, 0, 600));  // no model file
    }
    ~tDavka() {
        ModelyStromuDefiniceCache().Clear();
        SlozkyModeluStromu() = {};
    }
    std::unique_ptr<tPripravaModeluStromu> Priprava(int vlaken) {
        tPripravaModeluStromu::tZdroje z;
        z.PocetRostlin = [this] { return int(rostliny.size()); };
        z.Rostlina = [this](int i, tDrevina& d) {
            d = rostliny[i];
            return true;
        };
        z.VolneMisto = [this] { return volno; };
        z.Upozorni = [this](const QString& t) { upozorneni.append(t); };
        return std::make_unique<tPripravaModeluStromu>(std::move(z), vlaken, 7);
    }
    static void Dokonci(tPripravaModeluStromu& p) {
        while (p.Krok()) QThread::msleep(5);
    }
};

}  // namespace davka_test

using davka_test::tDavka;

TEST(TreeModelBatch, EveryPlantWithAModelGetsItsCrownsAndASecondRunOnlyReads) {
    tDavka t;
    auto p = t.Priprava(3);
    p->Start();
    tDavka::Dokonci(*p);
    EXPECT_EQ(p->PocetNovych, 4);
    EXPECT_EQ(p->Dokonceno.size(), 4);
    EXPECT_TRUE(p->Dokonceno.contains(QStringLiteral("Tilia cordata (mladý jedinec)")));
    EXPECT_EQ(p->Dokonceno.count(QStringLiteral("Tilia cordata (dospělý jedinec)")), 3);
    QDir slozka(t.data.path() + QStringLiteral("/Modely-c"));
    int souboru = 0;
    for (const QString& d : slozka.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        souboru += QDir(slozka.filePath(d)).entryList(QDir::Files).size();
    EXPECT_EQ(souboru, 4);
    p->Start();
    tDavka::Dokonci(*p);
    EXPECT_EQ(p->PocetNovych, 4);
    EXPECT_TRUE(t.upozorneni.isEmpty());
}

TEST(TreeModelBatch, LowOrUnknownFreeSpaceStopsAtOnceWithItsOwnMessage) {
    tDavka t;
    t.volno = int64_t(400) * 1000 * 1000;
    auto p = t.Priprava(2);
    p->Start();
    tDavka::Dokonci(*p);
    EXPECT_EQ(p->PocetNovych, 0);
    ASSERT_EQ(t.upozorneni.size(), 1);
    EXPECT_TRUE(t.upozorneni[0].contains(QStringLiteral("zbývá málo volného místa [400 MB]")));
    t.upozorneni.clear();
    t.volno.reset();
    auto q = t.Priprava(2);
    q->Start();
    tDavka::Dokonci(*q);
    EXPECT_EQ(q->PocetNovych, 0);
    ASSERT_EQ(t.upozorneni.size(), 1);
    EXPECT_TRUE(t.upozorneni[0].contains(QStringLiteral("nepodařilo zjistit")));
    EXPECT_FALSE(t.upozorneni[0].contains(QStringLiteral("málo volného místa")));
}

TEST(TreeModelBatch, AWorkerKeepsItsWarningForTheMainThreadAndStoppingStoresNothing) {
    tDavka t;
    // plant 3's definition is damaged: its worker must not show a window
    QFile f(t.data.path() + QStringLiteral("/Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(0, 3));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not a model at all");
    f.close();
    ModelyStromuDefiniceCache().Clear();
    std::vector<tDrevina> jen3 = {t.rostliny[2]};
    t.rostliny = jen3;
    static std::shared_mutex zamek;  // outlives the worker
    tVypocetThread v(zamek, t.rostliny[0], false, 7);
    v.Start();
    v.Pockej();
    EXPECT_FALSE(v.JedinecExistuje);
    const QStringList odlozena = VyzvedniUpozorneniModeluStromu();
    ASSERT_EQ(odlozena.size(), 1);
    EXPECT_TRUE(odlozena[0].contains(QStringLiteral("neobsahuje model rostliny")));

    // a stopped growth leaves no file and is not counted
    tDavka u;
    auto p = u.Priprava(1);
    p->Start();
    p->Prerus();
    tDavka::Dokonci(*p);
    EXPECT_EQ(p->PocetNovych, 0);
    EXPECT_FALSE(QDir(u.data.path() + QStringLiteral("/Modely-c")).exists());
}

// Esc is the key of "Zavřít", which is off while workers run: it stopped
// every running computation without the question of "Přerušit".
TEST(TreeModelBatch, EscWhileWorkersRunNeitherStopsThemNorClosesAndClosesOnceTheyEnd) {
    tDavka t;
    tModelStromuDefinice pomala;  // grows for several seconds
    pomala.SetAtraktoryPocet(100000);
    pomala.SetPrirustek(0.002f);
    pomala.UlozDoSouboru(t.data.path() + QStringLiteral("/Modely01/") +
                         tModelStromuDefinice::NazevSouboruSModelem(0, 1));
    const QString cesta = t.data.path() + QStringLiteral("/Dreviny.dat");
    WriteTestFile(cesta, TestBankBytes({t.rostliny[0]}));
    const tDreviny banka(cesta);
    FakeUser().Reset();
    // the window asks the disk for its free space, which not every system folder a build runs in tells
    if (!VolneMistoNaDisku(t.data.path())) GTEST_SKIP() << "the free space of the data folder cannot be found here";
    TModelStromuPripravaForm f(&banka, 7);
    f.show();
    QTest::mouseClick(f.btnStart, Qt::LeftButton);
    ASSERT_TRUE(f.Priprava->BeziVypocet());
    QTest::keyClick(&f, Qt::Key_Escape);
    f.tminfoTimer();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.Priprava->BeziVypocet());
    EXPECT_FALSE(f.Priprava->PrerusilGenerovani);
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());

    // stopped through "Přerušit" and its question; Esc closes once no worker runs
    FakeUser().fAnswers = {1};
    QTest::mouseClick(f.btnPrerusit, Qt::LeftButton);
    EXPECT_EQ(FakeUser().fQuestions.size(), 1);
    for (int i = 0; i < 6000 && f.Priprava->BeziVypocet(); ++i) {
        QThread::msleep(5);
        f.tminfoTimer();
    }
    ASSERT_FALSE(f.Priprava->BeziVypocet());
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    FakeUser().Reset();
}
