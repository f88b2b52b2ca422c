// The image viewer: a small picture opens at 100 %, a large one at the zoom
// that fits the screen; the numeric + and - and the wheel zoom in steps that
// stop at 1 % and 300 %; the caption names the picture's size and the zoom;
// a file that cannot be read warns, saying why in Czech (missing, cut short,
// of no known format), and shows the program's icon; Esc closes the viewer
// and the window it was opened for.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDialog>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "plantdb/ui/image_viewer_form.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"

namespace {

/// A picture of a tree on a lawn, drawn by the test.
QString ObrazekStromu(const QTemporaryDir& d, int w, int h) {
    QImage i(w, h, QImage::Format_RGB32);
    QPainter p(&i);
    p.fillRect(i.rect(), QColor(170, 210, 240));
    p.fillRect(QRect(0, h * 3 / 4, w, h / 4), QColor(90, 160, 70));
    p.fillRect(QRect(w / 2 - w / 40, h / 2, w / 20, h / 4 + 2), QColor(110, 80, 50));
    p.setBrush(QColor(40, 120, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(w / 2, h * 2 / 5), w / 5, h / 4);
    p.end();
    const QString f = d.filePath(QStringLiteral("strom_%1.png").arg(w));
    i.save(f);
    return f;
}

}  // namespace

TEST(ImageViewer, ZoomFitsAndSteps) {
    tLocaleGuard cesky{QLocale(QLocale::Czech, QLocale::Czechia)};
    QTemporaryDir d;
    TProhlizecObrazkuForm v;
    v.Nastav(0, ObrazekStromu(d, 400, 300), QStringLiteral("Lípa - u školy"));
    v.show();
    EXPECT_EQ(v.Meritko, 10000);
    EXPECT_EQ(v.windowTitle(), QString::fromUtf8("Lípa - u školy (400 x 300, 100,0 %)"));
    UlozSnimek(v, QStringLiteral("image_viewer.png"));
    QTest::keyClick(&v, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(v.Meritko, 11765);
    QTest::keyClick(&v, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(v.Meritko, 10000);
    for (int i = 0; i < 40; ++i) QTest::keyClick(&v, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(v.Meritko, 30000);
    for (int i = 0; i < 60; ++i) QTest::keyClick(&v, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(v.Meritko, 100);
    v.close();

    TProhlizecObrazkuForm velky;
    velky.Nastav(0, ObrazekStromu(d, 3800, 3000), QStringLiteral("Dub"));
    velky.show();
    EXPECT_LT(velky.Meritko, 10000);
    EXPECT_GT(velky.Meritko, 100);
    EXPECT_EQ(velky.VelikostObrazku(), QSize(3800, 3000));
}

TEST(ImageViewer, UnreadableFileWarnsAndEscClosesItsOwner) {
    QTemporaryDir d;
    FakeUser().Reset();
    QDialog vlastnik;
    vlastnik.show();
    TProhlizecObrazkuForm v;
    v.Nastav(0, d.filePath(QStringLiteral("chybi.jpg")), QStringLiteral("X"), &vlastnik);
    v.show();
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QStringLiteral("chybi.jpg")));
    EXPECT_FALSE(v.VelikostObrazku().isEmpty());
    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(vlastnik.isVisible());
}

// A picture the viewer cannot read named Qt's English text ("Unable to read
// image data", "Unsupported image format", "File not found").
TEST(ImageViewer, APictureThatCannotBeReadSaysWhyInCzech) {
    QTemporaryDir d;
    QFile cely(ObrazekStromu(d, 64, 48));
    ASSERT_TRUE(cely.open(QIODevice::ReadOnly));
    const QByteArray png = cely.readAll();
    auto zapis = [&](const char* nazev, const QByteArray& obsah) {
        QFile f(d.filePath(QString::fromUtf8(nazev)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    };
    zapis("useknuty.png", png.left(png.size() / 2));
    zapis("text.png", QByteArray("toto není obrázek"));
    struct {
        const char* soubor;
        const char* pricina;
    } const pripady[] = {
        {"useknuty.png", "obrázek je poškozený nebo neúplný"},
        {"text.png", "formát obrázku není podporován"},
        {"chybi.png", "soubor neexistuje"},
    };
    for (const auto& p : pripady) {
        FakeUser().Reset();
        const QString soubor = d.filePath(QString::fromUtf8(p.soubor));
        TProhlizecObrazkuForm v;
        v.Nastav(0, soubor, QStringLiteral("X"));
        v.show();
        ASSERT_EQ(FakeUser().fWarnings.size(), 1) << p.soubor;
        EXPECT_EQ(FakeUser().fWarnings[0].toStdString(), QString::fromUtf8("Obrázek \"%1\" nelze načíst: %2")
                                                             .arg(soubor, QString::fromUtf8(p.pricina))
                                                             .toStdString());
    }
    FakeUser().Reset();
}
