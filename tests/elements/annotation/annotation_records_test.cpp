// Records of the annotation and drafting elements: every kind saves and
// reopens byte-identical through the element list (type code, parent part,
// own fields in file order); every cut-off record fails with a stream error;
// hand-made records of older files are read at each version gate into the
// documented defaults and conversions (palette colours, wrap-mode byte,
// arrow and background flags, 8-bit strings); stored counts never outgrow
// the bytes left; sizes that are not numbers read as the defaults.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "core/file_version.h"
#include "core/stream.h"
#include "document/element_list.h"
#include "document/import_info.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/drawn_arc.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/drawn_curve.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/north_arrow.h"
#include "elements/annotation/scale_bar.h"
#include "elements/annotation/slope_hatching.h"
#include "support/record_round_trip.h"
#include "support/test_elements.h"
#include "tests/elements/annotation/annotation_test_support.h"

namespace {

/// One element of every kind, each with fields away from their defaults.
void NaplnSeznam(tPrvky& l) {
    // The order of the Add calls is fixed by the round-trip test: it casts entry 0 to tVolnyText
    // and entry 3 to tKotaVykresu, and expects 9 entries. A new kind belongs at the end, with that
    // count raised.
    auto* t = new tVolnyText;
    t->Text = QStringLiteral("Záhon\r\nrůží");
    t->ZarovnaniX = 2;
    t->ZarovnaniY = 1;
    t->Vynaseci = true;
    t->ZnackaNaKonciCary = tSipkaKoty::skTeckaPlna;
    t->PozadiBarvaBgra = 0x80FFEEDDu;
    t->Radkovani = 150;
    // A negative offset shows that the signed 16-bit field keeps its sign through saving and
    // reading.
    t->OdsazeniRameckuProcent = -3;
    l.Add(t, true);
    auto* s = new tSeverka;
    s->Typ = 4;
    s->OznaceniSeveru = QStringLiteral("N");
    s->ZobrazitOznaceniSeveru = true;
    s->RozvrzeniTiskuPrizpusobitSmer = false;
    l.Add(s, true);
    auto* m = new tMeritko;
    m->Sirka = 25;
    m->Umisteni = 1;
    m->PouzitMeritko = 500;
    m->DvojitaCara = false;
    l.Add(m, true);
    auto* k = new tKotaVykresu;
    k->Druh = 6;
    k->BodyKoty[3] = {5, 6};
    k->PredponaTextu = QStringLiteral("±");
    k->Jednotka = 3;
    k->UvadetJednotku = true;
    k->ZarovnaniHorizontalni = 3;
    k->ZarovnaniVertikalni = 1;
    k->Sipka2 = tSipkaKoty(200);  // an unknown stored mark survives
    l.Add(k, true);
    auto* u = new tKresleniUsecka;
    u->ZnackaNaKonciCary1 = tSipkaKoty::skCarkaSilna;
    u->KonecVyska = 3;
    u->ZobrazitVe3D = true;
    l.Add(u, true);
    auto* c = new tKresleniKruznice;
    c->Polomer = 4;
    c->Srafovani.NastavPlnouBarvu(0xFF00FF00u, 0.5f);
    l.Add(c, true);
    auto* kr = new tKresleniKrivka;
    kr->Uzavrit = true;
    kr->ZnackaNaKonciCary2 = tSipkaKoty::skKosyCtverecPrazdny;
    kr->Srafovani.NastavPlneSrafovani();
    l.Add(kr, true);
    auto* o = new tKresleniKruhovyOblouk;
    // The start angle is larger than the end angle on purpose: an arc running from 300 over zero
    // to 20 has to come back with the two values neither swapped nor normalised.
    o->PocatecniUhelDeg = 300;
    o->KoncovyUhelDeg = 20;
    // Zero is also what the palette byte 255 of old records turns into, so here the "no colour"
    // value goes through the current four-byte form.
    o->Barva3DBgra = 0;
    l.Add(o, true);
    auto* sv = new tSrafovaniSvahu;
    sv->RozestupDlouhychSraf = 0.75;
    sv->ZobrazitDolniKrivku = false;
    l.Add(sv, true);
}

/// A new T read from a hand-made record of a file with the version code.
template <class T>
std::unique_ptr<T> Cti(uint16_t code, const QByteArray& zaznam) {
    // The caller must build zaznam for the same code that is passed here. With different codes the
    // fields present and the gates applied by Get would disagree, and later fields would be read
    // from the wrong bytes.
    auto o = std::make_unique<T>();
    // The first callback lays down the raw bytes and the second lets the element read them. The
    // version code reaches Get only by way of the stream, as Get has no parameter for it.
    ReadAtCode(code, [&](tStream& s) { s.WriteBytes(zaznam); }, [&](tStream& s) { o->Get(s); });
    return o;
}

// T is deduced from the argument, so a call needs just the element. The object is passed by
// reference and keeps the field values its test has set.
template <class T>
void Rezy(T& o) {
    // Nine kinds go through this helper in one test, so a failure has to carry the kind's own name
    // to be traced to its call.
    SCOPED_TRACE(o.WhoAmI(nullptr, nullptr));
    ExpectRoundTripAndCuts<T>(o);
}

}  // namespace

