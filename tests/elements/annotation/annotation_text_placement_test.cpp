// What the annotation elements place by their texts' metrics, drawn on the
// painter canvas (the one of the window, the picture and the printer) at the
// plan's origin, far from it and turned: a point dimension's line lies under
// its text (or over it) at the height of its point and spans the text; the
// scale bar's unit follows its last number on the number's line; a free
// text aligned to the right, the centre or the bottom stays in its box, at
// the side it is aligned to. The pictures are read with a pixel's tolerance
// or two.
#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <cmath>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/painter_canvas.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/scale_bar.h"
#include "support/locale_guard.h"
#include "support/painter_picture_target.h"

namespace {

constexpr double kPixelu = 20;  // pixels per metre

/// The painter canvas that also keeps each text it lays out: its anchor,
/// its rotation and the metrics the canvas gives for it.
class tMalirSTexty : public tQuvPainterCanvas {
public:
    using tQuvPainterCanvas::tQuvPainterCanvas;
    struct tText {
        QString Text;
        double X, Y, Uhel;
        tUniCanvasTextMetrics Metriky;
    };
    std::vector<tText> fTexty;
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams& p) override {
        std::unique_ptr<tUniCanvasTextLayout> l = tQuvPainterCanvas::CreateTextLayout(p);
        if (l) fTexty.push_back({p.Text, p.x, p.y, p.Angle, l->Metrics()});
        return l;
    }
    const tText* Najdi(const QString& t) const {
        for (const tText& x : fTexty)
            if (x.Text == t) return &x;
        return nullptr;
    }
};

/// A white picture of 320 x 200 pixels showing 16 m by 10 m of the plan
/// around (x0, y0) at 20 pixels per metre.
struct tObraz {
    QImage img{320, 200, QImage::Format_ARGB32_Premultiplied};
    tPlatno k;
    tMalirSTexty* cv = nullptr;
    tObraz(double x0, double y0) {
        PripravPlatnoOdRohu(k, img, x0 - img.width() / (2 * kPixelu), y0 - img.height() / (2 * kPixelu), kPixelu);
        auto c = std::make_unique<tMalirSTexty>(&img, &k, img.rect());
        cv = c.get();
        k.NastavUniCanvas(std::move(c));
        cv->BeginDraw();
    }
    void Hotovo() { cv->EndDraw(); }
    QPointF Pixel(double x, double y) const {
        double px, py;
        k.TransMonXyDouble(x, y, px, py);
        return {px, py};
    }
    QPointF Plan(double px, double py) const {
        double x, y;
        k.TransPrjXyDouble(px, py, x, y);
        return {x, y};
    }
    bool Inkoust(int x, int y) const {
        return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) < 200;
    }
};

/// The pixels with ink in a rectangle of the picture, and their extent.
struct tSkvrny {
    std::vector<QPoint> Body;
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    void Pridej(const QPoint& b) {
        if (Body.empty()) x1 = x2 = b.x(), y1 = y2 = b.y();
        x1 = std::min(x1, b.x()), x2 = std::max(x2, b.x());
        y1 = std::min(y1, b.y()), y2 = std::max(y2, b.y());
        Body.push_back(b);
    }
};

/// Where a case draws: the middle of the picture, the element's turn, and
/// whether its texts go below its point or line.
struct tMisto {
    const char* co;
    double x0, y0, uhel;
    uint8_t dole;
};

tSkvrny Inkoust(const tObraz& o, const QRect& r) {
    tSkvrny s;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (o.Inkoust(x, y)) s.Pridej({x, y});
    return s;
}

}  // namespace

