// The scan engine's bytes, kept: a digest of every window of a table of target captures and page
// scans (modes, resolutions, offsets past the sensor's end, noise, defects, correction tables,
// the chart, the target sheet and a document). The model is the oracle of every other test, so
// making it cheaper must not change one byte of what it produces.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/bytes/little_endian.h"
#include "platform/clock/virtual_clock.h"
#include "simulator/correction_tables.h"
#include "simulator/page.h"
#include "simulator/scan_engine.h"
#include "simulator/scanner_profile.h"
#include "simulator/sensor_model.h"
#include "simulator/test_chart.h"
#include "tests/support/temp_dir.h"

namespace orvik::sim {
namespace {

uint64_t Fnv(const std::vector<uint8_t>& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

std::vector<uint8_t> Window(int32_t width, int32_t length, int32_t x, int32_t dpi, int32_t mode) {
  std::vector<uint8_t> w(28);
  const int32_t words[7] = {width, length, x, 0, dpi, dpi, mode};
  for (size_t i = 0; i < 7; ++i) bytes::StoreLeInt32(w, 4 * i, words[i]);
  return w;
}

// Correction blocks of pseudo-random entries, some of them unmeasured (black 0 or gain 0).
std::vector<uint8_t> CorrectionBlock(uint32_t id, uint32_t seed) {
  const bool colour =
      id == CorrectionTables::kColour600Block || id == CorrectionTables::kColour1200Block;
  const bool at1200 = id >= CorrectionTables::kColour1200Block;
  const size_t planes = (colour ? 3 : 1) * (at1200 ? 2 : 1);
  std::vector<uint8_t> block(planes * 25920 * 3 + 4);
  uint32_t state = seed;
  for (size_t k = 0; k + 4 < block.size(); k += 3) {
    state = state * 1664525u + 1013904223u;
    const uint32_t r = state >> 8;
    const uint32_t black = r % 97 == 0 ? 0 : 100 + r % 300;
    const uint32_t gain = r % 89 == 0 ? 0 : 900 + (r >> 9) % 300;
    const uint32_t entry = black | gain << 12;
    block[k] = static_cast<uint8_t>(entry);
    block[k + 1] = static_cast<uint8_t>(entry >> 8);
    block[k + 2] = static_cast<uint8_t>(entry >> 16);
  }
  return block;
}

struct Source {
  const char* name;
  int32_t noise;
  SensorDefects defects;
};

// Every window of the table, scanned to its end; the digest of all of it in order.
uint64_t DigestOf(const Source& source, const Page* page, const CorrectionTables* correction) {
  SensorModel sensor(7, source.noise, source.defects);
  clock::VirtualClock clock;
  ScanEngine engine(sensor, clock, 400, -1, 0.0);
  struct Case {
    int32_t width, length, x, dpi, mode;
  };
  const Case cases[] = {
      {700, 6, 0, 100, 0},
      {700, 6, 1700, 150, 1},
      {900, 5, 5000, 300, 2},
      {1300, 4, 5100, 600, 0},
      {1300, 4, 12700, 600, 1},
      {1300, 4, 25000, 600, 5},
      {1000, 3, 10200, 1200, 0},
      {1000, 3, 50900, 1200, 1},
      {999, 3, 30000, 1200, 2},
      {333, 7, 100, 217, 4},
      {64, 9, 0, 1, 3},
      // Down a whole chart and more, through every band and past its repeat.
      {160, 600, 20000, 50, 0},
      {90, 1300, 3000, 100, 1},
  };
  std::vector<uint8_t> all;
  for (const Case& c : cases) {
    EXPECT_TRUE(engine.SetWindow(Window(c.width, c.length, c.x, c.dpi, c.mode)));
    for (const TargetArea area : {TargetArea::kBlackBand, TargetArea::kWhiteArea}) {
      if (page != nullptr) {
        if (area == TargetArea::kBlackBand) continue;
        EXPECT_TRUE(engine.StartPage(page, correction));
      } else {
        EXPECT_TRUE(engine.Start(area));
      }
      const auto bytes = static_cast<uint32_t>(engine.bytes_per_line() * c.length);
      engine.AnnounceImage(bytes);
      std::vector<uint8_t> data(bytes);
      bool timed_out = false;
      data.resize(engine.ReadImage(data, 0, timed_out));
      all.insert(all.end(), data.begin(), data.end());
    }
  }
  return Fnv(all);
}

TEST(ScanOutput, EveryWindowGivesTheBytesItAlwaysGave) {
  orvik::testing::TempDir dir;
  {
    // A 100-dpi document of 40 x 30 pixels with colours that change from pixel to pixel.
    std::ofstream doc(dir / "doc.ppm", std::ios::binary);
    doc << "P6\n40 30\n255\n";
    for (int i = 0; i < 40 * 30 * 3; ++i) doc.put(static_cast<char>((i * 97 + i / 7) & 0xFF));
  }
  ScannerProfile profile;
  profile.document = dir / "doc.ppm";
  profile.document_dpi = 100;
  std::string error;
  const auto document = MakePage(profile, &error);
  ASSERT_TRUE(document) << error;
  const TestChart chart("K42", 400);
  const CalibrationTargetPage target(100);
  CorrectionTables correction;
  for (uint32_t id : {3u, 4u, 12u, 13u}) ASSERT_TRUE(correction.Take(id, CorrectionBlock(id, id)));

  const Source plain{"plain", 0, {}};
  const Source noisy{"noisy with defects", 6, {40, 40, 40, 3}};
  struct Scan {
    const Source* source;
    const Page* page;
    const CorrectionTables* correction;
    uint64_t digest;
  };
  const Scan scans[] = {
      {&plain, nullptr, nullptr, 10439635509943469782ull},
      {&noisy, nullptr, nullptr, 13745836219086550084ull},
      {&plain, &chart, nullptr, 14236198779934497617ull},
      {&noisy, &chart, nullptr, 18143536241954750148ull},
      {&noisy, &chart, &correction, 3505568863609291792ull},
      {&plain, &target, &correction, 16801728077451067225ull},
      {&noisy, document.get(), &correction, 7149588040563503213ull},
      {&noisy, document.get(), nullptr, 2141764691424666438ull},
  };
  for (const Scan& s : scans) {
    EXPECT_EQ(DigestOf(*s.source, s.page, s.correction), s.digest)
        << s.source->name << (s.page ? " page" : " target") << (s.correction ? " corrected" : "");
  }
}

}  // namespace
}  // namespace orvik::sim
