#pragma once
// The plant databank: every record of "Dreviny.dat" in memory, the file kept
// open (and locked) for writing while the program runs, records read by bank
// index and written back in place.
#include <QFile>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/errors.h"
#include "plantdb/plant_record.h"

class tDrevinyMale;

/// The 10-byte header of "Dreviny.dat".
struct tSDrevin {
    std::array<uint8_t, 3> qq{};  ///< never checked, written back as read
    uint16_t UserNr = 0;
    uint16_t VerzeDatabanky = 0;
    uint16_t RecordSize = tDrevina::kVelikost;
    uint8_t Jazyk = 0;  ///< 0 Czech, 1 Slovak
};

/// Too many records in the file.
class eMnohoDrevin : public tQuvError {
public:
    using tQuvError::tQuvError;
};
/// A write at an index outside the bank.
class eSpatnaDrevina : public tQuvError {
public:
    using tQuvError::tQuvError;
};

/// The upgrade steps of an old bank that take data from the add-on files;
/// filled by whoever knows the base folder (the steps are skipped without it).
struct tDoplnkyDatabanky {
    std::function<void(class tDreviny&)> NabidniDreviny2;  ///< add-on plants ("Dreviny2.dat")
    std::function<void(class tDreviny&)> CislaKreseb3;     ///< drawing numbers ("Dreviny3.dat")
};

class tDreviny {
public:
    static constexpr int kMaxPocet = 6000;
    static constexpr int kVelikostHlavicky = 10;

    /// Opens the bank file; a failure shows the closing notice and propagates.
    explicit tDreviny(const QString& fileName, const tDoplnkyDatabanky& doplnky = {});
    ~tDreviny();
    tDreviny(const tDreviny&) = delete;
    tDreviny& operator=(const tDreviny&) = delete;

    void OtevriDatabanku();
    void ZavriDatabanku();

    int PocetPolozekCelkem() const { return static_cast<int>(fList.size()); }
    bool ExistujeDrevina(int index) const { return index >= 0 && index < PocetPolozekCelkem(); }

    /// Copies the record at index; beyond the bank the project's small bank
    /// serves when given, otherwise a bad index reads record 0.
    void RStrom(int index, tDrevina& d, const tDrevinyMale* mala = nullptr) const;
    /// The record in memory, or nullptr outside both banks.
    const tDrevina* RStrom_P(int index, const tDrevinyMale* mala = nullptr) const;
    /// Writes a record at index (index == count appends); stamps user and date.
    void WStrom(int index, const tDrevina& d);

    /// First record with exactly these Zadal and Cislo words, -1 when none.
    int Najdi2(uint16_t aZadal, uint16_t aCislo) const;
    /// Identifier of a perennial's 3D drawing; 0 for woody records.
    static uint32_t IdKresbyTrvalek(const tDrevina& d);

    void ZapisHlavickuDatabanky();

    const tSDrevin& Hlavicka() const { return fZaznam; }
    bool Seradit() const { return fSeradit; }
    bool Zapsal() const { return fZapsal; }
    const QString& FileName() const { return fFileName; }
    /// Number of duplicate identities renumbered at opening.
    int OpraveneDuplicity() const { return fOpraveneDuplicity; }

    bool SmiDreviny = true, SmiTrvalky = true, SmiVlastni = true, SmiPuvodni = true;

private:
    void NactiZaznamy();
    void OpravDuplicity();
    void PrevedKamenicky();
    void OpravyDat();
    void ZapisZaznam(int index, const tDrevina& d);

    QString fFileName;
    tDoplnkyDatabanky fDoplnky;
    tSDrevin fZaznam;
    std::vector<std::unique_ptr<tDrevina>> fList;
    QFile fSoubor;
    bool fSeradit = true;
    bool fZapsal = false;
    int fOpraveneDuplicity = 0;
};
