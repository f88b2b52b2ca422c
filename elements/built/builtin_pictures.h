#pragma once
// The program's built-in pictures of seated and standing people and of
// animals: the one program-wide table that maps a picture's small id (the
// id a picture standing in the 3D scene stores) to its file, its category
// and the real height of the figure. Filled once at start-up, read-only after.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "elements/built/standing_picture.h"

namespace vestavene_obrazky {

/// One entry of the catalogue.
class tVlozenyObrazek {
public:
    int32_t fID = 0;
    QString fKategorie;
    QString fNazev;
    QString fSoubor;
    int64_t fDoporucenaVelikostM = 0;  ///< metres x 10000
    double DoporucenaVelikostM() const { return fDoporucenaVelikostM / 10000.0; }
};

/// The catalogue: its entries in the order of insertion (the order the chooser shows).
class tVlozeneObrazky : public iVestaveneObrazky {
public:
    void PridejObrazek(int32_t aID, const QString& aKategorie, const QString& aNazev, const QString& aSoubor,
                       int64_t aDoporucenaVelikostM);
    int Count() const { return int(fPolozky.size()); }
    const tVlozenyObrazek* DejItem(int aIndex) const;
    const tVlozenyObrazek* NajdiPodleIDPolozku(int32_t aID) const;
    /// The file of the picture with the id (empty when none has it).
    QString NajdiPodleID(int32_t aId) const override;
    void Clear() { fPolozky.clear(); }

private:
    std::vector<std::unique_ptr<tVlozenyObrazek>> fPolozky;
};

/// The category captions.
inline const char* const kLideSedici = "Lidé - sedící";
inline const char* const kLideStojici = "Lidé - stojící";
inline const char* const kZvirata = "Zvířata";

}  // namespace vestavene_obrazky

/// The program-wide catalogue (installed for the 3D pictures by the fill).
vestavene_obrazky::tVlozeneObrazky& VlozeneObrazky();
/// Fills the catalogue with the 55 built-in pictures of the folder
/// aSlozkaTextur + "Obrazky/" and installs it for the 3D pictures.
void NaplnVestaveneObrazky(const QString& aSlozkaTextur);
