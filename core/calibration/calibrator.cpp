#include "core/calibration/calibrator.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/calibration/calibration_tables.h"
#include "core/calibration/capture_check.h"
#include "core/calibration/scanner_routine.h"
#include "core/link/current_blocks.h"
#include "protocol/block_ids.h"
#include "protocol/block_layouts.h"
#include "protocol/sensor_geometry.h"

namespace orvik::calibration {
namespace {

namespace step = progress_step;

constexpr int32_t kLinesRequested = 1240;
constexpr size_t kImageBufferLines = 1220;  // colour lines
constexpr int32_t kColourMode = 0;
constexpr int32_t kGreyMode = 1;
// Control request 135 values sent before the black and white captures, passed on as they are.
constexpr int32_t kBlackBandValue = 1200;
constexpr int32_t kWhiteAreaValue = 3000;
constexpr int32_t kGreyBlackValue1200 = 600;
constexpr int32_t kOptionBlack = 1;
constexpr int32_t kOptionWhite = 5;

// One step of a procedure's table. The capture (start, settle, read, stop) and the upload at
// the end are the same in both procedures and are written once, in Procedure.
enum class Op : uint8_t {
  kPass,           // the progress step of pass `value` (0 to 3)
  kWait,           // a fixed pause of `value` ms
  kControl,        // control request 135 with `value`
  kOption,         // scan option `value`
  kLevel,          // the procedure's scan level
  kWindow,         // the procedure's scan window for `channels`
  kFillTone,       // the tone-table buffer as block `value`, filled with `tone` and sealed
  kWriteTone,      // block `value` sent from the tone-table buffer
  kSendTone,       // kFillTone, then kWriteTone
  kAllocateTable,  // the PixelCorrectionTable
  kCapture,        // a capture of `channels` (Procedure::Capture)
  kBlack,          // black levels of `channels` from the capture
  kGain,           // gains of `channels`, reference shift `value`
};

// A row is one step and the fixed pause that follows it, if any.
struct StepRow {
  Op op;
  int32_t value = 0;
  ChannelSet channels = ChannelSet::kColour;
  ToneContent tone = ToneContent::kLinear;
  int32_t then_ms = 0;

