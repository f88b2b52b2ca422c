#pragma once
// The property dialogs of the other building (a shed, a cold frame) and of
// the gazebo: their sizes, roof and materials, and (for one element) the
// windows, doors and openings on their walls, edited in their own dialog
// on a working copy that reaches the element only when the property dialog
// is confirmed.
#include <memory>
#include <vector>

#include "document/ui/element_dialog_base.h"
#include "elements/built/ui/wall_owner_dialog_support.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class TfrMaterialUkazkaFrame;
class TfrSrafovaniFrame;
class tAltan;
class tJinaStavba;
class tMaterial;
class tObjektyNaZdi;

class TJinaStavbaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TJinaStavbaForm(QWidget* parent = nullptr);
    ~TJinaStavbaForm() override;

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    void aOknaExecute();

    QLineEdit *eSirka = nullptr, *eDelka = nullptr, *eVyska1 = nullptr, *eVyska2 = nullptr;
    std::unique_ptr<stavby_ui::tVolby> eTyp;
    QLineEdit *eBase = nullptr, *eSirkaOkna = nullptr, *ePresahPodelny1 = nullptr, *ePresahPodelny2 = nullptr;
    QLineEdit *ePresah1 = nullptr, *ePresah2 = nullptr, *eTloustkaStrechy = nullptr, *eNadTerenem = nullptr;
    QCheckBox* eZobrazitPresahVPudorysu = nullptr;
    TfrMaterialUkazkaFrame *MatSten = nullptr, *MatStrechy = nullptr, *MatPodbiti = nullptr, *MatPodlahy = nullptr;
    TfrSrafovaniFrame* frSrafovani = nullptr;
    QAction* aOkna = nullptr;
    QPushButton* bOkna = nullptr;

    std::unique_ptr<tMaterial> MaterialSten, MaterialStrechy, MaterialPodbiti, MaterialPodlahy;
    std::unique_ptr<tObjektyNaZdi> PracObjektyNaZdi;

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    std::vector<stavby_ui::tPoleReal<tJinaStavba>> Pole() const;
    std::vector<double> fHodnoty;
};

class TAltanForm : public TVecForm {
    Q_OBJECT
public:
    explicit TAltanForm(QWidget* parent = nullptr);
    ~TAltanForm() override;

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    void aOknaExecute();

    QLineEdit *eVyska = nullptr, *eVyskaSten = nullptr, *eBase = nullptr, *ePresahStrechy = nullptr;
    TfrMaterialUkazkaFrame *MatSten = nullptr, *MatStrechy = nullptr, *MatPodlahy = nullptr;
    QAction* aOkna = nullptr;
    QPushButton* bOkna = nullptr;

    std::unique_ptr<tMaterial> MaterialSten, MaterialStrechy, MaterialPodlahy;
    std::unique_ptr<tObjektyNaZdi> PracObjektyNaZdi;

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    std::vector<stavby_ui::tPoleReal<tAltan>> Pole() const;
    std::vector<double> fHodnoty;
};

void RegisterOtherBuildingDialogs();
