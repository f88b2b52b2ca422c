#pragma once
// What the document asks of the irrigation elements and the utility lines
// without knowing their classes: the irrigation section of a sprinkler,
// coupling or pipe, and whether a plant's position or outline lies in the
// protective zone of a utility line. The irrigation subsystem implements both.
#include <QString>
#include <vector>

#include "core/shared_types.h"

class tProjektZaklad;

/// An element that belongs to an irrigation section.
class ISekceZavlah {
public:
    virtual ~ISekceZavlah() = default;
    /// The name of the element's irrigation section.
    virtual void DejNazevSekce(QString& aNazev) const = 0;
};

/// A line with a protective zone in which plants must not stand.
class IOchrannePasmo {
public:
    virtual ~IOchrannePasmo() = default;
    /// True when the plan point lies in the zone (on its border included).
    virtual bool PorusujeOchrannePasmo(tProjektZaklad* aProjekt, double x, double y) const = 0;
    /// True when the polyline (plan points) reaches into the zone.
    virtual bool PorusujeOchrannePasmo(tProjektZaklad* aProjekt, const std::vector<tBod>& aCara) const = 0;
};