// The list is saved, read into a second list and saved again, and the two saves are compared.
// Equal bytes alone would not reveal a field that Put leaves out of both, which is why two values
// are also checked directly at the end.
TEST(AnnotationRecords, EveryKindReopensByteIdenticalThroughTheElementList) {
    tAnnotationTypes typy;
    tVlastnenePrvky a;
    NaplnSeznam(a);
    for (int i = 0; i < a.Count(); ++i) a[i]->SetIdPrvku(i + 1);
    tMemoryStream s;
    a.Put(s, true);
    const QByteArray bytes = s.Data();
    // Writing leaves the position behind the last byte, so without going back to the start Get
    // would find nothing to read.
    s.SetPosition(0);
    tVlastnenePrvky b;
    b.Get(s);
    EXPECT_EQ(s.BytesLeft(), 0);
    // A fatal check, because the loop and the casts below index both lists by this count; going on
    // with a shorter list would reach past its end.
    ASSERT_EQ(b.Count(), 9);
    for (int i = 0; i < b.Count(); ++i) EXPECT_EQ(b[i]->WhoAmI(nullptr, nullptr), a[i]->WhoAmI(nullptr, nullptr));
    tMemoryStream s2;
    b.Put(s2, true);
    // Compared as hex so that a mismatch prints readable text instead of raw binary.
    EXPECT_EQ(s2.Data().toHex(), bytes.toHex());
    EXPECT_EQ(static_cast<tVolnyText*>(b[0])->Text, QStringLiteral("Záhon\r\nrůží"));
    // The value 200 has no named mark, so it is compared as a number. It shows that reading
    // neither clamps an unknown mark nor replaces it with a known one.
    EXPECT_EQ(uint8_t(static_cast<tKotaVykresu*>(b[3])->Sipka2), 200);
}

TEST(AnnotationRecords, EveryCutOffRecordFails) {
    // The text gets two characters so that some cuts fall inside the string's characters and not
    // just in its length. The other kinds are tried as they are constructed.
    tVolnyText t;
    t.Text = QStringLiteral("ab");
    Rezy(t);
    tSeverka s;
    Rezy(s);
    tMeritko m;
    Rezy(m);
    tKotaVykresu k;
    Rezy(k);
    tKresleniUsecka u;
    Rezy(u);
    tKresleniKruznice c;
    Rezy(c);
    tKresleniKrivka kr;
    Rezy(kr);
    tKresleniKruhovyOblouk o;
    Rezy(o);
    tSrafovaniSvahu sv;
    Rezy(sv);
}

TEST(AnnotationRecords, AStringLengthBeyondTheRecordIsRefusedBeforeAllocating) {
    // The record stops right after the length. 0x7FFFFFF0 is still positive as a signed 32-bit
    // number, so a test for negative lengths would let it pass; it has to be compared with the
    // bytes left, which are none.
    tByteBuilder b = PlanElementHead(6280);
    b.F64(20).F64(5).I32(0x7FFFFFF0);  // the text claims 2^31 characters
    tMemoryStream s(b.Data());
    tVolnyText t;
    EXPECT_THROW(t.Get(s), tStreamError);
}

