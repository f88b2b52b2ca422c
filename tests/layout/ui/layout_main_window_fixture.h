#pragma once
// The real main window with the print layouts' elements and drawing, and
// the user's ways to a print area in the plan, a new sheet and a print area
// on it.
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QSpinBox>
#include <cmath>
#include <functional>

#include "canvas/ui/image_size_dialog.h"
#include "layout/layout_print_area.h"
#include "layout/layout_services.h"
#include "layout/plan_print_areas.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_dialog_services.h"
#include "layout/ui/layout_properties_dialog.h"
#include "layout/ui/print_area_dialogs.h"
#include "shell/ui/running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

class tRozvrzeniHlavniOknoTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        InstalujPrvkyRozvrzeni();
        InstalujRozvrzeniKresleni(&SluzbaRozvrzeniKresleni());
        tBeziciHlavniOknoTest::SetUp();
        FakeUser().fWarnings.clear();
    }
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();
        InstalujRozvrzeniKresleni(nullptr);
    }
    /// A rectangular print area through its insertion action and dialog.
    tRamec* OblastVPudorysu(const QString& aNazev, double x, double y, double w, double h) {
        bool videno = false;
        QObject vlastnik;
        PriModalnimDialogu<TRamecForm>(
            vlastnik,
            [&](TRamecForm& d) {
                d.eNazev->setText(aNazev);
                d.eSirka->setText(QLocale().toString(w));
                d.eVyska->setText(QLocale().toString(h));
                d.eX->setText(QLocale().toString(x));
                d.eY->setText(QLocale().toString(y));
                UlozSnimek(d, QStringLiteral("plan_print_area_dialog.png"));
                d.OKClick();
            },
            videno);
        A("aPrvekRamecObdelnik")->trigger();
        Obnov();
        EXPECT_TRUE(videno);
        auto* r = dynamic_cast<tRamec*>(P().VsechnyPrvky.LastItem());
        if (r) {
            EXPECT_EQ(r->X, x);
            EXPECT_EQ(r->Y, y);
        }
        return r;
    }
    /// A print area on the sheet through its action and dialog.
    tOblastTiskuVTisku* OblastNaListu(int aIndexRamce, double aMeritko) {
        bool videno = false;
        QObject vlastnik;
        PriModalnimDialogu<TOblastTiskuForm>(
            vlastnik,
            [&](TOblastTiskuForm& d) {
                d.eRamec->setCurrentIndex(aIndexRamce);
                d.eTypMeritka[0]->setChecked(true);
                d.eMeritko->setText(QLocale().toString(aMeritko));
                d.eRamecek->setCheckState(Qt::Checked);
                d.OKClick();
            },
            videno);
        A("aRTPridatOblastTisku")->trigger();
        Obnov();
        EXPECT_TRUE(videno);
        return dynamic_cast<tOblastTiskuVTisku*>(V().Prvky->LastItem());
    }
    /// A new sheet of the layout dialog's defaults through "aRTNove", shown in the window.
    tRozvrzeniTisku* NovyList() {
        bool videno = false;
        QObject vlastnik;
        PriModalnimDialogu<TRozvrzeniTiskuForm>(
            vlastnik, [](TRozvrzeniTiskuForm& d) { d.OKClick(); }, videno);
        A("aRTNove")->trigger();
        Obnov();
        EXPECT_TRUE(videno);
        return videno && V().JeRozvrzeni() ? V().Prvky->RozvrzeniTisku() : nullptr;
    }
    /// The sheet's picture through "aExportObrazku" at aDpi into aSoubor, the
    /// user agreeing to replace a file of that name; aSpust triggers the
    /// action (a test may time it).
    void ObrazekListu(
        const QString& aSoubor, const QString& aDpi,
        const std::function<void(QAction&)>& aSpust = [](QAction& a) { a.trigger(); }) {
        tDialogyExportuObrazku& odpovedi = tDialogyRozvrzeniUi::OdpovediObrazku();
        bool videno = false;
        odpovedi.Soubor = [&](QString& s) {
            videno = true;
            s = aSoubor;
            return true;
        };
        // the size dialog proposes the sheet at 200 dpi
        const double k = aDpi.toDouble() / 200;
        odpovedi.Rozmer = [k](TRozmerObrazkuForm& d) {
            const int w = int(std::lround(d.xSirka->value() * k)), h = int(std::lround(d.xVyska->value() * k));
            d.show();
            d.xSirka->setValue(w);
            d.xVyska->setValue(h);
            d.hide();
            return true;
        };
        if (QFileInfo::exists(aSoubor)) FakeUser().fAnswers.push_back(1);  // overwrite it
        aSpust(*A("aExportObrazku"));
        Obnov();
        odpovedi = {};
        EXPECT_TRUE(videno);
    }
    /// Inserts an element through its action, accepting whatever dialog it opens.
    tObjektQv* Vloz(const char* aAkce) {
        tZaviracDialogu zavirac(true);
        A(aAkce)->trigger();
        Obnov();
        return V().Prvky->LastItem();
    }
};
