// Surveyed points: the columns of a point list, its comments and notes, the
// two companion files of connections, GPX waypoints (a waypoint without a
// position is counted, the reading goes on), the S-JTSK guess, the two ways
// into the plan, the import as terrain points and edges with bad points
// counted, the edges an import joins being those the terrain's own rules
// join one by one, a large survey imported without walking the terrain for
// each point or edge, and the point list written back so that it reads
// back with its notes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "document/project.h"
#include "core/jtsk_conversion.h"
#include "geodata/surveyed_points.h"
#include "geodata/utm_conversion.h"
#include "support/cpu_time.h"
#include "support/locale_guard.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_model.h"

namespace {

class SurveyedPoints : public ::testing::Test {
protected:
    void SetUp() override {
        InstalujPrvkyTerenu();
        auto t = std::make_unique<tTeren>(&fP);
        T = t.get();
        T->SetIdPrvku(fP.Teren.DejVolneIdPrvku());
        fP.Teren.Add(t.release(), true);
    }
    template <class X>
    std::vector<X*> Prvky() const {
        std::vector<X*> v;
        for (tObjektQv* p : T->Prvky)
            if (auto* x = dynamic_cast<X*>(p)) v.push_back(x);
        return v;
    }
    tBodTerenu* Bod(double x, double y, double z, int32_t cislo, const QString& poznamka = {}) {
        auto* b = new tBodTerenu(&fP);
        b->X = x;
        b->Y = y;
        b->Z = z;
        b->CisloBodu = cislo;
        b->Poznamka = poznamka;
        b->SetIdPrvku(T->Prvky.DejVolneIdPrvku());
        T->Prvky.Add(b, true);
        return b;
    }
    tLocaleGuard fC{QLocale::c()};
    tProjekt fP;
    tTeren* T = nullptr;
};

}  // namespace

TEST_F(SurveyedPoints, ALineKeepsItsNoteAndDropsItsComment) {
    std::vector<tJtskBodObj> b;
    int32_t chybnych = -1;
    NactiBodyJtsk(QString::fromUtf8("12 745000.5 1045000.25 250.3 kámen u cesty ;poznámka\r\n"
                                    "; a comment line\r\n\r\n"
                                    "13\t745001,5\t1045001\t251\tbod u plotu\t\tdalší\n"
                                    "14 74500x 1045000 250\n"),
                  tSloupceJtsk{}, b, chybnych);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(chybnych, 1);
    EXPECT_EQ(b[0].n, 12);
    EXPECT_EQ(b[0].y, 745000.5);
    EXPECT_EQ(b[0].x, 1045000.25);
    EXPECT_EQ(b[0].z, 250.3);
    EXPECT_EQ(b[0].Poznamka, QString::fromUtf8("kámen u cesty"));
    // TAB separated: a comma decimal, one item as the note, two tabs are one separator.
    EXPECT_EQ(b[1].y, 745001.5);
    EXPECT_EQ(b[1].Poznamka, QString::fromUtf8("bod u plotu"));
}

TEST_F(SurveyedPoints, ANoteEndsBeforeTheNextUsedColumn) {
    tSloupceJtsk s;
    s.Poznamka = 2;
    s.Y = 5;
    s.X = 6;
    s.Vyska = 0;
    std::vector<tJtskBodObj> b;
    int32_t chybnych = 0;
    // Items beyond the end of a line count as 0.
    NactiBodyJtsk(QStringLiteral("7 roh domu u 745000 1045000\n8 jen poznamka"), s, b, chybnych);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].Poznamka, QStringLiteral("roh domu u"));
    EXPECT_EQ(b[0].x, 1045000);
    EXPECT_EQ(b[1].Poznamka, QStringLiteral("jen poznamka"));
    EXPECT_EQ(b[1].y, 0);
    EXPECT_EQ(chybnych, 0);
}

