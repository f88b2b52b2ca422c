#pragma once
// The delivered price lists and delivery forms of the build, copied into a
// test's folder and read as the program reads them; the empty catalogues
// come back when the object goes.
#include <QDir>
#include <QString>
#include <gtest/gtest.h>

#include "pricelists/price_lists.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"
#include "support/test_environment.h"

class tDodaneCeniky {
public:
    explicit tDodaneCeniky(const QString& aSlozka) {
        for (const char* f : {"Ceniky.dat", "Specifikace.dat"})
            EXPECT_TRUE(WriteFileBytes(QDir(aSlozka).filePath(QString::fromLatin1(f)),
                                       ReadTestFile(BuildBasePath(QStringLiteral("Data/") + QString::fromLatin1(f)))));
        NastavSlozkuCeniku(aSlozka + QLatin1Char('/'));
        EXPECT_NO_THROW(NactiCenikyASpecifikace());
    }
    ~tDodaneCeniky() {
        NastavSlozkuCeniku(QString());
        Ceniky().Clear();
        Ceniky().Ulozit = false;
        SeznamSpecifikaci().NactiZBajtu(tSpecifikaceList().Bajty());
        SeznamSpecifikaci().Ulozit = false;
    }
    tDodaneCeniky(const tDodaneCeniky&) = delete;
    tDodaneCeniky& operator=(const tDodaneCeniky&) = delete;
};
