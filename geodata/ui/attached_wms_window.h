#pragma once
// "Webová mapová služba (WMS)": the WMS underlays of a project, the last of
// the list (drawn on top) in the first row. Adds, edits, removes and
// reorders them, switches their display in the plan, interrupts or allows
// the communication with a server, and switches all of them at once.
#include <QDialog>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QTableWidget;
class QTimer;
class iOknoProjektu;
class tProjekt;
class tWmsPodklad;
class tWmsPodklady;

class TPripojeneWmsFrmForm : public QDialog {
    Q_OBJECT
public:
    explicit TPripojeneWmsFrmForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aPr, iOknoProjektu* aOkno);

    tProjekt* pr = nullptr;
    tWmsPodklady* PrWms = nullptr;
    iOknoProjektu* ok = nullptr;
    bool Zmeneno = false;

    QLabel* Label1 = nullptr;
    QTableWidget* Grid = nullptr;
    QLabel* eStavGps = nullptr;
    QCheckBox* ePovolitZobrazeni = nullptr;
    QTimer* Timer1 = nullptr;
    QAction *aPridat, *aOdstranit, *aNastavit, *aZobrazit2D, *aNezobrazitNic2D, *aZobrazitVse2D,
        *aChybaVKomunikaciNastavit, *aChybaVKomunikaciVymazat, *aPosunNahoru, *aPosunDolu, *aZavrit;

    /// The underlay of a grid row (from 0), nullptr for the empty row.
    tWmsPodklad* PodkladRadku(int aRadek) const;
    /// Opens the underlay dialog; the test puts in its own.
    std::function<bool(tWmsPodklad&)> OtevriDialog;
    void Obnov();

protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Pridej();
    void NastavPodklad();
    void Odstran();
    void PrepniZobrazeni();
    void ZobrazVse(bool aAno);
    void Posun(int aSmer);
    void NastavChybu(bool aChyba);
    void AktualizujAkce();
    int Vybrany() const;
};
