/*
 * Decodes image data into 24- or 32-bit QImages, encodes WebP, patches densities into finished
 * JPEG and PNG bytes, and turns or recolours pixels. LoadImageFromStream unscrambles the data if
 * needed, looks at the first bytes and hands over to a reader, which fills the sizes through
 * Result. JPEG takes the longest path: orientation, reduced decoding, turning, then the original
 * size. Errors inside libjpeg come back as text by a long jump and are raised as exceptions only
 * after the decoder has been freed. The turns and mirrors work on 24-bit pixels, so they drop an
 * alpha channel.
 */
#include "canvas/image_files.h"

#include <QtEndian>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <zlib.h>

#include <jpeglib.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include "canvas/bitmap_pixels.h"
#include "canvas/exif_info.h"
#include "canvas/texture_transform.h"
#include "core/stream.h"
#include "platform/errors.h"

namespace {

const QString& WebpError() {
    static const QString s = QStringLiteral("Chyba při zpracování obrázku ve formátu WebP.");
    return s;
}

/// Decoded pictures larger than this are refused rather than allocated.
constexpr int64_t kMaxBitmapBytes = int64_t(1) << 30;

// The sizes are read before the bitmap is moved away. The original size starts equal to the
// decoded one; the JPEG reader overwrites it afterwards.
tNactenyObrazek Result(QImage bitmap) {
    tNactenyObrazek r;
    r.Width = bitmap.width();
    r.Height = bitmap.height();
    r.OriginalWidth = r.Width;
    r.OriginalHeight = r.Height;
    r.Bitmap = std::move(bitmap);
    return r;
}

QImage NewBitmap(int w, int h, QImage::Format format) {
    // Counted in 64 bits so that large sides cannot overflow. The limit itself still passes: 16384
    // x 16384 at 4 bytes is exactly 1 << 30.
    const int64_t bytes = int64_t(w) * h * (format == QImage::Format_BGR888 ? 3 : 4);
    if (w <= 0 || h <= 0 || bytes > kMaxBitmapBytes) RaiseError(QStringLiteral("Obrázek je příliš velký (%1 × %2).").arg(w).arg(h));
    QImage img(w, h, format);
    if (img.isNull()) throw std::bad_alloc();
    return img;
}

// Reads from the current position, so the caller decides where the image begins.
QByteArray RestOf(tStream& s) { return s.ReadBytes(s.BytesLeft()); }

QByteArray WholeFile(const QString& fileName) {
    tFileStream f(fileName, tFileStream::tMode::Read);
    return f.ReadBytes(f.Size());
}

// --- JPEG --------------------------------------------------------------------

struct tJpegChyba {
    // Must stay the first member: JpegErrorExit casts the pointer to this part back to the whole
    // structure.
    jpeg_error_mgr pub;
    jmp_buf skok;
    char text[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr c) {
    auto* e = reinterpret_cast<tJpegChyba*>(c->err);
    (*c->err->format_message)(c, e->text);
    // libjpeg requires that its error handler does not return; the jump lands in the setjmp branch
    // of DecodeJpeg, where the text is picked up.
    std::longjmp(e->skok, 1);
}

// Swallows warnings and trace messages, so data that libjpeg can recover from still gives a
// picture.
void JpegSilent(j_common_ptr, int) {}

/// Chooses the scale denominator: the smallest picture still at least w x h.
int JpegScale(int W, int H, int w, int h) {
    if (w == 0 || h == 0) return 1;
    // The largest divisor is tried first. For 4000 x 3000 and a wanted 900 x 700, 8 gives 500 x
    // 375, too small, and 4 gives 1000 x 750, which is taken. The division rounds down while
    // libjpeg rounds its output up, so the real picture is never smaller than the one compared.
    for (int d : {8, 4, 2})
        if (W / d >= w && H / d >= h) return d;
    return 1;
}

/// Decodes JPEG bytes. Only plain C state lives between setjmp and longjmp;
/// the picture is the caller's. Returns an empty text or libjpeg's message.
QString DecodeJpeg(const QByteArray& data, int wantedW, int wantedH, bool swapAxes, QImage& out, int& W, int& H) {
    jpeg_decompress_struct cinfo;
    tJpegChyba chyba;
    cinfo.err = jpeg_std_error(&chyba.pub);
    chyba.pub.error_exit = JpegErrorExit;
    chyba.pub.emit_message = JpegSilent;
    // Has to be set before the first decoder call that can fail. After a jump the code goes on
    // here a second time, frees the decoder and drops the partly filled picture.
    if (setjmp(chyba.skok)) {
        jpeg_destroy_decompress(&cinfo);
        out = QImage();
        return QString::fromLocal8Bit(chyba.text);
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()), (unsigned long)data.size());
    jpeg_read_header(&cinfo, TRUE);
    W = int(cinfo.image_width);
    H = int(cinfo.image_height);
    int w = wantedW, h = wantedH;
    // The wanted size describes the turned picture, but the decoder works on the stored one, so
    // the sides change places for orientations that swap the axes.
    if (swapAxes) std::swap(w, h);
    // A negative side is derived from the other: for 4000 x 3000 and a wanted 1000 x -1, h becomes
    // 1000 * 3000 / 4000 = 750, and the scale is then 1/4.
    if (w < 0 && h > 0 && H > 0) w = int(int64_t(h) * W / H);
    if (h < 0 && w > 0 && W > 0) h = int(int64_t(w) * H / W);
    cinfo.scale_num = 1;
    cinfo.scale_denom = unsigned(JpegScale(W, H, w, h));
    const bool jeCmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    // libjpeg turns YCCK into CMYK but neither of them into RGB, so such files are decoded as CMYK
    // and converted row by row below. Scale and colour space must be set after the header is read
    // and before decompression starts.
    cinfo.out_color_space = jeCmyk ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_calc_output_dimensions(&cinfo);
    const int ow = int(cinfo.output_width);
    const int oh = int(cinfo.output_height);
    // The check uses the reduced size, so a huge JPEG can still be opened when a small picture is
    // wanted.
    if (ow <= 0 || oh <= 0 || int64_t(ow) * oh * 3 > kMaxBitmapBytes) {
        jpeg_destroy_decompress(&cinfo);
        return QStringLiteral("Obrázek je příliš velký (%1 × %2).").arg(ow).arg(oh);
    }
    out = QImage(ow, oh, QImage::Format_BGR888);
    if (out.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return QStringLiteral("Nedostatek paměti pro obrázek (%1 × %2).").arg(ow).arg(oh);
    }
    jpeg_start_decompress(&cinfo);
    // The CMYK row comes from the decoder's own pool, freed with it also
    // after a jump out of an error.
    JSAMPARRAY cmyk = jeCmyk ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                          JDIMENSION(ow) * 4, 1)
                             : nullptr;
    while (cinfo.output_scanline < cinfo.output_height) {
        // The row is taken before the read, because jpeg_read_scanlines advances output_scanline.
        // Going through scanLine also skips the padding that QImage adds to its rows.
        uint8_t* radek = out.scanLine(int(cinfo.output_scanline));
        JSAMPROW cil = jeCmyk ? cmyk[0] : radek;
        jpeg_read_scanlines(&cinfo, &cil, 1);
        if (jeCmyk)  // the usual inverted CMYK of JPEG files
            for (int x = 0; x < ow; ++x) {
                const uint8_t* p = &cmyk[0][size_t(x) * 4];
                const unsigned k = p[3];
                // Inverted values mean 255 is no ink, so each colour is simply multiplied by
                // black; adding 127 rounds to the nearest. Yellow gives blue, magenta green and
                // cyan red, stored in the order blue, green, red.
                radek[x * 3 + 0] = uint8_t((p[2] * k + 127) / 255);
                radek[x * 3 + 1] = uint8_t((p[1] * k + 127) / 255);
                radek[x * 3 + 2] = uint8_t((p[0] * k + 127) / 255);
            }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return QString();
}

// --- Qt codecs -----------------------------------------------------------------

QImage DecodeWithQt(const QByteArray& data, const char* format, const QString& error) {
    QImage img = QImage::fromData(data, format);
    // Turns Qt's null image into an exception, so the callers can go on without checking.
    if (img.isNull()) RaiseError(error);
    return img;
}

// --- pixel copies for the turns --------------------------------------------------

QImage To24(const QImage& source) {
    // A picture already in 24 bits is returned as a shared copy without touching its pixels;
    // otherwise alpha is lost. A null image stays null, which is why the callers check the format
    // again.
    return source.format() == QImage::Format_BGR888 ? source : source.convertToFormat(QImage::Format_BGR888);
}

/// Copies every source pixel (x, y) to map(x, y) of a new 24-bit target.
template <class Map>
void Remap(const QImage& source, QImage& target, int tw, int th, Map map) {
    const QImage s = To24(source);
    if (s.format() != QImage::Format_BGR888) {
        target = source.copy();
        return;
    }
    QImage t(tw, th, QImage::Format_BGR888);
    // A null target is an error only when it should have had pixels.
    if (t.isNull() && tw > 0 && th > 0) throw std::bad_alloc();
    for (int y = 0; y < s.height(); ++y) {
        const uint8_t* p = s.constScanLine(y);
        for (int x = 0; x < s.width(); ++x, p += 3) {
            const auto [tx, ty] = map(x, y);
            // There is no range check here: map must send every source pixel to its own place
            // inside tw x th, or the copy writes outside the target.
            std::memcpy(t.scanLine(ty) + size_t(tx) * 3, p, 3);
        }
    }
    target = std::move(t);
}

// Works at any address, as the fields of a PNG chunk need not be aligned.
uint32_t Be32(const char* p) { return qFromBigEndian<uint32_t>(p); }

}  // namespace

