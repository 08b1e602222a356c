// What the scan path gives over the virtual scanner scanning a document: the image matches the
// document resampled here, once the scanner is calibrated; a uniform page turns flat; and every
// fault ends the scan with its status, without a hang, leaving the next scan whole. The scan
// runs in this process over a link to a virtual scanner the test holds; the calibration is the
// utility's own procedures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "core/calibration/calibrator.h"
#include "core/scan/page_scanner.h"
#include "core/scan/scan_settings.h"
#include "core/session/scanner_startup.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_scanner_transport.h"
#include "usb_component/scan_window.h"

namespace orvik::scan {
namespace {

using orvik::testing::ScriptedOperator;
using orvik::testing::TempDir;

// The document: 50 dpi, 480 x 60 pixels (244 x 30 mm), colours that change slowly enough for
// a scan at any resolution to be compared with its nearest document pixel.
constexpr int kDocDpi = 50, kDocWidth = 480, kDocHeight = 60;

std::array<uint8_t, 3> DocPixel(int x, int y) {
  constexpr double kPi = 3.14159265358979;
  return {static_cast<uint8_t>(128 + 90 * std::sin(2 * kPi * x / 160.0)),
          static_cast<uint8_t>(128 + 90 * std::cos(2 * kPi * (y / 40.0 + x / 300.0))),
          static_cast<uint8_t>(60 + 150 * x / kDocWidth)};
}

// The grey a perfect scanner gives for a document colour: the mean of the three reflectances.
double GreyOf(const std::array<uint8_t, 3>& rgb) {
  double sum = 0;
  for (uint8_t v : rgb) sum += std::pow(v / 255.0, 2.2);
  return 255.0 * std::pow(sum / 3, 1 / 2.2);
}

void WriteDocument(const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << kDocWidth << ' ' << kDocHeight << "\n255\n";
  for (int y = 0; y < kDocHeight; ++y) {
    for (int x = 0; x < kDocWidth; ++x) {
      const auto p = DocPixel(x, y);
      out.write(reinterpret_cast<const char*>(p.data()), 3);
    }
  }
}

void WriteUniformGrey(const std::filesystem::path& path, uint8_t value) {
  std::ofstream out(path, std::ios::binary);
  constexpr int kWidth = 2150, kHeight = 20;  // 50 dpi: the whole sensor, 10 mm
  out << "P5\n" << kWidth << ' ' << kHeight << "\n255\n";
  out << std::string(kWidth * kHeight, static_cast<char>(value));
}

struct Scan {
  ScanStatus status = ScanStatus::kGood;
  PixelWindow window;
  std::vector<uint8_t> image;
};

// The model of every virtual scanner here.
constexpr int32_t kModel = 40;

// Sensor defects every scanner here has: dead and hot elements.
constexpr const char* kDefects = "dead_pixels=60,hot_pixels=60,defect_seed=9";

class PageQualityTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    WriteDocument(*dir_ / "doc.ppm");
    WriteUniformGrey(*dir_ / "grey.pgm", 128);
    // One calibration for the suite, kept in the scanner's state folder; without noise it is
    // exact and quick.
    ScriptedOperator ui;
    auto scanner = orvik::testing::MakeVirtualScanner(
        std::string("time_scale=0,noise=0,") + kDefects + ",state=" + State(), ui.SharedClock());
    auto link = orvik::testing::VirtualScannerLink(ui, scanner, ui.Clock());
    ASSERT_TRUE(link->Connect());
    calibration::CalibrationProgress progress(ui, 0);
    calibration::Calibrator calibrator(link.get(), progress);
    ASSERT_TRUE(calibrator.Calibrate600Dpi());
    ASSERT_TRUE(calibrator.Calibrate1200Dpi());
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static std::string State() { return (*dir_ / "state").string(); }