TEST(AnnotationRecords, DrawnLineGates) {
    // 6220: no marks; the 3D colour as a palette byte below 5077
    auto line = [](uint16_t code, bool marks, bool bgra) {
        // The fields are chosen by the flags and not worked out from the code, so each call must
        // pass the pair that fits its version: no marks at 6220, marks at 6221, and neither marks
        // nor a four-byte colour at 5076.
        tByteBuilder b = PlanElementHead(code);
        b.F64(-1).F64(0).F64(0.5).F64(1).F64(0).F64(1.5);
        if (marks) b.U8(1).U8(9).F64(0.25);
        b.U8(1);
        if (bgra)
            b.U32(0xFF112233u);
        else
            b.U8(255);  // palette "no colour"
        return QByteArray(b);
    };
    // Nothing in this record gives a mark size, so the 0.5 expected below is the element's
    // default. At 6221 the stored 0.25 replaces it.
    auto u = Cti<tKresleniUsecka>(6220, line(6220, false, true));
    EXPECT_EQ(u->ZnackaNaKonciCary1, tSipkaKoty::skNic);
    EXPECT_EQ(u->ZnackaNaKonciVelikost, 0.5);
    EXPECT_EQ(u->KonecVyska, 1.5);
    EXPECT_EQ(u->Barva3DBgra, 0xFF112233u);
    u = Cti<tKresleniUsecka>(6221, line(6221, true, true));
    EXPECT_EQ(u->ZnackaNaKonciCary2, tSipkaKoty::skCarkaSilna);
    EXPECT_EQ(u->ZnackaNaKonciVelikost, 0.25);
    u = Cti<tKresleniUsecka>(5076, line(5076, false, false));
    EXPECT_EQ(u->Barva3DBgra, 0u);
    EXPECT_TRUE(u->ZobrazitVe3D);
}

TEST(AnnotationRecords, ArcAndCircleGates) {
    // The last byte is the palette form of the colour. 5076 is the last code that uses it; a
    // four-byte colour here would leave three bytes unread.
    auto o = Cti<tKresleniKruhovyOblouk>(5076, PlanElementHead(5076).F64(2).F64(10).F64(20).U8(0).U8(254));
    EXPECT_EQ(o->Polomer, 2);
    EXPECT_EQ(o->KoncovyUhelDeg, 20);
    EXPECT_EQ(o->Barva3DBgra, 1u);  // palette "by layer"
    // circles: the hatching from 6081 on, with the hatching's own gates
    auto c = Cti<tKresleniKruznice>(6080, PlanElementHead(6080).F64(3).U8(0).U32(0xFF000000u));
    // The record ends with the colour, so type 0 shows that no hatching was looked for. One code
    // later, at 6081, the hatching follows directly behind the same fields.
    EXPECT_EQ(c->Polomer, 3);
    EXPECT_EQ(c->Srafovani.Typ, 0);
    c = Cti<tKresleniKruznice>(6081, PlanElementHead(6081).F64(3).U8(0).U32(0xFF000000u)
                         .U8(4).F64(30).F64(2).U8(1).U32(0xFF0000FFu).U8(2).Str(QStringLiteral("x")).F32(0.5f));
    // At 6081 the hatching ends with its opacity, since the backing fields come only above 6172.
    // The 0.5 is exact in a float, so plain equality is enough.
    EXPECT_EQ(c->Srafovani.Typ, 4);
    EXPECT_EQ(c->Srafovani.NazevSrafy, QStringLiteral("x"));
    EXPECT_EQ(c->Srafovani.Kryti, 0.5f);
}