TEST_F(SurveyedPoints, CompanionFilesGiveTheirConnections) {
    std::vector<tJtskSpojniceObj> s;
    NactiSpojnicePsp(QStringLiteral(".L\n5\n7\n.X\n9\n.l 3\nabc\n8\n\n9\n10\n"), s);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].CisloBodu1, 5);
    EXPECT_EQ(s[0].CisloBodu2, 7);
    EXPECT_EQ(s[1].CisloBodu1, 8);
    EXPECT_EQ(s[1].CisloBodu2, 9);
    s.clear();
    NactiSpojniceDmh(QStringLiteral("5 5\n5\t  6 x\n7\nx 8\n"), s);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].CisloBodu1, 5);
    EXPECT_EQ(s[0].CisloBodu2, 6);
    EXPECT_EQ(DoprovodnySoubor(QStringLiteral("/a/b.pbd")), QStringLiteral("/a/b.PSP"));
    EXPECT_EQ(DoprovodnySoubor(QStringLiteral("/a/b.DMB")), QStringLiteral("/a/b.DMH"));
    EXPECT_EQ(DoprovodnySoubor(QStringLiteral("/a/b.txt")), QString());
}

TEST_F(SurveyedPoints, FileKindAndTextCoding) {
    EXPECT_TRUE(JeSouborGpx("<?xml version"));
    EXPECT_TRUE(JeSouborGpx("<?XmL"));
    EXPECT_FALSE(JeSouborGpx("\xEF\xBB\xBF<?xml"));
    EXPECT_FALSE(JeSouborGpx("<?x"));
    EXPECT_EQ(DekodujTextSouboru(QByteArray("k\xE1men")), QString::fromUtf8("kámen"));    // Windows-1250
    EXPECT_EQ(DekodujTextSouboru(QByteArray("k\xC3\xA1men")), QString::fromUtf8("kámen"));  // UTF-8
    EXPECT_EQ(DekodujTextSouboru(QByteArray("\xEF\xBB\xBFk\xC3\xA1men")), QString::fromUtf8("kámen"));
}

TEST_F(SurveyedPoints, GpxWaypointsWithoutAPositionAreCountedAndTheRestRead) {
    const QByteArray gpx =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx version=\"1.1\" creator=\"eTrex 30\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
        " <metadata><time>2024-05-01T08:00:00Z</time></metadata>\n"
        " <wpt lat=\"49.195060\" lon=\"16.606837\"><ele>237.5</ele><time>2024-05-01T08:01:00Z</time>"
        "<name>001</name><cmt>roh</cmt><desc>plot</desc><sym>Flag, Blue</sym></wpt>\n"
        " <wpt lon=\"16.6\"><name>bez sirky</name></wpt>\n"
        " <WPT lat=\"49,1952\" lon=\"16.6070\"><name>002</name></WPT>\n"
        " <trk><trkseg><trkpt lat=\"49\" lon=\"16\"/></trkseg></trk>\n"
        "</gpx>\n";
    std::vector<tGpxBod> b;
    int32_t chybnych = 0;
    QString chyba;
    ASSERT_TRUE(NactiGpx(gpx, b, chybnych, chyba)) << chyba.toStdString();
    EXPECT_EQ(chybnych, 1);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_DOUBLE_EQ(b[0].Sirka, 49.19506);
    EXPECT_TRUE(b[0].VyskaZadana);
    EXPECT_EQ(b[0].Vyska, 237.5);
    EXPECT_EQ(b[0].Jmeno, QStringLiteral("001"));
    EXPECT_EQ(b[0].Popis, QStringLiteral("plot"));
    EXPECT_EQ(b[0].Komentar, QStringLiteral("roh"));
    EXPECT_DOUBLE_EQ(b[1].Sirka, 49.1952);
    EXPECT_FALSE(b[1].VyskaZadana);
    EXPECT_FALSE(NactiGpx("<?xml version=\"1.0\"?><gpx><wpt lat=\"1\"", b, chybnych, chyba));
    EXPECT_FALSE(chyba.isEmpty());
    EXPECT_TRUE(b.empty());
}

