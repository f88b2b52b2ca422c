// The dialog of placed catalogue products: elements that differ leave the
// product and the switches undetermined (the check boxes grey), confirming
// keeps what each had; a common product is chosen in the sorted list; a
// product without a preview shows the red question mark; Enter in the
// filter goes to the list instead of closing the dialog.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "document/project.h"
#include "dxf/dxf_catalogue.h"
#include "geodata/cadastral_parcel.h"
#include "geodata/ui/catalogue_dxf_element_dialog.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"

namespace {

class CatalogueDxfDialog : public ::testing::Test {
protected:
    void SetUp() override {
        InstalujPrvkyGeodat();
        FakeUser().Reset();
        NaplnKatalogVyrobku(BuildBasePath(QStringLiteral("Textury")));
    }
    // The catalogue is shared by the tests of the program. Emptying it matters here, since one
    // test adds a product of its own that must not reach the next one.
    void TearDown() override { VyprazdniKatalogVyrobku(); }
    tVlozenyPrvekDxf_Velmaro* Prvek(const char* aKod, bool a3D = true) {
        auto* e = new tVlozenyPrvekDxf_Velmaro(&fP);
        e->IdVyrobku = QString::fromLatin1(aKod);
        e->Zobrazit3D = a3D;
        bool ok = false;
        fP.PridejPrvek(&fP.VsechnyPrvky, e, true, ok);
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a pointer.
        EXPECT_TRUE(ok);
        return e;
    }
    tProjekt fP;
};

}  // namespace

TEST_F(CatalogueDxfDialog, DifferentElementsStayUndeterminedAndKeepTheirOwnValues) {
    tVlozenyPrvekDxf_Velmaro* a = Prvek("VH-101");
    // The three elements differ on purpose: b has another 3D switch than a, and c has another
    // product and another area. The print switch is the one value they share.
    tVlozenyPrvekDxf_Velmaro* b = Prvek("VH-101", false);
    tVlozenyPrvekDxf_Velmaro* c = Prvek("VH-402");
    c->DopadovaPlocha = 2;
    tPrvky v;
    for (auto* e : {a, b, c}) v.Add(e, false);
    TVlozenyPrvekDxf_VelmaroForm d;
    d.Nastav(v, nullptr, false);
    // Different products give an empty code and no preview, whereas the shared print switch shows
    // a plain tick.
    EXPECT_EQ(d.VybranyVyrobek(), QString());
    EXPECT_FALSE(d.pNahled->isVisibleTo(&d));
    EXPECT_EQ(d.eZobrazit3D->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(d.eTisknoutVPudorysu->checkState(), Qt::Checked);
    EXPECT_EQ(d.eDopadovaPlocha->currentIndex(), -1);
    // This is the only value the user sets, so OK must write it to all three elements and leave
    // the undetermined ones alone.
    d.eTisknoutVPudorysu->setChecked(false);
    d.OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(a->IdVyrobku, QStringLiteral("VH-101"));
    EXPECT_EQ(c->IdVyrobku, QStringLiteral("VH-402"));
    EXPECT_TRUE(a->Zobrazit3D);
    EXPECT_FALSE(b->Zobrazit3D);
    EXPECT_EQ(a->DopadovaPlocha, 0);
    EXPECT_EQ(c->DopadovaPlocha, 2);
    for (auto* e : {a, b, c}) EXPECT_FALSE(e->TisknoutVPudorysu);
}

TEST_F(CatalogueDxfDialog, ACommonProductIsChosenAndWrittenToEveryElement) {
    tVlozenyPrvekDxf_Velmaro* a = Prvek("VH-520");
    tVlozenyPrvekDxf_Velmaro* b = Prvek("VH-520");
    tPrvky v;
    v.Add(a, false);
    v.Add(b, false);
    TVlozenyPrvekDxf_VelmaroForm d;
    d.Nastav(v, nullptr, false);
    QStringList kody;
    // The code is kept in the user data of the row, so the order is checked on the codes and not
    // on the texts shown.
    for (int i = 0; i < d.eIdVyrobku->count(); ++i) kody << d.eIdVyrobku->item(i)->data(Qt::UserRole).toString();
    QStringList serazene = kody;
    serazene.sort();
    EXPECT_EQ(kody, serazene);
    EXPECT_EQ(d.VybranyVyrobek(), QStringLiteral("VH-520"));
    EXPECT_EQ(d.eZobrazit3D->checkState(), Qt::Checked);
    EXPECT_FALSE(d.aDalsiVyrobek->isEnabled());  // the last of the list
    d.aPredchoziVyrobekExecute();
    // VH-415 comes just before VH-520 in the sorted catalogue. A change of the delivered products
    // between these two codes changes this expectation.
    EXPECT_EQ(d.VybranyVyrobek(), QStringLiteral("VH-415"));
    d.OKClick();
    EXPECT_EQ(a->IdVyrobku, QStringLiteral("VH-415"));
    EXPECT_EQ(b->IdVyrobku, QStringLiteral("VH-415"));
}

TEST_F(CatalogueDxfDialog, AProductWithoutItsPreviewShowsTheQuestionMarkAndEnterGoesToTheList) {
    // a product of the delivered list whose preview picture is missing
    ASSERT_TRUE(DxfHotoveObjekty().NactiRadek(
        QStringLiteral("x\t0\t0\tMM\t\t\tx\t0\t0\tMM\t\tVH-999\tBez obrázku\t\t\t\t\t\t\t\t\t\t\t1\t0\t0"),
        QStringLiteral("Velmaro")));
    tVlozenyPrvekDxf_Velmaro* a = Prvek("VH-999");
    tPrvky v;
    v.Add(a, false);
    TVlozenyPrvekDxf_VelmaroForm d;
    d.Nastav(v, nullptr, false);
    // isVisible is true only once the window itself is shown. The first test leaves its dialog
    // hidden and therefore asks isVisibleTo.
    d.show();
    EXPECT_EQ(d.VybranyVyrobek(), QStringLiteral("VH-999"));
    EXPECT_TRUE(d.pNahled->isVisible());
    EXPECT_EQ(d.pNahled->cursor().shape(), Qt::ArrowCursor);
    const QImage nahled = d.imgNahled->pixmap().toImage();
    int cervenych = 0;
    for (int y = 0; y < nahled.height(); ++y)
        for (int x = 0; x < nahled.width(); ++x) {
            const QColor c = nahled.pixelColor(x, y);
            // The comparison counts as 0 or 1. The limits leave room for the softened edges of the
            // drawn mark, and more than 200 red pixels rule out a stray dot.
            cervenych += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(cervenych, 200);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key is sent straight to the filter, so the test does not need an active window.
    QApplication::sendEvent(d.eFiltr, &enter);
    EXPECT_TRUE(d.isVisible());
    // The dialog's own focusWidget is asked, which gives an answer even when the window is not the
    // active one.
    EXPECT_EQ(d.focusWidget(), d.eIdVyrobku);
}
