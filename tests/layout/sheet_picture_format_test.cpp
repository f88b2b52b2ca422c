// The picture of a sheet written to the file the user chose: a format the
// program has a writer for makes the picture of the sheet's size; any other
// makes no file and says so in Czech, naming the file and the format.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "canvas/exported_picture.h"
#include "document/project.h"
#include "elements/annotation/annotation_test_support.h"
#include "elements/annotation/free_text.h"
#include "layout/layout_commands.h"
#include "layout/layout_services.h"
#include "layout/print_layout_sheet.h"
#include "support/fake_user_interaction.h"

namespace {

/// The export's dialog answered at once: the file and 40 × 30 pixels, white.
class tDialogObrazku : public iDialogyRozvrzeni {
public:
    bool ObrazekRozvrzeni(tRozvrzeniTisku&, tProjekt&, QString& aSoubor,
                          tExportovanyObrazekInfo& aInfo) const override {
        aSoubor = fSoubor;
        aInfo.SizeX = 40;
        aInfo.SizeY = 30;
        aInfo.Nastaveno = true;
        return true;
    }
    QString fSoubor;
};

TEST(ObrazekListu, AFormatWithoutAWriterMakesNoFileAndSaysWhichFile) {
    InstalujPrvkyRozvrzeni();
    tAnnotationTypes typy;
    tProjekt projekt;
    auto* list = new tRozvrzeniTisku(&projekt);
    list->Sirka = MmNaMm4(40);
    list->Vyska = MmNaMm4(30);
    auto* t = new tVolnyText(&projekt);
    list->Prvky.Add(t, true);
    t->Changed(tTypZmeny::chNovy, 0, 0);
    t->Text = QStringLiteral("Zahrada");
    projekt.Rozvrzeni.Add(list, true);
    QTemporaryDir slozka;
    tDialogObrazku dialog;
    InstalujDialogyRozvrzeni(&dialog);
    struct {
        const char* nazev;
        const char* hlaseni;  // nullptr: the picture is written
    } const pripady[] = {
        {"list.png", nullptr},
        {"list.jpg", nullptr},
        {"list.xyz", "Obrázek ve formátu \"xyz\" nelze zapsat."},
        {"list", "Obrázek ve formátu \"\" nelze zapsat."},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        dialog.fSoubor = slozka.filePath(QString::fromUtf8(c.nazev));
        FakeUser().Reset();
        ExportObrazkuRozvrzeni(projekt, *list);
        if (!c.hlaseni) {
            EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(QImage(dialog.fSoubor).size(), QSize(40, 30));
            continue;
        }
        ASSERT_EQ(FakeUser().fWarnings.size(), 1);
        EXPECT_EQ(FakeUser().fWarnings.last(),
                  QString::fromUtf8("Obrázek se nepodařilo uložit do souboru %1.\n\n%2")
                      .arg(QDir::toNativeSeparators(dialog.fSoubor), QString::fromUtf8(c.hlaseni)));
        EXPECT_FALSE(QFileInfo::exists(dialog.fSoubor));
    }
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList({"list.jpg", "list.png"}))
        << "no temporary file is left";
    InstalujDialogyRozvrzeni(nullptr);
    for (uint16_t k : {kKodRozvrzeniTisku, kKodOblastTiskuVTisku}) RegisterElementFactory(k, nullptr);
}

}  // namespace
