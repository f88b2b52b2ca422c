// An attached DXF drawing in the axonometric window of the real main
// window: a survey switched on for 3D in its list window shows in its 3D
// colour; switched off there, it is gone; a drawing whose file is missing
// does not keep the other one from showing. The picture is kept for a look.
#include <QDir>
#include <QImage>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "dxf/attached_dxf_drawing.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "geodata/ui/attached_dxf_window.h"
#include "planview/ui/view_3d_window.h"
#include "planview/view_3d.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "view3d/view3d_services.h"
#include "view3d/view_parameters.h"

namespace {

class AttachedDxfAxonometryMainWindow : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujSluzby3D(false);
        InstalujPripojeneDxf();
    }
    void TearDown() override {
        InstalujTovarnuDxf(nullptr);
        tBeziciHlavniOknoTest::TearDown();
    }
    /// A survey grid of lines 2 m apart over 30 x 30 m, one layer, written by our writer.
    QString Zamereni() {
        tDxf d;
        d.CreateStandardValues();
        d.Layers.CreateLayer0();
        for (int i = 0; i <= 15; ++i) {
            for (bool svisle : {false, true}) {
                auto e = std::make_unique<tDxfLine>(&d.Entities, &d);
                const double t = -15 + 2.0 * i;
                e->St = svisle ? tDxfVector{t, -15, 0.2} : tDxfVector{-15, t, 0.2};
                e->En = svisle ? tDxfVector{t, 15, 0.2} : tDxfVector{15, t, 0.2};
                d.Entities.Add(std::move(e));
            }
        }
        const QString s = fDir.filePath(QStringLiteral("zamereni_3d.dxf"));
        d.SaveToFile(s, tDxfVersion::Dxf2004);
        return s;
    }
    void Pripoj(const QString& aSoubor) {
        auto d = std::make_unique<tDxf>();
        d->pFile.Soubor = aSoubor;
        d->pZobrazeni.Zobrazovat3D = true;
        d->pZobrazeni.PotlacitBarvy3D = true;
        d->pZobrazeni.Barva3DBgra = 0xFFE01010u;  // red
        P().PripojeneDXF.Add(std::move(d));
    }
    QObject fCasovace;
};

int CervenychBodu(const QImage& o) {
    int n = 0;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) {
            const QColor c = o.pixelColor(x, y);
            n += c.red() > c.green() + 40 && c.red() > c.blue() + 40;  // red lines, lit, on the green lawn
        }
    return n;
}

TEST_F(AttachedDxfAxonometryMainWindow, ASurveyShowsInTheAxonometryWhileSwitchedOnFor3D) {
    Pripoj(fDir.filePath(QStringLiteral("chybi.dxf")));
    Pripoj(Zamereni());
    A("aNoveOknoAxonometrie")->trigger();
    Obnov();
    auto* okno = dynamic_cast<TZobrazeni3DForm*>(AktivniOkno);
    ASSERT_NE(okno, nullptr);
    tParAxonometrieObj* a = okno->Pohled3D().Axon();
    ASSERT_NE(a, nullptr);
    a->StredX = 0, a->StredY = 0, a->Otoceni = 30;
    okno->resize(1200, 900);
    Obnov();
    const QImage s = okno->Snimek();
    UlozSnimek(s, QStringLiteral("attached_dxf_axonometry.png"));
    const int zapnuto = CervenychBodu(s);
    EXPECT_GT(zapnuto, 2000) << "the grid of 32 lines shows";
    EXPECT_TRUE(dynamic_cast<tDxf*>(P().PripojeneDXF.GetItem(0))->ErrorLoading());

    // Switched off for 3D in the list window of the axonometry's project.
    bool seznam = false;
    PriModalnimDialogu<TPripojeneDxfFrmForm>(
        fCasovace,
        [](TPripojeneDxfFrmForm& w) {
            w.Grid->selectRow(1);
            w.aZobrazit3D->trigger();
            w.aZavrit->trigger();
        },
        seznam);
    A("aPripojenePodkladyDxf")->trigger();
    Obnov();
    ASSERT_TRUE(seznam);
    EXPECT_FALSE(P().PripojeneDXF.GetItem(1)->pZobrazeni.Zobrazovat3D);
    EXPECT_LT(CervenychBodu(okno->Snimek()), zapnuto / 20);
}

}  // namespace
