// The 3D windows from the real main window: a plan with trees, a path, a
// paved area and texts opens in an axonometric window ("Nové okno s
// axonometrií") and a perspective window ("Nové okno s perspektivou"); the
// keys turn and tilt the axonometry, and turn, raise, tilt, narrow and walk
// the perspective, the wheel and a right drag turn it too; both pictures
// show the garden over the ground under the sky. Saved and opened again, the
// project brings back both windows with their views. Under a sky picture
// the perspective shows its clouds. The shadow animation steps the time by
// its step after each pause while a 3D window is open. A key pressed or a
// click while a 3D window draws stops the drawing; the key turns the view
// and the window draws the turned view to its end (a bare Shift stops
// nothing). An exported picture of the window's size equals the window's
// frame (a path bending at its end and a round pond drawn alike). A terrain
// with 3 m of relief, typed in its window and switched on for 3D, stands in
// both 3D windows after saving and opening again.
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "canvas/texture_catalogue.h"
#include "elements/annotation/free_text.h"
#include "elements/built/path.h"
#include "elements/built/paved_area.h"
#include "elements/built/water.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/single_plant.h"
#include "canvas/drawing_interruption.h"
#include "document/project_drawing.h"
#include "planview/ui/view_3d_window.h"
#include "planview/view_3d.h"
#include "planview/view_settings_config.h"
#include "plantdb/plant_databank.h"
#include "canvas/ui/image_size_dialog.h"
#include "view3d/view3d_services.h"
#include "view3d/view_parameters.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_model.h"
#include "terrain/ui/terrain_point_dialogs.h"
#include "support/dialog_test_steps.h"
#include "running_main_window_fixture.h"
#include "support/fake_plant_services.h"
#include "support/reference_image.h"
#include "support/test_environment.h"
#include "plantdb/plant_services.h"

