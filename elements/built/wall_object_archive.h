#pragma once
// The archive of ready-made windows, doors and facade bands that the
// wall-object dialog offers ("Onz1.dat" in the textures folder): an ordered
// list of entries, each an order number and a wall object. The program reads
// it once at start and afterwards only copies objects out of it.
//
// A file of a newer version than this program's, and a file that ends or is
// damaged inside an entry, are reported; the entries read before the damage
// stay, and the archive then refuses to be written back over that file.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class tStream;
class tObjektNaZdi;

/// One entry of the archive: its order number and its wall object (owned).
class tObjektNaZdiArchiv {
public:
    tObjektNaZdiArchiv();
    ~tObjektNaZdiArchiv();

    /// Int32 order number, then the wall object's record.
    void Get(tStream& s);
    void Put(tStream& s) const;

    int32_t fPoradi = 0;
    std::unique_ptr<tObjektNaZdi> fObjektNaZdi;
};

/// The ordered, owning list of the archive's entries.
class tObjektyNaZdiArchiv {
public:
    static constexpr const char* kSoubor = "Onz1.dat";
    static constexpr const char* kSignatura = "OnZ";

    tObjektyNaZdiArchiv();
    ~tObjektyNaZdiArchiv();

    int32_t Count() const { return int32_t(fPolozky.size()); }
    tObjektNaZdiArchiv* Items(int32_t i) const { return i >= 0 && i < Count() ? fPolozky[size_t(i)].get() : nullptr; }
    void Clear();
    /// Appends the entry (owned from now on).
    void Pridej(std::unique_ptr<tObjektNaZdiArchiv> aPolozka);

    /// Clears the list and loads the file. A missing file or one of another
    /// kind gives an empty archive without a message; a newer version or a
    /// damaged entry is reported by a warning (the entries before it stay).
    /// Never throws.
    void NactiZeSouboru(const QString& aSoubor);
    /// Writes the whole archive (header, count, entries) atomically, keeping
    /// the previous file as ".bak". Refuses (throws) while the archive holds
    /// what was left of a damaged or newer file, so that file is never
    /// replaced by its readable part. Errors propagate.
    void ZapisDoSouboru(const QString& aSoubor) const;

    /// The body after the header: Int32 count, then the entries. Get appends;
    /// a count of 0 or less reads nothing; an entry that cannot be read
    /// throws and the entries before it stay.
    void Get(tStream& s);
    void Put(tStream& s) const;

    /// By order number, ascending (stable).
    void SeradPodlePoradi();
    /// The highest order number, 0 for none above 0.
    int32_t DejNejvyssiPoradi() const;
    /// True when the last load met a newer version or a damaged entry.
    bool Poskozeny() const { return fPoskozeny; }

private:
    std::vector<std::unique_ptr<tObjektNaZdiArchiv>> fPolozky;
    bool fPoskozeny = false;
};

/// The program-wide archive; empty until start-up loads it.
tObjektyNaZdiArchiv& ArchivObjektuNaZdi();
