#pragma once
// Writes a scanned image as PNG, binary PNM or baseline TIFF, through the same atomic writer as
// every other file the programs save (platform/files/atomic_replace.h): into an unnamed file
// beside the destination, renamed over it once complete, so a failed or stopped scan never
// leaves half an image under the asked name nor a temporary file, and a replaced file keeps its
// mode and owner.
//
// Write encodes the lines as the scan delivers them, straight into that file (image_encoder.h):
// the header is written for the most lines the scan can give and corrected at the end when the
// page was shorter. Only a destination written through that cannot be written at an offset (a
// pipe, a terminal) has its lines kept in an unnamed temporary file until the count is known;
// so have lines appended outside Write, for Finish.

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "cli/image_encoder.h"

namespace orvik::cli {

// The format the file name asks for: .png; .pnm, .ppm, .pgm, .pbm; .tif, .tiff (any case).
std::optional<ImageFormat> FormatForPath(const std::filesystem::path& path);

class ImageWriter {
 public:
  // Null with `error` set when the destination cannot take the image (a missing or read-only
  // folder, a folder in its place, another user's planted link), or when `most_lines` lines (the
  // most the scan can give; 0: unknown) would not fit the format; all of it is looked at before a
  // line is scanned. `png_level` is the zlib level of PNG data (0 to 9).
  static std::unique_ptr<ImageWriter> Create(std::filesystem::path path, ImageFormat format,
                                             PixelLayout layout, int32_t width, int32_t dpi,
                                             std::string* error, int64_t most_lines = 0,
                                             int png_level = ImageEncoder::kDefaultPngLevel);
  ~ImageWriter();
  ImageWriter(const ImageWriter&) = delete;
  ImageWriter& operator=(const ImageWriter&) = delete;

  // Bytes of one line.
  size_t line_bytes() const { return line_bytes_; }

  // Runs `produce`, which appends the image's lines (Append) as they come and returns true when
  // the image is complete; then ends the file and puts it in place. False when `produce`
  // returned false (`error` untouched: the caller knows why; nothing is left), and false with
  // `error` set when there was no line, a write failed or `stop` (asked after the last line)
  // ended it (stopped() then says so); the destination is untouched then. With `most_lines`
  // unknown the lines wait in a temporary file.
  bool Write(const std::function<bool()>& produce, std::string* error,
             const std::function<bool()>& stop = {});

  // Appends whole lines (a multiple of line_bytes()): within Write they are encoded at once;
  // outside it they wait in a temporary file for Finish. False when a write fails (the reason
  // is in append_error()) or the lines pass the most the writer was made for.
  bool Append(std::span<const uint8_t> lines);
  const std::string& append_error() const { return append_error_; }
  int64_t lines() const { return lines_; }

  // Writes the image of the lines appended outside Write and puts it in place. False with
  // `error` set when there is no line or writing fails; then the destination is untouched.
  // `stop`, asked between lines, ends the writing before the image is put in place.
  bool Finish(std::string* error, const std::function<bool()>& stop = {});
  bool stopped() const { return stopped_; }

 private:
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  using File = std::unique_ptr<std::FILE, FileCloser>;

  ImageWriter(std::filesystem::path path, ImageFormat format, PixelLayout layout, int32_t width,
              int32_t dpi, int64_t most_lines, int png_level);
  // Whether `stop_` asked to end the writing (remembered once asked).
  bool StopAsked();
  // Encodes the spooled lines into `fd`: 0 or an errno.
  int EncodeSpool(int fd);
  bool Failed(int error_number);

  std::filesystem::path path_;
  ImageFormat format_;
  PixelLayout layout_;
  int32_t width_;
  int32_t dpi_;
  int64_t most_lines_;
  int png_level_;
  size_t line_bytes_;
  File spool_;
  std::unique_ptr<ImageEncoder> encoder_;  // while Write streams
  int64_t lines_ = 0;
  std::string append_error_;
  std::function<bool()> stop_;
  bool stopped_ = false;
};

}  // namespace orvik::cli
