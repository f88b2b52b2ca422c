// The measuring canvas's estimate of texts: for a table of texts (fonts,
// sizes, alignments, boxes, every way of breaking lines, line spacing,
// several lines, spaces at the ends, turned) what it gathers for an
// estimated text holds what it gathers for the laid-out one; the estimate's
// metrics hold the laid-out lines and keep their alignment (a centred text
// its middle, a trailing one its end), so a drawing that places things by
// them places them alike; and a text it cannot estimate is laid out.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/extent_canvas.h"

namespace {

struct tPripad {
    const char* Nazev;
    QString Text;
    double Velikost = 1;
    int Vodorovne = 0, Svisle = 0;
    double Sirka = 0, Vyska = 0;
    int Zalamovani = zlNezalamovat;
    double Rozestup = 1;
    double Uhel = 0;
    QString Pismo = QString();
    bool Tucne = false, Kurziva = false;
    double Meritko = 1;  ///< the horizontal scale the text is drawn with
};

tUniTextLayoutParams Parametry(const tPripad& c) {
    tUniTextLayoutParams p = TextLayoutAt(3, -2, c.Velikost, c.Uhel, c.Vodorovne, c.Svisle, c.Pismo, c.Text, c.Tucne,
                                          c.Kurziva);
    p.BoxWidth = c.Sirka;
    p.BoxHeight = c.Vyska;
    p.Zalamovani = c.Zalamovani;
    p.LineSpacing = c.Rozestup;
    return p;
}

struct tZmereno {
    tBoundingBox Rozsah;
    tUniCanvasTextMetrics Metriky;
};

tZmereno Zmer(tPlatnoRozsahu& m, const tPripad& c) {
    m.Canvas.Reset();
    std::unique_ptr<tUniCanvasTextLayout> l = m.Canvas.CreateTextLayout(Parametry(c));
    tZmereno z;
    z.Metriky = l->Metrics();
    m.Canvas.DrawTextLayout(*l, 0, c.Meritko);
    z.Rozsah = m.Canvas.Rozsah();
    return z;
}

const tPripad kPripady[] = {
    {"one line", QStringLiteral("Tilia cordata 123")},
    {"centred", QStringLiteral("Tilia cordata 123"), 1, 1},
    {"trailing, on its point", QStringLiteral("Tilia cordata 123"), 1, 2, 1},
    {"centred in a box, middle", QStringLiteral("Acer"), 0.8, 1, 2, 6, 3},
    {"accents, bold", QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"), 0.5, 0, 0, 0, 0, zlNezalamovat, 1,
     0, {}, true},
    {"italic, turned", QStringLiteral("Quercus robur 'Fastigiata'"), 1.2, 0, 0, 0, 0, zlNezalamovat, 1, 0.7, {},
     false, true},
    {"lines of their own", QStringLiteral("a\nbb\r\nccc\rdddd\n"), 1, 2, 1},
    {"broken in a box", QStringLiteral("Acer platanoides Globosum, 3 ks"), 0.7, 0, 0, 3, 2, zlNouzove},
    {"a long word overflows", QStringLiteral("Aaaaaaaaaaaaaaaaaaaaaaaaa bb c"), 0.5, 2, 0, 2, 1, zlZalamovat},
    {"anywhere", QStringLiteral("Fraxinus excelsior"), 1, 1, 1, 2.5, 1, zlZnaky},
    {"whole words", QStringLiteral("Betula pendula Youngii"), 1, 0, 2, 4, 8, zlCelaSlova},
    {"justified", QStringLiteral("Prunus avium, Prunus padus, Prunus serrulata"), 0.6, 3, 0, 5, 3, zlNouzove},
    {"spaces at the ends", QStringLiteral("   abc        "), 1, 2},
    {"spaces at the ends, centred", QStringLiteral("  x  y      "), 1, 1, 0, 3},
    {"wide spacing, bottom of a box", QStringLiteral("one\ntwo\nthree"), 1, 0, 1, 0, 5, zlNezalamovat, 2.5},
    {"no spacing", QStringLiteral("one\ntwo"), 1, 0, 1, 0, 2, zlNezalamovat, 0},
    {"negative box", QStringLiteral("Salix alba"), 1, 2, 2, -4, -3, zlZalamovat},
    {"small", QStringLiteral("Tilia cordata 12"), 0.03},
    {"smaller", QStringLiteral("Tilia cordata 12"), 0.02, 1},
    {"smallest estimated", QStringLiteral("WWW iii 1234567890"), 0.015, 2},
    {"serif", QStringLiteral("Carpinus betulus"), 1, 0, 0, 0, 0, zlNezalamovat, 1, 0, QStringLiteral("Liberation Serif")},
    {"a font not installed", QStringLiteral("WWW MMM @@@"), 1, 0, 0, 0, 0, zlNezalamovat, 1, 0,
     QStringLiteral("Nic Takoveho")},
    {"squeezed across", QStringLiteral("Sorbus aucuparia"), 1, 1, 0, 0, 0, zlNezalamovat, 1, 0, {}, false, false, 0.6},
    {"stretched across", QStringLiteral("Sorbus aucuparia"), 1, 2, 0, 0, 0, zlNezalamovat, 1, 0, {}, false, false, 1.8},
};

}  // namespace

