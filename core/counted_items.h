#pragma once
// How many of each there are, for reports: the plant legend counts how many
// plants of a legend row carry each purchase note (size and quality to buy) or comment. A
// dictionary sums counts per text; a list of (text, count) pairs is sorted
// and turned into lines such as "3 x Buxus".
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class tPocitanePolozkyInt64List;

/// Text (exact, case-sensitive) to a signed 64-bit count.
class tPocitanePolozkyInt64Dict {
public:
    /// Adds aHodnota to the count of aText (a new text starts at 0).
    void Pricti(const QString& aText, int64_t aHodnota);
    /// Pricti for every pair of aZdroj.
    void PrictiZ(const tPocitanePolozkyInt64Dict& aZdroj);
    /// Removes every text whose count is 0.
    void OdstranSNulovouHodnotou();
    /// Clears this dictionary and copies every pair of the other.
    void Assign(const tPocitanePolozkyInt64Dict& aZdroj);
    /// Clears aCil and appends every pair in no defined order.
    void DejSeznam(tPocitanePolozkyInt64List& aCil) const;

    int Count() const { return static_cast<int>(fPolozky.size()); }
    bool Contains(const QString& aText) const { return fPolozky.contains(aText); }
    /// The count of a text, 0 when absent.
    int64_t Hodnota(const QString& aText) const { return fPolozky.value(aText, 0); }

private:
    QHash<QString, int64_t> fPolozky;
};

struct tPocitanaPolozka {
    QString Text;
    int64_t Hodnota = 0;
};

/// Ordered (text, count) pairs.
class tPocitanePolozkyInt64List {
public:
    void Add(const QString& aText, int64_t aHodnota) { fPolozky.append({aText, aHodnota}); }
    void Clear() { fPolozky.clear(); }
    int Count() const { return static_cast<int>(fPolozky.size()); }
    const tPocitanaPolozka& operator[](int i) const { return fPolozky[i]; }

    /// By count, largest first (equal counts in no defined order).
    void SeradPodleHodnotSestupne();
    /// By text with the user's locale collation, case-sensitive.
    void SeradPodleTextu();
    /// Appends one line per pair to aCil: the count, aOddelovacHodnoty and the
    /// text; the text alone for a single pair whose count equals
    /// aNepridavatHodnotuProJednuPolozku or when that is negative.
    void DejPolozkySHodnotami(QStringList& aCil, const QString& aOddelovacHodnoty,
                              int64_t aNepridavatHodnotuProJednuPolozku) const;
    /// The lines joined by the locale's list separator and one space.
    QString DejPolozkySHodnotamiJakoText(const QString& aOddelovacHodnoty,
                                         int64_t aNepridavatHodnotuProJednuPolozku) const;

private:
    QList<tPocitanaPolozka> fPolozky;
};

/// The list separator of the user's locale: ";" where the decimal separator
/// is a comma, "," otherwise.
QString UserListSeparator();
