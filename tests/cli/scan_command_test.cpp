// orvik-cli scan: the image files it writes, and the command over a virtual scanner in this
// process.

#include "cli/scan_command.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "cli/image_writer.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_scanner_transport.h"

namespace orvik::cli {
namespace {

using orvik::testing::ModeOf;
using orvik::testing::TempDir;

// Writes images through ImageWriter, reads them back with decoders of its own and compares the
// pixels as 8-bit RGB, so that one expected array serves all formats. The TIFF and PNM decoders
// parse the whole file's bytes by hand, while PNG goes through libpng. Further tests cover refused
// destinations, replaced files and a stop during encoding. The fixture at the end runs the whole
// scan command over a virtual scanner, whose transfer log shows whether a scan was started.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number from its highest byte down: the bytes 2A 00 give 0, then 0 << 8 |
// 0x2A = 42. The checked at() throws on a truncated file instead of reading past its end.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + static_cast<size_t>(i));
  return v;
}

// The pixels a file holds as 8-bit RGB, whatever its format, read back independently.
struct Decoded {
  // A size of zero also marks a file that DecodePng or DecodeTiff could not open or recognise, so
  // the size checks fail for it.
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

Decoded DecodePng(const std::filesystem::path& path) {
  png_image image{};
  // libpng refuses the structure unless the version is set before the first call.
  image.version = PNG_IMAGE_VERSION;
  Decoded d;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return d;
  // Set after the header is read, because that call fills in the file's own format. With RGB here,
  // grey and bilevel files are expanded to three bytes a pixel, and the buffer size below is
  // computed from it.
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
  // Accepts only the little-endian form, "II" followed by 42; anything else comes back as an empty
  // image.
  if (b.size() < 8 || b[0] != 'I' || b[1] != 'I' || Le(b, 2, 2) != 42) return d;
  const uint32_t ifd = Le(b, 4, 4);
  std::map<uint32_t, uint32_t> tags;
  // The directory is a 2-byte count followed by 12-byte entries: tag at 0, type at 2, value count
  // at 4, and the value or its offset at 8.
  for (uint32_t i = 0; i < Le(b, ifd, 2); ++i) {
    const size_t e = ifd + 2 + 12 * i;
    // Type 3 is a 16-bit number. A single one fills just the first two bytes of the value field;
    // in other cases all four bytes are taken, as a value or as an offset.
    tags[Le(b, e, 2)] =
        Le(b, e + 2, 2) == 3 && Le(b, e + 4, 4) == 1 ? Le(b, e + 8, 2) : Le(b, e + 8, 4);
  }
  d.width = tags[256];
  d.height = tags[257];
  const uint32_t samples = tags[277], photometric = tags[262];
  // For three samples, tag 258 holds three 16-bit numbers. They do not fit in four bytes, so the
  // entry is an offset and not a depth, and 8 is assumed instead.
  const uint32_t bits = samples == 3 ? 8 : tags[258];
  // Bilevel rows are padded to whole bytes: 11 pixels take (11 + 7) / 8 = 2 bytes.
  const size_t line = samples == 3 ? 3 * d.width : bits == 8 ? d.width : (d.width + 7) / 8;
  EXPECT_EQ(tags[279], line * d.height);
  for (uint32_t y = 0; y < d.height; ++y) {
    for (uint32_t x = 0; x < d.width; ++x) {
      const uint8_t* row = b.data() + tags[273] + y * line;
      for (int c = 0; c < 3; ++c) {
        // The leftmost pixel is the highest bit: pixel 9 is bit 6 of byte 1.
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
  // P4 is bilevel and has no maximum value in its header; reading one would eat into the pixel
  // data.
  if (magic != "P4") header >> maxval;
  // Exactly one whitespace byte ends the header. Skipping more would lose pixels whose value
  // happens to be a whitespace character.
  const size_t at = static_cast<size_t>(header.tellg()) + 1;
  const size_t line = magic == "P6" ? 3 * d.width : magic == "P5" ? d.width : (d.width + 7) / 8;
  for (uint32_t y = 0; y < d.height; ++y) {
    for (uint32_t x = 0; x < d.width; ++x) {
      const uint8_t* row = b.data() + at + y * line;
      for (int c = 0; c < 3; ++c) {
        // In P4 a set bit is black, the opposite of the value read from a grey sample.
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
  // 11 is not a multiple of 8, so bilevel lines end in a partly used byte, and mistakes in row
  // padding show up.
  constexpr int32_t kWidth = 11, kHeight = 3;
  struct Layout {
    PixelLayout layout;
    size_t line_bytes;
  };
  for (const Layout l : {Layout{PixelLayout::kRgb, 33}, Layout{PixelLayout::kGrey, 11},
                         Layout{PixelLayout::kBilevel, 2}}) {
    std::vector<uint8_t> lines(l.line_bytes * kHeight);
    // 37 is odd, so the values taken modulo 256 do not repeat within the 99 bytes of the largest
    // image, and swapped lines or samples are noticed.
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = static_cast<uint8_t>(i * 37 + 5);
    // What a reader must see: RGB values per pixel.
    std::vector<uint8_t> expected;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t* row = lines.data() + y * l.line_bytes;
        for (int c = 0; c < 3; ++c) {
          // The writer takes a set bit as black. The first bilevel byte is 5, binary 00000101, so
          // pixels 5 and 7 are black and the other six white.
          expected.push_back(l.layout == PixelLayout::kRgb       ? row[3 * x + c]
                             : l.layout == PixelLayout::kGrey    ? row[x]
                             : ((row[x / 8] >> (7 - x % 8)) & 1) ? 0
                                                                 : 255);
        }
      }
    }
    for (const char* name : {"a.png", "a.tiff", "a.pnm"}) {
      SCOPED_TRACE(std::string(name) + " layout " + std::to_string(static_cast<int>(l.layout)));
      // The layout number in the name gives each combination its own file, so the check that
      // nothing exists before Finish is not upset by an earlier round.
      const auto path = dir / (std::to_string(static_cast<int>(l.layout)) + name);
      std::string error;
      auto writer = ImageWriter::Create(path, *FormatForPath(path), l.layout, kWidth, 150, &error);
      ASSERT_TRUE(writer) << error;
      ASSERT_EQ(writer->line_bytes(), l.line_bytes);
      // One line goes in first and the other two together, since Append takes any whole number of
      // lines. The height is not given to Create; it follows from what was appended.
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

// Write encodes the lines as they come, with the header made for the most lines the area can
// give; a page that ends short has its header corrected, in every format and layout.
TEST(ImageWriterTest, WriteEncodesAsTheLinesComeAndCorrectsAShortPage) {
  TempDir dir;
  constexpr int32_t kWidth = 11, kMost = 12;
  struct Layout {
    PixelLayout layout;
    size_t line_bytes;
  };
  for (const Layout l : {Layout{PixelLayout::kRgb, 33}, Layout{PixelLayout::kGrey, 11},
                         Layout{PixelLayout::kBilevel, 2}}) {
    for (const int32_t height : {kMost, 9, 1}) {
      std::vector<uint8_t> lines(l.line_bytes * static_cast<size_t>(height));
      for (size_t i = 0; i < lines.size(); ++i) lines[i] = static_cast<uint8_t>(i * 37 + 5);
      std::vector<uint8_t> expected;
      for (int y = 0; y < height; ++y) {
        const uint8_t* row = lines.data() + y * l.line_bytes;
        for (int x = 0; x < kWidth; ++x) {
          for (int c = 0; c < 3; ++c) {
            expected.push_back(l.layout == PixelLayout::kRgb       ? row[3 * x + c]
                               : l.layout == PixelLayout::kGrey    ? row[x]
                               : ((row[x / 8] >> (7 - x % 8)) & 1) ? 0
                                                                   : 255);
          }
        }
      }
      for (const char* name : {"a.png", "a.tiff", "a.pnm"}) {
        SCOPED_TRACE(std::string(name) + " layout " + std::to_string(static_cast<int>(l.layout)) +
                     ", " + std::to_string(height) + " lines");
        const auto path = dir / (std::to_string(static_cast<int>(l.layout)) + "-" +
                                 std::to_string(height) + name);
        std::string error;
        auto writer =
            ImageWriter::Create(path, *FormatForPath(path), l.layout, kWidth, 150, &error, kMost);
        ASSERT_TRUE(writer) << error;
        const bool written = writer->Write(
            [&] {
              // Two pieces, the way a scan delivers them.
              const size_t first = l.line_bytes * static_cast<size_t>((height + 1) / 2);
              EXPECT_FALSE(std::filesystem::exists(path));
              return writer->Append(std::span(lines).first(first)) &&
                     writer->Append(std::span(lines).subspan(first));
            },
            &error);
        ASSERT_TRUE(written) << error;
        const Decoded d = std::string(name) == "a.png"    ? DecodePng(path)
                          : std::string(name) == "a.tiff" ? DecodeTiff(path)
                                                          : DecodePnm(path);
        EXPECT_EQ(d.width, static_cast<uint32_t>(kWidth));
        EXPECT_EQ(d.height, static_cast<uint32_t>(height));
        EXPECT_EQ(d.rgb, expected);
      }
    }
  }
}

// A scan that fails leaves nothing, the lines already written included; so do a page with no
// line and one line more than the area can give.
TEST(ImageWriterTest, AWriteThatDoesNotEndWholeLeavesNothing) {
  TempDir dir;
  for (const char* name : {"f.png", "f.tiff", "f.pnm"}) {
    SCOPED_TRACE(name);
    std::string error;
    auto writer = ImageWriter::Create(dir / name, *FormatForPath(dir / name), PixelLayout::kGrey, 4,
                                      100, &error, 2);
    ASSERT_TRUE(writer) << error;
    EXPECT_FALSE(
        writer->Write([&] { return writer->Append(std::vector<uint8_t>(4, 1)) && false; }, &error));
    EXPECT_TRUE(error.empty()) << error;
    auto empty = ImageWriter::Create(dir / name, *FormatForPath(dir / name), PixelLayout::kGrey, 4,
                                     100, &error, 2);
    EXPECT_FALSE(empty->Write([] { return true; }, &error));
    EXPECT_EQ(error, "the scanner delivered no line");
    auto longer = ImageWriter::Create(dir / name, *FormatForPath(dir / name), PixelLayout::kGrey, 4,
                                      100, &error, 2);
    EXPECT_FALSE(
        longer->Write([&] { return longer->Append(std::vector<uint8_t>(12, 1)); }, &error));
    EXPECT_FALSE(longer->append_error().empty());
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(ImageWriterTest, NothingIsLeftWhenThereIsNoImage) {
  TempDir dir;
  std::string error;
  auto empty =
      ImageWriter::Create(dir / "e.png", ImageFormat::kPng, PixelLayout::kGrey, 4, 100, &error);
  // No line was appended, so there is nothing to encode, and Finish must fail without creating the
  // file.
  EXPECT_FALSE(empty->Finish(&error));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A destination that cannot take the image is refused when the writer is made, before a line
// is scanned, with the reason; nothing is left.
TEST(ImageWriterTest, DestinationsThatCannotTakeTheImageAreRefusedAtTheStart) {
  TempDir dir;
  std::filesystem::create_directory(dir / "folder.png");
  std::filesystem::create_directory(dir / "locked");
  std::filesystem::permissions(dir / "locked", std::filesystem::perms(0555));
  // Root is not held back by the permission bits of "locked", so each kind of user gets a refusal
  // case of its own.
  const bool root = ::geteuid() == 0;
  if (root) {
    std::filesystem::create_directory(dir / "private");
    std::filesystem::create_directory(dir / "shared");
    // World-writable with the sticky bit, as /tmp usually is. The link placed in it is given to
    // user 4242, so root would be following another user's link.
    std::filesystem::permissions(dir / "shared", std::filesystem::perms(01777));
    std::filesystem::create_directory_symlink(dir / "private", dir / "shared" / "planted");
    // lchown changes the owner of the link itself and leaves the folder it points to alone.
    EXPECT_EQ(::lchown((dir / "shared" / "planted").c_str(), 4242, 4242), 0);
  }
  struct Case {
    std::filesystem::path path;
    // The most lines the image may get, known before scanning; it is 0 in the cases that are
    // refused for other reasons than size.
    int64_t most_lines;
    const char* why;
  };
  std::vector<Case> cases = {
      {dir / "missing" / "a.png", 0, "missing/a.png: No such file or directory"},
      {dir / "folder.png", 0, "folder.png: Is a directory"},
      // 51280 colour pixels a line: 28000 lines pass the 4 GiB that TIFF offsets reach.
      {dir / "big.tiff", 28000, "more than a TIFF file holds"},
  };
  if (root) cases.push_back({dir / "shared" / "planted" / "a.png", 0, "Permission denied"});
  if (!root) cases.push_back({dir / "locked" / "a.png", 0, "Permission denied"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    std::string error;
    EXPECT_FALSE(ImageWriter::Create(c.path, *FormatForPath(c.path), PixelLayout::kRgb, 51280, 1200,
                                     &error, c.most_lines));
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
  // The same TIFF with fewer lines, and PNG with as many, can be written.
  std::string error;
  // A line is 51280 * 3 = 153,840 bytes. 26000 lines make 3,999,840,000 bytes, below the limit of
  // 4,294,967,296, while 28000 lines make 4,307,520,000. The writer is dropped without Finish and
  // must leave no file.
  EXPECT_TRUE(ImageWriter::Create(dir / "big.tiff", ImageFormat::kTiff, PixelLayout::kRgb, 51280,
                                  1200, &error, 26000));
  EXPECT_TRUE(ImageWriter::Create(dir / "big.png", ImageFormat::kPng, PixelLayout::kRgb, 51280,
                                  1200, &error, 28000));
  // Nothing but what the test made.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), root ? 4 : 2);
}

// A file replaced keeps its mode when it is the caller's own; another user's file (root
// replacing it) becomes the caller's, made as a new file is, so it passes on neither its owner
// nor a mode that would show the new image to others.
TEST(ImageWriterTest, AReplacedFileKeepsItsModeOnlyWhenTheCallerOwnsIt) {
  const bool root = ::geteuid() == 0;
  for (const bool theirs : {false, true}) {
    if (theirs && !root) continue;  // only root can give a file to another user
    SCOPED_TRACE(theirs ? "another user's file" : "the caller's own file");
    TempDir dir;
    const auto path = dir / "kept.pnm";
    std::ofstream(path) << "old";
    ASSERT_EQ(::chmod(path.c_str(), theirs ? 0666 : 0600), 0);
    if (theirs) {
      ASSERT_EQ(::chown(path.c_str(), 4242, 4243), 0);
    }
    const mode_t mask = ::umask(022);
    std::string error;
    auto writer = ImageWriter::Create(path, ImageFormat::kPnm, PixelLayout::kGrey, 4, 100, &error);
    ASSERT_TRUE(writer) << error;
    ASSERT_TRUE(writer->Append(std::vector<uint8_t>(4, 7)));
    ASSERT_TRUE(writer->Finish(&error)) << error;
    ::umask(mask);
    EXPECT_EQ(ModeOf(path) & 07777, theirs ? 0644u : 0600u);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(DecodePnm(path).height, 1u);
  }
}

// A stop while the image is encoded ends it before the file is put in place: the old file
// stays, and no temporary file is ever named in the folder (so a second stop, which ends the
// program at once, leaves none either).
TEST(ImageWriterTest, AStopWhileEncodingKeepsTheOldFileAndNamesNoTemporaryFile) {
  for (const char* name : {"old.png", "old.tiff", "old.pnm"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    const auto path = dir / name;
    std::ofstream(path) << "old";
    std::string error;
    auto writer =
        ImageWriter::Create(path, *FormatForPath(path), PixelLayout::kGrey, 8, 100, &error);
    ASSERT_TRUE(writer) << error;
    ASSERT_TRUE(writer->Append(std::vector<uint8_t>(8 * 50, 7)));
    int asked = 0;
    size_t most_entries = 0;
    // Called during encoding, so it can watch the folder as well: a temporary file with a name,
    // hidden or not, would raise the entry count to 2.
    const auto stop = [&] {
      most_entries = std::max<size_t>(
          most_entries, std::distance(std::filesystem::directory_iterator(dir.path()), {}));
      return ++asked > 10;  // Ctrl+C after ten lines
    };
    EXPECT_FALSE(writer->Finish(&error, stop));
    // Finish returns false for errors too; this flag is what tells a stop from a failure.
    EXPECT_TRUE(writer->stopped());
    EXPECT_EQ(error, "stopped");
    EXPECT_EQ(asked, 11);  // nothing was asked after the stop
    EXPECT_EQ(most_entries, 1u);
    EXPECT_EQ(ReadFile(path), std::vector<uint8_t>({'o', 'l', 'd'}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  }
}

class ScanCommandTest : public ::testing::Test {
 protected:
  // Makes a new scanner from the profile for each call and keeps it, so that its log covers this
  // run alone and can be read afterwards. The text in out_ and err_, however, adds up over the
  // runs of a test.
  int Run(const std::string& profile, std::vector<std::string> args) {
    scanner_ = orvik::testing::MakeVirtualScanner(profile, ui_.SharedClock());
    CliContext context{in_, out_, err_, out_, ui_, [&](operators::IOperatorInterface& ui) {
                         return orvik::testing::VirtualScannerLink(ui, scanner_, ui_.Clock());
                       }};
    return RunScanCommand(context, args);
  }
  TempDir dir_;
  std::shared_ptr<sim::VirtualScanner> scanner_;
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
  // 50 / 25.4 * 100 = 196.85, rounded to 197; in the same way 20 mm gives 78.74 and so 79 lines.
  EXPECT_EQ(d.width, 197u);  // 50 mm at 100 dpi
  EXPECT_EQ(d.height, 79u);  // 20 mm at 100 dpi, from row 20 (5 mm)
  EXPECT_NE(out_.str().find("197 x 79 pixels at 100 dpi"), std::string::npos) << out_.str();
  // The lines came with progress reports, the last at the whole area.
  ASSERT_FALSE(ui_.progress_reports().empty());
  EXPECT_EQ(ui_.progress_reports().back().done, 79);
  EXPECT_EQ(ui_.progress_reports().back().total, 79);
}

// The output is checked before the scan starts: the scanner is never asked for a line.
TEST_F(ScanCommandTest, AnOutputThatCannotBeWrittenFailsBeforeTheScan) {
  std::filesystem::create_directory(dir_ / "folder.png");
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  // The last case is a usage error and not a failure: 0.0001 mm at 300 dpi is about 0.001 pixel,
  // which leaves no column to scan.
  const Case cases[] = {
      {{"-o", (dir_ / "missing" / "a.png").string()}, kExitFailure, "No such file or directory"},
      {{"-o", (dir_ / "folder.png").string()}, kExitFailure, "Is a directory"},
      // 2400 dpi colour, the whole width and the default length: about 8 GB.
      {{"--resolution", "2400", "-o", (dir_ / "big.tiff").string()},
       kExitFailure,
       "more than a TIFF file holds"},
      {{"--area", "0,0,0.0001,10", "-o", (dir_ / "thin.png").string()},
       kExitUsage,
       "--area 0,0,0.0001,10 holds no whole pixel across at 300 dpi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[c.args.size() - 1]);
    // Emptied before each run, as a message from the case before could otherwise satisfy the
    // search.
    err_.str("");
    EXPECT_EQ(Run("time_scale=0", c.args), c.status);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    // folder.png does exist, but the reason given must be that it is a directory.
    EXPECT_EQ(err_.str().find("File exists"), std::string::npos) << err_.str();
    // This scanner was made by the run above, so a start request in its log can only come from
    // this case.
    for (const auto& record : scanner_->log()) {
      EXPECT_FALSE(record.kind == sim::TransferKind::kControlOut && record.target == 104)
          << "the scan was started";
    }
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

TEST_F(ScanCommandTest, FaultsAndWrongArgumentsWriteNoFile) {
  const auto path = (dir_ / "x.png").string();
  EXPECT_EQ(Run("time_scale=0,paper=0", {"-o", path}), kExitFailure);
  EXPECT_NE(err_.str().find("no paper"), std::string::npos) << err_.str();
  // 20 mm at the default 300 dpi is 236 lines, so the fault after 10 lines comes in the middle of
  // the scan, with part of the image already delivered.
  EXPECT_EQ(Run("time_scale=0,abort_after_lines=10", {"--area", "0,0,20,20", "-o", path}),
            kExitFailure);
  EXPECT_NE(err_.str().find("jammed"), std::string::npos) << err_.str();
  EXPECT_FALSE(std::filesystem::exists(path));
  // These are refused as usage errors: an unknown mode, an unsupported file ending, an area with
  // too few numbers or no width, a fractional resolution, and no arguments at all.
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
  // The area is well formed but starts 1000 mm across, so it is the scanner's limits that refuse
  // it, which gives the failure status and not the usage one.
  EXPECT_EQ(Run("time_scale=0", {"--area", "1000,0,100,10", "-o", path}), kExitFailure);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace orvik::cli
