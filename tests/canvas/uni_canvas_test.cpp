// The abstract canvas and its pen: opacity and buffer selection are clamped,
// OpacityMultiply returns the previous value, the composite operations of the
// base reach the core operations exactly as the callers expect (PolyPolyLine
// skips runs of fewer than two points, Rectangle is one closed polyline,
// FillRectangle one unrotated polygon, LineTrimmed cuts to the limits), the
// pen notifies only real changes and keeps its minimum width, and the three
// part orders of the views hold their parts in drawing order.
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "support/recording_canvas.h"

// Runs the canvas base through a recording canvas that notes each core operation as text in
// fCalls, so a composite call is judged by the exact strings it leaves and their order. Tests that
// check several operations clear fCalls between steps, or earlier entries would fail the next
// comparison. The pen tests count OnChange calls instead, and the part orders are compared as
// plain vectors. Each test builds its own objects, so none relies on the order of running.
TEST(UniCanvas, OpacityAndBufferAreClamped) {
    tRecordingCanvas cv;
    const struct {
        float in, out;
    } opacity[] = {{1.5f, 1}, {-0.2f, 0}, {0.3f, 0.3f}};
    for (const auto& c : opacity) {
        cv.SetOpacity(c.in);
        EXPECT_FLOAT_EQ(cv.Opacity(), c.out) << c.in;
    }
    // The valid indexes are 0 and 1: 5 falls to 1 and -3 rises to 0.
    cv.SetActiveBuffer(5);
    EXPECT_EQ(cv.ActiveBuffer(), 1);
    cv.SetActiveBuffer(-3);
    EXPECT_EQ(cv.ActiveBuffer(), 0);
}

TEST(UniCanvas, OpacityMultiplyReturnsThePreviousOpacity) {
    tRecordingCanvas cv;
    cv.SetOpacity(0.8f);
    EXPECT_FLOAT_EQ(cv.OpacityMultiply(1), 0.8f);
    EXPECT_FLOAT_EQ(cv.Opacity(), 0.8f);
    EXPECT_FLOAT_EQ(cv.OpacityMultiply(0.5f), 0.8f);
    EXPECT_FLOAT_EQ(cv.Opacity(), 0.4f);
    // 0.4 * 4 gives 1.6, which is cut to 1, so multiplying back does not restore an earlier
    // opacity exactly.
    EXPECT_FLOAT_EQ(cv.OpacityMultiply(4), 0.4f);
    EXPECT_FLOAT_EQ(cv.Opacity(), 1);
}

TEST(UniCanvas, CompositeOperationsOfTheBase) {
    tRecordingCanvas cv;
    const tVectorD2 p[6] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    // The runs take points 0-2, 3 and 4-5. The single-point run draws nothing but still uses up
    // its point, so the last line starts at 4,0 and not at 3,0.
    const uint32_t counts[3] = {3, 1, 2};
    cv.PolyPolyLine(p, counts, 3);
    EXPECT_EQ(cv.fCalls, QStringList({"Line 0,0 1,0", "Line 1,0 2,0", "Line 4,0 5,0"}));

    cv.fCalls.clear();
    // A null array with a nonzero count is accepted and records nothing; both expected points come
    // from the next call.
    cv.PolyPoints(nullptr, 3);
    cv.PolyPoints(p, 2);
    EXPECT_EQ(cv.fCalls, QStringList({"Point 0,0", "Point 1,0"}));

    cv.fCalls.clear();
    cv.Rectangle(0, 0, 2, 1);
    EXPECT_EQ(cv.fCalls, QStringList({"PolyLine 0,0 0,1 2,1 2,0 0,0"}));

    cv.fCalls.clear();
    cv.FillRectangle(0, 0, 2, 1);
    ASSERT_EQ(cv.fCalls.size(), 1);
    // Only the corners are compared, since pen details follow them in the text. Unlike the
    // polyline of Rectangle, the polygon does not repeat its first corner.
    EXPECT_TRUE(cv.fCalls[0].startsWith("Polygon 0,0 0,1 2,1 2,0 pen")) << cv.fCalls[0].toStdString();

    cv.fCalls.clear();
    // The first two arguments are the pivot (1,0). The corner 0,0 lies at (-1,0) from it, a
    // quarter turn makes that (0,-1), and adding the pivot back gives 1,-1.
    cv.FillRotatedRect(1, 0, 0, 0, 2, 1, std::numbers::pi / 2);
    EXPECT_TRUE(cv.fCalls[0].startsWith("Polygon 1,-1 0,-1 0,1 1,1 pen")) << cv.fCalls[0].toStdString();

    cv.fCalls.clear();
    const tVectorD2 pary[4] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    // The count is of segments, not points: 2 reads four points, and nothing joins 1,1 to 2,2.
    cv.DrawSegments(pary, 2);
    cv.LineBuffered(5, 5, 6, 6);
    cv.PointBuffered_Point5(7, 7);
    EXPECT_EQ(cv.fCalls, QStringList({"Line 0,0 1,1", "Line 2,2 3,3", "Line 5,5 6,6", "Point5 7,7"}));
}

TEST(UniCanvas, LineTrimmedCutsToTheLimits) {
    tPlatno kde;
    kde.LimX1 = 0, kde.LimY1 = 0, kde.LimX2 = 10, kde.LimY2 = 10;
    tRecordingCanvas cv(&kde);
    cv.LineTrimmed(-10, 5, 20, 5);
    cv.LineTrimmed(-10, -5, -5, -5);  // wholly outside: passed on unchanged
    EXPECT_EQ(cv.fCalls, QStringList({"Line 0,5 10,5", "Line -10,-5 -5,-5"}));
}

