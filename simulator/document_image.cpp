/*
 * Turns a PNG or binary netpbm file into 8-bit RGB pixels in memory and serves them as sensor
 * rows. Load opens and size-checks the file, reads it whole, picks ReadPng or ReadPnm by its first
 * bytes, and hands the finished raster to a DocumentImage. Both readers return nothing and give a
 * reason on failure, which Load wraps into one message with the path. Row then only looks pixels
 * up, without blending neighbours.
 */
#include "simulator/document_image.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>

#include "platform/files/unique_fd.h"

namespace orvik::sim {
namespace {

constexpr double kElementDpi = 1200.0;

// Each side is capped before the product is formed, so width * height cannot overflow. Both
// readers call this before they allocate the raster.
bool SizeAccepted(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= 1 << 20 && height <= 1 << 24 &&
         width * height <= DocumentImage::kMaxPixels;
}

// The netpbm header: magic, width, height and (except P4) the maximum value, separated by
// white space and comments, then one white-space byte before the raster.
class PnmHeader {
 public:
  explicit PnmHeader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  // Reads at most nine digits, leading zeros included, so the value cannot overflow; a tenth digit
  // fails the header. Each call moves pos_ past what it read, so the fields must be asked for in
  // file order.
  std::optional<int64_t> Number() {
    SkipSpaceAndComments();
    int64_t value = 0;
    size_t digits = 0;
    while (pos_ < bytes_.size() && bytes_[pos_] >= '0' && bytes_[pos_] <= '9') {
      value = value * 10 + (bytes_[pos_++] - '0');
      if (++digits > 9) return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    return value;
  }
  // The single white-space byte that ends the header.
  bool EndOfHeader() {
    // Exactly one byte is taken: a further byte that looks like white space already belongs to the
    // raster.
    if (pos_ >= bytes_.size() || !IsSpace(bytes_[pos_])) return false;
    ++pos_;
    return true;
  }
  size_t pos() const { return pos_; }
  void Skip(size_t n) { pos_ += n; }

 private:
  static bool IsSpace(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  void SkipSpaceAndComments() {
    while (pos_ < bytes_.size()) {
      if (IsSpace(bytes_[pos_])) {
        ++pos_;
      } else if (bytes_[pos_] == '#') {
        while (pos_ < bytes_.size() && bytes_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  const std::vector<uint8_t>& bytes_;
  size_t pos_ = 0;
};

struct Raster {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> rgb;
};

std::optional<Raster> ReadPnm(const std::vector<uint8_t>& bytes, std::string& why) {
  if (bytes.size() < 2 || bytes[0] != 'P' ||
      (bytes[1] != '4' && bytes[1] != '5' && bytes[1] != '6')) {
    why = "not a binary netpbm image (P4, P5 or P6)";
    return std::nullopt;
  }
  const char kind = static_cast<char>(bytes[1]);
  PnmHeader header(bytes);
  header.Skip(2);
  const auto width = header.Number();
  const auto height = header.Number();
  // P4 states no maximum value, so asking for one here would run into its raster.
  const auto maxval = kind == '4' ? std::optional<int64_t>(1) : header.Number();
  if (!width || !height || !maxval || !header.EndOfHeader()) {
    why = "its netpbm header is damaged";
    return std::nullopt;
  }
  if (!SizeAccepted(*width, *height) || *maxval < 1 || *maxval > 65535) {
    why = "its size or maximum value is out of range";
    return std::nullopt;
  }
  Raster r;
  r.width = static_cast<int32_t>(*width);
  r.height = static_cast<int32_t>(*height);
  const int64_t samples = kind == '6' ? 3 : 1;
  const int64_t sample_bytes = *maxval > 255 ? 2 : 1;
  // P4 rows are padded to whole bytes: a width of 10 takes 2. A maximum value above 255 doubles
  // each sample, so a P6 row of 10 such pixels takes 60 bytes.
  const int64_t row_bytes = kind == '4' ? (*width + 7) / 8 : *width * samples * sample_bytes;
  // EndOfHeader has succeeded, so pos() is at most the file size and the difference is not
  // negative. Bytes after the last row are ignored.
  if (static_cast<int64_t>(bytes.size() - header.pos()) < row_bytes * *height) {
    why = "the file ends before its last row";
    return std::nullopt;
  }
  r.rgb.resize(static_cast<size_t>(*width * *height * 3));
  const uint8_t* in = bytes.data() + header.pos();
  uint8_t* out = r.rgb.data();
  for (int64_t y = 0; y < *height; ++y, in += row_bytes) {
    for (int64_t x = 0; x < *width; ++x, out += 3) {
      if (kind == '4') {  // set bits are black
        const uint8_t v = (in[x / 8] >> (7 - x % 8)) & 1 ? 0 : 255;
        out[0] = out[1] = out[2] = v;
        continue;
      }
      for (int64_t c = 0; c < 3; ++c) {
        const int64_t s = kind == '6' ? c : 0;
        const uint8_t* at = in + (x * samples + s) * sample_bytes;
        const int64_t raw = sample_bytes == 2 ? (at[0] << 8 | at[1]) : at[0];
        // Rounds to the nearest level: raw 512 of 1023 gives (130560 + 511) / 1023 = 128. The cap
        // is for samples above the stated maximum: raw 200 of 100 would give 510.
        out[c] = static_cast<uint8_t>(std::min<int64_t>(255, (raw * 255 + *maxval / 2) / *maxval));
      }
    }
  }
  return r;
}

std::optional<Raster> ReadPng(const std::vector<uint8_t>& bytes, std::string& why) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    why = image.message;
    return std::nullopt;
  }
  // Checked before the buffer is sized: 2^28 pixels make 805306368 bytes of RGB, which still fits
  // the 32 bits libpng counts in.
  if (!SizeAccepted(image.width, image.height)) {
    png_image_free(&image);
    why = "its size is out of range";
    return std::nullopt;
  }
  Raster r;
  r.width = static_cast<int32_t>(image.width);
  r.height = static_cast<int32_t>(image.height);
  // Asking for RGB makes libpng convert grey, palette and 16-bit images, so Row has a single
  // layout to deal with.
  image.format = PNG_FORMAT_RGB;
  r.rgb.resize(PNG_IMAGE_SIZE(image));
  // Transparent parts lie on white paper.
  const png_color white{255, 255, 255};
  if (png_image_finish_read(&image, &white, r.rgb.data(), 0, nullptr) == 0) {
    why = image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  return r;
}

}  // namespace

std::unique_ptr<DocumentImage> DocumentImage::Load(const std::filesystem::path& path,
                                                   int32_t default_dpi, int32_t forced_dpi,
                                                   std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<DocumentImage> {
    if (error) *error = "cannot read the document \"" + path.string() + "\": " + why;
    return nullptr;
  };
  // Not blocking on a FIFO, not reading a device without end.
  const files::UniqueFd fd = files::OpenRegularFile(path, O_RDONLY | O_NOCTTY);
  if (!fd.valid()) {
    if (errno == EISDIR) return fail("it is a folder");
    if (errno == EINVAL) return fail("it is not a regular file");
    return fail(std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return fail(std::strerror(errno));
  const std::string too_large = "it is larger than " + std::to_string(kMaxFileBytes) + " bytes";
  if (info.st_size > kMaxFileBytes) return fail(too_large);
  try {
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    // One byte more than allowed tells a file that grew since its size was looked at.
    if (!files::ReadAll(fd.get(), bytes, static_cast<size_t>(kMaxFileBytes) + 1)) {
      return fail(std::strerror(errno));
    }
    if (bytes.size() > static_cast<size_t>(kMaxFileBytes)) return fail(too_large);
    std::string why;
    static constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length test keeps the comparison inside a short file. Anything without the signature
    // goes to ReadPnm, which checks its own magic.
    const bool png =
        bytes.size() >= 8 && std::equal(kPngSignature, kPngSignature + 8, bytes.begin());
    auto raster = png ? ReadPng(bytes, why) : ReadPnm(bytes, why);
    if (!raster) return fail(why);
    const int32_t dpi = forced_dpi > 0 ? forced_dpi : default_dpi;
    return std::make_unique<DocumentImage>(raster->width, raster->height, dpi,
                                           std::move(raster->rgb));
  } catch (const std::bad_alloc&) {
    return fail("not enough memory for it");
  }
}

DocumentImage::DocumentImage(int32_t width, int32_t height, double dpi, std::vector<uint8_t> rgb)
    : width_(width), height_(height), dpi_(dpi), rgb_(std::move(rgb)) {}

void DocumentImage::Row(double y_mm, int32_t first, std::span<uint8_t> rgb) const {
  // Rounds down to the row that holds y_mm: 10 mm at 300 dpi is 118.1, so row 118. The clamp keeps
  // a position at or past the page's end on the last row instead of reading beyond the pixels.
  const auto row = std::clamp<int64_t>(static_cast<int64_t>(y_mm / 25.4 * dpi_), 0, height_ - 1);
  const uint8_t* source = rgb_.data() + static_cast<size_t>(row) * 3 * width_;
  const size_t count = rgb.size() / 3;
  // At 300 dpi four elements share a pixel: elements 0 to 3 give 0.125 to 0.875, pixel 0, and
  // element 4 gives 1.125, pixel 1.
  for (size_t i = 0; i < count; ++i) {
    // The document pixel under the element's centre.
    const auto x =
        static_cast<int64_t>((first + static_cast<double>(i) + 0.5) * dpi_ / kElementDpi);
    uint8_t* out = rgb.data() + 3 * i;
    if (x < width_) {
      std::memcpy(out, source + 3 * x, 3);
    } else {
      out[0] = out[1] = out[2] = 255;
    }
  }
}

}  // namespace orvik::sim
