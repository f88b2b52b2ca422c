#include "geodata/compound_file_check.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr uint32_t kKonecRetezce = 0xFFFFFFFEu;
constexpr uint32_t kVolny = 0xFFFFFFFFu;
constexpr int64_t kVelikostZaznamu = 128;
constexpr uint32_t kMiniHranice = 4096;

class tSlozenySoubor {
public:
    explicit tSlozenySoubor(const QByteArray& d) : fData(d) {}

    bool Over() {
        static const unsigned char podpis[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
        if (fData.size() < 512 || std::memcmp(fData.constData(), podpis, 8) != 0) return false;
        const uint32_t hlavni = Le16(26), posun = Le16(30);
        if (Le16(28) != 0xFFFE || Le16(32) != 6 || Le32(56) != kMiniHranice) return false;
        if (!((hlavni == 3 && posun == 9) || (hlavni == 4 && posun == 12))) return false;
        fSektor = int64_t(1) << posun;
        if (fData.size() < fSektor) return false;
        fSektoru = (int64_t(fData.size()) - fSektor) / fSektor;  // whole sectors after the header
        const int64_t fatSektoru = Le32(44), miniFatSektoru = Le32(64), difatSektoru = Le32(72);
        if (hlavni == 3 && Le32(40) != 0) return false;
        if (fatSektoru < 1 || fatSektoru > fSektoru || miniFatSektoru > fSektoru || difatSektoru > fSektoru)
            return false;
        if (!CtiFat(fatSektoru, difatSektoru)) return false;
        // the directory, and in it the root and the workbook stream
        const auto adresar = Retezec(fFat, Le32(48), fSektoru);
        if (!adresar || adresar->empty()) return false;
        const int64_t zaznamu = int64_t(adresar->size()) * fSektor / kVelikostZaznamu;
        std::optional<int64_t> koren, sesit;
        for (int64_t i = 0; i < zaznamu; ++i) {
            const int64_t at = Sektor((*adresar)[size_t(i * kVelikostZaznamu / fSektor)]) +
                               (i * kVelikostZaznamu) % fSektor;
            const uint32_t delkaJmena = Le16(at + 64), typ = fData[qsizetype(at + 66)];
            if (delkaJmena > 64 || delkaJmena % 2 != 0 || typ > 5) return false;
            if (i == 0) {
                if (typ != 5) return false;
                koren = at;
            }
            if (typ == 2 && !sesit && (Jmeno(at, delkaJmena) == u"workbook" || Jmeno(at, delkaJmena) == u"book"))
                sesit = at;
        }
        if (!koren || !sesit) return false;
        // the mini stream (held by the root) and its table, which every
        // small stream is read through
        const int64_t miniProud = Velikost(*koren, hlavni);
        if (miniProud > fData.size() || !Obsahuje(fFat, Le32(*koren + 116), miniProud, fSektor, fSektoru)) return false;
        const auto miniFatRetezec = Retezec(fFat, Le32(60), fSektoru);
        if (!miniFatRetezec || int64_t(miniFatRetezec->size()) != miniFatSektoru) return false;
        std::vector<uint32_t> miniFat;
        for (uint32_t s : *miniFatRetezec)
            for (int64_t j = 0; j < fSektor / 4; ++j) miniFat.push_back(Le32(Sektor(s) + 4 * j));
        const int64_t velikost = Velikost(*sesit, hlavni);
        if (velikost < 8 || velikost > fData.size()) return false;
        const uint32_t prvni = Le32(*sesit + 116);
        if (velikost >= kMiniHranice) {
            const auto r = Retezec(fFat, prvni, fSektoru);
            if (!r || int64_t(r->size()) * fSektor < velikost) return false;
            return ZaznamySesituPlatne(Proud(*r, fSektor, [this](uint32_t s) { return Sektor(s); }, velikost));
        }
        const auto r = Retezec(miniFat, prvni, miniProud / 64);
        const auto korenove = Retezec(fFat, Le32(*koren + 116), fSektoru);
        if (!r || !korenove || int64_t(r->size()) * 64 < velikost) return false;
        // a mini sector's place: its sector of the mini stream, then within it
        const auto mini = [this, &korenove](uint32_t m) {
            return Sektor((*korenove)[size_t(int64_t(m) * 64 / fSektor)]) + (int64_t(m) * 64) % fSektor;
        };
        return ZaznamySesituPlatne(Proud(*r, 64, mini, velikost));
    }

private:
    uint32_t Le16(int64_t at) const {
        return uint32_t(uint8_t(fData[qsizetype(at)])) | uint32_t(uint8_t(fData[qsizetype(at + 1)])) << 8;
    }
    uint32_t Le32(int64_t at) const { return Le16(at) | Le16(at + 2) << 16; }
    int64_t Sektor(uint32_t s) const { return (int64_t(s) + 1) * fSektor; }

    /// The stream's size: 64 bits in version 4, the low half in version 3.
    int64_t Velikost(int64_t aZaznam, uint32_t aVerze) const {
        if (aVerze == 4 && Le32(aZaznam + 124) != 0) return INT64_MAX;
        return Le32(aZaznam + 120);
    }

    /// The entry's name in lower case (the characters before the terminator).
    std::u16string Jmeno(int64_t at, uint32_t aDelka) const {
        std::u16string s;
        for (uint32_t i = 0; i + 2 < aDelka; i += 2) {  // the last character is the terminator
            char16_t c = char16_t(Le16(at + i));
            if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
            s += c;
        }
        return s;
    }

    /// The allocation table: its sectors from the header's 109 places, then
    /// from the chain of extension sectors.
    bool CtiFat(int64_t aFatSektoru, int64_t aDifatSektoru) {
        std::vector<uint32_t> sektory;
        for (int64_t i = 0; i < 109 && int64_t(sektory.size()) < aFatSektoru; ++i) sektory.push_back(Le32(76 + 4 * i));
        uint32_t difat = Le32(68);
        for (int64_t k = 0; k < aDifatSektoru && int64_t(sektory.size()) < aFatSektoru; ++k) {
            if (difat >= fSektoru) return false;
            const int64_t at = Sektor(difat);
            for (int64_t j = 0; j < fSektor / 4 - 1 && int64_t(sektory.size()) < aFatSektoru; ++j)
                sektory.push_back(Le32(at + 4 * j));
            difat = Le32(at + fSektor - 4);
        }
        if (int64_t(sektory.size()) != aFatSektoru) return false;
        fFat.reserve(size_t(aFatSektoru * fSektor / 4));
        for (uint32_t s : sektory) {
            if (s >= fSektoru) return false;
            for (int64_t j = 0; j < fSektor / 4; ++j) fFat.push_back(Le32(Sektor(s) + 4 * j));
        }
        return true;
    }

    /// The chain from aPrvni through the table: every link below aPocet and
    /// the chain ending within aPocet steps; nullopt otherwise.
    static std::optional<std::vector<uint32_t>> Retezec(const std::vector<uint32_t>& aTabulka, uint32_t aPrvni,
                                                        int64_t aPocet) {
        std::vector<uint32_t> r;
        for (uint32_t s = aPrvni; s != kKonecRetezce;) {
            if (s == kVolny && r.empty()) return r;  // no chain at all
            if (s >= aPocet || s >= aTabulka.size() || int64_t(r.size()) >= aPocet) return std::nullopt;
            r.push_back(s);
            s = aTabulka[s];
        }
        return r;
    }

    /// The stream's bytes along its chain.
    QByteArray Proud(const std::vector<uint32_t>& aRetezec, int64_t aSektor,
                     const std::function<int64_t(uint32_t)>& aMisto, int64_t aVelikost) const {
        QByteArray b;
        b.reserve(qsizetype(aVelikost));
        for (uint32_t s : aRetezec) {
            if (b.size() >= aVelikost) break;
            b.append(fData.constData() + aMisto(s), qsizetype(std::min<int64_t>(aSektor, aVelikost - b.size())));
        }
        return b;
    }

    /// The workbook's records: each within the stream, none longer than a
    /// record may be, and the records that hold the workbook's structure and
    /// its cells at least as long as their fixed fields (the cell library
    /// reads those fields without looking at the length).
    static bool ZaznamySesituPlatne(const QByteArray& w) {
        struct tNejmene {
            uint16_t Typ, Delka;
        };
        static const tNejmene nejmene[] = {
            {0x0809, 4},  {0x0200, 10}, {0x00FD, 10}, {0x0203, 14}, {0x027E, 10}, {0x00BD, 12}, {0x0204, 8},
            {0x0205, 8},  {0x0006, 20}, {0x00FC, 8},  {0x0085, 7},  {0x00E0, 16}, {0x041E, 3},  {0x0042, 2},
            {0x0022, 2},  {0x0201, 6},  {0x00BE, 6},  {0x0207, 2},  {0x00D6, 8},  {0x003C, 0},
        };
        const auto u16 = [&w](int64_t at) { return uint32_t(uint8_t(w[qsizetype(at)])) | uint32_t(uint8_t(w[qsizetype(at + 1)])) << 8; };
        if (w.size() < 8 || (u16(0) & 0xF0FF) != 0x0009) return false;  // the first record is a beginning of file
        const bool biff8 = u16(4) == 0x0600;
        for (int64_t at = 0; at + 4 <= w.size();) {
            const uint32_t typ = u16(at), delka = u16(at + 2);
            if (delka > 8224 || delka > w.size() - at - 4) return false;
            for (const tNejmene& n : nejmene)
                if (n.Typ == typ && delka < n.Delka) return false;
            if (typ == 0x00BD && (delka - 6) % 6 != 0) return false;  // whole values between the row and the last column
            const int64_t d = at + 4;
            // the texts the records hold: their characters within the record
            const auto text = [&](int64_t aPocet, int64_t aPriznak, int64_t aZacatek) {
                const int64_t sirka = biff8 ? ((uint8_t(w[qsizetype(aPriznak)]) & 1) ? 2 : 1) : 1;
                return aZacatek + aPocet * sirka <= d + delka;
            };
            if (typ == 0x041E && !(biff8 ? delka >= 5 && text(u16(d + 2), d + 4, d + 5)
                                         : text(uint8_t(w[qsizetype(d + 2)]), d, d + 3)))
                return false;
            if (typ == 0x0085 && !(biff8 ? delka >= 8 && text(uint8_t(w[qsizetype(d + 6)]), d + 7, d + 8)
                                         : text(uint8_t(w[qsizetype(d + 6)]), d, d + 7)))
                return false;
            // a text cell, plain (0x0204) or with formatting runs (0x00D6): its characters after the cell's fields
            if ((typ == 0x0204 || typ == 0x00D6) &&
                !(biff8 ? delka >= 9 && text(u16(d + 6), d + 8, d + 9) : text(u16(d + 6), d, d + 8)))
                return false;
            if (typ == 0x0207 && !(biff8 ? delka >= 3 && text(u16(d), d + 2, d + 3) : text(u16(d), d, d + 2)))
                return false;
            if (typ == 0x00FC && biff8 && !TabulkaRetezcuPlatna(w, at)) return false;
            at += 4 + delka;
        }
        return true;
    }

    /// The shared strings (the record at aAt and its continuations): every
    /// string it counts within them, characters continued across a record
    /// boundary with their width byte first.
    static bool TabulkaRetezcuPlatna(const QByteArray& w, int64_t aAt) {
        const auto u16 = [&w](int64_t at) { return uint32_t(uint8_t(w[qsizetype(at)])) | uint32_t(uint8_t(w[qsizetype(at + 1)])) << 8; };
        std::vector<std::pair<int64_t, int64_t>> useky;  // the data of the record and its continuations
        for (int64_t at = aAt; at + 4 <= w.size();) {
            const int64_t delka = u16(at + 2);
            if (delka > w.size() - at - 4 || (at != aAt && u16(at) != 0x003C)) break;
            useky.push_back({at + 4, at + 4 + delka});
            at += 4 + delka;
        }
        size_t u = 0;
        int64_t p = useky[0].first + 8;
        const int64_t pocet = int64_t(u16(useky[0].first + 4)) | int64_t(u16(useky[0].first + 6)) << 16;
        // bytes taken where they may run on into the next record
        const auto preskoc = [&](int64_t n) {
            while (n > 0) {
                if (p == useky[u].second && ++u < useky.size()) p = useky[u].first;
                if (u >= useky.size()) return false;
                const int64_t k = std::min(n, useky[u].second - p);
                p += k;
                n -= k;
                if (n > 0 && k == 0) return false;
            }
            return true;
        };
        for (int64_t i = 0; i < pocet; ++i) {
            if (p == useky[u].second) {
                if (++u >= useky.size()) return false;
                p = useky[u].first;
            }
            if (useky[u].second - p < 3) return false;  // the string's header stays in one record
            int64_t znaku = u16(p);
            uint32_t priznak = uint8_t(w[qsizetype(p + 2)]);
            p += 3;
            int64_t behu = 0, rozsireni = 0;
            if (priznak & 8) {
                if (useky[u].second - p < 2) return false;
                behu = u16(p);
                p += 2;
            }
            if (priznak & 4) {
                if (useky[u].second - p < 4) return false;
                rozsireni = int64_t(u16(p)) | int64_t(u16(p + 2)) << 16;
                p += 4;
            }
            while (znaku > 0) {
                if (p == useky[u].second) {
                    // characters go on in the next record after their width byte
                    if (++u >= useky.size() || useky[u].second - useky[u].first < 1) return false;
                    p = useky[u].first;
                    priznak = uint8_t(w[qsizetype(p)]);
                    ++p;
                }
                const int64_t sirka = (priznak & 1) ? 2 : 1;
                const int64_t k = std::min(znaku, (useky[u].second - p) / sirka);
                if (k == 0) return false;
                p += k * sirka;
                znaku -= k;
            }
            if (!preskoc(behu * 4 + rozsireni)) return false;
        }
        return true;
    }

    /// True when the chain from aPrvni holds aVelikost bytes in sectors of aSektor.
    static bool Obsahuje(const std::vector<uint32_t>& aTabulka, uint32_t aPrvni, int64_t aVelikost, int64_t aSektor,
                         int64_t aPocet) {
        if (aVelikost == 0) return true;
        const auto r = Retezec(aTabulka, aPrvni, aPocet);
        return r && int64_t(r->size()) * aSektor >= aVelikost;
    }

    const QByteArray& fData;
    int64_t fSektor = 512, fSektoru = 0;
    std::vector<uint32_t> fFat;
};

}  // namespace

bool JePlatnySlozenySoubor(const QByteArray& aData) { return tSlozenySoubor(aData).Over(); }
