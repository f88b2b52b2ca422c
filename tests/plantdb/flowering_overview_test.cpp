// The flowering overview: elements of the same plant shown the same way give
// one row, perennials of different shown colours separate rows; the main
// colour of a perennial is its heaviest colour (ties keep the earlier slot);
// a woody month coded 255 has no colour and does not flower in the row, yet
// the export marks it from the record; rows sort by name, number or first
// month; the export table has the chosen columns and frames flowering runs;
// a project of a hundred thousand plant elements is gathered in one pass.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "core/palette.h"
#include "plantdb/flowering_overview.h"
#include "plantdb/plant_databank.h"
#include "plantdb/small_bank.h"
#include "support/cpu_time.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"
#include "support/plant_bank_fixture.h"

namespace {

class tFakeProjekt : public tPrehledKveteniProjekt {
public:
    tPrehledKveteni_Nastaveni fNastaveni;
    tDrevinyMale fMala;
    std::function<void(tPrehledKveteni&, bool, bool)> fPrvky;
    std::map<int16_t, int32_t> fCisla;
    bool fZkratky = false;
    tPrehledKveteni_Nastaveni::tZpracovat fZpracovat = tPrehledKveteni_Nastaveni::tZpracovat::zVybrane;

    const tPrehledKveteni_Nastaveni* PrehledKveteni() const override { return &fNastaveni; }
    const tDrevinyMale* DrevinyMale() const override { return &fMala; }
    void ZapisBarvyKveteni(tPrehledKveteni& p, tPrehledKveteni_Nastaveni::tZpracovat z, bool dr, bool kv) override {
        fZpracovat = z;
        if (fPrvky) fPrvky(p, dr, kv);
    }
    int32_t DejCisloRostliny(int16_t rost) const override {
        auto it = fCisla.find(rost);
        return it == fCisla.end() ? -1 : it->second;
    }
    QString DejZkratkuRostliny(int16_t rost) const override { return QStringLiteral("Z%1").arg(rost); }
    bool PouzivatZkratky() const override { return fZkratky; }
};

class FloweringOverview : public ::testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        tDrevina lipa = TestPlant(1, 0, "Tilia cordata");
        lipa.Cha.Vyska = 2500;
        lipa.Cha.kKvety[5] = 14;
        lipa.Cha.kKvety[6] = 14;
        tDrevina buk = TestPlant(2, 0, "Fagus sylvatica");
        buk.Cha.Vyska = 3000;
        buk.Cha.kKvety[3] = 255;
        tDrevina salvia = TestPlant(3, 0, "Salvia nemorosa", "", tDrevina::kTrvalka);
        salvia.TrvCha.VyskaOd = 30;
        salvia.TrvCha.VyskaDo = 45;
        salvia.TrvCha.KvetyMesice[5] = salvia.TrvCha.KvetyMesice[6] = true;
        salvia.TrvStan.Okruh[2] = salvia.TrvStan.Okruh[11] = true;
        const QString path = fDir.filePath(QStringLiteral("Dreviny.dat"));
        WriteTestFile(path, TestBankBytes({lipa, buk, salvia}));
        fBank = std::make_unique<tDreviny>(path);
        fProjekt.fMala.PridejPolozku(TestPlant(9, 4, "Acer campestre"));
    }
    QTemporaryDir fDir;
    std::unique_ptr<tDreviny> fBank;
    tFakeProjekt fProjekt;
};

}  // namespace

TEST_F(FloweringOverview, EqualRowsMerge) {
    tPrehledKveteni p(fBank.get(), &fProjekt);
    fProjekt.fPrvky = [](tPrehledKveteni& o, bool dr, bool kv) {
        if (dr) {
            o.ZapisDataDreviny(0);  // two single plants and a row planting of one plant
            o.ZapisDataDreviny(0);
            o.ZapisDataDreviny(0);
            o.ZapisDataDreviny(20000);
        }
        if (kv) {
            o.ZapisDataKvetiny(2, PaletaBgra[12]);
            o.ZapisDataKvetiny(2, PaletaBgra[12]);
            o.ZapisDataKvetiny(2, PaletaBgra[9]);
        }
    };
    fProjekt.fNastaveni.Zpracovat = tPrehledKveteni_Nastaveni::tZpracovat::zPracovniVrstva;
    p.SestavPrehled();
    EXPECT_EQ(fProjekt.fZpracovat, tPrehledKveteni_Nastaveni::tZpracovat::zPracovniVrstva);
    ASSERT_EQ(p.Count(), 4);
    EXPECT_EQ(p[0].Lat, QStringLiteral("Acer campestre"));  // from the project's small bank
    EXPECT_EQ(p[1].Lat, QStringLiteral("Salvia nemorosa"));
    EXPECT_EQ(p[3].Lat, QStringLiteral("Tilia cordata"));
    EXPECT_EQ(p.DejZaznamProRostlinu(2)->HlavniBarvaKvetuBgra(1), PaletaBgra[12]);
    EXPECT_EQ(p.DejZaznamProRostlinu(1), nullptr);
    for (int i = 0; i < p.Count(); ++i) EXPECT_EQ(p.IndexStejnehoZaznam(p[i]), i);  // also after the sort

    tPrehledKveteni_Nastaveni jenKvetiny;
    jenKvetiny.ZahrnoutDreviny = false;
    p.SestavPrehled(&jenKvetiny);
    EXPECT_EQ(p.Count(), 2);
}

