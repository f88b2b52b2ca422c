// The title block: its texts and their formatting, its record at every
// version gate (hand-made records of older files), byte-identical reopening
// with bounded counts, the four layouts, grips and boundary dragging, the
// plan sizes of a block inserted outside a sheet, and what it draws.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "canvas/drawing_target.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "document/element_list.h"
#include "document/import_info.h"
#include "elements/annotation/title_block.h"
#include "support/record_round_trip.h"
#include "support/recording_canvas.h"
#include "support/recording_target.h"
#include "support/test_elements.h"
#include "tests/elements/annotation/annotation_test_support.h"

namespace {

/// One text as a file with the version code stores it.
tByteBuilder& Text(tByteBuilder& b, uint16_t code, const QString& text, double size, bool bold = false,
                   uint8_t alignX = 0, uint8_t alignY = 2) {
    StrAt(b, code, text).F64(size);
    if (code > 6086) b.U8(1);  // size in percent
    b.U8(bold).U8(0).U8(0).U8(0).U32(0x80112233u);
    if (code > 6085) b.U8(alignX).U8(alignY);
    return b;
}

/// The cells of a file with the version code: n fields, field i captioned
/// "N<i>" with the value "H<i>".
tByteBuilder& Cells(tByteBuilder& b, uint16_t code, int n) {
    b.I32(n);
    for (int i = 0; i < n; ++i) {
        const QString c = QStringLiteral("N%1").arg(i), h = QStringLiteral("H%1").arg(i);
        if (code > 6002) {
            Text(b, code, c, 1.5, true, 2, 0);
            Text(b, code, h, 2.5);
        } else {
            StrAt(b, code, c);
            StrAt(b, code, h);
            b.I32(77).I32(88).F64(1.5).F64(2.5);
        }
    }
    return b;
}

/// A title block record of a file with the version code.
QByteArray Record(uint16_t code, int cells = 18, uint8_t oldBackground = 1) {
    tByteBuilder b = PlanElementHead(code);
    b.U8(3).F64(180).F64(40);
    StrAt(b, code, QStringLiteral("Georgia")).F64(3).I32(5);
    if (code > 6001)
        b.U32(0xFF00FF00u).U32(0xFF0000FFu).F64(2);
    else
        b.U8(oldBackground);
    if (code > 323) b.U8(1);
    Cells(b, code, cells);
    if (code > 3520) b.F64(10).F64(20).F64(30).F64(40).F64(50);
    if (code > 6101) {
        b.I32(5).I32(11);  // one kind and one boundary more than known: read and dropped
        for (int k = 0; k < 5; ++k)
            for (int m = 0; m < 11; ++m) b.F64(k * 100 + m);
    }
    if (code > 3620) {
        StrAt(b, code, QStringLiteral("/nikde/logo.png")).U8(1).U8(1).U8(0);
        if (code > 4660) b.U8(1);
        if (code > 5030) b.I32(2100).I32(2970);
        b.I32(3).U8('a').U8('b').U8('c');
    }
    return b;
}

std::unique_ptr<tPopisovePole> Cti(uint16_t code, const QByteArray& zaznam) {
    auto o = std::make_unique<tPopisovePole>();
    ReadAtCode(
        code, [&](tStream& s) { s.WriteBytes(zaznam); }, [&](tStream& s) { o->Get(s); });
    return o;
}

QByteArray MalyPng(QColor c, int w = 4, int h = 2) {
    QImage i(w, h, QImage::Format_ARGB32);
    i.fill(c);
    QByteArray a;
    QBuffer buf(&a);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "PNG");
    return a;
}

int Pocet(const QStringList& l, const QString& zacatek) {
    int n = 0;
    for (const QString& s : l) n += s.startsWith(zacatek);
    return n;
}

}  // namespace

