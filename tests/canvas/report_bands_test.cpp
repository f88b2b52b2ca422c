// The report layer: bands laid out on pages with the header repeated on
// every page and the footer's page numbers, bands kept with the next one,
// and the pages written as PDF whose texts stay texts.
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "canvas/report_bands.h"

namespace {

tSestava Sestava(int radku) {
    tSestava s;
    s.Nazev = QStringLiteral("Zkouška");
    tPasSestavy titul;
    titul.Vyska = 20;
    titul.Text(0, 0, 165, 10, QString::fromUtf8("Přehled výsadeb"), 1, true);
    s.Titul.push_back(titul);
    s.Zahlavi.Vyska = 10;
    s.Zahlavi.Text(0, 2, 50, 6, QString::fromUtf8("Název"));
    s.Paticka.Vyska = 7;
    s.Paticka.Text(100, 1, 65, 5, QStringLiteral("Strana [Strana] z [Stran]"), 2);
    for (int i = 0; i < radku; ++i) {
        tPasSestavy r;
        r.Vyska = 10;
        r.Text(0, 1, 100, 6, QStringLiteral("Řádek %1").arg(i + 1));
        s.Telo.push_back(r);
    }
    return s;
}

TEST(ReportBands, BandsFillPagesUnderTheRepeatedHeader) {
    // 297 - 10 - 15 - 7 = 265 mm for bands: the first page takes the title,
    // the header and 23 rows, the next ones the header and 25 rows.
    const tSestava s = Sestava(60);
    const auto stranky = s.Stranky();
    ASSERT_EQ(stranky.size(), 3u);
    EXPECT_EQ(stranky[0].size(), 1u + 1u + 23u);
    EXPECT_EQ(stranky[1].size(), 1u + 25u);
    EXPECT_EQ(stranky[2].size(), 1u + 12u);
    EXPECT_EQ(stranky[1][0].Pas, &s.Zahlavi);
    EXPECT_EQ(stranky[1][0].Y, s.OkrajNahoreMm);
    const QStringList t = s.TextyStranky(2);
    EXPECT_TRUE(t.contains(QString::fromUtf8("Řádek 60")));
    EXPECT_TRUE(t.contains(QStringLiteral("Strana 3 z 3")));
    EXPECT_EQ(s.PocetStranek(), 3);
}

TEST(ReportBands, ABandKeptWithTheNextMovesToTheNextPageWithIt) {
    tSestava s = Sestava(23);
    tPasSestavy skupina;
    skupina.Vyska = 8;
    skupina.DrzetSDalsim = true;
    skupina.Text(0, 0, 100, 8, QStringLiteral("Skupina"));
    s.Telo.insert(s.Telo.begin() + 22, skupina);  // 8 mm would fit, its row would not
    const auto stranky = s.Stranky();
    ASSERT_EQ(stranky.size(), 2u);
    EXPECT_EQ(stranky[1][1].Pas->Prvky[0].Text, QStringLiteral("Skupina"));
    // an empty report still has its page
    EXPECT_EQ(tSestava().PocetStranek(), 1);
}

TEST(ReportBands, APageDrawsItsTextsAndThePdfKeepsThem) {
    const tSestava s = Sestava(30);
    QImage obraz(210 * 2, 297 * 2, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        QPainter p(&obraz);
        s.KresliStranku(p, 0, 2);
    }
    int tmavych = 0;
    for (int y = 20; y < 40; ++y)  // the title band, 10 to 20 mm from the top
        for (int x = 0; x < obraz.width(); ++x) tmavych += qGray(obraz.pixel(x, y)) < 128;
    EXPECT_GT(tmavych, 50);
    QTemporaryDir d;
    const QString pdf = d.filePath(QStringLiteral("sestava.pdf"));
    s.UlozPdf(pdf);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is needed to read the PDF back";
    QProcess p;
    p.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(t.contains(QString::fromUtf8("Přehled výsadeb"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Řádek 30"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Strana 2 z 2"))) << t.toStdString();
    EXPECT_EQ(t.count(QLatin1Char('\f')), 2);
}

}  // namespace
