#pragma once
// The size a picture file declares, read from its header before anything
// is decoded, so that a few hostile bytes asking for gigabytes are refused
// before the decoder allocates them.
#include <QByteArray>
#include <QString>
#include <cstdint>

/// True when the picture in aData may be decoded: its format tells its
/// size without decoding and the raster of that size fits the memory a
/// raster may take (`OverPametRastru`), an uncompressed true-colour TGA
/// holds all its pixels, a run-length coded TGA holds all its pixels within
/// the bytes, at least a pixel's bytes a row, and no packet past its last
/// pixel, a Koala picture holds its fixed size, and an icon holds its
/// directory and every image it lists. Otherwise false with the reason in
/// Czech. Bytes the image library does not know pass (the image plugins
/// check their own). aFormat is the image library's format when the caller
/// knows it (from the file name), else -1 to tell it from the bytes.
bool OverHlavickuObrazku(const QByteArray& aData, QString& aDuvod, int aFormat = -1);

/// True when a decoded picture of that size may be kept (its 32-bit copies
/// fit the memory a raster may take); otherwise false with the reason in
/// Czech, the same as for a header that declares it.
bool OverRozmerObrazku(int64_t aSirka, int64_t aVyska, QString& aDuvod);
