// Drawing a DXF drawing in the plan: recorded canvas calls against a golden
// text, one rendered picture, and the drawing rules of single kinds.
#include <gtest/gtest.h>

#include <QImage>

#include "canvas/canvas_settings.h"
#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "dxf/dxf_colours.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "dxf_samples.h"
#include "support/golden_text.h"
#include "support/recording_canvas.h"
#include "support/recording_target.h"
#include "support/reference_image.h"
#include "support/painter_picture_target.h"

namespace {

/// A recording target over the plan rectangle (-10, -10)..(120, 60) at 4 pixels per unit.
struct tZaznam : tRecordingTarget<> {
    // Sets the plan rectangle by hand in the constructor body. With fZapisovatPero on, the pen is
    // recorded beside the shapes; Kresli turns it off again where a test compares shapes alone.
    tZaznam() : tRecordingTarget(4) {
        kde.LimX1 = -10, kde.LimY1 = -10, kde.LimX2 = 120, kde.LimY2 = 60;
        kde.Pozadi = 0xFFFFFF;
        cv.fZapisovatPero = true;
    }
};

// Puts each string on a line of its own, so the arguments must come in pairs of group code and
// value. One missing string would shift the meaning of all that follow, up to the end of the
// section.
std::string Dxf(std::initializer_list<const char*> entity) {
    std::string s = "0\nSECTION\n2\nENTITIES\n";
    for (const char* r : entity) s += std::string(r) + "\n";
    return s + "0\nENDSEC\n0\nEOF\n";
}

QStringList Kresli(const std::string& s, TColor pozadi = 0xFFFFFF) {
    tDxf d;
    d.LoadFromMemory(s.data(), int64_t(s.size()));
    tZaznam z;
    // Without the pen in the record, the length of the returned list is the number of shapes
    // drawn, which the tests below count on.
    z.cv.fZapisovatPero = false;
    z.kde.Pozadi = pozadi;
    bool prerusil = false;
    d.Zobraz(z.kde, 0, 0, 0, nullptr, prerusil);
    return z.cv.fCalls;
}

}  // namespace

TEST(DxfDrawing, SampleDrawingRecorded) {
    const std::string s = DxfSampleDrawing();
    tDxf d;
    d.LoadFromMemory(s.data(), int64_t(s.size()));
    tZaznam z;
    bool prerusil = false;
    d.Zobraz(z.kde, 0, 0, 0, nullptr, prerusil);
    EXPECT_FALSE(prerusil);
    EXPECT_TRUE(MatchesGoldenText(z.cv.fCalls.join(QLatin1Char('\n')) + QLatin1Char('\n'),
                                  QStringLiteral("dxf/sample_drawing.txt")));
}

TEST(DxfDrawing, SampleDrawingRendered) {
    const std::string s = DxfSampleDrawing();
    tDxf d;
    d.LoadFromMemory(s.data(), int64_t(s.size()));
    QImage img(520, 260, QImage::Format_ARGB32_Premultiplied);
    tPlatno k;
    // At 4 pixels per unit the 520 x 260 picture covers 130 x 65 units, so from the corner (-5,
    // -5) it reaches x = 125 and y = 60.
    PripravPlatnoOdRohu(k, img, -5, -5, 4);
    k.UniCanvas->BeginDraw();
    bool prerusil = false;
    d.Zobraz(k, 0, 0, 0, nullptr, prerusil);
    k.UniCanvas->EndDraw();
    EXPECT_TRUE(MatchesReference(img, QStringLiteral("dxf/sample_drawing.png"), 64));
}

TEST(DxfDrawing, ArcsRunCounterClockwise) {
    // 350 to 10 degrees is the short arc through 0 degrees
    const QStringList c = Kresli(Dxf({"0", "ARC", "10", "0", "20", "0", "40", "1", "50", "350", "51", "10"}));
    ASSERT_EQ(c.size(), 1);
    // The start is (cos 350°, sin 350°) = (0.984808, -0.173648). The end angle 10 is smaller than
    // the start, so the arc has to pass the full turn; the point 1,0 in the middle proves that it
    // does.
    EXPECT_TRUE(c[0].startsWith(QStringLiteral("PolyLine 0.984808,-0.173648 "))) << c[0].toStdString();
    EXPECT_TRUE(c[0].contains(QStringLiteral(" 1,0 "))) << c[0].toStdString();
    // a circle with a mirrored extrusion lies around the mirrored point
    const QStringList m = Kresli(Dxf({"0", "CIRCLE", "10", "5", "20", "0", "40", "1", "230", "-1"}));
    ASSERT_EQ(m.size(), 1);
    // Extrusion -1 in z turns the x axis round: the centre (5, 0) lands at (-5, 0) and the first
    // point, 5 + 1 = 6 in the entity's own axes, at -6.
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("PolyLine -6,0 "))) << m[0].toStdString();
}

