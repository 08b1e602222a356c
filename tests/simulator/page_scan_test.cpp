// Scans of the page in the paper path: the document file or the built-in chart, its end, the
// faults, and the correction blocks the scanner applies to pages but never to captures of the
// calibration target.

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <numeric>

#include "protocol/escape_codes.h"
#include "simulator/document_image.h"
#include "simulator/firmware_checksum.h"
#include "simulator/page.h"
#include "simulator/test_chart.h"
#include "tests/simulator/scanner_fixture.h"
#include "tests/support/temp_dir.h"

namespace orvik::sim {
namespace {

namespace escape = protocol::escape;

constexpr int32_t kColour = 0, kGrey = 1, kLineArt = 2;

// A binary PGM or PPM of `width` x `height` whose every pixel is `pixel(x, y)` (3 values).
template <typename Pixel>
void WritePnm(const std::filesystem::path& path, int width, int height, bool colour, Pixel pixel) {
  std::ofstream out(path, std::ios::binary);
  out << (colour ? "P6" : "P5") << "\n# made by a test\n" << width << ' ' << height << "\n255\n";
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::array<uint8_t, 3> v = pixel(x, y);
      out.write(reinterpret_cast<const char*>(v.data()), colour ? 3 : 1);
    }
  }
}

class PageScanTest : public ScannerTest {
 protected:
  // Sets a window and starts a scan without a control value: a scan of the page.
  void StartPage(int32_t width, int32_t length, int32_t x, int32_t resolution, int32_t mode) {
    ASSERT_EQ(
        Out(escape::kSetScanWindow, Words({width, length, x, 0, resolution, resolution, mode})),
        TransferResult::kOk);
    ASSERT_EQ(Out(escape::kStartScan, {1}), TransferResult::kOk);
  }
  // Everything the scan gives, read once it has ended.
  std::vector<uint8_t> ReadAll(uint32_t at_most) {
    clock_->Advance(10000000);
    EXPECT_EQ(Out(escape::kAnnounceFromScanner, Words({static_cast<int32_t>(at_most), 1})),
              TransferResult::kOk);
    return Bulk(kImageInEndpoint, at_most);
  }
  uint32_t DataFlags() { return WordAt(In(escape::kGetDataState, 8), 4); }
  void StoreBlock(uint32_t id, std::vector<uint8_t> bytes) {
    SealBlock(bytes);
    ASSERT_EQ(Out(escape::kAnnounceToScanner,
                  Words({static_cast<int32_t>(bytes.size()), static_cast<int32_t>(id)})),
              TransferResult::kOk);
    size_t moved = 0;
    ASSERT_EQ(scanner_->BulkOut(kBulkOutEndpoint, bytes, moved, 2000), TransferResult::kOk);
  }

  testing::TempDir dir_;
};

TEST_F(PageScanTest, ProfileNamesTheDocumentItsResolutionAndTheChartLength) {
  std::string error;
  auto p =
      ParseScannerProfile("document=/tmp/a.png,document_dpi=150,chart_length_mm=1117.6", &error);
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->document, "/tmp/a.png");
  EXPECT_EQ(p->document_dpi, 150);
  EXPECT_DOUBLE_EQ(p->chart_length_mm, 1117.6);
  for (const char* bad : {"document=", "document_dpi=0", "document_dpi=9999", "chart_length_mm=0",
                          "chart_length_mm=x"}) {
    EXPECT_FALSE(ParseScannerProfile(bad, &error)) << bad;
  }
}

TEST_F(PageScanTest, TheTargetSheetIsABlackBandThenWhite) {
  std::string error;
  auto p = ParseScannerProfile("sheet=target,chart_length_mm=200", &error);
  ASSERT_TRUE(p) << error;
  EXPECT_TRUE(p->target_sheet);
  EXPECT_FALSE(ParseScannerProfile("sheet=target,sheet=page", &error)->target_sheet);
  EXPECT_FALSE(ParseScannerProfile("sheet=chart", &error));
  const auto page = MakePage(*p, &error);
  ASSERT_NE(page, nullptr);
  EXPECT_DOUBLE_EQ(page->length_mm(), 200);
  std::vector<uint8_t> row(3 * 4);
  page->Row(kTargetBandMm - 0.1, 51000, row);
  EXPECT_EQ(row, std::vector<uint8_t>(12, 0));
  page->Row(kTargetBandMm + 0.1, 0, row);
  EXPECT_EQ(row, std::vector<uint8_t>(12, 255));
}

