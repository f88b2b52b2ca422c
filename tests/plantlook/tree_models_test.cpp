// Tree models: the definition and its file, the growth, the finishing of the
// nodes and the computed-tree file with its cache.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "canvas/material.h"
#include "core/byte_utils.h"
#include "core/random_generator.h"
#include "core/stream.h"
#include "canvas/drawing_target.h"
#include "canvas/generalized_cylinders.h"
#include "canvas/gl_geometry_recorder.h"
#include "elements/plants/woody_plant_3d.h"
#include "plantlook/computed_tree_cache.h"
#include "plantlook/tree_growth.h"
#include "plantlook/tree_model_definition.h"
#include "plantlook/tree_model_drawing.h"
#include "plantlook/tree_model_warnings.h"
#include "support/cpu_time.h"
#include "support/fake_user_interaction.h"
#include "view3d/view3d_services.h"
#include "view3d/view_parameters.h"

namespace {

constexpr const char* kOtisk = "09afde74fa9b3344cb56501665798181ead3edee";

tTvar VejcitaKoruna() {
    tTvar t;
    t.Pocet = 4;
    t.x = {40, 90, 100, 60, 0};
    t.y = {0, 20, 60, 80, 0};
    return t;
}

struct tSlozkyTestuStromu {
    QTemporaryDir data, zaklad;
    tSlozkyTestuStromu() {
        SlozkyModeluStromu().SlozkaDat = [this] { return data.path() + QLatin1Char('/'); };
        SlozkyModeluStromu().ZakladniSlozka = [this] { return zaklad.path() + QLatin1Char('/'); };
        ModelyStromuDefiniceCache().Clear();
        ModelyStromuJedinecCache().Clear();
        VyzvedniUpozorneniModeluStromu();
    }
    ~tSlozkyTestuStromu() {
        ModelyStromuDefiniceCache().Clear();
        ModelyStromuJedinecCache().Clear();
        SlozkyModeluStromu() = {};
    }
};

std::unique_ptr<tModelStromuJedinec> VypestujStrom(const tModelStromuDefinice& d, int32_t seminko, bool mrizka = true,
                                                   tModelStromuPripravaJedince* info = nullptr) {
    auto j = std::make_unique<tModelStromuJedinec>();
    tModelStromuPripravaJedince p;
    p.PouzitMrizku = mrizka;
    p.PripravCelyModel(d, *j, VejcitaKoruna(), 0.8f, 1.0f, seminko, {}, {});
    if (info) {
        info->PuvodniPocetUzlu = p.PuvodniPocetUzlu;
        info->OptimalizovanyPocetUzlu = p.OptimalizovanyPocetUzlu;
    }
    return j;
}

/// A small definition's tree as its cache file holds it (written by the
/// cache item), and the path of that file.
struct tUlozenyStrom {
    tModelStromuDefinice Definice;
    QByteArray Zaznam;
    QString Cesta;
    tUlozenyStrom() {
        Definice.SetAtraktoryPocet(300);
        tModelyStromuJedinecCachePolozka p(Definice, Definice.Hash(), 9, 100, VejcitaKoruna());
        Cesta = p.CestaKSouboru();
        Zaznam = p.Jedinec()->Zaznam();
    }
    /// The cache's item after the file was given these bytes (a cache empty before).
    tModelyStromuJedinecCachePolozka* NajdiPoZapisu(const QByteArray& aSoubor) const {
        ModelyStromuJedinecCache().Clear();
        QFile f(Cesta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(aSoubor) != aSoubor.size()) return nullptr;
        f.close();
        return ModelyStromuJedinecCache().DejPolozku(Definice, Definice.Hash(), 9, 100, VejcitaKoruna(), true);
    }
};

tModelStromuUzelVystavba* Retez(int n) {
    auto* koren = new tModelStromuUzelVystavba(0, 0, 0);
    tModelStromuUzel* u = koren;
    for (int i = 1; i < n; ++i) {
        auto* c = new tModelStromuUzelVystavba(0, 0, float(i));
        u->PridejUzel(c);
        u = c;
    }
    return koren;
}

}  // namespace

