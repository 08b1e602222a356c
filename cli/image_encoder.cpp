/*
 * Encodes an image as PNG, PNM or uncompressed TIFF while its lines arrive: Begin once, Lines for
 * each block, then End. PNM and TIFF lines go to Put, which gathers small pieces in buffer_ before
 * writing. PNG blocks are queued for a thread that filters and deflates them and sends full IDAT
 * chunks through the same Put. While that thread runs, buffer_, zip_, idat_ and filtered_ belong
 * to it, and the caller's side may touch them again only after StopThread. mutex_ guards the
 * queue, its byte count, closing_ and thread_error_. Failures are returned as errno values.
 */
#include "cli/image_encoder.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <system_error>

namespace orvik::cli {
namespace {

constexpr size_t kBufferBytes = 1 << 20;
constexpr size_t kIdatBytes = 1 << 20;
// A baseline TIFF addresses its bytes with 32-bit offsets; the image data must leave room for
// the header, the directory and its values.
constexpr uint64_t kTiffDataLimit = 0xF0000000u;
constexpr uint8_t kPngFilterSub = 1;
constexpr size_t kMaxQueuedBytes = 16 << 20;

void Le16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
// Low half first: 0x00010002 is appended as 02 00 01 00.
void Le32(std::vector<uint8_t>& b, uint32_t v) {
  Le16(b, v & 0xFFFF);
  Le16(b, v >> 16);
}
void Be32(uint8_t* at, uint32_t v) {
  at[0] = static_cast<uint8_t>(v >> 24);
  at[1] = static_cast<uint8_t>(v >> 16);
  at[2] = static_cast<uint8_t>(v >> 8);
  at[3] = static_cast<uint8_t>(v);
}

// The TIFF's first directory sits after the data, on a word boundary.
uint32_t TiffDirectoryAt(uint64_t data_bytes) {
  // The header takes 8 bytes, so 101 bytes of data end at 109 and the directory goes to 110. The
  // cast cannot wrap, because Begin refuses data beyond kTiffDataLimit.
  const auto data_end = static_cast<uint32_t>(8 + data_bytes);
  return data_end + (data_end & 1);
}

}  // namespace

// Bilevel lines round up to whole bytes: 10 pixels give (10 + 7) / 8 = 2. A negative width counts
// as 0, which Begin then refuses.
size_t LineBytes(PixelLayout layout, int32_t width) {
  const auto w = static_cast<size_t>(std::max(width, 0));
  return layout == PixelLayout::kRgb ? 3 * w : layout == PixelLayout::kGrey ? w : (w + 7) / 8;
}

// Writes nothing yet. The level is clamped to zlib's 0 to 9, so -1, zlib's sign for its default,
// becomes 0, which stores without compressing.
ImageEncoder::ImageEncoder(int fd, ImageFormat format, PixelLayout layout, int32_t width,
                           int32_t dpi, int png_level)
    : fd_(fd),
      format_(format),
      layout_(layout),
      width_(width),
      dpi_(dpi),
      png_level_(std::clamp(png_level, 0, 9)),
      line_bytes_(LineBytes(layout, width)) {}

ImageEncoder::~ImageEncoder() {
  {
    // An encoder dropped before its end compresses nothing more.
    std::lock_guard lock(mutex_);
    // With an error set, CompressOnThread drops the queued blocks, so the join waits for no more
    // than the block in hand. An earlier error is kept.
    if (thread_error_ == 0) thread_error_ = ECANCELED;
  }
  // The thread must be joined before deflateEnd, since it may still be using zip_.
  StopThread();
  if (zip_open_) deflateEnd(&zip_);
}

int ImageEncoder::Begin(int64_t expected_lines) {
  // Besides being useless, a line of 0 bytes would make Lines divide by zero.
  if (expected_lines < 1 || line_bytes_ == 0) return EINVAL;
  expected_ = expected_lines;
  // Put flushes before the buffer would pass this size, so it is not reallocated later.
  buffer_.reserve(kBufferBytes);
  switch (format_) {
    case ImageFormat::kPnm: {
      // P4 shares the scanner's bits: set is black, the first pixel in the top bit.
      const char* magic = layout_ == PixelLayout::kRgb    ? "P6\n"
                          : layout_ == PixelLayout::kGrey ? "P5\n"
                                                          : "P4\n";
      const std::string start = magic + std::to_string(width_) + " ";
      // Remembered so that End can overwrite the height: a colour image 2480 wide starts with
      // "P6\n2480 ", so the field begins at byte 8.
      height_at_ = start.size();
      height_width_ = std::to_string(expected_).size();
      std::string header = start + PnmHeight(expected_) + "\n";
      // The highest sample value belongs to P5 and P6 headers only; P4 has none.
      if (layout_ != PixelLayout::kBilevel) header += "255\n";
      return Put(std::span(reinterpret_cast<const uint8_t*>(header.data()), header.size()));
    }
    case ImageFormat::kTiff: {
      // Uncompressed data has a known size, so the header can point at the directory before any
      // line has come. The product is taken in 64 bits to be tested before it is narrowed.
      const uint64_t data_bytes = static_cast<uint64_t>(expected_) * line_bytes_;
      if (data_bytes > kTiffDataLimit) return EFBIG;
      std::vector<uint8_t> head = {'I', 'I', 42, 0};
      Le32(head, TiffDirectoryAt(data_bytes));
      return Put(head);
    }
    case ImageFormat::kPng: {
      // PNG allows heights up to 2^31 - 1.
      if (expected_ > 0x7FFFFFFF) return EFBIG;
      static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
      if (const int e = Put(kSignature); e != 0) return e;
      // Bytes 10 to 12 stay 0: deflate, the standard filter set and no interlacing. End rebuilds
      // these 13 bytes for the checksum, so a change here must be made there too.
      std::array<uint8_t, 13> ihdr{};
      Be32(&ihdr[0], static_cast<uint32_t>(width_));
      Be32(&ihdr[4], static_cast<uint32_t>(expected_));
      ihdr[8] = layout_ == PixelLayout::kBilevel ? 1 : 8;
      ihdr[9] = layout_ == PixelLayout::kRgb ? 2 : 0;  // truecolour or grey
      if (const int e = PutChunk("IHDR", ihdr); e != 0) return e;
      std::array<uint8_t, 9> phys{};
      // PNG has no dots per inch: 300 dpi become 300 / 0.0254 = 11811 dots per metre.
      const auto dots_per_metre = static_cast<uint32_t>(std::lround(dpi_ / 0.0254));
      Be32(&phys[0], dots_per_metre);
      Be32(&phys[4], dots_per_metre);
      phys[8] = 1;  // the unit is the metre
      if (const int e = PutChunk("pHYs", phys); e != 0) return e;
      const int strategy = png_level_ >= 1 && png_level_ <= 3 ? Z_RLE : Z_DEFAULT_STRATEGY;
      if (deflateInit2(&zip_, png_level_, Z_DEFLATED, 15, 8, strategy) != Z_OK) return ENOMEM;
      zip_open_ = true;
      // Everything the thread uses must be set up before it starts below, because these members
      // have no lock.
      filtered_.assign(1 + line_bytes_, 0);
      idat_.assign(kIdatBytes, 0);
      zip_.next_out = idat_.data();
      zip_.avail_out = static_cast<uInt>(idat_.size());
      // The thread takes no signal: the program's stop signals reach its main thread.
      sigset_t all, before;
      sigfillset(&all);
      // A new thread inherits the mask of the one that starts it, so all signals are blocked just
      // around the start. The caller's mask comes back afterwards, also when no thread could be
      // made.
      pthread_sigmask(SIG_SETMASK, &all, &before);
      try {
        thread_ = std::thread([this] { CompressOnThread(); });
      } catch (const std::system_error&) {
        // Without a thread the rows are compressed as they come.
      }
      pthread_sigmask(SIG_SETMASK, &before, nullptr);
      return 0;
    }
  }
  return EINVAL;
}

int ImageEncoder::Lines(std::span<const uint8_t> lines) {
  if (lines.size() % line_bytes_ != 0) return EINVAL;
  const auto count = static_cast<int64_t>(lines.size() / line_bytes_);
  // Tested before anything is written or queued, so a refused block leaves the image as it was.
  if (lines_ + count > expected_) return EINVAL;
  if (format_ != ImageFormat::kPng) {
    if (const int e = Put(lines); e != 0) return e;
    lines_ += count;
    return 0;
  }
  if (thread_.joinable()) {
    std::unique_lock lock(mutex_);
    // Holds the caller back while compression lags. The size is tested before the block is added,
    // so the queue can pass the limit by one block, and a block larger than the limit gets in
    // instead of waiting forever. An error also ends the wait.
    changed_.wait(lock, [&] { return queued_bytes_ < kMaxQueuedBytes || thread_error_ != 0; });
    if (thread_error_ != 0) return thread_error_;
    // The lines are copied, so the caller may reuse its memory as soon as this returns.
    queue_.emplace_back(lines.begin(), lines.end());
    queued_bytes_ += lines.size();
    changed_.notify_all();
  } else if (const int e = EncodePngRows(lines); e != 0) {
    return e;
  }
  // For a queued block this counts lines accepted, not yet compressed. If compressing them fails,
  // a later Lines call or End returns the error.
  lines_ += count;
  return 0;
}

void ImageEncoder::CompressOnThread() {
  for (;;) {
    std::vector<uint8_t> lines;
    bool failed = false;
    {
      std::unique_lock lock(mutex_);
      // closing_ ends the loop only once the queue is empty, so blocks queued before StopThread
      // are still taken.
      changed_.wait(lock, [&] { return !queue_.empty() || closing_; });
      if (queue_.empty()) return;
      // Moved out so that the slow encoding runs without the lock and Lines can queue more
      // meanwhile.
      lines = std::move(queue_.front());
      queue_.pop_front();
      failed = thread_error_ != 0;
    }
    // After a failure the lines are only taken off the queue.
    const int e = failed ? 0 : EncodePngRows(lines);
    std::lock_guard lock(mutex_);
    // Subtracted only now, so the block being encoded still counts towards kMaxQueuedBytes.
    queued_bytes_ -= lines.size();
    if (e != 0) thread_error_ = e;
    changed_.notify_all();
  }
}

int ImageEncoder::StopThread() {
  // Also the way out when no thread could be started, or when the destructor runs after End has
  // already joined it.
  if (!thread_.joinable()) return 0;
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    changed_.notify_all();
  }
  thread_.join();
  std::lock_guard lock(mutex_);
  return thread_error_;
}

