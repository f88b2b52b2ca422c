#pragma once
// The patterned-line walker: cuts an outline into pieces of a set length (or
// into equal pieces per segment), optionally cutting corners with chords, and
// hands every piece to a callback that draws, places or counts one motif.
#include <cstdint>

class tPlatno;

/// Draws one piece from (x1, y1) to (x2, y2) in plan coordinates. Poradi is
/// the piece's number: positive for a piece that starts there, negative for
/// the part of a piece that continues or ends on another segment.
using tLine = void (*)(tPlatno* Kde, void* Data, int32_t Poradi, double x1, double y1, double x2, double y2);

/// An outline is walked with Init at its first vertex, LineTo for every
/// further vertex (back to the first for a closed outline) and Close. Every
/// drawing target owns one, reused by each element that draws a patterned
/// outline.
class tVlnLine {
public:
    tPlatno* Kde = nullptr;
    tLine Line = nullptr;
    tLine CloseLine = nullptr;       ///< the rest at the end; may be null
    bool ObJednu = false;            ///< only every other piece is drawn
    bool Proporcionalne = false;     ///< equal pieces per segment near the set length
    bool fZadanStart = false;
    double Delka = 0.1;              ///< set piece length
    double DelkaZbyva = 0;           ///< what is still missing to the end of the current piece
    double DelkaProUsek = 0;         ///< piece length on the current segment
    void* Data = nullptr;
    double AktX = 0, AktY = 0;       ///< where the last piece ended
    double LastX = 0, LastY = 0;     ///< the last vertex given
    bool TedKreslit = true;          ///< the next piece is drawn
    int32_t PocetUsecek = 0;         ///< segments of the whole outline (proportional mode); 0 unknown
    int32_t PoradiUsecky = 0;        ///< current segment, from 1
    int32_t Poradi = 1;              ///< number of the next piece, from 1
    bool ZkracovatRohy = false;      ///< the first piece after a vertex is a chord of length Delka

    /// Sets the walk up (a piece length of 0 or less becomes 0.1), then Reset.
    void Init(tPlatno* aKde, bool aZadanStart, double aAktX, double aAktY, tLine aLine, tLine aCloseLine,
              bool aZkracovatRohy, bool aObJednu, bool aProporcionalne, double aDelka, int32_t aPocetUsecek,
              void* aData);
    /// Restarts the numbering at the current position.
    void Reset();
    /// The point becomes the current position and the last vertex.
    void ZadejStart(double aAktX, double aAktY);
    /// The current position becomes the last vertex.
    void OznacStart();
    /// Walks from the current position to (x, y).
    void LineTo(double x, double y);
    /// Hands the rest from the current position to the last vertex to
    /// CloseLine and ends the walk; nothing without CloseLine.
    void Close();
};