  constexpr StepRow Then(int32_t ms) const {
    StepRow row = *this;
    row.then_ms = ms;
    return row;
  }
};

constexpr StepRow Pass(int32_t pass) { return {Op::kPass, pass}; }
constexpr StepRow Wait(int32_t ms) { return {Op::kWait, ms}; }
constexpr StepRow Control(int32_t value) { return {Op::kControl, value}; }
constexpr StepRow Option(int32_t value) { return {Op::kOption, value}; }
constexpr StepRow Level() { return {Op::kLevel}; }
constexpr StepRow Window(ChannelSet channels) { return {Op::kWindow, 0, channels}; }
constexpr StepRow FillTone(ToneContent tone, int32_t block) {
  return {Op::kFillTone, block, ChannelSet::kColour, tone};
}
constexpr StepRow WriteTone(int32_t block) { return {Op::kWriteTone, block}; }
constexpr StepRow SendTone(ToneContent tone, int32_t block) {
  return {Op::kSendTone, block, ChannelSet::kColour, tone};
}
constexpr StepRow AllocateTable() { return {Op::kAllocateTable}; }
constexpr StepRow Capture(ChannelSet channels) { return {Op::kCapture, 0, channels}; }
constexpr StepRow Black(ChannelSet channels) { return {Op::kBlack, 0, channels}; }
constexpr StepRow Gain(ChannelSet channels, int32_t reference_shift) {
  return {Op::kGain, reference_shift, channels};
}

constexpr auto kColour = ChannelSet::kColour;
constexpr auto kGrey = ChannelSet::kGrey;
constexpr auto kFineBlack = ToneContent::kFineBlack;
constexpr auto kLinear = ToneContent::kLinear;

// Calibrate600Dpi: colour black through the fine black table (eight times the linear
// resolution), so its colour gain takes the black levels shifted right by 3.
constexpr StepRow k600Steps[] = {
    Pass(0),
    Option(kOptionBlack),
    Control(kBlackBandValue).Then(3000),
    FillTone(kFineBlack, protocol::block::kColourToneTable),
    AllocateTable().Then(300),
    Level().Then(1000),
    Window(kColour),
    WriteTone(protocol::block::kColourToneTable).Then(3000),
    Option(kOptionBlack).Then(3000),
    Capture(kColour).Then(3000),
    Black(kColour),

    Pass(1),
    Control(kWhiteAreaValue).Then(10000),
    Level().Then(1000),
    Window(kColour).Then(3000),
    Option(kOptionWhite).Then(3000),
    SendTone(kLinear, protocol::block::kColourToneTable).Then(3000),
    Wait(300),
    Capture(kColour).Then(3000),
    Gain(kColour, 3).Then(6000),

    Pass(2),
    Control(kBlackBandValue).Then(3000),
    SendTone(kLinear, protocol::block::kGreyToneTable),
    Option(kOptionBlack),
    Level().Then(1000),
    Window(kGrey).Then(3000),
    Capture(kGrey),
    Black(kGrey).Then(1000),

    Pass(3),
    Control(kWhiteAreaValue).Then(10000),
    Option(kOptionWhite).Then(100),
    SendTone(kLinear, protocol::block::kGreyToneTable).Then(1000),
    Level().Then(1000),
    Window(kGrey).Then(3000),
    Capture(kGrey).Then(10000),
    Gain(kGrey, 0),
};

// Calibrate1200Dpi: every capture through the linear table.
constexpr StepRow k1200Steps[] = {
    Pass(0).Then(1000),
    Control(kBlackBandValue).Then(3000),
    FillTone(kLinear, protocol::block::kColourToneTable),
    AllocateTable().Then(300),
    Level().Then(1000),
    Window(kColour),
    WriteTone(protocol::block::kColourToneTable).Then(3000),
    Option(kOptionBlack).Then(3000),
    Capture(kColour).Then(3000),
    Black(kColour),

    Pass(1),
    Control(kWhiteAreaValue).Then(10000),
    Level().Then(1000),
    Window(kColour).Then(3000),
    Option(kOptionWhite).Then(1000),
    SendTone(kLinear, protocol::block::kColourToneTable).Then(3000),
    Wait(300),
    Capture(kColour),
    Gain(kColour, 0).Then(6000),

    Pass(2),
    Control(kGreyBlackValue1200).Then(3000),
    SendTone(kLinear, protocol::block::kGreyToneTable),
    Option(kOptionBlack),
    Level().Then(1000),
    Window(kGrey).Then(3000),
    Capture(kGrey),
    Black(kGrey).Then(1000),

    Pass(3),
    Control(kWhiteAreaValue).Then(10000),
    Option(kOptionWhite),
    SendTone(kLinear, protocol::block::kGreyToneTable).Then(1000),
    Level().Then(1000),
    Window(kGrey).Then(3000),
    Capture(kGrey),
    Gain(kGrey, 0),
};

// Pause between a capture's read and its StopScan.
constexpr int64_t kAfterReadMs = 3000;

// What differs between the two procedures' data and steps.
struct Geometry {
  int32_t resolution;
  int32_t pixels;  // N
  uint32_t lines;  // L, lines read and averaged
  int32_t scan_level;
  int64_t settle_ms;  // between StartScan and the read
  int32_t colour_block;
  int32_t grey_block;
  int64_t after_colour_block_ms;
  int64_t after_grey_block_ms;
  std::span<const StepRow> steps;
  std::string_view pass_steps[4];

  size_t ColourLineBytes() const { return 3 * static_cast<size_t>(pixels); }
  size_t GreyLineBytes() const { return static_cast<size_t>(pixels); }
  size_t ColourCaptureBytes() const { return lines * ColourLineBytes(); }
  size_t GreyCaptureBytes() const { return lines * GreyLineBytes(); }

