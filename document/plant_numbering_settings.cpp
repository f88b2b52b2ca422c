/*
 * Resets, combines, saves and loads the settings for plant labels. The project settings hold one
 * style for existing plants, one for new plants and a map of styles by category, and their Put and
 * Get pass the stream on to these in a fixed order. An element's override is laid over a finished
 * style, where empty, zero or unset values leave the style alone. Put writes a single layout,
 * while Get branches on the version of the loaded file. Fields that an older file lacks mostly
 * keep the value they had, so loading should start from an object with its defaults.
 */
#include "document/plant_numbering_settings.h"

#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"

namespace {
// Opaque black. It is not 0, so an override can ask for black although 0 means "not set" there.
constexpr TAlphaColor kCerna = 0xFF000000u;

/// Skips n bytes that must be there.
void PreskocPresne(tStream& s, int n) {
    s.RequireBytes(n);
    s.Skip(n);
}

// When both sources agree, the target keeps its own value, which may differ from both: with 0.7 in
// the target, 0.5 and 0.5 leave 0.7, while 0.5 and 0.3 give 0.3.
template <class T>
void PrevezmiOdlisne(T& aCil, const T& aPrvni, const T& aDalsi) {
    if (!(aPrvni == aDalsi)) aCil = aDalsi;
}

/// Both style classes have the same fields: each that differs takes aDalsi's value.
template <class tStyl>
void KombinujStyl(tStyl& c, const tStyl& p, const tStyl& d) {
    // Each field is compared before it is written, so the target may be aPrvni itself. A field
    // added to the style classes has to be listed here too, or combining ignores it.
    PrevezmiOdlisne(c.fZapnuto, p.fZapnuto, d.fZapnuto);
    PrevezmiOdlisne(c.fOznaceni, p.fOznaceni, d.fOznaceni);
    PrevezmiOdlisne(c.fBarvaPismaBgra, p.fBarvaPismaBgra, d.fBarvaPismaBgra);
    PrevezmiOdlisne(c.fBarvaCaryBgra, p.fBarvaCaryBgra, d.fBarvaCaryBgra);
    PrevezmiOdlisne(c.fTucne, p.fTucne, d.fTucne);
    PrevezmiOdlisne(c.fKurziva, p.fKurziva, d.fKurziva);
    PrevezmiOdlisne(c.fPodtrzene, p.fPodtrzene, d.fPodtrzene);
    PrevezmiOdlisne(c.fSkrtnute, p.fSkrtnute, d.fSkrtnute);
    PrevezmiOdlisne(c.fVelikostPisma, p.fVelikostPisma, d.fVelikostPisma);
    PrevezmiOdlisne(c.fPismo, p.fPismo, d.fPismo);
}
}  // namespace

// --- element override ------------------------------------------------------

void tCislovaniRostlinUPrvku::Vynuluj() {
    // These values double as the "not set" marks that UpravPodleCislovaniUPrvku tests for, so the
    // two must change together.
    fZapnuto = false;
    fOznaceni.clear();
    fBarvaPismaBgra = 0;
    fBarvaCaryBgra = 0;
    fTucne = fKurziva = fPodtrzene = fSkrtnute = tNullableBoolean::NotSet();
    fVelikostPisma = 0;
    fPismo.clear();
}

// A null source leaves the current values untouched; it does not reset them.
void tCislovaniRostlinUPrvku::Assign(const tCislovaniRostlinUPrvku* aSource) {
    if (aSource && aSource != this) *this = *aSource;
}

void tCislovaniRostlinUPrvku::Kombinuj(const tCislovaniRostlinUPrvku& aPrvni, const tCislovaniRostlinUPrvku& aDalsi) {
    KombinujStyl(*this, aPrvni, aDalsi);
}

void tCislovaniRostlinUPrvku::Put(tStream& s) const {
    // The order is the file format and must match Get: the line colour comes after the four flags,
    // not beside the text colour.
    s.WriteBool(fZapnuto);
    WriteStringToStream(s, fOznaceni);
    s.WriteUInt32(fBarvaPismaBgra);
    fTucne.Put(s);
    fKurziva.Put(s);
    fPodtrzene.Put(s);
    fSkrtnute.Put(s);
    s.WriteUInt32(fBarvaCaryBgra);
    s.WriteDouble(fVelikostPisma);
    WriteStringToStream(s, fPismo);
}

