// The material dialog:
// - a mixed material (kind 0) checks no kind; OK leaves it unchanged and
//   records it among the recently used;
// - choosing a category selects its first texture at once; a cell click
//   selects that texture; OK writes the texture, scale and rotation;
// - with the adjustments unchecked OK stores the shifts as 0;
// - 150 typed as the scale gives the step 5, 50 gives -10;
// - a hatch sample sets the colour material's style;
// - a click on a recently used material shows it;
// - in management mode OK is hidden and a double click does nothing;
// - a product's web page opens through the shell only for http and https;
// - the sample frame opens the dialog and reports the change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "canvas/material.h"
#include "canvas/texture_catalogue.h"
#include "canvas/ui/material_chooser.h"
#include "core/palette.h"
#include "support/fake_shell_open.h"
#include "support/fake_user_interaction.h"
#include "support/dialog_test_steps.h"

namespace {
// The fixture isolates two program-wide objects that the dialog reads: the list behind
// PouziteMaterialy() and the catalogue behind Textury(). Each test starts with a fresh recently
// used list and three textures numbered from kPrvni, and TearDown gives the earlier list back.
class MaterialChooser : public testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        FakeShellOpen().Reset();
        // The list is moved out, not copied, so the global object is left in a moved-from state.
        // The assignment of a new list has to follow before anything uses it.
        fPuvodni = std::make_unique<tPouziteMaterialy>(std::move(PouziteMaterialy()));
        PouziteMaterialy() = tPouziteMaterialy();
        // Filling the list up gives the tests entries to pick behind those they record themselves;
        // HatchSamplesAndRecentlyUsed relies on a palette colour at index 1.
        PouziteMaterialy().DoplnNaPocet();
        // three built-in textures in two categories
        auto obrazek = [&](const QString& jmeno, QRgb barva) {
            QImage img(32, 32, QImage::Format_RGB32);
            img.fill(barva);
            const QString f = fSlozka.filePath(jmeno);
            // EXPECT_TRUE and not ASSERT_TRUE: the fatal form returns without a value, which would
            // not compile in a lambda returning the path.
            EXPECT_TRUE(img.save(f, "BMP"));
            return f;
        };
        Textury().Pridej3(kPrvni, obrazek("zula.bmp", qRgb(120, 120, 120)), QString::fromUtf8("Kámen"), QString::fromUtf8("Žula"), 0.5, -1);
        // "Cedr" goes in before "Buk" on purpose. The insertion order differs from the
        // alphabetical one, so a test can tell by which of them the category's cells are sorted.
        Textury().Pridej3(kPrvni + 1, obrazek("cedr.bmp", qRgb(150, 90, 40)), QString::fromUtf8("Dřevo"), "Cedr", 1, -1);
        Textury().Pridej3(kPrvni + 2, obrazek("buk.bmp", qRgb(190, 140, 90)), QString::fromUtf8("Dřevo"), "Buk", 1, -1);
    }
    void TearDown() override {
        // Cleared here, while the folder with the pictures still exists; fSlozka is removed only
        // when the fixture is destroyed, after TearDown.
        Textury().Clear();
        PouziteMaterialy() = std::move(*fPuvodni);
    }
    static constexpr int kPrvni = 1;
    QTemporaryDir fSlozka;
    std::unique_ptr<tPouziteMaterialy> fPuvodni;
};

// Index of the top-level item whose first column equals the text exactly, or -1 when there is
// none. Check the result before passing it to topLevelItem, which gives null for -1.
int Uzel(QTreeWidget* strom, const QString& text) {
    for (int i = 0; i < strom->topLevelItemCount(); ++i)
        if (strom->topLevelItem(i)->text(0) == text) return i;
    return -1;
}
}  // namespace

TEST_F(MaterialChooser, AMixedMaterialStaysUnchangedButIsRecorded) {
    tMaterial m;
    // A rotation other than the default marks this material, so the entry found later in the
    // recently used list is known to come from it and not from the filling.
    m.Natoceni = 33;
    TMaterialVyberForm d;
    d.Nastav(&m);
    d.show();
    EXPECT_FALSE(d.MatFrame->MatBarva->isChecked());
    EXPECT_FALSE(d.MatFrame->MatTextInt->isChecked());
    EXPECT_FALSE(d.MatFrame->MatTextExt->isChecked());
    d.aOKExecute();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(m.Typ, tTypMaterialu::tmNezadany);
    EXPECT_EQ(m.Natoceni, 33);
    EXPECT_EQ(PouziteMaterialy().Dej(0)->Typ, tTypMaterialu::tmNezadany);
    EXPECT_EQ(PouziteMaterialy().Dej(0)->Natoceni, 33);
}

