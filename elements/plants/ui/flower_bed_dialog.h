#pragma once
// "Květinový záhon": the property dialog of flower beds. A bed may be tied
// to one perennial of the databank, which proposes its height, density and
// the mixture of two leaf and five flower colours with their weights; the
// previews show the random mixture, repainted at most every 50 ms while a
// slider is dragged. Several beds are edited at once: values they do not
// share stay empty, grey or without a slider and are left alone on OK.
#include <QString>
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
class QTimer;
class tBarva;
class tTrackBar;
class TfrJednotliveRostlinyFrame;
class TfrInventarizaceRostliny;
class tRostlinaObj;

/// TZahonForm.
class TZahonForm : public TVecForm, public tStrankyVlastnostiRostliny {
    Q_OBJECT
public:
    explicit TZahonForm(QWidget* parent = nullptr);
    ~TZahonForm() override;

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    virtual void PovolOvladaci();
    /// "Změnit taxon": a perennial from the browser, and the look it proposes.
    void aTaxonExecute();
    void aOdstranitTaxonExecute();
    void aSrafovaniPodleBarvyKvetuExecute();
    /// The flower colour with the greatest weight; 0 when none is set.
    TAlphaColor DominantniBarvaKvetu() const;

    std::unique_ptr<tRostlinaObj> RostlinaPracovni;  ///< Rost: -1 none, -2 the beds differ
    bool Programove = false;

    QTabWidget* Pages = nullptr;
    QWidget* pgObecne = nullptr;
    QWidget* pgDalsi = nullptr;
    QWidget* pgCislovani = nullptr;
    QWidget* pgCena = nullptr;
    QWidget* pgMulcovani = nullptr;
    QWidget* pgSrafovani = nullptr;
    QWidget* pgInventarizace = nullptr;
    QAction* aTaxon = nullptr;
    QAction* aOdstranitTaxon = nullptr;
    tTaxonBox fTaxon;
    QLineEdit* eLat = nullptr;
    QLineEdit* eCes = nullptr;
    QLabel* eVyskaInfo = nullptr;
    QCheckBox* ePlanovana = nullptr;
    QCheckBox* eKontrolovat = nullptr;
    QCheckBox* eZahrnDoLeg = nullptr;
    QLineEdit* eVyska = nullptr;
    QComboBox* eKsNaM2 = nullptr;
    QCheckBox* eStalezeleny = nullptr;
    TfrJednotliveRostlinyFrame* frJednotliveRostliny = nullptr;
    QCheckBox* eTrojspon = nullptr;
    QCheckBox* ePokryv = nullptr;
    std::array<tBarva*, 2> eListy{};
    std::array<tTrackBar*, 2> eListyV{};
    std::array<tBarva*, 5> eKvety{};
    std::array<tTrackBar*, 5> eKvetyV{};
    QWidget* pxListy = nullptr;
    QWidget* pxKvety = nullptr;
    QWidget* pxVse = nullptr;
    QTimer* TimerListy = nullptr;
    QTimer* TimerKvety = nullptr;
    QLineEdit* eKomentarKPrvku = nullptr;
    QLineEdit* eNadTerenem = nullptr;
    QComboBox* eSpeficikaceNakupovanychRostlin = nullptr;
    QCheckBox* eNeuvadetMnozstvi = nullptr;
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
    void KresliSmes(QWidget* aBox, bool aListy, bool aKvety);

    std::optional<int16_t> fVyska;
    std::optional<double> fKsNaM2, fNadTerenem;
};