TEST_F(SurveyedPoints, TheCoordinatesTellTheirConvention) {
    struct {
        double y1, y2, x1, x2;
        tOdhadJtsk odhad;
    } pripady[] = {
        {-745000, -744000, -1045000, -1044000, tOdhadJtsk::VychodSever},
        {745000, 746000, 1045000, 1046000, tOdhadJtsk::Kladne},
        {0, 120, 0, 80, tOdhadJtsk::Ne},
        {745000, 746000, -1045000, -1044000, tOdhadJtsk::Ne},
        {99999, 746000, 1045000, 1046000, tOdhadJtsk::Ne},
    };
    for (const auto& p : pripady) {
        std::vector<tJtskBodObj> b{{1, p.x1, p.y1, 0, {}}, {2, p.x2, p.y2, 0, {}}};
        EXPECT_EQ(OdhadniJtsk(RozsahBodu(b)), p.odhad) << p.y1;
    }
    std::vector<tJtskBodObj> b{{1, 0, 0, 0, {}}, {2, 0, 0, 5, {}}, {3, 0, 0, 3, {}}, {4, 0, 0, 0, {}}};
    EXPECT_EQ(RozsahBodu(b).MinZ, 3);  // zero heights are left out
    EXPECT_EQ(RozsahBodu(b).MaxZ, 5);
}

TEST_F(SurveyedPoints, AutomaticModeMeetsTheSitePositionAndManualShifts) {
    tPrevodBodu a;
    a.PrevadetZJtsk = true;
    a.Sirka0 = 49.2;
    a.Delka0 = 16.6;
    a.SigVodorovne = a.SigSvisle = -1;  // the positive form of the file
    double y0 = 0, x0 = 0;
    ASSERT_TRUE(PocatekPodlePozice(a.Sirka0, a.Delka0, a.SigVodorovne, a.SigSvisle, y0, x0));
    EXPECT_GT(y0, 0);
    EXPECT_GT(x0, 0);
    double X = 1, Y = 1, Z = 0;
    ASSERT_TRUE(PrevedBod(a, y0, x0, 250, X, Y, Z));
    EXPECT_NEAR(X, 0, 0.005);
    EXPECT_NEAR(Y, 0, 0.005);
    EXPECT_EQ(Z, 250);
    // 10 m south in the grid (X grows to the south) is about 10 m south in the plan (the
    // local frame's sphere and the grid's scale differ by a little over 1 per mille here).
    ASSERT_TRUE(PrevedBod(a, y0, x0 + 10, 0, X, Y, Z));
    EXPECT_NEAR(std::hypot(X, Y), 10, 0.02);
    EXPECT_LT(Y, -9.9);
    // Far outside the grid's area: refused.
    EXPECT_FALSE(PrevedBod(a, 5e7, 5e7, 0, X, Y, Z));

    tPrevodBodu r;
    r.PosunVodorovne = 100;
    r.PosunSvisle = 200;
    r.PosunVyska = 10;
    r.SigSvisle = -1;
    ASSERT_TRUE(PrevedBod(r, 103, 205, 12, X, Y, Z));
    EXPECT_EQ(X, 3);
    EXPECT_EQ(Y, -5);
    EXPECT_EQ(Z, 2);
}