  // The sum of every fixed pause of the procedure: its table's waits, the captures', the
  // control requests' and the uploads'.
  constexpr int64_t FixedWaitsMs() const {
    int64_t total = after_colour_block_ms + after_grey_block_ms;
    for (const StepRow& row : steps) {
      total += row.then_ms;
      if (row.op == Op::kWait) total += row.value;
      if (row.op == Op::kCapture) total += settle_ms + kAfterReadMs;
      if (row.op == Op::kControl) total += 2 * kControlRequestPauseMs;
    }
    return total;
  }
};

constexpr Geometry k600{
    .resolution = 600,
    .pixels = protocol::sensor::kPixels600,
    .lines = 800,
    .scan_level = 4,
    .settle_ms = 3000,
    .colour_block = protocol::block::kColourCorrection600,
    .grey_block = protocol::block::kGreyCorrection600,
    .after_colour_block_ms = 8000,
    .after_grey_block_ms = 4000,
    .steps = k600Steps,
    .pass_steps = {step::kColourBlack600, step::kColourWhite600, step::kGreyBlack600,
                   step::kGreyWhite600},
};
constexpr Geometry k1200{
    .resolution = 1200,
    .pixels = protocol::sensor::kPixels1200,
    .lines = 600,
    .scan_level = 2,
    .settle_ms = 6000,
    .colour_block = protocol::block::kColourCorrection1200,
    .grey_block = protocol::block::kGreyCorrection1200,
    .after_colour_block_ms = 16000,
    .after_grey_block_ms = 8000,
    .steps = k1200Steps,
    .pass_steps = {step::kColourBlack1200, step::kColourWhite1200, step::kGreyBlack1200,
                   step::kGreyWhite1200},
};
static_assert(k600.FixedWaitsMs() == 115700);
static_assert(k1200.FixedWaitsMs() == 125600);

// One procedure's working state: the requests it sends, its buffers and its verdicts.
class Procedure {
 public:
  Procedure(link::ScannerLink& link, CalibrationProgress& progress, const Geometry& geometry,
            std::unique_ptr<PixelCorrectionTable>& table)
      : link_(link), progress_(progress), g_(geometry), table_(table) {}

  void Run(const StepRow& row) {
    RunStep(row);
    if (row.then_ms > 0) Wait(row.then_ms);
  }

  // Finishing, the report, the two uploads with their waits and read-backs. A block measured
  // from a failed capture is not sent (nor waited for).
  void SendCorrectionBlocks(const std::function<void(const PixelCorrectionTable&)>& observer) {
    if (stopped_) return;
    progress_.Step(step::kUploading);
    table_->set_colour_measured(!tainted_[0] && !tainted_[1]);
    table_->set_grey_measured(!tainted_[2] && !tainted_[3]);
    FinishTable(*table_);
    if (observer) observer(*table_);
    Upload(kColour);
    Upload(kGrey);
  }

  // The tone tables as a complete procedure leaves them (both linear), whenever this one wrote
  // another table or a write of one failed: on every way out, a stop too. Not for a scanner
  // that stopped answering: nothing reaches it.
  void RestoreToneTables() {
    for (const int32_t block :
         {protocol::block::kColourToneTable, protocol::block::kGreyToneTable}) {
      if (!tone_dirty_[ToneIndex(block)] || silent_) continue;
      FillTone(kLinear, block);
      const auto table = ToneSpan(block);
      bool written = false;
      for (int attempt = 0; attempt < 2 && !written; ++attempt) {
        written = link_.WriteBlock(table, block);
      }
      tone_dirty_[ToneIndex(block)] = !written;
      if (!written) Fail(CalibrationFailure::kRequestFailed);
    }
  }

  // The end of the procedure: buffers freed.
  void Free() {
    image_.reset();
    table_.reset();
  }

  bool silent() const { return silent_; }

  // The blocks written whole that the scanner did not give back to compare.
  const std::vector<int32_t>& unchecked() const { return unchecked_; }

  // kNone when every capture was good and both blocks read back as sent (or went out whole to
  // a scanner that does not give them back).
  CalibrationFailure failure() const {
    if (failure_ == CalibrationFailure::kNone && !blocks_sent_) {
      return CalibrationFailure::kBlockNotVerified;
    }
    return failure_;
  }

