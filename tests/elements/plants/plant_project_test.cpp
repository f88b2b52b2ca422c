// A garden of plant elements together: single trees and shrubs with the
// built-in symbols and with vector, fractal and picture symbols of the
// symbol library, a perennial, an avenue, a hedge, a group and a flower bed,
// all numbered. The project saves and reopens byte-identical, also read
// from its file through windows of a page (a cut file fails cleanly); the recorded
// drawing calls of its plan are pinned in a golden file and its picture in a
// reference image; drawing it twice gives the same calls (the random parts
// are seeded from the positions).
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "canvas/painter_canvas.h"
#include "core/mapped_file_stream.h"
#include "core/random_generator.h"
#include "core/stream.h"
#include "document/project_plant_numbers.h"
#include "document/project_services.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/fractal_symbol.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "elements/plants/picture_symbol.h"
#include "elements/plants/plant_symbols.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"
#include "elements/plants/symbol_library.h"
#include "elements/plants/symbol_services.h"
#include "elements/plants/vector_symbol.h"
#include "plantdb/project_plant_services.h"
#include "support/golden_text.h"
#include "support/reference_image.h"
#include "support/test_environment.h"
#include "support/fake_plant_services.h"
#include "support/fake_user_interaction.h"
#include "support/painter_picture_target.h"

using namespace plant_test;

namespace {

/// The library of the garden: a drawn circle with a cross, a fractal tree, a picture.
struct tKnihovna {
    QTemporaryDir dir;
    tKnihovna() {
        auto v = std::make_unique<tNormalniZnacka>();
        v->id = 1;
        auto k = std::make_unique<tElementKruznice>();
        k->Data = {0, 0, 1};
        v->Elementy.push_back(std::move(k));
        auto c = std::make_unique<tElementCara>();
        c->Body = {{-0.7, 0}, {0.7, 0}};
        v->Elementy.push_back(std::move(c));
        UzivatelskeZnacky().push_back(std::move(v));
        auto f = std::make_unique<tFraktalniZnacka>();
        f->id = 2;
        f->Urovne = 5;
        SetRandomSeed(3);
        f->UpravKoef();
        UzivatelskeZnacky().push_back(std::move(f));
        FakeZnacky().fSlozka = dir.filePath(QStringLiteral("Znacky"));
        InstalujSluzbyZnacek(&FakeZnacky());
        QImage obr(64, 64, QImage::Format_ARGB32);
        obr.fill(Qt::transparent);
        QPainter pt(&obr);
        pt.setBrush(QColor(40, 140, 40));
        pt.drawEllipse(2, 2, 60, 60);
        pt.end();
        const QString zdroj = dir.filePath(QStringLiteral("sken.png"));
        obr.save(zdroj, "PNG");
        auto o = std::make_unique<tObrazkovaZnacka>();
        o->id = 3;
        o->SetSouborSObrazkem(tZnacky::PrevezmiObrazekDoSlozky(zdroj));
        o->SetPovolitOtaceni(false);
        UzivatelskeZnacky().push_back(std::move(o));
    }
    ~tKnihovna() {
        UzivatelskeZnacky().clear();
        InstalujSluzbyZnacek(nullptr);
    }
};

struct tUkazkovaZahrada : tZahrada {
    tKnihovna knihovna;
    tUkazkovaZahrada() {
        SetRandomSeed(7);
        ReinitPlantOutlineTables();
        pr.CislaRostlinProjektu().Cislovani.PovolitZobrazeni = true;
        pr.CislaRostlinProjektu().Cislovani.DruhCislovani = 1;
        pr.CislaRostlinProjektu().Cislovani.CislovaniNove.fVelikostPisma = 0.3;
        for (int16_t i = 0; i < 5; ++i) pr.CislaRostlinProjektu().Cisla.PridejPolozku(i, i + 1);
        Pridej<tRostlina>(kJehlicnan, -6, 4);
        auto* lipa = Pridej<tRostlina>(kListnac, 0, 4);
        lipa->Srafovani.ProZapis()->NastavPlnouBarvu(0xFFA0D0A0u, 1.0f);
        Pridej<tRostlina>(kListnac, 6, 4)->r->Znacka = 1;
        Pridej<tRostlina>(kKer, -6, -1)->r->Znacka = 2;
        auto* obr = Pridej<tRostlina>(kListnac, 0, -1);
        obr->r->Znacka = 3;
        obr->r->Par |= tRostlinaObj::kVynesenaKota;
        obr->r->Kota.ProZapis().x1 = 1;
        obr->r->Kota.ProZapis().y1 = 1;
        obr->r->Kota.ProZapis().x2 = 2.5;
        obr->r->Kota.ProZapis().y2 = 2;
        Pridej<tKvetina>(kTrvalka, 5, -1);
        auto* alej = Pridej<tRadovaVysadba>(kListnac, -8, -5);
        alej->OdstranCary();
        const tVrchol osa[2] = {{0, 0, 0}, {16, 0, 0}};
        alej->VytvorCaru(2, osa, 0xF003);
        alej->Spon = 500;
        alej->Changed(tTypZmeny::chVlastnosti, 0, 0);
        auto* plot = Pridej<tRadovaVysadba>(kKer, -8, -8);
        plot->VytvorCaru(0, nullptr, 0);
        plot->OdstranCary();
        const tVrchol osa2[3] = {{0, 0, 0}, {6, 0, 0}, {8, 2, 0}};
        plot->VytvorCaru(3, osa2, 0xF003);
        plot->Typ = 2;
        plot->JednotliveRostliny = 1;
        plot->Changed(tTypZmeny::chVlastnosti, 0, 0);
        auto* skupina = Pridej<tSkupina>(kKer, 4, -9);
        skupina->JednotliveRostliny = 3;
        skupina->Changed(tTypZmeny::chVlastnosti, 0, 0);
        auto* zahon = Pridej<tZahon>(kTrvalka, 9, -9);
        zahon->JednotliveRostliny = 5;
        zahon->KsNaM2 = 2;
        zahon->Srafovani.ProZapis()->NastavPlnouBarvu(0xFF60C080u, 0.6f);
        zahon->Changed(tTypZmeny::chVlastnosti, 0, 0);
    }
};

QStringList Kresli(tZaznam& z, tProjekt& pr) {
    QStringList vse;
    for (tObjektQv* e : pr.VsechnyPrvky) {
        vse << QStringLiteral("# element %1").arg(e->WhoAmI(nullptr, nullptr));
        vse << z.Kresli(*e);
    }
    return vse;
}

}  // namespace