// --- readers ---------------------------------------------------------------------

tNactenyObrazek LoadImageFromStream(tStream& stream, int32_t maxWidth, int32_t maxHeight) {
    // Declared outside the branch because s may point to it until the reader has finished.
    tMemoryStream odkryty;
    tStream* s = &stream;
    if (IsScrambledStream(stream)) {
        UnscrambleStream(stream, odkryty);
        s = &odkryty;
    }
    s->SetPosition(0);
    // Zero-filled, so a stream shorter than 12 bytes is compared against zeros and not against
    // stray memory.
    uint8_t b[12] = {};
    s->ReadSome(b, 12);
    s->SetPosition(0);
    tNactenyObrazek r;
    // RIFF is a general container also used for sound and video, so the type at byte 8 is needed
    // too; bytes 4 to 7 hold a length.
    if (std::memcmp(b, "RIFF", 4) == 0 && std::memcmp(b + 8, "WEBP", 4) == 0) {
        r = LoadWebpFromStream(*s);
        r.Format = QStringLiteral("WEBP");
    } else if (b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
        r = LoadJpegStreamScaled(s, maxWidth, maxHeight);
        r.Format = QStringLiteral("JPG");
    } else if (std::memcmp(b, "\x89PNG\r\n\x1A\n", 8) == 0) {
        r = LoadPngFromStream(*s);
        r.Format = QStringLiteral("PNG");
    } else if (b[0] == 'B' && b[1] == 'M') {
        QImage img = DecodeWithQt(RestOf(*s), "BMP", QStringLiteral("Obrázek ve formátu BMP nelze načíst."));
        // Qt may deliver a palette or another layout, and the rest of the code expects one of
        // these two formats.
        img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_BGR888);
        r = Result(std::move(img));
        r.Format = QStringLiteral("BMP");
    }
    // Unrecognised data arrives here with the empty default: a null bitmap, zero sizes and no
    // format name.
    return r;
}