namespace {

class View3DMainWindow : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujPrvkyRostlin();
        InstalujSluzby3D(false);
        FakeRostliny().fBanka = fBanka.get();
        InstalujSluzbyRostlin(&FakeRostliny());
        // the bank's plant gets a size and a crown to show in 3D
        tDrevina d;
        fBanka->RStrom(0, d);
        d.Cha.Vyska = 1200, d.Cha.Sirka = 800, d.Cha.Vek = 20;
        d.Cha.Rust.fill(100);
        d.Cha.Koruna.Pocet = 3;
        d.Cha.Koruna.x = {50, 100, 60, 0, 0};
        d.Cha.Koruna.y = {0, 40, 85, 0, 0};
        d.Cha.kListy.fill(82);
        d.Cha.Kura = 130;
        fBanka->WStrom(0, d);
        P().Vykres.OblohaTyp = 0;
        for (const auto& [x, y] : {std::pair{-6.0, 4.0}, {5.0, 5.0}, {7.0, -3.0}}) {
            auto* t = new tRostlina(&P());
            t->r->Rost = 0;
            t->X = x, t->Y = y;
            Pridej(t);
            t->Changed(tTypZmeny::chVlastnosti, 0, 0);
        }
        auto* c = new tCesta(&P());
        const tVrchol osa[3] = {{-14, -2, 0}, {-2, -2, 0}, {3, -9, 0}};
        c->OdstranCary();
        c->VytvorCaru(3, osa, 0xF003);
        c->Sirka = 1.8;
        c->Material->SetBarvaBgra(0xFF9A8878u, 0, 0);
        Pridej(c);
        auto* pl = new tZpevnenaPlocha(&P());
        pl->X = 1, pl->Y = 1;
        pl->Material->SetBarvaBgra(0xFFB8B0A0u, 0, 0);
        Pridej(pl);
        auto* text = new tVolnyText(&P());
        text->X = 0, text->Y = 8;
        Pridej(text);
    }
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();
        InstalujSluzbyRostlin(nullptr);
        FakeRostliny().fBanka = nullptr;
    }
    void Pridej(tObjektQv* e) {
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, e, true, ok);
        ASSERT_TRUE(ok);
    }
    /// aPocet trees of the bank in rows of eight, 4 m apart, north of the garden.
    void PridejLes(int aPocet) {
        for (int i = 0; i < aPocet; ++i) {
            auto* t = new tRostlina(&P());
            t->r->Rost = 0;
            t->X = -16 + (i % 8) * 4, t->Y = 2 + (i / 8) * 4;
            Pridej(t);
            t->Changed(tTypZmeny::chVlastnosti, 0, 0);
        }
    }
    TZobrazeni3DForm* Okno3D() { return dynamic_cast<TZobrazeni3DForm*>(AktivniOkno); }
    /// A new perspective window from the menu, its eye 24 m south of the
    /// garden looking north; nullptr when none opened.
    tParPerspektivaObj* OtevriPerspektivu() {
        A("aNoveOknoPerspektiva")->trigger();
        Obnov();
        TZobrazeni3DForm* o = Okno3D();
        tParPerspektivaObj* p = o ? o->Pohled3D().Persp() : nullptr;
        EXPECT_NE(p, nullptr);
        if (p) p->StredX = 0, p->StredY = -24, p->StredZ = 1.7, p->Otoceni = 0;
        return p;
    }
    /// A perspective window over aStromu trees of the wood, drawn once (its
    /// picture kept as aSnimek); nullptr when none opened.
    tParPerspektivaObj* PerspektivaLesa(int aStromu, const char* aSnimek) {
        PridejLes(aStromu);
        tParPerspektivaObj* p = OtevriPerspektivu();
        if (p) Snimek(aSnimek);
        return p;
    }
    /// The picture of the active 3D window, kept beside the test's files for a look.
    QImage Snimek(const char* aJmeno) {
        TZobrazeni3DForm* o = Okno3D();
        EXPECT_NE(o, nullptr);
        if (!o) return {};
        Obnov();
        QImage s = o->Snimek();
        UlozSnimek(s, QString::fromLatin1(aJmeno) + QStringLiteral(".png"));
        return s;
    }
    static int PocetBarev(const QImage& o) {
        QSet<QRgb> b;
        for (int y = 0; y < o.height(); y += 3)
            for (int x = 0; x < o.width(); x += 3) b.insert(o.pixel(x, y) & 0xF8F8F8);
        return int(b.size());
    }
    /// A new 3D window from the menu; a perspective's eye south of the garden, aVyska high,
    /// looking north tilted down by aSklon degrees.
    TZobrazeni3DForm* Otevri3D(const char* aAkce, double aVyska, double aSklon) {
        A(aAkce)->trigger();
        Obnov();
        TZobrazeni3DForm* o = Okno3D();
        if (tParPerspektivaObj* p = o ? o->Pohled3D().Persp() : nullptr)
            p->StredX = 0, p->StredY = -24, p->StredZ = aVyska, p->Otoceni = 0, p->SetSklonPohledu(aSklon);
        return o;
    }
    void Klavesa(int k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(Okno3D()->GlBox, Qt::Key(k), m);
        Obnov();
    }
};