TEST(DxfDrawing, FacesSolidsAndPolylines) {
    const QStringList f = Kresli(Dxf({"0", "3DFACE", "10", "0", "20", "0", "11", "1", "21", "0", "12", "1", "22", "1",
                                      "13", "0", "23", "1", "70", "5"}));
    // Flag 5 is 1 + 4 and hides the first and third edges. Of the unit square the second edge, 1,0
    // to 1,1, and the closing fourth, 0,1 to 0,0, stay visible.
    EXPECT_EQ(f, (QStringList{QStringLiteral("Line 1,0 1,1"), QStringLiteral("Line 0,1 0,0")}));
    const QStringList s = Kresli(Dxf({"0", "SOLID", "10", "0", "20", "0", "11", "1", "21", "0", "12", "0", "22", "1",
                                      "13", "1", "23", "1"}));
    ASSERT_EQ(s.size(), 1);
    // A SOLID stores its last two corners crosswise: the file says 0,1 and then 1,1. They are
    // drawn swapped, otherwise the square would become a bow tie.
    EXPECT_TRUE(s[0].startsWith(QStringLiteral("Polygon 0,0 1,0 1,1 0,1 "))) << s[0].toStdString();
    const QStringList l = Kresli(Dxf({"0", "LWPOLYLINE", "90", "2", "10", "0", "20", "0", "42", "1", "10", "2", "20", "0"}));
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("PolyLine 0,0 "))) << l[0].toStdString();
    // A bulge is the tangent of a quarter of the arc's angle, so 1 means 180 degrees. Positive
    // runs counterclockwise, which takes the half circle from 0,0 to 2,0 below the axis through
    // 1,-1.
    EXPECT_TRUE(l[0].contains(QStringLiteral(" 1,-1 "))) << l[0].toStdString();
    EXPECT_TRUE(l[0].endsWith(QStringLiteral(" 2,0"))) << l[0].toStdString();
}

TEST(DxfDrawing, ColoursAgainstTheBackground) {
    // white on a black background is drawn black, black white; on white, white stays
    struct tPripad {
        const char* barva;
        TColor pozadi;
        TColor pero;
    };
    // In the last row the negative number -5 is drawn with the colour of entry 5, its absolute
    // value.
    const tPripad pripady[] = {{"255", 0x000000, 0x000000}, {"7", 0x000000, 0xFFFFFF}, {"255", 0xFFFFFF, 0xFFFFFF},
                               {"-5", 0xFFFFFF, DxfAciTable()[5]}};
    for (const auto& p : pripady) {
        const std::string s = Dxf({"0", "LINE", "62", p.barva, "11", "1"});
        tDxf d;
        d.LoadFromMemory(s.data(), int64_t(s.size()));
        tZaznam z;
        z.kde.Pozadi = p.pozadi;
        bool prerusil = false;
        d.Zobraz(z.kde, 0, 0, 0, nullptr, prerusil);
        // The drawing holds a single line, so the colour left in the pen afterwards is that
        // line's. Kresli returns just the calls, hence the canvas is set up here by hand.
        EXPECT_EQ(z.cv.XXPen.GetColor(), p.pero) << p.barva << " on " << p.pozadi;
    }
}

TEST(DxfDrawing, PointSizesFollowTheSettingAtEachDrawing) {
    const std::pair<int16_t, int> pripady[] = {{0, 0}, {-2, 0}, {1, 1}, {3, 2}};
    // The settings are shared with the other tests, so the old size is put back at the end. The
    // checks in between are EXPECTs, which do not leave the test before that.
    const int16_t puvodni = NastaveniKresleni().DXF_VelikostBodu;
    for (const auto& [velikost, volani] : pripady) {
        NastaveniKresleni().DXF_VelikostBodu = velikost;
        const QStringList c = Kresli(Dxf({"0", "POINT", "10", "1", "20", "1"}));
        EXPECT_EQ(c.size(), volani) << velikost;
        if (velikost == 1) {
            EXPECT_EQ(c.value(0), QStringLiteral("Point 1,1"));
        }
        // a cross 6 pixels wide: 0.75 plan units each way at 4 pixels per unit
        if (velikost == 3) {
            EXPECT_EQ(c, (QStringList{"Line 0.25,1 1.75,1", "Line 1,0.25 1,1.75"}));
        }
    }
    NastaveniKresleni().DXF_VelikostBodu = puvodni;
}

TEST(DxfDrawing, DrawOrderTableDecides) {
    const std::string s = "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n20\n11\n1\n0\nLINE\n5\n30\n11\n2\n0\nENDSEC\n"
                          "0\nSECTION\n2\nOBJECTS\n0\nSORTENTSTABLE\n5\n99\n331\n30\n5\n10\n0\nENDSEC\n0\nEOF\n";
    const QStringList c = Kresli(s);
    // The table gives the entity with handle 30 the sort handle 10. The other line sorts by its
    // own handle 20, so the later line of the file, the one to 2,0, is drawn first.
    EXPECT_EQ(c, (QStringList{QStringLiteral("Line 0,0 2,0"), QStringLiteral("Line 0,0 1,0")}));
}
