// Drawing a project's 2D view: the parts are drawn in the window's order
// (guide lines after the elements), a restart part that is missing or first
// starts at the second entry; a redraw from part k takes the parts before k
// from the cache, extends a shorter cache, rebuilds a longer one, only shows
// the cache when restarted at the foreground; elements whose ready box
// misses the view are skipped, selected ones are always drawn. An
// interruption stops the element loops at a check point, leaves no cache
// when the cache was being built, and a restart draws the same picture as
// an uninterrupted redraw. A print layout sheet shows its surroundings and
// its A4 boundaries. Through a real widget: a key press during a long
// redraw stops it, the widget gets the key after the stop, and the redraw
// starts again and finishes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "canvas/drawing_interruption.h"
#include "canvas/drawing_target.h"
#include "canvas/painter_canvas.h"
#include "document/guide_lines.h"
#include "document/plan_element.h"
#include "document/project.h"
#include "document/project_drawing.h"
#include "document/project_guide_lines.h"
#include "support/event_pump.h"
#include "support/fake_drawing_services.h"
#include "support/fake_user_interaction.h"
#include "platform/user_interaction.h"
#include "support/recording_canvas.h"

namespace {

using C = tCastiObrazu;

/// A short horizontal line at its position, with a ready box.
class tTestCara : public tPrvekPudorysu {
public:
    using tPrvekPudorysu::tPrvekPudorysu;
    void Zobraz(tPlatno& Kde, double ax, double ay, double) override { Kde.UniCanvas->Line(ax, ay, ax + 1, ay); }
    void PripravBBox2D() override {
        BBox2D.x1 = float(X);
        BBox2D.y1 = float(Y);
        BBox2D.x2 = float(X + 1);
        BBox2D.y2 = float(Y);
        BBox2DState = tBoundingBoxState::bbsReady;
    }
    double HowFar(double, double) override { return 0; }
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return 60010; }
};

/// A live window with its own order of parts and its own elements.
class tFakePohled : public iKreslenyPohled {
public:
    std::vector<tCastiObrazu> fCasti;
    tPrvky* fPrvky = nullptr;
    const std::vector<tCastiObrazu>* ZobrazitCasti() const override { return fCasti.empty() ? nullptr : &fCasti; }
    tPrvky* PrvkyOkna() const override { return fPrvky; }
    void ZobrazObsluhu(tPlatno& Kde) override { Kde.UniCanvas->Point(16, 0); }
};

class ProjectDrawing : public testing::Test {
protected:
    void SetUp() override {
        FakeKresleni().Instaluj();
        auto& s = FakeKresleni().Skript;
        // Each service leaves a marker with its part number.
        s.ZobrazTazeni = [](tPlatno& k) { k.UniCanvas->Point(17, 0); };
        s.ZobrazVodiciCaru = [](tPlatno& k, tVodiciCara&) { k.UniCanvas->Point(10, 0); };
        s.DrawGrid = [](tPlatno& k, const tRastrObj&, double, double, double, double, double, double) {
            k.UniCanvas->Point(4, 0);
        };
        auto cv = std::make_unique<tRecordingCanvas>(&fKde);
        fCv = cv.get();
        fKde.NastavUniCanvas(std::move(cv));
        NastavMeritko(fKde);
        fP.Rastr.Zobr = 1;
        fP.Rastr.Velikost = 1;
        fP.VodiciCaryProjektu().Cary.Add(std::make_unique<tVodiciCaraVodorovnaPrimka>());
        Pridej(1, 1, false);
        Pridej(2, 2, false);
        Pridej(3, 3, true);
        Pridej(50, 50, false);  // far outside the view: skipped by its box
    }
    void TearDown() override { FakeKresleni().Odinstaluj(); }

