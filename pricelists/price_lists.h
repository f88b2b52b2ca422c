#pragma once
// The program's two catalogues for pricing plants: the delivery forms (how
// a plant is supplied, with its waste percentage) and the price lists of the
// suppliers, each with items that price one plant, delivery form and size
// range. Both are read once at start from the data folder ("Specifikace.dat",
// "Ceniky.dat"), never lose an entry (plant data refer to them by number)
// and are written back when they changed.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class tStream;
class tDreviny;

/// One item of a price list: 18 bytes in the files, copied by value.
struct tPolozkaCeniku {
    int16_t Rost = 0;      ///< plant index in the databank
    int16_t Spec = 0;      ///< delivery form number
    int16_t vOd = 0;       ///< size range in cm of plant height
    int16_t vDo = 0;
    int32_t Cena = 0;      ///< price per plant in hundredths
    int16_t Hmotnost = 0;  ///< weight in tenths of a kilogram
    uint8_t PocetKulu = 0; ///< stakes per plant, 0..5
    uint8_t DelkaKulu = 0; ///< index into DelkyKulu, 0..7
    int16_t Jama = 0;      ///< planting pit in thousandths of a cubic metre

    static constexpr int kVelikost = 18;
    /// The most stakes per plant the item dialog sets.
    static constexpr uint8_t kNejvicKulu = 5;
    void Put(tStream& s) const;
    /// Stakes and heights as the item dialog keeps them: 0 to kNejvicKulu
    /// stakes of a length 0 to 7, both 0 or neither; the lower height first.
    void Get(tStream& s);
    bool operator==(const tPolozkaCeniku&) const = default;
};

/// The stake-length names, Czech or Slovak, by DelkaKulu.
using tKuly = std::array<QString, 8>;
const tKuly& DelkyKulu(bool aSlovensky = false);
/// The name of a stake length; "-" outside 0..7.
QString DelkaKuluText(int aDelka, bool aSlovensky = false);

class tSpecifikaceObj {
public:
    QString Zkratka;
    QString Nazev;
    int16_t Ztratne = 0;  ///< waste in hundredths of a percent, 0..kNejvetsiZtratne
    /// 100 %.
    static constexpr int16_t kNejvetsiZtratne = 10000;

    /// One entry of the given version code (version x 10 + sub-version byte).
    void Get(tStream& s, uint16_t aVerze);
    void Put(tStream& s) const;
};

class tSpecifikaceList {
public:
    /// The count word of the file is 16 bits: the list holds at most this many.
    static constexpr int kMaxPocet = 32767;
    static constexpr const char* kSoubor = "Specifikace.dat";

    tSpecifikaceList();
    int Count() const { return int(fList.size()); }
    const tSpecifikaceObj& Dej(int i) const { return *fList[size_t(i)]; }
    tSpecifikaceObj& Dej(int i) { return *fList[size_t(i)]; }
    /// Appends a copy; false (nothing added) when the list is full.
    bool Pridej(const tSpecifikaceObj& aSpec);
    /// The entry's Zkratka; "?" when the number is not in the list.
    QString ZkratkaNeboOtaznik(int aSpec) const;
    /// Removes all entries.
    void Clear();
    /// Replaces the content with the file. A missing file leaves the single
    /// no-delivery-form entry, marked to be written. A file that exists but
    /// cannot be read (short, foreign, locked) leaves the same entry and
    /// marks the list damaged, not changed: it is not written over unless
    /// the user changes the list. Never raises.
    void Nacti(const QString& aSoubor);
    /// Writes the file atomically, the previous one kept as ".bak"; throws
    /// tQuvError in Czech.
    void Uloz(const QString& aSoubor);
    /// The file's bytes for the current content.
    QByteArray Bajty() const;
    /// Reads the file's bytes; throws on any fault (the content stays as it was).
    void NactiZBajtu(const QByteArray& aData);

    bool Ulozit = false;
    bool Poskozeny() const { return fPoskozeny; }

private:
    void PridejVychozi();
    std::vector<std::unique_ptr<tSpecifikaceObj>> fList;
    bool fPoskozeny = false;
};

class tCeniky;

class tCenik {
public:
    explicit tCenik(tCeniky* aRodic = nullptr) : Rodic(aRodic) {}

    QString Jmeno;
    QString Zkratka;
    int16_t PorizNaklady = 0;  ///< acquisition costs in hundredths of a percent, kNejmensiNaklady..kNejvetsiNaklady
    int64_t MinOdber = 0;      ///< minimum order, currency x 10000, 0..kNejvetsiMinOdber
    tCeniky* Rodic = nullptr;