 private:
  void Wait(int64_t ms) {
    if (Proceed()) progress_.Pause(ms);
  }
  void Step(int pass) {
    pass_ = pass;
    if (!stopped_) progress_.Step(g_.pass_steps[pass]);
  }

  void ControlValue(int32_t value) {
    if (Proceed()) Note(SendControlValue(link_, progress_, value));
  }
  void ScanOption(int32_t value) {
    if (Proceed()) Note(link_.SetScanOption(value));
  }
  void ScanLevel() {
    if (Proceed()) Note(link_.SetScanLevel(g_.scan_level));
  }
  void ScanWindow(int32_t mode) {
    if (Proceed()) Note(link_.SetScanWindow(g_.pixels, kLinesRequested, g_.resolution, mode));
  }
  void Start() {
    if (Proceed()) Note(link_.StartScan());
  }
  // A scan that did not stop as asked may still deliver lines into the next capture: both
  // captures fail.
  void Stop() {
    if (!Proceed()) return;
    const bool stopped = link_.StopScan();
    Note(stopped);
    if (!stopped && pass_ + 1 < kPasses) tainted_[pass_ + 1] = true;
  }

  // Fills the tone-table buffer as block 10 or 11 with `content`, sealed.
  void FillTone(ToneContent content, int32_t block) {
    FillToneTable(content, ToneSpan(block));
    tone_content_ = content;
  }
  void WriteTone(int32_t block) {
    if (!Proceed()) return;
    const auto table = ToneSpan(block);
    const bool written = link_.WriteBlock(table, block);
    Note(written);
    // Only a linear table that arrived is what a complete procedure leaves behind.
    tone_dirty_[ToneIndex(block)] = !written || tone_content_ != kLinear;
    progress_.Transfer(static_cast<int64_t>(table.size()));
  }
  static size_t ToneIndex(int32_t block) {
    return block == protocol::block::kColourToneTable ? 0 : 1;
  }
  // SendToneTable: fill, seal and write.
  void SendTone(ToneContent content, int32_t block) {
    FillTone(content, block);
    WriteTone(block);
  }

  void AllocateTable() { table_ = std::make_unique<PixelCorrectionTable>(g_.resolution); }

  // StartScan, the settling pause, the read of the capture's L lines, a pause and StopScan. The
  // image buffer is allocated once, before the first read.
  void Capture(ChannelSet channels) {
    Start();
    Wait(g_.settle_ms);
    if (!image_allocated_) AllocateImage();
    Read(channels);
    Wait(kAfterReadMs);
    Stop();
  }

  void RunStep(const StepRow& row) {
    switch (row.op) {
      case Op::kPass:
        return Step(row.value);
      case Op::kWait:
        return Wait(row.value);
      case Op::kControl:
        return ControlValue(row.value);
      case Op::kOption:
        return ScanOption(row.value);
      case Op::kLevel:
        return ScanLevel();
      case Op::kWindow:
        return ScanWindow(row.channels == kColour ? kColourMode : kGreyMode);
      case Op::kFillTone:
        return FillTone(row.tone, row.value);
      case Op::kWriteTone:
        return WriteTone(row.value);
      case Op::kSendTone:
        return SendTone(row.tone, row.value);
      case Op::kAllocateTable:
        return AllocateTable();
      case Op::kCapture:
        return Capture(row.channels);
      case Op::kBlack:
        return Black(row.channels);
      case Op::kGain:
        return Gain(row.channels, row.value);
    }
  }

  // ReadScanData of the L lines of a colour or grey capture. The capture is whole only when the
  // read succeeded and delivered every byte of its L lines.
  void Read(ChannelSet channels) {
    if (!Proceed()) return;
    const size_t bytes =
        channels == ChannelSet::kColour ? g_.ColourCaptureBytes() : g_.GreyCaptureBytes();
    bool whole = false;
    if (image_) {
      uint32_t actual = 0;
      const bool read =
          link_.ReadScanData(image_->bytes().first(bytes), link_.BytesPerLine(), actual);
      whole = read && actual == bytes;
    }
    progress_.Transfer(static_cast<int64_t>(bytes));
    if (whole) return;
    Fail(CalibrationFailure::kCaptureIncomplete);
    tainted_[pass_] = true;
    EndIfSilent();
  }

