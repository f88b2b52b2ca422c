/*
 * Keeps the list of plan symbols in step with its file, finds symbols by id and hands out new ids.
 * Nacti checks the file's header and leaves the records to Get, which has VytvorZnacku make an
 * object for a kind byte; Zapis goes the other way through Put. Look-ups share an index behind a
 * mutex, so methods that change the list drop it with IdZmeneno. Reading and writing clear the
 * changed flag, the editing methods raise it.
 */
#include "elements/plants/symbol_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/atomic_save.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "elements/plants/fractal_symbol.h"
#include "elements/plants/kinded_records.h"
#include "elements/plants/picture_symbol.h"
#include "elements/plants/symbol_services.h"
#include "elements/plants/vector_symbol.h"
#include "platform/errors.h"
#include "platform/settings_store.h"
#include "platform/user_interaction.h"

namespace {
const char kPodpis[] = "ZNW";
const char kPodpisDos[] = "ZNA";

QString ZpravaPoskozeno(const QString& Soubor) {
    return QStringLiteral("Soubor s uživatelskými značkami dřevin (%1) je zřejmě poškozen. Značky se nepodařilo načíst.")
        .arg(Soubor);
}
}  // namespace

// Get casts the stored kind byte straight to tTypZnacky, so the default branch also has to take
// numbers that name no kind.
std::unique_ptr<tZnacka> VytvorZnacku(tTypZnacky aTyp) {
    switch (aTyp) {
        case tTypZnacky::zn_Normalni: return std::make_unique<tNormalniZnacka>();
        case tTypZnacky::zn_Fraktalni: return std::make_unique<tFraktalniZnacka>();
        case tTypZnacky::zn_Obrazkova: return std::make_unique<tObrazkovaZnacka>();
        default: return nullptr;
    }
}

tZnacky& UzivatelskeZnacky() {
    static tZnacky znacky;
    return znacky;
}

void tZnacky::Put(tStream& s) const {
    PutDruhoveZaznamy(s, *this, [](const tZnacka& z) { return z.TypZnacky(); });
}

void tZnacky::Get(tStream& s, uint16_t Verze) {
    // an empty entry is its kind byte alone
    IdZmeneno();
    GetDruhoveZaznamy(s, *this, Verze, 1, [](uint8_t druh) { return VytvorZnacku(tTypZnacky(druh)); }, [] {});
    IdZmeneno();
    fZmenen = false;
}

void tZnacky::Nacti(const QString& Soubor) {
    clear();
    IdZmeneno();
    fZmenen = false;
    if (!QFileInfo::exists(Soubor)) return;
    std::unique_ptr<tFileStream> f;
    try {
        f = std::make_unique<tFileStream>(Soubor, tFileStream::tMode::Read);
    } catch (const tStreamError& e) {
        ShowWarning(e.Message());
        return;
    }
    // the whole file is read into memory first: a library is small
    tMemoryStream s(f->ReadBytes(f->Size()));
    // Everything needed is in memory by now, so the file is closed before parsing and before a
    // warning box waits for the user.
    f.reset();
    if (s.Size() < tFileHeader::kSize) {
        ShowWarning(ZpravaPoskozeno(Soubor));
        return;
    }
    const tFileHeader h = ReadFileHeader(s);
    // Tested ahead of the general signature check, which would report a DOS library as damaged.
    if (h.HasSignature(kPodpisDos)) {
        ShowWarning(QStringLiteral("Soubor s uživatelskými značkami z DOSu nelze importovat."));
        return;
    }
    if (!h.HasSignature(kPodpis)) {
        ShowWarning(ZpravaPoskozeno(Soubor));
        return;
    }
    // the sub-version is a word at offset 6 here
    s.SetPosition(6);
    // Version 628 with sub-version 0 gives 6280. The sum is made in 32 bits and held at 65535
    // below: version 7000 gives 70000, which a plain cast to 16 bits would turn into 4464.
    const uint32_t verze = uint32_t(h.version) * 10 + s.ReadUInt16();
    s.SetPosition(tFileHeader::kSize);
    try {
        Get(s, uint16_t(std::min<uint32_t>(verze, 0xFFFF)));
    } catch (const tStreamError&) {
        clear();
        fZmenen = false;
        ShowWarning(ZpravaPoskozeno(Soubor));
    }
}

void tZnacky::Zapis(const QString& Soubor) {
    tMemoryStream s;
    WriteFileHeader(s, kPodpis);
    Put(s);
    SaveFileAtomically(Soubor, s.Data());
    fZmenen = false;
}

