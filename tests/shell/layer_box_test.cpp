// The layer box: item texts carry flags and marking behind character 1 and
// read back the same; a text without the tail is a visible, unlocked,
// awake, unmarked layer; the list's rows and width stay within their
// limits; a change sends 1114 unless the program fills the box, and closing
// the list on the layer it opened with sends 1115; the GPS read-out's
// accuracy colours switch at 5, 10 and 15 m inclusive.
#include "shell/ui/layer_box.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>

#include "shell/gps_readout.h"
#include "shell/layer_box_items.h"

TEST(LayerBoxItems, TailRoundTrip) {
    tPolozkaVrstvy v{QStringLiteral("Stromy"), false, true, true, 0x0A};
    const QString t = SlozPolozkuVrstvy(v);
    EXPECT_EQ(t, QStringLiteral("Stromy") + QChar(1) + QChar(2) + QChar(1) + QChar(1) + QStringLiteral("0A"));
    const tPolozkaVrstvy z = RozeberPolozkuVrstvy(t);
    EXPECT_EQ(z.Jmeno, v.Jmeno);
    EXPECT_FALSE(z.Viditelna);
    EXPECT_TRUE(z.Zamcena);
    EXPECT_TRUE(z.Uspana);
    EXPECT_EQ(z.Odliseni, 0x0A);
    EXPECT_TRUE(SlozPolozkuVrstvy(tPolozkaVrstvy{QStringLiteral("x")}).endsWith(QStringLiteral("FF")));
}

TEST(LayerBoxItems, TextWithoutTailIsAllName) {
    for (const QString& t : {QStringLiteral("Cesty"), QStringLiteral("Cesty") + QChar(1) +
                                                          QStringLiteral("\x02\x02\x02"
                                                                         "F")}) {
        const tPolozkaVrstvy v = RozeberPolozkuVrstvy(t);
        EXPECT_EQ(v.Jmeno, t);
        EXPECT_TRUE(v.Viditelna);
        EXPECT_FALSE(v.Zamcena);
        EXPECT_FALSE(v.Uspana);
        EXPECT_EQ(v.Odliseni, 255);
    }
}

TEST(LayerBoxItems, ListRowsAndWidth) {
    EXPECT_EQ(PocetRadkuSeznamuVrstev(400, 300, 20), 15);    // a short screen
    EXPECT_EQ(PocetRadkuSeznamuVrstev(10000, 30, 18), 200);  // a tall one
    EXPECT_EQ(PocetRadkuSeznamuVrstev(1000, 98, 20), 45);
    tSirkaSeznamuVrstev s;
    s.NejsirsiJmeno = 100;
    s.VyskaPolozky = 18;
    s.SirkaObrazku = 16;
    s.SirkaBoxu = 80;
    s.SirkaPracovniPlochy = 1920;
    EXPECT_EQ(SirkaSeznamuVrstev(s), 100 + 12 + 2 * 19);
    s.Odliseni = true;
    s.Posuvnik = true;
    s.SirkaPosuvniku = 15;
    EXPECT_EQ(SirkaSeznamuVrstev(s), 100 + 12 + 18 + 15 + 2 * 19);
    s.NejsirsiJmeno = 5000;
    EXPECT_EQ(SirkaSeznamuVrstev(s), 960);
    s.NejsirsiJmeno = 0;
    s.SirkaBoxu = 300;
    EXPECT_EQ(SirkaSeznamuVrstev(s), 300);
}

TEST(LayerBox, ChangeAndConfirmation) {
    tVrstvyComboBox box;
    int zmeny = 0, potvrzeni = 0;
    QObject::connect(&box, &tVrstvyComboBox::VrstvaZmenena, [&] { ++zmeny; });
    QObject::connect(&box, &tVrstvyComboBox::VrstvaPotvrzena, [&] { ++potvrzeni; });
    box.VrstvaProgramove = true;
    box.addItem(SlozPolozkuVrstvy({QStringLiteral("Nula")}), 0);
    box.addItem(SlozPolozkuVrstvy({QStringLiteral("Stromy"), true, false, true, 12}), 7);
    box.setCurrentIndex(0);
    box.VrstvaProgramove = false;
    EXPECT_EQ(zmeny, 0);
    EXPECT_EQ(box.VybranaVrstva(), 0);

    box.showPopup();
    EXPECT_EQ(box.VrstvaPriRozbaleni, 0);
    box.hidePopup();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(potvrzeni, 1);
    EXPECT_EQ(zmeny, 0);

    box.showPopup();
    box.setCurrentIndex(1);
    box.hidePopup();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(zmeny, 1);
    EXPECT_EQ(potvrzeni, 1);
    EXPECT_EQ(box.VybranaVrstva(), 7);
    box.setCurrentIndex(-1);
    EXPECT_EQ(box.VybranaVrstva(), -1);
}

TEST(LayerBox, AsleepLayerDrawnGreyAndMarkingSquare) {
    QImage obraz(200, 20, QImage::Format_ARGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    QPalette pal;
    pal.setColor(QPalette::Base, Qt::white);
    NakresliPolozkuVrstvy(p, obraz.rect(), SlozPolozkuVrstvy({QStringLiteral("MMMM"), true, false, true, 12}), true, 1,
                          pal, false);
    p.end();
    // The third cell holds the marking (palette 12 is red), the name is grey.
    const int bunka = BunkaVrstvy(20, 16);
    EXPECT_EQ(obraz.pixelColor(2 * bunka + 10, 10), QColor(255, 0, 0));
    bool sede = false;
    for (int x = 2 * bunka + 26; x < 200 && !sede; ++x)
        for (int y = 0; y < 20 && !sede; ++y) sede = obraz.pixelColor(x, y) == QColor(128, 128, 128);
    EXPECT_TRUE(sede);
}

TEST(GpsReadout, AccuracyColoursAndText) {
    struct {
        double r;
        QColor c;
    } pripady[] = {{0, QColor(0, 255, 0)},    {5, QColor(0, 255, 0)},    {5.01, QColor(255, 255, 0)},
                   {10, QColor(255, 255, 0)}, {15, QColor(255, 165, 0)}, {15.01, QColor(255, 0, 0)}};
    for (const auto& p : pripady) EXPECT_EQ(BarvaPresnostiGps(p.r), p.c) << p.r;
    EXPECT_EQ(TextPresnostiGps(3.26), QStringLiteral("± 3.3 m"));
}
