// The name lines of the plant overview's filter: a name passes when a line
// matches it as BotanicalNamesMatch compares them, whole words,
// abbreviations, "*" and names abbreviated themselves alike; many lines and
// many plants are filtered within a second.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "inventory/plant_overview.h"
#include "plantdb/botanical_names.h"
#include "plantdb/plant_data.h"
#include "support/cpu_time.h"
#include "support/plant_bank_fixture.h"

TEST(PlantOverviewNames, ANamePassesWhenALineMatchesIt) {
    const char* const slova[] = {"Acer",    "Ac",    "Ac.",       "A.",    "Acer*",        "*", "Picea",
                                 "Pic",     "P.",    "campestre", "camp.", "abies",        "x", "(L.)",
                                 "'Rubra'", "rubra", ".",         "Ch.",   "Chamaecyparis"};
    std::mt19937 los(3);
    auto text = [&] {
        std::string t = slova[los() % std::size(slova)];
        for (uint32_t k = los() % 3; k > 0; --k) t += std::string(" ") + slova[los() % std::size(slova)];
        return QString::fromStdString(t);
    };
    for (int kolo = 0; kolo < 200; ++kolo) {
        QString radky;
        for (uint32_t k = los() % 6; k > 0; --k) radky += text() + QLatin1Char('\n');
        const QStringList vzory = tPrehledRostlinProjektu::VzoryNazvu(radky);
        const tVzoryNazvu rejstrik(vzory);
        for (int i = 0; i < 50; ++i) {
            const QString nazev = NormalizeBotanicalName(text());
            const bool ocekavano = std::any_of(vzory.begin(), vzory.end(),
                                               [&](const QString& v) { return BotanicalNamesMatch(v, nazev); });
            ASSERT_EQ(rejstrik.Splnuje(nazev), ocekavano) << radky.toStdString() << " / " << nazev.toStdString();
        }
    }
}

// Every plant was compared with every line: a filter of 40,000 lines took
// 4.9 s over 5,000 plants each time the overview was built.
TEST(PlantOverviewNames, ManyLinesFilterManyPlantsWithinASecond) {
    QString nazvy;
    for (int i = 0; i < 20000; ++i) nazvy += QStringLiteral("Genus%1 species\nGen%1\n").arg(i);
    const tVzoryNazvu vzory(tPrehledRostlinProjektu::VzoryNazvu(nazvy));
    std::vector<tDrevina> rostliny;
    for (int i = 0; i < 5000; ++i)
        rostliny.push_back(TestPlant(
            uint16_t(i + 1), 0, (std::string(i % 2 ? "Other" : "Genus") + std::to_string(i) + " species").c_str()));
    const tRostlinyFiltr filtr;
    const tRostlinaObj r;
    const tCasProcesoru cas;
    int proslo = 0;
    for (const tDrevina& d : rostliny) proslo += tPrehledRostlinProjektu::ProslaFiltrem(filtr, vzory, r, &d);
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_EQ(proslo, 2500);
}
