#include "document/area_hatching.h"

#include <algorithm>
#include <cmath>

#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"

namespace {

constexpr float kToleranceKryti = 1e-5f;

bool StejnyUhel(double a, double b) {
    return std::abs(a - b) <= std::max(std::min(std::abs(a), std::abs(b)) * 1e-12, 1e-12);
}

bool StejneKryti(float a, float b) {
    return std::abs(a - b) <= kToleranceKryti;
}

}  // namespace

void tSrafovaniVPudoryseObj::Nuluj() {
    Typ = kZadne;
    NazevSrafy.clear();
    Cara = 1;
    UhelSrafDeg = 0;
    Meritko = 1.0;
    VlastniBarva = false;
    BarvaBgra = kBarvaCerna;
    Kryti = 1.0f;
    PodlozeniPouzit = false;
    PodlozeniVlastniBarva = false;
    PodlozeniBarvaBgra = kBarvaCerna;
    PodlozeniKryti = 1.0f;
}

void tSrafovaniVPudoryseObj::Assign(const tSrafovaniVPudoryseObj* aZdroj) {
    if (aZdroj && aZdroj != this) *this = *aZdroj;
}

void tSrafovaniVPudoryseObj::Put(tStream& s) const {
    s.WriteByte(Typ);
    s.WriteDouble(UhelSrafDeg);
    s.WriteDouble(Meritko);
    s.WriteBool(VlastniBarva);
    s.WriteUInt32(BarvaBgra);
    s.WriteByte(Cara);
    WriteStringToStream(s, NazevSrafy);
    s.WriteSingle(Kryti);
    s.WriteBool(PodlozeniPouzit);
    s.WriteBool(PodlozeniVlastniBarva);
    s.WriteUInt32(PodlozeniBarvaBgra);
    s.WriteSingle(PodlozeniKryti);
}

void tSrafovaniVPudoryseObj::Get(tStream& s) {
    const uint16_t v = LoadedFileVersion();
    Typ = s.ReadByte();
    if (v >= 6043)
        UhelSrafDeg = s.ReadDouble();
    else
        UhelSrafDeg = s.ReadInt16();  // whole degrees
    Meritko = s.ReadDouble();
    if (v < 4814) Meritko *= 2;  // the old pattern unit was half as large
    if (v > 4805) {
        VlastniBarva = s.ReadBool();
        BarvaBgra = v >= 5093 ? s.ReadUInt32() : ReadPaletteColorFromStream(s);
    }
    if (v > 4813) {
        Cara = s.ReadByte();
        NazevSrafy = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    }
    if (v > 6010) Kryti = s.ReadSingle();
    if (v > 6172) {
        PodlozeniPouzit = s.ReadBool();
        PodlozeniVlastniBarva = s.ReadBool();
        PodlozeniBarvaBgra = s.ReadUInt32();
        PodlozeniKryti = s.ReadSingle();
    }
    if (v < 4814) {
        // the three built-in kinds of old files became library patterns
        switch (Typ) {
        case 1: NazevSrafy = QStringLiteral("QUV1"); break;
        case 2: NazevSrafy = QStringLiteral("QUV2"); Typ = kVzor; break;
        case 3: NazevSrafy = QStringLiteral("QUV3"); Typ = kVzor; break;
        default: break;
        }
    }
}

void tSrafovaniVPudoryseObj::NastavPlneSrafovani() {
    Nuluj();
    Typ = kPlne;
}

void tSrafovaniVPudoryseObj::NastavPlnouBarvu(TAlphaColor aBarvaBgra, float aKryti) {
    Nuluj();
    Typ = kPlne;
    VlastniBarva = true;
    BarvaBgra = aBarvaBgra;
    Kryti = std::clamp(aKryti, 0.0f, 1.0f);
}