TEST_F(PageScanTest, DocumentFilesOfEachFormatReadAsTheirPixels) {
  // A 3 x 2 image: (x * 100, y * 200, 50) in every format.
  auto value = [](int x, int y) {
    return std::array<uint8_t, 3>{static_cast<uint8_t>(x * 100), static_cast<uint8_t>(y * 200), 50};
  };
  WritePnm(dir_ / "a.ppm", 3, 2, true, value);
  WritePnm(dir_ / "a.pgm", 3, 2, false, value);
  {
    std::ofstream pbm(dir_ / "a.pbm", std::ios::binary);
    pbm << "P4 3 2 ";
    pbm.put(static_cast<char>(0xA0))
        .put(0x40);  // row 0: black white black; row 1: white black white
  }
  std::vector<uint8_t> rgb;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto v = value(x, y);
      rgb.insert(rgb.end(), v.begin(), v.end());
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 3;
  image.height = 2;
  image.format = PNG_FORMAT_RGB;
  ASSERT_NE(png_image_write_to_file(&image, (dir_ / "a.png").c_str(), 0, rgb.data(), 0, nullptr),
            0);

  struct Case {
    const char* file;
    std::array<uint8_t, 3> at_1_1;  // pixel (1, 1)
    std::array<uint8_t, 3> at_2_0;
  };
  for (const Case& c :
       {Case{"a.ppm", {100, 200, 50}, {200, 0, 50}}, Case{"a.png", {100, 200, 50}, {200, 0, 50}},
        Case{"a.pgm", {100, 100, 100}, {200, 200, 200}}, Case{"a.pbm", {0, 0, 0}, {0, 0, 0}}}) {
    std::string error;
    // 12 dpi: a document pixel is 100 sensor elements wide and 2.1167 mm long.
    auto doc = DocumentImage::Load(dir_ / c.file, 12, 0, &error);
    ASSERT_TRUE(doc) << c.file << ": " << error;
    EXPECT_EQ(doc->width(), 3);
    EXPECT_NEAR(doc->length_mm(), 2 * 25.4 / 12, 1e-9);
    std::vector<uint8_t> row(3 * 2);
    doc->Row(3.0, 199, row);  // elements 199 and 200: pixels 1 and 2 of row 1
    EXPECT_EQ((std::array{row[0], row[1], row[2]}), c.at_1_1) << c.file;
    doc->Row(1.0, 250, std::span(row).first(3));
    EXPECT_EQ((std::array{row[0], row[1], row[2]}), c.at_2_0) << c.file;
    doc->Row(1.0, 300, std::span(row).first(3));  // beyond the document: white backing
    EXPECT_EQ((std::array{row[0], row[1], row[2]}), (std::array<uint8_t, 3>{255, 255, 255}));
  }
}

TEST_F(PageScanTest, DamagedOrMissingDocumentsAreRefusedWithTheirName) {
  {
    std::ofstream(dir_ / "short.ppm", std::ios::binary) << "P6 100 100 255\nabc";
    std::ofstream(dir_ / "text.txt") << "hello";
    std::ofstream(dir_ / "huge.pgm", std::ios::binary) << "P5 999999999 2 255\n";
    std::ofstream(dir_ / "bad.png", std::ios::binary) << "\x89PNG\r\n\x1a\n broken";
  }
  for (const char* name : {"short.ppm", "text.txt", "huge.pgm", "bad.png", "missing.pgm"}) {
    std::string error;
    EXPECT_FALSE(DocumentImage::Load(dir_ / name, 300, 0, &error)) << name;
    EXPECT_NE(error.find((dir_ / name).string()), std::string::npos) << error;
  }
  // The scanner warns once a scan needs the page, and has no paper to offer.
  Make("document=" + (dir_ / "missing.pgm").string());
  EXPECT_TRUE(scanner_->state_warnings().empty());
  EXPECT_EQ(WordAt(In(escape::kGetScanState, 12), 0) & 1u, 0u);
  ASSERT_EQ(scanner_->state_warnings().size(), 1u);
  EXPECT_NE(scanner_->state_warnings()[0].find("missing.pgm"), std::string::npos);
}

