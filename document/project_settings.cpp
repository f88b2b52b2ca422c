/*
 * Moves small option records of a project between memory and a tStream, and holds the arithmetic
 * that goes with them: grid matrices, rounding of counts and zone widths. Each Put writes one
 * fixed layout without names or tags, and its Get relies on the same order, so a field added to
 * one has to be added to the other at the same place. Several readers ask LoadedFileVersion()
 * which fields the bytes contain, so that code must be known before they run. Enum bytes and the
 * grid's coordinates are checked while reading, so later code does not meet values outside their
 * range.
 */
#include "document/project_settings.h"

#include <cmath>

#include "core/file_version.h"
#include "core/palette.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/line_style.h"

namespace {

// Grid colours of files before this code are palette bytes.
constexpr uint16_t kRastrBarvyBgra = 5082;

// The bit layout is spelled out because std::bitset defines none for its own memory. Member i goes
// to byte i / 8, lowest bit first: 10 becomes bit 2 of byte 1, which adds 4 to that byte.
void WriteSet(tStream& s, const std::bitset<256>& set) {
    uint8_t bytes[32] = {};
    for (int i = 0; i < 256; ++i)
        if (set[size_t(i)]) bytes[i / 8] |= uint8_t(1u << (i % 8));
    s.Write(bytes, sizeof bytes);
}

// Undoes WriteSet and always consumes 32 bytes, even for an empty set; a 4 in byte 1 gives member
// 10 back.
std::bitset<256> ReadSet(tStream& s) {
    uint8_t bytes[32];
    s.Read(bytes, sizeof bytes);
    std::bitset<256> set;
    for (int i = 0; i < 256; ++i) set[size_t(i)] = (bytes[i / 8] >> (i % 8)) & 1u;
    return set;
}

}  // namespace

// ----------------------------------------------------------------- tRastrObj

void tRastrObj::Nuluj() {
    // The constructor relies on this for the members without an initialiser in the class, so a new
    // member of that kind has to be set here too.
    Odlisit = 2;
    Prichyt = true;
    TiskPrumerTecek = 300;
    TiskPrumerTecek2 = 500;
    TiskTloustkaCaryMikron = 100;
    TiskTloustkaCary2Mikron = 180;
    BarvaBgra = PaletaBgra[239];
    Barva2Bgra = kBarvaCerna;
    TiskBarvaBgra = kBarvaCerna;
    TiskBarva2Bgra = kBarvaCerna;
    ZobrazitVPopredi = false;
    Kryti = 1.0f;
}

// A null source leaves the record as it is.
void tRastrObj::Assign(const tRastrObj* aSource) {
    if (aSource && aSource != this) *this = *aSource;
}

// Writes the newest layout only; the version branches exist in Get alone.
void tRastrObj::Put(tStream& s) const {
    s.WriteByte(Zobr);
    s.WriteBool(Prichyt);
    s.WriteDouble(Velikost);
    s.WriteUInt32(BarvaBgra);
    s.WriteUInt32(Barva2Bgra);
    s.WriteByte(Odlisit);
    s.WriteDouble(PlusX);
    s.WriteDouble(PlusY);
    s.WriteBool(OdlisitVelikosti);
    s.WriteUInt32(TiskBarvaBgra);
    s.WriteUInt32(TiskBarva2Bgra);
    s.WriteInt16(TiskPrumerTecek);
    s.WriteInt16(TiskPrumerTecek2);
    s.WriteInt16(TiskTloustkaCaryMikron);
    s.WriteInt16(TiskTloustkaCary2Mikron);
    s.WriteDouble(OtoceniStupne);
    s.WriteBool(ZobrazitVPopredi);
    s.WriteSingle(Kryti);
}

