// The font of a new text, north arrow, scale bar or dimension: the configured
// family when the font database has it, asked again and again with the same
// answer (the answers are remembered); "Arial" for an empty name and for a
// family that is not installed, every time.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "elements/annotation/annotation_services.h"

TEST(AnnotationFonts, InstalledFamilyKeptUnknownFallsBackEveryTime) {
    const QStringList rodiny = QFontDatabase::families();
    ASSERT_FALSE(rodiny.isEmpty());
    const QString je = rodiny.front();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(NainstalovanePismo(je), je);
        EXPECT_EQ(NainstalovanePismo(QStringLiteral("Rodina Která Neexistuje 7")), QStringLiteral("Arial"));
        EXPECT_EQ(NainstalovanePismo(QString()), QStringLiteral("Arial"));
    }
}
