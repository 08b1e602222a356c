#include "usb_component/interpolate_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "tests/usb_component/interpolate_reference.h"
#include "usb_component/interpolate_kernels.h"

namespace orvik::usb {
namespace {

using testing::ReferenceInterpolator;

std::unique_ptr<CInterpolateData> Make(
    int32_t width, double sx, double sy, int32_t depth,
    interpolate::InstructionSet ceiling = interpolate::InstructionSet::kAvx512) {
  auto made = CInterpolateData::Create(width, sx, sy, depth, ceiling);
  EXPECT_NE(made, nullptr);
  return made;
}

void Fill(CInterpolateData& interpolator, std::initializer_list<uint8_t> bytes) {
  auto buffer = interpolator.NextLineBuffer();
  ASSERT_EQ(buffer.size(), bytes.size());
  std::copy(bytes.begin(), bytes.end(), buffer.begin());
}

void FillConstant(CInterpolateData& interpolator, uint8_t value) {
  auto buffer = interpolator.NextLineBuffer();
  std::fill(buffer.begin(), buffer.end(), value);
}

// Output lines of one interval, written into a buffer with room for `most` lines.
std::vector<uint8_t> RunInterval(CInterpolateData& interpolator, int32_t& pending, int32_t most,
                                 int32_t* lines = nullptr) {
  std::vector<uint8_t> out(static_cast<size_t>(most) * interpolator.OutputLineBytes(), 0xEE);
  const int32_t bytes = interpolator.Interpolate(out, pending, most);
  out.resize(static_cast<size_t>(bytes));
  if (lines) *lines = bytes / interpolator.OutputLineBytes();
  return out;
}

TEST(InterpolateDataTest, CreateRefusesWhatDescribesNoWindow) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    int32_t width;
    double sx, sy;
    int32_t depth;
  } cases[] = {
      {0, 1.5, 1.5, 24},          {-8, 1.5, 1.5, 24},  {600, 1.5, 1.5, 16}, {600, 1.5, 1.5, 0},
      {600, 0.0, 1.5, 8},         {600, -1.0, 1.5, 8}, {600, 1.5, 0.0, 8},  {600, nan, 1.5, 8},
      {600, 1.5, nan, 8},         {600, inf, 1.5, 8},  {600, 1.5, inf, 8},  {600, 0.0001, 1.5, 8},
      {1 << 20, 4096.0, 1.5, 24},  // an output line past 2^31 bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CInterpolateData::Create(c.width, c.sx, c.sy, c.depth), nullptr)
        << c.width << " " << c.sx << " " << c.sy << " " << c.depth;
  }
}

TEST(InterpolateDataTest, SizesFollowWidthRatioAndDepth) {
  auto grey = Make(600, 800.0 / 600, 800.0 / 600, 8);
  EXPECT_EQ(grey->SourceLineBytes(), 600);
  EXPECT_EQ(grey->OutputWidth(), 800);
  EXPECT_EQ(grey->OutputLineBytes(), 800);
  EXPECT_EQ(grey->NextLineBuffer().size(), 600u);
  auto colour = Make(600, 800.0 / 600, 800.0 / 600, 24);
  EXPECT_EQ(colour->SourceLineBytes(), 1800);
  EXPECT_EQ(colour->OutputLineBytes(), 2400);
  // n = trunc(width × sx + 0.5): 7 × 1.5 = 10.5 rounds up, 5 × 1.3 = 6.5 as well.
  EXPECT_EQ(Make(7, 1.5, 1, 8)->OutputWidth(), 11);
  EXPECT_EQ(Make(3, 1.1, 1, 8)->OutputWidth(), 3);
}

TEST(InterpolateDataTest, BuffersAlternateAndStayPut) {
  auto interpolator = Make(4, 2.0, 2.0, 8);
  const uint8_t* a = interpolator->NextLineBuffer().data();
  const uint8_t* b = interpolator->NextLineBuffer().data();
  EXPECT_NE(a, b);
  EXPECT_EQ(interpolator->NextLineBuffer().data(), a);
  EXPECT_EQ(interpolator->NextLineBuffer().data(), b);
}