TEST(AnnotationTextPlacement, PointDimensionLineLiesUnderItsTextAndSpansIt) {
    tLocaleGuard en(QLocale(QLocale::English, QLocale::UnitedStates));
    const tMisto pripady[] = {
        {"at the origin", 0, 0, 0, 0},
        {"far away", 1000, 500, 0, 0},
        {"far away, turned", -740, 2600, 0.6, 0},
        {"far away, turned, the text below", 1000, 500, -0.9, 1},
    };
    for (const tMisto& c : pripady) {
        SCOPED_TRACE(c.co);
        tObraz o(c.x0, c.y0);
        const double ax = c.x0 - 2, ay = c.y0 - 1;
        tKotaVykresu k;
        k.Druh = 4;  // the point's x, as "998.00"
        k.X = ax;
        k.Y = ay;
        k.PonechatKoncoveNuly = true;
        k.Uhel = c.uhel;
        k.ZarovnaniVertikalni = c.dole;
        k.VynaseciCara1 = false;  // no leader: the picture holds the text and its line
        k.BodyKoty[0] = {3, 2};
        k.BodyKoty[1] = {0, 0};
        k.Zobraz(o.k, ax, ay, 0);
        o.Hotovo();
        const double sn = std::sin(c.uhel), cs = std::cos(c.uhel);
        const QPointF P0 = o.Pixel(ax + 3 * cs - 2 * sn, ay + 3 * sn + 2 * cs);
        // The text starts at P0 and is some 60 pixels long; the point P1 is
        // far outside this rectangle.
        const QRect okoli(int(P0.x()) - 20, int(P0.y()) - 40, 170, 80);
        // the line: the rows with the most ink
        std::vector<int> radky(size_t(okoli.height()), 0);
        for (int y = okoli.top(); y <= okoli.bottom(); ++y)
            for (int x = okoli.left(); x <= okoli.right(); ++x) radky[size_t(y - okoli.top())] += o.Inkoust(x, y);
        const int nejvic = *std::max_element(radky.begin(), radky.end());
        ASSERT_GE(nejvic, 20) << "no line near the point";
        double soucet = 0;
        int pocet = 0, cara1 = okoli.bottom(), cara2 = okoli.top();
        for (int i = 0; i < okoli.height(); ++i)
            if (radky[size_t(i)] >= 0.8 * nejvic) {
                soucet += okoli.top() + i, ++pocet;
                cara1 = std::min(cara1, okoli.top() + i);
                cara2 = std::max(cara2, okoli.top() + i);
            }
        const double yCary = soucet / pocet;
        EXPECT_NEAR(yCary, P0.y(), 1.5);  // at the height of the point
        const tSkvrny cara = Inkoust(o, QRect(okoli.left(), cara1, okoli.width(), cara2 - cara1 + 1));
        tSkvrny text;
        for (const QPoint& b : Inkoust(o, okoli).Body)
            if (b.y() < cara1 - 1 || b.y() > cara2 + 1) text.Pridej(b);
        ASSERT_FALSE(text.Body.empty());
        // the line spans the text
        EXPECT_NEAR(cara.x1, text.x1, 3);
        EXPECT_NEAR(cara.x2, text.x2, 3);
        EXPECT_NEAR(cara.x1, P0.x(), 3);
        // just under the text (the gap and the font's descent), or just over it
        if (!c.dole) {
            EXPECT_LT(text.y2, cara1);
            EXPECT_LE(cara1 - text.y2, 9);
        } else {
            EXPECT_GT(text.y1, cara2);
            EXPECT_LE(text.y1 - cara2, 9);
        }
    }
}

TEST(AnnotationTextPlacement, ScaleBarUnitFollowsItsLastNumber) {
    tLocaleGuard en(QLocale(QLocale::English, QLocale::UnitedStates));
    const tMisto pripady[] = {
        {"at the origin", 0, 0, 0, 0},
        {"far away", 1000, 500, 0, 0},
        {"far away, the numbers below", -2500, 1200, 0, 1},
        {"far away, turned", 1000, 500, 0.5, 0},
        {"far away, turned over", 1000, -500, 2.8, 1},
    };
    for (const tMisto& c : pripady) {
        SCOPED_TRACE(c.co);
        tObraz o(c.x0, c.y0);
        tMeritko m;  // 10 m in divisions of 1 m, numbers of 0.8 m
        m.Uhel = c.uhel;
        m.Umisteni = c.dole;
        const double ax = c.x0 - 5, ay = c.y0 - 1;
        m.Zobraz(o.k, ax, ay, 0);
        o.Hotovo();
        const tMalirSTexty::tText* cislo = o.cv->Najdi(QStringLiteral("10"));
        const tMalirSTexty::tText* jednotka = o.cv->Najdi(QStringLiteral(" m"));
        ASSERT_TRUE(cislo && jednotka);
        ASSERT_TRUE(cislo->Metriky.Ready);
        // on the number's line, at the right end of the centred number
        const double sn = std::sin(c.uhel), cs = std::cos(c.uhel);
        const double dx = jednotka->X - cislo->X, dy = jednotka->Y - cislo->Y;
        EXPECT_NEAR(-dx * sn + dy * cs, 0, 1e-9);
        EXPECT_NEAR(dx * cs + dy * sn, cislo->Metriky.Width / 2, 1 / kPixelu);
        EXPECT_DOUBLE_EQ(jednotka->Uhel, cislo->Uhel);
        if (c.uhel != 0) continue;
        // In the picture: right of the number, in the band of its line, the
        // unit's ink begins after a space and ends an "m" later.
        const QPointF a = o.Pixel(cislo->X, cislo->Y);
        const double em = 0.8 * kPixelu, konecCisla = a.x() + cislo->Metriky.Width / 2 * kPixelu;
        const tSkvrny s = Inkoust(o, QRect(int(konecCisla) + 1, int(a.y() - em), 60, int(em)));
        ASSERT_FALSE(s.Body.empty()) << "no unit after the number";
        EXPECT_GE(s.x1, konecCisla + 0.1 * em);
        EXPECT_LE(s.x1, konecCisla + 0.5 * em);
        EXPECT_GE(s.x2, konecCisla + 0.7 * em);
        EXPECT_LE(s.x2, konecCisla + 1.3 * em);
    }
}

