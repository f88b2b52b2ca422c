// Strings and double arrays through the stream forms beside a plain memcpy
// of the same bytes: the ratio of the times is the overhead of the stream
// layer (length fields, bounds checks, virtual reads).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/stream.h"
#include "core/stream_primitives.h"

namespace {

// Each stream benchmark is paired with a memcpy benchmark that moves the same payload, so the two
// rows for one argument can be divided directly. Inputs are built before the timing loop, and the
// read benchmarks also fill their source buffer there, so only the transfer and the creation of
// results are timed. Both halves of a pair report throughput from the same size formula. That
// formula assumes a 4-byte length before the data, so it must change together with the layout the
// memcpy side writes.
constexpr int kStrings = 1000;

std::vector<QString> MakeStrings(int length) {
    std::vector<QString> v;
    // The letter cycles with the index, so string 27 is all b. Each letter is one UTF-16 unit,
    // which lets StringBytes count 2 bytes per character.
    for (int i = 0; i < kStrings; ++i) v.push_back(QString(length, QChar(u'a' + i % 26)));
    return v;
}

std::vector<double> MakeDoubles(int64_t n) {
    std::vector<double> v(static_cast<size_t>(n));
    for (size_t i = 0; i < v.size(); ++i) v[i] = double(i) * 0.5;
    return v;
}

// The same bytes the stream holds: Int32 length, then the UTF-16 units.
void MemcpyStrings(const std::vector<QString>& strings, std::vector<char>& out) {
    // Nothing here grows out: the caller must have sized it with StringBytes for the length of
    // these strings.
    char* p = out.data();
    for (const QString& s : strings) {
        const int32_t n = int32_t(s.size());
        std::memcpy(p, &n, 4);
        std::memcpy(p + 4, s.utf16(), size_t(n) * 2);
        p += 4 + size_t(n) * 2;
    }
}

// With length 16 this is 1000 * (4 + 32) = 36000 bytes, with length 256 it is 516000.
int64_t StringBytes(int length) { return int64_t(kStrings) * (4 + 2 * length); }

void BM_StringsWrite(benchmark::State& state) {
    const auto strings = MakeStrings(int(state.range(0)));
    tMemoryStream s;
    for (auto _ : state) {
        // Rewinding makes each pass write over the last one; without it the stream would grow with
        // every iteration.
        s.SetPosition(0);
        for (const QString& t : strings) WriteStringToStream(s, t);
        benchmark::DoNotOptimize(s.Data().constData());
    }
    state.SetBytesProcessed(state.iterations() * StringBytes(int(state.range(0))));
}

void BM_StringsWriteMemcpy(benchmark::State& state) {
    const auto strings = MakeStrings(int(state.range(0)));
    std::vector<char> out(size_t(StringBytes(int(state.range(0)))));
    for (auto _ : state) {
        MemcpyStrings(strings, out);
        benchmark::DoNotOptimize(out.data());
        // Makes the compiler treat the contents of out as read, so it cannot drop the copies as
        // dead stores.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * StringBytes(int(state.range(0))));
}

void BM_StringsRead(benchmark::State& state) {
    const auto strings = MakeStrings(int(state.range(0)));
    tMemoryStream s;
    for (const QString& t : strings) WriteStringToStream(s, t);
    for (auto _ : state) {
        s.SetPosition(0);
        for (int i = 0; i < kStrings; ++i) {
            QString t = ReadStringFromStream(s, false);
            benchmark::DoNotOptimize(t.constData());
        }
    }
    state.SetBytesProcessed(state.iterations() * StringBytes(int(state.range(0))));
}

// Reading by hand: the length, a new string, a memcpy of its units.
void BM_StringsReadMemcpy(benchmark::State& state) {
    const auto strings = MakeStrings(int(state.range(0)));
    std::vector<char> in(size_t(StringBytes(int(state.range(0)))));
    MemcpyStrings(strings, in);
    for (auto _ : state) {
        const char* p = in.data();
        for (int i = 0; i < kStrings; ++i) {
            int32_t n;
            std::memcpy(&n, p, 4);
            // The units are left unset because the memcpy overwrites them all, so no time goes
            // into filling them first.
            QString t(n, Qt::Uninitialized);
            std::memcpy(t.data(), p + 4, size_t(n) * 2);
            p += 4 + size_t(n) * 2;
            benchmark::DoNotOptimize(t.constData());
        }
    }
    state.SetBytesProcessed(state.iterations() * StringBytes(int(state.range(0))));
}

void BM_DoublesWrite(benchmark::State& state) {
    const auto values = MakeDoubles(state.range(0));
    tMemoryStream s;
    for (auto _ : state) {
        s.SetPosition(0);
        WriteDoubleArrayToStream(s, values);
        benchmark::DoNotOptimize(s.Data().constData());
    }
    // The length field plus 8 bytes per value: 804 bytes for 100 doubles.
    state.SetBytesProcessed(state.iterations() * (4 + state.range(0) * 8));
}

void BM_DoublesWriteMemcpy(benchmark::State& state) {
    const auto values = MakeDoubles(state.range(0));
    std::vector<char> out(size_t(4 + state.range(0) * 8));
    for (auto _ : state) {
        const int32_t n = int32_t(values.size());
        std::memcpy(out.data(), &n, 4);
        std::memcpy(out.data() + 4, values.data(), values.size() * 8);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (4 + state.range(0) * 8));
}

void BM_DoublesRead(benchmark::State& state) {
    const auto values = MakeDoubles(state.range(0));
    tMemoryStream s;
    WriteDoubleArrayToStream(s, values);
    for (auto _ : state) {
        s.SetPosition(0);
        std::vector<double> v = ReadDoubleArrayFromStream(s);
        benchmark::DoNotOptimize(v.data());
    }
    state.SetBytesProcessed(state.iterations() * (4 + state.range(0) * 8));
}

void BM_DoublesReadMemcpy(benchmark::State& state) {
    const auto values = MakeDoubles(state.range(0));
    std::vector<char> in(size_t(4 + state.range(0) * 8));
    // The values start at offset 4, which is not a multiple of 8, so they are copied as bytes and
    // not accessed through a double pointer.
    std::memcpy(in.data() + 4, values.data(), values.size() * 8);
    const int32_t count = int32_t(values.size());
    std::memcpy(in.data(), &count, 4);
    for (auto _ : state) {
        int32_t n;
        std::memcpy(&n, in.data(), 4);
        // This constructor zeroes all n values before the memcpy overwrites them, so the baseline
        // includes that extra pass over the memory.
        std::vector<double> v(static_cast<size_t>(n));
        std::memcpy(v.data(), in.data() + 4, size_t(n) * 8);
        benchmark::DoNotOptimize(v.data());
    }
    state.SetBytesProcessed(state.iterations() * (4 + state.range(0) * 8));
}

}  // namespace

BENCHMARK(BM_StringsWrite)->Arg(16)->Arg(256);
BENCHMARK(BM_StringsWriteMemcpy)->Arg(16)->Arg(256);
BENCHMARK(BM_StringsRead)->Arg(16)->Arg(256);
BENCHMARK(BM_StringsReadMemcpy)->Arg(16)->Arg(256);
// The sizes run from 804 bytes to about 8 MB, so the fixed cost of a call shows in the first row
// and the copying itself in the last.
BENCHMARK(BM_DoublesWrite)->Arg(100)->Arg(10000)->Arg(1000000);
BENCHMARK(BM_DoublesWriteMemcpy)->Arg(100)->Arg(10000)->Arg(1000000);
BENCHMARK(BM_DoublesRead)->Arg(100)->Arg(10000)->Arg(1000000);
BENCHMARK(BM_DoublesReadMemcpy)->Arg(100)->Arg(10000)->Arg(1000000);