    /// 10 pixels a metre; the 100 x 100 pixel view shows (0, 0)..(10, 10).
    static void NastavMeritko(tPlatno& k) {
        k.fKX = 10;
        k.fKY = -10;
        k.PlusY = 100;
        k.RastrKrat = 1;
        k.LimX2 = k.LimY2 = 10;
    }
    tTestCara* Pridej(double x, double y, bool sel) {
        auto* p = new tTestCara(&fP);
        p->X = x;
        p->Y = y;
        p->Sel = sel;
        fP.VsechnyPrvky.Add(p, true);
        return p;
    }
    QStringList Prekresli(C od, bool cache = true, bool smi = false, bool* prerusil = nullptr) {
        fCv->fCalls.clear();
        bool p = prerusil ? *prerusil : false;
        fP.PrekresliNove(&fKde, od, QRect(0, 0, 100, 100), smi, p, nullptr, false, false, 100, false, cache);
        if (prerusil) *prerusil = p;
        return fCv->fCalls;
    }

    tProjekt fP;
    tPlatno fKde;
    tRecordingCanvas* fCv = nullptr;
};

const QString kGrid = "Point 4,0", kA = "Line 1,1 2,1", kB = "Line 2,2 3,2", kSel = "Line 3,3 4,3",
              kGuide = "Point 10,0", kDrag = "Point 17,0", kToCache = "SetTargetToCache",
              kToMain = "SetTargetToMain", kShow = "DrawCacheBitmap", kDelete = "DeleteCache";

TEST_F(ProjectDrawing, PlanPartsInOrderAndStartAtTheSecondEntry) {
    const QStringList full{kGrid, kA, kB, kSel, kGuide, kDrag};
    EXPECT_EQ(Prekresli(C::coPozadi, false), full);
    EXPECT_EQ(Prekresli(C::coPrazdnaPlocha, false), full);  // the first entry
    EXPECT_EQ(Prekresli(C::coVykopy, false), full);         // not in a plan's order
    EXPECT_EQ(Prekresli(C::coPrvkyVybrane, false), (QStringList{kSel, kGuide, kDrag}));
    fP.Rastr.ZobrazitVPopredi = true;  // the grid moves in front of the elements
    EXPECT_EQ(Prekresli(C::coPozadi, false), (QStringList{kA, kB, kSel, kGrid, kGuide, kDrag}));
    fP.Rastr.Zobr = 0;
    EXPECT_EQ(Prekresli(C::coPozadi, false), (QStringList{kA, kB, kSel, kGuide, kDrag}));
}

TEST_F(ProjectDrawing, WhatNoSubsystemDrawsShowsTheNoticeAndTheElementsAreStillDrawn) {
    FakeKresleni().Odinstaluj();  // the defaults: no plan view, underlays, layouts or terrains
    FakeUser().Reset();
    // The grid and the guide line cannot be drawn; nothing is dragged; no DXF is attached.
    EXPECT_EQ(Prekresli(C::coPozadi, false), (QStringList{kA, kB, kSel}));
    EXPECT_EQ(FakeUser().fNotices, (QStringList{NotAvailableText(), NotAvailableText()}));
    // An attached DXF drawing cannot be drawn either, behind or in front of the elements.
    fP.PripojeneDXF.Add(std::make_unique<tDxfZaznam>());
    fP.Rastr.Zobr = 0;
    fP.VodiciCaryProjektu().Cary.Clear();
    FakeUser().Reset();
    EXPECT_EQ(Prekresli(C::coPozadi, false), (QStringList{kA, kB, kSel}));
    EXPECT_EQ(FakeUser().fNotices, (QStringList{NotAvailableText(), NotAvailableText()}));
}

