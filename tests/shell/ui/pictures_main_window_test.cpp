// Pictures in the plan from the real main window: "Vložit obrázek..."
// inserts a PNG photo and an SVG drawing through the picture's dialog with
// "Uložit do projektu"; resized and turned, they are saved, their files are
// deleted, and the reopened project shows the same pictures. A crafted
// project naming "/etc/passwd" with "Aktualizovat při otevření" embeds nothing.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include "canvas/image_object.h"
#include "core/stream.h"
#include "core/file_version.h"
#include "core/stream_primitives.h"
#include "elements/annotation/picture_element.h"
#include "elements/annotation/surveying_baseline.h"
#include "elements/annotation/ui/picture_dialog.h"
#include "elements/annotation/ui/picture_source_frame.h"
#include "running_main_window_fixture.h"
#include "support/fake_settings_store.h"
#include "support/dialog_test_steps.h"

namespace pictures_main_window_ns {

// Gives the same bytes on every call, which the tests rely on when they compare stored data with a
// fresh call. The ellipse fills the square from (100, 50) with side 100, so its centre is at (150,
// 100), the pixel read back after reopening.
QByteArray FotkaPng() {
    QImage i(300, 200, QImage::Format_RGB32);
    i.fill(QColor(120, 170, 90));
    QPainter p(&i);
    p.setBrush(QColor(200, 80, 40));
    p.drawEllipse(QRect(100, 50, 100, 100));
    p.end();
    QByteArray a;
    QBuffer b(&a);
    b.open(QIODevice::WriteOnly);
    i.save(&b, "PNG");
    return a;
}

// The 100 by 50 view box gives the 2:1 proportion that the test checks as w == 2 * h. Kept as raw
// bytes so that the stored copy can be compared exactly.
const QByteArray kKresba = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50' viewBox='0 0 100 50'>"
                           "<rect width='100' height='50' fill='#f4f0e0'/>"
                           "<circle cx='25' cy='25' r='20' fill='#2e7d32'/>"
                           "<rect x='55' y='10' width='35' height='30' fill='#8d6e63'/></svg>";

/// Fills the picture dialog when it shows: the file, kept in the project, width 8 m.
class tVyplnovacObrazku : public QObject {
public:
    // Polls every 5 ms because the dialog runs its own event loop while the menu action is still
    // being triggered. The object must therefore exist before the action is triggered.
    explicit tVyplnovacObrazku(QString aSoubor) : fSoubor(std::move(aSoubor)) {
        fCasovac.setInterval(5);
        QObject::connect(&fCasovac, &QTimer::timeout, this, [this] {
            auto* d = qobject_cast<TObrazekVProjektuForm*>(QApplication::activeModalWidget());
            // No modal widget yet, or a different one: try again at the next tick.
            if (!d) return;
            d->frObrazek->OtevriSoubor(fSoubor);
            d->frObrazek->eUlozit->setChecked(true);
            d->eSirka->setText(QStringLiteral("8"));
            fVyplneno = true;
            // Lets pending layout and paint events run, so the snapshot shows the values just
            // filled in.
            QApplication::processEvents();
            UlozSnimek(*d, QStringLiteral("florvane_picture_dialog.png"));
            d->OKClick();
        });
        fCasovac.start();
    }
    bool fVyplneno = false;

private:
    QString fSoubor;
    // As a member, the timer dies with its owner, so the filler made for one file never acts on
    // the dialog of the next.
    QTimer fCasovac;
};

}  // namespace pictures_main_window_ns

using namespace pictures_main_window_ns;

class PicturesMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        // Cleared before the base set-up, so the main window starts without choices stored by an
        // earlier test.
        FakeSettings().Reset();
        tBeziciHlavniOknoTest::SetUp();
    }
};

