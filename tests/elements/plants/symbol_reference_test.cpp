// Rendered previews of one symbol of each kind, compared with reference
// pictures in tests/data/symbols (tolerance 8 per channel for anti-aliasing
// differences): the preview is centred, 0.4 x the smaller side for the crown
// radius, green unless an element has its own colour, and seeded with 0 so
// that it never changes between runs.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "core/random_generator.h"
#include "elements/plants/fractal_symbol.h"
#include "elements/plants/picture_symbol.h"
#include "elements/plants/symbol_library.h"
#include "elements/plants/symbol_services.h"
#include "elements/plants/vector_symbol.h"
#include "support/reference_image.h"
#include "support/fake_plant_services.h"

namespace {
QImage Nahled(tZnacka& z) {
    QImage obr(120, 100, QImage::Format_ARGB32);
    obr.fill(Qt::black);
    const uint32_t seed = RandomSeed();
    z.ZobrazProNahled(&obr, QRect(0, 0, 120, 100), 0xFFFFFF, nullptr);
    EXPECT_EQ(RandomSeed(), seed);
    return obr;
}
}  // namespace

TEST(SymbolPreview, VectorSymbol) {
    tNormalniZnacka z;
    z.ZobrazitStred = true;
    auto k = std::make_unique<tElementKruznice>();
    k->Data = {0, 0, 1};
    z.Elementy.push_back(std::move(k));
    auto c = std::make_unique<tElementCara>();
    c->Body = {{-0.5, -0.5}, {0.5, -0.5}, {0, 0.6}, {-0.5, -0.5}};
    c->CaraBarva = 0xFFFF0000u;
    z.Elementy.push_back(std::move(c));
    auto kr = std::make_unique<tElementKrivka>();
    kr->Body = {{-1, 0}, {-0.5, 1}, {0.5, -1}, {1, 0}};
    kr->CaraBarva = 0xFF0000FFu;
    z.Elementy.push_back(std::move(kr));
    EXPECT_TRUE(MatchesReference(Nahled(z), "symbols/vector_preview.png", 8));
}

TEST(SymbolPreview, FractalSymbol) {
    SetRandomSeed(0);  // the new symbol's scale draws random numbers
    tFraktalniZnacka z;
    EXPECT_TRUE(MatchesReference(Nahled(z), "symbols/fractal_preview.png", 8));
}

TEST(SymbolPreview, PictureSymbol) {
    QTemporaryDir dir;
    FakeZnacky().fSlozka = dir.filePath("Znacky");
    InstalujSluzbyZnacek(&FakeZnacky());
    QImage obr(64, 32, QImage::Format_ARGB32);
    obr.fill(Qt::transparent);
    {
        QPainter p(&obr);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(200, 40, 40));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(16, 0, 32, 32));
        p.setBrush(QColor(40, 40, 200));
        p.drawRect(QRectF(0, 12, 16, 8));
    }
    ASSERT_TRUE(obr.save(dir.filePath("sken.png"), "PNG"));
    tObrazkovaZnacka z;
    z.SetSouborSObrazkem(tZnacky::PrevezmiObrazekDoSlozky(dir.filePath("sken.png")));
    z.SetPolomer(0.25);
    z.SetPovolitOtaceni(false);
    EXPECT_TRUE(MatchesReference(Nahled(z), "symbols/picture_preview.png", 8));
    InstalujSluzbyZnacek(nullptr);
}
