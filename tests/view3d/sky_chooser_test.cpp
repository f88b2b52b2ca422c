// The sky chooser: the preselected picture is selected and loaded first;
// shown, it loads the thumbnails of all delivered pictures at the size of
// its cells; OK and a double click choose the selected one, a cell past the
// last picture keeps the window open; missing pictures leave empty cells.
#include <gtest/gtest.h>

#include <QTest>

#include "canvas/texture_catalogue.h"
#include "support/test_environment.h"
#include "view3d/sky_dome.h"
#include "view3d/ui/sky_chooser.h"
#include "support/dialog_test_steps.h"

namespace {

class SkyChooser : public testing::Test {
protected:
    void SetUp() override { NastaveniTextur().SlozkaTextur = BuildBasePath(QStringLiteral("Textury/")); }
    void TearDown() override { NastaveniTextur().SlozkaTextur.clear(); }
};

TEST_F(SkyChooser, ThePreselectedPictureIsSelectedAndLoadedFirst) {
    TOblohaVyberForm f;
    f.Nastav(7);
    EXPECT_EQ(f.grObloha->Vybrane % 3, 1);
    EXPECT_EQ(f.grObloha->Vybrane / 3, 2);
    f.PripravFrontu();
    const QList<int> fronta = f.Fronta();
    ASSERT_EQ(fronta.size(), tObloha::PocetSnimkuOblohy);
    EXPECT_EQ(fronta.front(), 7);
    EXPECT_EQ(fronta[1], 0);
    EXPECT_EQ(fronta.count(7), 1);
    EXPECT_EQ(f.VychoziCisloOblohy, -1);
    EXPECT_EQ(f.OblohaNacistSirku, 256);
    EXPECT_EQ(f.OblohaNacistVysku, 64);
}

TEST_F(SkyChooser, ShownItLoadsEveryThumbnailAndOkChoosesTheSelectedOne) {
    TOblohaVyberForm f;
    f.Nastav(4);
    f.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.PocetNahledu() == tObloha::PocetSnimkuOblohy; }, 20000));
    for (int n = 0; n < tObloha::PocetSnimkuOblohy; ++n) EXPECT_EQ(f.Nahled(n).size(), QSize(256, 64)) << n;
    UlozSnimek(f, QStringLiteral("florvane_sky_chooser.png"));
    // a double click on column 2 of row 3 chooses picture 11
    QTest::mouseDClick(f.grObloha, Qt::LeftButton, {}, f.grObloha->Bunka(11).center());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.vyb_CisloOblohy, 11);
}

TEST_F(SkyChooser, OkOutsideThePicturesKeepsTheWindowOpenAndMissingPicturesStayEmpty) {
    NastaveniTextur().SlozkaTextur = QStringLiteral("/nonexistent/");
    TOblohaVyberForm f;
    f.Nastav(-1);
    f.show();
    EXPECT_EQ(f.grObloha->Vybrane, -1);
    f.aOKExecute();
    EXPECT_TRUE(f.isVisible());
    f.grObloha->Vybrane = 31;
    f.aOKExecute();
    EXPECT_TRUE(f.isVisible());
    QTest::qWait(200);
    EXPECT_EQ(f.PocetNahledu(), 0);
    f.grObloha->Vybrane = 29;
    f.aOKExecute();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.vyb_CisloOblohy, 29);
}

}  // namespace
