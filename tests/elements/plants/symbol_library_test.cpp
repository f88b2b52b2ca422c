// The symbol library file "Znacky.dat": a library written and read back is
// byte-identical and keeps order, ids, names and parameters; the header is
// "ZNW" 0x1A 628 0; records of older version codes read at their gates
// (element lists up to 6178 with 4 extra bytes and no hatching fields, no
// line colour before 6253, no branching probability before 5211, 8-bit names
// before 4900); DOS, foreign, cut-off and hostile files are reported and
// leave an empty, unchanged library; the lookup and the next free id; the
// lookup follows every change of the list and answers a large library fast;
// copies between symbols of one kind only.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/stream.h"
#include "elements/plants/fractal_symbol.h"
#include "elements/plants/picture_symbol.h"
#include "elements/plants/symbol_library.h"
#include "elements/plants/vector_symbol.h"
#include "support/byte_builder.h"
#include "support/cpu_time.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"

namespace {

const QString kPoskozeno =
    QStringLiteral("Soubor s uživatelskými značkami dřevin (%1) je zřejmě poškozen. Značky se nepodařilo načíst.");

/// One symbol of each kind with every field away from its default.
void NaplnKnihovnu(tZnacky& z) {
    auto v = std::make_unique<tNormalniZnacka>();
    v->id = 1;
    v->VhodnaPro = 5;
    v->KotovatDovnitr = true;
    v->Popis = QStringLiteral("Lípa – kreslená");
    v->Hranice = {-1, -2, 3, 4};
    auto k = std::make_unique<tElementKruznice>();
    k->Data = {0.1, -0.2, 0.9};
    k->Srafovat = 1;
    k->SrafovaniBarva = 0xFF00FF00u;
    k->CaraBarva = 0xFF112233u;
    v->Elementy.push_back(std::move(k));
    auto c = std::make_unique<tElementCara>();
    c->Body = {{0, 0}, {1, 0}, {0, 1}, {0, 0}};
    v->Elementy.push_back(std::move(c));
    auto kr = std::make_unique<tElementKrivka>();
    kr->Body = {{-1, 0}, {0, 1}, {1, 0}};
    kr->CaraBarva = 0xFF0000FFu;
    v->Elementy.push_back(std::move(kr));
    z.push_back(std::move(v));

    auto f = std::make_unique<tFraktalniZnacka>();
    f->id = 5;
    f->ZobrazitStred = true;
    f->Popis = QStringLiteral("Borovice");
    f->Plochost = 90;
    f->Rozvetveni = 70;
    f->Nahoda = 12;
    f->VlastniKoef = 1.25;
    f->Otaceni = false;
    z.push_back(std::move(f));

    auto o = std::make_unique<tObrazkovaZnacka>();
    o->id = 2;
    o->Popis = QStringLiteral("Sken");
    o->SetSouborSObrazkem(QStringLiteral("ABC.png"));
    o->SetStredX(0.4);
    o->SetStredY(0.6);
    o->SetPolomer(0.3);
    o->SetPovolitOtaceni(false);
    z.push_back(std::move(o));
}

QByteArray Bajty(const tZnacky& z) {
    tMemoryStream s;
    z.Put(s);
    return s.Data();
}

/// The common part of a symbol record.
tByteBuilder& Spolecne(tByteBuilder& b, tTypZnacky typ, int16_t id, const QString& popis) {
    return b.U8(uint8_t(typ)).U8(uint8_t(typ)).I16(id).U16(31).U8(0).U8(1).Str(popis).I32(0).I32(0).I32(0).I32(0);
}

QByteArray Hlavicka(uint16_t verze, uint16_t podverze, const char* podpis = "ZNW") {
    return tByteBuilder().Bytes(QByteArray(podpis, 3)).U8(0x1A).U16(verze).U16(podverze).U16(0);
}

class SymbolLibrary : public testing::Test {
protected:
    QTemporaryDir fDir;
    QString Soubor() const { return fDir.filePath("Znacky.dat"); }
};

}  // namespace

