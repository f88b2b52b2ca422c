// The settings dialogs of saved 3D views and of a 3D window's current view:
// perspective views with different fog densities hide the density's slider
// and keep each density; a fog colour is written only after the user chose
// one; a photo's EXIF focal length gives the photo's angle of view, its GPS
// position and direction place the observer; the window entries edit the
// window's parameters alone, and the axonometric one switches the section off.
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "core/ui/colour_swatch.h"
#include "core/ui/track_bar.h"
#include "document/project.h"
#include "document/element_types.h"
#include "document/project_command_services.h"
#include "support/exif_jpeg.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"
#include "support/test_environment.h"
#include "view3d/saved_views.h"
#include "view3d/ui/view_dialogs.h"
#include "view3d/view_in_layout.h"
#include "support/dialog_test_steps.h"

namespace {

/// The colour chooser answering with one colour.
class tVolbaBarvyMlhy : public tSwatchColourChooser {
public:
    // The alpha byte comes first, so this is an opaque colour; the fog colour test expects exactly
    // this value in the view after OK.
    TAlphaColor fBarva = 0xFF336699u;
    // Both overloads count here, so a test can tell that one click asked for a colour exactly
    // once, whichever kind was asked for.
    int fPocet = 0;
    // Overwrites the caller's colour without looking at it and reports OK at once, so no window
    // opens and the test need not answer one.
    int VyberBarvuBgra(TAlphaColor& barva, bool) override {
        ++fPocet;
        barva = fBarva;
        return kSwatchChooserOk;
    }
    int VyberBarvu(uint8_t& barva, bool) override {
        ++fPocet;
        barva = 12;
        return kSwatchChooserOk;
    }
};

/// Positions 12.5 m east and 3 m south of any origin.
class tPolohyFotografie : public iPolohyPrikazu {
public:
    // The four coordinates are ignored. A test that finds 12.5 and -3 in the dialog therefore
    // proves that the service's answer reached the fields, not that the distance was computed
    // correctly.
    bool GpsDifferenceToMetres(double, double, double, double, double& aVychod, double& aSever) override {
        aVychod = 12.5;
        aSever = -3;
        return true;
    }
};

/// A small JPEG with the EXIF tags the function fills.
QByteArray JpegSExifem(const std::function<void(Exiv2::ExifData&)>& fill) {
    // The picture's content plays no part in the tests; it only has to be a valid JPEG that can
    // carry tags.
    QImage img(16, 12, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QByteArray jpeg;
    // The buffer writes straight into jpeg and has to be open for writing before the image is
    // saved into it.
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG");
    // An empty function, as made from nullptr, tests false and gives the plain JPEG with no tags
    // added. The photo without EXIF is made this way.
    return fill ? WithExif(jpeg, fill) : jpeg;
}

// Gives each test a fresh project, a selection and a temporary directory. Pridej puts a saved view
// into both the project and the selection, the selection is what the dialogs' Nastav receives, and
// the tests then compare the views with what OK wrote. The colour chooser, the positions service,
// the element factories and the fake user lie outside the fixture, so SetUp and TearDown have to
// bring them back to a known state around each test.
class ViewSettingsDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        InstalujPrvky3D();
        // The tests count warnings and errors from zero, so messages left by an earlier test must
        // go first.
        FakeUser().Reset();
    }
    void TearDown() override {
        // The chooser and the positions service are local variables of the test bodies and are
        // gone by now; clearing the pointers keeps later code from calling a destroyed object.
        SetSwatchColourChooser(nullptr);
        InstalujPolohyPrikazu(nullptr);
        for (uint16_t k : {kKodPohledPerspektiva, kKodPohledAxonometrie, kKodPohledVTisku})
            RegisterElementFactory(k, nullptr);
    }
    // Each call extends the selection, so calling it three times makes the dialog edit three views
    // together. The name is read as UTF-8 because some names have accents.
    template <class T>
    T* Pridej(const char* jmeno) {
        auto* v = new T(&fProjekt);
        v->Jmeno = QString::fromUtf8(jmeno);
        // Starts as false, so the check below passes only if the project itself reported success.
        bool ok = false;
        fProjekt.PridejPrvek(&fProjekt.VsechnyPrvky, v, true, ok);
        EXPECT_TRUE(ok);
        fVyber.Add(v, false);
        return v;
    }
    // Writes the data into the temporary directory and returns the full path. The local QFile
    // closes on return, so the bytes are on disk before a dialog opens the file.
    QString Soubor(const char* jmeno, const QByteArray& data) {
        const QString s = fDir.filePath(QString::fromUtf8(jmeno));
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return s;
    }
    tProjekt fProjekt;
    tPrvky fVyber;
    // Its destructor removes the directory, so the photos last as long as the test that wrote
    // them.
    QTemporaryDir fDir;
};

