/*
 * Describes how an area is filled, by a colour with an optional hatch or by a built-in or external
 * texture, and stores, compares, recolours and paints that description. Typ decides which fields
 * count: the setters change it together with the fields they fill, and Put, Get, JeOdlisny and
 * FillRect branch on it. Textures are held by identifier and looked up in the catalogue at each
 * use, so callers handle a missing one. The list of recently used materials owns copies, newest
 * first, and saves them through the same Put and Get, which need the file version set beforehand.
 */
#include "canvas/material.h"

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "canvas/texture_catalogue.h"
#include "canvas/user_textures.h"
#include "core/atomic_save.h"
#include "core/hsv.h"

#include "core/file_version.h"
#include "core/palette.h"
#include "core/shared_types.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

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

// Fields are written without tags or lengths, in the order Get reads them, so a change here needs
// a version branch there. The first four fields are common to all kinds; a colour adds its two
// colours, a texture its identifier and the three colour shifts, an unset material nothing.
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

// Depends on the loaded file version being set by the caller. A field that an older file lacks
// keeps the value the object already had, so reading should start from a fresh material.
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
            // Older files hold palette colours here, which are converted while reading.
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
    // Zero stands for no background: FillRect then paints the checker under a hatch, and
    // JePruhledny reports the material as transparent.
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

void tMaterial::ResetUpravyTextury() { SetUpravyTextury(0, 0, 0, 0, 0); }

void tMaterial::SetUpravyTextury(int8_t aMeritko, int16_t aNatoceni, int16_t aOdstin, int8_t aSytost, int8_t aJas) {
    Meritko = aMeritko;
    Natoceni = aNatoceni;
    Odstin = aOdstin;
    Sytost = aSytost;
    Jas = aJas;
}

bool tMaterial::JeOdlisny(const tMaterial* aMaterial) const {
    if (!aMaterial || aMaterial->Typ != Typ) return true;
    const tMaterial& m = *aMaterial;
    if (Typ == tTypMaterialu::tmBarva && (m.Srafy != Srafy || m.Barva1Bgra != Barva1Bgra || m.Barva2Bgra != Barva2Bgra))
        return true;
    // Scale and rotation are compared for every kind, plain colours included.
    if (m.Meritko != Meritko || m.Natoceni != Natoceni) return true;
    if (Typ == tTypMaterialu::tmTextInt &&
        (m.TextInt != TextInt || m.Odstin != Odstin || m.Sytost != Sytost || m.Jas != Jas))
        return true;
    return Typ == tTypMaterialu::tmTextExt && m.TextExt != TextExt;
}

// Meant for folding several materials into one: start with a copy of the first and call this for
// each of the others. Once a difference has set tmNezadany, no later call restores a kind. A null
// argument counts as a difference.
void tMaterial::Kombinuj(const tMaterial* aMaterial) {
    if (JeOdlisny(aMaterial)) Typ = tTypMaterialu::tmNezadany;
}

// Hatch 0 is solid and 1 is no brush, so real patterns start at 2 and make a colour count as a
// texture.
bool tMaterial::JeTextura() const {
    return Typ == tTypMaterialu::tmTextInt || Typ == tTypMaterialu::tmTextExt ||
           (Typ == tTypMaterialu::tmBarva && Srafy > 1);
}

bool tMaterial::JeJenPruhledny() const { return Typ == tTypMaterialu::tmBarva && Barva2Bgra == 0 && Srafy == 1; }

// Steps of a tenth, symmetrical around 0: 10 gives 2, -10 gives 1 / (1 + 1) = 0.5, and 0 gives 1.
double tMaterial::Meritko2Koef(int aMeritko) {
    return aMeritko >= 0 ? 1 + aMeritko / 10.0 : 1 / (1 - aMeritko / 10.0);
}

// Inverse of Meritko2Koef: 2 gives 10 and 0.5 gives 10 - 20 = -10. The result is held within -90
// to 90, that is factors from 0.1 to 10, which also fits int8_t. Zero and non-finite factors give
// the neutral 0.
int8_t tMaterial::Koef2Meritko(double aKoef) {
    if (aKoef == 0 || !std::isfinite(aKoef)) return 0;
    const double m = aKoef >= 1 ? 10 * aKoef - 10 : 10 - 10 / aKoef;
    return int8_t(std::clamp(std::nearbyint(std::clamp(m, -1000.0, 1000.0)), -90.0, 90.0));
}