TEST(AnnotationRecords, DrawnCurveGates) {
    auto krivka = [](uint16_t code, bool marks, bool bgra, bool hatching) {
        tByteBuilder b = PlanElementHead(code);
        PolylineLines(b, {{0xF00B, {{0, 0, 0}, {1, 0, 1}, {1, 1, 0}}}});
        b.U8(1);
        // Curves gain their end marks at 6222, one code later than drawn lines, which have them
        // from 6221. The two gates must not be merged.
        if (marks) b.U8(5).U8(6).F64(0.2);
        b.U8(0);
        if (bgra)
            b.U32(0xFF445566u);
        else
            b.U8(253);  // palette "by element kind"
        // The hatching is nested in the curve's record but follows the file's version code too, so
        // its own length changes with the code.
        if (hatching) b.U8(4).F64(0).F64(1).U8(0).U32(0).U8(1).Str(QString()).F32(1);
        // Ten more bytes: two single bytes, a four-byte colour and a four-byte float. Both hatched
        // cases here, 6221 and 6222, are above 6172 and carry them.
        if (hatching && code > 6172) b.U8(0).U8(0).U32(0).F32(1);  // the hatching's backing
        return QByteArray(b);
    };
    auto k = Cti<tKresleniKrivka>(6221, krivka(6221, false, true, true));
    EXPECT_TRUE(k->Uzavrit);
    EXPECT_EQ(k->DejPocetBodu(0), 3);
    EXPECT_EQ(k->ZnackaNaKonciCary1, tSipkaKoty::skNic);
    EXPECT_EQ(k->Srafovani.Typ, 4);
    k = Cti<tKresleniKrivka>(6222, krivka(6222, true, true, true));
    EXPECT_EQ(k->ZnackaNaKonciCary2, tSipkaKoty::skTeckaPrazdna);
    EXPECT_EQ(k->ZnackaNaKonciVelikost, 0.2);
    k = Cti<tKresleniKrivka>(6070, krivka(6070, false, true, false));
    EXPECT_EQ(k->Srafovani.Typ, 0);
    k = Cti<tKresleniKrivka>(5076, krivka(5076, false, false, false));
    // Palette byte 253 becomes 2, in line with 254 becoming 1 for the arc and 255 becoming 0 for
    // the line: the results are 255 minus the byte.
    EXPECT_EQ(k->Barva3DBgra, 2u);
}

TEST(AnnotationRecords, SlopeHatchingRecordHasNoGates) {
    // The code 4000 is far below the gates tried for the other drawn kinds, yet the record holds
    // the full set of fields, both polylines included.
    tByteBuilder b = PlanElementHead(4000);
    PolylineLines(b, {{0xF003, {{0, 0, 0}, {3, 0, 0}}}, {0xF003, {{0, -1, 0}, {3, -1, 0}}}});
    // Five doubles come first, then the two edge flags. The flags differ, 0 and 1, so reading them
    // in swapped order would fail the last two checks.
    b.F64(90).F64(5).F64(30).F64(0).F64(1.5).U8(0).U8(1);
    auto s = Cti<tSrafovaniSvahu>(4000, b);
    EXPECT_EQ(s->DlouheSrafyProcent, 90);
    EXPECT_EQ(s->KratkeSrafyMaxDelka, 0);
    EXPECT_EQ(s->RozestupDlouhychSraf, 1.5);
    EXPECT_FALSE(s->ZobrazitHorniKrivku);
    EXPECT_TRUE(s->ZobrazitDolniKrivku);
}

namespace {

/// A free-text record of a file with the version code, fields by their gates.
QByteArray VolnyTextZaznam(uint16_t code, uint8_t zalamovani, uint8_t sipka, uint8_t pozadi) {
    // Two arguments matter only for some codes: zalamovani is written below 6076 and pozadi from
    // 5235 to 6013. The byte sipka is written at each code.
    tByteBuilder b = PlanElementHead(code);
    b.F64(30).F64(6);
    StrAt(b, code, QStringLiteral("Růže"));
    StrAt(b, code, QStringLiteral("Courier"));
    b.F64(2);
    // From 6076 wrapping and clipping are two separate bytes. Before that one mode byte holds
    // both, followed by a byte that must be skipped; 0xEE makes it show if it is taken for a flag.
    // In the cases below mode 1 gives clipping, 2 gives wrapping, and 0 and 3 give neither.
    if (code >= 6076)
        b.U8(0).U8(1);
    else
        b.U8(zalamovani).U8(0xEE);
    b.U8(1).U8(0).U8(0).U8(1).U8(0);  // bold, struck out
    // Up to and including 260 one more byte stands here and has to be skipped. Missing it would
    // shift the rest of the record by one.
    if (code <= 260) b.U8(0xEE);
    b.U8(1);
    if (code >= 6075) b.U8(2);
    b.U8(1);
    if (code >= 5071) b.U8(1).I16(20);
    b.U8(1);
    b.U8(sipka);
    b.F64(-1).F64(1).F64(-3).F64(3);
    if (code >= 260) b.I32(130);
    if (code >= 3612) b.F64(0.7);
    // Three forms by age: a four-byte colour from 6014, a single flag from 5235 to 6013, and
    // nothing before. The flag 1 is expected as opaque white, 0xFFFFFFFF, and the flag 0 as colour
    // 0.
    if (code >= 6014)
        b.U32(0x11223344u);
    else if (code >= 5235)
        b.U8(pozadi);
    return b;
}

}  // namespace

