// Shapefile reading of 10^5 polylines with 10^6 vertices and an attribute
// table, through our reader and through the reference library's own
// per-record loop over the same files; and the S-JTSK conversion per point,
// forward and inverse, the forward being the inverse's baseline.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <shapefil.h>

#include "geodata/esri_shp.h"
#include "geodata/jtsk_conversion.h"

namespace {

/// The set is written once per run by our writer.
const QString& Sada() {
    static QTemporaryDir slozka;
    static const QString soubor = [] {
        const QString s = slozka.filePath(QStringLiteral("cary.shp"));
        tEsriShp shp;
        for (int i = 0; i < 100000; ++i) {
            auto l = std::make_unique<tEsriPolyline>(i);
            std::vector<tEsriBodXY> body(10);
            for (int j = 0; j < 10; ++j) body[j] = {-740000.0 + i * 0.5 + j, -1040000.0 + j * 0.25};
            l->PridejBody(body);
            l->PridejPolozkuTabulkyProExport(QStringLiteral("Delka_m"), 9.3);
            l->PridejPolozkuTabulkyProExport(QStringLiteral("Vrstva"), QStringLiteral("Cesty"));
            shp.Pridej(std::move(l), true);
        }
        shp.ZapisDoSouboru(s, {QStringLiteral("Delka_m"), QStringLiteral("Vrstva")});
        return s;
    }();
    return soubor;
}

void BM_ShapefileOurReader(benchmark::State& state) {
    const QString s = Sada();
    for (auto _ : state) {
        tEsriShp shp;
        shp.NactiZeSouboru(s);
        benchmark::DoNotOptimize(shp.Count());
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_ShapefileOurReader)->Unit(benchmark::kMillisecond);

void BM_ShapefileLibraryLoop(benchmark::State& state) {
    const QByteArray s = Sada().toLocal8Bit();
    for (auto _ : state) {
        SHPHandle h = SHPOpen(s.constData(), "rb");
        int n = 0, typ = 0;
        SHPGetInfo(h, &n, &typ, nullptr, nullptr);
        long bodu = 0;
        for (int i = 0; i < n; ++i) {
            SHPObject* o = SHPReadObject(h, i);
            bodu += o->nVertices;
            SHPDestroyObject(o);
        }
        SHPClose(h);
        benchmark::DoNotOptimize(bodu);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_ShapefileLibraryLoop)->Unit(benchmark::kMillisecond);

void BM_WgsToJtsk(benchmark::State& state) {
    double sirka = 48.5, delka = 12.5;
    for (auto _ : state) {
        JtskPoint b;
        benchmark::DoNotOptimize(WgsToJtsk(sirka, delka, b));
        delka = delka > 22.5 ? 12.5 : delka + 0.001;
    }
}
BENCHMARK(BM_WgsToJtsk);

void BM_JtskToWgs(benchmark::State& state) {
    std::vector<JtskPoint> body;
    for (double d = 12.5; d < 22.5; d += 0.01) {
        JtskPoint b;
        WgsToJtsk(49.5, d, b);
        body.push_back(b);
    }
    size_t i = 0;
    for (auto _ : state) {
        double s, d;
        benchmark::DoNotOptimize(JtskToWgs(body[i], s, d));
        i = (i + 1) % body.size();
    }
}
BENCHMARK(BM_JtskToWgs);

}  // namespace