TEST(AnnotationTextPlacement, AlignedFreeTextStaysInItsBox) {
    struct tPripad {
        const char* co;
        uint8_t zx, zy;
        double x0, y0, uhel;
    };
    const tPripad pripady[] = {
        {"right, at the origin", 2, 0, 0, 0, 0},
        {"right, far away", 2, 0, 1000, 500, 0},
        {"centre, far away", 1, 0, -800, 3000, 0},
        {"bottom, far away", 0, 1, 1000, 500, 0},
        {"right and bottom, far away, turned", 2, 1, 1000, 500, 0.5},
        {"centre both ways, far away, turned", 1, 2, 1000, -500, -0.4},
    };
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.co);
        tObraz o(c.x0, c.y0);
        tVolnyText t;
        t.Text = QStringLiteral("Habr");
        t.MaxSirka = 8;
        t.MaxVyska = 3;
        t.Uhel = c.uhel;
        t.ZarovnaniX = c.zx;
        t.ZarovnaniY = c.zy;
        const double ax = c.x0 - 4, ay = c.y0 + 1;
        t.Zobraz(o.k, ax, ay, 0);
        o.Hotovo();
        // the ink in the element frame: x along the box, y up from its top edge
        const double sn = std::sin(c.uhel), cs = std::cos(c.uhel);
        double x1 = 1e300, x2 = -1e300, y1 = 1e300, y2 = -1e300;
        for (const QPoint& b : Inkoust(o, o.img.rect()).Body) {
            const QPointF p = o.Plan(b.x() + 0.5, b.y() + 0.5);
            const double dx = p.x() - ax, dy = p.y() - ay;
            const double u = dx * cs + dy * sn, v = -dx * sn + dy * cs;
            x1 = std::min(x1, u), x2 = std::max(x2, u), y1 = std::min(y1, v), y2 = std::max(y2, v);
        }
        ASSERT_LT(x1, x2) << "no text drawn";
        const double pad = t.Odsazeni(), tol = 2 / kPixelu;
        // inside the box less its padding
        EXPECT_GE(x1, pad - tol);
        EXPECT_LE(x2, t.MaxSirka - pad + tol);
        EXPECT_LE(y2, -pad + tol);
        EXPECT_GE(y1, -t.MaxVyska + pad - tol);
        // at the side it is aligned to; down, a line reaches below its ink
        // by the font's descent and the line spacing
        if (c.zx == 2) {
            EXPECT_NEAR(x2, t.MaxSirka - pad, 3 * tol);
        } else if (c.zx == 1) {
            EXPECT_NEAR((x1 + x2) / 2, t.MaxSirka / 2, 3 * tol);
        }
        if (c.zy == 1) {
            EXPECT_NEAR(y1, -t.MaxVyska + pad, 0.4 * t.Velikost);
        } else if (c.zy == 2) {
            EXPECT_NEAR((y1 + y2) / 2, -t.MaxVyska / 2, 0.3 * t.Velikost);
        }
    }
}