TEST_F(ProjectDrawing, TerrainPartsNeedTheTargetsTerrain) {
    auto& s = FakeKresleni().Skript;
    int priprav = 0;
    bool prevodBehem = false;
    s.PripravKresleniTerenu = [&](tPlatno&, tProjekt&, tTeren*) { ++priprav; };
    s.PrvkyPodTerenem = [](tTeren*, bool& prevod, TAlphaColor& tmava, TAlphaColor& svetla) {
        prevod = true, tmava = 0xFF000000u, svetla = 0xFFFFFFFFu;
        return true;
    };
    s.KresliVykopy = [&](tPlatno& k, tProjekt&, tTeren*, tKontrolaPreruseni&) {
        k.UniCanvas->Point(13, 0);
        prevodBehem = k.PrevodBarev;
    };
    auto teren = [this](tTeren* t) {
        fCv->fCalls.clear();
        bool prerusil = false;
        fP.PrekresliTerenNove(&fKde, C::coPozadi, QRect(0, 0, 100, 100), t, false, prerusil, nullptr, false, false,
                              100, false, false);
        return fCv->fCalls;
    };
    // Without a terrain: neither the elements under it nor cut and fill.
    EXPECT_EQ(teren(nullptr), (QStringList{kGrid, kA, kB, kSel, kGuide, kDrag}));
    int misto = 0;
    tTeren* t = reinterpret_cast<tTeren*>(&misto);  // never looked into here
    // Under the terrain every visible element, selected or not; then the terrain window's own list.
    EXPECT_EQ(teren(t), (QStringList{kGrid, kA, kB, kSel, kA, kB, kSel, "Point 13,0", kGuide, kDrag}));
    EXPECT_EQ(priprav, 2);
    EXPECT_FALSE(prevodBehem);  // the terrain's colour conversion ends with its part
    EXPECT_TRUE(fKde.KreslitTeren);
}

TEST_F(ProjectDrawing, TheWindowsOrderElementsAndHandler) {
    tFakePohled pohled;
    pohled.fCasti = {C::coPrazdnaPlocha, C::coPozadi, C::coPrvkyVybrane, C::coObsluha, C::coPrvkyNevybrane};
    tPrvky jen(&fP, nullptr, nullptr);
    jen.Add(fP.VsechnyPrvky[1], false);
    jen.Add(fP.VsechnyPrvky[2], false);
    pohled.fPrvky = &jen;
    tOkno okno;
    okno.Pohled = &pohled;
    fKde.MatOkno = &okno;
    EXPECT_EQ(Prekresli(C::coPozadi, false), (QStringList{kSel, "Point 16,0", kB}));
}

TEST_F(ProjectDrawing, ARedrawFromAPartTakesTheEarlierPartsFromTheCache) {
    // Nothing cached yet: the full redraw draws on the main target only.
    EXPECT_EQ(Prekresli(C::coPozadi), (QStringList{kGrid, kA, kB, kSel, kGuide, kDrag}));
    EXPECT_EQ(fCv->CacheContent(), C::coPrazdnaPlocha);
    // From the selected elements: the parts before them go into the cache once.
    EXPECT_EQ(Prekresli(C::coPrvkyVybrane),
              (QStringList{kToCache, kShow, kGrid, kA, kB, kToMain, kShow, kSel, kGuide, kDrag}));
    EXPECT_EQ(fCv->CacheContent(), C::coPrvkyNevybrane);
    // Again from there: only the cache is shown under the later parts.
    EXPECT_EQ(Prekresli(C::coPrvkyVybrane), (QStringList{kShow, kSel, kGuide, kDrag}));
    // From the handler: the cache is extended by the parts in between.
    EXPECT_EQ(Prekresli(C::coObsluha), (QStringList{kToCache, kShow, kSel, kGuide, kToMain, kShow, kDrag}));
    EXPECT_EQ(fCv->CacheContent(), C::coVodiciCary);
    // Back to an earlier part: the cache is built again from the start.
    EXPECT_EQ(Prekresli(C::coPrvkyVybrane),
              (QStringList{kToCache, kGrid, kA, kB, kToMain, kShow, kSel, kGuide, kDrag}));
    // The foreground: everything goes into the cache, then only the cache is shown.
    EXPECT_EQ(Prekresli(C::coPopredi), (QStringList{kToCache, kShow, kSel, kGuide, kDrag, kToMain, kShow}));
    EXPECT_EQ(fCv->CacheContent(), C::coTazeni);
    EXPECT_EQ(Prekresli(C::coPopredi), (QStringList{kShow}));
    // A full redraw drops the cache.
    EXPECT_EQ(Prekresli(C::coPozadi), (QStringList{kDelete, kGrid, kA, kB, kSel, kGuide, kDrag}));
    EXPECT_EQ(fCv->CacheContent(), C::coPrazdnaPlocha);
}