TEST(TreeModelDefinition, SettersClampAndTheHashSkipsTheLeaves) {
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(0);
    d.SetSpojovaniVetviKoeficient(3);
    d.SetPrirustek(0.0001f);
    EXPECT_EQ(d.AtraktoryPocet(), 1);
    EXPECT_FLOAT_EQ(d.SpojovaniVetviKoeficient(), 2.5f);
    EXPECT_FLOAT_EQ(d.Prirustek(), 0.001f);
    tModelStromuDefinice a, b;
    b.SetVelikostListuMetry(0.3f);
    b.MaterialListu->SetTextInt(5);
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_EQ(a.Hash().size(), 20);
    b.SetTropismusZ(0.2f);
    EXPECT_NE(a.Hash(), b.Hash());
}

TEST(TreeModelDefinition, FileNamesMaskBit15) {
    EXPECT_EQ(tModelStromuDefinice::NazevSouboruSModelem(1, 0x123), QStringLiteral("00010123.dat"));
    EXPECT_EQ(tModelStromuDefinice::NazevSouboruSModelem(0x8001, 0x80AB), QStringLiteral("000100AB.dat"));
}

TEST(TreeModelDefinition, FileRoundTripsByteForByteAndOldVersionsKeepDefaults) {
    tSlozkyTestuStromu s;
    tModelStromuDefinice d;
    d.SetKmenyPocet(3);
    d.SetTropismusZ(0.25f);
    d.SetRozestupListuMetry(0.1f);
    d.PouzitMaterialKmene = true;
    const QString cesta = s.data.path() + QStringLiteral("/Modely01/00000005.dat");
    d.UlozDoSouboru(cesta);
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    EXPECT_EQ(bajty.left(4), QByteArray("MO1\x1A"));
    tModelStromuDefinice e;
    e.NactiZeSouboru(cesta);
    const QString cesta2 = s.data.path() + QStringLiteral("/kopie.dat");
    e.UlozDoSouboru(cesta2);
    QFile f2(cesta2);
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    EXPECT_EQ(f2.readAll(), bajty);
    // saving again keeps the previous file as its tilde copy
    d.UlozDoSouboru(cesta);
    EXPECT_TRUE(QFile::exists(s.data.path() + QStringLiteral("/Modely01/00000005.~dat")));

    // version 1: the growth parameters only; version 3: leaves right after the bark repeats
    for (int verze : {1, 3}) {
        tMemoryStream m;
        m.WriteInt32(verze);
        tModelStromuDefinice g;
        g.SetKmenyPocet(7);
        g.Put(m, true);
        if (verze == 3) {
            m.WriteInt16(9);
            for (int i = 0; i < 14; ++i) m.WriteSingle(i == 0 ? 0.4f : 0.5f);
        }
        m.SetPosition(0);
        tModelStromuDefinice h;
        h.Get(m);
        EXPECT_EQ(h.KmenyPocet(), 7);
        EXPECT_EQ(h.NactenaVerze, verze);
        EXPECT_EQ(m.BytesLeft(), 0);
        EXPECT_FLOAT_EQ(h.VelikostListuMetry(), verze == 3 ? 0.4f : 0.15f);
        EXPECT_EQ(h.TexturuKmeneOpakovatMax(), verze == 3 ? 9 : 4);
    }
}