void tRastrObj::Get(tStream& s) {
    const uint16_t v = LoadedFileVersion();
    Zobr = s.ReadByte();
    Prichyt = s.ReadBool();
    // A step, origin or turn that is not a number (or is off every plan)
    // leaves the grid off, at the origin, unturned.
    Velikost = FiniteOr(s.ReadDouble(), 0, kNejvetsiSouradnice);
    // The helper gets the code at which the colour format changed, because the number of bytes to
    // consume depends on it.
    BarvaBgra = ReadLoadedFileColour(s, kRastrBarvyBgra);
    Barva2Bgra = ReadLoadedFileColour(s, kRastrBarvyBgra);
    // Without this skip, Odlisit and everything after it would be read two bytes too early in such
    // files.
    if (v < 6088) s.Skip(2);  // a retired field
    Odlisit = s.ReadByte();
    PlusX = FiniteOr(s.ReadDouble(), 0, kNejvetsiSouradnice);
    PlusY = FiniteOr(s.ReadDouble(), 0, kNejvetsiSouradnice);
    // Each test both chooses a field and keeps the stream in step. With version 5000, the emphasis
    // flag, print colours, dot diameters and rotation are read, while the line widths, foreground
    // flag and opacity are not in the file and keep their values.
    if (v > 277) OdlisitVelikosti = s.ReadBool();
    if (v > 329) {
        TiskBarvaBgra = ReadLoadedFileColour(s, kRastrBarvyBgra);
        TiskBarva2Bgra = ReadLoadedFileColour(s, kRastrBarvyBgra);
        TiskPrumerTecek = s.ReadInt16();
        TiskPrumerTecek2 = s.ReadInt16();
        if (v > 6087) {
            TiskTloustkaCaryMikron = s.ReadInt16();
            TiskTloustkaCary2Mikron = s.ReadInt16();
        }
    }
    if (v > 4500) OtoceniStupne = FiniteOr(s.ReadDouble(), 0, 1e6);
    if (v > 6076) {
        ZobrazitVPopredi = s.ReadBool();
        Kryti = s.ReadSingle();
    }
}

void tRastrObj::PripravMaticiRastr2Projekt(TMatrix4f& M) const {
    const double a = OtoceniStupne * M_PI / 180.0;
    // With row vectors the left factor acts first, so the point is turned and then shifted. Grid
    // point (0, 0) with origin (10, 5) therefore lands on (10, 5) at any rotation; with the
    // factors swapped, the shift itself would be turned.
    M = Matrix4fMultiply(Matrix4fRotationZ(float(std::sin(a)), float(std::cos(a))),
                         Matrix4fTranslation(TVector3f{float(PlusX), float(PlusY), 0}));
}

void tRastrObj::PripravMaticiProjekt2Rastr(TMatrix4f& M) const {
    PripravMaticiRastr2Projekt(M);
    // A rotation followed by a shift has determinant 1, so an inverse exists for every finite
    // origin and angle.
    Matrix4fInvert(M);
}

// Builds the forward matrix once and inverts a copy of it. The two arguments must be different
// objects, or the inversion would overwrite the forward matrix.
void tRastrObj::PripravMatice(TMatrix4f& Rastr2Projekt, TMatrix4f& Projekt2Rastr) const {
    PripravMaticiRastr2Projekt(Rastr2Projekt);
    Projekt2Rastr = Rastr2Projekt;
    Matrix4fInvert(Projekt2Rastr);
}

// --------------------------------------------------------------- tRezimBarev

void tRezimBarev::Assign(const tRezimBarev* aSource) {
    if (aSource) *this = *aSource;
}

void tRezimBarev::Put(tStream& s) const {
    s.WriteByte(uint8_t(Rezim));
    s.WriteByte(Min);
    s.WriteByte(Max);
}

void tRezimBarev::Get(tStream& s) {
    // The second argument is the last valid value, the third the one taken for a byte beyond it.
    Rezim = EnumFromByte(s.ReadByte(), tRezimBarev0::trbBila, tRezimBarev0::trbStandardni);
    Min = s.ReadByte();
    Max = s.ReadByte();
}

// ---------------------------------------------------- tZaokrouhlovaniRostlin

