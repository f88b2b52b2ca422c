#pragma once
// "Nové kresby rostlin": the modal picker of a woody plant's raster drawing.
// Every registered drawing that loads is shown as a preview of the plant
// being edited (composed in its colours, warped to its crown outline and
// size) on a background colour the user may change; "Použít" (Enter, a
// double click) returns the chosen number.
#include <QDialog>
#include <QImage>
#include <memory>
#include <vector>

#include "core/colour_conversions.h"
#include "plantdb/plant_record.h"

class QLabel;
class QPushButton;
class tBarva;
class tMrizkaKreseb;

/// One preview of the grid.
struct tNahled {
    int32_t IdKresby = 0;
    QImage NahledBmp;
};

class TNoveKresbyVyberForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSloupcu = 5, kBunka = 200;

    explicit TNoveKresbyVyberForm(QWidget* aRodic = nullptr);
    ~TNoveKresbyVyberForm() override;

    /// The plant's current drawing, its databank index (used without a
    /// record) and the record to show (may be nullptr, not owned).
    void Nastav(int32_t aIdKresby, int32_t aCisloRostliny, const tDrevina* aDrevinap);
    /// Builds the previews anew and selects the current drawing.
    void NaplnNahledy();
    /// The preview of a cell, nullptr outside the list.
    const tNahled* NahledBunky(int i) const;
    void aPouzitExecute();

    std::vector<tNahled> Nahledy;
    int32_t fIdKresby = 0;
    int32_t fCisloRostliny = -1;
    const tDrevina* fDrevinap = nullptr;
    int32_t vyb_id = 0;

    tMrizkaKreseb* Grid = nullptr;
    tBarva* BarvaPozadi = nullptr;
    QPushButton* aPouzit = nullptr;
    QPushButton* aZavrit = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void VyberAktualni();
};

/// The plant record editor's preview of a woody plant's raster drawing:
/// the label shows the plant (leaves, bark, flowers, fruits as enabled) on
/// the background colour, or the plain background when it has none.
void DrawRasterPlantDrawingPreview(const tDrevina* d, QLabel* aObrazek, bool aListy, bool aKura, bool aKvety,
                                   bool aPlody, TColor aPozadi);
