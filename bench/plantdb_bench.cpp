// The databank's hot paths on a full bank of 6000 records: opening the file,
// a full re-sort of both orders, one filter pass over every record and a
// prefix search in the sorted list.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "plantdb/plant_databank.h"

namespace {

// Genus-like and species-like words with the diacritics of national names.
const char* const kRody[] = {"Abies", "Acer", "Betula", "Carpinus", "Chamaecyparis", "Cornus", "Fagus", "Hedera",
                             "Ilex", "Juniperus", "Larix", "Malus", "Picea", "Pinus", "Quercus", "Rosa",
                             "Salix", "Sorbus", "Taxus", "Tilia", "Ulmus", "Viburnum"};
// Runs parallel to kRody: one index picks the genus and its national name, so both lists must keep
// the same length and order.
const char* const kNarodni[] = {"jedle", "javor", "bříza", "habr", "cypřišek", "dřín", "buk", "břečťan",
                                "cesmína", "jalovec", "modřín", "jabloň", "smrk", "borovice", "dub", "růže",
                                "vrba", "jeřáb", "tis", "lípa", "jilm", "kalina"};

// Steps a generator that wraps at 32 bits and takes letters from its upper half, as the low bits
// repeat soonest. Seed 1 becomes 134775814, whose upper half 2056 % 26 = 2 gives 'c'. The seed is
// passed on by reference, so one more call changes all later names.
QString Word(uint32_t& seed, int length) {
    QString w;
    for (int i = 0; i < length; ++i) {
        seed = seed * 134775813u + 1u;
        w += QChar('a' + int((seed >> 16) % 26));
    }
    return w;
}

struct tBankFile {
    QTemporaryDir dir;
    QString path;
    tBankFile() {
        path = dir.filePath(QStringLiteral("Dreviny.dat"));
        // The records follow directly after these 10 bytes. The two 16-bit values are stored low
        // byte first.
        QByteArray b(10, '\0');
        b[5] = char(6280 & 0xFF);
        b[6] = char(6280 >> 8);
        b[7] = char(305 & 0xFF);
        b[8] = char(305 >> 8);
        uint32_t seed = 1;
        for (int i = 0; i < tDreviny::kMaxPocet; ++i) {
            tDrevina d;
            NewDrevina(d, i % 10 == 0 ? tDrevina::kTrvalka : 0, i);
            d.Cislo = uint16_t(i + 1);
            d.Zadal = 0;
            // Neighbouring records get different genera, so the file is not in name order and
            // sorting has real work to do.
            const int r = i % 22;
            QString lat = QString::fromLatin1(kRody[r]) + QLatin1Char(' ') + Word(seed, 8);
            if (i % 3 == 0) lat += QStringLiteral(" '") + Word(seed, 6) + QLatin1Char('\'');
            SetDrevinaLatinName(d, lat);
            SetDrevinaNationalName(d, QString::fromUtf8(kNarodni[r]) + QLatin1Char(' ') + Word(seed, 7));
            // Heights run from 50 to 3049 and fit int16_t; i = 100 gives 3700 % 3000 + 50 = 750.
            d.Cha.Vyska = int16_t(50 + (i * 37) % 3000);
            // Sets one of twelve slots to 16 to 215, within uint8_t; i = 17 puts 33 in slot 5.
            d.Cha.kKvety[i % 12] = uint8_t(16 + i % 200);
            b += d.Bajty();
        }
        // The file is closed when f goes out of scope, so its data is written out before a
        // benchmark opens the path.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(b);
    }
};

tBankFile& BankFile() {
    static tBankFile file;
    return file;
}

void BM_OpenBank(benchmark::State& state) {
    const QString path = BankFile().path;
    for (auto _ : state) {
        tDreviny bank(path);
        benchmark::DoNotOptimize(bank.PocetPolozekCelkem());
    }
}
BENCHMARK(BM_OpenBank)->Unit(benchmark::kMillisecond);

// Differs from BM_OpenBank only in asking for UseKey() instead of the record count, so the gap
// between the two times is the cost of that call.
void BM_OpenBankAndSort(benchmark::State& state) {
    const QString path = BankFile().path;
    for (auto _ : state) {
        tDreviny bank(path);
        benchmark::DoNotOptimize(bank.UseKey().data());
    }
}
BENCHMARK(BM_OpenBankAndSort)->Unit(benchmark::kMillisecond);

void BM_FullSort(benchmark::State& state) {
    tDreviny bank(BankFile().path);
    for (auto _ : state) {
        bank.Serad();
        benchmark::DoNotOptimize(bank.UseKey().data());
    }
}
BENCHMARK(BM_FullSort)->Unit(benchmark::kMillisecond);

void BM_FilterPass(benchmark::State& state) {
    tDreviny bank(BankFile().path);
    tDrevinaFiltr f;
    f.AktivniDr = f.AktivniTr = true;
    f.Lat = QStringLiteral("a e");
    f.Cha.VyskaOd = 500;
    // The loop that writes the bank sets this slot only where i % 12 is 5, one record in twelve.
    f.Cha.kKvety[5] = 60;
    f.ToleranceBarev = 40;
    // Sorted before the loop, so that the passes time the filter alone.
    bank.Serad();
    for (auto _ : state) {
        bank.ZapniFiltr(f);
        benchmark::DoNotOptimize(bank.PocetPolozekAkt());
    }
}
BENCHMARK(BM_FilterPass)->Unit(benchmark::kMillisecond);

void BM_PrefixSearch(benchmark::State& state) {
    tDreviny bank(BankFile().path);
    bank.Serad();
    for (auto _ : state) benchmark::DoNotOptimize(bank.NajdiPrvni(QStringLiteral("Tilia k"), false));
}
BENCHMARK(BM_PrefixSearch)->Unit(benchmark::kMicrosecond);

// Uses the same text and sorted bank as BM_PrefixSearch, so the two times compare the search
// methods directly.
void BM_WordSearch(benchmark::State& state) {
    tDreviny bank(BankFile().path);
    bank.Serad();
    for (auto _ : state) benchmark::DoNotOptimize(bank.NajdiObecny(QStringLiteral("Tilia k"), false));
}
BENCHMARK(BM_WordSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
