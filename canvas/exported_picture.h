#pragma once
// The settings remembered from one exported picture to the next, the sums
// the image size dialog shows (the memory a picture takes, the other side
// kept in proportion) and the writing of the picture with those settings.
#include <QString>
#include <cstdint>

class QImage;

/// Settings of the last exported picture; the caller of the export owns it.
struct tExportovanyObrazekInfo {
    /// The record holds the settings of an earlier dialog.
    bool Nastaveno = false;
    int32_t SizeX = 0, SizeY = 0;
    /// Folder of the last file, with a trailing delimiter.
    QString Cesta;
    int16_t JpgQ = 92;
    bool Cernobily = false;
    /// The 3D background is kept white.
    bool BezPozadi = false;
    /// A PNG of a layout gets a transparent background.
    bool PngPruhlednePozadi = false;
};

/// Kilobytes (of 1000 bytes) a picture of the size takes: 1 byte a pixel
/// in greyscale, 3 in colour, one more with a transparent background.
double PametObrazkuKB(int64_t aSirka, int64_t aVyska, bool aCernobily, bool aPruhledne);
/// The other side of a picture whose side changed to aNova, kept in the
/// proportion of the sides shown at opening (in 1/10000 pixel).
int64_t ProporcniStrana(int64_t aNova, int64_t aOrigTato, int64_t aOrigDruha);
/// A size edit's text as a whole number: trimmed, the locale's thousands
/// separators removed; false when it is no number.
bool CtiRozmer(const QString& aText, int64_t& aHodnota);
/// Writes an exported picture (a 3D view, a sheet) in the format of the
/// file's extension: a JPG in shades of grey when asked and with the
/// quality asked, a PNG at the highest compression with the program as its
/// creator, and with its transparency when the picture has an alpha
/// channel. Empty on success, else the Czech message naming the file.
QString ZapisExportovanyObrazek(const QImage& aObraz, const QString& aSoubor, const tExportovanyObrazekInfo& aInfo);