tZaokrouhlovaniRostlin::tZaokrouhlovaniRostlin() {
    // The third entry keeps threshold 0, which Zaokrouhli treats as unused. These defaults have no
    // effect until Zaokrouhlovat is switched on.
    Nastaveni[0] = {50, {tSmerZaokrouhlovani::szNahoru, 5 * 10000}};
    Nastaveni[1] = {200, {tSmerZaokrouhlovani::szNahoru, 10 * 10000}};
}

void tZaokrouhlovaniRostlin::Assign(const tZaokrouhlovaniRostlin* aSource) {
    if (aSource) *this = *aSource;
}

void tZaokrouhlovaniRostlin::Put(tStream& s) const {
    s.WriteBool(Zaokrouhlovat);
    s.WriteInt32(kPocet);
    for (const tPolozka& p : Nastaveni) {
        s.WriteDouble(p.HodnotaOd);
        p.Zaokrouhlovani.Put(s);
    }
}

void tZaokrouhlovaniRostlin::Get(tStream& s) {
    // Clearing first means that a file with fewer than three entries leaves the others unused
    // instead of keeping the constructor's thresholds.
    Nastaveni = {};
    Zaokrouhlovat = s.ReadBool();
    const int32_t n = s.ReadCount(kVelikostPolozky);
    for (int32_t i = 0; i < n; ++i) {
        tPolozka p;
        p.HodnotaOd = s.ReadDouble();
        p.Zaokrouhlovani.Get(s);
        // Surplus entries are still read in full, so that the stream ends up behind the list.
        if (i < kPocet) Nastaveni[size_t(i)] = p;
    }
}

bool tZaokrouhlovaniRostlin::JeStejny(const tZaokrouhlovaniRostlin& aSource) const {
    // The entries are compared even when rounding is off in both records, so two switched-off
    // records can still differ.
    if (Zaokrouhlovat != aSource.Zaokrouhlovat) return false;
    for (int i = 0; i < kPocet; ++i) {
        const tPolozka& a = Nastaveni[size_t(i)];
        const tPolozka& b = aSource.Nastaveni[size_t(i)];
        if (!(a.HodnotaOd == b.HodnotaOd) || !(a.Zaokrouhlovani == b.Zaokrouhlovani)) return false;
    }
    return true;
}

double tZaokrouhlovaniRostlin::Zaokrouhli(double aCislo) const {
    if (!Zaokrouhlovat) return aCislo;
    const tPolozka* vybrana = nullptr;
    // The entries need no particular order, and of two equal thresholds the earlier wins. With the
    // default thresholds 50 and 200, 120 takes the first entry, 250 the second, and 30 none. A NaN
    // fails every comparison and comes back unchanged.
    for (const tPolozka& p : Nastaveni)
        if (aCislo >= p.HodnotaOd && p.HodnotaOd > 0 && (!vybrana || p.HodnotaOd > vybrana->HodnotaOd))
            vybrana = &p;
    return vybrana ? RoundToStepSetting(aCislo, vybrana->Zaokrouhlovani) : aCislo;
}

// ------------------------------------------------------------ tOchrannaPasma

void tOchrannaPasma::Assign(const tOchrannaPasma* aSource) {
    if (aSource) *this = *aSource;
}

void tOchrannaPasma::Put(tStream& s) const {
    s.WriteInt32(kPocet);
    for (double d : SirkyPasem) s.WriteDouble(d);
    s.WriteBool(ZobrazitOchrannaPasma);
}

void tOchrannaPasma::Get(tStream& s) {
    const int32_t n = s.ReadCount(8);
    // Nothing is cleared beforehand, so with fewer than seven stored widths the remaining kinds
    // keep the values they had.
    for (int32_t i = 0; i < n; ++i) {
        const double d = s.ReadDouble();
        if (i < kPocet) SirkyPasem[size_t(i)] = d;
    }
    ZobrazitOchrannaPasma = s.ReadBool();
}