TEST_F(SymbolLibrary, SavedLibraryLoadsByteIdenticalWithTheSameSymbols) {
    tZnacky z;
    NaplnKnihovnu(z);
    z.fZmenen = true;
    z.Zapis(Soubor());
    EXPECT_FALSE(z.fZmenen);
    const QByteArray soubor = ReadFileBytes(Soubor());
    EXPECT_EQ(soubor.left(10).toHex(), "5a4e571a740200000000");

    tZnacky n;
    n.fZmenen = true;
    n.Nacti(Soubor());
    EXPECT_FALSE(n.fZmenen);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0]->TypZnacky(), tTypZnacky::zn_Normalni);
    EXPECT_EQ(n[1]->TypZnacky(), tTypZnacky::zn_Fraktalni);
    EXPECT_EQ(n[2]->TypZnacky(), tTypZnacky::zn_Obrazkova);
    EXPECT_EQ(n[0]->Popis, QStringLiteral("Lípa – kreslená"));
    EXPECT_EQ(n[1]->id, 5);
    auto* v = static_cast<tNormalniZnacka*>(n[0].get());
    ASSERT_EQ(v->Elementy.size(), 3u);
    EXPECT_EQ(static_cast<tElementKruznice*>(v->Elementy[0].get())->Data.r, 0.9);
    EXPECT_EQ(static_cast<tFraktalniZnacka*>(n[1].get())->VlastniKoef, 1.25);  // stored, not recomputed
    EXPECT_EQ(static_cast<tObrazkovaZnacka*>(n[2].get())->SouborSObrazkem(), "ABC.png");

    const QString druhy = fDir.filePath("Znacky2.dat");
    n.Zapis(druhy);
    EXPECT_EQ(ReadFileBytes(druhy).toHex(), soubor.toHex());
}

TEST_F(SymbolLibrary, EmptyLibraryIsTheHeaderAndAZeroCount) {
    tZnacky z;
    z.Zapis(Soubor());
    EXPECT_EQ(ReadFileBytes(Soubor()).toHex(), "5a4e571a74020000000000000000");
}

TEST_F(SymbolLibrary, SavingKeepsThePreviousFileAsBackup) {
    tZnacky z;
    z.Zapis(Soubor());
    NaplnKnihovnu(z);
    z.Zapis(Soubor());
    EXPECT_EQ(ReadFileBytes(fDir.filePath("Znacky.bak")).size(), 14);
}

TEST_F(SymbolLibrary, FailedSaveThrowsAndKeepsTheChangedFlag) {
    tZnacky z;
    z.fZmenen = true;
    EXPECT_THROW(z.Zapis(fDir.filePath("chybi/Znacky.dat")), tQuvError);
    EXPECT_TRUE(z.fZmenen);
}

TEST_F(SymbolLibrary, KindBytesWithoutASymbolCreateNothing) {
    // an empty entry, then unknown kinds 4 and 255, then a fractal symbol
    tByteBuilder b;
    b.I32(4).U8(0).U8(4).U8(255);
    Spolecne(b, tTypZnacky::zn_Fraktalni, 3, "F");
    for (int16_t v : {80, 70, 24, 4, 7, 50, 100, 90, 34}) b.I16(v);
    b.F64(1.5).U8(1);
    tMemoryStream s(b);
    tZnacky z;
    z.Get(s, 6280);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0]->id, 3);
    EXPECT_EQ(s.BytesLeft(), 0);
}

TEST_F(SymbolLibrary, ElementListsAtTheirVersionGates) {
    // one circle, then one polyline of two points, in the layout of each gate
    struct tPripad {
        uint16_t verze;
        bool stary, srafy, barva;
    } pripady[] = {{6178, true, false, false}, {6179, false, true, false}, {6252, false, true, false},
                   {6253, false, true, true}};
    for (const tPripad& p : pripady) {
        tByteBuilder b;
        b.I32(1);
        Spolecne(b, tTypZnacky::zn_Normalni, 1, "V");
        if (p.stary) b.I32(77);
        b.I32(2);
        auto Element = [&](tTypElementu typ) {
            b.U8(uint8_t(typ));
            if (p.stary) b.I32(99);
            b.U8(uint8_t(typ));
            if (p.srafy) b.U8(1).U32(0xFF00FF00u);
            if (p.barva) b.U32(0xFF0000FFu);
        };
        Element(tTypElementu::ElemKruznice);
        b.F64(0.5).F64(0.25).F64(0.75);
        Element(tTypElementu::ElemCara);
        b.I32(2).F64(0).F64(0).F64(1).F64(1);
        tMemoryStream s(b);
        tZnacky z;
        z.Get(s, p.verze);
        EXPECT_EQ(s.BytesLeft(), 0) << p.verze;
        ASSERT_EQ(z.size(), 1u);
        const auto& el = static_cast<tNormalniZnacka*>(z[0].get())->Elementy;
        ASSERT_EQ(el.size(), 2u) << p.verze;
        EXPECT_EQ(el[0]->Srafovat, p.srafy ? 1 : 0) << p.verze;
        EXPECT_EQ(el[0]->SrafovaniBarva, p.srafy ? 0xFF00FF00u : 0u) << p.verze;
        EXPECT_EQ(el[0]->CaraBarva, p.barva ? 0xFF0000FFu : 0u) << p.verze;
        EXPECT_EQ(static_cast<tElementKruznice*>(el[0].get())->Data.r, 0.75);
        EXPECT_EQ(static_cast<tElementCara*>(el[1].get())->PocetBodu(), 2);
    }
}