TEST(AnnotationRecords, FreeTextGates) {
    struct tCase {
        uint16_t code;
        uint8_t zalamovani, sipka, pozadi;
        bool zalomit, oriznout;
        uint8_t zarovnaniY;
        bool tesne;
        int16_t odsazeni;
        tSipkaKoty znacka;
        int32_t radkovani;
        double velikostZnacky;
        TAlphaColor pozadiBarva;
    };
    using enum tSipkaKoty;
    // Neighbouring codes such as 6076 and 6075, 5071 and 5070 or 260 and 259 stand on the two
    // sides of a gate, so a gate moved by one fails a row. The row 5234 passes background 9, which
    // its record leaves out, so the colour stays 0.
    const tCase cases[] = {
        {6280, 0, 5, 0, false, true, 2, true, 20, skTeckaPlna, 130, 0.7, 0x11223344u},
        {6076, 0, 5, 0, false, true, 2, true, 20, skTeckaPlna, 130, 0.7, 0x11223344u},
        {6075, 2, 5, 0, true, false, 2, true, 20, skTeckaPlna, 130, 0.7, 0x11223344u},
        {6074, 1, 5, 0, false, true, 0, true, 20, skTeckaPlna, 130, 0.7, 0x11223344u},
        {6013, 3, 5, 1, false, false, 0, true, 20, skTeckaPlna, 130, 0.7, 0xFFFFFFFFu},
        {5235, 0, 5, 0, false, false, 0, true, 20, skTeckaPlna, 130, 0.7, 0u},
        {5234, 0, 5, 9, false, false, 0, true, 20, skTeckaPlna, 130, 0.7, 0u},
        {5233, 0, 1, 0, false, false, 0, true, 20, skSipkaStredniOtevrena, 130, 0.7, 0u},
        {5071, 0, 0, 0, false, false, 0, true, 20, skNic, 130, 0.7, 0u},
        {5070, 0, 0, 0, false, false, 0, false, 0, skNic, 130, 0.7, 0u},
        {3612, 0, 0, 0, false, false, 0, false, 0, skNic, 130, 0.7, 0u},
        {3611, 0, 0, 0, false, false, 0, false, 0, skNic, 130, 0.5, 0u},
        {261, 0, 0, 0, false, false, 0, false, 0, skNic, 130, 0.5, 0u},
        {260, 0, 0, 0, false, false, 0, false, 0, skNic, 130, 0.5, 0u},
        {259, 0, 0, 0, false, false, 0, false, 0, skNic, 110, 0.5, 0u},
    };
    for (const tCase& c : cases) {
        // The rows share one set of checks, so the version code is the only thing that tells which
        // row failed.
        SCOPED_TRACE(c.code);
        const QByteArray zaznam = VolnyTextZaznam(c.code, c.zalamovani, c.sipka, c.pozadi);
        auto t = Cti<tVolnyText>(c.code, zaznam);
        // The letter ů is not ASCII, so it comes back right only if the string form used at this
        // code is decoded properly.
        EXPECT_EQ(t->Text, QStringLiteral("Růže"));
        EXPECT_EQ(t->Pismo, QStringLiteral("Courier"));
        EXPECT_EQ(t->Velikost, 2);
        EXPECT_EQ(t->Zalomit, c.zalomit);
        EXPECT_EQ(t->Oriznout, c.oriznout);
        EXPECT_TRUE(t->Tucne);
        EXPECT_TRUE(t->Skrtnute);
        EXPECT_FALSE(t->VsechnaVelka);
        EXPECT_EQ(t->ZarovnaniX, 1);
        EXPECT_EQ(t->ZarovnaniY, c.zarovnaniY);
        EXPECT_TRUE(t->Ramecek);
        EXPECT_EQ(t->RamecekTesneKolemTextu, c.tesne);
        EXPECT_EQ(t->OdsazeniRameckuProcent, c.odsazeni);
        EXPECT_TRUE(t->Vynaseci);
        EXPECT_EQ(t->ZnackaNaKonciCary, c.znacka);
        // The third of the four stored doubles -1, 1, -3 and 3.
        EXPECT_EQ(t->SipkaX2, -3);
        EXPECT_EQ(t->Radkovani, c.radkovani);
        EXPECT_EQ(t->VelikostZnacky, c.velikostZnacky);
        EXPECT_EQ(t->PozadiBarvaBgra, c.pozadiBarva);
    }
}

