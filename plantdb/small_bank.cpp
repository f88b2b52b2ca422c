/*
 * Finds a project's plant copies by reference, which is the list position plus kPrvniOdkaz, so
 * 20003 is the fourth copy.
 */
#include "plantdb/small_bank.h"

bool tDrevinyMale::ExistujeDrevina(int reference) const {
    const int p = reference - kPrvniOdkaz;
    return p >= 0 && p < Count();
}

int tDrevinyMale::Najdi2(uint16_t aZadal, uint16_t aCislo) const {
    for (int i = 0; i < Count(); ++i) {
        const tDrevina& d = *fList[i];
        // Only the low 15 bits take part, so a stored 0x8005 matches a wanted 5.
        if ((d.Cislo & 0x7FFF) == (aCislo & 0x7FFF) && (d.Zadal & 0x7FFF) == (aZadal & 0x7FFF))
            return kPrvniOdkaz + i;
    }
    return -1;
}

void tDrevinyMale::RMStrom(int reference, tDrevina& d) const {
    if (const tDrevina* p = RMStromP(reference))
        d = *p;
    else
        d = tDrevina();
}

const tDrevina* tDrevinyMale::RMStromP(int reference) const {
    const int p = Pozice(reference);
    return (p >= 0 && p < Count()) ? fList[p].get() : nullptr;
}
