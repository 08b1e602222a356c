// The two host procedures over the component's dispatcher and the virtual scanner: their exact
// wire, the tables they upload checked against the virtual sensor's ground truth, and what they
// do with captures that come back short.

#include "core/calibration/calibrator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/calibration/calibration_tables.h"
#include "core/commands/checksum.h"
#include "protocol/correction_plane.h"
#include "tests/core/calibration/calibration_fixture.h"
#include "tests/core/calibration/golden_wires.h"

namespace orvik::calibration::testing {
namespace {

using protocol::correction::kPlaneBytes;
using protocol::correction::kPlaneEntries;

// The bytes of one packed entry.
std::pair<uint16_t, uint16_t> Entry(std::span<const uint8_t> block, size_t plane, size_t k) {
  const uint8_t* e = block.data() + plane * kPlaneBytes + 3 * k;
  return {static_cast<uint16_t>(e[0] | (e[1] & 0x0F) << 8),
          static_cast<uint16_t>(e[1] >> 4 | e[2] << 4)};
}

// What a pixel's words must be, from the sensor's noise-free responses through the tables the
// procedure uploads.
struct Expected {
  uint16_t black;
  uint16_t gain;
};

uint16_t Gain(int32_t white, int32_t reference, int32_t k) {
  int32_t d = white - reference;
  if (d == 0) d = 1;
  return static_cast<uint16_t>(static_cast<uint32_t>(std::min(k / d, 4095)) & 0xFFF);
}

Expected Truth(const sim::SensorModel& sensor, int32_t resolution, int channel, size_t pixel) {
  const int e = sim::SensorModel::ElementFor(resolution, static_cast<int64_t>(pixel));
  const bool grey = channel == 3;
  const auto black_raw = grey ? sensor.GreyResponse(sim::TargetArea::kBlackBand, e)
                              : sensor.Response(sim::TargetArea::kBlackBand, e, channel);
  const auto white_raw = grey ? sensor.GreyResponse(sim::TargetArea::kWhiteArea, e)
                              : sensor.Response(sim::TargetArea::kWhiteArea, e, channel);
  const int32_t white = white_raw / 16;
  if (grey) {
    const int32_t black = black_raw / 16;
    return {static_cast<uint16_t>(black * 16), Gain(white, black, kGreyGainNumerator)};
  }
  if (resolution == 600) {  // colour black through the fine table, compared shifted by 3
    const int32_t black = black_raw < 512 ? black_raw / 2 : 0;
    return {static_cast<uint16_t>(black * 2), Gain(white, black >> 3, kColourGainNumerator)};
  }
  const int32_t black = black_raw / 16;
  return {static_cast<uint16_t>(black * 16), Gain(white, black, kColourGainNumerator)};
}

// Walks every entry of every plane of a decoded block and hands the sensor pixel (or none for
// margins and the zeroed pixels) with the decoded entry to `check`.
template <typename Check>
void ForEachEntry(std::span<const uint8_t> block, int32_t resolution, bool colour, Check check) {
  const size_t per_camera = resolution == 1200 ? 10256 : 5128;
  const size_t phases = resolution == 1200 ? 2 : 1;
  const size_t planes = (colour ? 3 : 1) * phases;
  for (size_t plane = 0; plane < planes; ++plane) {
    const int channel = colour ? static_cast<int>(plane / phases) : 3;
    const size_t phase = plane % phases;
    for (size_t k = 0; k < kPlaneEntries; ++k) {
      const size_t m = k % 5, s = (k / 5) % 3, d = k / 15;
      const size_t f = s * 1728 + d;
      const auto decoded = Entry(block, plane, k);
      if (f < 28 || f >= 28 + 5128) {
        check(channel, std::optional<size_t>{}, decoded);
        continue;
      }
      const size_t index = m * per_camera + phase + phases * (f - 28);  // in the camera frame
      const bool zeroed = colour && resolution == 1200 &&
                          (index == 0 || index == 3 || index == 100 || index == 101);
      const size_t sensor_pixel =
          (m == 1 || m == 3) ? m * per_camera + (per_camera - 1 - (index - m * per_camera)) : index;
      check(channel, zeroed ? std::optional<size_t>{} : sensor_pixel, decoded);
    }
  }
}

class CalibratorTest : public CalibrationTest {
 protected:
  bool Run600(CalibrationProgress& progress) {
    Calibrator calibrator(link_.get(), progress);
    calibrator.set_table_observer(
        [this](const PixelCorrectionTable& t) { observed_.push_back(t); });
    return calibrator.Calibrate600Dpi();
  }
  bool Run1200(CalibrationProgress& progress) {
    Calibrator calibrator(link_.get(), progress);
    calibrator.set_table_observer(
        [this](const PixelCorrectionTable& t) { observed_.push_back(t); });
    return calibrator.Calibrate1200Dpi();
  }
  std::vector<std::string> Waits() const {
    std::vector<std::string> waits;
    for (const auto& line : wire_.lines) {
      if (line.rfind("wait", 0) == 0) waits.push_back(line);
    }
    return waits;
  }
  // Block ids announced for writing, in order.
  std::vector<int32_t> Written() const {
    std::vector<int32_t> ids;
    for (const auto& e : wire_.escapes) {
      if (e.code == 1111) ids.push_back(static_cast<int32_t>(e.input[4] | e.input[5] << 8));
    }
    return ids;
  }

