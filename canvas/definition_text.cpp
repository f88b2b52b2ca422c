/*
 * Reads text definition files into lists of lines and supplies the name comparison and category
 * list that the catalogues use. LoadDefinitionFile calls the given reader and passes its lines to
 * the given loader. Both readers fetch the whole file, decode it and cut it with SplitTextLines. A
 * read failure travels as an exception up to LoadDefinitionFile, which turns it into a warning.
 */
#include "canvas/definition_text.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "core/code_pages.h"
#include "platform/error_causes.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

QStringList SplitTextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.mid(start, i - start));
        // Steps over the LF of a CR LF pair, so "a", CR, LF, "b" gives two lines and no empty one
        // between them.
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

namespace {

QByteArray ReadWholeFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        RaiseError(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(fileName, PricinaChybySouboru(f)));
    QByteArray bytes = f.readAll();
    // readAll returns what it got even when reading breaks off, so only the error state tells a
    // partial result from a whole file.
    if (f.error() != QFileDevice::NoError)
        RaiseError(QStringLiteral("Soubor %1 nelze přečíst: %2").arg(fileName, PricinaChybySouboru(f)));
    return bytes;
}

}  // namespace

QStringList LoadTextLinesBomOr1250(const QString& fileName) {
    const QByteArray bytes = ReadWholeFile(fileName);
    const auto bom = QStringConverter::encodingForData(bytes);
    if (bom) {
        QStringDecoder decoder(*bom, QStringConverter::Flag::Default);  // drops the mark
        return SplitTextLines(decoder.decode(bytes));
    }
    return SplitTextLines(Windows1250ToString(bytes));
}

QStringList LoadTextLines1250(const QString& fileName) {
    return SplitTextLines(Windows1250ToString(ReadWholeFile(fileName)));
}

int CompareCatalogueNames(const QString& a, const QString& b) {
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

QString tNazvyKategorii::Nazev(int32_t aId) const {
    if (aId < 0 || aId >= Count()) return QStringLiteral("?");
    return fNazvy[aId];
}

int32_t tNazvyKategorii::Id(const QString& aNazev) const {
    for (qsizetype i = 0; i < fNazvy.size(); ++i)
        if (fNazvy[i].compare(aNazev, Qt::CaseInsensitive) == 0) return int32_t(i);
    return -1;
}

int32_t tNazvyKategorii::Zajisti(int32_t aId, const QString& aNazev) {
    if (aId >= 0 || aNazev.isEmpty()) return aId;
    // Appends without looking for an equal name; after a duplicate, Id goes on finding the earlier
    // entry.
    fNazvy.append(aNazev);
    return Count() - 1;
}

void LoadDefinitionFile(const QString& fileName, QStringList (*read)(const QString&),
                        const std::function<void(const QStringList&)>& load, const QString& message) {
    if (!QFileInfo(fileName).isFile()) return;
    try {
        load(read(fileName));
    } catch (const std::exception& e) {
        // Both values go into one arg call, so a "%2" inside the file name is not taken for a
        // placeholder.
        ShowWarning(message.arg(fileName, ExceptionMessage(e)));
    }
}
