#include "cli/image_writer.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/files/atomic_replace.h"

namespace orvik::cli {
namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A baseline TIFF addresses its bytes with 32-bit offsets; the image data must leave room for
// the header, the directory and its values.
constexpr uint64_t kTiffDataLimit = 0xF0000000u;

bool Put(std::FILE* out, const void* data, size_t n) { return std::fwrite(data, 1, n, out) == n; }

void Le16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Le32(std::vector<uint8_t>& b, uint32_t v) {
  Le16(b, v & 0xFFFF);
  Le16(b, v >> 16);
}

// libpng reports errors through a long jump; nothing with a destructor lives in the frames it
// crosses (EncodeRows below keeps only plain values).
struct PngJob {
  std::FILE* spool;
  std::FILE* out;
  uint32_t width;
  uint32_t height;
  size_t line_bytes;
  int bit_depth;
  int colour_type;
  bool invert;
  uint32_t dots_per_metre;
  uint8_t* row;
  const std::function<bool()>* stop;  // asked before each row; true ends the encoding
};

extern "C" void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
extern "C" void PngWarning(png_structp, png_const_charp) {}

bool EncodeRows(const PngJob& job) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, job.out);
  png_set_IHDR(png, info, job.width, job.height, job.bit_depth, job.colour_type, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(png, info, job.dots_per_metre, job.dots_per_metre, PNG_RESOLUTION_METER);
  png_write_info(png, info);
  if (job.invert) png_set_invert_mono(png);  // a set bit is black here, white in PNG
  for (uint32_t y = 0; y < job.height; ++y) {
    if ((*job.stop)() || std::fread(job.row, 1, job.line_bytes, job.spool) != job.line_bytes) {
      png_destroy_write_struct(&png, &info);
      return false;
    }
    png_write_row(png, job.row);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::optional<ImageFormat> FormatForPath(const std::filesystem::path& path) {
  const std::string ext = Lower(path.extension().string());
  if (ext == ".png") return ImageFormat::kPng;
  if (ext == ".pnm" || ext == ".ppm" || ext == ".pgm" || ext == ".pbm") return ImageFormat::kPnm;
  if (ext == ".tif" || ext == ".tiff") return ImageFormat::kTiff;
  return std::nullopt;
}

std::unique_ptr<ImageWriter> ImageWriter::Create(std::filesystem::path path, ImageFormat format,
                                                 PixelLayout layout, int32_t width, int32_t dpi,
                                                 std::string* error, int64_t most_lines) {
  const auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (width <= 0) return fail("the image has no pixel across");
  const size_t line_bytes = layout == PixelLayout::kRgb    ? 3 * static_cast<size_t>(width)
                            : layout == PixelLayout::kGrey ? static_cast<size_t>(width)
                                                           : (static_cast<size_t>(width) + 7) / 8;
  if (format == ImageFormat::kTiff && most_lines > 0 &&
      static_cast<uint64_t>(most_lines) * line_bytes > kTiffDataLimit) {
    return fail("the area can give " +
                std::to_string(static_cast<uint64_t>(most_lines) * line_bytes) +
                " bytes of image, more than a TIFF file holds (" + std::to_string(kTiffDataLimit) +
                "); choose a shorter area, or PNG or PNM");
  }
  if (const int why = files::CheckReplaceable(path); why != 0) {
    return fail(path.string() + ": " + files::SaveErrorText(why));
  }
  File spool(std::tmpfile());
  if (!spool) return fail(std::string("cannot make a temporary file: ") + std::strerror(errno));
  return std::unique_ptr<ImageWriter>(
      new ImageWriter(std::move(path), format, layout, width, dpi, std::move(spool)));
}

ImageWriter::ImageWriter(std::filesystem::path path, ImageFormat format, PixelLayout layout,
                         int32_t width, int32_t dpi, File spool)
    : path_(std::move(path)),
      format_(format),
      layout_(layout),
      width_(width),
      dpi_(dpi),
      line_bytes_(layout == PixelLayout::kRgb    ? 3 * static_cast<size_t>(width)
                  : layout == PixelLayout::kGrey ? static_cast<size_t>(width)
                                                 : (static_cast<size_t>(width) + 7) / 8),
      spool_(std::move(spool)) {}

ImageWriter::~ImageWriter() = default;

bool ImageWriter::Append(std::span<const uint8_t> lines) {
  if (lines.size() % line_bytes_ != 0) return false;
  if (!Put(spool_.get(), lines.data(), lines.size())) return false;
  lines_ += static_cast<int64_t>(lines.size() / line_bytes_);
  return true;
}

template <typename Each>
bool ImageWriter::ForEachLine(Each each) {
  if (std::fflush(spool_.get()) != 0 || std::fseek(spool_.get(), 0, SEEK_SET) != 0) return false;
  std::vector<uint8_t> line(line_bytes_);
  for (int64_t y = 0; y < lines_; ++y) {
    if (StopAsked()) return false;
    if (std::fread(line.data(), 1, line.size(), spool_.get()) != line.size()) return false;
    if (!each(std::span<const uint8_t>(line))) return false;
  }
  return true;
}

bool ImageWriter::Finish(std::string* error, const std::function<bool()>& stop) {
  if (lines_ == 0) {
    if (error) *error = "the scanner delivered no line";
    return false;
  }
  stop_ = stop;
  stopped_ = false;
  std::string why;
  const int result = files::ReplaceFileAtomically(path_, [&](int fd) {
    // The encoders write through stdio, on a descriptor of their own.
    const int copy = ::dup(fd);
    if (copy < 0) return errno;
    File out(::fdopen(copy, "wb"));
    if (!out) {
      const int error = errno;
      ::close(copy);
      return error;
    }
    errno = 0;
    const bool encoded = Encode(out.get(), &why);
    const bool flushed = std::fflush(out.get()) == 0;
    const int write_error = errno != 0 ? errno : EIO;
    if (StopAsked()) return ECANCELED;  // asked once more just before the rename
    return encoded && flushed ? 0 : write_error;
  });
  stop_ = nullptr;
  if (result == 0) return true;
  if (error) {
    *error = stopped_       ? "stopped"
             : !why.empty() ? path_.string() + ": " + why
                            : path_.string() + ": " + files::SaveErrorText(result);
  }
  return false;
}

bool ImageWriter::StopAsked() {
  if (!stopped_ && stop_ && stop_()) stopped_ = true;
  return stopped_;
}

bool ImageWriter::Encode(std::FILE* out, std::string* error) {
  switch (format_) {
    case ImageFormat::kPnm:
      return EncodePnm(out);
    case ImageFormat::kTiff:
      return EncodeTiff(out, error);
    case ImageFormat::kPng:
      return EncodePng(out, error);
  }
  return false;
}

bool ImageWriter::EncodePnm(std::FILE* out) {
  // P4 shares the scanner's bits: set is black, the first pixel in the top bit.
  const char* magic = layout_ == PixelLayout::kRgb    ? "P6"
                      : layout_ == PixelLayout::kGrey ? "P5"
                                                      : "P4";
  std::string header =
      std::string(magic) + "\n" + std::to_string(width_) + " " + std::to_string(lines_) + "\n";
  if (layout_ != PixelLayout::kBilevel) header += "255\n";
  if (!Put(out, header.data(), header.size())) return false;
  return ForEachLine(
      [&](std::span<const uint8_t> line) { return Put(out, line.data(), line.size()); });
}

bool ImageWriter::EncodeTiff(std::FILE* out, std::string* error) {
  // Baseline TIFF, little-endian: the header, the image as one uncompressed strip from offset 8,
  // then the directory and the values that do not fit its entries.
  const uint64_t data_bytes = static_cast<uint64_t>(lines_) * line_bytes_;
  if (data_bytes > kTiffDataLimit) {
    if (error) *error = "the image is too large for a TIFF file";
    return false;
  }
  const auto data_end = static_cast<uint32_t>(8 + data_bytes);
  const uint32_t ifd = data_end + (data_end & 1);  // word-aligned
  const bool rgb = layout_ == PixelLayout::kRgb;
  struct Entry {
    uint16_t tag, type;
    uint32_t count, value;
  };
  constexpr uint16_t kShort = 3, kLong = 4, kRational = 5;
  constexpr uint16_t kEntries = 12;
  const uint32_t extra = ifd + 2 + kEntries * 12 + 4;  // values after the directory
  const uint32_t bits_at = extra, x_res_at = extra + 8, y_res_at = extra + 16;
  const Entry entries[kEntries] = {
      {256, kLong, 1, static_cast<uint32_t>(width_)},
      {257, kLong, 1, static_cast<uint32_t>(lines_)},
      {258, kShort, rgb ? 3u : 1u, rgb ? bits_at : (layout_ == PixelLayout::kGrey ? 8u : 1u)},
      {259, kShort, 1, 1},  // no compression
      {262, kShort, 1,
       rgb                             ? 2u
       : layout_ == PixelLayout::kGrey ? 1u
                                       : 0u},  // RGB, black 0, white 0
      {273, kLong, 1, 8},
      {277, kShort, 1, rgb ? 3u : 1u},
      {278, kLong, 1, static_cast<uint32_t>(lines_)},
      {279, kLong, 1, static_cast<uint32_t>(data_bytes)},
      {282, kRational, 1, x_res_at},
      {283, kRational, 1, y_res_at},
      {296, kShort, 1, 2},  // inches
  };
  std::vector<uint8_t> head = {'I', 'I', 42, 0};
  Le32(head, ifd);
  if (!Put(out, head.data(), head.size())) return false;
  if (!ForEachLine(
          [&](std::span<const uint8_t> line) { return Put(out, line.data(), line.size()); })) {
    return false;
  }
  std::vector<uint8_t> tail;
  if (data_end & 1) tail.push_back(0);
  Le16(tail, kEntries);
  for (const Entry& e : entries) {
    Le16(tail, e.tag);
    Le16(tail, e.type);
    Le32(tail, e.count);
    if (e.type == kShort && e.count == 1) {
      Le16(tail, e.value);
      Le16(tail, 0);
    } else {
      Le32(tail, e.value);
    }
  }
  Le32(tail, 0);                                          // no further directory
  for (int i = 0; i < 4; ++i) Le16(tail, i < 3 ? 8 : 0);  // 8, 8, 8 bits and a pad
  for (int i = 0; i < 2; ++i) {
    Le32(tail, static_cast<uint32_t>(dpi_));
    Le32(tail, 1);
  }
  return Put(out, tail.data(), tail.size());
}

bool ImageWriter::EncodePng(std::FILE* out, std::string* error) {
  if (std::fflush(spool_.get()) != 0 || std::fseek(spool_.get(), 0, SEEK_SET) != 0) return false;
  if (lines_ > 0x7FFFFFFF || width_ > 0x7FFFFFFF) {
    if (error) *error = "the image is too large for a PNG file";
    return false;
  }
  std::vector<uint8_t> row(line_bytes_);
  const std::function<bool()> stop = [this] { return StopAsked(); };
  const PngJob job{spool_.get(),
                   out,
                   static_cast<uint32_t>(width_),
                   static_cast<uint32_t>(lines_),
                   line_bytes_,
                   layout_ == PixelLayout::kBilevel ? 1 : 8,
                   layout_ == PixelLayout::kRgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY,
                   layout_ == PixelLayout::kBilevel,
                   static_cast<uint32_t>(std::lround(dpi_ / 0.0254)),
                   row.data(),
                   &stop};
  if (!EncodeRows(job)) {
    if (error) *error = "the PNG encoder failed";
    return false;
  }
  return true;
}

}  // namespace orvik::cli
