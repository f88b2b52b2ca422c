/*
 * Converts runs of pixels and single packed colours with integer arithmetic only. The run
 * functions step through source and destination pixel by pixel and differ in the bytes per pixel
 * and in the helper they call. No destination pixel is longer than its source pixel, so a run can
 * be converted in place from the front. The colour functions take bytes out of a 32-bit value by
 * shifts and put the result together again.
 */
#include "core/pixel_conversions.h"

#include <cstdlib>

namespace {

// The weights add up to 256, so three bytes of 255 give exactly 255.
inline uint8_t Grey(const uint8_t* p) { return uint8_t((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8); }

inline uint8_t Scaled(uint8_t b, uint8_t offset, uint16_t factor) {
    // The result wraps instead of stopping at 255: b = 200 with factor 512 and offset 0 gives 400,
    // stored as 144.
    return uint8_t(((uint32_t(factor) * b) >> 8) + offset);
}

// The luminance path works in 16-bit unsigned arithmetic throughout.
inline uint16_t Scaled16(uint8_t b, uint8_t offset, uint16_t factor) {
    return uint16_t(uint16_t(uint16_t(factor * b) >> 8) + offset);
}

inline uint8_t Luminance(const uint8_t* p, uint8_t offset, uint16_t factor) {
    // The offset can lift a scaled value above 255: bytes of 200 with factor 256 and offset 100
    // become 300 each, their weighted sum 76800 wraps to 11264, and the result is 44.
    const uint16_t s0 = Scaled16(p[0], offset, factor);
    const uint16_t s1 = Scaled16(p[1], offset, factor);
    const uint16_t s2 = Scaled16(p[2], offset, factor);
    const uint16_t sum = uint16_t(uint16_t(uint16_t(s0 * 77) + uint16_t(s1 * 150)) + uint16_t(s2 * 29));
    return uint8_t(sum >> 8);
}

inline uint32_t Channel(uint32_t c, int shift) { return (c >> shift) & 0xFF; }

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRound(int a, int b, int c) {
    // Works on the absolute value because integer division truncates towards zero; -5 * 1 / 2
    // gives -3. c must be positive.
    const int64_t p = int64_t(a) * b;
    const int64_t q = (std::llabs(p) + c / 2) / c;
    return int(p < 0 ? -q : q);
}

}  // namespace

void PixelsToGreyAlpha(const uint8_t* src, int n, uint8_t* dst) {
    for (int i = 0; i < n; ++i, src += 4, dst += 2) {
        dst[0] = Grey(src);
        dst[1] = src[3];
    }
}

void PixelsToGrey(const uint8_t* src, int n, uint8_t* dst) {
    for (int i = 0; i < n; ++i, src += 4) *dst++ = Grey(src);
}

void Rgb24ToGrey(const uint8_t* src, int n, uint8_t* dst) {
    for (int i = 0; i < n; ++i, src += 3) *dst++ = Grey(src);
}

void ScaleOffsetPixels32(const uint8_t* src, int n, uint8_t offset, uint16_t factor, uint8_t* dst) {
    for (int i = 0; i < n; ++i, src += 4, dst += 4) {
        for (int k = 0; k < 3; ++k) dst[k] = Scaled(src[k], offset, factor);
        dst[3] = src[3];
    }
}

void ScaleOffsetPixels32To24(const uint8_t* src, int n, uint8_t offset, uint16_t factor, uint8_t* dst) {
    for (int i = 0; i < n; ++i, src += 4, dst += 3)
        for (int k = 0; k < 3; ++k) dst[k] = Scaled(src[k], offset, factor);
}

void ScaleOffsetPixels24(const uint8_t* src, int n, uint8_t offset, uint16_t factor, uint8_t* dst) {
    for (int i = 0; i < n; ++i, src += 3, dst += 3)
        for (int k = 0; k < 3; ++k) dst[k] = Scaled(src[k], offset, factor);
}

void RgbaToLuminanceAlpha(const uint8_t* src, int n, uint8_t offset, uint16_t factor, uint8_t* dst) {
    for (int i = 0; i < n; ++i, src += 4, dst += 2) {
        dst[0] = Luminance(src, offset, factor);
        dst[1] = src[3];
    }
}

void RgbaToLuminance(const uint8_t* src, int n, uint8_t offset, uint16_t factor, uint8_t* dst) {
    for (int i = 0; i < n; ++i, src += 4) *dst++ = Luminance(src, offset, factor);
}

void RgbToLuminance(const uint8_t* src, int n, uint8_t offset, uint16_t factor, uint8_t* dst) {
    for (int i = 0; i < n; ++i, src += 3) *dst++ = Luminance(src, offset, factor);
}

uint32_t ColorToGray(uint32_t c) {
    const uint32_t g = (Channel(c, 16) * 77 + Channel(c, 8) * 150 + Channel(c, 0) * 29) >> 8;
    return (c & 0xFF000000u) | g << 16 | g << 8 | g;
}

uint32_t ExchangeRedBlue(uint32_t c) { return (c & 0xFF00FF00u) | Channel(c, 0) << 16 | Channel(c, 16); }

uint32_t ScaleColorPercent(uint32_t c, int p) {
    // 100 percent returns the colour with its top byte, while 0 to 99 clear that byte.
    if (p < 0 || p > 99) return c;
    const uint32_t up = uint32_t(p);
    return (Channel(c, 0) * up / 100) | (Channel(c, 8) * up / 100) << 8 | (Channel(c, 16) * up / 100) << 16;
}

uint32_t MapLuminanceToGradient(uint32_t c, uint32_t a, uint32_t b) {
    const int l = int(30 * Channel(c, 0) + 59 * Channel(c, 8) + 11 * Channel(c, 16));
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        // The value stays between ca and cb, so no channel spills into the next. From 200 to 100
        // at l = 12750 the step is -50 and the channel 150.
        const int ca = int(Channel(a, shift));
        const int cb = int(Channel(b, shift));
        out |= uint32_t(ca + MulDivRound(cb - ca, l, 25500)) << shift;
    }
    return out;
}