// Unlike the full style, the override reads its colours as 32-bit values whatever the file
// version.
void tCislovaniRostlinUPrvku::Get(tStream& s) {
    fZapnuto = s.ReadBool();
    fOznaceni = ReadLoadedFileString(s);
    fBarvaPismaBgra = s.ReadUInt32();
    fTucne.Get(s);
    fKurziva.Get(s);
    fPodtrzene.Get(s);
    fSkrtnute.Get(s);
    fBarvaCaryBgra = s.ReadUInt32();
    fVelikostPisma = s.ReadDouble();
    fPismo = ReadLoadedFileString(s);
}

// --- one style ---------------------------------------------------------------

void tCislovaniRostlinUpresneni0::Vynuluj(bool aStavajici) {
    fZapnuto = false;
    fOznaceni = aStavajici ? QStringLiteral("*'s") : QStringLiteral("*");
    fBarvaPismaBgra = kCerna;
    fBarvaCaryBgra = kCerna;
    fTucne = fKurziva = fPodtrzene = fSkrtnute = false;
    fVelikostPisma = 0.5;
    fPismo = QStringLiteral("Arial");
}

void tCislovaniRostlinUpresneni0::Assign(const tCislovaniRostlinUpresneni0* aSource) {
    if (aSource && aSource != this) *this = *aSource;
}

void tCislovaniRostlinUpresneni0::Kombinuj(const tCislovaniRostlinUpresneni0& aPrvni,
                                           const tCislovaniRostlinUpresneni0& aDalsi) {
    KombinujStyl(*this, aPrvni, aDalsi);
}

// The switch fZapnuto of the style itself is not changed. An override with size 0 and italic set
// to false keeps a height of 0.5 but turns italic off.
void tCislovaniRostlinUpresneni0::UpravPodleCislovaniUPrvku(const tCislovaniRostlinUPrvku* aUPrvku) {
    if (!aUPrvku || !aUPrvku->fZapnuto) return;
    if (!aUPrvku->fOznaceni.isEmpty()) fOznaceni = aUPrvku->fOznaceni;
    if (aUPrvku->fBarvaPismaBgra != 0) fBarvaPismaBgra = aUPrvku->fBarvaPismaBgra;
    if (aUPrvku->fBarvaCaryBgra != 0) fBarvaCaryBgra = aUPrvku->fBarvaCaryBgra;
    // The third state is needed because a plain false could not tell "switch off" from "leave as
    // it is".
    auto priznak = [](bool& cil, tNullableBoolean b) {
        if (b.IsSet()) cil = b.IsTrue();
    };
    priznak(fTucne, aUPrvku->fTucne);
    priznak(fKurziva, aUPrvku->fKurziva);
    priznak(fPodtrzene, aUPrvku->fPodtrzene);
    priznak(fSkrtnute, aUPrvku->fSkrtnute);
    if (aUPrvku->fVelikostPisma > 0) fVelikostPisma = aUPrvku->fVelikostPisma;
    if (!aUPrvku->fPismo.isEmpty()) fPismo = aUPrvku->fPismo;
}

void tCislovaniRostlinUpresneni0::Put(tStream& s) const {
    s.WriteBool(fZapnuto);
    WriteStringToStream(s, fOznaceni);
    s.WriteUInt32(fBarvaPismaBgra);
    s.WriteBool(fTucne);
    s.WriteBool(fKurziva);
    s.WriteBool(fPodtrzene);
    s.WriteBool(fSkrtnute);
    s.WriteUInt32(fBarvaCaryBgra);
    s.WriteDouble(fVelikostPisma);
    WriteStringToStream(s, fPismo);
}

// The two colours changed format at different versions, so each passes its own limit: a file of
// version 5085 has a full text colour but still a palette byte for the line.
void tCislovaniRostlinUpresneni0::Get(tStream& s) {
    fZapnuto = s.ReadBool();
    fOznaceni = ReadLoadedFileString(s);
    fBarvaPismaBgra = ReadLoadedFileColour(s, 5084);
    fTucne = s.ReadBool();
    fKurziva = s.ReadBool();
    fPodtrzene = s.ReadBool();
    fSkrtnute = s.ReadBool();
    fBarvaCaryBgra = ReadLoadedFileColour(s, 5086);
    fVelikostPisma = s.ReadDouble();
    fPismo = ReadLoadedFileString(s);
}