tNactenyObrazek LoadImageFromFile(const QString& fileName, int32_t maxWidth, int32_t maxHeight) {
    tFileStream f(fileName, tFileStream::tMode::Read);
    return LoadImageFromStream(f, maxWidth, maxHeight);
}

tNactenyObrazek LoadJpegStreamScaled(tStream* stream, int32_t wantedWidth, int32_t wantedHeight) {
    if (!stream) return {};
    const tQuvExifInfo exif = ReadExifInfoFromStream(stream);
    const bool swap = ExifOrientationSwapsAxes(exif.Orientation);
    const QByteArray data = RestOf(*stream);
    QImage img;
    int W = 0, H = 0;
    const QString chyba = DecodeJpeg(data, wantedWidth, wantedHeight, swap, img, W, H);
    // Raised here and not in DecodeJpeg, once the decoder is freed and no jump can follow.
    if (!chyba.isEmpty()) RaiseError(QStringLiteral("Chyba při čtení obrázku JPEG: %1").arg(chyba));
    if (exif.Orientation != 0) ApplyExifOrientation(img, exif.Orientation);
    tNactenyObrazek r = Result(std::move(img));
    // W and H are the stored full size: a file stored as 4000 x 3000 with orientation 6 is
    // reported as 3000 x 4000, whatever scale was decoded.
    r.OriginalWidth = swap ? H : W;
    r.OriginalHeight = swap ? W : H;
    return r;
}

