#pragma once
// ImageEncoder: writes an image file (PNG, binary PNM or baseline TIFF) to a file descriptor as
// its lines arrive, so a scan is encoded once, while it runs. The header goes out first with the
// number of lines the caller expects; when the image ends with fewer, End corrects the header in
// place (pwrite), which needs a file that can be written at an offset; with exactly the lines
// expected the file is written front to back and any descriptor will do.
//
// PNG rows are filtered with Sub and deflated at `png_level` (1, the default, keeps up with the
// scanner; 9 is smallest; 1 to 3 look for runs only, which costs a third less than zlib's own
// levels for about the same size on scanned pages), in IDAT chunks of at most 1 MiB, on a thread
// of the encoder's own so that a scan does not wait for its compression; at most 16 MiB of lines
// wait for it. PNM headers keep the height field as wide as the expected count (padded with
// spaces, which the format allows), TIFF keeps its directory after the data.

#include <zlib.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace orvik::cli {

enum class ImageFormat { kPnm, kPng, kTiff };
// What a line holds: 3 bytes a pixel (RGB), 1 byte a pixel (grey, 0 black), or 1 bit a pixel
// (set = black, the first pixel in the top bit, lines padded to whole bytes).
enum class PixelLayout { kRgb, kGrey, kBilevel };

// Bytes of one line of `width` pixels.
size_t LineBytes(PixelLayout layout, int32_t width);

class ImageEncoder {
 public:
  static constexpr int kDefaultPngLevel = 1;

  // `fd` stays the caller's; it must be open for writing at the start of an empty file (or of
  // what is written through).
  ImageEncoder(int fd, ImageFormat format, PixelLayout layout, int32_t width, int32_t dpi,
               int png_level = kDefaultPngLevel);
  ~ImageEncoder();
  ImageEncoder(const ImageEncoder&) = delete;
  ImageEncoder& operator=(const ImageEncoder&) = delete;

  // Writes the header for `expected_lines` lines (at least 1). 0 or an errno.
  int Begin(int64_t expected_lines);
  // Encodes whole lines (a multiple of the line's bytes); no more than expected in all. 0 or an
  // errno (EINVAL for a broken line or one line too many).
  int Lines(std::span<const uint8_t> lines);
  // Ends the file after the lines given (at least 1), correcting the header when they are fewer
  // than expected. 0 or an errno.
  int End();

  int64_t lines() const { return lines_; }

 private:
  int Put(std::span<const uint8_t> bytes);
  int Flush();
  int PutChunk(const char type[4], std::span<const uint8_t> data);
  int Deflate(std::span<const uint8_t> data, int flush);
  int PatchAt(uint64_t offset, std::span<const uint8_t> bytes);
  int EncodePngRows(std::span<const uint8_t> lines);
  void CompressOnThread();
  // Ends the compressing thread once it has taken every line; its error or 0.
  int StopThread();
  std::string PnmHeight(int64_t lines) const;

  int fd_;
  ImageFormat format_;
  PixelLayout layout_;
  int32_t width_;
  int32_t dpi_;
  int png_level_;
  size_t line_bytes_;
  int64_t expected_ = 0;
  int64_t lines_ = 0;
  std::vector<uint8_t> buffer_;
  // PNG
  z_stream zip_{};
  bool zip_open_ = false;
  std::vector<uint8_t> filtered_;  // filter byte and one filtered row
  std::vector<uint8_t> idat_;      // deflated bytes waiting for their chunk
  // Lines on their way to the compressing thread.
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::vector<uint8_t>> queue_;
  size_t queued_bytes_ = 0;
  bool closing_ = false;
  int thread_error_ = 0;
  // PNM: where the height field starts and how wide it is.
  uint64_t height_at_ = 0;
  size_t height_width_ = 0;
};

}  // namespace orvik::cli
