// The databank browser's search as the user types, over the delivered
// databank: every typed letter tidies the text and finds the first plant
// that begins so (national name, genus and species, cultivar). Reported per
// letter ("per_letter"), beside the plain prefix search of one text as the
// baseline.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "plantdb/plant_databank.h"
#include "plantdb/plant_index_list.h"

namespace {

struct tDodanaBanka {
    QTemporaryDir dir;
    std::unique_ptr<tDreviny> bank;
    tDodanaBanka() {
        const QString path = dir.filePath(QStringLiteral("Dreviny.dat"));
        QFile::copy(QStringLiteral(FLORVANE_BASE_DIR "/Data/Dreviny.dat"), path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        bank = std::make_unique<tDreviny>(path);
        bank->Serad();
    }
};

tDreviny& Banka() {
    static tDodanaBanka b;
    return *b.bank;
}

/// Types the text letter by letter as the search box does; the positions found are summed.
int Pis(tDreviny& bank, const QString& text) {
    int soucet = 0;
    for (qsizetype n = 1; n <= text.size(); ++n)
        soucet += NajdiHledanyText(bank, NormalizeSearchText(text.left(n), bank.RaditCes()));
    return soucet;
}

void Zaznamenej(benchmark::State& state, qsizetype pismen) {
    state.counters["per_letter"] =
        benchmark::Counter(double(pismen), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["plants"] = Banka().PocetPolozekCelkem();
}

void BM_BaselinePrefixSearch(benchmark::State& state) {
    tDreviny& bank = Banka();
    bank.SetRaditCes(false);
    for (auto _ : state) benchmark::DoNotOptimize(bank.NajdiPrvni(QStringLiteral("Acer"), false));
}
BENCHMARK(BM_BaselinePrefixSearch)->Unit(benchmark::kMicrosecond);

void BM_TypingScientificName(benchmark::State& state) {
    tDreviny& bank = Banka();
    bank.SetRaditCes(false);
    const QString text = QStringLiteral("acer platanoides 'crimson king");
    for (auto _ : state) benchmark::DoNotOptimize(Pis(bank, text));
    Zaznamenej(state, text.size());
}
BENCHMARK(BM_TypingScientificName)->Unit(benchmark::kMicrosecond);

void BM_TypingNationalName(benchmark::State& state) {
    tDreviny& bank = Banka();
    bank.SetRaditCes(true);
    const QString text = QString::fromUtf8("javor mléč");
    for (auto _ : state) benchmark::DoNotOptimize(Pis(bank, text));
    Zaznamenej(state, text.size());
    bank.SetRaditCes(false);
}
BENCHMARK(BM_TypingNationalName)->Unit(benchmark::kMicrosecond);

void BM_TypingNationalNameInScientificOrder(benchmark::State& state) {
    // the national name typed while the list is in scientific order: a walk through the list
    tDreviny& bank = Banka();
    bank.SetRaditCes(false);
    const QString text = QString::fromUtf8("Zzz neexistuje");
    for (auto _ : state) benchmark::DoNotOptimize(Pis(bank, text));
    Zaznamenej(state, text.size());
}
BENCHMARK(BM_TypingNationalNameInScientificOrder)->Unit(benchmark::kMicrosecond);

}  // namespace
