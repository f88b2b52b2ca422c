#pragma once
// The price frame of the plant dialogs: which grade of nursery stock
// and which price list apply to the plant, and the item of that price list
// that matches the plant and its height (size range, price, weight,
// planting pit). The user may pick an item in the price-list window, which
// can change the dialog's plant and height. The price lists come from a
// source the owning dialog hands over (iCenikyRostlin); without one the
// frame offers no list and the price-list window is not there yet.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "pricelists/price_lists.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class tProjektZaklad;
class tRostlinaObj;


/// The program's stock grades and price lists as the frame sees them.
class iCenikyRostlin {
public:
    virtual ~iCenikyRostlin() = default;
    /// "Zkratka - Nazev" of every stock grade, in their order.
    virtual QStringList Specifikace() const = 0;
    /// "Zkratka - Jmeno" of every price list, in their order.
    virtual QStringList Ceniky() const = 0;
    /// The last item of the price list whose plant and stock grade match
    /// and whose range holds the height (any height with aIgnorovatVysku);
    /// its index, -1 when none.
    virtual int Vyhledej(int aCenik, int16_t aRost, int16_t aSpec, int aVyska, bool aIgnorovatVysku,
                         tPolozkaCeniku& aPolozka) const = 0;
    /// The price-list window "Ceníky rostlin" in choose mode; true on OK,
    /// with the chosen price list and item.
    virtual bool VyberPolozku(int aCenik, int16_t aRost, int aSpecifikace, int aVyska, int& aVybCenik,
                              tPolozkaCeniku& aPolozka) = 0;
};

/// The price lists the plant dialogs hand their price frame: the program's
/// own, installed by the main window; nullptr until then.
iCenikyRostlin* CenikyRostlinDialogu();
void InstalujCenikyRostlinDialogu(iCenikyRostlin* aCeniky);

/// TfrCenaFrame.
class TfrCenaFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrCenaFrame(QWidget* parent = nullptr);

    /// Fills the stock grade and price lists from the source (not owned;
    /// nullptr: only the empty price-list item).
    void Priprav(iCenikyRostlin* aCeniky);
    /// Binds the frame to the project, the plant index of the dialog's
    /// working data, its height edit (metres; may be nil), whether the frame
    /// may write a height there, and the dialog's reload of the plant.
    void Nastav(const tProjektZaklad* aProjekt, int16_t* aRost, QLineEdit* aEdVyska, bool aMenitVysku,
                std::function<void()> aNajdiRost);
    /// The lookup of the plant in the selected price list.
    void VyhledejVCeniku();

    /// Selects the common stock grade and price list of the first and the
    /// combined plant data; none where the selected plants differ.
    void NastavZRostliny(const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana);
    /// Writes the selected stock grade and price list into one plant's data, each only when selected.
    void ZapisDoRostliny(tRostlinaObj& aRostlina) const;

    QLabel* xTaxon = nullptr;
    QLabel* xVelikost = nullptr;
    QComboBox* eSpecifikace = nullptr;
    QComboBox* eCenik = nullptr;
    QAction* aVybratZCeniku = nullptr;
    QAction* aVybratZeVsechCeniku = nullptr;
    QLabel* xCenVelikost = nullptr;
    QLabel* xCenCena = nullptr;
    QLabel* xCenHmostnost = nullptr;
    QLabel* xCenJama = nullptr;

    const tProjektZaklad* Projekt = nullptr;
    int16_t* Rost = nullptr;
    QLineEdit* EdVyska = nullptr;
    bool MenitVysku = false;
    std::function<void()> NajdiRost;

private:
    void aVybratZCenikuExecute();
    /// The height edit in whole cm; false when there is none or it cannot be read.
    bool VyskaCm(int& aVyska) const;
    void VyberPolozkuSObjektem(QComboBox* aSeznam, int aObjekt);

    iCenikyRostlin* fCeniky = nullptr;
    bool Programove = false;
};
