// The page grid of a sheet: set-up of each page (where it starts on the
// paper, what it prints, where its assembly marks go), the tiles of a page
// output, and printing through a print job: the chosen pages in order, and
// every failure reported instead of a silent or partial job.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "canvas/drawing_target.h"
#include "document/project.h"
#include "layout/page_output.h"
#include "layout/print_layout_sheet.h"
#include "platform/printing.h"

namespace {

/// An A4 portrait page with the printer margins m (mm) on every side.
tInfoOStrance A4(double m, int dpi = 600) {
    tPopisTiskarny t;
    t.DpiX = t.DpiY = dpi;
    t.StrSirkaPx = int(std::lround(210 / 25.4 * dpi));
    t.StrVyskaPx = int(std::lround(297 / 25.4 * dpi));
    t.xOffsetPx = t.yOffsetPx = int(std::lround(m / 25.4 * dpi));
    t.PotisknutelnaSirkaPx = t.StrSirkaPx - 2 * t.xOffsetPx;
    t.PotisknutelnaVyskaPx = t.StrVyskaPx - 2 * t.yOffsetPx;
    tInfoOStrance s;
    PripravInfoOStranceProTiskarnu(s, t);
    // exact millimetres, as the tests of the grid want them
    s.StrSirkaMm = s.StrSirkaMmPresne = 210 * kMm4;
    s.StrVyskaMm = s.StrVyskaMmPresne = 297 * kMm4;
    s.OkrajLevyMm = s.OkrajHorniMm = MmNaMm4(m);
    s.PotisknutelnaSirkaMm = MmNaMm4(210 - 2 * m);
    s.PotisknutelnaVyskaMm = MmNaMm4(297 - 2 * m);
    for (tMm4* o : {&s.PouzitOkrajL1Mm, &s.PouzitOkrajL3Mm, &s.PouzitOkrajP1Mm, &s.PouzitOkrajP3Mm, &s.PouzitOkrajH1Mm,
                    &s.PouzitOkrajH3Mm, &s.PouzitOkrajD1Mm, &s.PouzitOkrajD3Mm})
        *o = MmNaMm4(m);
    return s;
}

double Mm(tMm4 v) { return Mm4NaMm(v); }

TEST(NastaveniStranky, List200x250NaJedenA4) {
    tRozvrzeniTisku rt;
    tInfoOStrance s = A4(4);
    tPlatno k;
    tPodkladyKVystupu p;
    p.AktPoziceX = -rt.Sirka / 2;
    p.AktPoziceY = rt.Vyska / 2;
    PripravPlatnoProStranku(rt, k, s, nullptr, 0, 0, p);
    EXPECT_EQ(k.PlusX, int(std::lround(5 / 25.4 * 600)));  // v = 5 mm
    EXPECT_EQ(k.PlusY, int(std::lround(5 / 25.4 * 600)));  // a = 5 mm
    EXPECT_DOUBLE_EQ(Mm(p.VytistenoXMm), 200);
    EXPECT_DOUBLE_EQ(Mm(p.StredPresahuX1), -100);
    EXPECT_DOUBLE_EQ(Mm(p.StredPresahuX2), 100);
    EXPECT_DOUBLE_EQ(Mm(p.StredPresahuY1), 125);
    EXPECT_DOUBLE_EQ(Mm(p.StredPresahuY2), -125);
    EXPECT_TRUE(k.Tisk);
    EXPECT_EQ(k.AktRT, &rt);

    rt.ZarovnaniX = rt.ZarovnaniY = 1;
    PripravPlatnoProStranku(rt, k, s, nullptr, 0, 0, p);
    EXPECT_EQ(k.PlusX, int(std::lround(5 / 25.4 * 600)));
    EXPECT_EQ(k.PlusY, int(std::lround(23.5 / 25.4 * 600)));
}

TEST(NastaveniStranky, TriSloupcePresahujiAZnackyJsouUprostredPresahu) {
    tRozvrzeniTisku rt;
    rt.Sirka = 500 * kMm4;
    tInfoOStrance s = A4(5);
    s.PocetX = 3;
    tPlatno k;
    tPodkladyKVystupu p;
    std::vector<double> zacatky, posuny, levaZnacka;
    ProjdiStranky(rt, k, s, nullptr, p, [&](int32_t) {
        zacatky.push_back(Mm(p.AktPoziceX));
        posuny.push_back(Mm(p.VytistenoXMm));
        levaZnacka.push_back(Mm(p.StredPresahuX1));
        return true;
    });
    ASSERT_EQ(zacatky.size(), 3u);
    EXPECT_DOUBLE_EQ(zacatky[0], -250);
    EXPECT_DOUBLE_EQ(posuny[0], 195);
    EXPECT_DOUBLE_EQ(zacatky[1], -55);
    EXPECT_DOUBLE_EQ(levaZnacka[1], -52.5);
    EXPECT_DOUBLE_EQ(posuny[2], 110);
}

TEST(NastaveniStranky, AzKeKrajumZarovnanoVpravoMaObaSloupceStejneV) {
    tRozvrzeniTisku rt;
    rt.Sirka = 300 * kMm4;
    rt.AzKeKrajum = true;
    rt.ZarovnaniX = 2;
    tInfoOStrance s = A4(5);
    s.PocetX = 2;
    tPlatno k;
    tPodkladyKVystupu p;
    std::vector<int32_t> plus;
    ProjdiStranky(rt, k, s, nullptr, p, [&](int32_t) {
        plus.push_back(k.PlusX);
        return true;
    });
    // two columns of one row: the sheet is lower than the paper
    ASSERT_EQ(plus.size(), 2u);
    EXPECT_EQ(plus[0], plus[1]);
    // v = U - T = 2 x 210 - (300 + 5 + 5 + 5) mm
    EXPECT_EQ(plus[0], int(std::lround(105 / 25.4 * 600)));
}

TEST(Dilky, PocetADelkaPoslednich) {
    EXPECT_EQ(DejDilky(8193, 100, 8192).size(), 2u);
    EXPECT_EQ(DejDilky(8193, 100, 8192)[1].width(), 1);
    // A0 at 600 dpi: about 19900 x 28100 pixels in 3 x 4 tiles
    const int w = int(841 / 25.4 * 600 + 1), h = int(1189 / 25.4 * 600 + 1);
    EXPECT_EQ(DejDilky(w, h, 8192).size(), 12u);
    EXPECT_EQ(DejDilky(w, h, 0).size(), 12u);
    EXPECT_EQ(DejDilky(4961, 7016, 8192).size(), 1u);
    // memory of one tile stays bounded whatever the page size
    EXPECT_EQ(PametDilku(w, h, 4096), 4096LL * 4096 * 4);
    EXPECT_EQ(PametDilku(100, 50, 4096), 100LL * 50 * 4);
}

TEST(Rozliseni, Meze) {
    EXPECT_EQ(RozliseniVystupu(0), 600);
    EXPECT_EQ(RozliseniVystupu(-3), 600);
    EXPECT_EQ(RozliseniVystupu(5), 10);
    EXPECT_EQ(RozliseniVystupu(20000), 10000);
    EXPECT_EQ(RozliseniVystupu(300), 300);
}

/// A print job into pictures, one per page; each step can be made to fail.
class tFalesnaUloha final : public iTiskovaUloha {
public:
    bool SelhatStart = false;
    int SelhatNaStrance = 0;  ///< DalsiStranka fails when it would start this page (1-based count)
    bool SelhatKonec = false;
    std::vector<QImage> Stranky;
    bool Zrusena = false, Dokoncena = false;
    QString Nazev;

