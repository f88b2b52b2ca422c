// The DXF export of a project and of a terrain: a project holding every
// element kind is written in R12, R13 and 2004 and read back through our
// reader (the layers of the project in order, and per element kind the
// entities it becomes) and through an independent DXF library when the
// system has it; a failed write leaves no file, and an existing file stays
// as it was; the progress runs from 0 to 1000 and a stop asked by the user,
// while drawing or while writing, leaves the disk as it was and is told;
// the terrain gives its four layers with 3D entities; the exported plan,
// attached again, draws where the plan draws. The same
// project, its catalogue products included, converts without errors in a
// drawing program of the system.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <iostream>
#include <map>

#include "core/atomic_save.h"
#include "document/element_root.h"
#include "document/element_types.h"
#include "document/layers.h"
#include "document/project.h"
#include "document/project_view_window.h"
#include "dxf/dxf_catalogue.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_export.h"
#include "dxf/dxf_hatch.h"
#include "dxf/dxf_lines.h"
#include "dxf/dxf_polylines.h"
#include "dxf/dxf_texts.h"
#include "elements/annotation/drawn_curve.h"
#include "geodata/catalogue_dxf_element.h"
#include "core/jtsk_conversion.h"
#include "platform/pdf_document.h"
#include "support/all_element_kinds.h"
#include "support/dxf_export_window.h"
#include "support/fake_user_interaction.h"
#include "support/golden_text.h"
#include "support/outside_program.h"
#include "support/painter_picture_target.h"
#include "support/save_faults.h"
#include "support/test_environment.h"
#include "terrain/terrain_fixture.h"

namespace {

/// The DXF name of an entity read back.
QString DruhEntityExportu(const tDxfEntity* e) {
    // The first cast that fits decides, so a class derived from another one asked here must stand
    // before its base. A class that fits none gives "?", which the comparison of types with the
    // independent library would show.
    if (dynamic_cast<const tDxfText*>(e)) return QStringLiteral("TEXT");
    if (dynamic_cast<const tDxf3DFace*>(e)) return QStringLiteral("3DFACE");
    if (dynamic_cast<const tDxfHatch*>(e)) return QStringLiteral("HATCH");
    if (dynamic_cast<const tDxfPolyLine*>(e)) return QStringLiteral("POLYLINE");
    if (dynamic_cast<const tDxfEllipse*>(e)) return QStringLiteral("ELLIPSE");
    if (dynamic_cast<const tDxfArc*>(e)) return QStringLiteral("ARC");
    if (dynamic_cast<const tDxfCircle*>(e)) return QStringLiteral("CIRCLE");
    if (dynamic_cast<const tDxfPoint*>(e)) return QStringLiteral("POINT");
    if (dynamic_cast<const tDxfLine*>(e)) return QStringLiteral("LINE");
    return QStringLiteral("?");
}

/// "LINE×3 TEXT×1": the kinds of a drawing's model space and their counts.
QString SoupisEntit(const tDxf& d) {
    // The map sorts by name, so the text does not depend on the order of the entities: "3DFACEx1
    // LINEx10 POINTx3". An empty drawing gives "-", which keeps its row in the golden table
    // readable.
    std::map<QString, int> n;
    for (const tDxfEntity* e : d.Entities.Items()) ++n[DruhEntityExportu(e)];
    QStringList s;
    for (const auto& [druh, pocet] : n) s << QStringLiteral("%1x%2").arg(druh).arg(pocet);
    return s.isEmpty() ? QStringLiteral("-") : s.join(QLatin1Char(' '));
}

/// The parts an export reported, and the stop the test asks at the first
/// report past Zastavit (never when negative).
struct tZaznamPrubehu {
    std::vector<int> Promile;
    int Zastavit = -1;
};

// The caller of PrubehExportu owns this object and may destroy it before the test looks, so the
// reports go into a record that lives outside it, in the dialogs object.
class tPrubehTestu : public iPrubehPrace {
public:
    explicit tPrubehTestu(tZaznamPrubehu& aZaznam) : fZaznam(aZaznam) {}
    bool Pokracovat(int aPromile) override {
        fZaznam.Promile.push_back(aPromile);
        // The part is stored before the answer, so the last one stored is the one refused. With
        // Zastavit 100 the reports up to and including 100 go on and 110 is refused; with 0 the
        // opening report of 0 still passes.
        return fZaznam.Zastavit < 0 || aPromile <= fZaznam.Zastavit;
    }
    void NastavText(const QString&) override {}

private:
    tZaznamPrubehu& fZaznam;
};

/// Answers the export's questions from the test: options, file and version.
class tDialogyExportuDxfTestu : public iDialogyExportuDxf {
public:
    bool MoznostiExportu(tProjekt&, bool, tMoznostiExportuDxf& m) const override {
        m = Moznosti;
        return true;
    }
    bool MoznostiExportuTerenu(tProjekt&, tTeren*, tExportTerenu_Nastaveni& n) const override {
        n.Assign(Teren);
        return true;
    }
    bool SouborDxf(const QString&, QString& aSoubor, tDxfVersion& aVerze) const override {
        aSoubor = Soubor;
        aVerze = Verze;
        // An empty name answers false, as a dialog closed without a choice would; a test therefore
        // sets Soubor before it calls an export.
        return !Soubor.isEmpty();
    }
    std::unique_ptr<iPrubehPrace> PrubehExportu(const QString&) const override {
        return std::make_unique<tPrubehTestu>(Prubeh);
    }
    // Mutable because PrubehExportu is const and still hands out a reference through which the
    // reports are written.
    mutable tZaznamPrubehu Prubeh;
    tMoznostiExportuDxf Moznosti;
    tExportTerenu_Nastaveni Teren;
    QString Soubor;
    tDxfVersion Verze = tDxfVersion::Dxf2004;
};

/// An element of the kind in its default shape, placed in the project; nullptr when the kind cannot stand alone.
tObjektQv* PridejDruh(tProjekt& P, uint16_t kod, double x) {
    std::unique_ptr<tObjektQv> p;
    // A kind whose creation throws gives nullptr, so the loops over all kinds can pass over it
    // with a plain if.
    try {
        p = CreateElementByType(kod, &P);
    } catch (const std::exception&) {
        return nullptr;
    }
    p->VratitVychoziTvar();
    p->Move(x, 0);
    // The change is announced after the shape and the position are set and before the element
    // enters the project.
    p->Changed(tTypZmeny::chVlozil, 0, 0);
    bool ok = false;
    // The unique_ptr gives up the element here, since the project's list takes the plain pointer.
    // What the caller gets back is for access and must not be deleted.
    tObjektQv* prvek = p.release();
    P.PridejPrvek(&P.VsechnyPrvky, prvek, true, ok);
    return ok ? prvek : nullptr;
}

std::unique_ptr<tDxf> ZnovuNacteny(const QString& soubor) {
    auto d = std::make_unique<tDxf>();
    d->LoadFromFile(soubor, nullptr, false);
    return d;
}

/// The Python with the independent DXF library, or empty.
QString PythonSeCtenarem() {
    // Running the import is the test itself: it ends with 0 if the library can be loaded. When the
    // interpreter is missing the process never starts, waitForFinished gives false and the answer
    // is empty, as it is for a failed import.
    QProcess pr;
    pr.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    if (pr.waitForFinished(60000) && pr.exitStatus() == QProcess::NormalExit && pr.exitCode() == 0)
        return QStringLiteral("/usr/bin/python3");
    return {};
}

class DxfExportTest : public ::testing::Test {
protected:
    // The installed pointer leads into this fixture, so TearDown must take it out before fDialogy
    // is destroyed; otherwise a later export would ask a dead object.
    void SetUp() override { InstalujDialogyExportuDxf(&fDialogy); }
    void TearDown() override { InstalujDialogyExportuDxf(nullptr); }
    tDialogyExportuDxfTestu fDialogy;
    QTemporaryDir fSlozka;
};

}  // namespace

