#pragma once
// The table of shapefile sets that a GIS export fills: one set per key (as a
// rule an element kind's display name), in the order the keys first came;
// and what the element kinds share when they add themselves to it.
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "core/esri_shp.h"

class tObjektQv;
class tProjektZaklad;

class tEsriExport {
public:
    /// S-JTSK east-north metres, or WGS-84 degrees (longitude as X).
    explicit tEsriExport(bool aPouzitJtsk) : fPouzitJtsk(aPouzitJtsk) {}
    bool PouzitJtsk() const { return fPouzitJtsk; }
    /// The set of a key; a new empty one (coding without diacritics) when
    /// there is none and aSmiZalozit, else none.
    tEsriShp* DejShp(const QString& aKlic, bool aSmiZalozit);
    /// The keys in the order they were made.
    QStringList Klice() const;

private:
    bool fPouzitJtsk;
    std::vector<std::pair<QString, std::unique_ptr<tEsriShp>>> fSady;
};

/// The export coordinates of a plan point of an element's project; false
/// when the project has no site position or a conversion fails.
bool EsriBod(const tEsriExport& aCil, const tObjektQv& aPrvek, tProjektZaklad* aProjekt, double x, double y,
             tEsriBodXY& aBod);
/// The element's first chain walked at its position and angle with its curves
/// flattened (tolerance 0.0001), converted: a closed chain as a ring that ends
/// where it starts. False when any conversion fails or the chain has fewer
/// than aMinimum vertices.
bool EsriBodyCary(const tEsriExport& aCil, const tObjektQv& aPrvek, tProjektZaklad* aProjekt,
                  std::vector<tEsriBodXY>& aBody, int aMinimum);
/// Ends the points where they start, unless they already do.
void UzavriKruh(std::vector<tEsriBodXY>& aBody);
/// Ends a polygon's points where they start and runs them clockwise, as the
/// format wants an outer ring: GIS programs take a ring that runs the other
/// way for a hole.
void UzavriVnejsiKruh(std::vector<tEsriBodXY>& aBody);
/// "Barva" (R·65536 + G·256 + B, when the element has its own line colour)
/// and "Vrstva" (the layer's name, when the layer exists).
void PridejBarvuAVrstvu(tEsriObject& aTvar, const tObjektQv& aPrvek, tProjektZaklad* aProjekt);