// What stands at the document's path is looked at before a byte is read: the open never waits,
// only a regular file within the size limit is read, and the scanner is made whatever stands
// there.
TEST_F(PageScanTest, ADocumentThatIsNoRegularFileOrTooLargeIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir_ / "folder");
  { std::ofstream(dir_ / "vast.pgm", std::ios::binary) << "P5 16384 16384 255\n"; }
  std::filesystem::resize_file(dir_ / "vast.pgm", DocumentImage::kMaxFileBytes + 1);  // sparse
  struct Case {
    std::string path;
    const char* why;
  };
  const Case cases[] = {
      {"/dev/zero", "it is not a regular file"},
      {(dir_ / "fifo").string(), "it is not a regular file"},
      {(dir_ / "folder").string(), "it is a folder"},
      {(dir_ / "vast.pgm").string(), "it is larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Make("time_scale=0,document=" + c.path);
    EXPECT_TRUE(scanner_->state_warnings().empty());  // not read when the scanner is made
    EXPECT_EQ(WordAt(In(escape::kGetScanState, 12), 0) & 1u, 0u);
    StartPage(32, 100, 0, 300, kGrey);
    EXPECT_EQ(WordAt(In(escape::kGetDataState, 8), 0), 0u);
    EXPECT_EQ(DataFlags(), protocol::data_state::kEnded);
    // Said once, in the documented words.
    ASSERT_EQ(scanner_->state_warnings().size(), 1u);
    EXPECT_EQ(scanner_->state_warnings()[0].rfind(
                  "cannot read the document \"" + c.path + "\": " + c.why, 0),
              0u)
        << scanner_->state_warnings()[0];
  }
}

TEST_F(PageScanTest, TheDocumentIsReadWhenAScanFirstNeedsIt) {
  const auto path = dir_ / "later.pgm";
  Make("noise=0,time_scale=0,document_dpi=100,document=" + path.string());
  // Made after the scanner: the scan still finds it.
  WritePnm(path, 40, 50, false, [](int, int) { return std::array<uint8_t, 3>{}; });
  EXPECT_EQ(scanner_->page(), nullptr);
  StartPage(32, 1000, 0, 300, kGrey);
  EXPECT_EQ(ReadAll(32 * 1000).size(), 32u * 150);
  EXPECT_TRUE(scanner_->state_warnings().empty());
}

// pages=N: N sheets, one for each page scan, then no paper (a batch of scans ends there).
TEST_F(PageScanTest, AStackOfSheetsFeedsOneAScanThenHasNoPaper) {
  Make("time_scale=0,pages=2");
  // A capture of the calibration target takes no sheet.
  StartScan(32, 10, 0, 300, kGrey, 3000);
  EXPECT_EQ(ReadImage(320).size(), 320u);
  for (int sheet = 0; sheet < 2; ++sheet) {
    SCOPED_TRACE(sheet);
    EXPECT_EQ(WordAt(In(escape::kGetScanState, 12), 0) & 1u, 1u);
    StartPage(32, 10, 0, 300, kGrey);
    EXPECT_EQ(ReadAll(320).size(), 320u);
  }
  EXPECT_EQ(scanner_->sheets_left(), 0);
  EXPECT_EQ(WordAt(In(escape::kGetScanState, 12), 0) & 1u, 0u);
  StartPage(32, 10, 0, 300, kGrey);
  EXPECT_EQ(WordAt(In(escape::kGetDataState, 8), 0), 0u);
  EXPECT_EQ(DataFlags(), protocol::data_state::kEnded);

  Make("pages=0");
  EXPECT_EQ(WordAt(In(escape::kGetScanState, 12), 0) & 1u, 0u);
  Make("");
  EXPECT_EQ(scanner_->sheets_left(), -1);
  std::string error;
  for (const char* bad : {"pages=-1", "pages=x", "pages="}) {
    EXPECT_FALSE(ParseScannerProfile(bad, &error)) << bad;
  }
}

