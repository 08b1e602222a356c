/*
 * Fills rows of the calibration target and picks the page for a profile: the target sheet goes
 * first, then a document, and the test chart when no document is named.
 */
#include "simulator/page.h"

#include <algorithm>

#include "simulator/document_image.h"
#include "simulator/scanner_profile.h"
#include "simulator/test_chart.h"

namespace orvik::sim {

void CalibrationTargetPage::Row(double y_mm, int32_t /*first*/, std::span<uint8_t> rgb) const {
  std::fill(rgb.begin(), rgb.end(), y_mm < kTargetBandMm ? 0 : 255);
}

std::unique_ptr<const Page> MakePage(const ScannerProfile& profile, std::string* error) {
  if (profile.target_sheet) return std::make_unique<CalibrationTargetPage>(profile.chart_length_mm);
  if (profile.document.empty()) {
    return std::make_unique<TestChart>(ModelNameOnChart(profile.model), profile.chart_length_mm);
  }
  // The 0 forces no resolution, so document_dpi serves as the default.
  return DocumentImage::Load(profile.document, profile.document_dpi, 0, error);
}

}  // namespace orvik::sim
