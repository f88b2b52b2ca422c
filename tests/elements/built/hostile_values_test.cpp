// Built elements with values no dialog writes (not numbers, sizes far beyond
// any garden, spacings far below a pixel), saved in a project and on the
// clipboard as another program could: the project opens and the paste goes
// in, every value read is one the element can draw, and a redraw of the
// element close up and of its whole extent takes under a second.
//
// With FLORVANE_WRITE_REPRODUCERS set to a folder, the files are written to
// its project_draw/ and clipboard_elements/ sub-folders, as the fuzz
// targets' kept reproducers are.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/stream.h"
#include "document/element_core_state.h"
#include "document/project.h"
#include "document/project_clipboard.h"
#include "elements/built/climbing_frame.h"
#include "elements/built/clothes_dryer.h"
#include "elements/built/fences.h"
#include "elements/built/footbridge.h"
#include "elements/built/other_building.h"
#include "elements/built/plant_arch.h"
#include "elements/built/register_built_elements.h"
#include "elements/built/stairs.h"
#include "plantdb/project_plant_services.h"
#include "platform/clipboard.h"
#include "support/fake_clipboard.h"
#include "support/fake_user_interaction.h"

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

void Cara(tLomenice& l, std::initializer_list<tBod> body) {
    std::vector<tVrchol> v;
    for (const tBod& b : body) v.push_back({b.xx, b.yy, 0});
    l.OdstranCary();
    l.VytvorCaru(int32_t(v.size()), v.data(), 0xF001);
}

struct tNepratelskyPripad {
    const char* Nazev;
    /// Makes the element of the project with its hostile values.
    std::function<tObjektQv*(tProjekt*)> Prvek;
    /// What the element read back holds.
    std::function<void(tObjektQv&)> Precteny;
};

template <class T>
T& Jako(tObjektQv& e) {
    return dynamic_cast<T&>(e);
}

