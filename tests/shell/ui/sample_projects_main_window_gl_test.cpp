// The sample projects the program carries, as a user meets them: each opens
// from the welcome screen's list in the real main window without a message,
// its sheets export to PDF pages that show the plan, and its saved 3D views
// render to pictures; its axonometric window and a saved perspective in its
// window export the pictures they show. Together the samples hold every element kind the
// program registers. A sample saved under a name of the user's carries its
// photos beside it.
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <set>

#include "canvas/texture_catalogue.h"
#include "core/stream.h"
#include "document/element_types.h"
#include "document/project_photo_folder.h"
#include "document/project_drawing.h"
#include "plantdb/plant_services.h"
#include "plantdb/element_photos.h"
#include "layout/layout_services.h"
#include "layout/pdf_export.h"
#include "layout/print_layout_sheet.h"
#include "pricelists/budget_base.h"
#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"
#include "shell/builtin_textures.h"
#include "shell/element_kinds.h"
#include "shell/sample_projects.h"
#include "shell/ui/welcome_screen.h"
#include "support/all_element_kinds.h"
#include "support/delivered_price_lists.h"
#include "support/fake_plant_services.h"
#include "support/outside_program.h"
#include "support/reference_image.h"
#include "support/sample_project_steps.h"
#include "support/test_environment.h"
#include "terrain/terrain_cut_fill.h"
#include "terrain/terrain_model.h"
#include "view3d/saved_views.h"
#include "canvas/ui/image_size_dialog.h"
#include "view3d/view3d_services.h"
#include "planview/ui/view_3d_window.h"
#include "planview/view_3d.h"
#include "running_main_window_fixture.h"

namespace {

/// The kinds of the elements of a list and of the lists they hold (sheets, terrains).
void SeberDruhy(const tPrvky& aPrvky, tProjekt& p, std::set<uint16_t>& aDruhy) {
    for (tObjektQv* e : aPrvky) {
        aDruhy.insert(e->WhoAmI(nullptr, &p));
        if (auto* r = dynamic_cast<tRozvrzeniTisku*>(e)) SeberDruhy(r->Prvky, p, aDruhy);
        if (auto* t = dynamic_cast<tTeren*>(e)) SeberDruhy(t->Prvky, p, aDruhy);
    }
}

/// The number of different colours (to 4 bits) of a picture, sampled.
int PocetBarevObrazu(const QImage& o) {
    QSet<QRgb> b;
    for (int y = 0; y < o.height(); y += 3)
        for (int x = 0; x < o.width(); x += 3) b.insert(o.pixel(x, y) & 0xF0F0F0);
    return int(b.size());
}

/// Saves a picture into the folder FLORVANE_SCREENSHOTS names.
void UlozObraz(const QImage& aObraz, const QString& aSoubor) {
    const QByteArray slozka = qgetenv("FLORVANE_SCREENSHOTS");
    if (!slozka.isEmpty()) aObraz.save(QString::fromLocal8Bit(slozka) + QLatin1Char('/') + aSoubor);
}

const std::vector<tUvodniObrazovkaUkazka>& Ukazky() {
    static const std::vector<tUvodniObrazovkaUkazka> u = SeznamUkazek(ArchivUkazek());
    return u;
}

class UkazkoveProjekty : public tBeziciHlavniOknoTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        InstalujRozvrzeniKresleni(&SluzbaRozvrzeniKresleni());
        tBeziciHlavniOknoTest::SetUp();
        InstalujSluzby3D(false);
        Slozky().UzivatelLocal = fDir.filePath(QStringLiteral("local/"));
        // the delivered plant databank the samples refer to
        const QString cesta = fDir.filePath(QStringLiteral("dodana/Dreviny.dat"));
        QDir().mkpath(QFileInfo(cesta).path());
        ASSERT_TRUE(WriteFileBytes(cesta, ReadTestFile(BuildBasePath(QStringLiteral("Data/Dreviny.dat")))));
        fDodana = std::make_unique<tDreviny>(cesta);
        InstalujRostlinneSluzbyProjektu(fDodana.get());
        // the plant elements resolve their plants in it, as in the program
        FakeRostliny().fBanka = fDodana.get();
        InstalujSluzbyRostlin(&FakeRostliny());
        FakeUser().Reset();
        // the delivered textures, as the program finds them (the catalogue takes the folder set as it fills)
        NastaveniTextur().SlozkaTextur = BuildBasePath(QStringLiteral("Textury/"));
        NaplnVestaveneTextury();
    }
    void TearDown() override {
        NastaveniTextur().SlozkaTextur.clear();
        tBeziciHlavniOknoTest::TearDown();
        InstalujSluzbyRostlin(nullptr);
        FakeRostliny().fBanka = nullptr;
        InstalujRostlinneSluzbyProjektu(nullptr);
        InstalujRozvrzeniKresleni(nullptr);
    }
    QStringList Zpravy() const { return FakeUser().fWarnings + FakeUser().fErrors + FakeUser().fNotices; }
    tVsechnyDruhyPrvku fDruhy{&InstalujVsechnyDruhyPrvku};
    std::unique_ptr<tDreviny> fDodana;
};