TEST_F(DxfExportTest, EveryElementKindBecomesItsEntities) {
    const tVsechnyDruhyPrvku druhy;
    tProjekt P;
    tOknoExportuDxf okno;
    QString tabulka;
    int druhu = 0;
    for (uint16_t kod : druhy.Kody()) {
        // Emptied before each kind, so that a row of the table counts the entities of one element
        // and nothing left from the kind before.
        P.VsechnyPrvky.FreeObjectsAndClear();
        if (!PridejDruh(P, kod, 0)) continue;
        ++druhu;
        tDxf d;
        d.CreateStandardValues();
        PridejVrstvyProjektu(d, P.Vrstvy);
        NaplnDxfProjektu(P, &okno, tMoznostiExportuDxf{}, d);
        // Written to memory and read back, so the table shows what survives the format and not
        // merely what was put into the drawing.
        const QByteArray bajty = d.SaveToBytes(tDxfVersion::Dxf2004);
        tDxf zpet;
        zpet.LoadFromMemory(bajty.constData(), bajty.size());
        tabulka += QStringLiteral("%1\t%2\t%3\n").arg(kod).arg(ElementKindDisplayName(int16_t(kod)), SoupisEntit(zpet));
        for (const tDxfEntity* e : zpet.Entities.Items())
            EXPECT_EQ(e->LayerName(), d.Layers.GetItem(0)->Name) << kod << " draws on its own layer";
    }
    // A kind that cannot be created is skipped silently above; this floor keeps the test from
    // passing on a nearly empty list.
    EXPECT_GE(druhu, 17);
    EXPECT_TRUE(MatchesGoldenText(tabulka, QStringLiteral("dxf/export_entities_by_kind.txt")));
}