// Three dialogs run one after another on the same three views, and each round starts from the
// values the previous one left.
TEST_F(ViewSettingsDialogs, DifferentFogDensitiesHideTheSliderAndConfirmingKeepsEach) {
    tPohledPerspektiva* p[3] = {Pridej<tPohledPerspektiva>("Terasa"), Pridej<tPohledPerspektiva>("Branka"),
                                Pridej<tPohledPerspektiva>("Altán")};
    // The odd value stands last, so comparing only the first two views would wrongly find the
    // densities equal.
    const int hustoty[3] = {10, 10, 40};
    for (int i = 0; i < 3; ++i) {
        p[i]->DataPohledu.MlhaObj.Hustota = hustoty[i];
        p[i]->DataPohledu.MlhaObj.BarvaBgra = 0xFFC0C0C0u;
        p[i]->DataPohledu.VyskaDleTerenu = true;
    }
    // Now the third view differs from the others in height reference and colour as well, which
    // gives the check box and the swatch mixed values to show.
    p[2]->DataPohledu.VyskaDleTerenu = false;
    p[2]->DataPohledu.MlhaObj.BarvaBgra = 0xFF808080u;
    TPohledPerspektivaForm d;
    d.Nastav(fVyber, nullptr, false);
    EXPECT_FALSE(d.eMlhaHustota->SliderVisible());
    EXPECT_EQ(d.eHustotaV->text(), QStringLiteral("-"));
    EXPECT_EQ(d.eMlhaBarva->BarvaBgra(), 0u);  // the colours differ: no colour shown
    EXPECT_EQ(d.eMlhaHustota->minimum(), 0);
    EXPECT_EQ(d.eMlhaHustota->maximum(), 100);
    EXPECT_EQ(d.eMlhaHustota->pageStep(), 5);
    EXPECT_EQ(d.eMlhaHustota->tickInterval(), 5);
    // The box is found by its caption; the assertion after the loop stops the test before a null
    // pointer is used if the caption is not there.
    QCheckBox* terenem = nullptr;
    for (QCheckBox* c : d.findChildren<QCheckBox*>())
        if (c->text() == QString::fromUtf8("Výška je zadána vzhledem k terénu")) terenem = c;
    ASSERT_NE(terenem, nullptr);
    EXPECT_EQ(terenem->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(d.eJmeno->text().isEmpty());
    d.eJmeno->setText(QStringLiteral("   "));  // blanks keep every name
    d.OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i]->DataPohledu.MlhaObj.Hustota, hustoty[i]) << i;
    EXPECT_TRUE(p[0]->DataPohledu.VyskaDleTerenu);
    EXPECT_FALSE(p[2]->DataPohledu.VyskaDleTerenu);
    EXPECT_EQ(p[0]->DataPohledu.MlhaObj.BarvaBgra, 0xFFC0C0C0u);
    EXPECT_EQ(p[2]->DataPohledu.MlhaObj.BarvaBgra, 0xFF808080u);
    EXPECT_EQ(p[1]->Jmeno, QStringLiteral("Branka"));

    // moving the bar shows its slider and its position, and then the density is written to all
    TPohledPerspektivaForm d2;
    d2.Nastav(fVyber, nullptr, false);
    // The hidden slider stands at 0, so one page step of 5 brings it to 5. Having been moved, it
    // counts as set by the user, and OK replaces 10, 10 and 40 with 5.
    d2.eMlhaHustota->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_TRUE(d2.eMlhaHustota->SliderVisible());
    EXPECT_EQ(d2.eHustotaV->text(), QStringLiteral("5"));
    d2.OKClick();
    for (tPohledPerspektiva* x : p) EXPECT_EQ(x->DataPohledu.MlhaObj.Hustota, 5);

    // a press on the hidden slider's bar shows it where it stands
    p[2]->DataPohledu.MlhaObj.Hustota = 60;
    TPohledPerspektivaForm d3;
    d3.Nastav(fVyber, nullptr, false);
    // The press proves something only if the slider is hidden beforehand, hence an assertion that
    // ends the test.
    ASSERT_FALSE(d3.eMlhaHustota->SliderVisible());
    QTest::mousePress(d3.eMlhaHustota, Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_TRUE(d3.eMlhaHustota->SliderVisible());
    // The text is the slider's own position 0, neither a density of the views (5 or 60) nor a
    // value taken from the place pressed.
    EXPECT_EQ(d3.eHustotaV->text(), QStringLiteral("0"));
}