  // After a capture that did not arrive: a scanner that does not answer a status read either
  // has stopped answering, and every further capture would only wait out its stall limit. The
  // procedure ends as after a stop.
  void EndIfSilent() {
    protocol::ScannerStatus status;
    if (link_.GetStatus(status)) return;
    silent_ = true;
    stopped_ = true;
    failure_ = CalibrationFailure::kScannerNoAnswer;
  }

  // Summation over L full lines, then StoreBlack or, once the white capture is found plausible
  // against the black one, StoreGain.
  void Black(ChannelSet channels) {
    if (stopped_) return;
    const std::vector<uint32_t> sums = Sums(channels);
    StoreBlack(*table_, channels, sums, g_.lines);
  }
  void Gain(ChannelSet channels, int reference_shift) {
    if (stopped_) return;
    const std::vector<uint32_t> sums = Sums(channels);
    if (!WhiteClearlyAboveBlack(*table_, channels, sums, g_.lines, reference_shift)) {
      // Only a verdict on captures that arrived whole: otherwise their failure is the reason.
      if (!tainted_[pass_ - 1] && !tainted_[pass_]) Fail(CalibrationFailure::kCaptureImplausible);
      tainted_[pass_] = true;
    }
    StoreGain(*table_, channels, sums, g_.lines, reference_shift);
  }

  static constexpr int kPasses = 4;

  void AllocateImage() {
    if (stopped_) return;
    image_allocated_ = true;
    image_.emplace(kImageBufferLines * g_.ColourLineBytes());
    if (image_->empty()) image_.reset();  // no memory: every capture fails
  }

  // A safe point between requests: false once a stop was asked for (nothing more is sent).
  bool Proceed() {
    if (stopped_) return false;
    if (!progress_.StopRequested()) return true;
    stopped_ = true;
    failure_ = CalibrationFailure::kStopped;
    return false;
  }
  // A failed request fails the capture it prepares.
  void Note(bool ok) {
    if (ok) return;
    Fail(CalibrationFailure::kRequestFailed);
    tainted_[pass_] = true;
  }
  void Fail(CalibrationFailure failure) {
    if (failure_ == CalibrationFailure::kNone) failure_ = failure;
  }

  std::span<uint8_t> ToneSpan(int32_t block) {
    return std::span<uint8_t>(tone_).first(block == protocol::block::kColourToneTable
                                               ? protocol::block::kColourToneTableLength
                                               : protocol::block::kGreyToneTableLength);
  }

  std::vector<uint32_t> Sums(ChannelSet channels) {
    const size_t line_bytes =
        channels == ChannelSet::kColour ? g_.ColourLineBytes() : g_.GreyLineBytes();
    std::vector<uint32_t> sums(line_bytes);
    if (image_) SumColumns(image_->bytes(), line_bytes, g_.lines, sums);
    return sums;
  }

  // Write the block of `channels`, wait while the scanner stores it, read it back: one step that
  // a stop never splits.
  void Upload(ChannelSet channels) {
    const bool colour = channels == kColour;
    const bool measured = colour ? table_->colour_measured() : table_->grey_measured();
    const int32_t block_id = colour ? g_.colour_block : g_.grey_block;
    const size_t length =
        colour ? ColourBlockLength(g_.resolution) : GreyBlockLength(g_.resolution);
    const int64_t wait_ms = colour ? g_.after_colour_block_ms : g_.after_grey_block_ms;
    const int64_t transfer_ms = TransferMs(static_cast<int64_t>(length));
    if (!measured || !Proceed()) {
      progress_.Skip(2 * transfer_ms + wait_ms);
      blocks_sent_ = false;
      return;
    }
    const std::vector<uint8_t> block = colour ? BuildColourBlock(*table_) : BuildGreyBlock(*table_);
    const WriteCheck check = link_.Current().Write(block_id, block, progress_, wait_ms);
    // The write and the read-back.
    progress_.Transfer(static_cast<int64_t>(block.size()));
    progress_.Transfer(static_cast<int64_t>(block.size()));
    if (check == WriteCheck::kVerified) return;
    // A scanner that does not give correction tables back: they went out whole, and that is
    // all the protocol can show.
    if (check == WriteCheck::kUnchecked) {
      unchecked_.push_back(block_id);
      return;
    }
    Fail(CalibrationFailure::kBlockNotVerified);
    blocks_sent_ = false;
  }

