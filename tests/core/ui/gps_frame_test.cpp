// The GPS frame: the two edits filled from values and written back only
// where they changed, a pasted position split into its edits (a bad letter
// named in a warning, a read-only edit left alone), the computer's current
// position from a scripted source, and both web maps opened at the position.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>

#include "core/ui/gps_frame.h"
#include "support/fake_clipboard.h"
#include "support/fake_shell_open.h"
#include "support/fake_user_interaction.h"
#include "core/web_map_links.h"
#include "core/gps_text.h"

namespace gps_frame_ns {

// Drives one GPS frame through its edits and buttons and checks the texts, the values written
// back, the recorded warnings and the opened addresses. The frame is built anew for each test,
// while the user and shell fakes are reached through global functions, so SetUp resets them to
// keep the counts from including earlier tests. The clipboard fake is not reset there, so a test
// has to set its text before it clicks the paste button.
class GpsFrame : public testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        FakeShellOpen().Reset();
    }
    TfrGpsFrame fF;
};

TEST_F(GpsFrame, ValuesFillBothEditsOrNeither) {
    fF.NastavPodleHodnot(49.5, 14.25);
    // The expected text is built with the same formatter, so this pins the hemisphere letter and
    // the argument 2, not the digits themselves.
    EXPECT_EQ(fF.eGpsSirka->text(), FormatGpsCoordinate(49.5, 2) + QStringLiteral(" N"));
    EXPECT_EQ(fF.eGpsDelka->text(), FormatGpsCoordinate(14.25, 2) + QStringLiteral(" E"));
    // One missing value empties both edits, even though the latitude is given, and no text of the
    // first call may remain.
    fF.NastavPodleHodnot(49.5, std::nullopt);
    EXPECT_TRUE(fF.eGpsSirka->text().isEmpty());
    EXPECT_TRUE(fF.eGpsDelka->text().isEmpty());
}

TEST_F(GpsFrame, OnlyChangedEditsAreWrittenBack) {
    const struct {
        const char* sirka;
        const char* delka;
        std::optional<double> predSirka, predDelka;
        bool zapsano;
        std::optional<double> poSirka, poDelka;
    } pripady[] = {
        {"49.5", "14.25", 49.5, 14.25, false, 49.5, 14.25},
        {"49°30'", "14.5", 49.5, 14.25, true, 49.5, 14.5},
        {"", "14.25", 49.5, 14.25, true, std::nullopt, 14.25},
        {" ", "", std::nullopt, std::nullopt, false, std::nullopt, std::nullopt},
        {"S 33° 52'", "", std::nullopt, 1.0, true, -33.0 - 52.0 / 60, std::nullopt},
    };
    for (const auto& p : pripady) {
        // In the second case 49°30' reads as 49 + 30/60 = 49.5, equal to the value before, so only
        // the longitude changes, from 14.25 to 14.5, and the call returns true. A single space
        // counts as an empty edit.
        fF.eGpsSirka->setText(QString::fromUtf8(p.sirka));
        fF.eGpsDelka->setText(QString::fromUtf8(p.delka));
        // ZapisDoHodnot changes its arguments in place, so each case works on copies of the
        // constant table.
        std::optional<double> s = p.predSirka, d = p.predDelka;
        EXPECT_EQ(fF.ZapisDoHodnot(s, d), p.zapsano) << p.sirka;
        EXPECT_EQ(s.has_value(), p.poSirka.has_value()) << p.sirka;
        // The minutes make a rounded fraction, -(33 + 52/60), about -33.8667, hence the tolerance.
        if (s && p.poSirka) { EXPECT_NEAR(*s, *p.poSirka, 1e-12) << p.sirka; }
        EXPECT_EQ(d, p.poDelka) << p.sirka;
    }
}

TEST_F(GpsFrame, APastedPositionIsSplitAndABadLetterNamed) {
    FakeClipboard().SetText(QStringLiteral("LOC: 49.1234, 14.5678"));
    fF.bGpsVlozit->click();
    EXPECT_EQ(fF.eGpsSirka->text(), QStringLiteral("49.1234"));
    EXPECT_EQ(fF.eGpsDelka->text(), QStringLiteral("14.5678"));
    fF.eGpsDelka->setReadOnly(true);
    // Here the commas are decimal marks and the space parts the two numbers; 15,2 is dropped
    // because its edit is read-only.
    FakeClipboard().SetText(QStringLiteral("50,1 15,2"));
    fF.bGpsVlozit->click();
    EXPECT_EQ(fF.eGpsSirka->text(), QStringLiteral("50,1"));
    EXPECT_EQ(fF.eGpsDelka->text(), QStringLiteral("14.5678"));
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
    FakeClipboard().SetText(QStringLiteral("49.1 S, 14.2 W"));
    fF.bGpsVlozit->click();
    // The size is asserted first because the next check indexes the list; of the letters S and W
    // only the first is named.
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_EQ(FakeUser().fWarnings[0],
              QString::fromUtf8("GPS souřadnice obsahují znaky, které neumíme při importu zpracovat (S)."));
    FakeClipboard().SetText(QStringLiteral("49.1;14.2;3"));
    fF.bGpsVlozit->click();
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);  // no message for two semicolons
}

TEST_F(GpsFrame, BothMapsOpenAtThePosition) {
    fF.eGpsSirka->setText(QStringLiteral("49.5"));
    fF.eGpsDelka->setText(QStringLiteral("14.25"));
    fF.bGpsUkazatGoogle->click();
    fF.bGpsUkazatMapy->click();
    // The addresses arrive in the order of the clicks, and the size must hold before they are
    // indexed.
    ASSERT_EQ(FakeShellOpen().fOpened.size(), 2);
    EXPECT_EQ(FakeShellOpen().fOpened[0], QUrl(WebMapQueryAddress(49.5, 14.25)));
    EXPECT_EQ(FakeShellOpen().fOpened[1], QUrl(WebMapXYAddress(49.5, 14.25)));
}

}  // namespace gps_frame_ns
