// Attached DXF drawings: the list and drawing records round-trip; older
// files keep the defaults of what they lack at each gate (3324 visibility
// text, 4030 colours, 5092 colours as palette bytes, 4870 foreground, 6196
// display byte, 6233 line width); an unloaded drawing writes the text it
// was read with; the reader uses the registered factory.
#include <gtest/gtest.h>

#include "core/palette.h"
#include "core/stream_primitives.h"
#include "document/attached_dxf_list.h"
#include "support/record_round_trip.h"

namespace {
/// A drawing record with the fields of `code`.
void Kresba(tStream& s, uint16_t code, uint8_t barva) {
    // The fourth number, 1000, is the one the test reads back as Delitel.
    for (double d : {1.0, 2.0, 3.0, 1000.0, 90.0}) s.WriteDouble(d);
    s.WriteBool(false);
    s.WriteBool(true);
    // The gates are strict: a file of exactly 4030 still lacks the colours. The change to
    // four-byte colours works the other way, since 5092 itself already has them.
    if (code > 4030) {
        s.WriteBool(true);
        s.WriteBool(true);
        if (code < 5092) {
            s.WriteByte(barva);
            s.WriteByte(253);
        } else {
            s.WriteUInt32(0x11223344u);
            s.WriteUInt32(0x55667788u);
        }
    }
    if (code > 4870) s.WriteBool(true);
    if (code > 6233) s.WriteByte(9);
    auto text = [&](const QString& t) { code < 4900 ? WriteAnsiStringToStream(s, t) : WriteStringToStream(s, t); };
    text("a.dxf");
    text("k");
    if (code > 3324) text("0,1");
}
}  // namespace

TEST(AttachedDxfList, RoundTripAndGates) {
    tDxfList l;
    EXPECT_TRUE(l.PovolitZobrazeni);
    auto d = std::make_unique<tDxfZaznam>();
    EXPECT_EQ(d->pZobrazeni.Barva2DBgra, PaletaBgra[7]);
    EXPECT_EQ(d->pFile.Komentar, QString::fromUtf8("Podklad ve formátu DXF"));
    d->pLastLayerVisibility = "L1";
    d->pZobrazeni.Rotace = 12;
    l.Add(std::move(d));
    l.PovolitZobrazeni = false;
    ExpectRoundTripAndCuts<tDxfList>(l);

    // Apart from the current 6280, the codes stand in pairs around a gate, such as 6234 and 6233,
    // so each field is tested with and without its bytes.
    for (uint16_t code : {6280, 6234, 6233, 6197, 6196, 5092, 5091, 4871, 4870, 4031, 4030, 3325, 3324}) {
        SCOPED_TRACE(code);
        tDxfList r;
        // Files up to 6196 do not store this flag and must leave it true; newer ones store false,
        // so the two cases can be told apart.
        r.PovolitZobrazeni = true;
        ReadAtCode(
            code,
            [code](tStream& s) {
                if (code > 6196) s.WriteBool(false);
                s.WriteInt32(1);
                Kresba(s, code, 255);
            },
            [&](tStream& s) { r.Get(s); });
        ASSERT_EQ(r.Count(), 1);
        const tDxfZobrazeni& z = r.GetItem(0)->pZobrazeni;
        EXPECT_EQ(r.PovolitZobrazeni, code <= 6196);
        EXPECT_EQ(z.Delitel, 1000);
        EXPECT_EQ(z.PotlacitBarvy2D, code > 4030);
        // The palette bytes 255 and 253 are special values that do not go through the palette: 255
        // is read as 0 and 253 as 2.
        EXPECT_EQ(z.Barva2DBgra, code <= 4030 ? PaletaBgra[7] : code < 5092 ? 0u : 0x11223344u);
        EXPECT_EQ(z.Barva3DBgra, code <= 4030 ? 0xFF000000u : code < 5092 ? 2u : 0x55667788u);
        EXPECT_EQ(z.ZobrazitVPoprediVe2D, code > 4870);
        EXPECT_EQ(z.MinTloustkaCary2D, code > 6233 ? 9 : 3);
        EXPECT_EQ(r.GetItem(0)->pFile.Soubor, "a.dxf");
        EXPECT_EQ(r.GetItem(0)->pLastLayerVisibility, code > 3324 ? "0,1" : "");
    }
}

TEST(AttachedDxfList, FactoryAndExtract) {
    struct tNacteny : tDxfZaznam {
        QString GetVisibilityString() const override { return "current"; }
    };
    struct tTovarna final : iTovarnaDxf {
        std::unique_ptr<tDxfZaznam> NovyDxf() const override { return std::make_unique<tNacteny>(); }
    } tovarna;
    // The factory is installed globally and is a local object here, so it has to be removed again
    // before the test ends, or later reads would use a dangling pointer.
    InstalujTovarnuDxf(&tovarna);
    tDxfList l;
    tMemoryStream s;
    s.WriteBool(true);
    s.WriteInt32(2);
    Kresba(s, 6280, 0);
    Kresba(s, 6280, 0);
    s.SetPosition(0);
    l.Get(s);
    InstalujTovarnuDxf(nullptr);
    ASSERT_EQ(l.Count(), 2);
    // The bytes are not needed, only the effect of writing: a drawing that reports its own
    // visibility text replaces the "0,1" it was read with.
    PutBytes(l);
    EXPECT_EQ(l.GetItem(0)->pLastLayerVisibility, "current");
    tDxfZaznam* prvni = l.GetItem(0);
    // Extract hands the ownership to the caller. The drawing lives on in vyjmuty, but a second
    // call with the same pointer finds nothing in the list and returns null.
    auto vyjmuty = l.Extract(prvni);
    EXPECT_EQ(vyjmuty.get(), prvni);
    EXPECT_EQ(l.Count(), 1);
    EXPECT_EQ(l.Extract(prvni), nullptr);
}

TEST(AttachedDxfList, PutBackFromARecordKeepsADrawingOfTheSameFile) {
    tDxfList l;
    for (const char* f : {"a.dxf", "b.dxf"}) {
        auto d = std::make_unique<tDxfZaznam>();
        d->pFile.Soubor = QString::fromLatin1(f);
        l.Add(std::move(d));
    }
    const QByteArray pred = l.Zaznam();
    tDxfZaznam* a = l.GetItem(0);
    a->pZobrazeni.Rotace = 30;
    a->pLastLayerVisibility = "0\tStromy";
    // The returned owner is dropped at once, so the second drawing is destroyed and has to be
    // built anew from the record.
    l.Extract(l.GetItem(1));
    l.PovolitZobrazeni = false;

    // Restoring matches the drawings by their file. The first keeps its object and only gets its
    // stored settings back, the rotation from 30 to 0 and an empty visibility text, so pointers to
    // it stay valid.
    l.ObnovZeZaznamu(pred);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetItem(0), a) << "the same drawing, its loaded content kept";
    EXPECT_EQ(a->pZobrazeni.Rotace, 0);
    EXPECT_EQ(a->pLastLayerVisibility, "");
    EXPECT_EQ(l.GetItem(1)->pFile.Soubor, "b.dxf");
    EXPECT_TRUE(l.PovolitZobrazeni);
    EXPECT_EQ(l.Zaznam().toHex(), pred.toHex());
}