TEST_F(PicturesMainWindowTest, APhotoAndADrawingStoredInTheProjectReopenWithoutTheirFiles) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("zahrada.png")), svg = dir.filePath(QStringLiteral("plan.svg"));
    // Each QFile closes at the end of its pass, which flushes the data to disk before the dialog
    // opens the file.
    for (const auto& [jmeno, data] : {std::pair{png, FotkaPng()}, std::pair{svg, kKresba}}) {
        QFile f(jmeno);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // New elements are appended, so the old count doubles as the index of the first one: the photo
    // is at pred, the drawing at pred + 1.
    const int pred = P().VsechnyPrvky.Count();
    for (const QString& s : {png, svg}) {
        tVyplnovacObrazku v(s);
        A("aVlozitObrazek")->trigger();
        Obnov();
        EXPECT_TRUE(v.fVyplneno) << s.toStdString();
    }
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 2);
    auto* foto = dynamic_cast<tObrazekVProjektu*>(P().VsechnyPrvky.Items(pred));
    auto* kresba = dynamic_cast<tObrazekVProjektu*>(P().VsechnyPrvky.Items(pred + 1));
    ASSERT_TRUE(foto && kresba);
    EXPECT_EQ(foto->Sirka, 8);
    ASSERT_TRUE(foto->VlozenyObrazek.UlozitDoProjektu());
    // The project keeps the file's own PNG bytes, not a re-encoded image.
    EXPECT_EQ(*foto->VlozenyObrazek.RawData(), FotkaPng());
    // resized by a corner grip and turned, each on its own place
    foto->ZmenBodCary(0, 1, {}, tVrchol{6, 3});
    foto->SetU(0.5);
    foto->Move(-6, 0);
    kresba->ZmenBodCary(2, 1, {}, tVrchol{5, 0});
    kresba->SetU(5.9);
    kresba->Move(6, 2);
    // The grips, angles and positions were set by direct calls, so the change is announced here
    // for both elements.
    for (tObjektQv* e : {static_cast<tObjektQv*>(foto), static_cast<tObjektQv*>(kresba)}) e->Changed(tTypZmeny::chPresun, 0, 0);
    // Read after the grip moves, so these are the resized dimensions and not the 8 typed into the
    // dialog.
    const double sirka = foto->Sirka, vyska = foto->Vyska, sirka2 = kresba->Sirka;
    P().Deselect(nullptr);
    V().Prekresli();
    Obnov();
    UlozSnimek(*AktivniOkno, "florvane_pictures_plan.png");
    int32_t w = 0, h = 0;
    kresba->VlozenyObrazek.DejPuvodniRozmery(w, h);
    EXPECT_EQ(w, 2 * h);

    const QString soubor = Slozky().Projekty + "obrazky.prj";
    UlozAZavri(soubor);
    // A fatal assertion inside a helper returns only from that helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    // With both source files gone before reopening, the pictures can come only from the project.
    QFile::remove(png);
    QFile::remove(svg);
    FakeSettings().Reset();  // another machine: nothing was chosen there
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 2);
    // Looked up afresh in the reopened project; the same indices also require that saving keeps
    // the order of elements.
    auto* f2 = dynamic_cast<tObrazekVProjektu*>(P().VsechnyPrvky.Items(pred));
    auto* k2 = dynamic_cast<tObrazekVProjektu*>(P().VsechnyPrvky.Items(pred + 1));
    ASSERT_TRUE(f2 && k2);
    EXPECT_EQ(f2->Sirka, sirka);
    EXPECT_EQ(f2->Vyska, vyska);
    EXPECT_NEAR(f2->Uhel, 0.5, 1e-12);
    EXPECT_EQ(k2->Sirka, sirka2);
    EXPECT_EQ(*f2->VlozenyObrazek.RawData(), FotkaPng());
    EXPECT_EQ(*k2->VlozenyObrazek.RawData(), kKresba);
    k2->VlozenyObrazek.DejPuvodniRozmery(w, h);
    EXPECT_EQ(w, 2 * h);
    // The picture is locked while its pixel is read and must be handed back by the matching unlock
    // call below. The pixel check does not abort the test, so the unlock is reached even when the
    // colour differs.
    tObrazek* o = f2->VlozenyObrazek.DejObrazekAZamkni(true, nullptr);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Bitmap32().pixelColor(150, 100), QColor(200, 80, 40));
    f2->VlozenyObrazek.OdemkniObrazek(o);
    V().Prekresli();
    Obnov();
    UlozSnimek(*AktivniOkno, "florvane_pictures_reopened.png");
}

