#pragma once
// The calibration check's measurement: from the column profile of a white sheet (or the
// calibration target's white area) scanned at 600 dpi in grey and in colour, how evenly the five
// cameras came out. Pure arithmetic on the profile; check_thresholds.h holds its figures.
//
// Per channel (grey, and the colour data's channels 0, 1, 2 as red, green, blue):
//   camera means   the mean level of each camera's columns;
//   spread         the largest camera mean less the smallest;
//   seam steps     at each of the four seams, the next camera's first kSeamColumns columns
//                  less the previous camera's last kSeamColumns (a signed step);
//   defective      columns lying more than kDefectDeviation levels from their neighbourhood
//                  median in any channel;
//   top code       each camera's share of samples at 255. A camera whose white lies above what
//                  the calibration aims for clips there and looks as flat as a good one, so a
//                  camera that sits at the top code (see check_thresholds.h) is too bright.
// Defective columns are left out of the camera and seam means, so that one bad column counts
// once, as a defective column. The verdict takes the largest spread and the largest step (by
// size) over the channels.
//
// Before any of that, the sheet must be the calibration target (or a plain white sheet): a
// profile where too many columns are dark or change down the sheet is of another sheet, and
// gives no verdict.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/calibration/check_thresholds.h"

namespace orvik::calibration {

enum CheckChannel : size_t { kCheckGrey = 0, kCheckRed, kCheckGreen, kCheckBlue };
inline constexpr size_t kCheckChannels = 4;
// "grey", "red", "green", "blue": the report's and the JSON's names.
std::string_view CheckChannelName(size_t channel);

// Per channel ([channel][column]): the mean level of every column, how much its samples vary down
// the sheet (their standard deviation) and the share of them at the top code (255). A channel
// may be empty when it was not scanned, `variation` and `top_share` also when not measured.
struct ColumnProfile {
  std::array<std::vector<double>, kCheckChannels> levels;
  std::array<std::vector<double>, kCheckChannels> variation;
  std::array<std::vector<double>, kCheckChannels> top_share;
  size_t columns() const;
};

// Sums whole lines into a ColumnProfile.
class ColumnAccumulator {
 public:
  explicit ColumnAccumulator(size_t columns);
  // One grey line (`columns` bytes) or one colour line (3 bytes a column, channels 0 1 2).
  void AddGreyLine(std::span<const uint8_t> line);
  void AddColourLine(std::span<const uint8_t> line);
  size_t grey_lines() const { return grey_lines_; }
  size_t colour_lines() const { return colour_lines_; }
  ColumnProfile Profile() const;

 private:
  void Add(size_t channel, size_t column, uint8_t level);

  size_t columns_;
  std::array<std::vector<uint64_t>, kCheckChannels> sums_;
  std::array<std::vector<uint64_t>, kCheckChannels> squares_;
  std::array<std::vector<uint32_t>, kCheckChannels> tops_;
  size_t grey_lines_ = 0;
  size_t colour_lines_ = 0;
};

struct DefectiveColumn {
  size_t column = 0;     // pixel from the scanner's origin at 600 dpi
  double mm = 0;         // its left edge, mm from the origin
  size_t channel = 0;    // the channel that deviates most
  double deviation = 0;  // its level less the neighbourhood median, in that channel
};

// A camera whose samples sit at the top code in one channel.
struct BrightCamera {
  size_t channel = 0;
  size_t camera = 0;
  double top_share = 0;  // its samples' share at 255
};

struct CheckThresholds {
  double max_spread = check::kMaxSpread;
  double max_seam_step = check::kMaxSeamStep;
  size_t max_defective_columns = check::kMaxDefectiveColumns;
  double defect_deviation = check::kDefectDeviation;
  double clipped_top_share = check::kClippedShare;
  double grey_top_share = check::kGreyTopShare;
  double bright_top_share = check::kBrightShare;
};

struct CheckResult {
  ColumnProfile profile;
  std::array<std::array<double, check::kCameraCount>, kCheckChannels> camera_means{};
  std::array<double, kCheckChannels> channel_spread{};
  std::array<std::array<double, check::kCameraCount - 1>, kCheckChannels> channel_seam_steps{};
  double spread = 0;                                         // largest channel_spread
  std::array<double, check::kCameraCount - 1> seam_steps{};  // per seam, largest size
  std::vector<DefectiveColumn> defective;
  // Per channel and camera, the share of its samples at 255 (defective columns left out); NaN
  // when the profile does not carry it.
  std::array<std::array<double, check::kCameraCount>, kCheckChannels> camera_top_share{};
  std::vector<BrightCamera> too_bright;  // by channel, then camera
  // Columns unlike the target's white area (dark, or changing down the sheet), and whether the
  // sheet is the target all the same. A verdict stands only on the target.
  size_t foreign_columns = 0;
  bool sheet_is_target = true;
  CheckThresholds thresholds;
  bool spread_ok = false;
  bool seams_ok = false;
  bool columns_ok = false;
  bool brightness_ok = false;
  bool pass() const { return spread_ok && seams_ok && columns_ok && brightness_ok; }
};

// Columns deviating from their neighbourhood, in column order. `camera_columns` splits the
// profile into cameras.
std::vector<DefectiveColumn> FindDefectiveColumns(const ColumnProfile& profile,
                                                  size_t camera_columns, double deviation);

// The whole measurement of a profile of kColumns columns (any count that five cameras share).
CheckResult MeasureCheck(const ColumnProfile& profile, const CheckThresholds& thresholds = {});

// The columns of `profile` unlike the target's white area: darker than kWhiteFloor or varying
// down the sheet by more than kSheetVariation (standard deviation) in any channel.
size_t CountForeignColumns(const ColumnProfile& profile);

// The verdict's four tests on figures already measured (at a limit passes): spread, seams,
// defective columns, and the cameras at the top code (`too_bright` is filled here).
void JudgeCheck(CheckResult& result);

}  // namespace orvik::calibration
