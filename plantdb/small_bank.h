#pragma once
// The small bank of a project: copies of the plants a project uses that the
// user's databank does not hold, addressed by references from 20000 on.
#include <memory>
#include <vector>

#include "plantdb/plant_record.h"

class tDrevinyMale {
public:
    static constexpr int kPrvniOdkaz = 20000;

    void Clear() { fList.clear(); }
    int Count() const { return static_cast<int>(fList.size()); }
    void PridejPolozku(const tDrevina& d) { fList.push_back(std::make_unique<tDrevina>(d)); }
    /// 0 <= reference - 20000 < count.
    bool ExistujeDrevina(int reference) const;
    /// Reference of the first copy with that 15-bit identity, -1 when none.
    int Najdi2(uint16_t aZadal, uint16_t aCislo) const;
    /// Copies the entry; a zeroed record when the reference is outside.
    void RMStrom(int reference, tDrevina& d) const;
    /// The entry, nullptr when outside.
    const tDrevina* RMStromP(int reference) const;

private:
    int Pozice(int reference) const { return static_cast<int16_t>(reference - kPrvniOdkaz); }
    std::vector<std::unique_ptr<tDrevina>> fList;
};