TEST_F(DxfExportTest, AProjectOfEveryKindReadsBackInEachVersion) {
    const tVsechnyDruhyPrvku druhy;
    tProjekt P;
    // a second layer, hidden, whose name holds only characters a layer name may not hold
    auto v = std::make_unique<tVrstvaObj>();
    // Each of the four characters is replaced by an underscore, so the layer is looked for below
    // as "____".
    v->Nazev = QStringLiteral("<>/\\");
    v->Vis = false;
    P.Vrstvy.Add(std::move(v));
    double x = 0;
    int prvku = 0;
    for (uint16_t kod : druhy.Kody())
        if (tObjektQv* p = PridejDruh(P, kod, x += 20)) {
            // The elements alternate between the two layers: 0, 1, 0, 1. The remainder is taken
            // from the count of elements created, so a skipped kind does not upset the turn.
            p->Vrstva = int16_t(prvku++ % 2);
            if (p->Vrstva == 1) p->Changed(tTypZmeny::chVlastnosti, 0, 0);
        }
    tOknoExportuDxf okno;
    const QString python = PythonSeCtenarem();
    if (python.isEmpty()) std::cerr << "the independent DXF library is missing: its half is skipped\n";
    const struct {
        tDxfVersion Verze;
        const char* AcadVer;
    } verze[] = {{tDxfVersion::DxfR12, "AC1009"}, {tDxfVersion::DxfR13, "AC1012"}, {tDxfVersion::Dxf2004, "AC1018"}};
    for (const auto& c : verze) {
        SCOPED_TRACE(c.AcadVer);
        // The version string serves as the file name, which gives each pass its own file, and no
        // question about overwriting comes up.
        fDialogy.Soubor = fSlozka.filePath(QString::fromUtf8(c.AcadVer));  // the extension comes with the export
        fDialogy.Verze = c.Verze;
        Export_Dxf(P, &okno);
        const QString soubor = fDialogy.Soubor + QStringLiteral(".dxf");
        ASSERT_TRUE(QFile::exists(soubor));
        // kept for a look with a viewer when screenshots are asked for
        if (const QString snimky = qEnvironmentVariable("FLORVANE_SCREENSHOTS"); !snimky.isEmpty())
            QFile::copy(soubor, QDir(snimky).filePath(QStringLiteral("export_all_kinds_%1.dxf").arg(c.AcadVer)));
        const auto nacteny = ZnovuNacteny(soubor);
        const tDxf& d = *nacteny;
        EXPECT_EQ(d.Header.AcadVer(), QString::fromUtf8(c.AcadVer));
        // At least three: the two layers of the project and the layer "0", whose place in the
        // order is left open.
        ASSERT_GE(d.Layers.Count(), 3);
        EXPECT_EQ(d.Layers.GetItem(0)->Name, tDxfLayer::NormalizeLayerName(P.Vrstvy[0]->Nazev));
        EXPECT_EQ(d.Layers.GetItem(1)->Name, QStringLiteral("____"));
        // DXF has no separate mark for a layer that is off; the sign of its colour number says it.
        EXPECT_LT(d.Layers.GetItem(1)->Color, 0) << "a hidden layer is switched off";
        EXPECT_GE(d.Layers.GetLayerNr(QStringLiteral("0")), 0);
        // Some kinds become several entities, so there must be more entities than elements. An
        // equal count would mean that parts of them were lost.
        ASSERT_GT(d.Entities.Count(), prvku);
        int naDruhe = 0;
        for (const tDxfEntity* e : d.Entities.Items()) {
            // R12 knows neither HATCH nor ELLIPSE, so their shapes have to arrive as simpler
            // entities in that version.
            if (c.Verze == tDxfVersion::DxfR12) {
                EXPECT_NE(DruhEntityExportu(e), QStringLiteral("HATCH"));
                EXPECT_NE(DruhEntityExportu(e), QStringLiteral("ELLIPSE"));
            }
            naDruhe += e->LayerName() == QStringLiteral("____");
        }
        EXPECT_GT(naDruhe, 0) << "the elements of the hidden layer are exported too";
        // Without the library the checks of our own reader above still count for each version;
        // what follows compares the two readers.
        if (python.isEmpty()) continue;
        QProcess pr;
        pr.start(python, {TestDataPath(QStringLiteral("dxf/oracle.py")), QStringLiteral("dump"), soubor});
        ASSERT_TRUE(pr.waitForFinished(120000));
        ASSERT_EQ(pr.exitCode(), 0) << pr.readAllStandardError().toStdString();
        const QJsonObject o = QJsonDocument::fromJson(pr.readAllStandardOutput()).object();
        // it reads the file strictly and its audit finds nothing to fix
        QProcess au;
        au.start(python, {TestDataPath(QStringLiteral("dxf/oracle.py")), QStringLiteral("audit"), soubor});
        ASSERT_TRUE(au.waitForFinished(120000));
        ASSERT_EQ(au.exitCode(), 0) << au.readAllStandardError().toStdString();
        const QJsonObject audit = QJsonDocument::fromJson(au.readAllStandardOutput()).object();
        // A missing key reads as -1, so an answer without both numbers sums to -2 and fails
        // instead of looking like a clean audit.
        EXPECT_EQ(audit[QStringLiteral("fixes")].toInt(-1) + audit[QStringLiteral("errors")].toInt(-1), 0)
            << QJsonDocument(audit).toJson().toStdString();
        // that library reads R13 as 2000
        EXPECT_EQ(o[QStringLiteral("version")].toString(),
                  c.Verze == tDxfVersion::DxfR13 ? QStringLiteral("AC1015") : QString::fromUtf8(c.AcadVer));
        QStringList vrstvy;
        for (int i = 0; i < d.Layers.Count(); ++i) vrstvy << d.Layers.GetItem(i)->Name;
        QStringList jeho;
        for (const auto& j : o[QStringLiteral("layers")].toArray())
            if (j.toString() != QStringLiteral("Defpoints")) jeho << j.toString();  // it adds its own
        // The two readers may list the layers in a different order, so both lists are sorted and
        // compared as sets of names.
        std::sort(vrstvy.begin(), vrstvy.end());
        std::sort(jeho.begin(), jeho.end());
        EXPECT_EQ(jeho, vrstvy);
        const QJsonArray entity = o[QStringLiteral("entities")].toArray();
        // Must hold before the loop, which pairs the entities of both readers by index. It also
        // means that both keep the order of the file and that neither leaves an entity out.
        ASSERT_EQ(entity.size(), d.Entities.Count());
        for (int i = 0; i < entity.size(); ++i) {
            const QJsonObject e = entity[i].toObject();
            EXPECT_EQ(e[QStringLiteral("type")].toString(), DruhEntityExportu(d.Entities.GetItem(i))) << i;
            EXPECT_EQ(e[QStringLiteral("layer")].toString(), d.Entities.GetItem(i)->LayerName()) << i;
        }
    }
}

