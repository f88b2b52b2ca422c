#pragma once
// The stored form of an owning list of records: an Int32 count, then each
// record's own Put. Reading clears the list first and checks the count
// against the bytes left (each record takes at least aMinItemSize bytes), so
// a hostile count fails before anything is allocated; a record that fails
// half-way is freed and the error passed on.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/stream.h"

template <class T>
using tOwnedRecords = std::vector<std::unique_ptr<T>>;

/// Replaces the records of aCil by copies of aZdroj's (T::Assign).
template <class T>
void CopyOwnedRecords(tOwnedRecords<T>& aCil, const tOwnedRecords<T>& aZdroj) {
    if (&aCil == &aZdroj) return;
    aCil.clear();
    aCil.reserve(aZdroj.size());
    for (const auto& z : aZdroj) {
        auto kopie = std::make_unique<T>();
        kopie->Assign(z.get());
        aCil.push_back(std::move(kopie));
    }
}

template <class T>
void PutOwnedRecords(tStream& s, const tOwnedRecords<T>& aSeznam) {
    s.WriteInt32(int32_t(aSeznam.size()));
    for (const auto& r : aSeznam) r->Put(s);
}

template <class T>
void GetOwnedRecords(tStream& s, tOwnedRecords<T>& aSeznam, int64_t aMinItemSize) {
    aSeznam.clear();
    const int32_t n = s.ReadCount(aMinItemSize);
    aSeznam.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        auto r = std::make_unique<T>();
        r->Get(s);
        aSeznam.push_back(std::move(r));
    }
}
