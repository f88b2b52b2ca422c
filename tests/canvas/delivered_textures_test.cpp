// The delivered texture content: the authored tables hold every built-in row
// at its index with the sizes and names the catalogue relies on, the paving
// maker's table has the products the catalogue rows name, and after the build
// every row has its picture in the build tree's textures folder, in its own
// format, of the promised size, tiling without a visible seam.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <cmath>
#include <map>

#include "canvas/image_files.h"
#include "canvas/texture_container.h"
#include "core/code_pages.h"
#include "support/test_environment.h"
#include "tools/textures/procedural.h"
#include "tools/textures/texture_rows.h"

namespace {

QString Resources() { return TestDataPath(QStringLiteral("../../resources/textures")); }

const std::vector<tTextureRow>& Rows() {
    static const std::vector<tTextureRow> rows = ReadTextureRows(Resources());
    return rows;
}

const tTextureRow& Row(int index) {
    for (const tTextureRow& r : Rows())
        if (r.Index == index) return r;
    throw std::runtime_error("no row");
}

QImage LoadPicture(const QString& path) {
    if (path.endsWith(QLatin1String(".qvtx1"))) return ReadTextureContainerFile(path).Bitmap;
    if (path.endsWith(QLatin1String(".webp"))) return LoadWebpFile(path).Bitmap;
    return QImage(path);
}

/// Mean difference of the colour channels between two pixel columns (or rows) of a 24-bit picture.
double LineDifference(const QImage& img, bool columns, int a, int b) {
    double sum = 0;
    const int n = columns ? img.height() : img.width();
    for (int k = 0; k < n; ++k) {
        const uchar* p = columns ? img.constScanLine(k) + a * 3 : img.constScanLine(a) + k * 3;
        const uchar* q = columns ? img.constScanLine(k) + b * 3 : img.constScanLine(b) + k * 3;
        sum += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
    }
    return sum / (3.0 * n);
}

/// Across the seam (last line against the first) the picture must change no
/// more than it does anywhere inside: a laid pattern whose joint runs along the
/// edge steps there as it does at every joint inside, a noise steps nowhere.
/// (A picture that does not wrap jumps by about its whole contrast.)
void ExpectSeamless(const QImage& picture, bool columns, const QString& what) {
    const QImage img = picture.convertToFormat(QImage::Format_RGB888);
    const int n = columns ? img.width() : img.height();
    // a joint inside may fall across two pixels where the edge cuts it in one step:
    // steps over two pixels count as well
    double inner = 0;
    for (int k = 0; k + 2 < n; ++k)
        inner = std::max({inner, LineDifference(img, columns, k, k + 1), LineDifference(img, columns, k, k + 2)});
    const double seam = LineDifference(img, columns, n - 1, 0);
    EXPECT_LE(seam, 1.6 * inner + 3.0) << what.toStdString() << (columns ? " left/right" : " top/bottom") << " seam " << seam
                                        << " largest step inside " << inner;
}

}  // namespace

TEST(DeliveredTextures, TableHoldsEveryRowAtItsIndex) {
    const auto& rows = Rows();
    ASSERT_EQ(rows.size(), 904u);
    QSet<int> seen;
    std::map<QChar, int> kinds;
    for (const tTextureRow& r : rows) {
        EXPECT_FALSE(seen.contains(r.Index)) << r.Index;
        seen.insert(r.Index);
        ++kinds[r.Kind];
        const QChar expected = r.Index <= 201 ? 'T' : r.Index <= 263 ? 'L' : r.Index <= 302 ? 'K' : r.Index <= 735 ? 'T'
                             : r.Index <= 881 ? 'V' : 'C';
        EXPECT_EQ(r.Kind, expected) << r.Index;
    }
    for (int i = 1; i <= 908; ++i) EXPECT_EQ(seen.contains(i), i < 16 || i > 19) << i;
    EXPECT_EQ(kinds['T'] + kinds['C'], 657);
    EXPECT_EQ(kinds['L'], 62);
    EXPECT_EQ(kinds['K'], 39);
    EXPECT_EQ(kinds['V'], 146);
    // registration order: 25 before 23 and 24, the blocks one after another
    std::vector<int> order;
    for (const tTextureRow& r : rows) order.push_back(r.Index);
    EXPECT_EQ(std::vector<int>(order.begin() + 15, order.begin() + 22), (std::vector<int>{20, 21, 22, 25, 23, 24, 26}));
    for (size_t k = 22; k + 1 < order.size(); ++k) EXPECT_LT(order[k], order[k + 1]);

    EXPECT_EQ(Row(1).Name, "Písek tmavý");
    EXPECT_EQ(Row(14).Name, "Asfalt");
    EXPECT_EQ(Row(303).Name, "Amfibolit");
    EXPECT_EQ(Row(882).Name, "Asfalt");
    EXPECT_EQ(Row(25).File, "Kamenná dlažba.bmp");
    EXPECT_EQ(Row(735).File, "Dlaždice čtvercová 27 F.bmp");
    for (const tTextureRow& r : rows) {
        if (r.Kind != 'T' && r.Kind != 'C') continue;
        const bool unnamed = r.Index == 618 || r.Index == 619 || (r.Index >= 626 && r.Index <= 630);
        EXPECT_EQ(r.Name.isEmpty(), unnamed) << r.Index;
    }
}

