/*
 * Keeps ids in the order they were added, repeated ones included, and moves them to and from
 * counted stream records.
 */
#include "document/element_ids.h"

#include <algorithm>

#include "core/stream.h"

void tSeznamIDs::Odeber(int32_t i) {
    auto it = std::find(fIds.begin(), fIds.end(), i);
    if (it != fIds.end()) fIds.erase(it);
}

int tSeznamIDs::DejPozici(int32_t i) const {
    auto it = std::find(fIds.begin(), fIds.end(), i);
    return it == fIds.end() ? -1 : int(it - fIds.begin());
}

void tSeznamIDs::PUT(tStream& s) const {
    s.WriteInt32(int32_t(fIds.size()));
    for (int32_t i : fIds) s.WriteInt32(i);
}

void tSeznamIDs::GET(tStream& s) {
    Clear();
    // Four is the size of one stored id, which also limits the reserve below.
    const int32_t n = s.ReadCount(4);
    fIds.reserve(size_t(n));
    for (int32_t k = 0; k < n; ++k) fIds.push_back(s.ReadInt32());
}

void tSeznamIDs::Assign(const tSeznamIDs* JinySeznam) {
    Clear();
    // A null source leaves the list empty but keeps the present Vlastnik.
    if (!JinySeznam) return;
    Vlastnik = JinySeznam->Vlastnik;
    fIds = JinySeznam->fIds;  // the same as writing and reading it back
}

void tSeznamIDs::ImportZeStareVerze_Get(tStream& s) {
    Clear();
    const int16_t n = s.ReadInt16();
    if (n <= 0) return;
    // Checked before the first id is read: a count of 300 needs 600 bytes.
    s.RequireBytes(int64_t(n) * 2);
    for (int16_t k = 0; k < n; ++k) fIds.push_back(s.ReadInt16());
}
