/*
 * Loads and saves the archive in two layers: a file header checked here, then a body of a count
 * and entries that each write and read themselves. Loading empties the list first, tests signature
 * and version, and only then reads entries under the file's own version. The damage flag links the
 * two directions, since a load sets it and a save refuses while it stands. One shared instance
 * serves the whole program.
 */
#include "elements/built/wall_object_archive.h"

#include <QFileInfo>
#include <algorithm>

#include "core/atomic_save.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "elements/built/wall_objects.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

// The wall object exists from the start because reading and writing an entry use it without a null
// test.
tObjektNaZdiArchiv::tObjektNaZdiArchiv() : fObjektNaZdi(std::make_unique<tObjektNaZdi>()) {}
tObjektNaZdiArchiv::~tObjektNaZdiArchiv() = default;

void tObjektNaZdiArchiv::Get(tStream& s) {
    fPoradi = s.ReadInt32();
    fObjektNaZdi->Get(s);
}

void tObjektNaZdiArchiv::Put(tStream& s) const {
    s.WriteInt32(fPoradi);
    fObjektNaZdi->Put(s);
}

tObjektyNaZdiArchiv::tObjektyNaZdiArchiv() = default;
tObjektyNaZdiArchiv::~tObjektyNaZdiArchiv() = default;

void tObjektyNaZdiArchiv::Clear() { fPolozky.clear(); }

void tObjektyNaZdiArchiv::Pridej(std::unique_ptr<tObjektNaZdiArchiv> aPolozka) {
    // Null entries are dropped here, so that writing, sorting and the search for the highest
    // number can dereference every item.
    if (aPolozka) fPolozky.push_back(std::move(aPolozka));
}

void tObjektyNaZdiArchiv::Get(tStream& s) {
    // No allocation ahead of the entries: a count larger than the bytes can
    // hold ends with the read error of the first entry that is not there.
    const int32_t n = s.ReadInt32();
    for (int32_t i = 0; i < n; ++i) {
        auto p = std::make_unique<tObjektNaZdiArchiv>();
        p->Get(s);
        // Added only after a complete read, so an entry that fails halfway never reaches the list.
        fPolozky.push_back(std::move(p));
    }
}

void tObjektyNaZdiArchiv::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (const auto& p : fPolozky) p->Put(s);
}

void tObjektyNaZdiArchiv::NactiZeSouboru(const QString& aSoubor) {
    Clear();
    // This is the one place that lifts the damage mark; emptying the list by Clear does not, so
    // saving stays refused until another load.
    fPoskozeny = false;
    if (!QFileInfo::exists(aSoubor)) return;
    try {
        tFileStream s(aSoubor, tFileStream::tMode::Read);
        // a file shorter than the header reads as zeros and so has no signature
        char hlavicka[tFileHeader::kSize] = {};
        s.ReadSome(hlavicka, tFileHeader::kSize);
        if (QByteArray(hlavicka, 3) != kSignatura || hlavicka[3] != 0x1A) return;
        // The low byte comes first: bytes 2 and 1 give 2 + 256 = 258. The casts to uint8_t matter
        // where char is signed, as a byte of 0x80 or more would otherwise turn negative and spoil
        // the upper bits.
        const uint16_t verze = uint16_t(uint8_t(hlavicka[4]) | uint8_t(hlavicka[5]) << 8);
        const uint16_t podverze = uint16_t(uint8_t(hlavicka[6]) | uint8_t(hlavicka[7]) << 8);
        // The code takes a one-byte subversion. Without the cap 256 would wrap to 0 and pass as an
        // old file; the test below also rejects anything over 255 by itself.
        const uint16_t kod = FileVersionCode(verze, uint8_t(std::min<uint16_t>(podverze, 255)));
        if (kod > kCurrentFileVersionCode || podverze > 255) {
            // a later layout may hold fields this program cannot tell apart
            fPoskozeny = true;
            ShowWarning(QString::fromUtf8("Archiv oken, dveří atd. v souboru %1 je z novější verze programu "
                                          "(verze %2.%3) a tato verze ho nedokáže načíst.")
                            .arg(aSoubor)
                            .arg(verze)
                            .arg(podverze));
            return;
        }
        // Must stay alive until Get returns, because the entries are read within this version
        // scope.
        const tLoadedFileVersionScope rozsah(verze, uint8_t(podverze));
        Get(s);
    } catch (const std::exception& e) {
        fPoskozeny = true;
        ShowWarning(QString::fromUtf8("Při načítání archivu oken, dveří atd. ze souboru %1 došlo k chybě: %2.")
                        .arg(aSoubor, ExceptionMessage(e)));
    }
}

void tObjektyNaZdiArchiv::ZapisDoSouboru(const QString& aSoubor) const {
    if (fPoskozeny)
        RaiseError(QString::fromUtf8("Archiv oken, dveří atd. nelze uložit: soubor %1 nebyl při načítání přečten "
                                     "celý a uložením by se nahradil jen tou částí, kterou se podařilo načíst.")
                       .arg(aSoubor));
    SaveFileAtomically(aSoubor, [this](tStream& s) {
        WriteFileHeader(s, kSignatura);
        Put(s);
    });
}

void tObjektyNaZdiArchiv::SeradPodlePoradi() {
    // Entries with equal numbers keep their present order: 2, 1a, 1b becomes 1a, 1b, 2.
    std::stable_sort(fPolozky.begin(), fPolozky.end(),
                     [](const auto& a, const auto& b) { return a->fPoradi < b->fPoradi; });
}

int32_t tObjektyNaZdiArchiv::DejNejvyssiPoradi() const {
    int32_t m = 0;
    for (const auto& p : fPolozky) m = std::max(m, p->fPoradi);
    return m;
}

tObjektyNaZdiArchiv& ArchivObjektuNaZdi() {
    // Constructed on the first call, so it does not depend on the initialisation order of other
    // static objects.
    static tObjektyNaZdiArchiv archiv;
    return archiv;
}