TEST_F(ProjectDrawing, AnInterruptionStopsAtACheckPointAndLeavesNoCache) {
    for (int i = 0; i < 20; ++i) Pridej(5, 5, false);  // 24 elements: a check every 8
    tPreruseniKresleni job;
    fKde.Preruseni = &job;
    job.ZacniUlohu();
    job.PoznamenejVstup();

    bool prerusil = false;
    QStringList calls = Prekresli(C::coPozadi, true, true, &prerusil);
    EXPECT_TRUE(prerusil);
    EXPECT_EQ(calls.mid(0, 3), (QStringList{kGrid, kA, kB}));
    // the grid, then the elements up to the 8th counted one: the element far
    // outside the view is not visited (the spatial index leaves it out) and
    // does not count
    EXPECT_EQ(calls.size(), 1 + 8);
    EXPECT_FALSE(calls.contains(kSel));

    // Prerusil already set: nothing at all.
    EXPECT_TRUE(Prekresli(C::coPozadi, true, true, &prerusil).isEmpty());

    // Interrupted while the cache is built: back on the main target, no cache.
    prerusil = false;
    calls = Prekresli(C::coPrvkyVybrane, true, true, &prerusil);
    EXPECT_TRUE(prerusil);
    ASSERT_GE(calls.size(), 2);
    EXPECT_EQ(calls.mid(calls.size() - 2), (QStringList{kToMain, kDelete}));
    EXPECT_EQ(fCv->CacheContent(), C::coPrazdnaPlocha);
    EXPECT_FALSE(fCv->DrawingToCache());

    // Without permission to interrupt the pending input changes nothing.
    prerusil = false;
    calls = Prekresli(C::coPozadi, false, false, &prerusil);
    EXPECT_FALSE(prerusil);
    EXPECT_EQ(calls.count(QStringLiteral("Line 5,5 6,5")), 20);
}

TEST_F(ProjectDrawing, LayoutSheetSurroundingsAndA4Boundaries) {
    struct tPripad {
        double w, h;
        QStringList svisle, vodorovne;
    };
    // The sheet is centred: x from -w/2, y from -h/2; lines from the right
    // and from the bottom edge.
    const tPripad pripady[] = {
        {500, 300, {"Line 40,-150 40,150", "Line -170,-150 -170,150"}, {"Line -250,147 250,147"}},
        {420, 297, {"Line 0,-148.5 0,148.5"}, {}},
    };
    for (const tPripad& p : pripady) {
        fKde.LimX1 = -1000, fKde.LimY1 = -1000, fKde.LimX2 = 1000, fKde.LimY2 = 1000;
        fCv->fCalls.clear();
        KresliListRozvrzeni(fKde, p.w, p.h, true);
        QStringList cary;
        for (const QString& s : fCv->fCalls)
            if (s.startsWith(QLatin1String("Line"))) cary << s;
        EXPECT_EQ(cary, p.svisle + p.vodorovne) << p.w;
        EXPECT_EQ(fCv->fCalls.count(QStringLiteral("PolyLine %1,%2 %1,%4 %3,%4 %3,%2 %1,%2")
                                        .arg(-p.w / 2).arg(-p.h / 2).arg(p.w / 2).arg(p.h / 2)),
                  1);
    }
    // Only the strips the view shows beyond the sheet are filled.
    fKde.LimX1 = -100, fKde.LimX2 = 300, fKde.LimY1 = -100, fKde.LimY2 = 100;
    fCv->fCalls.clear();
    KresliListRozvrzeni(fKde, 400, 200, false);
    int pasy = 0;
    for (const QString& s : fCv->fCalls) pasy += s.startsWith(QLatin1String("Polygon"));
    EXPECT_EQ(pasy, 1);  // right of the sheet only
}

