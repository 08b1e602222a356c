#include "core/commands/tone_table.h"

#include <cmath>

namespace orvik::commands {

std::optional<ToneTable> ComputeToneTable(int32_t offset, int32_t black_point, int32_t white_point,
                                          float gamma) {
  if (!(black_point < white_point) || !(gamma >= 1.0f && gamma <= 3.0f)) return std::nullopt;

  // 64-bit integers: black and white come from callers and must not overflow when scaled.
  const float exponent = 1.0f / gamma;
  const int64_t white = white_point == 255 ? 4096 : int64_t{white_point} * 16;
  const int64_t black = int64_t{black_point} * 16;

  // Power in double, narrowed to single before the division; quotient narrowed to single.
  const float span_power =
      static_cast<float>(std::pow(static_cast<double>(white - black), double{exponent}));
  const float scale = static_cast<float>(255.0 / double{span_power});

  ToneTable table{};
  for (int i = 0; i < kToneTableSize; ++i) {
    const int64_t t = i - black;
    if (t <= 0) continue;  // at or below the black point: 0, without the offset
    const float power = static_cast<float>(std::pow(static_cast<double>(t), double{exponent}));
    const float product = power * scale;  // single-precision product
    int64_t value = static_cast<int64_t>(double{product} + 0.5) + offset;
    if (value < 0) value = 0;
    if (value > 255) value = 255;
    table[static_cast<size_t>(i)] = static_cast<uint8_t>(value);
  }
  return table;
}

}  // namespace orvik::commands