const std::vector<tNepratelskyPripad>& Pripady() {
    static const std::vector<tNepratelskyPripad> p{
        {"plant_arch_two_billion_inner_tubes",
         [](tProjekt* pr) {
             auto* o = new tObloukProRostliny(pr);
             o->PocetVnitrnichTrubek = 2000000000;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tObloukProRostliny>(e).PocetVnitrnichTrubek, 0); }},
        {"plant_arch_million_inner_tubes",
         [](tProjekt* pr) {
             auto* o = new tObloukProRostliny(pr);
             o->PocetVnitrnichTrubek = 1000000;  // kept: drawn as the pixels can show it
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tObloukProRostliny>(e).PocetVnitrnichTrubek, 1000000); }},
        {"plant_arch_width_1e30",
         [](tProjekt* pr) {
             auto* o = new tObloukProRostliny(pr);
             o->Sirka = 1e30;
             o->VyskaOblouku = kNan;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tObloukProRostliny>(e).Sirka, 1.2);
             EXPECT_EQ(Jako<tObloukProRostliny>(e).VyskaOblouku, 0.6);
         }},
        {"plant_arch_crossbars_a_micrometre_apart",
         [](tProjekt* pr) {
             auto* o = new tObloukProRostliny(pr);
             o->Sirka = 90000;
             o->VzdalenostPricek = 0.001;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tObloukProRostliny>(e).Sirka, 90000); }},
        {"climbing_frame_width_1e8",
         [](tProjekt* pr) {
             auto* o = new tProlezacka(pr);
             o->Sirka = 1e8;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tProlezacka>(e).Sirka, 3.0); }},
        {"climbing_frame_width_90_km",
         [](tProjekt* pr) {
             auto* o = new tProlezacka(pr);
             o->Sirka = 90000;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tProlezacka>(e).Sirka, 90000); }},
        {"fence_field_a_nanometre_wide",
         [](tProjekt* pr) {
             auto* o = new tPlot(pr);
             o->SirkaPole = 1e-9;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tPlot>(e).SirkaPole, 1e-9); }},
        {"fence_90_km_of_micrometre_fields",
         [](tProjekt* pr) {
             auto* o = new tPlot(pr);
             Cara(*o, {{0, 0}, {90000, 0}});
             o->SirkaPole = 1e-6;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tPlot>(e).SirkaPole, 1e-6); }},
        {"fence_field_width_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tPlot(pr);
             o->SirkaPole = kNan;
             o->Vyska = -1e300;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tPlot>(e).SirkaPole, 2.5);
             EXPECT_EQ(Jako<tPlot>(e).Vyska, 1.2);
         }},
        {"palisade_stakes_a_nanometre_thick",
         [](tProjekt* pr) {
             auto* o = new tPalisada(pr);
             Cara(*o, {{0, 0}, {90000, 0}});
             o->Prumer = 1e-9;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tPalisada>(e).Prumer, 1e-9); }},
        {"stairs_tiny_step_with_landings",
         [](tProjekt* pr) {
             auto* o = new tSchody(pr);
             o->DelkaKroku = 1e-9;
             o->PodestaPo = 3;
             o->RoztecZabradli = 1e-12;
             o->ZabradliVlevo = 1;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tSchody>(e).DelkaKroku, 1e-9); }},
        {"stairs_90_km_of_centimetre_steps",
         [](tProjekt* pr) {
             auto* o = new tSchody(pr);
             Cara(*o, {{0, 0}, {90000, 0}});
             o->DelkaKroku = 0.01;
             o->PodestaPo = 3;
             o->SirkaPostranic = 0.1;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tSchody>(e).DelkaKroku, 0.01); }},
        {"stairs_step_length_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tSchody(pr);
             o->DelkaKroku = kNan;
             o->PodestaPo = 3;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tSchody>(e).DelkaKroku, 0.63); }},
        {"other_building_length_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tJinaStavba(pr);
             o->Delka = kNan;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tJinaStavba>(e).Delka, 6.0); }},
        {"other_building_length_minus_1e300",
         [](tProjekt* pr) {
             auto* o = new tJinaStavba(pr);
             o->Delka = -1e300;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tJinaStavba>(e).Delka, 6.0); }},
        {"other_building_90_km_of_narrow_windows",
         [](tProjekt* pr) {
             auto* o = new tJinaStavba(pr);
             o->Delka = 90000;
             o->SirkaOkna = 0.0011;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tJinaStavba>(e).Delka, 90000); }},
        {"footbridge_90_km_with_255_rails",
         [](tProjekt* pr) {
             auto* o = new tMustek(pr);
             Cara(*o, {{0, 0}, {90000, 0}});
             o->ZabradliVlevo = 255;
             o->ZabradliVpravo = 4;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tMustek>(e).ZabradliVlevo, 0);
             EXPECT_EQ(Jako<tMustek>(e).ZabradliVpravo, 0);
         }},
        {"footbridge_railing_posts_a_picometre_apart",
         [](tProjekt* pr) {
             auto* o = new tMustek(pr);
             o->RoztecZabradli = 1e-12;
             o->ZabradliVlevo = 1;
             o->ZabradliVpravo = 1;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tMustek>(e).RoztecZabradli, 1e-12); }},
        {"clothes_dryer_32767_wires_a_side",
         [](tProjekt* pr) {
             auto* o = new tSusak(pr);
             o->PocetDratu = 32767;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tSusak>(e).PocetDratu, 9); }},
        {"clothes_dryer_100_wires_a_side",
         [](tProjekt* pr) {
             auto* o = new tSusak(pr);
             o->PocetDratu = 100;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tSusak>(e).PocetDratu, 100); }},
    };
    return p;
}

/// A painter target on the picture showing the square of the side (metres)
/// centred on (x, y).
void Priprav(tPlatno& k, QImage& img, double x, double y, double strana) {
    img.fill(Qt::white);
    k.PripravProPainter(&img, img.rect(), true, false);
    k.fKX = img.width() / strana;
    k.fKY = -k.fKX;
    k.PosunX = x - strana / 2;
    k.PosunY = y - strana / 2 * img.height() / img.width();
    k.PlusX = 0;
    k.PlusY = img.height();
    k.Meritko = 100;
    k.RastrKrat = 1;
    k.TransPrjXy(0, img.height(), k.LimX1, k.LimY1);
    k.TransPrjXy(img.width(), 0, k.LimX2, k.LimY2);
    k.BezierNLQ1 = k.TransPrj(1) * k.TransPrj(1);
    k.BezierNLQ0 = k.TransPrj(3) * k.TransPrj(3);
    k.ZakladniVelikostSymbolu = k.TransPrj(6);
}

