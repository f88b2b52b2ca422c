#pragma once
// The plant databank: every record of "Dreviny.dat" in memory, records read
// by bank index and written back through a save of the whole file (a
// temporary file renamed over it, the previous one kept as its ".bak"), so a
// crash or a full disk never leaves a half-written bank. While the program
// runs the bank is locked (ZamkniVylucne) so that a second copy of
// the program cannot open it.
#include <QCollator>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/errors.h"
#include "plantdb/national_names.h"
#include "plantdb/plant_filter.h"
#include "plantdb/plant_record.h"

class tDrevinyMale;
class tFileLock;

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

/// Bank indexes in list order; one entry per possible record and one more.
using tRazeniDrevin = std::vector<int16_t>;

class tDreviny {
public:
    static constexpr int kMaxPocet = 6000;
    static constexpr int kVelikostHlavicky = 10;
    static constexpr int kVelikostFiltrovanych = 752;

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
    /// Writes a record at index (index == count appends); stamps user and date
    /// and saves the file. When the save fails the bank stays as it was (in
    /// memory and on the disk) and the error propagates.
    void WStrom(int index, const tDrevina& d);
    /// Runs many writes (WStrom, ZapisHlavickuDatabanky) with one save of the
    /// file at the end; when a write or the save fails, the bank returns to
    /// its state before the first of them and the error propagates. Nested
    /// calls save with the outermost one.
    void ZapisJednimUlozenim(const std::function<void()>& zapisy);

    /// First record with exactly these Zadal and Cislo words, -1 when none.
    int Najdi2(uint16_t aZadal, uint16_t aCislo) const;
    /// Identifier of a perennial's 3D drawing; 0 for woody records.
    static uint32_t IdKresbyTrvalek(const tDrevina& d);

    /// Sets the content version to the current one and saves the file.
    void ZapisHlavickuDatabanky();

    const tSDrevin& Hlavicka() const { return fZaznam; }
    bool Seradit() const { return fSeradit; }
    bool Zapsal() const { return fZapsal; }
    const QString& FileName() const { return fFileName; }
    /// Number of duplicate identities renumbered at opening.
    int OpraveneDuplicity() const { return fOpraveneDuplicity; }

    // ---- national names
    tQuvJazyk AktJazyk() const { return static_cast<tQuvJazyk>(fZaznam.Jazyk == 1 ? 1 : 0); }
    /// Saves the current names into the current language's names file, then
    /// takes the new language's names from its file into the records.
    void ZmenJazykDatabanky(tQuvJazyk novy);
    /// The folder of the names files; the bank file's folder unless set.
    const QString& DatovaSlozka() const { return fDatovaSlozka; }
    void NastavDatovouSlozku(const QString& folder) { fDatovaSlozka = folder; }

    // ---- filter
    bool SplnujeFiltr(int index) const;
    void Prefiltruj();
    void ZapniFiltr(const tDrevinaFiltr& filtr);
    void DejFiltr(tDrevinaFiltr& filtr) const { filtr = Filtr; }
    /// The given filter (the bank's own when none) asks something.
    bool FiltrNastaven(const tDrevinaFiltr* filtr = nullptr) const;
    void PrepniFiltry(bool zapnoutFiltrDrevin, bool zapnoutFiltrTrvalek, bool aSmiDreviny, bool aSmiTrvalky,
                      bool aSmiVlastni, bool aSmiPuvodni);
    bool FiltrZapnuty() const { return Filtr.AktivniDr || Filtr.AktivniTr; }
    /// The record at the index passed the filter at the last Prefiltruj.
    bool Vyfiltrovana(int index) const {
        return index >= 0 && index < kVelikostFiltrovanych * 8 && (Filtrovane[index / 8] >> (index % 8)) & 1;
    }