TEST_F(PageScanTest, PageEndsAfterTheDocumentsLengthWithTheEndFlag) {
  // 40 x 50 pixels at 100 dpi: half an inch long, 150 lines at 300 dpi.
  WritePnm(dir_ / "doc.pgm", 40, 50, false, [](int, int) { return std::array<uint8_t, 3>{}; });
  Make("noise=0,document_dpi=100,document=" + (dir_ / "doc.pgm").string());
  StartPage(32, 1000, 0, 300, kGrey);
  EXPECT_EQ(ReadAll(32 * 1000).size(), 32u * 150);
  EXPECT_EQ(DataFlags(), protocol::data_state::kEnded);
  // The window ends first when it is shorter.
  StartPage(32, 100, 0, 300, kGrey);
  EXPECT_EQ(ReadAll(32 * 1000).size(), 32u * 100);
}

TEST_F(PageScanTest, AWindowDuringAScanIsRefusedAndAfterItDropsTheOldData) {
  Make("noise=0");
  // A narrow scan running at the scanner's pace; a wide window sent meanwhile is refused, and
  // the running scan goes on with its own (the data read is the narrow window's).
  StartPage(32, 1000, 0, 300, kGrey);
  clock_->Advance(100);
  EXPECT_EQ(Out(escape::kSetScanWindow, Words({25640, 1000, 0, 0, 600, 600, kColour})),
            TransferResult::kFailed);
  EXPECT_EQ(ReadAll(32 * 1000).size(), 32u * 1000);

  // Once the scan has ended a new window is taken, and what was left unread of the old scan is
  // gone: nothing is read in the old window's layout.
  StartPage(32, 1000, 0, 300, kGrey);
  clock_->Advance(10000000);
  EXPECT_EQ(Out(escape::kSetScanWindow, Words({25640, 1000, 0, 0, 600, 600, kColour})),
            TransferResult::kOk);
  EXPECT_EQ(WordAt(In(escape::kGetDataState, 8), 0), 0u);
  EXPECT_EQ(Out(escape::kAnnounceFromScanner, Words({3 * 25640, 1})), TransferResult::kOk);
  EXPECT_TRUE(Bulk(kImageInEndpoint, 3 * 25640).empty());
  // The new window scans whole.
  ASSERT_EQ(Out(escape::kStartScan, {1}), TransferResult::kOk);
  EXPECT_EQ(ReadAll(3 * 25640 * 4).size(), 3u * 25640 * 4);
}

TEST_F(PageScanTest, NoPaperGivesNoPageAndAJamAborts) {
  Make("paper=0");
  EXPECT_EQ(WordAt(In(escape::kGetScanState, 12), 0) & 1u, 0u);
  StartPage(32, 100, 0, 300, kGrey);
  EXPECT_EQ(WordAt(In(escape::kGetDataState, 8), 0), 0u);
  EXPECT_EQ(DataFlags(), protocol::data_state::kEnded);
  // Captures of the target still work without paper, as before.
  StartScan(32, 10, 0, 300, kGrey, 3000);
  EXPECT_EQ(ReadImage(320).size(), 320u);

  Make("abort_after_lines=20,time_scale=0");
  StartPage(32, 100, 0, 300, kGrey);
  EXPECT_EQ(ReadAll(3200).size(), 32u * 20);
  EXPECT_EQ(DataFlags(), protocol::data_state::kAborted);
}

TEST_F(PageScanTest, ChartHasItsBandsAndTheModelNameInBlockLetters) {
  const TestChart chart(ModelNameOnChart(40), kChartLengthMm);
  EXPECT_EQ(ModelNameOnChart(40), "Kelto42 M");
  EXPECT_EQ(ModelNameOnChart(7), "MODEL 7");
  std::vector<uint8_t> row(3 * SensorModel::kElements);
  auto grey_at = [&](double y_mm, int element) {
    chart.Row(y_mm, 0, row);
    return row[3 * static_cast<size_t>(element)];
  };
  EXPECT_EQ(grey_at(5, 1000), 255);
  EXPECT_EQ(grey_at(150, 1000), 128);
  EXPECT_LT(grey_at(30, 1000), grey_at(30, 20000));  // the ramp
  EXPECT_LT(grey_at(30, 20000), grey_at(30, 40000));
  // Fine lines: dark in a fifth of each millimetre, upright on the left.
  chart.Row(95, 0, row);
  int dark = 0;
  for (int e = 0; e < 4724; ++e) dark += row[3 * static_cast<size_t>(e)] == 0;  // 100 mm
  EXPECT_NEAR(dark, 945, 50);
  // The letters: some of the name band is black, all of the row below it white.
  chart.Row(200, 0, row);
  EXPECT_GT(std::count(row.begin(), row.end(), 0), 3 * 1000);
  chart.Row(265, 0, row);
  EXPECT_EQ(std::count(row.begin(), row.end(), 255), static_cast<long>(row.size()));
  // The chart repeats down a longer page.
  chart.Row(150 + kChartLengthMm, 0, row);
  EXPECT_EQ(row[3000], 128);
}