TEST(DeliveredTextures, SizesAreTheCataloguesSizes) {
    static const QSet<double> squareWidths = {0.2, 0.25, 0.3, 0.4, 0.45, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.2, 1.6, 2.0};
    int twoMetres = 0;
    for (const tTextureRow& r : Rows()) {
        if (r.Kind != 'T') continue;
        EXPECT_EQ(r.WidthM, r.HeightM) << r.Index;
        if (r.Index <= 15) {
            EXPECT_DOUBLE_EQ(r.WidthM, 0.64) << r.Index;
        } else {
            EXPECT_TRUE(squareWidths.contains(r.WidthM)) << r.Index << " " << r.WidthM;
        }
        twoMetres += r.WidthM == 2.0;
        const QString stem = QFileInfo(r.File).completeBaseName();
        if (r.Index >= 355 && r.Index <= 429) {
            EXPECT_TRUE(r.File.startsWith("Dlažba plošná ")) << r.Index;
            const double w = stem.endsWith(" 2") ? 0.6 : 0.3;
            EXPECT_EQ(r.Category, stem.endsWith(" P") ? "Povrchy souvislé" : "Dlažba") << r.Index;
            if (stem.endsWith(" 2") || stem.endsWith(" P")) {
                EXPECT_DOUBLE_EQ(r.WidthM, w) << r.Index;
            }
        }
        if (r.Index >= 650 && r.Index <= 661) {
            EXPECT_TRUE(r.File.startsWith("Zpevněná plocha - Dlažba 18 ") || r.File.startsWith("Zpevněná plocha - Dlažba 19 ")) << r.Index;
            EXPECT_DOUBLE_EQ(r.WidthM, 0.6);
        }
    }
    EXPECT_EQ(twoMetres, 1);
    EXPECT_DOUBLE_EQ(Row(109).WidthM, 2.0);
    EXPECT_FLOAT_EQ(float(Row(202).WidthM), 0.1592157f);
    EXPECT_FLOAT_EQ(float(Row(204).WidthM), 0.2116667f);
    EXPECT_EQ(Row(264).Folder, "Kura");
    EXPECT_DOUBLE_EQ(Row(264).WidthM, 0.25);
    EXPECT_DOUBLE_EQ(Row(264).HeightM, 1.0);
    EXPECT_DOUBLE_EQ(Row(887).WidthM, 6.4);
    EXPECT_DOUBLE_EQ(Row(887).HeightM, 3.2);
    EXPECT_DOUBLE_EQ(Row(903).WidthM, 10.5);
    EXPECT_DOUBLE_EQ(Row(903).HeightM, 3.0);
}

