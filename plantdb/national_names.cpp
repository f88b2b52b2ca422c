/*
 * Keeps the plant names of one language in a Dreviny-SK.dat or Dreviny-CS.dat file and swaps them
 * into the bank when its language changes. Otevri locks the file and loads it whole; fList keeps
 * the file's order while fIndex, sorted by key, serves the lookups. ZapisUdaje changes memory
 * only, and Uloz or Zavri writes it back. ZmenJazykDatabanky uses one such object to put the old
 * names away and another to fetch the new ones.
 */
#include "plantdb/national_names.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <cstring>

#include "core/atomic_save.h"
#include "platform/error_causes.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/user_interaction.h"
#include "plantdb/exclusive_file.h"
#include "plantdb/plant_databank.h"

namespace {

QString Chyba() { return QStringLiteral("Chyba při práci s národními údaji."); }

}  // namespace

QString JazykKodSouboru(tQuvJazyk jazyk) {
    return jazyk == quvSlovenstina ? QStringLiteral("SK") : QStringLiteral("CS");
}

QString SouborNarodnichUdaju(const QString& folder, tQuvJazyk jazyk) {
    return QDir(folder).filePath(QStringLiteral("Dreviny-%1.dat").arg(JazykKodSouboru(jazyk)));
}

// Numbers are stored low byte first, the name from byte 4 and Rezerva from byte 55; Uloz must
// mirror this. Rezerva is carried along so that saving does not change it.
void tNarodniUdajeRec::Nacti(const uint8_t* b) {
    Cislo = static_cast<uint16_t>(b[0] | (b[1] << 8));
    Zadal = static_cast<uint16_t>(b[2] | (b[3] << 8));
    std::memcpy(Nazev_Win1250.data(), b + 4, Nazev_Win1250.size());
    std::memcpy(Rezerva.data(), b + 55, Rezerva.size());
}

void tNarodniUdajeRec::Uloz(uint8_t* b) const {
    b[0] = Cislo & 0xFF;
    b[1] = Cislo >> 8;
    b[2] = Zadal & 0xFF;
    b[3] = Zadal >> 8;
    std::memcpy(b + 4, Nazev_Win1250.data(), Nazev_Win1250.size());
    std::memcpy(b + 55, Rezerva.data(), Rezerva.size());
}

tNarodniUdaje::tNarodniUdaje() = default;

tNarodniUdaje::~tNarodniUdaje() {
    // Unsaved entries are dropped here: with the flag cleared Zavri writes nothing, so no save can
    // throw from the destructor. Whoever wants the changes kept must call Zavri or Uloz first.
    fNeulozeno = false;
    Zavri();
}

void tNarodniUdaje::Otevri(tQuvJazyk jazyk, const QString& folder) {
    Zavri();
    fJazykPrirazen = true;
    fAktJazyk = jazyk;
    fSlozka = folder;
    OtevriSoubor();
}

void tNarodniUdaje::OtevriSoubor() {
    if (fZamek || !fJazykPrirazen) RaiseError(Chyba());
    const QString name = SouborNarodnichUdaju(fSlozka, fAktJazyk);
    // Locked before the existence check, so that only the holder of the lock creates the file; on
    // an error below, the local lock is released.
    std::unique_ptr<tFileLock> zamek = ZamkniVylucne(name);
    if (!QFileInfo::exists(name)) {
        const char header[kVelikostHlavicky] = {'D', '3', 0x1A, char(628 & 0xFF), char(628 >> 8), char(255), 0, 0, 0, 0};
        SaveFileAtomically(name, QByteArray(header, kVelikostHlavicky), tZaloha::Bez);
    }
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        RaiseError(QStringLiteral("Soubor \"%1\" nelze otevřít: %2").arg(name, PricinaChybySouboru(f)));
    // The header is not checked (it is written back as read); a cut last entry is not read.
    const QByteArray header = f.read(kVelikostHlavicky);
    const int64_t n = std::max<int64_t>(0, (f.size() - kVelikostHlavicky) / tNarodniUdajeRec::kVelikost);
    const QByteArray all = f.read(n * tNarodniUdajeRec::kVelikost);
    if (header.size() != kVelikostHlavicky || all.size() != n * tNarodniUdajeRec::kVelikost)
        RaiseError(QStringLiteral("Chyba čtení souboru \"%1\".").arg(name));
    fList.resize(static_cast<size_t>(n));
    fIndex.resize(static_cast<size_t>(n));
    const auto* p = reinterpret_cast<const uint8_t*>(all.constData());
    for (int64_t i = 0; i < n; ++i) {
        fList[i].Nacti(p + i * tNarodniUdajeRec::kVelikost);
        fIndex[i] = {Klic(fList[i].Cislo, fList[i].Zadal), static_cast<int32_t>(i)};
    }
    // Stable, so of several entries with the same key the first in the file is the one found.
    std::stable_sort(fIndex.begin(), fIndex.end(), [](const tIndex& a, const tIndex& b) { return a.Klic < b.Klic; });
    fSoubor = name;
    fHlavicka = header;
    fNeulozeno = false;
    // Set last: fZamek marks the file as open, so a failed load leaves it closed.
    fZamek = std::move(zamek);
}

