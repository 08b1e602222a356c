/*
 * Writes a scan's image to a path by way of ReplaceFileAtomically. Write runs the caller's produce
 * function while the new file is open: with a regular file and a known limit of lines, Append
 * passes each block straight to an ImageEncoder. Otherwise Append collects the lines in a
 * temporary spool, which EncodeSpool encodes once their number is known. Finish is for lines
 * appended beforehand and uses the spool alone. Both end with a last look at the stop function,
 * and lines_ is the count they share with Append.
 */
#include "cli/image_writer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "cli/cli_texts.h"
#include "platform/files/atomic_replace.h"

namespace orvik::cli {
namespace {

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which a plain char beyond ASCII can have.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A baseline TIFF addresses its bytes with 32-bit offsets; the image data must leave room for
// the header, the directory and its values.
constexpr uint64_t kTiffDataLimit = 0xF0000000u;

}  // namespace

// Goes by the last extension in any case of letters: "page.1.TIFF" gives kTiff, and a name without
// an extension gives nullopt.
std::optional<ImageFormat> FormatForPath(const std::filesystem::path& path) {
  const std::string ext = Lower(path.extension().string());
  if (ext == ".png") return ImageFormat::kPng;
  if (ext == ".pnm" || ext == ".ppm" || ext == ".pgm" || ext == ".pbm") return ImageFormat::kPnm;
  if (ext == ".tif" || ext == ".tiff") return ImageFormat::kTiff;
  return std::nullopt;
}

// Refuses what cannot succeed before any line is produced, with the reason in error if the caller
// gave one. A most_lines of 0 means no known limit; the size is then checked by
// ImageEncoder::Begin against the real count.
std::unique_ptr<ImageWriter> ImageWriter::Create(std::filesystem::path path, ImageFormat format,
                                                 PixelLayout layout, int32_t width, int32_t dpi,
                                                 std::string* error, int64_t most_lines,
                                                 int png_level) {
  const auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (width <= 0)
    return fail(CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "the image has no pixel across")));
  const size_t line_bytes = LineBytes(layout, width);
  // An RGB line of 2550 pixels takes 7650 bytes, so 526344 lines still fit and one more is
  // refused.
  if (format == ImageFormat::kTiff && most_lines > 0 &&
      static_cast<uint64_t>(most_lines) * line_bytes > kTiffDataLimit) {
    return fail(CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                             "the area can give %1 bytes of image, more than a "
                                             "TIFF file holds (%2); choose a shorter area, or "
                                             "PNG or PNM"),
                        {std::to_string(static_cast<uint64_t>(most_lines) * line_bytes),
                         std::to_string(kTiffDataLimit)}));
  }
  if (format == ImageFormat::kPng && most_lines > 0x7FFFFFFF) {
    return fail(CliText(
        ORVIK_TRANSLATE_NOOP("OrvikCli", "the area can give more lines than a PNG file holds")));
  }
  if (const int why = files::CheckReplaceable(path); why != 0) {
    return fail(path.string() + ": " + FileErrorText(why));
  }
  return std::unique_ptr<ImageWriter>(
      new ImageWriter(std::move(path), format, layout, width, dpi, most_lines, png_level));
}

ImageWriter::ImageWriter(std::filesystem::path path, ImageFormat format, PixelLayout layout,
                         int32_t width, int32_t dpi, int64_t most_lines, int png_level)
    : path_(std::move(path)),
      format_(format),
      layout_(layout),
      width_(width),
      dpi_(dpi),
      most_lines_(most_lines),
      png_level_(png_level),
      line_bytes_(LineBytes(layout, width)) {}

ImageWriter::~ImageWriter() = default;

// Returns false in every case, so Append can note the reason and fail in one statement.
bool ImageWriter::Failed(int error_number) {
  append_error_ = std::strerror(error_number);
  return false;
}

