/*
 * Extracts a photo's EXIF summary with Exiv2. The file and stream readers only fetch bytes and
 * pass them to ReadExifInfoFromData, which looks up tags one by one through small helpers that
 * turn a missing value into zero or empty text. Results gather in a local record that is handed
 * over only when reading has succeeded, so damaged data gives the default summary and not a
 * partial one.
 */
#include "canvas/exif_info.h"

#include <QDate>
#include <QFile>
#include <exiv2/exiv2.hpp>
#include <mutex>

#include "core/stream.h"

namespace {

double Rational(const Exiv2::Value& v, long n) {
    if (n >= v.count()) return 0;
    const Exiv2::Rational r = v.toRational(n);
    // Exiv2 returns signed 32-bit parts, while EXIF rationals may be unsigned; the casts bring
    // back large values, such as 3000000000 from -1294967296.
    return r.second == 0 ? 0 : double(uint32_t(r.first)) / double(uint32_t(r.second));
}

// Rational gives 0 both for a true zero and for an undefined value; this test tells them apart.
bool HasNonZeroDenominator(const Exiv2::Value& v) { return v.count() > 0 && v.toRational(0).second != 0; }

const Exiv2::Value* Find(const Exiv2::ExifData& exif, const char* key) {
    auto it = exif.findKey(Exiv2::ExifKey(key));
    // The pointer refers into exif and is valid only while that data lives unchanged.
    return it == exif.end() ? nullptr : &it->value();
}

QString Text(const Exiv2::ExifData& exif, const char* key) {
    const Exiv2::Value* v = Find(exif, key);
    // NULs go first, because trimmed() does not count them as whitespace and would leave the
    // spaces before them.
    return v ? QString::fromStdString(v->toString()).remove(QChar(0)).trimmed() : QString();
}

/// "YYYY:MM:DD HH:MM:SS" as days since 30 Dec 1899.
double DateTimeValue(const QString& text) {
    const QDateTime dt = QDateTime::fromString(text.left(19), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    // Missing, blank or all-zero dates fail to parse and end here as 0.
    if (!dt.isValid()) return 0;
    const double days = double(QDate(1899, 12, 30).daysTo(dt.date()));
    // For example, "1900:01:01 12:00:00" is 2 days and half a day, so 2.5.
    return days + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

/// Degrees, minutes and seconds with the sign of the reference.
double Degrees(const Exiv2::Value& v, const QString& ref, char negative) {
    // 50, 30 and 36 give 50 + 0.5 + 0.01 = 50.51, negated for a matching reference; without a
    // reference the value stays positive.
    const double d = Rational(v, 0) + Rational(v, 1) / 60 + Rational(v, 2) / 3600;
    return ref.startsWith(QLatin1Char(negative)) ? -d : d;
}

}  // namespace

tQuvExifInfo ReadExifInfoFromData(const QByteArray& data) {
    tQuvExifInfo info;
    static std::once_flag quiet;
    // The log level is global to Exiv2, so it is set just once, even with several threads.
    std::call_once(quiet, [] { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); });
    try {
        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(data.constData()),
                                               long(data.size()));
        if (!image.get()) return info;
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        if (exif.empty()) return info;
        tQuvExifInfo r;
        r.HasExifInfo = true;
        if (const Exiv2::Value* v = Find(exif, "Exif.Photo.ExifVersion")) {
            // The version is stored as raw character codes: 48 50 51 48 becomes "0230".
            for (long i = 0; i < v->count(); ++i) r.ExifVersion += QChar(char16_t(uint8_t(v->toLong(i))));
            r.ExifVersion.remove(QChar(0));
        }
        r.CameraMaker = Text(exif, "Exif.Image.Make");
        r.CameraModel = Text(exif, "Exif.Image.Model");
        r.DateTime = DateTimeValue(Text(exif, "Exif.Image.DateTime"));
        if (const Exiv2::Value* v = Find(exif, "Exif.Photo.FocalLength")) r.FocalLength = Rational(*v, 0);
        if (const Exiv2::Value* v = Find(exif, "Exif.Photo.FocalLengthIn35mmFilm"))
            r.FocalLength35mm = v->count() ? double(uint16_t(v->toLong(0))) : 0;
        if (const Exiv2::Value* v = Find(exif, "Exif.Photo.DigitalZoomRatio")) {
            r.DigitalZoom = Rational(*v, 0);
            // An undefined ratio also becomes 1, while an absent tag leaves 0.
            if (r.DigitalZoom == 0) r.DigitalZoom = 1;
        }
        if (const Exiv2::Value* v = Find(exif, "Exif.Image.Orientation"))
            r.Orientation = v->count() ? uint8_t(v->toLong(0)) : 0;
        const Exiv2::Value* lat = Find(exif, "Exif.GPSInfo.GPSLatitude");
        const Exiv2::Value* lon = Find(exif, "Exif.GPSInfo.GPSLongitude");
        // Altitude and direction are read only when both coordinates exist.
        if (lat && lon) {
            r.GpsPoziceVyplnena = true;
            r.GpsSirka = Degrees(*lat, Text(exif, "Exif.GPSInfo.GPSLatitudeRef"), 'S');
            r.GpsDelka = Degrees(*lon, Text(exif, "Exif.GPSInfo.GPSLongitudeRef"), 'W');
            if (const Exiv2::Value* v = Find(exif, "Exif.GPSInfo.GPSAltitude"); v && HasNonZeroDenominator(*v)) {
                r.NadmorskaVyskaVyplnena = true;
                r.NadmorskaVyska = Rational(*v, 0);
            }
            const Exiv2::Value* dir = Find(exif, "Exif.GPSInfo.GPSImgDirection");
            // Only directions relative to true north ('T') are accepted; others leave
            // SmerPohleduVyplnen false.
            if (dir && HasNonZeroDenominator(*dir) && Text(exif, "Exif.GPSInfo.GPSImgDirectionRef").startsWith('T')) {
                r.SmerPohleduVyplnen = true;
                r.SmerPohledu = Rational(*dir, 0);
            }
        }
        info = r;
    } catch (const std::exception&) {
        return tQuvExifInfo();  // damaged data: no EXIF summary
    }
    return info;
}

tQuvExifInfo ReadExifInfo(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return ReadExifInfoFromData(f.readAll());
}

tQuvExifInfo ReadExifInfoFromStream(tStream* stream) {
    if (!stream) return {};
    const int64_t pos = stream->Position();
    const QByteArray data = stream->ReadBytes(stream->BytesLeft());
    // The position is restored before parsing, so it is kept even when the data turns out to be
    // damaged.
    stream->SetPosition(pos);
    return ReadExifInfoFromData(data);
}