// 800 dpi from 600: intervals of 1, 1 and 2 output lines carrying 1/3, 2/3 and 0, and the fourth
// line of each group three quarters of the way from the older line to the newer.
TEST(InterpolateDataTest, EightHundredFromSixHundred) {
  auto interpolator = Make(600, 800.0 / 600, 800.0 / 600, 8);
  FillConstant(*interpolator, 0);
  const int32_t expected_lines[] = {1, 1, 2, 1, 1, 2};
  const double expected_carry[] = {1.0 / 3, 2.0 / 3, 0, 1.0 / 3, 2.0 / 3, 0};
  for (int interval = 0; interval < 6; ++interval) {
    // Source lines alternate 0 and 200, so each interval runs between the two.
    const uint8_t older = interval % 2 == 0 ? 0 : 200;
    const uint8_t newer = 200 - older;
    FillConstant(*interpolator, newer);
    int32_t pending = 0;
    int32_t lines = 0;
    const auto out = RunInterval(*interpolator, pending, 10, &lines);
    EXPECT_EQ(lines, expected_lines[interval]) << interval;
    EXPECT_EQ(pending, 0);
    EXPECT_NEAR(interpolator->carry(), expected_carry[interval], 1e-9) << interval;
    EXPECT_EQ(out.size(), static_cast<size_t>(lines) * 800);
    // The first line of every interval is the older line.
    EXPECT_TRUE(std::all_of(out.begin(), out.begin() + 800, [&](uint8_t v) { return v == older; }));
    if (lines == 2) {
      const uint8_t three_quarters = older == 0 ? 150 : 50;
      EXPECT_TRUE(std::all_of(out.begin() + 800, out.end(),
                              [&](uint8_t v) { return v == three_quarters; }));
    }
  }
}

// Tiny lines whose bytes can be worked out by hand: the first line of an interval is the older
// line enlarged, and the last output pixels use the last source pixel on both sides.
TEST(InterpolateDataTest, HandWorkedLines) {
  auto grey = Make(3, 2.0, 2.0, 8);
  Fill(*grey, {0, 100, 200});
  Fill(*grey, {100, 200, 255});
  int32_t pending = 0;
  EXPECT_EQ(RunInterval(*grey, pending, 5), (std::vector<uint8_t>{0, 50, 100, 150, 200, 200,  //
                                                                  50, 100, 150, 188, 227, 227}));

  auto colour = Make(2, 2.0, 1.0, 24);
  Fill(*colour, {10, 20, 30, 50, 60, 71});
  Fill(*colour, {0, 0, 0, 0, 0, 0});
  EXPECT_EQ(RunInterval(*colour, pending, 5),
            (std::vector<uint8_t>{10, 20, 30, 30, 40, 50, 50, 60, 71, 50, 60, 71}));
}

TEST(InterpolateDataTest, CutIntervalResumesWithTheSameLinesAndCarry) {
  // 2400 dpi: four output lines per source line, here handed out one or two at a time.
  auto interpolator = Make(2, 4.0, 4.0, 8);
  Fill(*interpolator, {0, 0});
  Fill(*interpolator, {200, 200});
  int32_t pending = 0;
  EXPECT_EQ(RunInterval(*interpolator, pending, 1), std::vector<uint8_t>(8, 0));
  EXPECT_EQ(pending, 1);
  // Most 0 writes nothing and leaves an unfinished interval where it was.
  EXPECT_EQ(RunInterval(*interpolator, pending, 0), std::vector<uint8_t>{});
  EXPECT_EQ(pending, 1);
  EXPECT_EQ(interpolator->carry(), 0.0);
  std::vector<uint8_t> expected(8, 50);
  expected.insert(expected.end(), 8, 100);
  EXPECT_EQ(RunInterval(*interpolator, pending, 2), expected);
  EXPECT_EQ(pending, 3);
  EXPECT_EQ(RunInterval(*interpolator, pending, 5), std::vector<uint8_t>(8, 150));
  EXPECT_EQ(pending, 0);
  EXPECT_EQ(interpolator->carry(), 0.0);
}

TEST(InterpolateDataTest, FewerLinesThanSourceLinesCarryUntilALineFallsDue) {
  // sy = 0.4: lines fall due at the third and the fifth source line.
  auto interpolator = Make(2, 1.0, 0.4, 8);
  FillConstant(*interpolator, 0);
  std::vector<int32_t> lines_per_interval;
  for (int i = 0; i < 5; ++i) {
    FillConstant(*interpolator, static_cast<uint8_t>(10 * (i + 1)));
    int32_t pending = 0;
    int32_t lines = 0;
    const auto out = RunInterval(*interpolator, pending, 4, &lines);
    lines_per_interval.push_back(lines);
    if (lines == 1) {
      EXPECT_EQ(out, std::vector<uint8_t>(2, static_cast<uint8_t>(10 * i)));
    }
  }
  EXPECT_EQ(lines_per_interval, (std::vector<int32_t>{0, 0, 1, 0, 1}));
}