TEST(TitleBlockCells, DefaultsCaptionsAndFormatting) {
    tSluzbyGuard g;
    tBunkyPopPoleObj b;
    EXPECT_EQ(b.Bunka(0, 1).Text, QStringLiteral("Autoriz. proj."));
    EXPECT_EQ(b.Bunka(17, 1).Text, QStringLiteral("Číslo přílohy"));
    EXPECT_TRUE(b.Bunka(17, 2).Text.isEmpty());
    EXPECT_EQ(b.Bunka(5, 2).AlignY, 2);
    EXPECT_EQ(DejNazevBunky(4, 1), QStringLiteral("Kraj"));
    EXPECT_EQ(DejNazevBunky(11, 1), QStringLiteral("Dátum"));
    EXPECT_EQ(DejNazevBunky(11, 0), QStringLiteral("Datum"));
    EXPECT_TRUE(DejNazevBunky(18, 0).isEmpty());
    EXPECT_TRUE(DejNazevBunky(-1, 0).isEmpty());
    g.Skript.JazykSestavy_ = 1;
    tBunkyPopPoleObj sk;
    EXPECT_EQ(sk.Bunka(16, 1).Text, QStringLiteral("Mierka"));

    // kind B: centred, the contents, scale and annex number large, the annex bold; texts stay
    b.Bunka(17, 2).Text = QStringLiteral("A1");
    b.Bunka(3, 1).Text = QStringLiteral("vlastní");
    b.NastavVychoziParametry(3, false);
    EXPECT_EQ(b.Bunka(17, 2).Text, QStringLiteral("A1"));
    EXPECT_EQ(b.Bunka(3, 1).Text, QStringLiteral("vlastní"));
    EXPECT_TRUE(b.Bunka(17, 2).Tucne);
    EXPECT_EQ(b.Bunka(17, 2).Velikost, 162);
    EXPECT_TRUE(b.Bunka(17, 2).VelikostVProcentech);
    EXPECT_EQ(b.Bunka(3, 1).AlignX, 1);
    EXPECT_EQ(b.Bunka(9, 2).AlignX, 0);
    EXPECT_EQ(b.Bunka(16, 1).Velikost, 0);  // captions keep the standard size
    b.NastavVychoziParametry(0, true);
    EXPECT_EQ(b.Bunka(3, 1).Text, QStringLiteral("Kontroloval"));
    EXPECT_FALSE(b.Bunka(17, 2).Tucne);

    tBunkaPopPoleNova0 c;
    for (auto [x, ox] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 0}, {9, 0}}) {
        c.AlignX = uint8_t(x);
        EXPECT_EQ(c.ObrazekAlignX(), ox) << x;
    }
    for (auto [y, oy] : {std::pair{0, 2}, {1, 0}, {2, 1}, {7, 1}}) {
        c.AlignY = uint8_t(y);
        EXPECT_EQ(c.ObrazekAlignY(), oy) << y;
    }
    c.Text = QStringLiteral("x");
    c.Tucne = true;
    c.Init(false);
    EXPECT_EQ(c.Text, QStringLiteral("x"));
    EXPECT_FALSE(c.Tucne);
    c.Init(true);
    EXPECT_TRUE(c.Text.isEmpty());
}

