/*
 * Maintains a most-recently-used list of hatchings and keeps it in a file between runs. Put and
 * Get handle the bare list, while TryToRead and TryToWrite add the signed header around it.
 * Reading depends on the file version from that header, so Get runs inside a version scope.
 */
#include "document/used_hatchings.h"

#include <QFileInfo>

#include "core/atomic_save.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

// The smallest stored hatching: kind, Int16 angle and scale of the oldest form.
constexpr int64_t kNejmensiZaznam = 1 + 2 + 8;

}  // namespace

void tPouziteSrafy::Zkrat() {
    if (Count() > kMaxPocet) fItems.resize(kMaxPocet);
}

void tPouziteSrafy::PridejPouziteSrafy(const tSrafovaniVPudoryseObj* aNoveSrafy) {
    if (!aNoveSrafy) return;
    // Copied before anything is erased, because the argument may itself be an entry of this list,
    // which the next line would free.
    auto novy = std::make_unique<tSrafovaniVPudoryseObj>(*aNoveSrafy);
    std::erase_if(fItems, [&](const auto& p) { return !novy->JeOdlisne(p.get()); });
    fItems.insert(fItems.begin(), std::move(novy));
    Zkrat();
}

void tPouziteSrafy::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (const auto& p : fItems) p->Put(s);
}

void tPouziteSrafy::Get(tStream& s) {
    Clear();
    const int32_t n = s.ReadCount(kNejmensiZaznam);
    for (int32_t i = 0; i < n; ++i) {
        auto p = std::make_unique<tSrafovaniVPudoryseObj>();
        p->Get(s);
        fItems.push_back(std::move(p));
    }
}

void tPouziteSrafy::TryToRead(const QString& aSoubor) {
    Clear();
    if (!QFileInfo::exists(aSoubor)) return;
    tFileStream f(aSoubor, tFileStream::tMode::Read);
    if (f.Size() < tFileHeader::kSize) return;  // not a file of ours
    const tFileHeader h = ReadFileHeader(f);
    if (!h.HasSignature(kPodpis)) return;
    {
        tLoadedFileVersionScope verze(h);
        Get(f);
    }
    // Get accepts the stored count as it is; a longer list is cut here to its newest entries.
    Zkrat();
}

void tPouziteSrafy::TryToWrite(const QString& aSoubor) const {
    try {
        // The whole content is built in memory first, so an exception while serialising leaves the
        // existing file untouched.
        tMemoryStream s;
        WriteFileHeader(s, kPodpis);
        Put(s);
        SaveFileAtomically(aSoubor, s.Data());
    } catch (const std::exception& e) {
        // the list is only a convenience: a failed save loses nothing else
        ShowWarning(ExceptionMessage(e));
    }
}