// Runs on the compressing thread, or on the caller's when there is none, but never on both. Each
// row is filtered into filtered_ and given to Deflate before the next one overwrites it.
int ImageEncoder::EncodePngRows(std::span<const uint8_t> lines) {
  const auto count = static_cast<int64_t>(lines.size() / line_bytes_);
  // Sub filter: each byte less the byte of the pixel before it (a 1-bit row counts in bytes).
  const size_t bpp = layout_ == PixelLayout::kRgb ? 3 : 1;
  const bool invert = layout_ == PixelLayout::kBilevel;  // a set bit is black here, white in PNG
  for (int64_t y = 0; y < count; ++y) {
    const uint8_t* row = lines.data() + static_cast<size_t>(y) * line_bytes_;
    uint8_t* out = filtered_.data() + 1;
    filtered_[0] = kPngFilterSub;
    if (invert) {
      // The difference is taken between inverted bytes: two white bytes 00 00 become FF FF and are
      // stored as FF 00, so blank paper turns into runs of zeros.
      uint8_t before = 0;
      for (size_t i = 0; i < line_bytes_; ++i) {
        const auto value = static_cast<uint8_t>(~row[i]);
        out[i] = static_cast<uint8_t>(value - before);
        before = value;
      }
    } else {
      // The first pixel has no left neighbour and is stored as it is. Differences wrap at 256: RGB
      // bytes 10 20 30, 12 20 29 are stored as 10 20 30, 2 0 255.
      for (size_t i = 0; i < bpp && i < line_bytes_; ++i) out[i] = row[i];
      for (size_t i = bpp; i < line_bytes_; ++i)
        out[i] = static_cast<uint8_t>(row[i] - row[i - bpp]);
    }
    if (const int e = Deflate(filtered_, Z_NO_FLUSH); e != 0) return e;
  }
  return 0;
}

