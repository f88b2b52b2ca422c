// Attached DXF drawings from the running main window: "Připojené podklady z
// CADu" lists them; "Přidat" opens the drawing's dialog, which asks for the
// file at once; a survey written by our DXF writer and one written by the
// peer library (python3-ezdxf, skipped when missing) is attached under the
// plan with a layer switched off, drawn at its shift, moved, scaled and
// rotated with undo, saved and opened again with the same layer off; the
// list's terrain import takes the points of a drawing into a terrain; a
// drawing whose blocks multiply beyond any use is cut, shifted by the points
// it has and drawn in the time of a hostile case.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "core/number_format.h"
#include "core/ui/colour_swatch.h"
#include "document/project_drawing.h"
#include "dxf/attached_dxf_drawing.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "geodata/ui/attached_dxf_dialog.h"
#include "geodata/ui/attached_dxf_window.h"
#include "geodata/ui/dxf_terrain_import_form.h"
#include "planview/ui/transform_dialogs.h"
#include "running_main_window_fixture.h"
#include "support/cpu_time.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_model.h"

namespace {

/// The program's drawing of the attached drawings (start-up installs it).
class tKresleniPripojenychDxf final : public iPodkladyKresleni {
public:
    void ZobrazDxf(tPlatno& Kde, tDxfList& Dxf, bool Popredi, tPreruseniKresleni* Preruseni,
                   bool& Prerusil) const override {
        ZobrazPripojeneDxf(Kde, Dxf, Popredi, Preruseni, Prerusil);
    }
};

const char* const kVrstvyZamereni[] = {"Stromy", "Vrstevnice", "Budovy"};

class AttachedDxfMainWindowTest : public tBeziciHlavniOknoTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujPripojeneDxf();
        InstalujPrvkyTerenu();
        InstalujPodkladyKresleni(&fKresleni);
        FakeUser().Reset();
    }
    void TearDown() override {
        InstalujPodkladyKresleni(nullptr);
        InstalujTovarnuDxf(nullptr);
        tBeziciHlavniOknoTest::TearDown();
    }
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    /// A survey of three layers, a 10 m line on each at y = 2000, 2005 and
    /// 2010 from x = 1000, written by our writer.
    QString NaseZamereni() {
        tDxf d;
        d.CreateStandardValues();
        for (int i = 0; i < 3; ++i) {
            auto l = std::make_unique<tDxfLayer>(&d.Layers, &d);
            l->Name = QString::fromLatin1(kVrstvyZamereni[i]);
            tDxfLayer* vrstva = l.get();
            d.Layers.Add(std::move(l));
            auto e = std::make_unique<tDxfLine>(&d.Entities, &d);
            e->Layer = vrstva;
            e->St = {1000, 2000.0 + 5 * i, 0};
            e->En = {1010, 2000.0 + 5 * i, 0};
            d.Entities.Add(std::move(e));
        }
        const QString s = fDir.filePath(QStringLiteral("nase_zamereni.dxf"));
        d.SaveToFile(s, tDxfVersion::Dxf2004);
        return s;
    }
    /// The same survey written by the peer library; empty when it is missing.
    QString CiziZamereni() {
        const QString s = fDir.filePath(QStringLiteral("cizi_zamereni.dxf"));
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),  // Debian's, where python3-ezdxf is
                {QStringLiteral("-c"),
                 QStringLiteral("import sys, ezdxf\n"
                                "doc = ezdxf.new('R2010')\n"
                                "msp = doc.modelspace()\n"
                                "for i, n in enumerate(['Stromy', 'Vrstevnice', 'Budovy']):\n"
                                "    doc.layers.add(n)\n"
                                "    msp.add_line((1000, 2000 + 5 * i, 0), (1010, 2000 + 5 * i, 0), "
                                "dxfattribs={'layer': n})\n"
                                "doc.saveas(sys.argv[1])\n"),
                 s});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
        return s;
    }
    tDxf* Podklad(int i = 0) { return dynamic_cast<tDxf*>(P().PripojeneDXF.GetItem(i)); }
    /// Whether a red pixel lies near the plan point.
    bool Cervena(double x, double y) {
        V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
        Obnov();
        const QImage obraz = Box()->grab().toImage();
        const QPoint p = Pixel(x, y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c = obraz.pixelColor(p.x() + dx, p.y() + dy);
                if (c.red() > 150 && c.green() < 90 && c.blue() < 90) return true;
            }
        return false;
    }
    /// The list window opened from the menu; aKrok works in it, then it closes.
    void VSeznamu(const std::function<void(TPripojeneDxfFrmForm&)>& aKrok) {
        bool seznam = false;
        PriDialogu<TPripojeneDxfFrmForm>(
            [&](TPripojeneDxfFrmForm& w) {
                aKrok(w);
                w.aZavrit->trigger();
            },
            seznam);
        A("aPripojenePodkladyDxf")->trigger();
        Obnov();
        EXPECT_TRUE(seznam);
    }
    /// "Přidat" in the list window w: the file dialog chooses aSoubor, then
    /// aKrok works in the drawing's dialog.
    void Pridej(TPripojeneDxfFrmForm& w, const QString& aSoubor,
                const std::function<void(ToPripojeneDXFForm&)>& aKrok) {
        bool souborovy = false, dialog = false;
        PriDialogu<QFileDialog>(
            [&](QFileDialog& f) {
                f.selectFile(aSoubor);
                QMetaObject::invokeMethod(&f, "accept");
                PriDialogu<ToPripojeneDXFForm>([&](ToPripojeneDXFForm& d) { aKrok(d); }, dialog);
            },
            souborovy);
        w.aPridat->trigger();
        EXPECT_TRUE(souborovy && dialog);
    }
    /// "Nastavit" of the first drawing in the list window; aKrok works in its dialog.
    void VDialogu(const std::function<void(ToPripojeneDXFForm&)>& aKrok) {
        VSeznamu([&](TPripojeneDxfFrmForm& w) {
            bool dialog = false;
            PriDialogu<ToPripojeneDXFForm>([&](ToPripojeneDXFForm& d) { aKrok(d); }, dialog);
            w.Grid->selectRow(0);
            w.aNastavit->trigger();
            EXPECT_TRUE(dialog);
        });
    }
    tKresleniPripojenychDxf fKresleni;
    QObject fCasovace;
};

}  // namespace

