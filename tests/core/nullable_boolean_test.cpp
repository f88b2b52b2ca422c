// The three-valued flag: exactly one of false/true/not set per valid byte,
// a corrupt byte is none of them and converts to false, the value survives a
// pointer-sized tag and the stream as its single byte.
#include <gtest/gtest.h>

#include "core/nullable_boolean.h"
#include "core/stream.h"

TEST(NullableBoolean, StatesByByte) {
    struct Case {
        uint8_t byte;
        bool isFalse, isTrue, isNull, isSet, asBool;
    };
    const Case cases[] = {
        {0, true, false, false, true, false},
        {1, false, true, false, true, true},
        {255, false, false, true, false, false},
        {7, false, false, false, false, false},  // corrupt
    };
    for (const Case& c : cases) {
        tNullableBoolean n;
        n.fValue = c.byte;
        EXPECT_EQ(n.IsFalse(), c.isFalse) << int(c.byte);
        EXPECT_EQ(n.IsTrue(), c.isTrue) << int(c.byte);
        EXPECT_EQ(n.IsNull(), c.isNull) << int(c.byte);
        EXPECT_EQ(n.IsSet(), c.isSet) << int(c.byte);
        EXPECT_EQ(static_cast<bool>(n), c.asBool) << int(c.byte);
        EXPECT_EQ(n.ToInteger(), c.byte);
    }
}

TEST(NullableBoolean, SettersAndTagRoundTrip) {
    tNullableBoolean n;
    n.SetBoolean(true);
    EXPECT_EQ(tNullableBoolean::FromTag(n.ToTag()), n);
    n.Clear();
    EXPECT_TRUE(n.IsNull());
    EXPECT_EQ(tNullableBoolean::FromTag(n.ToTag()), n);
    EXPECT_EQ(tNullableBoolean::FromTag(0), tNullableBoolean(false));
    EXPECT_TRUE(tNullableBoolean::FromTag(42).IsNull());
    EXPECT_TRUE(tNullableBoolean::FromTag(-1).IsNull());
    EXPECT_NE(tNullableBoolean(true), tNullableBoolean::NotSet());
}

TEST(NullableBoolean, StreamsAsOneByte) {
    tMemoryStream s;
    tNullableBoolean::NotSet().Put(s);
    tNullableBoolean(true).Put(s);
    EXPECT_EQ(s.Data(), QByteArray::fromHex("FF01"));
    s.SetPosition(0);
    tNullableBoolean a(false), b;
    a.Get(s);
    b.Get(s);
    EXPECT_TRUE(a.IsNull());
    EXPECT_TRUE(b.IsTrue());
    EXPECT_THROW(b.Get(s), tStreamError);
}
