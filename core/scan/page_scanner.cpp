/*
 * Runs one page scan as a pull: the caller's Read hands out bytes from out_ and, when that is
 * empty, has Fill fetch more. Fill reads scanner bytes into in_, and TakeLine cuts each whole line
 * to the window and appends it to out_; below a short sheet of known length TakeWhiteLines
 * supplies the rest. Start must succeed first, as it resets the counters and buffers these steps
 * share. The first status other than kGood is kept in final_status_ and stops the scan.
 */
#include "core/scan/page_scanner.h"

#include <algorithm>
#include <cstring>

#include "core/calibration/calibration_tables.h"
#include "core/commands/tone_table.h"
#include "core/link/scanner_blocks.h"
#include "protocol/block_ids.h"
#include "protocol/block_layouts.h"
#include "protocol/line_art.h"
#include "protocol/scanner_status.h"

namespace orvik::scan {
namespace {

// Lines are fetched in reads of about this many bytes (at least one line).
constexpr size_t kReadBytes = 256 * 1024;

}  // namespace

PageScanner::PageScanner(link::ScannerLink& link, ScanLog log)
    : link_(link), log_(std::move(log)) {}

PageScanner::~PageScanner() { FinishScan(); }

static_assert(commands::kToneTableSize == std::tuple_size_v<ToneTables::Table>);

ToneTables ToneTables::Document() {
  ToneTables tables;
  if (const auto curve = commands::ComputeToneTable(0, 0, 255, 2.2f)) {
    std::copy(curve->begin(), curve->end(), tables.grey.begin());
  }
  tables.colour.fill(tables.grey);
  return tables;
}

// The colour block holds the three channel tables one after another, kToneEntries apart. Both
// blocks are filled before they are sealed. If either write fails, Start leaves tones_sent_ false,
// so the next Start sends both again.
bool PageScanner::SendTones() {
  std::vector<uint8_t> colour(protocol::block::kColourToneTableLength);
  std::vector<uint8_t> grey(protocol::block::kGreyToneTableLength);
  for (size_t c = 0; c < 3; ++c) {
    std::copy(tones_.colour[c].begin(), tones_.colour[c].end(),
              colour.begin() + static_cast<std::ptrdiff_t>(c * protocol::block::kToneEntries));
  }
  std::copy(tones_.grey.begin(), tones_.grey.end(), grey.begin());
  link::SealBlock(colour);
  link::SealBlock(grey);
  return link_.WriteBlock(colour, protocol::block::kColourToneTable) &&
         link_.WriteBlock(grey, protocol::block::kGreyToneTable);
}

// Started and PageComing turn false at once, but scanning_ stays true until the call that owns the
// scan has sent the stop.
void PageScanner::Cancel() noexcept {
  cancel_requested_.store(true);
  started_.store(false);
}

void PageScanner::FinishScan() {
  if (scanning_) link_.StopScan();
  scanning_ = false;
}

ScanStatus PageScanner::Start(const PixelWindow& window) {
  FinishScan();
  started_.store(false);
  // Drops a cancel meant for the previous scan. One that arrives after this, even during the steps
  // below, stays set and is answered by the first Read.
  cancel_requested_.store(false);
  final_status_ = ScanStatus::kGood;
  sheet_ended_ = false;
  lines_seen_ = 0;
  lines_delivered_ = 0;
  in_fill_ = 0;
  out_.clear();
  out_pos_ = 0;

  window_ = window;
  if (window_.pixels <= 0 || window_.lines <= 0) return ScanStatus::kInvalid;

  protocol::ScannerStatus status;
  if (!link_.GetStatus(status)) {
    Note(true, "the scanner did not answer the status request");
    return ScanStatus::kIoError;
  }
  if (!status.PaperPresent()) return ScanStatus::kNoPaper;

  if (!tones_sent_) {
    if (!SendTones()) {
      Note(true, "the scanner did not take the tone tables");
      return ScanStatus::kIoError;
    }
    tones_sent_ = true;
  }
  if (!link_.SetCentring(window_.centred)) {
    Note(true, "the scanner did not take the centring switch");
    return ScanStatus::kIoError;
  }
  if (!link_.SetScanWindow(window_.ScannerPixels(), window_.ScannerLines(), window_.resolution,
                           static_cast<int32_t>(window_.ScannerMode()))) {
    Note(true, "the scanner refused the scan window");
    return ScanStatus::kIoError;
  }
  scanner_line_bytes_ = link_.BytesPerLine();
  if (scanner_line_bytes_ <= 0) {
    Note(true, "the scan window gives no line length");
    return ScanStatus::kIoError;
  }
  const size_t line = static_cast<size_t>(scanner_line_bytes_);
  // The buffer is a whole number of scanner lines: with 15360 bytes a line, 262144 / 15360 gives
  // 17 lines, or 261120 bytes. A line longer than kReadBytes still gets room for one.
  in_.assign(std::max<size_t>(1, kReadBytes / line) * line, 0);

  if (!link_.StartScan()) {
    Note(true, "the scanner did not start the scan");
    return ScanStatus::kIoError;
  }
  // Set only after the scanner has started, so a Start that fails earlier leaves no scan for
  // FinishScan to stop.
  scanning_ = true;
  started_.store(true);
  return ScanStatus::kGood;
}

ScanStatus PageScanner::Read(std::span<uint8_t> out, size_t& length) {
  length = 0;
  if (cancel_requested_.load()) {
    FinishScan();
    final_status_ = ScanStatus::kCancelled;
    out_.clear();
    out_pos_ = 0;
    return ScanStatus::kCancelled;
  }
  while (out_pos_ == out_.size()) {
    if (final_status_ != ScanStatus::kGood) return final_status_;
    // After a short sheet the scan is already stopped while white lines are still owed, so
    // scanning_ alone cannot tell that no scan was started.
    if (!scanning_ && !sheet_ended_) return ScanStatus::kInvalid;  // no scan started
    const ScanStatus status = Fill();
    if (status != ScanStatus::kGood) {
      // Fill returns a status other than kGood only with out_ empty, so no line is lost here; the
      // loop's next turn returns the stored status, as does each later call.
      final_status_ = status;
      FinishScan();
    }
  }
  const size_t n = std::min(out_.size() - out_pos_, out.size());
  std::memcpy(out.data(), out_.data() + out_pos_, n);
  out_pos_ += n;
  length = n;
  return ScanStatus::kGood;
}

// Loops because one read may bring less than a line, or only lines above the area. The count is
// checked before each read, so once the area is complete the page ends without fetching the extra
// lines asked for an enlarged scan.
ScanStatus PageScanner::Fill() {
  out_.clear();
  out_pos_ = 0;
  const size_t line = static_cast<size_t>(scanner_line_bytes_);
  while (out_.empty()) {
    if (cancel_requested_.load()) return ScanStatus::kCancelled;
    if (lines_delivered_ >= window_.lines) return ScanStatus::kEndOfPage;
    if (sheet_ended_) {
      TakeWhiteLines();
      continue;
    }
    // The link says what the read found; the scan decides from that alone.
    uint32_t actual = 0;
    ScanStatus ended = ScanStatus::kGood;
    switch (link_.ReadPageData(std::span(in_).subspan(in_fill_), scanner_line_bytes_, actual)) {
      case link::ScannerLink::PageData::kData:
        break;
      case link::ScannerLink::PageData::kEnded:
        ended = SheetEnded();
        break;
      case link::ScannerLink::PageData::kAborted:
        return ScanStatus::kJammed;
      case link::ScannerLink::PageData::kFailed:
        // Short data is never taken for the end of the sheet: what is missing is still owed.
        Note(true, "reading the scan data failed after " + std::to_string(lines_seen_) +
                       " lines: the scanner did not answer, or a transfer brought fewer bytes "
                       "than it announced");
        return ScanStatus::kIoError;
    }
    if (ended != ScanStatus::kGood) return ended;
    in_fill_ += actual;
    const size_t whole = in_fill_ / line;
    for (size_t i = 0; i < whole; ++i) TakeLine(in_.data() + i * line);
    // Moves the incomplete last line to the front, where the next read continues it; the two
    // ranges may overlap.
    std::memmove(in_.data(), in_.data() + whole * line, in_fill_ - whole * line);
    in_fill_ -= whole * line;
  }
  return ScanStatus::kGood;
}

ScanStatus PageScanner::SheetEnded() {
  if (lines_delivered_ == 0) {
    Note(true, "the area begins " + std::to_string(window_.skip_lines) +
                   " lines down, below the end of the sheet after " + std::to_string(lines_seen_) +
                   " lines");
    return ScanStatus::kInvalid;
  }
  if (!window_.length_known) return ScanStatus::kEndOfPage;
  Note(false, "the sheet ended after " + std::to_string(lines_delivered_) + " of the " +
                  std::to_string(window_.lines) + " lines asked; the rest are white");
  // The scanner has nothing more to send, so it is stopped before the white lines are made.
  // Setting sheet_ended_ then turns Fill from reading to TakeWhiteLines.
  FinishScan();
  sheet_ended_ = true;
  return ScanStatus::kGood;
}

void PageScanner::TakeWhiteLines() {
  // White is all ones in colour and grey; in line art a set bit is dark.
  const uint8_t white = window_.mode == ScanMode::kLineArt ? 0x00 : 0xFF;
  const size_t bytes = static_cast<size_t>(window_.BytesPerLine());
  // Capped at the lines still owed, so a known length is met exactly; a long white rest is made
  // over several calls to keep out_ small.
  const size_t lines = std::min<size_t>(std::max<size_t>(1, kReadBytes / bytes),
                                        static_cast<size_t>(window_.lines - lines_delivered_));
  out_.resize(out_.size() + lines * bytes, white);
  lines_delivered_ += static_cast<int32_t>(lines);
}

void PageScanner::TakeLine(const uint8_t* line) {
  ++lines_seen_;
  if (lines_seen_ <= window_.skip_lines || lines_delivered_ >= window_.lines) return;
  ++lines_delivered_;
  const size_t bytes = static_cast<size_t>(window_.BytesPerLine());
  const size_t at = out_.size();
  out_.resize(at + bytes);
  // Taken after the resize, which may move the buffer.
  uint8_t* target = out_.data() + at;
  const auto skip = static_cast<size_t>(window_.skip_pixels);
  switch (window_.mode) {
    case ScanMode::kColour:
      std::memcpy(target, line + 3 * skip, bytes);
      break;
    case ScanMode::kGrey:
      std::memcpy(target, line + skip, bytes);
      break;
    case ScanMode::kLineArt: {
      // Here the scanner line is grey, one byte a pixel, so the skip counts bytes; in the
      // bit-packed line below it counts bits.
      if (window_.ScannerMode() == ScanMode::kGrey) {
        protocol::PackBitonal(std::span(line + skip, static_cast<size_t>(window_.pixels)),
                              std::span(target, bytes));
        break;
      }
      // Bits move left by the skipped pixels; the first pixel is the top bit.
      std::memset(target, 0, bytes);
      const auto pixels = static_cast<size_t>(window_.pixels);
      // With 3 pixels skipped, pixel 0 comes from bit 3 of byte 0 (shift 4) and goes to the top
      // bit of target byte 0; pixel 13 comes from the top bit of byte 2 and goes to target byte 1
      // as 0x04. Only dark bits are written, so unused bits at the end stay white.
      for (size_t i = 0; i < pixels; ++i) {
        const size_t from = skip + i;
        if ((line[from / 8] >> (7 - from % 8)) & 1u) {
          target[i / 8] = static_cast<uint8_t>(target[i / 8] | (0x80u >> (i % 8)));
        }
      }
      break;
    }
  }
}

}  // namespace orvik::scan
