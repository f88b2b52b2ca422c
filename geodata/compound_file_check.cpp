#include "geodata/compound_file_check.h"

#include <cstdint>
#include <cstring>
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
        if (velikost >= kMiniHranice) return Obsahuje(fFat, Le32(*sesit + 116), velikost, fSektor, fSektoru);
        return Obsahuje(miniFat, Le32(*sesit + 116), velikost, 64, miniProud / 64);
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
