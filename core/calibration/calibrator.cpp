#include "core/calibration/calibrator.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/calibration/block_read_back.h"
#include "core/calibration/calibration_tables.h"
#include "core/calibration/capture_check.h"
#include "core/calibration/scanner_routine.h"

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

// What differs between the two procedures' data (their order and waits are in the code).
struct Geometry {
  int32_t resolution;
  int32_t pixels;  // N
  uint32_t lines;  // L, lines read and averaged
  int32_t scan_level;
  int64_t fixed_waits_ms;  // the sum of every wait of the procedure
  int64_t after_colour_block_ms;
  int64_t after_grey_block_ms;
  std::string_view steps[4];

  size_t ColourLineBytes() const { return 3 * static_cast<size_t>(pixels); }
  size_t GreyLineBytes() const { return static_cast<size_t>(pixels); }
  size_t ColourCaptureBytes() const { return lines * ColourLineBytes(); }
  size_t GreyCaptureBytes() const { return lines * GreyLineBytes(); }
};

constexpr Geometry k600{
    .resolution = 600,
    .pixels = 25640,
    .lines = 800,
    .scan_level = 4,
    .fixed_waits_ms = 115700,
    .after_colour_block_ms = 8000,
    .after_grey_block_ms = 4000,
    .steps = {step::kColourBlack600, step::kColourWhite600, step::kGreyBlack600,
              step::kGreyWhite600},
};
constexpr Geometry k1200{
    .resolution = 1200,
    .pixels = 51280,
    .lines = 600,
    .scan_level = 2,
    .fixed_waits_ms = 125600,
    .after_colour_block_ms = 16000,
    .after_grey_block_ms = 8000,
    .steps = {step::kColourBlack1200, step::kColourWhite1200, step::kGreyBlack1200,
              step::kGreyWhite1200},
};

// One procedure's working state: the requests it sends, its buffers and its verdicts.
class Procedure {
 public:
  Procedure(link::ScannerLink& link, CalibrationProgress& progress, const Geometry& geometry,
            std::unique_ptr<PixelCorrectionTable>& table)
      : link_(link), progress_(progress), g_(geometry), table_(table) {}

