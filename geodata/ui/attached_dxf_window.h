#pragma once
// "Připojené podklady ve formátu .DXF": the DXF drawings attached to a
// project. Adds them through the drawing's dialog, edits and removes them,
// switches their display in the plan and in 3D one by one or all at once,
// copies and pastes them through the clipboard, and allows or suppresses
// all of them together. A drawing pasted from a record this program did not
// copy itself is attached only when the user agrees to its file.
#include <QDialog>
#include <functional>

class QAction;
class QCheckBox;
class QTableWidget;
class iOknoProjektu;
class tDxf;
class tDxfList;
class tProjekt;

class TPripojeneDxfFrmForm : public QDialog {
    Q_OBJECT
public:
    explicit TPripojeneDxfFrmForm(QWidget* parent = nullptr);
    ~TPripojeneDxfFrmForm() override;
    void Nastav(tProjekt* aPr, iOknoProjektu* aOkno);

    tProjekt* pr = nullptr;
    tDxfList* PrDxf = nullptr;
    iOknoProjektu* Okno = nullptr;
    bool Zmeneno = false;

    QTableWidget* Grid = nullptr;
    QCheckBox* ePovolitZobrazeni = nullptr;
    QAction *aPridat, *aNastavit, *aOdstranit, *aZobrazit2D, *aZobrazit3D, *aZobrazitVse2D, *aNezobrazitNic2D,
        *aZobrazitVse3D, *aNezobrazitNic3D, *aKopirovat, *aVlozit, *aImportTerenu, *aZavrit;

    /// The drawing of a grid row (from 0); nullptr for the empty row.
    tDxf* PodkladRadku(int aRadek) const;
    /// Opens the drawing's dialog (new or not); true on OK. The test puts in its own.
    std::function<bool(tDxf&, bool)> OtevriDialog;
    void Obnov();
    void AktualizujAkce();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Pridej();
    void NastavPodklad();
    void Odstran();
    void Prepni(int aRadek, bool a3D);
    void ZobrazVse(bool a3D, bool aAno);
    void Kopiruj();
    void Vloz();
    void ImportujTeren();
    /// Appends the drawing, marks the change and selects its row.
    void PridejNaKonec(std::unique_ptr<tDxf> aDxf);
    int Vybrany() const;
    int fPosluchacSchranky = 0;
};