TEST_F(SurveyedPoints, TextImportMakesPointsAndEdgesAndCountsWhatCannotBePlaced) {
    fP.Vykres.GpsPoziceSirka = 49.2;
    fP.Vykres.GpsPoziceDelka = 16.6;
    Bod(50, 50, 1, 0);  // a point of the terrain already
    tPrevodBodu a;
    a.PrevadetZJtsk = true;
    a.Sirka0 = 49.2;
    a.Delka0 = 16.6;
    a.PosunVyska = 200;
    double y0 = 0, x0 = 0;
    ASSERT_TRUE(PocatekPodlePozice(a.Sirka0, a.Delka0, 1, 1, y0, x0));
    std::vector<tJtskBodObj> body{{5, x0, y0, 210, QStringLiteral("a")},
                                  {6, x0, y0 + 10, 211, {}},
                                  {7, x0 - 10, y0, 0, {}},
                                  {8, 9e7, 9e7, 205, {}},
                                  {5, x0 - 5, y0 + 5, 212, QStringLiteral("dvojka")}};
    const std::vector<tJtskSpojniceObj> spojnice{{5, 6}, {6, 7}, {5, 99}, {6, 5}};
    const tVysledekImportu v = ImportujBodyJtsk(fP, nullptr, *T, body, spojnice, a, {});
    ASSERT_TRUE(v.Hotovo) << v.Chyba.toStdString();
    EXPECT_EQ(v.Bodu, 4);
    EXPECT_EQ(v.Vynechanych, 1);
    // 7 has height 0: an auxiliary point, so 6-7 is not made; 6-5 is 5-6 again and refused.
    EXPECT_EQ(v.Usecek, 1);
    const auto b = Prvky<tBodTerenu>();
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[1]->CisloBodu, 5);
    EXPECT_EQ(b[1]->Poznamka, QStringLiteral("a"));
    EXPECT_NEAR(b[1]->X, 0, 0.005);
    EXPECT_NEAR(b[1]->Z, 10, 1e-9);
    EXPECT_TRUE(b[3]->Pomocny);
    const auto u = Prvky<tUseckaTerenu>();
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(u[0]->Bod1, b[1]);  // the first point of number 5
    EXPECT_EQ(u[0]->Bod2, b[2]);
    EXPECT_EQ(fP.Vykres.NadmorskaVyskaNuly, 200);
}

TEST_F(SurveyedPoints, ASurveyOfTwentyThousandPointsImportsWithinASecond) {
    std::vector<tJtskBodObj> body;
    for (int i = 0; i < 20000; ++i) body.push_back({double(i + 1), double(i % 200), double(i / 200), 10.0 + i % 5, {}});
    // and with its points joined in rows
    std::vector<tJtskSpojniceObj> spojnice;
    for (int i = 1; i < 20000; ++i)
        if (i % 200) spojnice.push_back({i, i + 1});
    for (const bool usecky : {false, true}) {
        SCOPED_TRACE(usecky);
        SetUp();
        tVolbyImportuBodu volby;
        volby.ImportovatUsecky = usecky;
        const tCasProcesoru cas;
        const tVysledekImportu v = ImportujBodyJtsk(fP, nullptr, *T, body, spojnice, tPrevodBodu{}, volby);
        EXPECT_LT(cas.Ms(), 1000);
        ASSERT_TRUE(v.Hotovo) << v.Chyba.toStdString();
        EXPECT_EQ(v.Bodu, 20000);
        EXPECT_EQ(v.Usecek, usecky ? 19900 : 0);
        EXPECT_EQ(Prvky<tBodTerenu>().size(), 20000u);
    }
}

