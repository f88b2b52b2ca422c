#pragma once
// Video capture devices (web cameras): the list the system gives, and an
// opened device that lists its native formats, takes one, reads and sets its
// brightness and delivers raw frames. The program reads the system's video
// devices (Video4Linux); tests install a source of synthetic frames.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

/// A device as the system lists it: its name and the path that opens it.
struct tZarizeniKamery {
    QString Nazev;
    QString Odkaz;
};

/// One native format: pixel layout (a four-character code), size and frame rate.
struct tNativniFormat {
    uint32_t FourCC = 0;
    int Sirka = 0, Vyska = 0;
    double Fps = 0;
};

/// One frame as the device delivers it.
struct tSurovySnimek {
    uint32_t FourCC = 0;
    int Sirka = 0, Vyska = 0;
    int BajtuNaRadek = 0;
    QByteArray Data;
};

/// The brightness control of a device; all zero when it has none.
struct tRozsahJasu {
    int Min = 0, Max = 0, Krok = 0, Vychozi = 0;
    bool Rucne = false;
};

class iOtevrenaKamera {
public:
    virtual ~iOtevrenaKamera() = default;
    virtual std::vector<tNativniFormat> Formaty() const = 0;
    /// Makes the format the current one (reading stops and starts again).
    virtual bool NastavFormat(const tNativniFormat& aFormat) = 0;
    virtual tNativniFormat AktualniFormat() const = 0;
    /// Waits up to aCekatMs for the next frame: false on time-out or failure.
    virtual bool CtiSnimek(tSurovySnimek& aSnimek, int aCekatMs) = 0;
    virtual tRozsahJasu RozsahJasu() const = 0;
    virtual int Jas() const = 0;
    virtual bool NastavJas(int aJas) = 0;
};

class iZdrojKamer {
public:
    virtual ~iZdrojKamer() = default;
    virtual std::vector<tZarizeniKamery> Zarizeni() const = 0;
    /// The device of that path opened, nullptr when it cannot be.
    virtual std::unique_ptr<iOtevrenaKamera> Otevri(const QString& aOdkaz) const = 0;
};

/// The installed source; the system's video devices by default.
const iZdrojKamer& ZdrojKamer();
/// Installs a source (not owned); nullptr puts the system's back.
void InstalujZdrojKamer(const iZdrojKamer* aZdroj);

constexpr uint32_t FourCC(char a, char b, char c, char d) {
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 | uint32_t(uint8_t(d)) << 24;
}
/// The four characters of a code ("YUYV").
QString FourCCText(uint32_t aFourCC);
