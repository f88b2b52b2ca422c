#pragma once
// "Hromadný export pohledů": exports any number of saved 3D views for any
// set of months in one run, the file names composed from the project, the
// view, the month and the planting age, the name, the folder and the size
// asked for only once. After a moment the program's window with "Přerušit"
// shows how far the batch is, and a stop ends it between two pictures.
#include <QDialog>
#include <QString>
#include <array>
#include <vector>

#include "view3d/ui/view_picture_export.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QWidget;
class iPrubehPrace;
class tProjekt;
class tUlozenyPohled;

/// The parts a batch file name is composed of.
struct tSlozeniNazvu {
    bool PridatProjekt = true;
    QString TextProjekt;
    bool PridatPohled = true;
    bool PridatMesic = false;
    bool PridatStari = false;
    bool NazevMesiceNaZacatku = false;
    bool PridatCisloMesice = true;
};

/// The month's caption: its long name, with "%.2d " before it when asked.
QString NazevMesiceExportu(int aMesic, bool aPridatCislo);
/// The file name (no folder, no extension) of the view for the month;
/// aStari is the planting age in words, empty when the drawing shows none.
QString SlozNazevSouboru(const tSlozeniNazvu& aSlozeni, const QString& aPohled, int aMesic, const QString& aStari);

class THromadnyExportPohleduForm : public QDialog {
    Q_OBJECT
public:
    explicit THromadnyExportPohleduForm(QWidget* parent = nullptr);

    /// Lists the project's saved views, the project's name as the text.
    void Nastav(tProjekt* aProjekt);
    /// The sample, the warning, the current month and the export action.
    void AktualizujStav();
    tSlozeniNazvu Slozeni() const;
    /// Exports every ticked view for every ticked month (the current one when none is).
    void aExportovatExecute();

    tProjekt* Pr = nullptr;
    std::vector<tUlozenyPohled*> Pohledy;
    QListWidget* ePohledy = nullptr;
    QLabel* eAktualniMesic = nullptr;
    QCheckBox* eNazevMesiceNaZacatku = nullptr;
    std::array<QCheckBox*, 12> eMesic{};
    QCheckBox* ePridatCisloMesice = nullptr;
    QWidget* pVarovaniMesice = nullptr;
    QCheckBox* ePridatProjekt = nullptr;
    QLineEdit* eTextProjekt = nullptr;
    QCheckBox* ePridatPohled = nullptr;
    QCheckBox* ePridatMesic = nullptr;
    QCheckBox* ePridatStari = nullptr;
    QLabel* eUkazka = nullptr;
    QCheckBox* ePtatPrepsani = nullptr;
    QCheckBox* ePtatNazevJednou = nullptr;
    QCheckBox* ePtatVelikostJednou = nullptr;
    QWidget* pPanelExport = nullptr;
    QLabel* eExPohled = nullptr;
    QProgressBar* eExProgress = nullptr;
    QPushButton* bExportovat = nullptr;
    /// The tests answer the file and size dialogs here.
    tDialogyExportuObrazku fDialogy;
    /// The export's progress, asked before each picture whether to go on;
    /// nil: the program's window with "Přerušit" (the tests stop it here).
    iPrubehPrace* fPrubeh = nullptr;

private:
    void PopisyMesicu();
};