TEST(TitleBlockCells, StoredFieldCountAndVersionGates) {
    tSluzbyGuard g;
    struct tPripad {
        uint16_t code;
        bool percent, align, oldForm;
    };
    for (const tPripad p : {tPripad{6290, true, true, false},
                            {6086, false, true, false},
                            {6085, false, false, false},
                            {6002, false, false, true},
                            {4800, false, false, true}}) {
        SCOPED_TRACE(p.code);
        tBunkyPopPoleObj b;
        tByteBuilder z;
        Cells(z, p.code, 5);
        ReadAtCode(
            p.code, [&](tStream& s) { s.WriteBytes(z); }, [&](tStream& s) { b.Get(s); });
        EXPECT_EQ(b.Bunka(4, 1).Text, QStringLiteral("N4"));
        EXPECT_EQ(b.Bunka(4, 2).Text, QStringLiteral("H4"));
        EXPECT_EQ(b.Bunka(5, 1).Text, QStringLiteral("Místo"));  // fields from 5 on keep theirs
        EXPECT_EQ(b.Bunka(2, 1).Velikost, 1.5);
        EXPECT_EQ(b.Bunka(2, 2).Velikost, 2.5);
        EXPECT_EQ(b.Bunka(2, 2).VelikostVProcentech, p.percent);
        EXPECT_EQ(b.Bunka(2, 1).AlignX, p.align ? 2 : 0);
        EXPECT_EQ(b.Bunka(2, 1).AlignY, p.align ? 0 : 2);
        EXPECT_EQ(b.Bunka(2, 1).Tucne, !p.oldForm);
        EXPECT_EQ(b.Bunka(2, 1).BarvaPozadiBgra, p.oldForm ? 0u : 0x80112233u);
    }
    // more fields than known are read and dropped; a count beyond the bytes left is refused
    tBunkyPopPoleObj b;
    tByteBuilder z;
    Cells(z, 6290, 20);
    ReadAtCode(
        6290, [&](tStream& s) { s.WriteBytes(z); }, [&](tStream& s) { b.Get(s); });
    EXPECT_EQ(b.Bunka(17, 2).Text, QStringLiteral("H17"));
    tMemoryStream s(tByteBuilder().I32(0x7FFFFFFF).Data());
    EXPECT_THROW(b.Get(s), tStreamError);
}

TEST(TitleBlock, ReopensByteIdenticalAndEveryCutOffRecordFails) {
    tSluzbyGuard g;
    tPopisovePole p;
    p.Typ = 2;
    p.Natoceni = 3;
    p.PozadiBarvaBgra = 0x40FFFFFFu;
    p.BunkyObj.Bunka(8, 2).Text = QStringLiteral("Zahrada\r\nu rybníka");
    p.BunkyObj.Bunka(8, 2).Kurziva = true;
    p.PoziceRadku[2][1] = 41;
    p.Logo.NastavRawData(tTypVlozenehoObrazku::tvoRastr, MalyPng(Qt::red));
    ExpectRoundTripAndCuts<tPopisovePole>(p);
    // through the element list, with the type code
    tAnnotationTypes typy;
    tVlastnenePrvky a;
    auto* q = new tPopisovePole;
    q->Assign(&p);
    q->SetIdPrvku(4);
    a.Add(q, true);
    tMemoryStream s;
    a.Put(s, true);
    s.SetPosition(0);
    tVlastnenePrvky b;
    b.Get(s);
    ASSERT_EQ(b.Count(), 1);
    auto* r = dynamic_cast<tPopisovePole*>(b[0]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->BunkyObj.Bunka(8, 2).Text, QStringLiteral("Zahrada\r\nu rybníka"));
    ASSERT_TRUE(r->Logo.RawData().has_value());
    EXPECT_EQ(*r->Logo.RawData(), MalyPng(Qt::red));
    tMemoryStream s2;
    b.Put(s2, true);
    EXPECT_EQ(s2.Data().toHex(), s.Data().toHex());
}