TEST(PlantProject, SaveAndReopenIsByteIdentical) {
    InstalujPrvkyRostlin();
    tUkazkovaZahrada g;
    InstalujRostlinneSluzbyProjektu(g.banka.bank.get());
    auto uloz = [](tProjekt& p) {
        tMemoryStream s;
        p.Put(s);
        return s.Data();
    };
    auto seznam = [](tProjekt& p) {
        tMemoryStream s;
        p.VsechnyPrvky.Put(s, true);
        return s.Data();
    };
    const QByteArray puvodni = uloz(g.pr);
    tProjekt znovu;
    tMemoryStream t(puvodni);
    znovu.Get(t, false);
    ASSERT_EQ(znovu.VsechnyPrvky.Count(), g.pr.VsechnyPrvky.Count());
    EXPECT_EQ(seznam(znovu).toHex(), seznam(g.pr).toHex());  // every plant element as it was
    // the reopened project (which has gained its plan window) saves the same again and again
    const QByteArray prvni = uloz(znovu);
    tProjekt potreti;
    tMemoryStream u(prvni);
    potreti.Get(u, false);
    EXPECT_EQ(uloz(potreti).toHex(), prvni.toHex());
    InstalujRostlinneSluzbyProjektu(nullptr);
}

TEST(PlantProject, ReadFromItsFileThroughSmallWindowsItIsTheSameProjectAndACutFileFails) {
    // The file read a page at a time (each record crosses windows, and the
    // windows read past are given back), mapped and read: the project saves
    // the same bytes. The file cut anywhere fails cleanly with every
    // question cancelled.
    InstalujPrvkyRostlin();
    tUkazkovaZahrada g;
    InstalujRostlinneSluzbyProjektu(g.banka.bank.get());
    // trees with inventory texts, so that the file spans several pages
    for (int i = 0; i < 60; ++i)
        g.Pridej<tRostlina>(kListnac, i, 20)->r->InventarizaceProZapis().InvKod =
            QStringLiteral("INV-%1-lípa srdčitá").arg(i);
    auto uloz = [](tProjekt& p) {
        tMemoryStream s;
        p.Put(s);
        return s.Data();
    };
    const QByteArray bajty = [&] {
        tProjekt znovu;
        tMemoryStream t(uloz(g.pr));
        znovu.Get(t, false);
        return uloz(znovu);
    }();
    QTemporaryDir dir;
    const auto zapis = [&](const QByteArray& b) {
        const QString soubor = dir.filePath(QStringLiteral("Zahrada.prj"));
        QFile f(soubor);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
        return soubor;
    };
    const QString soubor = zapis(bajty);
    ASSERT_GT(bajty.size(), 3 * 4096);
    for (const bool mapovat : {true, false}) {
        SCOPED_TRACE(mapovat ? "mapped" : "read");
        tMappedFileStream s(soubor, mapovat, 4096);
        ASSERT_EQ(s.Mapuje(), mapovat);
        tProjekt p;
        p.Get(s, false);
        EXPECT_TRUE(uloz(p) == bajty);
    }
    for (int rez = 0; rez < bajty.size(); rez += 97) {
        const QString kratky = zapis(bajty.left(rez));
        for (const bool mapovat : {true, false}) {
            FakeUser().Reset();  // every question is cancelled
            tMappedFileStream s(kratky, mapovat, 4096);
            tProjekt p;
            EXPECT_ANY_THROW(p.Get(s, false)) << "cut at " << rez;
        }
    }
    InstalujRostlinneSluzbyProjektu(nullptr);
}

TEST(PlantProject, RecordedPlanCalls) {
    tUkazkovaZahrada g;
    tZaznam z;
    const QStringList vse = Kresli(z, g.pr);
    EXPECT_EQ(Kresli(z, g.pr), vse);  // the same on every redraw
    EXPECT_TRUE(MatchesGoldenText(vse.join(QLatin1Char('\n')) + QLatin1Char('\n'), QStringLiteral("plants/example_garden_plan.txt")));
}

TEST(PlantProject, PlanPicture) {
    tUkazkovaZahrada g;
    QImage img(660, 660, QImage::Format_ARGB32_Premultiplied);
    tPlatno k;
    PripravPlatnoOdRohu(k, img, -11, -13, 30);
    k.UniCanvas->BeginDraw();
    for (tObjektQv* e : g.pr.VsechnyPrvky) e->Zobraz(k, e->GetX(), e->GetY(), 0);
    k.UniCanvas->EndDraw();
    EXPECT_TRUE(MatchesReference(img, QStringLiteral("plants/example_garden.png"), 64));
}
