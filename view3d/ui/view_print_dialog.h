#pragma once
// "Tisk axonometrie" / "Tisk perspektivy": the current view of a 3D window
// on one sheet of the printer the system print dialog chose: the size of
// the print (the screen size when it fits), kept in proportion, its place on
// the paper (centred or from the edges) and, for an axonometry, the scale
// that follows the width or the size that follows a typed scale.
#include <QDialog>
#include <functional>

#include "layout/page_metrics.h"
#include "view3d/view_printing.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSpinBox;
class tPar3D0Obj;
class tProjekt;

class TTiskAxonForm : public QDialog {
    Q_OBJECT
public:
    explicit TTiskAxonForm(QWidget* parent = nullptr);

    /// The sizes in 1/10000 mm, the scale in 1/10000; aStranka is the printer's page.
    void Nastav(tProjekt* aProjekt, const tPar3D0Obj* aParametry3D, int64_t aSirka, int64_t aVyska, int64_t aPosunX,
                int64_t aPosunY, int64_t aMeritko, bool aPerspektiva, const tInfoOStrance& aStranka,
                const QString& aTiskarna);
    void PrepocitejMeritko();
    void CentrujVodorovne();
    void CentrujSvisle();
    /// What the dialog prints now.
    tTiskPohledu Tisk() const;
    void aTiskExecute();

    /// Prints (the caller's job on its printer); throws on failure.
    std::function<void(const tTiskPohledu&)> fTisk;
    bool vyb_Zpet = false;

    QLabel* xVystup = nullptr;
    QLabel* xPlocha = nullptr;
    QLabel* xPapir = nullptr;
    QLabel* xRozliseni = nullptr;
    QSpinBox* eSirka = nullptr;
    QSpinBox* eVyska = nullptr;
    QLabel* lMeritko = nullptr;
    QLineEdit* eMeritko = nullptr;
    QSpinBox* eVlevo = nullptr;
    QSpinBox* eNahore = nullptr;
    QCheckBox* eVodorovneCentrovat = nullptr;
    QCheckBox* eSvisleCentrovat = nullptr;
    QCheckBox* eZachovavatProporce = nullptr;
    QCheckBox* eZiveMeritko = nullptr;
    QCheckBox* eBezPozadi = nullptr;
    QProgressBar* ePrubeh = nullptr;

private:
    void ZmenaSirky();
    void ZmenaVysky();
    void ZmenaMeritka();
    tInfoOStrance stranka;
    int64_t OrigSirka = 0, OrigVyska = 0, PosunX = 0, PosunY = 0, OrigMeritko = 0;
    bool Programove = false;
    bool Perspektiva = false;
};