    /// -100 % to 300 %.
    static constexpr int16_t kNejmensiNaklady = -10000, kNejvetsiNaklady = 30000;
    /// A hundred million millions, well inside the 64-bit field.
    static constexpr int64_t kNejvetsiMinOdber = 1'000'000'000'000'000'000;

    int Count() const { return int(fPolozky.size()); }
    void Put(tStream& s) const;
    /// A wrong signature or a short record throws; the list is then as far
    /// as it was read. The costs and the minimum order are kept within what
    /// the dialog sets.
    void Get(tStream& s);
    void Pridej(const tPolozkaCeniku& aPolozka);
    tPolozkaCeniku Dej(int i) const { return fPolozky[size_t(i)]; }
    void Odstran(int i);
    void Nahrad(int i, const tPolozkaCeniku& aPolozka);
    void Clear();
    /// Sorts by the plants' Latin names (databank order), then the range,
    /// then the delivery form's Zkratka.
    void Serad(const tDreviny* aBanka);
    /// The first item with these key fields; -1 when none.
    int Najdi(int16_t aRost, int16_t aSpec, int16_t avOd, int16_t avDo) const;
    /// The last item of the plant and delivery form whose range holds the
    /// height (any range with aIgnorovatVysku), copied to aPolozka; -1 when none.
    int Vyhledej(int16_t aRost, int16_t aSpec, int16_t aVyska, bool aIgnorovatVysku, tPolozkaCeniku& aPolozka) const;

private:
    /// The look-ups' index of the items, made at the first look-up after a
    /// change: a large project priced from a large price list looked through
    /// every item for every plant. Look-ups come from one thread.
    struct tRejstrik {
        /// A plant's items of one delivery form: their pieces of the height
        /// axis in fUseky, and the last of them (any range).
        struct tSkupina {
            uint32_t Klic = 0;
            int32_t Posledni = -1;
            int32_t Od = 0, Do = 0;  ///< its pieces in fUseky
        };
        /// From this height on (to the next piece), the last item whose range holds it; -1 none.
        struct tUsek {
            int32_t Vyska = 0;
            int32_t Polozka = -1;
        };
        std::vector<int32_t> PodleKlice;  ///< positions by plant, form, range, position
        std::vector<tSkupina> Skupiny;    ///< by Klic
        std::vector<tUsek> Useky;
    };
    const tRejstrik& Rejstrik() const;
    void Zmeneno();
    std::vector<tPolozkaCeniku> fPolozky;
    mutable std::unique_ptr<tRejstrik> fRejstrik;
};

class tCeniky {
public:
    static constexpr const char* kSoubor = "Ceniky.dat";

    int Count() const { return int(fCeniky.size()); }
    tCenik* Dej(int i) { return i >= 0 && i < Count() ? fCeniky[size_t(i)].get() : nullptr; }
    const tCenik* Dej(int i) const { return i >= 0 && i < Count() ? fCeniky[size_t(i)].get() : nullptr; }
    /// Appends the price list and owns it; nullptr is ignored.
    void Pridej(std::unique_ptr<tCenik> aCenik);
    void Clear();

    /// Reads "Ceniky.dat". A missing file leaves the collection empty, marked
    /// to be written. A damaged record keeps the price lists before it, marks
    /// the collection damaged (not to be written over) and throws tQuvError
    /// in Czech for the start-up to show.
    void NactiCeniky(const QString& aSoubor);
    /// Writes the file atomically; the previous file is first copied to its
    /// tilde backup ("Ceniky.~dat"), except while the loaded file was damaged
    /// (the backup then keeps the damaged original). Throws tQuvError.
    void UlozCeniky(const QString& aSoubor);
    /// Appends the price lists of the older layout ("Cenik*.dat" in the folder, one per file).
    void NactiCenikyOld(const QString& aSlozka);
    QByteArray Bajty() const;

    bool Ulozit = false;
    bool Poskozeny() const { return fPoskozeny; }

private:
    std::vector<std::unique_ptr<tCenik>> fCeniky;
    bool fPoskozeny = false;
};

/// The program-wide catalogues.
tSpecifikaceList& SeznamSpecifikaci();
tCeniky& Ceniky();

/// The data folder the program reads the catalogues from (with a trailing
/// separator); empty in a bare model, where nothing is read or written.
void NastavSlozkuCeniku(const QString& aSlozka);
const QString& SlozkaCeniku();
/// Reads both catalogues from the data folder; a damaged price-list file
/// throws tQuvError in Czech after the rest was read.
void NactiCenikyASpecifikace();
/// Writes each catalogue that changed into the data folder; throws tQuvError.
void UlozZmeneneCenikyASpecifikace();
void UlozCenikyPokudZmeneno();
void UlozSpecifikacePokudZmeneno();