TEST_F(MaterialChooser, ACategorySelectsItsFirstTextureAndOkWritesIt) {
    tMaterial m;
    m.SetBarva(3, 0, 0);
    TMaterialVyberForm d;
    d.Nastav(&m);
    d.show();
    TfrMaterialFrame& f = *d.MatFrame;
    f.MatTextInt->click();
    const int drevo = Uzel(f.eKategorieInt, QString::fromUtf8("Dřevo"));
    ASSERT_GE(drevo, 0);
    f.eKategorieInt->setCurrentItem(f.eKategorieInt->topLevelItem(drevo));
    EXPECT_EQ(f.Prac().Typ, tTypMaterialu::tmTextInt);
    EXPECT_EQ(f.Prac().TextInt, kPrvni + 2);  // "Buk" comes before "Cedr"
    EXPECT_TRUE(f.eTextIntNazev->text().startsWith("Buk"));
    // Cell 1 is the second in alphabetical order, "Cedr", which was added as kPrvni + 1.
    f.VyberTexturu(false, 1);
    EXPECT_EQ(f.Prac().TextInt, kPrvni + 1);
    f.eMeritkoHodnota->setText("150");
    // setText does not emit textEdited, which Qt sends only for the user's typing, so the test
    // emits it by hand.
    Q_EMIT f.eMeritkoHodnota->textEdited("150");
    EXPECT_EQ(f.eMeritko->value(), 5);
    // The test does not set the field to 50 first, so the expected step -10 comes from the
    // signal's argument.
    Q_EMIT f.eMeritkoHodnota->textEdited("50");
    EXPECT_EQ(f.eMeritko->value(), -10);
    f.eNatoceni->setValue(30);
    // A shift other than 0 is needed here: with the slider left at 0, the later check that OK
    // stores 0 would prove nothing.
    f.eOdstin->setValue(40);
    EXPECT_TRUE(f.eUpresneni->isChecked());
    f.eUpresneni->setChecked(false);
    UlozSnimek(d, "florvane_material_chooser.png");
    d.btnOk->click();
    EXPECT_EQ(m.Typ, tTypMaterialu::tmTextInt);
    EXPECT_EQ(m.TextInt, kPrvni + 1);
    EXPECT_EQ(m.Meritko, -10);
    EXPECT_EQ(m.Natoceni, 30);
    EXPECT_EQ(m.Odstin, 0);  // adjustments unchecked
    EXPECT_FALSE(PouziteMaterialy().Dej(0)->JeOdlisny(&m));

    // shown again: the texture's category and cell are selected
    TMaterialVyberForm znovu;
    // The new dialog gets only the stored material, so the category has to be found from its
    // texture number.
    znovu.Nastav(&m);
    EXPECT_EQ(znovu.MatFrame->eKategorieInt->currentItem()->text(0), QString::fromUtf8("Dřevo"));
    EXPECT_TRUE(znovu.MatFrame->MatTextInt->isChecked());
}

TEST_F(MaterialChooser, HatchSamplesAndRecentlyUsed) {
    tMaterial m;
    m.SetBarva(2, 0, 0);
    tMaterial zula;
    zula.SetTextInt(kPrvni);
    // Recorded before the dialog is set up, which puts this texture at index 0 and moves the
    // palette colours to 1 and on.
    PouziteMaterialy().PridejPouzity(&zula);
    TMaterialVyberForm d;
    d.Nastav(&m);
    d.show();
    TfrMaterialFrame& f = *d.MatFrame;
    EXPECT_TRUE(f.PanelBarva->isVisible());
    QTest::mouseClick(f.Sraf[4], Qt::LeftButton);
    EXPECT_EQ(f.Prac().Srafy, 4);
    UlozSnimek(d, "florvane_material_chooser_colours.png");
    f.VyberMinuly(0);
    EXPECT_TRUE(f.MatTextInt->isChecked());
    EXPECT_EQ(f.eKategorieInt->currentItem()->text(0), QString::fromUtf8("Kámen"));
    f.VyberMinuly(1);  // the palette colours follow
    EXPECT_TRUE(f.MatBarva->isChecked());
    // By now the hatch and two recently used materials have been chosen. They changed only the
    // frame's working material, so m still has palette colour 2.
    d.btnStorno->click();
    EXPECT_EQ(m.Barva1Bgra, PaletaBgra[2]);  // cancelled: unchanged
}

