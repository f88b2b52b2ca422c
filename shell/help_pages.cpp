/*
 * Finds pages of the user guide and opens them or the PDF handbook with the desktop's handler. A
 * context number goes through StrankaNapovedy to a file name, the contents page stands in when
 * there is none, and Otevri does the opening and the warnings for both documents.
 */
#include "shell/help_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/shell_open.h"
#include "platform/user_interaction.h"

QString SlozkaNapovedy(const QString& aZakladni) { return QDir(aZakladni).filePath(QStringLiteral("Napoveda")); }

QString StrankaNapovedy(const QString& aSlozka, int aKontext) {
    // Zero and negative contexts never reach the table, even if it had a row for them.
    if (aKontext <= 0) return {};
    QFile f(QDir(aSlozka).filePath(QStringLiteral("kontexty.txt")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    // "context<TAB>page" per line, written by the guide's build
    const QString hledany = QString::number(aKontext);
    // The table is read anew on each call. A rejected or malformed row does not end the search, so
    // a later row with the same number can still answer.
    for (const QByteArray& radek : f.readAll().split('\n')) {
        // Trimming drops a carriage return, so "12<TAB>a.html<CR>" still gives two columns; a row
        // with a third column is skipped.
        const QList<QByteArray> sloupce = radek.trimmed().split('\t');
        // The number is compared as text: a row written "012" does not match context 12.
        if (sloupce.size() == 2 && QString::fromUtf8(sloupce[0]) == hledany) {
            const QString stranka = QString::fromUtf8(sloupce[1]);
            // a plain name inside the guide's folder, nothing else
            if (!stranka.contains(QLatin1Char('/')) && stranka.endsWith(QLatin1String(".html"))) return stranka;
        }
    }
    return {};
}

namespace {

bool Otevri(const QString& aCesta, const QString& aCo, const QString& aProgram) {
    // A folder of that name counts as missing too.
    if (!QFileInfo(aCesta).isFile()) {
        ShowWarning(QString::fromUtf8("%1 %2 se nepodařilo otevřít: soubor nebyl nalezen.").arg(aCo, aCesta));
        return false;
    }
    if (ShellOpen(aCesta)) return true;
    // The three values go in with one arg call, so a "%1" inside the path is not replaced again.
    ShowWarning(QString::fromUtf8("%1 %2 se nepodařilo otevřít: v systému není nainstalován %3, nebo jej "
                                  "systém nedokázal spustit.")
                    .arg(aCo, aCesta, aProgram));
    return false;
}

}  // namespace

bool OtevriNapovedu(const QString& aZakladni, const QString& aStranka) {
    return Otevri(QDir(SlozkaNapovedy(aZakladni)).filePath(aStranka), QString::fromUtf8("Nápovědu"),
                  QString::fromUtf8("webový prohlížeč ani jiný program pro soubory HTML"));
}

bool OtevriPrirucku(const QString& aZakladni) {
    return Otevri(QDir(aZakladni).filePath(QStringLiteral("quv.pdf")), QString::fromUtf8("Příručku"),
                  QString::fromUtf8("program pro soubory PDF"));
}

bool OtevriNapoveduKontextu(const QString& aZakladni, int aKontext) {
    const QString stranka = StrankaNapovedy(SlozkaNapovedy(aZakladni), aKontext);
    // An unreadable table ends here as well, as the contents page.
    return OtevriNapovedu(aZakladni, stranka.isEmpty() ? QStringLiteral("index.html") : stranka);
}
