// The saved-views window and the batch export without a 3D window: an empty
// list offers only the new views from the plan; moving the first up or the
// last down does nothing; sorting by name is kept after reopening; the view
// selected when closing is selected when reopening; saving the current
// camera makes a new view at the camera's place; deleting, editing a view,
// taking over the current camera, moving and sorting ask first where they
// should and go into the undo history. The batch export composes its names from the project, the view,
// the month and the age, warns when months would overwrite each other, and
// exports every ticked view for every ticked month, stopping when the file
// name is not given and restoring the month in every case.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "document/element_types.h"
#include "document/project.h"
#include "document/project_undo.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"
#include "support/test_environment.h"
#include "view3d/saved_views.h"
#include "view3d/ui/batch_view_export.h"
#include "canvas/ui/image_size_dialog.h"
#include "view3d/ui/saved_views_window.h"
#include "view3d/view_in_layout.h"

namespace {

class SavedViewsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        InstalujPrvky3D();
        FakeUser().fWarnings.clear();
    }
    void TearDown() override {
        for (uint16_t k : {kKodPohledPerspektiva, kKodPohledAxonometrie, kKodPohledVTisku})
            RegisterElementFactory(k, nullptr);
    }
    template <class T>
    T* Pridej(const char* jmeno) {
        auto* v = new T(&fProjekt);
        v->Jmeno = QString::fromUtf8(jmeno);
        bool ok = false;
        fProjekt.PridejPrvek(&fProjekt.VsechnyPrvky, v, true, ok);
        EXPECT_TRUE(ok);
        return v;
    }
    tProjekt fProjekt;
};

