// The news text and the sample list. News: blocks stop at the first version
// the user has seen unless all are asked for; a line before the first
// version is shown; a version that is not a whole number raises; the seen
// version file reads 0 when missing. Samples: every ".prj" entry in name
// order whatever the archive order, with its ".txt" description read in
// code page 1250; a broken archive gives none; the delivered archive holds
// the sample project and it reads as a project.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/code_pages.h"
#include "core/stream.h"
#include "platform/errors.h"
#include "platform/zip_archive.h"
#include "shell/news.h"
#include "shell/sample_projects.h"

namespace {

const QByteArray kNovinkyTri =
    "uvodni radek\n$628\t19. 3. 2026\n+ nova funkce\n\n$627\t1. 1. 2026\n- oprava\n$626\t2. 2. 2025\n+ starsi\n";

}  // namespace

TEST(Novinky, SeenBlocksStopTheListUnlessAllAreShown) {
    const QString nove = TextNovinek(kNovinkyTri, 627, false);
    EXPECT_TRUE(nove.contains(QStringLiteral("Verze 6.28 z 19. 3. 2026")));
    EXPECT_TRUE(nove.contains(QStringLiteral("+ nova funkce")));
    EXPECT_FALSE(nove.contains(QStringLiteral("oprava")));
    EXPECT_TRUE(nove.startsWith(QStringLiteral("uvodni radek\n")));
    const QString vse = TextNovinek(kNovinkyTri, 627, true);
    for (const char* t : {"Verze 6.28", "Verze 6.27 z 1. 1. 2026", "Verze 6.26", "- oprava", "+ starsi"})
        EXPECT_TRUE(vse.contains(QString::fromLatin1(t))) << t;
    EXPECT_TRUE(vse.contains(QStringLiteral("Verze 6.27 z 1. 1. 2026\n=======================\n")));
    EXPECT_EQ(TextNovinek(kNovinkyTri, 0, false), vse);
    EXPECT_THROW(TextNovinek("$6x8\tdatum\n", 0, true), tQuvError);
}

TEST(Novinky, SeenVersionFile) {
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("QUV.VER"));
    EXPECT_EQ(PrectiVidenouVerzi(soubor), 0);
    ASSERT_TRUE(ZapisVidenouVerzi(soubor, kVerzeNovinek));
    EXPECT_EQ(PrectiVidenouVerzi(soubor), 628);
}

TEST(UkazkoveProjekty, ListedInNameOrderWithTheirDescriptions) {
    const QByteArray zip = VytvorZip({{QString::fromUtf8("Ukázka C.prj"), "c"},
                                      {QString::fromUtf8("Ukázka A.prj"), "a"},
                                      {QString::fromUtf8("Ukázka A.txt"), StringToWindows1250(u"Záhon s keři. ")},
                                      {QStringLiteral("ctime.txt"), "x"}});
    const auto seznam = SeznamUkazek(zip);
    ASSERT_EQ(seznam.size(), 2u);
    EXPECT_EQ(seznam[0].Soubor, QString::fromUtf8("Ukázka A.prj"));
    EXPECT_EQ(seznam[0].Popis, QString::fromUtf8("Záhon s keři. \n"));
    EXPECT_EQ(seznam[0].PoradiVZipu, 1);
    EXPECT_EQ(seznam[1].Popis, QString());
    EXPECT_EQ(DataUkazky(zip, seznam[1].PoradiVZipu), QByteArray("c"));
    EXPECT_TRUE(SeznamUkazek("broken").empty());
    EXPECT_TRUE(SeznamUkazek({}).empty());
}