TEST_F(ViewSettingsDialogs, TheFogColourIsWrittenOnlyAfterTheUserChoseOne) {
    // Declared before the dialogs, so it outlives them; only its address is handed over in the
    // next line.
    tVolbaBarvyMlhy volba;
    SetSwatchColourChooser(&volba);
    tPohledPerspektiva* p = Pridej<tPohledPerspektiva>("Terasa");
    p->DataPohledu.MlhaObj.BarvaBgra = 0xFFC0C0C0u;
    p->DataPohledu.MlhaObj.Hustota = 30;
    {
        // The inner block destroys this dialog before the second one reads the view anew.
        TPohledPerspektivaForm d;
        d.Nastav(fVyber, nullptr, false);
        EXPECT_TRUE(d.eMlhaHustota->SliderVisible());
        EXPECT_EQ(d.eHustotaV->text(), QStringLiteral("30"));
        EXPECT_EQ(d.eMlhaBarva->BarvaBgra(), 0xFFC0C0C0u);
        // the shown colour is not held: a colour changed meanwhile elsewhere stays
        p->DataPohledu.MlhaObj.BarvaBgra = 0xFF102030u;
        d.OKClick();
        EXPECT_EQ(p->DataPohledu.MlhaObj.BarvaBgra, 0xFF102030u);
    }
    TPohledPerspektivaForm d;
    d.Nastav(fVyber, nullptr, false);
    // Goes through the installed chooser, which answers at once; from here on the dialog holds a
    // colour of the user's and OK writes it.
    d.eMlhaBarva->Click();
    EXPECT_EQ(volba.fPocet, 1);
    d.OKClick();
    EXPECT_EQ(p->DataPohledu.MlhaObj.BarvaBgra, 0xFF336699u);
}

