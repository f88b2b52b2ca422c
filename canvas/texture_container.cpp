/*
 * Turns a picture into a container, which is a WebP file whose bytes have been run through a keyed
 * transform, and turns it back. Writing encodes to WebP, transforms the bytes and saves them;
 * reading transforms first and checks the header and dimensions before any pixels are decoded.
 * Both directions share one transform object and make the same call on it, so reading works only
 * while that transform undoes itself. Failures found here are raised as errors, never returned as
 * an empty picture.
 */
#include "canvas/texture_container.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>
#include <string>
#include <webp/decode.h>

#include "canvas/image_files.h"
#include "canvas/texture_transform.h"
#include "core/atomic_save.h"
#include "core/stream.h"
#include "platform/errors.h"

namespace {

// The program's own constants of its texture containers: the key text of the
// transform (19 characters) and the largest image side a container may hold.
// Containers written with another key cannot be read.
constexpr const char* kKlicKontejneru = "Florvane-Textury-01";
static_assert(std::char_traits<char>::length(kKlicKontejneru) == 19);
constexpr int kNejvetsiStrana = 8192;

// A WebP file: "RIFF", its length after these 8 bytes, "WEBP", then chunks.
constexpr int kHlavickaRiff = 12;

[[noreturn]] void Poskozeny(const QString& proc) {
    RaiseError(QStringLiteral("Texturový kontejner nelze přečíst: %1.").arg(proc));
}

}  // namespace

// Built on the first call and then shared, so the key is set up once.
const tKodovaniDat1& TextureContainerTransform() {
    static const tKodovaniDat1 transformace(QString::fromLatin1(kKlicKontejneru));
    return transformace;
}

QByteArray EncodeTextureContainer(const QImage& bitmap) {
    tMemoryStream m;
    SaveWebpToStream(bitmap, m, true, 100);
    QByteArray data = m.Data();
    if (data.isEmpty()) RaiseError(QStringLiteral("Obrázek textury nelze zakódovat do texturového kontejneru."));
    TextureContainerTransform().ProvedTransformaciDat(data.data(), data.size());
    return data;
}

tNactenyObrazek DecodeTextureContainer(QByteArray data) {
    // At least 20 bytes: the 12-byte RIFF header plus the 8-byte header of a first chunk. The
    // fixed-offset reads below rely on this.
    if (data.size() < kHlavickaRiff + 8) Poskozeny(QStringLiteral("soubor je příliš krátký"));
    TextureContainerTransform().ProvedTransformaciDat(data.data(), data.size());
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData());
    if (std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WEBP", 4) != 0)
        Poskozeny(QStringLiteral("není to texturový kontejner tohoto programu (jiný klíč nebo jiný formát)"));
    const uint32_t delkaRiff = qFromLittleEndian<uint32_t>(p + 4);
    // The length counts from byte 8, so it includes the 4 bytes of "WEBP". A 100-byte container
    // may declare 4 to 92; extra bytes after the declared end are accepted.
    if (delkaRiff < 4 || int64_t(delkaRiff) > int64_t(data.size()) - 8)
        Poskozeny(QStringLiteral("data obrázku jsou zkrácená"));
    int sirka = 0, vyska = 0;
    if (!WebPGetInfo(p, size_t(data.size()), &sirka, &vyska)) Poskozeny(QStringLiteral("data obrázku jsou poškozená"));
    // Checked before decoding, which bounds a four-byte-per-pixel image to 8192 × 8192 × 4 bytes,
    // or 256 MiB.
    if (sirka <= 0 || vyska <= 0 || sirka > kNejvetsiStrana || vyska > kNejvetsiStrana)
        Poskozeny(QStringLiteral("obrázek má nepřípustný rozměr %1 × %2 px").arg(sirka).arg(vyska));
    // The move ends the use of p, which points into data.
    tMemoryStream m(std::move(data));
    try {
        return LoadWebpFromStream(m);
    } catch (const tQuvError&) {
        Poskozeny(QStringLiteral("data obrázku jsou poškozená"));
    }
}

tNactenyObrazek ReadTextureContainerFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        RaiseError(QStringLiteral("Texturový kontejner „%1“ nelze otevřít.").arg(QFileInfo(fileName).fileName()));
    // Containers hold one texture picture; anything far larger is not one.
    if (f.size() > int64_t(kNejvetsiStrana) * kNejvetsiStrana * 4)
        RaiseError(QStringLiteral("Texturový kontejner „%1“ je příliš velký.").arg(QFileInfo(fileName).fileName()));
    try {
        return DecodeTextureContainer(f.readAll());
    } catch (const tQuvError& e) {
        // Repeats the decoder's message with the file name added, since decoding sees only bytes.
        RaiseError(QStringLiteral("%1 (soubor „%2“)").arg(e.Message(), QFileInfo(fileName).fileName()));
    }
}

void WriteTextureContainerFile(const QString& fileName, const QImage& bitmap) {
    // Encoding finishes before the save is called, so a picture that cannot be encoded leaves an
    // existing file untouched.
    SaveFileAtomically(fileName, EncodeTextureContainer(bitmap), tZaloha::Bez);
}
