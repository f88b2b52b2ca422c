#include "canvas/material.h"

#include "core/file_version.h"
#include "core/palette.h"
#include "core/shared_types.h"
#include "core/stream.h"
#include "core/stream_primitives.h"

void tMaterial::Assign(const tMaterial* aSource) {
    if (!aSource || aSource == this) return;
    Typ = aSource->Typ;
    Srafy = aSource->Srafy;
    Barva1Bgra = aSource->Barva1Bgra;
    Barva2Bgra = aSource->Barva2Bgra;
    TextInt = aSource->TextInt;
    TextExt = aSource->TextExt;
    Odstin = aSource->Odstin;
    Sytost = aSource->Sytost;
    Jas = aSource->Jas;
    Meritko = aSource->Meritko;
    Natoceni = aSource->Natoceni;
}

void tMaterial::Put(tStream& s) const {
    s.WriteByte(uint8_t(Typ));
    s.WriteByte(Srafy);
    s.WriteInt8(Meritko);
    s.WriteInt16(Natoceni);
    switch (Typ) {
    case tTypMaterialu::tmBarva:
        s.WriteUInt32(Barva1Bgra);
        s.WriteUInt32(Barva2Bgra);
        return;
    case tTypMaterialu::tmTextInt: s.WriteInt16(TextInt); break;
    case tTypMaterialu::tmTextExt: WriteByteArrayToStream(s, TextExt); break;
    default: return;
    }
    s.WriteInt16(Odstin);
    s.WriteInt8(Sytost);
    s.WriteInt8(Jas);
}

void tMaterial::Get(tStream& s) {
    const uint16_t v = LoadedFileVersion();
    Typ = EnumFromByte(s.ReadByte(), tTypMaterialu::tmTextExt, tTypMaterialu::tmNezadany);
    Srafy = s.ReadByte();
    if (v > 3360) Meritko = s.ReadInt8();
    if (v > 3630) Natoceni = s.ReadInt16();
    switch (Typ) {
    case tTypMaterialu::tmBarva:
        if (v >= 5080) {
            Barva1Bgra = s.ReadUInt32();
            Barva2Bgra = s.ReadUInt32();
        } else {
            Barva1Bgra = ReadPaletteColorFromStream(s);
            Barva2Bgra = ReadPaletteColorFromStream(s);
        }
        return;
    case tTypMaterialu::tmTextInt: TextInt = s.ReadInt16(); break;
    case tTypMaterialu::tmTextExt: TextExt = ReadByteArrayFromStream(s); break;
    default: return;
    }
    if (v > 3360) {
        Odstin = s.ReadInt16();
        Sytost = s.ReadInt8();
        Jas = s.ReadInt8();
    }
}

void tMaterial::SetBarva(uint8_t aBarva, uint8_t aStylSrafovani, int8_t aMeritko) {
    SetBarvaBgra(PaletaBgra[aBarva], aStylSrafovani, aMeritko);
}

void tMaterial::SetBarvaBgra(TAlphaColor aBarvaBgra, uint8_t aStylSrafovani, int8_t aMeritko) {
    Typ = tTypMaterialu::tmBarva;
    Barva1Bgra = aBarvaBgra;
    Barva2Bgra = 0;
    Srafy = aStylSrafovani;
    Meritko = aMeritko;
}

void tMaterial::SetTextInt(int16_t aTextura) {
    Typ = tTypMaterialu::tmTextInt;
    TextInt = aTextura;
}

void tMaterial::SetTextExt(const QByteArray& aExtTexturaUid) {
    Typ = tTypMaterialu::tmTextExt;
    TextExt = aExtTexturaUid;
}