    // ---- index list, sorting and search
    /// Rebuilds both sorted arrays and then the index list.
    void Serad();
    void SestavSeznam();
    bool RaditCes() const { return fRaditCes; }
    void SetRaditCes(bool value);
    /// The length of the index list.
    int PocetPolozekAkt();
    /// The index list, the Latin and the national order; sorted first when
    /// records were written since the last sort.
    const tRazeniDrevin& UseKey();
    const tRazeniDrevin& LatKey();
    const tRazeniDrevin& CesKey();
    /// First position whose name begins with the text, -1 when none.
    int NajdiPrvni(const QString& text, bool podleCeskeho);
    /// First position whose name's words begin with the words of the text.
    int NajdiObecny(const QString& text, bool podleCeskeho);
    /// First position from the start whose cultivar begins with the words of the text.
    int NajdiKultivar(const QString& text, int start, bool dolu, bool preskocitStart, const tRazeniDrevin& pole);
    /// Position of a bank index in the index list, -1 when not listed.
    int NajdiRostlinu(int index);
    /// Word-by-word comparison in the bank's collation: 0 when every word of
    /// the query begins the word at the same place of the name.
    int CompareNameWords(const QString& query, const QString& name) const;
    /// The collation of the bank's language.
    const QCollator& Razeni() const { return fCollator; }

    // ---- botanical names
    /// Bank index of the plant whose Latin name matches the name, -1 when none.
    int NajdiNejpodobnejsi(const QString& text);
    static QString OdstranDruhovyNazev(const QString& name);
    static QString DoplnKultivarKNarodnimuNazvu(const QString& lat, const QString& ces);
    static QString NazevBezKultivaru(const QString& name);

    // ---- add-on files
    /// Appends the plants of a file of the add-on form that the bank lacks,
    /// while it holds fewer than the maximum.
    /// vynechano: the plants of the file not looked at because the bank is full.
    void PridejRostlinyZeSouboru(const QString& fileName, int& pridano, int& existujicich, int& vynechano);

    bool SmiDreviny = true, SmiTrvalky = true, SmiVlastni = true, SmiPuvodni = true;
    tDrevinaFiltr Filtr;
    std::array<uint8_t, kVelikostFiltrovanych> Filtrovane{};

private:
    void ZajistiSerazeni() {
        if (fSeradit) Serad();
    }
    bool VsechnySmi() const { return SmiDreviny && SmiTrvalky && SmiVlastni && SmiPuvodni; }
    const QString& JmenoNaPozici(int pozice, bool podleCeskeho, QString& buffer) const;
    void NastavRazeni();

    void NactiZaznamy();
    void OpravDuplicity();
    void PrevedKamenicky();
    void OpravyDat();
    /// Writes the header and every record in place of the file.
    void Uloz();

    QString fFileName;
    tDoplnkyDatabanky fDoplnky;
    tSDrevin fZaznam;
    std::vector<std::unique_ptr<tDrevina>> fList;
    std::unique_ptr<tFileLock> fZamek;  ///< held from opening to closing
    int fHloubkaZapisu = 0;             ///< ZapisJednimUlozenim calls in progress
    bool fNeulozeno = false;            ///< written in memory, not yet saved
    bool fSeradit = true;
    bool fZapsal = false;
    int fOpraveneDuplicity = 0;
    QString fDatovaSlozka;
    QCollator fCollator;
    /// The collation keys of each record's two names, kept between sorts:
    /// a sort computes keys only for the records whose names changed.
    struct tKliceJmen {
        std::array<uint8_t, 51> Lat{}, Ces{};
        std::optional<QCollatorSortKey> KlicLat, KlicCes;
    };
    std::vector<tKliceJmen> fKliceJmen;
    /// The Latin names as NajdiNejpodobnejsi compares them, in Latin order,
    /// and the positions of those that can match a text by the text's first
    /// word; made at its first search after a sort. Without them an import
    /// brought every name of the bank after a text it did not find to that
    /// form again for each of its rows.
    struct tRejstrikNazvu {
        std::vector<QString> Nazvy;                              ///< by position in the Latin order
        std::vector<std::pair<QString, int>> PodlePrvnihoSlova;  ///< a plain first word, by word and position
        std::vector<int> Zvlastni;  ///< a first word abbreviated or "*": every text may match
    };
    const tRejstrikNazvu& RejstrikNazvu();
    std::unique_ptr<tRejstrikNazvu> fRejstrikNazvu;
    bool fRaditCes = false;
    tRazeniDrevin fLatKey, fCesKey, fAktKey;
    const tRazeniDrevin* fUseKey = &fLatKey;
    int UseKeyPocet = 0;
};