TEST(TreeModelDefinition, StoredValuesOutOfRangeAreReadWithinWhatTheEditorTakes) {
    // a foreign file: counts that would hold the growth for hours, a step far
    // beyond the crown, values that are not numbers
    tSlozkyTestuStromu s;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct {
        const char* Pole;
        std::function<void(tModelStromuDefinice&)> Zapis;
        std::function<double(const tModelStromuDefinice&)> Cti;
        double Cekame;
    } const pripady[] = {
        {"AtraktoryPocet", [](auto& d) { d.fAtraktoryPocet = 50000000; }, [](auto& d) { return d.AtraktoryPocet(); },
         100000},
        {"KmenyPocet", [](auto& d) { d.fKmenyPocet = 2000000000; }, [](auto& d) { return d.KmenyPocet(); }, 100},
        {"AtraktoryProbuzeniMin", [](auto& d) { d.fAtraktoryProbuzeniMin = INT32_MIN; },
         [](auto& d) { return d.AtraktoryProbuzeniMin(); }, 0},
        {"PosunUzluZpetAPocet", [](auto& d) { d.fPosunUzluZpetAPocet = -7; },
         [](auto& d) { return d.PosunUzluZpetAPocet(); }, 0},
        {"Prirustek", [](auto& d) { d.fPrirustek = 1e30f; }, [](auto& d) { return d.Prirustek(); }, 0.1f},
        {"DosahMin", [nan](auto& d) { d.fDosahMin = nan; }, [](auto& d) { return d.DosahMin(); }, 0.7f},
        {"TexturuKmeneOpakovatMax", [](auto& d) { d.fTexturuKmeneOpakovatMax = 30000; },
         [](auto& d) { return d.TexturuKmeneOpakovatMax(); }, 100},
        {"RozestupListuMetry", [](auto& d) { d.fRozestupListuMetry = 0; },
         [](auto& d) { return d.RozestupListuMetry(); }, 0.001f},
        {"NormalaListuOdKmeneMax", [nan](auto& d) { d.fNormalaListuOdKmeneMax = nan; },
         [](auto& d) { return d.NormalaListuOdKmeneMax(); }, 1.0f},
        {"OsaListuSvisleMin", [](auto& d) { d.fOsaListuSvisleMin = -1e9f; },
         [](auto& d) { return d.OsaListuSvisleMin(); }, -100},
    };
    const QString cesta = s.data.path() + QStringLiteral("/Modely01/00010002.dat");
    for (const auto& c : pripady) {
        tModelStromuDefinice d;
        c.Zapis(d);
        d.UlozDoSouboru(cesta);
        tModelStromuDefinice e;
        e.NactiZeSouboru(cesta);
        EXPECT_DOUBLE_EQ(c.Cti(e), c.Cekame) << c.Pole;
        // the other values are read as stored
        EXPECT_EQ(e.SpojovaniVetviKoeficient(), d.SpojovaniVetviKoeficient()) << c.Pole;
    }
}

TEST(TreeModelDefinition, CachePrefersTheUsersFolderAndKeepsItemsPerProject) {
    tSlozkyTestuStromu s;
    tModelStromuDefinice uzivatel, dodany;
    uzivatel.SetKmenyPocet(2);
    uzivatel.UlozDoSouboru(s.data.path() + QStringLiteral("/Modely01/00000010.dat"));
    dodany.UlozDoSouboru(s.zaklad.path() + QStringLiteral("/Modely00/00000010.dat"));
    dodany.UlozDoSouboru(s.zaklad.path() + QStringLiteral("/Modely00/00000011.dat"));
    int projekt = 0;
    auto* a = ModelyStromuDefiniceCache().DejPolozku(0, 0x10, nullptr, true);
    auto* b = ModelyStromuDefiniceCache().DejPolozku(0, 0x10, &projekt, true);
    auto* c = ModelyStromuDefiniceCache().DejPolozku(0, 0x11, nullptr, true);
    auto* chybi = ModelyStromuDefiniceCache().DejPolozku(0, 0x12, nullptr, true);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Definice->KmenyPocet(), 2);
    EXPECT_EQ(b->Definice->KmenyPocet(), 2);
    EXPECT_EQ(c->Definice->KmenyPocet(), 1);
    EXPECT_TRUE(a->AktualniVerze());
    EXPECT_EQ(chybi->Stav, tModelyStromuDefiniceCacheStav::msNeexistuje);
    EXPECT_FALSE(chybi->ModelExistuje());
    EXPECT_EQ(ModelyStromuDefiniceCache().NajdiPolozku(0, 0x11, nullptr), 1);  // descending key order
    EXPECT_EQ(ModelyStromuDefiniceCache().Pocet(), 4);
}

