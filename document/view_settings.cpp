/*
 * Resets, copies and streams the records that describe how views are shown. Put writes the current
 * layout, and Get follows the same field order but uses the loaded file's version to leave out or
 * replace what older files lack. Numbers of the 3D views that are not finite fall back to the
 * defaults, while range limits are applied by the setters and by Assign, not by Get. Assign from
 * nullptr leaves the target unchanged.
 */
#include "document/view_settings.h"

#include <algorithm>
#include <cmath>

#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"
#include "core/stream_primitives.h"

namespace {

void WriteBod(tStream& s, const tBod& b) {
    s.WriteDouble(b.xx);
    s.WriteDouble(b.yy);
}

/// A stored number of a camera; one that is not a finite number (a damaged or
/// foreign file) reads as the default, which every drawing can work with.
double CtiKonecne(tStream& s, double aVychozi) {
    const double d = s.ReadDouble();
    return std::isfinite(d) ? d : aVychozi;
}

}  // namespace

// ------------------------------------------------------------ tSadHodnotyObj

void tSadHodnotyObj::Nuluj(bool aJenBarvy) {
    if (!aJenBarvy) Zobrazit = ZobrazitIProNezadanyStupen = false;
    // Each row is a palette index and a line thickness for one grade: grade 3 gets index 9 and
    // thickness 6. Grades that share a colour, such as 2 and 3, differ in thickness.
    constexpr uint8_t kBarvy[kPocet][2] = {{10, 6}, {12, 6}, {9, 4}, {9, 6}, {2, 4},
                                           {2, 6},  {6, 4},  {6, 6}, {14, 4}, {14, 6}};
    for (int i = 0; i < kPocet; ++i) {
        tCaraBgra& c = BarvyCary[size_t(i)];
        c.BarvaBgra = PaletaBgra[kBarvy[i][0]];
        c.Tloustka = kBarvy[i][1];
        c.TypCary = kTypCaryPlna;
        c.TypCaryMeritko = 0;
    }
}

void tSadHodnotyObj::Assign(const tSadHodnotyObj* aSource) {
    if (aSource) *this = *aSource;
}

void tSadHodnotyObj::Put(tStream& s) const {
    s.WriteBool(Zobrazit);
    s.WriteBool(ZobrazitIProNezadanyStupen);
    for (const tCaraBgra& c : BarvyCary) c.Put(s);
}

void tSadHodnotyObj::Get(tStream& s) {
    const uint16_t v = LoadedFileVersion();
    Zobrazit = s.ReadBool();
    // Files before 6223 have no such flag and read as true, although a new object starts with
    // false.
    ZobrazitIProNezadanyStupen = v >= 6223 ? s.ReadBool() : true;
    for (tCaraBgra& c : BarvyCary) {
        c.Get(s);
        // The record's own reading has to finish first; only then is the type overridden, so the
        // stream position is not affected.
        if (v <= 6091) c.TypCary = kTypCaryPlna;
    }
    if (v <= 5086) {
        s.RequireBytes(40);  // a retired block
        // Must be stepped over, or whatever follows this record in the stream would be read from
        // the wrong place.
        s.Skip(40);
    }
}

// ------------------------------------------------------- tParAxonometrie0Obj

void tParAxonometrie0Obj::SetNadhled(double a) {
    fNadhled = std::clamp(a, 0.0, 90.0);
}

void tParAxonometrie0Obj::SetMeritko(double a) {
    fMeritko = std::clamp(a, 10.0, 1000000.0);
}

// Also serves as the constructor's body. The fields have no initialisers of their own, so a new
// field has to be set here or it starts with an indeterminate value.
void tParAxonometrie0Obj::Vynuluj() {
    StredX = StredY = 0;
    Otoceni = 30;
    fNadhled = 30;
    fMeritko = 100;
    RezZapnout = false;
    Rez = {tBod{-10, 0}, tBod{10, 0}};
    RezDelka = 3;
}

// The clamping matters because Get keeps elevation and scale as read: a stored elevation of 95
// survives loading and becomes 90 in the copy.
void tParAxonometrie0Obj::Assign(const tParAxonometrie0Obj* aSource) {
    if (!aSource) return;
    StredX = aSource->StredX;
    StredY = aSource->StredY;
    Otoceni = aSource->Otoceni;
    SetNadhled(aSource->fNadhled);
    SetMeritko(aSource->fMeritko);
    RezZapnout = aSource->RezZapnout;
    Rez = aSource->Rez;
    RezDelka = aSource->RezDelka;
}

