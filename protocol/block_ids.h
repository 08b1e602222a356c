#pragma once
// Ids of the scanner blocks, word 1 of a block transfer announcement (byte count, id). The tone
// tables travel as blocks 10 and 11, so their ids are also the kind words of a tone-table
// announcement.

#include <cstdint>

namespace orvik::protocol::block {

inline constexpr int32_t kFirmwareImage1 = 1;
inline constexpr int32_t kFirmwareImage2 = 2;
inline constexpr int32_t kColourCorrection600 = 3;
inline constexpr int32_t kGreyCorrection600 = 4;
inline constexpr int32_t kSettings = 7;
inline constexpr int32_t kColourToneTable = 10;
inline constexpr int32_t kGreyToneTable = 11;
inline constexpr int32_t kColourCorrection1200 = 12;
inline constexpr int32_t kGreyCorrection1200 = 13;
inline constexpr int32_t kCalibration = 23;

}  // namespace orvik::protocol::block
