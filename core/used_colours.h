#pragma once
// The colours the user picked most recently, across projects and sessions,
// shown by the colour chooser; kept in the data folder as "Barvy.dat":
//   10-byte header "SBa" 0x1A, version 628, sub-version 0, three zero bytes
//   Int32 n, then n BGRA colours as UInt32, most recent first.
#include <QString>
#include <vector>

#include "core/colour_conversions.h"

class tStream;

/// The used-colours file in the data folder.
inline constexpr const char* kUsedColoursFileName = "Barvy.dat";

/// Most recent first, at most kMaxCount colours; 0 is a legal entry (no colour).
class tPouziteBarvy {
public:
    static constexpr int kMaxCount = 21;

    int Count() const { return int(fBarvy.size()); }
    /// The colour at index Poradi, or 0 outside the list.
    TAlphaColor Dej(int Poradi) const;
    /// Index of the first entry equal to aBarva, or -1.
    int NajdiBarvu(TAlphaColor aBarva) const;
    /// Moves aBarva to the front (older copies removed), cut to kMaxCount.
    void PridejBarvu(TAlphaColor aBarva);
    /// A palette index: 255 adds 0 (no colour), others the palette colour.
    void PridejBarvu(uint8_t aBarva);
    /// A window colour, opaque (system colours resolved). Note that a plain
    /// int argument picks this overload.
    void PridejBarvu(TColor aBarva);
    void Clear() { fBarvy.clear(); }

    /// Count, then the colours in list order.
    void Put(tStream& s) const;
    /// Replaces the list by the stored one, taken as stored (duplicates and
    /// all). A list cut off by the end of the stream keeps what was there.
    void Get(tStream& s);

    /// Loads the file; a missing file or a file of another kind gives an
    /// empty list. Errors of opening or reading reach the caller.
    void TryToRead(const QString& Soubor);
    /// Writes the file, keeping the previous one as ".bak"; the old file is
    /// replaced only by a complete new one. Errors are swallowed.
    void TryToWrite(const QString& Soubor) const;

private:
    void CutToMaxCount();

    std::vector<TAlphaColor> fBarvy;
};

/// The program-wide list, loaded at start-up and written when the main
/// window closes.
tPouziteBarvy& UsedColours();
