#pragma once
// "Připojené podklady z GIS": the list of a project's shapefile underlays,
// where they are added, set, removed, shown or hidden in the plan and in 3D
// (one by one or all at once), the project-wide display switched, and the
// terrain import from the chosen underlay started.
#include <QDialog>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QTableWidget;
class QTimer;
class iOknoProjektu;
class tProjekt;
class tVlozenyPodkladShp;

class TPripojeneGisFrmForm : public QDialog {
    Q_OBJECT
public:
    explicit TPripojeneGisFrmForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aPr, iOknoProjektu* aOkno);

    void aPridatExecute();
    void aOdstranitExecute();
    void aNastavitExecute();
    void aImportTerenuExecute();
    /// Toggles a flag of the selected underlay (false: the plan, true: 3D).
    void Prepni(bool a3D);
    /// Sets a flag of every underlay.
    void NastavVse(bool a3D, bool aHodnota);
    /// The underlay shown in the selected row, none for the header or the empty row.
    tVlozenyPodkladShp* Vybrany() const;

    QTableWidget* Grid = nullptr;
    QCheckBox* ePovolitZobrazeni = nullptr;
    QLabel* eStavGps = nullptr;
    QAction *aPridat = nullptr, *aOdstranit = nullptr, *aNastavit = nullptr, *aZobrazit2D = nullptr,
            *aZobrazit3D = nullptr, *aZobrazitVse2D = nullptr, *aNezobrazitNic2D = nullptr, *aZobrazitVse3D = nullptr,
            *aNezobrazitNic3D = nullptr, *aImportTerenu = nullptr, *aZavrit = nullptr;

    bool Zmeneno = false;
    std::vector<tVlozenyPodkladShp*> SeznamPodkladu;
    tProjekt* Pr = nullptr;
    iOknoProjektu* Okno = nullptr;

    /// Esc closes as "Zavřít" does: with OK when something changed.
    void reject() override { done(Zmeneno ? Accepted : Rejected); }

protected:
    void done(int r) override;

private:
    void Obnov();
    void ObnovGps();
    void PovolAkce();
};
