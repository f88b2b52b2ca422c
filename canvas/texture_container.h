#pragma once
// Texture container files (".qvtx1"), in which the program ships the supplier
// textures: a WebP image with the texture transform of the program's built-in
// key applied to every byte of it; the file holds nothing else.
#include <QByteArray>
#include <QImage>
#include <QString>

class tKodovaniDat1;
struct tNactenyObrazek;

/// The texture transform of the program's built-in key text, made on first use.
const tKodovaniDat1& TextureContainerTransform();

/// The container bytes of a 24-bit (BGR888) or 32-bit (ARGB32) bitmap; the
/// image is stored losslessly, so reading it back gives the same pixels.
QByteArray EncodeTextureContainer(const QImage& bitmap);
/// The image of container bytes, 24-bit or 32-bit as it was stored. Data that
/// is too short, not a container of this program's key, with an impossible
/// size or damaged image data throws tQuvError with a Czech message.
tNactenyObrazek DecodeTextureContainer(QByteArray data);

/// The same for a file; the file name appears in the message of an error.
tNactenyObrazek ReadTextureContainerFile(const QString& fileName);
/// Writes the container of the bitmap atomically (no backup is kept).
void WriteTextureContainerFile(const QString& fileName, const QImage& bitmap);