void tSrafovaniVPudoryseObj::NastavPlnouBarvuRGB(uint8_t aRed, uint8_t aGreen, uint8_t aBlue, float aKryti) {
    NastavPlnouBarvu(0xFF000000u | uint32_t(aRed) << 16 | uint32_t(aGreen) << 8 | aBlue, aKryti);
}

tCaraBgra tSrafovaniVPudoryseObj::DejCaraBgra() const {
    tCaraBgra c;
    c.Init_BarvaBgra(BarvaBgra);
    return c;
}

tCaraBgra tSrafovaniVPudoryseObj::DejPodlozeniCaraBgra() const {
    tCaraBgra c;
    c.Init_BarvaBgra(PodlozeniBarvaBgra);
    return c;
}

bool tSrafovaniVPudoryseObj::JeOdlisne(const tSrafovaniVPudoryseObj* aDruhe) const {
    if (!aDruhe || aDruhe->Typ != Typ || Typ == kZadne) return true;
    const tSrafovaniVPudoryseObj& b = *aDruhe;
    const bool stejnaBarva = VlastniBarva == b.VlastniBarva && (!VlastniBarva || BarvaBgra == b.BarvaBgra) &&
                             StejneKryti(Kryti, b.Kryti);
    if (Typ == kPlne) return !stejnaBarva;
    if (Typ != kVzor) return false;
    const bool stejnePodlozeni =
        PodlozeniPouzit == b.PodlozeniPouzit &&
        (!PodlozeniPouzit ||
         (PodlozeniVlastniBarva == b.PodlozeniVlastniBarva &&
          (!PodlozeniVlastniBarva || PodlozeniBarvaBgra == b.PodlozeniBarvaBgra) &&
          StejneKryti(PodlozeniKryti, b.PodlozeniKryti)));
    return !(NazevSrafy == b.NazevSrafy && Cara == b.Cara && StejnyUhel(UhelSrafDeg, b.UhelSrafDeg) &&
             Meritko == b.Meritko && stejnaBarva && stejnePodlozeni);
}

void tSrafovaniVPudoryseObj::Kombinuj(const tSrafovaniVPudoryseObj& aPrvni, const tSrafovaniVPudoryseObj& aDalsi) {
    if (aDalsi.Typ != aPrvni.Typ) Typ = aDalsi.Typ;
    if (aDalsi.NazevSrafy != aPrvni.NazevSrafy) NazevSrafy = aDalsi.NazevSrafy;
    if (aDalsi.Cara != aPrvni.Cara) Cara = aDalsi.Cara;
    if (!StejnyUhel(aDalsi.UhelSrafDeg, aPrvni.UhelSrafDeg)) UhelSrafDeg = aDalsi.UhelSrafDeg;
    if (aDalsi.Meritko != aPrvni.Meritko) Meritko = aDalsi.Meritko;
    if (aDalsi.VlastniBarva != aPrvni.VlastniBarva) VlastniBarva = aDalsi.VlastniBarva;
    if (aDalsi.BarvaBgra != aPrvni.BarvaBgra) BarvaBgra = aDalsi.BarvaBgra;
    if (!StejneKryti(aDalsi.Kryti, aPrvni.Kryti)) Kryti = aDalsi.Kryti;
    if (aDalsi.PodlozeniPouzit != aPrvni.PodlozeniPouzit) PodlozeniPouzit = aDalsi.PodlozeniPouzit;
    if (aDalsi.PodlozeniVlastniBarva != aPrvni.PodlozeniVlastniBarva)
        PodlozeniVlastniBarva = aDalsi.PodlozeniVlastniBarva;
    if (aDalsi.PodlozeniBarvaBgra != aPrvni.PodlozeniBarvaBgra) PodlozeniBarvaBgra = aDalsi.PodlozeniBarvaBgra;
    if (!StejneKryti(aDalsi.PodlozeniKryti, aPrvni.PodlozeniKryti)) PodlozeniKryti = aDalsi.PodlozeniKryti;
}
