/*
 * Stores the legend settings, passes plant conversion on to the two photo lists and decides which
 * plants get a row. Put writes every field in one fixed order, while Get follows the same order
 * and uses the version of the file being loaded to tell which fields are there. That version must
 * therefore be set before Get runs. Fields an older file lacks keep the value the object already
 * had, and the built rows are not part of the record.
 */
#include "document/legend_record.h"

#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"

void tRadekLegendyObj::SeradNakupniSpecifikace() {
    NakupniSpecifikaceNove.SeradPodleHodnotSestupne();
    NakupniSpecifikaceStavajici.SeradPodleHodnotSestupne();
    NakupniSpecifikaceCelkem.SeradPodleHodnotSestupne();
}

void tRadekLegendyObj::SeradKomentare() {
    KomentareNove.SeradPodleHodnotSestupne();
    KomentareStavajici.SeradPodleHodnotSestupne();
    KomentareCelkem.SeradPodleHodnotSestupne();
}

void tLegenda::Put(tStream& s) const {
    // The order of these writes is the file format. A field added here needs its read at the same
    // place in Get, behind a version gate.
    s.WriteByte(uint8_t(Rostliny));
    s.WriteBool(Vykacene);
    s.WriteByte(uint8_t(Nazvoslovi));
    s.WriteBool(TiskPoznamky);
    for (bool b : {ExportPoznamky, ExportVysky, ExportSirky, ExportPlochyKoruny, ExportNakupniSpecifikaceNove,
                   ExportNakupniSpecifikaceStavajici, ExportNakupniSpecifikaceCelkem, ExportKomentareNove,
                   ExportKomentareStavajici, ExportKomentareCelkem, Nazev, TisknoutNove, TisknoutStavajici,
                   TisknoutCelkem, PotlacitNulove})
        s.WriteBool(b);
    s.WriteByte(uint8_t(PotlacitNulovePodlePole));
    for (bool b : {NazevProjektuBezCesty, TisknoutFotky, FotoVlastni, FotoQuv, FotoJehlicnany}) s.WriteBool(b);
    for (bool b : FotoTyp) s.WriteBool(b);
    s.WriteByte(FotoTypLimitu);
    s.WriteUInt32(FotoMaxPocetFotek);
    s.WriteUInt32(FotoMaxPocetRadku);
    s.WriteDouble(FotoVyskaMm);
    FotoPotlacitTaxony.Put(s);
    FotoPotlacitFotky.Put(s);
    WriteStringToStream(s, Pismo);
}

void tLegenda::Get(tStream& s) {
    const uint16_t v = LoadedFileVersion();
    if (v < 4612) {
        s.RequireBytes(7);  // seven bytes of an older layout
        s.Skip(7);
    }
    Rostliny = tRostlinyVLegende(s.ReadByte());
    Vykacene = s.ReadBool();
    Nazvoslovi = tNazvosloviLegendy(s.ReadByte());
    // The gates are strict: a 3303 file lacks this flag, a 3304 file has it. Reading a field the
    // file does not hold would shift everything after it.
    if (v > 3303) TiskPoznamky = s.ReadBool();
    if (v > 6270)
        for (bool* b : {&ExportPoznamky, &ExportVysky, &ExportSirky, &ExportPlochyKoruny}) *b = s.ReadBool();
    if (v > 6275)
        for (bool* b : {&ExportNakupniSpecifikaceNove, &ExportNakupniSpecifikaceStavajici,
                        &ExportNakupniSpecifikaceCelkem, &ExportKomentareNove, &ExportKomentareStavajici,
                        &ExportKomentareCelkem})
            *b = s.ReadBool();
    if (v > 3363) Nazev = s.ReadBool();
    if (v > 4120) {
        TisknoutNove = s.ReadBool();
        TisknoutStavajici = s.ReadBool();
        TisknoutCelkem = s.ReadBool();
        // These two gates are nested because their fields lie in the middle of the group. A
        // version 5000 file goes straight from TisknoutCelkem to NazevProjektuBezCesty.
        if (v > 6072) PotlacitNulove = s.ReadBool();
        if (v > 6271) PotlacitNulovePodlePole = tPotlacitNuloveVLegende(s.ReadByte());
        NazevProjektuBezCesty = s.ReadBool();
    }
    if (v > 4672) {
        for (bool* b : {&TisknoutFotky, &FotoVlastni, &FotoQuv, &FotoJehlicnany}) *b = s.ReadBool();
        // The flags are stored without a count, so the array's length of nine is part of the
        // format.
        for (bool& b : FotoTyp) b = s.ReadBool();
        FotoTypLimitu = s.ReadByte();
        FotoMaxPocetFotek = s.ReadUInt32();
        FotoMaxPocetRadku = s.ReadUInt32();
        FotoVyskaMm = s.ReadDouble();
    }
    if (v > 4690) FotoPotlacitTaxony.Get(s);
    // Gated one version later than the list before it: a 4691 file holds the plants but not the
    // single photos.
    if (v > 4691) FotoPotlacitFotky.Get(s);
    if (v > 5029) Pismo = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
}

void tLegenda::DejRostlinyKPrevodu(tPrevodRostlinRozhrani& aPrevod) const {
    FotoPotlacitTaxony.DejRostlinyKPrevodu(aPrevod);
    FotoPotlacitFotky.DejRostlinyKPrevodu(aPrevod);
}

void tLegenda::PrevedRostliny(const tPrevodRostlinRozhrani& aPrevod) {
    FotoPotlacitTaxony.PrevedRostliny(aPrevod);
    FotoPotlacitFotky.PrevedRostliny(aPrevod);
}

tTypyFotekSet tLegenda::DejPovoleneTypyFotek() const {
    tTypyFotekSet t;
    // The array index is taken as the enumerator's value, so FotoTyp must keep the order of
    // tTypyFotek.
    for (size_t i = 0; i < FotoTyp.size(); ++i)
        if (FotoTyp[i]) t.Include(tTypyFotek(i));
    return t;
}

// No rule gives a row to a plant with both counts zero. With 0 new and 3 existing, PodleNovych
// hides the row, while PodleStavajicich and PodleCelkem show it.
bool tLegenda::MaRadek(int64_t aNove, int64_t aStavajici) const {
    const bool nejaky = aNove != 0 || aStavajici != 0;
    if (!PotlacitNulove) return nejaky;
    switch (PotlacitNulovePodlePole) {
    case tPotlacitNuloveVLegende::PodleNovych: return aNove != 0;
    case tPotlacitNuloveVLegende::PodleStavajicich: return aStavajici != 0;
    case tPotlacitNuloveVLegende::PodleCelkem: return aNove + aStavajici != 0;
    case tPotlacitNuloveVLegende::PodleZobrazenych: break;
    }
    // by the shown quantities; a value from a damaged file counts as this rule too
    if (!TisknoutNove && !TisknoutStavajici && !TisknoutCelkem) return nejaky;
    // One shown quantity above or below zero is enough. With 0 new and 3 existing, showing only
    // the new count hides the row; showing the total as well brings it back, as the total is 3.
    return (TisknoutNove && aNove != 0) || (TisknoutStavajici && aStavajici != 0) ||
           (TisknoutCelkem && aNove + aStavajici != 0);
}
