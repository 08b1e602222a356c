#pragma once
// One page scan over a scanner link: the document tone tables, the centring switch, the window
// from the scanner's origin, the start, then whole lines read through the link, cut to the asked
// area and handed out in the pieces the caller asks for; the stop request at the end.
//
// An area of known length gives exactly its lines (white below a sheet that ends before it); an
// area reaching the end of the longest sheet ends where the sheet does.
//
// Cancel may come from a signal handler or another thread: it only raises a flag. The next call
// that owns the scan (Read, Start or the destructor) sends the stop request.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/link/scanner_link.h"
#include "core/scan/scan_settings.h"

namespace orvik::scan {

enum class ScanStatus {
  kGood,
  kEndOfPage,  // every line of the page has been handed out
  kCancelled,
  kNoPaper,
  kJammed,   // the scanner aborted the scan (a jam among its causes)
  kInvalid,  // no scan started, an empty window, an area below the sheet's end
  kIoError,  // the scanner did not answer or a transfer failed
};

// What a scan did that its caller cannot see, for a log: why it failed (`error`), or what it
// did on its own (white lines below a short sheet).
using ScanLog = std::function<void(bool error, const std::string& text)>;

// The tone tables a scan sends: 4096 entries (the scanner's 12-bit samples) of an 8-bit output
// for red, green and blue (block 10) and for grey and line art (block 11; line art takes a
// value below 128 as dark).
struct ToneTables {
  using Table = std::array<uint8_t, 4096>;
  std::array<Table, 3> colour{};
  Table grey{};

  // The document curve: a gamma of 2.2 over the whole range, in every channel and grey.
  static ToneTables Document();
  bool operator==(const ToneTables&) const = default;
};

class PageScanner {
 public:
  // `link` must outlive the scanner.
  explicit PageScanner(link::ScannerLink& link, ScanLog log = {});
  ~PageScanner();
  PageScanner(const PageScanner&) = delete;
  PageScanner& operator=(const PageScanner&) = delete;

  // Stops a scan still running and starts one of `window`: kNoPaper without a sheet in the
  // paper path, kInvalid for an empty window, kIoError when the scanner refuses a step.
  ScanStatus Start(const PixelWindow& window);
  // Up to out.size() bytes of the page into `out`, their count in `length`: kGood with at least
  // one byte, else why the page ended (kEndOfPage once it is whole), again on every later call.
  ScanStatus Read(std::span<uint8_t> out, size_t& length);
  // Async-signal-safe: touches only atomics.
  void Cancel() noexcept;

  // From a successful Start until Cancel.
  bool Started() const noexcept { return started_.load(); }
  // A scan has been started and not yet stopped.
  bool Scanning() const { return scanning_; }
  // Started, not cancelled, and its lines still coming or held.
  bool PageComing() const noexcept {
    return started_.load() && final_status_ == ScanStatus::kGood && !cancel_requested_.load();
  }
  // The window of the last Start.
  const PixelWindow& window() const { return window_; }
  // Something else (a calibration) has put its own tone tables in the scanner: the next Start
  // sends the document's again.
  void ForgetToneTables() { tones_sent_ = false; }
  // The tables the next Start sends (the document curve until set); sent only when they differ
  // from those in the scanner.
  void SetToneTables(const ToneTables& tables) {
    if (tables == tones_) return;
    tones_ = tables;
    tones_sent_ = false;
  }

 private:
  // Sends the stop request once for a scan still running and forgets the scan.
  void FinishScan();
  // The scan's tone tables (tones_): the scanner keeps whatever was sent last, a
  // calibration's linear tables too.
  bool SendTones();
  // Reads from the scanner until whole lines are ready, the page ends or a failure.
  ScanStatus Fill();
  // The sheet has ended: kEndOfPage for an area of unknown length, kGood when white lines are
  // to follow, kInvalid when the area begins below the sheet's end.
  ScanStatus SheetEnded();
  // Up to a read's worth of white lines of the area.
  void TakeWhiteLines();
  void TakeLine(const uint8_t* line);
  void Note(bool error, const std::string& text) const {
    if (log_) log_(error, text);
  }

  link::ScannerLink& link_;
  ScanLog log_;
  ToneTables tones_ = ToneTables::Document();
  bool tones_sent_ = false;  // tones_ are in the scanner

  bool scanning_ = false;     // a scan has been started and not yet stopped
  bool sheet_ended_ = false;  // the scanner ended the page before the area's last line
  ScanStatus final_status_ = ScanStatus::kGood;  // given once the lines held are handed out
  PixelWindow window_;
  int32_t scanner_line_bytes_ = 0;
  int32_t lines_seen_ = 0;       // scanner lines received, skipped ones included
  int32_t lines_delivered_ = 0;  // lines put into out_
  std::vector<uint8_t> in_;      // bytes from the scanner, whole lines and a partial one
  size_t in_fill_ = 0;
  std::vector<uint8_t> out_;  // cut lines not yet handed out
  size_t out_pos_ = 0;

  std::atomic<bool> cancel_requested_{false};
  std::atomic<bool> started_{false};
  // A signal handler may only touch atomics that need no lock.
  static_assert(std::atomic<bool>::is_always_lock_free);
};

}  // namespace orvik::scan
