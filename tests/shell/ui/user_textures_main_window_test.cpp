// A user's own texture from the menu to another computer: "Vlastní
// textury..." of the real main window opens the material dialog in its
// management mode; a picture added there through the user texture dialog
// (its file chosen in the open dialog) is stored in the user texture folder,
// written to "Textury2.dat" and registered in the catalogue; a paved area
// showing it is saved with the textures embedded; opened with another data
// folder where neither the picture nor the list exist, the project brings
// the texture with its picture, registered for that project.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "canvas/material.h"
#include "canvas/texture_catalogue.h"
#include "canvas/ui/material_chooser.h"
#include "canvas/ui/user_texture_dialog.h"
#include "canvas/user_textures.h"
#include "core/byte_utils.h"
#include "elements/built/paved_area.h"
#include "shell/ui/project_window_manager.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"

namespace {
/// The user textures of the program, as the start-up installs them.
class tTexturyTestu final : public iTexturyProjektu {
public:
    const tDefiniceVlastnichTextur* ProgramoveTextury() override { return ProgramoveVlastniTextury(); }
    void DoplnDoTextur(const tDefiniceVlastnichTextur& aVlastni) override { aVlastni.DoplnDoTextur(); }
};

/// Answers the modal windows that come up in turn, each once, by class.
class tPruvodce : public QObject {
public:
    explicit tPruvodce(std::vector<std::pair<QString, std::function<void(QWidget*)>>> aKroky)
        : fKroky(std::move(aKroky)) {
        fCasovac.setInterval(10);
        connect(&fCasovac, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || fHotovo >= fKroky.size() || w == fPosledni) return;
            if (QString::fromLatin1(w->metaObject()->className()) != fKroky[fHotovo].first) return;
            fPosledni = w;
            auto krok = fKroky[fHotovo++].second;
            // run outside the timer: the step may open a nested modal window
            QTimer::singleShot(0, w, [w, krok] { krok(w); });
        });
        fCasovac.start();
    }
    size_t fHotovo = 0;

private:
    std::vector<std::pair<QString, std::function<void(QWidget*)>>> fKroky;
    QWidget* fPosledni = nullptr;
    QTimer fCasovac;
};

QString Obrazek(const QString& soubor) {
    QImage img(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) img.setPixel(x, y, (x / 6 + y / 4) % 2 ? qRgb(120, 110, 100) : qRgb(170, 160, 140));
    EXPECT_TRUE(img.save(soubor));
    return soubor;
}
}  // namespace

class UserTexturesMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        SetSlozkaVlastnichTextur(fDir.filePath("Data1/Textury2"));
        NastavProgramoveVlastniTextury(&fVlastni);
        InstalujTexturyProjektu(&fTextury);
    }
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();
        InstalujTexturyProjektu(&FakeProjekt());
        NastavProgramoveVlastniTextury(nullptr);
        tDefiniceVlastnichTextur().DoplnDoTextur();  // no user textures left in the catalogue
        SetSlozkaVlastnichTextur(QString());
    }
    tDefiniceVlastnichTextur fVlastni;
    tTexturyTestu fTextury;
};