  // A page scanner over a freshly powered scanner of `profile` (the calibrated state when
  // `calibrated`), scanning `document`.
  void Open(const std::string& profile, bool calibrated, const std::string& document = "doc.ppm") {
    page_.reset();
    link_.reset();
    std::string text = "time_scale=0,document_dpi=50,document=" + (*dir_ / document).string() +
                       "," + kDefects + "," + profile;
    if (calibrated) text += ",state=" + State();
    scanner_ = orvik::testing::MakeVirtualScanner(text, ui_.SharedClock());
    link_ = orvik::testing::VirtualScannerLink(ui_, scanner_, ui_.Clock());
    ASSERT_TRUE(link_->Connect());
    ASSERT_EQ(link_->ModelCode(), kModel);
    page_ = std::make_unique<PageScanner>(*link_);
    settings_ = DefaultSettings(kModel);
  }

  void Area(ScanMode mode, int32_t resolution, double left, double top, double right,
            double bottom) {
    settings_.mode = mode;
    settings_.resolution = resolution;
    settings_.left_mm = left;
    settings_.top_mm = top;
    settings_.right_mm = right;
    settings_.bottom_mm = bottom;
    ASSERT_TRUE(SettingsFit(settings_, kModel));
  }

  // Starts and reads until a status other than kGood. `stop_after` > 0 cancels once that many
  // bytes came; `during` runs once after the first read.
  Scan Run(size_t stop_after = 0, const std::function<void()>& during = {}) {
    Scan scan;
    scan.window = WindowOf(settings_, kModel);
    scan.status = page_->Start(scan.window);
    if (scan.status != ScanStatus::kGood) return scan;
    std::vector<uint8_t> buffer(65536);
    for (bool first = true;; first = false) {
      size_t length = 0;
      scan.status = page_->Read(buffer, length);
      if (scan.status != ScanStatus::kGood) break;
      scan.image.insert(scan.image.end(), buffer.begin(),
                        buffer.begin() + static_cast<std::ptrdiff_t>(length));
      if (first && during) during();
      if (stop_after > 0 && scan.image.size() >= stop_after) page_->Cancel();
    }
    return scan;
  }