TEST_P(UkazkoveProjekty, OpensFromTheWelcomeScreenAndItsSheetsAndViewsExport) {
    const int i = GetParam();
    ASSERT_LT(size_t(i), Ukazky().size());
    const QString jmeno = Ukazky()[size_t(i)].Soubor;
    const QString znak = jmeno.mid(jmeno.size() - 5, 1);  // "A" of "Ukázka A.prj"
    const bool videno = OtevriUkazku(*A("aOtevritUkazku"), i);
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(QStringLiteral(" | ")).toStdString();
    tProjekt& p = P();
    ASSERT_GT(p.VsechnyPrvky.Count(), 10) << jmeno.toStdString();
    // the untouched empty project made way for the sample; the status bar tells of the sample's window
    EXPECT_EQ(O().xMeritko->text(), V().TextMeritka());
    EXPECT_TRUE(O().xMeritko->text().startsWith(QStringLiteral("M 1:"))) << O().xMeritko->text().toStdString();
    EXPECT_EQ(O().xRastr->text(), V().TextRastru());
    EXPECT_FALSE(O().xMesic->text().isEmpty());
    // the photos of the elements are in the folder the project names
    int fotek = 0;
    for (tObjektQv* e : p.VsechnyPrvky)
        if (const tFotografieKPrvkuSeznam* f = e->DejFotografieKPrvkuSeznam()) {
            for (int k = 0; k < f->Count(); ++k, ++fotek)
                EXPECT_TRUE(QImage(QDir(SlozkaFotografiiProjektu(p)).filePath(f->GetItem(k)->NazevSouboru)).width() > 0)
                    << f->GetItem(k)->NazevSouboru.toStdString();
        }
    if (znak == QStringLiteral("G")) { EXPECT_EQ(fotek, 6); }  // the inventory: a photo of every assessed tree

    // the whole design in the window
    A("aVybratVse")->trigger();
    A("aZobrazitVybrane")->trigger();
    A("aVybratNic")->trigger();
    Obnov();
    UlozSnimek(O(), QStringLiteral("sample_%1_plan.png").arg(znak));

    // every sheet: its window, and a PDF page that is not blank
    ASSERT_GT(p.Rozvrzeni.Count(), 0);
    for (int r = 0; r < p.Rozvrzeni.Count(); ++r) {
        auto* list = dynamic_cast<tRozvrzeniTisku*>(p.Rozvrzeni[r]);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(AktivniOkno->OtevriOknoRozvrzeni(list));
        Obnov();
        UlozSnimek(O(), QStringLiteral("sample_%1_sheet%2.png").arg(znak).arg(r + 1));
        const QString pdf = fDir.filePath(QStringLiteral("%1_%2.pdf").arg(znak).arg(r + 1));
        QString chyba;
        tMoznostiExportuPdf m;
        m.vyb_PouzitRozliseni = 150;
        ASSERT_TRUE(ZapisRozvrzeniDoPdf(pdf, {list}, &p, m, chyba)) << chyba.toStdString();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) continue;
        const QString png = fDir.filePath(QStringLiteral("%1_%2").arg(znak).arg(r + 1));
        RunOutsideProgram(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf, png});
        const QImage stranka(png + QStringLiteral(".png"));
        ASSERT_FALSE(stranka.isNull());
        EXPECT_GT(PocetBarevObrazu(stranka), 12) << "an empty sheet " << list->Nazev.toStdString();
        UlozObraz(stranka, QStringLiteral("sample_%1_sheet%2_pdf.png").arg(znak).arg(r + 1));
    }
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(QStringLiteral(" | ")).toStdString();

    // every saved 3D view renders a picture with something in it
    const std::vector<tUlozenyPohled*> pohledy = SeznamUlozenychPohledu(p.VsechnyPrvky);
    ASSERT_FALSE(pohledy.empty());
    for (size_t v = 0; v < pohledy.size(); ++v) {
        QImage obraz(800, 500, QImage::Format_ARGB32);
        obraz.fill(Qt::black);
        pohledy[v]->Exportuj(p, obraz, false, false, 200, nullptr);
        EXPECT_GT(PocetBarevObrazu(obraz), 12) << "a view looking at nothing: " << pohledy[v]->Jmeno.toStdString();
        UlozObraz(obraz, QStringLiteral("sample_%1_view%2.png").arg(znak).arg(v + 1));
    }

    // the axonometric window and the first saved perspective (or a new one) in its window, each
    // exported at the window's size as the same picture
    tPohled& plan = V();
    const auto perspektiva = std::find_if(pohledy.begin(), pohledy.end(), [](const tUlozenyPohled* u) {
        return dynamic_cast<const tPohledPerspektiva*>(u) != nullptr;
    });
    for (const bool axon : {true, false}) {
        if (axon)
            A("aNoveOknoAxonometrie")->trigger();
        else if (perspektiva != pohledy.end())
            ASSERT_TRUE(UkazPohled(p, plan, **perspektiva));
        else
            A("aNoveOknoPerspektiva")->trigger();
        Obnov();
        auto* okno = dynamic_cast<TZobrazeni3DForm*>(AktivniOkno);
        ASSERT_NE(okno, nullptr);
        const QString druh = axon ? QStringLiteral("axonometry") : QStringLiteral("perspective");
        const QImage ramec = okno->Snimek();
        UlozSnimek(O(), QStringLiteral("sample_%1_%2.png").arg(znak, druh));
        EXPECT_GT(PocetBarevObrazu(ramec), 12) << druh.toStdString();
        const QString soubor = fDir.filePath(QStringLiteral("%1_%2.png").arg(znak, druh));
        okno->fDialogExportu = [&](QString& s) {
            s = soubor;
            return true;
        };
        okno->fDialogRozmeru = [](TRozmerObrazkuForm&) { return true; };
        A("aExportObrazku")->trigger();
        Obnov();
        const QImage vyvezeny(soubor);
        ASSERT_EQ(vyvezeny.size(), ramec.size()) << druh.toStdString();
        UlozObraz(vyvezeny, QStringLiteral("sample_%1_%2_export.png").arg(znak, druh));
        const QImage a = SmoothedQuarter(ramec), b = SmoothedQuarter(vyvezeny);
        EXPECT_TRUE(ImagesMatch(a, b, QStringLiteral("sample_%1_%2").arg(znak, druh), 40, a.width() * a.height() / 300));
    }
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(QStringLiteral(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ukazky, UkazkoveProjekty, testing::Range(0, 7));

TEST(UkazkoveProjektyObsah, TheSevenSamplesHoldEveryRegisteredElementKind) {
    ASSERT_EQ(Ukazky().size(), 7u);
    const tVsechnyDruhyPrvku registrovane(&InstalujVsechnyDruhyPrvku);
    const tDreviny banka(BuildBasePath(QStringLiteral("Data/Dreviny.dat")));
    InstalujRostlinneSluzbyProjektu(&banka);
    const QByteArray zip = ArchivUkazek();
    std::set<uint16_t> druhy;
    for (const tUvodniObrazovkaUkazka& u : Ukazky()) {
        tProjekt p;
        tMemoryStream s(DataUkazky(zip, u.PoradiVZipu));
        p.Get(s, false);
        SeberDruhy(p.VsechnyPrvky, p, druhy);
        SeberDruhy(p.Rozvrzeni, p, druhy);
        SeberDruhy(p.Teren, p, druhy);
        EXPECT_GT(p.Rozvrzeni.Count(), 0) << u.Soubor.toStdString() << " has no sheet";
    }
    // The retired raster map is dropped by every project that is read: it cannot be shown.
    constexpr uint16_t kVyrazeny = 902;
    for (int kod = 1; kod <= 0xFFFF; ++kod) {
        if (kod == kVyrazeny || !IsElementTypeRegistered(uint16_t(kod))) continue;
        EXPECT_TRUE(druhy.count(uint16_t(kod)))
            << "element kind " << kod << " \"" << ElementKindDisplayName(int16_t(kod)).toStdString()
            << "\" is registered but no sample holds it: add one to a description in resources/samples/";
    }
    InstalujRostlinneSluzbyProjektu(nullptr);
}

TEST(UkazkoveProjektyObsah, TheRockGardenShowsTheCutAndFillOfItsDesignedTerrain) {
    // "výkopy a násypy" in its description: the designed terrain is the
    // active one, compared with the original ground, and its terrain window
    // opens on the cut and fill, which has volumes to show.
    const auto c = std::find_if(Ukazky().begin(), Ukazky().end(),
                                [](const auto& u) { return u.Soubor == QString::fromUtf8("Ukázka C.prj"); });
    ASSERT_NE(c, Ukazky().end());
    const tVsechnyDruhyPrvku druhy(&InstalujVsechnyDruhyPrvku);
    const tDreviny banka(BuildBasePath(QStringLiteral("Data/Dreviny.dat")));
    InstalujRostlinneSluzbyProjektu(&banka);
    const auto bezBanky = qScopeGuard([] { InstalujRostlinneSluzbyProjektu(nullptr); });
    tProjekt p;
    tMemoryStream s(DataUkazky(ArchivUkazek(), c->PoradiVZipu));
    p.Get(s, false);
    ASSERT_EQ(p.Teren.Count(), 2);
    ASSERT_EQ(p.Vykres.AktTerenIndex, 1);
    ASSERT_EQ(p.Vykres.VychoziTerenIndex, 0);
    auto* navrzeny = dynamic_cast<tTeren*>(p.Teren[1]);
    ASSERT_NE(navrzeny, nullptr);
    EXPECT_TRUE(navrzeny->Zobrazit2D.ZobrazitVykopy);
    tTerenVykopy vykopy(navrzeny);
    vykopy.Priprav(&p);
    ASSERT_TRUE(vykopy.fPripraveno);
    EXPECT_GT(vykopy.fVysledky_Odkop, 1.0);
    EXPECT_GT(vykopy.fVysledky_Nasyp, 1.0);
}

TEST(UkazkoveProjektyObsah, TheFrontGardenBudgetBaseFindsAPriceForEveryPlanting) {
    const auto b = std::find_if(Ukazky().begin(), Ukazky().end(),
                                [](const auto& u) { return u.Soubor == QString::fromUtf8("Ukázka B.prj"); });
    ASSERT_NE(b, Ukazky().end());
    const tVsechnyDruhyPrvku druhy(&InstalujVsechnyDruhyPrvku);
    const tDreviny banka(BuildBasePath(QStringLiteral("Data/Dreviny.dat")));
    InstalujRostlinneSluzbyProjektu(&banka);
    FakeRostliny().fBanka = &banka;
    InstalujSluzbyRostlin(&FakeRostliny());
    QTemporaryDir slozka;
    const tDodaneCeniky ceniky(slozka.path());

    tProjekt p;
    tMemoryStream s(DataUkazky(ArchivUkazek(), b->PoradiVZipu));
    p.Get(s, false);
    tPolozkyPodkladu podklady;
    podklady.Nastav(&p, p.PodkladyRozpoctu);
    podklady.Priprav();
    EXPECT_GE(podklady.Count(), 7);

    for (int i = 0; i < podklady.Count(); ++i)
        EXPECT_TRUE(podklady.Dej(i).Ocenen) << "plant number " << podklady.CisloText(podklady.Dej(i)).toStdString();

    InstalujSluzbyRostlin(nullptr);
    FakeRostliny().fBanka = nullptr;
    InstalujRostlinneSluzbyProjektu(nullptr);
}

}  // namespace