bool tOchrannaPasma::JeStejny(const tOchrannaPasma* aSource) const {
    return aSource && SirkyPasem == aSource->SirkyPasem && ZobrazitOchrannaPasma == aSource->ZobrazitOchrannaPasma;
}

double tOchrannaPasma::DejSirkuPasma(int aTyp) const {
    // Kinds count from 1 and the array from 0: kind 7 is element 6.
    return aTyp >= 1 && aTyp <= kPocet ? SirkyPasem[size_t(aTyp - 1)] : 1.0;
}

double tOchrannaPasma::DejNejsirsiPasmo() const {
    double pasmo = 0;
    // The order of arguments matters: std::max keeps its first one when the comparison fails, so a
    // NaN width is passed over. Starting from 0 also keeps the result from being negative.
    for (int k = 1; k <= kPocet; ++k) pasmo = std::max(pasmo, DejSirkuPasma(k));
    return std::isfinite(pasmo) ? std::min(pasmo, 1e6) : 1e6;
}

void tOchrannaPasma::NastavSirkuPasma(int aTyp, double aHodnota) {
    if (aTyp >= 1 && aTyp <= kPocet) SirkyPasem[size_t(aTyp - 1)] = aHodnota;
}

// --------------------------------------------------- tInventarizaceNastaveni

void tInventarizaceNastaveni::NulujNastaveni() {
    VcetneNoveVysadby = false;
    Razeni = 0;
}

void tInventarizaceNastaveni::Put(tStream& s) const {
    s.WriteBool(VcetneNoveVysadby);
    s.WriteInt32(Razeni);
}

void tInventarizaceNastaveni::Get(tStream& s) {
    VcetneNoveVysadby = s.ReadBool();
    // Version 5235 itself still lacks the field; reading it there would eat into the data of the
    // next record.
    if (LoadedFileVersion() > 5235) Razeni = s.ReadInt32();
}

// -------------------------------------------- tPodkladyProRozpocet_Nastaveni

void tPodkladyProRozpocet_Nastaveni::Assign(const tPodkladyProRozpocet_Nastaveni& aSource) {
    *this = aSource;
}

void tPodkladyProRozpocet_Nastaveni::Put(tStream& s) const {
    // The order in the braces is the order in the file. Nazev has to stay last, as older files end
    // the row of flags before it.
    for (bool b : {JenViditelne, PorizNaklady, Ztratne, CenikoveVelikosti, Cisla, Cesky, Cenik, Hmotnosti, Nazev})
        s.WriteBool(b);
    s.WriteInt32(Razeni);
    s.WriteBool(RaditSkupiny);
}

void tPodkladyProRozpocet_Nastaveni::Get(tStream& s) {
    for (bool* b : {&JenViditelne, &PorizNaklady, &Ztratne, &CenikoveVelikosti, &Cisla, &Cesky, &Cenik, &Hmotnosti})
        *b = s.ReadBool();
    // Read apart from the loop because files up to version 4112 go straight on to Razeni.
    if (LoadedFileVersion() > 4112) Nazev = s.ReadBool();
    Razeni = s.ReadInt32();
    RaditSkupiny = s.ReadBool();
}

// ------------------------------------------------- tPrehledKveteni_Nastaveni

void tPrehledKveteni_Nastaveni::Nuluj() {
    // Also serves as the constructor's initialisation; none of these members has an initialiser of
    // its own.
    Zpracovat = tZpracovat::zVsechnyVProjektu;
    UvadetCislo = UvadetVysku = UvadetStanovistniOkruhy = ZahrnoutDreviny = ZahrnoutKvetiny = true;
    Razeni = tRazeni::rPodleAbecedy;
    BarvaTabulkyBgra = 0xFFD0D0D0u;
    BarvaOhraniceniBgra = kBarvaCerna;
    ZnakKveteni = QStringLiteral("X");
}

void tPrehledKveteni_Nastaveni::Assign(const tPrehledKveteni_Nastaveni* aSource) {
    if (aSource) *this = *aSource;
}