void tMaterial::SpocitejNovyHsvPosun(TColor aPuvodniBarva, TColor aNovaBarva) {
    // Besides saving work this protects the stored shifts from rounding: a Jas of 1 would become 2
    // on the 255 scale and come back as 0.
    if (aPuvodniBarva == aNovaBarva) return;
    const tHsvPixelInt a = RgbToHsvInt(aPuvodniBarva);
    const tHsvPixelInt b = RgbToHsvInt(aNovaBarva);
    // integer arithmetic truncating toward zero, as the shifts were always computed
    const int dH = (int(b.H) - int(a.H)) % 65536;
    const int dS = int(b.S) - int(a.S);
    const int dV = int(b.V) - int(a.V);
    const int h = Odstin * 65535 / 360;
    Odstin = int16_t((h + dH) % 65536 * 360 / 65535);
    // The difference of the colours is added to the shift already stored. Jas 20 is 51 on the 255
    // scale; with dV = 51 the sum 102 goes back to 40 percent. The clamps keep the result within
    // -100 to 100, while hue wraps around instead.
    Jas = int8_t(std::clamp(Jas * 255 / 100 + dV, -255, 255) * 100 / 255);
    Sytost = int8_t(std::clamp(Sytost * 255 / 100 + dS, -255, 255) * 100 / 255);
}

Qt::BrushStyle StylStetceSrafy(uint8_t aSrafy) {
    static constexpr Qt::BrushStyle kStyly[] = {Qt::SolidPattern, Qt::NoBrush,    Qt::HorPattern,   Qt::VerPattern,
                                                Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // Unknown hatch numbers, 8 and above, are drawn solid.
    return aSrafy < 8 ? kStyly[aSrafy] : Qt::SolidPattern;
}

void tMaterial::FillRect(QPainter& Canvas, const QRect& Rect) const {
    switch (Typ) {
    case tTypMaterialu::tmBarva: {
        Canvas.save();
        // A hatch leaves gaps, so what shows through them has to be painted first. A solid fill
        // covers everything and skips this.
        if (Srafy != 0) {
            if (Barva2Bgra != 0)
                Canvas.fillRect(Rect, QColor::fromRgba(Barva2Bgra));
            else
                Canvas.fillRect(Rect, QBrush(CheckerBitmap()));
        }
        // The mask drops the alpha byte, so the sample shows the colour opaque.
        QBrush stetec(QColor::fromRgb(Barva1Bgra & 0xFFFFFFu), StylStetceSrafy(Srafy));
        Canvas.setBrush(stetec);
        Canvas.setPen(QPen(Qt::black, 1));
        // An outline one pixel wide reaches one pixel past the given width and height; the smaller
        // rectangle keeps it inside Rect.
        Canvas.drawRect(Rect.adjusted(0, 0, -1, -1));
        Canvas.restore();
        return;
    }
    case tTypMaterialu::tmTextInt:
    case tTypMaterialu::tmTextExt: VyplnTexturou(Canvas, Rect); return;
    default: return;
    }
}

// A null texture, or one whose placement is neither of these two, leaves the material as it was.
// The colour shifts are not touched in either case.
void tMaterial::SetText(const tTextura* t) {
    if (!t) return;
    if (t->ID().Umisteni() == kUmisteniVestavena) SetTextInt(int16_t(t->ID().InterniTexturaId()));
    if (t->ID().Umisteni() == kUmisteniVlastni) SetTextExt(t->ID().ExterniTexturaUid());
}

// Compares identity only; scale, rotation and colour shifts play no part.
bool tMaterial::JeTatoTextura(const tTextura* t) const {
    if (!t) return false;
    if (t->ID().Umisteni() == kUmisteniVestavena)
        return Typ == tTypMaterialu::tmTextInt && TextInt == t->ID().InterniTexturaId();
    return t->ID().Umisteni() == kUmisteniVlastni && Typ == tTypMaterialu::tmTextExt &&
           TextExt == t->ID().ExterniTexturaUid();
}

// Gives nullptr for colours and unset materials and while no catalogue exists, so each caller
// tests the result.
tTextura* tMaterial::DejTexturu() const {
    if (!ExistujeKatalogTextur()) return nullptr;
    if (Typ == tTypMaterialu::tmTextInt) return Textury().Dej(TextInt);
    if (Typ == tTypMaterialu::tmTextExt) return Textury().DejExtTexturu(TextExt);
    return nullptr;
}

bool tMaterial::JePruhledny() const {
    // Hatch 0 covers the whole area, so a solid colour is not transparent even without a
    // background colour.
    if (Typ == tTypMaterialu::tmBarva) return Barva2Bgra == 0 && Srafy != 0;
    tTextura* t = DejTexturu();
    return t && t->TexturaJePruhledna();
}

TColor tMaterial::NahradniBarva() const {
    constexpr TColor kSeda = 0x808080;
    if (Typ == tTypMaterialu::tmBarva) return BgraToColor(Barva1Bgra);
    // External textures get the neutral grey without a lookup; a built-in one gives its own
    // substitute colour with this material's shifts applied.
    if (Typ != tTypMaterialu::tmTextInt) return kSeda;
    tTextura* t = DejTexturu();
    return t ? AdjustColorHsv(t->NahradniBarva(), Odstin, Sytost, Jas) : kSeda;
}

void tMaterial::VyplnTexturou(QPainter& Canvas, const QRect& Rect) const {
    tTextura* t = DejTexturu();
    if (!t) {
        // Without a texture the area is filled with whatever brush the painter currently has.
        Canvas.fillRect(Rect, Canvas.brush());
        return;
    }
    t->FillRect(Canvas, Rect, Odstin, Sytost, Jas);
}

void tMaterial::PridejPouzitouExtTexturu(tVlastniTexturyPouziteVProjektu& aKam) const {
    if (Typ == tTypMaterialu::tmTextExt) aKam.PridejTexturu(TextExt);
}

void tMaterial::PridejPouziteExtTextury(const std::vector<const tMaterial*>& aMaterialy,
                                        tVlastniTexturyPouziteVProjektu& aKam) {
    for (const tMaterial* m : aMaterialy)
        if (m) m->PridejPouzitouExtTexturu(aKam);
}

// --- recently used materials -----------------------------------------------

const tMaterial* tPouziteMaterialy::Dej(int aPoradi) const {
    // The list owns the result, so the pointer must not be kept across a call that changes the
    // list.
    return aPoradi >= 0 && aPoradi < Count() ? fSeznam[size_t(aPoradi)].get() : nullptr;
}

void tPouziteMaterialy::PridejPouzity(const tMaterial* aNovy) {
    if (!aNovy) return;
    // Copied before anything is erased, because aNovy may point to an entry of this very list that
    // the next step removes. Erasing equal entries and inserting in front moves a reused material
    // to the top without a duplicate.
    auto kopie = std::make_unique<tMaterial>();
    kopie->Assign(aNovy);
    std::erase_if(fSeznam, [&](const auto& m) { return !kopie->JeOdlisny(m.get()); });
    fSeznam.insert(fSeznam.begin(), std::move(kopie));
    DoplnNaPocet();
}

void tPouziteMaterialy::DoplnNaPocet() {
    if (Count() > kPocet) fSeznam.resize(kPocet);
    // Each free place gets the palette colour of its own position: with 3 entries, the fourth
    // place gets colour 4, the fifth colour 5 and so on.
    for (int i = Count() + 1; i <= kPocet; ++i) {
        auto m = std::make_unique<tMaterial>();
        m->SetBarva(uint8_t(i), 0, 0);
        fSeznam.push_back(std::move(m));
    }
}

void tPouziteMaterialy::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (const auto& m : fSeznam) m->Put(s);
}

