/*
 * Turns the pixel measures of a page into millimetres, reads page range text into a list and
 * matches sizes against the A formats. Both ways of filling a tInfoOStrance, for an export and for
 * a printer, set the pixel fields first and end with SpocitejMilimetry, which derives the
 * millimetre fields from them. Each length is kept twice, once exact and once in whole tenths of a
 * millimetre. The page list and the paper search share nothing with that record.
 */
#include "layout/page_metrics.h"

#include "core/bounded_integers.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <limits>

// a value beyond what a double holds exactly (or not a number) is held at the bound
int64_t ZaokrouhliSude(double aHodnota) { return RoundedWithin64(aHodnota, -kNejvetsiPresneCele, kNejvetsiPresneCele); }

tMm4 MmNaMm4(double aMm) { return ZaokrouhliSude(aMm * kMm4); }

namespace {

/// One axis of the millimetres from pixels: the start margin rounded up to a
/// tenth, the printable length rounded down, the paper to the nearest tenth.
void Osa(int32_t aDpi, int32_t aOffsetPx, int32_t aPotisknutelnaPx, int32_t aStrPx, tMm4& aOkrajPresne, tMm4& aOkraj,
         double& aPotisknutelnaPresne, tMm4& aPotisknutelna, tMm4& aStrPresne, tMm4& aStr, tMm4& aOkrajKonecPresne,
         tMm4& aOkrajKonec) {
    // Without a resolution no length can be derived; zeros also avoid the division by aDpi.
    if (aDpi <= 0) {
        aOkrajPresne = aOkraj = aPotisknutelna = aStrPresne = aStr = aOkrajKonecPresne = aOkrajKonec = 0;
        aPotisknutelnaPresne = 0;
        return;
    }
    aOkrajPresne = MmNaMm4(aOffsetPx * 25.4 / aDpi);
    // A tenth is 1000 units, so this is a division by 1000 rounded up: 100 px at 600 dpi is 42333
    // units, (423330 + 9990) / 10000 = 43, giving 4.3 mm.
    aOkraj = ((aOkrajPresne * 10 + 9990) / kMm4) * 1000;
    aPotisknutelnaPresne = aPotisknutelnaPx * 25.4 / aDpi;
    // The small addend keeps a product such as 2014.9999999999998 from losing a whole tenth; 4760
    // px at 600 dpi is 201.5067 mm and becomes 201.5.
    aPotisknutelna = tMm4(std::floor(aPotisknutelnaPresne * 10 + 1e-9)) * 1000;
    aStrPresne = MmNaMm4(aStrPx * 25.4 / aDpi);
    aStr = ZaokrouhliSude(double(aStrPresne) / 1000) * 1000;
    aOkrajKonecPresne = aStrPresne - aOkrajPresne - MmNaMm4(aPotisknutelnaPresne);
    // The far margin is what remains, so the three rounded lengths add up to the rounded paper:
    // 210.0 - 4.3 - 201.5 = 4.2 mm.
    aOkrajKonec = aStr - aOkraj - aPotisknutelna;
}

}  // namespace

// Each axis uses its own resolution, so one with no dpi comes out as zeros while the other is
// still converted.
void tInfoOStrance::SpocitejMilimetry() {
    Osa(DpiX, xOffsetPx, PotisknutelnaSirkaPx, StrSirkaPx, OkrajLevyMmPresne, OkrajLevyMm, PotisknutelnaSirkaMmPresne,
        PotisknutelnaSirkaMm, StrSirkaMmPresne, StrSirkaMm, OkrajPravyMmPresne, OkrajPravyMm);
    Osa(DpiY, yOffsetPx, PotisknutelnaVyskaPx, StrVyskaPx, OkrajHorniMmPresne, OkrajHorniMm, PotisknutelnaVyskaMmPresne,
        PotisknutelnaVyskaMm, StrVyskaMmPresne, StrVyskaMm, OkrajDolniMmPresne, OkrajDolniMm);
}

void tInfoOStrance::PripravInfoOStranceProExport(double aSirkaMm, double aVyskaMm, double aOffsetXMm, double aOffsetYMm,
                                                 int32_t aDpi) {
    *this = tInfoOStrance();
    PocetX = PocetY = 1;
    BitsPerPixel = 24;
    DpiX = DpiY = PouzitRozliseni = aDpi;
    xOffsetPx = int32_t(ZaokrouhliSude(aOffsetXMm / 25.4 * aDpi));
    yOffsetPx = int32_t(ZaokrouhliSude(aOffsetYMm / 25.4 * aDpi));
    // Adding 0.4999 rounds nearly every fraction up, so the page is not cut short: 210 mm at 300
    // dpi is 2480.31 px and becomes 2481.
    PotisknutelnaSirkaPx = int32_t(ZaokrouhliSude(aSirkaMm / 25.4 * aDpi + 0.4999));
    PotisknutelnaVyskaPx = int32_t(ZaokrouhliSude(aVyskaMm / 25.4 * aDpi + 0.4999));
    StrSirkaPx = PotisknutelnaSirkaPx;
    StrVyskaPx = PotisknutelnaVyskaPx;
    SpocitejMilimetry();
}