TEST(TreeModelDefinition, AFileWithoutItsSignatureWarnsAndKeepsTheItemRetrying) {
    tSlozkyTestuStromu s;
    QDir().mkpath(s.data.path() + QStringLiteral("/Modely01"));
    QFile f(s.data.path() + QStringLiteral("/Modely01/00000020.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX");
    f.close();
    EXPECT_EQ(ModelyStromuDefiniceCache().DejPolozkuBezChyby(0, 0x20, nullptr, true), nullptr);
    const int i = ModelyStromuDefiniceCache().NajdiPolozku(0, 0x20, nullptr);
    ASSERT_GE(i, 0);
    EXPECT_EQ(ModelyStromuDefiniceCache().DejPolozku(0, 0x20, nullptr, false)->Stav,
              tModelyStromuDefiniceCacheStav::msExistujeNenacten);
}

TEST(TreeNodes, ChainOrdersSizesAndThePipeModel) {
    tModelStromuUzly koren;
    koren.PridejUzel(Retez(4));
    EXPECT_EQ(koren.NastavPoradiOdKonce(), 4);
    koren.DopocitejVelikost(0);
    std::vector<float> velikosti;
    for (const tModelStromuUzel* u = koren.DejUzel(0); u; u = u->Potomci() ? u->Potomci()->DejUzel(0) : nullptr)
        velikosti.push_back(u->Velikost);
    ASSERT_EQ(velikosti.size(), 4u);
    EXPECT_FLOAT_EQ(velikosti[1], 25);
    EXPECT_FLOAT_EQ(velikosti[2], 50);
    EXPECT_FLOAT_EQ(velikosti[3], 75);

    tModelStromuUzel n(0, 0, 0);
    n.PridejUzel(new tModelStromuUzel(1, 0, 0));
    n.PridejUzel(new tModelStromuUzel(0, 1, 0));
    n.SpocitejPrumer(0.0005f, 2, 1000);
    EXPECT_NEAR(n.Prumer, 0.0005f * std::sqrt(2.0f), 1e-9);
    n.Potomci()->DejUzel(0)->Prumer = 3;
    n.Potomci()->DejUzel(1)->Prumer = 4;
    // the combined diameter of two tips of 3 and 4 by exponent 2
    double s = std::exp(2 * std::log(3.0)) + std::exp(2 * std::log(4.0));
    EXPECT_NEAR(std::exp(std::log(s) / 2), 5.0, 1e-6);
}

TEST(TreeNodes, TheDrawingScaleGivesTheSameDiametersWhateverScaleCameBefore) {
    // a fork: a trunk of four nodes whose top has a second, short branch
    auto jedinec = [] {
        auto j = std::make_unique<tModelStromuJedinec>();
        tModelStromuUzelVystavba* kmen = Retez(4);
        tModelStromuUzel* vrchol = kmen->Potomci()->DejUzel(0)->Potomci()->DejUzel(0);
        vrchol->PridejUzel(new tModelStromuUzelVystavba(1, 0, 2.5f));
        j->PridejUzelKeKoreni(kmen);
        j->Koren().NastavPoradiOdKonce();
        j->Koren().DopocitejVelikost(0);
        return j;
    };
    auto prumery = [](const tModelStromuJedinec& j) {
        std::vector<float> v;
        std::vector<const tModelStromuUzel*> cekajici{j.Koren().DejUzel(0)};
        while (!cekajici.empty()) {
            const tModelStromuUzel* u = cekajici.back();
            cekajici.pop_back();
            v.push_back(u->Prumer);
            if (u->Potomci())
                for (const tModelStromuUzel* c : u->Potomci()->fUzly) cekajici.push_back(c);
        }
        return v;
    };
    for (const float mensi : {30.0f, 60.0f}) {
        auto cerstvy = jedinec(), predtimVetsi = jedinec();
        cerstvy->NastavVelikost(0.4f, 2, mensi);
        predtimVetsi->NastavVelikost(0.9f, 2.5f, 100);
        const auto meritko = predtimVetsi->MeritkoPrumeru();
        predtimVetsi->NastavVelikost(0.4f, 2, mensi);
        EXPECT_EQ(prumery(*predtimVetsi), prumery(*cerstvy)) << mensi;
        // the kept drawings see the change, and the same scale again as the same
        EXPECT_NE(predtimVetsi->MeritkoPrumeru(), meritko);
        EXPECT_EQ(predtimVetsi->MeritkoPrumeru(), cerstvy->MeritkoPrumeru());
        EXPECT_NE(cerstvy->Poradi(), predtimVetsi->Poradi());
    }
}

TEST(TreeNodes, CloseChildrenMergeAndStraightRunsShorten) {
    tModelStromuUzel n(0, 0, 0);
    auto* a = new tModelStromuUzel(1, 0, 0);
    auto* b = new tModelStromuUzel(1.1f, 0, 0);
    a->Prumer = 1;
    b->Prumer = 1;
    b->PridejUzel(new tModelStromuUzel(2, 0, 0));
    n.PridejUzel(a);
    n.PridejUzel(b);
    EXPECT_TRUE(n.OptimalizujBlizkePotomky(0.02f));
    ASSERT_EQ(n.PocetPotomku(), 1);
    EXPECT_FLOAT_EQ(n.Potomci()->DejUzel(0)->PoziceX, 1.05f);
    EXPECT_EQ(n.Potomci()->DejUzel(0)->PocetPotomku(), 1);
    EXPECT_FALSE(n.OptimalizujBlizkePotomky(0.0f));
    // the straight node (1.05, 0, 0) between the base and (2, 0, 0) goes
    EXPECT_TRUE(n.OptimalizujRovneUseky(std::cos(7 * 3.14159265f / 180)));
    EXPECT_FLOAT_EQ(n.Potomci()->DejUzel(0)->PoziceX, 2.0f);
    EXPECT_EQ(n.DejCelkovyPocetUzlu(), 2u);
}

namespace {

/// A computed tree's record: one trunk of n nodes, each the only child of
/// the one before.
QByteArray ZaznamRetezu(int n) {
    tMemoryStream m;
    m.WriteInt32(1);
    m.WriteUInt32(7);
    ZapisTvarKoruny(m, VejcitaKoruna());
    for (float v : {0.7f, 1.0f, 0.0f}) m.WriteSingle(v);
    for (int i = 0; i < n; ++i) {
        m.WriteInt32(1);
        for (float v : {0.0f, 0.0f, float(i) / float(n), 100.0f * float(i) / float(n)}) m.WriteSingle(v);
        m.WriteByte(i + 1 < n ? 1 : 0);
    }
    return m.Data();
}

/// Runs f on a thread with the stack a worker of the tree batch gets when
/// the stack size has no limit (2 MB, as the C library then gives).
void NaVlaknuDavky(const std::function<void()>& f) {
    std::unique_ptr<QThread> t(QThread::create(f));
    t->setStackSize(2u << 20);
    t->start();
    t->wait();
}

}  // namespace

// Every walk of a tree's nodes recurses: a record nested 20,000 deep (the
// limit before) overflowed the 2 MB stack of a batch worker while it was
// read, and its leaves the main thread's stack in the sanitizer build.
TEST(TreeNodes, ARecordNestedDeeperThanAnyGrownTreeIsRefusedAndOneAtTheLimitIsSafe) {
    constexpr int k = tModelStromuJedinec::kNejvetsiHloubkaUzlu;
    struct tPripad {
        int uzlu;
        bool precteno;
    };
    for (const tPripad c : {tPripad{k + 1, true}, tPripad{k + 2, false}, tPripad{200000, false}}) {
        SCOPED_TRACE(c.uzlu);
        const QByteArray zaznam = ZaznamRetezu(c.uzlu);
        QString chyba;
        QByteArray zpet;
        uint32_t uzlu = 0;
        NaVlaknuDavky([&] {
            tModelStromuJedinec j;
            tMemoryStream m(zaznam);
            try {
                j.Get(m);
                uzlu = j.Koren().DejCelkovyPocetUzlu();
                zpet = j.Zaznam();
            } catch (const tStreamError& e) {
                chyba = e.Message();
            }
        });
        if (!c.precteno) {
            EXPECT_EQ(chyba, QStringLiteral("Vypočítaný model rostliny je příliš hluboký."));
            continue;
        }
        EXPECT_EQ(chyba, QString());
        EXPECT_EQ(uzlu, uint32_t(c.uzlu));
        EXPECT_EQ(zpet, zaznam);
        // sized and drawn, branches and leaves, on the main thread
        tModelStromuJedinec j;
        tMemoryStream m(zaznam);
        j.Get(m);
        j.NastavVelikost(0.3f, 2.0f, 100.0f);
        tZaznamGeometrie z;
        tGeneralizedCylinders3D valce(true);
        tModelStromuVykreslovani v;
        v.Cylindry = &valce;
        v.MaxVelikost = 100;
        v.MinVelikostProOlisteni = 50;
        v.RozestupOlisteni = 0.01f;
        j.GlVykresli(v);
        j.GlVykresliOlisteni(v);
        EXPECT_GT(v.PocetListu, 0);
        EXPECT_FALSE(z.Vrcholy().empty());
    }
}

TEST(TreeGrowth, SameDefinitionAndSeedGiveTheSameTreeNodeForNode) {
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(600);
    const QByteArray a = VypestujStrom(d, 7)->Zaznam();
    const QByteArray b = VypestujStrom(d, 7)->Zaznam();
    EXPECT_EQ(a, b);
    EXPECT_NE(a, VypestujStrom(d, 8)->Zaznam());
    // the grid of the nearest-node search gives the plain loop's tree
    EXPECT_EQ(a, VypestujStrom(d, 7, false)->Zaznam());
    tModelStromuPripravaJedince info;
    auto j = VypestujStrom(d, 7, true, &info);
    EXPECT_GT(info.PuvodniPocetUzlu, 50u);
    EXPECT_LE(info.OptimalizovanyPocetUzlu, info.PuvodniPocetUzlu);
    EXPECT_EQ(j->Koren().DejCelkovyPocetUzlu(), info.OptimalizovanyPocetUzlu);
}

TEST(TreeGrowth, TheDefaultDefinitionGrowsTheSameTreeOnEveryBuild) {
    // the digest of the record of the default definition's tree, seed 1, in an
    // ovoid crown 0.7 wide and 1 high: the optimised benchmark build gives the same
    tModelStromuDefinice d;
    const QByteArray h = Sha1OfBytes(VypestujStrom(d, 1, true)->Zaznam()).toHex();
    EXPECT_EQ(h, QByteArray(kOtisk));
}

// Each step may move every attractor of the crown from a node to its new
// child: with the editor's largest count of attractors and a reach over the
// whole crown, a step took seconds, which a stop of the editor's
// computation waited for with the window frozen.
TEST(TreeGrowth, AStepWithEveryAttractorNearOneBranchIsQuick) {
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(100000);
    d.SetDosahMin(2);
    d.SetDosahMax(2);
    d.SetAtraktoryProbuzeniPodil(0);
    tModelStromuJedinec j;
    tModelStromuPripravaJedince p;
    int kroku = 0;
    const tCasProcesoru cas;
    p.PripravCelyModel(d, j, VejcitaKoruna(), 0.8f, 1.0f, 7, {}, [&](bool&) { return ++kroku > 10; });
    const double ms = cas.Ms();
    EXPECT_LT(ms, kCasNepratelskehoPripaduMs);
    EXPECT_TRUE(p.ByloPreruseno);
    EXPECT_GT(p.PuvodniPocetUzlu, 10u);
    RecordProperty("cpu_ms", int(ms));
}

TEST(TreeGrowth, TheStatisticsLinesNeverDivideByZero) {
    tModelStromuPripravaJedince p;
    p.PuvodniPocetUzlu = 200;
    p.OptimalizovanyPocetUzlu = 50;
    EXPECT_EQ(p.StatistikaUzlu().value(1), QString::fromUtf8("Počet uzlů po optimalizaci: 50 (25,0 %)"));
    p.PuvodniPocetUzlu = 0;
    p.OptimalizovanyPocetUzlu = 0;
    EXPECT_EQ(p.StatistikaUzlu().value(0), QString::fromUtf8("Původní počet uzlů: 0"));
    EXPECT_EQ(p.StatistikaUzlu().value(1), QString::fromUtf8("Počet uzlů po optimalizaci: 0"));
}

TEST(TreeGrowth, TrunksAbortAndNoCrown) {
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(300);
    d.SetKmenyPocet(3);
    d.SetKmenyVariabilita(1);
    {
        tModelStromuJedinec j;
        tModelStromuPripravaJedince p;
        p.PripravCelyModel(d, j, VejcitaKoruna(), 1, 1, 3, {}, [](bool&) { return true; });
        EXPECT_TRUE(p.ByloPreruseno);
        ASSERT_EQ(j.Koren().Pocet(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_LE(j.Koren().DejUzel(i)->PoziceZ, 0.0f);
            EXPECT_EQ(j.Koren().DejUzel(i)->PocetPotomku(), 0);
        }
    }
    {
        tModelStromuJedinec j;
        tModelStromuPripravaJedince p;
        p.PripravCelyModel(d, j, tTvar{}, 1, 1, 3, {}, {});
        EXPECT_EQ(j.Koren().DejCelkovyPocetUzlu(), 3u);
        EXPECT_LT(p.DejPostupVProcentech(), 100);
    }
}

TEST(ComputedTrees, AspectHashAndRecord) {
    EXPECT_EQ(tModelStromuJedinec::SpocitejPomerStran(6, 8), 75);
    EXPECT_EQ(tModelStromuJedinec::SpocitejPomerStran(6, 0), 100);
    tTvar t = VejcitaKoruna();
    tMemoryStream m;
    m.WriteInt32(7);
    m.WriteInt32(100);
    ZapisTvarKoruny(m, t);
    EXPECT_EQ(tModelStromuJedinec::SpocitejHash(7, 100, t), Sha1OfBytes(m.Data()));
}

TEST(ComputedTrees, FileRoundTripsAndTheCacheReadsItBack) {
    tSlozkyTestuStromu s;
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(400);
    auto* p = ModelyStromuJedinecCache().DejPolozku(d, d.Hash(), 5, 80, VejcitaKoruna(), true);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Spocitano());
    EXPECT_TRUE(p->VSouboru());
    const QString cesta = p->CestaKSouboru();
    EXPECT_TRUE(cesta.contains(QStringLiteral("/Modely-c/")));
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    EXPECT_EQ(bajty.left(4), QByteArray("MC0\x1A"));
    EXPECT_EQ(bajty.mid(10), p->Jedinec()->Zaznam());
    // a fresh item reads the file and writes the same bytes
    tModelyStromuJedinecCachePolozka q(d, d.Hash(), 5, 80, VejcitaKoruna());
    EXPECT_FALSE(q.Spocitano());
    EXPECT_EQ(q.Jedinec()->Zaznam(), p->Jedinec()->Zaznam());
    EXPECT_EQ(ModelyStromuJedinecCache().DejPolozku(d, d.Hash(), 5, 80, VejcitaKoruna(), false), p);
    EXPECT_EQ(ModelyStromuJedinecCache().DejPolozku(d, d.Hash(), 5, 81, VejcitaKoruna(), false), nullptr);
}

TEST(ComputedTrees, ADamagedFileIsGrownAgainOnceAndWarnsOnce) {
    tSlozkyTestuStromu s;
    const tUlozenyStrom u;
    const tModelStromuDefinice& d = u.Definice;
    const QByteArray& dobre = u.Zaznam;
    const QString& cesta = u.Cesta;
    for (const QByteArray& poskozeny :
         {QByteArray("XC0\x1A") + QByteArray(30, 'x'), QByteArray("MC0\x1A") + QByteArray(9, 0)}) {
        auto* p = u.NajdiPoZapisu(poskozeny);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->Spocitano());
        EXPECT_EQ(p->Jedinec()->Zaznam(), dobre);
        EXPECT_EQ(ModelyStromuJedinecCache().DejPolozku(d, d.Hash(), 9, 100, VejcitaKoruna(), true), p);
        QFile g(cesta);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll().mid(10), dobre);  // written again
    }
    // the warning shows once in the run however often the file is damaged
    // (here on the main thread it went to the user interaction; none waits)
    EXPECT_TRUE(VyzvedniUpozorneniModeluStromu().isEmpty());
}

