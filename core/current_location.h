#pragma once
// The computer's current geographic position as the main window follows it
// for the GPS panel and the GPS commands: switched on and off with the GPS
// toggle, holding the last position reported.
#include <QDateTime>
#include <QString>
#include <functional>

struct tMyLocationData {
    double Latitude, Longitude, Altitude, ErrorRadius, AltitudeError;
    QDateTime TimeStamp;

    tMyLocationData() { Clear(); }
    /// Latitude and longitude NaN, altitude 0, both errors 1000, no time.
    void Clear();
    /// Neither the latitude nor the longitude is NaN.
    bool IsSet() const;
    QString FormatLocation(int aDecimalDigits) const;
    /// "50.500 N, 14.250 E" in the user's number format; digits clamped to 0..16.
    static QString FormatLocation(double aLatitude, double aLongitude, int aDecimalDigits);
};

class tMyLocationObject {
public:
    tMyLocationObject() = default;
    ~tMyLocationObject() { Stop(); }
    tMyLocationObject(const tMyLocationObject&) = delete;
    tMyLocationObject& operator=(const tMyLocationObject&) = delete;

    /// Stop, then the position source; without one the object stays inactive.
    void Start();
    void Stop();
    bool Active() const { return fAktivni; }
    void SetActive(bool aActive);
    tMyLocationData LastLocation() const { return FLastCoords; }
    int LastStatus() const { return FLastStatus; }

    /// A new position: the one held before it and the new one.
    std::function<void(const tMyLocationData& aLastCoords, const tMyLocationData& aNewLocation)> OnLocationChanged;
    std::function<void(int aNewStatus)> OnLocationStatusChanged;

private:
    tMyLocationData FLastCoords;
    int FLastStatus = 0xFFFF;
    bool fAktivni = false;
};

/// The main window's location object while it lives (nullptr otherwise).
tMyLocationObject*& AktualniPolohaProgramu();