TEST(ExtentCanvasEstimate, HoldsTheLaidOutTextAndKeepsItsAlignment) {
    tPlatnoRozsahu presne, odhadem(true);
    for (const tPripad& c : kPripady) {
        SCOPED_TRACE(c.Nazev);
        const tZmereno a = Zmer(presne, c), b = Zmer(odhadem, c);
        const tBoundingBox &r = a.Rozsah, &o = b.Rozsah;
        EXPECT_TRUE(o.x1 <= r.x1 && o.y1 <= r.y1 && o.x2 >= r.x2 && o.y2 >= r.y2)
            << "laid out " << r.x1 << " " << r.y1 << " " << r.x2 << " " << r.y2 << ", estimated " << o.x1 << " "
            << o.y1 << " " << o.x2 << " " << o.y2;
        // an estimate, not the whole plane: a text on lines of its own at
        // most twice as wide and high as the laid-out one, and a line more
        // (a broken paragraph counts a line for each of its characters)
        if (c.Zalamovani == zlNezalamovat || c.Sirka == 0) {
            const double radek = std::max(c.Velikost, 0.01) * std::max(c.Rozestup, 1.0) + 0.1;
            EXPECT_LE(o.x2 - o.x1, 2 * (r.x2 - r.x1) + 2 * radek);
            EXPECT_LE(o.y2 - o.y1, 2 * (r.y2 - r.y1) + 2 * radek);
        }

        const tUniCanvasTextMetrics &m = a.Metriky, &e = b.Metriky;
        ASSERT_TRUE(m.Ready && e.Ready);
        const double eps = 1e-4;
        EXPECT_LE(e.Left, m.Left + eps);
        EXPECT_GE(e.Left + e.Width, m.Left + m.Width - eps);
        EXPECT_GE(e.Left + e.WidthIncludingWhiteSpace, m.Left + m.WidthIncludingWhiteSpace - eps);
        EXPECT_GE(e.Top, m.Top - eps);
        EXPECT_LE(e.Top - e.Height, m.Top - m.Height + eps);
        const bool doBloku = c.Vodorovne == 3 && c.Zalamovani != zlNezalamovat && c.Sirka != 0;
        if (!doBloku && c.Vodorovne == 1) { EXPECT_NEAR(e.Left + e.Width / 2, m.Left + m.Width / 2, eps); }
        if (!doBloku && c.Vodorovne == 2) { EXPECT_NEAR(e.Left + e.Width, m.Left + m.Width, eps); }
        if (c.Svisle == 1) { EXPECT_NEAR(e.Top - e.Height, m.Top - m.Height, eps); }
        if (c.Svisle == 2) { EXPECT_NEAR(e.Top - e.Height / 2, m.Top - m.Height / 2, eps); }
    }
}

TEST(ExtentCanvasEstimate, TextsItCannotBoundAreLaidOut) {
    // Characters beyond the table, one the font lacks, a control character,
    // a soft hyphen, no text, a font below a pixel, a negative spacing: the
    // estimate is the laid-out text's own measure.
    const tPripad pripady[] = {
        {"arrow", QStringLiteral("a \u2192 b")},
        {"ideographs", QStringLiteral("\u6728\u6797")},
        {"tab", QStringLiteral("a\tb")},
        {"soft hyphen", QStringLiteral("Rhodo\u00ADdendron"), 1, 0, 0, 1, 0, zlNouzove},
        {"combining mark", QStringLiteral("e\u0301")},
        {"empty", QString()},
        {"a size of none", QStringLiteral("12"), 0},
        {"a few pixels", QStringLiteral("tiny"), 0.01},
        {"lines upwards", QStringLiteral("a\nb"), 1, 0, 0, 0, 0, zlNezalamovat, -1},
    };
    tPlatnoRozsahu presne, odhadem(true);
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.Nazev);
        const tZmereno a = Zmer(presne, c), b = Zmer(odhadem, c);
        EXPECT_EQ(a.Rozsah.x1, b.Rozsah.x1);
        EXPECT_EQ(a.Rozsah.y1, b.Rozsah.y1);
        EXPECT_EQ(a.Rozsah.x2, b.Rozsah.x2);
        EXPECT_EQ(a.Rozsah.y2, b.Rozsah.y2);
        EXPECT_EQ(a.Metriky.Width, b.Metriky.Width);
    }
}
