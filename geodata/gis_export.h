#pragma once
// The GIS export of a project: the export table built from every element,
// the keys with the attribute names the user may choose, the default folder
// and file-name prefix, and the writing of the chosen sets. The dialog of
// the export (geodata/ui) works through these; the project's command opens
// it through iDialogyGeodat.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "document/esri_export.h"

class iOknoProjektu;
class tProjekt;

/// One key of the export with its attribute names.
struct tExportKlic {
    QString fNazev;
    QStringList fVlastnostiVsechny;  ///< sorted without regard to case, no duplicates
    QStringList fVlastnostiZapnute;  ///< the chosen ones, sorted the same way
    bool Zapnuto = true;
    void PridejVlastnost(const QString& aVlastnost, bool aZapnout);
};

/// Every element of the project adds itself to a new table; the keys come
/// in the table's order with every attribute chosen.
std::unique_ptr<tEsriExport> SestavExportGis(tProjekt& aProjekt, bool aPouzitJtsk, std::vector<tExportKlic>& aKlice);
/// "GIS Export" beside the project's file, else in the projects folder.
QString VychoziSlozkaExportuGis(const tProjekt& aProjekt);
/// The project file's name and " - ", or "Export - ".
QString VychoziPrefixExportuGis(const tProjekt& aProjekt);
/// Writes the chosen keys as prefix + key + ".shp" (with the other files)
/// into the folder, made when missing. False with the message in aChyba:
/// a prefix that would leave the folder, a folder that cannot be made, or a
/// set that cannot be written (the sets written before it stay).
bool ZapisExportGis(tEsriExport& aExport, const std::vector<tExportKlic>& aKlice, const QString& aSlozka,
                    const QString& aPrefix, int32_t aKodovani, QString& aChyba);

/// The dialogs of the geodata subsystem that the project's commands open;
/// the ui installs them. Without it each shows the notice that it is not
/// there yet.
class iDialogyGeodat {
public:
    virtual ~iDialogyGeodat() = default;
    virtual void ExportGis(tProjekt& aProjekt);
    /// The surveyed points import and the S-JTSK export of the window's terrain.
    virtual void ImportJtsk(tProjekt& aProjekt, iOknoProjektu* aOkno);
    virtual void ExportJtsk(tProjekt& aProjekt, iOknoProjektu* aOkno);
    /// The cadastral parcels import; true after OK.
    virtual bool ImportRuian(tProjekt& aProjekt, iOknoProjektu* aOkno);
    /// The list of the shapefile underlays; true when something changed.
    virtual bool PripojenePodkladyGis(tProjekt& aProjekt, iOknoProjektu* aOkno);
};
iDialogyGeodat& DialogyGeodat();
void InstalujDialogyGeodat(iDialogyGeodat* aSluzba);