/// Draws the element close up (2 m across) and whole (200 km across), each
/// redraw checked against a second.
void KresliAMer(tProjekt& pr, tObjektQv& e, const char* nazev) {
    for (double strana : {2.0, 200000.0}) {
        QImage img(320, 240, QImage::Format_ARGB32_Premultiplied);
        tPlatno k;
        Priprav(k, img, e.GetX(), e.GetY(), strana);
        k.Projekt = &pr;
        QElapsedTimer t;
        t.start();
        k.UniCanvas->BeginDraw();
        e.PripravBBox2D();
        e.Zobraz(k, e.GetX(), e.GetY(), 0);
        k.UniCanvas->EndDraw();
        EXPECT_LT(t.elapsed(), 1000) << nazev << " drawn " << strana << " m across";
    }
}

void Zapis(const QString& slozka, const QString& nazev, const QByteArray& bajty) {
    QDir().mkpath(slozka);
    QFile f(slozka + QLatin1Char('/') + nazev);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bajty);
}

class HostileValues : public testing::TestWithParam<size_t> {
protected:
    void SetUp() override {
        InstalujStavebniPrvky();
        InstalujRostlinneSluzbyProjektu(nullptr);
        FakeUser().Reset();
    }
};

TEST_P(HostileValues, OpenAndPasteWithValuesTheElementCanDrawAndDrawWithinASecond) {
    const tNepratelskyPripad& c = Pripady()[GetParam()];
    QByteArray projekt, schranka;
    {
        tProjekt zdroj;
        bool ok = false;
        zdroj.PridejPrvek(&zdroj.VsechnyPrvky, c.Prvek(&zdroj), true, ok);
        tMemoryStream s;
        zdroj.Put(s);
        projekt = s.Data();
        tMemoryStream m;
        zdroj.VsechnyPrvky.Put(m, true);
        schranka = m.Data();
    }
    if (const QString kam = qEnvironmentVariable("FLORVANE_WRITE_REPRODUCERS"); !kam.isEmpty()) {
        Zapis(kam + QStringLiteral("/project_draw"), QString::fromUtf8(c.Nazev) + QStringLiteral(".prj"), projekt);
        Zapis(kam + QStringLiteral("/clipboard_elements"), QString::fromUtf8(c.Nazev) + QStringLiteral(".bin"),
              schranka);
    }

    tProjekt otevreny;
    otevreny.NazevSouboru = QStringLiteral("/jinde/Zahrada.prj");
    tMemoryStream vstup(projekt);
    otevreny.Loading = true;
    otevreny.Get(vstup, false);
    otevreny.Loading = false;
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty()) << c.Nazev;
    ASSERT_EQ(otevreny.VsechnyPrvky.Count(), 1) << c.Nazev;
    c.Precteny(*otevreny.VsechnyPrvky[0]);
    KresliAMer(otevreny, *otevreny.VsechnyPrvky[0], c.Nazev);

    FakeClipboard().SetBytes(ClipboardFormat(QString::fromUtf8(kFormatSchrankyPrvky)), schranka);
    tProjekt cil;
    cil.SchrankaProjektu().PasteFromClipboard(nullptr);
    ASSERT_EQ(cil.VsechnyPrvky.Count(), 1) << c.Nazev;
    c.Precteny(*cil.VsechnyPrvky[0]);
    KresliAMer(cil, *cil.VsechnyPrvky[0], c.Nazev);
}

INSTANTIATE_TEST_SUITE_P(BuiltElements, HostileValues, testing::Range<size_t>(0, Pripady().size()),
                         [](const testing::TestParamInfo<size_t>& i) {
                             QString n = QString::fromUtf8(Pripady()[i.param].Nazev);
                             n.replace(QLatin1Char('_'), QString());
                             return n.toStdString();
                         });

}  // namespace
