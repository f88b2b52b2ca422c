// Catalogue products from the running main window: "Prvky dětského hřiště -
// Velmaro" opens the manufacturer's dialog, where the filter and the list
// choose a product with its preview and page; the product stands in the
// plan and in the axonometry, its dialog changes it, and the project saved
// and opened again holds the same element. Cancelling the Brisko dialog
// leaves nothing; the product page opens only as a web page; the cached
// drawings go with the last project that used them.
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSet>
#include <gtest/gtest.h>

#include "canvas/ui/manufacturer_info_form.h"
#include "core/stream.h"
#include "dxf/dxf_catalogue.h"
#include "geodata/cadastral_parcel.h"
#include "geodata/catalogue_dxf_element.h"
#include "geodata/ui/catalogue_dxf_element_dialog.h"
#include "planview/ui/view_3d_window.h"
#include "planview/view_3d.h"
#include "platform/opengl_windows.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_shell_open.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"
#include "view3d/view3d_services.h"
#include "view3d/view_parameters.h"

namespace {

class CatalogueDxfMainWindow : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujPrvkyGeodat();
        InstalujDialogyPrvkuKatalogu();
        InstalujSluzby3D(false);
        NaplnKatalogVyrobku(BuildBasePath(QStringLiteral("Textury")));
        FakeShellOpen().Reset();
    }
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();
        VyprazdniKatalogVyrobku();
    }
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    std::vector<tVlozenyPrvekDxf*> Prvky() {
        std::vector<tVlozenyPrvekDxf*> v;
        for (tObjektQv* p : P().VsechnyPrvky)
            if (auto* x = dynamic_cast<tVlozenyPrvekDxf*>(p)) v.push_back(x);
        return v;
    }
    static QByteArray ZaznamPrvku(const tObjektQv& e) {
        tMemoryStream s;
        e.Put(s);
        return s.Data();
    }
    /// Pixels of the plan picture in the square of the plan points about (x, y) that are not white.
    int Nakreslenych(const QImage& o, double x, double y, double r) {
        const QPoint a = Pixel(x - r, y + r), b = Pixel(x + r, y - r);
        int n = 0;
        for (int py = std::max(0, a.y()); py <= std::min(o.height() - 1, b.y()); ++py)
            for (int px = std::max(0, a.x()); px <= std::min(o.width() - 1, b.x()); ++px)
                if ((o.pixel(px, py) & 0xFFFFFF) != 0xFFFFFF) ++n;
        return n;
    }
    int DrzenychVykresu() {
        int n = 0;
        for (int i = 0; i < DxfHotoveObjekty().fVyrobci.Count(); ++i)
            n += DxfHotoveObjekty().fVyrobci.GetItem(i)->PocetPolozek();
        return n;
    }
    QObject fCasovace;
};

int RuznychBarev(const QImage& o) {
    QSet<QRgb> b;
    for (int y = 0; y < o.height(); y += 2)
        for (int x = 0; x < o.width(); x += 2) b.insert(o.pixel(x, y) & 0xF8F8F8);
    return int(b.size());
}

int RozdilnychPixelu(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += (a.pixel(x, y) & 0xF0F0F0) != (b.pixel(x, y) & 0xF0F0F0);
    return n;
}

}  // namespace