TEST_F(SurveyedPoints, ASurveyWhoseJoinsCloseTrianglesImportsWithinTheLimit) {
    // 5,000 points in a grid of 2 m cells, joined along its rows, its columns
    // and one diagonal of each cell, and a point of the survey without joins
    // inside one cell: closing each join's triangles asked every point of the
    // terrain whether it lay inside, 15 s for these (release).
    constexpr int kSloupcu = 100, kRadku = 50;
    std::vector<tJtskBodObj> body;
    const auto cislo = [&](int c, int r) { return r * kSloupcu + c + 1; };
    for (int r = 0; r < kRadku; ++r)
        for (int c = 0; c < kSloupcu; ++c)
            body.push_back({double(cislo(c, r)), 2.0 * c, 2.0 * r, 1.0 + (c + r) % 5, {}});
    body.push_back({9999999, 2.0 * 7 + 1.5, 2.0 * 3 + 0.5, 1, {}});
    std::vector<tJtskSpojniceObj> spojnice;
    for (int r = 0; r < kRadku; ++r)
        for (int c = 0; c < kSloupcu; ++c) {
            if (c + 1 < kSloupcu) spojnice.push_back({cislo(c, r), cislo(c + 1, r)});
            if (r + 1 < kRadku) spojnice.push_back({cislo(c, r), cislo(c, r + 1)});
            if (c + 1 < kSloupcu && r + 1 < kRadku) spojnice.push_back({cislo(c, r), cislo(c + 1, r + 1)});
        }
    const tCasProcesoru cas;
    const tVysledekImportu v = ImportujBodyJtsk(fP, nullptr, *T, body, spojnice, tPrevodBodu{}, {});
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    ASSERT_TRUE(v.Hotovo) << v.Chyba.toStdString();
    EXPECT_EQ(v.Usecek, int(spojnice.size()));
    // two triangles in each cell but the one the lone point lies in, whose
    // lower triangle holds it
    const auto troj = Prvky<tTrojuhelnikTerenu>();
    EXPECT_EQ(troj.size(), size_t(2 * (kSloupcu - 1) * (kRadku - 1) - 1));
    const auto vsechny = Prvky<tBodTerenu>();
    const auto samotny =
        std::find_if(vsechny.begin(), vsechny.end(), [](tBodTerenu* b) { return b->CisloBodu == 9999999; });
    ASSERT_NE(samotny, vsechny.end());
    EXPECT_TRUE(std::none_of(troj.begin(), troj.end(),
                             [&](tTrojuhelnikTerenu* t) { return t->BodJeUvnitr((*samotny)->X, (*samotny)->Y); }));
}

TEST_F(SurveyedPoints, AnImportJoinsThePointsThatTheTerrainsOwnRulesJoinOneByOne) {
    // 1,500 points and 1,500 connections at random, short and across the
    // whole survey, some twice or the other way round, after two across it all.
    std::mt19937 g(5);
    std::uniform_real_distribution<double> u(-1, 1);
    std::uniform_int_distribution<int> k(1, 1500), blizko(-3, 3);
    std::vector<tJtskBodObj> body;  // in rows of 40, a little off the grid
    for (int i = 1; i <= 1500; ++i)
        body.push_back({double(i), i % 40 * 2.5 + u(g), i / 40 * 2.5 + u(g), 1.0 + i % 5, {}});
    std::vector<tJtskSpojniceObj> spojnice{{1, 1479}, {39, 1441}};  // both diagonals first
    for (int i = 0; i < 1500; ++i) {
        const int a = k(g), b = i % 10 ? std::clamp(a + blizko(g), 1, 1500) : k(g);
        spojnice.push_back({a, b});
        if (i % 50 == 0) spojnice.push_back({b, a});
    }
    const tVysledekImportu v = ImportujBodyJtsk(fP, nullptr, *T, body, spojnice, tPrevodBodu{}, {});
    ASSERT_TRUE(v.Hotovo) << v.Chyba.toStdString();

    // The same points in another terrain, joined in the same order where the terrain allows it.
    tTeren& t2 = *new tTeren(&fP);
    t2.SetIdPrvku(fP.Teren.DejVolneIdPrvku());
    fP.Teren.Add(&t2, true);
    tVolbyImportuBodu bezUsecek;
    bezUsecek.ImportovatUsecky = false;
    ASSERT_TRUE(ImportujBodyJtsk(fP, nullptr, t2, body, {}, tPrevodBodu{}, bezUsecek).Hotovo);
    std::map<int32_t, tBodTerenu*> podleCisla;
    for (tObjektQv* o : t2.Prvky)
        if (auto* b = dynamic_cast<tBodTerenu*>(o)) podleCisla.emplace(b->CisloBodu, b);
    const auto hrany = [](const tTeren& t) {
        std::set<std::pair<int32_t, int32_t>> r;
        for (const tObjektQv* o : t.Prvky)
            if (auto* e = dynamic_cast<const tUseckaTerenu*>(o))
                r.insert(std::minmax(e->Bod1->CisloBodu, e->Bod2->CisloBodu));
        return r;
    };
    for (const tJtskSpojniceObj& s : spojnice) {
        tBodTerenu *p = podleCisla[s.CisloBodu1], *q = podleCisla[s.CisloBodu2];
        if (!t2.MuzeUsecku(p, q)) continue;
        auto* e = new tUseckaTerenu(&fP);
        e->b1 = p->IdPrvku();
        e->b2 = q->IdPrvku();
        e->SetIdPrvku(t2.Prvky.DejVolneIdPrvku());
        t2.Prvky.Add(e, true);
        e->DohledejBody();
        p->PridejUseckuDoSeznamu(e->IdPrvku(), true);
        q->PridejUseckuDoSeznamu(e->IdPrvku(), true);
    }
    const auto vysledek = hrany(*T);
    EXPECT_EQ(vysledek.size(), size_t(v.Usecek));
    EXPECT_GT(vysledek.size(), 300u);
    EXPECT_EQ(vysledek, hrany(t2));
}

