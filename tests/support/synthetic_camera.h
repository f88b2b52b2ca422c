/*
 * Simulates cameras in memory: the source lists its devices, opens one by its link, and the opened
 * camera paints a frame for each successful read. A read takes its size, pixel layout and pace
 * from the current format, which a mutex guards so that one thread can change it while another
 * reads frames. The frame counters are atomic for the same reason. Tests can reach the camera
 * opened last through Posledni.
 */
#pragma once
// A camera source for tests: devices with given names, each offering given
// formats and delivering frames of a moving colour pattern (YUYV or RGB24)
// at its frame rate, without any device of the machine.
#include <QThread>
#include <atomic>
#include <chrono>
#include <mutex>

#include "platform/video_capture.h"

class tSyntetickaKamera final : public iOtevrenaKamera {
public:
    explicit tSyntetickaKamera(std::vector<tNativniFormat> f) : fFormaty(std::move(f)) {
        // The first format is current until NastavFormat is called, so the order of the list
        // matters.
        if (!fFormaty.empty()) fAktualni = fFormaty.front();
    }
    std::vector<tNativniFormat> Formaty() const override { return fFormaty; }
    // Takes any format without looking it up in fFormaty, and reports success each time.
    bool NastavFormat(const tNativniFormat& f) override {
        std::lock_guard l(fMutex);
        fAktualni = f;
        return true;
    }
    tNativniFormat AktualniFormat() const override {
        std::lock_guard l(fMutex);
        return fAktualni;
    }
    bool CtiSnimek(tSurovySnimek& s, int aCekatMs) override {
        // One copy serves the whole frame, so a format change during the read shows only in the
        // next frame.
        const tNativniFormat f = AktualniFormat();
        // The frame period in whole milliseconds: 25 fps gives 40. If the caller waits at most 20,
        // the call sleeps 20 and returns false, with s and the counters untouched. A rate of 0
        // uses the caller's whole wait and then delivers a frame.
        const int cekat = f.Fps > 0 ? int(1000 / f.Fps) : aCekatMs;
        QThread::msleep(unsigned(std::min(cekat, aCekatMs)));
        if (cekat > aCekatMs) return false;
        s.FourCC = f.FourCC;
        s.Sirka = f.Sirka;
        s.Vyska = f.Vyska;
        const bool rgb = f.FourCC == FourCC('R', 'G', 'B', '3');
        // Three bytes per pixel for RGB3 and two for any other code, so a YUYV row of 640 pixels
        // takes 1280 bytes.
        s.BajtuNaRadek = f.Sirka * (rgb ? 3 : 2);
        s.Data = QByteArray(qsizetype(s.BajtuNaRadek) * f.Vyska, '\0');
        auto* d = reinterpret_cast<uint8_t*>(s.Data.data());
        // Each delivered frame shifts the pattern 4 pixels to the left. Light and dark blocks of
        // 40 pixels repeat every 80, so the picture is the same again after 20 frames.
        const int posun = fCislo++ * 4;
        for (int y = 0; y < f.Vyska; ++y)
            for (int x = 0; x < f.Sirka; ++x) {
                uint8_t* p = d + qsizetype(y) * s.BajtuNaRadek + x * (rgb ? 3 : 2);
                const bool svetle = ((x + posun) / 40 + y / 40) % 2 == 0;
                if (rgb) {
                    p[0] = svetle ? 230 : 40, p[1] = uint8_t(y * 255 / std::max(1, f.Vyska)), p[2] = 60;
                } else {
                    p[0] = svetle ? 200 : 60;                // Y
                    // YUYV shares one U and one V between two pixels: even columns carry U, fixed
                    // at 150, and odd ones V, which runs from 90 to 149 down the rows and then
                    // starts again.
                    p[1] = (x & 1) ? uint8_t(90 + y % 60) : 150;  // U or V
                }
            }
        ++Precteno;
        return true;
    }
    tRozsahJasu RozsahJasu() const override { return fJas; }
    int Jas() const override { return fHodnotaJasu; }
    // The value is stored as given, without being held to the range in fJas.
    bool NastavJas(int j) override {
        fHodnotaJasu = j;
        return true;
    }
    tRozsahJasu fJas;
    std::atomic<int> Precteno = 0;

private:
    // Mutable so that the const AktualniFormat can lock it.
    mutable std::mutex fMutex;
    std::vector<tNativniFormat> fFormaty;
    tNativniFormat fAktualni;
    std::atomic<int> fCislo = 0;
    int fHodnotaJasu = 0;
};

class tSyntetickeKamery final : public iZdrojKamer {
public:
    struct tZarizeni {
        tZarizeniKamery Popis;
        std::vector<tNativniFormat> Formaty;
    };
    std::vector<tZarizeni> fZarizeni;
    // Does not own the camera: the caller of Otevri does, and the pointer dangles once that caller
    // destroys it. A failed Otevri leaves the previous value in place.
    mutable tSyntetickaKamera* Posledni = nullptr;

    std::vector<tZarizeniKamery> Zarizeni() const override {
        std::vector<tZarizeniKamery> z;
        for (const auto& d : fZarizeni) z.push_back(d.Popis);
        return z;
    }
    // Links are compared without regard to case, and the first match wins if two devices share
    // one. Each call makes a new camera with its own format and counters; an unknown link gives
    // null.
    std::unique_ptr<iOtevrenaKamera> Otevri(const QString& aOdkaz) const override {
        for (const auto& d : fZarizeni)
            if (d.Popis.Odkaz.compare(aOdkaz, Qt::CaseInsensitive) == 0) {
                auto k = std::make_unique<tSyntetickaKamera>(d.Formaty);
                Posledni = k.get();
                return k;
            }
        return nullptr;
    }
    /// One web camera with the usual formats: YUYV 640 x 480 and 320 x 240 at 30 fps,
    /// a 15 fps one and a compressed one (neither usable).
    static tSyntetickeKamery Webkamera() {
        tSyntetickeKamery k;
        // The 640 x 480 format comes first and is therefore the current one right after opening.
        k.fZarizeni.push_back({{QStringLiteral("Testovací kamera"), QStringLiteral("/dev/video0")},
                               {{FourCC('Y', 'U', 'Y', 'V'), 640, 480, 30},
                                {FourCC('Y', 'U', 'Y', 'V'), 320, 240, 30},
                                {FourCC('Y', 'U', 'Y', 'V'), 1280, 720, 15},
                                {FourCC('M', 'J', 'P', 'G'), 1280, 720, 30},
                                {FourCC('R', 'G', 'B', '3'), 160, 120, 25}}});
        return k;
    }
};
