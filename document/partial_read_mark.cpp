/*
 * Keeps a small text file next to an autosave copy. Its path is always derived from the copy's
 * path, so writing, reading and deleting meet at the same file.
 */
#include "document/partial_read_mark.h"

#include <QFile>

#include "core/atomic_save.h"

namespace {
/// Longer marks are no marks of ours.
constexpr qint64 kNejvetsiZnacka = 64 * 1024;
}  // namespace

QString SouborZnackyNeuplnosti(const QString& aKopie) { return aKopie + QStringLiteral(".neuplne"); }

void UlozZnackuNeuplnosti(const QString& aKopie, const QString& aDuvod, const QString& aSoubor) {
    const QString znacka = SouborZnackyNeuplnosti(aKopie);
    if (aDuvod.isEmpty()) {
        QFile::remove(znacka);
        return;
    }
    // Two lines of UTF-8: the reason (its line breaks made spaces) and the file.
    QString duvod = aDuvod;
    // The reader splits at line feeds, so a break inside the reason would push the file name off
    // the second line.
    duvod.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    try {
        SaveFileAtomically(znacka, (duvod + QLatin1Char('\n') + aSoubor + QLatin1Char('\n')).toUtf8(), tZaloha::Bez);
    } catch (...) {
    }
}

bool NactiZnackuNeuplnosti(const QString& aKopie, QString& aDuvod, QString& aSoubor) {
    QFile f(SouborZnackyNeuplnosti(aKopie));
    // The size is checked before anything is read into memory.
    if (!f.open(QIODevice::ReadOnly) || f.size() > kNejvetsiZnacka) return false;
    const QList<QByteArray> radky = f.readAll().split('\n');
    // A written mark splits into three parts, the last empty after the final line feed. On false
    // the output arguments keep their values.
    if (radky.size() < 2 || radky[0].isEmpty()) return false;
    aDuvod = QString::fromUtf8(radky[0]);
    aSoubor = QString::fromUtf8(radky[1]);
    return true;
}

void SmazKopiiAutoUlozeni(const QString& aKopie) {
    QFile::remove(aKopie);
    QFile::remove(SouborZnackyNeuplnosti(aKopie));
}