int ImageEncoder::End() {
  if (lines_ < 1) return EINVAL;
  switch (format_) {
    case ImageFormat::kPnm: {
      if (const int e = Flush(); e != 0) return e;
      // With the expected count the header is already right. Returning here avoids pwrite, which a
      // pipe would refuse.
      if (lines_ == expected_) return 0;
      const std::string height = PnmHeight(lines_);
      return PatchAt(height_at_,
                     std::span(reinterpret_cast<const uint8_t*>(height.data()), height.size()));
    }
    case ImageFormat::kTiff: {
      const uint64_t data_bytes = static_cast<uint64_t>(lines_) * line_bytes_;
      // Worked out from the lines that came, so after a short image it differs from the offset
      // Begin wrote.
      const uint32_t ifd = TiffDirectoryAt(data_bytes);
      const bool rgb = layout_ == PixelLayout::kRgb;
      struct Entry {
        uint16_t tag, type;
        uint32_t count, value;
      };
      constexpr uint16_t kShort = 3, kLong = 4, kRational = 5;
      constexpr uint16_t kEntries = 12;
      // The directory takes 2 + 12 * 12 + 4 = 150 bytes. With ifd at 1000 the bit depths sit at
      // 1150 and the two resolutions at 1158 and 1166.
      const uint32_t extra = ifd + 2 + kEntries * 12 + 4;  // values after the directory
      const uint32_t bits_at = extra, x_res_at = extra + 8, y_res_at = extra + 16;
      // TIFF wants the entries in ascending order of tag. The whole image is one strip that starts
      // at byte 8, right after the header. kEntries must match the list, as the offsets above
      // depend on it.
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
      std::vector<uint8_t> tail;
      // The pad byte that TiffDirectoryAt counted; without it every offset in the directory would
      // be one too high.
      if ((8 + data_bytes) & 1) tail.push_back(0);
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
      // Written for grey and bilevel too, although no entry points here then, so that the
      // resolutions keep their places in every layout.
      for (int i = 0; i < 4; ++i) Le16(tail, i < 3 ? 8 : 0);  // 8, 8, 8 bits and a pad
      for (int i = 0; i < 2; ++i) {
        Le32(tail, static_cast<uint32_t>(dpi_));
        Le32(tail, 1);
      }
      if (const int e = Put(tail); e != 0) return e;
      if (const int e = Flush(); e != 0) return e;
      if (lines_ == expected_) return 0;
      std::vector<uint8_t> at;
      Le32(at, ifd);
      // Bytes 4 to 7 of the header hold the directory's offset.
      return PatchAt(4, at);
    }
    case ImageFormat::kPng: {
      // The thread has to finish the queued rows before the stream is closed, and only after the
      // join may this side use zip_. An error on the thread is returned here.
      if (const int e = StopThread(); e != 0) return e;
      if (const int e = Deflate({}, Z_FINISH); e != 0) return e;
      // Deflate has written each full chunk already; this is the part of idat_ filled since the
      // last one.
      const size_t left = idat_.size() - zip_.avail_out;
      if (left > 0) {
        if (const int e = PutChunk("IDAT", std::span(idat_).first(left)); e != 0) return e;
      }
      deflateEnd(&zip_);
      zip_open_ = false;
      if (const int e = PutChunk("IEND", {}); e != 0) return e;
      if (const int e = Flush(); e != 0) return e;
      if (lines_ == expected_) return 0;
      // The height in IHDR (at 16 + 4) and the chunk's checksum over its type and data.
      std::array<uint8_t, 17> ihdr{'I', 'H', 'D', 'R'};
      Be32(&ihdr[4], static_cast<uint32_t>(width_));
      Be32(&ihdr[8], static_cast<uint32_t>(lines_));
      ihdr[12] = layout_ == PixelLayout::kBilevel ? 1 : 8;
      ihdr[13] = layout_ == PixelLayout::kRgb ? 2 : 0;
      std::array<uint8_t, 4> height{};
      Be32(height.data(), static_cast<uint32_t>(lines_));
      if (const int e = PatchAt(20, height); e != 0) return e;
      std::array<uint8_t, 4> crc{};
      Be32(crc.data(), static_cast<uint32_t>(crc32(0, ihdr.data(), ihdr.size())));
      // The checksum follows the 13 data bytes: 16 + 13 = 29.
      return PatchAt(29, crc);
    }
  }
  return EINVAL;
}

