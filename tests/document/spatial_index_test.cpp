// The spatial index of an element list: after every kind of edit (an
// element added at the end, inserted, deleted, moved, the order changed,
// an undo and a redo) its answer for a set of rectangles holds every
// element whose box meets the rectangle, in list order; and a drawing, the
// click search and the rectangle selections of a fixture give the same
// result with the index as without it. A third of the fixture's squares
// have rough boxes: a query measures only those whose rough box it meets,
// and one measured answers by its box from then on. A narrowed search
// answers what the whole list's search answers of its kinds, also while a
// command has moved elements it has not told yet, and files its changed
// elements again rather than making its grid again for each.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <random>

#include "canvas/drawing_target.h"
#include "document/plan_element.h"
#include "document/project.h"
#include "document/project_drawing.h"
#include "document/project_services.h"
#include "document/project_undo.h"
#include "plantdb/project_plant_services.h"
#include "support/cpu_time.h"
#include "support/fake_drawing_services.h"
#include "support/fake_project_services.h"
#include "support/fake_user_interaction.h"
#include "support/recording_canvas.h"
#include "support/painter_picture_target.h"

namespace {

constexpr uint16_t kKodIndexCtverec = 60031;
constexpr uint16_t kKodIndexBezBoxu = 60032;
constexpr uint16_t kKodIndexHruby = 60033;

/// A square of side Strana with its lower left corner at the position,
/// measured by the index from what it draws.
class tIndexCtverec : public tPrvekPudorysu {
public:
    using tPrvekPudorysu::tPrvekPudorysu;
    double Strana = 1;
    void Zobraz(tPlatno& Kde, double ax, double ay, double) override {
        Kde.UniCanvas->Rectangle(ax, ay, ax + Strana, ay + Strana);
    }
    double HowFar(double ax, double ay) override {
        const double dx = std::max({X - ax, 0.0, ax - X - Strana}), dy = std::max({Y - ay, 0.0, ay - Y - Strana});
        return dx * dx + dy * dy;
    }
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return kKodIndexCtverec; }
};

/// One that draws nothing the measuring sees (it draws only on a screen
/// that is wide): never left out.
class tIndexBezBoxu : public tIndexCtverec {
public:
    using tIndexCtverec::tIndexCtverec;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override {
        if (Kde.fKX < 150) tIndexCtverec::Zobraz(Kde, ax, ay, au);
    }
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return kKodIndexBezBoxu; }
};

/// A square whose rough box is the square grown by Rezerva (and, when
/// Prazdny, one that draws nothing the measuring sees).
class tIndexHruby : public tIndexCtverec {
public:
    using tIndexCtverec::tIndexCtverec;
    double Rezerva = 3;
    bool Prazdny = false;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override {
        if (!Prazdny || Kde.fKX < 150) tIndexCtverec::Zobraz(Kde, ax, ay, au);
    }
    bool HrubyBBox2D(tBoundingBox& b) override {
        b.SetPoint(float(X - Rezerva), float(Y - Rezerva));
        b.AddPoint(float(X + Strana + Rezerva), float(Y + Strana + Rezerva));
        return true;
    }
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return kKodIndexHruby; }
};

/// The narrowed search of the tests: the squares of rough boxes and those
/// without a box alone.
bool Vybrany(const tObjektQv& p) {
    const uint16_t k = p.WhoAmI(nullptr, nullptr);
    return k == kKodIndexHruby || k == kKodIndexBezBoxu;
}

