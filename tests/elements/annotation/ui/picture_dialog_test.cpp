// The dialog of a picture placed in the plan: the size from the real
// distance of two marked points, the size of a scan from its scale and
// resolution, a zoom that fits the whole picture, and two pictures keeping
// their own brightness and points.
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <gtest/gtest.h>
#include <memory>

#include "core/number_format.h"
#include "document/element_list.h"
#include "elements/annotation/annotation_test_support.h"
#include "elements/annotation/picture_element.h"
#include "elements/annotation/ui/picture_dialog.h"
#include "elements/annotation/ui/picture_source_frame.h"
#include "support/encoded_pictures.h"
#include "support/fake_user_interaction.h"

namespace picture_dialog_ns {

QByteArray Sken(int w, int h, int teckyNaMetr) { return ZakodovanyObrazek(w, h, Qt::white, "PNG", teckyNaMetr); }

}  // namespace picture_dialog_ns

using namespace picture_dialog_ns;

TEST(PictureDialog, SizeFromTheDistanceOfTwoPointsAndFromTheScaleOfAScan) {
    FakeUser().Reset();
    tAnnotationTypes druhy;
    tObrazekVProjektu p;
    p.VlozenyObrazek.NastavRawData(tTypVlozenehoObrazku::tvoRastr, Sken(1000, 500, 11811));
    tPrvky v;
    v.Add(&p, false);
    TObrazekVProjektuForm d;
    d.Nastav(v, nullptr, false);
    d.show();
    d.PoziceBodu = {tBod{0.2, 0.2}, tBod{0.8, 0.2}};
    d.aZadaniVzdalenostiPanel->setChecked(true);
    d.eVzdalenostBodu->setText(QStringLiteral("60"));
    d.VelikostZeVzdalenosti();
    EXPECT_EQ(d.eSirka->text(), FloatToStr(100));
    EXPECT_EQ(d.eVyska->text(), FloatToStr(50));
    // the same place twice: nothing changes
    d.PoziceBodu[1] = d.PoziceBodu[0];
    d.eSirka->setText(QStringLiteral("7"));
    d.VelikostZeVzdalenosti();
    EXPECT_EQ(d.eSirka->text(), QStringLiteral("7"));
    // 1000 px at 118.11 px/cm, 1:500, 100 %: 42.33 m
    d.eMeritkoProVypocet->setText(QStringLiteral("500"));
    d.eUpravaVelikostiProVypocet->setText(QStringLiteral("100"));
    d.NastavitVelikostPodleMeritka();
    EXPECT_NEAR(StrToFloat(d.eSirka->text(), UserNumberFormat()), 42.3333, 1e-3);
    // fitted, the whole picture is in the preview
    d.ZobrazitCely();
    EXPECT_LT(d.eZvetseni->value(), 1120);
    d.OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted) << FakeUser().fErrors.join('|').toStdString();
    EXPECT_NEAR(p.Sirka, 42.3333, 1e-3);
    EXPECT_EQ(p.ZadanaDelka, 60);
    EXPECT_EQ(p.ZadanyBod2, (tBod{0.2, 0.2}));
}

TEST(PictureDialog, TwoPicturesKeepTheirOwnBrightnessAndPoints) {
    FakeUser().Reset();
    tAnnotationTypes druhy;
    tObrazekVProjektu a, b;
    a.JasMinimalni = 40;
    b.ZadanyBod1 = {0.5, 0.5};
    b.Sirka = 9;
    tPrvky v;
    v.Add(&a, false);
    v.Add(&b, false);
    TObrazekVProjektuForm d;
    d.Nastav(v, nullptr, false);
    EXPECT_EQ(d.eSirka->text(), QString());
    EXPECT_FALSE(d.frObrazek->isVisibleTo(&d));
    d.OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(a.JasMinimalni, 40);
    EXPECT_EQ(b.JasMinimalni, 0);
    EXPECT_EQ(b.ZadanyBod1, (tBod{0.5, 0.5}));
    EXPECT_EQ(b.Sirka, 9);
    EXPECT_EQ(a.Sirka, 6);
}