TEST_F(MaterialChooser, ManagementModeHidesOkAndIgnoresDoubleClicks) {
    tMaterial m;
    m.SetBarva(7, 0, 0);
    TMaterialVyberForm d;
    d.Nastav(&m);
    // Called after Nastav with a colour material; the mode still switches the frame to MatTextExt
    // and disables the colour choice.
    d.NastavRezim(true);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Správa vlastních textur"));
    EXPECT_FALSE(d.btnOk->isVisible());
    EXPECT_EQ(d.btnStorno->text(), QString::fromUtf8("Zavřít"));
    EXPECT_TRUE(d.MatFrame->MatTextExt->isChecked());
    EXPECT_FALSE(d.MatFrame->MatBarva->isEnabled());
    EXPECT_TRUE(d.MatFrame->PanelTextExt->isVisible());
    // The OK action is run directly, since its button is hidden. It must neither close the dialog
    // nor write to m.
    d.aOKExecute();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(m.Barva1Bgra, PaletaBgra[7]);
}

TEST_F(MaterialChooser, ProductPagesOpenOnlyAsWebLinks) {
    struct tPripad {
        const char* url;
        bool otevrena;
    };
    for (const tPripad& p : {tPripad{"https://www.example.com/dlazba?id=4", true}, tPripad{"http://example.com/x", true},
                             tPripad{"file:///etc/passwd", false}, tPripad{"javascript:alert(1)", false},
                             tPripad{"/home/user/x.html", false}, tPripad{"mailto:a@example.com", false}}) {
        SCOPED_TRACE(p.url);
        FakeShellOpen().Reset();
        FakeUser().Reset();
        // The address belongs to the shared catalogue entry, so it is set before the dialog is
        // filled and replaced in each round.
        Textury().Dej(kPrvni)->SetUrl(QString::fromLatin1(p.url));
        tMaterial m;
        m.SetTextInt(kPrvni);
        TMaterialVyberForm d;
        d.Nastav(&m);
        // The action is enabled for a refused address too; the scheme is judged on triggering,
        // where a refusal gives one warning and opens nothing.
        ASSERT_TRUE(d.MatFrame->aZobrazitWeboveStranky->isEnabled());
        d.MatFrame->aZobrazitWeboveStranky->trigger();
        EXPECT_EQ(FakeShellOpen().fOpened.size(), p.otevrena ? 1 : 0);
        if (p.otevrena) { EXPECT_EQ(FakeShellOpen().fOpened.value(0), QUrl(QString::fromLatin1(p.url))); }
        EXPECT_EQ(FakeUser().fWarnings.size(), p.otevrena ? 0 : 1);
    }
    Textury().Dej(kPrvni)->SetUrl(QString());
    tMaterial bez;
    bez.SetTextInt(kPrvni);
    TMaterialVyberForm d;
    d.Nastav(&bez);
    EXPECT_FALSE(d.MatFrame->aZobrazitWeboveStranky->isEnabled());
}

TEST_F(MaterialChooser, TheSampleFrameOpensTheDialogAndReportsTheChange) {
    tMaterial m;
    m.SetBarva(2, 0, 0);
    TfrMaterialUkazkaFrame f;
    int zmen = 0;
    f.PoZmene = [&] { ++zmen; };
    f.Nastav(&m);
    f.resize(200, 30);
    f.show();
    // Button1's click returns only after the modal dialog closes. The timer must therefore be
    // started first, so that its steps run inside the dialog's own event loop.
    QTimer::singleShot(50, [] {
        auto* d = qobject_cast<TMaterialVyberForm*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->MatFrame->MatTextInt->click();
        // Choosing the category also selects its first texture, so OK has a texture to write.
        d->MatFrame->VyberKategorii(false, 0);
        d->btnOk->click();
    });
    f.Button1->click();
    EXPECT_EQ(zmen, 1);
    EXPECT_EQ(m.Typ, tTypMaterialu::tmTextInt);
    // cancelled: no change reported
    QTimer::singleShot(50, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    f.Button1->click();
    EXPECT_EQ(zmen, 1);
}