  inline static TempDir* dir_ = nullptr;
  ScriptedOperator ui_;
  std::shared_ptr<sim::VirtualScanner> scanner_;
  std::unique_ptr<link::ScannerLink> link_;
  std::unique_ptr<PageScanner> page_;  // after the link, which it stops the scan on
  ScanSettings settings_;
};

// Document pixel under the centre of delivered pixel `i` of an area starting `first` pixels in.
int DocIndex(int32_t first, int i, int resolution, int limit) {
  const double inches = (first + i + 0.5) / resolution;
  return std::min(limit - 1, static_cast<int>(inches * kDocDpi));
}

struct Comparison {
  double psnr = 0;
  double lineart_agreement = 0;  // share of pixels whose bit matches the threshold
  int64_t clear_mismatches = 0;  // of pixels whose grey lies 12 or more from the threshold
};

// Compares a scan of the area from (left, top) mm with the document resampled to its pixels.
Comparison Compare(const Scan& scan, ScanMode mode, int resolution, double left, double top) {
  const auto first_x = static_cast<int32_t>(std::lround(left / 25.4 * resolution));
  const auto first_y = static_cast<int32_t>(std::lround(top / 25.4 * resolution));
  const PixelWindow& w = scan.window;
  Comparison result;
  double squared = 0;
  int64_t samples = 0, agree = 0, pixels = 0;
  for (int y = 0; y < w.lines; ++y) {
    const int dy = DocIndex(first_y, y, resolution, kDocHeight);
    const uint8_t* line = scan.image.data() + static_cast<size_t>(y) * w.BytesPerLine();
    for (int x = 0; x < w.pixels; ++x) {
      const auto doc = DocPixel(DocIndex(first_x, x, resolution, kDocWidth), dy);
      if (mode == ScanMode::kColour) {
        for (int c = 0; c < 3; ++c) {
          const double d = line[3 * x + c] - doc[static_cast<size_t>(c)];
          squared += d * d;
          ++samples;
        }
      } else if (mode == ScanMode::kGrey) {
        const double d = line[x] - GreyOf(doc);
        squared += d * d;
        ++samples;
      } else {
        const bool dark = (line[x / 8] >> (7 - x % 8)) & 1;
        const double grey = GreyOf(doc);
        agree += dark == (grey < 128);
        result.clear_mismatches += dark != (grey < 128) && std::abs(grey - 128) >= 12;
        ++pixels;
      }
    }
  }
  result.psnr =
      samples == 0 ? 0 : 10 * std::log10(255.0 * 255.0 * samples / std::max(squared, 1e-9));
  result.lineart_agreement = pixels == 0 ? 0 : static_cast<double>(agree) / pixels;
  return result;
}

// An area across the seam of cameras 0 and 1 (217 mm from the sensor's start).
constexpr double kLeft = 208, kTop = 3, kRight = 226, kBottom = 15;

TEST_F(PageQualityTest, CalibratedScansMatchTheDocumentInEveryModeAndResolution) {
  Open("noise=6", true);
  for (const int32_t dpi : {300, 600, 800, 1200, 2400}) {
    Scan grey;
    for (const ScanMode mode : {ScanMode::kColour, ScanMode::kGrey, ScanMode::kLineArt}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(mode)) + " at " + std::to_string(dpi) + " dpi");
      Area(mode, dpi, kLeft, kTop, kRight, kBottom);
      const Scan scan = Run();
      ASSERT_EQ(scan.status, ScanStatus::kEndOfPage);
      ASSERT_EQ(scan.image.size(),
                static_cast<size_t>(scan.window.BytesPerLine()) * scan.window.lines);
      EXPECT_NEAR(scan.window.lines, (kBottom - kTop) / 25.4 * dpi, 1);
      const Comparison c = Compare(scan, mode, dpi, kLeft, kTop);
      if (mode == ScanMode::kLineArt) {
        // Against the document: wrong only where its grey lies near the threshold.
        EXPECT_GE(c.lineart_agreement, 0.95);
        EXPECT_EQ(c.clear_mismatches, 0);
        // Against the grey scan of the same area: exactly its threshold at 128.
        ASSERT_EQ(grey.window.lines, scan.window.lines);
        int64_t differ = 0;
        for (int y = 0; y < scan.window.lines; ++y) {
          for (int x = 0; x < scan.window.pixels; ++x) {
            const uint8_t g = grey.image[static_cast<size_t>(y * grey.window.BytesPerLine() + x)];
            const uint8_t byte =
                scan.image[static_cast<size_t>(y * scan.window.BytesPerLine() + x / 8)];
            differ += ((byte >> (7 - x % 8)) & 1) != (g < 128);
          }
        }
        EXPECT_EQ(differ, 0);
      } else {
        EXPECT_GE(c.psnr, 30.0);
      }
      if (mode == ScanMode::kGrey) grey = scan;
    }
  }
}

TEST_F(PageQualityTest, UncalibratedScansAreFarFromTheDocument) {
  Open("noise=6", false);
  for (const ScanMode mode : {ScanMode::kColour, ScanMode::kGrey}) {
    Area(mode, 600, kLeft, kTop, kRight, kBottom);
    const Scan scan = Run();
    ASSERT_EQ(scan.status, ScanStatus::kEndOfPage);
    // Below the bar that calibrated scans clear.
    EXPECT_LT(Compare(scan, mode, 600, kLeft, kTop).psnr, 29.0) << static_cast<int>(mode);
  }
}

// Per-column means of a grey scan of the uniform page across the whole sensor at 600 dpi.
std::vector<double> ColumnMeans(const Scan& scan) {
  const PixelWindow& w = scan.window;
  std::vector<double> means(static_cast<size_t>(w.pixels), 0.0);
  for (int y = 0; y < w.lines; ++y) {
    for (int x = 0; x < w.pixels; ++x) {
      means[static_cast<size_t>(x)] += scan.image[static_cast<size_t>(y) * w.BytesPerLine() + x];
    }
  }
  for (double& m : means) m /= w.lines;
  return means;
}

