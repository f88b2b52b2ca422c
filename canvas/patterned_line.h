#pragma once
// The patterned-line walker: walks along a polyline and cuts it into pieces
// of a set length (or into equal pieces per segment), optionally cutting
// corners with straight chords, and hands every piece to a callback. Row
// plantings, fences, network lines and stepping stones use it to place one
// motif per piece; each drawing target can carry one (`tPlatno::VlnLine`).
#include <cstdint>

#include "canvas/curve_flattening.h"

class tPlatno;

class tVlnLine {
public:
    /// Sets the walker up (a piece length of 0 or less becomes 0.1) and resets the run.
    void Init(tPlatno* aKde, bool aZadanStart, double aAktX, double aAktY, tSegmentCallback aLine,
              tSegmentCallback aCloseLine, bool aZkracovatRohy, bool aObJednu, bool aProporcionalne,
              double aDelka, int32_t aPocetUsecek, void* aData);
    /// Restarts the numbering without moving: the last vertex becomes the current position.
    void Reset();
    /// The current position and the last vertex become the point; the start is set.
    void ZadejStart(double aAktX, double aAktY);
    /// The last vertex becomes the current position; the start is set.
    void OznacStart();
    /// Advances from the current position to the point, one callback per piece.
    void LineTo(double x, double y);
    /// Hands the rest up to the last vertex to CloseLine (when set) and clears the start.
    void Close();

    tPlatno* Kde = nullptr;
    tSegmentCallback Line = nullptr;
    tSegmentCallback CloseLine = nullptr;
    bool ObJednu = false;
    bool Proporcionalne = false;
    bool fZadanStart = false;
    double Delka = 0.1;
    double DelkaZbyva = 0;
    double DelkaProUsek = 0;
    void* Data = nullptr;
    double AktX = 0, AktY = 0;
    double LastX = 0, LastY = 0;
    bool TedKreslit = true;
    int32_t PocetUsecek = 0;
    int32_t PoradiUsecky = 0;
    int32_t Poradi = 1;
    bool ZkracovatRohy = false;
};

/// Segment routine of WalkPolyline that feeds the walker given as Ctx: the
/// first segment sets its start when it has none, every segment end goes to LineTo.
void LineSegmentToVlnLine(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2, double y2);
