// Reading DXF drawings of a realistic mix (lines, polylines, arcs, circles,
// texts, inserts, hatches, splines) written by the benchmark itself: 10 MB
// and 100 MB ASCII, 10 MB binary. Reports MB/s, entities per second and the
// peak resident memory of a load against the file size.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "dxf/dxf_document.h"
#include "dxf/group_codes.h"

namespace {

/// Pairs of a drawing, written ASCII or binary (two-byte group codes).
class tGenerator {
public:
    // A binary DXF file must begin with the sentinel, so it goes in before any pair; the ASCII
    // form has no such header.
    explicit tGenerator(bool aBinarni) : fBinarni(aBinarni) {
        if (fBinarni) fOut.append(DxfBinarySentinel, DxfBinarySentinelLength);
    }
    // In binary the text ends with a zero byte and has no length in front; in ASCII the code and
    // the value take a line each.
    void S(int kod, const std::string& v) {
        if (fBinarni) {
            Kod(kod);
            fOut += v;
            fOut += '\0';
        } else {
            Radek(kod, v);
        }
    }
    // Binary keeps all eight bytes in the machine's byte order, while ASCII rounds to six
    // decimals: 2.5 becomes 2.500000.
    void D(int kod, double v) {
        if (fBinarni) {
            Kod(kod);
            fOut.append(reinterpret_cast<const char*>(&v), 8);
        } else {
            char b[32];
            std::snprintf(b, sizeof b, "%.6f", v);
            Radek(kod, b);
        }
    }
    void I(int kod, int v) {
        if (fBinarni) {
            Kod(kod);
            // The group code alone decides the width, four bytes or two. Nothing in the file marks
            // where a value ends, so a wrong width would throw off the reading of every later
            // pair.
            if (DxfValueKind(kod) == tDxfValueKind::Int32) {
                const int32_t x = v;
                fOut.append(reinterpret_cast<const char*>(&x), 4);
            } else {
                const int16_t x = int16_t(v);
                fOut.append(reinterpret_cast<const char*>(&x), 2);
            }
        } else {
            Radek(kod, std::to_string(v));
        }
    }
    // Handles are hexadecimal text in both forms: 0x100 is written as 100.
    void H(int kod, uint64_t h) {
        char b[24];
        std::snprintf(b, sizeof b, "%llX", static_cast<unsigned long long>(h));
        S(kod, b);
    }
    std::string fOut;

private:
    void Kod(int kod) {
        const int16_t k = int16_t(kod);
        fOut.append(reinterpret_cast<const char*>(&k), 2);
    }
    // The code is padded to three places, so 0 is written with two leading spaces; longer codes
    // simply take more room.
    void Radek(int kod, const std::string& v) {
        char b[16];
        std::snprintf(b, sizeof b, "%3d\r\n", kod);
        fOut += b;
        fOut += v;
        fOut += "\r\n";
    }
    bool fBinarni;
};

// Entity counts only what goes into the ENTITIES section; the circle and line inside the block are
// left out.
struct tVzorek {
    QString Soubor;
    int64_t Bajty = 0;
    int64_t Entity = 0;
};

/// A drawing of about aVelikost bytes; the file is kept for the whole run.
tVzorek Vzorek(int64_t aVelikost, bool aBinarni) {
    static QTemporaryDir dir;
    tGenerator g(aBinarni);
    std::mt19937 rnd(42);
    std::uniform_real_distribution<double> u(0, 1000);
    // Handles count up from here, which keeps them unique and clear of 0x1F, the owner handle each
    // entity refers to.
    uint64_t h = 0x100;
    g.S(0, "SECTION"), g.S(2, "HEADER"), g.S(9, "$ACADVER"), g.S(1, "AC1015"), g.S(0, "ENDSEC");
    g.S(0, "SECTION"), g.S(2, "TABLES"), g.S(0, "TABLE"), g.S(2, "LAYER"), g.H(5, h++), g.I(70, 20);
    // Defines VRSTVA_0 to VRSTVA_19, exactly the names the entities pick by n % 20. Colours run
    // from 1 to 20.
    for (int i = 0; i < 20; ++i) {
        g.S(0, "LAYER"), g.H(5, h++), g.S(100, "AcDbSymbolTableRecord"), g.S(100, "AcDbLayerTableRecord");
        g.S(2, "VRSTVA_" + std::to_string(i)), g.I(70, 0), g.I(62, i % 255 + 1), g.S(6, "CONTINUOUS");
    }
    g.S(0, "ENDTAB"), g.S(0, "ENDSEC");
    // The block has to be named STROM, because the INSERT entities below refer to it by that name.
    g.S(0, "SECTION"), g.S(2, "BLOCKS"), g.S(0, "BLOCK"), g.H(5, h++), g.S(8, "0"), g.S(2, "STROM"), g.I(70, 0);
    g.D(10, 0), g.D(20, 0), g.D(30, 0), g.S(3, "STROM");
    g.S(0, "CIRCLE"), g.H(5, h++), g.S(8, "0"), g.D(10, 0), g.D(20, 0), g.D(30, 0), g.D(40, 1.5);
    g.S(0, "LINE"), g.H(5, h++), g.S(8, "0"), g.D(10, -1), g.D(20, 0), g.D(30, 0), g.D(11, 1), g.D(21, 0), g.D(31, 0);
    g.S(0, "ENDBLK"), g.H(5, h++), g.S(8, "0"), g.S(0, "ENDSEC");
    g.S(0, "SECTION"), g.S(2, "ENTITIES");
    int64_t n = 0;
    // Writes the pairs every entity begins with, then counts it. The layer is taken before n
    // rises, so it follows the same n as the kind: arcs (n % 10 == 4) land on layers 4 and 14
    // only.
    auto spolecne = [&](const char* typ, const char* podtrida) {
        g.S(0, typ), g.H(5, h++), g.H(330, 0x1F), g.S(100, "AcDbEntity");
        g.S(8, "VRSTVA_" + std::to_string(n % 20));
        g.S(100, podtrida);
        ++n;
    };
    // The size is tested between entities, so the last one is always whole and the file ends
    // slightly above the requested size.
    while (int64_t(g.fOut.size()) < aVelikost) {
        switch (n % 10) {
            case 0:
            case 1:
            case 2:
                spolecne("LINE", "AcDbLine");
                g.D(10, u(rnd)), g.D(20, u(rnd)), g.D(30, 0), g.D(11, u(rnd)), g.D(21, u(rnd)), g.D(31, 0);
                break;
            case 3: {
                spolecne("LWPOLYLINE", "AcDbPolyline");
                // Group 90 announces eight vertices and must agree with the loop below; 70 = 1
                // closes the polyline.
                g.I(90, 8), g.I(70, 1);
                for (int i = 0; i < 8; ++i) g.D(10, u(rnd)), g.D(20, u(rnd));
                break;
            }
            case 4:
                spolecne("ARC", "AcDbCircle");
                // Centre and radius belong to the circle part; the angles, 10 to 200 degrees, must
                // follow the AcDbArc marker.
                g.D(10, u(rnd)), g.D(20, u(rnd)), g.D(30, 0), g.D(40, 2.5), g.S(100, "AcDbArc"), g.D(50, 10), g.D(51, 200);
                break;
            case 5:
                spolecne("CIRCLE", "AcDbCircle");
                g.D(10, u(rnd)), g.D(20, u(rnd)), g.D(30, 0), g.D(40, 1.25);
                break;
            case 6:
                spolecne("TEXT", "AcDbText");
                g.D(10, u(rnd)), g.D(20, u(rnd)), g.D(30, 0), g.D(40, 0.35), g.S(1, "Tilia cordata 12/14");
                // A TEXT entity carries this marker twice in the format, the second time before
                // its vertical alignment data.
                g.S(100, "AcDbText");
                break;
            case 7:
                spolecne("INSERT", "AcDbBlockReference");
                g.S(2, "STROM"), g.D(10, u(rnd)), g.D(20, u(rnd)), g.D(30, 0), g.D(41, 1), g.D(42, 1), g.D(50, 30);
                break;
            case 8:
                spolecne("HATCH", "AcDbHatch");
                g.D(10, 0), g.D(20, 0), g.D(30, 0), g.D(210, 0), g.D(220, 0), g.D(230, 1), g.S(2, "SOLID");
                // One closed polyline boundary without bulges. Group 93 gives its number of
                // vertices and has to match the four points written next.
                g.I(70, 1), g.I(71, 0), g.I(91, 1), g.I(92, 2), g.I(72, 0), g.I(73, 1), g.I(93, 4);
                for (int i = 0; i < 4; ++i) g.D(10, u(rnd)), g.D(20, u(rnd));
                g.I(97, 0), g.I(75, 0), g.I(76, 1), g.I(98, 0);
                break;
            default:
                spolecne("SPLINE", "AcDbSpline");
                // Degree 3 with 4 control points needs 4 + 3 + 1 = 8 knots, the number in group
                // 72. Four zeros and four ones make a single curve segment that starts and ends at
                // the outer points.
                g.D(210, 0), g.D(220, 0), g.D(230, 1), g.I(70, 8), g.I(71, 3), g.I(72, 8), g.I(73, 4), g.I(74, 0);
                for (double k : {0, 0, 0, 0, 1, 1, 1, 1}) g.D(40, k);
                for (int i = 0; i < 4; ++i) g.D(10, u(rnd)), g.D(20, u(rnd)), g.D(30, 0);
                break;
        }
    }
    g.S(0, "ENDSEC"), g.S(0, "EOF");
    tVzorek v;
    v.Soubor = dir.filePath(QStringLiteral("bench_%1_%2.dxf").arg(aVelikost).arg(aBinarni ? "bin" : "ascii"));
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anyone reads it. Binary mode keeps the bytes as generated.
    std::ofstream(v.Soubor.toStdString(), std::ios::binary).write(g.fOut.data(), std::streamsize(g.fOut.size()));
    v.Bajty = int64_t(g.fOut.size());
    v.Entity = n;
    return v;
}

// Returns the number behind a field of the Linux process status: a line holding VmRSS: and 5120 kB
// gives 5120, since stoll skips the blanks and stops at the unit. A field that is not found gives
// 0.
int64_t StatusKb(const char* pole) {
    std::ifstream f("/proc/self/status");
    std::string radek;
    while (std::getline(f, radek))
        if (radek.rfind(pole, 0) == 0) return std::stoll(radek.substr(std::strlen(pole)));
    return 0;
}

void CtiDxf(benchmark::State& state, int64_t velikost, bool binarni) {
    // Keeps each sample across repeated calls of the benchmark, so a file is generated once per
    // size and form, and always before the timed loop.
    static std::map<std::pair<int64_t, bool>, tVzorek> vzorky;
    auto it = vzorky.find({velikost, binarni});
    if (it == vzorky.end()) it = vzorky.emplace(std::make_pair(velikost, binarni), Vzorek(velikost, binarni)).first;
    const tVzorek& v = it->second;
    double nejvyssi = 0;
    int64_t entity = 0;
    for (auto _ : state) {
        // Resetting the peak and reading the process status are kept out of the measured time.
        state.PauseTiming();
        // the peak resident memory of this load alone
        { std::ofstream("/proc/self/clear_refs") << "5"; }
        const int64_t pred = StatusKb("VmRSS:");
        state.ResumeTiming();
        {
            tDxf d;
            d.LoadFromFile(v.Soubor, nullptr, false);
            entity = d.Entities.Count();
            benchmark::DoNotOptimize(entity);
            // The peak is read while the document still exists; timing resumes before the closing
            // brace, so freeing the document is measured too.
            state.PauseTiming();
            // Kilobytes become bytes, and the largest iteration wins. A rise from 50,000 to 90,000
            // kB is 40,960,000 bytes, about 4.1 times a 10 MB file.
            nejvyssi = std::max(nejvyssi, double(StatusKb("VmHWM:") - pred) * 1024);
            state.ResumeTiming();
        }
    }
    // Guards the figures: a reader that dropped entities would look faster than it is.
    if (entity != v.Entity) state.SkipWithError("not every entity was read");
    state.SetBytesProcessed(int64_t(state.iterations()) * v.Bajty);
    // This flag multiplies by the iterations and divides by the time, so the value given is the
    // entities of one file.
    state.counters["entities/s"] = benchmark::Counter(double(v.Entity), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["file_MB"] = double(v.Bajty) / 1e6;
    state.counters["peak_RSS_per_file"] = nejvyssi / double(v.Bajty);
}

void BM_DxfAscii10MB(benchmark::State& s) { CtiDxf(s, 10'000'000, false); }
void BM_DxfAscii100MB(benchmark::State& s) { CtiDxf(s, 100'000'000, false); }
void BM_DxfBinary10MB(benchmark::State& s) { CtiDxf(s, 10'000'000, true); }

}  // namespace

BENCHMARK(BM_DxfAscii10MB)->Unit(benchmark::kMillisecond)->MinTime(2);
// A fixed three loads, in place of a minimum time, bounds the run on the large file.
BENCHMARK(BM_DxfAscii100MB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DxfBinary10MB)->Unit(benchmark::kMillisecond)->MinTime(2);
