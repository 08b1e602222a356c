/*
 * Judges how evenly the cameras reproduce a white sheet, using statistics gathered for each column
 * of the scan. ColumnAccumulator sums the lines, and Profile turns the sums into means, deviations
 * and shares at level 255. MeasureCheck finds the defective columns first, because the camera and
 * seam means leave them out, then passes its figures to JudgeCheck for the verdict flags. Whether
 * the sheet is the target is recorded separately in sheet_is_target and does not change pass(), so
 * a caller must look at both.
 */
#include "core/calibration/calibration_check.h"

#include <algorithm>
#include <cmath>

namespace orvik::calibration {

std::string_view CheckChannelName(size_t channel) {
  static constexpr std::string_view kNames[kCheckChannels] = {"grey", "red", "green", "blue"};
  return channel < kCheckChannels ? kNames[channel] : std::string_view();
}

size_t ColumnProfile::columns() const {
  size_t n = 0;
  // A channel that was not scanned is empty, so the longest one gives the width. Later steps skip
  // channels of another length.
  for (const auto& channel : levels) n = std::max(n, channel.size());
  return n;
}

ColumnAccumulator::ColumnAccumulator(size_t columns) : columns_(columns) {
  for (size_t c = 0; c < kCheckChannels; ++c) {
    sums_[c].assign(columns, 0);
    squares_[c].assign(columns, 0);
    tops_[c].assign(columns, 0);
  }
}

void ColumnAccumulator::Add(size_t channel, size_t column, uint8_t level) {
  sums_[channel][column] += level;
  // The largest square, 255 * 255 = 65025, fits easily in 32 bits; the running sum has 64.
  squares_[channel][column] += uint32_t{level} * level;
  tops_[channel][column] += level == 255 ? 1 : 0;
}

void ColumnAccumulator::AddGreyLine(std::span<const uint8_t> line) {
  const size_t n = std::min(line.size(), columns_);
  for (size_t x = 0; x < n; ++x) Add(kCheckGrey, x, line[x]);
  // The line counts for all columns, so it must cover them all for the means to hold.
  ++grey_lines_;
}

void ColumnAccumulator::AddColourLine(std::span<const uint8_t> line) {
  // Whole pixels only: one or two bytes left over at the end are ignored.
  const size_t n = std::min(line.size() / 3, columns_);
  for (size_t x = 0; x < n; ++x) {
    for (size_t c = 0; c < 3; ++c) Add(kCheckRed + c, x, line[3 * x + c]);
  }
  ++colour_lines_;
}

ColumnProfile ColumnAccumulator::Profile() const {
  ColumnProfile profile;
  for (size_t c = 0; c < kCheckChannels; ++c) {
    const size_t lines = c == kCheckGrey ? grey_lines_ : colour_lines_;
    // Leaves the vectors of an unscanned channel empty and avoids a division by zero.
    if (lines == 0) continue;
    const auto count = static_cast<double>(lines);
    profile.levels[c].resize(columns_);
    profile.variation[c].resize(columns_);
    profile.top_share[c].resize(columns_);
    for (size_t x = 0; x < columns_; ++x) {
      const double mean = static_cast<double>(sums_[c][x]) / count;
      const double square = static_cast<double>(squares_[c][x]) / count;
      profile.levels[c][x] = mean;
      // The variance is the mean square less the squared mean: samples 250 and 254 give 63508 -
      // 63504 = 4, a deviation of 2. Rounding can take a constant column slightly below zero, so
      // the value is clamped before the root.
      profile.variation[c][x] = std::sqrt(std::max(0.0, square - mean * mean));
      profile.top_share[c][x] = static_cast<double>(tops_[c][x]) / count;
    }
  }
  return profile;
}

std::vector<DefectiveColumn> FindDefectiveColumns(const ColumnProfile& profile,
                                                  size_t camera_columns, double deviation) {
  const size_t n = profile.columns();
  std::vector<DefectiveColumn> found;
  if (camera_columns == 0) return found;
  std::vector<double> neighbours;
  neighbours.reserve(2 * check::kNeighbourColumns);
  for (size_t x = 0; x < n; ++x) {
    // The neighbourhood stays within one camera, so a step at a seam is not mistaken for a defect.
    // With 100 columns a camera, column 250 is compared within 200 to 299.
    const size_t camera_first = x / camera_columns * camera_columns;
    const size_t camera_end = std::min(n, camera_first + camera_columns);
    // Tested before subtracting, because an unsigned x - kNeighbourColumns would wrap near the
    // left edge.
    const size_t first = std::max(
        camera_first, x >= check::kNeighbourColumns ? x - check::kNeighbourColumns : size_t{0});
    const size_t end = std::min(camera_end, x + check::kNeighbourColumns + 1);
    DefectiveColumn worst{x, 0, 0, 0};
    for (size_t c = 0; c < kCheckChannels; ++c) {
      const auto& levels = profile.levels[c];
      if (levels.size() != n) continue;
      neighbours.clear();
      for (size_t k = first; k < end; ++k) {
        if (k != x) neighbours.push_back(levels[k]);
      }
      if (neighbours.empty()) continue;
      const size_t mid = neighbours.size() / 2;
      // This puts the upper middle value at mid with nothing larger before it. For an even count
      // the lower middle is the largest of those before it: 10, 20, 30, 40 gives 30, then 20, and
      // a median of 25.
      std::nth_element(neighbours.begin(), neighbours.begin() + static_cast<ptrdiff_t>(mid),
                       neighbours.end());
      double median = neighbours[mid];
      if (neighbours.size() % 2 == 0) {
        median = (median + *std::max_element(neighbours.begin(),
                                             neighbours.begin() + static_cast<ptrdiff_t>(mid))) /
                 2;
      }
      const double d = levels[x] - median;
      // Compares sizes but keeps the sign. On a tie the earlier channel stays.
      if (std::abs(d) > std::abs(worst.deviation)) {
        worst.channel = c;
        worst.deviation = d;
      }
    }
    if (std::abs(worst.deviation) > deviation) {
      worst.mm = static_cast<double>(x) * 25.4 / check::kResolution;
      found.push_back(worst);
    }
  }
  return found;
}

namespace {

// Mean of levels[first, end) without the defective columns; NaN when none is left.
double MeanWithout(const std::vector<double>& levels, size_t first, size_t end,
                   const std::vector<bool>& defective) {
  double sum = 0;
  size_t count = 0;
  // `defective` must cover each column visited here, as it is indexed without a check.
  for (size_t x = first; x < end && x < levels.size(); ++x) {
    if (defective[x]) continue;
    sum += levels[x];
    ++count;
  }
  return count == 0 ? std::nan("") : sum / static_cast<double>(count);
}

double Median(std::vector<double> values) {
  if (values.empty()) return std::nan("");
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

size_t CountForeignColumns(const ColumnProfile& profile) {
  const size_t n = profile.columns();
  size_t foreign = 0;
  for (size_t x = 0; x < n; ++x) {
    bool unlike = false;
    for (size_t c = 0; c < kCheckChannels && !unlike; ++c) {
      const auto& levels = profile.levels[c];
      const auto& variation = profile.variation[c];
      // One channel is enough to make a column foreign, and it is counted once. A channel without
      // variation data is judged by its level alone.
      unlike = (levels.size() == n && levels[x] < check::kWhiteFloor) ||
               (variation.size() == n && variation[x] > check::kSheetVariation);
    }
    if (unlike) ++foreign;
  }
  return foreign;
}

CheckResult MeasureCheck(const ColumnProfile& profile, const CheckThresholds& thresholds) {
  CheckResult result;
  result.thresholds = thresholds;
  const size_t n = profile.columns();
  // Columns left over by this division belong to no camera mean.
  const size_t per_camera = n / check::kCameraCount;
  result.defective = FindDefectiveColumns(profile, per_camera, thresholds.defect_deviation);
  std::vector<bool> defective(n, false);
  for (const DefectiveColumn& d : result.defective) defective[d.column] = true;
  // Limited to one camera's width, so the window before a seam cannot reach past the previous
  // camera.
  const size_t seam = std::min(check::kSeamColumns, per_camera);

  for (size_t c = 0; c < kCheckChannels; ++c) {
    const auto& levels = profile.levels[c];
    if (levels.size() != n || per_camera == 0) continue;
    double lowest = INFINITY, highest = -INFINITY;
    for (size_t m = 0; m < check::kCameraCount; ++m) {
      const double mean = MeanWithout(levels, m * per_camera, (m + 1) * per_camera, defective);
      result.camera_means[c][m] = mean;
      if (std::isnan(mean)) continue;
      lowest = std::min(lowest, mean);
      highest = std::max(highest, mean);
    }
    // When no camera has a usable mean, highest stays below lowest and the spread is 0.
    result.channel_spread[c] = highest >= lowest ? highest - lowest : 0;
    for (size_t m = 0; m + 1 < check::kCameraCount; ++m) {
      const size_t boundary = (m + 1) * per_camera;
      const double before = MeanWithout(levels, boundary - seam, boundary, defective);
      const double after = MeanWithout(levels, boundary, boundary + seam, defective);
      const double step = after - before;
      // A side with no usable columns gives NaN, which is stored as no step.
      result.channel_seam_steps[c][m] = std::isnan(step) ? 0 : step;
    }
    const auto& shares = profile.top_share[c];
    for (size_t m = 0; m < check::kCameraCount; ++m) {
      result.camera_top_share[c][m] =
          shares.size() == n ? MeanWithout(shares, m * per_camera, (m + 1) * per_camera, defective)
                             : std::nan("");
    }
    result.spread = std::max(result.spread, result.channel_spread[c]);
    for (size_t m = 0; m + 1 < check::kCameraCount; ++m) {
      result.seam_steps[m] =
          std::max(result.seam_steps[m], std::abs(result.channel_seam_steps[c][m]));
    }
  }
  result.foreign_columns = CountForeignColumns(profile);
  // Multiplying by n instead of dividing by it keeps this defined for an empty profile.
  result.sheet_is_target = static_cast<double>(result.foreign_columns) <=
                           check::kMaxForeignShare * static_cast<double>(n);
  result.profile = profile;
  JudgeCheck(result);
  return result;
}

// May be called again after max_spread or another limit in the result changes. A new
// defect_deviation has no effect here, because the defective list is already built; that takes
// another MeasureCheck.
void JudgeCheck(CheckResult& result) {
  const CheckThresholds& t = result.thresholds;
  result.spread_ok = result.spread <= t.max_spread;
  result.seams_ok = std::all_of(result.seam_steps.begin(), result.seam_steps.end(),
                                [&](double step) { return step <= t.max_seam_step; });
  result.columns_ok = result.defective.size() <= t.max_defective_columns;

  // Emptied first so that judging the same result again does not list a camera twice.
  result.too_bright.clear();
  for (size_t c = 0; c < kCheckChannels; ++c) {
    const auto& shares = result.camera_top_share[c];
    for (size_t m = 0; m < check::kCameraCount; ++m) {
      const double top = shares[m];
      if (std::isnan(top)) continue;
      std::vector<double> others_below;
      for (size_t o = 0; o < check::kCameraCount; ++o) {
        if (o != m && !std::isnan(shares[o])) others_below.push_back(1 - shares[o]);
      }
      // With no other camera to compare, the median is NaN and the comparison with it below is
      // false, leaving only the two fixed limits.
      const double neighbours_below = Median(std::move(others_below));
      // The third test catches a camera that has at most half as many samples below 255 as its
      // peers. If top is 0.8 and reaches bright_top_share, 0.2 lies below; against a median of
      // 0.5, 2 * 0.2 = 0.4 marks it too bright, while 0.3 below would give 0.6 and pass.
      const bool clipped = top >= t.clipped_top_share ||
                           (c == kCheckGrey && top >= t.grey_top_share) ||
                           (top >= t.bright_top_share && 2 * (1 - top) <= neighbours_below);
      if (clipped) result.too_bright.push_back({c, m, top});
    }
  }
  result.brightness_ok = result.too_bright.empty();
}

}  // namespace orvik::calibration