// ---- on a real image ----

/// One redraw as a view does it, interruptible; true when interrupted.
bool NakresliPlan(tProjekt& P, tPlatno& kde, QImage& img, C od, bool cache) {
    kde.UniCanvas->BeginDraw();
    kde.UniCanvas->Clear(0xFFFFFFFFu);  // the caller lays down the background
    bool prerusil = false;
    P.PrekresliNove(&kde, od, img.rect(), true, prerusil, nullptr, true, true, 0, true, cache);
    kde.UniCanvas->EndDraw();
    return prerusil;
}

TEST_F(ProjectDrawing, TheCachePictureStandsForTheEarlierPartsOnAnImage) {
    QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    kde.PripravProPainter(&img, img.rect(), true, false);
    NastavMeritko(kde);
    NakresliPlan(fP, kde, img, C::coPozadi, true);
    NakresliPlan(fP, kde, img, C::coPrvkyVybrane, true);  // builds the cache of the unselected
    const QImage pred = img.copy();
    EXPECT_NE(pred.pixel(15, 90), 0xFFFFFFFFu);  // the line at (1, 1)

    // The unselected elements leave the project, the view redraws from the
    // selected: they still show, from the cache.
    tTestCara* a = static_cast<tTestCara*>(fP.VsechnyPrvky[0]);
    fP.VsechnyPrvky.Remove(a);
    NakresliPlan(fP, kde, img, C::coPrvkyVybrane, true);
    EXPECT_EQ(img, pred);
    // A full redraw shows the change.
    NakresliPlan(fP, kde, img, C::coPozadi, true);
    EXPECT_EQ(img.pixel(15, 90), 0xFFFFFFFFu);
    delete a;
}

TEST_F(ProjectDrawing, ARestartAfterAnInterruptionDrawsTheWholePicture) {
    for (int i = 0; i < 2000; ++i) Pridej(0.5 + (i % 90) * 0.1, 0.5 + (i / 90) * 0.4, i % 7 == 0);
    QImage ref(100, 100, QImage::Format_ARGB32_Premultiplied), img = ref;
    tPlatno kr, kde;
    kr.PripravProPainter(&ref, ref.rect(), true, false);
    kde.PripravProPainter(&img, img.rect(), true, false);
    NastavMeritko(kr);
    NastavMeritko(kde);
    NakresliPlan(fP, kr, ref, C::coPozadi, false);

    tPreruseniKresleni job;
    kde.Preruseni = &job;
    job.ZacniUlohu();
    job.PoznamenejVstup();
    ASSERT_TRUE(NakresliPlan(fP, kde, img, C::coPozadi, true));
    EXPECT_NE(img, ref);

    job.ZacniUlohu();
    NakresliPlan(fP, kde, img, C::coPozadi, true);
    EXPECT_EQ(img, ref);
}

// ---- through a window ----

class tOknoSKlavesnici : public QWidget {
public:
    tUlohaKresleni* fUloha = nullptr;
    int fStisky = 0;
    bool fStiskBehemKresleni = false;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        ++fStisky;
        if (fUloha && fUloha->Bezi()) fStiskBehemKresleni = true;
        e->accept();
    }
};

