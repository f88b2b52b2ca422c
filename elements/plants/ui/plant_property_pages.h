#pragma once
// The numbering, price, mulch and hatching pages the plant dialogs (tree and
// shrub, perennial, flower bed) have alike: the label and number frames, the
// price frame, the mulch frame, the hatching frame with its button "Šrafování
// podle barvy květů..."; their filling from the plant data and writing back,
// and the binding of the price frame and of the label pins to the project
// while the dialog is shown. A plant dialog derives from it beside TVecForm.
#include <cstdint>
#include <functional>

#include "core/colour_conversions.h"

class QAction;
class QString;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class TVecForm;
class TfrCenaFrame;
class TfrCislovaniUPrvkuFrame;
class TfrKotyFrame;
class TfrMulcovaniFrame;
class TfrSrafovaniFrame;
class tRostlinaObj;
struct tStrankyRostliny;

class tStrankyVlastnostiRostliny {
public:
    TfrKotyFrame* frKoty = nullptr;
    TfrCislovaniUPrvkuFrame* frCislovaniUPrvku = nullptr;
    TfrCenaFrame* frCena = nullptr;
    TfrMulcovaniFrame* frMulc = nullptr;
    TfrSrafovaniFrame* frSrafovani = nullptr;
    QAction* aSrafovaniPodleBarvyKvetu = nullptr;

protected:
    /// Builds the four pages of aStranky in the dialog: aPoCislovani adds the
    /// dialog's own controls below the number frames; the hatching button
    /// runs aSrafovaniPodleBarvy. Turning to another page looks the plant up
    /// in the price list.
    void PostavStrankyVlastnosti(TVecForm& aDialog, QTabWidget* aPages, const tStrankyRostliny& aStranky,
                                 const std::function<void(QWidget*, QVBoxLayout*)>& aPoCislovani,
                                 const std::function<void()>& aSrafovaniPodleBarvy);
    /// Fills the pages from the first and the combined plant data.
    void NastavStrankyVlastnosti(const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana, bool aVicePrvku);
    /// Writes what the pages have filled in into one plant.
    void ZapisStrankyVlastnosti(tRostlinaObj& aCil, bool aJediny) const;
    /// When the dialog is shown: the price frame follows the working taxon
    /// (aRost) and the height edit; a new plant's label controls follow the
    /// project's pins.
    void PripojStrankyVlastnosti(const TVecForm& aDialog, int16_t* aRost, QLineEdit* aEdVyska, bool aMenitVysku,
                                 const std::function<void()>& aZobrazTaxon);
    /// When the dialog closes: the pins take the label controls' values
    /// when a new plant was confirmed.
    void OdpojStrankyVlastnosti(const TVecForm& aDialog, bool aPotvrzeno);
    /// The hatching by flower colour in the sample colour (BGRA): on OK the
    /// hatching frame gets the solid fill of the chosen opacity and white.
    /// Without a sample (0) there is no colour to fill with: OK keeps the
    /// chosen values for the next time and tells aBezBarvy (why the
    /// hatching stays as it was).
    void SrafujPodleBarvyKvetu(TVecForm& aDialog, TAlphaColor aVzor, const QString& aBezBarvy);
};
