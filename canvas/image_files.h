#pragma once
// Reading and writing raster image files into the program's bitmaps: JPEG
// (with scaled decoding and the EXIF orientation), PNG, WebP and BMP, the
// format chosen from the first bytes; texture containers; image densities;
// rotation and mirroring; level tables and alpha premultiplication.
//
// Bitmaps are QImages: 24 bits per pixel with the bytes blue, green, red
// (Format_BGR888) or 32 bits with blue, green, red and straight alpha
// (Format_ARGB32), rows top down.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

class tStream;
class tKodovaniDat1;

/// What a reader gives back. A reader that fails throws and gives nothing.
struct tNactenyObrazek {
    QImage Bitmap;               ///< null for no bitmap
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t OriginalWidth = 0;   ///< JPEG: the full size as displayed
    int32_t OriginalHeight = 0;
    QString Format;              ///< LoadImageFromStream: "WEBP", "JPG", "PNG", "BMP" or empty
};

/// Reads the image of a stream (from its start; scrambled streams are
/// unscrambled first), the format recognised from its first bytes. Unknown
/// data gives no bitmap and no error. JPEG images are decoded no smaller than
/// the maximum size allows (see LoadJpegStreamScaled).
tNactenyObrazek LoadImageFromStream(tStream& stream, int32_t maxWidth, int32_t maxHeight);
tNactenyObrazek LoadImageFromFile(const QString& fileName, int32_t maxWidth, int32_t maxHeight);

/// Decodes a JPEG at 1/8, 1/4 or 1/2 of its size when that is still at least
/// the wanted size (a negative side follows the other by the aspect ratio,
/// 0 means full size), turned by its EXIF orientation; the original size is
/// reported as displayed. No stream gives no bitmap.
tNactenyObrazek LoadJpegStreamScaled(tStream* stream, int32_t wantedWidth, int32_t wantedHeight);
/// The same for a file; a missing file gives no bitmap and no error.
tNactenyObrazek LoadJpegFileScaled(const QString& fileName, int32_t wantedWidth, int32_t wantedHeight);

/// A PNG from the stream's position on, as a 32-bit bitmap; an image without
/// pixels is a silent abort.
tNactenyObrazek LoadPngFromStream(tStream& stream);
tNactenyObrazek LoadPngFile(const QString& fileName);

/// A whole-stream WebP image: 32-bit with alpha, 24-bit without.
tNactenyObrazek LoadWebpFromStream(tStream& stream);
tNactenyObrazek LoadWebpFile(const QString& fileName);
/// A texture container: a WebP image under the texture transform.
tNactenyObrazek LoadQvtxFile(const QString& fileName, const tKodovaniDat1& transform);

/// Encodes a 24- or 32-bit bitmap as WebP (quality only for lossy).
void SaveWebpToStream(const QImage& bitmap, tStream& stream, bool lossless, float quality);
void SaveWebpFile(const QImage& bitmap, const QString& fileName, bool lossless, float quality);

/// Sets the density of encoded JFIF data in dots per inch; other data stays.
void SetJpegDensity(QByteArray& jpegData, uint16_t dpiX, uint16_t dpiY);
/// Sets (or adds) the physical pixel size of encoded PNG data.
void SetPngDensity(QByteArray& pngData, double dpi);

/// EXIF orientations 5 to 8 exchange width and height.
bool ExifOrientationSwapsAxes(int orientation);
/// Turns and mirrors the bitmap as the EXIF orientation says (24-bit result).
void ApplyExifOrientation(QImage& bitmap, int orientation);
void RotateBitmapRightInto(const QImage& source, QImage& target);   ///< 90 degrees clockwise
void RotateBitmapLeftInto(const QImage& source, QImage& target);    ///< 90 degrees counter-clockwise
void RotateBitmap180Into(const QImage& source, QImage& target);
void RotateBitmapRight(QImage& bitmap);
void RotateBitmapLeft(QImage& bitmap);
void RotateBitmap180(QImage& bitmap);
void MirrorBitmapHorizontally(QImage& bitmap);
void FlipBitmapVertically(QImage& bitmap);

/// Shrinks by box averaging (see DownscaleBitmap).
void ShrinkBitmap(QImage& bitmap, double factor);
/// The level table mapping low..high onto outMin..outMax.
void BuildLevelsTable(std::array<uint8_t, 256>& table, int low, int high, int outMin, int outMax);
/// Maps blue, green and red of a 24- or 32-bit bitmap through the table.
void ApplyLevelsTable(QImage& bitmap, const std::array<uint8_t, 256>& table);
/// Multiplies the colours of a straight-alpha 32-bit bitmap by its alpha and
/// marks it premultiplied.
void PremultiplyBitmapAlpha(QImage& bitmap);
