// Reference pictures: a missing reference fails and says how to write one,
// FLORVANE_UPDATE_REFERENCES=1 writes it, a picture within the tolerance
// passes, one pixel beyond it or another size fails.
#include <QFile>
#include <gtest/gtest.h>

#include "support/reference_image.h"
#include "support/test_environment.h"

TEST(ReferenceImage, WritesComparesAndReportsDifferences) {
    const QString reference = tTestEnvironment::Home() + QStringLiteral("/refs/square.png");
    QFile::remove(reference);
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 255));

    EXPECT_FALSE(MatchesReference(image, reference, 0));
    qputenv("FLORVANE_UPDATE_REFERENCES", "1");
    EXPECT_TRUE(MatchesReference(image, reference, 0));
    qunsetenv("FLORVANE_UPDATE_REFERENCES");
    EXPECT_TRUE(MatchesReference(image, reference, 0));

    image.setPixel(3, 2, qRgba(12, 20, 30, 255));
    EXPECT_TRUE(MatchesReference(image, reference, 2));
    EXPECT_FALSE(MatchesReference(image, reference, 1));
    EXPECT_FALSE(MatchesReference(image.copy(0, 0, 8, 5), reference, 255));
}