TEST_F(SymbolLibrary, OldFractalSymbolForksEveryBranch) {
    tByteBuilder b;
    b.I32(1);
    Spolecne(b, tTypZnacky::zn_Fraktalni, 1, "F");
    for (int16_t v : {80, 70, 24, 4, 7, 50, 100, 34}) b.I16(v);  // no Rozvetveni
    b.F64(2).U8(0);
    tMemoryStream s(b);
    tZnacky z;
    z.Get(s, 5210);
    ASSERT_EQ(z.size(), 1u);
    auto* f = static_cast<tFraktalniZnacka*>(z[0].get());
    EXPECT_EQ(f->Rozvetveni, 100);
    EXPECT_EQ(f->Nahoda, 34);
    EXPECT_EQ(f->VlastniKoef, 2);
    EXPECT_FALSE(f->Otaceni);
    EXPECT_EQ(s.BytesLeft(), 0);
}

TEST_F(SymbolLibrary, OldFileReadsEightBitNames) {
    // version 489 sub-version 9: code 4899, names in Windows-1250
    QByteArray data = Hlavicka(489, 9);
    tByteBuilder b;
    b.I32(1).U8(3).U8(3).I16(7).U16(31).U8(0).U8(0).I32(4).Bytes("L\xEDpa").I32(0).I32(0).I32(0).I32(0);
    b.I32(5).Bytes("a.png").F64(0.5).F64(0.5).F64(0.5).U8(1);
    data += b.Data();
    ASSERT_TRUE(WriteFileBytes(Soubor(), data));
    tZnacky z;
    z.Nacti(Soubor());
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0]->Popis, QStringLiteral("Lípa"));
    EXPECT_EQ(static_cast<tObrazkovaZnacka*>(z[0].get())->SouborSObrazkem(), "a.png");
}

TEST_F(SymbolLibrary, BadFilesAreReportedAndLeaveAnEmptyLibrary) {
    tZnacky vzor;
    NaplnKnihovnu(vzor);
    const QByteArray dobry = Hlavicka(628, 0) + Bajty(vzor);
    struct tPripad {
        QByteArray data;
        QString zprava;
    } pripady[] = {
        {Hlavicka(628, 0, "ZNA") + QByteArray(4, 0), "Soubor s uživatelskými značkami z DOSu nelze importovat."},
        {Hlavicka(628, 0, "SSr") + QByteArray(4, 0), kPoskozeno.arg(Soubor())},
        {QByteArray("ZNW"), kPoskozeno.arg(Soubor())},
        {Hlavicka(628, 0) + tByteBuilder().I32(0x7FFFFFFF).U8(1).Data(), kPoskozeno.arg(Soubor())},
        // a polyline claiming a billion points
        {Hlavicka(628, 0) + tByteBuilder().I32(1).U8(1).U8(1).I16(1).U16(31).U8(0).U8(0).I32(0)
                                .I32(0).I32(0).I32(0).I32(0).I32(1).U8(2).U8(2).U8(0).U32(0).U32(0)
                                .I32(1000000000).Data(),
         kPoskozeno.arg(Soubor())},
    };
    for (const tPripad& p : pripady) {
        ASSERT_TRUE(WriteFileBytes(Soubor(), p.data));
        FakeUser().Reset();
        tZnacky z;
        NaplnKnihovnu(z);
        z.Nacti(Soubor());
        EXPECT_TRUE(z.empty());
        EXPECT_FALSE(z.fZmenen);
        EXPECT_EQ(FakeUser().fWarnings, QStringList{p.zprava});
    }
    // every cut of a good file is refused the same way
    for (int cut = 10; cut < dobry.size(); cut += 3) {
        ASSERT_TRUE(WriteFileBytes(Soubor(), dobry.left(cut)));
        FakeUser().Reset();
        tZnacky z;
        z.Nacti(Soubor());
        EXPECT_TRUE(z.empty()) << cut;
        EXPECT_EQ(FakeUser().fWarnings.size(), 1) << cut;
    }
}

TEST_F(SymbolLibrary, MissingFileIsAnEmptyLibraryWithoutMessage) {
    tZnacky z;
    NaplnKnihovnu(z);
    z.Nacti(Soubor());
    EXPECT_TRUE(z.empty());
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST_F(SymbolLibrary, UnreadableFileShowsTheSystemMessage) {
    ASSERT_TRUE(QDir().mkpath(Soubor()));  // a folder under the file's name
    tZnacky z;
    z.Nacti(Soubor());
    EXPECT_TRUE(z.empty());
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(Soubor())) << FakeUser().fWarnings[0].toStdString();
}