namespace {

/// The photo files the project's elements name that can be read as pictures from its photo folder.
int CitelnychFotek(tProjekt& p) {
    int n = 0;
    for (tObjektQv* e : p.VsechnyPrvky)
        if (const tFotografieKPrvkuSeznam* f = e->DejFotografieKPrvkuSeznam())
            for (int k = 0; k < f->Count(); ++k)
                n += QImage(QDir(SlozkaFotografiiProjektu(p)).filePath(f->GetItem(k)->NazevSouboru)).width() > 0;
    return n;
}

using UkazkaSFotkami = UkazkoveProjekty;

}  // namespace

// The inventory sample saved as the user's own project takes its photos
// beside the file under the folder's plain name: opened again after the
// sample's unpacked photos are gone, every photo is still there.
TEST_F(UkazkaSFotkami, SavedUnderANewNameItCarriesItsPhotos) {
    int g = -1;
    for (size_t i = 0; i < Ukazky().size(); ++i)
        if (Ukazky()[i].Soubor.endsWith(QStringLiteral("G.prj"))) g = int(i);
    ASSERT_GE(g, 0);
    ASSERT_TRUE(OtevriUkazku(*A("aOtevritUkazku"), g));
    Obnov();
    const QString rozbalene = SlozkaFotografiiProjektu(P());
    ASSERT_TRUE(rozbalene.startsWith(Slozky().UzivatelLocal)) << rozbalene.toStdString();
    ASSERT_EQ(CitelnychFotek(P()), 6);

    const QString soubor = fDir.filePath(QStringLiteral("moje/Inventura parku.prj"));
    QDir().mkpath(QFileInfo(soubor).path());
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
    ASSERT_TRUE(QDir(rozbalene).removeRecursively());

    O().FileOpen0(soubor, false);
    Obnov();
    EXPECT_EQ(P().SlozkaFotografieKPrvku, QStringLiteral("Fotografie")) << "a plain name beside the file";
    EXPECT_EQ(SlozkaFotografiiProjektu(P()), fDir.filePath(QStringLiteral("moje/Fotografie")));
    EXPECT_EQ(CitelnychFotek(P()), 6);
}