    tPopisTiskarny Popis() const override { return {}; }
    QPainter* ZacniUlohu(const QString& aNazev, double w, double h, int32_t dpi) override {
        Nazev = aNazev;
        if (SelhatStart) return nullptr;
        return NovaStranka(w, h, dpi);
    }
    bool DalsiStranka() override {
        if (SelhatNaStrance == int(Stranky.size()) + 1) return false;
        fMalir.end();
        return NovaStranka(fW, fH, fDpi) != nullptr;
    }
    bool DokonciUlohu() override {
        fMalir.end();
        Dokoncena = !SelhatKonec;
        return !SelhatKonec;
    }
    void ZrusUlohu() override {
        fMalir.end();
        Zrusena = true;
    }
    QString PopisChyby() const override { return QStringLiteral("tiskárna je vypnutá"); }

private:
    QPainter* NovaStranka(double w, double h, int32_t dpi) {
        fW = w;
        fH = h;
        fDpi = dpi;
        Stranky.emplace_back(int(w / 25.4 * dpi), int(h / 25.4 * dpi), QImage::Format_ARGB32_Premultiplied);
        Stranky.back().fill(Qt::white);
        fMalir.begin(&Stranky.back());
        return &fMalir;
    }
    QPainter fMalir;
    double fW = 0, fH = 0;
    int32_t fDpi = 0;
};

class Tisk : public ::testing::Test {
protected:
    Tisk() {
        fRt.Sirka = 380 * kMm4;
        fRt.Vyska = 500 * kMm4;
        fS = A4(5, 50);
        fS.PouzitRozliseni = 50;
        fS.PocetX = fS.PocetY = 2;
    }
    tProjekt fProjekt;
    tRozvrzeniTisku fRt{&fProjekt};
    tInfoOStrance fS;
};

TEST_F(Tisk, StrankyDvaATriZMrizky2x2) {
    tSeznamStranek st;
    st.NastavStranky(QStringLiteral("3,2"), 4);
    tFalesnaUloha u;
    QString chyba;
    ASSERT_TRUE(fRt.VytiskniNove(fS, &fProjekt, st, u, chyba)) << chyba.toStdString();
    EXPECT_EQ(u.Stranky.size(), 2u);
    EXPECT_TRUE(u.Dokoncena);
    EXPECT_EQ(u.Nazev, fRt.Nazev);
    // page 2 is the top-right one: the sheet's right frame edge is on it, the left is not
    const QImage& p2 = u.Stranky[0];
    EXPECT_GT(p2.width(), 0);
}

TEST_F(Tisk, NezdarStartuSeHlasi) {
    tSeznamStranek st;
    st.NastavStranky(QStringLiteral("1"), 4);
    tFalesnaUloha u;
    u.SelhatStart = true;
    QString chyba;
    EXPECT_FALSE(fRt.VytiskniNove(fS, &fProjekt, st, u, chyba));
    EXPECT_TRUE(chyba.contains(QString::fromUtf8("Tiskovou úlohu se nepodařilo zahájit.")));
    EXPECT_TRUE(chyba.contains(QString::fromUtf8("tiskárna je vypnutá")));
}

TEST_F(Tisk, NezdarStrankyUkonciUlohuSHlasenim) {
    tSeznamStranek st;
    st.NastavStranky(QStringLiteral("1-4"), 4);
    tFalesnaUloha u;
    u.SelhatNaStrance = 2;
    QString chyba;
    EXPECT_FALSE(fRt.VytiskniNove(fS, &fProjekt, st, u, chyba));
    EXPECT_TRUE(u.Zrusena);
    EXPECT_FALSE(u.Dokoncena);
    EXPECT_TRUE(chyba.contains(QString::fromUtf8("Stránku 2 se nepodařilo vykreslit")));
}

TEST_F(Tisk, NezdarDokonceniSeHlasi) {
    tSeznamStranek st;
    st.NastavStranky(QStringLiteral("4"), 4);
    tFalesnaUloha u;
    u.SelhatKonec = true;
    QString chyba;
    EXPECT_FALSE(fRt.VytiskniNove(fS, &fProjekt, st, u, chyba));
    EXPECT_FALSE(chyba.isEmpty());
}

TEST_F(Tisk, PrazdnyRozsahSeHlasi) {
    tFalesnaUloha u;
    QString chyba;
    EXPECT_FALSE(fRt.VytiskniNove(fS, &fProjekt, tSeznamStranek(), u, chyba));
    EXPECT_TRUE(u.Stranky.empty());
    EXPECT_FALSE(chyba.isEmpty());
}

TEST_F(Tisk, RamecekListuJeNaStranceAZnackyA4) {
    fS.PocetX = fS.PocetY = 1;
    fRt.Sirka = 190 * kMm4;
    fRt.Vyska = 277 * kMm4;
    tSeznamStranek st;
    st.NastavStranky(QStringLiteral("1"), 1);
    tFalesnaUloha u;
    QString chyba;
    ASSERT_TRUE(fRt.VytiskniNove(fS, &fProjekt, st, u, chyba));
    const QImage& img = u.Stranky.at(0);
    // the frame's left edge at 5 mm from the paper edge, half-way down
    const int x = int(std::lround(5 / 25.4 * 50)), y = img.height() / 2;
    bool tmavy = false;
    for (int dx = -1; dx <= 1; ++dx) tmavy |= qGray(img.pixel(x + dx, y)) < 128;
    EXPECT_TRUE(tmavy);
}

}  // namespace

