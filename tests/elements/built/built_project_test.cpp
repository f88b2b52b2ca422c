// A project's paths, junction and paved area together: the kinds are
// registered under their type codes; a garden with a path joined to a
// junction and to a paved area, a second path at the junction and a row of
// stepping stones saves and reopens byte-identical through the element
// list, with every join still in step on both sides; every kind with a
// surface material reports its user texture for the project file.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "canvas/material.h"
#include "canvas/user_textures.h"
#include "document/project.h"
#include "document/project_services.h"
#include "plantdb/project_plant_services.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/test_environment.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_types.h"
#include "elements/built/built_test_support.h"
#include "elements/built/register_built_elements.h"
#include "support/fake_project_services.h"

using namespace built_test;


TEST(BuiltProject, KindsAreRegisteredUnderTheirTypeCodes) {
    InstalujStavebniPrvky();
    for (const uint16_t kod : {kKodCesta, kKodKrizovatka, kKodZpevnenaPlocha}) {
        std::unique_ptr<tObjektQv> e = CreateElementByType(kod, nullptr);
        ASSERT_TRUE(e) << kod;
        EXPECT_EQ(e->WhoAmI(nullptr, nullptr), kod);
    }
}

TEST(BuiltProject, JoinsOfTheExampleGarden) {
    tUkazkovaZahrada z;
    EXPECT_EQ(z.spojka->kr[0], z.krizovatka->IdPrvku());
    EXPECT_EQ(z.spojka->kr[1], z.plocha->IdPrvku());
    EXPECT_EQ(z.jizni->kr[1], z.krizovatka->IdPrvku());
    EXPECT_EQ(z.kameny->kr[0], 0);  // stones never join
    EXPECT_EQ(z.krizovatka->Cesty.size(), 2u);
    EXPECT_EQ(z.krizovatka->DejPocetCar(), 2);
    EXPECT_EQ(z.plocha->Cesty.size(), 1u);
    EXPECT_EQ(z.plocha->DejPocetCar(), 2);
}

TEST(BuiltProject, SaveAndReopenIsByteIdentical) {
    InstalujStavebniPrvky();
    tUkazkovaZahrada z;
    tMemoryStream s;
    z.prvky.Put(s, true);
    s.SetPosition(0);
    tFakeProjekt pr;
    tVlastnenePrvky znovu(&pr, nullptr, nullptr);
    znovu.Get(s);
    EXPECT_EQ(s.BytesLeft(), 0);
    ASSERT_EQ(znovu.Count(), z.prvky.Count());
    tMemoryStream t;
    znovu.Put(t, true);
    EXPECT_EQ(t.Data().toHex(), s.Data().toHex());

    // the reopened joins point at the reopened elements on both sides
    auto* spojka = dynamic_cast<tCesta*>(znovu.NajdiPrvek(z.spojka->IdPrvku()));
    ASSERT_TRUE(spojka);
    auto* plocha = dynamic_cast<tZpevnenaPlocha*>(znovu.NajdiPrvek(spojka->kr[1]));
    ASSERT_TRUE(plocha);
    EXPECT_EQ(plocha->Cesty.front().Cislo, spojka->IdPrvku());
    EXPECT_NEAR(spojka->SpocitejPlochu(), z.spojka->SpocitejPlochu(), 1e-12);
    auto* kameny = dynamic_cast<tCesta*>(znovu.NajdiPrvek(z.kameny->IdPrvku()));
    ASSERT_TRUE(kameny);
    EXPECT_EQ(kameny->DejPocetSlapaku(), z.kameny->DejPocetSlapaku());
}

TEST(BuiltProject, NewPathsJunctionsAndAreasTakeTheRememberedPathMaterial) {
    struct tProjektSMaterialem : tFakeProjekt {
        tMaterial m;
        const tMaterial* DejCestaMaterial() const override { return &m; }
    } pr;
    pr.m.SetTextInt(17);
    const tCesta c(&pr);
    const tKrizovatka k(&pr);
    const tZpevnenaPlocha p(&pr);
    for (const tMaterial* m : std::initializer_list<const tMaterial*>{c.Material.get(), k.Material.get(), p.Material.get()}) {
        EXPECT_EQ(m->Typ, tTypMaterialu::tmTextInt);
        EXPECT_EQ(m->TextInt, 17);
    }
}

