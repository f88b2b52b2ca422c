#pragma once
// "Připojený podklad SHP (shape file)": the property dialog of shapefile
// underlays. It shows the chosen file's extent and shape type, proposes the
// origin shift from the extremes or from the site's GPS position, and for a
// shift that looks like S-JTSK the rotation that puts north up. The frame
// TfrZobrazeniBoduFrame chooses the point symbol.
#include <QComboBox>
#include <memory>

#include "document/ui/element_field_bindings.h"
#include "geodata/shapefile_underlay.h"

class QAction;
class QLabel;
class QLineEdit;

/// The point symbol chooser: one item per kind with its picture.
class TfrZobrazeniBoduFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrZobrazeniBoduFrame(QWidget* parent = nullptr);
    /// The chosen kind, −1 for none.
    int Hodnota() const { return eSymbol->currentIndex(); }
    void SetHodnota(int aHodnota) { eSymbol->setCurrentIndex(aHodnota >= 0 && aHodnota < 6 ? aHodnota : -1); }

    QComboBox* eSymbol = nullptr;
};

class TVlozenyPodkladShpForm : public tFormularVazanychPoli<tVlozenyPodkladShp> {
    Q_OBJECT
public:
    explicit TVlozenyPodkladShpForm(QWidget* parent = nullptr);
    ~TVlozenyPodkladShpForm() override;

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    /// One element in a selection of the dialog's own.
    void Nastav1(tVlozenyPodkladShp* aPrvek, iOknoProjektu* aOkno, bool aNovy);

    void aNajitSouborExecute();
    void aPosunPodleExtremuExecute();
    void aPosunPodleGpsPoziceExecute();
    void aPrevzitDoporuceneOtoceniExecute();

    QLineEdit* eSoubor = nullptr;
    QLineEdit* ePoznamkaKPodkladu = nullptr;
    TfrZobrazeniBoduFrame* frSymbolBodu = nullptr;
    QLineEdit* eShapeType = nullptr;
    QComboBox* eKodovaniZnakuVDbf = nullptr;
    QLineEdit *ePosunX = nullptr, *ePosunY = nullptr, *ePosunZ = nullptr;
    QLabel *eX1 = nullptr, *eX2 = nullptr, *eY1 = nullptr, *eY2 = nullptr, *eZ1 = nullptr, *eZ2 = nullptr;
    QLabel *eStredX = nullptr, *eStredY = nullptr, *eStredZ = nullptr;
    QLineEdit* eRotace = nullptr;
    QLineEdit* eRotaceDoporucena = nullptr;
    QCheckBox* eZobrazit2D = nullptr;
    tBarva* eBarva2D = nullptr;
    QLineEdit* eSymbolBodu2DVelikostPx = nullptr;
    QCheckBox* eZobrazit3D = nullptr;
    tBarva* eBarva3D = nullptr;
    QLineEdit* eSymbolBodu3DVelikostM = nullptr;
    QAction *aNajitSoubor = nullptr, *aPosunPodleExtremu = nullptr, *aPosunPodleGpsPozice = nullptr,
            *aPrevzitDoporuceneOtoceni = nullptr;

    bool NeniPrvne = false;                ///< the file dialog has been used
    std::unique_ptr<tEsriShp> TmpEsri;     ///< read from a newly chosen file
    tEsriShp* VstupEsri = nullptr;         ///< the single edited element's loaded container
    std::unique_ptr<tPrvky> InterniVyber;  ///< the selection made by Nastav1
    bool Programove = false;
    bool PosunOdhadnutNaJtsk = false;
    double PosunX = 0, PosunY = 0;
    tProjekt* Pr = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void PrectiOvladace() override;
    void ZapisNavic(tVlozenyPodkladShp& x) override;

private:
    void ZobrazExtremy();
    void ZmenilPosun();
    /// The file dialog's choice; false when cancelled.
    bool VyberSoubor(QString& aSoubor);
};

/// Registers the dialog of the shapefile underlay.
void InstalujDialogPodkladuShp();
