/*
 * Stores the packed point records field by field and carries the behaviour of the rectangle, the
 * insertion parameters and the text search. Each reader must take its fields in exactly the
 * writer's order, because nothing in the stream marks them.
 */
#include "core/shared_types.h"

#include <algorithm>

#include "core/stream.h"

void WriteVrchol(tStream& s, const tVrchol& v) {
    s.WriteDouble(v.xx);
    s.WriteDouble(v.yy);
    s.WriteByte(v.zp);
}

tVrchol ReadVrchol(tStream& s) {
    tVrchol v;
    v.xx = s.ReadDouble();
    v.yy = s.ReadDouble();
    v.zp = s.ReadByte();
    return v;
}

void WriteBodCary(tStream& s, const tBodCary& b) {
    WriteVrchol(s, b.v);
    s.WriteByte(b.kat);
}

tBodCary ReadBodCary(tStream& s) {
    tBodCary b;
    b.v = ReadVrchol(s);
    // The category byte follows the 17 bytes of the vertex.
    b.kat = s.ReadByte();
    return b;
}

void WriteBod3D(tStream& s, const tBod3D& b) {
    s.WriteDouble(b.x);
    s.WriteDouble(b.y);
    s.WriteDouble(b.z);
    s.WriteInt32(b.poradi);
    s.WriteBool(b.li);
}

tBod3D ReadBod3D(tStream& s) {
    tBod3D b;
    b.x = s.ReadDouble();
    b.y = s.ReadDouble();
    b.z = s.ReadDouble();
    b.poradi = s.ReadInt32();
    b.li = s.ReadBool();
    return b;
}

void tDoubleRect::Enlarge(double aLeft, double aTop, double aRight, double aBottom) {
    // With y up, Bottom takes the minimum and Top the maximum.
    Left = std::min(Left, aLeft);
    Bottom = std::min(Bottom, aBottom);
    Right = std::max(Right, aRight);
    Top = std::max(Top, aTop);
}

void tDalsiParametryPrvku::Init() {
    VlozitZeSchranky = false;
    TmpObject.reset();
    PuvodniSirkaMm = 0;
    PuvodniVyskaMm = 0;
    NenastavovatSouradnice = false;
}

void tDalsiParametryPrvku::Clear() {
    // Empty the field before the object goes, so nothing sees a dying object.
    std::any held = std::move(TmpObject);
    // Moving from a std::any leaves it in an unspecified state; the reset makes it surely empty
    // before the object's destructor runs.
    TmpObject.reset();
    held.reset();
    Init();
}

void tNajitTextData::Init() {
    HledanyText.clear();
    RozlisovatMalaAVelka = false;
    HledatText = true;
    HledatInventarizacniKody = true;
    HledatKomentare = true;
    HledatNakupniSpecifikace = true;
}

void tNajitTextData::PripravNaHledani() {
    // Must run again after the text or the case setting changes, because matching reads only this
    // prepared copy.
    HledanyTextPripraveny = RozlisovatMalaAVelka ? HledanyText : HledanyText.toUpper();
}

bool tNajitTextData::VyhovujeHledani(const QString& aZadani) const {
    // QString::contains finds an empty string in every text, so without this test an empty search
    // would match everything.
    if (HledanyTextPripraveny.isEmpty()) return false;
    if (RozlisovatMalaAVelka) return aZadani.contains(HledanyTextPripraveny);
    return aZadani.toUpper().contains(HledanyTextPripraveny);
}
