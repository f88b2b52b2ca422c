/*
 * Stores and restores the attached drawings as one nested record: the list writes its switch and
 * count, then each drawing writes its display settings, file and layer visibility. Writing emits
 * the full layout, while reading tests LoadedFileVersion() at several levels, so reads must keep
 * the order of the writes. The same record also serves as an in-memory snapshot, from which the
 * list is rebuilt while drawings of unchanged files keep their objects.
 */
#include "document/attached_dxf_list.h"

#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "platform/installed_services.h"

tDxfZobrazeni::tDxfZobrazeni() : Barva2DBgra(PaletaBgra[7]) {}

void tDxfZobrazeni::Put(tStream& s) const {
    for (double d : {PosunX, PosunY, PosunZ, Delitel, Rotace}) s.WriteDouble(d);
    for (bool b : {Zobrazovat2D, Zobrazovat3D, PotlacitBarvy2D, PotlacitBarvy3D}) s.WriteBool(b);
    s.WriteUInt32(Barva2DBgra);
    s.WriteUInt32(Barva3DBgra);
    s.WriteBool(ZobrazitVPoprediVe2D);
    s.WriteByte(MinTloustkaCary2D);
}

void tDxfZobrazeni::Get(tStream& s) {
    // A field that the file's version does not hold keeps the value it had before the call, which
    // is the default in a newly made object.
    const uint16_t v = LoadedFileVersion();
    for (double* d : {&PosunX, &PosunY, &PosunZ, &Delitel, &Rotace}) *d = s.ReadDouble();
    Zobrazovat2D = s.ReadBool();
    Zobrazovat3D = s.ReadBool();
    if (v > 4030) {
        PotlacitBarvy2D = s.ReadBool();
        PotlacitBarvy3D = s.ReadBool();
        for (TAlphaColor* b : {&Barva2DBgra, &Barva3DBgra}) *b = ReadLoadedFileColour(s, 5092);
    }
    if (v > 4870) ZobrazitVPoprediVe2D = s.ReadBool();
    if (v > 6233) MinTloustkaCary2D = s.ReadByte();
}

tDxfFile::tDxfFile() : Komentar(QString::fromUtf8("Podklad ve formátu DXF")) {}

void tDxfFile::Put(tStream& s) const {
    WriteStringToStream(s, Soubor);
    WriteStringToStream(s, Komentar);
}

void tDxfFile::Get(tStream& s) {
    Soubor = ReadLoadedFileString(s);
    Komentar = ReadLoadedFileString(s);
}

void tDxfZaznam::Put(tStream& s) const {
    pZobrazeni.Put(s);
    pFile.Put(s);
    // The call is virtual, so a derived drawing can supply the text of its current layers. The
    // result is kept in a mutable member, so even this const method changes the object.
    pLastLayerVisibility = GetVisibilityString();
    WriteStringToStream(s, pLastLayerVisibility);
}

void tDxfZaznam::Get(tStream& s) {
    pZobrazeni.Get(s);
    pFile.Get(s);
    if (LoadedFileVersion() > 3324) pLastLayerVisibility = ReadLoadedFileString(s);
}

tDxfZaznam::~tDxfZaznam() = default;

void tDxfZaznam::PrevezmiZaznam(const tDxfZaznam& aZaznam) {
    pZobrazeni.Assign(aZaznam.pZobrazeni);
    pFile = aZaznam.pFile;
    pLastLayerVisibility = aZaznam.pLastLayerVisibility;
}

void tDxfList::Add(std::unique_ptr<tDxfZaznam> aDxf) {
    if (aDxf) fList.push_back(std::move(aDxf));
}

std::unique_ptr<tDxfZaznam> tDxfList::Extract(tDxfZaznam* aDxf) {
    for (auto it = fList.begin(); it != fList.end(); ++it) {
        if (it->get() != aDxf) continue;
        // The owner is moved out before the erase, which then destroys an empty pointer instead of
        // the drawing.
        std::unique_ptr<tDxfZaznam> d = std::move(*it);
        fList.erase(it);
        return d;
    }
    return nullptr;
}

void tDxfList::Put(tStream& s) const {
    s.WriteBool(PovolitZobrazeni);
    s.WriteInt32(Count());
    for (const auto& d : fList) d->Put(s);
}

void tDxfList::Get(tStream& s) {
    if (LoadedFileVersion() > 6196) PovolitZobrazeni = s.ReadBool();
    Clear();
    const int32_t n = s.ReadCount(5 * 8 + 2 + 4 + 4);  // the oldest drawing record
    for (int32_t i = 0; i < n; ++i) {
        std::unique_ptr<tDxfZaznam> d = TovarnaDxf().NovyDxf();
        // The factory's base implementation returns nullptr. A plain record is used then, so the
        // drawing's bytes are still consumed and the next one starts at the right place.
        if (!d) d = std::make_unique<tDxfZaznam>();
        d->Get(s);
        fList.push_back(std::move(d));
    }
}

namespace {
tSluzba<const iTovarnaDxf, iTovarnaDxf> gTovarnaDxf("výroba připojených DXF výkresů");
}  // namespace

const iTovarnaDxf& TovarnaDxf() { return gTovarnaDxf(); }
void InstalujTovarnuDxf(const iTovarnaDxf* aSluzba) { gTovarnaDxf.Instaluj(aSluzba); }

QByteArray tDxfList::Zaznam() const {
    tMemoryStream s;
    Put(s);
    return s.Data();
}

void tDxfList::ObnovZeZaznamu(const QByteArray& aZaznam) {
    // The record is read into a separate list first, so an exception while reading leaves this
    // list as it was.
    tDxfList novy;
    {
        tMemoryStream s(aZaznam);
        novy.Get(s);
    }
    PovolitZobrazeni = novy.PovolitZobrazeni;
    for (size_t i = 0; i < novy.fList.size(); ++i) {
        // Drawings match by position and file name together. With files A, B in the list and A, C,
        // B in the record, A keeps its object, while C and B stay as made from the record.
        if (i < fList.size() && fList[i]->pFile.Soubor == novy.fList[i]->pFile.Soubor) {
            // The settings must be taken over before the move, because the move frees the record's
            // object they come from.
            fList[i]->PrevezmiZaznam(*novy.fList[i]);
            novy.fList[i] = std::move(fList[i]);
        }
    }
    // Old drawings that found no match are freed here, so pointers to them from GetItem become
    // invalid; pointers to matched ones stay good.
    fList = std::move(novy.fList);
}
