/*
 * Compares pictures pixel by pixel and reports the outcome as a GoogleTest assertion result. Both
 * public comparisons convert to ARGB32, check the sizes, let Porovnej count the differing pixels
 * and set that count against the budget. MatchesReference can instead write the drawn picture as
 * the new reference, in which case nothing is compared. Pictures saved on a failure go through
 * SaveFailed, whose path ends up in the message.
 */
#include "support/reference_image.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <cstdlib>

#include "support/test_environment.h"

namespace {

// Keeps only the file name of the reference, so a later failure with the same file name replaces
// the earlier picture.
QString SaveFailed(const QImage& image, const QString& reference) {
    const QString path = BuildBasePath(QStringLiteral("tests/failed/")) + QFileInfo(reference).fileName();
    // QImage::save does not create missing folders, so the folder has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path);
    return path;
}

/// Pixels of two pictures of one size that differ by more than tolerance in
/// some channel, the worst difference and the first such pixel.
struct tRozdil {
    int Bad = 0, Worst = 0, FirstX = -1, FirstY = -1;
};

// Needs two pictures of equal size in a 32-bit format: the loops run over the first one's
// dimensions and read the rows of both as QRgb.
tRozdil Porovnej(const QImage& drawn, const QImage& expected, int tolerance) {
    tRozdil r;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            // The largest channel difference decides, not the sum: (10, 20, 30, 255) against (12,
            // 20, 25, 255) gives 5, which passes at tolerance 5 and counts as one bad pixel at 4.
            const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
            if (d <= tolerance) continue;
            // Rows are scanned from the top and each from the left, so the first bad pixel is the
            // leftmost one in the topmost differing row.
            if (r.Bad++ == 0) r.FirstX = x, r.FirstY = y;
            r.Worst = std::max(r.Worst, d);
        }
    }
    return r;
}

}  // namespace

testing::AssertionResult MatchesReference(const QImage& image, const QString& reference, int tolerance, int budget) {
    const QString path = QDir::isAbsolutePath(reference) ? reference : TestDataPath(reference);
    const QImage drawn = image.convertToFormat(QImage::Format_ARGB32);
    // Only the exact value "1" switches to writing. This branch returns before any comparison, so
    // the test passes whenever the file can be written.
    if (qEnvironmentVariable("FLORVANE_UPDATE_REFERENCES") == QLatin1String("1")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!drawn.save(path, "PNG")) return testing::AssertionFailure() << "cannot write " << path.toStdString();
        return testing::AssertionSuccess() << "reference rewritten";
    }
    const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
    // A file that is missing or cannot be decoded loads as a null image, which stays null through
    // the conversion.
    if (expected.isNull())
        return testing::AssertionFailure() << "no reference " << path.toStdString()
                                           << " (run with FLORVANE_UPDATE_REFERENCES=1 to write it); drawn: "
                                           << SaveFailed(drawn, path).toStdString();
    // Must come before Porovnej, which would otherwise read outside the smaller picture.
    if (expected.size() != drawn.size())
        return testing::AssertionFailure() << "size " << drawn.width() << "x" << drawn.height() << ", reference "
                                           << expected.width() << "x" << expected.height();
    const tRozdil r = Porovnej(drawn, expected, tolerance);
    // A count equal to the budget still passes; with the default budget of 0 a single bad pixel
    // fails.
    if (r.Bad <= budget) return testing::AssertionSuccess();
    return testing::AssertionFailure() << r.Bad << " pixels differ by more than " << tolerance << " (budget "
                                       << budget << ", worst " << r.Worst << ", first at " << r.FirstX << ","
                                       << r.FirstY << ") from " << path.toStdString()
                                       << "; drawn: " << SaveFailed(drawn, path).toStdString();
}

testing::AssertionResult ImagesMatch(const QImage& a, const QImage& b, const QString& name, int tolerance,
                                     int budget) {
    const QImage ia = a.convertToFormat(QImage::Format_ARGB32), ib = b.convertToFormat(QImage::Format_ARGB32);
    if (ia.size() != ib.size())
        return testing::AssertionFailure() << "sizes " << ia.width() << "x" << ia.height() << " and " << ib.width()
                                           << "x" << ib.height();
    const tRozdil r = Porovnej(ia, ib, tolerance);
    if (r.Bad <= budget) return testing::AssertionSuccess();
    return testing::AssertionFailure() << r.Bad << " pixels differ by more than " << tolerance << " (budget "
                                       << budget << ", worst " << r.Worst << ", first at " << r.FirstX << ","
                                       << r.FirstY << "); drawn: " << SaveFailed(ia, name + "_a.png").toStdString()
                                       << ", " << SaveFailed(ib, name + "_b.png").toStdString();
}

QImage SmoothedQuarter(const QImage& image) {
    // The division drops the remainder and the lower bound of 1 keeps thin pictures from
    // vanishing: 10 x 3 becomes 2 x 1.
    return image.scaled(std::max(1, image.width() / 4), std::max(1, image.height() / 4), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}
