#include "support/reference_image.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>

#include "support/test_environment.h"

namespace {

QString SaveFailed(const QImage& image, const QString& reference) {
    const QString path = BuildBasePath(QStringLiteral("tests/failed/")) + QFileInfo(reference).fileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path);
    return path;
}

}  // namespace

testing::AssertionResult MatchesReference(const QImage& image, const QString& reference, int tolerance) {
    const QString path = QDir::isAbsolutePath(reference) ? reference : TestDataPath(reference);
    const QImage drawn = image.convertToFormat(QImage::Format_ARGB32);
    if (qEnvironmentVariable("FLORVANE_UPDATE_REFERENCES") == QLatin1String("1")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!drawn.save(path, "PNG")) return testing::AssertionFailure() << "cannot write " << path.toStdString();
        return testing::AssertionSuccess() << "reference rewritten";
    }
    const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
    if (expected.isNull())
        return testing::AssertionFailure() << "no reference " << path.toStdString()
                                           << " (run with FLORVANE_UPDATE_REFERENCES=1 to write it); drawn: "
                                           << SaveFailed(drawn, path).toStdString();
    if (expected.size() != drawn.size())
        return testing::AssertionFailure() << "size " << drawn.width() << "x" << drawn.height() << ", reference "
                                           << expected.width() << "x" << expected.height();
    int worst = 0, bad = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
            if (d <= tolerance) continue;
            if (bad++ == 0) firstX = x, firstY = y;
            worst = std::max(worst, d);
        }
    }
    if (bad == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << bad << " pixels differ by more than " << tolerance << " (worst " << worst
                                       << ", first at " << firstX << "," << firstY << ") from " << path.toStdString()
                                       << "; drawn: " << SaveFailed(drawn, path).toStdString();
}
