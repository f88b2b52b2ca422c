// The picture of a 3D view written to its file: whole, or not at all. A
// picture that cannot be written whole (a full disk) leaves the picture of
// that name as it was, and the message names the file in Czech.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <cerrno>

#include "core/atomic_save.h"
#include "platform/errors.h"
#include "view3d/ui/view_picture_export.h"

namespace {

tVysledekExportuObrazku Exportuj(const QString& aSoubor, Qt::GlobalColor aBarva) {
    tZadaniExportuObrazku z;
    z.Soubor = aSoubor;
    z.PtatSoubor = false;
    z.PtatVelikost = false;
    z.Pripona = QFileInfo(aSoubor).suffix();
    tExportovanyObrazekInfo info;
    info.Nastaveno = true;
    info.SizeX = 64;
    info.SizeY = 48;
    return ExportujObrazek3D(nullptr, z, info, [aBarva](QImage& o, bool) { o.fill(aBarva); });
}

TEST(ObrazekPohledu, APictureThatCannotBeWrittenWholeLeavesThePictureOfThatName) {
    QTemporaryDir slozka;
    for (const char* pripona : {"png", "jpg", "bmp"}) {
        SCOPED_TRACE(pripona);
        const QString soubor = slozka.filePath(QStringLiteral("pohled.") + QLatin1String(pripona));
        ASSERT_EQ(Exportuj(soubor, Qt::darkGreen), tVysledekExportuObrazku::Ulozeno);
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray predtim = f.readAll();
        f.close();
        EXPECT_EQ(QImage(soubor).size(), QSize(64, 48));
        if (QLatin1String(pripona) == QLatin1String("png")) {
            EXPECT_EQ(QImageReader(soubor).text(QStringLiteral("Creator")), QStringLiteral("Florvane 6.28"));
        }
        QString hlaseni;
        {
            // the disk is full after the first hundred bytes
            const tSaveFaultScope plnyDisk({tSaveStep::Write, ENOSPC, 100});
            try {
                Exportuj(soubor, Qt::darkRed);
            } catch (const tQuvError& e) {
                hlaseni = e.Message();
            }
        }
        EXPECT_TRUE(hlaseni.contains(QDir::toNativeSeparators(soubor))) << hlaseni.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == predtim) << "the picture of that name as it was";
    }
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files).size(), 3) << "no temporary file is left";
}

}  // namespace