// ---- project files with built elements (fixtures in tests/data/project) ----
//
// Two hand-made projects: a paved area laid in a user texture whose picture
// the project carries, shown in a plan window and an axonometric window;
// and the same project with a bench after the area, a kind this program
// cannot read yet. The first reads and saves back byte for byte (the
// texture's definition and picture and the axonometric window record
// included); the second opens in part, naming the kind, and is marked so
// that it is never saved over its file. Run with FLORVANE_UPDATE_REFERENCES=1
// to write the fixtures again.

namespace {

/// A shapefile underlay of another program version: only its type code matters here.
class tCiziSite : public tTestBod {
public:
    using tTestBod::tTestBod;
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return 63; }  // a kind this version does not know
};

QByteArray ObrazekTextury() {
    QImage obraz(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) obraz.setPixel(x, y, (x + y) % 2 ? qRgb(150, 140, 130) : qRgb(90, 85, 80));
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    obraz.save(&b, "PNG");
    return png;
}

QByteArray ProjektSTexturou(bool aSCizimPrvkem) {
    tProjekt p;
    p.NazevSouboru = QStringLiteral("/home/zahradnik/Projekty/Zahrada.prj");
    p.Vykres.VlastniTexturyUlozit = true;
    auto definice = std::make_unique<tDefiniceVlastniTextury>();
    definice->Kategorie = QString::fromUtf8("Dlažba");
    definice->Nazev = QString::fromUtf8("Žulová kostka");
    definice->Soubor = QStringLiteral("kostka.png");
    definice->SirkaM = 0.6;
    definice->VyskaM = 0.6;
    tMemoryStream obrazek(ObrazekTextury());
    definice->NahrajObrazek(&obrazek, obrazek.Size());
    const QByteArray uid = definice->Uid();
    p.VlastniTextury.Add(std::move(definice));

    bool ok = false;
    auto* plocha = new tZpevnenaPlocha(&p);
    plocha->X = 4;
    plocha->Y = -2;
    plocha->Material->SetTextExt(uid);
    p.PridejPrvek(&p.VsechnyPrvky, plocha, true, ok);
    if (aSCizimPrvkem) p.PridejPrvek(&p.VsechnyPrvky, new tCiziSite(&p), true, ok);

    auto pudorys = std::make_unique<tZaznamOkna>();
    pudorys->Okno.CisloOkna = 1;
    pudorys->Okno.Meritko = 200;
    p.fOkna.Okna.push_back(std::move(pudorys));
    auto axonometrie = std::make_unique<tZaznamOkna>();
    axonometrie->Okno.CisloOkna = 2;
    axonometrie->Okno.Meritko = 150;
    tParAxonometrie0Obj par;
    par.StredX = 4;
    par.StredY = -2;
    par.Otoceni = 60;
    par.SetNadhled(35);
    axonometrie->Okno.Info.NastavAxonometrii(&par);
    axonometrie->Width = 640;
    axonometrie->Height = 480;
    p.fOkna.Okna.push_back(std::move(axonometrie));
    tMemoryStream s;
    p.Put(s);
    return s.Data();
}

/// The fixture's bytes; with FLORVANE_UPDATE_REFERENCES=1 written from the builder first.
QByteArray Fixture(const char* aJmeno, bool aSCizimPrvkem) {
    const QString cesta = TestDataPath(QStringLiteral("project/") + QString::fromLatin1(aJmeno));
    if (qEnvironmentVariable("FLORVANE_UPDATE_REFERENCES") == QLatin1String("1")) {
        QDir().mkpath(QFileInfo(cesta).absolutePath());
        EXPECT_TRUE(WriteFileBytes(cesta, ProjektSTexturou(aSCizimPrvkem)));
    }
    const QByteArray b = ReadFileBytes(cesta);
    EXPECT_NE(b, QByteArray("<missing>")) << "run with FLORVANE_UPDATE_REFERENCES=1 to write " << cesta.toStdString();
    return b;
}

class BuiltProjectFile : public testing::Test {
protected:
    void SetUp() override {
        InstalujStavebniPrvky();
        FakeProjekt().Instaluj();
        InstalujRostlinneSluzbyProjektu(nullptr);
        FakeUser().Reset();
    }
    void TearDown() override { FakeProjekt().Odinstaluj(); }
};

}  // namespace

