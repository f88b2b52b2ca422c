#pragma once
// The authored tables the build-time generators read: UTF-8 text, cells
// separated by tabs, the first line that is not empty naming the columns.
// Empty lines and lines starting with "#" are notes. Every failure names the
// file and line it stopped at, and the generator's output is written whole
// or not at all.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <stdexcept>

namespace authored_table {

[[noreturn]] inline void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

struct tRadek {
    QStringList Bunky;
    int Cislo = 0;  ///< the line in the file, from 1
};

struct tTabulka {
    QString Jmeno;  ///< the file
    QStringList Hlavicka;
    QList<tRadek> Radky;

    /// "file:line" of a row, for the messages.
    QString Kde(const tRadek& r) const { return Jmeno + QLatin1Char(':') + QString::number(r.Cislo); }
    /// The row's cell of the column as written (untrimmed); a missing column
    /// or a row of another cell count fails.
    QString Bunka(const tRadek& r, const char* sloupec) const {
        const qsizetype i = Hlavicka.indexOf(QLatin1String(sloupec));
        if (i < 0) Fail(Jmeno + QStringLiteral(": column missing: ") + QLatin1String(sloupec));
        if (r.Bunky.size() != Hlavicka.size()) Fail(Kde(r) + QStringLiteral(": wrong number of cells"));
        return r.Bunky[i];
    }
};

/// aPoznamky: lines starting with "#" are notes (off for a table whose
/// rows count by position, as the plant table's do for the databank).
inline tTabulka Cti(const QString& soubor, bool aPoznamky = true) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) Fail(soubor + QStringLiteral(": ") + f.errorString());
    tTabulka t;
    t.Jmeno = soubor;
    const QStringList radky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < radky.size(); ++i) {
        QString radek = radky[i];
        if (radek.endsWith(QLatin1Char('\r'))) radek.chop(1);
        if (radek.trimmed().isEmpty() || (aPoznamky && radek.startsWith(QLatin1Char('#')))) continue;
        const QStringList bunky = radek.split(QLatin1Char('\t'));
        if (t.Hlavicka.isEmpty())
            t.Hlavicka = bunky;
        else
            t.Radky.push_back({bunky, i + 1});
    }
    return t;
}

/// A number of at least 0 written in the cell.
inline double NezaporneCislo(const QString& bunka, const QString& kde) {
    bool ok = false;
    const double v = bunka.trimmed().toDouble(&ok);
    if (!ok || v < 0) Fail(kde + QStringLiteral(": not a number: ") + bunka.trimmed());
    return v;
}

/// Writes the file whole, or leaves the one there as it was.
inline void Zapis(const QString& soubor, const QByteArray& b) {
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.commit())
        Fail(soubor + QStringLiteral(": ") + f.errorString());
}

/// Runs the generator's work; a failure is printed with the generator's
/// name and gives exit code 1.
template <class F>
int Spust(const char* aGenerator, F&& aPrace) {
    try {
        aPrace();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", aGenerator, e.what());
        return 1;
    }
    return 0;
}

}  // namespace authored_table
