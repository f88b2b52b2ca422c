// The irrigation report window: three sprinklers in two sections (one
// without a price), a pipe, the section colours; the grids by section and
// merged, the sections' flows over bars of their share of the largest, an
// empty project, and the printed report's sections and totals, with prices
// of millions, counts of billions and flows of trillions whole and apart
// from each other, in the grids too.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "core/number_format.h"
#include "document/project.h"
#include "irrigation/irrigation_pipe.h"
#include "irrigation/sprinkler.h"
#include "plantdb/plant_record.h"
#include "pricelists/ui/irrigation_report_window.h"
#include "support/dialog_test_steps.h"

namespace {

struct OknoZavlah : ::testing::Test {
    tProjekt pr;
    tZavlahaPostrikovac* Postrikovac(const char* sekce, const char* model, double cena, double prutok, double x) {
        auto* p = new tZavlahaPostrikovac(&pr);
        p->Sekce = QString::fromLatin1(sekce);
        p->Vyrobce = QStringLiteral("Vodník");
        p->Model = QString::fromLatin1(model);
        p->Cena = cena;
        p->Prutok = prutok;
        p->X = x;
        bool ok = false;
        pr.PridejPrvek(&pr.VsechnyPrvky, p, true, ok);
        return p;
    }
    void SetUp() override {
        Postrikovac("A", "VR-10", 189, 0.5, 0);
        Postrikovac("A", "VR-10", 189, 0.5, 5);
        Postrikovac("B", "VR-10", -1, -1, 10);
        auto* t = new tZavlahaPotrubi(&pr);
        t->Sekce = QStringLiteral("A");
        t->OdstranCary();
        const tVrchol v[2] = {{0, 0, 0}, {10, 0, 0}};
        t->VytvorCaru(2, v, 0xF003);
        t->Changed(tTypZmeny::chVlastnosti, 0, 0);
        bool ok = false;
        pr.PridejPrvek(&pr.VsechnyPrvky, t, true, ok);
        pr.OznaceniZavlah.PridejBarvuSekce(QStringLiteral("A"), 0xFF2060C0u);
    }
};

}  // namespace

TEST_F(OknoZavlah, GridsBySectionAndMerged) {
    TrZavlahyRep w;
    w.Nastav(&pr);
    ASSERT_EQ(w.grPostrikovace->rowCount(), 2);
    EXPECT_EQ(w.grPostrikovace->item(0, 2)->text(), QStringLiteral("A"));
    EXPECT_EQ(w.grPostrikovace->item(0, 3)->text(), QStringLiteral("2"));
    EXPECT_NE(w.grPostrikovace->item(0, 1)->background().style(), Qt::NoBrush);  // A has a colour
    EXPECT_EQ(w.grPostrikovace->item(1, 1)->background().style(), Qt::NoBrush);  // B has none
    EXPECT_EQ(w.grPostrikovace->item(1, 6), nullptr);                           // no price: empty
    ASSERT_EQ(w.grSekce->rowCount(), 2);
    EXPECT_EQ(w.grSekce->item(1, 5)->text(), QStringLiteral("1"));  // B: one without a flow
    ASSERT_EQ(w.grPotrubi->rowCount(), 1);
    UlozSnimek(w, QStringLiteral("irrigation_report_window.png"));
    w.ePodleSekci->click();
    ASSERT_EQ(w.grPostrikovace->rowCount(), 2);  // the same model, priced and unpriced
    ASSERT_EQ(w.grSekce->rowCount(), 1);
    EXPECT_TRUE(w.grSekce->item(0, 2)->text().isEmpty());
    EXPECT_EQ(w.grSekce->item(0, 4)->text(), QStringLiteral("3"));
}