void tPouziteMaterialy::Get(tStream& s) {
    fSeznam.clear();
    const int32_t n = s.ReadCount(2);  // kind and hatch of the oldest record
    // Entries after the 60th are cut by DoplnNaPocet: they are read into one
    // material in turn, so that a damaged record anywhere still fails the
    // file, but not kept (a file of millions took hundreds of MB).
    tMaterial navic;
    for (int32_t i = 0; i < n; ++i) {
        if (i >= kPocet) {
            navic.Get(s);
            continue;
        }
        auto m = std::make_unique<tMaterial>();
        m->Get(s);
        fSeznam.push_back(std::move(m));
    }
}

namespace {
constexpr const char* kPodpisMaterialu = "SMt";
}

void tPouziteMaterialy::TryToRead(const QString& aSoubor) {
    fSeznam.clear();
    if (QFile::exists(aSoubor)) {
        tFileStream f(aSoubor, tFileStream::tMode::Read);
        bool sHlavickou = false;
        // A shorter file cannot hold a header and is read as one without it.
        if (f.Size() >= tFileHeader::kSize) {
            const tFileHeader h = ReadFileHeader(f);
            sHlavickou = h.HasSignature(kPodpisMaterialu);
            if (sHlavickou) {
                // Has to stay alive during Get, since each material asks for the loaded version.
                tLoadedFileVersionScope verze(h);
                Get(f);
            }
        }
        if (!sHlavickou) {
            // The header attempt has moved the position, so reading restarts at the first byte.
            // Such a file carries no version of its own, hence the fixed one.
            f.SetPosition(0);
            tLoadedFileVersionScope verze(360, 0);
            Get(f);
        }
    }
    // Runs for a missing file too, so the list is then made up of palette colours alone.
    DoplnNaPocet();
}

void tPouziteMaterialy::TryToWrite(const QString& aSoubor) const {
    // Everything is serialised in memory first, so the file on disk is not touched until the data
    // is complete.
    tMemoryStream m;
    WriteFileHeader(m, kPodpisMaterialu);
    Put(m);
    // the whole file or nothing: a failed write keeps the previous list
    // readable and costs only this run's list, which the user is told
    try {
        SaveFileAtomically(aSoubor, m.Data(), tZaloha::Bez);
    } catch (const std::exception& e) {
        ShowWarning(ExceptionMessage(e));
    }
}

tPouziteMaterialy& PouziteMaterialy() {
    static tPouziteMaterialy p;
    return p;
}