// Each element was matched against the rows one by one: 100,000 elements of
// 2,000 plants took 0.9 s of CPU under the address checker (0.16 s without);
// in one pass with a look-up they take 0.1 s (9 ms). The limit leaves four
// times that for a slower machine.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kCasJednohoPruchoduMs = 400;
#else
constexpr double kCasJednohoPruchoduMs = 50;
#endif

TEST_F(FloweringOverview, ManyElementsOfManyPlantsAreGatheredInOnePass) {
    constexpr int kRostlin = 2000, kPrvku = 100000;
    tPrehledKveteni p(fBank.get(), &fProjekt);
    fProjekt.fPrvky = [](tPrehledKveteni& o, bool, bool) {
        // the plants come in a shuffled order, each again and again
        for (int i = 0; i < kPrvku; ++i) o.ZapisDataDreviny(int16_t(100 + (i * 7) % kRostlin));
    };
    fProjekt.fNastaveni.Razeni = tPrehledKveteni_Nastaveni::tRazeni::rPodleCisla;
    const tCasProcesoru t;
    p.SestavPrehled();
    EXPECT_LT(t.Ms(), kCasJednohoPruchoduMs);
    // one row per plant, in the order of its first element (numbers and names tie)
    ASSERT_EQ(p.Count(), kRostlin);
    for (int i = 0; i < kRostlin; ++i) ASSERT_EQ(p[i].Rost, 100 + (i * 7) % kRostlin) << i;
}

TEST_F(FloweringOverview, MainColourAndMonths) {
    tPrehledKveteniZaznam z;
    z.NastavRostlinu(fBank.get(), nullptr, 2);
    z.TrvalkaBarvyKvetu = {PaletaBgra[12], 0, PaletaBgra[9], 0, 0};
    z.TrvalkaVahyKvetu = {30, 0, 70, 0, 0};
    EXPECT_EQ(z.HlavniBarvaKvetuBgra(3), PaletaBgra[9]);
    z.TrvalkaVahyKvetu = {50, 0, 50, 0, 0};
    EXPECT_EQ(z.HlavniBarvaKvetuBgra(3), PaletaBgra[12]);
    EXPECT_TRUE(z.KveteVMesici(6));
    EXPECT_FALSE(z.KveteVMesici(5));
    EXPECT_FALSE(z.KveteVMesici(13));
    z.TrvalkaNastavBarvuKvetu(0);
    EXPECT_FALSE(z.KveteVMesici(6));  // no colour shown: not flowering

    z.NastavRostlinu(fBank.get(), nullptr, 1);  // code 255 in April
    EXPECT_EQ(z.HlavniBarvaKvetuBgra(4), 0u);
    EXPECT_FALSE(z.KveteVMesici(4));
    z.NastavRostlinu(fBank.get(), nullptr, 0);
    tMesiceBoolean expected{};
    expected[5] = expected[6] = true;
    EXPECT_EQ(z.DejMesiceKveteni(), expected);
}

TEST_F(FloweringOverview, HeightText) {
    tLocaleGuard locale(QLocale(QLocale::Czech, QLocale::Czechia));
    struct Case {
        uint8_t type;
        int16_t od, to;
        const char* text;
    };
    const Case cases[] = {{10, 30, 30, "30 cm"}, {10, 0, 45, "45 cm"}, {10, 30, 45, "30-45 cm"}, {10, 20, 0, "20 cm"},
                          {10, 0, 0, ""},        {0, 250, 250, "2,50 m"}, {5, 250, 250, ""}};
    for (const Case& c : cases) {
        tPrehledKveteniZaznam z;
        z.TypPolozky = c.type;
        z.VyskaOdCm = c.od;
        z.VyskaDoCm = c.to;
        EXPECT_EQ(z.VyskaProExport(), QString::fromUtf8(c.text)) << c.od << " " << c.to;
    }
}