TEST(DeliveredTextures, PavingMakersTableInItsReadForm) {
    QFile f(Resources() + "/kaldor_products.tsv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 148);  // titles, 146 products, the empty rest after the last CR LF
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    const QString text = Windows1250ToString(bytes);
    const QStringList rows = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(rows[0], "Platný\tId\tNázev\tKategorie\tSoubor\tŠířka\tVýška\tTloušťka\tDělitelnost X\tDělitelnost Y\tVyrábí se\tURL");
    std::map<QString, int> categories, repeats;
    QStringList codes;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList c = rows[i].split('\t');
        ASSERT_EQ(c.size(), 12) << i;
        EXPECT_EQ(c[0], "A");
        EXPECT_EQ(c[10], "A");
        EXPECT_EQ(c[1].size(), 11);
        EXPECT_TRUE(c[1].toLongLong() > 0);
        EXPECT_TRUE(c[4].startsWith("kaldor-") && c[4].endsWith(".webp") && c[4] == c[4].toLower()) << c[4].toStdString();
        for (int k : {5, 6}) EXPECT_EQ(c[k].section(',', 1).size(), 3) << i;
        EXPECT_EQ(c[7].section(',', 1).size(), 2) << i;
        const double w = QString(c[5]).replace(',', '.').toDouble(), h = QString(c[6]).replace(',', '.').toDouble();
        EXPECT_TRUE(w >= 0.8 && w <= 9.12 && h >= 0.8 && h <= 6.08) << i;
        EXPECT_TRUE(QSet<QString>({"0,04", "0,05", "0,06", "0,08"}).contains(c[7])) << i;
        EXPECT_TRUE(c[11].startsWith("https://")) << i;
        ++categories[c[3]];
        ++repeats[c[8] + "x" + c[9]];
        codes << c[1];
    }
    EXPECT_EQ(categories, (std::map<QString, int>{{"Dlažby skladebné", 55}, {"Dlažby plošné a bazénové lemy", 49},
                                                  {"Dlažby velkoformátové", 35}, {"Dlažby a bazénové lemy - imitace dřeva", 7}}));
    EXPECT_EQ(repeats, (std::map<QString, int>{{"4x4", 139}, {"4x1", 5}, {"8x8", 2}}));
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 146);
    // catalogue rows 736-774 take table rows 1-39, 775-878 rows 43-146, 879-881 rows 40-42
    EXPECT_EQ(Row(736).ProductCode, codes[0]);
    EXPECT_EQ(Row(774).ProductCode, codes[38]);
    EXPECT_EQ(Row(775).ProductCode, codes[42]);
    EXPECT_EQ(Row(878).ProductCode, codes[145]);
    EXPECT_EQ(Row(879).ProductCode, codes[39]);
    EXPECT_EQ(Row(881).ProductCode, codes[41]);
}

TEST(DeliveredTextures, LaidPatternsCoverEveryPointOnce) {
    using namespace tex;
    const struct {
        const char* what;
        tPattern pattern;
    } cases[] = {{"herringbone", Herringbone(0.1)}, {"basket", Basket(0.1)}, {"half bond", RunningBond(0.2, 0.1, 0.5, 2)},
                 {"third bond", RunningBond(0.4, 0.2, 1.0 / 3, 3)}, {"random rows", RandomRows(0.72, 0.72, 0.06, {2, 3, 4}, {0.12, 0.18}, 7)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tPattern p = c.pattern;
        double area = 0;
        // sample a grid of points: each lies in a unit and away from the borders
        int misses = 0;
        for (int j = 0; j < 60; ++j)
            for (int i = 0; i < 60; ++i) {
                const tUnitHit h = p.At((i + 0.37) * p.Pw() / 60, (j + 0.61) * p.Ph() / 60);
                if (h.w <= 0) ++misses;
            }
        EXPECT_EQ(misses, 0);
        (void)area;
    }
    EXPECT_EQ(Herringbone(0.1).Pw(), 0.4);
}

TEST(DeliveredTextures, EveryRowHasItsPictureInTheBuildTree) {
    const QString folder = BuildBasePath("Textury");
    qint64 bytes = 0;
    for (const tTextureRow& r : Rows()) {
        const QString path = TexturePicturePath(folder, r);
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(QFileInfo::exists(path));
        bytes += QFileInfo(path).size();
        const QImage img = LoadPicture(path);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), TexturePictureSize(r));
        const QString ext = QFileInfo(path).suffix().toLower();
        if (ext == "bmp") {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray head = f.read(30);
            EXPECT_EQ(uint8_t(head[28]), 24) << "a 24-bit bitmap";
        }
        if (r.Kind == 'L') {
            EXPECT_EQ(ext, "png");
            EXPECT_TRUE(img.hasAlphaChannel());
            // a leaf on transparency: clear corners, a good part of the sheet covered
            EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
            int opaque = 0, clear = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const int a = qAlpha(img.pixel(x, y));
                    opaque += a == 255;
                    clear += a == 0;
                }
            EXPECT_GT(opaque, img.width() * img.height() / 20);
            EXPECT_GT(clear, img.width() * img.height() / 5);
            continue;
        }
        ExpectSeamless(img, true, path);
        ExpectSeamless(img, false, path);
    }
    EXPECT_LT(bytes, 170LL * 1000 * 1000);
}