// --- per category ------------------------------------------------------------

void tCislovaniRostlinUpresneni::ZapisPolozku(int16_t aKategorie, std::unique_ptr<tCislovaniRostlinUpresneni0> aStyl) {
    // Replacing destroys the previous style, so a pointer obtained earlier for this category
    // becomes invalid. A null style is stored as an entry: Count includes it, Put leaves it out.
    fSeznam[aKategorie] = std::move(aStyl);
}

// The map keeps ownership of the returned style. Searching with find avoids adding an empty entry
// for an unknown category.
tCislovaniRostlinUpresneni0* tCislovaniRostlinUpresneni::DejCislovaniProKategorii(int16_t aKategorie) const {
    const auto it = fSeznam.find(aKategorie);
    return it == fSeznam.end() ? nullptr : it->second.get();
}

void tCislovaniRostlinUpresneni::Put(tStream& s) const {
    // Null entries are skipped below, so they must not be counted here either, or Get would expect
    // more styles than were written.
    int32_t n = 0;
    for (const auto& [k, styl] : fSeznam) n += styl ? 1 : 0;
    s.WriteInt32(n);
    for (const auto& [k, styl] : fSeznam) {
        if (!styl) continue;
        s.WriteInt16(k);
        styl->Put(s);
    }
}

void tCislovaniRostlinUpresneni::Get(tStream& s) {
    Clear();
    // code, switch, two strings, two palette colours, four flags, size
    const int32_t n = s.ReadCount(2 + 1 + 4 + 1 + 4 + 1 + 8 + 4);
    // The size passed to ReadCount is that of the smallest possible entry, 25 bytes with both
    // strings empty and palette colours. It has to follow any change to the layout of a style.
    for (int32_t i = 0; i < n; ++i) {
        const int16_t k = s.ReadInt16();
        auto styl = std::make_unique<tCislovaniRostlinUpresneni0>();
        styl->Get(s);
        ZapisPolozku(k, std::move(styl));
    }
}

// --- the project's settings --------------------------------------------------

void tCislovaniRostlin::NulujCislovani() {
    // The constructor relies on this method for the members that have no initialiser in the class,
    // so a new one of that kind must be given its value here.
    PoSkupinach = true;
    CislovatOd = 1;
    PovolitZobrazeni = false;
    DruhCislovani = 1;
    ZkratkyDelka1 = 2;
    ZkratkyDelka2 = 1;
    ZkratkyDelkaDalsi = 1;
    ZkratkyPridatZnaku = 2;
    ZkratkyPotlacitApostrofy = false;
    ZkratkyPotlacitMezery = false;
    ZkratkyNarodniDoplnitOKultivary = true;
    PotlacitNazvyKultivaru = false;
    PotlacitDruhoveNazvy = false;
    CislovaniStavajici.Vynuluj(true);
    CislovaniNove.Vynuluj(false);
}

// Get reads this sequence back for the newest version. A field added here needs a version test at
// the same place there.
void tCislovaniRostlin::Put(tStream& s) const {
    s.WriteBool(NejprveViditelne);
    s.WriteBool(PoSkupinach);
    s.WriteInt32(CislovatOd);
    s.WriteBool(VlastniCislovani);
    s.WriteBool(PovolitZobrazeni);
    s.WriteByte(DruhCislovani);
    s.WriteBool(NeuvadetMnozstvi);
    s.WriteBool(PouzivatZkratky);
    s.WriteByte(ZkratkyDelka1);
    s.WriteByte(ZkratkyDelka2);
    s.WriteByte(ZkratkyDelkaDalsi);
    s.WriteByte(ZkratkyPridatZnaku);
    s.WriteBool(ZkratkyPotlacitApostrofy);
    s.WriteBool(ZkratkyPotlacitMezery);
    s.WriteBool(ZkratkyNezkracovat);
    s.WriteBool(ZkratkyNarodniNazvy);
    s.WriteBool(ZkratkyNarodniDoplnitOKultivary);
    s.WriteBool(PotlacitNazvyKultivaru);
    s.WriteBool(PotlacitDruhoveNazvy);
    CislovaniStavajici.Put(s);
    CislovaniNove.Put(s);
    CislovaniUpresneni.Put(s);
}