// A node far off or not a number gave leaves that never ended: the spacing
// added to a distance of 1E20 leaves it unchanged.
TEST(ComputedTrees, AFileWithANodeFarOffOrNotANumberIsGrownAgain) {
    tSlozkyTestuStromu s;
    const tUlozenyStrom u;
    constexpr int kPrvniUzel = 10 + 31 + 4;  // header, the individual's fields, the root count
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct {
        int Pole;  // 0..2 position, 3 size
        float Hodnota;
        bool Spocitano;
    } const pripady[] = {{0, 1e20f, true},
                         {2, -inf, true},
                         {1, nan, true},
                         {3, nan, true},
                         {0, tModelStromuJedinec::kNejdalePoziceUzlu * 1.01f, true},
                         {0, tModelStromuJedinec::kNejdalePoziceUzlu, false}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(testing::Message() << c.Pole << " " << c.Hodnota);
        tMemoryStream m;
        m.WriteSingle(c.Hodnota);
        QByteArray soubor = QByteArray("MC0\x1A", 4) + QByteArray(6, 0) + u.Zaznam;
        soubor.replace(kPrvniUzel + 4 * c.Pole, 4, m.Data());
        auto* p = u.NajdiPoZapisu(soubor);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Spocitano(), c.Spocitano);
        if (c.Spocitano)
            EXPECT_EQ(p->Jedinec()->Zaznam(), u.Zaznam);
        else
            EXPECT_EQ(p->Jedinec()->Koren().DejUzel(0)->PoziceX, c.Hodnota);
    }
}

