/*
 * Sets, merges, applies and stores line styles. The "mixed" codes link the methods: Kombinuj
 * writes them where styles differ and NastavPodleVzoru skips them, so a merged style can be
 * applied to several elements without touching the values they disagree on.
 */
#include "document/line_style.h"

#include <cmath>

#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"
#include "core/stream_primitives.h"

double DivideBySqrtOfPercent(double a, double b) {
    // For example, a = 10 and b = 400 give 10 / 2 = 5. The test keeps zero and negative
    // percentages out of the root and the division.
    return b > 0 ? a / std::sqrt(b / 100.0) : a;
}

void tCaraBgra::Init() {
    Tloustka = kTloustkaVlasova;
    BarvaBgra = kBarvaCerna;
    TypCary = kTypCaryPlna;
    TypCaryMeritko = 1.0f;
}

void tCaraBgra::Init_BarvaBgra(TAlphaColor aBarva) {
    BarvaBgra = aBarva;
    Tloustka = kTloustkaNevim;
    TypCary = kTypCaryNevim;
    TypCaryMeritko = 0;
}

void tCaraBgra::Init_Nevim() {
    Init_BarvaBgra(kBarvaNevim);
}

void tCaraBgra::Kombinuj(const tCaraBgra& aJina) {
    // A field once mixed stays mixed, whatever is merged next. Start from the first element's
    // style, because merging into Init_Nevim could yield nothing but mixed codes.
    if (BarvaBgra != aJina.BarvaBgra) BarvaBgra = kBarvaNevim;
    if (Tloustka != aJina.Tloustka) Tloustka = kTloustkaNevim;
    if (TypCary != aJina.TypCary) TypCary = kTypCaryNevim;
    if (TypCaryMeritko != aJina.TypCaryMeritko) TypCaryMeritko = 0;
}

void tCaraBgra::NastavPodleVzoru(const tCaraBgra& aVzor) {
    if (aVzor.BarvaBgra != kBarvaNevim) BarvaBgra = aVzor.BarvaBgra;
    if (aVzor.Tloustka != kTloustkaNevim) Tloustka = aVzor.Tloustka;
    if (aVzor.TypCary != kTypCaryNevim) TypCary = aVzor.TypCary;
    if (aVzor.TypCaryMeritko > 0) TypCaryMeritko = aVzor.TypCaryMeritko;
}

void tCaraBgra::NastavIndexBarvy(uint8_t aIndex) {
    if (aIndex == 254)
        BarvaBgra = kBarvaVrstvy;
    else if (aIndex == 253)
        BarvaBgra = kBarvaKategorie;
    else
        BarvaBgra = PaletaBgra[aIndex];
}

void tCaraBgra::Put(tStream& s) const {
    s.WriteByte(Tloustka);
    s.WriteUInt32(BarvaBgra);
    s.WriteInt32(TypCary);
    s.WriteSingle(TypCaryMeritko);
}

void tCaraBgra::Get(tStream& s) {
    const uint16_t verze = LoadedFileVersion();
    // From this version on the record has a fixed size, 1 + 4 + 4 + 4 bytes in the order Put
    // writes them.
    if (verze >= 6090) {
        CtiPevnaPole(s, kVelikostVSouboru, [this](auto& r) { CtiSoucasnyTvar(r); });
        return;
    }
    // older files: no line type; the oldest a palette byte for the colour
    Tloustka = s.ReadByte();
    BarvaBgra = verze >= 5089 ? s.ReadUInt32() : ReadPaletteColorFromStream(s);
}