TEST_F(SurveyedPoints, NothingPlaceableAddsNothing) {
    tPrevodBodu a;
    a.PrevadetZJtsk = true;
    a.Sirka0 = 49.2;
    a.Delka0 = 16.6;
    const tVysledekImportu v = ImportujBodyJtsk(fP, nullptr, *T, {{1, 9e7, 9e7, 0, {}}}, {}, a, {});
    EXPECT_FALSE(v.Hotovo);
    EXPECT_FALSE(v.Chyba.isEmpty());
    EXPECT_TRUE(T->Prvky.Count() == 0);
}

TEST_F(SurveyedPoints, GpxImportSetsTheSiteFromTheMiddleWaypoint) {
    std::vector<tGpxBod> b{{49.2, 16.6, 240, true, QStringLiteral("A"), {}, QStringLiteral("roh")},
                           {49.2001, 16.6001, 0, false, QStringLiteral("B"), {}, {}},
                           {49.2003, 16.6003, 242, true, {}, QStringLiteral("plot"), {}}};
    const tVysledekImportu v = ImportujBodyGpx(fP, nullptr, *T, b, false, false, true, 230);
    ASSERT_TRUE(v.Hotovo) << v.Chyba.toStdString();
    EXPECT_EQ(v.Bodu, 2);  // B has no elevation
    // Of the imported ones A lies nearest to the average of all three.
    EXPECT_EQ(fP.Vykres.GpsPoziceSirka, 49.2);
    EXPECT_EQ(fP.Vykres.NadmorskaVyskaNuly, 240);
    const auto p = Prvky<tBodTerenu>();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0]->Poznamka, QStringLiteral("A, roh"));
    EXPECT_NEAR(p[0]->X, 0, 1e-6);
    EXPECT_EQ(p[0]->Z, 10);
    EXPECT_EQ(p[1]->Poznamka, QStringLiteral("plot"));
    EXPECT_NEAR(p[1]->Y, 33.4, 0.3);
    EXPECT_EQ(p[1]->CisloBodu, 0);
}

TEST_F(SurveyedPoints, GpxImportWithoutASitePositionAddsNothing) {
    std::vector<tGpxBod> b{{49.2, 16.6, 240, true, {}, {}, {}}};
    const tVysledekImportu v = ImportujBodyGpx(fP, nullptr, *T, b, true, false, false, 0);
    EXPECT_FALSE(v.Hotovo);
    EXPECT_EQ(v.Chyba, QString::fromUtf8("Pozemek nemá zadanou GPS pozici."));
    EXPECT_EQ(T->Prvky.Count(), 0);
}

