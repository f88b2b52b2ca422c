#pragma once
// "Solitérní květina": the property dialog of solitary perennials. The
// perennial is one plant of the databank drawn with one leaf and one flower
// colour, picked from the databank's colours or chosen freely, a width
// (0: from the planting density) and a plan symbol. Several perennials are
// edited at once as in the other plant dialogs.
#include <array>
#include <memory>
#include <optional>

#include "document/ui/element_dialog_base.h"
#include "elements/plants/ui/plant_dialog_support.h"
#include "elements/plants/ui/plant_property_pages.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class tBarva;
class TfrInventarizaceRostliny;
class TZnackaRostlinyFrame;
class tRostlinaObj;

/// TKvetinaForm.
class TKvetinaForm : public TVecForm, public tStrankyVlastnostiRostliny {
    Q_OBJECT
public:
    explicit TKvetinaForm(QWidget* parent = nullptr);
    ~TKvetinaForm() override;

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    virtual void PovolOvladaci();
    void aTaxonExecute();
    void aSrafovaniPodleBarvyKvetuExecute();

    std::unique_ptr<tRostlinaObj> RostlinaPracovni;  ///< Rost: -1 none, -2 the perennials differ

    QTabWidget* Pages = nullptr;
    QWidget* pgObecne = nullptr;
    QWidget* pgInventarizace = nullptr;
    QAction* aTaxon = nullptr;
    tTaxonBox fTaxon;
    QLineEdit* eLat = nullptr;
    QLineEdit* eCes = nullptr;
    QLineEdit* eVyska = nullptr;
    QLabel* eVyskaInfo = nullptr;
    QLineEdit* ePrumerRostliny = nullptr;
    QCheckBox* ePlanovana = nullptr;
    QCheckBox* eKontrolovat = nullptr;
    QCheckBox* eZahrnDoLeg = nullptr;
    QCheckBox* eStalezeleny = nullptr;
    tBarva* eListy0 = nullptr;
    tBarva* eBarvaListu = nullptr;
    std::array<tBarva*, 5> eKvety{};
    tBarva* eBarvaKvetu = nullptr;
    QLineEdit* eKomentarKPrvku = nullptr;
    QLineEdit* eNadTerenem = nullptr;
    TZnackaRostlinyFrame* frZnacka = nullptr;
    QComboBox* eSpeficikaceNakupovanychRostlin = nullptr;
    QCheckBox* eKotaVzdyDovnitr = nullptr;
    TfrInventarizaceRostliny* frInventarizace = nullptr;  ///< the reduced inventory page

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;
    void PoZapisu() override;

private:
    void ZobrazTaxon();
    void OKKvetinaClick();

    std::optional<int16_t> fVyska;
    std::optional<double> fPrumer, fNadTerenem;
};
