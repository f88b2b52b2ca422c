// The background photo reader: each queued file is announced in queue
// order with its index and the reader's id, then the end once; a large
// photo comes back shrunk to the tighter limit with its aspect ratio, a small
// one keeps its size; a missing file and a damaged JPEG give no picture and
// the run goes on; a reader that tells nobody still loads everything; an
// empty queue announces only the end.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "plantdb/photo_reader.h"

namespace {

QString Obrazek(const QTemporaryDir& d, const char* jmeno, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    const QString cesta = d.filePath(QString::fromLatin1(jmeno));
    EXPECT_TRUE(img.save(cesta, "PNG"));
    return cesta;
}

}  // namespace

TEST(PhotoReader, AnnouncesEveryPhotoInOrderAndSurvivesMissingAndDamagedFiles) {
    QTemporaryDir d;
    const QString velka = Obrazek(d, "velka.png", 4000, 3000);
    const QString mala = Obrazek(d, "mala.png", 50, 40);
    const QString poskozena = d.filePath(QStringLiteral("poskozena.jpg"));
    {
        QFile f(poskozena);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray b("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11);
        b += QByteArray(300, '\x5A');
        f.write(b);
    }
    int data[4] = {};
    tFotoReader r(true, 7);
    r.PozadovaneRozmery(200, 100, true);
    r.PridejKNacteni(velka, &data[0]);
    r.PridejKNacteni(d.filePath(QStringLiteral("chybi.jpg")), &data[1]);
    r.PridejKNacteni(poskozena, &data[2]);
    r.PridejKNacteni(mala, &data[3]);
    QSignalSpy fotka(&r, &tFotoReader::FotkaNactena);
    QSignalSpy konec(&r, &tFotoReader::FotkyNacteny);
    r.start();
    // (the reader may end before the wait begins, which then waits for a second end)
    ASSERT_TRUE(!konec.isEmpty() || konec.wait(20000));
    ASSERT_EQ(fotka.count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fotka[i][0].toInt(), i);
        EXPECT_EQ(fotka[i][1].toInt(), 7);
        EXPECT_EQ(r.DejDataFotky(i), &data[i]);
    }
    EXPECT_EQ(konec.count(), 1);
    EXPECT_EQ(r.PraveNacteneFoto(), 3);
    const QImage a = r.DejNactenouFotku(0);
    EXPECT_NEAR(a.width(), 133, 1);
    EXPECT_NEAR(a.height(), 100, 1);
    EXPECT_TRUE(r.DejNactenouFotku(1).isNull());
    EXPECT_TRUE(r.DejNactenouFotku(2).isNull());
    EXPECT_EQ(r.DejNactenouFotku(3).size(), QSize(50, 40));
}

TEST(PhotoReader, AnEmptyQueueOnlyEndsAndAReaderTellingNobodyStillLoads) {
    tFotoReader prazdny(true, 1);
    QSignalSpy fotka(&prazdny, &tFotoReader::FotkaNactena);
    QSignalSpy konec(&prazdny, &tFotoReader::FotkyNacteny);
    prazdny.start();
    ASSERT_TRUE(!konec.isEmpty() || konec.wait(5000));
    EXPECT_EQ(fotka.count(), 0);

    QTemporaryDir d;
    tFotoReader tichy(false, 2);
    tichy.PridejKNacteni(Obrazek(d, "a.png", 30, 20), nullptr);
    QSignalSpy ticho(&tichy, &tFotoReader::FotkyNacteny);
    tichy.start();
    ASSERT_TRUE(tichy.wait(5000));
    EXPECT_EQ(ticho.count(), 0);
    EXPECT_EQ(tichy.DejNactenouFotku(0).size(), QSize(30, 20));
}