TEST_F(SurveyedPoints, ExportLinesNumbersAndNotes) {
    Bod(10.5, -3.25, 2, 12, QStringLiteral("roh\tplotu"));
    Bod(1, 2, 0, 0, {});
    tVolbyExportuBodu v;
    int32_t mimo = -1;
    EXPECT_EQ(SestavExportBodu(*T, v, mimo), QStringLiteral("12\t10.5\t-3.25\t2\trohplotu\r\n1\t1\t2\t0\t\r\n"));
    EXPECT_EQ(mimo, 0);
    v.Cislo = 1;
    v.Y = 2;
    v.X = 3;
    v.Vyska = 6;
    v.Oddelovac = QLatin1Char(';');
    v.OddelovacDesetin = QStringLiteral(",");
    v.PridatPoznamku = false;
    v.PocatekVodorovne = 1000;
    v.SigSvisle = -1;
    EXPECT_EQ(SestavExportBodu(*T, v, mimo).section(QStringLiteral("\r\n"), 0, 0),
              QStringLiteral("12;1010,5;3,25;0;0;2"));
}

// A note that holds ";" comes back from the exported list whole, with a
// comma in its place: written as it was, the reader took the rest of the
// line for a comment and the note ended there (or was lost altogether).
TEST_F(SurveyedPoints, ANoteWithASemicolonSurvivesTheRoundTrip) {
    struct {
        const char* poznamka;
        QChar oddelovac;
        const char* zpet;
    } pripady[] = {{"dub; pozor na kořeny", QLatin1Char('\t'), "dub, pozor na kořeny"},
                   {";roh plotu", QLatin1Char('\t'), ",roh plotu"},
                   {"a;b;c", QLatin1Char(' '), "a,b,c"}};
    QTemporaryDir d;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.poznamka);
        while (T->Prvky.Count() > 0) {
            tObjektQv* x = T->Prvky[0];
            T->Prvky.Remove(x);
            delete x;
        }
        Bod(10.5, -3.25, 2, 12, QString::fromUtf8(p.poznamka));
        tVolbyExportuBodu v;
        v.Oddelovac = p.oddelovac;
        const QString soubor = d.filePath(QStringLiteral("body.txt"));
        int32_t mimo = 0;
        QString chyba;
        ASSERT_TRUE(ZapisExportBodu(*T, v, soubor, mimo, chyba)) << chyba.toStdString();
        std::vector<tJtskBodObj> b;
        std::vector<tJtskSpojniceObj> s;
        int32_t chybnych = 0;
        ASSERT_TRUE(NactiSouborBodu(soubor, tSloupceJtsk{}, b, s, chybnych, chyba));
        EXPECT_EQ(chybnych, 0);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0].n, 12);
        EXPECT_EQ(b[0].y, 10.5);
        EXPECT_EQ(b[0].x, -3.25);
        EXPECT_EQ(b[0].z, 2);
        EXPECT_EQ(b[0].Poznamka, QString::fromUtf8(p.zpet));
    }
}