TEST(InterpolateDataTest, WritesWholeLinesOnlyInsideTheOutput) {
  auto interpolator = Make(4, 2.0, 4.0, 24);  // 24-byte output lines, 4 per interval
  FillConstant(*interpolator, 9);
  FillConstant(*interpolator, 9);
  std::vector<uint8_t> out(24 * 2 + 23 + 16, 0xEE);  // room for 2 whole lines, then a guard
  int32_t pending = 0;
  EXPECT_EQ(interpolator->Interpolate(std::span(out).first(24 * 2 + 23), pending, 4), 48);
  EXPECT_EQ(pending, 2);
  EXPECT_TRUE(std::all_of(out.begin(), out.begin() + 48, [](uint8_t v) { return v == 9; }));
  EXPECT_TRUE(std::all_of(out.begin() + 48, out.end(), [](uint8_t v) { return v == 0xEE; }));
  // A negative most writes nothing and counts nothing.
  EXPECT_EQ(interpolator->Interpolate(out, pending, -3), 0);
  EXPECT_EQ(pending, 2);
}

// Streams random lines through the interpolator and the plain formula side by side, with the
// output space cut at awkward places, and compares every byte, count, pending line and carry.
struct RatioCase {
  const char* name;
  int32_t width;  // source pixels
  double sx;
  double sy;
  int32_t depth;
  int source_lines;
};

void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.name; }

using interpolate::InstructionSet;

// Each case runs once for every instruction-set ceiling, so every form of the passes this
// processor has is compared with the formula.
class InterpolateDataRandomTest
    : public ::testing::TestWithParam<std::tuple<RatioCase, InstructionSet>> {};

TEST_P(InterpolateDataRandomTest, MatchesTheFormulaByteForByte) {
  const RatioCase& c = std::get<0>(GetParam());
  auto fast = Make(c.width, c.sx, c.sy, c.depth, std::get<1>(GetParam()));
  ASSERT_NE(fast, nullptr);
  ReferenceInterpolator plain(c.width, c.sx, c.sy, c.depth);
  const int32_t line_bytes = fast->OutputLineBytes();
  ASSERT_EQ(line_bytes, plain.OutputLineBytes());
  ASSERT_EQ(fast->SourceLineBytes(), plain.SourceLineBytes());

  std::mt19937 rng(static_cast<uint32_t>(c.width * 7 + c.depth));
  auto fill_next = [&] {
    auto mine = fast->NextLineBuffer();
    uint8_t* theirs = plain.NextLineBuffer();
    // Mostly random bytes, sometimes a flat line or extremes, where truncation bites hardest.
    const int kind = static_cast<int>(rng() % 4);
    for (size_t k = 0; k < mine.size(); ++k) {
      const uint8_t value = kind == 0   ? static_cast<uint8_t>(rng() % 2 ? 255 : 0)
                            : kind == 1 ? static_cast<uint8_t>(rng() % 3 + 253)
                                        : static_cast<uint8_t>(rng());
      mine[k] = theirs[k] = value;
    }
  };

  fill_next();
  int32_t pending_fast = 0;
  int32_t pending_plain = 0;
  int64_t lines_compared = 0;
  std::vector<uint8_t> out_fast;
  std::vector<uint8_t> out_plain;
  for (int line = 1; line < c.source_lines; ++line) {
    fill_next();
    bool first_call = true;
    while (first_call || pending_fast != 0) {
      // Room for 1 to 3 lines plus a partial one, or for everything; most 0 only on a resume.
      const int32_t most = (!first_call && rng() % 5 == 0) ? 0
                           : rng() % 3 == 0                ? 1000
                                                           : static_cast<int32_t>(rng() % 3 + 1);
      const int32_t room_lines = std::min<int32_t>(most, 1000);
      const size_t partial = rng() % static_cast<uint32_t>(line_bytes);
      const size_t room = static_cast<size_t>(room_lines) * line_bytes + partial;
      out_fast.assign(room + 64, 0xA5);
      out_plain.assign(static_cast<size_t>(room_lines) * line_bytes, 0);
      // The interpolator is told it may write more lines than fit; the output span limits it.
      const int32_t fast_most = most == 0 ? 0 : most + 2;
      const int32_t written =
          fast->Interpolate(std::span(out_fast).first(room), pending_fast, fast_most);
      const int32_t expected = plain.Interpolate(out_plain.data(), pending_plain, most);
      ASSERT_EQ(written, expected) << c.name << " line " << line;
      ASSERT_EQ(pending_fast, pending_plain) << c.name << " line " << line;
      ASSERT_EQ(fast->carry(), plain.carry()) << c.name << " line " << line;
      for (int32_t k = 0; k < written; ++k) {
        ASSERT_EQ(out_fast[static_cast<size_t>(k)], out_plain[static_cast<size_t>(k)])
            << c.name << " source line " << line << " output byte " << k;
      }
      ASSERT_TRUE(std::all_of(out_fast.begin() + written, out_fast.end(),
                              [](uint8_t v) { return v == 0xA5; }))
          << c.name << ": written past the lines counted";
      lines_compared += written / line_bytes;
      first_call = false;
    }
  }
  // Every interval was compared: about sy lines for each source line after the first.
  EXPECT_GE(lines_compared, static_cast<int64_t>(c.sy * (c.source_lines - 1)) - 1);
}

