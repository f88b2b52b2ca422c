/*
 * Copies and streams one intervention record and the list that owns such records; Put and Get must
 * keep the same field order and widths, while the list leaves counting and copying to the shared
 * owned-record helpers.
 */
#include "plantdb/care_interventions.h"

#include "core/file_version.h"
#include "core/owned_records.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "plantdb/plant_data_checks.h"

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
    // kNalehavostNezadana bypasses the list check, so it survives loading unchanged; every other
    // byte goes through KodZeSeznamu with the last urgency code.
    if (NalehavostZasahuKod != kNalehavostNezadana)
        NalehavostZasahuKod = KodZeSeznamu(NalehavostZasahuKod, kPosledniNalehavostZasahu);
    Poznamka = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
}

void tRostlinaInventarizaceZasahy::Assign(const tRostlinaInventarizaceZasahy* aZdroj) {
    if (aZdroj) CopyOwnedRecords(fZasahy, aZdroj->fZasahy);
}

void tRostlinaInventarizaceZasahy::Put(tStream& s) const { PutOwnedRecords(s, fZasahy); }

// code, urgency and the note's length
void tRostlinaInventarizaceZasahy::Get(tStream& s) { GetOwnedRecords(s, fZasahy, 2 + 1 + 4); }