// Field order and widths are the file format: five doubles, a bool, two points and a double make
// 40 + 1 + 32 + 8 = 81 bytes. Get has to read in the same order.
void tParAxonometrie0Obj::Put(tStream& s) const {
    s.WriteDouble(StredX);
    s.WriteDouble(StredY);
    s.WriteDouble(Otoceni);
    s.WriteDouble(fNadhled);
    s.WriteDouble(fMeritko);
    s.WriteBool(RezZapnout);
    WriteBod(s, Rez[0]);
    WriteBod(s, Rez[1]);
    s.WriteDouble(RezDelka);
}

void tParAxonometrie0Obj::Get(tStream& s, bool aCeleOkno) {
    const uint16_t v = LoadedFileVersion();
    // A freshly built object supplies the fallback values, so they stay equal to what Vynuluj
    // sets.
    const tParAxonometrie0Obj vychozi;
    StredX = CtiKonecne(s, vychozi.StredX);
    StredY = CtiKonecne(s, vychozi.StredY);
    Otoceni = CtiKonecne(s, vychozi.Otoceni);
    fNadhled = CtiKonecne(s, vychozi.fNadhled);
    fMeritko = CtiKonecne(s, vychozi.fMeritko);
    // The section came to window records later than to the others: at version 328 a saved view
    // reads on, while a window record ends here. The section fields then keep what they held
    // before the call.
    if ((aCeleOkno && v < 330) || v < 326) return;  // no section yet
    RezZapnout = s.ReadBool();
    // The order inside braces is guaranteed left to right, so xx is read before yy; arguments of
    // an ordinary function call would not give that guarantee.
    for (tBod& b : Rez) b = {CtiKonecne(s, 0), CtiKonecne(s, 0)};
    const auto nula = [](double d) { return std::abs(d) <= 0.00001; };
    // A line with both ends at the origin has no direction, so the default from -10 to 10 replaces
    // it. Coordinates that are not finite were read as 0 above, so a wholly damaged line ends up
    // here too.
    if (nula(Rez[0].xx) && nula(Rez[0].yy) && nula(Rez[1].xx) && nula(Rez[1].yy)) Rez = vychozi.Rez;
    RezDelka = CtiKonecne(s, vychozi.RezDelka);
}

// ------------------------------------------------------------------ tMlhaObj

void tMlhaObj::Vynuluj() {
    Zapnuta = false;
    Hustota = 5;
    BarvaBgra = PaletaBgra[244];
}

void tMlhaObj::Assign(const tMlhaObj* aSource) {
    if (aSource) *this = *aSource;
}

void tMlhaObj::Put(tStream& s) const {
    s.WriteBool(Zapnuta);
    s.WriteInt32(Hustota);
    s.WriteUInt32(BarvaBgra);
}

void tMlhaObj::Get(tStream& s) {
    Zapnuta = s.ReadBool();
    Hustota = s.ReadInt32();
    BarvaBgra = ReadLoadedFileColour(s, 5096);
}

// ------------------------------------------------------------ tFotografieObj

void tFotografieObj::Vynuluj() {
    Zapnuta = false;
    Soubor.clear();
    ZornyUhel = 54.5;
}

void tFotografieObj::Assign(const tFotografieObj* aSource) {
    if (aSource) *this = *aSource;
}

void tFotografieObj::Put(tStream& s) const {
    s.WriteBool(Zapnuta);
    WriteStringToStream(s, Soubor);
    s.WriteDouble(ZornyUhel);
}

void tFotografieObj::Get(tStream& s) {
    Zapnuta = s.ReadBool();
    Soubor = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    // The fallback comes from a temporary default object, 54.5 degrees.
    ZornyUhel = CtiKonecne(s, tFotografieObj().ZornyUhel);
}

// ------------------------------------------------------- tParPerspektiva0Obj

void tParPerspektiva0Obj::SetHorizont(double a) {
    fHorizont = std::clamp(a, 10.0, 90.0);
}