TEST(AnnotationRecords, NorthArrowGates) {
    auto zaznam = [](uint16_t code) {
        tByteBuilder b = PlanElementHead(code);
        b.F64(4);
        if (code >= 5232) {
            b.I32(3);
            StrAt(b, code, QStringLiteral("Times"));
            StrAt(b, code, QStringLiteral("N"));
            b.U8(1);
        }
        // The stored 0 is the opposite of what older records read as, so false at 6147 can come
        // only from this byte.
        if (code >= 6147) b.U8(0);
        return QByteArray(b);
    };
    // At 5231 the record holds nothing but the diameter after the head, so the type, the label "S"
    // and the hidden label are values the element supplies itself.
    auto s = Cti<tSeverka>(5231, zaznam(5231));
    EXPECT_EQ(s->Prumer, 4);
    EXPECT_EQ(s->Typ, 0);
    EXPECT_EQ(s->OznaceniSeveru, QStringLiteral("S"));
    EXPECT_FALSE(s->ZobrazitOznaceniSeveru);
    EXPECT_TRUE(s->RozvrzeniTiskuPrizpusobitSmer);
    s = Cti<tSeverka>(6146, zaznam(6146));
    EXPECT_EQ(s->Typ, 3);
    EXPECT_EQ(s->Pismo, QStringLiteral("Times"));
    EXPECT_EQ(s->OznaceniSeveru, QStringLiteral("N"));
    EXPECT_TRUE(s->ZobrazitOznaceniSeveru);
    EXPECT_TRUE(s->RozvrzeniTiskuPrizpusobitSmer);
    s = Cti<tSeverka>(6147, zaznam(6147));
    EXPECT_FALSE(s->RozvrzeniTiskuPrizpusobitSmer);
}

TEST(AnnotationRecords, ScaleBarGates) {
    auto zaznam = [](uint16_t code) {
        tByteBuilder b = PlanElementHead(code);
        b.F64(12);
        StrAt(b, code, QStringLiteral("Mono"));
        b.F64(0.5).U8(1);
        if (code >= 5231) b.F64(2);
        // The two flags are stored with different values, 1 and 0, so taking one for the other
        // would be noticed.
        if (code >= 5233) b.U8(1).U8(0);
        if (code >= 6195) b.F64(250);
        return QByteArray(b);
    };
    struct tCase {
        uint16_t code;
        double dilek;
        bool dvojita, vybarvit;
        double meritko;
    };
    // What a record lacks reads as a division of 1, both flags off and scale 0. The codes step
    // over the gates at 5231, 5233 and 6195, and 5232 adds nothing to 5231.
    for (const tCase& c : {tCase{5230, 1, false, false, 0}, tCase{5231, 2, false, false, 0},
                           tCase{5232, 2, false, false, 0}, tCase{5233, 2, true, false, 0},
                           tCase{6194, 2, true, false, 0}, tCase{6195, 2, true, false, 250}}) {
        SCOPED_TRACE(c.code);
        auto m = Cti<tMeritko>(c.code, zaznam(c.code));
        EXPECT_EQ(m->Sirka, 12);
        EXPECT_EQ(m->Pismo, QStringLiteral("Mono"));
        EXPECT_EQ(m->VelikostPisma, 0.5);
        EXPECT_EQ(m->Umisteni, 1);
        EXPECT_EQ(m->NejmensiDilek, c.dilek);
        EXPECT_EQ(m->DvojitaCara, c.dvojita);
        EXPECT_EQ(m->VybarvitPrvnich10, c.vybarvit);
        EXPECT_EQ(m->PouzitMeritko, c.meritko);
    }
}