TEST_F(SavedViewsWindow, AnEmptyListOffersOnlyTheNewViewsFromThePlan) {
    TPohledyForm d;
    d.Nastav(&fProjekt, nullptr, tTypOkna::toPudorys);
    EXPECT_EQ(d.Grid->rowCount(), 1);
    EXPECT_EQ(d.Grid->horizontalHeaderItem(2)->text(), QString::fromUtf8("Jméno pohledu"));
    EXPECT_TRUE(d.aNovyPerspektiva->isEnabled());
    EXPECT_TRUE(d.aNovyAxonometrie->isEnabled());
    for (QAction* a : {d.aZobrazit, d.aUpravit, d.aOdstranit, d.aExportovat, d.aHromadnyExport, d.aSeraditAbecedne,
                       d.aPosunoutNahoru, d.aPosunoutDolu, d.aNovyAktualniPerspektiva, d.aNovyAktualniAxonometrie})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(d.aZmenit->isVisible());
    d.aNovyAxonometrie->trigger();
    EXPECT_EQ(d.vyb_Prikaz, 2037u);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(SavedViewsWindow, OrderMovesSortsAndIsKeptWithTheSelection) {
    Pridej<tPohledPerspektiva>("Terasa");
    tUlozenyPohled* b = Pridej<tPohledAxonometrie>("altán");
    Pridej<tPohledPerspektiva>("Branka");
    {
        TPohledyForm d;
        d.Nastav(&fProjekt, nullptr, tTypOkna::toPudorys);
        ASSERT_EQ(d.Grid->rowCount(), 3);
        EXPECT_EQ(d.Grid->item(1, 1)->text(), QStringLiteral("Axon."));
        d.Grid->selectRow(0);
        EXPECT_FALSE(d.aPosunoutNahoru->isEnabled());
        d.aPosunoutNahoru->trigger();  // nothing
        EXPECT_EQ(d.Grid->item(0, 2)->text(), QStringLiteral("Terasa"));
        d.Grid->selectRow(2);
        EXPECT_FALSE(d.aPosunoutDolu->isEnabled());
        d.aPosunExecute(+1);
        EXPECT_EQ(d.Grid->item(2, 2)->text(), QStringLiteral("Branka"));
        d.aSeraditAbecedne->trigger();
        EXPECT_EQ(d.Grid->item(0, 2)->text(), QString::fromUtf8("altán"));
        EXPECT_EQ(d.Grid->item(1, 2)->text(), QStringLiteral("Branka"));
        EXPECT_EQ(d.VybranyPohled()->Jmeno, QStringLiteral("Branka"));  // the selection follows its view
        d.VyberPohled(b);
        d.aZavrit->trigger();
        EXPECT_EQ(d.result(), QDialog::Accepted);  // reordering changed the project
    }
    EXPECT_EQ(fProjekt.LastPohledID, b->IdPrvku());
    TPohledyForm znovu;
    znovu.Nastav(&fProjekt, nullptr, tTypOkna::toPudorys);
    znovu.show();
    EXPECT_EQ(znovu.Grid->item(0, 2)->text(), QString::fromUtf8("altán"));
    EXPECT_EQ(znovu.Grid->item(2, 2)->text(), QStringLiteral("Terasa"));
    EXPECT_EQ(znovu.VybranyPohled(), b);
    znovu.reject();
}

TEST_F(SavedViewsWindow, TheCurrentCameraBecomesANewViewAtItsPlace) {
    TPohledyForm d;
    d.Nastav(&fProjekt, nullptr, tTypOkna::toAxonometrie);
    tParAxonometrie0Obj a;
    a.StredX = 5, a.StredY = 2, a.Otoceni = 30;
    a.SetNadhled(40);
    d.NastavAktAxon(a);
    EXPECT_FALSE(d.aZmenit->isEnabled());  // no view selected
    d.aNovyAktualniAxonometrie->trigger();
    auto* v = dynamic_cast<tPohledAxonometrie*>(d.vyb_NovyPrvek.get());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->DataPohledu.StredX, 5);
    // the element's position projects back onto the camera's centre
    v->Changed(tTypZmeny::chNovy, 0, 0);
    EXPECT_NEAR(v->DataPohledu.StredX, 5, 1e-9);
    EXPECT_NEAR(v->DataPohledu.StredY, 2, 1e-9);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(SavedViewsWindow, DeletingAsksAndKeepsAnUndoStep) {
    Pridej<tPohledPerspektiva>("Terasa");
    TPohledyForm d;
    d.Nastav(&fProjekt, nullptr, tTypOkna::toPudorys);
    d.Grid->selectRow(0);
    FakeUser().fAnswers = {0};  // No
    d.aOdstranit->trigger();
    EXPECT_EQ(SeznamUlozenychPohledu(fProjekt.VsechnyPrvky).size(), 1u);
    FakeUser().fAnswers = {1};  // Yes
    d.aOdstranit->trigger();
    EXPECT_TRUE(SeznamUlozenychPohledu(fProjekt.VsechnyPrvky).empty());
    EXPECT_EQ(d.Grid->rowCount(), 1);
    EXPECT_TRUE(d.Zmenil);
    ASSERT_FALSE(FakeUser().fQuestions.isEmpty());
    EXPECT_EQ(FakeUser().fQuestions.last(), QString::fromUtf8("Opravdu chcete odstranit pohled \"Terasa\"?"));
    fProjekt.UndoProjektu().Undo(fProjekt.StavPudorysu());
    EXPECT_EQ(SeznamUlozenychPohledu(fProjekt.VsechnyPrvky).size(), 1u);
}

// Each change of a view made in the window is one step of the history: the
// edit of its properties (here its name) and the camera taken over from the
// 3D window both come back with undo.
TEST_F(SavedViewsWindow, EditingAViewAndTakingTheCurrentCameraAreUndone) {
    {
        auto* v = Pridej<tPohledPerspektiva>("Terasa");
        v->DataPohledu.StredX = 3;
        v->Changed(tTypZmeny::chVlastnosti, 0, 0);  // the arrow goes to the camera
    }
    const auto pohled = [this] {
        const auto v = SeznamUlozenychPohledu(fProjekt.VsechnyPrvky);
        EXPECT_EQ(v.size(), 1u);
        return v.empty() ? nullptr : dynamic_cast<tPohledPerspektiva*>(v.front());
    };
    const auto zpet = [this] { fProjekt.UndoProjektu().Undo(fProjekt.StavPudorysu()); };
    {
        TPohledyForm d;
        d.Nastav(&fProjekt, nullptr, tTypOkna::toPerspektiva);
        tParPerspektiva0Obj kamera;
        kamera.StredX = 40;
        d.NastavAktPersp(kamera);
        d.Grid->selectRow(0);
        d.fUpravit = [](tUlozenyPohled& v) {
            v.Jmeno = QStringLiteral("Branka");
            return true;
        };
        d.aUpravit->trigger();
        FakeUser().fAnswers = {1};  // Yes
        d.aZmenit->trigger();
    }
    ASSERT_NE(pohled(), nullptr);
    EXPECT_EQ(pohled()->DataPohledu.StredX, 40);
    zpet();
    ASSERT_NE(pohled(), nullptr);
    EXPECT_EQ(pohled()->DataPohledu.StredX, 3);
    EXPECT_EQ(pohled()->Jmeno, QStringLiteral("Branka"));
    zpet();
    ASSERT_NE(pohled(), nullptr);
    EXPECT_EQ(pohled()->Jmeno, QStringLiteral("Terasa"));
}

// Moving a view and sorting by name are steps of the history too: undo
// brings back the order the user had made.
TEST_F(SavedViewsWindow, MovingAndSortingAreUndoneStepByStep) {
    Pridej<tPohledPerspektiva>("Terasa");
    Pridej<tPohledAxonometrie>("Branka");
    Pridej<tPohledPerspektiva>("altán");
    const auto poradi = [this] {
        TPohledyForm d;
        d.Nastav(&fProjekt, nullptr, tTypOkna::toPudorys);
        QStringList s;
        for (const tUlozenyPohled* v : d.SeznamPohledu()) s << v->Jmeno;
        return s.join(QLatin1Char(' '));
    };
    {
        TPohledyForm d;
        d.Nastav(&fProjekt, nullptr, tTypOkna::toPudorys);
        d.Grid->selectRow(0);
        d.aPosunExecute(+1);
        d.aSeraditAbecedneExecute();
        d.GridRowMoved(2, 0);
    }
    EXPECT_EQ(poradi(), QString::fromUtf8("Terasa altán Branka"));
    const auto zpet = [this] { fProjekt.UndoProjektu().Undo(fProjekt.StavPudorysu()); };
    zpet();
    EXPECT_EQ(poradi(), QString::fromUtf8("altán Branka Terasa"));
    zpet();
    EXPECT_EQ(poradi(), QString::fromUtf8("Branka Terasa altán"));
    zpet();
    EXPECT_EQ(poradi(), QString::fromUtf8("Terasa Branka altán"));
}

TEST(BatchViewExport, FileNamesAreComposedFromTheChosenParts) {
    const tLocaleGuard cesky{QLocale(QLocale::Czech)};
    tSlozeniNazvu s;
    s.TextProjekt = QStringLiteral(" zahrada ");
    EXPECT_EQ(SlozNazevSouboru(s, QStringLiteral("Jih"), 3, {}), QStringLiteral("zahrada - Jih"));
    s.NazevMesiceNaZacatku = true;
    EXPECT_EQ(SlozNazevSouboru(s, QStringLiteral("Jih"), 3, {}), QString::fromUtf8("03 březen - zahrada - Jih"));
    s.NazevMesiceNaZacatku = false;
    s.PridatMesic = true;
    s.PridatStari = true;
    s.PridatCisloMesice = false;
    EXPECT_EQ(SlozNazevSouboru(s, QStringLiteral("Jih"), 7, QString::fromUtf8("10 let")),
              QString::fromUtf8("zahrada - Jih, červenec, 10 let"));
    s = {};
    s.TextProjekt.clear();  // a project never saved: the names start with the view
    EXPECT_EQ(SlozNazevSouboru(s, QStringLiteral("Jih"), 7, {}), QStringLiteral("Jih"));
    s.PridatProjekt = s.PridatPohled = false;
    s.PridatMesic = true;
    EXPECT_EQ(SlozNazevSouboru(s, QStringLiteral("Jih"), 12, {}), QString::fromUtf8("12 prosinec"));
}

class BatchExportWindow : public SavedViewsWindow {};

TEST_F(BatchExportWindow, MonthsWarnTheSampleFollowsAndCancellingTheNameStops) {
    const tLocaleGuard cesky{QLocale(QLocale::Czech)};
    Pridej<tPohledPerspektiva>("Jih");
    Pridej<tPohledAxonometrie>("Sever");
    fProjekt.Vykres.AktMesic = 5;
    THromadnyExportPohleduForm d;
    d.Nastav(&fProjekt);
    ASSERT_EQ(d.ePohledy->count(), 2);
    EXPECT_EQ(d.ePohledy->item(1)->text(), QStringLiteral("Sever (Axon)"));
    EXPECT_EQ(d.eUkazka->text(), QStringLiteral("Jih"));
    EXPECT_EQ(d.eAktualniMesic->text(), QString::fromUtf8("Nastavený aktuální měsíc: květen"));
    EXPECT_EQ(d.eMesic[2]->text(), QString::fromUtf8("03 březen"));
    EXPECT_FALSE(d.bExportovat->isEnabled());
    d.eMesic[0]->setChecked(true);
    d.eMesic[1]->setChecked(true);
    EXPECT_FALSE(d.pVarovaniMesice->isHidden());
    d.ePridatMesic->setChecked(true);
    EXPECT_TRUE(d.pVarovaniMesice->isHidden());
    for (int i = 0; i < 2; ++i) d.ePohledy->item(i)->setCheckState(Qt::Checked);
    EXPECT_TRUE(d.bExportovat->isEnabled());
    // the file name asked once and not given: nothing is written, the month is back
    int zeptano = 0;
    d.fDialogy.Soubor = [&](QString&) {
        ++zeptano;
        EXPECT_EQ(fProjekt.Vykres.AktMesic, 1);
        return false;
    };
    d.aExportovatExecute();
    EXPECT_EQ(zeptano, 1);
    EXPECT_EQ(fProjekt.Vykres.AktMesic, 5);
    EXPECT_TRUE(d.pPanelExport->isHidden());
}

}  // namespace