TEST(UniCanvas, AntiAliasingReturnsThePreviousState) {
    tRecordingCanvas cv;
    EXPECT_FALSE(cv.AntiAliasing());
    EXPECT_FALSE(cv.VyhlazovaniZapnout());
    EXPECT_TRUE(cv.VyhlazovaniVypnout());
    // Returns false because the call before switched smoothing off; the new state shows only in
    // the next query.
    EXPECT_FALSE(cv.VyhlazovaniNastavit(true));
    EXPECT_TRUE(cv.AntiAliasing());
}

TEST(UniCanvas, ClipDataAndCacheOfTheBase) {
    tRecordingCanvas cv;
    cv.ClipSet({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(cv.ActiveClipData().size(), 3u);
    cv.ClipReset();
    EXPECT_TRUE(cv.ActiveClipData().empty());
    cv.SetCacheContent(tCastiObrazu::coPrvkyNevybrane);
    cv.DeleteCache();
    // Deleting the cache also resets its content mark to the empty area, so the part set above is
    // no longer reported as cached.
    EXPECT_EQ(cv.CacheContent(), tCastiObrazu::coPrazdnaPlocha);
    auto stops = cv.CreateGradientStopCollection({{0, 0xFF000000u}, {1, 0xFFFFFFFFu}});
    ASSERT_TRUE(stops);
    EXPECT_EQ(stops->Stops().size(), 2u);
    // Even with valid stops this canvas gives no brush, so callers must cope with null.
    EXPECT_EQ(cv.CreateLinearGradientBrush(0, 0, 1, 0, stops.get()), nullptr);
}

TEST(RPen, NotifiesOnlyRealChanges) {
    tRPen pen;
    int n = 0;
    pen.OnChange = [&] { ++n; };
    pen.SetColor(0x0000FF);
    pen.SetColor(0x0000FF);
    EXPECT_EQ(n, 1);
    pen.SetUserDashes({1, 2});
    pen.SetUserDashes({1, 2});
    // The count rises from 1 to 3 over both calls together; the test does not tell which call
    // raised which notification.
    EXPECT_EQ(n, 3);
    pen.SetColorBgra(0x80112233u);
    pen.SetColor(pen.GetColor());  // writing Color makes the pen opaque
    EXPECT_EQ(pen.GetColorBgra(), 0xFF112233u);
}

TEST(RPen, MinimumWidth) {
    tRPen pen;
    int n = 0;
    pen.OnChange = [&] { ++n; };
    pen.SetMinWidth(1.5f);
    pen.SetWidth(1);
    EXPECT_FLOAT_EQ(pen.GetWidth(), 1.5f);
    // Clears the notifications of the setup, so the count below belongs to the raised minimum
    // alone: it lifts the width from 1.5 to 2 and notifies once.
    n = 0;
    pen.SetMinWidth(2);
    EXPECT_FLOAT_EQ(pen.GetWidth(), 2);
    EXPECT_EQ(n, 1);
    tRPen b;
    b.SetMinWidth(0.1f);
    b.SetWidth(0.5f);
    pen.Assign(b);  // taken as stored, not checked against the minimum
    EXPECT_FLOAT_EQ(pen.GetWidth(), 0.5f);
    EXPECT_FLOAT_EQ(pen.GetMinWidth(), 0.1f);
}

TEST(RPen, RecallPutsTheSettingsBack) {
    tRPen pen;
    pen.SetColor(0x00FF00);
    pen.SetWidth(3);
    {
        // The recall saves the pen here and writes the settings back when the block ends, so the
        // checks must stand after the closing brace.
        TRPenRecall r(pen);
        pen.SetColor(0xFF0000);
        pen.SetStyle(tRPen::psDash);
    }
    EXPECT_EQ(pen.GetColor(), 0x00FF00);
    EXPECT_EQ(pen.GetStyle(), tRPen::psSolid);
    {
        TRPenRecall r(pen);
        pen.SetWidth(7);
        // Forget cancels the restore, so the width 7 outlives the block instead of returning to 3.
        r.Forget();
    }
    EXPECT_FLOAT_EQ(pen.GetWidth(), 7);
}

TEST(PartOrders, ThreeViewKinds) {
    using enum tCastiObrazu;
    tZobrazitCastiObrazu z;
    z.NastavProPudorys();
    EXPECT_EQ(z.Obsah(), tZobrazovanyObsah::zoPudorys);
    EXPECT_EQ(z, (std::vector<tCastiObrazu>{coPrazdnaPlocha, coPozadi, coWMS, coRastrPodPrvky, coTerenTrojuhelniky,
                                            coTerenVrstevnice, coTerenBody, coDxfPodPrvky, coPrvkyNevybrane,
                                            coPrvkyVybrane, coDxfNadPrvky, coRastrNadPrvky, coVodiciCary, coObsluha,
                                            coTazeni, coPopredi}));
    // The same object is filled again: the size drops from 16 to 9, which shows that each setup
    // replaces the earlier parts rather than adding to them.
    z.NastavProRozvrzeniTisku();
    EXPECT_EQ(z.size(), 9u);
    EXPECT_EQ(z[2], coPozadiRozvrzeniTisku);
    z.NastavProTeren();
    EXPECT_EQ(z.size(), 15u);
    EXPECT_EQ(z.Obsah(), tZobrazovanyObsah::zoTeren);
    EXPECT_EQ(z[5], coPrvkyPodTerenem);
    EXPECT_EQ(z[8], coVykopy);
}