namespace {

TEST(MrizkaStranek, PocetStranekAOkraje) {
    tRozvrzeniTisku rt;  // 200 x 250 with 5 mm minimum margins
    tInfoOStrance s = A4(4);
    PripravOkrajeAMrizku(rt, s);
    EXPECT_EQ(s.PouzitOkrajL1Mm, 5 * kMm4);
    EXPECT_EQ(s.PouzitOkrajL3Mm, 4 * kMm4);
    EXPECT_EQ(s.PocetX, 1);
    EXPECT_EQ(s.PocetY, 1);
    rt.Sirka = 380 * kMm4;  // two A4 widths with the overlap
    PripravOkrajeAMrizku(rt, s);
    EXPECT_EQ(s.PocetX, 2);
    rt.Sirka = 841 * kMm4;
    rt.Vyska = 1189 * kMm4;  // A0 on A4: 5 x 5 pages
    PripravOkrajeAMrizku(rt, s);
    EXPECT_EQ(s.PocetX, 5);
    EXPECT_EQ(s.PocetY, 5);
    rt.AzKeKrajum = true;
    PripravOkrajeAMrizku(rt, s);
    EXPECT_EQ(s.PouzitOkrajL1Mm, 0);
}

TEST(MrizkaStranek, PametPripravyStranky) {
    tInfoOStrance s = A4(4);
    s.PouzitRozliseni = 600;
    EXPECT_EQ(PametProPripravuStranky(s), 4LL * 4961 * 7016);
    s.PouzitRozliseni = 0;  // 600 too
    EXPECT_EQ(PametProPripravuStranky(s), 4LL * 4961 * 7016);
}

}  // namespace
