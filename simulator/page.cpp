#include "simulator/page.h"

#include "simulator/document_image.h"
#include "simulator/scanner_profile.h"
#include "simulator/test_chart.h"

namespace orvik::sim {

std::unique_ptr<const Page> MakePage(const ScannerProfile& profile, std::string* error) {
  if (profile.document.empty()) {
    return std::make_unique<TestChart>(ModelNameOnChart(profile.model), profile.chart_length_mm);
  }
  return DocumentImage::Load(profile.document, profile.document_dpi, 0, error);
}

}  // namespace orvik::sim
