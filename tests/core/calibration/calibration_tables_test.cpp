// The table pieces with the numbers a reader can check by hand.

#include "core/calibration/calibration_tables.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <random>
#include <vector>

#include "core/calibration/capture_check.h"
#include "core/commands/checksum.h"

namespace orvik::calibration {
namespace {

TEST(Gain, FormulaEdges) {
  struct Case {
    uint32_t sum;
    uint32_t lines;
    int32_t reference;
    int32_t k;
    uint16_t gain;
  };
  const Case cases[] = {
      {200 * 800, 800, 10, kColourGainNumerator, 261120 / 190},  // ordinary
      {10 * 800, 800, 10, kColourGainNumerator, 4095},           // d = 0 -> K / 1, limited
      {10 * 600, 600, 10, kGreyGainNumerator, 4095},
      {11 * 800 - 1, 800, 10, kColourGainNumerator, 4095},  // truncated average 10: d = 0
      {5 * 800, 800, 10, kColourGainNumerator,              // d = -5: low 12 bits of -52224
       static_cast<uint16_t>(static_cast<uint32_t>(-52224) & 0xFFF)},
      {0, 800, 255, kGreyGainNumerator,  // d = -255: -1015 -> 0xC09
       static_cast<uint16_t>(static_cast<uint32_t>(-1015) & 0xFFF)},
      {255 * 800, 800, 0, kColourGainNumerator, 1024},  // full scale: a factor of 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sum);
    EXPECT_EQ(GainWord(c.sum, c.lines, c.reference, c.k), c.gain);
  }
}

TEST(BlackLevel, TruncatedAverageLimitedTo1023) {
  EXPECT_EQ(BlackLevel(0, 800), 0);
  EXPECT_EQ(BlackLevel(90 * 800 + 799, 800), 90);
  EXPECT_EQ(BlackLevel(2000 * 600, 600), 1023);
}

TEST(ToneTables, ContentsAndChecksums) {
  EXPECT_EQ(ToneEntry(ToneContent::kFineBlack, 511), 255);
  EXPECT_EQ(ToneEntry(ToneContent::kFineBlack, 360), 180);
  EXPECT_EQ(ToneEntry(ToneContent::kFineBlack, 512), 0);
  EXPECT_EQ(ToneEntry(ToneContent::kFineBlack, 600), 0);  // a raw black of 600 reads as 0
  EXPECT_EQ(ToneEntry(ToneContent::kLinear, 4095), 255);
  EXPECT_EQ(ToneEntry(ToneContent::kLinear, 47), 2);

  std::vector<uint8_t> colour(protocol::block::kColourToneTableLength, 0xEE);
  FillToneTable(ToneContent::kFineBlack, colour);
  for (size_t t = 0; t < 3; ++t) EXPECT_EQ(colour[t * 4096 + 101], 50) << t;
  EXPECT_EQ(colour[2 * 4096 + 4095], 0);
  EXPECT_TRUE(commands::BlockCrcValid(colour));
  std::vector<uint8_t> mono(protocol::block::kGreyToneTableLength, 0xEE);
  FillToneTable(ToneContent::kLinear, mono);
  EXPECT_EQ(mono[4095], 255);
  EXPECT_TRUE(commands::BlockCrcValid(mono));
}

TEST(FinishTable, ScalesReversesAndZeroes) {
  PixelCorrectionTable t600(600);
  auto e = t600.entries();
  e[10255][0] = 100;  // camera 1's last pixel
  e[10255][7] = 20;
  e[10255][6] = 777;
  e[0][0] = 50;
  e[5128 * 2][2] = 33;  // camera 2 keeps its order
  FinishTable(t600);
  EXPECT_EQ(e[5128][0], 200);  // pixel 5128 carries what pixel 10255 measured, black x 2
  EXPECT_EQ(e[5128][7], 320);  // grey black x 16
  EXPECT_EQ(e[5128][6], 777);
  EXPECT_EQ(e[10255][0], 0);
  EXPECT_EQ(e[0][0], 100);
  EXPECT_EQ(e[5128 * 2][2], 66);
  EXPECT_EQ(t600.SensorPixel(5128), 10255u);
  EXPECT_EQ(t600.SensorPixel(3 * 5128 + 1), 4u * 5128 - 2);
  EXPECT_EQ(t600.SensorPixel(7), 7u);

  PixelCorrectionTable t1200(1200);
  auto f = t1200.entries();
  for (size_t p : {0u, 3u, 100u, 101u, 102u}) f[p] = {1, 2, 3, 4, 5, 6, 7, 8};
  f[20511][0] = 9;
  f[20511][1] = 99;
  FinishTable(t1200);
  for (size_t p : {0u, 3u, 100u, 101u}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(f[p], (PixelEntry{0, 0, 0, 0, 0, 0, 7, 128}));  // grey keeps its values
  }
  EXPECT_EQ(f[102], (PixelEntry{16, 2, 48, 4, 80, 6, 7, 128}));
  EXPECT_EQ(f[10256][0], 144);  // camera 1's last pixel becomes its pixel 0
  EXPECT_EQ(f[10256][1], 99);

  // ... and so the first entry of camera 1's even run: plane entry (d 28, segment 0, camera 1).
  const auto block = BuildColourBlock(t1200);
  ASSERT_EQ(block.size(), 466564u);
  const size_t k = 28 * 15 + 1;
  EXPECT_EQ(block[3 * k], 144);
  EXPECT_EQ(block[3 * k + 1], 0x30);  // gain 99 = 0x063: low half 3
  EXPECT_EQ(block[3 * k + 2], 0x06);
  EXPECT_TRUE(commands::BlockCrcValid(block));
}

TEST(CorrectionBlocks, SizesMarginsAndEvenOddPlanes) {
  PixelCorrectionTable t600(600);
  for (size_t p = 0; p < t600.pixels(); ++p) {
    t600.entries()[p] = {static_cast<uint16_t>(p % 4096), 1, 2, 3, 4, 5, 6,
                         static_cast<uint16_t>(p % 256)};
  }
  const auto colour = BuildColourBlock(t600);
  const auto grey = BuildGreyBlock(t600);
  ASSERT_EQ(colour.size(), 233284u);
  ASSERT_EQ(grey.size(), 77764u);
  EXPECT_TRUE(commands::BlockCrcValid(colour));
  EXPECT_TRUE(commands::BlockCrcValid(grey));
  // Plane entry 0 is margin; 424 is camera 4's first pixel (20512); 425 camera 0's pixel 1728.
  EXPECT_EQ(colour[0] | colour[1] | colour[2], 0);
  EXPECT_EQ(colour[3 * 424] | (colour[3 * 424 + 1] & 0xF) << 8, 20512 % 4096);
  EXPECT_EQ(colour[3 * 425] | (colour[3 * 425 + 1] & 0xF) << 8, 1728);  // d 28, segment 1
  EXPECT_EQ(grey[3 * 424], 20512 % 256);
  EXPECT_EQ(grey[3 * 424 + 1] >> 4, 6);  // grey gain in the high half

  PixelCorrectionTable t1200(1200);
  for (size_t p = 0; p < t1200.pixels(); ++p) t1200.entries()[p][7] = p % 2 ? 200 : 100;
  const auto grey1200 = BuildGreyBlock(t1200);
  ASSERT_EQ(grey1200.size(), 155524u);
  EXPECT_EQ(grey1200[3 * 420], 100);          // even plane, camera 0's pixel 0
  EXPECT_EQ(grey1200[77760 + 3 * 420], 200);  // odd plane, its pixel 1
  EXPECT_EQ(grey1200[77760 + 3 * 25919], 0);  // margin
}

TEST(SumColumns, EqualsThePlainLoop) {
  std::mt19937 random(7);
  struct Case {
    size_t line_bytes;
    size_t lines;
  };
  // Widths around the vector and strip sizes; line counts across the 16-bit flush.
  const Case cases[] = {{1, 3},      {31, 600},  {33, 257}, {4096, 258},
                        {5000, 801}, {76920, 5}, {17, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line_bytes);
    std::vector<uint8_t> image(c.line_bytes * c.lines);
    for (auto& b : image) b = static_cast<uint8_t>(random());
    // Saturated lines make the largest sums.
    std::fill(image.begin(), image.begin() + static_cast<ptrdiff_t>(c.line_bytes), 255);
    std::vector<uint32_t> plain(c.line_bytes, 0);
    for (size_t l = 0; l < c.lines; ++l) {
      for (size_t j = 0; j < c.line_bytes; ++j) plain[j] += image[l * c.line_bytes + j];
    }
    std::vector<uint32_t> fast(c.line_bytes, 77);
    SumColumns(image, c.line_bytes, c.lines, fast);
    EXPECT_EQ(fast, plain);
    // Every form this processor runs, not only the one SumColumns takes.
    for (const ColumnSumKernel& kernel : ColumnSumKernels()) {
      std::vector<uint32_t> sums(c.line_bytes, 0);
      kernel.add(image.data(), c.line_bytes, c.lines, sums.data());
      EXPECT_EQ(sums, plain) << kernel.name;
    }
  }
  std::vector<uint8_t> all_white(1000 * 800, 255);
  std::vector<uint32_t> sums(1000);
  SumColumns(all_white, 1000, 800, sums);
  EXPECT_EQ(sums[999], 255u * 800);
  EXPECT_EQ(std::string(ColumnSumKernels().back().name), "plain");
}

TEST(StoreBlackAndGain, ColourChannelsGreyAndClipping) {
  PixelCorrectionTable table(600);
  const size_t n = table.pixels();
  std::vector<uint32_t> black(3 * n, 90 * 800), white(3 * n, 200 * 800);
  black[3 * 7 + 1] = 0;  // pixel 7, channel 1: the raw black lay beyond the fine table
  white[3 * 9 + 2] = 255 * 800;
  StoreBlack(table, ChannelSet::kColour, black, 800);
  StoreGain(table, ChannelSet::kColour, white, 800, 3);
  EXPECT_EQ(table.entries()[0][0], 90);
  EXPECT_EQ(table.entries()[0][1], 261120 / (200 - 11));
  EXPECT_EQ(table.entries()[7][2], 0);
  EXPECT_EQ(table.clipped()[7], clip_bit::kBlack[1]);
  EXPECT_EQ(table.clipped()[9], clip_bit::kWhite[2]);

  std::vector<uint32_t> grey_black(n, 12 * 800), grey_white(n, 212 * 800);
  StoreBlack(table, ChannelSet::kGrey, grey_black, 800);
  StoreGain(table, ChannelSet::kGrey, grey_white, 800, 0);
  EXPECT_EQ(table.entries()[5][7], 12);
  EXPECT_EQ(table.entries()[5][6], 259072 / 200);
}

// The capture buffer reads as zero from the start, and what no capture fills is never made.
TEST(ImageBuffer, ZeroFromTheStartAndUntouchedPagesStayUnmade) {
  constexpr size_t kBytes = 187684800;
  ImageBuffer buffer(kBytes);
  ASSERT_EQ(buffer.bytes().size(), kBytes);
  auto bytes = buffer.bytes();
  constexpr size_t kFilled = 30768000;  // one 1200-dpi grey capture
  std::fill(bytes.begin(), bytes.begin() + kFilled, 7);
  EXPECT_EQ(bytes[kFilled], 0);
  EXPECT_EQ(bytes[kBytes - 1], 0);

  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  const size_t pages = (kBytes + page - 1) / page;
  std::vector<unsigned char> resident(pages);
  ASSERT_EQ(::mincore(bytes.data(), kBytes, resident.data()), 0);
  size_t made = 0;
  for (unsigned char r : resident) made += r & 1;
  // The filled part, the two bytes read, and at most one 2 MiB page beyond each.
  EXPECT_LE(made * page, kFilled + 3 * (size_t{2} << 20));
  EXPECT_GE(made * page, kFilled);
}

// The plausibility threshold, per camera and channel: a camera mean of white at least 32 above
// black passes, 31 fails; one bad camera fails the pair; the 600-dpi colour black is compared
// shifted right by 3; a defect that drags single pixels below black does not decide.
TEST(WhiteClearlyAboveBlack, NeedsThirtyTwoCountsBetweenTheCameraMeansOfEveryChannel) {
  constexpr uint32_t kLines = 10;
  struct Case {
    const char* what;
    ChannelSet channels;
    uint16_t black;       // every stored black word
    int reference_shift;  // 3: black compared shifted
    uint32_t white;       // every white average, but camera 2 channel 1 (or grey)
    uint32_t camera2;     // camera 2's white average
    bool dim_pixels;      // camera 2's first 1000 pixels read white 0
    bool plausible;
  };
  const Case cases[] = {
      {"grey, all 200 above", ChannelSet::kGrey, 10, 0, 210, 210, false, true},
      {"grey, camera 2 exactly 32 above", ChannelSet::kGrey, 10, 0, 210, 42, false, true},
      {"grey, camera 2 31 above", ChannelSet::kGrey, 10, 0, 210, 41, false, false},
      {"colour, one channel of one camera equal", ChannelSet::kColour, 20, 0, 200, 20, false,
       false},
      {"colour, fine black shifted: 160 >> 3 = 20", ChannelSet::kColour, 160, 3, 200, 52, false,
       true},
      {"colour, unshifted 160 is too high", ChannelSet::kColour, 160, 0, 200, 180, false, false},
      {"grey, a fifth of camera 2 dim", ChannelSet::kGrey, 10, 0, 210, 210, true, true},
      {"grey, white capture saw the black band", ChannelSet::kGrey, 10, 0, 10, 10, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PixelCorrectionTable table(600);
    const size_t n = table.pixels();
    const size_t per_camera = table.pixels_per_camera();
    const bool colour = c.channels == ChannelSet::kColour;
    const size_t stride = colour ? 3 : 1;
    std::vector<uint32_t> sums(stride * n, c.white * kLines);
    for (auto& entry : table.entries()) {
      for (size_t w : pixel_word::kBlack) entry[w] = c.black;
      entry[pixel_word::kGreyBlack] = c.black;
    }
    for (size_t p = 2 * per_camera; p < 3 * per_camera; ++p) {
      const size_t at = stride * p + (colour ? 1 : 0);
      sums[at] = (c.dim_pixels && p < 2 * per_camera + 1000 ? 0 : c.camera2) * kLines;
    }
    EXPECT_EQ(WhiteClearlyAboveBlack(table, c.channels, sums, kLines, c.reference_shift),
              c.plausible);
  }
  // Sums that do not cover the line are no capture.
  PixelCorrectionTable table(600);
  EXPECT_FALSE(WhiteClearlyAboveBlack(table, ChannelSet::kColour,
                                      std::vector<uint32_t>(table.pixels(), 2000), 10, 0));
}

}  // namespace
}  // namespace orvik::calibration
