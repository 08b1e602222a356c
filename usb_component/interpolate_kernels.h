#pragma once
// The inner loops of CInterpolateData: the horizontal pass of one source line and the vertical
// step of one output line, in the double-precision form and the exact integer form. Each
// function computes the same bytes on every processor; the fastest form the processor offers
// is chosen at run time (no build flag needed).

#include <cstddef>
#include <cstdint>

namespace orvik::usb::interpolate {

// The horizontal pass in blocks of 8 output samples: a block takes its samples out of the 16
// source bytes from `base` by one of a few distinct patterns (an enlargement repeats a few).
struct ShufflePattern {
  uint8_t pick0[16];    // source byte (from base) of sample x0 in the low byte of each 16-bit
                        // lane; 0x80 in the high byte, which zeroes it
  uint8_t pick1[16];    // the same for x1
  uint16_t weight0[8];  // integer path: 2^h - a
  uint16_t weight1[8];  // integer path: a
};
struct ShuffleBlock {
  int32_t base;
  uint32_t pattern;
};

// The instruction sets the passes may use, in rising order. Every form gives the same bytes.
// Each pass takes a ceiling, the highest set it may use; the processor's own limits apply below
// it, so kAvx512 (an interpolator's default) means the fastest form the processor offers.
enum class InstructionSet { kPlain, kSse2, kSsse3, kAvx2, kAvx512 };

// Integer path: h[8b + l] = src[base + pick0[l]]·weight0[l] + src[base + pick1[l]]·weight1[l].
// Every block may read 16 bytes from its base.
void HorizontalFixed(const uint8_t* src, const ShuffleBlock* blocks, size_t count,
                     const ShufflePattern* patterns, uint16_t* h, InstructionSet ceiling);

// Double path: h[8b + l] = src[base + pick0[l]]·(1 - a) + src[base + pick1[l]]·a with a = w[8b +
// l], 1 - a, each product and the sum in double precision.
void HorizontalDouble(const uint8_t* src, const ShuffleBlock* blocks, size_t count,
                      const ShufflePattern* patterns, const double* w, double* h,
                      InstructionSet ceiling);

// row[j] = trunc(hp[j]): the line above with w0 = 1 and w1 = 0, where hp·1 + hq·0 is hp
// exactly (every pass value is finite and not negative).
void TruncateDouble(uint8_t* row, const double* hp, int32_t count, InstructionSet ceiling);

// row[j] = trunc(hp[j]·w0 + hq[j]·w1) in double precision.
void VerticalDouble(uint8_t* row, const double* hp, const double* hq, double w0, double w1,
                    int32_t count, InstructionSet ceiling);

// row[j] = trunc((hp[j]·scale)·w0 + (hq[j]·scale)·w1) in double precision.
void VerticalFixedToDouble(uint8_t* row, const uint16_t* hp, const uint16_t* hq, double scale,
                           double w0, double w1, int32_t count, InstructionSet ceiling);

// row[j] = (hp[j]·b0 + hq[j]·b1) >> shift, in 16 bits: every sum must stay below 2^16.
void VerticalFixed(uint8_t* row, const uint16_t* hp, const uint16_t* hq, uint16_t b0, uint16_t b1,
                   int shift, int32_t count, InstructionSet ceiling);

}  // namespace orvik::usb::interpolate