std::string ImageEncoder::PnmHeight(int64_t lines) const {
  // Right-aligned in the field: whitespace before the height is allowed, after it only one
  // character before a P4 raster.
  std::string height = std::to_string(lines);
  // Keeps the field's width so that End can overwrite it in place: with 3508 lines expected and
  // 900 delivered, "3508" becomes " 900". The text cannot be longer than the field, as Lines
  // accepts no more than expected.
  if (height.size() < height_width_) height.insert(0, height_width_ - height.size(), ' ');
  return height;
}

int ImageEncoder::Put(std::span<const uint8_t> bytes) {
  // Flushing first also keeps the order: a large piece written directly below must not overtake
  // bytes still in the buffer.
  if (buffer_.size() + bytes.size() > kBufferBytes) {
    if (const int e = Flush(); e != 0) return e;
  }
  if (bytes.size() >= kBufferBytes) {
    // Large pieces go straight out.
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      // A write that takes nothing sets no errno, so it is reported as EIO rather than tried
      // forever.
      if (n <= 0) return n < 0 ? errno : EIO;
      done += static_cast<size_t>(n);
    }
    return 0;
  }
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  return 0;
}

int ImageEncoder::Flush() {
  for (size_t done = 0; done < buffer_.size();) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<size_t>(n);
  }
  buffer_.clear();
  return 0;
}