TEST_F(PageQualityTest, UniformGreyPageTurnsFlatOnceCalibrated) {
  // The page's grey, 128, reads about 128 through a calibrated scanner. Uncalibrated, the
  // cameras' levels (whites 3150 to 3550 of 4095, blacks 150 to 260) and the fall-off towards
  // each camera's edges spread the columns over tens of levels, and dead elements read their
  // black. Calibrated, what is left is the tables' rounding (black levels to 2 counts, gains to
  // one step in about 200) and the noise averaged over the lines.
  for (const char* noise : {"noise=0", "noise=6"}) {
    SCOPED_TRACE(noise);
    std::vector<double> spread;
    for (const bool calibrated : {false, true}) {
      Open(noise, calibrated, "grey.pgm");
      Area(ScanMode::kGrey, 600, 0, 0, 1066, 8);
      const Scan scan = Run();
      ASSERT_EQ(scan.status, ScanStatus::kEndOfPage);
      const auto means = ColumnMeans(scan);
      const auto [lo, hi] = std::minmax_element(means.begin(), means.end());
      spread.push_back(*hi - *lo);
      const double mean = std::accumulate(means.begin(), means.end(), 0.0) / means.size();
      if (calibrated) {
        EXPECT_NEAR(mean, 128, 2);
        EXPECT_LE(*hi - *lo, 3.0);
      } else {
        EXPECT_LT(*lo, 90);  // the dead columns
        EXPECT_GE(*hi - *lo, 40.0);
      }
    }
  }
}

TEST_F(PageQualityTest, FaultsEndTheScanWithTheirStatusAndTheNextScanIsWhole) {
  const size_t whole = [&] {
    Open("noise=0,lines_per_second=1000", true);
    Area(ScanMode::kGrey, 300, 0, 0, 200, 25);
    return Run().image.size();
  }();
  ASSERT_EQ(whole, 2362u * 295);

  struct Case {
    const char* name;
    const char* profile;
    std::function<void(sim::VirtualScanner&)> fault;  // during the scan; null: none
    std::function<void(sim::VirtualScanner&)> mend;   // before the next scan
    ScanStatus status;
    size_t cancel_after;
  };
  const Case cases[] = {
      {"cancel mid-page", "", nullptr, nullptr, ScanStatus::kCancelled, 300000},
      {"jam", "abort_after_lines=100", nullptr, [](auto& s) { s.JamAfterLines(-1); },
       ScanStatus::kJammed, 0},
      {"no paper", "paper=0", nullptr, nullptr, ScanStatus::kNoPaper, 0},
      {"unplugged mid-page", "", [](auto& s) { s.SetPlugged(false); },
       [](auto& s) { s.SetPlugged(true); }, ScanStatus::kIoError, 0},
      {"stops answering mid-page", "", [](auto& s) { s.SetAnswering(false); },
       [](auto& s) { s.SetAnswering(true); }, ScanStatus::kIoError, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The page comes slowly (a hundred lines a second), so a fault meets it partly read.
    Open(std::string("noise=0,time_scale=1,lines_per_second=100,") + c.profile, true);
    Area(ScanMode::kGrey, 300, 0, 0, 200, 25);
    const int64_t started = ui_.Clock().NowMs();
    const Scan scan =
        Run(c.cancel_after, c.fault ? [&] { c.fault(*scanner_); } : std::function<void()>());
    EXPECT_EQ(scan.status, c.status);
    EXPECT_LT(scan.image.size(), whole);
    // No hang: the scan ends within the page's own time. A scanner that stops answering is
    // found at the next read, not after the port's stall limit (60 s) of unanswered polls.
    EXPECT_LT(ui_.Clock().NowMs() - started, 12000);
    if (c.mend) c.mend(*scanner_);
    if (std::string(c.name) == "no paper") continue;  // nothing to mend on the same scanner
    const Scan next = Run();
    EXPECT_EQ(next.status, ScanStatus::kEndOfPage);
    EXPECT_EQ(next.image.size(), whole);
  }
}

// The page has ended and all its lines wait when their one transfer fails: the lines are lost,
// so the scan is an I/O error, not a page that ends before its first line.
TEST_F(PageQualityTest, AFailedTransferOfTheLastLinesIsAnIoError) {
  Open("noise=0", true);
  Area(ScanMode::kGrey, 300, 0, 0, 200, 1);  // 12 lines: one read takes the whole page
  scanner_->FailNext(sim::TransferKind::kBulkIn, 1);
  const Scan scan = Run();
  EXPECT_EQ(scan.status, ScanStatus::kIoError);
  EXPECT_TRUE(scan.image.empty());
  const Scan next = Run();
  EXPECT_EQ(next.status, ScanStatus::kEndOfPage);
  EXPECT_EQ(next.image.size(), 2362u * 12);
}

// A transfer of scan data that brings fewer bytes than it announced is an I/O error in every
// mode and at every resolution, never a sheet that ended early; the next scan is whole.
TEST_F(PageQualityTest, ShortScanDataIsAnIoErrorNotTheEndOfTheSheet) {
  Open("noise=0", false);
  for (const int32_t dpi : {100, 300, 800, 1200}) {
    for (const ScanMode mode : {ScanMode::kColour, ScanMode::kGrey, ScanMode::kLineArt}) {
      Area(mode, dpi, kLeft, kTop, kRight, kTop + 4);
      const size_t whole = Run().image.size();
      for (const int64_t shortened : {0, 1, 1000}) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(mode) << " at " << dpi
                                          << " dpi, shortened to " << shortened);
        scanner_->ShortenNextRead(shortened);
        const Scan scan = Run();
        EXPECT_EQ(scan.status, ScanStatus::kIoError);
        EXPECT_LT(scan.image.size(), whole);
        const Scan next = Run();
        EXPECT_EQ(next.status, ScanStatus::kEndOfPage);
        EXPECT_EQ(next.image.size(), whole);
      }
    }
  }
}

