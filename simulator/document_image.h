#pragma once
// A document file as a page: PNG (8 or 16 bits, grey or colour, with or without alpha) or the
// binary netpbm formats P4, P5 and P6 (maximum value up to 65535). The image is held in memory
// as 8-bit RGB and scaled to the sensor's 1200 dpi as rows are asked for (nearest pixel).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "simulator/page.h"

namespace orvik::sim {

class DocumentImage final : public Page {
 public:
  // The largest image accepted, in pixels (width times height).
  static constexpr int64_t kMaxPixels = int64_t{1} << 28;
  // The largest file read: the largest image's raster at 6 bytes a pixel (16-bit RGB), with room
  // for a header. A larger file is refused before a byte of it is read.
  static constexpr int64_t kMaxFileBytes = 6 * kMaxPixels + 65536;

  // Reads `path`. The document's resolution is the one the file states (a PNG's pHYs chunk)
  // or else `default_dpi`; `forced_dpi` > 0 overrides both. Null with `error` set ("cannot
  // read the document \"PATH\": why") when the file cannot be read or is not an image of these
  // formats. Only a regular file is read, and its open never waits (a FIFO, a device or a
  // folder is refused at once); this never throws.
  static std::unique_ptr<DocumentImage> Load(const std::filesystem::path& path, int32_t default_dpi,
                                             int32_t forced_dpi, std::string* error);

  DocumentImage(int32_t width, int32_t height, double dpi, std::vector<uint8_t> rgb);

  double length_mm() const override { return height_ * 25.4 / dpi_; }
  void Row(double y_mm, int32_t first, std::span<uint8_t> rgb) const override;

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  double dpi() const { return dpi_; }

 private:
  int32_t width_;
  int32_t height_;
  double dpi_;
  std::vector<uint8_t> rgb_;  // height_ rows of 3 * width_ bytes
};

}  // namespace orvik::sim