TEST(TitleBlock, RecordGates) {
    tSluzbyGuard g;
    // current: colours, border, turn, cells, columns, rows (extra kind and boundary dropped), logo
    auto p = Cti(6290, Record(6290));
    EXPECT_EQ(p->Typ, 3);
    EXPECT_EQ(p->Pismo, QStringLiteral("Georgia"));
    EXPECT_EQ(p->StdPar, 5);
    EXPECT_EQ(p->PozadiBarvaBgra, 0xFF00FF00u);
    EXPECT_EQ(p->VnejsiOkrajSirka, 2);
    EXPECT_EQ(p->Natoceni, 1);
    EXPECT_EQ(p->PoziceSloupcu[4], 50);
    EXPECT_EQ(p->PoziceRadku[3][9], 309);
    EXPECT_EQ(p->PoziceRadku[1][0], 100);
    EXPECT_EQ(p->Logo.ZadanaPuvodniSirka(), 2100);
    EXPECT_EQ(p->Logo.TypVlozenehoObrazku(), tTypVlozenehoObrazku::tvoRastr);
    EXPECT_EQ(*p->Logo.RawData(), QByteArray("abc"));
    EXPECT_EQ(p->BunkyObj.Bunka(kPoleFirma, 2).AlignX, 0);  // a current file keeps its firm alignment
    // 6147: an empty firm value is centred (here it holds text and stays)
    p = Cti(6147, Record(6147));
    EXPECT_EQ(p->BunkyObj.Bunka(kPoleFirma, 2).AlignX, 0);
    p = Cti(6147, Record(6147, 5));
    EXPECT_EQ(p->BunkyObj.Bunka(kPoleFirma, 2).AlignX, 1);
    // 6101: default row boundaries
    p = Cti(6101, Record(6101));
    EXPECT_DOUBLE_EQ(p->PoziceRadku[3][0], 10);
    EXPECT_DOUBLE_EQ(p->PoziceRadku[0][7], 800.0 / 9);
    EXPECT_EQ(p->PoziceRadku[0][8], 0);
    // 6001: one background byte, no border
    p = Cti(6001, Record(6001));
    EXPECT_EQ(p->PozadiBarvaBgra, 0xFFFFFFFFu);
    EXPECT_EQ(p->VnejsiOkrajBarvaBgra, 0u);
    EXPECT_EQ(p->VnejsiOkrajSirka, 5);
    p = Cti(6001, Record(6001, 18, 0));
    EXPECT_EQ(p->PozadiBarvaBgra, 0u);
    // 4660: no picture kind, no entered size; 3620: no logo; 3520: default columns; 323: no turn
    p = Cti(4660, Record(4660));
    EXPECT_EQ(p->Logo.TypVlozenehoObrazku(), tTypVlozenehoObrazku::tvoZadny);
    EXPECT_EQ(p->Logo.ZadanaPuvodniSirka(), 0);
    p = Cti(3620, Record(3620));
    EXPECT_FALSE(p->Logo.RawData().has_value());
    EXPECT_EQ(p->PoziceSloupcu[4], 50);
    p = Cti(3520, Record(3520));
    EXPECT_DOUBLE_EQ(p->PoziceSloupcu[0], 100.0 / 6);
    EXPECT_EQ(p->Natoceni, 1);
    p = Cti(323, Record(323));
    EXPECT_EQ(p->Natoceni, 0);
    EXPECT_EQ(p->Pismo, QStringLiteral("Georgia"));
    EXPECT_EQ(p->BunkyObj.Bunka(3, 2).Text, QStringLiteral("H3"));
}

TEST(TitleBlock, HostileCountsAreRefusedBeforeAllocating) {
    tSluzbyGuard g;
    QByteArray r = Record(6290);
    // the row boundary counts: 5 x 11 becomes 2^30 x 2^30
    const QByteArray pocty = tByteBuilder().I32(5).I32(11).Data();
    const qsizetype i = r.indexOf(pocty);
    ASSERT_GT(i, 0);
    QByteArray zly = r;
    zly.replace(i, 8, tByteBuilder().I32(1 << 30).I32(1 << 30).Data());
    tMemoryStream s(zly);
    tLoadedFileVersionScope v(629, 0);
    tPopisovePole p;
    EXPECT_THROW(p.Get(s), tStreamError);
    // the logo's byte count beyond the record
    zly = r;
    zly.replace(zly.size() - 7, 4, tByteBuilder().I32(0x7FFFFFF0).Data());
    tMemoryStream s2(zly);
    EXPECT_THROW(p.Get(s2), tStreamError);
}