// The lock is held from the first check to the answer, since a rebuild changes the index other
// threads read; obnov takes no lock itself because the mutex is not recursive. A hit is checked
// against the list, and a stale one causes a rebuild and a second try. A miss is final at once, so
// an id written in place without IdZmeneno is not found.
tZnacka* tZnacky::NajdiZnacku(int16_t aID) const {
    const std::lock_guard zamek(fZamekRejstriku);
    auto obnov = [this] {
        fRejstrik.clear();
        for (size_t i = 0; i < size(); ++i)
            if ((*this)[i]) fRejstrik.emplace((*this)[i]->id, i);  // the first of an id stays
        fRejstrikData = data();
        fRejstrikDelka = size();
        fRejstrikPlatny = true;
    };
    if (!fRejstrikPlatny || fRejstrikData != data() || fRejstrikDelka != size()) obnov();
    for (int pokus = 0; pokus < 2; ++pokus) {
        const auto it = fRejstrik.find(aID);
        if (it == fRejstrik.end()) return nullptr;
        const size_t i = it->second;
        if (i < size() && (*this)[i] && (*this)[i]->id == aID) return (*this)[i].get();
        obnov();  // a symbol was put in another's place
    }
    return nullptr;
}

void tZnacky::IdZmeneno() {
    const std::lock_guard zamek(fZamekRejstriku);
    fRejstrikPlatny = false;
}

namespace {
const QString kKlicZnacek = QStringLiteral("Znacky");
const QString kNejvyssiID = QStringLiteral("NejvyssiID");
}  // namespace

// Counts in 32 bits and gives 1 to 32767: with 4 the largest id held, 9 in fNejvyssiID and 7 in
// the settings it gives 10. It reserves nothing; PridejNovou raises fNejvyssiID itself.
int16_t tZnacky::DejNoveID() const {
    int32_t nej = std::max<int32_t>(fNejvyssiID, SettingsStore().ReadInteger(kKlicZnacek, kNejvyssiID).value_or(0));
    for (const auto& z : *this)
        if (z && z->id > nej) nej = z->id;
    return int16_t(std::clamp<int32_t>(nej, 0, INT16_MAX - 1) + 1);
}

void tZnacky::Odstran(size_t aIndex) {
    if (aIndex >= size()) return;
    // Read before erase frees the symbol; an empty entry counts as id 0.
    const int16_t id = (*this)[aIndex] ? (*this)[aIndex]->id : int16_t(0);
    erase(begin() + std::ptrdiff_t(aIndex));
    IdZmeneno();
    fZmenen = true;
    if (id <= fNejvyssiID) return;
    fNejvyssiID = id;
    if (SettingsStore().ReadInteger(kKlicZnacek, kNejvyssiID).value_or(0) < id) {
        SettingsStore().WriteInteger(kKlicZnacek, kNejvyssiID, id);
        SettingsStore().Flush();
    }
}

void tZnacky::PridejNovou(std::unique_ptr<tZnacka> aZn) {
    if (!aZn) return;
    // Replaces whatever id the symbol came with, and does so before push_back, so that old id does
    // not count towards the largest.
    aZn->id = DejNoveID();
    fNejvyssiID = std::max(fNejvyssiID, aZn->id);
    push_back(std::move(aZn));
    IdZmeneno();
    fZmenen = true;
}

void tZnacky::Vymaz() {
    clear();
    IdZmeneno();
    fZmenen = true;
}

QString tZnacky::PrevezmiObrazekDoSlozky(const QString& aSouborSObrazkem) {
    if (aSouborSObrazkem.isEmpty() || !QFileInfo(aSouborSObrazkem).isFile()) return {};
    const QString slozka = SluzbyZnacek().SlozkaZnacek();
    if (slozka.isEmpty() || !QDir().mkpath(slozka)) return {};
    QFile zdroj(aSouborSObrazkem);
    if (!zdroj.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = zdroj.readAll();
    // readAll returns what it got even when reading breaks off, and a cut picture would be named
    // after its cut content, so the error is asked for separately.
    if (zdroj.error() != QFileDevice::NoError) return {};
    const QString jmeno = JmenoObrazkuZnacky(data);
    const QString cil = slozka + QLatin1Char('/') + jmeno;
    if (!QFileInfo::exists(cil)) {
        // Whole or not at all: a picture cut by a crash would stay under its
        // name for good. (A copy that appeared meanwhile is the same picture.)
        try {
            SaveFileAtomically(cil, data, tZaloha::Bez);
        } catch (const tQuvError&) {
            return {};
        }
    }
    return QFileInfo::exists(cil) ? jmeno : QString();
}