  std::vector<PixelCorrectionTable> observed_;
};

TEST_F(CalibratorTest, WireOfBothProceduresAndTheirProgress) {
  struct Case {
    int32_t resolution;
    const std::vector<std::string>* wire;
    int64_t waits_ms;
  };
  for (const Case& c : {Case{600, &kWire600, 115700}, Case{1200, &kWire1200, 125600}}) {
    SCOPED_TRACE(c.resolution);
    wire_.lines.clear();
    wire_.progress.clear();
    const int64_t total =
        c.resolution == 600 ? Calibrate600DpiProgressTotal() : Calibrate1200DpiProgressTotal();
    CalibrationProgress progress(ui_, total);
    EXPECT_TRUE(c.resolution == 600 ? Run600(progress) : Run1200(progress));
    EXPECT_EQ(wire_.lines, *c.wire);

    int64_t waited = 0;
    for (const auto& w : Waits()) waited += std::atoll(w.c_str() + 5);
    EXPECT_EQ(waited, c.waits_ms);
    // The bar climbs steadily and ends exactly at its total, passing through the named steps.
    ASSERT_FALSE(wire_.progress.empty());
    EXPECT_EQ(wire_.progress.back().done, total);
    EXPECT_GT(total, c.waits_ms);
    std::vector<std::string> steps;
    for (size_t i = 0; i < wire_.progress.size(); ++i) {
      EXPECT_EQ(wire_.progress[i].total, total);
      if (i > 0) {
        EXPECT_GE(wire_.progress[i].done, wire_.progress[i - 1].done);
      }
      if (steps.empty() || steps.back() != wire_.progress[i].step) {
        steps.push_back(wire_.progress[i].step);
      }
    }
    const std::string dpi = c.resolution == 600 ? ", 600 dpi" : ", 1200 dpi";
    EXPECT_EQ(steps, (std::vector<std::string>{"Colour black" + dpi, "Colour white" + dpi,
                                               "Grey black" + dpi, "Grey white" + dpi,
                                               "Uploading correction tables"}));
  }
}

// The uploaded blocks, decoded, equal the formulas applied to the sensor's known responses.
TEST_F(CalibratorTest, UploadedBlocksMatchTheSensorsGroundTruth) {
  CalibrationProgress progress(ui_, 0);
  ASSERT_TRUE(Run600(progress));
  ASSERT_TRUE(Run1200(progress));
  const sim::SensorModel& sensor = scanner_->sensor();
  struct Case {
    uint32_t id;
    int32_t resolution;
    bool colour;
  };
  for (const Case& c :
       {Case{3, 600, true}, Case{4, 600, false}, Case{12, 1200, true}, Case{13, 1200, false}}) {
    SCOPED_TRACE(c.id);
    const auto block = StoredBlock(c.id);
    ASSERT_EQ(block.size(),
              c.colour ? ColourBlockLength(c.resolution) : GreyBlockLength(c.resolution));
    EXPECT_TRUE(commands::BlockCrcValid(block));
    size_t mismatches = 0, checked = 0;
    ForEachEntry(block, c.resolution, c.colour,
                 [&](int channel, std::optional<size_t> pixel, std::pair<uint16_t, uint16_t> got) {
                   Expected want{0, 0};
                   if (pixel) want = Truth(sensor, c.resolution, channel, *pixel);
                   if (got.first != want.black || got.second != want.gain) {
                     if (++mismatches < 5) {
                       ADD_FAILURE() << "channel " << channel << " pixel "
                                     << (pixel ? *pixel : 99999) << ": " << got.first << "/"
                                     << got.second << " want " << want.black << "/" << want.gain;
                     }
                   }
                   ++checked;
                 });
    EXPECT_EQ(mismatches, 0u);
    EXPECT_EQ(checked, (c.colour ? 3u : 1u) * (c.resolution == 1200 ? 2u : 1u) * kPlaneEntries);
  }
  // The observer saw both finished tables, whole.
  ASSERT_EQ(observed_.size(), 2u);
  EXPECT_EQ(observed_[0].resolution(), 600);
  EXPECT_EQ(observed_[1].resolution(), 1200);
  EXPECT_TRUE(observed_[1].finished() && observed_[1].colour_measured() &&
              observed_[1].grey_measured());
}

TEST_F(CalibratorTest, WithNoiseTheBlocksStayWithinTheNoise) {
  Make("noise=6,seed=3");
  CalibrationProgress progress(ui_, 0);
  ASSERT_TRUE(Run600(progress));
  const sim::SensorModel& sensor = scanner_->sensor();
  int32_t worst_black = 0;
  ForEachEntry(StoredBlock(3), 600, true,
               [&](int channel, std::optional<size_t> pixel, std::pair<uint16_t, uint16_t> got) {
                 if (!pixel) return;
                 const Expected want = Truth(sensor, 600, channel, *pixel);
                 // +-6 raw counts are +-3 through the fine table, x 2 once finished.
                 worst_black = std::max(worst_black, std::abs(got.first - want.black));
                 const double ratio = static_cast<double>(got.second) / want.gain;
                 EXPECT_NEAR(ratio, 1.0, 0.02) << *pixel;
               });
  EXPECT_LE(worst_black, 2 * (3 + 1));
  EXPECT_GT(worst_black, 0);  // the noise did reach the data
}

TEST_F(CalibratorTest, WithoutALinkNothingIsSent) {
  CalibrationProgress progress(ui_, 0);
  Calibrator calibrator(nullptr, progress);
  EXPECT_FALSE(calibrator.Calibrate600Dpi());
  EXPECT_FALSE(calibrator.Calibrate1200Dpi());
  EXPECT_TRUE(wire_.lines.empty());
}

// The last StartScan decides the result; the procedure still runs to its end. The grey white
// capture of a scan that never started is empty, so the grey block is not uploaded.
TEST_F(CalibratorTest, RefusedLastStartScanGivesFalseAfterTheWholeProcedure) {
  int starts = 0;
  wire_.refuse = [&](int32_t code) { return code == 1104 && ++starts == 4; };
  CalibrationProgress progress(ui_, 0);
  EXPECT_FALSE(Run600(progress));
  EXPECT_EQ(Written(), (std::vector<int32_t>{10, 10, 11, 11, 3}));
  EXPECT_EQ(Waits().size(), 41u);  // every wait but the one after block 4
}

// A capture with fewer than its whole lines is a failed capture: the block built from it is not
// uploaded (nor waited for), the other one is, and the result is false.
TEST_F(CalibratorTest, ShortCapturesUploadNoTablesBuiltFromThem) {
  struct Case {
    const char* what;
    int capture;  // 1..4: which ReadScanData delivers nothing
    std::vector<int32_t> written;
  };
  const Case cases[] = {
      {"colour black", 1, {10, 10, 11, 11, 4}},
      {"colour white", 2, {10, 10, 11, 11, 4}},
      {"grey black", 3, {10, 10, 11, 11, 3}},
      {"grey white", 4, {10, 10, 11, 11, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make("noise=0");
    observed_.clear();
    int reads = 0;
    wire_.refuse = [&](int32_t code) { return code == 1150 && ++reads == c.capture; };
    CalibrationProgress progress(ui_, Calibrate600DpiProgressTotal());
    EXPECT_FALSE(Run600(progress));
    EXPECT_EQ(Written(), c.written);
    EXPECT_EQ(wire_.progress.back().done, progress.total());  // the bar still ends at its end
    ASSERT_EQ(observed_.size(), 1u);
    EXPECT_EQ(observed_[0].colour_measured(), c.capture > 2);
    EXPECT_EQ(observed_[0].grey_measured(), c.capture <= 2);
  }
}

// A request that fails fails the capture it prepares: the block built from that capture is not
// sent, the other one is, and the result is false. A failed StopScan fails the next capture too,
// as the scanner may still be sending the earlier scan's lines.
TEST_F(CalibratorTest, FailedRequestsBuildNoBlockFromTheCapturesTheyTouch) {
  struct Case {
    const char* what;
    int32_t code;  // refused escape, as sent
    int nth;       // its occurrence within the 600-dpi procedure
    std::vector<int32_t> written;
  };
  const Case cases[] = {
      {"third window (grey black would read colour lines)", 1100, 3, {10, 10, 11, 11, 3}},
      {"second request 135 (white from the black band)", 1135, 2, {10, 10, 11, 11, 4}},
      {"fine black tone table", 1111, 1, {10, 10, 11, 11, 4}},
      {"grey white scan level", 1103, 4, {10, 10, 11, 11, 3}},
      {"colour white start", 1104, 2, {10, 10, 11, 11, 4}},
      {"stop of colour white", 1101, 2, {10, 10, 11, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make("noise=0");
    int seen = 0;
    wire_.refuse = [&](int32_t code) { return code == c.code && ++seen == c.nth; };
    CalibrationProgress progress(ui_, Calibrate600DpiProgressTotal());
    Calibrator calibrator(link_.get(), progress);
    EXPECT_FALSE(calibrator.Calibrate600Dpi());
    EXPECT_EQ(calibrator.failure(), CalibrationFailure::kRequestFailed);
    EXPECT_EQ(Written(), c.written);
    EXPECT_EQ(wire_.progress.back().done, progress.total());
  }
}

// Transfers lost on the bus while the component still answers success: the white capture then
// shows the black band (or the colour black capture the white area), and the plausibility check
// refuses to build a block from the pair.
TEST_F(CalibratorTest, ImplausibleCapturePairsBuildNoBlock) {
  struct Case {
    const char* what;
    int resolution;
    int nth_135;  // the control request that is lost
    std::vector<int32_t> written;
  };
  const Case cases[] = {
      {"600 dpi colour white", 600, 2, {10, 10, 11, 11, 4}},
      {"600 dpi grey white", 600, 4, {10, 10, 11, 11, 3}},
      {"1200 dpi colour black after a white capture", 1200, 1, {10, 10, 11, 11, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make("noise=0");
    CalibrationProgress progress(ui_, 0);
    if (c.resolution == 1200) {
      ASSERT_TRUE(Run600(progress));
      wire_.escapes.clear();
    }
    int seen = 0;
    wire_.before_escape = [&](int32_t code) {
      if (code == 1135 && ++seen == c.nth_135)
        scanner_->FailNext(sim::TransferKind::kControlOut, 1);
    };
    EXPECT_FALSE(c.resolution == 600 ? Run600(progress) : Run1200(progress));
    wire_.before_escape = nullptr;
    EXPECT_EQ(Written(), c.written);
  }
}

// Sensors with many defective elements (dead, hot, dim) still pass: the check compares camera
// means, which a few thousand bad elements in 51280 barely move.
TEST_F(CalibratorTest, DefectiveSensorsStillCalibrate) {
  for (const char* profile :
       {"noise=0,dead_pixels=3000", "noise=0,hot_pixels=3000", "noise=0,dim_pixels=3000",
        "noise=0,dead_pixels=1500,hot_pixels=1500,dim_pixels=1500"}) {
    SCOPED_TRACE(profile);
    Make(profile);
    CalibrationProgress progress(ui_, 0);
    EXPECT_TRUE(Run600(progress));
    EXPECT_TRUE(Run1200(progress));
    EXPECT_EQ(Written(), (std::vector<int32_t>{10, 10, 11, 11, 3, 4, 10, 10, 11, 11, 12, 13}));
  }
}

// Every correction block is read back after its wait; a difference or a write lost on the bus
// makes the procedure false.
TEST_F(CalibratorTest, UploadsThatDoNotReadBackAsSentFail) {
  struct Case {
    const char* what;
    const char* profile;
    int fault;  // 0: profile only; 2: block 3's data lost
  };
  const Case cases[] = {
      {"block 4 reads back corrupt", "noise=0,corrupt_block=4", 0},
      {"block 4 stored wrong", "noise=0,store_wrong_block=4", 0},
      {"block 3 data lost on the bus", "noise=0", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make(c.profile);
    wire_.refuse = [&](int32_t code) {
      return c.fault == 1 && code == 1150 && wire_.lines.back() == "1150 233284 3 ->233284";
    };
    wire_.before_escape = [&](int32_t code) {
      if (c.fault == 2 && code == 1151 && wire_.escapes.back().input.size() == 8 &&
          wire_.escapes.back().input[4] == 3) {
        scanner_->FailNext(sim::TransferKind::kBulkOut, 1);
      }
    };
    CalibrationProgress progress(ui_, 0);
    Calibrator calibrator(link_.get(), progress);
    EXPECT_FALSE(calibrator.Calibrate600Dpi());
    EXPECT_EQ(calibrator.failure(), CalibrationFailure::kBlockNotVerified);
    EXPECT_EQ(Written(), (std::vector<int32_t>{10, 10, 11, 11, 3, 4}));  // both still sent
    if (c.fault == 2) {
      EXPECT_TRUE(StoredBlock(3).empty());
    }
    wire_.before_escape = nullptr;
  }
}

// The protocol shows reads of blocks 7 and 23 only. A scanner that refuses the read-back of a
// correction block (or brings no data) cannot show whether it arrived: the block counts as
// sent, the procedure succeeds and names it; a scanner that does give it back is compared.
TEST_F(CalibratorTest, CorrectionBlocksTheScannerDoesNotGiveBackAreSentUnchecked) {
  const struct {
    const char* what;
    const char* profile;
    bool refuse_block_3;  // the read-back of block 3 brings nothing
    std::vector<int32_t> unchecked;
  } cases[] = {
      {"tables read back", "noise=0", false, {}},
      {"a scanner without table reads", "noise=0,table_reads=0", false, {3, 4}},
      {"block 3's read-back refused", "noise=0", true, {3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Make(c.profile);
    wire_.refuse = [&](int32_t code) {
      return c.refuse_block_3 && code == 1150 && wire_.lines.back() == "1150 233284 3 ->233284";
    };
    CalibrationProgress progress(ui_, 0);
    Calibrator calibrator(link_.get(), progress);
    EXPECT_TRUE(calibrator.Calibrate600Dpi());
    EXPECT_EQ(calibrator.unchecked_blocks(), c.unchecked);
    EXPECT_EQ(Written(), (std::vector<int32_t>{10, 10, 11, 11, 3, 4}));
    // What was sent is on the scanner all the same.
    EXPECT_FALSE(StoredBlock(3).empty());
  }
}

// Asked to stop, a procedure sends nothing more, except that a block write already sent is
// still read back.
TEST_F(CalibratorTest, StopEndsAProcedureBetweenRequests) {
  const auto waits_before = [](const std::string& line) {
    const auto at = std::find(kWire600.begin(), kWire600.end(), line);
    return std::count_if(kWire600.begin(), at + 1,
                         [](const std::string& l) { return l.rfind("wait", 0) == 0; });
  };
  struct Case {
    const char* what;
    int64_t pauses;  // StopRequested turns true after this many
    size_t escapes;  // sent in all
  };
  const Case cases[] = {
      {"at once", 0, 0},
      {"after the first control request", 2, 2},
      {"in block 3's wait", waits_before("wait 8000"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make("noise=0");
    ui_.pauses = 0;
    ui_.stop_after_pauses = c.pauses;
    CalibrationProgress progress(ui_, 0);
    Calibrator calibrator(link_.get(), progress);
    EXPECT_FALSE(calibrator.Calibrate600Dpi());
    EXPECT_EQ(calibrator.failure(), CalibrationFailure::kStopped);
    if (c.pauses <= 2) {
      EXPECT_EQ(wire_.escapes.size(), c.escapes);
    }
    if (c.pauses > 2) {
      // Block 3's write and read-back, then nothing: block 4 is not sent.
      ASSERT_GE(wire_.lines.size(), 3u);
      EXPECT_EQ(wire_.lines[wire_.lines.size() - 3], "wait 8000");
      EXPECT_EQ(wire_.lines.back(), "1150 233284 3 ->233284");
    }
    EXPECT_EQ(ui_.pauses, c.pauses);  // no pause after the stop
  }
  ui_.stop_after_pauses = -1;
}

TEST_F(CalibratorTest, ScansThatAbortEarlyFailBothProcedures) {
  Make("noise=0,abort_after_lines=100");
  CalibrationProgress progress(ui_, 0);
  EXPECT_FALSE(Run600(progress));
  EXPECT_FALSE(Run1200(progress));
  EXPECT_EQ(Written(), (std::vector<int32_t>{10, 10, 11, 11, 10, 10, 11, 11}));
}

}  // namespace
}  // namespace orvik::calibration::testing
