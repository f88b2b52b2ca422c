#pragma once
// What the plan symbols ask of the program around them: the folder that
// holds the pictures of picture symbols, and the filling of an area by a
// hatching. The start-up fills this record (the symbols folder is the folder
// "Znacky" of the data folder); a bare model and a test keep the defaults:
// no folder, so no picture is found, and nothing is filled.
#include <QString>
#include <cstdint>

#include "core/shared_types.h"

class tPlatno;
class tObjektQv;
class tSrafovaniVPudoryseObj;

struct tSluzbyZnacek {
    /// The folder of the symbols' pictures, without a trailing separator.
    QString SlozkaZnacek;
    /// Fills a closed polygon (plan coordinates) with the hatching on the
    /// target's canvas, for the given owner element (none for symbols).
    void (*VysrafujZadanouOblast)(tSrafovaniVPudoryseObj& aSrafovani, tPlatno& Kde, const tVectorD2* aBody,
                                  int32_t aPocet, tObjektQv* aVlastnik) = nullptr;
};

/// The program-wide record.
tSluzbyZnacek& SluzbyZnacek();