TEST(SymbolIds, NewIdsAndLookUp) {
    tZnacky z;
    EXPECT_EQ(z.DejNoveID(), 1);
    for (int16_t id : {1, 2, 5}) {
        z.push_back(std::make_unique<tFraktalniZnacka>());
        z.back()->id = id;
    }
    EXPECT_EQ(z.DejNoveID(), 6);
    z.push_back(std::make_unique<tFraktalniZnacka>());
    z.back()->id = 6;
    z.pop_back();
    EXPECT_EQ(z.DejNoveID(), 6);
    EXPECT_EQ(z.NajdiZnacku(0), nullptr);
    EXPECT_EQ(z.NajdiZnacku(5), z[2].get());
    z.fZmenen = false;
    z.Vymaz();
    EXPECT_TRUE(z.empty());
    EXPECT_TRUE(z.fZmenen);
    z.push_back(std::make_unique<tFraktalniZnacka>());
    z.back()->id = -3;
    EXPECT_EQ(z.DejNoveID(), 1);
}

// Every plant drawn searched the library from its start for its symbol, and
// for the standard one of its kind when its own was gone: with 20,000
// symbols, 10,000 plants took 0.56 s of each redraw. The ids are indexed.
TEST(SymbolIds, ALargeLibraryAnswersFastAndFollowsItsChanges) {
    tZnacky z;
    for (int i = 0; i < 20000; ++i) {
        z.push_back(std::make_unique<tFraktalniZnacka>());
        z.back()->id = int16_t(i + 1);
    }
    const tCasProcesoru cas;
    int nalezeno = 0;
    for (int rostlina = 0; rostlina < 20000; ++rostlina) {
        nalezeno += z.NajdiZnacku(int16_t(20000 - rostlina % 100)) != nullptr;
        nalezeno += z.NajdiZnacku(int16_t(20001 + rostlina % 100)) != nullptr;  // removed long ago
    }
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_EQ(nalezeno, 20000);

    // and it follows every change of the list
    z.clear();
    for (int16_t id : {4, 7, 4}) {
        z.push_back(std::make_unique<tFraktalniZnacka>());
        z.back()->id = id;
    }
    EXPECT_EQ(z.NajdiZnacku(4), z[0].get());  // the first of two
    EXPECT_EQ(z.NajdiZnacku(9), nullptr);
    z.push_back(std::make_unique<tFraktalniZnacka>());  // longer
    z.back()->id = 9;
    EXPECT_EQ(z.NajdiZnacku(9), z[3].get());
    z.erase(z.begin());  // shorter: the second 4 is the first now
    EXPECT_EQ(z.NajdiZnacku(4), z[1].get());
    auto jina = std::make_unique<tFraktalniZnacka>();  // another symbol in a found one's place
    jina->id = 11;
    z[0] = std::move(jina);
    EXPECT_EQ(z.NajdiZnacku(7), nullptr);
    EXPECT_EQ(z.NajdiZnacku(11), z[0].get());
    z[2]->id = 12;  // an id given in place
    z.IdZmeneno();
    EXPECT_EQ(z.NajdiZnacku(12), z[2].get());
    EXPECT_EQ(z.NajdiZnacku(9), nullptr);
    // a library of as many symbols read in its place
    tZnacky jiny;
    for (int16_t id : {21, 22, 23}) {
        jiny.push_back(std::make_unique<tFraktalniZnacka>());
        jiny.back()->id = id;
    }
    tMemoryStream s;
    jiny.Put(s);
    s.SetPosition(0);
    z.Get(s, 6280);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z.NajdiZnacku(11), nullptr);
    EXPECT_EQ(z.NajdiZnacku(22), z[1].get());
    z.PridejNovou(std::make_unique<tFraktalniZnacka>());
    EXPECT_EQ(z.NajdiZnacku(z.back()->id), z.back().get());
    z.Vymaz();
    EXPECT_EQ(z.NajdiZnacku(4), nullptr);
}

TEST(SymbolCopy, CopiesEverythingBetweenSymbolsOfOneKindOnly) {
    tZnacky z;
    NaplnKnihovnu(z);
    tNormalniZnacka v;
    v.CopyFrom(*z[0]);
    EXPECT_EQ(v.id, 1);
    EXPECT_EQ(v.Popis, z[0]->Popis);
    EXPECT_EQ(v.Elementy.size(), 3u);
    tFraktalniZnacka f;
    const QByteArray pred = [&] {
        tMemoryStream s;
        f.Put(s);
        return s.Data();
    }();
    f.CopyFrom(v);
    tMemoryStream s;
    f.Put(s);
    EXPECT_EQ(s.Data(), pred);
    v.CopyFrom(*z[1]);
    EXPECT_EQ(v.id, 1);
}
