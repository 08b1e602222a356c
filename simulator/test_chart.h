#pragma once
// The built-in test chart, drawn by code across the sensor's whole width, so the virtual
// scanner has a page to scan without a document file. From the leading edge, in mm:
//     0- 15  white            15- 45  grey ramp, black at the left to white at the right
//    45- 80  twelve colour patches                80-110  fine lines: 0.2 mm lines every 1 mm,
//                                                         upright in the left half, across in
//                                                         the right half
//   110-140  resolution wedge: twelve groups of bars, periods from 4 mm down to 0.1 mm
//   140-170  mid grey (document value 128)        170-260  the model name in block letters
//   260-     white
// A page longer than kChartLengthMm repeats the chart.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "simulator/page.h"

namespace orvik::sim {

inline constexpr double kChartLengthMm = 279.4;

class TestChart final : public Page {
 public:
  TestChart(std::string model_name, double length_mm);

  double length_mm() const override { return length_mm_; }
  void Row(double y_mm, int32_t first, std::span<uint8_t> rgb) const override;

 private:
  // Which rows are alike: every row of one band (and, where a band changes down the page, of
  // one part of it) is the same, so a row is drawn once and copied while the lines stay there.
  static int RowClass(double y);
  void Draw(double y, int32_t first, std::span<uint8_t> rgb) const;

  std::string name_;  // upper case
  double length_mm_;
  // The row drawn last: its class, first element and bytes.
  mutable std::mutex drawn_mutex_;
  mutable int drawn_class_ = -1;
  mutable int32_t drawn_first_ = 0;
  mutable std::vector<uint8_t> drawn_;
};

// The name the scanner of `model_code` carries on its front, or "MODEL <code>" for a code it
// does not know.
std::string ModelNameOnChart(int32_t model_code);

}  // namespace orvik::sim
