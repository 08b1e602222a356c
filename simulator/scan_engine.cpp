/*
 * Simulates a scan as a count of lines that grows with the clock, and computes pixel values only
 * when a line is read. SetWindow fixes the layout and the sensor element of each pixel, Start or
 * StartPage then prepares per-pixel data and notes the start time, and ReadImage hands out bytes
 * that were both announced and produced. ProducedLines is the one place where time turns into
 * lines, and it also moves a running scan to ended or aborted, so the other methods call it before
 * they trust the phase. Reads go forward only, and a single line buffer serves them.
 */
#include "simulator/scan_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/bytes/little_endian.h"
#include "simulator/noise_row.h"

namespace orvik::sim {
namespace {

int32_t GetWord(std::span<const uint8_t> b, size_t offset) { return bytes::LoadLeInt32(b, offset); }

// Only the low four bits choose: 0x12 is line art, while -1 has low bits 15 and is refused.
std::optional<ScanMode> ModeOf(int32_t mode) {
  switch (mode & 0xF) {
    case 0:
    case 3:
    case 4:
      return ScanMode::kColour;
    case 1:
    case 5:
      return ScanMode::kGrey;
    case 2:
      return ScanMode::kLineArt;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The index is clamped, so any int is accepted. Entry 2048 is 186, where a linear table would give
// 128.
uint8_t PowerUpToneTable(int i) {
  static const std::array<uint8_t, 4096> table = [] {
    std::array<uint8_t, 4096> t{};
    for (int k = 0; k < 4096; ++k) {
      t[k] = static_cast<uint8_t>(std::lround(255.0 * std::pow(k / 4095.0, 1.0 / 2.2)));
    }
    return t;
  }();
  return table[static_cast<size_t>(std::clamp(i, 0, 4095))];
}

std::optional<ScanWindow> DecodeScanWindow(std::span<const uint8_t> b) {
  // Read as the scanner reads it, not through the host's encoder: seven words, width, length,
  // x, y, resolution, second resolution, mode.
  if (b.size() != 28) return std::nullopt;
  ScanWindow w{GetWord(b, 0),  GetWord(b, 4),  GetWord(b, 8), GetWord(b, 12),
               GetWord(b, 16), GetWord(b, 20), GetWord(b, 24)};
  const bool resolution_ok = (w.resolution >= 1 && w.resolution <= 600) || w.resolution == 1200;
  // These limits also bound the later arithmetic: a colour line has at most 393216 bytes and a
  // scan at most about 3.9e12, which needs the 64-bit counters used throughout. The y offset and
  // the second resolution are stored without a check.
  if (w.width < 1 || w.width > 131072 || w.length < 1 || w.length > 10000000 || w.x < 0 ||
      !resolution_ok || !ModeOf(w.mode)) {
    return std::nullopt;
  }
  return w;
}

ScanEngine::ScanEngine(const SensorModel& sensor, clock::Clock& clock, int32_t lines_per_second,
                       int64_t abort_after_lines, double time_scale)
    : sensor_(sensor),
      clock_(clock),
      lines_per_second_(lines_per_second),
      abort_after_lines_(abort_after_lines),
      time_scale_(std::max(0.0, time_scale)) {
  for (int i = 0; i < 4096; ++i) {
    grey_table_[i] = PowerUpToneTable(i);
    for (auto& table : colour_tables_) table[i] = PowerUpToneTable(i);
  }
}

// Everything is checked before the first member changes, so a refused window leaves the previous
// window and its unread data as they were. On success the engine is idle until Start or StartPage
// is called.
bool ScanEngine::SetWindow(std::span<const uint8_t> bytes) {
  // The scanner latches its window when a scan starts: while one runs, a new window is refused
  // and the running scan keeps its own to its end.
  if (running()) return false;
  auto w = DecodeScanWindow(bytes);
  if (!w) return false;
  // A new window drops what is left unread of the scan before: its lines had the old layout.
  phase_ = Phase::kIdle;
  page_ = nullptr;
  frozen_lines_ = 0;
  delivered_ = 0;
  announced_ = 0;
  for (auto& elements : page_elements_) elements.clear();
  for (auto& entries : page_entries_) entries.clear();
  row_.clear();
  window_ = w;
  mode_ = *ModeOf(w->mode);
  const auto width = static_cast<uint64_t>(w->width);
  // Line art rounds up to whole bytes: 10 pixels take 2 bytes.
  bytes_per_line_ = mode_ == ScanMode::kColour ? 3 * width
                    : mode_ == ScanMode::kGrey ? width
                                               : (width + 7) / 8;
  elements_.resize(width);
  for (uint64_t i = 0; i < width; ++i) {
    elements_[i] = SensorModel::ElementFor(w->resolution, w->x + static_cast<int64_t>(i));
  }
  // Pixels beyond the sensor's end (element -1) are the window's last ones.
  sensed_ =
      static_cast<size_t>(std::find(elements_.begin(), elements_.end(), -1) - elements_.begin());
  // The sample loops run over the first sensed_ pixels only and use their elements as indexes
  // without testing for -1.
  noise_.assign(sensed_, 0);
  line_.assign(bytes_per_line_, 0);
  line_index_ = -1;
  line_serves_scan_ = false;
  return true;
}

// Relies on elements_ and sensed_ from SetWindow. Announced bytes are cleared here, so an
// announcement counts only when it comes after the start.
bool ScanEngine::Start(TargetArea area) {
  if (!window_) return false;
  phase_ = Phase::kRunning;
  area_ = area;
  PrepareTarget();
  page_ = nullptr;
  scan_length_ = static_cast<uint64_t>(window_->length);
  start_ms_ = clock_.NowMs();
  frozen_lines_ = 0;
  delivered_ = 0;
  announced_ = 0;
  line_index_ = -1;
  line_serves_scan_ = false;
  return true;
}

// Start does the common reset and clears page_, so the page is set after it and the scan length is
// shortened last. A page of 100 mm at 300 dpi has 1181.1 lines, cut to 1181.
bool ScanEngine::StartPage(const Page* page, const CorrectionTables* correction) {
  if (!Start(TargetArea::kWhiteArea)) return false;
  page_ = page;
  const uint64_t page_lines =
      page == nullptr ? 0 : static_cast<uint64_t>(page->length_mm() / 25.4 * window_->resolution);
  // Without paper the length becomes 0, so the first call of ProducedLines ends the scan and no
  // line is ever made from the null page.
  scan_length_ = std::min(scan_length_, page_lines);
  PreparePage(correction);
  return true;
}

// Chooses for each channel and pixel the element to read and the correction to apply, then sizes
// the row buffer to span the elements of all four channels. Channels the mode does not use, or
// that have no table, keep the window's own elements and an empty entry list, which MakePageLine
// takes as uncorrected.
void ScanEngine::PreparePage(const CorrectionTables* correction) {
  const size_t width = elements_.size();
  const int32_t resolution = window_->resolution;
  // Table index of an element: its 600-dpi pixel at 600 dpi and below.
  const int step = resolution == 1200 ? 1 : 2;
  int32_t lowest = SensorModel::kElements, highest = -1;
  for (int c = 0; c < 4; ++c) {
    page_elements_[c] = elements_;
    page_entries_[c].clear();
    const auto table =
        correction ? correction->For(resolution, c) : std::span<const CorrectionEntry>();
    const bool used = mode_ == ScanMode::kColour ? c < 3 : c == 3;
    if (used && !table.empty()) {
      page_entries_[c].resize(width);
      const auto entries = static_cast<int32_t>(table.size());
      for (size_t i = 0; i < width; ++i) {
        const int32_t e = elements_[i];
        if (e < 0) continue;
        int32_t t = e / step;
        // An unmeasured pixel reads its nearest measured neighbour, the left one first.
        for (int32_t d = 1; !table[static_cast<size_t>(t)].usable() && d <= 8; ++d) {
          if (e / step - d >= 0 && table[static_cast<size_t>(e / step - d)].usable()) {
            t = e / step - d;
          } else if (e / step + d < entries && table[static_cast<size_t>(e / step + d)].usable()) {
            t = e / step + d;
          }
        }
        // The element moves together with the entry, so a sample is corrected with values measured
        // at the place it was read from. At 600 dpi, element 101 has table index 50 and is read at
        // element 100.
        page_elements_[c][i] = t * step;
        page_entries_[c][i] = table[static_cast<size_t>(t)];
      }
    }
    for (const int32_t e : page_elements_[c]) {
      if (e < 0) continue;
      lowest = std::min(lowest, e);
      highest = std::max(highest, e);
    }
  }
  // Elements 100 to 199 need 300 bytes and make row_first_ 100. With no pixel on the sensor the
  // row stays empty, and MakePageLine then does not ask the page for it.
  row_first_ = highest < 0 ? 0 : lowest;
  row_.assign(highest < 0 ? 0 : 3 * static_cast<size_t>(highest - lowest + 1), 255);
  // Must follow the loop above, because the responses are looked up for the substituted elements.
  PreparePageResponses();
}

// The count has to be taken while the phase is still running; afterwards ProducedLines returns
// frozen_lines_ instead of reading the clock.
void ScanEngine::Stop() {
  if (!running()) return;
  frozen_lines_ = ProducedLines();
  phase_ = Phase::kEnded;
}

bool ScanEngine::running() {
  ProducedLines();  // brings the phase up to date
  return phase_ == Phase::kRunning;
}

// An upload that is too short is ignored, and bytes past the three tables are not used. Clearing
// the flag makes the next line pass through the new tables; a line already in the buffer is handed
// out to its end as it is.
void ScanEngine::SetColourTables(std::span<const uint8_t> tables) {
  if (tables.size() < 3 * 4096) return;
  for (int c = 0; c < 3; ++c) std::memcpy(colour_tables_[c], tables.data() + 4096 * c, 4096);
  line_serves_scan_ = false;
}

void ScanEngine::SetGreyTable(std::span<const uint8_t> table) {
  if (table.size() >= 4096) std::memcpy(grey_table_, table.data(), 4096);
  line_serves_scan_ = false;
}

// Returns the frozen count unless a scan is running. At 1000 lines per second and a time scale of
// 2, 500 ms give 500 * 1000 / 2000 = 250 lines.
uint64_t ScanEngine::ProducedLines() {
  if (phase_ != Phase::kRunning) return frozen_lines_;
  const int64_t elapsed = std::max<int64_t>(0, clock_.NowMs() - start_ms_);
  const uint64_t length = scan_length_;
  uint64_t lines = length;
  if (time_scale_ > 0) {
    const double made = static_cast<double>(elapsed) * lines_per_second_ / (1000.0 * time_scale_);
    // The comparison is done in double before the conversion, so a very long elapsed time cannot
    // overflow the integer.
    if (made < static_cast<double>(length)) lines = static_cast<uint64_t>(made);
  }
  // The abort needs a limit below the scan's length: with a limit of 100, a scan of 100 lines ends
  // normally and one of 101 aborts after 100.
  if (abort_after_lines_ >= 0 && lines >= static_cast<uint64_t>(abort_after_lines_) &&
      static_cast<uint64_t>(abort_after_lines_) < length) {
    frozen_lines_ = static_cast<uint64_t>(abort_after_lines_);
    phase_ = Phase::kAborted;
    return frozen_lines_;
  }
  if (lines >= length) {
    frozen_lines_ = length;
    phase_ = Phase::kEnded;
    return frozen_lines_;
  }
  return lines;
}

uint64_t ScanEngine::AvailableBytes() { return ProducedLines() * bytes_per_line_ - delivered_; }

ScanEngine::DataState ScanEngine::GetDataState() {
  DataState state;
  // This call comes before the switch because it may change the phase that the flags are taken
  // from.
  const uint64_t available = AvailableBytes();
  state.available = static_cast<uint32_t>(std::min<uint64_t>(available, 0xFFFFFFFFu));
  switch (phase_) {
    case Phase::kIdle:
      state.available = 0;
      state.flags = protocol::data_state::kEnded;
      break;
    case Phase::kRunning:
      state.flags = 0;
      break;
    case Phase::kEnded:
      state.flags = protocol::data_state::kEnded;
      break;
    case Phase::kAborted:
      state.flags = protocol::data_state::kAborted;
      break;
  }
  return state;
}

uint64_t ScanEngine::ImageReady() {
  if (phase_ == Phase::kIdle) return 0;
  return std::min(announced_, AvailableBytes());
}

// Bytes not delivered stay announced, so a later read can take them. A timeout may still come with
// a partial count, and the caller has to look at both results.
size_t ScanEngine::ReadImage(std::span<uint8_t> data, int64_t timeout_ms, bool& timed_out) {
  timed_out = false;
  if (data.empty()) return 0;
  // Nothing announced, or no scan ever started: the scanner has nothing to send.
  if (phase_ == Phase::kIdle || announced_ == 0) {
    clock_.SleepMs(timeout_ms);
    timed_out = true;
    return 0;
  }
  const uint64_t wanted = std::min<uint64_t>(data.size(), announced_);
  const int64_t deadline = clock_.NowMs() + std::max<int64_t>(0, timeout_ms);
  // The loop also leaves when the scan ends or aborts, since no further line can then complete the
  // request.
  while (AvailableBytes() < wanted && running()) {
    const int64_t now = clock_.NowMs();
    if (now >= deadline) {
      timed_out = true;
      break;
    }
    // Sleep until the line that completes the request is due, or the deadline.
    const uint64_t lines = (delivered_ + wanted + bytes_per_line_ - 1) / bytes_per_line_;
    // With 300 bytes per line, 450 delivered and 300 wanted, byte 750 lies in the third line, so
    // at 1000 lines per second and scale 1 it is due 3 ms after the start.
    const auto due =
        start_ms_ + static_cast<int64_t>(std::ceil(static_cast<double>(lines) * 1000.0 *
                                                   time_scale_ / lines_per_second_));
    // The lower bound of 1 ms keeps the clock moving when the due time has already come; the upper
    // bound is at least 1 because now is before the deadline.
    clock_.SleepMs(std::clamp<int64_t>(due - now, 1, deadline - now));
  }
  const uint64_t n = std::min(wanted, AvailableBytes());
  if (n == 0 && !timed_out) {  // the scan is over and nothing is left: the read runs out
    clock_.SleepMs(deadline - clock_.NowMs());
    timed_out = true;
  }
  uint64_t copied = 0;
  while (copied < n) {
    const uint64_t line = delivered_ / bytes_per_line_;
    const uint64_t offset = delivered_ % bytes_per_line_;
    if (static_cast<int64_t>(line) != line_index_) MakeLine(static_cast<uint32_t>(line));
    const uint64_t take = std::min(n - copied, bytes_per_line_ - offset);
    std::memcpy(data.data() + copied, line_.data() + offset, take);
    copied += take;
    delivered_ += take;
  }
  announced_ -= n;
  return static_cast<size_t>(n);
}

void ScanEngine::PrepareTarget() {
  // What every line of a capture shares: each pixel's response and its noise's hash input.
  for (int c = 0; c < 4; ++c) {
    const uint16_t* responses = sensor_.ResponseRow(area_, c);
    target_base_[c].resize(sensed_);
    target_inputs_[c].resize(sensed_);
    for (size_t i = 0; i < sensed_; ++i) {
      target_base_[c][i] = responses[elements_[i]];
      target_inputs_[c][i] = SensorModel::NoiseInput(elements_[i], c);
    }
  }
}

// Fills line_ for one line of a target capture, or hands over to MakePageLine when a page is set.
void ScanEngine::MakeLine(uint32_t line) {
  if (page_ != nullptr) {
    MakePageLine(line);
    return;
  }
  if (line_serves_scan_) {
    line_index_ = line;
    return;
  }
  const uint32_t key = sensor_.LineKey(line);
  const int32_t amplitude = sensor_.noise();
  uint8_t* out = line_.data();
  const size_t sensed = sensed_;
  int32_t* noise = noise_.data();
  // Channel c's samples through `table`, handed to `put` with the pixel's index.
  const auto channel = [&](int c, const uint8_t* table, auto put) {
    // All channels share one noise buffer, so each channel is finished before the next one fills
    // it.
    if (amplitude != 0) NoiseRow(target_inputs_[c].data(), sensed, key, amplitude, noise);
    const uint16_t* base = target_base_[c].data();
    for (size_t i = 0; i < sensed; ++i) {
      // Noise can push a sample outside 0 to 4095, and the clamp keeps it a valid index into the
      // 4096-entry table.
      const int32_t raw = amplitude == 0 ? base[i] : std::clamp(base[i] + noise[i], 0, 4095);
      put(i, table[raw]);
    }
  };
  // Pixels beyond the sensor read 0.
  std::fill(line_.begin(), line_.end(), 0);
  switch (mode_) {
    case ScanMode::kColour:
      for (int c = 0; c < 3; ++c) {
        channel(c, colour_tables_[c], [&](size_t i, uint8_t v) { out[3 * i + c] = v; });
      }
      break;
    case ScanMode::kGrey:
      channel(3, grey_table_, [&](size_t i, uint8_t v) { out[i] = v; });
      break;
    case ScanMode::kLineArt:
      channel(3, grey_table_, [&](size_t i, uint8_t v) {
        // Bits are only ever set, which relies on the zero fill above. Pixel 10 is bit 0x80 >> 2 =
        // 0x20 of byte 1.
        if (v < 128) out[i / 8] |= static_cast<uint8_t>(0x80 >> (i % 8));
      });
      break;
  }
  line_index_ = line;
  line_serves_scan_ = sensor_.noise() == 0;
}

}  // namespace orvik::sim

namespace orvik::sim {
namespace {

// Reflectance of a document value: the document's values carry a gamma of 2.2.
const std::array<float, 256>& Reflectance() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (int v = 0; v < 256; ++v) t[v] = static_cast<float>(std::pow(v / 255.0, 2.2));
    return t;
  }();
  return table;
}

}  // namespace

// std::lround of a float, exactly: the float plus one half is exact in double for every value a
// sample can reach, so its floor is the rounding half away from zero.
inline int32_t RoundHalfAway(float x) {
  // Negative values occur where an element's white response is below its black one: 2.5 becomes 3
  // and -2.5 becomes -3.
  const double d = x;
  return d >= 0 ? static_cast<int32_t>(d + 0.5) : -static_cast<int32_t>(-d + 0.5);
}

// Computes once per scan what MakePageLine would otherwise look up for every line. Pixels with
// element -1 are skipped and their slots are not read, because the line loop stops at sensed_.
void ScanEngine::PreparePageResponses() {
  for (int c = 0; c < 4; ++c) {
    const size_t width = page_elements_[c].size();
    page_black_[c].resize(width);
    page_span_[c].resize(width);
    page_inputs_[c].resize(width);
    for (size_t i = 0; i < width; ++i) {
      const int e = page_elements_[c][i];
      if (e < 0) continue;
      page_inputs_[c][i] = SensorModel::NoiseInput(e, c);
      const auto black =
          static_cast<int32_t>(c < 3 ? sensor_.Response(TargetArea::kBlackBand, e, c)
                                     : sensor_.GreyResponse(TargetArea::kBlackBand, e));
      const auto white =
          static_cast<int32_t>(c < 3 ? sensor_.Response(TargetArea::kWhiteArea, e, c)
                                     : sensor_.GreyResponse(TargetArea::kWhiteArea, e));
      page_black_[c][i] = black;
      page_span_[c][i] = static_cast<float>(white - black);
    }
  }
}

void ScanEngine::MakePageLine(uint32_t line) {
  line_index_ = line;
  // Samples the middle of the line, which also keeps y_mm below the page's length, as Page::Row
  // requires, because the scan length was rounded down to whole lines.
  const double y_mm = (line + 0.5) * 25.4 / window_->resolution;
  if (!row_.empty()) page_->Row(y_mm, row_first_, row_);
  const uint32_t key = sensor_.LineKey(line);
  const int32_t amplitude = sensor_.noise();
  const size_t sensed = sensed_;
  const uint8_t* row = row_.data();
  const int32_t row_first = row_first_;
  const auto& reflectance = Reflectance();
  uint8_t* out = line_.data();
  int32_t* noise = noise_.data();
  // The sensor reads black + reflectance * (white - black) of the pixel's element, with its
  // noise, and the scanner corrects that with the pixel's entry when it holds one; the result
  // goes through `table` to `put` with the pixel's index.
  const auto channel = [&](int c, const uint8_t* table, auto put) {
    if (amplitude != 0) NoiseRow(page_inputs_[c].data(), sensed, key, amplitude, noise);
    const int32_t* elements = page_elements_[c].data();
    const int32_t* black = page_black_[c].data();
    const float* span = page_span_[c].data();
    const CorrectionEntry* entries = page_entries_[c].empty() ? nullptr : page_entries_[c].data();
    for (size_t i = 0; i < sensed; ++i) {
      const uint8_t* rgb = row + 3 * static_cast<size_t>(elements[i] - row_first);
      const float r = c < 3 ? reflectance[rgb[c]]
                            : (reflectance[rgb[0]] + reflectance[rgb[1]] + reflectance[rgb[2]]) / 3;
      // With black 100, a span of 3000 and reflectance 0.5, the sample is 1600 before noise.
      int32_t raw = black[i] + RoundHalfAway(r * span[i]);
      if (amplitude != 0) raw += noise[i];
      raw = std::clamp(raw, 0, 4095);
      if (entries != nullptr) {
        // The gain is in units of 1/1024 and the product is taken in 64 bits before the shift. A
        // raw value of 1600 with entry black 100 and gain 1100 gives 1500 * 1100 >> 10 = 1611; a
        // sample below the entry's black goes negative and is clamped to 0.
        const int64_t corrected = (int64_t{raw} - entries[i].black) * entries[i].gain >> 10;
        raw = static_cast<int32_t>(std::clamp<int64_t>(corrected, 0, 4095));
      }
      put(i, table[raw]);
    }
  };
  // Pixels beyond the sensor read 0.
  std::fill(line_.begin(), line_.end(), 0);
  switch (mode_) {
    case ScanMode::kColour:
      for (int c = 0; c < 3; ++c) {
        channel(c, colour_tables_[c], [&](size_t i, uint8_t v) { out[3 * i + c] = v; });
      }
      break;
    case ScanMode::kGrey:
      channel(3, grey_table_, [&](size_t i, uint8_t v) { out[i] = v; });
      break;
    case ScanMode::kLineArt:
      channel(3, grey_table_, [&](size_t i, uint8_t v) {
        if (v < 128) out[i / 8] |= static_cast<uint8_t>(0x80 >> (i % 8));
      });
      break;
  }
}

}  // namespace orvik::sim
