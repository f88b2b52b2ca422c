// Shapefile reading of 10^5 polylines with 10^6 vertices and an attribute
// table, through our reader and through the reference library's own
// per-record loop over the same files, the shapes alone and with every
// row of the table; and the S-JTSK conversion per point,
// forward and inverse, the forward being the inverse's baseline, and the
// inverse of the reference projection library on the same points; and a
// cadastral exchange file of about 100 MB read by the streaming reader, with
// the growth of the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QFile>
#include <cstring>
#include <QTemporaryDir>
#include <shapefil.h>
#if FLORVANE_MIT_PROJ
#include <proj.h>
#endif

#include "geodata/cadastre_vfr.h"

#include "core/esri_shp.h"
#include "core/jtsk_conversion.h"

namespace {

/// The set is written once per run by our writer.
const QString& Sada() {
    // Declared before the path because the lambda below writes into this folder. It is removed
    // with its files when the program ends.
    static QTemporaryDir slozka;
    static const QString soubor = [] {
        const QString s = slozka.filePath(QStringLiteral("cary.shp"));
        tEsriShp shp;
        for (int i = 0; i < 100000; ++i) {
            auto l = std::make_unique<tEsriPolyline>(i);
            std::vector<tEsriBodXY> body(10);
            // Each line has ten points 1 m apart in x and 0.25 m in y, and the next line starts
            // 0.5 m further on. Nine steps of about 1.03 m give the 9.3 m stored as its length.
            for (int j = 0; j < 10; ++j) body[j] = {-740000.0 + i * 0.5 + j, -1040000.0 + j * 0.25};
            l->PridejBody(body);
            l->PridejPolozkuTabulkyProExport(QStringLiteral("Delka_m"), 9.3);
            l->PridejPolozkuTabulkyProExport(QStringLiteral("Vrstva"), QStringLiteral("Cesty"));
            shp.Pridej(std::move(l), true);
        }
        // The columns are listed by the same names the shapes used for their attributes.
        shp.ZapisDoSouboru(s, {QStringLiteral("Delka_m"), QStringLiteral("Vrstva")});
        return s;
    }();
    return soubor;
}

void BM_ShapefileOurReader(benchmark::State& state) {
    // The first call writes the files, so it stands before the loop and stays out of the timing.
    const QString s = Sada();
    for (auto _ : state) {
        tEsriShp shp;
        shp.NactiZeSouboru(s);
        benchmark::DoNotOptimize(shp.Count());
    }
    // The items are vertices, 100,000 lines of ten, in all four shapefile benchmarks.
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_ShapefileOurReader)->Unit(benchmark::kMillisecond);

void BM_ShapefileLibraryLoop(benchmark::State& state) {
    const QByteArray s = Sada().toLocal8Bit();
    for (auto _ : state) {
        SHPHandle h = SHPOpen(s.constData(), "rb");
        int n = 0, typ = 0;
        SHPGetInfo(h, &n, &typ, nullptr, nullptr);
        // Summing the vertices gives the loop a result that depends on every record read.
        long bodu = 0;
        for (int i = 0; i < n; ++i) {
            SHPObject* o = SHPReadObject(h, i);
            bodu += o->nVertices;
            // SHPReadObject allocates a new object for each record, and the caller has to free it.
            SHPDestroyObject(o);
        }
        SHPClose(h);
        benchmark::DoNotOptimize(bodu);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_ShapefileLibraryLoop)->Unit(benchmark::kMillisecond);

/// With the attributes: every shape's row of the table, as the element
/// information reads it, through our container.
void BM_ShapefileOurReaderWithAttributes(benchmark::State& state) {
    const QString s = Sada();
    for (auto _ : state) {
        tEsriShp shp;
        shp.NactiZeSouboru(s);
        // Adding up the text lengths makes use of every attribute value, as the library loop below
        // does with its own strings.
        qsizetype znaku = 0;
        for (int32_t i = 0; i < shp.Count(); ++i)
            for (const QString& r : shp.DejAtributyTvaru(shp.Shapes(i))) znaku += r.size();
        benchmark::DoNotOptimize(znaku);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_ShapefileOurReaderWithAttributes)->Unit(benchmark::kMillisecond);

/// The library's own loop over the shapes and every field of every row.
void BM_ShapefileLibraryLoopWithAttributes(benchmark::State& state) {
    const QByteArray s = Sada().toLocal8Bit();
    QByteArray dbf = s;
    // Drops the four characters of .shp, so cary.shp leads to cary.dbf, the table beside it.
    dbf.chop(4);
    dbf += ".dbf";
    for (auto _ : state) {
        SHPHandle h = SHPOpen(s.constData(), "rb");
        DBFHandle t = DBFOpen(dbf.constData(), "rb");
        int n = 0, typ = 0;
        SHPGetInfo(h, &n, &typ, nullptr, nullptr);
        const int sloupcu = DBFGetFieldCount(t);
        long bodu = 0;
        size_t znaku = 0;
        for (int i = 0; i < n; ++i) {
            SHPObject* o = SHPReadObject(h, i);
            bodu += o->nVertices;
            SHPDestroyObject(o);
            // Null fields are passed over. The string returned for the others belongs to the
            // library and is measured at once, so nothing has to be freed here.
            for (int c = 0; c < sloupcu; ++c)
                if (!DBFIsAttributeNULL(t, i, c)) znaku += strlen(DBFReadStringAttribute(t, i, c));
        }
        DBFClose(t);
        SHPClose(h);
        benchmark::DoNotOptimize(bodu);
        benchmark::DoNotOptimize(znaku);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_ShapefileLibraryLoopWithAttributes)->Unit(benchmark::kMillisecond);

void BM_WgsToJtsk(benchmark::State& state) {
    // Latitude stays fixed while longitude sweeps from 12.5 to just past 22.5 in steps of 0.001,
    // giving some 10,000 different inputs before it starts again.
    double sirka = 48.5, delka = 12.5;
    for (auto _ : state) {
        JtskPoint b;
        benchmark::DoNotOptimize(WgsToJtsk(sirka, delka, b));
        delka = delka > 22.5 ? 12.5 : delka + 0.001;
    }
}
BENCHMARK(BM_WgsToJtsk);

// Declared here because the benchmark below uses it before its definition.
std::vector<JtskPoint> BodyInverze();

void BM_JtskToWgs(benchmark::State& state) {
    const std::vector<JtskPoint> body = BodyInverze();
    size_t i = 0;
    for (auto _ : state) {
        double s, d;
        benchmark::DoNotOptimize(JtskToWgs(body[i], s, d));
        i = (i + 1) % body.size();
    }
}
BENCHMARK(BM_JtskToWgs);

// About 1,000 points along latitude 49.5, made by our own forward conversion. Both inverse
// benchmarks take this list, so they work on the same input.
std::vector<JtskPoint> BodyInverze() {
    std::vector<JtskPoint> body;
    for (double d = 12.5; d < 22.5; d += 0.01) {
        JtskPoint b;
        WgsToJtsk(49.5, d, b);
        body.push_back(b);
    }
    return body;
}

#if FLORVANE_MIT_PROJ
void BM_JtskToWgsProj(benchmark::State& state) {
    PJ_CONTEXT* c = proj_context_create();
    PJ* p = proj_create_crs_to_crs(c, "EPSG:5514", "EPSG:4326", nullptr);
    // Creation fails when the library cannot supply the system; the benchmark is then reported as
    // skipped, and the context is freed on this path too.
    if (!p) {
        state.SkipWithError("EPSG:5514 not available");
        proj_context_destroy(c);
        return;
    }
    const std::vector<JtskPoint> body = BodyInverze();
    size_t i = 0;
    for (auto _ : state) {
        const JtskPoint& b = body[i];
        // Our Y and X are positive to the west and south, hence both signs turn: Y = 740000, X =
        // 1040000 becomes (-740000, -1040000).
        PJ_COORD v = proj_coord(-b.Y, -b.X, 0, 0);  // east-north
        benchmark::DoNotOptimize(proj_trans(p, PJ_FWD, v));
        i = (i + 1) % body.size();
    }
    // The transformation was created in the context, so it is destroyed first.
    proj_destroy(p);
    proj_context_destroy(c);
}
BENCHMARK(BM_JtskToWgsProj);
#endif

// On Linux this is the largest resident size so far, in kilobytes. It covers the whole life of the
// process and never goes down.
long PametKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

/// About 100 MB of parcels after the format's schema, written once per run.
const QString& SouborVfr() {
    static QTemporaryDir slozka;
    static const QString soubor = [] {
        const QString s = slozka.filePath(QStringLiteral("parcely.xml"));
        QFile f(s);
        f.open(QIODevice::WriteOnly);
        f.write(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vf:VymennyFormat xmlns:vf=\"urn:vf\" "
            "xmlns:gml=\"urn:gml\" xmlns:pai=\"urn:pai\"><vf:Data><vf:Parcely>\n");
        QByteArray hranice;
        // Every parcel gets the same boundary text of twelve positions, prepared once so that
        // writing the file stays quick.
        for (int k = 0; k < 12; ++k) hranice += "-598000.25 -1160000.75 ";
        // The size is checked before each parcel, so the file ends with a whole one at or just
        // over 100,000,000 bytes. Ids keep rising while the main numbers repeat after 5,000.
        for (int i = 0; f.size() < 100'000'000; ++i)
            f.write("<vf:Parcela gml:id=\"PA." + QByteArray::number(i) + "\"><pai:Id>" + QByteArray::number(i) +
                    "</pai:Id><pai:KmenoveCislo>" + QByteArray::number(i % 5000) +
                    "</pai:KmenoveCislo><pai:PododdeleniCisla>2</pai:PododdeleniCisla><pai:VymeraParcely>812"
                    "</pai:VymeraParcely><pai:Geometrie><pai:DefinicniBod><gml:Point gml:id=\"DB\"><gml:pos>"
                    "-598000.25 -1160000.75</gml:pos></gml:Point></pai:DefinicniBod><pai:OriginalniHranice>"
                    "<gml:Polygon><gml:exterior><gml:LinearRing><gml:posList>" +
                    hranice +
                    "</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></pai:OriginalniHranice>"
                    "</pai:Geometrie></vf:Parcela>\n");
        f.write("</vf:Parcely></vf:Data></vf:VymennyFormat>\n");
        return s;
    }();
    return soubor;
}

void BM_VfrRead100MB(benchmark::State& state) {
    const QString& s = SouborVfr();
    // Taken after the file exists, so memory used in generating it already counts in the starting
    // value.
    const long pred = PametKb();
    size_t parcel = 0;
    for (auto _ : state) {
        QFile f(s);
        f.open(QIODevice::ReadOnly);
        tObsahVfr o;
        QString chyba;
        benchmark::DoNotOptimize(NactiVfr(f, o, chyba));
        // Kept from the last pass, to show beside the timing how many parcels were really read.
        parcel = o.Parcely.size();
    }
    state.counters["parcels"] = double(parcel);
    state.counters["file_MB"] = double(QFile(s).size()) / 1e6;
    // Only memory above the earlier peak shows up: going from 204,800 to 256,000 kB is reported as
    // 50.
    state.counters["peak_growth_MB"] = double(PametKb() - pred) / 1024;
}
BENCHMARK(BM_VfrRead100MB)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
