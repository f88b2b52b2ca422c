// Guide lines: the list record round-trips for every kind; an inclined line
// of a file below 4805 has no distance; an unknown kind stops with its
// message keeping the lines before it; component lines per kind; the limit
// per kind keeps the newest lines; snapping prefers intersections and the
// earlier line at equal distance.
#include <gtest/gtest.h>

#include <cmath>

#include "document/guide_lines.h"
#include "support/record_round_trip.h"

namespace {
template <class T>
T* Pridej(tVodiciCary& l, double x = 0, double y = 0) {
    auto c = std::make_unique<T>();
    c->NastavStred(x, y);
    T* p = c.get();
    l.Add(std::move(c));
    return p;
}

int PocetPrimek(const tVodiciCaraPrimka& p) {
    std::array<tPrimkaD, 4> r;
    std::array<bool, 4> e{};
    p.DejRovnicePrimek(r, e);
    return int(std::count(e.begin(), e.end(), true));
}

struct tLimity {
    explicit tLimity(int sikme) {
        NastaveniVodicichCar().MaxPocetCar = [sikme](tDruhVodiciCary d) {
            return d == tDruhVodiciCary::vCaraSikmaPrimka ? sikme : 1;
        };
    }
    ~tLimity() { NastaveniVodicichCar().MaxPocetCar = nullptr; }
};
}  // namespace

TEST(GuideLines, RecordOfEveryKind) {
    tVodiciCary l;
    Pridej<tVodiciCaraVodorovnaPrimka>(l, 1, 2)->Vzdalenost = 5;
    Pridej<tVodiciCaraSvislaPrimka>(l)->ObeStrany = false;
    auto* s = Pridej<tVodiciCaraSikmaPrimka>(l, 3, 4);
    s->Uhel = 30;
    s->Vzdalenost = 2;
    Pridej<tVodiciCaraKruznice>(l)->Polomer = 7;
    l.GetItem(3)->Zobrazovat = true;
    ExpectRoundTripAndCuts(l);
    EXPECT_EQ(PutBytes(l).size(), 4 + 4 * 4 + 4 * 17 + 9 + 9 + 17 + 8);
    tVodiciCary k;
    k.Assign(&l);
    EXPECT_EQ(PutBytes(k), PutBytes(l));

    auto old = ReadRecordAtCode<tVodiciCary>(4804, [](tStream& s) {
        s.WriteInt32(1);
        s.WriteInt32(0x102);  // the kind is the low byte
        s.WriteBool(false);
        s.WriteDouble(1);
        s.WriteDouble(2);
        s.WriteDouble(45);
        s.WriteBool(true);
    });
    ASSERT_EQ(old.Count(), 1);
    auto* o = static_cast<tVodiciCaraSikmaPrimka*>(old.GetItem(0));
    EXPECT_EQ(o->Uhel, 45);
    EXPECT_EQ(o->Vzdalenost, 0);
    EXPECT_TRUE(o->ObeStrany);

    tMemoryStream b2;
    b2.WriteInt32(2);
    b2.WriteInt32(3);
    l.GetItem(3)->Put(b2);
    b2.WriteInt32(7);
    b2.WriteBytes(QByteArray(40, '\0'));
    b2.SetPosition(0);
    tVodiciCary r;
    try {
        r.Get(b2);
        FAIL();
    } catch (const tQuvError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Neznámý druh vodící čáry."));
    }
    EXPECT_EQ(r.Count(), 1);
}

TEST(GuideLines, ComponentLines) {
    tVodiciCaraVodorovnaPrimka h;
    EXPECT_EQ(PocetPrimek(h), 1);
    h.Vzdalenost = 5;
    EXPECT_EQ(PocetPrimek(h), 2);
    tVodiciCaraSikmaPrimka s;
    s.ObeStrany = true;
    EXPECT_EQ(PocetPrimek(s), 1);  // 0°: no mirror lines
    s.Uhel = 30;
    s.Vzdalenost = 2;
    EXPECT_EQ(PocetPrimek(s), 4);
    s.Uhel = 180;
    EXPECT_EQ(PocetPrimek(s), 2);

    s.NastavStred(1, 1);
    s.NastavDruhyBod(1, 0);
    EXPECT_NEAR(s.Uhel, 270, 1e-9);
    s.NastavDruhyBod(1, 1);  // the same point: the angle stays
    EXPECT_NEAR(s.Uhel, 270, 1e-9);
    tVodiciCaraKruznice k;
    k.NastavDruhyBod(3, 4);
    EXPECT_EQ(k.Polomer, 5);
    EXPECT_EQ(NewGuideLine(4), nullptr);
}

TEST(GuideLines, LimitPerKind) {
    tLimity limity(2);
    tVodiciCary l;
    for (int i = 0; i < 3; ++i) Pridej<tVodiciCaraSikmaPrimka>(l)->Uhel = i;  // Shift held: all three kept
    Pridej<tVodiciCaraKruznice>(l);
    l.UvolniStareCary(2);
    ASSERT_EQ(l.Count(), 2);  // the newest inclined line and the circle
    EXPECT_EQ(static_cast<tVodiciCaraSikmaPrimka*>(l.GetItem(0))->Uhel, 2);
    l.UvolniStareCary(0);  // limit 1: none of the kind left
    EXPECT_EQ(l.Count(), 2);
    NastaveniVodicichCar().MaxPocetCar = nullptr;
    EXPECT_EQ(tVodiciCary::DejMaxPocetCarOdDruhu(2), 0);
}

TEST(GuideLines, Snapping) {
    tVodiciCary l;
    Pridej<tVodiciCaraVodorovnaPrimka>(l, 0, 10);
    Pridej<tVodiciCaraSvislaPrimka>(l, 20, 0);
    double x = 0, y = 0, lim = 4;
    l.Prichyt(19, 9.5, x, y, lim);  // both lines and their crossing are near
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 10);
    EXPECT_NEAR(lim, 1.25, 1e-12);
    x = y = 0;
    lim = 4;
    l.Prichyt(5, 9, x, y, lim);  // only the horizontal line
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 10);
    l.Prichytavat = false;
    x = y = 0;
    l.Prichyt(5, 9, x, y, lim);
    EXPECT_EQ(x, 0);

    // equal distance: the earlier line stays
    tVodiciCary e;
    Pridej<tVodiciCaraVodorovnaPrimka>(e, 0, 1);
    Pridej<tVodiciCaraVodorovnaPrimka>(e, 0, -1);
    double m = 1e20;
    e.ZkusPrichytitKCaram(0, 0, x, y, m);
    EXPECT_EQ(y, 1);
    e.ZkusPrichytitKPrusecikuCar(0, 0, x, y, m);  // parallel: no crossing
    EXPECT_EQ(m, 1e20);

    // a circle of radius 0 has no crossings, but its centre snaps
    tVodiciCary k;
    Pridej<tVodiciCaraKruznice>(k, 3, 3);
    Pridej<tVodiciCaraSvislaPrimka>(k, 3, 0);
    k.ZkusPrichytitKPrusecikuCar(3, 3.1, x, y, m);
    EXPECT_EQ(m, 1e20);
    m = 1;
    x = y = 0;
    k.GetItem(0)->ZkusPrichytit(3.1, 3.1, x, y, m);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 3);
    static_cast<tVodiciCaraKruznice*>(k.GetItem(0))->Polomer = 2;
    k.ZkusPrichytitKPrusecikuCar(3, 5.1, x, y, m);
    EXPECT_NEAR(x, 3, 1e-9);
    EXPECT_NEAR(y, 5, 1e-9);
}