class SpatialIndex : public ::testing::Test {
protected:
    void SetUp() override {
        FakeProjekt().Instaluj();
        FakeKresleni().Instaluj();
        InstalujRostlinneSluzbyProjektu(nullptr);
        RegisterElementFactory(kKodIndexCtverec, [](tProjektZaklad* p) -> std::unique_ptr<tObjektQv> {
            return std::make_unique<tIndexCtverec>(p);
        });
        RegisterElementFactory(kKodIndexBezBoxu, [](tProjektZaklad* p) -> std::unique_ptr<tObjektQv> {
            return std::make_unique<tIndexBezBoxu>(p);
        });
        RegisterElementFactory(kKodIndexHruby, [](tProjektZaklad* p) -> std::unique_ptr<tObjektQv> {
            return std::make_unique<tIndexHruby>(p);
        });
        std::mt19937 rnd(9);
        std::uniform_real_distribution<double> poloha(0, 200), strana(0.1, 6);
        for (int i = 0; i < 3000; ++i)
            Pridej(poloha(rnd), poloha(rnd), i % 500 == 7 ? 150 : strana(rnd), i % 97 == 0, i % 3 == 1);
    }
    void TearDown() override {
        tProstorovyIndex::Povolen() = true;
        RegisterElementFactory(kKodIndexCtverec, nullptr);
        RegisterElementFactory(kKodIndexBezBoxu, nullptr);
        RegisterElementFactory(kKodIndexHruby, nullptr);
        FakeKresleni().Odinstaluj();
        FakeProjekt().Odinstaluj();
    }

    tIndexCtverec* Pridej(double x, double y, double s, bool bezBoxu = false, bool hruby = false) {
        tIndexCtverec* e = bezBoxu ? new tIndexBezBoxu(&fP) : hruby ? new tIndexHruby(&fP) : new tIndexCtverec(&fP);
        e->X = x;
        e->Y = y;
        e->Strana = s;
        bool ok = false;
        fP.PridejPrvek(&fP.VsechnyPrvky, e, true, ok);
        return e;
    }

    /// The index answers in ascending order and holds every element whose
    /// current box meets each rectangle; so does the narrowed search, among
    /// the admitted elements alone.
    void OverOdpovedi(const char* krok) {
        OverHledani(krok, nullptr);
        OverHledani(krok, &Vybrany);
    }
    void OverHledani(const char* krok, tProstorovyIndex::tVyber aVyber) {
        std::mt19937 rnd(4);
        std::uniform_real_distribution<double> poloha(-20, 220), velikost(0, 40);
        tPrvky& L = fP.VsechnyPrvky;
        size_t odpovedi = 0, hledanych = 0;
        for (const tObjektQv* p : L) hledanych += !aVyber || aVyber(*p);
        std::vector<tBoundingBox> oblasti(60);
        for (tBoundingBox& r : oblasti) {
            r.x1 = float(poloha(rnd));
            r.y1 = float(poloha(rnd));
            r.x2 = r.x1 + float(velikost(rnd));
            r.y2 = r.y1 + float(velikost(rnd));
        }
        // The last rectangle first: the one the index was asked last before
        // the edit, the same again after it.
        for (int k = 0; k <= 60; ++k) {
            const int q = k == 0 ? 59 : k - 1;
            const tBoundingBox& r = oblasti[size_t(q)];
            const std::vector<int32_t> a = aVyber ? L.NajdiVOblasti(r, aVyber) : L.NajdiVOblasti(r);
            ASSERT_TRUE(std::is_sorted(a.begin(), a.end())) << krok;
            ASSERT_EQ(std::adjacent_find(a.begin(), a.end()), a.end()) << krok;
            odpovedi += a.size();
            if (aVyber) {
                for (const int32_t i : a) ASSERT_TRUE(i >= 0 && i < L.Count() && aVyber(*L[i])) << krok << ": " << i;
            }
            for (int i = 0; i < L.Count(); ++i) {
                tObjektQv* p = L[i];
                if (aVyber && !aVyber(*p)) continue;
                if (p->BBox2DState == tBoundingBoxState::bbsNull) p->PripravBBox2D();
                const bool potkava = p->BBox2DState != tBoundingBoxState::bbsReady || p->BBox2D.HasIntersection(r);
                if (potkava) {
                    ASSERT_TRUE(std::binary_search(a.begin(), a.end(), i))
                        << krok << ": element " << i << " missing from query " << q << (aVyber ? " (narrowed)" : "");
                }
            }
        }
        // and it does leave out what is far: on average a small part of the list
        EXPECT_LT(odpovedi / 61, hledanych / 5) << krok;
    }

    tProjekt fP;
};

