#pragma once
// National plant names per language: each record of the bank holds the name
// in the bank's current language, and a side file per language in the data
// folder ("Dreviny-CS.dat", "Dreviny-SK.dat") keeps the names of that
// language by plant identity, so that switching the language back and forth
// restores every name.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class tFileLock;

/// Language of the national names.
enum tQuvJazyk : uint8_t { quvCestina = 0, quvSlovenstina = 1 };

/// "CS" or "SK".
QString JazykKodSouboru(tQuvJazyk jazyk);
/// The names file of a language in a folder.
QString SouborNarodnichUdaju(const QString& folder, tQuvJazyk jazyk);

/// One entry of a names file (255 bytes).
struct tNarodniUdajeRec {
    static constexpr int kVelikost = 255;
    uint16_t Cislo = 0;
    uint16_t Zadal = 0;
    std::array<uint8_t, 51> Nazev_Win1250{};
    std::array<uint8_t, 200> Rezerva{};

    void Nacti(const uint8_t* b);
    void Uloz(uint8_t* b) const;
};

/// The entries of one language's names file, locked for writing and found by
/// identity (all 16 bits of Cislo and Zadal). Entries are written in memory
/// and saved whole (Uloz, or Zavri).
class tNarodniUdaje {
public:
    static constexpr int kVelikostHlavicky = 10;

    tNarodniUdaje();
    /// Closes; entries not saved by then are lost (a failing save cannot be
    /// reported from here).
    ~tNarodniUdaje();
    tNarodniUdaje(const tNarodniUdaje&) = delete;
    tNarodniUdaje& operator=(const tNarodniUdaje&) = delete;

    /// Closes what is open and opens the file of the language in the folder,
    /// creating it with its header when missing.
    void Otevri(tQuvJazyk jazyk, const QString& folder);
    /// Saves what was written (Uloz) and closes; a failing save propagates
    /// with the file closed and the entries dropped.
    void Zavri();

    int Count() const { return static_cast<int>(fList.size()); }
    const tNarodniUdajeRec* DejUdajeP(uint16_t aCislo, uint16_t aZadal) const;
    /// Stores the entry under its identity in memory; Uloz writes it.
    void ZapisUdaje(const tNarodniUdajeRec& udaje);
    /// Writes the header and every entry in place of the file when anything
    /// was written since the last save.
    void Uloz();

private:
    struct tIndex {
        uint32_t Klic;
        int32_t Pozice;
    };
    static uint32_t Klic(uint16_t cislo, uint16_t zadal) { return (uint32_t(zadal) << 16) | cislo; }
    std::vector<tIndex>::const_iterator Najdi(uint32_t klic) const;
    void OtevriSoubor();

    bool fJazykPrirazen = false;
    tQuvJazyk fAktJazyk = quvCestina;
    QString fSlozka;
    QString fSoubor;
    std::unique_ptr<tFileLock> fZamek;  ///< held while open
    QByteArray fHlavicka;               ///< as read, written back unchanged
    bool fNeulozeno = false;
    std::vector<tNarodniUdajeRec> fList;
    std::vector<tIndex> fIndex;  ///< sorted by key
};
