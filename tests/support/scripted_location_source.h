#pragma once
// A position source the test drives: started by the current-location object,
// it reports what the test hands to fPoloha.
#include <functional>

#include "platform/location_source.h"

struct tSkriptovanyZdrojPolohy : tZdrojPolohy {
    std::function<void(const tHlaseniPolohy&)> fPoloha;
    bool Spust(std::function<void(const tHlaseniPolohy&)> aPoloha, std::function<void(int)>) override {
        fPoloha = std::move(aPoloha);
        return true;
    }
    void Zastav() override { fPoloha = nullptr; }
};