TEST_F(PicturesMainWindowTest, ACraftedProjectNamingEtcPasswdWithUpdateOnOpenEmbedsNothing) {
    // the holder's record of a crafted project: "/etc/passwd", kept, updated on opening
    tMemoryStream zaznam;
    // The fields must be written in the order in which Get reads them. The final 3 equals the
    // number of bytes in "abc" after it.
    WriteStringToStream(zaznam, QStringLiteral("/etc/passwd"));
    zaznam.WriteBool(true);
    zaznam.WriteBool(true);
    zaznam.WriteBool(true);
    zaznam.WriteByte(0);
    zaznam.WriteInt32(0);
    zaznam.WriteInt32(0);
    zaznam.WriteInt32(3);
    zaznam.WriteBytes(QByteArray("abc"));
    // Writing left the position at the end, so it is rewound before Get reads the record.
    zaznam.SetPosition(0);
    auto* p = new tObrazekVProjektu(&P());
    {
        // The braces limit the version scope to this one read, so it has ended before the project
        // is saved.
        tLoadedFileVersionScope v(629, 0);
        p->VlozenyObrazek.Get(zaznam);
    }
    bool ok = false;
    P().PridejPrvek(&P().VsechnyPrvky, p, true, ok);
    ASSERT_TRUE(ok);
    const QString soubor = Slozky().Projekty + "podvrh.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    tObrazekVProjektu* r = nullptr;
    // Finds the picture by type instead of by index; with several, the last would win.
    for (int i = 0; i < P().VsechnyPrvky.Count(); ++i)
        if (auto* x = dynamic_cast<tObrazekVProjektu*>(P().VsechnyPrvky.Items(i))) r = x;
    ASSERT_NE(r, nullptr);
    // The bytes stored in the record survive opening; the content of the named path has not
    // replaced them.
    EXPECT_EQ(*r->VlozenyObrazek.RawData(), QByteArray("abc"));
    // Saved once more, so the file searched below reflects the state after opening. The text
    // "root:" normally begins the first line of /etc/passwd.
    A("aUlozit")->trigger();
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("root:"));
}

TEST_F(PicturesMainWindowTest, ASurveyingBaselineFromTheMenuWithItsPointsInThePlan) {
    // Created before the action is triggered, so that it is already there when the dialog opens;
    // the class names it gathers are checked below.
    tZaviracDialogu zavirac(true);
    const int pred = P().VsechnyPrvky.Count();
    A("aPrvekMerickaPrimka")->trigger();
    Obnov();
    EXPECT_TRUE(zavirac.fTridy.contains(QStringLiteral("TMerickaPrimkaForm"))) << zavirac.fTridy.join('|').toStdString();
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 1);
    auto* m = dynamic_cast<tMerickaPrimka*>(P().VsechnyPrvky.Items(pred));
    ASSERT_NE(m, nullptr);
    m->KonecX = 12;
    m->KonecY = 5;
    m->PridejOrtoBod(3.5, 4, QString::fromUtf8("lípa"));
    m->PridejOrtoBod(-2.8, 7.5, QString());
    m->PridejOrtoBod(0.4, 10, QString());
    // The check after reopening expects "lípa" at index 0, so it must stay first through both the
    // sorting and the save.
    m->SeradBodyMerickePrimky();
    m->Changed(tTypZmeny::chVlastnosti, 0, 0);
    P().Deselect(nullptr);
    V().Prekresli();
    Obnov();
    UlozSnimek(*AktivniOkno, "florvane_baseline_plan.png");
    tWhoAmi info;
    m->WhoAmI(&info, nullptr);
    // Only the end of the text is compared. A count of 3 also shows that the new baseline had no
    // points before these three were added.
    EXPECT_TRUE(info.Info2.endsWith(QString::fromUtf8("počet bodů: 3")));
    const QString soubor = Slozky().Projekty + "primka.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    auto* r = dynamic_cast<tMerickaPrimka*>(P().VsechnyPrvky.Items(pred));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->PocetBoduMerickePrimky(), 3);
    EXPECT_EQ(r->DejBodMerickePrimky(0)->Poznamka, QString::fromUtf8("lípa"));
}
