#pragma once
// The plant number label frame of the plant dialogs: whether the element's
// number label is shown, whether it is placed by hand (with or without its
// leader line and underline) and its alignment. Four of the settings can be
// pinned, so that the next new element starts with them. The owning dialog
// fills the frame from the selected plants and writes it back.
#include <QWidget>
#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QToolButton;
class tPripojenySpendlik;
class tSpendlikyProjektu;
class tRostlinaObj;

/// TfrKotyFrame.
class TfrKotyFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrKotyFrame(QWidget* parent = nullptr);
    ~TfrKotyFrame() override;

    /// Enables the controls that depend on others (a grayed box counts as set).
    void PovolAkce();
    /// "Vynesená kóta bez čar": all four boxes checked, centred.
    void aKotaBezCarExecute();
    /// With a project's pins they are connected (aHnedNastavit: the pins' values
    /// go into the controls at once) and the pin buttons are enabled and
    /// shown; without one they are disabled and hidden.
    void PripojSpendliky(tSpendlikyProjektu* aSpendliky, bool aHnedNastavit);
    /// Disconnects the project's pins; with aZiskat they take the controls' values first.
    void OdpojSpendliky(tSpendlikyProjektu* aSpendliky, bool aZiskat);

    /// Fills the controls from the first and the combined plant data: each
    /// where they agree, grayed (or no alignment) where they differ; the
    /// boxes take the grayed state only when several elements are edited.
    void NastavZRostliny(const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana, bool aVicePrvku);
    /// Writes every control that is not grayed (an alignment when selected) into a plant's data.
    void ZapisDoRostliny(tRostlinaObj& aRostlina) const;

    QCheckBox* eKotaZobrazit = nullptr;
    QCheckBox* eKotaVynesena = nullptr;
    QCheckBox* eKotaBezVynaseci = nullptr;
    QCheckBox* eKotaBezPodtrzeni = nullptr;
    QComboBox* eKotaZarovnani = nullptr;
    QAction* aKotaBezCar = nullptr;
    QAction* aSpendlikKotaVynesena = nullptr;
    QAction* aSpendlikKotaBezVynaseci = nullptr;
    QAction* aSpendlikKotaBezPodtrzeni = nullptr;
    QAction* aSpendlikKotaZarovnani = nullptr;

private:
    std::array<QToolButton*, 4> fTlacitkaSpendliku{};
    std::array<std::unique_ptr<tPripojenySpendlik>, 4> fSpendliky;
};
