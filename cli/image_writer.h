#pragma once
// Writes a scanned image, line by line, as PNG, binary PNM or baseline TIFF. The page's length is
// known only at its end, so the lines are kept in an unnamed temporary file (memory does not grow
// with the page) and the image is written when the scan is over, through the same atomic writer
// as every other file the programs save (platform/files/atomic_replace.h): into an unnamed file
// beside the destination, renamed over it once complete, so a failed or stopped scan never
// leaves half an image under the asked name nor a temporary file, and a replaced file keeps its
// mode and owner.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace orvik::cli {

enum class ImageFormat { kPnm, kPng, kTiff };
// What a line holds: 3 bytes a pixel (RGB), 1 byte a pixel (grey, 0 black), or 1 bit a pixel
// (set = black, the first pixel in the top bit, lines padded to whole bytes).
enum class PixelLayout { kRgb, kGrey, kBilevel };

// The format the file name asks for: .png; .pnm, .ppm, .pgm, .pbm; .tif, .tiff (any case).
std::optional<ImageFormat> FormatForPath(const std::filesystem::path& path);

class ImageWriter {
 public:
  // Null with `error` set when the destination cannot take the image (a missing or read-only
  // folder, a folder in its place, another user's planted link), when `most_lines` lines (the
  // most the scan can give; 0: unknown) would not fit the format, or when the temporary file
  // cannot be made; all of it is looked at before a line is scanned.
  static std::unique_ptr<ImageWriter> Create(std::filesystem::path path, ImageFormat format,
                                             PixelLayout layout, int32_t width, int32_t dpi,
                                             std::string* error, int64_t most_lines = 0);
  ~ImageWriter();
  ImageWriter(const ImageWriter&) = delete;
  ImageWriter& operator=(const ImageWriter&) = delete;

  // Bytes of one line.
  size_t line_bytes() const { return line_bytes_; }
  // Appends whole lines (a multiple of line_bytes()); false when the temporary file fails.
  bool Append(std::span<const uint8_t> lines);
  int64_t lines() const { return lines_; }
  // Writes the image of the lines appended and puts it in place. False with `error` set when
  // there is no line or writing fails; then the destination is untouched. `stop`, asked
  // between lines, ends the writing before the image is put in place (stopped() then says so).
  bool Finish(std::string* error, const std::function<bool()>& stop = {});
  bool stopped() const { return stopped_; }

 private:
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  using File = std::unique_ptr<std::FILE, FileCloser>;

  ImageWriter(std::filesystem::path path, ImageFormat format, PixelLayout layout, int32_t width,
              int32_t dpi, File spool);
  // Whether `stop_` asked to end the writing (remembered once asked).
  bool StopAsked();
  bool Encode(std::FILE* out, std::string* error);
  bool EncodePnm(std::FILE* out);
  bool EncodeTiff(std::FILE* out, std::string* error);
  bool EncodePng(std::FILE* out, std::string* error);
  // Copies every spooled line through `line` (one line's bytes at a time).
  template <typename Each>
  bool ForEachLine(Each each);

  std::filesystem::path path_;
  ImageFormat format_;
  PixelLayout layout_;
  int32_t width_;
  int32_t dpi_;
  size_t line_bytes_;
  File spool_;
  int64_t lines_ = 0;
  std::function<bool()> stop_;
  bool stopped_ = false;
};

}  // namespace orvik::cli
