// Saved 3D views and views on sheets as the project stores them: byte for
// byte round trips that refuse every cut-off copy, the version gates of
// older files (the list position from 4704 on, the own month from 4591 on,
// 8-bit names below 4900), and what the model derives: the arrow's angle in
// the camera, the dragged field of view, the preview's size, the factor of
// a reduced rendering, the order of the saved-views list and the
// description of a view on a sheet.
#include <gtest/gtest.h>

#include <QScopeGuard>
#include <cmath>
#include <numbers>

#include "document/element_list.h"
#include "document/element_types.h"
#include "document/project.h"
#include "elements/annotation/annotation_test_support.h"
#include "support/record_round_trip.h"
#include "support/recording_target.h"
#include "view3d/saved_views.h"
#include "view3d/view_in_layout.h"

namespace {

class SavedViewRecords : public ::testing::Test {
protected:
    void SetUp() override { InstalujPrvky3D(); }
    void TearDown() override {
        for (uint16_t k : {kKodPohledPerspektiva, kKodPohledAxonometrie, kKodPohledVTisku})
            RegisterElementFactory(k, nullptr);
    }
};

TEST_F(SavedViewRecords, BothViewsAndTheViewOnASheetRoundTrip) {
    tPohledPerspektiva p;
    p.Jmeno = QString::fromUtf8("Od terasy k jezírku");
    p.PoradiVSeznamu = 4;
    p.DelkaSipky = 5.5;
    p.DataPohledu.StredX = 12.5, p.DataPohledu.StredY = -3;
    p.DataPohledu.SetZornyUhel(48);
    p.DataPohledu.MlhaObj.Zapnuta = true;
    p.DataPohledu.Fotografie.Soubor = QStringLiteral("/tmp/zahrada.jpg");
    ExpectRoundTripAndCuts<tPohledPerspektiva>(p);

    tPohledAxonometrie a;
    a.Jmeno = QString::fromUtf8("Celkový pohled");
    a.DataPohledu.SetMeritko(250);
    a.DataPohledu.RezZapnout = true;
    a.DataPohledu.RezDelka = 2;
    ExpectRoundTripAndCuts<tPohledAxonometrie>(a);

    tPohledVTisku v;
    v.CisloPohledu = 17;
    v.Ramecek = false;
    v.TisknoutBezPozadi = true;
    v.DodrzetMeritkoAxon = true;
    v.Sirka = 90, v.Vyska = 60;
    v.VlastniMesic = 5;
    ExpectRoundTripAndCuts<tPohledVTisku>(v);
}

TEST_F(SavedViewRecords, DefaultsOfNewElements) {
    tPohledPerspektiva p;
    EXPECT_EQ(p.Jmeno, QString::fromUtf8("Pohled v perspektivě"));
    EXPECT_EQ(p.DejTypPohledu(), QStringLiteral("Persp."));
    EXPECT_EQ(p.DelkaSipky, 3);
    EXPECT_EQ(p.WhoAmI(nullptr, nullptr), 23);
    tPohledAxonometrie a;
    EXPECT_EQ(a.Jmeno, QString::fromUtf8("Pohled v axonometrii"));
    EXPECT_EQ(a.DejTypPohledu(), QStringLiteral("Axon."));
    EXPECT_EQ(a.WhoAmI(nullptr, nullptr), 36);
    tPohledVTisku v;
    EXPECT_EQ(v.Sirka, 150);
    EXPECT_EQ(v.Vyska, 100);
    EXPECT_TRUE(v.Ramecek);
    EXPECT_EQ(v.Param(), 20);
    EXPECT_TRUE(v.JeVlozeniPovoleno(tTypOkna::toRozvrzeniTisku));
    EXPECT_FALSE(v.JeVlozeniPovoleno(tTypOkna::toPudorys));
}

/// An axonometric saved view as a file of that version code stores it.
QByteArray AxonometriePriKodu(uint16_t code, const QString& jmeno) {
    tByteBuilder b = PlanElementHead(code);
    StrAt(b, code, jmeno);
    if (code > 4703) b.I32(6);
    b.F64(1).F64(2).F64(30).F64(45).F64(500);  // centre, turn, elevation, scale
    b.U8(0).F64(-10).F64(0).F64(10).F64(0).F64(3);
    b.F64(4);  // arrow
    return b;
}

TEST_F(SavedViewRecords, VersionGatesOfTheSavedView) {
    for (uint16_t code : {4703, 4704, 4800, 4900, 6280}) {
        const QByteArray data = AxonometriePriKodu(code, QString::fromUtf8("Zámecký park"));
        tPohledAxonometrie a;
        ReadAtCode(
            code, [&](tStream& s) { s.WriteBytes(data); }, [&](tStream& s) { a.Get(s); });
        EXPECT_EQ(a.Jmeno, QString::fromUtf8("Zámecký park")) << code;
        EXPECT_EQ(a.PoradiVSeznamu, code > 4703 ? 6 : 0) << code;
        EXPECT_EQ(a.DataPohledu.Nadhled(), 45) << code;
        EXPECT_EQ(a.DataPohledu.Meritko(), 500) << code;
        EXPECT_EQ(a.DelkaSipky, 4) << code;
    }
}

TEST_F(SavedViewRecords, VersionGateOfTheOwnMonth) {
    for (uint16_t code : {4590, 4591, 6280}) {
        tByteBuilder b = PlanElementHead(code);
        b.I32(9).U8(1).U8(0).U8(1).F64(60).F64(40);
        if (code > 4590) b.I16(3);
        const QByteArray data = b;
        tPohledVTisku v;
        ReadAtCode(
            code, [&](tStream& s) { s.WriteBytes(data); }, [&](tStream& s) { v.Get(s); });
        EXPECT_EQ(v.CisloPohledu, 9) << code;
        EXPECT_TRUE(v.DodrzetMeritkoAxon) << code;
        EXPECT_EQ(v.Sirka, 60) << code;
        EXPECT_EQ(v.VlastniMesic, code > 4590 ? 3 : 0) << code;
    }
}

TEST_F(SavedViewRecords, ThePreviewHasItsLongerSide512Pixels) {
    EXPECT_EQ(tPohledVTisku::VelikostNahledu(150, 100), QSize(512, 341));
    EXPECT_EQ(tPohledVTisku::VelikostNahledu(10, 10), QSize(512, 512));
    EXPECT_EQ(tPohledVTisku::VelikostNahledu(40, 80), QSize(256, 512));
    EXPECT_TRUE(tPohledVTisku::VelikostNahledu(0, 100).isEmpty());
    EXPECT_TRUE(tPohledVTisku::VelikostNahledu(100, -5).isEmpty());
    // sides no dialog would give, from a damaged or foreign file
    EXPECT_TRUE(tPohledVTisku::VelikostNahledu(std::nan(""), 100).isEmpty());
    EXPECT_TRUE(tPohledVTisku::VelikostNahledu(1e308, 100).isEmpty());
    EXPECT_TRUE(tPohledVTisku::VelikostNahledu(HUGE_VAL, HUGE_VAL).isEmpty());
    EXPECT_EQ(tPohledVTisku::VelikostNahledu(1e308, 1e308), QSize(512, 512));
}

TEST_F(SavedViewRecords, ALargeRectangleRendersAtAWholeFraction) {
    struct {
        int strana;
        bool nahled;
        int k;
    } pripady[] = {{9000, false, 3}, {2500, true, 3}, {4000, false, 1}, {1000, true, 1},
                   {4724, false, 2}, {1200, true, 2}, {4001, false, 2}, {10, true, 1}};
    for (const auto& c : pripady)
        EXPECT_EQ(tUlozenyPohled::FaktorZmenseni(c.strana, c.nahled), c.k) << c.strana << " " << c.nahled;
}

TEST_F(SavedViewRecords, TheArrowsAngleGoesIntoTheCamera) {
    tPohledPerspektiva p;
    p.Uhel = std::numbers::pi / 2;
    p.Changed(tTypZmeny::chRotace, 0, 0);
    EXPECT_NEAR(p.DataPohledu.Otoceni, 270, 1e-9);
    tPohledAxonometrie a;
    a.Uhel = std::numbers::pi / 2;
    a.Changed(tTypZmeny::chRotace, 0, 0);
    EXPECT_NEAR(a.DataPohledu.Otoceni, 90, 1e-9);
    // and back: the camera's direction and place move the arrow
    p.DataPohledu.Otoceni = 90, p.DataPohledu.StredX = 4, p.DataPohledu.StredY = 7;
    p.Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_NEAR(p.Uhel, 3 * std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(p.X, 4);
    EXPECT_EQ(p.Y, 7);
    // an axonometry's centre is its position projected into the view and back
    a.X = 3, a.Y = 8, a.Uhel = 0.4;
    a.DataPohledu.SetNadhled(30);
    a.Changed(tTypZmeny::chPresun, 0, 0);
    a.DataPohledu.Otoceni = a.Uhel * 180 / std::numbers::pi;
    a.u1 = 30;
    a.Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_NEAR(a.X, 3, 1e-9);
    EXPECT_NEAR(a.Y, 8, 1e-9);
}

TEST_F(SavedViewRecords, TheDraggedFieldOfViewStaysWithinItsRange) {
    tPohledPerspektiva p;
    p.ZmenBodCary(0, 1, {}, {0, 2, 0});  // on the arrow's axis
    EXPECT_EQ(p.DataPohledu.ZornyUhel(), 15);
    p.ZmenBodCary(0, 2, {}, {0, -2, 0});  // behind the observer
    EXPECT_EQ(p.DataPohledu.ZornyUhel(), 120);
    p.ZmenBodCary(0, 1, {}, {-1, 1, 0});  // 45 degrees off the axis
    EXPECT_NEAR(p.DataPohledu.ZornyUhel(), 90, 1e-9);
}

TEST_F(SavedViewRecords, AssigningTheOtherKindChangesNothing) {
    tPohledPerspektiva p;
    p.Jmeno = QStringLiteral("A");
    tPohledAxonometrie a;
    a.Jmeno = QStringLiteral("B");
    p.Assign(&a);
    EXPECT_EQ(p.Jmeno, QStringLiteral("A"));
    tPohledPerspektiva q;
    q.Jmeno = QStringLiteral("C");
    q.PoradiVSeznamu = 5;
    p.Assign(&q);
    EXPECT_EQ(p.Jmeno, QStringLiteral("C"));
    EXPECT_EQ(p.PoradiVSeznamu, 0);  // the list position is not copied
}

TEST_F(SavedViewRecords, TheListOrderMovesAndSorts) {
    tProjekt projekt;
    auto pridej = [&](const char* jmeno, int32_t poradi) {
        auto* v = new tPohledPerspektiva(&projekt);
        v->Jmeno = QString::fromUtf8(jmeno);
        v->PoradiVSeznamu = poradi;
        bool ok = false;
        projekt.PridejPrvek(&projekt.VsechnyPrvky, v, true, ok);
        EXPECT_TRUE(ok);
        return v;
    };
    tUlozenyPohled* c = pridej("Čtvrtý", 0);
    tUlozenyPohled* b = pridej("béčko", 0);  // the same position as an old file gives: by id
    tUlozenyPohled* a = pridej("", -1);
    std::vector<tUlozenyPohled*> s = SeznamUlozenychPohledu(projekt.VsechnyPrvky);
    ASSERT_EQ(s, (std::vector<tUlozenyPohled*>{a, c, b}));
    EXPECT_FALSE(PosunPohled(s, 0, -1));  // the first up: nothing
    EXPECT_FALSE(PosunPohled(s, 2, +1));  // the last down: nothing
    EXPECT_TRUE(PosunPohled(s, 2, -1));
    EXPECT_EQ(s, (std::vector<tUlozenyPohled*>{a, b, c}));
    EXPECT_EQ(c->PoradiVSeznamu, 2);
    EXPECT_TRUE(PresunPohled(s, 0, 2));
    EXPECT_EQ(s, (std::vector<tUlozenyPohled*>{b, c, a}));
    SeradPohledyAbecedne(s);
    EXPECT_EQ(s, (std::vector<tUlozenyPohled*>{a, b, c}));
    EXPECT_EQ(SeznamUlozenychPohledu(projekt.VsechnyPrvky), s);  // kept as the list positions
}

TEST_F(SavedViewRecords, AViewOnASheetDescribesItsLinkedView) {
    tProjekt projekt;
    auto* p = new tPohledAxonometrie(&projekt);
    p->Jmeno = QStringLiteral("Jih");
    bool ok = false;
    projekt.PridejPrvek(&projekt.VsechnyPrvky, p, true, ok);
    ASSERT_TRUE(ok);
    // on a sheet, the element finds its project through its list
    tPrvky list(&projekt, nullptr, nullptr);
    tPohledVTisku v(&projekt);
    list.Add(&v, true);
    const auto pryc = qScopeGuard([&] { list.Remove(&v); });
    tWhoAmi info;
    v.WhoAmI(&info, &projekt);
    EXPECT_EQ(info.Info1, QStringLiteral("3D pohled (?, ?)"));
    v.CisloPohledu = p->IdPrvku();
    EXPECT_EQ(v.Pohled(), p);
    v.WhoAmI(&info, &projekt);
    EXPECT_EQ(info.Kat, 11);
    EXPECT_EQ(info.KKat, 56);
    EXPECT_EQ(info.Info1, QStringLiteral("3D pohled (Axon., Jih)"));
    EXPECT_TRUE(info.Info2.startsWith(QString::fromUtf8("Rozměry: 150")));
    // a link to an element that is no saved view is ignored
    auto* jiny = new tPohledVTisku(&projekt);
    projekt.PridejPrvek(&projekt.VsechnyPrvky, jiny, true, ok);
    v.CisloPohledu = jiny->IdPrvku();
    EXPECT_EQ(v.Pohled(), nullptr);
}

/// A project with a perspective view and a view on a sheet of its own list.
struct tPohledNaListu {
    tProjekt projekt;
    tPohledPerspektiva* p = new tPohledPerspektiva(&projekt);
    tPrvky list{&projekt, nullptr, nullptr};
    tPohledVTisku v{&projekt};
    tPohledNaListu() {
        bool ok = false;
        projekt.PridejPrvek(&projekt.VsechnyPrvky, p, true, ok);
        list.Add(&v, true);
    }
    ~tPohledNaListu() { list.Remove(&v); }
};

TEST_F(SavedViewRecords, OnASheetWithoutARenderingTheRectangleIsFramedAndSaysWhy) {
    tPohledNaListu n;
    tProjekt& projekt = n.projekt;
    tPohledPerspektiva* p = n.p;
    tPohledVTisku& v = n.v;
    v.X = -10, v.Y = 20, v.Sirka = 60, v.Vyska = 40;
    tRecordingTarget<> t(10, 100);
    t.kde.Projekt = &projekt;
    // no view linked: only the frame
    QStringList k = t.Kresli(v);
    EXPECT_EQ(Zacinajici(k, QStringLiteral("Text")).size(), 0);
    EXPECT_EQ(Zacinajici(k, QStringLiteral("Rectangle")).size() + Zacinajici(k, QStringLiteral("PolyLine")).size(), 1u)
        << k.join('\n').toStdString();
    // linked, where the off-screen rendering failed: framed, crossed, and the note
    v.CisloPohledu = p->IdPrvku();
    v.ChybaNahledu = ZpravaPohledNelzeVykreslit();
    k = t.Kresli(v);
    const QStringList texty = Zacinajici(k, QStringLiteral("Text"));
    ASSERT_EQ(texty.size(), 1) << k.join('\n').toStdString();
    EXPECT_TRUE(texty[0].contains(QString::fromUtf8("OpenGL zde není k dispozici"))) << texty[0].toStdString();
    EXPECT_EQ(Zacinajici(k, QStringLiteral("Line")).size(), 2);
    // wholly outside the sheet's limits: nothing
    EXPECT_TRUE(t.Kresli(v, 500, 500).isEmpty());
}

TEST_F(SavedViewRecords, InPrintARectangleWithoutAPreviewIsNotRendered) {
    // the screen shows such a rectangle without a picture; the print did
    // render one (mirrored for negative sides, a sliver for a zero one)
    tPohledNaListu n;
    tProjekt& projekt = n.projekt;
    tPohledVTisku& v = n.v;
    v.CisloPohledu = n.p->IdPrvku();
    v.X = -10, v.Y = 20;
    tRecordingTarget<> t(10, 100);
    t.kde.Projekt = &projekt;
    t.kde.Tisk = true;
    const double rozmery[][2] = {{-50, -30}, {0, 40}, {60, 0}, {std::nan(""), 40}, {1e308, 40}};
    for (const auto& r : rozmery) {
        v.Sirka = r[0], v.Vyska = r[1];
        const QStringList k = t.Kresli(v);
        // neither a rendered picture nor the note of a failed rendering
        EXPECT_TRUE(Zacinajici(k, QStringLiteral("Text")).isEmpty() && Zacinajici(k, QStringLiteral("Draw")).isEmpty())
            << r[0] << " x " << r[1] << "\n"
            << k.join('\n').toStdString();
    }
}

}  // namespace
