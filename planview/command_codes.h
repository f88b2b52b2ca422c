#pragma once
// The command codes that the main window, the view's keys and some dialogs
// send to the active view window, and the table that routes them: for each
// code the window kinds it serves and the operation it runs. The main
// window and the view share this one table.
#include <cstdint>

#include "document/view_settings.h"

/// Codes named in the program's own code.
inline constexpr uint32_t kPrikazVlastnosti = 1008;
inline constexpr uint32_t kPrikazDeselect = 1027;
inline constexpr uint32_t kPrvniVlozeni = 1999;
inline constexpr uint32_t kPosledniVlozeni = 2100;

/// Window kinds as a set (P plan, L print layout, T terrain, A axonometry, S perspective).
enum tOknaPrikazu : uint8_t {
    kP = 1, kL = 2, kT = 4, kA = 8, kS = 16, k2D = kP | kL | kT, kVse = k2D | kA | kS
};
uint8_t OknoJakoMnozina(tTypOkna aTyp);

/// One row of the command table.
struct tPrikazTabulky {
    uint32_t Kod;
    uint8_t Okna;
    /// The operation's name (what the code runs).
    const char* Operace;
};

/// The row of a general, editing or terrain code; nullptr for a code not in the table.
const tPrikazTabulky* NajdiPrikaz(uint32_t aKod);
/// Every row, ascending by code.
const tPrikazTabulky* PrikazyTabulky(int& aPocet);

/// Where an insertion code may create its element.
enum class tVlozeniOkna : uint8_t { PudorysARozvrzeni, Pudorys, Rozvrzeni };
struct tVlozeniTabulky {
    uint32_t Kod;
    uint16_t KodTypu;
    tVlozeniOkna Okna;
};
/// The element type code an insertion code creates in a window kind; 0 when none.
uint16_t KodTypuProVlozeni(uint32_t aKod, tTypOkna aTyp);
const tVlozeniTabulky* VlozeniTabulky(int& aPocet);
