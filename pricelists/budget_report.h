#pragma once
// The printed budget bases: plants, stakes, planting pits and mulching,
// computed from one prepared budget.
#include <array>
#include <cstdint>
#include <vector>

#include "canvas/report_bands.h"

class tPolozkyPodkladu;

/// The stake and pit totals of the priced rows (waste is never applied).
struct tSouctyPodkladu {
    std::array<int32_t, 8> SKuly{};     ///< stakes per stake-length index
    std::vector<int32_t> SJamyVelikost; ///< distinct pit volumes (thousandths of m3), first appearance first
    std::vector<int32_t> SJamyPocet;    ///< pits of each volume
    bool TisknoutKuly() const;
};
tSouctyPodkladu DopocitejPodklady(const tPolozkyPodkladu& aPodklady);

/// The report of the prepared budget.
tSestava SestavaPodkladuProRozpocet(const tPolozkyPodkladu& aPodklady);
/// The report shown in the preview, from which the user prints it or saves it as PDF.
void TiskPodkladuProRozpocet(const tPolozkyPodkladu& aPodklady);
