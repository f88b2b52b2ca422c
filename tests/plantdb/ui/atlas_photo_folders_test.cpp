// The photo folders of the conifer atlas: a typed folder becomes a folder
// path, the bulk change replaces path beginnings regardless of letter case,
// and the list dialog writes back only on OK.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "plantdb/ui/atlas_folder_prefix_change.h"
#include "plantdb/ui/atlas_photo_folder.h"
#include "plantdb/ui/atlas_photo_folders.h"
#include "support/dialog_test_steps.h"

namespace {

// The path functions are checked directly on texts and short lists, and the list dialog is driven
// through its actions, with each dialog it opens answered by a prepared step. The dialog is given
// the address of the caller's list, so the tests can compare that list after OK and after Storno.
// Slozky and Cesty convert between plain paths and the list, which keeps the expected values
// readable.
tAdresareFotek Slozky(std::initializer_list<const char*> aCesty) {
    tAdresareFotek a;
    uint8_t k = 0;
    // Codes count from 0 and the kind is the code plus one, so the second folder has code 1 and
    // kind 2. The differing values let the tests notice if the two are swapped or renumbered.
    for (const char* c : aCesty) a.Polozky.push_back({k, uint8_t(k + 1), QString::fromUtf8(c)}), ++k;
    return a;
}

QStringList Cesty(const tAdresareFotek& a) {
    QStringList s;
    for (const tAdresarFotekObj& o : a.Polozky) s << o.Cesta;
    return s;
}

}  // namespace

TEST(AtlasPhotoFolders, ATypedFolderIsTrimmedAndEndsWithItsDelimiter) {
    // The delimiter follows the typed text: a path with backslashes gets a backslash, the others a
    // slash, and one already there is not doubled. A blank text stays empty and does not become
    // the root "/".
    const struct {
        const char* text;
        const char* cesta;
    } pripady[] = {
        {"  E:\\Atlas  ", "E:\\Atlas\\"}, {"E:\\Atlas\\", "E:\\Atlas\\"}, {" /media/cd/Atlas", "/media/cd/Atlas/"},
        {"/media/cd/", "/media/cd/"},      {"   ", ""},                    {"Atlas", "Atlas/"},
    };
    for (const auto& p : pripady) EXPECT_EQ(CestaSlozkyFotek(QString::fromUtf8(p.text)), QString::fromUtf8(p.cesta)) << p.text;
}

TEST(AtlasPhotoFolders, TheBeginningOfAPathIsItsDriveOrTopFolder) {
    EXPECT_EQ(ZacatekCestyFotek(QStringLiteral("E:\\Atlas\\Foto\\")), QStringLiteral("E:\\"));
    EXPECT_EQ(ZacatekCestyFotek(QStringLiteral("/media/cd/Atlas/")), QStringLiteral("/media/"));
    // A relative path has neither drive nor top folder, so its beginning is empty.
    EXPECT_EQ(ZacatekCestyFotek(QStringLiteral("Atlas")), QString());
    EXPECT_EQ(ZacatekCestyFotek(QString()), QString());
}

TEST(AtlasPhotoFolders, TheBulkChangeReplacesMatchingBeginningsAsTyped) {
    // The new beginning is inserted as typed: without a closing delimiter "F:\\Data" joins the
    // next folder to "F:\\DataAtlas". An empty old beginning matches every path, so the new text
    // is put in front of all three; one that matches nothing leaves the list as it was.
    const struct {
        const char* puvodni;
        const char* novy;
        QStringList cesty;
    } pripady[] = {
        {"e:\\", "F:\\Data\\", {"F:\\Data\\Atlas\\Foto\\", "D:\\Jine\\", "F:\\Data\\X\\"}},
        {"e:\\", "F:\\Data", {"F:\\DataAtlas\\Foto\\", "D:\\Jine\\", "F:\\DataX\\"}},
        {"", "/mnt/", {"/mnt/E:\\Atlas\\Foto\\", "/mnt/D:\\Jine\\", "/mnt/e:\\X\\"}},
        {"G:\\", "H:\\", {"E:\\Atlas\\Foto\\", "D:\\Jine\\", "e:\\X\\"}},
    };
    for (const auto& p : pripady) {
        // The change works in place, so each case needs a fresh list.
        tAdresareFotek a = Slozky({"E:\\Atlas\\Foto\\", "D:\\Jine\\", "e:\\X\\"});
        ZamenZacatkyCest(a, QString::fromUtf8(p.puvodni), QString::fromUtf8(p.novy));
        EXPECT_EQ(Cesty(a), p.cesty) << p.puvodni << " -> " << p.novy;
        EXPECT_EQ(a.Polozky[1].Kod, 1);  // codes and kinds stay
        EXPECT_EQ(a.Polozky[1].Typ, 2);
    }
}

