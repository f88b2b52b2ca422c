// Clipboard records: the whole stream goes on the clipboard under its
// private format whatever the stream's position, and comes back written at
// the target's position with the target rewound; another format or an empty
// clipboard gives false and leaves the stream alone.
#include <gtest/gtest.h>

#include "core/clipboard_streams.h"
#include "core/stream.h"
#include "support/fake_clipboard.h"

TEST(ClipboardStreams, StreamRoundTripUnderItsFormat) {
    const tClipboardFormat prvky = ClipboardFormat(QStringLiteral("Prvky Florvane"));
    const tClipboardFormat okna = ClipboardFormat(QStringLiteral("Florvane - okna"));
    tMemoryStream source(QByteArray::fromHex("0102030405"));
    source.SetPosition(3);
    CopyStreamToClipboard(prvky, source);
    EXPECT_EQ(source.Position(), 3);
    EXPECT_EQ(FakeClipboard().Bytes(prvky), QByteArray::fromHex("0102030405"));

    tMemoryStream target(QByteArray::fromHex("AABB"));
    target.SetPosition(2);
    ASSERT_TRUE(PasteStreamFromClipboard(prvky, target));
    EXPECT_EQ(target.Data(), QByteArray::fromHex("AABB0102030405"));
    EXPECT_EQ(target.Position(), 0);

    tMemoryStream other;
    EXPECT_FALSE(PasteStreamFromClipboard(okna, other));
    EXPECT_EQ(other.Size(), 0);
}

TEST(ClipboardStreams, BytesReplaceTheContent) {
    const tClipboardFormat f = ClipboardFormat(QStringLiteral("Florvane - číslování rostlin"));
    const char data[] = {7, 8, 9};
    CopyBytesToClipboard(f, data, 3);
    EXPECT_EQ(FakeClipboard().Bytes(f), QByteArray("\x07\x08\x09", 3));
    CopyBytesToClipboard(f, data, 0);
    tMemoryStream s;
    ASSERT_TRUE(PasteStreamFromClipboard(f, s));
    EXPECT_EQ(s.Size(), 0);
}