TEST(AnnotationRecords, SizesThatAreNotNumbersTakeTheirDefaults) {
    // A scale bar whose sizes are not numbers (or are beyond any plan) would
    // freeze every redraw; the slope hatching's spacing would reach the
    // division of its edge. They read as the defaults of a new element.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each value gets past a different simple check. NaN compares false with everything, so "below
    // the minimum or above the maximum" does not catch it, and -1e300 is finite, so asking only
    // for finite numbers lets it through.
    for (const double zle : {nan, std::numeric_limits<double>::infinity(), -1e300}) {
        SCOPED_TRACE(zle);
        tByteBuilder b = PlanElementHead(6280);
        b.F64(zle);
        StrAt(b, 6280, QStringLiteral("Mono"));
        b.F64(zle).U8(1).F64(zle).U8(1).U8(0).F64(zle);
        auto m = Cti<tMeritko>(6280, QByteArray(b));
        // The expected sizes come from a fresh element, so changing a default does not mean
        // changing this test.
        const tMeritko novy;
        EXPECT_EQ(m->Sirka, novy.Sirka);
        EXPECT_EQ(m->VelikostPisma, novy.VelikostPisma);
        EXPECT_EQ(m->NejmensiDilek, novy.NejmensiDilek);
        // Scale 0 is also what records below 6195 read as, so an unusable scale ends up the same
        // as one that was not stored.
        EXPECT_EQ(m->PouzitMeritko, 0);

        tSrafovaniSvahu vzor;
        // All five doubles are bad at once. Each has to be replaced on its own, and the record
        // must still be read through to its end.
        vzor.DlouheSrafyProcent = vzor.DlouheSrafyMaxDelka = vzor.KratkeSrafyProcent = zle;
        vzor.KratkeSrafyMaxDelka = vzor.RozestupDlouhychSraf = zle;
        tMemoryStream z;
        vzor.Put(z);
        tSrafovaniSvahu r;
        z.SetPosition(0);
        r.Get(z);
        const tSrafovaniSvahu nova;
        EXPECT_EQ(r.DlouheSrafyProcent, nova.DlouheSrafyProcent);
        EXPECT_EQ(r.DlouheSrafyMaxDelka, nova.DlouheSrafyMaxDelka);
        EXPECT_EQ(r.KratkeSrafyProcent, nova.KratkeSrafyProcent);
        EXPECT_EQ(r.KratkeSrafyMaxDelka, nova.KratkeSrafyMaxDelka);
        EXPECT_EQ(r.RozestupDlouhychSraf, nova.RozestupDlouhychSraf);
    }
}

TEST(AnnotationRecords, DimensionGates) {
    auto zaznam = [](uint16_t code) {
        tByteBuilder b = PlanElementHead(code);
        b.I16(1);
        // The eight doubles are four points as x, y pairs holding 0 to 7, so the second coordinate
        // of point 3 is 2 * 3 + 1 = 7, as checked below.
        for (int i = 0; i < 8; ++i) b.F64(i);
        b.F64(0.6);
        StrAt(b, code, QStringLiteral("F"));
        // The bytes 10 and 0 are the two end marks, and 10 is expected as skSipkaStredniPlna. The
        // last double, 0.15, is the text's offset.
        b.U8(10).U8(0).F64(0.4).U8(0).U8(1).U8(0).F64(0.3).F64(0.2).F64(0.15);
        StrAt(b, code, QStringLiteral("a"));
        StrAt(b, code, QStringLiteral("b"));
        b.I16(3).U8(1);
        if (code >= 3601) b.I16(4);
        if (code >= 4014) b.U8(1);
        if (code >= 6084) b.U8(3);
        if (code >= 6085) b.U8(1);
        return QByteArray(b);
    };
    struct tCase {
        uint16_t code;
        int16_t jednotka;
        bool uvadet;
        uint8_t h, v;
    };
    // A field missing from an older record reads as 0 or false. The pairs 3600 and 3601, 4013 and
    // 4014, and 6083 and 6084 show each field appearing, and 6085 adds the vertical alignment.
    for (const tCase& c : {tCase{3600, 0, false, 0, 0}, tCase{3601, 4, false, 0, 0}, tCase{4013, 4, false, 0, 0},
                           tCase{4014, 4, true, 0, 0}, tCase{6083, 4, true, 0, 0}, tCase{6084, 4, true, 3, 0},
                           tCase{6085, 4, true, 3, 1}}) {
        SCOPED_TRACE(c.code);
        auto k = Cti<tKotaVykresu>(c.code, zaznam(c.code));
        EXPECT_EQ(k->Druh, 1);
        EXPECT_EQ(k->BodyKoty[3].yy, 7);
        EXPECT_EQ(k->Sipka1, tSipkaKoty::skSipkaStredniPlna);
        EXPECT_FALSE(k->VynaseciCara1);
        EXPECT_TRUE(k->VynaseciCara2);
        EXPECT_EQ(k->OdsazeniTextu, 0.15);
        EXPECT_EQ(k->PriponaTextu, QStringLiteral("b"));
        EXPECT_EQ(k->PocetDesetinnychMist, 3);
        EXPECT_TRUE(k->PonechatKoncoveNuly);
        EXPECT_EQ(k->Jednotka, c.jednotka);
        EXPECT_EQ(k->UvadetJednotku, c.uvadet);
        EXPECT_EQ(k->ZarovnaniHorizontalni, c.h);
        EXPECT_EQ(k->ZarovnaniVertikalni, c.v);
    }
}