void tPrehledKveteni_Nastaveni::Put(tStream& s) const {
    s.WriteByte(uint8_t(Zpracovat));
    for (bool b : {UvadetCislo, UvadetVysku, UvadetStanovistniOkruhy, ZahrnoutDreviny, ZahrnoutKvetiny})
        s.WriteBool(b);
    s.WriteByte(uint8_t(Razeni));
    s.WriteUInt32(BarvaTabulkyBgra);
    s.WriteUInt32(BarvaOhraniceniBgra);
    WriteStringToStream(s, ZnakKveteni);
}

void tPrehledKveteni_Nastaveni::Get(tStream& s) {
    Zpracovat = EnumFromByte(s.ReadByte(), tZpracovat::zVsechnyVProjektu, tZpracovat::zVsechnyVProjektu);
    for (bool* b : {&UvadetCislo, &UvadetVysku, &UvadetStanovistniOkruhy, &ZahrnoutDreviny, &ZahrnoutKvetiny})
        *b = s.ReadBool();
    Razeni = EnumFromByte(s.ReadByte(), tRazeni::rPodlePocatku, tRazeni::rPodleAbecedy);
    BarvaTabulkyBgra = s.ReadUInt32();
    BarvaOhraniceniBgra = s.ReadUInt32();
    // The string form is fixed here, unlike the names in tRostlinyFiltr::Get, which go through the
    // loaded-file reader.
    ZnakKveteni = ReadStringFromStream(s, false);
}

// ---------------------------------------------------- tSeznamPrvku_Nastaveni

void tSeznamPrvku_Nastaveni::Nuluj() {
    Zpracovat = tZpracovat::szVsechnyVProjektu;
    Razeni = tRazeni::srPodleAbecedy;
}

void tSeznamPrvku_Nastaveni::Assign(const tSeznamPrvku_Nastaveni* aSource) {
    if (aSource) *this = *aSource;
}

void tSeznamPrvku_Nastaveni::Put(tStream& s) const {
    s.WriteByte(uint8_t(Zpracovat));
    s.WriteByte(uint8_t(Razeni));
}

void tSeznamPrvku_Nastaveni::Get(tStream& s) {
    Zpracovat = EnumFromByte(s.ReadByte(), tZpracovat::szVsechnyVProjektu, tZpracovat::szVsechnyVProjektu);
    // The last valid sort byte is 1, so a 2 gives sorting by alphabet.
    Razeni = EnumFromByte(s.ReadByte(), tRazeni::srPodleSouradnic, tRazeni::srPodleAbecedy);
}

// ------------------------------------------------------------ tRostlinyFiltr

void tRostlinyFiltr::Assign(const tRostlinyFiltr* aSource) {
    if (aSource) *this = *aSource;
}

void tRostlinyFiltr::Put(tStream& s) const {
    for (int16_t v : {VyskaOd, VyskaDo, SirkaOd, SirkaDo, VekOd, VekDo}) s.WriteInt16(v);
    WriteSet(s, SadHodnoty);
    WriteSet(s, DidHodnoty);
    WriteStringToStream(s, Nazvy);
}

void tRostlinyFiltr::Get(tStream& s) {
    // The pointers must stand in the same order as the values in Put, since the six numbers are
    // alike and a swap would go unnoticed.
    for (int16_t* v : {&VyskaOd, &VyskaDo, &SirkaOd, &SirkaDo, &VekOd, &VekDo}) *v = s.ReadInt16();
    SadHodnoty = ReadSet(s);
    DidHodnoty = ReadSet(s);
    Nazvy = ReadLoadedFileString(s);
}

// --------------------------------------------------- tExportTerenu_Nastaveni

void tExportTerenu_Nastaveni::Vynuluj() {
    ExportovatBody = ExportovatUsecky = ExportovatTrojuhelniky = ExportovatVrstevnice = true;
    PouzitJtsk = PouzitNadmorskeVysky = true;
}

void tExportTerenu_Nastaveni::Assign(const tExportTerenu_Nastaveni& aSource) {
    *this = aSource;
}