TEST_F(DxfExportTest, AProjectOfEveryKindConvertsInAnIndependentDrawingProgram) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "no drawing program (soffice) installed: the check is skipped";
    const tVsechnyDruhyPrvku druhy;
    // the catalogue products too, with drawings of the delivered catalogue
    InstalujPrvkyKatalogu();
    // The catalogue is filled before the elements are created and given their products.
    NaplnKatalogVyrobku(BuildBasePath(QStringLiteral("Textury")));
    // Runs however the test ends, also when an ASSERT leaves it early. As it is declared before
    // the project, the project with its elements is destroyed first and the catalogue emptied
    // after it.
    const auto uklid = qScopeGuard([] { VyprazdniKatalogVyrobku(); });
    tProjekt P;
    double x = 0;
    int prvku = 0;
    for (uint16_t kod : druhy.Kody())
        if (tObjektQv* p = PridejDruh(P, kod, x += 20)) {
            ++prvku;
            if (auto* k = dynamic_cast<tVlozenyPrvekDxf*>(p)) {
                // A catalogue element needs a product to have something to draw; the code of the
                // kind picks one of two, and the change is then announced to the element.
                k->IdVyrobku = kod == kKodVlozenyPrvekDxf_Velmaro ? QStringLiteral("VH-101") : QStringLiteral("B-LV18");
                k->Changed(tTypZmeny::chVlastnosti, 0, 0);
            }
        }
    ASSERT_GT(prvku, 17);
    tOknoExportuDxf okno;
    // A user profile of its own in the temporary folder keeps the conversion apart from the
    // settings of the person running the test and from an office program already open.
    const QString profil = QStringLiteral("-env:UserInstallation=file://") + fSlozka.filePath(QStringLiteral("profil"));
    for (const auto& [verze, nazev] : {std::pair{tDxfVersion::DxfR12, "R12"}, std::pair{tDxfVersion::DxfR13, "R13"},
                                       std::pair{tDxfVersion::Dxf2004, "2004"}}) {
        SCOPED_TRACE(nazev);
        // Named by version, so a PDF from an earlier pass cannot stand in for one that was not
        // made.
        fDialogy.Soubor = fSlozka.filePath(QStringLiteral("vse_") + QLatin1String(nazev));
        fDialogy.Verze = verze;
        Export_Dxf(P, &okno);
        const QString dxf = fDialogy.Soubor + QStringLiteral(".dxf");
        ASSERT_TRUE(QFile::exists(dxf));
        const QString vystup = RunOutsideProgram(
            soffice, {profil, QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                      QStringLiteral("--outdir"), fSlozka.path(), dxf},
            180000);
        // The name of the export filter tells that the file was opened as a drawing; a file taken
        // for plain text would go through the filter of the text editor.
        EXPECT_TRUE(vystup.contains(QStringLiteral("draw_pdf_Export"))) << vystup.toStdString();
        // the converted sheet shows the drawing: dark strokes on white
        QString chyba;
        const auto pdf = tPdfDokument::Otevri(fDialogy.Soubor + QStringLiteral(".pdf"), chyba);
        ASSERT_NE(pdf, nullptr) << chyba.toStdString();
        ASSERT_EQ(pdf->PocetStranek(), 1);
        const QImage stranka = pdf->VykresliStranku(0, 1200, 1700, false);
        // An empty sheet converts without an error too, so the strokes are counted: pixels with a
        // grey value below 128, of which there must be more than 500.
        int tmavych = 0;
        for (int py = 0; py < stranka.height(); ++py)
            for (int px = 0; px < stranka.width(); ++px) tmavych += qGray(stranka.pixel(px, py)) < 128;
        EXPECT_GT(tmavych, 500);
    }
}

