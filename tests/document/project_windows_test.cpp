// Window records: the window list round-trips for every kind with the form
// codes 950/951/952; perspective parameters are stored from code 322 on;
// files of codes 223..5010 carry two skipped values; an unknown form code
// stops reading; idents, the comparison of windows and free numbers.
#include <gtest/gtest.h>

#include "document/project_windows.h"
#include "support/record_round_trip.h"

namespace {
// Builds window records of a chosen kind, writes them out and reads them back, as a list in the
// current format and singly under older file codes. A record carries the window's number, scale,
// shift and size together with an info part, whose ident and parameters depend on the kind. The
// axonometry and perspective parameters are passed here by the address of locals, while the record
// is used after the return, so the info part must hold its own copies.
std::unique_ptr<tZaznamOkna> Okno(int32_t cislo, tTypOkna typ) {
    auto o = std::make_unique<tZaznamOkna>();
    o->Okno.CisloOkna = cislo;
    o->Okno.Meritko = 250;
    o->Okno.PosunX = 3;
    o->StavOkna = 2;
    o->Width = 800;
    tParAxonometrie0Obj a;
    a.SetMeritko(500);
    tParPerspektiva0Obj p;
    p.StredZ = 2.5;
    switch (typ) {
    case tTypOkna::toRozvrzeniTisku: o->Okno.Info.NastavRozvrzeniTisku(7); break;
    case tTypOkna::toTeren: o->Okno.Info.NastavTeren(9); break;
    case tTypOkna::toAxonometrie: o->Okno.Info.NastavAxonometrii(&a); break;
    case tTypOkna::toPerspektiva: o->Okno.Info.NastavPerspektivu(&p); break;
    default: break;
    }
    return o;
}
}  // namespace

TEST(ProjectWindows, ListOfEveryKind) {
    tZaznamyOken l;
    // The cast relies on the order of tTypOkna: 0 plan, 1 layout, 2 terrain, 3 axonometry, 4
    // perspective. The indexes checked below follow it.
    for (int k = 0; k < 5; ++k) l.Okna.push_back(Okno(k + 1, tTypOkna(k)));
    ExpectRoundTripAndCuts(l);
    const QByteArray b = PutBytes(l);
    // Four bytes of element count come first, then the form code as two bytes, low byte first: 950
    // is 0x03B6, stored as b6 03.
    EXPECT_EQ(b.mid(4, 2).toHex(), "b603");  // 950
    EXPECT_EQ(l.Okna[3]->KodFormy(), 951);
    EXPECT_EQ(l.Okna[4]->KodFormy(), 952);

    tMemoryStream s(b);
    tZaznamyOken r;
    r.Get(s);
    // The ident joins the kind in its top hex digit with the number below it: 0x2007 is layout 7,
    // as 0x3003 is terrain 3.
    EXPECT_EQ(r.Okna[1]->Okno.Info.fIdent, 0x2007);
    EXPECT_EQ(r.Okna[2]->Okno.Info.fTeren_CisloTerenu, 9u);
    EXPECT_EQ(r.Okna[3]->Okno.Info.fAxonometrie_ParAxonObj->Meritko(), 500);
    EXPECT_EQ(r.Okna[4]->Okno.Info.fPerspektiva_ParPerspObj->StredZ, 2.5);
    EXPECT_EQ(r.Okna[0]->Width, 800);

    tMemoryStream bad;
    bad.WriteInt32(1);
    // One past the highest known code. The zero bytes after it keep the stream from ending right
    // behind the code.
    bad.WriteUInt16(953);
    bad.WriteBytes(QByteArray(60, '\0'));
    bad.SetPosition(0);
    EXPECT_THROW(r.Get(bad), tQuvError);
}

TEST(ProjectWindows, OlderRecords) {
    // code 321: a perspective window without its parameters, two legacy values
    tZaznamOkna o;
    ReadAtCode(
        321,
        [](tStream& s) {
            s.WriteInt32(4);
            s.WriteDouble(100);
            s.WriteByte(4);
            s.WriteInt32(0x5000);
            s.WriteDouble(1);
            s.WriteDouble(2);
            s.WriteInt16(0);
            // The first four values, 0 to 3, are the window's place and size, so Height reads 3;
            // the last two, 4 and 5, are the skipped ones.
            for (int i = 0; i < 4 + 2; ++i) s.WriteInt32(i);
        },
        [&](tStream& s) { o.Get(s); });
    EXPECT_EQ(o.Okno.Info.fTypOkna, tTypOkna::toPerspektiva);
    ASSERT_NE(o.Okno.Info.fPerspektiva_ParPerspObj, nullptr);
    // With no parameters in the file the object still exists and keeps its default of 1.8.
    EXPECT_EQ(o.Okno.Info.fPerspektiva_ParPerspObj->StredZ, 1.8);
    EXPECT_EQ(o.Okno.PosunY, 2);
    EXPECT_EQ(o.Height, 3);

    // Tries the edges of the range: 5010 is the last code with the two extra values, 5011 the
    // first without them, 222 the last before they began.
    for (uint16_t code : {5010, 5011, 222}) {
        auto z = Okno(1, tTypOkna::toPudorys);
        QByteArray b = PutBytes(*z);
        if (code >= 223 && code <= 5010) b += QByteArray(8, '\x7F');
        ReadAtCode(code, [&](tStream& s) { s.WriteBytes(b); }, [&](tStream& s) { o.Get(s); });
    }
}

TEST(ProjectWindows, IdentsAndNumbers) {
    tInfoOknaObj i;
    EXPECT_EQ(i.fIdent, 0x1000);
    EXPECT_EQ(i.DejTypOknaSlovne(), QString::fromUtf8("půdorys"));
    i.NastavTeren(3);
    EXPECT_EQ(i.DejTypOknaSlovne("Svah"), QString::fromUtf8("terén Svah"));
    tInfoOknaObj j;
    j.NastavTeren(4);
    EXPECT_FALSE(i.JeDruheOknoStejne(&j));
    j.NastavTeren(3);
    EXPECT_TRUE(i.JeDruheOknoStejne(&j));
    EXPECT_FALSE(i.JeDruheOknoStejne(nullptr));
    tInfoOknaObj k(j);
    EXPECT_EQ(k.fIdent, 0x3003);
    // Assigning null resets to a plan window instead of failing.
    k.Assign(nullptr);
    EXPECT_EQ(k.fTypOkna, tTypOkna::toPudorys);

    EXPECT_EQ(VolneCisloOkna({1, 2, 4}), 3);
    EXPECT_EQ(VolneCisloOkna({3, 1, 2}), 4);
    EXPECT_EQ(VolneCisloOkna({}), 1);
    // The answer is the lowest unused number from 1 up, whatever the order. Duplicates count once:
    // 1, 1, 2 gives 3, although the list has three entries.
    EXPECT_EQ(VolneCisloOkna({1, 1, 2}), 3);
}
