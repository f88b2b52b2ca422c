#pragma once
// The timing of a self-closing notice: shown fully for its display time,
// fading out during the last fifth of it (at most 2 s), then closed.
#include <cstdint>

struct tCasovaniHlaseni {
    int32_t DobaZobrazeniMs = 5000;  ///< display time
    int32_t ZakladniKryti = 255;     ///< opacity while fully shown, 1 to 255
    int32_t DobaBlednutiMs = 1000;   ///< duration of the fade-out
    int64_t ZobrazeniZacatek = 0;    ///< moment shown (monotonic ms)
    int64_t ZobrazeniKonec = 0;
    int64_t BlednutiZacatek = 0;

    /// Sets the times from the display time and opacity when the notice is
    /// shown at aTed: a display time below 1 ms becomes 5000 ms, the opacity
    /// is limited to 1 to 255.
    void Zobrazeno(int32_t aDobaZobrazeniMs, int32_t aKryti, int64_t aTed);
    /// The opacity at aTed, 0 to 255 (255: opaque).
    int Kryti(int64_t aTed) const;
    /// True once the notice has reached its end.
    bool Skoncilo(int64_t aTed) const { return aTed >= ZobrazeniKonec; }
};