tNactenyObrazek LoadJpegFileScaled(const QString& fileName, int32_t wantedWidth, int32_t wantedHeight) {
    if (!QFileInfo(fileName).isFile()) return {};
    tFileStream f(fileName, tFileStream::tMode::Read);
    if (IsScrambledStream(f)) {
        tMemoryStream m;
        UnscrambleStream(f, m);
        return LoadJpegStreamScaled(&m, wantedWidth, wantedHeight);
    }
    return LoadJpegStreamScaled(&f, wantedWidth, wantedHeight);
}

tNactenyObrazek LoadPngFromStream(tStream& stream) {
    const QImage img = DecodeWithQt(RestOf(stream), "PNG", QStringLiteral("Obrázek ve formátu PNG nelze načíst."));
    if (img.width() <= 0 || img.height() <= 0) throw tAbort();
    // Opaque pictures are converted as well, so callers get straight alpha in every case.
    return Result(img.convertToFormat(QImage::Format_ARGB32));
}

tNactenyObrazek LoadPngFile(const QString& fileName) {
    tMemoryStream m(WholeFile(fileName));
    return LoadPngFromStream(m);
}

tNactenyObrazek LoadWebpFromStream(tStream& stream) {
    QByteArray kopie;
    const QByteArray* data;
    // A memory stream is decoded straight from its buffer, whole and regardless of its position.
    // Other streams are rewound and copied into kopie, which has to outlive the pointer data.
    if (auto* m = dynamic_cast<tMemoryStream*>(&stream)) {
        data = &m->Data();
    } else {
        stream.SetPosition(0);
        kopie = stream.ReadBytes(stream.Size());
        data = &kopie;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(data->constData());
    WebPBitstreamFeatures f;
    // Reads just the header, giving the size and alpha needed to allocate the bitmap before
    // anything is decoded.
    if (WebPGetFeatures(bytes, size_t(data->size()), &f) != VP8_STATUS_OK) RaiseError(WebpError());
    QImage img = NewBitmap(f.width, f.height, f.has_alpha ? QImage::Format_ARGB32 : QImage::Format_BGR888);
    const size_t velikost = size_t(img.bytesPerLine()) * size_t(img.height());
    // The decoder writes directly into the bitmap, using its row length to step over the padding.
    // The returned pointer is that same buffer or null on failure, so it must not be freed.
    const uint8_t* ok = f.has_alpha
        ? WebPDecodeBGRAInto(bytes, size_t(data->size()), img.bits(), velikost, int(img.bytesPerLine()))
        : WebPDecodeBGRInto(bytes, size_t(data->size()), img.bits(), velikost, int(img.bytesPerLine()));
    if (!ok) RaiseError(WebpError());
    return Result(std::move(img));
}

tNactenyObrazek LoadWebpFile(const QString& fileName) {
    tMemoryStream m(WholeFile(fileName));
    return LoadWebpFromStream(m);
}

tNactenyObrazek LoadQvtxFile(const QString& fileName, const tKodovaniDat1& transform) {
    QByteArray data = WholeFile(fileName);
    // The transform changes the bytes in place, and must run before they are moved into the
    // stream.
    transform.ProvedTransformaciDat(data.data(), data.size());
    tMemoryStream m(std::move(data));
    return LoadWebpFromStream(m);
}

void SaveWebpToStream(const QImage& bitmap, tStream& stream, bool lossless, float quality) {
    uint8_t* out = nullptr;
    size_t n = 0;
    const int w = bitmap.width(), h = bitmap.height(), stride = int(bitmap.bytesPerLine());
    const uint8_t* px = bitmap.constBits();
    if (bitmap.format() == QImage::Format_BGR888)
        n = lossless ? WebPEncodeLosslessBGR(px, w, h, stride, &out) : WebPEncodeBGR(px, w, h, stride, quality, &out);
    else if (bitmap.format() == QImage::Format_ARGB32 || bitmap.format() == QImage::Format_RGB32)
        n = lossless ? WebPEncodeLosslessBGRA(px, w, h, stride, &out) : WebPEncodeBGRA(px, w, h, stride, quality, &out);
    else
        RaiseError(QStringLiteral("Nepodporovaný formát dat při zpracování obrázku ve formátu WebP."));
    // The encoder allocates the output, which has to go back through WebPFree. The destructor does
    // that even when the write throws, and accepts a null pointer.
    struct tUvolni {
        uint8_t* p;
        ~tUvolni() { WebPFree(p); }
    } uvolni{out};
    if (n > 0 && out) stream.Write(out, int64_t(n));
}

void SaveWebpFile(const QImage& bitmap, const QString& fileName, bool lossless, float quality) {
    tFileStream f(fileName, tFileStream::tMode::Create);
    SaveWebpToStream(bitmap, f, lossless, quality);
    f.Flush();
}

// --- densities ---------------------------------------------------------------------

void SetJpegDensity(QByteArray& jpegData, uint16_t dpiX, uint16_t dpiY) {
    // The offsets hold only when the JFIF segment directly follows the start marker: the name is
    // at 6, the unit at 13, the two densities at 14 and 16. Through the thumbnail sizes this takes
    // 20 bytes.
    if (jpegData.size() < 20 || std::memcmp(jpegData.constData() + 6, "JFIF\0", 5) != 0) return;
    char* p = jpegData.data();
    // Unit 1 means dots per inch.
    p[13] = 1;
    qToBigEndian<uint16_t>(dpiX, p + 14);
    qToBigEndian<uint16_t>(dpiY, p + 16);
}

void SetPngDensity(QByteArray& pngData, double dpi) {
    // 8 bytes of signature and 25 of the IHDR chunk are the least needed to find a place for the
    // density.
    if (pngData.size() < 8 + 25 || std::memcmp(pngData.constData(), "\x89PNG\r\n\x1A\n", 8) != 0) return;
    // PNG counts pixels per metre: 300 dpi / 0.0254 = 11811.02, stored as 11811. The clamp keeps
    // the conversion to 32 bits in range.
    const uint32_t ppm = uint32_t(std::clamp(std::nearbyint(dpi / 0.0254), 0.0, 4294967295.0));
    // Length, type, 9 bytes of data and checksum, 21 bytes in all.
    QByteArray chunk(4 + 4 + 9 + 4, '\0');
    qToBigEndian<uint32_t>(9, chunk.data());
    std::memcpy(chunk.data() + 4, "pHYs", 4);
    qToBigEndian<uint32_t>(ppm, chunk.data() + 8);
    qToBigEndian<uint32_t>(ppm, chunk.data() + 12);
    // Unit 1 is the metre.
    chunk[16] = 1;
    // The checksum covers type and data, 4 + 9 = 13 bytes, but not the length, so it is computed
    // after all the data fields are filled.
    qToBigEndian<uint32_t>(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData() + 4), 13)),
                           chunk.data() + 17);
    // Walk the chunks: replace a pHYs before the image data, or add one after IHDR.
    qsizetype pos = 8;
    qsizetype poIhdr = -1;
    while (pos + 12 <= pngData.size()) {
        const uint32_t len = Be32(pngData.constData() + pos);
        // Compared with what remains before being added to the position, so a false length cannot
        // lead past the end.
        if (len > uint32_t(pngData.size() - pos - 12)) return;  // damaged: leave it
        const char* typ = pngData.constData() + pos + 4;
        // 12 bytes frame the data of a chunk; an IHDR at 8 with 13 bytes of data ends at 33, where
        // a new pHYs would go.
        const qsizetype dalsi = pos + 12 + qsizetype(len);
        if (std::memcmp(typ, "IHDR", 4) == 0) poIhdr = dalsi;
        if (std::memcmp(typ, "pHYs", 4) == 0 && len == 9) {
            // Old and new chunk are both 21 bytes long, so nothing after them moves.
            pngData.replace(pos, 21, chunk);
            return;
        }
        // pHYs has to stand before the image data, so there is no point in looking further.
        if (std::memcmp(typ, "IDAT", 4) == 0 || std::memcmp(typ, "IEND", 4) == 0) break;
        pos = dalsi;
    }
    if (poIhdr > 0) pngData.insert(poIhdr, chunk);
}

