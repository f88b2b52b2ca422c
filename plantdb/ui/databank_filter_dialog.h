#pragma once
// The dialog that edits the criteria of the databank filter, for woody
// plants (basic characteristics, site requirements, properties and uses)
// or for perennials (basic characteristics and habitat groups), with the
// name words, the uncertain values and the colour tolerance above the
// pages. The criteria of the other kind pass through unchanged.
#include <QDialog>

#include "plantdb/plant_filter.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class tBarva;

class TDrevinyFiltrForm : public QDialog {
    Q_OBJECT
public:
    explicit TDrevinyFiltrForm(QWidget* parent = nullptr);

    /// Binds the dialog to the filter (not owned) and fills it; aCesky
    /// focuses the national name, aDrevina edits the woody criteria.
    void Nastav(tDrevinaFiltr* ad, bool aCesky, bool aDrevina);
    /// OK: ends with OK only when the criteria differ from the filter, which then holds them.
    void OkClick();
    /// Cancel: asks before dropping changes.
    void StornoClick();
    /// Clears every criterion of the kind edited.
    void VymazatClick();
    /// Asks, then puts back the criteria as given.
    void ObnovitClick();

    QTabWidget* Pages = nullptr;
    QWidget* pgZakladni = nullptr;
    QWidget* pgStanoviste = nullptr;
    QWidget* pgVlastnosti = nullptr;
    QWidget* pgPouziti = nullptr;
    QWidget* pgTrvZakladni = nullptr;
    QWidget* pgTrvStanoviste = nullptr;
    QLineEdit* dLat = nullptr;
    QLineEdit* dCes = nullptr;
    QCheckBox* dNejiste = nullptr;
    QSpinBox* dToleranceBarev = nullptr;
    QCheckBox *zJehlicnan = nullptr, *zListnac = nullptr, *zJinaRostlina = nullptr, *zStalez = nullptr;
    QCheckBox *zVzrustStrom = nullptr, *zVzrustKer = nullptr, *zVzrustPopinava = nullptr;
    QLineEdit *zVyskaOd = nullptr, *zVyskaDo = nullptr, *zSirkaOd = nullptr, *zSirkaDo = nullptr;
    QLineEdit *zVekOd = nullptr, *zVekDo = nullptr, *zKveteOd = nullptr;
    QCheckBox *zSortimentZakladni = nullptr, *zSortimentBezny = nullptr, *zSortimentVzacny = nullptr;
    QComboBox *zRost = nullptr, *zKvety = nullptr, *zAtrList = nullptr, *zAtrKvet = nullptr, *zAtrPlod = nullptr;
    tBarva* zKura = nullptr;
    QWidget *pxMesice = nullptr, *pxList = nullptr, *pxKvet = nullptr, *pxPlod = nullptr;
    QLineEdit *nNadm = nullptr, *nTepl = nullptr, *nMinTepl = nullptr, *nSraz = nullptr, *nPH = nullptr;
    QComboBox *nVeg = nullptr, *nVapnik = nullptr, *nRez = nullptr;
    QCheckBox *nSvetlo[3] = {}, *nPuda[5] = {}, *nStan[5] = {}, *nZiviny[3] = {};
    QCheckBox* nPrikryvka = nullptr;
    /// The sixteen properties in page order: a list, or a three-state box.
    QComboBox* vSeznam[16] = {};
    QCheckBox* vBox[16] = {};
    /// The 22 uses in the order of their two-bit positions.
    QCheckBox* pPouziti[22] = {};
    QCheckBox* eTrvTyp[6] = {};
    QComboBox* eTrvStalezel = nullptr;
    QLineEdit *eTrvVyskaOd = nullptr, *eTrvVyskaDo = nullptr, *eTrvKsMOd = nullptr, *eTrvKsMDo = nullptr;
    tBarva *eTrvBarvaOlisteni = nullptr, *eTrvBarvaKvetu = nullptr;
    QCheckBox* eKvety[12] = {};
    QCheckBox* eStan[17] = {};

    /// A click on a monthly colour strip: the colour grid over the working criteria.
    void PasekClick();
    /// The monthly colours of the working criteria (what the strips show).
    const tDrevinaFiltr& Pracovni() const { return w; }

    /// Escape and the window's close button go through StornoClick.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Napln();
    /// The criteria of the controls; a bad number focuses its edit and throws.
    tDrevinaFiltr Sesbirej();
    void ZamerNazev();
    void PrekresliPasky();

    tDrevinaFiltr* d = nullptr;
    tDrevinaFiltr w, kopie;
    bool Cesky = false;
    bool Drevina = true;
};

/// Whether two filters hold the same criteria and switches.
bool StejnyFiltr(const tDrevinaFiltr& a, const tDrevinaFiltr& b);