  void Wait(int64_t ms) {
    if (Proceed()) progress_.Pause(ms);
  }
  void Step(int pass) {
    pass_ = pass;
    if (!stopped_) progress_.Step(g_.steps[pass]);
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
  void FillTone(ToneContent content, int32_t block) { FillToneTable(content, ToneSpan(block)); }
  void WriteTone(int32_t block) {
    if (!Proceed()) return;
    const auto table = ToneSpan(block);
    Note(link_.WriteBlock(table, block));
    progress_.Transfer(static_cast<int64_t>(table.size()));
  }
  // SendToneTable: fill, seal and write.
  void SendTone(ToneContent content, int32_t block) {
    FillTone(content, block);
    WriteTone(block);
  }

  void AllocateTable() { table_ = std::make_unique<PixelCorrectionTable>(g_.resolution); }
  void AllocateImage() {
    if (stopped_) return;
    image_.emplace(kImageBufferLines * g_.ColourLineBytes());
    if (image_->empty()) image_.reset();  // no memory: every capture fails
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

  // Finishing, the report, the two uploads with their waits and read-backs. A block measured
  // from a failed capture is not sent (nor waited for).
  void SendCorrectionBlocks(const std::function<void(const PixelCorrectionTable&)>& observer) {
    if (stopped_) return;
    progress_.Step(step::kUploading);
    table_->set_colour_measured(!tainted_[0] && !tainted_[1]);
    table_->set_grey_measured(!tainted_[2] && !tainted_[3]);
    FinishTable(*table_);
    if (observer) observer(*table_);
    const bool fine = g_.resolution == 1200;
    Upload(table_->colour_measured(), fine ? kColour1200BlockId : kColour600BlockId,
           ColourBlockLength(g_.resolution), g_.after_colour_block_ms, BuildColourBlock);
    Upload(table_->grey_measured(), fine ? kGrey1200BlockId : kGrey600BlockId,
           GreyBlockLength(g_.resolution), g_.after_grey_block_ms, BuildGreyBlock);
  }

  // The end of the procedure: buffers freed.
  void Free() {
    image_.reset();
    table_.reset();
  }

  // kNone when every capture was good and both blocks read back as sent.
  CalibrationFailure failure() const {
    if (failure_ == CalibrationFailure::kNone && !blocks_sent_) {
      return CalibrationFailure::kBlockNotVerified;
    }
    return failure_;
  }

 private:
  static constexpr int kPasses = 4;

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
    return std::span<uint8_t>(tone_).first(block == kColourToneBlockId ? kColourToneTableLength
                                                                       : kMonoToneTableLength);
  }

  std::vector<uint32_t> Sums(ChannelSet channels) {
    const size_t line_bytes =
        channels == ChannelSet::kColour ? g_.ColourLineBytes() : g_.GreyLineBytes();
    std::vector<uint32_t> sums(line_bytes);
    if (image_) SumColumns(image_->bytes(), line_bytes, g_.lines, sums);
    return sums;
  }

  // Write, wait while the scanner stores it, read it back: one step that a stop never splits.
  void Upload(bool measured, int32_t block_id, size_t length, int64_t wait_ms,
              std::vector<uint8_t> (*build)(const PixelCorrectionTable&)) {
    const int64_t transfer_ms = TransferMs(static_cast<int64_t>(length));
    if (!measured || !Proceed()) {
      progress_.Skip(2 * transfer_ms + wait_ms);
      blocks_sent_ = false;
      return;
    }
    const std::vector<uint8_t> block = build(*table_);
    const bool written = link_.WriteBlock(block, block_id);
    progress_.Transfer(static_cast<int64_t>(block.size()));
    progress_.Pause(wait_ms);
    const bool verified = BlockReadsBackAs(link_, block_id, block);
    progress_.Transfer(static_cast<int64_t>(block.size()));
    if (written && verified) return;
    Fail(CalibrationFailure::kBlockNotVerified);
    blocks_sent_ = false;
  }

  link::ScannerLink& link_;
  CalibrationProgress& progress_;
  const Geometry& g_;
  std::unique_ptr<PixelCorrectionTable>& table_;
  std::array<uint8_t, kColourToneTableLength> tone_{};
  std::optional<ImageBuffer> image_;
  int pass_ = 0;
  std::array<bool, kPasses> tainted_{};
  bool stopped_ = false;
  bool blocks_sent_ = true;
  CalibrationFailure failure_ = CalibrationFailure::kNone;
};

constexpr auto kColour = ChannelSet::kColour;
constexpr auto kGrey = ChannelSet::kGrey;

int64_t ProgressTotal(const Geometry& g) {
  const auto ms = [](size_t bytes) { return TransferMs(static_cast<int64_t>(bytes)); };
  return g.fixed_waits_ms + 2 * ms(kColourToneTableLength) + 2 * ms(kMonoToneTableLength) +
         2 * ms(g.ColourCaptureBytes()) + 2 * ms(g.GreyCaptureBytes()) +
         2 * ms(ColourBlockLength(g.resolution)) + 2 * ms(GreyBlockLength(g.resolution));
}

}  // namespace

int64_t Calibrate600DpiProgressTotal() { return ProgressTotal(k600); }
int64_t Calibrate1200DpiProgressTotal() { return ProgressTotal(k1200); }

Calibrator::Calibrator(link::ScannerLink* link, CalibrationProgress& progress)
    : link_(link), progress_(progress) {}

Calibrator::~Calibrator() = default;

