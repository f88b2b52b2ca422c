/*
 * Reads the sample projects out of a ZIP archive held in memory. SeznamUkazek lists them and
 * records each one's index, which DataUkazky takes to fetch the bytes, so both need the same
 * archive. Each function opens the archive anew; the listing answers a failure with an empty list,
 * while DataUkazky and RozbalFotkyUkazky let it reach the caller.
 */
#include "shell/sample_projects.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

#include "core/code_pages.h"
#include "core/atomic_save.h"
#include "platform/zip_archive.h"

QByteArray ArchivUkazek() {
    QFile f(QStringLiteral(":/rcdata/Ukazky"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

namespace {

QString TextPopisu(const QByteArray& aData) {
    QString text;
    if (auto kodovani = QStringConverter::encodingForData(aData)) {
        QStringDecoder d(*kodovani);
        text = d.decode(aData);
    } else {
        text = Windows1250ToString(aData);
    }
    // read as a list of lines and joined again with a break after every line
    QStringList radky = text.split(QLatin1Char('\n'));
    // A closing line break leaves an empty last piece; dropping it avoids an extra blank line, so
    // "a\r\nb\r\n" becomes "a\nb\n".
    if (!radky.isEmpty() && radky.last().isEmpty()) radky.removeLast();
    QString vysledek;
    for (QString r : radky) {
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
        vysledek += r + QLatin1Char('\n');
    }
    return vysledek;
}

}  // namespace

std::vector<tUvodniObrazovkaUkazka> SeznamUkazek(const QByteArray& aZip) {
    std::vector<tUvodniObrazovkaUkazka> seznam;
    if (aZip.isEmpty()) return seznam;
    try {
        const tZipArchiv zip(aZip);
        for (int i = 0; i < zip.Pocet(); ++i) {
            const QString jmeno = zip.Jmeno(i);
            if (!jmeno.toUpper().endsWith(QLatin1String(".PRJ"))) continue;
            tUvodniObrazovkaUkazka u;
            u.Soubor = jmeno;
            // Recorded here because the sort below separates the position in the list from the one
            // in the archive.
            u.PoradiVZipu = i;
            // Swaps the four characters of the extension: "Ukázka G.prj" looks for "Ukázka G.txt".
            // Without such an entry the description stays empty.
            const int popis = zip.Najdi(jmeno.left(jmeno.size() - 4) + QStringLiteral(".txt"));
            if (popis >= 0) u.Popis = TextPopisu(zip.Cti(popis, 1 << 20));
            seznam.push_back(u);
        }
    } catch (...) {
        return {};  // a broken archive gives no samples, without a message
    }
    std::sort(seznam.begin(), seznam.end(), [](const auto& a, const auto& b) { return a.Soubor < b.Soubor; });
    return seznam;
}

QByteArray DataUkazky(const QByteArray& aZip, int aPoradi) {
    const tZipArchiv zip(aZip);
    return zip.Cti(aPoradi);
}

int RozbalFotkyUkazky(const QByteArray& aZip, const QString& aSoubor, const QString& aSlozka) {
    const tZipArchiv zip(aZip);
    // Only the last extension is cut, so "A.1.prj" gives "A.1/". The slash keeps the photos of
    // "A.12" from matching.
    const QString predpona = QFileInfo(aSoubor).completeBaseName() + QLatin1Char('/');
    int pocet = 0;
    for (int i = 0; i < zip.Pocet(); ++i) {
        const QString jmeno = zip.Jmeno(i);
        if (!jmeno.startsWith(predpona)) continue;
        const QString soubor = jmeno.mid(predpona.size());
        // Only a plain file name passes, so each photo lands directly in aSlozka; the folder's own
        // entry leaves an empty name and is skipped.
        if (soubor.isEmpty() || soubor.contains(QLatin1Char('/')) || soubor.contains(QLatin1Char('\\')) ||
            soubor == QLatin1String("..") || soubor == QLatin1String("."))
            continue;
        // Made with the first photo, so a sample without photos creates no folder.
        if (pocet == 0) QDir().mkpath(aSlozka);
        SaveFileAtomically(QDir(aSlozka).filePath(soubor), zip.Cti(i, qint64(16) << 20), tZaloha::Bez);
        ++pocet;
    }
    return pocet;
}