TEST_F(View3DMainWindow, AxonometryAndPerspectiveFromTheMenuTurnAndWalk) {
    EXPECT_TRUE(A("aNoveOknoAxonometrie")->isEnabled());
    A("aNoveOknoAxonometrie")->trigger();
    Obnov();
    EXPECT_EQ(O().SeznamOken().size(), 2u) << Hlaseni().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(AktivniOkno, O().SeznamOken().back());  // the new window is the active one
    TZobrazeni3DForm* axon = Okno3D();
    ASSERT_NE(axon, nullptr);
    EXPECT_EQ(axon->Pohled().TypOkna(), tTypOkna::toAxonometrie);
    tParAxonometrieObj* a = axon->Pohled3D().Axon();
    ASSERT_NE(a, nullptr);
    const QImage prvni = Snimek("axonometry");
    EXPECT_GT(PocetBarev(prvni), 12);
    const double otoceni = a->Otoceni, nadhled = a->Nadhled();
    Klavesa(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_NEAR(a->Otoceni, std::fmod(otoceni + 10, 360), 1e-9);
    Klavesa(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NEAR(a->Otoceni, std::fmod(otoceni + 9, 360), 1e-9);
    Klavesa(Qt::Key_PageUp);
    EXPECT_NEAR(a->Nadhled(), std::min(nadhled + 10, 90.0), 1e-9);
    Klavesa(Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_NEAR(a->Nadhled(), std::min(nadhled + 10, 90.0) - 1, 1e-9);
    EXPECT_NE(Snimek("axonometry_turned"), prvni);
    // the right button turns and tilts by dragging
    const double predTazenim = a->Otoceni;
    QWidget* box = axon->GlBox;
    QTest::mousePress(box, Qt::RightButton, {}, QPoint(300, 200));
    QMouseEvent tah(QEvent::MouseMove, QPointF(360, 200), box->mapToGlobal(QPointF(360, 200)), Qt::NoButton,
                    Qt::RightButton, {});
    QApplication::sendEvent(box, &tah);
    QTest::mouseRelease(box, Qt::RightButton, {}, QPoint(360, 200));
    EXPECT_NE(a->Otoceni, predTazenim);

    A("aNoveOknoPerspektiva")->trigger();
    Obnov();
    TZobrazeni3DForm* persp = Okno3D();
    ASSERT_NE(persp, nullptr);
    ASSERT_NE(persp, axon);
    tParPerspektivaObj* p = persp->Pohled3D().Persp();
    ASSERT_NE(p, nullptr);
    p->StredX = 0, p->StredY = -24, p->StredZ = 1.7, p->Otoceni = 0;
    const QImage pohled = Snimek("perspective");
    EXPECT_GT(PocetBarev(pohled), 12);
    // sky above, ground below
    EXPECT_NE(pohled.pixel(5, 5), pohled.pixel(5, pohled.height() - 5));
    Klavesa(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_NEAR(p->Otoceni, 350, 1e-9);
    Klavesa(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_NEAR(p->Otoceni, 0, 1e-9);
    Klavesa(Qt::Key_PageUp);
    EXPECT_NEAR(p->StredZ, 2.7, 1e-9);
    Klavesa(Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_NEAR(p->StredZ, 2.6, 1e-9);
    Klavesa(Qt::Key_PageDown, Qt::AltModifier);
    EXPECT_NEAR(p->SklonPohledu(), 10, 1e-9);
    Klavesa(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_NEAR(p->Horizont(), 40, 1e-9);
    Klavesa(Qt::Key_Home);
    EXPECT_NEAR(p->ZornyUhel(), 50, 1e-9);
    Klavesa(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_NEAR(p->ZornyUhel(), 60, 1e-9);
    // walking forward along the view direction (north)
    const double y0 = p->StredY;
    Klavesa(Qt::Key_Up);
    EXPECT_GT(p->StredY, y0);
    EXPECT_NEAR(p->StredX, 0, 1e-9);
    // Ctrl and the wheel narrow the view by 3 degrees a notch
    QWheelEvent kolo(QPointF(100, 100), persp->GlBox->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, 120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(persp->GlBox, &kolo);
    EXPECT_NEAR(p->ZornyUhel(), 57, 1e-9);
    p->SetSklonPohledu(5);
    const QImage prosel = Snimek("perspective_walked");
    // "Exportovat obrázek..." writes the picture at the window's size
    const QString obrazek = fDir.path() + QStringLiteral("/pohled");
    persp->fDialogExportu = [&](QString& s) {
        s = obrazek + QStringLiteral(".png");
        return true;
    };
    QString navrh;
    persp->fDialogRozmeru = [&](TRozmerObrazkuForm& d) {
        navrh = QStringLiteral("%1x%2").arg(d.xSirka->value()).arg(d.xVyska->value());
        return true;
    };
    A("aExportObrazku")->trigger();
    Obnov();
    EXPECT_EQ(navrh, QStringLiteral("%1x%2").arg(prosel.width()).arg(prosel.height()));
    const QImage export3D(obrazek + QStringLiteral(".png"));
    ASSERT_FALSE(export3D.isNull());
    EXPECT_EQ(export3D.size(), prosel.size());
    EXPECT_GT(PocetBarev(export3D), 12);
    UlozSnimek(export3D, QStringLiteral("perspective_export.png"));
    // a JPG twice as wide, the height kept in proportion, in shades of grey
    persp->fDialogExportu = [&](QString& s) {
        s = obrazek + QStringLiteral(".jpg");
        return true;
    };
    persp->fDialogRozmeru = [&](TRozmerObrazkuForm& d) {
        EXPECT_TRUE(d.eCernobily->isEnabled());
        EXPECT_TRUE(d.eBezPozadi->isEnabled());
        EXPECT_FALSE(d.ePngPruhlednePozadi->isEnabled());
        d.show();
        d.xSirka->setValue(2 * prosel.width());
        d.eCernobily->setChecked(true);
        d.hide();
        return true;
    };
    A("aExportObrazku")->trigger();
    Obnov();
    const QImage velky(obrazek + QStringLiteral(".jpg"));
    ASSERT_FALSE(velky.isNull());
    EXPECT_EQ(velky.width(), 2 * prosel.width());
    EXPECT_NEAR(velky.height(), 2 * prosel.height(), 1);
    EXPECT_TRUE(velky.isGrayscale());
    EXPECT_EQ(persp->fInfoObrazku.SizeX, 2 * prosel.width());
    EXPECT_TRUE(persp->fInfoObrazku.Cernobily);

    // saved and opened again: both windows with their views
    const double otoceniAxon = a->Otoceni, vyska = p->StredZ;
    const QString soubor = fDir.path() + QStringLiteral("/zahrada3d.prj");
    UlozAZavri(soubor);
    O().FileOpen0(soubor, false);
    Obnov();
    int axonometrie = 0, perspektivy = 0;
    for (TZobrazeniForm* f : O().findChildren<TZobrazeniForm*>()) {
        auto* o3 = dynamic_cast<TZobrazeni3DForm*>(f);
        if (!o3) continue;
        if (tParAxonometrieObj* x = o3->Pohled3D().Axon()) {
            ++axonometrie;
            EXPECT_NEAR(x->Otoceni, otoceniAxon, 1e-9);
        }
        if (tParPerspektivaObj* x = o3->Pohled3D().Persp()) {
            ++perspektivy;
            EXPECT_NEAR(x->StredZ, vyska, 1e-9);
        }
    }
    EXPECT_EQ(axonometrie, 1);
    EXPECT_EQ(perspektivy, 1);
}

TEST_F(View3DMainWindow, APerspectiveUnderTheSkyPictureShowsItsClouds) {
    NastaveniTextur().SlozkaTextur = BuildBasePath(QStringLiteral("Textury/"));
    P().Vykres.OblohaTyp = 1;
    P().Vykres.OblohaNebe = 7;
    tParPerspektivaObj* p = OtevriPerspektivu();
    ASSERT_NE(p, nullptr);
    p->SetSklonPohledu(-20);
    const QImage pohled = Snimek("perspective_sky");
    NastaveniTextur().SlozkaTextur.clear();
    // the picture's shades of blue and its clouds, not one sky colour
    EXPECT_GT(PocetBarev(pohled.copy(0, 0, pohled.width(), pohled.height() / 3)), 3);
}

TEST_F(View3DMainWindow, TheCursorIsHiddenWhileTheWindowDrawsWhenTheSettingsAskForIt) {
    // trees enough for the drawing to pause among them
    ASSERT_NE(PerspektivaLesa(32, "perspective_cursor"), nullptr);
    TZobrazeni3DForm* o = Okno3D();
    o->NastavKurzor(tKurzor::Ruka);
    const Qt::CursorShape nastroj = o->GlBox->cursor().shape();
    for (const bool skryt : {true, false}) {
        SCOPED_TRACE(skryt);
        NastaveniPohledu().SkryvatMys3D = skryt;
        // the cursor as each pause of the drawing finds it
        std::vector<Qt::CursorShape> behem;
        o->Preruseni()->DelkaDavkyMs = 0;
        o->Preruseni()->Odevzdej = [&] { behem.push_back(o->GlBox->cursor().shape()); };
        o->Invalidate();
        Obnov();
        o->Preruseni()->Odevzdej = nullptr;
        ASSERT_FALSE(behem.empty());
        for (const Qt::CursorShape k : behem) EXPECT_EQ(k, skryt ? Qt::BlankCursor : nastroj);
        EXPECT_EQ(o->GlBox->cursor().shape(), nastroj);
    }
    NastaveniPohledu().SkryvatMys3D = false;
}

TEST_F(View3DMainWindow, AKeyPressStopsTheDrawingAndTheTurnedViewIsDrawnToItsEnd) {
    // a wood of trees: the element pass looks for input every 8 elements
    tParPerspektivaObj* p = PerspektivaLesa(64, "perspective_wood");
    ASSERT_NE(p, nullptr);
    TZobrazeni3DForm* okno = Okno3D();
    // every check of the drawing hands the event loop a moment; the input
    // comes during the drawing's second pause
    std::function<std::vector<QEvent*>()> vstup;
    int pauzy = 0;
    auto sleduj = [&](TZobrazeni3DForm* o) {
        okno = o;
        o->Preruseni()->DelkaDavkyMs = 0;
        o->Preruseni()->Odevzdej = [&] {
            if (++pauzy == 2 && vstup) {
                for (QEvent* e : vstup()) QCoreApplication::postEvent(okno->GlBox, e);
                vstup = nullptr;
            }
            QCoreApplication::processEvents();
        };
    };
    sleduj(okno);
    auto posli = [&](std::function<std::vector<QEvent*>()> aVstup) {
        pauzy = 0;
        vstup = std::move(aVstup);
        okno->Invalidate();
        for (int i = 0; i < 50 && (okno->Uloha().Bezi() || i < 5); ++i) Obnov();
    };
    auto klavesa = [](int k, Qt::KeyboardModifiers m) {
        return [=] { return std::vector<QEvent*>{new QKeyEvent(QEvent::KeyPress, k, m)}; };
    };
    tUlohaKresleni& uloha = okno->Uloha();
    const int behu = uloha.PocetBehu(), preruseni = uloha.PocetPreruseni();
    posli(klavesa(Qt::Key_Left, Qt::ControlModifier));
    EXPECT_EQ(uloha.PocetPreruseni(), preruseni + 1);
    EXPECT_GE(uloha.PocetBehu(), behu + 2);  // stopped, then drawn again
    EXPECT_NEAR(p->Otoceni, 350, 1e-9);      // the key was handled after the stop
    EXPECT_FALSE(okno->ChybaPriKresleni);
    // what the window shows is the turned view drawn to its end
    const QImage ukazany = okno->GlBox->grabFramebuffer();
    const QImage cely = Snimek("perspective_wood_turned");
    EXPECT_EQ(ukazany, cely);
    // a click stops it too; a bare modifier or no input at all does not
    posli([] {
        const QPointF m(50, 50);
        return std::vector<QEvent*>{
            new QMouseEvent(QEvent::MouseButtonPress, m, m, m, Qt::LeftButton, Qt::LeftButton, {}),
            new QMouseEvent(QEvent::MouseButtonRelease, m, m, m, Qt::LeftButton, Qt::NoButton, {})};
    });
    EXPECT_EQ(uloha.PocetPreruseni(), preruseni + 2);
    posli(klavesa(Qt::Key_Shift, Qt::ShiftModifier));
    posli(nullptr);
    EXPECT_EQ(uloha.PocetPreruseni(), preruseni + 2);
    const QImage poKliknuti = okno->GlBox->grabFramebuffer();
    EXPECT_EQ(poKliknuti, Snimek("perspective_wood_clicked"));
    okno->Preruseni()->Odevzdej = [] { QCoreApplication::processEvents(); };

    // the axonometry draws in its job as well
    A("aNoveOknoAxonometrie")->trigger();
    Obnov();
    ASSERT_NE(Okno3D(), nullptr);
    tParAxonometrieObj* a = Okno3D()->Pohled3D().Axon();
    ASSERT_NE(a, nullptr);
    sleduj(Okno3D());
    const double otoceni = a->Otoceni;
    const int preruseniAxon = okno->Uloha().PocetPreruseni();
    posli(klavesa(Qt::Key_Right, Qt::ControlModifier));
    EXPECT_EQ(okno->Uloha().PocetPreruseni(), preruseniAxon + 1);
    EXPECT_NEAR(a->Otoceni, std::fmod(otoceni + 10, 360), 1e-9);
    const QImage ukazanaAxonometrie = okno->GlBox->grabFramebuffer();
    EXPECT_EQ(ukazanaAxonometrie, Snimek("axonometry_wood_turned"));
    okno->Preruseni()->Odevzdej = [] { QCoreApplication::processEvents(); };
}

/// Share of the pixels of two pictures of one size whose colours differ by more than a JPEG's or a
/// line's rounding would.
double PodilRuznych(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int64_t ruznych = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))}) > 48)
                ++ruznych;
        }
    return double(ruznych) / (double(x.width()) * x.height());
}

TEST_F(View3DMainWindow, TheExportedPictureEqualsTheWindowsFrameAtItsSize) {
    // a path bending at its end and a round pond: their curves must be drawn alike in both
    auto* c = new tCesta(&P());
    const tVrchol osa[4] = {{-12, 6, 0}, {-4, 6, 0}, {0, 6, 1}, {0, 10, 0}};
    c->OdstranCary();
    c->VytvorCaru(4, osa, 0xF003);
    c->Sirka = 2.5;
    c->Material->SetBarvaBgra(0xFFC05030u, 0, 0);
    Pridej(c);
    auto* jezirko = new tJezirko(&P());
    jezirko->X = 8, jezirko->Y = 8;
    jezirko->ZmenVelikost(2.5, false);
    Pridej(jezirko);
    const QString obrazek = fDir.path() + QStringLiteral("/stejny.png");
    for (const char* akce : {"aNoveOknoAxonometrie", "aNoveOknoPerspektiva"}) {
        SCOPED_TRACE(akce);
        TZobrazeni3DForm* okno = Otevri3D(akce, 6, 15);
        ASSERT_NE(okno, nullptr);
        const QImage ramec = Snimek(akce);
        okno->fDialogExportu = [&](QString& s) {
            s = obrazek;
            return true;
        };
        okno->fDialogRozmeru = [](TRozmerObrazkuForm&) { return true; };  // the window's size
        QFile::remove(obrazek);
        A("aExportObrazku")->trigger();
        Obnov();
        const QImage vyvezeny(obrazek);
        ASSERT_EQ(vyvezeny.size(), ramec.size());
        UlozSnimek(vyvezeny, QLatin1String(akce) + QStringLiteral("_export.png"));
        EXPECT_TRUE(ImagesMatch(SmoothedQuarter(ramec), SmoothedQuarter(vyvezeny), QString::fromLatin1(akce), 40,
                                SmoothedQuarter(ramec).width() * SmoothedQuarter(ramec).height() / 300));
        // a picture twice as large shows the same scene, only finer
        okno->fDialogRozmeru = [&](TRozmerObrazkuForm& d) {
            d.xSirka->setValue(2 * ramec.width());
            d.xVyska->setValue(2 * ramec.height());
            return true;
        };
        FakeUser().fAnswers = {1};  // "Ano": the picture of the same name is overwritten
        A("aExportObrazku")->trigger();
        Obnov();
        const QImage velky(obrazek);
        ASSERT_EQ(velky.size(), 2 * ramec.size());
        EXPECT_LT(PodilRuznych(SmoothedQuarter(ramec), SmoothedQuarter(velky.scaled(ramec.size(), Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation))),
                  0.01);
        okno->fInfoObrazku.Nastaveno = false;
    }
}

TEST_F(View3DMainWindow, ATerrainWithReliefSwitchedOnStandsIn3DAfterSavingAndOpeningAgain) {
    InstalujPrvkyTerenu();
    // a terrain typed in its window: three points, the middle one 3 m high, and the three edges
    NovyTerenZeSpravce(QStringLiteral("Svah"), QStringLiteral("250"));
    ASSERT_EQ(P().Teren.Count(), 1);
    QObject casovace;
    auto bod = [&](double x, double y, const char* vyska) {
        bool videno = false;
        PriModalnimDialogu<TBodTerenuForm>(
            casovace,
            [&](TBodTerenuForm& d) {
                d.eVyska->setText(QString::fromLatin1(vyska));
                QTest::mouseClick(d.OK, Qt::LeftButton);
            },
            videno);
        QTest::mouseClick(Box(), Qt::LeftButton, {}, Pixel(x, y));
        Obnov();
        EXPECT_TRUE(videno);
    };
    A("aTerenBod")->trigger();
    Obnov();
    bod(-16, -12, "0");
    bod(16, -12, "0");
    bod(0, 14, "3");
    A("aTerenUseckaHrana")->trigger();
    Obnov();
    Tah(-16, -12, 16, -12);
    Tah(16, -12, 0, 14);
    Tah(0, 14, -16, -12);
    auto* teren = dynamic_cast<tTeren*>(P().Teren[0]);
    ASSERT_NE(teren, nullptr);
    int trojuhelniku = 0;
    for (tObjektQv* p : teren->Prvky) trojuhelniku += dynamic_cast<tTrojuhelnikTerenu*>(p) != nullptr;
    ASSERT_EQ(trojuhelniku, 1);
    // "terrain in 3D" on the terrain tool bar
    if (!P().Vykres.Teren3D) A("aTerenUkazTeren")->trigger();
    Obnov();
    ASSERT_TRUE(P().Vykres.Teren3D);
    EXPECT_TRUE(A("aTerenUkazTeren")->isChecked());

    const QString soubor = fDir.path() + QStringLiteral("/svah.prj");
    UlozAZavri(soubor);
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    EXPECT_TRUE(P().Vykres.Teren3D);
    EXPECT_EQ(P().Vykres.AktTerenIndex, 0);
    ASSERT_EQ(P().Teren.Count(), 1);
    for (const char* akce : {"aNoveOknoAxonometrie", "aNoveOknoPerspektiva"}) {
        SCOPED_TRACE(akce);
        TZobrazeni3DForm* okno = Otevri3D(akce, 1.7, 5);
        ASSERT_NE(okno, nullptr);
        // the terrain's own colours stand where the flat ground was
        const QImage sTerenem = Snimek((std::string(akce) + "_terrain").c_str());
        P().Vykres.Teren3D = false;
        okno->Invalidate();
        const QImage bezTerenu = Snimek((std::string(akce) + "_flat").c_str());
        P().Vykres.Teren3D = true;
        EXPECT_GT(PodilRuznych(sTerenem, bezTerenu), 0.05);
        // switched on again, the terrain is back
        okno->Invalidate();
        EXPECT_EQ(Snimek((std::string(akce) + "_terrain_again").c_str()), sTerenem);
    }
}

TEST_F(View3DMainWindow, TheShadowAnimationStepsTheTimeWhileA3DWindowIsOpen) {
    A("aNoveOknoPerspektiva")->trigger();
    Obnov();
    ASSERT_NE(Okno3D(), nullptr);
    P().Stiny.Akt = true;
    P().Stiny.Cas = {10, 0};
    P().Stiny.AnimaceKrok = 30, P().Stiny.AnimaceCekani = 2;
    P().AnimaceStinuAktivni = true;
    P().AnimaceStinuMinulyKrok = FakeClock().Now();
    for (int i = 0; i < 12; ++i) FakeClock().Advance(250), QApplication::processEvents();
    EXPECT_EQ(P().Stiny.Cas.Hodiny * 60 + P().Stiny.Cas.Minuty, 10 * 60 + 30);
    for (int i = 0; i < 8; ++i) FakeClock().Advance(250), QApplication::processEvents();
    EXPECT_EQ(P().Stiny.Cas.Hodiny * 60 + P().Stiny.Cas.Minuty, 11 * 60);
    EXPECT_TRUE(P().AnimaceStinuAktivni);
}

}  // namespace
