/*
 * Encodes a picture into a byte array and then hands the bytes to the atomic save. The file is not
 * touched before the encoding has succeeded, and both kinds of failure come back as a message
 * text.
 */
#include "core/picture_file.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>

#include "core/atomic_save.h"
#include "platform/errors.h"

QString SavePictureFile(const QImage& picture, const QString& fileName, const tPictureEncoding& encoding) {
    QByteArray data;
    {
        // The inner block ends the writer and the buffer before the bytes are saved.
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, encoding.Format);
        // A negative option means not given and leaves the writer's default.
        if (encoding.Quality >= 0) writer.setQuality(encoding.Quality);
        if (encoding.Compression >= 0) writer.setCompression(encoding.Compression);
        if (!encoding.Creator.isEmpty()) writer.setText(QStringLiteral("Creator"), encoding.Creator);
        // (the writer's own reason is English: the format is what the user can change)
        if (!writer.write(picture))
            return QString::fromUtf8("Obrázek se nepodařilo uložit do souboru %1.\n\n%2")
                .arg(QDir::toNativeSeparators(fileName), QString::fromUtf8("Obrázek ve formátu \"%1\" nelze zapsat.")
                                                             .arg(QString::fromLatin1(encoding.Format)));
    }
    try {
        SaveFileAtomically(fileName, data, tZaloha::Bez);
    } catch (const tQuvError& e) {
        return e.Message();
    }
    return {};
}
