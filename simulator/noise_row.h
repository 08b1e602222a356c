#pragma once
// The sensor's noise for a whole line at once: noise[i] = SensorModel::NoiseOf(line_key, e, c,
// amplitude) for the elements and channels whose hash inputs ((e * 4 + c) * 0x9E3779B1, see
// SensorModel::NoiseInput) are given. The same numbers on every processor; eight at a time where
// the processor can.

#include <cstddef>
#include <cstdint>

namespace orvik::sim {

void NoiseRow(const uint32_t* inputs, size_t count, uint32_t line_key, int32_t amplitude,
              int32_t* noise);

}  // namespace orvik::sim
