/*
 * Translates command codes into the display fields of a terrain. One table of member pointers
 * serves both the test whether a code is a display switch and the switching itself, so a new
 * switch needs just a new row. Two more codes stand outside the table and set Teren3D in the
 * project's drawing.
 */
#include "planview/terrain_display_commands.h"

#include "document/project.h"
#include "planview/command_codes.h"
#include "planview/view.h"
#include "terrain/terrain_model.h"

tTeren* TerenZobrazeniOkna(tPohled& aOkno) {
    // The casts give nullptr when the object is not a tTeren, which callers treat like a missing
    // terrain.
    if (aOkno.TypOkna() == tTypOkna::toTeren) return dynamic_cast<tTeren*>(aOkno.TerenOkna());
    tProjekt* d = aOkno.Projekt ? aOkno.Projekt->Dokument() : nullptr;
    return d ? dynamic_cast<tTeren*>(d->AktivniTeren()) : nullptr;
}

tTerenZobrazit* SadaZobrazeniOkna(tPohled& aOkno) {
    tTeren* t = TerenZobrazeniOkna(aOkno);
    if (!t) return nullptr;
    // The result points into the terrain, so it must not be kept longer than the terrain lives.
    return aOkno.TypOkna() == tTypOkna::toTeren ? &t->Zobrazit2D : &t->Zobrazit3D;
}

namespace {

// A pair of codes, the field they write and the picture part handed to the redraw.
struct tPrepinac {
    uint32_t Vypnout, Zapnout;
    bool tTerenZobrazit::*Pole;
    tCastiObrazu Od;
};

// The codes have gaps (1064 and 1065 have no row), so rows are found by comparing codes and not by
// an offset.
const tPrepinac kPrepinace[] = {
    {1056, 1057, &tTerenZobrazit::ZobrazitPrvkyVykresu, tCastiObrazu::coPrvkyPodTerenem},
    {1058, 1059, &tTerenZobrazit::ZobrazitBody, tCastiObrazu::coPrvkyNevybrane},
    {1060, 1061, &tTerenZobrazit::ZobrazitUsecky, tCastiObrazu::coPrvkyNevybrane},
    {1062, 1063, &tTerenZobrazit::ZobrazitPricky, tCastiObrazu::coPrvkyNevybrane},
    {1066, 1067, &tTerenZobrazit::ZobrazitPrechody, tCastiObrazu::coPrvkyNevybrane},
    {1068, 1069, &tTerenZobrazit::ZobrazitMrizku, tCastiObrazu::coPrvkyNevybrane},
    {1070, 1071, &tTerenZobrazit::ZobrazitVrstevnice, tCastiObrazu::coPrvkyNevybrane},
    {1111, 1112, &tTerenZobrazit::ZobrazitVykopy, tCastiObrazu::coPrvkyNevybrane},
    {1143, 1144, &tTerenZobrazit::ZobrazitVyskuBodu, tCastiObrazu::coPrvkyNevybrane},
    {1145, 1146, &tTerenZobrazit::ZobrazitPoznamkuBodu, tCastiObrazu::coPrvkyNevybrane},
};

}  // namespace

bool JePrepinacZobrazeniTerenu(uint32_t aKod) {
    if (aKod == kPrikazTerenVPudorysu || aKod == kPrikazTerenVe3D) return true;
    for (const tPrepinac& p : kPrepinace)
        if (aKod == p.Vypnout || aKod == p.Zapnout) return true;
    return false;
}

void PrepniZobrazeniTerenu(tPrikazVOkne& c) {
    if (c.Kod == kPrikazTerenVPudorysu || c.Kod == kPrikazTerenVe3D) {
        tProjekt* d = c.Okno.Projekt ? c.Okno.Projekt->Dokument() : nullptr;
        if (!d) return;
        d->Vykres.Teren3D = c.Kod == kPrikazTerenVe3D;
        c.Okno.VyvolejPrekresleni(tCastiObrazu::coPozadi);
        return;
    }
    tTerenZobrazit* z = SadaZobrazeniOkna(c.Okno);
    if (!z) return;
    for (const tPrepinac& p : kPrepinace) {
        if (c.Kod != p.Vypnout && c.Kod != p.Zapnout) continue;
        const bool zapnout = c.Kod == p.Zapnout;
        z->*p.Pole = zapnout;
        // the transitions and the cut and fill exclude each other
        if (zapnout && p.Pole == &tTerenZobrazit::ZobrazitPrechody) z->ZobrazitVykopy = false;
        // Code 1112 sets ZobrazitVykopy and clears ZobrazitPrechody; code 1111 clears only its own
        // field, so both can be off at once.
        if (zapnout && p.Pole == &tTerenZobrazit::ZobrazitVykopy) z->ZobrazitPrechody = false;
        c.Okno.VyvolejPrekresleni(p.Od);
        return;
    }
}
