/*
 * Draws the rows of a synthetic test page as RGB bytes, computed from position alone. Row folds
 * the requested height into one chart length, asks RowClass which kind of row that is, and calls
 * Draw only when the kind, the first element or the row size differs from the row kept from the
 * last call. RowClass and Draw test the same band limits separately, so a limit moved in one must
 * move in the other, or a kept row would be copied into the wrong band. The kept row is shared by
 * all callers of one chart, under its mutex.
 */
#include "simulator/test_chart.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string_view>

#include "protocol/model_table.h"
#include "simulator/sensor_model.h"

namespace orvik::sim {
namespace {

// 1200 elements to the inch of 25.4 mm, about 0.0212 mm each.
constexpr double kMmPerElement = 25.4 / 1200.0;
constexpr double kWidthMm = SensorModel::kElements * kMmPerElement;

// 5 x 7 block letters, one row of five bits each (bit 4 the leftmost column).
struct Glyph {
  char c;
  std::array<uint8_t, 7> rows;
};
constexpr Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
};

const Glyph* GlyphOf(char c) {
  for (const Glyph& g : kGlyphs) {
    if (g.c == c) return &g;
  }
  return nullptr;  // a blank
}

constexpr std::array<std::array<uint8_t, 3>, 12> kPatches = {{
    {{200, 30, 30}},
    {{30, 160, 40}},
    {{30, 50, 190}},
    {{40, 180, 200}},
    {{190, 40, 160}},
    {{230, 210, 40}},
    {{230, 150, 110}},
    {{120, 80, 40}},
    {{90, 140, 60}},
    {{250, 130, 30}},
    {{110, 60, 150}},
    {{20, 20, 20}},
}};
constexpr double kWedgePeriodsMm[12] = {4, 2, 1.5, 1, 0.8, 0.6, 0.5, 0.4, 0.3, 0.2, 0.15, 0.1};

// Block letters: cells of 10 mm, letters 60 mm apart, from 40 mm across.
constexpr double kCellMm = 10.0;
constexpr double kLetterTop = 170.0;
constexpr double kLetterLeft = 40.0;

void Put(uint8_t* out, uint8_t r, uint8_t g, uint8_t b) {
  out[0] = r;
  out[1] = g;
  out[2] = b;
}
void Put(uint8_t* out, uint8_t v) { Put(out, v, v, v); }

}  // namespace

std::string ModelNameOnChart(int32_t model_code) {
  const std::string_view name = protocol::ModelNameOf(model_code);
  if (!name.empty()) return std::string(name);
  return "MODEL " + std::to_string(model_code);
}

TestChart::TestChart(std::string model_name, double length_mm) : length_mm_(length_mm) {
  // The cast matters because toupper is undefined for negative char values. The glyph table has
  // capitals and digits only, so lower-case letters would come out blank.
  for (char c : model_name) name_ += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

int TestChart::RowClass(double y) {
  // As Draw tells the bands and their parts apart.
  if (y < 15.0) return 0;
  if (y < 45.0) return 1;
  if (y < 80.0) return y > 49.0 && y < 76.0 ? 2 : 3;
  // In the right half the first 0.2 mm of each millimetre is a black line, so line rows and the
  // rows between them need separate classes: 80.1 gives 4, 80.5 gives 5.
  if (y < 110.0) return std::fmod(y, 1.0) < 0.2 ? 4 : 5;
  if (y < 140.0) return 6;
  if (y < 170.0) return 7;
  // One class per row of letter cells: 195 mm is 25 mm below the letter top, so cell row 2 and
  // class 10.
  if (y < kLetterTop + 7 * kCellMm) return 8 + static_cast<int>((y - kLetterTop) / kCellMm);
  return 0;  // white, as the top band
}

void TestChart::Row(double y_mm, int32_t first, std::span<uint8_t> rgb) const {
  // Negative heights count as 0. A height of 300 mm wraps to 20.6 mm, in the grey ramp.
  const double y = std::fmod(std::max(0.0, y_mm), kChartLengthMm);
  const int row_class = RowClass(y);
  std::lock_guard lock(drawn_mutex_);
  // drawn_class_ starts at -1, which RowClass never returns, so the first call always draws.
  if (row_class != drawn_class_ || first != drawn_first_ || rgb.size() != drawn_.size()) {
    drawn_.resize(rgb.size());
    Draw(y, first, drawn_);
    drawn_class_ = row_class;
    drawn_first_ = first;
  }
  std::copy(drawn_.begin(), drawn_.end(), rgb.begin());
}

void TestChart::Draw(double y, int32_t first, std::span<uint8_t> rgb) const {
  const size_t count = rgb.size() / 3;
  for (size_t i = 0; i < count; ++i) {
    // The colour is taken at the centre of the element, hence the half.
    const double x = (first + static_cast<double>(i) + 0.5) * kMmPerElement;
    uint8_t* out = rgb.data() + 3 * i;
    Put(out, 255);
    if (y < 15.0 || x >= kWidthMm) continue;
    if (y < 45.0) {
      Put(out, static_cast<uint8_t>(std::clamp(x / kWidthMm * 256.0, 0.0, 255.0)));
    } else if (y < 80.0) {
      const double width = kWidthMm / kPatches.size();
      // The min keeps rounding at the right edge from indexing past the last patch.
      const auto patch = std::min<size_t>(kPatches.size() - 1, static_cast<size_t>(x / width));
      const double inside = x - static_cast<double>(patch) * width;
      if (inside > 4.0 && y > 49.0 && y < 76.0) {
        Put(out, kPatches[patch][0], kPatches[patch][1], kPatches[patch][2]);
      }
    } else if (y < 110.0) {
      // Measuring along x gives upright lines; measuring along y makes the whole right half of a
      // row black or white.
      const double along = x < kWidthMm / 2 ? x : y;
      if (std::fmod(along, 1.0) < 0.2) Put(out, 0);
    } else if (y < 140.0) {
      const double width = kWidthMm / 12.0;
      const auto group = std::min(11, static_cast<int>(x / width));
      const double inside = x - group * width;
      // Leaves 6 mm of white on both sides of a group, so neighbouring groups stay apart.
      if (inside > 6.0 && inside < width - 6.0 &&
          std::fmod(inside, kWedgePeriodsMm[group]) < kWedgePeriodsMm[group] / 2) {
        Put(out, 0);
      }
    } else if (y < 170.0) {
      Put(out, 128);
    } else if (y < kLetterTop + 7 * kCellMm && x >= kLetterLeft) {
      // At x = 130 mm the offset is 90 mm: letter 1, column 9 % 6 = 3. Column 5 is the gap between
      // letters.
      const auto letter = static_cast<size_t>((x - kLetterLeft) / (6 * kCellMm));
      if (letter >= name_.size()) continue;
      const auto column = static_cast<int>((x - kLetterLeft) / kCellMm) % 6;
      const auto row = static_cast<int>((y - kLetterTop) / kCellMm);
      const Glyph* glyph = GlyphOf(name_[letter]);
      // Bit 4 is column 0, so the row 0x0C (01100) blackens columns 1 and 2.
      if (glyph != nullptr && column < 5 && (glyph->rows[row] >> (4 - column)) & 1) Put(out, 0);
    }
  }
}

}  // namespace orvik::sim
