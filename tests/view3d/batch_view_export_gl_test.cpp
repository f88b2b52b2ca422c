// The batch export of saved views renders every ticked view for every ticked
// month into whole pictures of the chosen size, the months' own ground
// colours in them; a stop asked for part-way ends it between two pictures:
// the pictures before stay whole, none after is made, the month is back. A
// picture whose size is not given is skipped, the others go where asked.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QSpinBox>
#include <QThread>
#include <vector>
#include <QTemporaryDir>

#include "canvas/gl_context.h"
#include "canvas/ui/image_size_dialog.h"
#include "core/work_progress.h"
#include "document/project.h"
#include "support/dialog_test_steps.h"
#include "support/locale_guard.h"
#include "support/progress_window_steps.h"
#include "view3d/saved_views.h"
#include "view3d/ui/batch_view_export.h"
#include "view3d/view3d_scene.h"
#include "view3d/view3d_services.h"
#include "view3d/view_in_layout.h"

using namespace view3d_test;

namespace batch_view_export_gl_test {

constexpr QRgb kNebe = qRgb(0xA8, 0xC8, 0xEE), kLeto = qRgb(0x6E, 0x9E, 0x4A), kZima = qRgb(0xE8, 0xE8, 0xF0);

/// The user's "Přerušit" before the picture aPred (from 1).
class tZastavPred final : public iPrubehPrace {
public:
    explicit tZastavPred(int aPred) : fPred(aPred) {}
    bool Pokracovat(int) override { return ++Hlaseni < fPred; }
    void NastavText(const QString&) override {}
    int Hlaseni = 0;

private:
    int fPred;
};

class BatchViewExport3D : public testing::Test {
protected:
    void SetUp() override {
        if (!fPovrch.Create(QSize(16, 16), Format3D(), nullptr)) GTEST_SKIP() << "no OpenGL context on this display";
        InstalujPrvky3D();
        InstalujSluzby3D(false);
        pr.Vykres.AktMesic = 5, pr.Vykres.AktDen = 15;
        pr.Vykres.PodkladTyp = 0;
        pr.Vykres.PodkladLetoBarvaBgra = 0xFF000000u | kLeto;
        pr.Vykres.PodkladZimaBarvaBgra = 0xFF000000u | kZima;
        pr.Vykres.OblohaTyp = 0;
        pr.Vykres.OblohaBarvaBgra = 0xFF000000u | kNebe;
        for (const char* jmeno : {"Jih", "Sever"}) {
            auto* v = new tPohledPerspektiva(&pr);
            v->Jmeno = QString::fromUtf8(jmeno);
            v->DataPohledu.StredY = -20;
            bool ok = false;
            pr.PridejPrvek(&pr.VsechnyPrvky, v, true, ok);
        }
    }
    void TearDown() override {
        for (uint16_t k : {kKodPohledPerspektiva, kKodPohledAxonometrie, kKodPohledVTisku})
            RegisterElementFactory(k, nullptr);
    }
    /// Both views in the months (none: the current one) into aSlozka, 160 x
    /// 120 PNG pictures; the size is not given for the first aBezVelikosti.
    void Exportuj(const QString& aSlozka, iPrubehPrace* aPrubeh, std::vector<int> aMesice = {1, 7},
                  int aBezVelikosti = 0) {
        THromadnyExportPohleduForm d;
        d.Nastav(&pr);
        for (int i = 0; i < d.ePohledy->count(); ++i) d.ePohledy->item(i)->setCheckState(Qt::Checked);
        for (int m : aMesice) d.eMesic[size_t(m - 1)]->setChecked(true);
        d.ePridatMesic->setChecked(true);
        d.fDialogy.Soubor = [&](QString& s) {
            // the proposed name, in the chosen folder, as PNG
            s = aSlozka + QLatin1Char('/') + QFileInfo(s).fileName() + QStringLiteral(".png");
            return true;
        };
        d.fDialogy.Rozmer = [this, &aBezVelikosti](TRozmerObrazkuForm& r) {
            QThread::msleep(fVDialoguMs);
            if (aBezVelikosti-- > 0) return false;
            r.xSirka->setValue(160);
            r.xVyska->setValue(120);
            return true;
        };
        d.fPrubeh = aPrubeh;
        d.aExportovatExecute();
        EXPECT_EQ(pr.Vykres.AktMesic, 5);
        EXPECT_TRUE(d.pPanelExport->isHidden());
    }
    tProjekt pr;
    tGlOffscreenSurface fPovrch;
    /// The user's time in the size dialog.
    unsigned long fVDialoguMs = 0;
};

bool Blizko(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24 &&
           std::abs(qBlue(a) - qBlue(b)) <= 24;
}

TEST_F(BatchViewExport3D, EveryViewOfEveryMonthIsAWholePictureAndAStopEndsBetweenTwo) {
    const tLocaleGuard cesky{QLocale(QLocale::Czech)};
    const QTemporaryDir vse, zastaveno;
    Exportuj(vse.path(), nullptr);
    const QStringList soubory = QDir(vse.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(soubory.size(), 4) << soubory.join(QLatin1Char(' ')).toStdString();
    for (const QString& jmeno : soubory) {
        const QImage o(vse.filePath(jmeno));
        ASSERT_EQ(o.size(), QSize(160, 120)) << jmeno.toStdString();
        EXPECT_TRUE(Blizko(o.pixel(80, 2), kNebe)) << jmeno.toStdString();
        const bool leden = jmeno.contains(QString::fromUtf8("leden"));
        EXPECT_TRUE(Blizko(o.pixel(80, 117), leden ? kZima : kLeto)) << jmeno.toStdString();
    }
    UlozSnimek(QImage(vse.filePath(soubory.first())), QStringLiteral("florvane_batch_view_export.png"));

    tZastavPred zastav(3);  // "Přerušit" while the second picture is made
    Exportuj(zastaveno.path(), &zastav);
    const QStringList pred = QDir(zastaveno.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(zastav.Hlaseni, 3);
    ASSERT_EQ(pred.size(), 2) << pred.join(QLatin1Char(' ')).toStdString();
    for (const QString& jmeno : pred) EXPECT_EQ(QImage(zastaveno.filePath(jmeno)).size(), QSize(160, 120));
}

// The size of the first picture not given skips it; the folder chosen for
// it holds the others, not the project's folder.
TEST_F(BatchViewExport3D, APictureWithoutItsSizeSkippedKeepsTheChosenFolder) {
    const tLocaleGuard cesky{QLocale(QLocale::Czech)};
    const QTemporaryDir projekt, zvolena;
    pr.NazevSouboru = projekt.filePath(QStringLiteral("zahrada.prj"));
    Exportuj(zvolena.path(), nullptr, {}, 1);
    EXPECT_TRUE(QDir(projekt.path()).entryList(QDir::Files).isEmpty());
    const QStringList soubory = QDir(zvolena.path()).entryList(QDir::Files);
    ASSERT_EQ(soubory.size(), 1);
    EXPECT_EQ(soubory[0], QString::fromUtf8("zahrada - Sever, 05 květen.png"));
    EXPECT_EQ(QImage(zvolena.filePath(soubory[0])).size(), QSize(160, 120));
}

// The user's own stop: the program's window with "Přerušit" shows once the
// batch has gone on for a moment, and its button ends the batch.
TEST_F(BatchViewExport3D, TheProgressWindowsStopEndsTheBatch) {
    const tLocaleGuard cesky{QLocale(QLocale::Czech)};
    const QTemporaryDir slozka;
    fVDialoguMs = 500;  // the window shows at the second picture, however fast they are
    tKlikNaPrerusit klik;
    klik.Spust([](THlaseniOPrubehuForm& f) { UlozSnimek(f, QStringLiteral("florvane_batch_view_export_stop.png")); });
    Exportuj(slozka.path(), nullptr, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_TRUE(klik.Videno);
    const QStringList soubory = QDir(slozka.path()).entryList(QDir::Files);
    EXPECT_LT(soubory.size(), 24);
    for (const QString& jmeno : soubory) EXPECT_EQ(QImage(slozka.filePath(jmeno)).size(), QSize(160, 120));
}

}  // namespace batch_view_export_gl_test