bool Calibrator::Calibrate600Dpi() {
  failure_ = CalibrationFailure::kRequestFailed;
  if (link_ == nullptr) return false;
  Procedure p(*link_, progress_, k600, pixel_table_);

  // Pass 1, colour black, through the fine black table (eight times the linear resolution).
  p.Step(0);
  p.ScanOption(kOptionBlack);
  p.ControlValue(kBlackBandValue);
  p.Wait(3000);
  p.FillTone(ToneContent::kFineBlack, kColourToneBlockId);
  p.AllocateTable();
  p.Wait(300);
  p.ScanLevel();
  p.Wait(1000);
  p.ScanWindow(kColourMode);
  p.WriteTone(kColourToneBlockId);
  p.Wait(3000);
  p.ScanOption(kOptionBlack);
  p.Wait(3000);
  p.Start();
  p.Wait(3000);
  p.AllocateImage();
  p.Read(kColour);
  p.Wait(3000);
  p.Stop();
  p.Wait(3000);
  p.Black(kColour);

  // Pass 2, colour white.
  p.Step(1);
  p.ControlValue(kWhiteAreaValue);
  p.Wait(10000);
  p.ScanLevel();
  p.Wait(1000);
  p.ScanWindow(kColourMode);
  p.Wait(3000);
  p.ScanOption(kOptionWhite);
  p.Wait(3000);
  p.SendTone(ToneContent::kLinear, kColourToneBlockId);
  p.Wait(3000);
  p.Wait(300);
  p.Start();
  p.Wait(3000);
  p.Read(kColour);
  p.Wait(3000);
  p.Stop();
  p.Wait(3000);
  p.Gain(kColour, 3);
  p.Wait(6000);

  // Pass 3, grey black.
  p.Step(2);
  p.ControlValue(kBlackBandValue);
  p.Wait(3000);
  p.SendTone(ToneContent::kLinear, kMonoToneBlockId);
  p.ScanOption(kOptionBlack);
  p.ScanLevel();
  p.Wait(1000);
  p.ScanWindow(kGreyMode);
  p.Wait(3000);
  p.Start();
  p.Wait(3000);
  p.Read(kGrey);
  p.Wait(3000);
  p.Stop();
  p.Black(kGrey);
  p.Wait(1000);

  // Pass 4, grey white; its StartScan decides the result.
  p.Step(3);
  p.ControlValue(kWhiteAreaValue);
  p.Wait(10000);
  p.ScanOption(kOptionWhite);
  p.Wait(100);
  p.SendTone(ToneContent::kLinear, kMonoToneBlockId);
  p.Wait(1000);
  p.ScanLevel();
  p.Wait(1000);
  p.ScanWindow(kGreyMode);
  p.Wait(3000);
  p.Start();
  p.Wait(3000);
  p.Read(kGrey);
  p.Wait(3000);
  p.Stop();
  p.Wait(10000);
  p.Gain(kGrey, 0);

  p.SendCorrectionBlocks(observer_);
  p.Free();
  failure_ = p.failure();
  return failure_ == CalibrationFailure::kNone;
}

bool Calibrator::Calibrate1200Dpi() {
  failure_ = CalibrationFailure::kRequestFailed;
  if (link_ == nullptr) return false;
  Procedure p(*link_, progress_, k1200, pixel_table_);

  // Pass 1, colour black, through the linear table.
  p.Step(0);
  p.Wait(1000);
  p.ControlValue(kBlackBandValue);
  p.Wait(3000);
  p.FillTone(ToneContent::kLinear, kColourToneBlockId);
  p.AllocateTable();
  p.Wait(300);
  p.ScanLevel();
  p.Wait(1000);
  p.ScanWindow(kColourMode);
  p.WriteTone(kColourToneBlockId);
  p.Wait(3000);
  p.ScanOption(kOptionBlack);
  p.Wait(3000);
  p.Start();
  p.Wait(6000);
  p.AllocateImage();
  p.Read(kColour);
  p.Wait(3000);
  p.Stop();
  p.Wait(3000);
  p.Black(kColour);

  // Pass 2, colour white.
  p.Step(1);
  p.ControlValue(kWhiteAreaValue);
  p.Wait(10000);
  p.ScanLevel();
  p.Wait(1000);
  p.ScanWindow(kColourMode);
  p.Wait(3000);
  p.ScanOption(kOptionWhite);
  p.Wait(1000);
  p.SendTone(ToneContent::kLinear, kColourToneBlockId);
  p.Wait(3000);
  p.Wait(300);
  p.Start();
  p.Wait(6000);
  p.Read(kColour);
  p.Wait(3000);
  p.Stop();
  p.Gain(kColour, 0);
  p.Wait(6000);

  // Pass 3, grey black.
  p.Step(2);
  p.ControlValue(kGreyBlackValue1200);
  p.Wait(3000);
  p.SendTone(ToneContent::kLinear, kMonoToneBlockId);
  p.ScanOption(kOptionBlack);
  p.ScanLevel();
  p.Wait(1000);
  p.ScanWindow(kGreyMode);
  p.Wait(3000);
  p.Start();
  p.Wait(6000);
  p.Read(kGrey);
  p.Wait(3000);
  p.Stop();
  p.Black(kGrey);
  p.Wait(1000);

  // Pass 4, grey white; its StartScan decides the result.
  p.Step(3);
  p.ControlValue(kWhiteAreaValue);
  p.Wait(10000);
  p.ScanOption(kOptionWhite);
  p.SendTone(ToneContent::kLinear, kMonoToneBlockId);
  p.Wait(1000);
  p.ScanLevel();
  p.Wait(1000);
  p.ScanWindow(kGreyMode);
  p.Wait(3000);
  p.Start();
  p.Wait(6000);
  p.Read(kGrey);
  p.Wait(3000);
  p.Stop();
  p.Gain(kGrey, 0);

  p.SendCorrectionBlocks(observer_);
  p.Free();
  failure_ = p.failure();
  return failure_ == CalibrationFailure::kNone;
}

}  // namespace orvik::calibration
