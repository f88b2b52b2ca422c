// The picture of a sheet exported from the real main window: it shows the
// print area's drawing underlay even when the print area was selected (the
// export unselects the window first, as printing does), and a picture that
// cannot be written whole (a full disk) leaves the picture of that name as
// it was, the user told why in Czech.
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <cerrno>

#include "core/atomic_save.h"
#include "document/project_drawing.h"
#include "dxf/attached_dxf_drawing.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "layout_main_window_fixture.h"
#include "support/file_bytes.h"

namespace {

/// The program's drawing of the attached drawings (start-up installs it).
class tPodkladyDxfObrazku final : public iPodkladyKresleni {
public:
    void ZobrazDxf(tPlatno& Kde, tDxfList& Dxf, bool Popredi, tPreruseniKresleni* Preruseni,
                   bool& Prerusil) const override {
        ZobrazPripojeneDxf(Kde, Dxf, Popredi, Preruseni, Prerusil);
    }
};

class SheetPictureExport : public tRozvrzeniHlavniOknoTest {
protected:
    void SetUp() override {
        tRozvrzeniHlavniOknoTest::SetUp();
        InstalujPodkladyKresleni(&fKresleni);
        FakeUser().Reset();
    }
    void TearDown() override {
        InstalujPodkladyKresleni(nullptr);
        tRozvrzeniHlavniOknoTest::TearDown();
    }
    /// A sheet in its window with a print area of the plan's 10 x 10 m at
    /// 1:100; nothing selected.
    tOblastTiskuVTisku* ListSOblasti() {
        Kruh(5, 5, 2);
        if (!OblastVPudorysu(QStringLiteral("Zahrada"), 0, 10, 10, 10) || !NovyList()) return nullptr;
        tOblastTiskuVTisku* oblast = OblastNaListu(0, 100);
        P().Deselect(&V());
        return oblast;
    }
    /// A drawing underlay of one red line across the print area (y = 3 m).
    void PripojDxf() {
        tDxf d;
        d.CreateStandardValues();
        auto e = std::make_unique<tDxfLine>(&d.Entities, &d);
        e->St = {1000, 2003, 0};
        e->En = {1010, 2003, 0};
        d.Entities.Add(std::move(e));
        const QString soubor = fSlozka.filePath(QStringLiteral("podklad.dxf"));
        d.SaveToFile(soubor, tDxfVersion::Dxf2004);
        auto podklad = std::make_unique<tDxf>();
        podklad->pFile.Soubor = soubor;
        podklad->pZobrazeni.PosunX = 1000;
        podklad->pZobrazeni.PosunY = 2000;
        podklad->pZobrazeni.PotlacitBarvy2D = true;
        podklad->pZobrazeni.Barva2DBgra = 0xFFFF0000u;
        podklad->pZobrazeni.MinTloustkaCary2D = 8;
        P().PripojeneDXF.Add(std::move(podklad));
        P().PripojeneDXF.PovolitZobrazeni = true;
    }
    void Exportuj(const QString& aSoubor) { ObrazekListu(aSoubor, QStringLiteral("100")); }
    QImage Obrazek(const QString& aNazev) {
        const QString soubor = fSlozka.filePath(aNazev);
        Exportuj(soubor);
        return QImage(soubor).convertToFormat(QImage::Format_RGB32);
    }

    tPodkladyDxfObrazku fKresleni;
    QTemporaryDir fSlozka;
};

TEST_F(SheetPictureExport, ASelectedPrintAreaIsExportedWithItsDrawingUnderlay) {
    tOblastTiskuVTisku* oblast = ListSOblasti();
    ASSERT_NE(oblast, nullptr);
    const QImage bez = Obrazek(QStringLiteral("bez_podkladu.png"));
    PripojDxf();
    const QImage s = Obrazek(QStringLiteral("s_podkladem.png"));
    ASSERT_FALSE(s.isNull());
    ASSERT_EQ(s.size(), bez.size());
    ASSERT_NE(s, bez) << "the underlay draws in the picture";

    P().Select(oblast, &V(), true);
    ASSERT_TRUE(oblast->Sel);
    const QImage vybrana = Obrazek(QStringLiteral("vybrana_oblast.png"));
    EXPECT_EQ(vybrana, s) << "the picture of the selected print area shows its underlay as the unselected one";
    EXPECT_EQ(P().Vyber.Count(), 0);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
}

TEST_F(SheetPictureExport, APictureThatCannotBeWrittenWholeLeavesThePictureOfThatName) {
    ASSERT_NE(ListSOblasti(), nullptr);
    const QString soubor = fSlozka.filePath(QStringLiteral("list.png"));
    const QByteArray stary = "the picture exported last week";
    ASSERT_TRUE(WriteFileBytes(soubor, stary));
    {
        // the disk is full after the first kilobyte
        const tSaveFaultScope plnyDisk({tSaveStep::Write, ENOSPC, 1024});
        Exportuj(soubor);
    }
    EXPECT_TRUE(ReadFileBytes(soubor) == stary) << "the picture of that name as it was";
    EXPECT_EQ(QDir(fSlozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("list.png")});
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    const QString hlaseni = FakeUser().fWarnings.front();
    EXPECT_TRUE(hlaseni.contains(QDir::toNativeSeparators(soubor))) << hlaseni.toStdString();
    EXPECT_TRUE(hlaseni.contains(QString::fromUtf8("nelze uložit"))) << hlaseni.toStdString();
    EXPECT_TRUE(hlaseni.contains(QString::fromUtf8("Původní soubor zůstal beze změny"))) << hlaseni.toStdString();
}

}  // namespace