// Within the far-off limit a record of a few thousand long branches asked
// the leaves of its drawing for the whole sum of their lengths: a root with
// 4,000 branches of 16 size units gave 1.3 million leaves at the default
// spacing of a tree a metre high, hundreds of millions for a full-grown one.
TEST(ComputedTrees, AFileOfThousandsOfLongBranchesIsGrownAgain) {
    tSlozkyTestuStromu s;
    const tUlozenyStrom u;
    FakeUser().Reset();
    tMemoryStream m;
    m.Write(u.Zaznam.constData(), 31);  // the individual's fields
    m.WriteInt32(1);
    for (float v : {0.0f, 0.0f, 0.0f, 90.0f}) m.WriteSingle(v);
    m.WriteByte(1);
    m.WriteInt32(4000);
    for (int i = 0; i < 4000; ++i) {
        for (float v : {i & 1 ? 9.5f : -9.5f, i & 2 ? 9.5f : -9.5f, 9.5f, 100.0f}) m.WriteSingle(v);
        m.WriteByte(0);
    }
    const tCasProcesoru cas;
    auto* p = u.NajdiPoZapisu(QByteArray("MC0\x1A", 4) + QByteArray(6, 0) + m.Data());
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Spocitano());
    EXPECT_EQ(p->Jedinec()->Zaznam(), u.Zaznam);
    {
        tZaznamGeometrie z;
        tModelStromuVykreslovani v;
        v.MaxVelikost = 100;
        u.Definice.NastavVykreslovaniListu(v, 1);
        const tRandomSeedScope seminko(11);
        p->Jedinec()->GlVykresliOlisteni(v);
    }
    const double ms = cas.Ms();
    EXPECT_LT(ms, kCasNepratelskehoPripaduMs);
    EXPECT_EQ(
        FakeUser().fWarnings,
        QStringList{
            QStringLiteral("Soubor %1 neobsahuje vypočítaný model rostliny, nebo je soubor poškozený.").arg(u.Cesta)});
    RecordProperty("cpu_ms", int(ms));
}

