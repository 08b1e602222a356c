// orvik-cli scan: the image files it writes, and the command over a virtual scanner in this
// process.

#include "cli/scan_command.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <sstream>

#include "cli/image_writer.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_scanner_transport.h"

namespace orvik::cli {
namespace {

using orvik::testing::TempDir;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + static_cast<size_t>(i));
  return v;
}

// The pixels a file holds as 8-bit RGB, whatever its format, read back independently.
struct Decoded {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

Decoded DecodePng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Decoded d;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return d;
  image.format = PNG_FORMAT_RGB;
  d.width = image.width;
  d.height = image.height;
  d.rgb.resize(PNG_IMAGE_SIZE(image));
  png_image_finish_read(&image, nullptr, d.rgb.data(), 0, nullptr);
  return d;
}

// Baseline TIFF as written here: one strip; the tags read from the directory.
Decoded DecodeTiff(const std::filesystem::path& path) {
  const auto b = ReadFile(path);
  Decoded d;
  if (b.size() < 8 || b[0] != 'I' || b[1] != 'I' || Le(b, 2, 2) != 42) return d;
  const uint32_t ifd = Le(b, 4, 4);
  std::map<uint32_t, uint32_t> tags;
  for (uint32_t i = 0; i < Le(b, ifd, 2); ++i) {
    const size_t e = ifd + 2 + 12 * i;
    tags[Le(b, e, 2)] =
        Le(b, e + 2, 2) == 3 && Le(b, e + 4, 4) == 1 ? Le(b, e + 8, 2) : Le(b, e + 8, 4);
  }
  d.width = tags[256];
  d.height = tags[257];
  const uint32_t samples = tags[277], photometric = tags[262];
  const uint32_t bits = samples == 3 ? 8 : tags[258];
  const size_t line = samples == 3 ? 3 * d.width : bits == 8 ? d.width : (d.width + 7) / 8;
  EXPECT_EQ(tags[279], line * d.height);
  for (uint32_t y = 0; y < d.height; ++y) {
    for (uint32_t x = 0; x < d.width; ++x) {
      const uint8_t* row = b.data() + tags[273] + y * line;
      for (int c = 0; c < 3; ++c) {
        uint8_t v = samples == 3                        ? row[3 * x + c]
                    : bits == 8                         ? row[x]
                    : ((row[x / 8] >> (7 - x % 8)) & 1) ? 255
                                                        : 0;
        if (photometric == 0) v = static_cast<uint8_t>(255 - v);  // white is zero
        d.rgb.push_back(v);
      }
    }
  }
  return d;
}

Decoded DecodePnm(const std::filesystem::path& path) {
  const auto b = ReadFile(path);
  std::string text(b.begin(), b.end());
  std::istringstream header(text);
  std::string magic;
  Decoded d;
  int maxval = 1;
  header >> magic >> d.width >> d.height;
  if (magic != "P4") header >> maxval;
  const size_t at = static_cast<size_t>(header.tellg()) + 1;
  const size_t line = magic == "P6" ? 3 * d.width : magic == "P5" ? d.width : (d.width + 7) / 8;
  for (uint32_t y = 0; y < d.height; ++y) {
    for (uint32_t x = 0; x < d.width; ++x) {
      const uint8_t* row = b.data() + at + y * line;
      for (int c = 0; c < 3; ++c) {
        d.rgb.push_back(magic == "P6"   ? row[3 * x + c]
                        : magic == "P5" ? row[x]
                                        : (((row[x / 8] >> (7 - x % 8)) & 1) ? 0 : 255));
      }
    }
  }
  return d;
}

TEST(ImageWriterTest, EveryFormatHoldsTheLinesInEveryLayout) {
  TempDir dir;
  constexpr int32_t kWidth = 11, kHeight = 3;
  struct Layout {
    PixelLayout layout;
    size_t line_bytes;
  };
  for (const Layout l : {Layout{PixelLayout::kRgb, 33}, Layout{PixelLayout::kGrey, 11},
                         Layout{PixelLayout::kBilevel, 2}}) {
    std::vector<uint8_t> lines(l.line_bytes * kHeight);
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = static_cast<uint8_t>(i * 37 + 5);
    // What a reader must see: RGB values per pixel.
    std::vector<uint8_t> expected;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t* row = lines.data() + y * l.line_bytes;
        for (int c = 0; c < 3; ++c) {
          expected.push_back(l.layout == PixelLayout::kRgb       ? row[3 * x + c]
                             : l.layout == PixelLayout::kGrey    ? row[x]
                             : ((row[x / 8] >> (7 - x % 8)) & 1) ? 0
                                                                 : 255);
        }
      }
    }
    for (const char* name : {"a.png", "a.tiff", "a.pnm"}) {
      SCOPED_TRACE(std::string(name) + " layout " + std::to_string(static_cast<int>(l.layout)));
      const auto path = dir / (std::to_string(static_cast<int>(l.layout)) + name);
      std::string error;
      auto writer = ImageWriter::Create(path, *FormatForPath(path), l.layout, kWidth, 150, &error);
      ASSERT_TRUE(writer) << error;
      ASSERT_EQ(writer->line_bytes(), l.line_bytes);
      ASSERT_TRUE(writer->Append(std::span(lines).first(l.line_bytes)));
      ASSERT_TRUE(writer->Append(std::span(lines).subspan(l.line_bytes)));
      EXPECT_FALSE(std::filesystem::exists(path));  // nothing under the name before the end
      ASSERT_TRUE(writer->Finish(&error)) << error;
      const Decoded d = std::string(name) == "a.png"    ? DecodePng(path)
                        : std::string(name) == "a.tiff" ? DecodeTiff(path)
                                                        : DecodePnm(path);
      EXPECT_EQ(d.width, static_cast<uint32_t>(kWidth));
      EXPECT_EQ(d.height, static_cast<uint32_t>(kHeight));
      EXPECT_EQ(d.rgb, expected);
    }
  }
  EXPECT_EQ(FormatForPath("x.PNG"), ImageFormat::kPng);
  EXPECT_EQ(FormatForPath("x.tif"), ImageFormat::kTiff);
  EXPECT_EQ(FormatForPath("x.pgm"), ImageFormat::kPnm);
  EXPECT_FALSE(FormatForPath("x.jpg"));
}