int ImageEncoder::PutChunk(const char type[4], std::span<const uint8_t> data) {
  std::array<uint8_t, 8> head{};
  Be32(head.data(), static_cast<uint32_t>(data.size()));
  std::copy_n(type, 4, head.begin() + 4);
  // A PNG checksum covers the type and the data but not the length, hence the start at byte 4.
  uLong crc = crc32(0, head.data() + 4, 4);
  // crc32 given a null pointer returns its start value, so calling it for IEND's empty data would
  // lose the checksum of the type.
  if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
  std::array<uint8_t, 4> tail{};
  Be32(tail.data(), static_cast<uint32_t>(crc));
  if (const int e = Put(head); e != 0) return e;
  if (const int e = Put(data); e != 0) return e;
  return Put(tail);
}

// Returns only when zlib has taken all of data, or has ended the stream for Z_FINISH, so the
// caller may reuse its memory at once.
int ImageEncoder::Deflate(std::span<const uint8_t> data, int flush) {
  zip_.next_in = const_cast<Bytef*>(data.data());
  zip_.avail_in = static_cast<uInt>(data.size());
  for (;;) {
    const int result = deflate(&zip_, flush);
    // Z_BUF_ERROR is no failure: deflate gives it when called again with nothing left to do, and
    // the test at the end of the loop then returns.
    if (result == Z_STREAM_ERROR) return EIO;
    if (zip_.avail_out == 0) {
      if (const int e = PutChunk("IDAT", idat_); e != 0) return e;
      zip_.next_out = idat_.data();
      zip_.avail_out = static_cast<uInt>(idat_.size());
      // A full buffer may mean that more output is waiting, so deflate is called again even if the
      // input is used up.
      continue;
    }
    if (flush == Z_FINISH ? result == Z_STREAM_END : zip_.avail_in == 0) return 0;
  }
}

int ImageEncoder::PatchAt(uint64_t offset, std::span<const uint8_t> bytes) {
  // The bytes to correct may still be in buffer_; written later, they would land after the
  // correction or undo it.
  if (const int e = Flush(); e != 0) return e;
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n =
        ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<size_t>(n);
  }
  return 0;
}

}  // namespace orvik::cli
