// The causes of failed file operations are Czech: every error number a file
// operation meets has its words, the number Qt keeps only as its text is
// told from that text, and a picture that cannot be read says whether it is
// missing, cut short or of no known format (Qt's "Unable to read image
// data", "Unsupported image format", "File not found" never reach a message).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <cerrno>
#include <new>
#include <system_error>

#include "platform/error_causes.h"
#include "platform/errors.h"

namespace {

void Zapis(const QString& aCesta, const QByteArray& aObsah) {
    QFile f(aCesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(aObsah);
}

// A picture that cannot be read told Qt's English text ("Unable to read
// image data", "Unsupported image format", "File not found").
TEST(CeskePricinyChyb, APictureThatCannotBeReadSaysWhyInCzech) {
    QTemporaryDir dir;
    QImage obrazek(64, 64, QImage::Format_RGB32);
    obrazek.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(obrazek.save(&b, "PNG"));
    Zapis(dir.filePath(QStringLiteral("cely.png")), png);
    Zapis(dir.filePath(QStringLiteral("useknuty.png")), png.left(png.size() / 2));
    Zapis(dir.filePath(QStringLiteral("text.png")), QByteArray("toto není obrázek"));
    struct {
        const char* soubor;
        const char* pricina;
    } const pripady[] = {
        {"useknuty.png", "obrázek je poškozený nebo neúplný"},
        {"text.png", "formát obrázku není podporován"},
        {"chybi.png", "soubor neexistuje"},
    };
    {
        QImageReader r(dir.filePath(QStringLiteral("cely.png")));
        ASSERT_FALSE(r.read().isNull());
    }
    for (const auto& p : pripady) {
        QImageReader r(dir.filePath(QString::fromUtf8(p.soubor)));
        EXPECT_TRUE(r.read().isNull()) << p.soubor;
        EXPECT_EQ(PricinaChybyObrazku(r), QString::fromUtf8(p.pricina)) << p.soubor;
    }
}

// The failed system calls of the program's files have Czech causes, also
// when they come as the standard library's exceptions ("Resource temporarily
// unavailable", "std::bad_alloc").
TEST(CeskePricinyChyb, TheCauseOfAQtFileIsToldFromItsErrorNumber) {
    for (const int cislo : {ENOSPC, EDQUOT, EACCES, EROFS, EIO, EFBIG, EISDIR, ENOTDIR, EMFILE, ENOMEM})
        EXPECT_FALSE(PricinaSystemoveChyby(cislo).startsWith(QStringLiteral("chyba systému"))) << cislo;
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("a/b.txt")));
    ASSERT_FALSE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(PricinaChybySouboru(f), QString::fromUtf8("složka neexistuje"));
    EXPECT_EQ(ExceptionMessage(std::system_error(EAGAIN, std::generic_category())),
              QString::fromUtf8("Systém nyní nemá volné prostředky."));
    EXPECT_EQ(ExceptionMessage(std::bad_alloc()), QString::fromUtf8("Nedostatek paměti."));
}

}  // namespace
