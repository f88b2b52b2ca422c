/*
 * Turns the list of changes into the text of the news window and keeps the last seen version
 * number in a small file. TextNovinek walks the lines once from the top and stops at the first
 * block already seen, so newer versions have to stand above older ones. The two functions for the
 * version file turn a failure into 0 or false instead of raising.
 */
#include "shell/news.h"

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

#include "core/atomic_save.h"
#include "platform/errors.h"

QString TextNovinek(const QByteArray& aData, int aVidel, bool aVse) {
    // a byte-order mark, when there is one, decides the encoding
    QStringDecoder dekoder(QStringDecoder::encodingForData(aData).value_or(QStringConverter::Utf8));
    const QString text = dekoder.decode(aData);
    QStringList memo;
    bool prvniVerze = true;
    for (const QString& surovy : text.split(QLatin1Char('\n'))) {
        const QString radek = surovy.trimmed();
        if (radek.isEmpty()) continue;
        if (!radek.startsWith(QLatin1Char('$'))) {
            memo << radek << QString();
            continue;
        }
        if (!prvniVerze) memo << QString();
        prvniVerze = false;
        const QString bezDolaru = radek.mid(1);
        const qsizetype tab = bezDolaru.indexOf(QLatin1Char('\t'));
        // Stays -1 for a header without a tab; the stop below needs a positive number, so such a
        // block never ends the text.
        int cislo = -1;
        if (tab >= 0) {
            bool ok = false;
            cislo = bezDolaru.left(tab).trimmed().toInt(&ok);
            if (!ok) RaiseError(QStringLiteral("'%1' není platná celočíselná hodnota").arg(bezDolaru.left(tab)));
        }
        // With aVidel 627 the block 628 is shown and 627 ends the loop; with aVidel 0 nothing
        // stops it.
        if (cislo > 0 && aVidel >= cislo && !aVse) break;
        if (!memo.isEmpty()) memo << QString();
        const QString datum = tab >= 0 ? bezDolaru.mid(tab + 1, 255).trimmed() : QString();
        // The remainder is padded to two digits: 628 gives "6.28" and 605 gives "6.05".
        const QString nadpis = QStringLiteral("Verze %1.%2 z %3")
                                   .arg(cislo / 100)
                                   .arg(cislo % 100, 2, 10, QLatin1Char('0'))
                                   .arg(datum);
        memo << nadpis << QString(nadpis.size(), QLatin1Char('=')) << QString();
    }
    return memo.join(QLatin1Char('\n'));
}

int PrectiVidenouVerzi(const QString& aSoubor) {
    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QString text = QString::fromLatin1(f.read(64)).trimmed();
    qsizetype konec = 0;
    while (konec < text.size() && (text[konec].isDigit() || (konec == 0 && text[konec] == QLatin1Char('-')))) ++konec;
    bool ok = false;
    // Only the leading number counts, so "628 x" reads as 628; no digits, a lone minus or an
    // overflow gives 0.
    const int v = text.left(konec).toInt(&ok);
    return ok ? v : 0;
}

bool ZapisVidenouVerzi(const QString& aSoubor, int aVerze) {
    try {
        SaveFileAtomically(aSoubor, QByteArray::number(aVerze) + "\n");
        return true;
    } catch (...) {
        return false;
    }
}
