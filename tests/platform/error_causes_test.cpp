// The causes of failed file operations are Czech: every error number a file
// operation meets has its words, the number Qt keeps only as its text is
// told from that text, and the standard library's failed system calls and
// lack of memory read in Czech too.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <new>
#include <system_error>

#include "platform/error_causes.h"
#include "platform/errors.h"

namespace {

// The failed system calls of the program's files have Czech causes, also
// when they come as the standard library's exceptions ("Resource temporarily
// unavailable", "std::bad_alloc").
TEST(CeskePricinyChyb, TheCauseOfAQtFileIsToldFromItsErrorNumber) {
    for (const int cislo : {ENOSPC, EDQUOT, EACCES, EROFS, EIO, EFBIG, EISDIR, ENOTDIR, EMFILE, ENOMEM, EINVAL})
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
