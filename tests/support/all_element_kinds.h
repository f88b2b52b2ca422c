#pragma once
// Every element kind of the program registered for a test; the kinds that
// were not registered before go again afterwards.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "document/element_types.h"
#include "elements/annotation/register_annotation_elements.h"
#include "elements/built/register_built_elements.h"
#include "elements/plants/register_plant_elements.h"
#include "irrigation/register_irrigation_elements.h"

class tVsechnyDruhyPrvku {
public:
    tVsechnyDruhyPrvku()
        : tVsechnyDruhyPrvku([] {
              InstalujPopisnePrvky();
              InstalujStavebniPrvky();
              InstalujPrvkyRostlin();
              InstalujPrvkyZavlah();
          }) {}
    /// The kinds the function registers (the program's whole set: InstalujVsechnyDruhyPrvku).
    explicit tVsechnyDruhyPrvku(void (*aRegistruj)()) {
        for (uint32_t k = 1; k <= 0xFFFF; ++k)
            if (IsElementTypeRegistered(uint16_t(k))) fPredtim.push_back(uint16_t(k));
        aRegistruj();
    }
    ~tVsechnyDruhyPrvku() {
        for (uint32_t k = 1; k <= 0xFFFF; ++k)
            if (std::find(fPredtim.begin(), fPredtim.end(), uint16_t(k)) == fPredtim.end())
                RegisterElementFactory(uint16_t(k), nullptr);
    }
    tVsechnyDruhyPrvku(const tVsechnyDruhyPrvku&) = delete;
    tVsechnyDruhyPrvku& operator=(const tVsechnyDruhyPrvku&) = delete;
    /// The codes of the table that have a class, ascending.
    static std::vector<uint16_t> Kody() {
        std::vector<uint16_t> v;
        for (uint32_t k = 1; k <= 0xFFFF; ++k)
            if (IsElementTypeRegistered(uint16_t(k)) && ElementTypeInfo(uint16_t(k))) v.push_back(uint16_t(k));
        return v;
    }

private:
    std::vector<uint16_t> fPredtim;
};
