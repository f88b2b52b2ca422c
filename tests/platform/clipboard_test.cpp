// The clipboard, run against the Qt clipboard and the in-memory one alike:
// each private format name gives one stable MIME type, bytes (zeros
// included) come back unchanged, every put replaces the whole content, text
// round-trips with Czech letters, and listeners hear of every change, also
// while they remove themselves.
#include <gtest/gtest.h>
#include <memory>

#include "platform/qt/qt_clipboard.h"
#include "support/fake_clipboard.h"
#include "support/qt_printers.h"

namespace {

struct tClipboardKind {
    const char* name;
    // Builds a new clipboard per call, so a test never gets the object another test used.
    std::function<std::unique_ptr<tClipboard>()> make;
};

// Runs each TEST_P below once per entry of kClipboards. The tests reach the clipboard only through
// the tClipboard interface, so both kinds must meet the same expectations.
class Clipboards : public testing::TestWithParam<tClipboardKind> {
protected:
    void SetUp() override { fClipboard = GetParam().make(); }
    std::unique_ptr<tClipboard> fClipboard;
};

// Initialised before main, so ClipboardFormat must work without a running Qt application.
const tClipboardFormat kElements = ClipboardFormat(QStringLiteral("Prvky Florvane"));
const tClipboardFormat kLayouts = ClipboardFormat(QStringLiteral("Florvane - rozvržení tisku"));

}  // namespace

TEST(ClipboardFormat, NamesGiveStableMimeTypes) {
    // The expected names are lower case without diacritics, and a run of spaces and dashes becomes
    // one hyphen: "Florvane - okna" ends in "florvane-okna".
    const std::pair<const char*, const char*> cases[] = {
        {"Prvky Florvane", "application/x-florvane-prvky-florvane"},
        {"Florvane - okna", "application/x-florvane-florvane-okna"},
        {"Florvane - rozvržení tisku", "application/x-florvane-florvane-rozvrzeni-tisku"},
        {"Florvane - číslování rostlin", "application/x-florvane-florvane-cislovani-rostlin"},
        {"Florvane - připojený podklad DXF", "application/x-florvane-florvane-pripojeny-podklad-dxf"},
    };
    for (const auto& [name, mime] : cases) {
        const tClipboardFormat f = ClipboardFormat(QString::fromUtf8(name));
        EXPECT_EQ(f.fName, QString::fromUtf8(name));
        EXPECT_EQ(f.fMimeType, QString::fromLatin1(mime));
    }
}

TEST_P(Clipboards, PrivateBytesComeBackUnchanged) {
    // The length is given because the data starts with a zero, where a plain C string would end: 4
    // bytes plus the 5 of " tail" make 9.
    const QByteArray bytes("\x00\x01\xff\x00 tail", 9);
    fClipboard->SetBytes(kElements, bytes);
    EXPECT_TRUE(fClipboard->Holds(kElements));
    EXPECT_FALSE(fClipboard->Holds(kLayouts));
    EXPECT_EQ(fClipboard->Bytes(kElements), bytes);
    // Asking for a format that is not held gives an empty array, not an error.
    EXPECT_TRUE(fClipboard->Bytes(kLayouts).isEmpty());
}

TEST_P(Clipboards, EveryPutReplacesTheWholeContent) {
    fClipboard->SetText(QStringLiteral("X: 12,5 Y: -3,25"));
    fClipboard->SetBytes(kElements, "elements");
    EXPECT_TRUE(fClipboard->Text().isEmpty());
    // Two formats can be held together only through one SetBlocks; two SetBytes calls would leave
    // just the second.
    fClipboard->SetBlocks({{kElements.fMimeType, "e"}, {kLayouts.fMimeType, "l"}});
    EXPECT_EQ(fClipboard->Bytes(kElements), QByteArray("e"));
    EXPECT_EQ(fClipboard->Bytes(kLayouts), QByteArray("l"));
    fClipboard->SetText(QStringLiteral("Souřadnice žluťoučkého koně\n"));
    EXPECT_FALSE(fClipboard->Holds(kElements));
    EXPECT_EQ(fClipboard->Text(), QStringLiteral("Souřadnice žluťoučkého koně\n"));
}

TEST_P(Clipboards, ListenersHearEveryChange) {
    int a = 0, b = 0;
    const int idA = fClipboard->AddChangeListener([&] { ++a; });
    // Declared ahead of the call because the listener captures it by reference and reads it when
    // it fires, after the id has been assigned.
    int idB = 0;
    idB = fClipboard->AddChangeListener([&] {
        ++b;
        fClipboard->RemoveChangeListener(idB);  // once only
    });
    fClipboard->SetText(QStringLiteral("1"));
    fClipboard->SetBytes(kElements, "2");
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    // With its listener removed, the third put must leave a at 2.
    fClipboard->RemoveChangeListener(idA);
    fClipboard->SetText(QStringLiteral("3"));
    EXPECT_EQ(a, 2);
}

const tClipboardKind kClipboards[] = {
    {"Qt", [] { return std::make_unique<tQtClipboard>(); }},
    {"Memory", [] { return std::make_unique<tFakeClipboard>(); }},
};
// The name becomes the test's suffix, so gtest needs it unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, Clipboards, testing::ValuesIn(kClipboards),
                         [](const testing::TestParamInfo<tClipboardKind>& info) { return std::string(info.param.name); });

TEST(FakeClipboard, IsInstalledForTheTestRun) {
    EXPECT_EQ(&Clipboard(), static_cast<tClipboard*>(&FakeClipboard()));
    Clipboard().SetText(QStringLiteral("x"));
    EXPECT_EQ(FakeClipboard().Text(), QStringLiteral("x"));
    FakeClipboard().Clear();
}
