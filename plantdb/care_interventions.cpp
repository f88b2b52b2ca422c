#include "plantdb/care_interventions.h"

#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"

void tRostlinaInventarizaceZasah::Assign(const tRostlinaInventarizaceZasah* aZdroj) {
    if (!aZdroj) return;
    ZasahKod = aZdroj->ZasahKod;
    NalehavostZasahuKod = aZdroj->NalehavostZasahuKod;
    Poznamka = aZdroj->Poznamka;
}

void tRostlinaInventarizaceZasah::Put(tStream& s) const {
    s.WriteInt16(ZasahKod);
    s.WriteByte(NalehavostZasahuKod);
    WriteStringToStream(s, Poznamka);
}

void tRostlinaInventarizaceZasah::Get(tStream& s) {
    ZasahKod = s.ReadInt16();
    NalehavostZasahuKod = s.ReadByte();
    Poznamka = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
}

void tRostlinaInventarizaceZasahy::Assign(const tRostlinaInventarizaceZasahy* aZdroj) {
    if (!aZdroj || aZdroj == this) return;
    Clear();
    fZasahy.reserve(aZdroj->fZasahy.size());
    for (const auto& z : aZdroj->fZasahy) {
        auto kopie = std::make_unique<tRostlinaInventarizaceZasah>();
        kopie->Assign(z.get());
        fZasahy.push_back(std::move(kopie));
    }
}

void tRostlinaInventarizaceZasahy::Put(tStream& s) const {
    s.WriteInt32(int32_t(fZasahy.size()));
    for (const auto& z : fZasahy) z->Put(s);
}

void tRostlinaInventarizaceZasahy::Get(tStream& s) {
    Clear();
    // code, urgency and the note's length
    const int32_t n = s.ReadCount(2 + 1 + 4);
    fZasahy.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        auto z = std::make_unique<tRostlinaInventarizaceZasah>();
        z->Get(s);
        fZasahy.push_back(std::move(z));
    }
}
