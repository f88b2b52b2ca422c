// The vector shape preview in a real context: the shape is drawn in the
// leaf colour inside the crown and the trunk colour below it on the given
// background, its plant filling the height of the picture; a second preview
// of the same size keeps the off-screen canvas, another size makes a new one.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "canvas/gl_context.h"
#include "core/palette.h"
#include "plantdb/vector_plant_shapes.h"
#include "plantdb/vector_shape_preview.h"
#include "plantdb/ui/enlarged_shape_preview.h"
#include "core/ui/colour_swatch.h"
#include <QTest>
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"
#include "support/vector_shape_fixture.h"

TEST(VectorShapePreview, TheShapeFillsThePlantsOutlineInItsColoursOnTheBackground) {
    tVDFtvar t;
    t.NactiZBajtu(VdfFileBytes(TestovaciTvarVdf(24)), QStringLiteral("STROM.VDF"));
    tTvar koruna;
    koruna.Pocet = 3;
    koruna.x = {30, 100, 40, 0, 0};
    koruna.y = {0, 40, 75, 0, 0};
    const uint8_t listy = 2, kura = 4;  // green, dark red
    tDrevinaVdfNahledDataObj n(&t, koruna, 4.0f, 8.0f, listy, kura);
    QImage obraz(200, 240, QImage::Format_RGB32);
    obraz.fill(Qt::black);
    std::unique_ptr<tGlOffscreenSurface> platno;
    int sirka = 0, vyska = 0;
    {
        QPainter p(&obraz);
        n.ZobrazNahled(p, QRect(0, 0, 200, 240), 0xFFFFFFFFu, platno, sirka, vyska);
    }
    ASSERT_TRUE(platno) << "no OpenGL";
    obraz.save(qEnvironmentVariable("FLORVANE_SCREENSHOTS", QStringLiteral("/tmp")) +
               QStringLiteral("/vector_shape_preview.png"));
    const QRgb zelena = QColor::fromRgb(SwapRedBlue(uint32_t(Paleta[listy])) & 0xFFFFFF).rgb();
    const QRgb hneda = QColor::fromRgb(SwapRedBlue(uint32_t(Paleta[kura])) & 0xFFFFFF).rgb();
    int listu = 0, kury = 0, pozadi = 0, nejvyssi = 240, nejnizsi = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb c = obraz.pixel(x, y) | 0xFF000000u;
            if (c == zelena) {
                ++listu;
                nejvyssi = std::min(nejvyssi, y);
            } else if (c == hneda) {
                ++kury;
                nejnizsi = std::max(nejnizsi, y);
            } else if (c == 0xFFFFFFFFu) {
                ++pozadi;
            }
        }
    EXPECT_GT(listu, 2000);
    EXPECT_GT(kury, 50);
    EXPECT_GT(pozadi, 5000);
    // the picture's top at the plant's height, its crown starting a tenth below
    EXPECT_GT(nejvyssi, 5);
    EXPECT_LT(nejvyssi, 40);
    EXPECT_GE(nejnizsi, 240 - 3);  // the trunk down to the ground
    EXPECT_EQ(obraz.pixel(30, 230) | 0xFF000000u, 0xFFFFFFFFu);  // and narrow
    // the crown's middle is leaves, its corners the background
    EXPECT_EQ(obraz.pixel(100, 60) | 0xFF000000u, zelena);
    EXPECT_EQ(obraz.pixel(2, 2) | 0xFF000000u, 0xFFFFFFFFu);

    tGlOffscreenSurface* prvni = platno.get();
    {
        QPainter p(&obraz);
        n.ZobrazNahled(p, QRect(0, 0, 200, 240), 0xFFFFFFFFu, platno, sirka, vyska);
    }
    EXPECT_EQ(platno.get(), prvni);
    {
        QPainter p(&obraz);
        n.ZobrazNahled(p, QRect(10, 10, 100, 120), 0xFFFFFFFFu, platno, sirka, vyska);
    }
    EXPECT_EQ(sirka, 100);
    EXPECT_EQ(vyska, 120);
}

TEST(VectorShapePreview, TheDeliveredShapesLoadAndDrawInTheirPlantsColours) {
    FakeUser().Reset();
    tVDFtvary tvary;
    tvary.Nacti(BuildBasePath(QStringLiteral("Textury")));
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << qPrintable(FakeUser().fWarnings.join('\n'));
    QImage radek(3 * 200, 260, QImage::Format_RGB32);
    radek.fill(Qt::white);
    std::unique_ptr<tGlOffscreenSurface> platno;
    int sirka = 0, vyska = 0;
    // an oval tree crown down to 70 % of the height, a cone down to 95 %, a mound to the ground
    const tTvar koruny[3] = {{3, {40, 100, 40, 0, 0}, {0, 35, 70, 0, 0}},
                             {2, {5, 100, 0, 0, 0}, {0, 95, 0, 0, 0}},
                             {3, {60, 100, 90, 0, 0}, {0, 50, 100, 0, 0}}};
    const uint8_t listy = 71, kura = 8;
    for (int i = 1; i <= 3; ++i) {
        tVDFtvar* t = tvary.DejTvar(i);
        ASSERT_NE(t, nullptr) << i;
        EXPECT_GT(t->glPocetPolygonu, 0) << i;
        tDrevinaVdfNahledDataObj n(t, koruny[i - 1], i == 3 ? 3.0f : 5.0f, i == 3 ? 2.5f : 8.0f, listy, kura);
        QPainter p(&radek);
        n.ZobrazNahled(p, QRect((i - 1) * 200, 10, 200, 240), 0xFFFFFFFFu, platno, sirka, vyska);
    }
    radek.save(qEnvironmentVariable("FLORVANE_SCREENSHOTS", QStringLiteral("/tmp")) +
               QStringLiteral("/delivered_vector_shapes.png"));
    // each shape puts foliage into its third of the picture
    for (int i = 0; i < 3; ++i) {
        int barevnych = 0;
        for (int y = 10; y < 250; ++y)
            for (int x = i * 200; x < (i + 1) * 200; ++x) barevnych += (radek.pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu;
        EXPECT_GT(barevnych, 3000) << i;
    }
}

TEST(VectorShapePreview, TheEnlargedWindowShowsTheShapeOnTheChosenBackground) {
    tVDFtvar t;
    t.NactiZBajtu(VdfFileBytes(TestovaciTvarVdf(24)), QStringLiteral("STROM.VDF"));
    tTvar koruna;
    koruna.Pocet = 3;
    koruna.x = {30, 100, 40, 0, 0};
    koruna.y = {0, 40, 75, 0, 0};
    TVzhledVelkyForm f;
    f.Nastav(koruna, &t, 4.0f, 8.0f, 2, 4);
    f.Pozadi->SetBarvaBgra(0xFFE0F0FFu);  // a light blue sky
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QImage obraz = f.Nahled->grab().toImage();
    UlozSnimek(f, QStringLiteral("enlarged_shape_preview.png"));
    EXPECT_EQ(obraz.pixelColor(2, 2), QColor(0xE0, 0xF0, 0xFF));
    const QRgb zelena = QColor::fromRgb(SwapRedBlue(uint32_t(Paleta[2])) & 0xFFFFFF).rgb();
    EXPECT_EQ(obraz.pixel(obraz.width() / 2, obraz.height() / 4) | 0xFF000000u, zelena);
    EXPECT_EQ(f.Panel->palette().color(QPalette::Window), QColor(0xE0, 0xF0, 0xFF));
    f.close();
    EXPECT_FALSE(f.GlPlatnoDreviny);
}