void PripravInfoOStranceProTiskarnu(tInfoOStrance& s, const tPopisTiskarny& t) {
    s.BitsPerPixel = t.BitsPerPixel;
    s.DpiX = t.DpiX;
    s.DpiY = t.DpiY;
    s.xOffsetPx = t.xOffsetPx;
    s.yOffsetPx = t.yOffsetPx;
    s.PotisknutelnaSirkaPx = t.PotisknutelnaSirkaPx;
    s.PotisknutelnaVyskaPx = t.PotisknutelnaVyskaPx;
    s.StrSirkaPx = t.StrSirkaPx;
    s.StrVyskaPx = t.StrVyskaPx;
    // Has to follow the assignments above, as it reads all the pixel fields.
    s.SpocitejMilimetry();
}

// ---- page ranges ----

bool tSeznamStranek::Obsahuje(int32_t aStranka) const { return std::find(begin(), end(), aStranka) != end(); }

// A number is collected digit by digit and taken when a separator or a dash ends it. With Lim 10,
// "2-4,3,8-12" gives 2, 3, 4, 8, 9, 10: repeated pages are skipped and the rest is cut at the
// limit.
void tSeznamStranek::NastavStranky(const QString& aStranky, int32_t Lim) {
    QString text = aStranky;
    text.remove(QLatin1Char(' '));
    // The added full stop is a separator, so the last number is taken inside the loop too.
    text += QLatin1Char('.');
    clear();
    QString cislo;
    // A range with no number before its dash starts from the last number read, or from 1 at the
    // beginning: "-5" gives 1 to 5.
    int64_t posledni = 1;
    bool rozsah = false;
    auto pridej = [this](int64_t n) {
        if (!Obsahuje(int32_t(n))) push_back(int32_t(n));
    };
    auto vezmi = [&] {
        if (cislo.isEmpty()) return;
        bool ok = false;
        const qlonglong hodnota = cislo.toLongLong(&ok);
        if (!ok || hodnota > std::numeric_limits<int32_t>::max())
            throw tChybaRozsahu(QString::fromUtf8("Číslo stránky %1 je příliš velké.").arg(cislo));
        // Holding the value at Lim + 1, not at Lim, keeps a number past the end out of the list:
        // with Lim 10, "12-15" starts from 11 and adds nothing, where 10 would add the last page.
        const int64_t n = std::min<int64_t>(hodnota, int64_t(Lim) + 1);
        if (rozsah) {
            for (int64_t i = posledni; i <= std::min<int64_t>(n, Lim); ++i) pridej(i);
        } else if (n <= Lim) {
            pridej(n);
        }
        posledni = n;
        cislo.clear();
    };
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            cislo += c;
        } else if (c == QLatin1Char('-')) {
            // The start of a range is added here as a page of its own, so "3-" gives 3 and "5-3"
            // gives only 5.
            vezmi();
            rozsah = true;
        } else if (c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char(':') || c == QLatin1Char(';')) {
            vezmi();
            rozsah = false;
        } else {
            throw tChybaRozsahu(QString::fromUtf8("Zadaný rozsah stránek obsahuje neplatný znak ('%1').").arg(c));
        }
    }
}

// ---- paper sizes ----

int FindPaperFormat(tMm4 aSirka, tMm4 aVyska, bool& aNaSirku) {
    // The match is exact to 1/10000 mm, and the index is also the number in the format's name: 297
    // x 210 mm gives 4 and landscape.
    for (int i = 0; i < 6; ++i) {
        const tFormatPapiru& f = kFormatyPapiru[i];
        if (aSirka == f.Kratsi && aVyska == f.Delsi) {
            aNaSirku = false;
            return i;
        }
        if (aSirka == f.Delsi && aVyska == f.Kratsi) {
            aNaSirku = true;
            return i;
        }
    }
    return -1;
}

void FindSmallestPaperFormat(tMm4 aSirka, tMm4 aVyska, int& aIndex, QString& aNazev, bool& aNaSirku) {
    auto nejmensi = [](tMm4 w, tMm4 h) {
        // Runs from A5 up to A0, so the first format that is large enough is the smallest.
        for (int i = 5; i >= 0; --i)
            if (kFormatyPapiru[i].Kratsi >= w && kFormatyPapiru[i].Delsi >= h) return i;
        return -1;
    };
    const int p = nejmensi(aSirka, aVyska), q = nejmensi(aVyska, aSirka);
    // A higher index is a smaller paper. For 290 x 200 mm upright needs A3 (p = 3) but on its side
    // A4 is enough (q = 4), so A4 landscape wins; a tie stays upright.
    if (p < q) {
        aIndex = q;
        aNaSirku = true;
        aNazev = QStringLiteral("A%1").arg(q);
        return;
    }
    aIndex = p;
    aNazev = p < 0 ? QString() : QStringLiteral("A%1").arg(p);
    // Reached with p < 0 only when neither way fits; the flag then just tells whether the size is
    // wider than high.
    aNaSirku = p < 0 && aVyska < aSirka;
}
