#pragma once
// The placing rules of the wall-object dialog: pushing the current object
// along its side or up its wall to the next object or to the side's edge,
// stretching it into that room, centring it, and finding the object under a
// point of the side view. All of them work in the side's own coordinates (x
// along the side from its end vertex, y up from the foot of the wall) and in
// whole units of 0.0001 m, so that objects that touch count as touching;
// every copy of a repeated object is a rectangle of the object's overall
// size, frame included. Objects on other sides never count.
#include <QString>
#include <vector>

class tObjektNaZdi;

enum class tSmerZarovnani { Doprava, Doleva, Nahoru, Dolu };

/// What an alignment did: changed the object, nothing, or refused with the
/// message to show (the object then stays as it was).
struct tVysledekZarovnani {
    bool Zmeneno = false;
    QString Zprava;
};

/// Moves (or with aRoztahnout stretches) O towards aSmer to the nearest copy
/// of the other objects aOstatni (those of O's side, O itself excluded) or
/// to the side's edge: aDelkaStrany along x, aVyskaStran up.
tVysledekZarovnani ZarovnejObjektNaZdi(tObjektNaZdi& O, const std::vector<const tObjektNaZdi*>& aOstatni,
                                       double aDelkaStrany, double aVyskaStran, tSmerZarovnani aSmer, bool aRoztahnout);
/// Centres all copies of O along the side (at 0 when they are wider than it).
void VycentrujObjektVodorovne(tObjektNaZdi& O, double aDelkaStrany);
/// Centres all copies of O in the wall's height.
void VycentrujObjektSvisle(tObjektNaZdi& O, double aVyskaStran);
/// The first object in list order with a copy that holds the point (edges
/// included); nullptr for none. The caller passes the objects of one side.
const tObjektNaZdi* NajdiObjektNaZdiVBode(const std::vector<const tObjektNaZdi*>& aObjekty, double x, double y);
