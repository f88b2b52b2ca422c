// "Diagnostika.dat": six bytes of year, month and day (little-endian);
// no file, a short file, a date that does not exist or anything but a file
// there (a pipe, never opened) counts as due; never
// is 31 December 2999, and any date from 1 January 2999 on forbids the offer;
// a confirmation a year ahead keeps the date only.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/stream.h"
#include "net/diagnostics/diagnostics_schedule.h"
#include "support/file_bytes.h"
#include "support/pipe_watch.h"

namespace {

TEST(PlanDiagnostiky, WhatCountsAsDue) {
    QTemporaryDir d;
    const QString soubor = d.filePath("Diagnostika.dat");
    const QDateTime ted(QDate(2024, 3, 10), QTime(9, 15));
    struct tPripad {
        const char* Popis;
        QByteArray Obsah;
        bool NaRade;
    };
    for (const tPripad& p : {tPripad{"no file", {}, true},
                             tPripad{"2023-02-30 does not exist", QByteArray::fromHex("e7070200" "1e00"), true},
                             tPripad{"four bytes", QByteArray::fromHex("e8070300"), true},
                             tPripad{"yesterday", QByteArray::fromHex("e8070300" "0900"), true},
                             tPripad{"today counts from midnight", QByteArray::fromHex("e8070300" "0a00"), true},
                             tPripad{"tomorrow", QByteArray::fromHex("e8070300" "0b00"), false},
                             tPripad{"never", QByteArray::fromHex("b70b0c00" "1f00"), false}}) {
        QFile::remove(soubor);
        if (!p.Obsah.isEmpty()) { ASSERT_TRUE(WriteFileBytes(soubor, p.Obsah)); }
        tInformaceOPocitaciNastaveni n;
        n.NaplanujPristiOdeslani(ted.addYears(5));  // reading starts from nothing
        n.NactiNastaveni(soubor);
        EXPECT_EQ(n.JeOdeslaniNaRade(ted), p.NaRade) << p.Popis;
    }
    // a named pipe in the file's place is due and never opened: its open
    // waits for a writer for ever, and the program read it as it started
    QFile::remove(soubor);
    ASSERT_EQ(mkfifo(QFile::encodeName(soubor).constData(), 0600), 0);
    const tHlidacRoury hlidac(soubor);
    tInformaceOPocitaciNastaveni n;
    n.NactiNastaveni(soubor);
    EXPECT_TRUE(n.JeOdeslaniNaRade(ted));
    EXPECT_FALSE(hlidac.Cekalo());
}

TEST(PlanDiagnostiky, NeverAndAYearAheadAreWrittenAsDates) {
    QTemporaryDir d;
    const QString soubor = d.filePath("Diagnostika.dat");
    tInformaceOPocitaciNastaveni n;
    n.ZakazOdesilani();
    EXPECT_TRUE(n.JePristiOdeslaniZakazano());
    n.ZapisNastaveni(soubor);
    EXPECT_EQ(ReadFileBytes(soubor), QByteArray::fromHex("b70b0c001f00"));

    n.NaplanujPristiOdeslani(QDateTime(QDate(2024, 3, 10), QTime(17, 45)).addDays(365));
    EXPECT_FALSE(n.JePristiOdeslaniZakazano());
    n.ZapisNastaveni(soubor);
    EXPECT_EQ(ReadFileBytes(soubor), QByteArray::fromHex("e9070300" "0a00"));  // 2025-03-10, the time dropped
    tInformaceOPocitaciNastaveni zpet;
    zpet.NactiNastaveni(soubor);
    EXPECT_EQ(zpet.PristiOdeslani(), QDateTime(QDate(2025, 3, 10), QTime(0, 0)));

    tInformaceOPocitaciNastaveni h;
    h.NaplanujPristiOdeslani(QDateTime(QDate(2999, 1, 1), QTime(0, 0)));
    EXPECT_TRUE(h.JePristiOdeslaniZakazano());
    h.NaplanujPristiOdeslani(QDateTime(QDate(2998, 12, 31), QTime(23, 0)));
    EXPECT_FALSE(h.JePristiOdeslaniZakazano());
    // nothing planned is written as the zero date and read back as due
    tMemoryStream s;
    tInformaceOPocitaciNastaveni().ZapisNastaveni(s);
    EXPECT_EQ(s.Data(), QByteArray::fromHex("6b070c001e00"));
}

}  // namespace
