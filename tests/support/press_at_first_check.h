#pragma once
// An interruption of a drawing job whose every check ends a slice and whose
// first hand-over to the event loop brings a key press: the drawing must stop
// at the first check it reaches.
#include <cstdint>

#include "canvas/drawing_interruption.h"

struct tStiskPriPrvniKontrole {
    tPreruseniKresleni Preruseni;
    int64_t Ms = 0;
    tStiskPriPrvniKontrole() {
        Preruseni.Hodiny = [this] { return Ms += 100; };
        Preruseni.Odevzdej = [this] { Preruseni.PoznamenejVstup(); };
        Preruseni.ZacniUlohu();
    }
    tStiskPriPrvniKontrole(const tStiskPriPrvniKontrole&) = delete;
    tStiskPriPrvniKontrole& operator=(const tStiskPriPrvniKontrole&) = delete;
};
