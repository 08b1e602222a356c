#pragma once
// Plausibility of a black and white capture pair, checked before a gain is computed from them.
//
// Per camera and per channel (colour) or for grey, the mean of the pixels' white averages must
// lie at least kMinWhiteAboveBlack above the mean of their black references, both on the 8-bit
// scale the linear tone table delivers (the 600-dpi colour black, measured through the fine
// black table, is compared shifted right by 3 as the gain formula does). A healthy camera shows
// about 180 counts between its means; a white capture that saw the black band, a capture lost or
// left stale in the image buffer, or garbled data shows close to none. Defective elements (dead:
// white equal to black; dim: white below black; hot: black beyond the fine black table) pull a
// mean down only in proportion to their number, so a camera passes unless most of it is bad.

#include <cstdint>
#include <span>

#include "core/calibration/calibration_tables.h"
#include "core/calibration/pixel_correction_table.h"

namespace orvik::calibration {

// One eighth of the 8-bit range.
inline constexpr int64_t kMinWhiteAboveBlack = 32;

// `white_sums`: the column sums of the white capture over `lines` lines (as SumColumns gives
// them); the black references are the table's stored black words (not yet finished) shifted
// right by `reference_shift`. False also when the sums do not cover the table's pixels.
bool WhiteClearlyAboveBlack(const PixelCorrectionTable& table, ChannelSet channels,
                            std::span<const uint32_t> white_sums, uint32_t lines,
                            int reference_shift);

}  // namespace orvik::calibration
