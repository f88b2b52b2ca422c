#pragma once
// The record editor's choices of a woody plant's kind, habit and range
// ("Jehličnan/Listnáč/Jiná rostlina", "Strom/Keř/Popínavá", "základní/běžný/
// vzácný"): which button a stored code shows, and the code a button stores.
// A code that no button names shows on the nearest button and is stored
// back unchanged while that button stays chosen, so opening and confirming a
// record never alters its data. Also the number a new record gets.
#include <cstdint>

class tDreviny;

/// Button of Typ: 0 "Jehličnan", 1 "Listnáč", 2 "Jiná rostlina".
int TlacitkoTypu(uint8_t aTyp);
uint8_t KodTypu(int aTlacitko, uint8_t aPuvodni);
/// Button of Vzrust: 0 "Strom", 1 "Keř", 2 "Popínavá".
int TlacitkoVzrustu(uint8_t aVzrust);
uint8_t KodVzrustu(int aTlacitko, uint8_t aPuvodni);
/// Item of Sortiment: 0 "základní" (code 1), 1 "běžný" (2), 2 "vzácný" (4).
int PolozkaSortimentu(uint8_t aSortiment);
uint8_t KodSortimentu(int aPolozka, uint8_t aPuvodni);

/// A record number that no record of the bank holds and that the repair of
/// duplicate numbers will not hand out: one above the highest number, or,
/// when that leaves the 15 bits, the lowest number no record holds.
uint16_t VolneCisloRostliny(const tDreviny& aBanka);