TEST_F(BuiltProjectFile, AUserTextureAndAnAxonometricWindowSurviveOpenAndSaveByteForByte) {
    const QByteArray soubor = Fixture("user_texture_axonometric_window.prj", false);
    tProjekt r;
    r.NazevSouboru = QStringLiteral("/jinde/Zahrada.prj");
    tMemoryStream vstup(soubor);
    r.Get(vstup, false);
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    EXPECT_FALSE(r.NactenNeuplne());
    // what was read
    ASSERT_EQ(r.VlastniTextury.Count(), 1);
    const tDefiniceVlastniTextury* d = r.VlastniTextury.GetItem(0);
    EXPECT_EQ(d->Nazev, QString::fromUtf8("Žulová kostka"));
    ASSERT_TRUE(d->Obrazek().has_value());
    EXPECT_EQ(*d->Obrazek(), ObrazekTextury());
    ASSERT_EQ(r.VsechnyPrvky.Count(), 1);
    auto* plocha = dynamic_cast<tZpevnenaPlocha*>(r.VsechnyPrvky[0]);
    ASSERT_TRUE(plocha);
    EXPECT_EQ(plocha->Material->TextExt, d->Uid());
    ASSERT_EQ(r.fOkna.Okna.size(), 2u);
    EXPECT_EQ(r.fOkna.Okna[1]->KodFormy(), tZaznamOkna::kKodAxonometrie);

    // the texture the area uses is collected for the save
    tVlastniTexturyPouziteVProjektu pouzite;
    r.VsechnyPrvky.DejExterniTextury(&pouzite);
    EXPECT_EQ(pouzite.Count(), 1);
    EXPECT_EQ(pouzite.DejIndex(d->Uid()), 0);

    // saved under the name it had: the same bytes
    r.NazevSouboru = QStringLiteral("/home/zahradnik/Projekty/Zahrada.prj");
    tMemoryStream vystup;
    r.Put(vystup);
    EXPECT_EQ(vystup.Data().size(), soubor.size());
    EXPECT_TRUE(vystup.Data() == soubor) << "the saved project differs from the file it was read from";
    EXPECT_TRUE(vystup.Data().contains(ObrazekTextury()));
}

TEST_F(BuiltProjectFile, EveryMaterialOfThePathKindsReportsItsUserTexture) {
    // paths, junctions and paved areas: each kind with a surface material
    const QByteArray uid(20, '\x5A');
    tZahrada z;
    tCesta* c = z.Cesta({{0, 0}, {5, 0}});
    tKrizovatka* k = z.Krizovatka(8, 0);
    tZpevnenaPlocha* p = z.Plocha(12, 0);
    for (tMaterial* m : {c->Material.get(), k->Material.get(), p->Material.get()}) {
        tVlastniTexturyPouziteVProjektu pouzite;
        z.prvky.DejExterniTextury(&pouzite);
        EXPECT_EQ(pouzite.Count(), 0);
        m->SetTextExt(uid);
        z.prvky.DejExterniTextury(&pouzite);
        EXPECT_EQ(pouzite.Count(), 1);
        m->SetTextInt(3);
    }
}

TEST_F(BuiltProjectFile, AnElementKindNotKnownOpensThePartReadAndGivesItsCode) {
    const QByteArray soubor = Fixture("unknown_element_kind.prj", true);
    FakeUser().fAnswers = {1};
    tProjekt r;
    r.NazevSouboru = QStringLiteral("/home/zahradnik/Projekty/Zahrada.prj");
    r.ZadalNazevSouboru = true;
    tMemoryStream vstup(soubor);
    r.Get(vstup, false);
    ASSERT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_TRUE(FakeUser().fQuestions[0].contains(QStringLiteral("Neznámý prvek (kód: 63)")));
    EXPECT_EQ(r.VsechnyPrvky.Count(), 1);  // the paved area before it
    EXPECT_TRUE(r.NactenNeuplne());
    EXPECT_EQ(r.SouborNeuplnehoNacteni, QStringLiteral("/home/zahradnik/Projekty/Zahrada.prj"));
}