TEST_F(SpatialIndex, AnswersEveryElementWhoseBoxMeetsTheRectangleAfterEachEdit) {
    tPrvky& L = fP.VsechnyPrvky;
    OverOdpovedi("built");
    struct tKrok {
        const char* nazev;
        std::function<void()> zmena;
    };
    const std::vector<tKrok> kroky = {
        {"added at the end", [&] { Pridej(10, 10, 2); }},
        {"many added at the end",
         [&] {
             for (int i = 0; i < 1500; ++i) Pridej(i % 200, (i * 7) % 200, 1, false, i % 2 == 0);
         }},
        {"inserted in the middle",
         [&] {
             auto* e = new tIndexCtverec(&fP);
             e->X = 50, e->Y = 50;
             L.Insert(5, e);
         }},
        {"moved far away",
         [&] {
             tObjektQv* e = L[100];
             e->Changed(tTypZmeny::chZacinaMenit, 0, 0);
             e->Move(400, -300);
             e->Changed(tTypZmeny::chPresun, 0, 0);
         }},
        {"moved into a crowd",
         [&] {
             tObjektQv* e = L[200];
             e->Move(100, 100);
             e->Changed(tTypZmeny::chPresun, 0, 0);
         }},
        {"grown", [&] {
             auto* e = static_cast<tIndexCtverec*>(L[300]);
             e->Strana = 80;
             e->Changed(tTypZmeny::chVlastnosti, 0, 0);
         }},
        {"an admitted one moved and grown",
         [&] {
             auto* e = static_cast<tIndexHruby*>(L[L.Count() - 2]);
             ASSERT_TRUE(Vybrany(*e));
             e->Move(20, 180);
             e->Strana = 30;
             e->Changed(tTypZmeny::chPresun, 0, 0);
         }},
        {"deleted",
         [&] {
             tObjektQv* e = L[400];
             L.Delete(400);
             delete e;
         }},
        {"order changed", [&] { L.Move(10, 2000); }},
        {"exchanged", [&] { L.Exchange(1, 3000); }},
        {"backed up and moved",
         [&] {
             tObjektQv* e = L[500];
             fP.UndoProjektu().Backup1(fP.StavPudorysu(), e);
             e->Move(-50, -50);
             e->Changed(tTypZmeny::chPresun, 0, 0);
         }},
        {"undone", [&] { fP.UndoProjektu().Undo(fP.StavPudorysu()); }},
        {"redone", [&] { fP.UndoProjektu().Redo(fP.StavPudorysu()); }},
    };
    for (const tKrok& k : kroky) {
        k.zmena();
        OverOdpovedi(k.nazev);
    }
}

// A command that moves many elements tells them one after another, and each
// told one may search its neighbours (a path its areas) while the others lie
// moved but untold: the narrowed search answers then what the whole list's
// answers of its kinds, so that a path finds the same area through either.
TEST_F(SpatialIndex, ANarrowedSearchAnswersWhatTheWholeListAnswersOfItsKinds) {
    tPrvky& L = fP.VsechnyPrvky;
    const auto porovnej = [&](const char* krok, int i) {
        const double x = L[i]->GetX(), y = L[i]->GetY();
        const tBoundingBox r = OkoliPrichyceni(x, y, 25);
        std::vector<int32_t> cele;
        for (const int32_t k : L.NajdiVOblasti(r))
            if (Vybrany(*L[k])) cele.push_back(k);
        const std::vector<int32_t>& zuzene = L.NajdiVOblasti(r, &Vybrany);
        ASSERT_EQ(std::vector<int32_t>(zuzene.begin(), zuzene.end()), cele) << krok << " " << i;
    };
    porovnej("built", 0);
    // turned about a corner by a large angle, so that much leaves the grids
    const double u = 0.9, c = std::cos(u), sn = std::sin(u);
    for (tObjektQv* p : L) p->Move(p->GetX() * c - p->GetY() * sn, p->GetX() * sn + p->GetY() * c);
    for (int i = 0; i < L.Count(); ++i) {
        L[i]->Changed(tTypZmeny::chPresun, 0, 0);
        if (i % 5 == 0) porovnej("turned", i);
    }
    // and moved back, each told and searched near at once
    for (int i = 0; i < L.Count(); ++i) {
        tObjektQv* p = L[i];
        p->Move(p->GetX() * c + p->GetY() * sn, -p->GetX() * sn + p->GetY() * c);
        p->Changed(tTypZmeny::chPresun, 0, 0);
        if (i % 5 == 0) porovnej("turned back", i);
    }
}

