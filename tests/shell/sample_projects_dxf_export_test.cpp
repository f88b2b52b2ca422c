// The delivered sample projects exported to DXF in R12 and 2004: each file
// passes the strict read and the audit of an independent DXF library, holds
// the project's layers, and the texts our reader finds (Czech letters among
// them) are the texts that library finds.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "core/stream.h"
#include "document/layers.h"
#include "document/project.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_export.h"
#include "dxf/dxf_tables.h"
#include "dxf/dxf_texts.h"
#include "shell/element_kinds.h"
#include "shell/sample_projects.h"
#include "support/all_element_kinds.h"
#include "support/delivered_plant_bank.h"
#include "support/dxf_export_window.h"
#include "support/test_environment.h"

namespace {

// Stands in for the user during an export: both option questions are accepted with the options
// left as they came in, and the file question answers with the current Soubor and Verze, so both
// must be set before each Export_Dxf.
class tDialogyUkazek : public iDialogyExportuDxf {
public:
    bool MoznostiExportu(tProjekt&, bool, tMoznostiExportuDxf&) const override { return true; }
    bool MoznostiExportuTerenu(tProjekt&, tTeren*, tExportTerenu_Nastaveni&) const override { return true; }
    bool SouborDxf(const QString&, QString& aSoubor, tDxfVersion& aVerze) const override {
        aSoubor = Soubor;
        aVerze = Verze;
        return true;
    }
    std::unique_ptr<iPrubehPrace> PrubehExportu(const QString&) const override { return nullptr; }
    QString Soubor;
    tDxfVersion Verze = tDxfVersion::Dxf2004;
};

// Runs oracle.py with one command on one file and parses its standard output as a JSON object. A
// run over 120 seconds or a non-zero exit code records a failure but does not stop the caller,
// which gets an empty object.
QJsonObject Orakulum(const QString& aPrikaz, const QString& aSoubor) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {TestDataPath(QStringLiteral("dxf/oracle.py")), aPrikaz, aSoubor});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        ADD_FAILURE() << aPrikaz.toStdString() << ": " << p.readAllStandardError().toStdString();
        return {};
    }
    // Output that is not a JSON object also becomes an empty object, here without a failure of its
    // own.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

}  // namespace

TEST(SampleProjectsDxfExport, EverySampleExportsToAFileTheIndependentLibraryReadsAndAudits) {
    QProcess ma;
    ma.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    // A missing interpreter skips the test too, because waitForFinished returns false for a
    // process that did not start.
    if (!ma.waitForFinished(60000) || ma.exitCode() != 0)
        GTEST_SKIP() << "the peer DXF library (python3-ezdxf) is not installed";
    const tVsechnyDruhyPrvku druhy(&InstalujVsechnyDruhyPrvku);
    const tDodanaDatabankaProjektu banka;
    ASSERT_TRUE(banka.Zkopirovana());
    QTemporaryDir slozka;
    tDialogyUkazek dialogy;
    InstalujDialogyExportuDxf(&dialogy);
    // Declared after dialogy, so it runs first on leaving, early ASSERT returns included, and no
    // pointer to the destroyed object stays installed.
    const auto konec = qScopeGuard([] { InstalujDialogyExportuDxf(nullptr); });
    const QByteArray zip = ArchivUkazek();
    const std::vector<tUvodniObrazovkaUkazka> ukazky = SeznamUkazek(zip);
    // With no samples the loop would check nothing and the test would still pass.
    ASSERT_FALSE(ukazky.empty());
    for (const tUvodniObrazovkaUkazka& u : ukazky) {
        SCOPED_TRACE(u.Soubor.toStdString());
        tProjekt P;
        tMemoryStream s(DataUkazky(zip, u.PoradiVZipu));
        P.Get(s, false);
        // The project is read once and exported twice, so the 2004 export starts from whatever
        // state the R12 export left.
        for (const tDxfVersion verze : {tDxfVersion::DxfR12, tDxfVersion::Dxf2004}) {
            dialogy.Verze = verze;
            // Archive position and version in the name keep each export in a file of its own.
            dialogy.Soubor = slozka.filePath(QStringLiteral("ukazka_%1_%2.dxf").arg(u.PoradiVZipu).arg(int(verze)));
            tOknoExportuDxf okno;
            Export_Dxf(P, &okno);
            const QJsonObject audit = Orakulum(QStringLiteral("audit"), dialogy.Soubor);
            // An empty audit gives -1 + -1 = -2, so a failed run cannot pass as zero findings.
            EXPECT_EQ(audit[QStringLiteral("fixes")].toInt(-1) + audit[QStringLiteral("errors")].toInt(-1), 0)
                << QJsonDocument(audit).toJson().toStdString();
            const QJsonObject o = Orakulum(QStringLiteral("dump"), dialogy.Soubor);
            tDxf d;
            d.LoadFromFile(dialogy.Soubor, nullptr, false);
            QStringList nase, jeho;
            for (const tDxfEntity* e : d.Entities.Items())
                if (auto* t = dynamic_cast<const tDxfText*>(e)) nase << t->Text;
            for (const auto& j : o[QStringLiteral("entities")].toArray()) {
                const QJsonObject e = j.toObject();
                // the text as the file holds it, its codes decoded as our reader decodes them
                if (e[QStringLiteral("type")].toString() == QStringLiteral("TEXT"))
                    jeho << DecodeDxfText(e[QStringLiteral("text")].toString());
            }
            // Comparing lists makes the order and number of texts count, not only their wording.
            EXPECT_EQ(jeho, nase);
            // Two empty text lists are equal, so this also demands that something was read.
            EXPECT_GT(d.Entities.Count(), 0);
            QStringList vrstvy;
            for (const auto& j : o[QStringLiteral("layers")].toArray()) vrstvy << j.toString();
            // Names are normalised before the case-sensitive lookup; further layers in the file
            // are accepted.
            for (int i = 0; i < P.Vrstvy.Count(); ++i)
                EXPECT_TRUE(vrstvy.contains(tDxfLayer::NormalizeLayerName(P.Vrstvy[i]->Nazev)))
                    << P.Vrstvy[i]->Nazev.toStdString() << " not among " << vrstvy.join(QLatin1Char('|')).toStdString();
        }
    }
}
