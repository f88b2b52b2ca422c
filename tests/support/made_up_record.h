#pragma once
// A stream of made-up element records, for tests that need an element of any
// kind with its stored fields away from their defaults.
#include <cstdint>
#include <cstring>

#include "core/stream.h"

/// A stream that answers every read with made-up bytes: counts and text
/// lengths of 1 to 3, flags and code bytes of 1 or 2, numbers that differ
/// from read to read, digits for text and any longer block. An element read
/// from it has every stored field away from its default, whatever its kind.
/// No byte of a block lies above 0x39, so that a coordinate taken from any
/// eight of them (a polyline reads its vertices as one block) stays small.
class tVymyslenyZaznam final : public tStream {
public:
    int64_t ReadSome(void* buffer, int64_t n) override {
        auto* b = static_cast<uint8_t*>(buffer);
        ++fCteni;
        const int32_t maly = 1 + fCteni % 3;
        switch (n) {
            case 1: b[0] = uint8_t(1 + fCteni % 2); break;
            case 2: {
                const int16_t v = int16_t(maly);
                std::memcpy(b, &v, 2);
                break;
            }
            case 4: std::memcpy(b, &maly, 4); break;
            case 8: {
                const double v = 0.25 + fCteni;
                std::memcpy(b, &v, 8);
                break;
            }
            default:
                for (int64_t i = 0; i < n; ++i) b[i] = (i % 2) ? 0 : uint8_t('1' + (fCteni + i / 2) % 9);
        }
        fPozice += n;
        return n;
    }
    void Write(const void*, int64_t) override { throw tStreamError(QStringLiteral("read only")); }
    int64_t Position() const override { return fPozice; }
    void SetPosition(int64_t p) override { fPozice = p; }
    int64_t Size() const override { return int64_t(1) << 30; }

private:
    int64_t fPozice = 0;
    int32_t fCteni = 0;
};
