#pragma once
// A page in the paper path as the sensor row sees it: rows of document values (8-bit RGB, as
// a document file holds them) across the sensor's 1200-dpi elements. The page lies against the
// sensor's first element; beyond its right edge the sensor sees the white backing.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace orvik::sim {

class Page {
 public:
  virtual ~Page() = default;
  // How long the page is, in mm along the paper path.
  virtual double length_mm() const = 0;
  // Fills `rgb` with 3 bytes for each of the elements first .. first + rgb.size() / 3 - 1 at
  // `y_mm` from the page's leading edge (0 <= y_mm < length_mm()).
  virtual void Row(double y_mm, int32_t first, std::span<uint8_t> rgb) const = 0;
};

// The calibration target as a page: a black band across its leading kTargetBandMm, white below
// and to the sides.
inline constexpr double kTargetBandMm = 40.0;

class CalibrationTargetPage final : public Page {
 public:
  explicit CalibrationTargetPage(double length_mm) : length_mm_(length_mm) {}
  double length_mm() const override { return length_mm_; }
  void Row(double y_mm, int32_t first, std::span<uint8_t> rgb) const override;

 private:
  double length_mm_;
};

struct ScannerProfile;

// The page the profile puts into the scanner: the calibration target (sheet=target), its
// document file, or else the built-in test chart. Null with `error` set (a sentence naming the
// file) when the document cannot be read.
std::unique_ptr<const Page> MakePage(const ScannerProfile& profile, std::string* error);

}  // namespace orvik::sim