void tParPerspektiva0Obj::SetZornyUhel(double a) {
    fZornyUhel = std::clamp(a, 15.0, 120.0);
}

void tParPerspektiva0Obj::SetSklonPohledu(double a) {
    fSklonPohledu = std::clamp(a, -90.0, 90.0);
}

// As in the other view records, this is all the constructor does, so every plain field needs its
// value here. The fog and photo objects are reset along with the view.
void tParPerspektiva0Obj::Vynuluj() {
    StredX = StredY = 0;
    StredZ = 1.8;
    VyskaDleTerenu = true;
    Otoceni = 0;
    fSklonPohledu = 0;
    fHorizont = 50;
    fZornyUhel = 60;
    Rezim = 0;
    MlhaObj.Vynuluj();
    Fotografie.Vynuluj();
}

void tParPerspektiva0Obj::Assign(const tParPerspektiva0Obj* aSource) {
    if (!aSource) return;
    Vynuluj();
    StredX = aSource->StredX;
    StredY = aSource->StredY;
    StredZ = aSource->StredZ;
    VyskaDleTerenu = aSource->VyskaDleTerenu;
    Otoceni = aSource->Otoceni;
    SetSklonPohledu(aSource->fSklonPohledu);
    SetHorizont(aSource->fHorizont);
    SetZornyUhel(aSource->fZornyUhel);
    MlhaObj.Assign(&aSource->MlhaObj);
    Rezim = aSource->Rezim;
    Fotografie.Assign(&aSource->Fotografie);
}

// The fog sits between the angles and the mode byte, and the photo comes last; Get relies on this
// order.
void tParPerspektiva0Obj::Put(tStream& s) const {
    s.WriteDouble(StredX);
    s.WriteDouble(StredY);
    s.WriteDouble(StredZ);
    s.WriteBool(VyskaDleTerenu);
    s.WriteDouble(Otoceni);
    s.WriteDouble(fSklonPohledu);
    s.WriteDouble(fHorizont);
    s.WriteDouble(fZornyUhel);
    MlhaObj.Put(s);
    s.WriteByte(Rezim);
    Fotografie.Put(s);
}

void tParPerspektiva0Obj::Get(tStream& s, bool aCeleOkno) {
    const uint16_t v = LoadedFileVersion();
    const tParPerspektiva0Obj vychozi;
    StredX = CtiKonecne(s, vychozi.StredX);
    StredY = CtiKonecne(s, vychozi.StredY);
    StredZ = CtiKonecne(s, vychozi.StredZ);
    // Files before 3343 do not hold the flag. They get false, not the default true, so their eye
    // height is not taken as measured above the terrain.
    VyskaDleTerenu = v >= 3343 ? s.ReadBool() : false;
    Otoceni = CtiKonecne(s, vychozi.Otoceni);
    fSklonPohledu = CtiKonecne(s, vychozi.fSklonPohledu);
    fHorizont = CtiKonecne(s, vychozi.fHorizont);
    fZornyUhel = CtiKonecne(s, vychozi.fZornyUhel);
    // Records other than whole windows contain the fog at any version, window records only from
    // 330. A window record of version 329 therefore ends after the angles, and fog, mode and photo
    // keep their earlier values.
    if (!aCeleOkno || v >= 330) MlhaObj.Get(s);
    if (v >= 330) {
        Rezim = s.ReadByte();
        Fotografie.Get(s);
    }
}

// ------------------------------------------------------------ tProjektSlozky

void tProjektSlozky::Init() {
    SlozkaExportPdf.clear();
    SlozkaNacistFotografieKPrvku.clear();
}

void tProjektSlozky::Assign(const tProjektSlozky* aSource) {
    if (aSource) *this = *aSource;
}

void tProjektSlozky::Put(tStream& s) const {
    WriteStringToStream(s, SlozkaExportPdf);
    WriteStringToStream(s, SlozkaNacistFotografieKPrvku);
}

void tProjektSlozky::Get(tStream& s) {
    SlozkaExportPdf = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    // Up to version 6177 the record ends after the first folder, and the second keeps the value it
    // had before the call.
    if (LoadedFileVersion() > 6177)
        SlozkaNacistFotografieKPrvku = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
}