  link::ScannerLink& link_;
  CalibrationProgress& progress_;
  const Geometry& g_;
  std::unique_ptr<PixelCorrectionTable>& table_;
  std::array<uint8_t, protocol::block::kColourToneTableLength> tone_{};
  ToneContent tone_content_ = kLinear;
  // Per tone block (10, 11): written here with a table other than the linear one, or its last
  // write failed.
  std::array<bool, 2> tone_dirty_{};
  bool silent_ = false;
  std::optional<ImageBuffer> image_;
  bool image_allocated_ = false;
  int pass_ = 0;
  std::array<bool, kPasses> tainted_{};
  bool stopped_ = false;
  bool blocks_sent_ = true;
  std::vector<int32_t> unchecked_;
  CalibrationFailure failure_ = CalibrationFailure::kNone;
};

int64_t ProgressTotal(const Geometry& g) {
  const auto ms = [](size_t bytes) { return TransferMs(static_cast<int64_t>(bytes)); };
  return g.FixedWaitsMs() + 2 * ms(protocol::block::kColourToneTableLength) +
         2 * ms(protocol::block::kGreyToneTableLength) + 2 * ms(g.ColourCaptureBytes()) +
         2 * ms(g.GreyCaptureBytes()) + 2 * ms(ColourBlockLength(g.resolution)) +
         2 * ms(GreyBlockLength(g.resolution));
}

struct ProcedureEnd {
  CalibrationFailure failure = CalibrationFailure::kNone;
  std::vector<int32_t> unchecked;
  bool silent = false;  // the scanner stopped answering
};

// Runs one procedure's table, then its upload.
ProcedureEnd RunProcedure(link::ScannerLink* link, CalibrationProgress& progress, const Geometry& g,
                          std::unique_ptr<PixelCorrectionTable>& table,
                          const std::function<void(const PixelCorrectionTable&)>& observer) {
  if (link == nullptr) return {CalibrationFailure::kRequestFailed, {}, true};
  Procedure p(*link, progress, g, table);
  for (const StepRow& row : g.steps) p.Run(row);
  p.SendCorrectionBlocks(observer);
  p.RestoreToneTables();
  p.Free();
  return {p.failure(), p.unchecked(), p.silent()};
}

}  // namespace

int64_t Calibrate600DpiProgressTotal() { return ProgressTotal(k600); }
int64_t Calibrate1200DpiProgressTotal() { return ProgressTotal(k1200); }

Calibrator::Calibrator(link::ScannerLink* link, CalibrationProgress& progress)
    : link_(link), progress_(progress) {}

Calibrator::~Calibrator() = default;

bool Calibrator::Calibrate600Dpi() {
  const ProcedureEnd end = RunProcedure(link_, progress_, k600, pixel_table_, observer_);
  return Ended(end.failure, end.unchecked, end.silent);
}

bool Calibrator::Calibrate1200Dpi() {
  const ProcedureEnd end = RunProcedure(link_, progress_, k1200, pixel_table_, observer_);
  return Ended(end.failure, end.unchecked, end.silent);
}

bool Calibrator::Ended(CalibrationFailure failure, const std::vector<int32_t>& unchecked,
                       bool silent) {
  failure_ = failure;
  silent_ = silent_ || silent;
  unchecked_blocks_.insert(unchecked_blocks_.end(), unchecked.begin(), unchecked.end());
  return failure_ == CalibrationFailure::kNone;
}

bool Calibrator::RestoreScanSettings() {
  if (link_ == nullptr || silent_) return false;
  // What the last steps of a complete Calibrate1200Dpi leave.
  const bool level = link_->SetScanLevel(k1200.scan_level);
  const bool option = link_->SetScanOption(kOptionWhite);
  return level && option;
}

}  // namespace orvik::calibration
