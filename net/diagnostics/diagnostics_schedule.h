#pragma once
// When the diagnostics window offers itself again: the date in
// "Diagnostika.dat" in the data folder (6 bytes: year, month and day as
// little-endian 16-bit words). No date means now; a date in the year 2999
// means never. A missing or damaged file counts as due.
#include <QByteArray>
#include <QDateTime>
#include <QString>

class tStream;

class tInformaceOPocitaciNastaveni {
public:
    tInformaceOPocitaciNastaveni() { Clear(); }

    /// No date: due now.
    void Clear() { fPristiOdeslani = QDateTime(); }
    /// Clear, then the date of the file when it exists and holds one.
    void NactiNastaveni(const QString& aSoubor);
    /// Clear, then the date of the stream's next 6 bytes; fewer bytes or a
    /// date that does not exist leave it cleared.
    void NactiNastaveni(tStream& aZdroj);
    /// Writes the date into the file in place of the old one (atomically);
    /// a failure raises tQuvError with the file name.
    void ZapisNastaveni(const QString& aSoubor) const;
    /// Year, month and day of the date (30 December 1899 for none).
    void ZapisNastaveni(tStream& aCil) const;

    void NaplanujPristiOdeslani(const QDateTime& aDatum) { fPristiOdeslani = aDatum; }
    /// Never again: 31 December 2999.
    void ZakazOdesilani();
    /// The date is 1 January 2999 or later.
    bool JePristiOdeslaniZakazano() const;
    /// The window is due at the moment: no date, or the moment is at or after it.
    bool JeOdeslaniNaRade(const QDateTime& aTed) const;

    const QDateTime& PristiOdeslani() const { return fPristiOdeslani; }

private:
    QDateTime fPristiOdeslani;
};
