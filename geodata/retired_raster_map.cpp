/*
 * Reads and writes the record of an attached raster map, so that the stream stands at the right
 * place for whatever follows it. Get follows the layout of the loaded file's version, while Put
 * writes the newest layout only. After loading, the map is hidden, and Oprav marks it for removal.
 */
#include "geodata/retired_raster_map.h"

#include "core/file_version.h"
#include "core/number_format.h"
#include "core/palette.h"
#include "core/stream.h"
#include "core/stream_primitives.h"

// The colour has no default in the class, so it must be set here.
tPripojenaMapa::tPripojenaMapa(tProjektZaklad* pr) : tObjektQv(pr), BarvaBgra(PaletaBgra[1]) {}

// The order and widths must match what Get reads for versions from 5090 on; a field changed on one
// side only would shift everything read after it.
void tPripojenaMapa::Put(tStream& s) const {
    s.WriteDouble(Hodnota1);
    s.WriteDouble(Hodnota2);
    s.WriteDouble(Sirka);
    s.WriteDouble(Vyska);
    WriteStringToStream(s, Soubor);
    WriteStringToStream(s, Komentar);
    s.WriteDouble(Meritko);
    s.WriteDouble(Zoom);
    s.WriteUInt16(xDPI);
    s.WriteUInt16(yDPI);
    s.WriteInt32(xTotal);
    s.WriteInt32(yTotal);
    s.WriteByte(BituNaPixel);
    s.WriteBool(Zobrazit);
    s.WriteBool(Inverze);
    s.WriteInt32(int32_t(BarvaBgra));
    s.WriteBool(CernaPruhledna);
    s.WriteByte(uint8_t(Typ));
}

void tPripojenaMapa::Get(tStream& s) {
    const uint16_t V = LoadedFileVersion();
    const bool ansi = IsAnsiStringVersion(V);
    Hodnota1 = s.ReadDouble();
    Hodnota2 = s.ReadDouble();
    Sirka = s.ReadDouble();
    Vyska = s.ReadDouble();
    Soubor = ReadStringFromStream(s, ansi);
    Komentar = ReadStringFromStream(s, ansi);
    Meritko = s.ReadDouble();
    Zoom = s.ReadDouble();
    xDPI = s.ReadUInt16();
    yDPI = s.ReadUInt16();
    xTotal = s.ReadInt32();
    yTotal = s.ReadInt32();
    BituNaPixel = s.ReadByte();
    Zobrazit = s.ReadBool();
    Inverze = s.ReadBool();
    // Files before 5090 hold a palette colour here, later ones the 32-bit value itself. It must be
    // read in either case to move the stream on.
    BarvaBgra = V < 5090 ? ReadPaletteColorFromStream(s) : uint32_t(s.ReadInt32());
    if (V >= 3381) {
        CernaPruhledna = s.ReadBool();
    } else {
        // Before 3381 the record has no transparency flag, so none is read and CernaPruhledna
        // keeps its value. The inversion and colour just read are replaced by fixed ones: version
        // 3380 ends with Inverze true and palette entry 1.
        Inverze = true;
        BarvaBgra = PaletaBgra[1];
    }
    Typ = tTypPripojeneMapy(s.ReadByte());
    // The stored flag was read only for its place in the record; a loaded map is not shown.
    Zobrazit = false;
}

uint16_t tPripojenaMapa::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    // A caller that wants just the kind's code may pass null.
    if (info) {
        info->Kat = 11;
        info->KKat = 53;
        info->Info1 = Komentar;
        info->Info2 = QStringLiteral("Rozměry %1 x %2")
                          .arg(FormatFloatValue(QStringLiteral("%f"), Sirka, UserNumberFormat()),
                               FormatFloatValue(QStringLiteral("%f"), Vyska, UserNumberFormat()));
    }
    return kKodPripojenaMapa;
}

void tPripojenaMapa::Oprav(bool& Opravil, bool& Odstranil) {
    tObjektQv::Oprav(Opravil, Odstranil);
    // Set after the base class's pass, so its answer cannot cancel the removal; Opravil stays as
    // the base left it.
    Odstranil = true;
}
