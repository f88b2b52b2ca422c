// The user texture dialog:
// - a new texture takes the chosen picture, stores it in the user texture
//   folder under a unique plain name, and fills the definition (height from
//   the picture's proportions, uid = SHA-1 of the stored file);
// - pictures smaller than 8 or larger than 8192 pixels are refused, as are
//   empty fields and the same picture added twice (its stored copy removed);
// - a typed file name that is another texture's picture, or one with a
//   folder in it, is refused and the picture there stays as it was;
// - editing a texture keeps its picture's bytes and so its uid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "canvas/image_object.h"
#include "canvas/ui/user_texture_dialog.h"
#include "canvas/user_textures.h"
#include "core/byte_utils.h"
#include "platform/errors.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/dialog_test_steps.h"

namespace {
class UserTextureDialog : public testing::Test {
protected:
    void SetUp() override {
        SetSlozkaVlastnichTextur(fSlozka.filePath("Textury2"));
        FakeUser().Reset();
    }
    void TearDown() override { SetSlozkaVlastnichTextur(QString()); }

    /// A picture file elsewhere, w x h pixels of a brick-like pattern.
    QString Obrazek(const QString& jmeno, int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.setPixel(x, y, ((y / 8) % 2 ? (x + 8) % 16 : x % 16) < 1 || y % 8 == 0 ? qRgb(200, 200, 190)
                                                                                             : qRgb(160, 60 + (x * 7 + y * 3) % 30, 40));
        const QString f = fJinde.filePath(jmeno);
        EXPECT_TRUE(img.save(f));
        return f;
    }
    /// A new texture through the dialog; the dialog's result.
    int Pridej(const QString& obrazek, const QString& nazev, const QString& sirka, tDefiniceVlastniTextury& d,
               const std::function<void(TTexturaVlastniForm&)>& upravit = {}) {
        TTexturaVlastniForm f(fSeznam);
        f.VyberObrazek = [&] { return obrazek; };
        f.Nastav(&d, true);
        f.show();
        QApplication::processEvents();  // the posted picture selection
        if (f.isVisible()) {
            f.eNazev->setText(nazev);
            f.eKategorie->setCurrentText(QString::fromUtf8("Dlažba"));
            f.eSirka->setText(sirka);
            if (upravit) upravit(f);
            try {
                f.aOkExecute();
            } catch (const tQuvError& e) {
                fChyba = e.Message();
                f.reject();
            }
        }
        return f.result();
    }

    QTemporaryDir fSlozka, fJinde;
    tDefiniceVlastnichTextur fSeznam;
    QString fChyba;
};
}  // namespace

TEST_F(UserTextureDialog, ANewTextureIsStoredInTheFolder) {
    tDefiniceVlastniTextury d;
    ASSERT_EQ(Pridej(Obrazek("Cihla.png", 64, 32), " Cihla ", "2*0.5", d), QDialog::Accepted);
    EXPECT_EQ(d.Soubor, "Cihla.bmp");
    EXPECT_EQ(d.Nazev, "Cihla");
    EXPECT_EQ(d.Kategorie, QString::fromUtf8("Dlažba"));
    EXPECT_DOUBLE_EQ(d.SirkaM, 1.0);
    EXPECT_DOUBLE_EQ(d.VyskaM, 0.5);
    const QByteArray ulozeny = ReadFileBytes(QDir(SlozkaVlastnichTextur()).filePath("Cihla.bmp"));
    EXPECT_TRUE(ulozeny.startsWith("BM"));
    EXPECT_EQ(d.Uid(), Sha1OfBytes(ulozeny));
    EXPECT_EQ(d.AktualniUid(), d.Uid());

    // the next picture of that base name gets a number; the height follows the width
    tDefiniceVlastniTextury d2;
    ASSERT_EQ(Pridej(Obrazek("Cihla.jpg", 40, 10), "Cihla 2", "0", d2, [](TTexturaVlastniForm& f) {
                  EXPECT_EQ(f.eSoubor->text(), "Cihla-2.bmp");
                  EXPECT_EQ(f.xVelikostZdroj->text(), "40 x 10");
                  f.eSirka->setText("4");
                  EXPECT_EQ(f.eVyska->text(), "1");
                  f.eSirka->setText("0");
              }),
              QDialog::Accepted);
    EXPECT_DOUBLE_EQ(d2.SirkaM, 0.01);  // at least one centimetre
}

TEST_F(UserTextureDialog, RefusedPicturesAndFields) {
    struct tPripad {
        int w, h;
        bool prijat;
    };
    for (const tPripad& p : {tPripad{7, 100, false}, tPripad{8, 8192, true}, tPripad{8193, 8, false}}) {
        SCOPED_TRACE(QString("%1x%2").arg(p.w).arg(p.h).toStdString());
        FakeUser().Reset();
        tDefiniceVlastniTextury d;
        const int r = Pridej(Obrazek(QString("p%1x%2.png").arg(p.w).arg(p.h), p.w, p.h), "N", "1", d);
        EXPECT_EQ(r == QDialog::Accepted, p.prijat);
        if (!p.prijat) {
            EXPECT_EQ(FakeUser().fWarnings.value(0),
                      QString::fromUtf8("Šířka (%1) i výška (%2) textury v pixelech musí být v rozmezí od 8 do 8192.")
                          .arg(p.w)
                          .arg(p.h));
        }
    }
    tDefiniceVlastniTextury prazdna;
    EXPECT_EQ(Pridej(Obrazek("a.png", 16, 16), "", "1", prazdna), QDialog::Rejected);
    EXPECT_EQ(fChyba, QString::fromUtf8("Umístění, název, kategorie i šířka musí být vyplněny."));

    // cancelling the picture selection cancels the dialog
    tDefiniceVlastniTextury zadna;
    EXPECT_EQ(Pridej(QString(), "N", "1", zadna), QDialog::Rejected);
}