// The section grid showed the flows as bare numbers, without their bars.
TEST_F(OknoZavlah, EachSectionsFlowStandsOverABarOfItsShareOfTheLargest) {
    Postrikovac("C", "VR-10", 189, 0.5, 20);  // half of A's flow of 1
    TrZavlahyRep w;
    w.Nastav(&pr);
    w.Stranky->setCurrentWidget(w.grSekce);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // the light blue fill of the bars in the flow cell of each row
    const auto sloupce = [&w] {
        const QImage img = w.grSekce->viewport()->grab().toImage();
        std::vector<int> n;
        for (int r = 0; r < w.grSekce->rowCount(); ++r) {
            const QRect c = w.grSekce->visualRect(w.grSekce->model()->index(r, 3));
            int k = 0;
            for (int x = c.left(); x <= c.right(); ++x)
                if (img.pixelColor(x, c.center().y()) == QColor(0x8D, 0xD9, 0xFF)) ++k;
            n.push_back(k);
        }
        return n;
    };
    UlozSnimek(w, QStringLiteral("irrigation_report_window_sections.png"));
    const std::vector<int> n = sloupce();
    ASSERT_EQ(n.size(), 3u);
    EXPECT_GT(n[0], 10);  // A, the largest flow
    EXPECT_EQ(n[1], 0);   // B has none
    EXPECT_NEAR(n[2], n[0] / 2.0, 2);
    // all flows 0: no bars
    for (tObjektQv* p : pr.VsechnyPrvky)
        if (auto* r = dynamic_cast<tZavlahaPostrikovac*>(p)) r->Prutok = 0;
    w.Sestav();
    EXPECT_EQ(sloupce(), (std::vector<int>{0, 0, 0}));
}

