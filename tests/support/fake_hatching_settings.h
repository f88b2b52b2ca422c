#pragma once
// How selected elements hatch, as a test chooses it for its lifetime; the
// default (full hatching) comes back at the end.
#include "document/element_hatching.h"

class tSrafyVybranychTestu final : public iSrafyVybranychPrvku {
public:
    tSrafyVybranychTestu(bool aZobrazit, float aKryti) : fZobrazit(aZobrazit), fKryti(aKryti) {
        InstalujSrafyVybranychPrvku(this);
    }
    ~tSrafyVybranychTestu() override { InstalujSrafyVybranychPrvku(nullptr); }
    tSrafyVybranychTestu(const tSrafyVybranychTestu&) = delete;
    tSrafyVybranychTestu& operator=(const tSrafyVybranychTestu&) = delete;

    bool SrafyVybranychPrvkuZobrazit() const override { return fZobrazit; }
    float SrafyVybranychPrvkuKryti() const override { return fKryti; }

private:
    bool fZobrazit;
    float fKryti;
};