TEST_F(ProjectDrawing, AKeyPressDuringALongRedrawStopsItAndTheRedrawStartsAgain) {
    for (int i = 0; i < 20000; ++i) Pridej(0.5 + (i % 90) * 0.1, 0.5 + (i / 900) * 0.4, false);
    tOknoSKlavesnici okno;
    okno.resize(100, 100);
    okno.show();
    QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    kde.PripravProPainter(&img, img.rect(), true, false);
    NastavMeritko(kde);

    tUlohaKresleni uloha;
    okno.fUloha = &uloha;
    kde.Preruseni = &uloha.Preruseni();
    uloha.Preruseni().DelkaDavkyMs = 0;  // yield at every check point
    int odevzdani = 0;
    uloha.Preruseni().Odevzdej = [&] {
        if (++odevzdani == 5)
            QCoreApplication::postEvent(&okno, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
        QCoreApplication::processEvents();
    };
    uloha.Kresli = [&](tPreruseniKresleni&) { return NakresliPlan(fP, kde, img, C::coPozadi, false); };
    bool hotovo = false;
    uloha.Hotovo = [&] { hotovo = true; };
    uloha.Spust();
    ASSERT_TRUE(ProcessEventsUntil([&] { return hotovo; }));
    EXPECT_EQ(uloha.PocetPreruseni(), 1);
    EXPECT_EQ(uloha.PocetBehu(), 2);
    EXPECT_EQ(okno.fStisky, 1);                 // the key reached the window ...
    EXPECT_FALSE(okno.fStiskBehemKresleni);     // ... after the drawing had stopped
}

TEST_F(ProjectDrawing, OnlyPressesStopTheJobAndEveryInputArrivesAfterIt) {
    for (int i = 0; i < 2000; ++i) Pridej(0.5 + (i % 90) * 0.1, 0.5 + (i / 90) * 0.4, false);
    QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
    tPlatno kde;
    kde.PripravProPainter(&img, img.rect(), true, false);
    NastavMeritko(kde);
    struct tPripad {
        const char* nazev;
        std::function<QEvent*()> udalost;
        bool preruseni;
    };
    const QPointF m(10, 10);
    const tPripad pripady[] = {
        {"letter", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); }, true},
        {"Shift", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier); }, false},
        {"Ctrl", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier); }, false},
        {"key release", [] { return new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier); }, false},
        {"click", [m] { return new QMouseEvent(QEvent::MouseButtonPress, m, m, m, Qt::LeftButton, Qt::LeftButton, {}); },
         true},
        {"button release",
         [m] { return new QMouseEvent(QEvent::MouseButtonRelease, m, m, m, Qt::LeftButton, Qt::NoButton, {}); }, false},
    };
    for (const tPripad& c : pripady) {
        struct tPrijemce : QObject {
            tUlohaKresleni* uloha = nullptr;
            int prijato = 0, behemKresleni = 0;
            bool event(QEvent* e) override {
                if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ||
                    e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
                    ++prijato;
                    if (uloha->Bezi()) ++behemKresleni;
                    return true;
                }
                return QObject::event(e);
            }
        } okno;
        tUlohaKresleni uloha;
        okno.uloha = &uloha;
        kde.Preruseni = &uloha.Preruseni();
        uloha.Preruseni().DelkaDavkyMs = 0;
        int odevzdani = 0;
        uloha.Preruseni().Odevzdej = [&] {
            if (++odevzdani == 2) QCoreApplication::postEvent(&okno, c.udalost());
            QCoreApplication::processEvents();
        };
        uloha.Kresli = [&](tPreruseniKresleni&) { return NakresliPlan(fP, kde, img, C::coPozadi, false); };
        bool hotovo = false;
        uloha.Hotovo = [&] { hotovo = true; };
        uloha.Spust();
        ASSERT_TRUE(ProcessEventsUntil([&] { return hotovo && okno.prijato == 1; })) << c.nazev;
        EXPECT_EQ(uloha.PocetPreruseni(), c.preruseni ? 1 : 0) << c.nazev;
        EXPECT_EQ(okno.behemKresleni, 0) << c.nazev;
    }
}

}  // namespace
