/*
 * Brings two add-on files into a plant bank: whole plant records the bank lacks, and drawing
 * numbers for plants it already has. DoplnkyZeSlozky binds both steps to a folder and returns them
 * for the bank to run later. Each step checks the file's header, looks items up in a table built
 * from the bank by plant identity, and writes through WStrom inside one ZapisJednimUlozenim call.
 * The keys differ: adding plants compares 15 bits of Zadal and of Cislo, the drawing numbers
 * compare all 16.
 */
#include "plantdb/databank_add_ons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "platform/error_causes.h"
#include "platform/user_interaction.h"

namespace {

uint16_t Word(const char* p) { return static_cast<uint16_t>(uint8_t(p[0]) | (uint8_t(p[1]) << 8)); }
// The top bit of both numbers is masked off, so records that differ only there count as the same
// plant: Zadal 0x8002 with Cislo 5 gives 0x00020005, just as Zadal 2 does.
uint32_t Identita15(const tDrevina& d) { return (uint32_t(d.Zadal & 0x7FFF) << 16) | (d.Cislo & 0x7FFF); }

constexpr int kPolozka3 = 32;  // the used part of an item of the drawing numbers file

}  // namespace

void tDreviny::PridejRostlinyZeSouboru(const QString& fileName, int& pridano, int& existujicich,
                                       int& vynechano) {
    pridano = 0;
    existujicich = 0;
    vynechano = 0;
    QFile f(fileName);
    if (!f.exists()) return;
    if (!f.open(QIODevice::ReadOnly))
        RaiseError(QStringLiteral("Soubor \"%1\" nelze otevřít: %2").arg(fileName, PricinaChybySouboru(f)));
    const QByteArray h = f.read(kVelikostHlavicky);
    // The length is tested first, because Word reads bytes 7 and 8 of the header. The stored item
    // size must equal kVelikost, or the records below would be cut at wrong offsets.
    if (h.size() != kVelikostHlavicky || !h.startsWith(QByteArrayLiteral("D2\x1A")) ||
        Word(h.constData() + 7) != tDrevina::kVelikost) {
        ShowWarning(QStringLiteral("Soubor %1 pro import nových rostlin do databanky je poškozený nebo v "
                                   "nekompatibilním formátu (např. jiná velikost položky).")
                        .arg(fileName));
        return;
    }
    std::unordered_set<uint32_t> vBance;
    vBance.reserve(fList.size() * 2);
    for (const auto& d : fList) vBance.insert(Identita15(*d));
    // Integer division ignores a partial record at the end of the file.
    const int64_t n = (f.size() - kVelikostHlavicky) / tDrevina::kVelikost;
    // The added plants reach the file in one save.
    ZapisJednimUlozenim([&] {
        int64_t i = 0;
        for (; i < n && PocetPolozekCelkem() < kMaxPocet; ++i) {
            const QByteArray bytes = f.read(tDrevina::kVelikost);
            if (bytes.size() != tDrevina::kVelikost)
                RaiseError(QStringLiteral("Chyba čtení souboru \"%1\".").arg(fileName));
            const tDrevina d = tDrevina::ZBajtu(bytes);
            // insert both tests and remembers the identity, so a plant repeated within the file is
            // added once and its repeats count as existing.
            if (!vBance.insert(Identita15(d)).second) {
                ++existujicich;
                continue;
            }
            WStrom(PocetPolozekCelkem(), d);
            ++pridano;
        }
        // Above zero when the bank filled up first: with 50 items and a stop at i = 30, 20 remain
        // unread.
        vynechano = int(n - i);
    });
}

void NabidniDreviny2(tDreviny& bank, const QString& baseFolder) {
    const QString file = QDir(baseFolder).filePath(QStringLiteral("Dreviny2.dat"));
    if (!QFileInfo::exists(file)) return;
    if (AskYesNoCancel(QStringLiteral("V souboru %1 jsou uloženy další rostliny, které můžete nyní nechat doplnit "
                                      "do Vaší databanky. Má se doplnění provést (doporučeno)?")
                           .arg(file)) != 1)
        return;
    int pridano = 0, existujicich = 0, vynechano = 0;
    bank.PridejRostlinyZeSouboru(file, pridano, existujicich, vynechano);
    QString zprava = QStringLiteral("Doplnění dokončeno.\nPočet přidaných rostlin: %1.\nPočet přeskočených, již "
                                    "existujících rostlin: %2")
                         .arg(pridano)
                         .arg(existujicich);
    // a full bank stops the import: the user learns that plants were left out
    if (vynechano > 0)
        zprava += QStringLiteral("\nDatabanka je plná (nejvýše %1 rostlin), %2 rostlin ze souboru nebylo doplněno.")
                      .arg(tDreviny::kMaxPocet)
                      .arg(vynechano);
    ShowWarning(zprava);
}

