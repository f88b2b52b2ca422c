#pragma once
// Hatch patterns: named sets of line families read from ".pat" text, and the
// program-wide catalogue of patterns with their categories.
#include <QString>

#include "canvas/definition_text.h"
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

/// Dash sequence of a line family: a positive value is a dash of that length,
/// a negative value a gap of its absolute length, 0 a dot.
using tSrafovaniCarky = std::vector<double>;

/// One line family: parallel lines with an angle, a point one of them passes
/// through, the offset from one line to the next and an optional dash sequence.
class tSrafovaniJednaCara {
public:
    double UhelStupnu = 0;  ///< direction of the lines in degrees
    double OriginX = 0;     ///< a point of one line, where its dash sequence starts
    double OriginY = 0;
    double DeltaX = 0;      ///< offset to the next line along the direction
    double DeltaY = 0;      ///< offset to the next line across it (never negative once read)

    const tSrafovaniCarky& Carky() const { return fCarky; }
    /// Sum of the absolute dash values: the length of one repetition.
    double DelkaCarek() const { return fDelkaCarek; }

    /// Empties the dash sequence; the other fields keep their values.
    void Clear();
    int32_t PocetCarek() const { return int32_t(fCarky.size()); }
    void PridejCarku(double aCarka);

    /// Reads one definition line "angle, x, y, dx, dy, dash, ...". A factor 0
    /// counts as 1. Throws tConversionError for a field that is not a number.
    void NactiDefinici(const QString& aVstup, double aNasobit);
    /// Writes the family as one definition line, the origin shifted by
    /// (aPosunX, aPosunY) before the factor applies.
    void ZapisDefinici(QString& aVystup, double aNasobit, double aPosunX, double aPosunY) const;

private:
    tSrafovaniCarky fCarky;
    double fDelkaCarek = 0;
};

/// An owning list of line families.
class tSrafovaniCaryList {
public:
    int32_t Count() const { return int32_t(fCary.size()); }
    tSrafovaniJednaCara* GetItem(int64_t aIndex) const { return fCary[size_t(aIndex)].get(); }
    tSrafovaniJednaCara* Pridej(std::unique_ptr<tSrafovaniJednaCara> aCara);
    void Clear() { fCary.clear(); }
    auto begin() const { return fCary.begin(); }
    auto end() const { return fCary.end(); }

protected:
    std::vector<std::unique_ptr<tSrafovaniJednaCara>> fCary;
};

/// The line families of one hatch of a foreign drawing, written back out as
/// pattern text.
class tSrafovaniSeznamCar : public tSrafovaniCaryList {
public:
    /// Appends one line per family, shifted so that the first family starts at
    /// (0, 0) and the others keep their origins relative to it.
    void ZapisDefinici(QStringList& aVystup, double aNasobit) const;
};

/// One named hatch pattern.
class tSrafovaniKompletni : public tSrafovaniCaryList {
public:
    const QString& Jmeno() const { return fJmeno; }
    const QString& Komentar() const { return fKomentar; }
    int32_t IdKategorie() const { return fIdKategorie; }

    /// Reads the lines of one pattern: the header "*NAME,comment" and its
    /// definition lines (";" starts a remark). Throws on a bad definition line.
    void NactiDefinici(const QStringList& aVstup, int32_t aIdKategorie, double aNasobit);
    /// Appends the header line and one line per family.
    void ZapisDefinici(QStringList& aVystup, double aNasobit) const;
    /// Sorts the families by angle, ascending.
    void SeradCaryPodleUhlu();

private:
    QString fJmeno;
    QString fKomentar;
    int32_t fIdKategorie = 0;
};

/// The catalogue of hatch patterns, sorted by name, with category names.
class tSrafovaniSeznam {
public:
    int32_t Count() const { return int32_t(fSeznam.size()); }
    tSrafovaniKompletni* GetItem(int32_t aIndex) const { return fSeznam[size_t(aIndex)].get(); }

    /// Binary search by name without regard to case; the index or -1.
    int32_t NajdiIndexPodleJmena(const QString& aJmeno) const;
    tSrafovaniKompletni* NajdiPodleJmena(const QString& aJmeno) const;

    int32_t DejPocetKategorii() const { return fNazvyKategorii.Count(); }
    /// The category name, "?" for an id outside the list.
    QString DejKategorii(int32_t aIdKategorie) const;
    /// The id of a category name (without regard to case), or -1.
    int32_t DejIdKategorie(const QString& aKategorie) const;
    int32_t IdVychoziKategorie() const { return fIdVychoziKategorie; }

    /// Adds the patterns of a ".pat" text under the category (added with its
    /// first pattern). A pattern that fails to read is dropped and the error
    /// passed on; the list is sorted by name in every case.
    void NactiDefinice(const QStringList& aVstup, const QString& aKategorie, double aNasobit,
                       bool aNastavitJakoVychoziKategorii);
    /// Loads aSoubor from the "Srafy" folder of the textures folder (which ends
    /// with a path delimiter). A missing file is skipped silently; a file that
    /// fails to read is reported to the user and what was read before stays.
    void NactiDefiniceZeSouboru(const QString& aTexturesFolder, const QString& aSoubor,
                                const QString& aKategorie, double aNasobit,
                                bool aNastavitJakoVychoziKategorii);
    /// Sorts by name without regard to case (not stable).
    void SeradPodleJmena();
    void Clear();

private:
    std::vector<std::unique_ptr<tSrafovaniKompletni>> fSeznam;
    tNazvyKategorii fNazvyKategorii;
    int32_t fIdVychoziKategorie = 0;
};

/// One hatch pattern file of the program with the category and the factor
/// that turns its units into plan metres.
struct tSouborSraf {
    const char* soubor;
    const char* kategorie;  ///< UTF-8
    double nasobit;
    bool vychoziKategorie;
};

/// The hatch pattern files the program loads at start, in loading order.
extern const std::array<tSouborSraf, 47> SouborySraf;

/// Loads every file of SouborySraf from the textures folder into aSeznam.
void NactiStandardniSrafy(tSrafovaniSeznam& aSeznam, const QString& aTexturesFolder);

/// The program's one pattern catalogue, filled at start and read afterwards.
tSrafovaniSeznam& SrafovaniSeznam();

/// Point counts for drawing a buffer of up to 800 points as separate
/// two-point segments with one poly-polyline call.
inline constexpr std::array<uint32_t, 400> PoctyBoduUsecek = [] {
    std::array<uint32_t, 400> a{};
    for (auto& v : a) v = 2;
    return a;
}();