TEST_F(FloweringOverview, SortOrders) {
    tPrehledKveteni p(fBank.get(), &fProjekt);
    fProjekt.fPrvky = [](tPrehledKveteni& o, bool, bool) {
        o.ZapisDataDreviny(0);
        o.ZapisDataDreviny(1);
        o.ZapisDataKvetiny(2, PaletaBgra[12]);
    };
    fProjekt.fCisla = {{0, 2}, {1, 2}, {2, 1}};
    auto names = [&p] {
        QStringList out;
        for (int i = 0; i < p.Count(); ++i) out << p[i].Lat.left(1);
        return out;
    };
    fProjekt.fNastaveni.Razeni = tPrehledKveteni_Nastaveni::tRazeni::rPodleCisla;
    p.SestavPrehled();
    EXPECT_EQ(names(), (QStringList{"S", "F", "T"}));
    fProjekt.fNastaveni.Razeni = tPrehledKveteni_Nastaveni::tRazeni::rPodlePocatku;
    p.SestavPrehled();
    EXPECT_EQ(names(), (QStringList{"F", "S", "T"}));  // Fagus has no flowering month
    EXPECT_EQ(p[1].KveteOdMesice, 6);
}

TEST_F(FloweringOverview, ExportTable) {
    tPrehledKveteni p(fBank.get(), &fProjekt);
    fProjekt.fPrvky = [](tPrehledKveteni& o, bool, bool) {
        o.ZapisDataDreviny(1);
        o.ZapisDataDreviny(0);
        o.ZapisDataKvetiny(2, PaletaBgra[12]);
    };
    fProjekt.fCisla = {{0, 7}};
    fProjekt.fNastaveni.Razeni = tPrehledKveteni_Nastaveni::tRazeni::rPodleCisla;  // Fagus, Salvia (no number), Tilia 7
    p.SestavPrehled();
    tPrehledKveteniTabulka t = p.DejTabulkuExportu();
    EXPECT_EQ(t.Hlavicka.mid(0, 4), (QStringList{"Číslo", "Název", "Výška", "Stanovištní okruhy"}));
    EXPECT_EQ(t.Hlavicka.size(), 16);
    EXPECT_EQ(t.SloupecCisla, 0);
    EXPECT_EQ(t.PrvniMesic, 4);
    ASSERT_EQ(t.Radky.size(), 3u);
    EXPECT_EQ(t.Radky[0][0].Text, QString());
    EXPECT_EQ(t.Radky[2][0].Text, QStringLiteral("7"));
    EXPECT_TRUE(t.Radky[2][0].Cislo);
    EXPECT_EQ(t.Radky[1][3].Text, QStringLiteral("Fr1, B"));
    // Fagus: April (code 255) is marked, without colour.
    const tPrehledKveteniBunka& duben = t.Radky[0][4 + 3];
    EXPECT_EQ(duben.Text, QStringLiteral("X"));
    EXPECT_EQ(duben.BarvaBgra, 0u);
    EXPECT_EQ(duben.Levy.Tloustka, tPrehledKveteniOkraj::Stredni);
    // Salvia: June and July; July's left side is thin, June's right side medium.
    const auto& cerven = t.Radky[1][4 + 5];
    const auto& cervenec = t.Radky[1][4 + 6];
    EXPECT_EQ(cerven.BarvaBgra, PaletaBgra[12]);
    EXPECT_EQ(cerven.Levy.Tloustka, tPrehledKveteniOkraj::Stredni);
    EXPECT_EQ(cervenec.Levy.Tloustka, tPrehledKveteniOkraj::Tenka);
    EXPECT_EQ(cervenec.Levy.BarvaBgra, 0xFF000000u);
    // A month that does not flower: bottom and right always, top only under a
    // non-flowering month, left only after one.
    const auto& srpen = t.Radky[1][4 + 7];
    EXPECT_EQ(srpen.Levy.Tloustka, tPrehledKveteniOkraj::Zadna);
    EXPECT_EQ(srpen.Horni.Tloustka, tPrehledKveteniOkraj::Tenka);
    EXPECT_EQ(srpen.Dolni.BarvaBgra, 0xFFD0D0D0u);
    EXPECT_EQ(t.Radky[1][4 + 3].Horni.Tloustka, tPrehledKveteniOkraj::Zadna);  // under Fagus's April
    EXPECT_EQ(t.Radky[1][4 + 2].Horni.Tloustka, tPrehledKveteniOkraj::Tenka);
    EXPECT_EQ(t.Radky[2][4 + 5].Text, QStringLiteral("X"));
    const auto& lipaLeden = t.Radky[2][4];
    EXPECT_EQ(lipaLeden.Levy.Tloustka, tPrehledKveteniOkraj::Tenka);

    fProjekt.fZkratky = true;
    fProjekt.fNastaveni.UvadetVysku = false;
    t = p.DejTabulkuExportu();
    EXPECT_EQ(t.Hlavicka.mid(0, 3), (QStringList{"Zkratka", "Název", "Stanovištní okruhy"}));
    EXPECT_EQ(t.SloupecCisla, -1);
    EXPECT_EQ(t.Radky[2][0].Text, QStringLiteral("Z0"));
}