TEST(TitleBlock, LayoutsAndRuling) {
    const int ocekavano[4] = {34, 14, 15, 22};
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        const auto r = tPopisovePole::Rozlozeni(t);
        EXPECT_EQ(int(r.size()), ocekavano[t]);
        // every area lies inside the grid, and no two areas overlap
        const int nx = tPopisovePole::DejPocetSloupcu(t), ny = tPopisovePole::DejPocetRadku(t);
        std::vector<int> obsazeno(size_t(nx * ny), 0);
        for (const auto& d : r) {
            EXPECT_LE(d.PoziceX + d.RozsahX, nx);
            EXPECT_LE(d.PoziceY + d.RozsahY, ny);
            for (int x = d.PoziceX; x < d.PoziceX + d.RozsahX; ++x)
                for (int y = d.PoziceY; y < d.PoziceY + d.RozsahY; ++y) ++obsazeno[size_t(y * nx + x)];
        }
        for (int n : obsazeno) EXPECT_LE(n, 1);
    }
    EXPECT_TRUE(tPopisovePole::Rozlozeni(4).empty());
    EXPECT_EQ(tPopisovePole::DejPocetRadku(4), 0);
    EXPECT_EQ(tPopisovePole::DejPocetSloupcu(-1), 0);
}

TEST(TitleBlock, SizesOnASheetAndInThePlan) {
    tSluzbyGuard g;
    tPopisovePole list;
    EXPECT_EQ(list.Sirka, 200);
    EXPECT_EQ(list.Vyska, 54);
    EXPECT_EQ(list.StdVelikost, 3.5);
    tVlastnenePrvky sheet(nullptr, nullptr, FalesneRozvrzeni());
    auto* a = new tPopisovePole;
    sheet.Add(a, true);
    a->Changed(tTypZmeny::chNovy, 0, 0);
    EXPECT_EQ(a->Sirka, 200);
    tVlastnenePrvky plan;
    auto* b = new tPopisovePole;
    plan.Add(b, true);
    b->Changed(tTypZmeny::chNovy, 0, 0);
    EXPECT_EQ(b->Sirka, 20);
    EXPECT_EQ(b->Vyska, 5.4);
    EXPECT_EQ(b->StdVelikost, 0.35);
    EXPECT_EQ(b->VnejsiOkrajSirka, 0.5);
    tWhoAmi info;
    EXPECT_EQ(b->WhoAmI(&info, nullptr), 8);
    EXPECT_EQ(info.Kat, 11);
    EXPECT_EQ(info.KKat, 49);
    EXPECT_EQ(b->Param(), 21);
}

