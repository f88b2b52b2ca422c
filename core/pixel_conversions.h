#pragma once
// Pixel runs and 32-bit colours converted for texture loading, terrain
// textures and drawing targets. 3- and 4-byte pixels hold their colour bytes
// at 0, 1, 2 and alpha at 3. Grey = (b0 * 77 + b1 * 150 + b2 * 29) >> 8; a
// scaled byte is ((factor * b) >> 8) + offset.
#include <cstdint>

// 4-byte pixels -> grey and alpha.
void PixelsToGreyAlpha(const uint8_t* src, int n, uint8_t* dst);
// 4-byte pixels -> grey.
void PixelsToGrey(const uint8_t* src, int n, uint8_t* dst);
// 3-byte pixels -> grey.
void Rgb24ToGrey(const uint8_t* src, int n, uint8_t* dst);

/// Each colour byte scaled and kept to its low 8 bits; alpha copied where
/// the destination has it.
void ScaleOffsetPixels32(const uint8_t* src, int n, uint8_t offset, uint16_t factor, uint8_t* dst);
void ScaleOffsetPixels32To24(const uint8_t* src, int n, uint8_t offset, uint16_t factor, uint8_t* dst);
void ScaleOffsetPixels24(const uint8_t* src, int n, uint8_t offset, uint16_t factor, uint8_t* dst);

/// The grey of the three scaled bytes, every product and sum kept to 16
/// bits (unsigned), then >> 8; the 2-byte form copies alpha.
void RgbaToLuminanceAlpha(const uint8_t* src, int n, uint8_t offset, uint16_t factor, uint8_t* dst);
void RgbaToLuminance(const uint8_t* src, int n, uint8_t offset, uint16_t factor, uint8_t* dst);
void RgbToLuminance(const uint8_t* src, int n, uint8_t offset, uint16_t factor, uint8_t* dst);

/// Grey of bits 16-23 * 77 + bits 8-15 * 150 + bits 0-7 * 29 (>> 8) in the
/// three low bytes; the top byte kept.
uint32_t ColorToGray(uint32_t c);
/// Bytes 0 and 2 exchanged, the rest kept.
uint32_t ExchangeRedBlue(uint32_t c);
/// p outside 0..99: c unchanged; otherwise each low byte * p / 100, top byte 0.
uint32_t ScaleColorPercent(uint32_t c, int p);
/// The colour between a and b at c's luminance 30 * byte0 + 59 * byte1 +
/// 11 * byte2 (0..25500), each channel rounded to nearest; top byte 0.
uint32_t MapLuminanceToGradient(uint32_t c, uint32_t a, uint32_t b);
