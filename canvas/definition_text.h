#pragma once
// Reading the text definition files of hatch patterns and line types, and
// what both catalogues share: the name order and search, the category names.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <cstdint>
#include <memory>
#include <vector>

/// Splits a decoded text into lines; a line ends at CR LF, LF or a lone CR.
/// A final line end does not make an empty last line.
QStringList SplitTextLines(const QString& text);

/// Reads a whole file as lines: the encoding comes from a byte-order mark
/// (UTF-8, UTF-16 LE/BE), otherwise the bytes are Windows-1250. Throws
/// tQuvError when the file cannot be read.
QStringList LoadTextLinesBomOr1250(const QString& fileName);

/// Reads a whole file as Windows-1250 lines, whatever its first bytes are.
/// Throws tQuvError when the file cannot be read.
QStringList LoadTextLines1250(const QString& fileName);

/// The order of catalogue names: Czech collation without regard to case.
/// Negative, 0 or positive like QString::compare.
int CompareCatalogueNames(const QString& a, const QString& b);

/// Binary search by name in a list sorted with CompareCatalogueNames; the
/// index of a match (any one of equal names) or -1.
template <class T>
int32_t FindCatalogueName(const std::vector<std::unique_ptr<T>>& list, const QString& name) {
    int32_t lo = 0;
    int32_t hi = int32_t(list.size()) - 1;
    while (lo <= hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        const int c = CompareCatalogueNames(name, list[size_t(mid)]->Jmeno());
        if (c > 0)
            lo = mid + 1;
        else if (c < 0)
            hi = mid - 1;
        else
            return mid;
    }
    return -1;
}

/// Sorts a catalogue by name (not stable).
template <class T>
void SortCatalogueNames(std::vector<std::unique_ptr<T>>& list) {
    std::sort(list.begin(), list.end(),
              [](const auto& a, const auto& b) { return CompareCatalogueNames(a->Jmeno(), b->Jmeno()) < 0; });
}

/// The category names of a catalogue; a category's index is its id.
class tNazvyKategorii {
public:
    int32_t Count() const { return int32_t(fNazvy.size()); }
    /// The name, "?" for an id outside the list.
    QString Nazev(int32_t aId) const;
    /// The id of a name compared without regard to case, or -1.
    int32_t Id(const QString& aNazev) const;
    /// aId itself when it is valid; otherwise a non-empty name is appended
    /// and its new id returned (an empty name keeps aId).
    int32_t Zajisti(int32_t aId, const QString& aNazev);
    void Clear() { fNazvy.clear(); }

private:
    QStringList fNazvy;
};

/// Loads a definition file when it exists: reads its lines with `read` and
/// hands them to `load`. A failure of either is shown to the user as
/// `message` with the file name for %1 and the error's text for %2; a
/// missing file is skipped silently.
void LoadDefinitionFile(const QString& fileName, QStringList (*read)(const QString&),
                        const std::function<void(const QStringList&)>& load, const QString& message);