TEST_F(CatalogueDxfMainWindow, AChosenProductIsPlacedDrawnEditedSavedAndOpenedAgain) {
    bool dialog = false;
    PriDialogu<TVlozenyPrvekDxf_VelmaroForm>(
        [&](TVlozenyPrvekDxf_VelmaroForm& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Herní prvky - Velmaro"));
            EXPECT_FALSE(d.eIdVyrobce->isEnabled());
            EXPECT_EQ(d.eIdVyrobce->currentText(), QStringLiteral("Velmaro"));
            EXPECT_EQ(d.eIdVyrobku->count(), 6);
            EXPECT_EQ(d.eFiltrNalezeno->text(), QStringLiteral("6"));
            EXPECT_FALSE(d.pNahled->isVisible());  // a new element has no product yet
            // F4 goes to the filter; the list follows the typing once it pauses
            d.activateWindow();
            QApplication::setActiveWindow(&d);
            QTest::keyClick(&d, Qt::Key_F4);
            EXPECT_EQ(d.focusWidget(), d.eFiltr);
            QTest::keyClicks(d.eFiltr, QStringLiteral("skluz vh-2"));
            EXPECT_EQ(d.eIdVyrobku->count(), 6);
            QTest::qWait(250);
            ASSERT_EQ(d.eIdVyrobku->count(), 1);
            EXPECT_EQ(d.eFiltrNalezeno->text(), QStringLiteral("1"));
            EXPECT_EQ(d.eIdVyrobku->item(0)->text(), QString::fromUtf8("VH-205 - Skluzavka s věží"));
            QTest::keyClick(d.eFiltr, Qt::Key_Return);  // Enter goes to the list, the dialog stays
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.focusWidget(), d.eIdVyrobku);
            d.eIdVyrobku->setCurrentRow(0);
            EXPECT_EQ(d.eNazev->text(), QString::fromUtf8("Skluzavka s věží"));
            EXPECT_EQ(d.eVlastnosti->toPlainText().count(QLatin1Char('\n')), 3);
            EXPECT_TRUE(d.pNahled->isVisible());
            EXPECT_EQ(d.pNahled->cursor().shape(), Qt::PointingHandCursor);  // the preview loaded
            EXPECT_TRUE(d.eWebVyrobce->text().startsWith(QStringLiteral("https://")));
            QTest::mouseClick(d.eWebVyrobce, Qt::LeftButton);
            ASSERT_EQ(FakeShellOpen().fOpened.size(), 1);
            EXPECT_EQ(FakeShellOpen().fOpened[0].toString(), d.eWebVyrobce->text());
            // a filter that matches nothing empties the list and hides the product
            d.eFiltr->setText(QStringLiteral("xyz"));
            d.ObnovSeznamVyrobku();
            EXPECT_EQ(d.eIdVyrobku->count(), 0);
            EXPECT_EQ(d.eFiltrNalezeno->text(), QStringLiteral("0"));
            EXPECT_FALSE(d.pNahled->isVisible());
            EXPECT_TRUE(d.eNazev->text().isEmpty());
            // a product filtered out is chosen no more
            d.eFiltr->setText(QString());
            d.ObnovSeznamVyrobku();
            EXPECT_EQ(d.eIdVyrobku->count(), 6);
            EXPECT_EQ(d.VybranyVyrobek(), QString());
            d.VyberVyrobek(QStringLiteral("VH-205"));
            // one that still matches stays chosen
            d.eFiltr->setText(QStringLiteral("vh"));
            d.ObnovSeznamVyrobku();
            EXPECT_EQ(d.VybranyVyrobek(), QStringLiteral("VH-205"));
            KontrolaRozvrzeni(d);
            UlozSnimek(d, QStringLiteral("catalogue_dxf_dialog.png"));
            UlozSnimek(d, QStringLiteral("catalogue_dialog.png"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        dialog);
    A("aPrvekDetskeHristeVelmaro")->trigger();
    Obnov();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(Prvky().size(), 1u);
    tVlozenyPrvekDxf* e = Prvky()[0];
    EXPECT_EQ(e->WhoAmI(nullptr, nullptr), 54);
    EXPECT_EQ(e->IdVyrobku, QStringLiteral("VH-205"));
    e->Move(-e->X, -e->Y);  // to the origin, where the plan is looked at
    e->Changed(tTypZmeny::chPresun, 0, 0);
    P().Deselect(nullptr);

    // In the plan: the tower and the slide east of the origin, nothing far off
    V().NastavMeritko(100);
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    Obnov();
    const QImage plan = Box()->grab().toImage();
    UlozSnimek(*AktivniOkno, QStringLiteral("catalogue_plan.png"));
    EXPECT_GT(Nakreslenych(plan, 0, 0, 0.7), 20);
    EXPECT_GT(Nakreslenych(plan, 2.2, 0, 0.3), 5);
    EXPECT_EQ(Nakreslenych(plan, 0, 6, 0.5), 0);

    // In the axonometry, and not there once it is switched off for 3D
    if (OknaOpenGLMozna()) {
        A("aNoveOknoAxonometrie")->trigger();
        Obnov();
        auto* okno = dynamic_cast<TZobrazeni3DForm*>(AktivniOkno);
        ASSERT_NE(okno, nullptr);
        tParAxonometrieObj* a = okno->Pohled3D().Axon();
        ASSERT_NE(a, nullptr);
        a->StredX = 1.5, a->StredY = 0, a->Otoceni = 30;
        a->SetMeritko(40);
        okno->resize(900, 700);
        Obnov();
        const QImage s = okno->Snimek();
        UlozSnimek(s, QStringLiteral("catalogue_axonometry.png"));
        e->Zobrazit3D = false;
        okno->update();
        Obnov();
        const QImage bez = okno->Snimek();
        e->Zobrazit3D = true;
        EXPECT_GT(RuznychBarev(s), RuznychBarev(bez));
        EXPECT_GT(RozdilnychPixelu(s, bez), 2000);
        okno->close();
        tSpravceOkenProjektu::DokonciZavirani();
        Obnov();
    }

    // The dialog of the placed element: the next product, no 3D, the safety zone always
    P().Deselect(nullptr);
    P().Select(e, &V(), true);
    bool druhy = false;
    PriDialogu<TVlozenyPrvekDxf_VelmaroForm>(
        [&](TVlozenyPrvekDxf_VelmaroForm& d) {
            EXPECT_EQ(d.VybranyVyrobek(), QStringLiteral("VH-205"));
            EXPECT_FALSE(d.eZobrazit3D->isTristate());
            EXPECT_TRUE(d.aPredchoziVyrobek->isEnabled());
            d.activateWindow();
            QApplication::setActiveWindow(&d);
            QTest::keyClick(&d, Qt::Key_Right, Qt::ControlModifier);
            EXPECT_EQ(d.VybranyVyrobek(), QStringLiteral("VH-310"));
            EXPECT_EQ(d.eNazev->text(), QString::fromUtf8("Houpadlo na pružině Koník"));
            d.eZobrazit3D->setChecked(false);
            d.eDopadovaPlocha->setCurrentIndex(2);
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        druhy);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(druhy);
    ASSERT_EQ(Prvky().size(), 1u);
    EXPECT_EQ(Prvky()[0]->IdVyrobku, QStringLiteral("VH-310"));
    EXPECT_FALSE(Prvky()[0]->Zobrazit3D);
    EXPECT_EQ(Prvky()[0]->DopadovaPlocha, 2);
    // the confirmation dropped the drawings of the slide, which no project uses now
    QStringList pouzite;
    P().DejPouziteVlozeneDxf(&pouzite);
    EXPECT_EQ(pouzite, QStringList{QStringLiteral("Velmaro\tVH-310")});
    EXPECT_LE(DrzenychVykresu(), 2);

    const QByteArray zaznam = ZaznamPrvku(*Prvky()[0]);
    const QString soubor = Slozky().Projekty + QStringLiteral("hriste.prj");
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    EXPECT_EQ(DrzenychVykresu(), 0);  // closed with its last window: no drawing stays cached
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(Prvky().size(), 1u);
    EXPECT_EQ(ZaznamPrvku(*Prvky()[0]).toHex(), zaznam.toHex());
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join(QLatin1Char('|')).toStdString();
}

TEST_F(CatalogueDxfMainWindow, CancellingTheBriskoDialogLeavesNothingAndItsMakerInfoOpens) {
    bool dialog = false, info = false;
    PriDialogu<TVlozenyPrvekDxf_BriskoForm>(
        [&](TVlozenyPrvekDxf_BriskoForm& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Herní prvky - Brisko"));
            EXPECT_EQ(d.eIdVyrobce->currentText(), QStringLiteral("Brisko"));
            EXPECT_EQ(d.eIdVyrobku->count(), 5);
            EXPECT_TRUE(d.aInformaceOVyrobci->isVisible());
            // with no product chosen, "next" takes the first one
            d.aDalsiVyrobek->trigger();
            EXPECT_EQ(d.VybranyVyrobek(), QStringLiteral("B-BK30"));
            EXPECT_FALSE(d.aPredchoziVyrobek->isEnabled());
            UlozSnimek(d, QStringLiteral("catalogue_dxf_dialog_brisko.png"));
            UlozSnimek(d, QStringLiteral("catalogue_dialog_brisko.png"));
            PriDialogu<TInformaceOVyrobci_BriskoForm>([](TInformaceOVyrobci_BriskoForm& f) { f.reject(); }, info);
            d.aInformaceOVyrobci->trigger();
            QTest::mouseClick(d.Storno, Qt::LeftButton);
        },
        dialog);
    A("aPrvekDetskeHristeBrisko")->trigger();
    Obnov();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(info);
    EXPECT_TRUE(Prvky().empty());
}

TEST_F(CatalogueDxfMainWindow, AProductPageThatIsNoWebPageIsNotOpened) {
    const QString puvodni = tDxfInterniPolozkyWebVyrobce_Velmaro::Adresa();
    struct tPripad {
        const char* adresa;
        bool otevrit;
    };
    const tPripad pripady[] = {{"file:///etc", false}, {"mailto:x@y.cz", false}, {"javascript:alert(1)", false},
                               {"ftp://velmaro.example", false}, {"http://velmaro.example", true}};
    for (const tPripad& p : pripady) {
        tDxfInterniPolozkyWebVyrobce_Velmaro::Adresa() = QString::fromLatin1(p.adresa);
        FakeShellOpen().Reset();
        TVlozenyPrvekDxf_VelmaroForm d;
        tVlozenyPrvekDxf_Velmaro x(&P());
        x.IdVyrobku = QStringLiteral("VH-101");
        tPrvky vyber;
        vyber.Add(&x, false);
        d.Nastav(vyber, nullptr, false);
        d.show();
        EXPECT_EQ(d.VybranyVyrobek(), QStringLiteral("VH-101"));
        QTest::mouseClick(d.imgNahled, Qt::LeftButton);
        EXPECT_EQ(FakeShellOpen().fOpened.size(), p.otevrit ? 1 : 0) << p.adresa;
    }
    tDxfInterniPolozkyWebVyrobce_Velmaro::Adresa() = puvodni;
}
