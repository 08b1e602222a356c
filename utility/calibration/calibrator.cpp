#include "utility/calibration/calibrator.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "utility/calibration/calibration_tables.h"
#include "utility/calibration/scanner_routine.h"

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

  void Wait(int64_t ms) { progress_.Pause(ms); }
  void Step(int pass) { progress_.Step(g_.steps[pass]); }

  void ControlValue(int32_t value) { SendControlValue(link_, progress_, value); }
  void ScanOption(int32_t value) { link_.SetScanOption(value); }
  void ScanLevel() { link_.SetScanLevel(g_.scan_level); }
  void ScanWindow(int32_t mode) {
    link_.SetScanWindow(g_.pixels, kLinesRequested, g_.resolution, mode);
  }
  bool Start() { return link_.StartScan(); }
  void Stop() { link_.StopScan(); }

  // Fills the tone-table buffer as block 10 or 11 with `content`, sealed.
  void FillTone(ToneContent content, int32_t block) { FillToneTable(content, ToneSpan(block)); }
  void WriteTone(int32_t block) {
    const auto table = ToneSpan(block);
    link_.WriteBlock(table, block);
    progress_.Transfer(static_cast<int64_t>(table.size()));
  }
  // SendToneTable: fill, seal and write.
  void SendTone(ToneContent content, int32_t block) {
    FillTone(content, block);
    WriteTone(block);
  }

  void AllocateTable() { table_ = std::make_unique<PixelCorrectionTable>(g_.resolution); }
  void AllocateImage() {
    image_.emplace(kImageBufferLines * g_.ColourLineBytes());
    if (image_->empty()) image_.reset();  // no memory: every capture fails
  }

  // ReadScanData of the L lines of a colour or grey capture. The capture is whole only when the
  // read succeeded and delivered every byte of its L lines; otherwise the table part measured
  // from it is marked as not measured.
  void Read(ChannelSet channels) {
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
    all_whole_ = false;
    if (channels == ChannelSet::kColour) {
      table_->set_colour_measured(false);
    } else {
      table_->set_grey_measured(false);
    }
  }

  // Summation over L full lines, then StoreBlack or StoreGain.
  void Black(ChannelSet channels) { Measure(channels, true, 0); }
  void Gain(ChannelSet channels, int reference_shift) { Measure(channels, false, reference_shift); }

  // Finishing, the report, the two uploads and their waits. A block measured from a capture
  // that was not whole is not sent (nor waited for).
  void SendCorrectionBlocks(const std::function<void(const PixelCorrectionTable&)>& observer) {
    progress_.Step(step::kUploading);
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

  bool all_whole() const { return all_whole_; }

 private:
  std::span<uint8_t> ToneSpan(int32_t block) {
    return std::span<uint8_t>(tone_).first(block == kColourToneBlockId ? kColourToneTableLength
                                                                       : kMonoToneTableLength);
  }

  void Measure(ChannelSet channels, bool black, int reference_shift) {
    const size_t line_bytes =
        channels == ChannelSet::kColour ? g_.ColourLineBytes() : g_.GreyLineBytes();
    std::vector<uint32_t> sums(line_bytes);
    if (image_) SumColumns(image_->bytes(), line_bytes, g_.lines, sums);
    if (black) {
      StoreBlack(*table_, channels, sums, g_.lines);
    } else {
      StoreGain(*table_, channels, sums, g_.lines, reference_shift);
    }
  }

  void Upload(bool measured, int32_t block_id, size_t length, int64_t wait_ms,
              std::vector<uint8_t> (*build)(const PixelCorrectionTable&)) {
    if (!measured) {
      progress_.Skip(TransferMs(static_cast<int64_t>(length)) + wait_ms);
      return;
    }
    const std::vector<uint8_t> block = build(*table_);
    link_.WriteBlock(block, block_id);
    progress_.Transfer(static_cast<int64_t>(block.size()));
    Wait(wait_ms);
  }

  link::ScannerLink& link_;
  CalibrationProgress& progress_;
  const Geometry& g_;
  std::unique_ptr<PixelCorrectionTable>& table_;
  std::array<uint8_t, kColourToneTableLength> tone_{};
  std::optional<ImageBuffer> image_;
  bool all_whole_ = true;
};

constexpr auto kColour = ChannelSet::kColour;
constexpr auto kGrey = ChannelSet::kGrey;

int64_t ProgressTotal(const Geometry& g) {
  const auto ms = [](size_t bytes) { return TransferMs(static_cast<int64_t>(bytes)); };
  return g.fixed_waits_ms + 2 * ms(kColourToneTableLength) + 2 * ms(kMonoToneTableLength) +
         2 * ms(g.ColourCaptureBytes()) + 2 * ms(g.GreyCaptureBytes()) +
         ms(ColourBlockLength(g.resolution)) + ms(GreyBlockLength(g.resolution));
}

}  // namespace

int64_t Calibrate600DpiProgressTotal() { return ProgressTotal(k600); }
int64_t Calibrate1200DpiProgressTotal() { return ProgressTotal(k1200); }

Calibrator::Calibrator(link::ScannerLink* link, CalibrationProgress& progress)
    : link_(link), progress_(progress) {}

Calibrator::~Calibrator() = default;

bool Calibrator::Calibrate600Dpi() {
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
  const bool started = p.Start();
  p.Wait(3000);
  p.Read(kGrey);
  p.Wait(3000);
  p.Stop();
  p.Wait(10000);
  p.Gain(kGrey, 0);

  p.SendCorrectionBlocks(observer_);
  const bool result = started && p.all_whole();
  p.Free();
  return result;
}

bool Calibrator::Calibrate1200Dpi() {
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
  const bool started = p.Start();
  p.Wait(6000);
  p.Read(kGrey);
  p.Wait(3000);
  p.Stop();
  p.Gain(kGrey, 0);

  p.SendCorrectionBlocks(observer_);
  const bool result = started && p.all_whole();
  p.Free();
  return result;
}

}  // namespace orvik::calibration
