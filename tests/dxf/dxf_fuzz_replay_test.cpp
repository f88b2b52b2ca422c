// The inputs of the DXF fuzz targets replayed: their seeds, every seed cut
// short at many lengths and with bytes changed, through the same entry points.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <random>

#include "dxf_fuzz_inputs.h"
#include "support/test_environment.h"

namespace {

QList<QByteArray> Seminka(const QString& cil) {
    QList<QByteArray> l;
    QDir dir(TestDataPath(QStringLiteral("../fuzz/corpus/") + cil));
    for (const QString& n : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(n));
        if (f.open(QIODevice::ReadOnly)) l << f.readAll();
    }
    return l;
}

template <class F>
void Prehraj(const QList<QByteArray>& seminka, F vstup) {
    // The fixed seed makes the changed bytes the same on each run, so an input that crashes once
    // can be replayed.
    std::mt19937 rnd(7);
    for (const QByteArray& s : seminka) {
        const auto* b = reinterpret_cast<const uint8_t*>(s.constData());
        vstup(b, size_t(s.size()));
        // The step keeps the cuts below two hundred whatever the seed's size: 1,000 bytes give a
        // step of 10 and 100 prefixes. The first prefix is empty, so input of length zero is
        // replayed too.
        for (qsizetype n = 0; n < s.size(); n += std::max<qsizetype>(1, s.size() / 97)) vstup(b, size_t(n));
        for (int i = 0; i < 60; ++i) {
            QByteArray m = s;
            for (int j = 0; j < 1 + i % 4; ++j)
                m[qsizetype(rnd() % uint32_t(m.size()))] = char(rnd() % 4 == 0 ? 0xFF : rnd() & 0xFF);
            vstup(reinterpret_cast<const uint8_t*>(m.constData()), size_t(m.size()));
        }
    }
}

}  // namespace

TEST(DxfFuzzReplay, GroupCodeReader) {
    const QList<QByteArray> s = Seminka(QStringLiteral("dxf_group_codes"));
    // Without seeds the loops would do nothing and the test would pass having replayed nothing.
    // Prehraj itself checks no result: a case fails by crashing or by an exception that gets out
    // of the entry point.
    ASSERT_FALSE(s.isEmpty());
    Prehraj(s, DxfFuzzGroupCodes);
}

TEST(DxfFuzzReplay, CacheReader) {
    const QList<QByteArray> s = Seminka(QStringLiteral("dxf_cache"));
    ASSERT_FALSE(s.isEmpty());
    Prehraj(s, DxfFuzzCache);
}
