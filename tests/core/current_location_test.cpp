// The current location: the position text in the user's number format with
// the hemisphere letters; a cleared record has no position; the object
// follows its source while switched on and stays off when there is none.
#include <gtest/gtest.h>

#include <cmath>

#include "core/current_location.h"
#include "platform/location_source.h"
#include "support/locale_guard.h"

namespace {
struct tZdrojZkousky : tZdrojPolohy {
    bool fMa = true;
    int fSpusteni = 0, fZastaveni = 0;
    std::function<void(const tHlaseniPolohy&)> fPoloha;
    std::function<void(int)> fStav;
    bool Spust(std::function<void(const tHlaseniPolohy&)> aPoloha, std::function<void(int)> aStav) override {
        ++fSpusteni;
        // A refused start is still counted, but the callbacks stay empty and must not be called.
        if (!fMa) return false;
        fPoloha = std::move(aPoloha);
        fStav = std::move(aStav);
        return true;
    }
    void Zastav() override { ++fZastaveni; }
};

// Installs a source for one test and removes it at the end of the scope. Declare it after the
// source and before the location object: destruction runs in reverse, so the object goes first,
// while the source is still installed and alive.
struct tZdrojVraceny {
    explicit tZdrojVraceny(tZdrojPolohy* z) { SetZdrojPolohy(z); }
    ~tZdrojVraceny() { SetZdrojPolohy(nullptr); }
};
}  // namespace

TEST(CurrentLocation, FormatLocation) {
    tLocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(tMyLocationData::FormatLocation(50.5, 14.25, 3), QStringLiteral("50.500 N, 14.250 E"));
    EXPECT_EQ(tMyLocationData::FormatLocation(-33.9, -70.6, 1), QStringLiteral("33.9 S, 70.6 W"));
    // Negative decimals count as 0, so 50.6 rounds to 51; the next check shows 40 decimals limited
    // to 16.
    EXPECT_EQ(tMyLocationData::FormatLocation(50.6, 14.25, -5), QStringLiteral("51 N, 14 E"));
    EXPECT_EQ(tMyLocationData::FormatLocation(0.5, 0.25, 40), QStringLiteral("0.5000000000000000 N, 0.2500000000000000 E"));
}

TEST(CurrentLocation, ClearedRecordHasNoPosition) {
    tMyLocationData d;
    EXPECT_FALSE(d.IsSet());
    EXPECT_EQ(d.Altitude, 0);
    EXPECT_EQ(d.ErrorRadius, 1000);
    EXPECT_EQ(d.AltitudeError, 1000);
    EXPECT_FALSE(d.TimeStamp.isValid());
    d.Latitude = 50;
    // One coordinate is not enough; a position needs both latitude and longitude.
    EXPECT_FALSE(d.IsSet());
    d.Longitude = 14;
    EXPECT_TRUE(d.IsSet());
    d.Clear();
    EXPECT_FALSE(d.IsSet());
}

TEST(CurrentLocation, WithoutASourceStaysOff) {
    tZdrojZkousky z;
    z.fMa = false;
    tZdrojVraceny vraceny(&z);
    tMyLocationObject o;
    o.SetActive(true);
    EXPECT_EQ(z.fSpusteni, 1);
    EXPECT_FALSE(o.Active());
    EXPECT_FALSE(o.LastLocation().IsSet());
    o.SetActive(false);
    // The start failed, so switching off must not stop a source that never ran.
    EXPECT_EQ(z.fZastaveni, 0);
}

TEST(CurrentLocation, FollowsTheSourceWhileOn) {
    tZdrojZkousky z;
    tZdrojVraceny vraceny(&z);
    tMyLocationObject o;
    int zmen = 0, stav = -1;
    tMyLocationData predtim;
    // The first argument is the location before the change; it is kept to check the order of the
    // two.
    o.OnLocationChanged = [&](const tMyLocationData& a, const tMyLocationData&) {
        ++zmen;
        predtim = a;
    };
    o.OnLocationStatusChanged = [&](int s) { stav = s; };
    o.SetActive(true);
    ASSERT_TRUE(o.Active());
    tHlaseniPolohy h;
    h.Sirka = 50.1;
    h.Delka = 14.4;
    h.Presnost = 12;
    z.fPoloha(h);
    z.fStav(2);
    EXPECT_EQ(zmen, 1);
    // Before the first report there was no location, so the previous one is unset.
    EXPECT_FALSE(predtim.IsSet());
    EXPECT_EQ(stav, 2);
    EXPECT_EQ(o.LastStatus(), 2);
    EXPECT_DOUBLE_EQ(o.LastLocation().Latitude, 50.1);
    EXPECT_DOUBLE_EQ(o.LastLocation().ErrorRadius, 12);
    h.Sirka = 50.2;
    z.fPoloha(h);
    // The second report passes the first one's latitude as the previous value, not the new 50.2.
    EXPECT_DOUBLE_EQ(predtim.Latitude, 50.1);
    o.SetActive(false);
    EXPECT_FALSE(o.Active());
    EXPECT_EQ(z.fZastaveni, 1);
}