TEST_F(UserTexturesMainWindowTest, AddedInTheDialogSavedWithTheProjectAndReadElsewhere) {
    const QString vybrany = Obrazek(fDir.filePath("Kamenna dlazba.png"));
    QString titulek;
    bool okSkryto = false;
    int kategorii = -1;
    QString vybranaKategorie;
    tPruvodce pruvodce({
        {"TMaterialVyberForm",
         [&](QWidget* w) {
             auto* d = static_cast<TMaterialVyberForm*>(w);
             titulek = d->windowTitle();
             okSkryto = !d->btnOk->isVisible();
             d->MatFrame->aPridat->trigger();
             kategorii = d->MatFrame->eKategorieExt->topLevelItemCount();
             // the new texture's category is selected, its cell current
             auto* vybrana = d->MatFrame->eKategorieExt->currentItem();
             vybranaKategorie = vybrana ? vybrana->text(0) : QString();
             UlozSnimek(*d, "florvane_user_textures_management.png");
             d->btnStorno->click();
         }},
        {"QFileDialog",
         [&](QWidget* w) {
             auto* d = static_cast<QFileDialog*>(w);
             EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Otevření obrázku"));
             // typed into the file name box and confirmed with Enter, as a user does
             auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
             ASSERT_NE(jmeno, nullptr);
             jmeno->setText(vybrany);
             QTest::keyClick(jmeno, Qt::Key_Return);
         }},
        {"TTexturaVlastniForm",
         [&](QWidget* w) {
             auto* d = static_cast<TTexturaVlastniForm*>(w);
             d->eNazev->setText(QString::fromUtf8("Kamenná dlažba"));
             d->eKategorie->setCurrentText(QString::fromUtf8("Dlažba"));
             d->eSirka->setText("0.6");
             d->btnOk->click();
         }},
    });
    A("aVlastniTextury")->trigger();
    EXPECT_EQ(pruvodce.fHotovo, 3u);
    EXPECT_EQ(titulek, QString::fromUtf8("Správa vlastních textur"));
    EXPECT_TRUE(okSkryto);
    EXPECT_EQ(kategorii, 1);
    EXPECT_EQ(vybranaKategorie, QString::fromUtf8("Dlažba"));

    // stored, listed and registered on this computer
    ASSERT_EQ(fVlastni.Count(), 1);
    const tDefiniceVlastniTextury* d = fVlastni.GetItem(0);
    EXPECT_EQ(d->Soubor, "Kamenna dlazba.bmp");
    const QByteArray obrazek = ReadFileBytes(fDir.filePath("Data1/Textury2/Kamenna dlazba.bmp"));
    EXPECT_EQ(d->Uid(), Sha1OfBytes(obrazek));
    tDefiniceVlastnichTextur zeSouboru;
    zeSouboru.Nacti("Textury2.dat");
    ASSERT_EQ(zeSouboru.Count(), 1);
    EXPECT_EQ(zeSouboru.GetItem(0)->Nazev, QString::fromUtf8("Kamenná dlažba"));
    const QByteArray uid = d->Uid();
    const tTextura* t = Textury().DejExtTexturu(uid);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->ID().Umisteni(), 1);

    // a paved area shows it; the project carries its textures
    auto* plocha = new tZpevnenaPlocha(&P());
    plocha->Material->SetTextExt(uid);
    bool ok = false;
    P().PridejPrvek(&P().VsechnyPrvky, plocha, true, ok);
    ASSERT_TRUE(ok);
    P().Vykres.VlastniTexturyUlozit = true;
    const QString soubor = Slozky().Projekty + "zahrada.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;

    // another computer: another data folder without the picture or the list
    tDefiniceVlastnichTextur jinde;
    NastavProgramoveVlastniTextury(&jinde);
    SetSlozkaVlastnichTextur(fDir.filePath("Data2/Textury2"));
    jinde.DoplnDoTextur();
    EXPECT_EQ(Textury().DejExtTexturu(uid), nullptr);
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    tProjekt& r = P();
    ASSERT_EQ(r.VlastniTextury.Count(), 1);
    const tDefiniceVlastniTextury* prinesena = r.VlastniTextury.GetItem(0);
    ASSERT_TRUE(prinesena->Obrazek().has_value());
    EXPECT_EQ(*prinesena->Obrazek(), obrazek);
    EXPECT_EQ(prinesena->Nazev, QString::fromUtf8("Kamenná dlažba"));
    const tTextura* tam = Textury().DejExtTexturu(uid);
    ASSERT_NE(tam, nullptr);
    EXPECT_EQ(tam->ID().Umisteni(), 2);
    ASSERT_NE(const_cast<tTextura*>(tam)->ImageBmp(), nullptr);
    EXPECT_FALSE(tam->ChybaPriNacitani());
    EXPECT_FALSE(QFileInfo::exists(fDir.filePath("Data2/Textury2/Kamenna dlazba.bmp")));
    NastavProgramoveVlastniTextury(&fVlastni);
}