// Every field must be read in file order, even if its value is replaced later, since skipping one
// would shift all that follow.
void tCislovaniRostlin::Get(tStream& s) {
    const uint16_t v = LoadedFileVersion();
    const bool stary = v < 4694;  // one style of the older layout, given to both styles below
    QString stareOznaceni[2], starePismo;
    TAlphaColor staraBarvaPisma[2] = {kCerna, kCerna}, staraBarvaCary[2] = {kCerna, kCerna};
    double staraVelikost = 0.5;

    NejprveViditelne = s.ReadBool();
    PoSkupinach = s.ReadBool();
    CislovatOd = s.ReadInt32();
    // The old layout spreads its style over two places: the two label texts here, colours, size
    // and font further down. They are kept in locals until the end.
    if (stary) {
        for (QString& o : stareOznaceni) o = v < 4651 ? ReadShortStringFromStream(s, 15) : ReadLoadedFileString(s);
    }
    VlastniCislovani = s.ReadBool();
    const bool maPovoleni = v >= 6196;
    if (maPovoleni) PovolitZobrazeni = s.ReadBool();
    DruhCislovani = s.ReadByte();
    // Older files have no separate switch; a kind of 0 meant "off". The switch must be derived
    // before 0 is turned into 1: a stored 0 gives hidden with kind 1, a stored 2 gives shown with
    // kind 2.
    if (!maPovoleni) PovolitZobrazeni = DruhCislovani > 0;
    if (DruhCislovani == 0) DruhCislovani = 1;
    if (stary) {
        // Both text colours come first, then both line colours, each pair in the order existing,
        // new.
        for (TAlphaColor& b : staraBarvaPisma) b = ReadPaletteColorFromStream(s);
        for (TAlphaColor& b : staraBarvaCary) b = ReadPaletteColorFromStream(s);
        staraVelikost = s.ReadDouble();
        starePismo = v < 4651 ? ReadShortStringFromStream(s, 30) : ReadLoadedFileString(s);
    }
    NeuvadetMnozstvi = s.ReadBool();
    PouzivatZkratky = s.ReadBool();
    ZkratkyDelka1 = s.ReadByte();
    ZkratkyDelka2 = s.ReadByte();
    if (v >= 5033) ZkratkyDelkaDalsi = s.ReadByte();
    ZkratkyPridatZnaku = s.ReadByte();
    ZkratkyPotlacitApostrofy = s.ReadBool();
    if (v >= 6144) ZkratkyPotlacitMezery = s.ReadBool();
    ZkratkyNezkracovat = s.ReadBool();
    if (v <= 4650) PreskocPresne(s, 2);
    if (v >= 4651) {
        ZkratkyNarodniNazvy = s.ReadBool();
        ZkratkyNarodniDoplnitOKultivary = s.ReadBool();
    }
    if (v >= 5032) PotlacitNazvyKultivaru = s.ReadBool();
    if (v >= 5223) PotlacitDruhoveNazvy = s.ReadBool();
    if (!stary) {
        // Up to and including 6144, two bytes precede each of the two styles. Version 6144 thus
        // has both these gaps and the switch for suppressing spaces.
        const bool mezera = v <= 6144;
        if (mezera) PreskocPresne(s, 2);
        CislovaniStavajici.Get(s);
        if (mezera) PreskocPresne(s, 2);
        CislovaniNove.Get(s);
    }
    if (v >= 4696) CislovaniUpresneni.Get(s);

    // For these files the stored lengths are read only to keep the position and are then replaced
    // by the defaults.
    if (v < 3533) {
        ZkratkyPridatZnaku = 2;
        ZkratkyDelka1 = 2;
        ZkratkyDelka2 = 1;
        ZkratkyDelkaDalsi = 1;
    }
    if (stary) {
        tCislovaniRostlinUpresneni0* styly[2] = {&CislovaniStavajici, &CislovaniNove};
        for (int i = 0; i < 2; ++i) {
            // The reset gives the values the old layout lacks, such as the font flags, and must
            // come before the assignments, which it would otherwise overwrite.
            styly[i]->Vynuluj(i == 0);
            styly[i]->fOznaceni = stareOznaceni[i];
            styly[i]->fBarvaPismaBgra = staraBarvaPisma[i];
            styly[i]->fBarvaCaryBgra = staraBarvaCary[i];
            styly[i]->fVelikostPisma = staraVelikost;
            styly[i]->fPismo = starePismo;
        }
    }
}