// --- turns -------------------------------------------------------------------------

bool ExifOrientationSwapsAxes(int orientation) { return orientation >= 5 && orientation <= 8; }

void RotateBitmapRightInto(const QImage& source, QImage& target) {
    const int W = source.width(), H = source.height();
    // The target is H wide and W high. In a 3 x 2 picture the pixel (0, 0) goes to (1, 0) and (2,
    // 1) goes to (0, 2).
    Remap(source, target, H, W, [H](int x, int y) { return std::pair{H - 1 - y, x}; });
}

void RotateBitmapLeftInto(const QImage& source, QImage& target) {
    const int W = source.width(), H = source.height();
    // The opposite turn: in a 3 x 2 picture (0, 0) goes to (0, 2) and (2, 1) goes to (1, 0).
    Remap(source, target, H, W, [W](int x, int y) { return std::pair{y, W - 1 - x}; });
}

void RotateBitmap180Into(const QImage& source, QImage& target) {
    const int W = source.width(), H = source.height();
    Remap(source, target, W, H, [W, H](int x, int y) { return std::pair{W - 1 - x, H - 1 - y}; });
}

// The turned picture is built separately and then replaces the bitmap, whose width and height are
// exchanged.
void RotateBitmapRight(QImage& bitmap) {
    QImage t;
    RotateBitmapRightInto(bitmap, t);
    bitmap = std::move(t);
}