TEST_F(ViewSettingsDialogs, APhotosExifGivesItsAngleDirectionAndPlace) {
    // The expected texts have decimal commas (17,5 and 39,60), so the Czech locale must stay in
    // force until the last of them is compared.
    tLocaleGuard cesky{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    tPolohyFotografie polohy;
    InstalujPolohyPrikazu(&polohy);
    // Gives the project a position of its own, as the photo's place is expressed as a distance in
    // metres.
    fProjekt.Vykres.GpsPoziceSirka = 50.08, fProjekt.Vykres.GpsPoziceDelka = 14.42;
    const QString foto = Soubor("zahrada.jpg", JpegSExifem([](Exiv2::ExifData& e) {
        Exiv2::DataValue verze(Exiv2::undefined);
        // The version tag holds raw bytes, given here as decimal character codes; they spell the
        // 0230 expected in the message.
        verze.read("48 50 51 48");
        e.add(Exiv2::ExifKey("Exif.Photo.ExifVersion"), &verze);
        e["Exif.Image.Make"] = "Kamera";
        e["Exif.Image.Model"] = "Model 1";
        // The cast selects the 16-bit value type that this tag has in EXIF. Half of the 36 mm film
        // width over 50 mm is 0.36, and twice its arctangent is about 39.598°, shown as 39,60.
        e["Exif.Photo.FocalLengthIn35mmFilm"] = uint16_t(50);
        e["Exif.Photo.FocalLength"] = Exiv2::URational(35, 2);
        e["Exif.GPSInfo.GPSLatitudeRef"] = "N";
        Exiv2::URationalValue lat;
        // Degrees, minutes and seconds as three fractions: 50° 5' 0".
        lat.read("50/1 5/1 0/1");
        e.add(Exiv2::ExifKey("Exif.GPSInfo.GPSLatitude"), &lat);
        e["Exif.GPSInfo.GPSLongitudeRef"] = "E";
        Exiv2::URationalValue lon;
        lon.read("14/1 25/1 0/1");
        e.add(Exiv2::ExifKey("Exif.GPSInfo.GPSLongitude"), &lon);
        e["Exif.GPSInfo.GPSImgDirectionRef"] = "T";
        e["Exif.GPSInfo.GPSImgDirection"] = Exiv2::URational(123, 1);
    }));
    tPohledPerspektiva* p = Pridej<tPohledPerspektiva>("Terasa");
    TPohledPerspektivaForm d;
    d.Nastav(fVyber, nullptr, false);
    EXPECT_TRUE(d.eFotografieSoubor->isReadOnly());
    // Stands in for the file window: it hands over the path and returns true as if the user had
    // confirmed, so the action below runs through without waiting for anyone.
    d.fDialogFotografie = [&](QString& s) {
        s = foto;
        return true;
    };
    d.aVybratFotografii->trigger();
    // The EXIF summary comes first and the notice about the position second; the assertion guards
    // the indexing below.
    ASSERT_EQ(FakeUser().fWarnings.size(), 2);
    EXPECT_EQ(FakeUser().fWarnings[0],
              QString::fromUtf8("EXIF informace (v. 0230):\r\n\r\nVýrobce: Kamera\r\nModel: Model 1\r\n\r\n"
                                "Ohnisková vzdálenost pro 35 mm film: 50 mm\r\n"
                                "Ohnisková vzdálenost skutečná: 17,5 mm\r\n"
                                "Digitální zoom nebyl použit\r\n"
                                "\r\nVypočítaný zorný úhel: 39,60°"));
    EXPECT_EQ(FakeUser().fWarnings[1],
              QString::fromUtf8("Pozice pohledu byla nastavena podle GPS souřadnic uložených v připojené fotografii."));
    EXPECT_EQ(d.eFotografieZornyUhel->text(), QStringLiteral("39,60"));
    EXPECT_EQ(d.eFotografieSoubor->text(), foto);
    EXPECT_TRUE(d.eFotografieZapnuta->isChecked());
    EXPECT_EQ(d.eOtoceni->text(), QStringLiteral("123"));
    EXPECT_EQ(d.eStredX->text(), QStringLiteral("12,5"));
    EXPECT_EQ(d.eStredY->text(), QStringLiteral("-3"));
    d.show();
    UlozSnimek(d, QStringLiteral("florvane_perspective_view_dialog.png"));
    d.OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(p->DataPohledu.Fotografie.Soubor, foto);
    // The tight tolerance holds because OK reads the angle back from the field's text, 39,60, and
    // not from the unrounded arctangent. The next line checks that the rounding itself is within
    // half a hundredth of a degree.
    EXPECT_NEAR(p->DataPohledu.Fotografie.ZornyUhel, 39.6, 1e-9);
    EXPECT_NEAR(2 * std::atan(0.36) * 180 / M_PI, 39.6, 0.005);
    EXPECT_TRUE(p->DataPohledu.Fotografie.Zapnuta);
    EXPECT_EQ(p->DataPohledu.Otoceni, 123);
    EXPECT_EQ(p->DataPohledu.StredX, 12.5);
    EXPECT_EQ(p->DataPohledu.StredY, -3);
}

TEST_F(ViewSettingsDialogs, APhotoWithoutExifIsAttachedWithAWarningAndAZoomNarrowsTheAngle) {
    tPohledPerspektiva* p = Pridej<tPohledPerspektiva>("Terasa");
    p->DataPohledu.Fotografie.ZornyUhel = 45;
    const QString holy = Soubor("holy.jpg", JpegSExifem(nullptr));
    {
        TPohledPerspektivaForm d;
        d.Nastav(fVyber, nullptr, false);
        // Attaches the file directly, without the file window, and so tests only the reading of
        // the photo.
        d.PripojFotografii(holy);
        ASSERT_EQ(FakeUser().fWarnings.size(), 1);
        EXPECT_EQ(FakeUser().fWarnings[0], QString::fromUtf8("Soubor neobsahuje dodatečné informace ve formátu EXIF. "
                                                             "Prosím vyplňte zorný úhel ručně."));
        d.eFotografieZornyUhel->setText(QStringLiteral("500"));  // clamped to 120
        d.OKClick();
        EXPECT_EQ(p->DataPohledu.Fotografie.Soubor, holy);
        EXPECT_EQ(p->DataPohledu.Fotografie.ZornyUhel, 120);
        // Unlike the photo with EXIF data, which ticked the box by itself, this one is attached
        // but stays switched off.
        EXPECT_FALSE(p->DataPohledu.Fotografie.Zapnuta);
    }
    // Drops the first half's warning, so that the count of one below belongs to the zoomed photo
    // alone.
    FakeUser().Reset();
    tLocaleGuard anglicky{QLocale(QLocale::English, QLocale::UnitedStates)};
    const QString zoom = Soubor("zoom.jpg", JpegSExifem([](Exiv2::ExifData& e) {
        e["Exif.Image.Make"] = "K";
        e["Exif.Photo.FocalLengthIn35mmFilm"] = uint16_t(50);
        // A zoom of 2 doubles the 50 mm to an effective 100 mm, which narrows the angle from
        // 39.60° to 20.41°.
        e["Exif.Photo.DigitalZoomRatio"] = Exiv2::URational(2, 1);
    }));
    TPohledPerspektivaForm d;
    d.Nastav(fVyber, nullptr, false);
    d.PripojFotografii(zoom);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);  // no GPS: no position
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QString::fromUtf8("Digitální zoom: 2 x\r\n")));
    EXPECT_EQ(d.eFotografieZornyUhel->text(), QStringLiteral("20.41"));  // 2 arctan(18 / 100)
    // a name not changed is not written: the file stays the one chosen last
    d.OKClick();
    EXPECT_EQ(p->DataPohledu.Fotografie.Soubor, zoom);
}