// Each admitted element that changed its box made the narrowed grid again at
// the next search: a command telling 20,000 of them, each searching near it,
// grew with the square of their number.
TEST_F(SpatialIndex, ANarrowedSearchFilesItsChangedElementsAgainWithinASecond) {
    for (int i = 0; i < 20000; ++i) Pridej(i % 200, (i * 7) % 200, 1, false, true);
    tPrvky& L = fP.VsechnyPrvky;
    (void)L.NajdiVOblasti(OkoliPrichyceni(0, 0, 1), &Vybrany);
    const tCasProcesoru cas;
    for (int i = 0; i < L.Count(); ++i) {
        tObjektQv* p = L[i];
        if (!Vybrany(*p)) continue;
        p->Move(p->GetX() + 0.5, p->GetY() + 0.5);
        p->Changed(tTypZmeny::chPresun, 0, 0);
        (void)L.NajdiVOblasti(OkoliPrichyceni(p->GetX(), p->GetY(), 1), &Vybrany);
    }
    EXPECT_LT(cas.Ms(), kCasVelkehoPripaduMs);
    OverOdpovedi("all moved");
}

TEST_F(SpatialIndex, TheSameRectangleAskedAgainAfterAnEditAnswersTheEditedList) {
    tPrvky& L = fP.VsechnyPrvky;
    tBoundingBox r;
    r.SetPoint(300, 300);
    r.AddPoint(310, 310);  // beyond every square of the fixture
    const auto odpoved = [&] { return L.NajdiVOblasti(r); };
    const auto vOblasti = [&] {
        std::vector<int32_t> v;
        for (int i = 0; i < L.Count(); ++i)
            if (L[i]->GetX() >= 299 && L[i]->GetX() <= 311 && L[i]->GetY() >= 299 && L[i]->GetY() <= 311) v.push_back(i);
        return v;
    };
    struct tKrok {
        const char* nazev;
        std::function<void()> zmena;
    };
    const std::vector<tKrok> kroky = {
        {"one moved in", [&] {
             tObjektQv* e = L[100];
             e->Move(305, 305);
             e->Changed(tTypZmeny::chPresun, 0, 0);
         }},
        {"one added at the end", [&] { Pridej(302, 302, 1); }},
        {"one inserted before them",
         [&] {
             auto* e = new tIndexCtverec(&fP);
             e->X = 50, e->Y = 50;
             L.Insert(0, e);
         }},
        {"one deleted before them",
         [&] {
             tObjektQv* e = L[1];
             L.Delete(1);
             delete e;
         }},
        {"the first moved out", [&] {
             const std::vector<int32_t> v = vOblasti();
             ASSERT_FALSE(v.empty());
             tObjektQv* e = L[v.front()];
             e->Move(-100, -100);
             e->Changed(tTypZmeny::chPresun, 0, 0);
         }},
    };
    for (const tKrok& k : kroky) {
        (void)odpoved();  // the rectangle asked just before the edit
        k.zmena();
        const std::vector<int32_t> a = odpoved();
        for (const int32_t i : vOblasti()) EXPECT_TRUE(std::binary_search(a.begin(), a.end(), i)) << k.nazev << ": " << i;
        EXPECT_EQ(a, odpoved()) << k.nazev << ": asked twice";
    }
}