void CislaKreseb3(tDreviny& bank, const QString& baseFolder, const tZapisDoHlaseni& log) {
    const QString file = QDir(baseFolder).filePath(QStringLiteral("Dreviny3.dat"));
    QFile f(file);
    if (!f.exists()) return;
    if (!f.open(QIODevice::ReadOnly))
        RaiseError(QStringLiteral("Soubor \"%1\" nelze otevřít: %2").arg(file, PricinaChybySouboru(f)));
    const QByteArray all = f.readAll();
    // A file shorter than the header gets item size 0 and is refused below, which also keeps the
    // later division by s from meeting zero.
    const uint16_t s = all.size() >= tDreviny::kVelikostHlavicky ? Word(all.constData() + 6) : 0;
    if (!all.startsWith(QByteArrayLiteral("DB3\x1A")) || s == 0)
        RaiseError(QStringLiteral("Soubor %1 pro doplnění nových kreseb do databanky rostlin je poškozený.").arg(file));

    // Records by their full identity, in bank order.
    std::unordered_map<uint32_t, std::vector<int>> podleIdentity;
    podleIdentity.reserve(static_cast<size_t>(bank.PocetPolozekCelkem()) * 2);
    for (int i = 0; i < bank.PocetPolozekCelkem(); ++i) {
        const tDrevina* d = bank.RStrom_P(i);
        // Several bank records may share an identity, so each key keeps a list of positions.
        podleIdentity[(uint32_t(d->Zadal) << 16) | d->Cislo].push_back(i);
    }
    int pocet = 0;
    const int64_t n = (all.size() - tDreviny::kVelikostHlavicky) / s;
    // The new numbers reach the bank file in one save.
    bank.ZapisJednimUlozenim([&] {
        for (int64_t k = 0; k < n; ++k) {
            // A shorter item is read as far as it goes, the rest counts as 0.
            char item[kPolozka3] = {};
            // s is the distance between items in the file and may differ from the 32 bytes used:
            // with s = 40 the last 8 bytes of an item are skipped.
            std::memcpy(item, all.constData() + tDreviny::kVelikostHlavicky + k * s, std::min<int>(s, kPolozka3));
            const uint16_t cislo = Word(item), zadal = Word(item + 2);
            const uint8_t kresba = static_cast<uint8_t>(item[4]);
            auto it = podleIdentity.find((uint32_t(zadal) << 16) | cislo);
            if (it == podleIdentity.end()) continue;
            for (int i : it->second) {
                const tDrevina* d = bank.RStrom_P(i);
                // The drawing number belongs to the woody view of the record.
                if (d->JeTrvalka() || d->Tva.NovyLetni3D != 0) continue;
                tDrevina kopie = *d;
                kopie.Tva.NovyLetni3D = kresba;
                bank.WStrom(i, kopie);
                ++pocet;
                // One item serves one record. With two records of the same identity, a second item
                // for it passes the first, which now has a non-zero number, and reaches the next.
                break;
            }
        }
    });
    if (log) log(QStringLiteral("Databanka rostlin byla doplněna o nové kresby (počet: %1).").arg(pocet));
}

tDoplnkyDatabanky DoplnkyZeSlozky(const QString& baseFolder, tZapisDoHlaseni log) {
    if (baseFolder.isEmpty()) return {};
    // The folder and the log are captured by value, so the steps can run after this call has
    // returned.
    return {[baseFolder](tDreviny& bank) { NabidniDreviny2(bank, baseFolder); },
            [baseFolder, log](tDreviny& bank) { CislaKreseb3(bank, baseFolder, log); }};
}