TEST_F(PageScanTest, UncorrectedPageShowsTheCamerasAndDeadColumns) {
  Make("noise=0,dead_pixels=50,defect_seed=4");
  // A white page (the chart's leading band): 600 dpi across all cameras, grey.
  StartPage(25640, 20, 0, 600, kGrey);
  const auto line = ReadAll(25640 * 20);
  ASSERT_EQ(line.size(), 25640u * 20);
  auto camera_mean = [&](int camera) {
    const auto first = line.begin() + camera * 5128 + 1000;
    return std::accumulate(first, first + 3000, 0.0) / 3000;
  };
  EXPECT_GT(std::abs(camera_mean(1) - camera_mean(2)), 4.0);
  int dead = 0;
  for (int p = 0; p < 25640; ++p) {
    if (scanner_->sensor().DefectOf(2 * p) == Defect::kDead) {
      ++dead;
      EXPECT_LT(line[static_cast<size_t>(p)], 100) << p;
    }
  }
  EXPECT_GT(dead, 10);
}

TEST_F(PageScanTest, CorrectionBlocksApplyToPagesAndNeverToCaptures) {
  Make("noise=0");
  // Block 4: every grey entry black 150, gain 2048; pixel 0 (plane entry 420, the first pixel
  // of camera 0) gain 0, unmeasured.
  std::vector<uint8_t> block4(77764, 0);
  for (size_t k = 0; k < 25920; ++k) {
    block4[3 * k] = 150;
    block4[3 * k + 1] = 0;  // black bits 8-11 0, gain bits 0-3 0
    block4[3 * k + 2] = 2048 >> 4;
  }
  block4[3 * 420 + 2] = 0;
  StoreBlock(4, block4);
  // Linear grey table, so the corrected 12-bit value shows as value / 16.
  std::vector<uint8_t> table(4100);
  for (int i = 0; i < 4096; ++i) table[static_cast<size_t>(i)] = static_cast<uint8_t>(i / 16);
  StoreBlock(11, table);

  StartPage(8, 1, 0, 600, kGrey);
  const auto page = ReadAll(8);
  const SensorModel& sensor = scanner_->sensor();
  for (int p = 1; p < 8; ++p) {
    const int raw = sensor.GreyResponse(TargetArea::kWhiteArea, 2 * p);  // white paper
    EXPECT_EQ(page[static_cast<size_t>(p)], std::min(4095, (raw - 150) * 2) / 16) << p;
  }
  EXPECT_EQ(page[0], page[1]);  // read from its neighbour

  // A capture of the white area is what the sensor gives, correction or not.
  StartScan(8, 1, 0, 600, kGrey, 3000);
  const auto capture = ReadImage(8);
  for (int p = 0; p < 8; ++p) {
    EXPECT_EQ(capture[static_cast<size_t>(p)],
              sensor.GreyResponse(TargetArea::kWhiteArea, 2 * p) / 16);
  }
  // At 1200 dpi the scanner holds no correction yet: the page comes uncorrected.
  StartPage(8, 1, 0, 1200, kGrey);
  const auto at1200 = ReadAll(8);
  EXPECT_EQ(at1200[2], sensor.GreyResponse(TargetArea::kWhiteArea, 2) / 16);
}

TEST_F(PageScanTest, AControlValueMakesOnlyTheNextScanACapture) {
  Make("noise=0,paper=0");
  StartScan(32, 10, 0, 300, kGrey, 1200);
  EXPECT_EQ(ReadImage(320).size(), 320u);
  StartPage(32, 10, 0, 300, kGrey);  // no paper: the page scan gives nothing
  EXPECT_EQ(WordAt(In(escape::kGetDataState, 8), 0), 0u);
}

}  // namespace
}  // namespace orvik::sim
