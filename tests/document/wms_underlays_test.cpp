// WMS underlays: defaults of a new underlay and list; the record round-trips;
// 4601 brings the brightness and 6231 the opacity; up to 6270 the retired
// orthophoto address (any case) becomes the current one with all layers;
// a read underlay writes the layers switched on in its tree, an unread one
// its stored text; a new server address resets what the server said.
#include <gtest/gtest.h>

#include "core/stream_primitives.h"
#include "document/wms_underlays.h"
#include "support/record_round_trip.h"

namespace {
void Podklad(tStream& s, uint16_t code, const QString& server) {
    auto text = [&](const QString& t) { code < 4900 ? WriteAnsiStringToStream(s, t) : WriteStringToStream(s, t); };
    text(server);
    text("Title");
    text("A,B");
    s.WriteBool(false);
    s.WriteDouble(1);
    s.WriteDouble(2);
    s.WriteByte(2);
    s.WriteBool(true);
    if (code >= 4601) s.WriteInt32(-40);
    if (code >= 6231) s.WriteSingle(0.25f);
}

struct tStrom : tWmsVrstvyRozhrani {
    QString zapnute = "X,Y";
    void Clear() override { zapnute.clear(); }
    QString DejNazvyZapnutychVrstev() const override { return zapnute; }
    void ZapniVrstvy(const QString& t) override { zapnute = t; }
};
}  // namespace

TEST(WmsUnderlays, DefaultsAndProperties) {
    tWmsPodklad p;
    EXPECT_EQ(p.ZapnuteVrstvy(), "*");
    EXPECT_EQ(p.PlatnostCacheOnline, 14);
    EXPECT_EQ(p.PlatnostCacheOffline, 180);
    EXPECT_EQ(p.Kryti(), 1);
    EXPECT_TRUE(p.Zobrazovat2D);
    tWmsPodklady l;
    EXPECT_FALSE(l.ZobrazitPodklady);
    p.SetKryti(1.5f);
    EXPECT_EQ(p.Kryti(), 1);
    p.SetKryti(-0.2f);
    EXPECT_EQ(p.Kryti(), 0);

    p.SetServer("http://a");
    p.Inicializovan = p.Pripraven = p.PodporaExceptionInImage = true;
    p.SetServer("http://a");
    EXPECT_TRUE(p.PodporaExceptionInImage);
    p.SetServer("HTTP://A");
    EXPECT_FALSE(p.PodporaExceptionInImage);
    EXPECT_FALSE(p.Inicializovan);
}

TEST(WmsUnderlays, RecordAndGates) {
    tWmsPodklady l;
    l.ZobrazitPodklady = true;
    auto p = std::make_unique<tWmsPodklad>();
    p->SetServer("https://example.org/wms");
    p->Jas = 30;
    p->SetKryti(0.5f);
    l.Add(std::move(p));
    EXPECT_TRUE(l.JeTrebaZobrazit2D());
    ExpectRoundTripAndCuts(l);

    struct Case { uint16_t code; int32_t jas; float kryti; };
    for (const Case c : {Case{4600, 0, 1}, Case{4601, -40, 1}, Case{6230, -40, 1}, Case{6231, -40, 0.25f}}) {
        auto r = ReadRecordAtCode<tWmsPodklady>(c.code, [&](tStream& s) {
            s.WriteBool(true);
            s.WriteInt32(1);
            Podklad(s, c.code, "http://x");
        });
        EXPECT_EQ(r.GetItem(0)->Jas, c.jas) << c.code;
        EXPECT_EQ(r.GetItem(0)->Kryti(), c.kryti) << c.code;
        EXPECT_EQ(r.GetItem(0)->FormatDat, tWmsFormatDat::WmsJpeg);
        EXPECT_FALSE(r.JeTrebaZobrazit2D());  // the only underlay is not shown in the plan
    }

    const QString puvodni = QString::fromLatin1(kWmsOrtofotoCuzkPuvodni).toLower();
    for (uint16_t code : {6270, 6271}) {
        auto r = ReadRecordAtCode<tWmsPodklady>(code, [&](tStream& s) {
            s.WriteBool(false);
            s.WriteInt32(1);
            Podklad(s, code, puvodni);
        });
        EXPECT_EQ(r.GetItem(0)->Server(), code <= 6270 ? QString::fromLatin1(kWmsOrtofotoCuzk) : puvodni);
        EXPECT_EQ(r.GetItem(0)->ZapnuteVrstvy(), code <= 6270 ? "*" : "A,B");
    }
}

TEST(WmsUnderlays, LayerTextWritten) {
    struct tCteni final : iCteniWms {
        void CtiSchopnosti(tWmsPodklad& p, iPrubehPrace*) const override {
            p.Inicializovan = true;
            p.Pripraven = true;
            p.fUrl = "http://getmap";
        }
        std::unique_ptr<tWmsVrstvyRozhrani> NoveVrstvy() const override { return std::make_unique<tStrom>(); }
    } cteni;
    InstalujCteniWmsPodkladu(&cteni);
    tWmsPodklad p;
    p.SetZapnuteVrstvy("*");
    const QByteArray neprecteny = PutBytes(p);
    EXPECT_EQ(p.Url(), "http://getmap");
    ASSERT_NE(p.Vrstvy(), nullptr);
    static_cast<tStrom*>(p.Vrstvy())->zapnute = "A,B";
    tMemoryStream s(PutBytes(p));
    tWmsPodklad r;
    r.Get(s);
    EXPECT_EQ(r.ZapnuteVrstvy(), "A,B");
    tMemoryStream t(neprecteny);
    r.Get(t);
    EXPECT_EQ(r.ZapnuteVrstvy(), "*");
    InstalujCteniWmsPodkladu(nullptr);
}
