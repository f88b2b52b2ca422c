#pragma once
// Test pictures with EXIF data: a JPEG's bytes with the EXIF tags a test
// fills written into them.
#include <QByteArray>
#include <exiv2/exiv2.hpp>
#include <functional>

inline QByteArray WithExif(const QByteArray& jpeg, const std::function<void(Exiv2::ExifData&)>& fill) {
    auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()), long(jpeg.size()));
    image->readMetadata();
    Exiv2::ExifData exif;
    fill(exif);
    image->setExifData(exif);
    image->writeMetadata();
    Exiv2::BasicIo& io = image->io();
    io.seek(0, Exiv2::BasicIo::beg);
    Exiv2::DataBuf buf = io.read(long(io.size()));
    return QByteArray(reinterpret_cast<const char*>(buf.pData_), buf.size_);
}