// Nastav2 takes the parameters of a window instead of a selection, so no saved view is created
// here; the results are read from per and ax themselves.
TEST_F(ViewSettingsDialogs, TheWindowEntriesEditTheWindowsParametersAlone) {
    tParPerspektiva0Obj per;
    per.StredX = 4, per.StredY = -20;
    per.SetZornyUhel(50);
    per.MlhaObj.Hustota = 20;
    {
        TPohledPerspektivaForm d;
        d.Nastav2(per, &fProjekt);
        EXPECT_EQ(d.eJmeno->text(), QString::fromUtf8("Pohled v perspektivě"));
        // A window's view has a fixed title in place of a saved name, so the name cannot be
        // edited.
        EXPECT_FALSE(d.eJmeno->isEnabled());
        EXPECT_FALSE(d.eDelkaSipky->isEnabled());
        EXPECT_EQ(d.eHustotaV->text(), QStringLiteral("20"));
        d.eStredX->setText(QStringLiteral("abc"));  // a bad number changes nothing
        // OK stops at the unreadable number: one error is reported, the dialog is not accepted and
        // StredX remains 4. The same dialog then accepts the corrected 6.
        d.OKClick();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(per.StredX, 4);
        EXPECT_EQ(FakeUser().fErrors.size(), 1);
        d.eStredX->setText(QStringLiteral("6"));
        d.OKClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(per.StredX, 6);
        // Fields nobody touched must come through the dialog's texts unchanged, the negative
        // coordinate included.
        EXPECT_EQ(per.StredY, -20);
        EXPECT_EQ(per.ZornyUhel(), 50);
        EXPECT_EQ(per.MlhaObj.Hustota, 20);
    }
    tParAxonometrie0Obj ax;
    ax.StredX = 3, ax.Otoceni = 30;
    ax.SetMeritko(200);
    // Switched on beforehand, so that the false found after OK can only come from the dialog.
    ax.RezZapnout = true;
    ax.Rez = {tBod{1, 2}, tBod{5, 6}};
    TPohledAxonometrieForm d;
    d.Nastav2(ax);
    EXPECT_EQ(d.eJmeno->text(), QString::fromUtf8("Pohled v axonometrii"));
    EXPECT_FALSE(d.eJmeno->isEnabled());
    EXPECT_FALSE(d.eRezZapnout->isEnabled());
    EXPECT_EQ(d.eRezZapnout->checkState(), Qt::Unchecked);
    for (QLineEdit* e : d.eRez) EXPECT_FALSE(e->isEnabled());
    d.OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(ax.RezZapnout);
    // Only the switch is cleared; the section's points remain, although their fields were
    // disabled.
    EXPECT_EQ(ax.Rez[1].xx, 5);
    EXPECT_EQ(ax.Meritko(), 200);
    EXPECT_EQ(ax.Otoceni, 30);
}

// The counterpart of the fog densities for a plain text field: lengths of 2, 2 and 7 leave the
// field empty, and an empty field on OK writes nothing to the views.
TEST_F(ViewSettingsDialogs, ThreeAxonometricViewsKeepTheirOwnSectionMarkLengths) {
    tPohledAxonometrie* a[3] = {Pridej<tPohledAxonometrie>("A"), Pridej<tPohledAxonometrie>("B"),
                                Pridej<tPohledAxonometrie>("C")};
    for (tPohledAxonometrie* x : a) x->DataPohledu.RezDelka = 2;
    a[2]->DataPohledu.RezDelka = 7;
    TPohledAxonometrieForm d;
    d.Nastav(fVyber, nullptr, false);
    EXPECT_TRUE(d.eRez.back()->text().isEmpty());
    // For saved views the section can be edited, in contrast to the window's entry, where the same
    // box is disabled.
    EXPECT_TRUE(d.eRezZapnout->isEnabled());
    d.OKClick();
    EXPECT_EQ(a[0]->DataPohledu.RezDelka, 2);
    EXPECT_EQ(a[2]->DataPohledu.RezDelka, 7);
}

}  // namespace
