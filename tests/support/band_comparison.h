#pragma once
// The pictures a drawing makes when it is played into 2, 3 and 4 bands
// held against the one it makes drawn directly.
#include <gtest/gtest.h>

#include <QImage>

#include "canvas/banded_drawing.h"

/// Sets the most bands for the test and puts the machine's back.
struct tPruhy {
    int Predtim = tKresbaVPruzich::NejvicePruhu();
    explicit tPruhy(int n) { tKresbaVPruzich::NejvicePruhu() = n; }
    ~tPruhy() { tKresbaVPruzich::NejvicePruhu() = Predtim; }
};

/// aKresli(bands, played in bands) draws the picture with that many bands
/// at the most and says whether its pass was played in bands: drawn directly
/// with one, in bands with more, and the same to the pixel.
template <class F>
void OverPruhyProtiPrimemu(F&& aKresli) {
    bool vPruzich = true;
    QImage prime;
    {
        const tPruhy p(1);
        prime = aKresli(vPruzich);
    }
    EXPECT_FALSE(vPruzich);
    for (int pruhu : {2, 3, 4}) {
        const tPruhy p(pruhu);
        const QImage img = aKresli(vPruzich);
        EXPECT_TRUE(vPruzich) << pruhu;
        EXPECT_TRUE(img == prime) << pruhu << " bands";
    }
}
