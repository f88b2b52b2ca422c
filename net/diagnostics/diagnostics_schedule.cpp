/*
 * Keeps the date of the next offer and moves it to and from its 6-byte form. Both loaders clear
 * first, so each early return leaves no date, which JeOdeslaniNaRade treats as due.
 */
#include "net/diagnostics/diagnostics_schedule.h"

#include <QFile>

#include "core/atomic_save.h"
#include "core/file_utils.h"
#include "core/stream.h"

void tInformaceOPocitaciNastaveni::NactiNastaveni(const QString& aSoubor) {
    Clear();
    // anything but a file there (a pipe would wait for a writer) is no schedule
    QFile f;
    if (!OpenRegularFileForReading(f, aSoubor)) return;
    tMemoryStream s(f.read(6));
    NactiNastaveni(s);
}

void tInformaceOPocitaciNastaveni::NactiNastaveni(tStream& aZdroj) {
    Clear();
    uint8_t b[6];
    if (aZdroj.ReadSome(b, 6) < 6) return;
    // Low byte first: the bytes E9 07 give 0xE9 + 0x07 * 256 = 2025.
    const auto slovo = [&](int i) { return int(b[i]) | (int(b[i + 1]) << 8); };
    const QDate d(slovo(0), slovo(2), slovo(4));
    // Midnight makes the offer due from the start of the stored day.
    if (d.isValid()) fPristiOdeslani = QDateTime(d, QTime(0, 0));
}

void tInformaceOPocitaciNastaveni::ZapisNastaveni(tStream& aCil) const {
    // The 1899 date is a valid one, so it loads back as a date and not as none; being long past,
    // it is still due.
    const QDate d = fPristiOdeslani.isValid() ? fPristiOdeslani.date() : QDate(1899, 12, 30);
    for (const int v : {d.year(), d.month(), d.day()}) aCil.WriteUInt16(uint16_t(v));
}

void tInformaceOPocitaciNastaveni::ZapisNastaveni(const QString& aSoubor) const {
    tMemoryStream s;
    ZapisNastaveni(s);
    SaveFileAtomically(aSoubor, s.Data(), tZaloha::Bez);
}

void tInformaceOPocitaciNastaveni::ZakazOdesilani() { fPristiOdeslani = QDateTime(QDate(2999, 12, 31), QTime(0, 0)); }

bool tInformaceOPocitaciNastaveni::JePristiOdeslaniZakazano() const {
    return fPristiOdeslani.isValid() && fPristiOdeslani.date() >= QDate(2999, 1, 1);
}

bool tInformaceOPocitaciNastaveni::JeOdeslaniNaRade(const QDateTime& aTed) const {
    return !fPristiOdeslani.isValid() || aTed >= fPristiOdeslani;
}