TEST_F(OknoZavlah, TheReportHasItsThreeSectionsAndTotals) {
    TrZavlahyRep w;
    w.Nastav(&pr);
    const tSestava s = SestavaZavlah(w.Souhrny, &pr.OznaceniZavlah);
    ASSERT_EQ(s.PocetStranek(), 1);
    const QStringList t = s.TextyStranky(0);
    for (const char* x : {"Seznam prvků závlah", "Postřikovače", "Potrubí", "Sekce", "Celkem:", "Strana 1 z 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x;
    EXPECT_TRUE(t.contains(QStringLiteral("3")));  // sprinklers in all
    EXPECT_TRUE(t.contains(FormatFloatValue(QStringLiteral("%.2n"), 378, UserNumberFormat())));
    PlantDbSettings().JazykSestavy = 1;
    const QStringList sk = SestavaZavlah(w.Souhrny, nullptr).TextyStranky(0);
    PlantDbSettings().JazykSestavy = 0;
    for (const char* x : {"Zoznam prvkov závlah", "Postrekovače", "Potrubie", "Celkom:", "Sekcia"})
        EXPECT_TRUE(sk.contains(QString::fromUtf8(x))) << x;
}

namespace {

// Where each text of a band is drawn at the printer's 600 dpi: its left and
// right edge in millimetres, and whether it fits the box it is clipped to.
struct tTextNaStrance {
    QString text;
    double od, dokud;
    bool vejde;
};

std::vector<std::vector<tTextNaStrance>> TextyPasu(const tSestava& s) {
    constexpr double k = 600 / 25.4;
    std::vector<std::vector<tTextNaStrance>> pasy;
    const auto stranky = s.Stranky();
    for (const tUmisteniPasu& u : stranky[0]) {
        std::vector<tTextNaStrance> t;
        for (const tPrvekPasu& e : u.Pas->Prvky) {
            if (e.Druh != tPrvekPasu::tDruh::Text || e.Text.isEmpty()) continue;
            QFont f(s.Pismo);
            f.setPixelSize(int(std::lround(e.VelikostMm * k)));
            f.setBold(e.Tucne);
            const double w = QFontMetricsF(f).horizontalAdvance(e.Text) / k;
            const double od = e.Zarovnani == 2 ? e.X + e.Sirka - w : e.Zarovnani == 1 ? e.X + (e.Sirka - w) / 2 : e.X;
            t.push_back({e.Text, od, od + w, w <= e.Sirka});
        }
        pasy.push_back(t);
    }
    return pasy;
}

/// Every text of the first page fits its box and stands apart from the
/// others of its band; the texts, for what must be among them.
QStringList TextyCeleAOdSebe(const tSestava& s) {
    QStringList texty;
    for (const auto& pas : TextyPasu(s))
        for (size_t i = 0; i < pas.size(); ++i) {
            texty << pas[i].text;
            EXPECT_TRUE(pas[i].vejde) << pas[i].text.toStdString();
            for (size_t j = 0; j < i; ++j)
                EXPECT_TRUE(pas[i].od >= pas[j].dokud || pas[j].od >= pas[i].dokud)
                    << pas[i].text.toStdString() << " over " << pas[j].text.toStdString();
        }
    return texty;
}

QString N(const char* f, double v) { return FormatFloatValue(QString::fromLatin1(f), v, UserNumberFormat()); }

}  // namespace

// A price over a million was wider than its column: "1 234 567,89" lost its
// millions to the clip, and the total stood over the price.
TEST_F(OknoZavlah, PricesOverAMillionStayWholeAndApartInTheReport) {
    for (int i = 0; i < 3; ++i) Postrikovac("C", "RX-1200", 1234567.89, 2, 20 + i);
    Postrikovac("C", "RX-9", 987654321.5, 2, 30);
    TrZavlahyRep w;
    w.Nastav(&pr);
    const tSestava s = SestavaZavlah(w.Souhrny, &pr.OznaceniZavlah);
    EXPECT_TRUE(TextyCeleAOdSebe(s).contains(N("%.2n", 1234567.89)));
    QImage strana(1240, 1754, QImage::Format_RGB32);
    strana.fill(Qt::white);
    {
        QPainter p(&strana);
        s.KresliStranku(p, 0, strana.width() / s.SirkaStrankyMm);
    }
    UlozSnimek(strana, QStringLiteral("irrigation_report_million_prices.png"));
}

// The count of the sprinklers and the flow and count of the sections were cut
// in their columns (14, 30 and 34 mm) once they grew past some digits, and
// their sums ran into "Celkem:".
TEST(SestavaZavlah, LargeCountsAndFlowsStayWholeAndApart) {
    tSouhrnyZavlah S;
    S.Postrikovace.Pridej(QStringLiteral("C"), QStringLiteral("Vodník"), QStringLiteral("RX-9"), 12.5);
    // a count no project reaches by adding sprinklers one by one in a test
    const_cast<tZavlahySouhrnPostrikovac&>(S.Postrikovace[0]).Pripocitej(1999999999);
    for (int i = 0; i < 3; ++i) S.Sekce.PridejPostrikovac(QStringLiteral("C"), 1e13);
    S.Sekce.PridejPotrubi(QStringLiteral("C"), 9e7);
    const QStringList texty = TextyCeleAOdSebe(SestavaZavlah(S, nullptr));
    for (const QString& t : {QStringLiteral("2000000000"), N("%.3n", 3e13), N("%.1n", 9e7)})
        EXPECT_TRUE(texty.contains(t)) << t.toStdString();
}

// The number columns of the window's grids (the prices 60 and 80 pixels
// wide) cut a price of millions; they widen to their largest number and
// keep their own widths otherwise.
TEST_F(OknoZavlah, TheGridsNumberColumnsWidenToTheirLargestNumber) {
    TrZavlahyRep w;
    w.Nastav(&pr);
    const double dpi = w.grPostrikovace->logicalDpiX() / 96.0;
    const int sirky[8] = {32, 40, 80, 50, 80, 120, 60, 80};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(w.grPostrikovace->columnWidth(c), int(sirky[c] * dpi)) << c;
    for (int i = 0; i < 3; ++i) Postrikovac("C", "RX-9", 987654321.5, 2, 30 + i);
    w.Nastav(&pr);
    const QFontMetrics fm = w.grPostrikovace->fontMetrics();
    for (const auto& [c, t] : {std::pair{6, N("%.2n", 987654321.5)}, {7, N("%.2n", 3 * 987654321.5)}}) {
        EXPECT_GT(w.grPostrikovace->columnWidth(c), fm.horizontalAdvance(t) + 4) << t.toStdString();
        EXPECT_GT(w.grPostrikovace->columnWidth(c), int(sirky[c] * dpi)) << c;
    }
    EXPECT_EQ(w.grPostrikovace->columnWidth(5), int(sirky[5] * dpi));
}

TEST(OknoZavlahPrazdne, AProjectWithoutIrrigationShowsEmptyTables) {
    tProjekt pr;
    TrZavlahyRep w;
    w.Nastav(&pr);
    EXPECT_EQ(w.grPostrikovace->rowCount(), 1);
    EXPECT_EQ(w.grPotrubi->rowCount(), 1);
    EXPECT_EQ(w.grSekce->rowCount(), 1);
    const QStringList t = SestavaZavlah(w.Souhrny, nullptr).TextyStranky(0);
    EXPECT_EQ(t.count(QString::fromUtf8("Celkem:")), 3);
}
