// Writes the delivered vector plant shapes: for every shape that
// "TVARY.DAT" of the source folder names, its "<name>.txt" source becomes
// "<NAME>.VDF" in the textures folder, and the list is copied beside them.
// Usage: shape_generator <source folder> <textures folder>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "core/atomic_save.h"
#include "plantdb/vector_plant_shapes.h"

namespace {

// Prints to stderr and ends the process with status 1. std::exit does not unwind the stack, so
// destructors of the callers' local objects do not run, and shapes written earlier in the run stay
// on disk.
[[noreturn]] void Chyba(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::exit(1);
}

QByteArray CtiSoubor(const QString& cesta) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) Chyba(QStringLiteral("cannot read %1").arg(cesta));
    return f.readAll();
}

// Compares before writing, so a file that already holds these bytes keeps its modification time. A
// target that does not exist yet fails to open and goes on to be saved.
void Zapis(const QString& cesta, const QByteArray& obsah) {
    QFile stary(cesta);
    if (stary.open(QIODevice::ReadOnly) && stary.readAll() == obsah) return;  // unchanged
    stary.close();
    try {
        SaveFileAtomically(cesta, obsah);
    } catch (const std::exception& e) {
        Chyba(QStringLiteral("cannot write %1: %2").arg(cesta, QString::fromLocal8Bit(e.what())));
    }
}

int Cislo(const QString& text, const QString& kde) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok) Chyba(QStringLiteral("%1: '%2' is not a number").arg(kde, text));
    return v;
}

// Reads one shape source line by line, each line led by a keyword. Polygons are packed into data
// as they come, while their numbers are summed for the header at the end.
tVDFtvar CtiZdroj(const QString& cesta) {
    tVDFtvar t;
    QByteArray data;
    int polygonu = 0, bodu = 0;
    const QStringList radky = QString::fromUtf8(CtiSoubor(cesta)).split(QLatin1Char('\n'));
    for (int n = 0; n < radky.size(); ++n) {
        const QString kde = QStringLiteral("%1:%2").arg(cesta).arg(n + 1);
        // Whatever follows the first ';' is dropped as a remark. simplified() also removes a
        // carriage return, so both kinds of line end read alike.
        const QStringList s = radky[n].section(QLatin1Char(';'), 0, 0).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (s.isEmpty()) continue;
        const QString& klic = s[0];
        // c(i) is the i-th value after the keyword. Chyba does not return; the 0 after the comma
        // just gives both branches the type int.
        auto c = [&](int i) { return i < s.size() ? Cislo(s[i], kde) : (Chyba(kde + QStringLiteral(": too few values")), 0); };
        if (klic == QLatin1String("obraz")) {
            t.Hlavicka.sx = uint16_t(c(1));
            t.Hlavicka.sy = uint16_t(c(2));
            t.Hlavicka.stredx = uint16_t(c(3));
            t.Hlavicka.stredy = uint16_t(c(4));
        } else if (klic == QLatin1String("koruna")) {
            t.koruna = {int16_t(c(1)), int16_t(c(2)), int16_t(c(3))};
        } else if (klic == QLatin1String("pasy")) {
            for (int i = 0; i < 12; ++i) t.Pasy[size_t(i)] = int16_t(c(i + 1));
        } else if (klic == QLatin1String("kod")) {
            if (t.PocetKodu >= t.Kody.size()) Chyba(kde + QStringLiteral(": too many colour codes"));
            t.Kody[t.PocetKodu++] = {uint8_t(c(1)), uint8_t(c(2)), 0, 0, 0, 0, 0};
        } else if (klic == QLatin1String("polygon")) {
            // Colour codes count from 1 in the order of the "kod" lines above, so a code must be
            // declared before the polygon that uses it.
            const int kod = c(1);
            if (kod < 1 || kod > t.PocetKodu) Chyba(kde + QStringLiteral(": no such colour code"));
            // The keyword and the code take two parts, the rest are vertices: "polygon 1 0,0 9,0
            // 9,9" has five parts and n = 3.
            const int n = int(s.size()) - 2;
            if (n < 3 || n > 1000) Chyba(kde + QStringLiteral(": a polygon has 3 to 1000 vertices"));
            // Low byte first, negatives in two's complement: 300 is stored as 2C 01, -2 as FE FF.
            auto u16 = [&data](int v) {
                data.append(char(v & 0xFF));
                data.append(char((v >> 8) & 0xFF));
            };
            // A polygon takes 8 bytes of head and 5 for each vertex, so a triangle is 23 bytes
            // long.
            u16(n);
            u16(0);
            u16(0);
            data.append(char(kod));
            data.append(char(0));
            for (int i = 2; i < s.size(); ++i) {
                data.append(char(0));
                u16(Cislo(s[i].section(QLatin1Char(','), 0, 0), kde));
                // A vertex without a comma yields an empty second part here, which Cislo refuses.
                u16(Cislo(s[i].section(QLatin1Char(','), 1, 1), kde));
            }
            ++polygonu;
            bodu += n;
        } else {
            Chyba(kde + QStringLiteral(": unknown line"));
        }
    }
    t.Hlavicka.PocetPolygonu = uint16_t(polygonu);
    t.Hlavicka.PocetBodu = uint16_t(bodu);
    t.Data = data;
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) Chyba(QStringLiteral("usage: shape_generator <source folder> <textures folder>"));
    const QDir zdroj(QString::fromLocal8Bit(argv[1])), cil(QString::fromLocal8Bit(argv[2]));
    const QByteArray seznam = CtiSoubor(zdroj.filePath(QStringLiteral("TVARY.DAT")));
    for (const QString& radek : QString::fromUtf8(seznam).split(QLatin1Char('\n'))) {
        QString soubor;
        int cislo = 0;
        bool cisloOk = false, platny = false;
        if (!ParseShapeListLine(radek, soubor, cislo, cisloOk, platny)) continue;
        if (!cisloOk || !platny) Chyba(QStringLiteral("TVARY.DAT: bad line '%1'").arg(radek));
        // The four-character extension is cut off: "ROSE.VDF" is read from "rose.txt".
        const QString jmeno = soubor.chopped(4).toLower();
        const tVDFtvar t = CtiZdroj(zdroj.filePath(jmeno + QStringLiteral(".txt")));
        const QByteArray bajty = VdfFileBytes(t);
        // what the program reads back
        tVDFtvar kontrola;
        // The bytes are parsed again before they are saved, so a shape the reader rejects with an
        // exception does not replace the file in the textures folder.
        try {
            kontrola.NactiZBajtu(bajty, soubor);
        } catch (const std::exception& e) {
            Chyba(QString::fromLocal8Bit(e.what()));
        }
        Zapis(cil.filePath(soubor), bajty);
    }
    // Written last and with the bytes as read: a run stopped by a bad shape leaves the former list
    // in place.
    Zapis(cil.filePath(QStringLiteral("TVARY.DAT")), seznam);
    return 0;
}
