#pragma once
// What one sheet of paper looks like to a sheet's output: the paper and its
// unprintable margins, the resolution, the margins to use in a grid of pages
// and the grid itself; the page list a user's range text is read into; and
// the ISO A paper sizes.
//
// Lengths are fixed-point millimetres: signed 64-bit counts of 1/10000 mm.
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/printing.h"

/// 1/10000 mm.
using tMm4 = int64_t;
inline constexpr tMm4 kMm4 = 10000;
/// The largest sheet or size on it a file may hold (mm): a kilometre, more
/// than any plotter's roll. A larger one in a file is not one the user set.
inline constexpr double kNejvetsiListMm = 1e6;

/// Millimetres to the nearest 1/10000 mm (halves to even).
tMm4 MmNaMm4(double aMm);
inline double Mm4NaMm(tMm4 aHodnota) { return double(aHodnota) / kMm4; }
/// A double to the nearest integer, halves to even.
int64_t ZaokrouhliSude(double aHodnota);

/// The description of one printer page or export page.
struct tInfoOStrance {
    tMm4 StrSirkaMmPresne = 0, StrVyskaMmPresne = 0;
    tMm4 StrSirkaMm = 0, StrVyskaMm = 0;
    tMm4 OkrajHorniMmPresne = 0, OkrajDolniMmPresne = 0, OkrajLevyMmPresne = 0, OkrajPravyMmPresne = 0;
    tMm4 OkrajHorniMm = 0, OkrajDolniMm = 0, OkrajLevyMm = 0, OkrajPravyMm = 0;
    double PotisknutelnaSirkaMmPresne = 0, PotisknutelnaVyskaMmPresne = 0;
    tMm4 PotisknutelnaSirkaMm = 0, PotisknutelnaVyskaMm = 0;
    int32_t BitsPerPixel = 0;
    int32_t DpiX = 0, DpiY = 0;
    int32_t StrSirkaPx = 0, StrVyskaPx = 0;
    int32_t PotisknutelnaSirkaPx = 0, PotisknutelnaVyskaPx = 0;
    int32_t xOffsetPx = 0, yOffsetPx = 0;
    tMm4 PouzitOkrajL1Mm = 0, PouzitOkrajL3Mm = 0, PouzitOkrajP1Mm = 0, PouzitOkrajP3Mm = 0;
    tMm4 PouzitOkrajH1Mm = 0, PouzitOkrajH3Mm = 0, PouzitOkrajD1Mm = 0, PouzitOkrajD3Mm = 0;
    int32_t PocetX = 1, PocetY = 1;
    int32_t PouzitRozliseni = 0;

    /// The whole record for an export page: the printable area is the whole
    /// page, shifted by the offsets.
    void PripravInfoOStranceProExport(double aSirkaMm, double aVyskaMm, double aOffsetXMm, double aOffsetYMm,
                                      int32_t aDpi);
    /// The millimetre fields from the pixel fields (a printer's or an export's).
    void SpocitejMilimetry();
    int32_t PocetStranek() const { return PocetX * PocetY; }
};

/// Fills the printer part of the record; the margins to use, the grid and
/// the resolution asked for stay.
void PripravInfoOStranceProTiskarnu(tInfoOStrance& s, const tPopisTiskarny& aTiskarna);

/// Page numbers (1-based) in the order of entry.
class tSeznamStranek : public std::vector<int32_t> {
public:
    /// Replaces the content by the pages of the range text, up to Lim. A
    /// character it does not accept raises tChybaRozsahu with its message;
    /// the list keeps what was added before it.
    void NastavStranky(const QString& aStranky, int32_t Lim);
    bool Obsahuje(int32_t aStranka) const;
};

/// The error of a page range text.
class tChybaRozsahu : public std::exception {
public:
    explicit tChybaRozsahu(QString aZprava) : fZprava(std::move(aZprava)), fUtf8(fZprava.toUtf8()) {}
    const char* what() const noexcept override { return fUtf8.constData(); }
    const QString& Zprava() const { return fZprava; }

private:
    QString fZprava;
    QByteArray fUtf8;
};

/// The ISO A paper sizes A0..A5: (short side, long side).
struct tFormatPapiru {
    tMm4 Kratsi, Delsi;
};
inline constexpr tFormatPapiru kFormatyPapiru[6] = {{841 * kMm4, 1189 * kMm4}, {594 * kMm4, 841 * kMm4},
                                                    {420 * kMm4, 594 * kMm4},  {297 * kMm4, 420 * kMm4},
                                                    {210 * kMm4, 297 * kMm4},  {148 * kMm4, 210 * kMm4}};

/// The index of the exact A format of the size (landscape when its sides are
/// exchanged), or -1 (the flag then stays).
int FindPaperFormat(tMm4 aSirka, tMm4 aVyska, bool& aNaSirku);
/// The smallest A format that takes the size, its name ("A3"; empty for none)
/// and whether it lies on its side.
void FindSmallestPaperFormat(tMm4 aSirka, tMm4 aVyska, int& aIndex, QString& aNazev, bool& aNaSirku);