TEST_F(SpatialIndex, AQueryMeasuresOnlyWhatItsRoughBoxesMeetAndThenAnswersByTheBox) {
    tPrvky& L = fP.VsechnyPrvky;
    int hrubych = 0;
    for (tObjektQv* p : L) hrubych += p->WhoAmI(nullptr, nullptr) == kKodIndexHruby;
    ASSERT_GT(hrubych, 900);
    tBoundingBox r;
    r.SetPoint(100, 100);
    r.AddPoint(110, 104);
    const std::vector<int32_t> a = L.NajdiVOblasti(r);
    // The squares of rough boxes are not measured to be filed ...
    int zmerenych = 0;
    for (tObjektQv* p : L)
        zmerenych += p->WhoAmI(nullptr, nullptr) == kKodIndexHruby && p->BBox2DState != tBoundingBoxState::bbsNull;
    EXPECT_EQ(zmerenych, 0);
    // ... and the answer holds every one whose rough box meets the rectangle.
    std::vector<int32_t> meziHrubymi;
    for (int i = 0; i < L.Count(); ++i) {
        auto* h = dynamic_cast<tIndexHruby*>(L[i]);
        tBoundingBox b;
        if (h && h->HrubyBBox2D(b) && b.HasIntersection(r)) {
            EXPECT_TRUE(std::binary_search(a.begin(), a.end(), i)) << i;
            meziHrubymi.push_back(i);
        }
    }
    ASSERT_FALSE(meziHrubymi.empty());

    // Measured, one answers by its box: a rectangle that meets only the room
    // its rough box gave finds it no longer (beside the fixture's squares,
    // inside the grid's room for more).
    auto* h = Pridej(205, 205, 1, false, true);
    auto* prazdny = static_cast<tIndexHruby*>(Pridej(215, 200, 1, false, true));
    prazdny->Prazdny = true;
    tBoundingBox vedle;
    vedle.SetPoint(207.5f, 207.5f);
    vedle.AddPoint(208, 208);
    auto najde = [&](tObjektQv* p, const tBoundingBox& kde) {
        const std::vector<int32_t> n = L.NajdiVOblasti(kde);
        return std::binary_search(n.begin(), n.end(), L.IndexOf(p));
    };
    EXPECT_TRUE(najde(h, vedle));  // not measured: near by its rough box
    h->PripravBBox2D();
    EXPECT_FALSE(najde(h, vedle));
    tBoundingBox naNem;
    naNem.SetPoint(205.5f, 205.5f);
    naNem.AddPoint(205.6f, 205.6f);
    EXPECT_TRUE(najde(h, naNem));
    // one that cannot be measured is answered everywhere once it is known
    tBoundingBox daleko;
    daleko.SetPoint(-10, -10);
    daleko.AddPoint(-9, -9);
    EXPECT_FALSE(najde(prazdny, daleko));
    prazdny->PripravBBox2D();
    ASSERT_EQ(prazdny->BBox2DState, tBoundingBoxState::bbsUnableToCompute);
    tBoundingBox uNej;
    uNej.SetPoint(214, 199);
    uNej.AddPoint(217, 202);
    EXPECT_TRUE(najde(prazdny, uNej));
    EXPECT_TRUE(najde(prazdny, daleko));
    // moved, it is filed under its rough box again until measured
    h->Move(212, 212);
    h->Changed(tTypZmeny::chPresun, 0, 0);
    tBoundingBox uNoveho;
    uNoveho.SetPoint(214.5f, 214.5f);
    uNoveho.AddPoint(215, 215);
    EXPECT_TRUE(najde(h, uNoveho));
    EXPECT_FALSE(najde(h, naNem));
}

TEST_F(SpatialIndex, AListGrownOneElementAtATimeAnswersWhatIsNear) {
    // A plan made in bulk: an element added, then a search near it (a path
    // looking for a junction to join), many thousand times over. The grid
    // must grow finer with the list, or every search answers more of it.
    tPrvky& L = fP.VsechnyPrvky;
    std::mt19937 rnd(21);
    std::uniform_real_distribution<double> poloha(0, 2000);
    size_t posledni = 0;
    for (int i = 0; i < 40000; ++i) {
        const double x = poloha(rnd), y = poloha(rnd);
        Pridej(x, y, 1);
        tBoundingBox r;
        r.x1 = float(x - 5);
        r.y1 = float(y - 5);
        r.x2 = float(x + 5);
        r.y2 = float(y + 5);
        const size_t n = L.NajdiVOblasti(r).size();
        if (i >= 39000) posledni += n;
    }
    // 0.01 elements a square metre: a search of 10 x 10 m meets one or two,
    // and the large squares of the fixture; far fewer than the list holds.
    EXPECT_LT(posledni / 1000, size_t(40)) << posledni / 1000;
}

