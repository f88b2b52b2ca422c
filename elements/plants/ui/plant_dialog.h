#pragma once
// "Rostlina": the property dialog of single trees and shrubs, and the base
// of the row planting and plant group dialogs. It edits one plant or many
// at once (a value the selected plants do not share stays empty or grey
// and is left alone on OK). Its centre is the plant's size: with a taxon
// chosen and the sizes linked, age, height and width follow one another
// through the growth curve of the taxon's databank record, scaled by the
// growth coefficient. A newly placed plant starts with the choice of its
// taxon in the databank browser; cancelling it removes the plant.
#include <QString>
#include <memory>
#include <optional>

#include "document/ui/element_dialog_base.h"
#include "elements/plants/ui/plant_property_pages.h"
#include "plantdb/plant_record.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TfrJednotliveRostlinyFrame;
class TfrKreslitVe3dVyberFrame;
class TZnackaRostlinyFrame;
class tRostlinaObj;

/// TRostlinaForm.
class TfrInventarizaceRostliny;

class TRostlinaForm : public TVecForm, public tStrankyVlastnostiRostliny {
    Q_OBJECT
public:
    explicit TRostlinaForm(QWidget* parent = nullptr);
    ~TRostlinaForm() override;

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    /// The taxon choice of a newly placed plant: an empty choice cancels the dialog.
    virtual void VyberTaxonNovehoPrvku();
    /// Enables the controls that depend on the selection.
    virtual void PovolOvladaci();

    /// "Změnit taxon": the databank browser in choose mode.
    void aTaxonExecute();
    /// The growth links (age typed, height typed or coefficient changed, width typed).
    void eVekChange();
    void eVyskaChange();
    void eSirkaChange();
    void eSvazatClick();
    void eVlastniTvarClick();
    void aSrafovaniPodleBarvyKvetuExecute();
    /// The confirmation with its questions before the write.
    void OKRostlinaClick();

    bool Nastavuji = false;
    std::unique_ptr<tRostlinaObj> RostlinaPracovni;
    tDrevina dr;

    QTabWidget* Pages = nullptr;
    QWidget* pgObecne = nullptr;
    QWidget* pgDalsi = nullptr;
    QWidget* pgCislovani = nullptr;
    QWidget* pgCena = nullptr;
    QWidget* pgMulcovani = nullptr;
    QWidget* pgSrafovani = nullptr;
    /// The tree-inventory, care and photo pages.
    TfrInventarizaceRostliny* frInventarizace = nullptr;

    QAction* aTaxon = nullptr;
    QLineEdit* eLat = nullptr;
    QLineEdit* eCes = nullptr;
    QGroupBox* eRozmery = nullptr;
    QLineEdit* eVek = nullptr;
    QLineEdit* eVyska = nullptr;
    QLineEdit* eSirka = nullptr;
    QLineEdit* eKoef = nullptr;
    QCheckBox* eSvazat = nullptr;
    QCheckBox* ePlanovana = nullptr;
    QCheckBox* eKontrolovat = nullptr;
    QCheckBox* eZahrnDoLeg = nullptr;
    QCheckBox* eJednoduchyObrys = nullptr;
    QLabel* lJednotliveRostliny = nullptr;
    TfrJednotliveRostlinyFrame* frJednotliveRostliny = nullptr;
    TZnackaRostlinyFrame* frZnacka = nullptr;
    TfrKreslitVe3dVyberFrame* frKreslit = nullptr;
    QLineEdit* eKomentarKPrvku = nullptr;

    QLineEdit* eKacet = nullptr;
    QLineEdit* eMaxVyska = nullptr;
    QLabel* eStdVyska = nullptr;
    QGroupBox* pTvar = nullptr;
    QCheckBox* eVlastniTvar = nullptr;
    QWidget* pxTvar = nullptr;
    QAction* aUpravitTvarKoruny = nullptr;
    QLineEdit* eNadTerenem = nullptr;
    QComboBox* eSpeficikaceNakupovanychRostlin = nullptr;

    QCheckBox* eKotaPresKmen = nullptr;
    QCheckBox* eKotaVzdyDovnitr = nullptr;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;
    void PoZapisu() override;

    /// Shows the working taxon (names, databank height, price frame, purchase notes).
    void ZobrazTaxon();
    /// Fills the plant-data controls from the first and the combined plant data.
    void NastavDataRostliny(const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana);
    /// Reads and checks the plant-data controls (before any write).
    void NactiDataRostliny();
    /// Writes what is filled in into one element's plant data.
    void ZapisDataRostliny(tRostlinaObj& aCil) const;
    /// Fills the element controls every plant kind shares (height above
    /// the terrain, comment, hatching) from the selection.
    void NastavSpolecne();
    /// Writes those shared controls into one element.
    void ZapisSpolecne(tObjektQv& aPrvek) const;
    /// The question asked on OK when one element has a mulch thickness
    /// without a radius; empty: none is asked.
    virtual QString OtazkaMulcovani() const;
    /// True when the dialog edits exactly one element.
    bool Jediny() const { return !VicePrvku(); }

private:
    void KresliTvar();
    void aUpravitTvarKorunyExecute();
    /// The size of the working taxon at an age and coefficient, metres.
    void VelikostVeVeku(int aVek, int aKoef, float& aVyska, float& aSirka) const;
    int Koeficient() const;
    bool Propojeno() const;

    // the values read by NactiDataRostliny
    std::optional<int16_t> fVek, fVyska, fSirka, fKacet, fOmezenaVyska;
    std::optional<uint8_t> fKoef;
    std::optional<double> fNadTerenem;
};

/// Registers the plant dialogs for their element codes.
void InstalujDialogyRostlin();
