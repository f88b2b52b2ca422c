#pragma once
// A picture the user exports (a sheet, a 3D view) written to its file: the
// picture is encoded whole in memory and put in place of the file in one
// step, so a picture that cannot be encoded makes no file and a failed save
// (a full disk) leaves a picture of that name as it was.
#include <QByteArray>
#include <QString>

class QImage;

/// How the picture is encoded: the writer's format ("png", "jpg", "bmp")
/// and the options a caller gives; the others stay the writer's defaults.
struct tPictureEncoding {
    QByteArray Format;
    int Quality = -1;      ///< JPEG quality 0-100
    int Compression = -1;  ///< PNG compression level 0-9
    QString Creator;       ///< the PNG's "Creator" text; empty: none
};

/// Encodes the picture and saves it without a backup. Empty on success,
/// else the Czech message naming the file: a format without a writer or a
/// picture the writer refuses, or the cause of the failed save.
QString SavePictureFile(const QImage& picture, const QString& fileName, const tPictureEncoding& encoding);