TEST(AnnotationRecords, OldestFormatTextNorthArrowAndScaleBar) {
    tImportInfo ii;
    ii.mul = 100;  // an old unit is a hundredth of a metre
    ii.HlavniMer = 100;
    ii.OpeningVer = 200;
    // Coordinates are stored in hundredths with the y axis reversed: 100 and -200 become 1 and 2.
    // The lambda returns a new builder each time, so the cases don't add to each other's bytes.
    auto hlava = [] { return tByteBuilder().U16(5).U8(0).U16(0).I16(100).I16(-200); };  // at (1, 2)
    {
        tByteBuilder b = hlava();
        // The closing 300 and -400 are the leader's point, which is (3, 4) in the plan.
        b.I16(0).I16(0).I16(0).U8(0).I16(100).U8(1).U8(3).U32(0).U8(5).U8(0).I16(300).I16(-400);
        b.I16(0).U8(2).Bytes("Ab");  // the second pass: the text
        tMemoryStream s(b.Data());
        tVolnyText t;
        t.ImportZeStareVerze_Get(s, ii);
        // The second pass goes on in the same stream where the first stopped, so the two calls
        // can't be swapped. It reads the text as a length byte, 2, and that many 8-bit characters.
        t.ImportZeStareVerze_Get2(s, ii);
        EXPECT_EQ(s.BytesLeft(), 0);
        EXPECT_EQ(t.Velikost, 1);
        EXPECT_EQ(t.MaxSirka, 10);
        EXPECT_EQ(t.MaxVyska, 1);
        EXPECT_TRUE(t.Kurziva);
        EXPECT_TRUE(t.Tucne);
        EXPECT_TRUE(t.Vynaseci);
        EXPECT_FALSE(t.Podtrzene);
        EXPECT_EQ(t.ZnackaNaKonciCary, tSipkaKoty::skSipkaStredniOtevrena);
        // the insertion point moves one size up; the leader keeps its place in the plan
        EXPECT_EQ(t.X, 1);
        // The stored y is 2 and the text size 1, so the point moves to 3. Leader offsets are
        // relative to it: (3, 4) less (1, 3) gives 2 and 1, and SipkaY1 = -1 leads back to the
        // stored height 2.
        EXPECT_EQ(t.Y, 3);
        EXPECT_EQ(t.SipkaX2, 2);
        EXPECT_EQ(t.SipkaY2, 1);
        EXPECT_EQ(t.SipkaY1, -1);
        EXPECT_FALSE(t.RamecekTesneKolemTextu);
        EXPECT_EQ(t.OdsazeniRameckuProcent, 0);
        EXPECT_EQ(t.Text, QStringLiteral("Ab"));
    }
    {
        tMemoryStream s(hlava().I16(0).I16(250).I16(0).Data());
        tSeverka n;
        n.ImportZeStareVerze_Get(s, ii);
        // 250 hundredths make 2.5, and the single pass uses up the whole record; there is no
        // second one as for the text.
        EXPECT_EQ(n.Prumer, 2.5);
        EXPECT_EQ(s.BytesLeft(), 0);
    }
    {
        tMemoryStream s(hlava().I16(1000).U8(1).Data());
        tMeritko m;
        m.ImportZeStareVerze_Get(s, ii);
        EXPECT_EQ(m.Sirka, 10);
        EXPECT_EQ(m.Umisteni, 1);
    }
    // Just one 16-bit number follows the head, so the first pass runs out of bytes and must throw
    // instead of leaving a half-read text.
    tMemoryStream kratky(hlava().I16(0).Data());
    tVolnyText t;
    EXPECT_THROW(t.ImportZeStareVerze_Get(kratky, ii), tStreamError);
}
