#pragma once
// The sprinkler catalogue: the program-wide list of sprinkler models (maker,
// model, spray pattern, ranges of pressure, flow, pop-up height, radius and
// angle, pipe diameter, thread, price) kept in "Zavlahy1.dat" in the data
// folder. A sprinkler element copies the values it takes over, so a change
// of the catalogue never touches a project.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class tStream;

/// Spray pattern of a sprinkler.
enum tZavlahyTypPostrikovace : uint8_t {
    tpPostrikovacKruh = 0,     ///< circle or circular sector
    tpPostrikovacObdelnik = 1  ///< rectangle
};

/// Thread on the sprinkler.
enum tZavlahyTypZavitu : uint8_t { tzZavitNezadany = 0, tzZavitVnitrni = 1, tzZavitVnejsi = 2 };

/// The largest price a sprinkler or a catalogue entry keeps (a larger one in
/// a file is not one its dialog took); its sizes, ranges and reach keep at
/// most kNejvetsiRozmerPrvku.
inline constexpr double kNejvetsiCenaPostrikovace = 1e9;

/// The representative value of a range whose negative bounds are unset:
/// the mean of two set (or two unset) bounds, else the one that is set.
double ReprezentativniHodnota(double aOd, double aDo);

/// One catalogue entry; every double is unset when negative.
class tZavlahyDbPostrikovac {
public:
    tZavlahyTypPostrikovace fTyp = tpPostrikovacKruh;
    QString fVyrobce, fModel, fPopis;
    double fPrumerPotrubi = -1;
    tZavlahyTypZavitu fZavit = tzZavitNezadany;
    double fTlakOd = -1, fTlakDo = -1;
    double fPrutokOd = -1, fPrutokDo = -1;
    double fVysuvOd = -1, fVysuvDo = -1;
    double fPolomerOd = -1, fPolomerDo = -1;
    double fUhelOd = -1, fUhelDo = -1;
    double fSirka = -1, fDelka = -1;
    double fCena = -1;

    /// The angle bounds keep at most 360.
    void SetUhelOd(double v);
    void SetUhelDo(double v);
    double Tlak() const { return ReprezentativniHodnota(fTlakOd, fTlakDo); }
    double Prutok() const { return ReprezentativniHodnota(fPrutokOd, fPrutokDo); }
    double Vysuv() const { return ReprezentativniHodnota(fVysuvOd, fVysuvDo); }
    double Polomer() const { return ReprezentativniHodnota(fPolomerOd, fPolomerDo); }

    /// Copies every field; nothing for nullptr.
    void Assign(const tZavlahyDbPostrikovac* aZdroj);
    void Put(tStream& s) const;
    /// Strings in the 8-bit form below version code 4900.
    void Get(tStream& s, uint16_t aVerze);
    /// The catalogue filter: the maker text occurs in the maker, and the
    /// search text in the model or the description (case-insensitive; an
    /// empty text always matches).
    bool SplnujePodminku(const QString& aVyrobce, const QString& aHledat) const;
};

class tZavlahyDbPostrikovace {
public:
    /// Signature and version written into "Zavlahy1.dat".
    static constexpr const char* kSignatura = "ZV1";
    static constexpr uint16_t kVerze = 628;
    static constexpr const char* kSoubor = "Zavlahy1.dat";

    /// Loads the file (a bare name lies in the data folder). A missing file
    /// gives an empty catalogue; a damaged one raises its Czech message, keeps
    /// the entries read before the damage and marks the catalogue damaged.
    void Nacti(const QString& aSoubor);
    /// Saves atomically, keeping the previous file as ".bak". A catalogue
    /// loaded from a damaged file is refused: saving it would put the
    /// entries that could be read in place of the user's whole file.
    void Uloz(const QString& aSoubor) const;
    void Put(tStream& s) const;
    void Get(tStream& s, uint16_t aVerze);

    /// The distinct makers, sorted case-insensitively (first spelling wins).
    QStringList DejVyrobce() const;
    /// The entries passing the filter, in catalogue order (shared, not copied).
    std::vector<tZavlahyDbPostrikovac*> Vyber(const QString& aVyrobce, const QString& aHledat) const;
    /// Sorts a selection by maker, then model (case-insensitive, program collation).
    static void SeradVyber(std::vector<tZavlahyDbPostrikovac*>& aVyber);
    /// Vyber sorted as SeradVyber sorts it: one pass over the entries kept
    /// in that order with their texts in capitals, made again only after an
    /// entry was added, removed or had its texts changed.
    std::vector<tZavlahyDbPostrikovac*> VyberSerazene(const QString& aVyrobce, const QString& aHledat) const;

    int Count() const { return int(fPolozky.size()); }
    tZavlahyDbPostrikovac* operator[](int i) const { return fPolozky[size_t(i)].get(); }
    int IndexOf(const tZavlahyDbPostrikovac* p) const;
    /// Appends the entry (owned from now on).
    void Pridej(std::unique_ptr<tZavlahyDbPostrikovac> p);
    /// Removes and frees the entry.
    void Odstran(const tZavlahyDbPostrikovac* p);
    void Clear() { fPolozky.clear(); }
    /// True after a load that found the file damaged.
    bool Poskozeny() const { return fPoskozeny; }

private:
    /// An entry's texts as the filter last saw them, and in capitals.
    struct tRejstrik {
        const tZavlahyDbPostrikovac* Polozka;
        QString Vyrobce, Model, Popis;
        QString VelkyVyrobce, VelkyModel, VelkyPopis;
    };
    /// The index, made again when it no longer holds the entries' texts.
    void AktualizujRejstrik() const;

    std::vector<std::unique_ptr<tZavlahyDbPostrikovac>> fPolozky;
    bool fPoskozeny = false;
    mutable std::vector<tRejstrik> fRejstrik;  ///< in catalogue order
    mutable std::vector<int> fPoradi;          ///< the catalogue order sorted by maker and model
};

/// The program-wide catalogue.
tZavlahyDbPostrikovace& ZavlahyDb();
/// The full name of a catalogue file: a bare name lies in the data folder.
QString SouborKatalogu(const QString& aSoubor);
