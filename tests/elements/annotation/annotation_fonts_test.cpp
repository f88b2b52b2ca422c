// The font of a new text, north arrow, scale bar or dimension: the configured
// family when the font database has it, asked again and again with the same
// answer (the answers are remembered); "Arial" for an empty name and for a
// family that is not installed, every time. A font name read from a record
// is the element's own font itself only for its exact characters.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "core/stream.h"
#include "core/stream_errors.h"
#include "core/stream_primitives.h"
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

TEST(AnnotationFonts, ReadFontIsTheElementsOwnOnlyForItsExactCharacters) {
    const QString pismo = QStringLiteral("Arial");
    struct Case {
        QString stored;
        bool ansi;
        bool shared;  // the element's font itself comes back
    };
    const Case cases[] = {
        {QStringLiteral("Arial"), false, true},
        {QStringLiteral("Arail"), false, false},  // the same length, other characters
        {QStringLiteral("Arial Black"), false, false},
        {QStringLiteral("Aria"), false, false},
        {QString(), false, false},
        {QStringLiteral("Arial"), true, false},  // the ANSI form is converted as ever
    };
    for (const Case& c : cases) {
        tMemoryStream s;
        if (c.ansi)
            WriteAnsiStringToStream(s, c.stored);
        else
            WriteStringToStream(s, c.stored);
        s.WriteByte(0xEE);  // what follows stays where it is
        s.SetPosition(0);
        const QString precteno = CtiPismo(s, c.ansi, pismo);
        EXPECT_EQ(precteno, c.stored) << c.stored.toStdString();
        EXPECT_EQ(precteno.constData() == pismo.constData(), c.shared) << c.stored.toStdString();
        EXPECT_EQ(s.ReadByte(), 0xEE) << c.stored.toStdString();
    }
    // the font's length, then fewer characters than it counts
    for (const char* hex : {"0500000041007200", "05000000410072006900610078"}) {
        tMemoryStream s(QByteArray::fromHex(hex));
        bool chyba = false;
        try {
            CtiPismo(s, false, pismo);
        } catch (const tStreamError&) {
            chyba = true;
        }
        EXPECT_TRUE(chyba) << hex;
    }
}
