// The font of a new text, north arrow, scale bar or dimension: the configured
// family when the font database has it, asked again and again with the same
// answer (the answers are remembered); "Arial" for an empty name and for a
// family that is not installed, every time. A font name read from a record
// is the element's own font itself only for its exact characters; failing
// that, the name read last on the same thread itself, again only for its
// exact characters (an element made for the read has no font of its own).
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

TEST(AnnotationFonts, TheFontReadLastIsSharedByTheNextRecordsThatHoldIt) {
    const QString vlastni = QStringLiteral("Arial");
    struct Case {
        QString stored;
        bool own;         // the element has vlastni as its font (else none)
        bool sharedLast;  // the name the previous read gave comes back itself
    };
    const Case cases[] = {
        {QStringLiteral("Písmo zkoušky 1"), false, false},  // first read on this thread
        {QStringLiteral("Písmo zkoušky 1"), false, true},
        {QStringLiteral("Písmo zkoušky 2"), false, false},  // the same length, another character
        {QStringLiteral("Písmo zkoušky 2"), true, true},    // the element's own font tried first
        {QStringLiteral("Arial"), true, false},             // the element's own, itself
        {QStringLiteral("Písmo zkoušky 2"), false, false},  // not after the element's own
        {QStringLiteral("Písmo zkoušky 2"), false, true},
        {QStringLiteral("Písmo"), false, false},            // a shorter name
    };
    QString minule;
    for (const Case& c : cases) {
        tMemoryStream s;
        WriteStringToStream(s, c.stored);
        s.WriteByte(0xEE);
        s.SetPosition(0);
        const QString precteno = CtiPismo(s, false, c.own ? vlastni : QString());
        EXPECT_EQ(precteno, c.stored) << c.stored.toStdString();
        EXPECT_EQ(precteno.constData() == minule.constData(), c.sharedLast) << c.stored.toStdString();
        EXPECT_EQ(precteno.constData() == vlastni.constData(), c.own && c.stored == vlastni) << c.stored.toStdString();
        EXPECT_EQ(s.ReadByte(), 0xEE) << c.stored.toStdString();
        minule = precteno;
    }
    // the last name's length with fewer characters than it counts is refused
    // and leaves the next read right
    QByteArray cut;
    {
        tMemoryStream s;
        WriteStringToStream(s, minule);
        cut = s.Data().left(s.Data().size() - 1);
    }
    tMemoryStream s(cut);
    EXPECT_THROW(CtiPismo(s, false, QString()), tStreamError);
    tMemoryStream dalsi;
    WriteStringToStream(dalsi, QStringLiteral("Písmo zkoušky 3"));
    dalsi.SetPosition(0);
    EXPECT_EQ(CtiPismo(dalsi, false, QString()), QStringLiteral("Písmo zkoušky 3"));
}