void tNarodniUdaje::Uloz() {
    if (!fZamek || !fNeulozeno) return;
    QByteArray b = fHlavicka;
    b.reserve(kVelikostHlavicky + Count() * tNarodniUdajeRec::kVelikost);
    uint8_t e[tNarodniUdajeRec::kVelikost];
    for (const tNarodniUdajeRec& r : fList) {
        r.Uloz(e);
        b.append(reinterpret_cast<const char*>(e), sizeof e);
    }
    SaveFileAtomically(fSoubor, b);
    fNeulozeno = false;
}

void tNarodniUdaje::Zavri() {
    // Closed also when the save fails; the failure then propagates.
    const auto zavrit = qScopeGuard([this] {
        fList.clear();
        fIndex.clear();
        fNeulozeno = false;
        fZamek.reset();  // releases the lock
        fJazykPrirazen = false;
    });
    // Runs before the guard, which would otherwise have emptied fList before it was written.
    Uloz();
}

// Gives the first entry not below the key, possibly the end, so callers must still compare keys;
// the same place serves for inserting.
std::vector<tNarodniUdaje::tIndex>::const_iterator tNarodniUdaje::Najdi(uint32_t klic) const {
    return std::lower_bound(fIndex.begin(), fIndex.end(), klic,
                            [](const tIndex& a, uint32_t k) { return a.Klic < k; });
}

const tNarodniUdajeRec* tNarodniUdaje::DejUdajeP(uint16_t aCislo, uint16_t aZadal) const {
    const uint32_t k = Klic(aCislo, aZadal);
    auto it = Najdi(k);
    // The pointer leads into fList and must not be kept across ZapisUdaje or Zavri.
    return (it != fIndex.end() && it->Klic == k) ? &fList[it->Pozice] : nullptr;
}

void tNarodniUdaje::ZapisUdaje(const tNarodniUdajeRec& udaje) {
    if (!fZamek) RaiseError(Chyba());
    const uint32_t k = Klic(udaje.Cislo, udaje.Zadal);
    auto it = Najdi(k);
    int pozice;
    if (it != fIndex.end() && it->Klic == k) {
        pozice = it->Pozice;
        fList[pozice] = udaje;
    } else {
        // Inserting at the key's place keeps the lookup sorted without
        // re-sorting it for every new entry.
        pozice = Count();
        fList.push_back(udaje);
        fIndex.insert(fIndex.begin() + (it - fIndex.cbegin()), tIndex{k, pozice});
    }
    fNeulozeno = true;
}

// ---- the bank's language

void tDreviny::ZmenJazykDatabanky(tQuvJazyk novy) {
    if (novy == AktJazyk()) return;
    tWaitCursor cursor;
    {
        tNarodniUdaje udaje;
        udaje.Otevri(AktJazyk(), fDatovaSlozka);
        // The current names go to the old language's file first, so switching back can restore
        // them; an exception here leaves the bank's names untouched.
        for (const auto& d : fList) {
            tNarodniUdajeRec r;
            r.Cislo = d->Cislo;
            r.Zadal = d->Zadal;
            r.Nazev_Win1250 = d->Ces_Win1250;
            udaje.ZapisUdaje(r);
        }
        // Needed, because the destructor alone would discard the entries.
        udaje.Zavri();
    }
    {
        tNarodniUdaje udaje;
        udaje.Otevri(novy, fDatovaSlozka);
        // The new names and the language reach the bank file in one save.
        ZapisJednimUlozenim([&] {
            for (int i = 0; i < PocetPolozekCelkem(); ++i) {
                const tDrevina& d = *fList[i];
                // A plant without an entry in the new language keeps the name it has.
                if (const tNarodniUdajeRec* r = udaje.DejUdajeP(d.Cislo, d.Zadal)) {
                    tDrevina kopie = d;
                    kopie.Ces_Win1250 = r->Nazev_Win1250;
                    WStrom(i, kopie);
                }
            }
            fZaznam.Jazyk = static_cast<uint8_t>(novy);
            ZapisHlavickuDatabanky();
        });
    }
    // The names may have changed, so the order is set up and sorted anew.
    NastavRazeni();
    Serad();
}