// Scale factors as the dispatcher makes them: requested size / size at 600 dpi, in double.
constexpr double Ratio(int32_t requested, int32_t at600) {
  return static_cast<double>(requested) / at600;
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<RatioCase, InstructionSet>>& info) {
  static const char* const kSets[] = {"Plain", "Sse2", "Ssse3", "Avx2", "Avx512"};
  return std::string(std::get<0>(info.param).name) + "_" +
         kSets[static_cast<int>(std::get<1>(info.param))];
}

// Every form of the inner loops the processor offers, each against the formula.
INSTANTIATE_TEST_SUITE_P(
    Ratios, InterpolateDataRandomTest,
    ::testing::Combine(
        ::testing::Values(
            RatioCase{"colour800", 240, Ratio(320, 240), Ratio(400, 300), 24, 40},
            RatioCase{"grey800", 240, Ratio(320, 240), Ratio(400, 300), 8, 40},
            RatioCase{"colour1600", 240, Ratio(640, 240), Ratio(800, 300), 24, 30},
            RatioCase{"grey1600", 240, Ratio(640, 240), Ratio(800, 300), 8, 30},
            RatioCase{"colour2400", 240, Ratio(960, 240), 4.0, 24, 30},
            RatioCase{"grey2400", 240, Ratio(960, 240), 4.0, 8, 30},
            RatioCase{"colour1000", 240, Ratio(400, 240), Ratio(500, 300), 24, 40},
            RatioCase{"grey1000", 240, Ratio(400, 240), Ratio(500, 300), 8, 40},
            // Sizes that do not divide evenly: every weight off the binary grid.
            RatioCase{"colour800uneven", 744, Ratio(1000, 744), Ratio(1000, 744), 24, 40},
            RatioCase{"colour700", 856, Ratio(1000, 856), Ratio(1000, 856), 24, 40},
            RatioCase{"grey1250", 368, Ratio(777, 368), Ratio(900, 432), 8, 40},
            RatioCase{"grey1800", 200, 3.0, 3.0, 8, 30},
            RatioCase{"colour1200", 96, 2.0, 2.0, 24, 30},
            // Exact widths, uneven lengths, and the reverse.
            RatioCase{"colourExactWidthUnevenLength", 240, Ratio(320, 240), Ratio(1000, 744), 24,
                      40},
            RatioCase{"greyUnevenWidthExactLength", 744, Ratio(1000, 744), Ratio(400, 300), 8, 40},
            // Fine binary weights: 8x, 16x (the finest the integer path takes) and 32x.
            RatioCase{"grey4800", 40, 8.0, 8.0, 8, 20},
            RatioCase{"colour9600", 24, 16.0, 16.0, 24, 12},
            RatioCase{"grey19200", 16, 32.0, 32.0, 8, 8},
            // Fewer output lines than source lines (the 20 extra grey lines of a short window).
            RatioCase{"greyShort", 64, Ratio(100, 64), Ratio(10, 24), 8, 60},
            RatioCase{"colourNarrow", 1, 5.0, 1.5, 24, 20},
            // Reductions, whose source pixels lie too far apart for the blocks.
            RatioCase{"greyReduced", 100, 0.3, 0.5, 8, 20},
            RatioCase{"colourReduced", 100, 0.4, 1.0, 24, 10},
            // A whole 48-inch line at 600 dpi.
            RatioCase{"colourFullWidth800", 28800, Ratio(38400, 28800), Ratio(400, 300), 24, 5},
            RatioCase{"greyFullWidth1000", 28800, Ratio(48000, 28800), Ratio(500, 300), 8, 5}),
        ::testing::Values(InstructionSet::kPlain, InstructionSet::kSse2, InstructionSet::kSsse3,
                          InstructionSet::kAvx2, InstructionSet::kAvx512)),
    CaseName);

}  // namespace
}  // namespace orvik::usb
