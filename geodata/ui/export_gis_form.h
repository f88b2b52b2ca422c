#pragma once
// "Export do GIS": which element kinds and which of their attributes go out,
// the folder, the file-name prefix, the coordinate system and the text
// coding of the tables; then one shapefile set per chosen kind.
#include <memory>
#include <vector>

#include "core/ui/base_dialogs.h"
#include "geodata/gis_export.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QRadioButton;
class QAction;

class TExportGisForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TExportGisForm(QWidget* parent = nullptr);
    ~TExportGisForm() override;
    /// The folder, the prefix and the warning without a site position; builds the export.
    void Nastav(tProjekt* aProjekt);

    QLabel* Label1 = nullptr;
    QLabel* pChyba = nullptr;
    QTreeWidget* ePrvky = nullptr;
    QTreeWidget* eVlastnosti = nullptr;
    QLineEdit* eSlozka = nullptr;
    QLineEdit* ePrefixNazvu = nullptr;
    QRadioButton* eJtsk = nullptr;
    QRadioButton* eWgs = nullptr;
    QComboBox* eKodovaniZnakuVDbf = nullptr;
    QAction* aExport = nullptr;
    QAction* aStorno = nullptr;

private:
    void Sestav();
    void NaplnVlastnosti();
    tExportKlic* VybranyKlic();
    void ExportExecute();

    tProjekt* fProjekt = nullptr;
    std::unique_ptr<tEsriExport> fExport;
    std::vector<tExportKlic> fNastaveni;
    bool PoziceZadana = false;
    bool Programove = false;
};

/// The geodata dialogs of the running program.
class tDialogyGeodatUi final : public iDialogyGeodat {
public:
    void ExportGis(tProjekt& aProjekt) override;
    void ImportJtsk(tProjekt& aProjekt, iOknoProjektu* aOkno) override;
    void ExportJtsk(tProjekt& aProjekt, iOknoProjektu* aOkno) override;
    bool ImportRuian(tProjekt& aProjekt, iOknoProjektu* aOkno) override;
    bool PripojenePodkladyGis(tProjekt& aProjekt, iOknoProjektu* aOkno) override;
};
