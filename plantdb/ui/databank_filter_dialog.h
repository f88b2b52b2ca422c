#pragma once
// The dialog that edits the criteria of the databank filter, for woody
// plants or for perennials: the name words, the uncertain values and the
// colour tolerance, and the basic characteristics of the kind. Criteria
// without a control here are kept as they were.
#include <QDialog>

#include "plantdb/plant_filter.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;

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
    QWidget* pgTrvZakladni = nullptr;
    QLineEdit* dLat = nullptr;
    QLineEdit* dCes = nullptr;
    QCheckBox* dNejiste = nullptr;
    QSpinBox* dToleranceBarev = nullptr;
    QCheckBox *zJehlicnan = nullptr, *zListnac = nullptr, *zJinaRostlina = nullptr, *zStalez = nullptr;
    QCheckBox *zVzrustStrom = nullptr, *zVzrustKer = nullptr, *zVzrustPopinava = nullptr;
    QLineEdit *zVyskaOd = nullptr, *zVyskaDo = nullptr, *zSirkaOd = nullptr, *zSirkaDo = nullptr;
    QLineEdit *zVekOd = nullptr, *zVekDo = nullptr, *zKveteOd = nullptr;
    QCheckBox *zSortimentZakladni = nullptr, *zSortimentBezny = nullptr, *zSortimentVzacny = nullptr;
    QLineEdit *nNadm = nullptr, *nTepl = nullptr, *nMinTepl = nullptr, *nSraz = nullptr, *nPH = nullptr;
    QCheckBox* nPrikryvka = nullptr;
    QCheckBox* eTrvTyp[6] = {};
    QComboBox* eTrvStalezel = nullptr;
    QLineEdit *eTrvVyskaOd = nullptr, *eTrvVyskaDo = nullptr, *eTrvKsMOd = nullptr, *eTrvKsMDo = nullptr;
    QCheckBox* eKvety[12] = {};

protected:
    /// Escape and the window's close button go through StornoClick.
    void reject() override;
    void showEvent(QShowEvent* e) override;

private:
    void Napln();
    /// The criteria of the controls; a bad number focuses its edit and throws.
    tDrevinaFiltr Sesbirej();
    void ZamerNazev();

    tDrevinaFiltr* d = nullptr;
    tDrevinaFiltr w, kopie;
    bool Cesky = false;
    bool Drevina = true;
};

/// Whether two filters hold the same criteria and switches.
bool StejnyFiltr(const tDrevinaFiltr& a, const tDrevinaFiltr& b);