TEST_F(DxfExportTest, AFailedWriteLeavesNoFileAndKeepsAnOldOne) {
    tProjekt P;
    tOknoExportuDxf okno;
    // The folder "chybi" does not exist, so the file cannot be created there and the export has to
    // throw.
    fDialogy.Soubor = fSlozka.filePath(QStringLiteral("chybi/plan.dxf"));
    EXPECT_ANY_THROW(Export_Dxf(P, &okno));
    EXPECT_FALSE(QFile::exists(fDialogy.Soubor));
    // an old file of that name: the question answered Yes, every way the write can fail
    fDialogy.Soubor = fSlozka.filePath(QStringLiteral("plan.dxf"));
    {
        QFile f(fDialogy.Soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    for (const tSaveFault& chyba : EverySaveFault()) {
        if (chyba.Step == tSaveStep::Backup) continue;  // the export keeps no backup
        SCOPED_TRACE(SaveFaultName(chyba));
        // Answer 1 is Yes to overwriting. It is set anew for each fault, because each export meets
        // the old file and asks again.
        FakeUser().fAnswers = {1};
        // The fault lasts until the end of this pass of the loop, so the export after the loop
        // runs without one.
        tSaveFaultScope s(chyba);
        EXPECT_ANY_THROW(Export_Dxf(P, &okno));
        QFile f(fDialogy.Soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("stary"));
        // Besides the old content, the folder is looked through for temporary files that a broken
        // save would leave behind.
        EXPECT_TRUE(LeftoverTemporaryFiles(fSlozka.path()).isEmpty());
    }
    // No at the question writes nothing
    FakeUser().fAnswers = {0};
    // A No is an ordinary end and not an error: the call must not throw, and the file keeps its
    // old content.
    Export_Dxf(P, &okno);
    QFile f(fDialogy.Soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("stary"));
}

TEST_F(DxfExportTest, TheUserStopsWhileDrawingOrWritingAndTheOldFileStays) {
    // 3,000 curves: the writing reports after every 1,024 entities, so a stop
    // past 500 comes with the temporary file half written
    tProjekt P;
    tOknoExportuDxf okno;
    for (int i = 0; i < 3000; ++i) {
        auto* k = new tKresleniKrivka(&P);
        k->VratitVychoziTvar();
        k->Move(0, i);
        bool ok = false;
        P.PridejPrvek(&P.VsechnyPrvky, k, true, ok);
        ASSERT_TRUE(ok);
    }
    fDialogy.Soubor = fSlozka.filePath(QStringLiteral("plan.dxf"));
    // Writes the old file again before each case, so that one case cannot pass on what another
    // left. True means that all 5 bytes went out.
    const auto stary = [&] {
        QFile f(fDialogy.Soubor);
        return f.open(QIODevice::WriteOnly) && f.write("stary") == 5;
    };
    // A file that cannot be opened gives "chybi" instead of an empty text, so a vanished file
    // shows as such in the failed comparison.
    const auto obsah = [&] {
        QFile f(fDialogy.Soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("chybi");
    };
    struct tPripad {
        const char* Kdy;
        int Zastavit;
        int PosledniHlaseni;  // the report that the stop answered
    } pripady[] = {
        {"at the start", 0, kPromileNaplneni / 10}, {"while drawing", 100, 110}, {"while writing", 500, 540}};
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.Kdy);
        ASSERT_TRUE(stary());
        FakeUser().fAnswers = {1};
        FakeUser().fNotices.clear();
        // Clears the parts of the previous case and sets the new stop in one step; old parts left
        // in the list would spoil the checks of the last report.
        fDialogy.Prubeh = {{}, c.Zastavit};
        // A stop by the user is told by a notice and not by an exception, unlike the failed write
        // in the test above.
        EXPECT_NO_THROW(Export_Dxf(P, &okno));
        EXPECT_EQ(obsah(), QByteArray("stary"));
        EXPECT_TRUE(LeftoverTemporaryFiles(fSlozka.path()).isEmpty());
        ASSERT_FALSE(fDialogy.Prubeh.Promile.empty());
        // The last report must be the refused one: above the limit, yet no further than the next
        // step. For the limit 100 it lies between 101 and 110, which shows that no work went on
        // after the stop.
        EXPECT_GT(fDialogy.Prubeh.Promile.back(), c.Zastavit);
        EXPECT_LE(fDialogy.Prubeh.Promile.back(), c.PosledniHlaseni) << "the export stopped at the first report after";
        ASSERT_EQ(FakeUser().fNotices.size(), 1);
        EXPECT_EQ(FakeUser().fNotices[0],
                  QString::fromUtf8("Export do DXF byl přerušen, soubor %1 nebyl uložen.").arg(fDialogy.Soubor));
    }
    // run to the end: the parts grow from 0 to 1000, the file is the drawing
    FakeUser().fAnswers = {1};
    FakeUser().fNotices.clear();
    // The empty record brings Zastavit back to -1, so this run is never stopped.
    fDialogy.Prubeh = {};
    Export_Dxf(P, &okno);
    const std::vector<int>& v = fDialogy.Prubeh.Promile;
    // 3000 / 64 is 46 in whole numbers, so at least 47 reports are asked for: the progress has to
    // move during the work and not just at its ends.
    ASSERT_GT(v.size(), 3000u / 64);
    EXPECT_EQ(v.front(), 0);
    EXPECT_EQ(v.back(), 1000);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    // The part kPromileNaplneni must itself be among the reports and not be jumped over.
    EXPECT_TRUE(std::find(v.begin(), v.end(), kPromileNaplneni) != v.end());
    EXPECT_TRUE(FakeUser().fNotices.isEmpty());
    // Each curve gives at least one entity, so fewer than 3000 would mean a file cut short.
    EXPECT_GE(ZnovuNacteny(fDialogy.Soubor)->Entities.Count(), 3000);
}

class DxfTerrainExportTest : public TerenFixture {
protected:
    void SetUp() override {
        // The base creates the terrain T, whose number the window is given below, so it has to run
        // first.
        TerenFixture::SetUp();
        InstalujDialogyExportuDxf(&fDialogy);
        okno.fZaznam.Info.NastavTeren(uint32_t(T->IdPrvku()));
    }
    void TearDown() override { InstalujDialogyExportuDxf(nullptr); }
    tDialogyExportuDxfTestu fDialogy;
    tOknoExportuDxf okno;
    QTemporaryDir fSlozka;
};

TEST_F(DxfTerrainExportTest, TheTerrainGivesItsFourLayersWith3DEntities) {
    // Heights 1.5, 3.5 and 0.25 make a sloping triangle, so contours cross it; the lowest multiple
    // of 0.5 above 0.25 is 0.5 and the highest reached is 3.5.
    tBodTerenu* a = Bod(0, 0, 1.5);
    tBodTerenu* b = Bod(10, 0, 3.5);
    tBodTerenu* c = Bod(0, 10, 0.25);
    Usecka(a, b);
    Usecka(b, c);
    Usecka(c, a);
    // The height of the plan's zero above the sea: with it the first point, 1.5, is written as
    // 251.5, without it as 1.5.
    P.Vykres.NadmorskaVyskaNuly = 250;
    fDialogy.Soubor = fSlozka.filePath(QStringLiteral("teren.DXF"));
    struct {
        bool Body, Usecky, Vrstevnice, Trojuhelniky, Nadmorske;
        QString Soupis;
    } const pripady[] = {
        // three edges and seven contours (0.5 to 3.5 m every 0.5 m)
        {true, true, true, true, true, QStringLiteral("3DFACEx1 LINEx10 POINTx3")},
        {false, false, false, false, false, QStringLiteral("-")},
        {true, false, false, false, false, QStringLiteral("POINTx3")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Soupis.toStdString());
        fDialogy.Teren.ExportovatBody = p.Body;
        fDialogy.Teren.ExportovatUsecky = p.Usecky;
        fDialogy.Teren.ExportovatVrstevnice = p.Vrstevnice;
        fDialogy.Teren.ExportovatTrojuhelniky = p.Trojuhelniky;
        fDialogy.Teren.PouzitNadmorskeVysky = p.Nadmorske;
        // From the second case on the file of the case before is there, and the Yes lets it be
        // replaced.
        FakeUser().fAnswers = {1};
        ExportTerenu(P, &okno);
        ASSERT_TRUE(QFile::exists(fDialogy.Soubor)) << "a name ending in .DXF keeps its extension";
        const auto nacteny = ZnovuNacteny(fDialogy.Soubor);
        const tDxf& d = *nacteny;
        // The four terrain layers and "0" are written whatever is switched off, even when the
        // drawing has no entity at all.
        ASSERT_EQ(d.Layers.Count(), 5);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(d.Layers.GetItem(i)->Name, tDxfLayer::NormalizeLayerName(QString::fromUtf8(kVrstvyTerenuDxf[i])));
        EXPECT_EQ(d.Layers.GetItem(4)->Name, QStringLiteral("0"));
        EXPECT_EQ(SoupisEntit(d), p.Soupis);
        for (const tDxfEntity* e : d.Entities.Items()) {
            // Colour 256 means by layer: the entities carry no colour of their own and follow the
            // layer they lie on.
            EXPECT_EQ(e->Color, 256);
            const QString druh = DruhEntityExportu(e);
            const int vrstva = d.Layers.IndexOf(e->Layer);
            if (druh == QStringLiteral("POINT")) { EXPECT_EQ(vrstva, 0); }
            if (druh == QStringLiteral("3DFACE")) { EXPECT_EQ(vrstva, 3); }
            // Edges and contours are both LINE entities, so the kind alone cannot tell which of
            // the layers 1 and 2 is meant; either is accepted.
            if (druh == QStringLiteral("LINE")) { EXPECT_TRUE(vrstva == 1 || vrstva == 2); }
        }
        if (p.Body) {
            // The points come first in the file and the point a, at height 1.5, is the first of
            // them.
            const auto* bod = dynamic_cast<const tDxfPoint*>(d.Entities.GetItem(0));
            ASSERT_NE(bod, nullptr);
            EXPECT_DOUBLE_EQ(bod->Center.z, p.Nadmorske ? 251.5 : 1.5) << "heights above sea level";
        }
    }
}

TEST_F(DxfTerrainExportTest, AnEdgeWithoutAPointIsSkipped) {
    tBodTerenu* a = Bod(0, 0, 1);
    tBodTerenu* b = Bod(10, 0, 2);
    Usecka(a, b);
    auto* vadna = new tUseckaTerenu(&P);  // a broken one beside the sound one: its second point is missing
    vadna->Bod1 = a;
    // Built by hand and not through Usecka, so the edge has to get a free number before it joins
    // the terrain's elements.
    vadna->SetIdPrvku(T->Prvky.DejVolneIdPrvku());
    T->Prvky.Add(vadna, true);
    fDialogy.Soubor = fSlozka.filePath(QStringLiteral("teren"));
    // With points, contours and triangles off just the edges remain, so LINEx1 is the sound edge
    // and the broken one adds nothing.
    fDialogy.Teren.ExportovatVrstevnice = fDialogy.Teren.ExportovatTrojuhelniky = fDialogy.Teren.ExportovatBody = false;
    ExportTerenu(P, &okno);
    EXPECT_EQ(SoupisEntit(*ZnovuNacteny(fDialogy.Soubor + QStringLiteral(".dxf"))), QStringLiteral("LINEx1"));
}

TEST_F(DxfExportTest, SJtskPlacesThePlanAtTheSitePosition) {
    const tVsechnyDruhyPrvku druhy;
    tProjekt P;
    P.Vykres.GpsPoziceSirka = 50;
    P.Vykres.GpsPoziceDelka = 14.5;
    // a line of the plan from (-2, 0) to (2, 0)
    ASSERT_NE(PridejDruh(P, 56, 0), nullptr);
    tOknoExportuDxf okno;
    tDxf d;
    d.CreateStandardValues();
    PridejVrstvyProjektu(d, P.Vrstvy);
    tMoznostiExportuDxf m;
    m.vyb_PouzitJtsk = true;
    // The drawing is examined in memory without being saved, so no rounding of numbers written as
    // text enters the fine tolerances below.
    NaplnDxfProjektu(P, &okno, m, d);
    ASSERT_EQ(d.Entities.Count(), 1);
    const auto* l = dynamic_cast<const tDxfLine*>(d.Entities.GetItem(0));
    ASSERT_NE(l, nullptr);
    JtskPoint stred;
    ASSERT_TRUE(WgsToJtsk(50, 14.5, stred));
    const double delka = std::hypot(l->En.x - l->St.x, l->En.y - l->St.y);
    // The same project filled again without S-JTSK gives the line in the plan's own coordinates;
    // the expected position is worked out from it.
    tDxf mistni;
    mistni.CreateStandardValues();
    PridejVrstvyProjektu(mistni, P.Vrstvy);
    NaplnDxfProjektu(P, &okno, tMoznostiExportuDxf{}, mistni);
    const auto* m0 = dynamic_cast<const tDxfLine*>(mistni.Entities.GetItem(0));
    ASSERT_NE(m0, nullptr);
    // the local midpoint turned by the convergence and shifted to the site (east-north, negated S-JTSK)
    const double c = -JtskMeridianConvergence(stred);
    const double sx = (m0->St.x + m0->En.x) / 2, sy = (m0->St.y + m0->En.y) / 2;
    // The line runs from -2 to 2 about the origin, so its midpoint stays near 0 when turned and
    // this checks mainly the shift. The turn itself is checked by the direction at the end, the
    // scale by the length.
    EXPECT_NEAR((l->St.x + l->En.x) / 2, sx * std::cos(c) - sy * std::sin(c) - stred.Y, 1e-6);
    EXPECT_NEAR((l->St.y + l->En.y) / 2, sy * std::cos(c) + sx * std::sin(c) - stred.X, 1e-6);
    EXPECT_NEAR(delka, std::hypot(m0->En.x - m0->St.x, m0->En.y - m0->St.y), 1e-9) << "turned, not scaled";
    EXPECT_NEAR(std::atan2(l->En.y - l->St.y, l->En.x - l->St.x) -
                    std::atan2(m0->En.y - m0->St.y, m0->En.x - m0->St.x),
                c, 1e-9);
}

TEST_F(DxfExportTest, TheExportedPlanAttachedAgainDrawsWhereThePlanDraws) {
    // Every element kind drawn in the plan and its export drawn as an
    // attached drawing (metres, no shift) at 10 pixels a metre: the ink of
    // each picture lies within two pixels of the other's, kind by kind.
    const tVsechnyDruhyPrvku druhy;
    tProjekt P;
    double x = 0;
    std::vector<std::pair<uint16_t, tObjektQv*>> prvky;
    // Each kind gets a place of its own 20 m further on. The step is made even for a kind that
    // cannot be created, which leaves an empty strip.
    for (uint16_t kod : druhy.Kody())
        if (tObjektQv* p = PridejDruh(P, kod, x += 20)) prvky.push_back({kod, p});
    tOknoExportuDxf okno;
    fDialogy.Soubor = fSlozka.filePath(QStringLiteral("znovu"));
    Export_Dxf(P, &okno);
    const auto d = ZnovuNacteny(fDialogy.Soubor + QStringLiteral(".dxf"));
    constexpr double kPixeluNaMetr = 10;
    // The picture starts at -10 m and is x + 40 metres wide, so it ends 30 m past the last place.
    // Its 600 rows cover 60 m, from -30 to 30.
    const int sirka = int((x + 40) * kPixeluNaMetr);
    QImage podklad(sirka, 600, QImage::Format_ARGB32_Premultiplied), plan(podklad.size(), podklad.format());
    // Both pictures go through this one set-up; the same corner and the same scale are what makes
    // their pixels comparable one to one.
    auto kresli = [&](QImage& img, const std::function<void(tPlatno&)>& aKresli) {
        tPlatno k;
        PripravPlatnoOdRohu(k, img, -10, -30, kPixeluNaMetr);
        k.Meritko = 100;
        k.RastrKrat = 1;
        k.ZakladniVelikostSymbolu = k.TransPrj(6);
        k.Projekt = &P;
        k.UniCanvas->BeginDraw();
        aKresli(k);
        k.UniCanvas->EndDraw();
    };
    kresli(podklad, [&](tPlatno& k) {
        bool prerusil = false;
        d->Zobraz(k, 0, 0, 0, nullptr, prerusil);
    });
    kresli(plan, [&](tPlatno& k) {
        for (auto [kod, p] : prvky) p->Zobraz(k, p->GetX(), p->GetY(), 0);
    });
    // The bounds are tested before the pixel is read, so blizko may ask about places beyond the
    // edge, which count as empty. Ink is grey below 230, which takes in light strokes too.
    auto inkoust = [](const QImage& i, int x, int y) {
        return x >= 0 && y >= 0 && x < i.width() && y < i.height() && qGray(i.pixel(x, y)) < 230;
    };
    // Looks through the 5 x 5 pixels around the place, which allows two pixels, or 0.2 m, in each
    // direction.
    auto blizko = [&](const QImage& i, int x, int y) {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (inkoust(i, x + dx, y + dy)) return true;
        return false;
    };
    int kreslenych = 0;
    for (auto [kod, p] : prvky) {
        // the element's cell of 20 m around its position
        const int x0 = int(p->GetX() * kPixeluNaMetr), x1 = int((p->GetX() + 20) * kPixeluNaMetr);
        int vPlanu = 0, zPlanuVPodkladu = 0, vPodkladu = 0, zPodkladuVPlanu = 0;
        for (int xx = std::max(0, x0); xx < std::min(sirka, x1); ++xx)
            for (int yy = 0; yy < plan.height(); ++yy) {
                // Two pairs of counts: the ink of the plan and how much of it the export has
                // nearby, then the same the other way round.
                if (inkoust(plan, xx, yy)) ++vPlanu, zPlanuVPodkladu += blizko(podklad, xx, yy);
                if (inkoust(podklad, xx, yy)) ++vPodkladu, zPodkladuVPlanu += blizko(plan, xx, yy);
            }
        kreslenych += vPlanu > 0;
        // The first check finds strokes that the export lost, the second strokes that it added.
        // The 2 percent leave room for differences in edge smoothing.
        EXPECT_GE(zPlanuVPodkladu, vPlanu * 0.98) << "kind " << kod;
        EXPECT_GE(zPodkladuVPlanu, vPodkladu * 0.98) << "kind " << kod;
    }
    // A kind without ink passes both checks above with 0 >= 0, so more than three quarters of the
    // kinds must really draw something.
    EXPECT_GT(kreslenych, int(prvky.size()) * 3 / 4);
}