bool ImageWriter::Append(std::span<const uint8_t> lines) {
  if (lines.size() % line_bytes_ != 0) return Failed(EINVAL);
  const auto count = static_cast<int64_t>(lines.size() / line_bytes_);
  // Without a limit (0) any count is taken, as the spool needs no header in advance.
  if (most_lines_ > 0 && lines_ + count > most_lines_) return Failed(EFBIG);
  if (encoder_) {
    if (const int e = encoder_->Lines(lines); e != 0) return Failed(e);
  } else {
    if (!spool_) {
      // Made on the first block only; a temporary file from tmpfile is removed when it is closed.
      spool_.reset(std::tmpfile());
      if (!spool_) return Failed(errno);
    }
    if (std::fwrite(lines.data(), 1, lines.size(), spool_.get()) != lines.size()) {
      return Failed(errno != 0 ? errno : EIO);
    }
  }
  // Counted only after the block was accepted, because EncodeSpool reads back exactly this many
  // lines.
  lines_ += count;
  return true;
}

bool ImageWriter::Write(const std::function<bool()>& produce, std::string* error,
                        const std::function<bool()>& stop) {
  stop_ = stop;
  stopped_ = false;
  bool produced = false;
  std::string why;
  const int result = files::ReplaceFileAtomically(path_, [&](int fd) {
    // A file can take the corrected header at the end; anything else gets its lines once their
    // count is known.
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (regular && most_lines_ > 0) {
      // Set before produce runs, since its presence is what turns Append from the spool to the
      // encoder.
      encoder_ = std::make_unique<ImageEncoder>(fd, format_, layout_, width_, dpi_, png_level_);
      if (const int e = encoder_->Begin(most_lines_); e != 0) return e;
    }
    produced = produce();
    // Taken out of the member so that the encoder, and any thread it runs, ends within this
    // function while fd is in use, also when produce failed.
    auto encoder = std::move(encoder_);
    if (!produced) return ECANCELED;
    // Caught here for a message of its own; the encoder's End would give a bare EINVAL.
    if (lines_ == 0) {
      why = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "the scanner delivered no line"));
      return ENODATA;
    }
    const int ended = encoder ? encoder->End() : EncodeSpool(fd);
    if (ended != 0) return ended;
    if (StopAsked()) return ECANCELED;  // asked once more just before the rename
    return 0;
  });
  stop_ = nullptr;
  if (result == 0) return true;
  // When produce did not succeed, error is left as it was.
  if (!produced) return false;
  // A stop and an empty scan come first, as their errno values would only give a misleading file
  // error.
  if (error) {
    *error = stopped_       ? CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "stopped"))
             : !why.empty() ? why
                            : path_.string() + ": " + FileErrorText(result);
  }
  return false;
}

bool ImageWriter::Finish(std::string* error, const std::function<bool()>& stop) {
  if (lines_ == 0) {
    if (error) *error = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "the scanner delivered no line"));
    return false;
  }
  stop_ = stop;
  stopped_ = false;
  const int result = files::ReplaceFileAtomically(path_, [&](int fd) {
    const int encoded = EncodeSpool(fd);
    if (encoded != 0) return encoded;
    if (StopAsked()) return ECANCELED;  // asked once more just before the rename
    return 0;
  });
  stop_ = nullptr;
  if (result == 0) return true;
  if (error) {
    *error = stopped_ ? CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "stopped"))
                      : path_.string() + ": " + FileErrorText(result);
  }
  return false;
}

// Remembers a yes: stop_ is not asked again, and the caller can tell a stop from other failures
// when it words the error.
bool ImageWriter::StopAsked() {
  if (!stopped_ && stop_ && stop_()) stopped_ = true;
  return stopped_;
}

int ImageWriter::EncodeSpool(int fd) {
  // The spool was only written so far; it must be flushed and set back to its start before it is
  // read.
  if (!spool_ || std::fflush(spool_.get()) != 0 || std::fseek(spool_.get(), 0, SEEK_SET) != 0) {
    return EIO;
  }
  ImageEncoder encoder(fd, format_, layout_, width_, dpi_, png_level_);
  // The true count is known here, so the header is right from the start and End corrects nothing.
  // That is why this path also serves files that cannot be written at an offset.
  if (const int e = encoder.Begin(lines_); e != 0) return e;
  // A line at a time, with a stop asked before each.
  std::vector<uint8_t> line(line_bytes_);
  for (int64_t y = 0; y < lines_; ++y) {
    if (StopAsked()) return ECANCELED;
    if (std::fread(line.data(), 1, line.size(), spool_.get()) != line.size()) return EIO;
    if (const int e = encoder.Lines(line); e != 0) return e;
  }
  return encoder.End();
}

}  // namespace orvik::cli