TEST(TitleBlock, GripsTurnWithTheBlockAndBoundariesSqueeze) {
    tPopisovePole p;
    p.X = 10;
    p.Y = 20;
    EXPECT_EQ(p.DejPocetBodu(0), 1);
    EXPECT_EQ(p.DejPocetBodu(1), 5);
    EXPECT_EQ(p.DejPocetBodu(2), 8);
    EXPECT_EQ(p.DejPocetBodu(3), -1);
    tBodCary b = p.DejBodCary(0, 0);
    EXPECT_EQ(b.v.xx, 200);
    EXPECT_EQ(b.v.yy, -54);
    EXPECT_EQ(b.kat, 1);
    p.Natoceni = 1;  // 90 degrees counter-clockwise: the bottom-right corner goes right and up
    p.Uhel = 1;      // the element's own angle has no effect
    b = p.DejBodCary(0, 0);
    EXPECT_NEAR(b.v.xx, 54, 1e-9);
    EXPECT_NEAR(b.v.yy, 200, 1e-9);
    b = p.DejBodCary(2, 0);  // row boundary 1 on the right edge
    EXPECT_NEAR(b.v.xx, 54.0 / 9, 1e-9);
    EXPECT_NEAR(b.v.yy, 200, 1e-9);
    // dragging the corner, turned back
    p.ZmenBodCary(0, 0, {}, tVrchol{30, 100});
    EXPECT_NEAR(p.Sirka, 100, 1e-9);
    EXPECT_NEAR(p.Vyska, 30, 1e-9);
    p.ZmenBodCary(0, 0, {}, tVrchol{-3, 1});
    EXPECT_EQ(p.Sirka, 5);
    EXPECT_EQ(p.Vyska, 1);
    // hit: the edges, not the inside
    p.Natoceni = 0;
    p.Sirka = 200;
    p.Vyska = 54;
    EXPECT_NEAR(p.HowFar(60, 19), 1, 1e-9);
    EXPECT_NEAR(p.HowFar(60, 0), 20 * 20, 1e-9);  // nearer to the top edge than to the bottom

    // column boundary 3 to 10 %: 1 and 2 squeezed towards the left, 3 % apart, 3 % and 6 % from the edge
    p.Sirka = 100;
    p.ZmenBodCary(1, 2, {}, tVrchol{10, -54});
    EXPECT_DOUBLE_EQ(p.PoziceSloupcu[2], 10);
    EXPECT_NEAR(p.PoziceSloupcu[1], 100.0 / 15, 1e-9);
    EXPECT_NEAR(p.PoziceSloupcu[0], 10.0 / 3, 1e-9);
    EXPECT_GE(p.PoziceSloupcu[1] - p.PoziceSloupcu[0], 3);
    const auto pred = p.PoziceSloupcu;
    p.ZmenBodCary(1, 2, {}, tVrchol{2, -54});  // refused
    EXPECT_EQ(p.PoziceSloupcu, pred);
    // boundary 1 far right squeezes 2..5 towards the right edge
    p.ZmenBodCary(1, 0, {}, tVrchol{85, -54});
    EXPECT_DOUBLE_EQ(p.PoziceSloupcu[0], 85);
    EXPECT_GE(p.PoziceSloupcu[1], 88 - 1e-9);
    EXPECT_LE(p.PoziceSloupcu[4], 97 + 1e-9);
    for (int i = 1; i < 5; ++i) EXPECT_GE(p.PoziceSloupcu[i] - p.PoziceSloupcu[i - 1], 3 - 1e-9);

    // the checks keep kind B's rows 4 % apart and from the edges
    p.Typ = 3;
    p.PoziceRadku[3] = {1, 1, 50, 50, 50, 99, 99, 99, 99, 0};
    p.ZkontrolujPoziceRadku();
    EXPECT_EQ(p.PoziceRadku[3][0], 4);
    for (int i = 1; i < 9; ++i) EXPECT_GE(p.PoziceRadku[3][i] - p.PoziceRadku[3][i - 1], 4 - 1e-9);
    p.PoziceSloupcu = {0, 0, 0, 100, 100};
    p.ZkontrolujPoziceSloupcu();
    EXPECT_EQ(p.PoziceSloupcu[0], 3);
    EXPECT_EQ(p.PoziceSloupcu[4], 97);
}

