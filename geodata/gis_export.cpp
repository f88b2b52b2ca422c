/*
 * Collects a project's elements into shapefile sets, writes the chosen ones, and keeps the
 * installed dialog service. SestavExportGis fills the table and derives from it a list of keys
 * with their attribute names. The user's choice changes only that list. ZapisExportGis takes both
 * and looks each set up by its key, so the list has to come from the same table. A tQuvError
 * raised by a write ends there as text in aChyba.
 */
#include "geodata/gis_export.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "document/element_root.h"
#include "document/project.h"
#include "document/project_services.h"
#include "platform/errors.h"
#include "platform/installed_services.h"
#include "platform/user_interaction.h"

namespace {
tSluzba<iDialogyGeodat> gDialogy("dialogy geodat");

// Keeps the list sorted by a binary search, so the list must already be in case-insensitive order.
// A name differing only in case counts as present and the first spelling stays: with "Area" in the
// list, "AREA" adds nothing.
void VlozSerazene(QStringList& aSeznam, const QString& aText) {
    const auto it = std::lower_bound(aSeznam.begin(), aSeznam.end(), aText, [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    if (it != aSeznam.end() && it->compare(aText, Qt::CaseInsensitive) == 0) return;
    aSeznam.insert(it, aText);
}

/// A file-name part that stays one name: no folder separators, no "..".
bool JeJedenNazev(const QString& aText) {
    // An empty text passes, so an export without any prefix is allowed.
    return !aText.contains(QLatin1Char('/')) && !aText.contains(QLatin1Char('\\')) && aText != QLatin1String("..") &&
           aText != QLatin1String(".") && !aText.contains(QChar(0));
}
}  // namespace

void iDialogyGeodat::ExportGis(tProjekt&) { ShowNotAvailable(); }
void iDialogyGeodat::ImportJtsk(tProjekt&, iOknoProjektu*) { ShowNotAvailable(); }
void iDialogyGeodat::ExportJtsk(tProjekt&, iOknoProjektu*) { ShowNotAvailable(); }
// False is also what a dialog closed without OK gives, so callers need no separate case for the
// missing ui.
bool iDialogyGeodat::ImportRuian(tProjekt&, iOknoProjektu*) {
    ShowNotAvailable();
    return false;
}
bool iDialogyGeodat::PripojenePodkladyGis(tProjekt&, iOknoProjektu*) {
    ShowNotAvailable();
    return false;
}
iDialogyGeodat& DialogyGeodat() { return gDialogy(); }
void InstalujDialogyGeodat(iDialogyGeodat* aSluzba) { gDialogy.Instaluj(aSluzba); }

// The name enters the full list even when it is switched off, so the user can still choose it
// later.
void tExportKlic::PridejVlastnost(const QString& aVlastnost, bool aZapnout) {
    VlozSerazene(fVlastnostiVsechny, aVlastnost);
    if (aZapnout)
        VlozSerazene(fVlastnostiZapnute, aVlastnost);
    else
        fVlastnostiZapnute.removeAll(aVlastnost);
}

std::unique_ptr<tEsriExport> SestavExportGis(tProjekt& aProjekt, bool aPouzitJtsk, std::vector<tExportKlic>& aKlice) {
    auto exp = std::make_unique<tEsriExport>(aPouzitJtsk);
    aKlice.clear();
    // All elements have to add themselves before the keys are read below, since any element may
    // bring a new key or another shape for an existing one.
    for (int i = 0; i < aProjekt.VsechnyPrvky.Count(); ++i) aProjekt.VsechnyPrvky[i]->ExportujDoEsri(*exp, &aProjekt);
    for (const QString& k : exp->Klice()) {
        tExportKlic klic{k, {}, {}, true};
        const tEsriShp* shp = exp->DejShp(k, false);
        // The names are the union over the set's shapes: shapes with {Name, Area} and {Name,
        // Height} give Area, Height, Name. A shape that was given no attribute has a null map and
        // is passed over.
        for (int32_t i = 0; i < shp->Count(); ++i)
            if (const auto* pol = shp->Shapes(i)->PolozkyTabulkyProExport())
                for (auto it = pol->keyBegin(); it != pol->keyEnd(); ++it) klic.PridejVlastnost(*it, true);
        aKlice.push_back(std::move(klic));
    }
    return exp;
}

QString VychoziSlozkaExportuGis(const tProjekt& aProjekt) {
    const QFileInfo f(aProjekt.NazevSouboru);
    // The names differ only when the project's name carries a folder: "/work/plan.x" gives
    // "/work/GIS Export", while a bare "plan.x" falls through to the projects folder.
    if (!aProjekt.NazevSouboru.isEmpty() && f.fileName() != aProjekt.NazevSouboru)
        return f.absolutePath() + QStringLiteral("/GIS Export");
    return NastaveniProjektu().SlozkaProjektu() + QStringLiteral("GIS Export");
}

QString VychoziPrefixExportuGis(const tProjekt& aProjekt) {
    if (aProjekt.NazevSouboru.isEmpty()) return QStringLiteral("Export - ");
    // Only the last extension is dropped: "plan.v2.x" gives "plan.v2 - ".
    return QFileInfo(aProjekt.NazevSouboru).completeBaseName() + QStringLiteral(" - ");
}

bool ZapisExportGis(tEsriExport& aExport, const std::vector<tExportKlic>& aKlice, const QString& aSlozka,
                    const QString& aPrefix, int32_t aKodovani, QString& aChyba) {
    aChyba.clear();
    if (!JeJedenNazev(aPrefix)) {
        aChyba = QStringLiteral("Prefix názvů souborů nesmí obsahovat oddělovače složek (\"/\" ani \"\\\").");
        return false;
    }
    const QString slozka = QDir::cleanPath(aSlozka.trimmed());
    // The empty path is tested first, so a blank folder field ends with the message instead of
    // writing to the current folder.
    if (slozka.isEmpty() || !QDir().mkpath(slozka)) {
        aChyba = QStringLiteral("Složku \"%1\" nelze vytvořit.").arg(slozka);
        return false;
    }
    for (const tExportKlic& k : aKlice) {
        if (!k.Zapnuto) continue;
        tEsriShp* shp = aExport.DejShp(k.fNazev, false);
        // A key the table does not hold is skipped without an error.
        if (!shp) continue;
        // A key is an element kind's name; one with a separator would name another folder.
        QString nazev = aPrefix + k.fNazev;
        nazev.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
        const QString soubor = slozka + QLatin1Char('/') + nazev + QStringLiteral(".shp");
        // Checks the finished path once more: the file's parent must be exactly the chosen folder,
        // whatever the prefix and the key contained.
        if (QFileInfo(soubor).absolutePath() != QFileInfo(slozka).absoluteFilePath()) {
            aChyba = QStringLiteral("Soubor \"%1\" by ležel mimo zvolenou složku.").arg(soubor);
            return false;
        }
        // The coding belongs to the set and is not an argument of the write, so it has to be set
        // before ZapisDoSouboru makes the table.
        shp->SetDbfKodovani(aKodovani);
        try {
            shp->ZapisDoSouboru(soubor, k.fVlastnostiZapnute);
        } catch (const tQuvError& e) {
            aChyba = QString::fromUtf8(e.what());
            // The first failure ends the export; the keys after it are not tried.
            return false;
        }
    }
    return true;
}
