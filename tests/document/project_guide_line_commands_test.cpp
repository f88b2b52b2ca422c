// Guide-line commands and coordinate output: a new line goes through its
// edit form (Cancel adds nothing); without Shift the kind's maximum holds,
// with Shift it does not; turning needs an inclined line or a circle; the
// grid follows the active point; another coordinate system needs the GPS
// position (else its message and a silent abort) and marks nothing
// modified; the status text is local without a GPS position whatever is
// stored, and in WGS-84 reads hemisphere letters and blank-free angles;
// output numbers round halves to even; coordinates go to the clipboard as
// text, one line each.
#include "command_fixture.h"

#include "document/commands/guide_line_dialogs.h"
#include "document/drawing_settings.h"
#include "document/guide_lines.h"
#include "document/project_guide_lines.h"
#include "support/locale_guard.h"
#include "platform/errors.h"

namespace {

class ProjectGuideLines : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        NastaveniVodicichCar().MaxPocetCar = [](tDruhVodiciCary) { return 1; };
        FakePrikazy().Skript.UpravVodiciCaru = [this](tVodiciCara&, tProjekt&) { return fOk; };
        FakePrikazy().Skript.DesMistaSouradnic = [] { return 2; };
    }
    void TearDown() override {
        NastaveniVodicichCar() = {};
        PrevodyGpsPozice() = {};
        FakeUser().fShift = false;
        CommandTest::TearDown();
    }
    void Gps() {
        fP.Vykres.GpsPoziceSirka = 50;
        fP.Vykres.GpsPoziceDelka = 14;
        FakePrikazy().Skript.MetresToGpsPosition = [](double s0, double d0, double x, double y, double& s, double& d) {
            s = s0 + y / 1000;
            d = d0 + x / 1000;
            return true;
        };
    }
    bool fOk = true;
};

}  // namespace

TEST_F(ProjectGuideLines, TheKindsMaximumHoldsWithoutShift) {
    PridejVodiciCaru(fP, &fOkno, 0);
    PridejVodiciCaru(fP, &fOkno, 0);
    EXPECT_EQ(fP.VodiciCaryProjektu().Cary.Count(), 1);
    EXPECT_GT(fOkno.fPrepocitani, 0);
    FakeUser().fShift = true;
    PridejVodiciCaru(fP, &fOkno, 0);
    EXPECT_EQ(fP.VodiciCaryProjektu().Cary.Count(), 2);

    fOk = false;
    PridejVodiciCaru(fP, &fOkno, 1);
    PridejVodiciCaru(fP, &fOkno, 7);  // no such kind
    EXPECT_EQ(fP.VodiciCaryProjektu().Cary.Count(), 2);
    EXPECT_FALSE(fP.Zmeneno());
}

TEST_F(ProjectGuideLines, NewLineStartsAtTheCurrentPositionAndTurningNeedsAnInclinedLine) {
    tTestBod* a = Bod(3, 4);
    Vyber({a});
    PridejVodiciCaru(fP, &fOkno, 1);
    EXPECT_EQ(fP.VodiciCaryProjektu().Cary.GetItem(0)->StredX, 3);
    EXPECT_EQ(fP.VodiciCaryProjektu().Cary.GetItem(0)->StredY, 4);

    fOkno.fPrepocitani = 0;
    fP.VodiciCaryProjektu().OtocVodiciCaru(&fOkno);
    EXPECT_EQ(fOkno.fPrepocitani, 0);

    PridejVodiciCaru(fP, &fOkno, 2);
    a->X = 4, a->Y = 5;
    fP.VodiciCaryProjektu().OtocVodiciCaru(&fOkno);
    auto* s = dynamic_cast<tVodiciCaraSikmaPrimka*>(fP.VodiciCaryProjektu().Cary.GetItem(1));
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->Uhel, 45, 1e-9);

    fP.VodiciCaryProjektu().VodiciCaryPrepniPrichytavani(&fOkno);
    EXPECT_FALSE(fP.VodiciCaryProjektu().Cary.Prichytavat);
    fP.VodiciCaryProjektu().OdstranVodiciCary(&fOkno);
    EXPECT_EQ(fP.VodiciCaryProjektu().Cary.Count(), 0);
}

TEST_F(ProjectGuideLines, GridFollowsTheActivePoint) {
    tTestBod* a = Bod(2, 2);
    fP.Rastr.PlusX = 1;
    fP.Rastr.PlusY = 1;
    Vyber({a});
    fP.PosunRastr(&fOkno, false);
    EXPECT_NEAR(fP.Rastr.OtoceniStupne, 45, 1e-9);
    EXPECT_TRUE(fP.Zmeneno());
    fP.PosunRastr(&fOkno, true);
    EXPECT_EQ(fP.Rastr.PlusX, 2);
    fP.Deselect(&fOkno);
    fP.PosunRastr(&fOkno, true);
    EXPECT_EQ(fP.Rastr.PlusX, 0);
}

TEST_F(ProjectGuideLines, OtherSystemsNeedTheGpsPosition) {
    EXPECT_THROW(fP.NastavFormatSouradnic(&fOkno, tFormatSouradnic::souWgs84), tAbort);
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_EQ(fP.Vykres.FormatSouradnic, tFormatSouradnic::souLokalni);
    Gps();
    fP.NastavFormatSouradnic(&fOkno, tFormatSouradnic::souUtm);
    EXPECT_EQ(fP.Vykres.FormatSouradnic, tFormatSouradnic::souUtm);
    EXPECT_TRUE(fP.Zmeneno());  // the format is kept in the project file
}

TEST_F(ProjectGuideLines, StatusText) {
    tLocaleGuard cz(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    fP.Vykres.FormatSouradnic = tFormatSouradnic::souWgs84;  // stored, but no GPS position
    EXPECT_EQ(fP.PrevedSouradniceNaText(1234.5, -2),
              QStringLiteral("X=1") + QLocale().groupSeparator() + QStringLiteral("234,50 Y=-2,00"));

    Gps();
    PrevodyGpsPozice().FormatGpsCoordinate = [](double u, int forma) {
        EXPECT_EQ(forma, 3);
        return QStringLiteral("%1° 0' 0,00000\"").arg(int(u));
    };
    const QString t = fP.PrevedSouradniceNaText(10, 20);
    EXPECT_EQ(t, QStringLiteral("N 50°0'0,00000\" E 14°0'0,00000\""));
    fP.Vykres.FormatSouradnic = tFormatSouradnic::souJtsk;  // no converter: "?"
    EXPECT_EQ(fP.PrevedSouradniceNaText(10, 20), QStringLiteral("?"));
}

TEST_F(ProjectGuideLines, OutputRoundsHalvesToEvenAndCopiesLines) {
    double v1, v2, v3;
    fP.PrevedSouradniceProVystupSTerenem(nullptr, tFormatSouradnic::souJtsk, 0.125, 0.135, v1, v2, v3);
    EXPECT_DOUBLE_EQ(v1, 0.12);  // no GPS position: local
    EXPECT_DOUBLE_EQ(v3, 0);

    tTestBod* a = Bod(1, 2);
    tTestBod* b = Bod(3, 4);
    Vyber({a, b});
    fP.KopirovatSouradnicePrvku(&fOkno);
    const QStringList radky = FakeClipboard().Text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(radky.size(), 3);
    EXPECT_TRUE(radky[0].startsWith(QStringLiteral("1\t2")));
    EXPECT_TRUE(radky[2].isEmpty());
}