TEST_P(AttachedDxfMainWindowTest, ASurveyIsAttachedWithALayerOffMovedScaledRotatedSavedAndOpened) {
    const QString soubor = GetParam() ? CiziZamereni() : NaseZamereni();
    if (soubor.isEmpty()) GTEST_SKIP() << "the peer DXF library (python3-ezdxf) is not installed";
    const QString nazev = GetParam() ? QStringLiteral("ezdxf") : QStringLiteral("nase");

    // Attached through the menu, the list window and the drawing's dialog.
    QStringList radek;
    QStringList hladiny;
    VSeznamu([&](TPripojeneDxfFrmForm& w) {
        EXPECT_EQ(w.Grid->rowCount(), 1);
        EXPECT_FALSE(w.aNastavit->isEnabled() || w.aOdstranit->isEnabled());
        Pridej(w, soubor, [&](ToPripojeneDXFForm& d) {
            EXPECT_EQ(d.eSoubor->text(), soubor);
            for (int i = 0; i < d.eHladiny->count(); ++i)
                // the peer library adds its own "Defpoints" layer
                if (!d.eHladiny->item(i)->text().startsWith(QStringLiteral("Defpoints ")))
                    hladiny << d.eHladiny->item(i)->text();
            EXPECT_NE(d.eX1->text(), QStringLiteral("*"));
            d.aPosunDleExtremu->trigger();
            EXPECT_EQ(d.ePosunX->text(), QStringLiteral("1005"));
            d.ePosunX->setText(QStringLiteral("1000"));
            d.ePosunY->setText(QStringLiteral("2000"));
            d.ZaskrtniHladinu(QStringLiteral("Vrstevnice"), false);
            d.ePotlacitBarvy2D_1->setChecked(true);
            d.eBarva2D->SetBarvaBgra(0xFFE01010u);  // red
            d.eZobrazit3D->setChecked(true);
            d.Pages->setCurrentIndex(1);
            KontrolaRozvrzeni(d);
            UlozSnimek(d, QStringLiteral("attached_dxf_dialog_layers_") + nazev + QStringLiteral(".png"));
            d.Pages->setCurrentIndex(0);
            UlozSnimek(d, QStringLiteral("attached_dxf_dialog_") + nazev + QStringLiteral(".png"));
            d.btnOk->click();
        });
        ASSERT_EQ(w.Grid->rowCount(), 1);
        for (int c = 0; c < 4; ++c) radek << w.Grid->item(0, c)->text();
        KontrolaRozvrzeni(w);
        UlozSnimek(w, QStringLiteral("attached_dxf_window_") + nazev + QStringLiteral(".png"));
    });
    ASSERT_EQ(P().PripojeneDXF.Count(), 1);
    EXPECT_EQ(hladiny.size(), 4) << hladiny.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(radek, (QStringList{QStringLiteral("%1 (%2)").arg(QFileInfo(soubor).completeBaseName(), soubor.toLower()),
                                  QStringLiteral("Ano"), QStringLiteral("Ano"),
                                  FormatFloatValue(QStringLiteral("%.3n"), 1, UserNumberFormat())}));
    EXPECT_TRUE(P().Zmeneno());

    // Drawn under the plan at its shift, without the switched-off layer.
    V().NastavMeritko(200);
    EXPECT_TRUE(Cervena(5, 0));
    EXPECT_FALSE(Cervena(5, 5));
    EXPECT_TRUE(Cervena(5, 10));
    UlozSnimek(*AktivniOkno, QStringLiteral("florvane_attached_dxf_plan_") + nazev + ".png");

    // Undo takes the attached drawing away, redo brings it back as it was.
    A("aUndo")->trigger();
    Obnov();
    EXPECT_EQ(P().PripojeneDXF.Count(), 0);
    A("aRedo")->trigger();
    Obnov();
    ASSERT_EQ(P().PripojeneDXF.Count(), 1);
    EXPECT_FALSE(Cervena(5, 5));
    EXPECT_TRUE(Cervena(5, 10));

    // Moved with an element, then undone.
    tKresleniKruznice* k = Kruh(0, -20, 1);
    VyberKlikem(*k);
    ASSERT_EQ(P().Vyber.Count(), 1);
    bool posun = false;
    PriDialogu<TPosunPrvkuForm>(
        [](TPosunPrvkuForm& d) {
            d.ePosunX->setText(QStringLiteral("20"));
            d.ePosunoutDxf->setChecked(true);
            d.btnOk->click();
        },
        posun);
    A("aPosunPrvku")->trigger();
    Obnov();
    EXPECT_TRUE(posun);
    EXPECT_EQ(Podklad()->pZobrazeni.PosunX, 980);
    EXPECT_TRUE(Cervena(25, 10));
    EXPECT_FALSE(Cervena(5, 10));
    A("aUndo")->trigger();
    Obnov();
    EXPECT_EQ(Podklad()->pZobrazeni.PosunX, 1000);
    EXPECT_TRUE(Cervena(5, 10));

    // Scaled twice, then undone.
    bool velikost = false;
    PriDialogu<TZmenaVelikostiPrvkuForm>(
        [](TZmenaVelikostiPrvkuForm& d) {
            d.eKoeficient->setText(QStringLiteral("2"));
            d.eZmenaVelikostiDxf->setChecked(true);
            d.btnOk->click();
        },
        velikost);
    A("aZmenaVelikostiPrvku")->trigger();
    Obnov();
    EXPECT_TRUE(velikost);
    EXPECT_EQ(Podklad()->pZobrazeni.Delitel, 0.5);
    EXPECT_TRUE(Cervena(15, 20)) << "the line of y = 10 now at 20, twice as long";
    A("aUndo")->trigger();
    Obnov();
    EXPECT_EQ(Podklad()->pZobrazeni.Delitel, 1);
    EXPECT_EQ(Podklad()->pZobrazeni.PosunX, 1000);

    // Rotated by 90 degrees clockwise in its dialog, then undone.
    VDialogu([](ToPripojeneDXFForm& d) {
        d.eRotace->setText(QStringLiteral("90"));
        d.btnOk->click();
    });
    EXPECT_EQ(Podklad()->pZobrazeni.Rotace, 90);
    EXPECT_TRUE(Cervena(10, -5)) << "the line of y = 10 turned to x = 10";
    EXPECT_FALSE(Cervena(5, 10));
    A("aUndo")->trigger();
    Obnov();
    EXPECT_EQ(Podklad()->pZobrazeni.Rotace, 0);
    EXPECT_TRUE(Cervena(5, 10));
    EXPECT_FALSE(Cervena(5, 5)) << "the layer stays off through undo";

    // Saved and opened: the same layer off, in the dialog and in the plan.
    const QString projekt = Slozky().Projekty + "podklad_dxf.prj";
    UlozAZavri(projekt);
    if (HasFatalFailure()) return;
    O().FileOpen0(projekt, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(P().PripojeneDXF.Count(), 1);
    QStringList zaskrtnute;
    VDialogu([&](ToPripojeneDXFForm& d) {
        zaskrtnute = d.ZaskrtnuteHladiny();
        d.btnStorno->click();
    });
    zaskrtnute.removeAll(QStringLiteral("0"));
    zaskrtnute.removeAll(QStringLiteral("Defpoints"));  // the peer library's own layer
    EXPECT_EQ(zaskrtnute, (QStringList{QStringLiteral("Budovy"), QStringLiteral("Stromy")}));
    EXPECT_FALSE(P().Zmeneno()) << "Cancel changes nothing";
    V().NastavMeritko(200);
    EXPECT_TRUE(Cervena(5, 0));
    EXPECT_FALSE(Cervena(5, 5));
    EXPECT_TRUE(Cervena(5, 10));

    // Switched off in the list window: the plan draws nothing of it.
    VSeznamu([](TPripojeneDxfFrmForm& w) {
        w.Grid->selectRow(0);
        w.aZobrazit2D->trigger();
    });
    EXPECT_FALSE(Cervena(5, 0));
    EXPECT_TRUE(FakeUser().fNotices.filter(kNeniKDispozici).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Writers, AttachedDxfMainWindowTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Peer" : "Ours"; });

TEST_F(AttachedDxfMainWindowTest, TheTerrainImportTakesTheSurveyedPointsOfTheChosenDrawing) {
    tDxf v;
    v.CreateStandardValues();
    for (const tDxfVector& b : {tDxfVector{1000, 2000, 251.5}, tDxfVector{1010, 2000, 252}, tDxfVector{1005, 2010, 0}}) {
        auto e = std::make_unique<tDxfPoint>(&v.Entities, &v);
        e->Center = b;
        v.Entities.Add(std::move(e));
    }
    const QString soubor = fDir.filePath(QStringLiteral("body.dxf"));
    v.SaveToFile(soubor, tDxfVersion::Dxf2004);
    auto d = std::make_unique<tDxf>();
    d->pFile.Soubor = soubor;
    d->pFile.Komentar = QStringLiteral("Výškopis");
    d->pZobrazeni.PosunX = 1000;
    d->pZobrazeni.PosunY = 2000;
    P().PripojeneDXF.Add(std::move(d));

    NovyTerenZeSpravce(QStringLiteral("Zaměření"), QStringLiteral("250"));
    if (HasFatalFailure()) return;
    auto* teren = dynamic_cast<tTeren*>(P().Teren[0]);
    ASSERT_NE(teren, nullptr);

    bool import = false;
    QString sVyskou, bezVysky, zdroj;
    PriDialogu<TImportTerenuZDxfForm>(
        [&](TImportTerenuZDxfForm& f) {
            sVyskou = f.ePocetBoduSVyskou->text();
            bezVysky = f.ePocetBoduBezVysky->text();
            zdroj = f.eDxf->currentText();
            EXPECT_EQ(f.eTeren->text(), QStringLiteral("Zaměření"));
            KontrolaRozvrzeni(f);
            UlozSnimek(f, QStringLiteral("dxf_terrain_import.png"));
            f.bImportovat->click();
        },
        import);
    FakeUser().fWarnings.clear();
    VSeznamu([](TPripojeneDxfFrmForm& w) {
        w.Grid->selectRow(0);
        w.aImportTerenu->trigger();
    });
    ASSERT_TRUE(import);
    EXPECT_EQ(zdroj, QStringLiteral("Výškopis (%1)").arg(soubor));
    EXPECT_EQ(sVyskou, QStringLiteral("2"));
    EXPECT_EQ(bezVysky, QStringLiteral("1"));
    EXPECT_EQ(FakeUser().fWarnings,
              QStringList{QStringLiteral("Přidávání bodů do terénu \"Zaměření\" dokončeno. Počet přidaných normálních "
                                         "bodů: 2, počet přidaných pomocných bodů: 1.")});
    std::vector<tBodTerenu*> body;
    for (tObjektQv* p : teren->Prvky)
        if (auto* b = dynamic_cast<tBodTerenu*>(p)) body.push_back(b);
    ASSERT_EQ(body.size(), 3u);
    EXPECT_EQ(body[1]->X, 10);
    EXPECT_DOUBLE_EQ(body[0]->Z, 1.5);
    EXPECT_TRUE(body[2]->Pomocny);

    A("aUndo")->trigger();
    Obnov();
    int zbylo = 0;
    for (tObjektQv* p : teren->Prvky) zbylo += dynamic_cast<tBodTerenu*>(p) != nullptr;
    EXPECT_EQ(zbylo, 0);
}

TEST_F(AttachedDxfMainWindowTest, AHostileDrawingIsCutShiftedByItsPointsAndDrawnInTime) {
    // Ten levels of blocks inserting the next ten times: 10^9 copies of a
    // 10 m line at y = 2000 from x = 1000, and a point at "nan": the dialog
    // froze reading it, and its shift by the mean was "NAN".
    std::string s = "0\nSECTION\n2\nBLOCKS\n";
    for (int i = 0; i < 10; ++i) {
        s += "0\nBLOCK\n2\nB" + std::to_string(i) + "\n0\nLINE\n10\n1000\n20\n2000\n11\n1010\n21\n2000\n";
        if (i < 9)
            for (int k = 0; k < 10; ++k) s += "0\nINSERT\n2\nB" + std::to_string(i + 1) + "\n";
        s += "0\nENDBLK\n";
    }
    s += "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nB0\n0\nPOINT\n10\nnan\n20\nnan\n0\nENDSEC\n0\nEOF\n";
    const QString soubor = fDir.filePath(QStringLiteral("vejir.dxf"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s.data(), qint64(s.size()));
    }
    QString nenactene, prumerX, prumerY;
    VSeznamu([&](TPripojeneDxfFrmForm& w) {
        Pridej(w, soubor, [&](ToPripojeneDXFForm& d) {
            nenactene = d.xNezname->toPlainText();
            d.aPosunDlePrumeru->trigger();
            prumerX = d.ePosunX->text(), prumerY = d.ePosunY->text();
            d.ePotlacitBarvy2D_1->setChecked(true);
            d.eBarva2D->SetBarvaBgra(0xFFE01010u);  // red
            UlozSnimek(d, QStringLiteral("attached_dxf_dialog_hostile.png"));
            d.btnOk->click();
        });
    });
    ASSERT_EQ(P().PripojeneDXF.Count(), 1);
    EXPECT_TRUE(nenactene.contains(QStringLiteral("bloky by se rozvinuly do více než půl milionu entit a vrcholů")))
        << nenactene.toStdString();
    EXPECT_EQ(prumerX, QStringLiteral("1005"));
    EXPECT_EQ(prumerY, QStringLiteral("2000"));

    // what is left of it draws at the shift of its mean, in the time of a hostile case
    V().NastavMeritko(200);
    const tCasProcesoru cas;
    EXPECT_TRUE(Cervena(0, 0));
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_FALSE(Cervena(0, 5));
    UlozSnimek(*AktivniOkno, QStringLiteral("florvane_attached_dxf_hostile.png"));
}