TEST_F(UserTextureDialog, TheSamePictureTwiceIsRefused) {
    const QString obrazek = Obrazek("Kamen.png", 32, 32);
    auto d = std::make_unique<tDefiniceVlastniTextury>();
    ASSERT_EQ(Pridej(obrazek, "Kámen", "1", *d), QDialog::Accepted);
    fSeznam.Add(std::move(d));
    tDefiniceVlastniTextury znovu;
    EXPECT_EQ(Pridej(obrazek, "Kámen znovu", "1", znovu), QDialog::Rejected);
    EXPECT_EQ(FakeUser().fWarnings.value(0),
              QString::fromUtf8("Texturu, kterou se pokoušíte přidat, jste již přidali v minulosti (kategorie "
                                "\"Dlažba\", název \"Kámen\")."));
    EXPECT_FALSE(QFile::exists(QDir(SlozkaVlastnichTextur()).filePath("Kamen-2.bmp")));
    EXPECT_TRUE(QFile::exists(QDir(SlozkaVlastnichTextur()).filePath("Kamen.bmp")));
}

TEST_F(UserTextureDialog, ATypedNameNeverOverwritesAnotherPicture) {
    auto prvni = std::make_unique<tDefiniceVlastniTextury>();
    ASSERT_EQ(Pridej(Obrazek("Dlazba.png", 32, 32), "Dlažba", "1", *prvni), QDialog::Accepted);
    const QString jeho = QDir(SlozkaVlastnichTextur()).filePath("Dlazba.bmp");
    const QByteArray puvodni = ReadFileBytes(jeho);
    fSeznam.Add(std::move(prvni));
    for (const QString& jmeno : {QString("Dlazba.bmp"), QString("../Dlazba.bmp"), QString("sub/x.bmp")}) {
        SCOPED_TRACE(jmeno.toStdString());
        tDefiniceVlastniTextury d;
        EXPECT_EQ(Pridej(Obrazek("Jina.png", 16, 48), "Jiná", "1", d,
                         [&](TTexturaVlastniForm& f) { f.eSoubor->setText(jmeno); }),
                  QDialog::Rejected);
        EXPECT_FALSE(fChyba.isEmpty());
        EXPECT_EQ(ReadFileBytes(jeho), puvodni);
        EXPECT_FALSE(QFile::exists(fSlozka.filePath("Dlazba.bmp")));
        EXPECT_TRUE(d.Soubor.isEmpty());
    }
}

TEST_F(UserTextureDialog, EditingKeepsThePictureAndItsUid) {
    // a texture stored as a PNG (as an older version or another program left it)
    QDir().mkpath(SlozkaVlastnichTextur());
    const QString soubor = QDir(SlozkaVlastnichTextur()).filePath("Stare.png");
    ASSERT_TRUE(QFile::copy(Obrazek("Stare.png", 20, 10), soubor));
    const QByteArray bajty = ReadFileBytes(soubor);
    auto d = std::make_unique<tDefiniceVlastniTextury>();
    d->Soubor = "Stare.png";
    d->Nazev = "Staré";
    d->Kategorie = "Ostatní";
    d->SirkaM = 2;
    d->VyskaM = 1;
    const QByteArray uid = d->Uid();
    tDefiniceVlastniTextury* upravovana = d.get();
    fSeznam.Add(std::move(d));

    TTexturaVlastniForm f(fSeznam);
    f.VyberObrazek = [] {
        ADD_FAILURE() << "no picture is chosen for an edited texture";
        return QString();
    };
    f.Nastav(upravovana, false);
    f.show();
    QApplication::processEvents();
    EXPECT_FALSE(f.eSoubor->isEnabled());
    EXPECT_EQ(f.ePuvodni->text(), "-");
    EXPECT_EQ(f.xVelikostNova->text(), "20 x 10");
    EXPECT_EQ(f.eVyska->text(), "1");
    f.eNazev->setText("Nové jméno");
    f.eSirka->setText("3");
    f.aOkExecute();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(upravovana->Nazev, QString::fromUtf8("Nové jméno"));
    EXPECT_DOUBLE_EQ(upravovana->VyskaM, 1.5);
    EXPECT_EQ(upravovana->Soubor, "Stare.png");
    EXPECT_EQ(ReadFileBytes(soubor), bajty);
    EXPECT_EQ(upravovana->Uid(), uid);
    EXPECT_FALSE(QFile::exists(QDir(SlozkaVlastnichTextur()).filePath("Stare.bmp")));
}

TEST_F(UserTextureDialog, Screenshot) {
    TTexturaVlastniForm f(fSeznam);
    tDefiniceVlastniTextury d;
    const QString obrazek = Obrazek("Cihla.png", 96, 64);
    f.VyberObrazek = [&] { return obrazek; };
    f.Nastav(&d, true);
    f.show();
    QApplication::processEvents();
    f.eNazev->setText("Cihla");
    f.eKategorie->setCurrentText(QString::fromUtf8("Dlažba"));
    f.eSirka->setText("0.6");
    QApplication::processEvents();
    UlozSnimek(f, QStringLiteral("florvane_user_texture_dialog.png"));
}
