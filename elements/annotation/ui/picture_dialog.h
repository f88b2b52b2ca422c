#pragma once
// The property dialog of a picture placed in the plan or on a print
// layout: size, frame, colour inversion, recolouring, brightness range and
// opacity of the selected pictures, and for one picture its source, a
// preview with two marked points whose real distance scales the picture,
// and the scaling of a scanned drawing from its scale and resolution.
#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

#include "core/shared_types.h"
#include "document/ui/element_dialog_base.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSlider;
class TfrKrytiFrame;
class TfrObrazekFrame;
class TObrazekVProjektuForm;
class tBarva;
class tObrazekVProjektu;

/// The preview of the picture with the two marked points, dragged by the mouse.
class tNahledObrazkuVProjektu : public QWidget {
    Q_OBJECT
public:
    explicit tNahledObrazkuVProjektu(TObrazekVProjektuForm* aForm);
    /// The rectangle the picture takes in the preview.
    QRect ObdelnikObrazku() const;

    /// The cached rendering of the preview (dropped when the zoom or the picture changes).
    void ZahodNahled() { fBmpProNahled = QImage(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TObrazekVProjektuForm* fForm;
    QImage fBmpProNahled;
    bool fPosun = false;
    QPoint fPosunMinule;
};

/// TObrazekVProjektuForm.
class TObrazekVProjektuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TObrazekVProjektuForm(QWidget* parent = nullptr);
    ~TObrazekVProjektuForm() override;

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    /// The size from the real distance of the two points (while the distance is entered).
    void VelikostZeVzdalenosti();
    /// The size from the scale, the correction and the picture's resolution.
    void NastavitVelikostPodleMeritka();
    /// After the frame changed the picture.
    void ObrazekZmenen();
    /// The preview's zoom factor: 2 ^ ((position - 1120) / 160).
    double FaktorZvetseni() const;
    /// Sizes the preview panel for the zoom.
    void PouzijZvetseni();
    /// Fits the whole picture into the preview (aZobrazitCely).
    void ZobrazitCely();

    TfrObrazekFrame* frObrazek = nullptr;
    QLineEdit* eSirka = nullptr;
    QLineEdit* eVyska = nullptr;
    QCheckBox* eKreslitRamecek = nullptr;
    QCheckBox* eInverzeObrazovka = nullptr;
    QCheckBox* eInverzeTiskarna = nullptr;
    QCheckBox* ePrebarvit = nullptr;
    tBarva* eNovaBarva = nullptr;
    TfrKrytiFrame* frKryti = nullptr;
    QGroupBox* gJas = nullptr;
    QSlider* eJasMin = nullptr;
    QSlider* eJasMax = nullptr;
    QGroupBox* gNahled = nullptr;
    tNahledObrazkuVProjektu* pNahled = nullptr;
    QScrollArea* scrNahled = nullptr;
    QSlider* eZvetseni = nullptr;
    QAction* aZmensit = nullptr;
    QAction* aZvetsit = nullptr;
    QAction* aZobrazitCely = nullptr;
    QAction* aZadaniVzdalenostiPanel = nullptr;
    QWidget* pZadaniVzdalenosti = nullptr;
    QLabel* lVzdalenostBodu = nullptr;
    QLineEdit* eVzdalenostBodu = nullptr;
    QGroupBox* gZmenaMeritka = nullptr;
    QLabel* eDpiX = nullptr;
    QLabel* ePxCmX = nullptr;
    QLabel* eDpiY = nullptr;
    QLabel* ePxCmY = nullptr;
    QLineEdit* eMeritkoProVypocet = nullptr;
    QLineEdit* eUpravaVelikostiProVypocet = nullptr;
    QAction* aNastavitVelikostPodleMeritka = nullptr;

    std::array<tBod, 2> PoziceBodu{tBod{0.2, 0.2}, tBod{0.8, 0.8}};
    int TahneBod = -1;
    bool Programove = false;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    void AktualizujPanelVzdalenosti();
    void ObnovRozliseni();
    /// The picture's pixel size and resolution (0 without a decoded picture).
    bool RozmeryObrazku(int32_t& w, int32_t& h, double& pxCmX, double& pxCmY);
    double fSirka = 0, fVyska = 0, fMeritko = 0, fUprava = 0, fVzdalenost = 0;
    QString PuvodniPopisekVzdalenostBodu;
};

/// Registers the dialog for the picture element.
void InstalujDialogyObrazku();
