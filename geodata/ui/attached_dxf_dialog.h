#pragma once
// "Připojený podklad z CADu (formát DXF)": one attached DXF drawing of a
// project. The file and its comment, the units, the shift of origin with the
// drawing's extremes, means and medians offered as the shift, the site's GPS
// position as the shift, the recognition of S-JTSK with its recommended
// rotation, the display in the plan and in 3D, colours, line width and the
// visibility of every layer. A file loaded in the dialog is loaded into the
// drawing itself; Cancel unloads it again, so the drawing shows its own file
// with its own layers the next time it is drawn.
#include <QStringList>
#include <functional>

#include "core/ui/base_dialogs.h"
#include "dxf/dxf_extents.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class tBarva;
class tDxf;
class tProjekt;

class ToPripojeneDXFForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit ToPripojeneDXFForm(QWidget* parent = nullptr);

    /// Fills the dialog from the drawing; for a new one the file dialog
    /// opens when the dialog is shown.
    void Nastav2(tDxf* aPodklad, bool aNovy, tProjekt* aProjekt);

    tDxf* DXF = nullptr;
    tProjekt* Pr = nullptr;
    bool Novy = false;
    bool NeniPrvne = false;
    bool Programove = false;
    tDxfLimitsWithSum AktLimits;
    bool LimitZjisten = false;
    double PosunX = 0, PosunY = 0;
    bool PosunOdhadnutNaJtsk = false;
    QString HledanyNazevHladiny;

    /// Chooses the DXF file; the test puts in its own. False when cancelled.
    std::function<bool(QString&)> VyberSoubor;

    QTabWidget* Pages = nullptr;
    QLineEdit *eSoubor, *eKomentar, *eDelitel, *ePosunX, *ePosunY, *ePosunZ, *eRotace, *eRotaceDoporucena,
        *eHledanyNazevHladiny;
    QRadioButton *eMetry, *eCentimetry, *eMilimetry, *eJine;
    QRadioButton *ePotlacitBarvy2D_0, *ePotlacitBarvy2D_1, *ePotlacitBarvy3D_0, *ePotlacitBarvy3D_1;
    QCheckBox *eZobrazit2D, *eZobrazit3D, *eZobrazitVPoprediVe2D;
    tBarva *eBarva2D, *eBarva3D;
    QComboBox* eMinTloustkaCary2D = nullptr;
    QListWidget* eHladiny = nullptr;
    QPlainTextEdit* xNezname = nullptr;
    QLabel *eX1, *eX2, *eY1, *eY2, *eZ1, *eZ2, *eAvgX, *eAvgY, *eAvgZ, *eMedianX, *eMedianY, *eMedianZ;
    QAction *aNajitSoubor, *aZnovuOtevrit, *aPosunDleExtremu, *aPosunDlePrumeru, *aPosunDleMedianu,
        *aPosunPodleGpsPozice, *aZmenitPoziciPozemku, *aPrevzitDoporuceneOtoceni, *aKopirovatNastaveni,
        *aHladinyZapnoutVse, *aHladinyVypnoutVse, *aHladinyZapnoutStejnouBarvu, *aHladinyVypnoutStejnouBarvu,
        *aHladinyAbecedne, *aHladinaNajitPredchozi, *aHladinaNajitNasledujici;

    /// The layer names of the ticked items, in the list's order.
    QStringList ZaskrtnuteHladiny() const;
    /// Ticks or unticks the item of the layer.
    void ZaskrtniHladinu(const QString& aNazev, bool aAno);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    enum class tPlneni { ZVrstev, Ponechat };
    void aNajitSouborExecute();
    void aZnovuOtevritExecute();
    /// Loads the file into the drawing (the ticks kept by layer name).
    void Nacti(const QString& aSoubor, bool aObnovitViditelnost);
    void ZobrazStatistiku();
    void PosunZeStatistiky(int aMetoda);
    void RozpoznejJtsk();
    void aPosunPodleGpsPoziceExecute();
    void aKopirovatNastaveniExecute();
    void HladinyStejnouBarvou(bool aAno);
    void NajdiHladinu(int aSmer);
    void VyplnHladiny(tPlneni aRezim);
    void AktualizujAkce();
    void Potvrd();
    /// The divisor as its edit says (empty: 0); a bad text is reported, false.
    bool CtiDelitel(double& d);

    /// The ticks the user set, by layer name, kept across a reload.
    QStringList fZaskrtnute, fNezaskrtnute;
    /// The drawing was loaded in the dialog, from which file; the visibility
    /// it had before.
    bool fNacitalo = false;
    QString fNactenySoubor;
    QString fViditelnostPred;
};
