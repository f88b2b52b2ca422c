#pragma once
// The EXIF summary of a photo: camera, time, focal length, orientation and
// the GPS position, altitude and view direction.
#include <QByteArray>
#include <QString>
#include <cstdint>

class tStream;

struct tQuvExifInfo {
    bool HasExifInfo = false;  ///< EXIF data present and loaded without errors
    QString ExifVersion;
    QString CameraMaker;       ///< tag 271
    QString CameraModel;       ///< tag 272
    double DateTime = 0;       ///< days since 30 Dec 1899 with the time as fraction; 0 when absent
    double FocalLength = 0;    ///< tag 37386
    double FocalLength35mm = 0;
    double DigitalZoom = 0;    ///< tag 41988, 1 when the tag gives 0
    int32_t Size = 0;          ///< not filled by the readers
    uint8_t Orientation = 0;   ///< 0 when absent
    bool GpsPoziceVyplnena = false;
    double GpsDelka = 0;       ///< longitude in degrees, negative to the west
    double GpsSirka = 0;       ///< latitude in degrees, negative to the south
    bool NadmorskaVyskaVyplnena = false;
    double NadmorskaVyska = 0;
    bool SmerPohleduVyplnen = false;
    double SmerPohledu = 0;    ///< degrees from true north
};

/// The summary of an image file; all zero when it has no readable EXIF data.
tQuvExifInfo ReadExifInfo(const QString& fileName);
/// The summary of the image from the stream's position on; the position is kept.
/// All zero for no stream.
tQuvExifInfo ReadExifInfoFromStream(tStream* stream);
/// The summary of encoded image bytes.
tQuvExifInfo ReadExifInfoFromData(const QByteArray& data);
