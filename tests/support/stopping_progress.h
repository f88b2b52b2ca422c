#pragma once
// Progress that asks the work to stop once a time has passed (the user's
// click on "Přerušit"), counting how often the work reported.
#include <chrono>

#include "core/work_progress.h"

class tPrubehZastavenyPo final : public iPrubehPrace {
public:
    explicit tPrubehZastavenyPo(std::chrono::milliseconds aPo) : fPo(aPo) {}
    bool Pokracovat(int) override {
        ++Hlaseni;
        return std::chrono::steady_clock::now() - fOd < fPo;
    }
    void NastavText(const QString&) override {}
    int Hlaseni = 0;

private:
    std::chrono::steady_clock::time_point fOd = std::chrono::steady_clock::now();
    std::chrono::milliseconds fPo;
};
