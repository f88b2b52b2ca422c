#pragma once
// Line types: named dash patterns read from ".lin" definition files, and the
// program-wide catalogue that binds the numeric codes stored in line styles
// to them.
#include <QHash>
#include <QRect>
#include <QString>

#include "canvas/definition_text.h"
#include "core/colour_conversions.h"
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

/// Dash pattern of a line type in plan metres at line-type scale 1: positive
/// a dash, negative a gap, in file order.
using tDruhyCarCarky = std::vector<float>;

/// One line type.
class QPainter;

class tDruhyCar_Zaklad {
public:
    const QString& Jmeno() const { return fJmeno; }
    /// Description shown in the picker; the name when the file gives none.
    const QString& Komentar() const { return fKomentar; }
    int32_t IdKategorie() const { return fIdKategorie; }
    void SetIdKategorie(int32_t aId) { fIdKategorie = aId; }
    const tDruhyCarCarky& Carky() const { return fCarky; }
    /// One period of the pattern: the sum of the absolute values.
    float DelkaCarek() const { return fDelkaCarek; }

    /// The most values a data line may hold. Every line drawn in the type
    /// hands its pattern to the device: a type of 400,000 values (4 MB of
    /// definition) took 5 ms for each line, seconds for a plan; the delivered
    /// types hold a few.
    static constexpr qsizetype kNejviceCarek = 1000;

    /// Fills the line type from a header line "*NAME,comment" and a data line
    /// "A,value,value,..." of at most kNejviceCarek values. Throws tQuvError for a bad data line and
    /// tConversionError for a value that is not a number.
    void NactiDefinici(const QString& aVstupHlavicka, const QString& aVstupData, float aNasobit);
    int32_t PocetCarek() const { return int32_t(fCarky.size()); }
    void PridejCarku(float aCarka);

    /// Draws a sample of the line type into the rectangle: the background,
    /// then one horizontal line with the pattern enlarged so that two periods
    /// fit the width. The pickers and the category grid call it.
    void NakresliUkazku(QPainter& aCil, const QRect& aRect, TAlphaColor aBarvaPozadiBgra,
                        TAlphaColor aBarvaCaryBgra, float aSirkaCary) const;
    /// The same sample drawn solid.
    static void NakresliUkazkuPlneCary(QPainter& aCil, const QRect& aRect, TAlphaColor aBarvaPozadiBgra,
                                       TAlphaColor aBarvaCaryBgra, float aSirkaCary);

private:
    QString fJmeno;
    QString fKomentar;
    int32_t fIdKategorie = 0;
    tDruhyCarCarky fCarky;
    float fDelkaCarek = 0;
};

/// The catalogue of line types, sorted by name, with the numeric codes.
class tDruhyCarSeznam {
public:
    int32_t Count() const { return int32_t(fSeznam.size()); }
    tDruhyCar_Zaklad* GetItem(int32_t aIndex) const { return fSeznam[size_t(aIndex)].get(); }

    /// Loads aSoubor from the "Cary" folder of the textures folder (which ends
    /// with a path delimiter). A missing file is skipped silently; a failure
    /// is reported to the user and the definitions read before it stay.
    void NactiDefiniceZeSouboru(const QString& aTexturesFolder, const QString& aSoubor,
                                const QString& aKategorie, float aNasobit,
                                bool aNastavitJakoVychoziKategorii);
    /// Loads definitions from lines of text. A bad definition ends the load
    /// with its error; the list is sorted by name in every case.
    void NactiDefinice(const QStringList& aVstup, const QString& aKategorie, float aNasobit,
                       bool aNastavitJakoVychoziKategorii);

    int32_t NajdiIndexPodleJmena(const QString& aJmeno) const;
    tDruhyCar_Zaklad* NajdiPodleJmena(const QString& aJmeno) const;

    /// Binds a code to the line type of that name; nothing when there is none.
    void PriradCiselnyKod(int32_t aCiselnyKod, const QString& aJmeno);
    /// The line type of a code, or nullptr (drawn solid).
    tDruhyCar_Zaklad* NajdiPodleCiselnehoKodu(int32_t aCiselnyKod) const;
    /// Every bound code, in no particular order.
    std::vector<int32_t> DejCiselneKody() const;
    void OdstranCiselneKody() { fCiselneKody.clear(); }

    int32_t DejIdKategorie(const QString& aKategorie) const;
    /// The category name, "?" for an id outside the list.
    QString DejKategorii(int32_t aIdKategorie) const;
    int32_t DejPocetKategorii() const { return fNazvyKategorii.Count(); }
    int32_t IdVychoziKategorie() const { return fIdVychoziKategorie; }

    void Clear();

private:
    void SeradPodleJmena();

    std::vector<std::unique_ptr<tDruhyCar_Zaklad>> fSeznam;
    QHash<int32_t, tDruhyCar_Zaklad*> fCiselneKody;  ///< not owning: the items of fSeznam
    tNazvyKategorii fNazvyKategorii;
    int32_t fIdVychoziKategorie = 0;
};

/// A numeric line-type code of the program and the name it is bound to.
struct tKodDruhuCary {
    int32_t kod;
    const char* jmeno;  ///< UTF-8
};

/// The codes bound at start, in binding order.
extern const std::array<tKodDruhuCary, 16> StandardniKodyDruhuCar;

/// The start-up filling: "quv01.lin" under "Základní čáry", then the codes.
void NactiStandardniDruhyCar(tDruhyCarSeznam& aSeznam, const QString& aTexturesFolder);

/// The program's one line-type catalogue.
tDruhyCarSeznam& DruhyCarSeznam();

/// The factor that fits two periods of a pattern of length aDelkaCarek into a
/// sample aSirka wide: 24, divided by 1.5 until it fits.
double FaktorUkazkyDruhuCary(double aDelkaCarek, double aSirka);
