#pragma once
// Choosing one of the built-in pictures by its thumbnail: the window with
// the category tree and the grid of the category's pictures, and the small
// frame a dialog embeds to show the chosen picture and open the window.
#include <QGroupBox>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/base_dialogs.h"

class QTableWidget;
class QTreeWidget;
class QResizeEvent;
namespace vestavene_obrazky {
class tVlozenyObrazek;
}

/// A thumbnail of the picture file with the given side (kept for the run;
/// null for a file that cannot be read).
QImage NahledVestavenehoObrazku(const QString& aSoubor, int aStrana);

/// TVlozeneObrazkyForm: "Vložené obrázky".
class TVlozeneObrazkyForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TVlozeneObrazkyForm(QWidget* parent = nullptr);
    ~TVlozeneObrazkyForm() override;

    /// Shows the window with the cursor on the picture LastID; the result
    /// of the modal window (vyb_ID holds the choice after OK).
    int Vyber(int16_t LastID);
    /// Lays the grid out for the selected category.
    void RozvrhniMrizku();
    /// The picture under the grid's cursor (nil when none).
    const vestavene_obrazky::tVlozenyObrazek* AktualniObrazek() const;
    /// The selected category's pictures.
    const std::vector<const vestavene_obrazky::tVlozenyObrazek*>* VybranaKategorie() const;
    /// Selects the category node and puts the cursor on the index.
    void VyberKategorii(int aUzel, int aIndex);
    void aOKExecute();

    QTreeWidget* eKategorie = nullptr;
    QTableWidget* grVlozeneObrazky = nullptr;
    std::vector<std::vector<const vestavene_obrazky::tVlozenyObrazek*>> ObrazkyVKategoriich;
    int32_t OznacitID = -1;
    int32_t vyb_ID = 0;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void PostavStrom();
    void UmistiKurzor(int aIndex);
    void AktualizujOK();
    int fSloupcu = 1;
};

/// TfrVlozenyObrazekFrame: the chosen picture, a click chooses another.
class TfrVlozenyObrazekFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit TfrVlozenyObrazekFrame(QWidget* parent = nullptr);
    ~TfrVlozenyObrazekFrame() override;

    void Nastav(int32_t aID);
    int32_t VybraneID() const { return fVybraneID; }
    /// Opens the chooser (a click, a double click or the pop-up menu's item).
    void aVybratObrazekExecute();
    /// The chooser window (created on first use).
    TVlozeneObrazkyForm* Okno();

    std::function<void()> Vybral;

private:
    class tPlocha;
    int32_t fVybraneID = 0;
    std::unique_ptr<TVlozeneObrazkyForm> fObrazky;
    tPlocha* imgVlozenyObrazek = nullptr;
};