void RotateBitmapLeft(QImage& bitmap) {
    QImage t;
    RotateBitmapLeftInto(bitmap, t);
    bitmap = std::move(t);
}

void RotateBitmap180(QImage& bitmap) {
    QImage t;
    RotateBitmap180Into(bitmap, t);
    bitmap = std::move(t);
}

void MirrorBitmapHorizontally(QImage& bitmap) {
    bitmap = To24(bitmap);
    if (bitmap.format() != QImage::Format_BGR888) return;
    for (int y = 0; y < bitmap.height(); ++y) {
        uint8_t* row = bitmap.scanLine(y);
        // Pixels are swapped from both ends inwards; the middle one of an odd width stays in
        // place.
        for (int a = 0, b = bitmap.width() - 1; a < b; ++a, --b)
            for (int k = 0; k < 3; ++k) std::swap(row[a * 3 + k], row[b * 3 + k]);
    }
}

void FlipBitmapVertically(QImage& bitmap) {
    bitmap = To24(bitmap);
    if (bitmap.format() != QImage::Format_BGR888 || bitmap.height() < 2) return;
    // Counts the pixel bytes alone, leaving out the row padding.
    const size_t n = size_t(bitmap.width()) * 3;
    for (int a = 0, b = bitmap.height() - 1; a < b; ++a, --b)
        std::swap_ranges(bitmap.scanLine(a), bitmap.scanLine(a) + n, bitmap.scanLine(b));
}