TEST_F(SpatialIndex, SelectedElementsDrawTheSamePictureWithoutTheIndex) {
    // Some selected, drawn after the others; one of them far beyond the
    // view, and the view drags the selection: the elements move and hear of
    // it only at the end, so their boxes still tell where they were.
    tPrvky& L = fP.VsechnyPrvky;
    for (int i = 0; i < L.Count(); i += 37) {
        L[i]->Sel = true;
        fP.Select(L[i]);
    }
    tIndexCtverec* daleko = Pridej(1500, 1500, 4);
    daleko->Sel = true;
    fP.Select(daleko);
    auto obraz = [this] {
        QImage img(400, 300, QImage::Format_ARGB32_Premultiplied);
        tPlatno kde;
        PripravPlatnoOdRohu(kde, img, 60, 40, 5);
        bool prerusil = false;
        kde.UniCanvas->BeginDraw();
        kde.UniCanvas->Clear(0xFFFFFFFFu);
        fP.PrekresliNove(&kde, tCastiObrazu::coPozadi, img.rect(), false, prerusil, nullptr, true, true, 0, true,
                         false);
        kde.UniCanvas->EndDraw();
        return img;
    };
    auto porovnej = [&](const char* krok) {
        tProstorovyIndex::Povolen() = false;
        const QImage bez = obraz();
        tProstorovyIndex::Povolen() = true;
        EXPECT_EQ(obraz(), bez) << krok;
        return bez;
    };
    const QImage pred = porovnej("selected");
    for (int i = 0; i < L.Count(); i += 37) L[i]->Move(L[i]->GetX() + 3, L[i]->GetY() - 2);
    daleko->Move(100, 60);  // into the view
    const QImage po = porovnej("dragged");
    EXPECT_NE(po, pred);
}

TEST_F(SpatialIndex, DrawingAndSearchesAreTheSameWithoutTheIndex) {
    auto vysledky = [this] {
        QStringList r;
        // a drawing of part of the plan
        tPlatno kde;
        tRecordingCanvas cv(&kde);
        kde.UniCanvas = &cv;
        kde.fKX = 10;
        kde.fKY = -10;
        kde.PosunX = 60;
        kde.PosunY = 40;
        kde.PlusY = 600;
        kde.dpiX = kde.dpiY = 96;
        bool prerusil = false;
        fP.PrekresliNove(&kde, tCastiObrazu::coPozadi, QRect(0, 0, 800, 600), false, prerusil, nullptr, true, true,
                         0, true, false);
        r << cv.fCalls;
        // clicks, and rectangles of whole and of touched elements
        std::mt19937 rnd(12);
        std::uniform_real_distribution<double> poloha(0, 200);
        for (int i = 0; i < 50; ++i) {
            int index = -1;
            double d = 0;
            const double x = poloha(rnd), y = poloha(rnd);
            const bool nasel = fP.VsechnyPrvky.NajdiNejblizsi(x, y, 0.25, 0, true, nullptr, true, &fP, index, d, nullptr);
            r << QStringLiteral("click %1 %2 %3").arg(nasel).arg(index).arg(d);
            tVyber v;
            fP.VsechnyPrvky.NajdiPrvkyVOblasti(x, y, x + 15, y + 10, true, nullptr, true, &fP, i % 2 == 1, &v);
            QString s = QStringLiteral("rect");
            for (tObjektQv* p : v) s += QStringLiteral(" %1").arg(p->IdPrvku());
            r << s;
        }
        return r;
    };
    tProstorovyIndex::Povolen() = false;
    const QStringList bez = vysledky();
    tProstorovyIndex::Povolen() = true;
    const QStringList s = vysledky();
    ASSERT_GT(bez.size(), 150);
    EXPECT_EQ(s, bez);
}

}  // namespace
