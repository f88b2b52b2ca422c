// Build-time generator of the delivered list of recommended WMS servers:
// reads the authored tables resources/wms/servers.tsv and notes.tsv and
// writes "WmsDoporucene.txt", one line "name|icon|address|note|format" per
// server, in the table's order. Every line is read back as the dialog reads
// it and must give the same fields.
//
//   wms_server_list_generator <servers.tsv> <notes.tsv> <output file>
#include <QCoreApplication>
#include <QHash>
#include <cstdio>

#include "geodata/wms_servers.h"
#include "tools/common/authored_table.h"

namespace {

using authored_table::Fail;

// Makes a cell fit for a line whose fields are parted by "|" and which ends with a line break.
// Trimming comes first, so a break at the very end of a cell is dropped, while one in the middle
// is refused.
QString Pole(const QString& text, const QString& kde) {
    const QString t = text.trimmed();
    if (t.contains(QLatin1Char('|')) || t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')))
        Fail(kde + QStringLiteral(": a field may hold no \"|\" and no line break"));
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <servers.tsv> <notes.tsv> <WmsDoporucene.txt>\n", argv[0]);
        return 2;
    }
    return authored_table::Spust("wms_server_list_generator", [&] {
        // The notes are read before the servers, since each server row names its note by key and
        // the key is looked up while the row is processed.
        const authored_table::tTabulka poznamky = authored_table::Cti(QString::fromLocal8Bit(argv[2]));
        // Inserting a key a second time replaces its text, so of two notes with the same key the
        // later row counts.
        QHash<QString, QString> texty;
        for (const authored_table::tRadek& r : poznamky.Radky)
            texty.insert(poznamky.Bunka(r, "key").trimmed(), Pole(poznamky.Bunka(r, "text"), poznamky.Kde(r)));
        const authored_table::tTabulka t = authored_table::Cti(QString::fromLocal8Bit(argv[1]));
        QByteArray vystup;
        for (const authored_table::tRadek& r : t.Radky) {
            const QString kde = t.Kde(r);
            const QString nazev = Pole(t.Bunka(r, "name"), kde);
            const QString adresa = Pole(t.Bunka(r, "address"), kde);
            // Lowered before the check below, so "PNG" is accepted and written as "png".
            const QString format = Pole(t.Bunka(r, "format"), kde).toLower();
            bool ok = false;
            // An empty cell or one such as "3a" leaves ok false and is refused; it does not pass
            // as picture 0.
            const int ikona = t.Bunka(r, "icon").trimmed().toInt(&ok);
            if (!ok || ikona < 0) Fail(kde + QStringLiteral(": the icon is no picture number"));
            if (nazev.isEmpty()) Fail(kde + QStringLiteral(": no name"));
            if (!adresa.startsWith(QStringLiteral("https://")) && !adresa.startsWith(QStringLiteral("http://")))
                Fail(kde + QStringLiteral(": the address is no http or https address"));
            if (!format.isEmpty() && format != QStringLiteral("png") && format != QStringLiteral("jpeg"))
                Fail(kde + QStringLiteral(": the format is empty, png or jpeg"));
            // The note is optional: an empty key skips the lookup check, but a key that is given
            // must exist among the notes.
            const QString klic = t.Bunka(r, "note").trimmed();
            if (!klic.isEmpty() && !texty.contains(klic)) Fail(kde + QStringLiteral(": unknown note ") + klic);
            // Five fields always give four bars. An empty note leaves two bars side by side, which
            // keeps the format in fifth place.
            const QString radek = QStringList{nazev, QString::number(ikona), adresa, texty.value(klic), format}.join(
                QLatin1Char('|'));
            tDoporucenyWmsServer s;
            if (!CtiRadekDoporucenehoServeru(radek, s) || s.Nazev != nazev || s.Adresa != adresa || s.Ikona != ikona ||
                s.Poznamka != texty.value(klic))
                Fail(kde + QStringLiteral(": the line does not read back"));
            vystup += radek.toUtf8() + '\n';
        }
        // A table without rows counts as an error, so an empty list does not replace the output
        // file.
        if (vystup.isEmpty()) Fail(t.Jmeno + QStringLiteral(": no server"));
        authored_table::Zapis(QString::fromLocal8Bit(argv[3]), vystup);
    });
}