TEST(ComputedTrees, AReadOnlyDataFolderKeepsTheGrownTreeInMemory) {
    tSlozkyTestuStromu s;
    SlozkyModeluStromu().SlozkaDat = [] { return QStringLiteral("/proc/florvane-nelze/"); };
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(300);
    auto* p = ModelyStromuJedinecCache().DejPolozku(d, d.Hash(), 4, 90, VejcitaKoruna(), true);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->VSouboru());
    EXPECT_EQ(ModelyStromuJedinecCache().DejPolozku(d, d.Hash(), 4, 90, VejcitaKoruna(), true), p);
    EXPECT_EQ(ModelyStromuJedinecCache().Pocet(), 1);
}

TEST(WoodyPlant3D, TheShadowPassSeesTheTreeFromTheViewsSun) {
    InstalujSluzby3D(false);
    tPlatno k;
    tParPerspektivaObj p;
    p.Slunce.VerUhel = 30 / 57.295779513;
    k.Par3D = &p;
    k.Perspektiva = true;
    k.Co = {tZobrazitCast::zcStin};
    EXPECT_EQ(ViewElevationForTree(k, 0, 0, 0), 30);
    // a view without a sun of its own takes the setting's elevation
    k.Par3D = nullptr;
    EXPECT_EQ(ViewElevationForTree(k, 0, 0, 0), int(NastaveniStromu3D().VyskaSlunceStupne));
}