TEST(AtlasPhotoFolders, TheListDialogEditsACopyAndWritesItBackOnOkOnly) {
    // Both passes make the same edits and differ only in the closing action, so any difference in
    // orig comes from OK or Storno.
    for (bool ok : {false, true}) {
        tAdresareFotek orig = Slozky({"E:\\Atlas\\Foto\\", "E:\\Atlas\\Kura\\"});
        TAdresareFotekForm f;
        f.Nastav(&orig);
        ASSERT_EQ(f.Grid->rowCount(), 2);
        EXPECT_EQ(f.Grid->item(1, 0)->text(), QStringLiteral("2"));
        EXPECT_EQ(f.Grid->item(1, 1)->text(), QStringLiteral("E:\\Atlas\\Kura\\"));
        EXPECT_EQ(f.Grid->item(1, 2)->text(), QString::fromUtf8("Větvička"));
        QObject vlastnik;
        bool zmena = false, slozka = false;
        // The step must be prepared before the action is triggered, because a modal dialog holds
        // up the trigger until it is closed.
        PriModalnimDialogu<TAdresareFotekZamenaForm>(
            vlastnik,
            [](TAdresareFotekZamenaForm& z) {
                // Both boxes start with the beginning of the selected row's path, here "E:\\" from
                // row 0.
                EXPECT_EQ(z.Puvodni->text(), QStringLiteral("E:\\"));
                EXPECT_EQ(z.Novy->text(), QStringLiteral("E:\\"));
                z.Novy->setText(QStringLiteral("/media/atlas/"));
                z.btnOk->click();
            },
            zmena);
        f.Grid->selectRow(0);
        f.aZmenitSlozky->trigger();
        ASSERT_TRUE(zmena);
        PriModalnimDialogu<TAdresarFotekForm>(
            vlastnik,
            [](TAdresarFotekForm& d) {
                // Row 1 changed too although row 0 was selected: the bulk change covers the whole
                // list. Only the beginning is replaced, so the old backslashes remain behind the
                // new slashes.
                EXPECT_EQ(d.eSlozka->text(), QStringLiteral("/media/atlas/Atlas\\Kura\\"));
                d.eSlozka->setText(QStringLiteral("  /media/atlas/kura  "));
                // The position in the box is the stored kind: 7 is shown as "Kůra" in the grid and
                // ends up in Typ after OK.
                d.eTyp->setCurrentIndex(7);
                d.btnOk->click();
            },
            slozka);
        f.Grid->selectRow(1);
        f.aUpravit->trigger();
        ASSERT_TRUE(slozka);
        EXPECT_EQ(f.Grid->item(1, 1)->text(), QStringLiteral("/media/atlas/kura/"));
        EXPECT_EQ(f.Grid->item(1, 2)->text(), QString::fromUtf8("Kůra"));
        UlozSnimek(f, QStringLiteral("atlas_photo_folders.png"));
        (ok ? f.aOK : f.aStorno)->trigger();
        if (ok) {
            // Row 0 carries only the bulk change, row 1 also the later edit, so both kinds of edit
            // reach the caller's list.
            EXPECT_EQ(Cesty(orig), (QStringList{QStringLiteral("/media/atlas/Atlas\\Foto\\"), QStringLiteral("/media/atlas/kura/")}));
            EXPECT_EQ(orig.Polozky[1].Typ, 7);
        } else {
            EXPECT_EQ(Cesty(orig), (QStringList{QStringLiteral("E:\\Atlas\\Foto\\"), QStringLiteral("E:\\Atlas\\Kura\\")}));
        }
    }
}

TEST(AtlasPhotoFolders, AnEmptyListShowsTheHeaderAndItsCommandsDoNothing) {
    tAdresareFotek orig;
    TAdresareFotekForm f;
    f.Nastav(&orig);
    EXPECT_EQ(f.Grid->rowCount(), 0);
    QObject vlastnik;
    bool videno = false;
    // Any dialog at all would count here, so videno must stay false through both commands.
    PriModalnimDialogu<QDialog>(vlastnik, [](QDialog&) {}, videno);
    f.aUpravit->trigger();
    f.aZmenitSlozky->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(videno);
}