void ApplyExifOrientation(QImage& bitmap, int orientation) {
    switch (orientation) {
    case 2: MirrorBitmapHorizontally(bitmap); break;
    case 3: RotateBitmap180(bitmap); break;
    case 4: FlipBitmapVertically(bitmap); break;
    // Turning right and then mirroring sends (x, y) to (y, x). The order matters: mirroring first
    // would give the result of orientation 7.
    case 5: RotateBitmapRight(bitmap); MirrorBitmapHorizontally(bitmap); break;
    case 6: RotateBitmapRight(bitmap); break;
    // Together these send (x, y) to (H - 1 - y, W - 1 - x), a reflection in the other diagonal.
    case 7: RotateBitmapLeft(bitmap); MirrorBitmapHorizontally(bitmap); break;
    case 8: RotateBitmapLeft(bitmap); break;
    // 0, 1 and values outside 2 to 8 leave the bitmap as it is, including its format.
    default: break;
    }
}

// --- pixel operations ------------------------------------------------------------------

void ShrinkBitmap(QImage& bitmap, double factor) { DownscaleBitmap(&bitmap, factor); }

void BuildLevelsTable(std::array<uint8_t, 256>& table, int low, int high, int outMin, int outMax) {
    // Equal limits would divide by zero; the slope is then not used, as no i lies between them,
    // and the table becomes a step: outMin up to low, outMax above it.
    const float x = low == high ? 0.0f : float(double(outMax - outMin) / double(high - low));
    for (int i = 0; i < 256; ++i) {
        int v;
        // For 50..200 onto 0..255 the slope is 1.7, so i = 100 gives 50 * 1.7 = 85. The limits
        // themselves go to the else branch and get outMin and outMax exactly.
        if (low < i && i < high)
            v = std::clamp(int(std::nearbyint(double(i - low) * double(x))) + outMin, outMin, outMax);
        else
            v = i > low ? outMax : outMin;
        // outMin and outMax may lie outside a byte, so the value is limited once more before it is
        // narrowed.
        table[size_t(i)] = uint8_t(std::clamp(v, 0, 255));
    }
}

void ApplyLevelsTable(QImage& bitmap, const std::array<uint8_t, 256>& table) {
    const int bpp = BitmapPixelBytes(bitmap);
    // Zero pixel bytes mean a format this loop cannot step through, and the bitmap stays
    // unchanged.
    if (!bpp) return;
    for (int y = 0; y < bitmap.height(); ++y) {
        uint8_t* p = bitmap.scanLine(y);
        for (int x = 0; x < bitmap.width(); ++x, p += bpp)
            for (int k = 0; k < 3; ++k) p[k] = table[p[k]];
    }
}

void PremultiplyBitmapAlpha(QImage& bitmap) {
    // The format test also makes a second call harmless, since the bitmap is marked premultiplied
    // by then.
    if (bitmap.format() != QImage::Format_ARGB32 || bitmap.width() <= 0 || bitmap.height() <= 0) return;
    for (int y = 0; y < bitmap.height(); ++y) {
        uint8_t* p = bitmap.scanLine(y);
        // Alpha at p[3] is read but not changed. The division rounds down: 200 at alpha 128 gives
        // 25600 / 255 = 100, and alpha 255 keeps the colour.
        for (int x = 0; x < bitmap.width(); ++x, p += 4)
            for (int k = 0; k < 3; ++k) p[k] = uint8_t(p[k] * p[3] / 255);
    }
    // Changes just the label of the pixels; a normal format conversion would multiply them by
    // alpha again.
    bitmap.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
}
