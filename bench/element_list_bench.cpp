// Writing and reading an element list of 100,000 polyline elements (eight
// vertices each, a typical path or bed outline) beside a raw read of the same
// bytes from the same stream. The ratio counter is the cost of building the
// elements (factory, record fields, id repair, id index) over copying bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "core/stream.h"
#include "document/element_list.h"
#include "document/element_types.h"
#include "document/polyline_element.h"

namespace {

constexpr int kPrvku = 100000;
constexpr uint16_t kKodBenchLomenice = 60100;

class tBenchLomenice : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return kKodBenchLomenice; }
};

std::unique_ptr<tObjektQv> VytvorBenchLomenici(tProjektZaklad* pr) {
    return std::make_unique<tBenchLomenice>(pr);
}

void Napln(tPrvky& prvky, bool sId) {
    for (int i = 0; i < kPrvku; ++i) {
        auto* l = new tBenchLomenice(nullptr);
        if (sId) l->SetIdPrvku(i + 1);
        l->X = i * 0.1;
        l->Y = i * 0.2;
        tVrchol v[8];
        for (int k = 0; k < 8; ++k) v[k] = {k * 1.5, (k % 3) * 0.7, uint8_t(k % 4 == 1)};
        l->VytvorCaru(8, v, 0x3009);
        prvky.Add(l, true);
    }
}

QByteArray Zapis(const tPrvky& prvky) {
    tMemoryStream s;
    prvky.Put(s, true);
    return s.Data();
}

struct tData {
    tPrvkyOptimalizovane prvky;
    QByteArray zaznam;
    QByteArray zaznamBezId;  ///< the same elements, all without ids

    tData() {
        RegisterElementFactory(kKodBenchLomenice, VytvorBenchLomenici);
        Napln(prvky, true);
        zaznam = Zapis(prvky);
        tPrvky bezId;
        Napln(bezId, false);
        zaznamBezId = Zapis(bezId);
        bezId.FreeObjectsAndClear();
    }
    ~tData() { prvky.FreeObjectsAndClear(); }
};

tData& Data() {
    static tData d;
    return d;
}

double RawRead(const QByteArray& bytes, std::vector<char>& buffer) {
    const auto t0 = std::chrono::steady_clock::now();
    tMemoryStream s(bytes);
    s.Read(buffer.data(), s.Size());
    benchmark::DoNotOptimize(buffer.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ElementListWrite(benchmark::State& state) {
    tData& d = Data();
    for (auto _ : state) {
        tMemoryStream s;
        d.prvky.Put(s, true);
        benchmark::DoNotOptimize(s.Data().constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * d.zaznam.size());
}

void BM_ElementListRead(benchmark::State& state) {
    tData& d = Data();
    const QByteArray& zaznam = state.range(0) ? d.zaznamBezId : d.zaznam;
    std::vector<char> buffer(size_t(d.zaznam.size()));
    double cteni = 0, surove = 0;
    for (auto _ : state) {
        tPrvkyOptimalizovane l;
        const auto t0 = std::chrono::steady_clock::now();
        tMemoryStream s(zaznam);
        l.Get(s);
        cteni += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        l.FreeObjectsAndClear();
        surove += RawRead(d.zaznam, buffer);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * d.zaznam.size());
    state.counters["ratio_to_raw"] = cteni / surove;
    state.counters["raw_ms"] = surove * 1000 / double(state.iterations());
}

void BM_RawRead(benchmark::State& state) {
    tData& d = Data();
    std::vector<char> buffer(size_t(d.zaznam.size()));
    for (auto _ : state) RawRead(d.zaznam, buffer);
    state.SetBytesProcessed(int64_t(state.iterations()) * d.zaznam.size());
}

}  // namespace

BENCHMARK(BM_ElementListWrite)->Unit(benchmark::kMillisecond);
// Argument 1: every element without an id, so that all are numbered on reading.
BENCHMARK(BM_ElementListRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);
