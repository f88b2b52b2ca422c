// The built-in picture catalogue: its 55 entries in their order with their
// categories and heights, each file delivered as a picture with a
// transparent background whose figure fills its height; the 3D picture
// finds its file through the catalogue. Writes a contact sheet of all of
// them (builtin_pictures_contact_sheet.png in the temporary folder).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <set>

#include "elements/built/builtin_pictures.h"
#include "elements/built/standing_picture.h"
#include "support/dialog_test_steps.h"

namespace builtin_pictures_ns {

QString SlozkaTextur() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../Textury/"); }

/// Fills the catalogue from the build tree for the test and empties it after.
struct tNaplnenyKatalog {
    tNaplnenyKatalog() { NaplnVestaveneObrazky(SlozkaTextur()); }
    ~tNaplnenyKatalog() {
        InstalujVestaveneObrazky(nullptr);
        VlozeneObrazky().Clear();
    }
};

}  // namespace builtin_pictures_ns

using namespace builtin_pictures_ns;
using namespace vestavene_obrazky;

TEST(BuiltinPictures, FiftyFiveEntriesInOrderWithCategoriesAndHeights) {
    tNaplnenyKatalog k;
    const tVlozeneObrazky& c = VlozeneObrazky();
    ASSERT_EQ(c.Count(), 55);
    std::set<QString> kategorie;
    for (int i = 0; i < c.Count(); ++i) {
        EXPECT_EQ(c.DejItem(i)->fID, i + 1);
        EXPECT_TRUE(c.DejItem(i)->fNazev.isEmpty());
        kategorie.insert(c.DejItem(i)->fKategorie);
    }
    EXPECT_EQ(kategorie, (std::set<QString>{QString::fromUtf8("Lidé - sedící"), QString::fromUtf8("Lidé - stojící"),
                                            QString::fromUtf8("Zvířata")}));
    EXPECT_TRUE(c.DejItem(2)->fSoubor.endsWith(QStringLiteral("Obrazky/AA_003.png")));
    EXPECT_EQ(c.DejItem(2)->fKategorie, QString::fromUtf8("Lidé - stojící"));
    EXPECT_DOUBLE_EQ(c.DejItem(2)->DoporucenaVelikostM(), 1.7);
    EXPECT_DOUBLE_EQ(c.NajdiPodleIDPolozku(30)->DoporucenaVelikostM(), 0.55);
    EXPECT_EQ(c.NajdiPodleIDPolozku(0), nullptr);
    EXPECT_EQ(c.NajdiPodleIDPolozku(56), nullptr);
    EXPECT_EQ(VestaveneObrazky().NajdiPodleID(29), c.NajdiPodleIDPolozku(29)->fSoubor);
    EXPECT_TRUE(VestaveneObrazky().NajdiPodleID(-1).isEmpty());
}

TEST(BuiltinPictures, EveryFileIsATransparentFigureAndTheContactSheetShowsThemAll) {
    tNaplnenyKatalog k;
    const tVlozeneObrazky& c = VlozeneObrazky();
    constexpr int kSloupcu = 11, kBunka = 170, kPopisek = 34;
    const int radku = (c.Count() + kSloupcu - 1) / kSloupcu;
    QImage list(kSloupcu * kBunka, radku * (kBunka + kPopisek), QImage::Format_RGB32);
    list.fill(QColor(236, 240, 230));
    QPainter p(&list);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < c.Count(); ++i) {
        const tVlozenyObrazek* o = c.DejItem(i);
        SCOPED_TRACE(o->fSoubor.toStdString());
        QImage img(o->fSoubor);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.height(), 512);
        EXPECT_TRUE(img.hasAlphaChannel());
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);  // the background is transparent
        // the figure reaches the top and the bottom rows (its height is the catalogue's)
        const auto radekMa = [&img](int y) {
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 128) return true;
            return false;
        };
        EXPECT_TRUE(radekMa(img.height() - 3) || radekMa(img.height() - 8));
        bool nahore = false;
        for (int y = 0; y < 20 && !nahore; ++y) nahore = radekMa(y);
        EXPECT_TRUE(nahore);
        const int x = (i % kSloupcu) * kBunka, y = (i / kSloupcu) * (kBunka + kPopisek);
        const QSize s = img.size().scaled(kBunka - 16, kBunka - 16, Qt::KeepAspectRatio);
        p.drawImage(QRect(x + (kBunka - s.width()) / 2, y + kBunka - 8 - s.height(), s.width(), s.height()), img);
        p.setPen(Qt::black);
        p.drawText(QRect(x, y + kBunka, kBunka, kPopisek), Qt::AlignCenter,
                   QStringLiteral("%1  %2 m\n%3").arg(o->fID).arg(o->DoporucenaVelikostM()).arg(o->fKategorie));
    }
    p.end();
    UlozSnimek(list, QStringLiteral("builtin_pictures_contact_sheet.png"));
}