// On real USB every data-state or identity ask is a control transfer: a read of page data asks
// the data state once, and start-up reads the identity once.
TEST_F(PageQualityTest, AReadAsksTheDataStateOnceAndStartUpTheIdentityOnce) {
  const auto count = [](const std::vector<sim::TransferRecord>& log, uint8_t request) {
    return std::ranges::count_if(log, [&](const sim::TransferRecord& r) {
      return r.kind == sim::TransferKind::kControlIn && r.target == request;
    });
  };
  auto scanner = orvik::testing::MakeVirtualScanner("time_scale=0", ui_.SharedClock());
  auto link = orvik::testing::VirtualScannerLink(ui_, scanner, ui_.Clock());
  const session::StartupResult startup = session::IdentifyScanner(*link, ui_);
  ASSERT_FALSE(startup.Refused());
  EXPECT_EQ(startup.device_info.model_code, kModel);
  EXPECT_EQ(count(scanner->log(), 120), 1);

  Open("noise=0", false);
  Area(ScanMode::kGrey, 300, 0, 0, 200, 50);  // 590 lines: several reads
  scanner_->ClearLog();
  ASSERT_EQ(Run().status, ScanStatus::kEndOfPage);
  // Between one bulk read of image data and the next, the data state is asked once.
  const auto& log = scanner_->log();
  int reads = 0;
  int64_t asks = 0;
  for (const sim::TransferRecord& r : log) {
    if (r.kind == sim::TransferKind::kControlIn && r.target == 113) ++asks;
    if (r.kind == sim::TransferKind::kBulkIn && r.target == 0x83) {
      ++reads;
      // The first read also follows the start's status (scan and data state).
      EXPECT_EQ(asks, reads == 1 ? 2 : 1) << "read " << reads;
      asks = 0;
    }
  }
  EXPECT_GT(reads, 3);
}

TEST_F(PageQualityTest, CentredAreaLiesOnTheCentringLine) {
  Open("noise=0", true);
  settings_.centred = true;
  for (const int32_t dpi : {300, 600, 800}) {
    SCOPED_TRACE(dpi);
    Area(ScanMode::kGrey, dpi, 0, 0, 100, 10);
    const Scan scan = Run();
    ASSERT_EQ(scan.status, ScanStatus::kEndOfPage);
    const int32_t pixels = static_cast<int32_t>(std::lround(100 / 25.4 * dpi));
    EXPECT_EQ(scan.window.pixels, pixels);
    // The scanner was given a window whose middle is the centring line, at 600 dpi for the
    // enlarged resolution.
    const auto& window = scanner_->scan_engine().window();
    ASSERT_TRUE(window.has_value());
    const double line_inches = usb::CentringLine(40);
    const int32_t scanned_dpi = dpi == 800 ? 600 : dpi;
    EXPECT_NEAR(window->x + window->width / 2.0, line_inches * scanned_dpi, 1.0);
  }
}

}  // namespace
}  // namespace orvik::scan