TEST_F(SurveyedPoints, ExportNumbersThePointsWithoutOne) {
    struct {
        int32_t od;
        QStringList cisla;
    } pripady[] = {{1, {"1", "2", "3", "4", "5", "6", "7", "8"}}, {1000, {"1000", "1001", "1002", "1003", "1004", "1", "2", "3"}}};
    for (const auto& p : pripady) {
        while (T->Prvky.Count() > 0) {
            tObjektQv* x = T->Prvky[0];
            T->Prvky.Remove(x);
            delete x;
        }
        for (int i = 0; i < 5; ++i) Bod(i, 0, 0, p.od + i);
        for (int i = 0; i < 3; ++i) Bod(i, 1, 0, 0);
        tVolbyExportuBodu v;
        v.Vyska = 0;
        v.PridatPoznamku = false;
        int32_t mimo = 0;
        QStringList cisla;
        for (const QString& r : SestavExportBodu(*T, v, mimo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            cisla << r.section(QLatin1Char('\t'), 0, 0);
        EXPECT_EQ(cisla, p.cisla) << p.od;
    }
}

TEST_F(SurveyedPoints, ExportSkipsPointsOutsideTheGridAndWritesTheFile) {
    Bod(0, 0, 1, 1);
    Bod(5e6, 0, 1, 2);  // thousands of kilometres east: outside
    tVolbyExportuBodu v;
    v.Automaticky = true;
    v.Sirka0 = 49.2;
    v.Delka0 = 16.6;
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("body.txt"));
    int32_t mimo = 0;
    QString chyba;
    ASSERT_TRUE(ZapisExportBodu(*T, v, soubor, mimo, chyba)) << chyba.toStdString();
    EXPECT_EQ(mimo, 1);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList radky = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 1);
    JtskPoint j;
    ASSERT_TRUE(WgsToJtsk(49.2, 16.6, j));
    EXPECT_NEAR(radky[0].section(QLatin1Char('\t'), 1, 1).toDouble(), -j.Y, 0.002);
    EXPECT_NEAR(radky[0].section(QLatin1Char('\t'), 2, 2).toDouble(), -j.X, 0.002);
    // Read back through the import, the point comes home.
    std::vector<tJtskBodObj> b;
    std::vector<tJtskSpojniceObj> s;
    int32_t chybnych = 0;
    ASSERT_TRUE(NactiSouborBodu(soubor, tSloupceJtsk{}, b, s, chybnych, chyba));
    ASSERT_EQ(b.size(), 1u);
    tPrevodBodu a;
    a.PrevadetZJtsk = true;
    a.Sirka0 = 49.2;
    a.Delka0 = 16.6;
    double X = 1, Y = 1, Z = 0;
    ASSERT_TRUE(PrevedBod(a, b[0].y, b[0].x, b[0].z, X, Y, Z));
    EXPECT_NEAR(X, 0, 0.005);
    EXPECT_NEAR(Y, 0, 0.005);
    // A folder that is not there: the failure is reported.
    EXPECT_FALSE(ZapisExportBodu(*T, v, d.filePath(QStringLiteral("nic/body.txt")), mimo, chyba));
    EXPECT_FALSE(chyba.isEmpty());
}

TEST_F(SurveyedPoints, WildValuesOfAFileAreCountedAsPointsThatCannotBePlaced) {
    // Numbers of 10^308 in a point list are finite, but the plan has no
    // place for them: the edges' grid over the points overflowed and took
    // a cell from a NaN. Such points are left out and counted, the others
    // come in with their edges.
    std::vector<tJtskBodObj> b;
    int32_t chybnych = -1;
    NactiBodyJtsk(QStringLiteral("1 1e308 1e308 5\n2 -1e308 -1e308 6\n3 0 0 1e308\n4 1 1 8\n5 2 1 9\n6 1 3 7\n"),
                  tSloupceJtsk{}, b, chybnych);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(chybnych, 0);
    const std::vector<tJtskSpojniceObj> spojnice{{1, 2}, {2, 3}, {1, 4}, {4, 5}, {5, 6}, {6, 4}};
    const tVysledekImportu v = ImportujBodyJtsk(fP, nullptr, *T, b, spojnice, tPrevodBodu{}, {});
    ASSERT_TRUE(v.Hotovo) << v.Chyba.toStdString();
    EXPECT_EQ(v.Bodu, 3);
    EXPECT_EQ(v.Vynechanych, 3);
    EXPECT_EQ(v.Usecek, 3);
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>().size(), 1u);
    tRozsahImportu r;
    ASSERT_TRUE(RozsahPrevedenychBodu(tPrevodBodu{}, b, r));
    EXPECT_EQ(r.Vynechanych, 3);
    EXPECT_EQ(r.Max[2], 9);
}
