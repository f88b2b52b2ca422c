#include "elements/annotation/title_block_cells.h"

#include "core/file_version.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "elements/annotation/annotation_services.h"

namespace {

/// Czech and Slovak default captions.
constexpr std::array<std::array<const char*, 2>, kPocetPoliPopisovehoPole> kNazvyBunek = {{
    {"Autoriz. proj.", "Autoriz. proj."},
    {"Projektoval", "Projektoval"},
    {"Kreslil", "Kreslil"},
    {"Kontroloval", "Kontroloval"},
    {"Okres", "Kraj"},
    {"Místo", "Mesto"},
    {"Investor", "Investor"},
    {"Stavba", "Stavba"},
    {"Objekt", "Objekt"},
    {"Obsah", "Obsah"},
    {"Firma", "Firma"},
    {"Datum", "Dátum"},
    {"Formát", "Formát"},
    {"Stupeň", "Stupeň"},
    {"Zakázkové č.", "Zákazkové č."},
    {"Archivní č.", "Archívne č."},
    {"Měřítko", "Mierka"},
    {"Číslo přílohy", "Číslo prílohy"},
}};

/// Smallest stored form of one text: an empty string, the size, four
/// styles and the background.
constexpr int64_t kNejmensiText = 4 + 8 + 4 + 4;

}  // namespace

QString DejNazevBunky(int aIndex, int aJazykSestavy) {
    if (aIndex < 0 || aIndex >= kPocetPoliPopisovehoPole) return {};
    return QString::fromUtf8(kNazvyBunek[size_t(aIndex)][aJazykSestavy == 1 ? 1 : 0]);
}

void tBunkaPopPoleNova0::Init(bool aSmazatText) {
    if (aSmazatText) Text.clear();
    Velikost = 0;
    VelikostVProcentech = Tucne = Kurziva = Podtrzene = Skrtnute = false;
    BarvaPozadiBgra = 0;
    AlignX = 0;
    AlignY = 2;
}

int tBunkaPopPoleNova0::ObrazekAlignX() const { return AlignX <= 2 ? AlignX : 0; }

int tBunkaPopPoleNova0::ObrazekAlignY() const {
    switch (AlignY) {
        case 0: return 2;
        case 1: return 0;
        default: return 1;
    }
}

void tBunkaPopPoleNova0::Put(tStream& s) const {
    WriteStringToStream(s, Text);
    s.WriteDouble(Velikost);
    s.WriteBool(VelikostVProcentech);
    s.WriteBool(Tucne);
    s.WriteBool(Kurziva);
    s.WriteBool(Podtrzene);
    s.WriteBool(Skrtnute);
    s.WriteUInt32(BarvaPozadiBgra);
    s.WriteByte(AlignX);
    s.WriteByte(AlignY);
}

void tBunkaPopPoleNova0::Get(tStream& s) {
    Text = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    Velikost = ReadSizeOr(s, tBunkaPopPoleNova0().Velikost);  // not a number or beyond any cell's: the block's size
    if (LoadedFileVersion() > 6086) VelikostVProcentech = s.ReadBool();
    Tucne = s.ReadBool();
    Kurziva = s.ReadBool();
    Podtrzene = s.ReadBool();
    Skrtnute = s.ReadBool();
    BarvaPozadiBgra = s.ReadUInt32();
    if (LoadedFileVersion() > 6085) {
        AlignX = s.ReadByte();
        AlignY = s.ReadByte();
    }
}

tBunkyPopPoleObj::tBunkyPopPoleObj() { NastavVychoziParametry(0, true); }

void tBunkyPopPoleObj::Assign(const tBunkyPopPoleObj* aSource) {
    if (aSource) Data = aSource->Data;
}

void tBunkyPopPoleObj::Put(tStream& s) const {
    s.WriteInt32(kPocetPoliPopisovehoPole);
    for (const auto& pole : Data)
        for (const tBunkaPopPoleNova0& b : pole) b.Put(s);
}

void tBunkyPopPoleObj::Get(tStream& s) {
    const bool novy = LoadedFileVersion() > 6002;
    const int32_t n = s.ReadCount(novy ? 2 * kNejmensiText : 4 + 4 + 8 + 16);
    for (int32_t i = 0; i < n; ++i) {
        // fields beyond the known ones are read and dropped
        tBunkaPopPoleNova0 navic[2];
        tBunkaPopPoleNova0* b = i < kPocetPoliPopisovehoPole ? Data[size_t(i)].data() : navic;
        if (novy) {
            b[0].Get(s);
            b[1].Get(s);
        } else {
            b[0].Text = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
            b[1].Text = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
            s.ReadInt32();
            s.ReadInt32();
            b[0].Velikost = ReadSizeOr(s, tBunkaPopPoleNova0().Velikost);
            b[1].Velikost = ReadSizeOr(s, tBunkaPopPoleNova0().Velikost);
        }
    }
}

void tBunkyPopPoleObj::NastavVychoziParametry(uint8_t aTypPole, bool aNastavitNazvy) {
    for (int i = 0; i < kPocetPoliPopisovehoPole; ++i) {
        if (aNastavitNazvy) Bunka(i, 1).Text = DejNazevBunky(i, SluzbyAnotaci().JazykSestavy());
        for (tBunkaPopPoleNova0& b : Data[size_t(i)]) {
            b.Init(false);
            b.AlignX = aTypPole == 3 ? 1 : 0;
        }
    }
    if (aTypPole != 3) return;
    for (int i : {6, 7, 9}) Bunka(i, 2).AlignX = 0;
    for (int i : {9, 16, 17}) {
        Bunka(i, 2).Velikost = 162;
        Bunka(i, 2).VelikostVProcentech = true;
    }
    Bunka(17, 2).Tucne = true;
}