TEST(ImageWriterTest, NothingIsLeftWhenThereIsNoImageOrNoFolder) {
  TempDir dir;
  std::string error;
  auto empty =
      ImageWriter::Create(dir / "e.png", ImageFormat::kPng, PixelLayout::kGrey, 4, 100, &error);
  EXPECT_FALSE(empty->Finish(&error));
  auto lost = ImageWriter::Create(dir / "none" / "l.png", ImageFormat::kPng, PixelLayout::kGrey, 4,
                                  100, &error);
  const std::vector<uint8_t> line(4, 9);
  ASSERT_TRUE(lost->Append(line));
  EXPECT_FALSE(lost->Finish(&error));
  EXPECT_NE(error.find("none/l.png"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

class ScanCommandTest : public ::testing::Test {
 protected:
  int Run(const std::string& profile, std::vector<std::string> args) {
    auto scanner = orvik::testing::MakeVirtualScanner(profile, ui_.SharedClock());
    CliContext context{in_, out_, err_, out_, ui_, [&](ui::IOperatorInterface& ui) {
                         return orvik::testing::VirtualScannerLink(ui, scanner, ui_.Clock());
                       }};
    return RunScanCommand(context, args);
  }
  TempDir dir_;
  orvik::testing::ScriptedOperator ui_;
  std::istringstream in_;
  std::ostringstream out_, err_;
};

TEST_F(ScanCommandTest, ScansTheAreaToTheFile) {
  const auto path = (dir_ / "chart.pnm").string();
  ASSERT_EQ(Run("time_scale=0",
                {"--mode", "gray", "--resolution", "100", "--area", "10,5,50,20", "-o", path}),
            kExitOk)
      << err_.str();
  const Decoded d = DecodePnm(path);
  EXPECT_EQ(d.width, 197u);  // 50 mm at 100 dpi
  EXPECT_EQ(d.height, 79u);  // 20 mm at 100 dpi, from row 20 (5 mm)
  EXPECT_NE(out_.str().find("197 x 79 pixels at 100 dpi"), std::string::npos) << out_.str();
  // The lines came with progress reports, the last at the whole area.
  ASSERT_FALSE(ui_.progress_reports().empty());
  EXPECT_EQ(ui_.progress_reports().back().done, 79);
  EXPECT_EQ(ui_.progress_reports().back().total, 79);
}

TEST_F(ScanCommandTest, FaultsAndWrongArgumentsWriteNoFile) {
  const auto path = (dir_ / "x.png").string();
  EXPECT_EQ(Run("time_scale=0,paper=0", {"-o", path}), kExitFailure);
  EXPECT_NE(err_.str().find("no paper"), std::string::npos) << err_.str();
  EXPECT_EQ(Run("time_scale=0,abort_after_lines=10", {"--area", "0,0,20,20", "-o", path}),
            kExitFailure);
  EXPECT_NE(err_.str().find("jammed"), std::string::npos) << err_.str();
  EXPECT_FALSE(std::filesystem::exists(path));
  for (const auto& args : std::vector<std::vector<std::string>>{{"--mode", "sepia", "-o", path},
                                                                {"-o", "x.jpg"},
                                                                {"--area", "1,2,3", "-o", path},
                                                                {"--area", "0,0,0,5", "-o", path},
                                                                {"--resolution", "3.5", "-o", path},
                                                                {}}) {
    EXPECT_EQ(Run("time_scale=0", args), kExitUsage);
  }
  // A resolution or an area the scanner does not offer is refused, not rounded.
  EXPECT_EQ(Run("time_scale=0", {"--resolution", "123", "-o", path}), kExitFailure);
  EXPECT_EQ(Run("time_scale=0", {"--area", "1000,0,100,10", "-o", path}), kExitFailure);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace orvik::cli