TEST(TitleBlock, DrawsRulingTextsAndTheLogoIntoAnEmptyFirm) {
    tSluzbyGuard g;
    tRecordingTarget<tRecordingCanvas> t(1, 500);  // one pixel a millimetre
    tPopisovePole p;
    p.BunkyObj.Bunka(6, 2).Text = QStringLiteral("Obec Lhota");
    p.BunkyObj.Bunka(17, 2).Text = QStringLiteral("A1");
    p.BunkyObj.Bunka(17, 2).Velikost = 150;
    p.BunkyObj.Bunka(17, 2).VelikostVProcentech = true;
    p.Logo.NastavRawData(tTypVlozenehoObrazku::tvoRastr, MalyPng(Qt::blue));
    QStringList c = t.Kresli(p);
    // kind A: the outline, 4 main and 9 thin lines
    EXPECT_EQ(Pocet(c, QStringLiteral("PolyLine")), 1);
    EXPECT_EQ(Pocet(c, QStringLiteral("Line")), 13);
    // 16 captions and the two values are texts
    EXPECT_EQ(Pocet(c, QStringLiteral("Text '")), 18);
    EXPECT_TRUE(c.filter(QStringLiteral("Text 'A1'")).first().contains(QStringLiteral("size 5.25")));
    // the investor's value spans three columns less the padding, from the padded corner
    EXPECT_TRUE(
        c.contains(QStringLiteral("Text 'Obec Lhota' at 34.3333,-24.27 box 98x5.46 size 3.5 angle 0 align 0,2 '") +
                   p.Pismo + QStringLiteral("'")))
        << c.filter(QStringLiteral("Obec")).join(QStringLiteral("\n")).toStdString();
    // the logo into the firm's area (columns 4-5, rows 0-1), fitted to 2:1 and centred
    const QStringList logo = c.filter(QStringLiteral("DrawImage2"));
    ASSERT_EQ(logo.size(), 1);
    EXPECT_TRUE(logo[0].startsWith(QStringLiteral("DrawImage2 4x2 at ")));
    p.BunkyObj.Bunka(kPoleFirma, 2).Text = QStringLiteral("Zahrady s.r.o.");
    EXPECT_TRUE(t.Kresli(p).filter(QStringLiteral("DrawImage2")).isEmpty());
    // kind 2: the logo area without a picture draws nothing, the firm is not part of it
    p.Typ = 2;
    p.Logo.Vyprazdni();
    c = t.Kresli(p);
    EXPECT_TRUE(c.filter(QStringLiteral("DrawImage2")).isEmpty());
    EXPECT_TRUE(c.filter(QStringLiteral("Zahrady")).isEmpty());
    // a stored kind above 3 draws, and stays, as kind 3
    p.Typ = 9;
    t.Kresli(p);
    EXPECT_EQ(p.Typ, 3);
    // texts of a pixel or less are left out
    tRecordingTarget<tRecordingCanvas> maly(0.2, 5000);  // 3.5 mm is 0.7 px, 5.25 mm 1.05 px
    const QStringList texty = maly.Kresli(p).filter(QStringLiteral("Text '"));
    ASSERT_EQ(texty.size(), 1);
    EXPECT_TRUE(texty[0].startsWith(QStringLiteral("Text 'A1'")));
    // turned a quarter: texts turn about the top-left corner
    p.Natoceni = 1;
    c = t.Kresli(p);
    EXPECT_TRUE(c.filter(QStringLiteral("Text 'A1'")).first().contains(QStringLiteral("angle 1.5708")));
}

TEST(TitleBlock, OldestProjectFormat) {
    tSluzbyGuard g;
    for (auto [ver, bilePozadi] : {std::pair<uint16_t, bool>{213, true}, {211, false}}) {
        SCOPED_TRACE(ver);
        tImportInfo ii;
        ii.OpeningVer = ver;
        ii.TextyPopisovehoPole = QStringList(18);
        ii.TextyPopisovehoPole[7] = QStringLiteral("Zahrada");
        tByteBuilder b;
        b.U16(3).U8(1).U16(0).I16(int16_t(100 * 10000 / ii.mul)).I16(int16_t(-50 * 10000 / ii.mul));
        b.I16(2000).I16(540).I16(35).U8(2);  // 20 x 5.4, size 0.35, stored kind 2 is kind 1
        if (ver > 211) b.U8(1);
        if (ver > 212) b.U16(0);
        tMemoryStream s(b.Data());
        tPopisovePole p;
        p.ImportZeStareVerze_Get(s, ii);
        EXPECT_EQ(s.BytesLeft(), 0);
        EXPECT_EQ(p.Typ, 1);
        EXPECT_DOUBLE_EQ(p.Sirka, 20);
        EXPECT_DOUBLE_EQ(p.X, 90);  // from the centre to the top-left corner
        EXPECT_DOUBLE_EQ(p.Y, 52.7);
        EXPECT_EQ(p.BunkyObj.Bunka(7, 2).Text, QStringLiteral("Zahrada"));
        EXPECT_DOUBLE_EQ(p.BunkyObj.Bunka(8, 1).Velikost, 0.7);
        EXPECT_DOUBLE_EQ(p.BunkyObj.Bunka(10, 2).Velikost, 0.7);
        EXPECT_EQ(p.BunkyObj.Bunka(7, 2).Velikost, 0);
        EXPECT_EQ(p.PozadiBarvaBgra, bilePozadi ? 0xFFFFFFFFu : 0u);
    }
}
