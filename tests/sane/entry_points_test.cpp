// The backend's entry points in this process, against the virtual scanner: opening, the
// options and their constraints, the parameters before, during and after a scan, cancelling,
// short sheets, and the statuses of the scanner's faults.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sane/sane.h>
#include <sane/saneopts.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/virtual_scanner.h"
#include "tests/support/temp_dir.h"

namespace {

using orvik::testing::ScopedEnv;

// A port just freed on this machine: nobody listens there.
int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  EXPECT_GE(fd, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Colour, 300 dpi, 0..20 mm across and 0..10 mm down: 236 pixels and 118 lines.
constexpr SANE_Int kPixels = 236;
constexpr SANE_Int kLines = 118;

class SaneEntryPoints : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(sane_init(nullptr, nullptr), SANE_STATUS_GOOD); }
  void TearDown() override {
    if (handle_ != nullptr) sane_close(handle_);
    sane_exit();
  }

  SANE_Status Open(const char* profile) {
    profile_.emplace_back(
        std::make_unique<ScopedEnv>(orvik::protocol::kVirtualScannerVariable, profile));
    if (handle_ != nullptr) sane_close(handle_);
    handle_ = nullptr;
    const SANE_Status status = sane_open("orvik:virtual", &handle_);
    if (status != SANE_STATUS_GOOD) return status;
    SANE_Word resolution = 300;
    SANE_Word br_x = SANE_FIX(20.0), br_y = SANE_FIX(10.0);
    EXPECT_EQ(Set("resolution", &resolution), SANE_STATUS_GOOD);
    EXPECT_EQ(Set("br-x", &br_x), SANE_STATUS_GOOD);
    EXPECT_EQ(Set("br-y", &br_y), SANE_STATUS_GOOD);
    return status;
  }

  SANE_Status Set(const std::string& name, void* value, SANE_Int* info = nullptr) {
    for (SANE_Int i = 1;; ++i) {
      const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle_, i);
      if (d == nullptr) return SANE_STATUS_INVAL;
      if (d->name != nullptr && name == d->name) {
        return sane_control_option(handle_, i, SANE_ACTION_SET_VALUE, value, info);
      }
    }
  }
  SANE_Status SetWord(const std::string& name, SANE_Word word) { return Set(name, &word); }
  SANE_Int Index(const std::string& name) {
    for (SANE_Int i = 1; const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle_, i);
         ++i) {
      if (d->name != nullptr && name == d->name) return i;
    }
    ADD_FAILURE() << "no option " << name;
    return 0;
  }
  const SANE_Option_Descriptor* Descriptor(const std::string& name) {
    return sane_get_option_descriptor(handle_, Index(name));
  }
  SANE_Word GetWord(const std::string& name) {
    SANE_Word word = -12345;
    EXPECT_EQ(sane_control_option(handle_, Index(name), SANE_ACTION_GET_VALUE, &word, nullptr),
              SANE_STATUS_GOOD)
        << name;
    return word;
  }
  SANE_Parameters Parameters() {
    SANE_Parameters p{};
    EXPECT_EQ(sane_get_parameters(handle_, &p), SANE_STATUS_GOOD);
    return p;
  }

  // Reads until a status other than GOOD; `bytes` counts what came, `image` keeps it.
  SANE_Status ReadAll(size_t& bytes, std::vector<SANE_Byte>* image = nullptr) {
    std::vector<SANE_Byte> buffer(5000);
    bytes = 0;
    for (;;) {
      SANE_Int length = 0;
      const SANE_Status status =
          sane_read(handle_, buffer.data(), static_cast<SANE_Int>(buffer.size()), &length);
      if (status != SANE_STATUS_GOOD) return status;
      bytes += static_cast<size_t>(length);
      if (image != nullptr) image->insert(image->end(), buffer.begin(), buffer.begin() + length);
    }
  }

  ScopedEnv registration_{"ORVIK_COM_SYSTEM_REGISTRATION", ORVIK_COM_BUILD_REGISTRATION};
  SANE_Handle handle_ = nullptr;
  std::vector<std::unique_ptr<ScopedEnv>> profile_;
};

TEST_F(SaneEntryPoints, OpenRefusesOtherNamesAndOffersOneDevice) {
  ScopedEnv profile(orvik::protocol::kVirtualScannerVariable, "time_scale=0");
  SANE_Handle handle = nullptr;
  EXPECT_EQ(sane_open("orvik:usb", &handle), SANE_STATUS_INVAL);
  EXPECT_EQ(handle, nullptr);
  const SANE_Device** list = nullptr;
  ASSERT_EQ(sane_get_devices(&list, SANE_FALSE), SANE_STATUS_GOOD);
  ASSERT_NE(list[0], nullptr);
  EXPECT_STREQ(list[0]->name, "virtual");
  EXPECT_STREQ(list[0]->vendor, "Plenvo");
  EXPECT_STREQ(list[0]->type, "sheetfed scanner");
  EXPECT_EQ(list[1], nullptr);
}

// A scanning program's locale chooses the language of the options' titles and descriptions (the
// build's catalogues, made from the translation files); the option names stay.
TEST_F(SaneEntryPoints, OptionTextsFollowTheProgramsLocale) {
  struct Case {
    const char* locale;
    const char* mode_title;
    const char* mode_desc;
    const char* calibrate_title;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", "Scanmodus",
       "Wählt den Scanmodus (z. B. Strichzeichnung, Graustufen oder Farbe).", "Kalibrieren"},
      {"ja_JP.UTF-8", "スキャン モード",
       "スキャン モードを選択します (例: 線画、グレースケール、カラー)。", "キャリブレーション"},
      {"C", SANE_TITLE_SCAN_MODE, SANE_DESC_SCAN_MODE, "Calibrate"},
  };
  // The program's locale is the C one again afterwards, whatever happens.
  struct LocaleRestore {
    ~LocaleRestore() {
      std::setlocale(LC_MESSAGES, "C");
      std::setlocale(LC_CTYPE, "C");
    }
  } restore;
  const ScopedEnv language("LANGUAGE", nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    ASSERT_NE(std::setlocale(LC_MESSAGES, c.locale), nullptr)
        << "the locale is not installed: run scripts/install-deps.sh";
    ASSERT_NE(std::setlocale(LC_CTYPE, c.locale), nullptr);
    ASSERT_EQ(Open("time_scale=0"), SANE_STATUS_GOOD);
    const SANE_Option_Descriptor* mode = nullptr;
    const SANE_Option_Descriptor* calibrate = nullptr;
    for (SANE_Int i = 1; const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle_, i);
         ++i) {
      if (std::string_view(d->name) == SANE_NAME_SCAN_MODE) mode = d;
      if (std::string_view(d->name) == "calibrate") calibrate = d;
    }
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(calibrate, nullptr);
    EXPECT_STREQ(mode->title, c.mode_title);
    EXPECT_STREQ(mode->desc, c.mode_desc);
    EXPECT_STREQ(calibrate->title, c.calibrate_title);
  }
}

// What went wrong, in the status and in the log: a scanner of a model this backend does not
// serve, one that does not answer (unplugged), and a name that is not this backend's.
TEST_F(SaneEntryPoints, AScannerThatCannotBeOpenedSaysWhy) {
  struct Case {
    const char* profile;
    const char* name;
    SANE_Status status;
    const char* log;
  };
  const Case cases[] = {
      {"time_scale=0,model=7", "orvik:virtual", SANE_STATUS_UNSUPPORTED,
       "model 7 is not one this backend serves"},
      {"time_scale=0,unplugged=1", "orvik:virtual", SANE_STATUS_IO_ERROR, "no scanner answers"},
      {"time_scale=0", "orvik:elsewhere", SANE_STATUS_INVAL, "no device orvik:elsewhere"},
  };
  ScopedEnv debug("SANE_DEBUG_ORVIK", "1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile);
    ScopedEnv profile(orvik::protocol::kVirtualScannerVariable, c.profile);
    SANE_Handle handle = nullptr;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(sane_open(c.name, &handle), c.status);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(handle, nullptr);
    EXPECT_NE(log.find(c.log), std::string::npos) << log;
    const SANE_Device** list = nullptr;
    ASSERT_EQ(sane_get_devices(&list, SANE_FALSE), SANE_STATUS_GOOD);
    if (c.status != SANE_STATUS_INVAL) {
      EXPECT_EQ(list[0], nullptr);
    }
  }
}

// A scanner another program has open (here: the lock on the virtual scanner's state folder,
// taken as that program would take it) is busy, not missing: listed, and sane_open says so;
// once let go it opens.
TEST_F(SaneEntryPoints, AScannerInUseByAnotherProgramIsBusyAndListed) {
  orvik::testing::TempDir state;
  const std::string profile = "time_scale=0,state=" + state.path().string();
  const int other = ::open(state.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(Open(profile.c_str()), SANE_STATUS_DEVICE_BUSY);
  const SANE_Device** list = nullptr;
  ASSERT_EQ(sane_get_devices(&list, SANE_FALSE), SANE_STATUS_GOOD);
  ASSERT_NE(list[0], nullptr);
  EXPECT_STREQ(list[0]->name, "virtual");
  EXPECT_STREQ(list[0]->type, "sheetfed scanner");
  ::close(other);
  EXPECT_EQ(Open(profile.c_str()), SANE_STATUS_GOOD);
  // Held by this program, it is listed with its model, and listing does not disturb it.
  ASSERT_EQ(sane_get_devices(&list, SANE_FALSE), SANE_STATUS_GOOD);
  ASSERT_NE(list[0], nullptr);
  EXPECT_STREQ(list[0]->model, "Kelto42 M");
  EXPECT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
}

// sane_exit with handles still open lets every scanner go, a scan under way too: the next
// program (here the next init) opens it.
TEST_F(SaneEntryPoints, ExitClosesEveryHandle) {
  orvik::testing::TempDir state;
  const std::string profile = "time_scale=0,state=" + state.path().string();
  ASSERT_EQ(Open(profile.c_str()), SANE_STATUS_GOOD);
  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  sane_exit();
  handle_ = nullptr;
  ASSERT_EQ(sane_init(nullptr, nullptr), SANE_STATUS_GOOD);
  EXPECT_EQ(Open(profile.c_str()), SANE_STATUS_GOOD);
  size_t bytes = 0;
  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  EXPECT_EQ(ReadAll(bytes), SANE_STATUS_EOF);
  EXPECT_EQ(bytes, size_t{3 * kPixels * kLines});
}

TEST_F(SaneEntryPoints, IoModeAndSelectFdBelongToAStartedScan) {
  ASSERT_EQ(Open("time_scale=0"), SANE_STATUS_GOOD);
  SANE_Int fd = 0;
  EXPECT_EQ(sane_get_select_fd(handle_, &fd), SANE_STATUS_INVAL);
  EXPECT_EQ(sane_set_io_mode(handle_, SANE_FALSE), SANE_STATUS_INVAL);
  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  EXPECT_EQ(sane_get_select_fd(handle_, &fd), SANE_STATUS_UNSUPPORTED);
  EXPECT_EQ(sane_set_io_mode(handle_, SANE_TRUE), SANE_STATUS_UNSUPPORTED);
  EXPECT_EQ(sane_set_io_mode(handle_, SANE_FALSE), SANE_STATUS_GOOD);
  sane_cancel(handle_);
  EXPECT_EQ(sane_get_select_fd(handle_, &fd), SANE_STATUS_INVAL);
  EXPECT_EQ(sane_set_io_mode(handle_, SANE_FALSE), SANE_STATUS_INVAL);
}

TEST_F(SaneEntryPoints, ParametersDescribeTheScanStartWouldMakeNow) {
  ASSERT_EQ(Open("time_scale=0"), SANE_STATUS_GOOD);
  // Before the scan: the area's length is set, so its lines are known.
  SANE_Parameters p = Parameters();
  EXPECT_EQ(p.format, SANE_FRAME_RGB);
  EXPECT_EQ(p.depth, 8);
  EXPECT_EQ(p.pixels_per_line, kPixels);
  EXPECT_EQ(p.bytes_per_line, 3 * kPixels);
  EXPECT_EQ(p.lines, kLines);

  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  EXPECT_EQ(Parameters().lines, kLines);
  size_t bytes = 0;
  EXPECT_EQ(ReadAll(bytes), SANE_STATUS_EOF);
  EXPECT_EQ(bytes, size_t{3 * kPixels * kLines});

  // After the page's end an option change shows at once.
  ASSERT_EQ(Set("mode", const_cast<char*>(SANE_VALUE_SCAN_MODE_GRAY)), SANE_STATUS_GOOD);
  p = Parameters();
  EXPECT_EQ(p.format, SANE_FRAME_GRAY);
  EXPECT_EQ(p.bytes_per_line, kPixels);

  // And after a cancel.
  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  sane_cancel(handle_);
  ASSERT_EQ(Set("mode", const_cast<char*>(SANE_VALUE_SCAN_MODE_LINEART)), SANE_STATUS_GOOD);
  ASSERT_EQ(SetWord("resolution", 600), SANE_STATUS_GOOD);
  p = Parameters();
  EXPECT_EQ(p.depth, 1);
  EXPECT_EQ(p.lines, 2 * kLines);

  // With length detection the sheet decides: a length known only at its end.
  ASSERT_EQ(SetWord("length-detection", SANE_TRUE), SANE_STATUS_GOOD);
  EXPECT_EQ(Parameters().lines, -1);
}

// From sane_start to the page's end the scan is fixed: no option changes (DEVICE_BUSY, the value
// kept), no second start, and the parameters describe the scan running, whatever a program
// tries; values can still be read. After the end everything may change again.
TEST_F(SaneEntryPoints, OptionsAndParametersStayFixedDuringAScan) {
  ASSERT_EQ(Open("time_scale=0"), SANE_STATUS_GOOD);
  const SANE_Parameters before = Parameters();
  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  auto same = [](const SANE_Parameters& a, const SANE_Parameters& b) {
    return a.format == b.format && a.last_frame == b.last_frame &&
           a.bytes_per_line == b.bytes_per_line && a.pixels_per_line == b.pixels_per_line &&
           a.lines == b.lines && a.depth == b.depth;
  };
  std::vector<SANE_Byte> value(64 * 1024);
  std::vector<SANE_Byte> kept(value.size());
  for (SANE_Int i = 1; const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle_, i);
       ++i) {
    if (d->type == SANE_TYPE_GROUP || !SANE_OPTION_IS_ACTIVE(d->cap)) continue;
    SCOPED_TRACE(d->name);
    if (d->type != SANE_TYPE_BUTTON) {
      ASSERT_EQ(sane_control_option(handle_, i, SANE_ACTION_GET_VALUE, kept.data(), nullptr),
                SANE_STATUS_GOOD);
    }
    if (!SANE_OPTION_IS_SETTABLE(d->cap)) continue;
    // A value unlike the one held: the smallest or largest a range allows, another list entry.
    value = kept;
    SANE_Word word = 0;
    if (d->constraint_type == SANE_CONSTRAINT_RANGE) word = d->constraint.range->max;
    if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST) word = d->constraint.word_list[1];
    if (d->type == SANE_TYPE_BOOL) word = SANE_TRUE;
    std::memcpy(value.data(), &word, sizeof word);
    if (d->type == SANE_TYPE_STRING) std::strcpy(reinterpret_cast<char*>(value.data()), "Gray");
    SANE_Int info = -1;
    EXPECT_EQ(sane_control_option(handle_, i, SANE_ACTION_SET_VALUE, value.data(), &info),
              SANE_STATUS_DEVICE_BUSY);
    EXPECT_EQ(info, 0);
    if (d->type != SANE_TYPE_BUTTON) {
      std::vector<SANE_Byte> now(value.size());
      ASSERT_EQ(sane_control_option(handle_, i, SANE_ACTION_GET_VALUE, now.data(), nullptr),
                SANE_STATUS_GOOD);
      EXPECT_EQ(std::memcmp(now.data(), kept.data(), static_cast<size_t>(d->size)), 0);
    }
    EXPECT_TRUE(same(Parameters(), before));
  }
  EXPECT_EQ(sane_start(handle_), SANE_STATUS_DEVICE_BUSY);
  size_t bytes = 0;
  EXPECT_EQ(ReadAll(bytes), SANE_STATUS_EOF);
  EXPECT_EQ(bytes, size_t{3 * kPixels * kLines});
  EXPECT_TRUE(same(Parameters(), before));
  EXPECT_EQ(SetWord("resolution", 600), SANE_STATUS_GOOD);
  EXPECT_EQ(Parameters().pixels_per_line, 2 * kPixels);
  EXPECT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
}

TEST_F(SaneEntryPoints, ValuesOutsideTheConstraintAreClampedAndInexact) {
  ASSERT_EQ(Open("time_scale=0"), SANE_STATUS_GOOD);
  ASSERT_EQ(Set("mode", const_cast<char*>(SANE_VALUE_SCAN_MODE_LINEART)), SANE_STATUS_GOOD);
  struct Case {
    const char* option;
    SANE_Word asked;
    SANE_Word chosen;
  };
  const SANE_Word width = SANE_FIX(1066.8);
  const Case cases[] = {
      {"resolution", 1100, 1200},  // the nearest entry of the list
      {"resolution", 590, 600},
      {"resolution", 100000, 2400},
      {"resolution", 300, 300},
      {"br-x", width + 1, width},  // scanimage's -x 1066.8, rounded up by one unit
      {"br-x", SANE_FIX(-3.0), 0},
      {"tl-y", SANE_FIX(20000.0), SANE_FIX(279.4)},  // the page's length
      {"threshold", 300, 255},
      {"threshold", -1, 0},
      {"page-height", SANE_FIX(20000.0), SANE_FIX(10000.0)},
      {"page-width", SANE_FIX(1.0), SANE_FIX(25.4)},
      {"tl-y", SANE_FIX(5.0), SANE_FIX(5.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + std::to_string(c.asked));
    SANE_Word value = c.asked;
    SANE_Int info = 0;
    ASSERT_EQ(Set(c.option, &value, &info), SANE_STATUS_GOOD);
    EXPECT_EQ(value, c.chosen);  // written back, as frontends read it
    EXPECT_EQ((info & SANE_INFO_INEXACT) != 0, c.asked != c.chosen);
    EXPECT_NE(info & SANE_INFO_RELOAD_PARAMS, 0);
  }
  // A boolean that is neither true nor false and a mode not in the list stay wrong.
  EXPECT_EQ(SetWord("preview", 2), SANE_STATUS_INVAL);
  EXPECT_EQ(Set("mode", const_cast<char*>("Colour")), SANE_STATUS_INVAL);
}

// A string list's value is read as SANE's own helper reads it: any case, a unique start; up
// to the caller's NUL, and a buffer shorter than a word is never read past.
TEST_F(SaneEntryPoints, ModesAreMatchedByCaseAndUniqueStart) {
  ASSERT_EQ(Open("time_scale=0"), SANE_STATUS_GOOD);
  struct Case {
    const char* asked;
    SANE_Status status;
    SANE_Frame format;
    SANE_Int depth;
  };
  const Case cases[] = {
      {"gray", SANE_STATUS_GOOD, SANE_FRAME_GRAY, 8},
      {"COLOR", SANE_STATUS_GOOD, SANE_FRAME_RGB, 8},
      {"l", SANE_STATUS_GOOD, SANE_FRAME_GRAY, 1},
      {"col", SANE_STATUS_GOOD, SANE_FRAME_RGB, 8},
      {"Colour", SANE_STATUS_INVAL, SANE_FRAME_RGB, 8},  // not a start of "Color": kept
      {"", SANE_STATUS_INVAL, SANE_FRAME_RGB, 8},
      {"Grayscale", SANE_STATUS_INVAL, SANE_FRAME_RGB, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    std::string asked = c.asked;
    EXPECT_EQ(Set("mode", asked.data()), c.status);
    const SANE_Parameters p = Parameters();
    EXPECT_EQ(p.format, c.format);
    EXPECT_EQ(p.depth, c.depth);
  }
  char mode[32] = {};
  ASSERT_EQ(sane_control_option(handle_, Index("mode"), SANE_ACTION_GET_VALUE, mode, nullptr),
            SANE_STATUS_GOOD);
  EXPECT_STREQ(mode, SANE_VALUE_SCAN_MODE_COLOR);  // the list's own spelling

  auto tiny = std::make_unique<char[]>(2);
  tiny[0] = 'G';
  tiny[1] = '\0';
  EXPECT_EQ(Set("mode", tiny.get()), SANE_STATUS_GOOD);
  EXPECT_EQ(Parameters().format, SANE_FRAME_GRAY);
  std::string source = "auto";
  EXPECT_EQ(Set("source", source.data()), SANE_STATUS_GOOD);
  source = "Flatbed";
  EXPECT_EQ(Set("source", source.data()), SANE_STATUS_INVAL);
}

// At 1200 dpi the width of a 50 mm area is the same wherever the area begins.
TEST_F(SaneEntryPoints, AnAreasSizeDoesNotDependOnItsOffset) {
  ASSERT_EQ(Open("time_scale=0"), SANE_STATUS_GOOD);
  ASSERT_EQ(SetWord("resolution", 1200), SANE_STATUS_GOOD);
  for (const double left : {0.0, 10.0, 3.3, 17.77}) {
    SCOPED_TRACE(left);
    ASSERT_EQ(SetWord("tl-x", SANE_FIX(left)), SANE_STATUS_GOOD);
    ASSERT_EQ(SetWord("br-x", SANE_FIX(left + 50.0)), SANE_STATUS_GOOD);
    ASSERT_EQ(SetWord("tl-y", SANE_FIX(left)), SANE_STATUS_GOOD);
    ASSERT_EQ(SetWord("br-y", SANE_FIX(left + 10.0)), SANE_STATUS_GOOD);
    const SANE_Parameters p = Parameters();
    EXPECT_EQ(p.pixels_per_line, 2362);  // 50 mm at 1200 dpi
    EXPECT_EQ(p.lines, 472);
  }
}

// A sheet shorter than the area: the area's lines all the same, white below the sheet; where
// length detection is on, the sheet's own length.
TEST_F(SaneEntryPoints, ASheetEndingBeforeTheAreaIsPaddedWithWhite) {
  ASSERT_EQ(Open("time_scale=0,chart_length_mm=5"), SANE_STATUS_GOOD);
  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  size_t bytes = 0;
  std::vector<SANE_Byte> image;
  EXPECT_EQ(ReadAll(bytes, &image), SANE_STATUS_EOF);
  ASSERT_EQ(bytes, size_t{3 * kPixels * kLines});
  // 5 mm at 300 dpi is 59 lines; the last 20 lines are well below it.
  const auto tail = std::span(image).last(size_t{3 * kPixels * 20});
  EXPECT_TRUE(std::all_of(tail.begin(), tail.end(), [](SANE_Byte b) { return b == 0xFF; }));
  EXPECT_FALSE(std::all_of(image.begin(), image.begin() + 3 * kPixels * 20,
                           [](SANE_Byte b) { return b == 0xFF; }));

  ASSERT_EQ(SetWord("length-detection", SANE_TRUE), SANE_STATUS_GOOD);
  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  EXPECT_EQ(ReadAll(bytes), SANE_STATUS_EOF);
  EXPECT_GT(bytes, 0u);
  EXPECT_LT(bytes, size_t{3 * kPixels * 60});
  EXPECT_EQ(bytes % (3 * kPixels), 0u);
}

// An area below the end of the sheet fails at sane_start, before a program writes a file.
TEST_F(SaneEntryPoints, AnAreaBelowTheEndOfTheSheetIsNoScan) {
  for (const bool detect : {false, true}) {
    SCOPED_TRACE(detect);
    ASSERT_EQ(Open("time_scale=0,chart_length_mm=5"), SANE_STATUS_GOOD);
    ASSERT_EQ(SetWord("tl-y", SANE_FIX(20.0)), SANE_STATUS_GOOD);
    ASSERT_EQ(SetWord("br-y", SANE_FIX(40.0)), SANE_STATUS_GOOD);
    ASSERT_EQ(SetWord("length-detection", detect), SANE_STATUS_GOOD);
    EXPECT_EQ(sane_start(handle_), SANE_STATUS_INVAL);
    SANE_Byte some[10];
    SANE_Int length = -1;
    EXPECT_NE(sane_read(handle_, some, sizeof some, &length), SANE_STATUS_GOOD);
    EXPECT_EQ(length, 0);
  }
}

// The sheet-fed scanner as programs expect one: a feeder as the source, the page's size with
// the paper the scanner takes, the area's ranges fitted to the page so that a program's default
// (the whole range) is the page, and the scan to the sheet's end as its own option.
TEST_F(SaneEntryPoints, TheAreaIsFittedToThePage) {
  ScopedEnv profile(orvik::protocol::kVirtualScannerVariable, "time_scale=0");
  ASSERT_EQ(sane_open("orvik:virtual", &handle_), SANE_STATUS_GOOD);
  const SANE_Option_Descriptor* source = Descriptor("source");
  ASSERT_EQ(source->constraint_type, SANE_CONSTRAINT_STRING_LIST);
  EXPECT_STREQ(source->constraint.string_list[0], "Automatic Document Feeder");
  EXPECT_EQ(source->constraint.string_list[1], nullptr);
  EXPECT_EQ(Descriptor("page-width")->constraint.range->max, SANE_FIX(1066.8));
  EXPECT_EQ(Descriptor("page-height")->constraint.range->max, SANE_FIX(10000.0));
  // The default page: the whole width, a letter-length sheet; the area is all of it.
  EXPECT_EQ(GetWord("page-width"), SANE_FIX(1066.8));
  EXPECT_EQ(GetWord("page-height"), SANE_FIX(279.4));
  for (const char* name : {"br-x", "br-y"}) {
    EXPECT_EQ(GetWord(name), Descriptor(name)->constraint.range->max) << name;
  }
  SANE_Parameters p = Parameters();
  EXPECT_EQ(p.pixels_per_line, 4200);  // 100 dpi
  EXPECT_EQ(p.lines, 1100);

  // A smaller page: the ranges follow it and an edge at the page's edge stays there.
  SANE_Int info = 0;
  SANE_Word width = SANE_FIX(500.0);
  ASSERT_EQ(Set("page-width", &width, &info), SANE_STATUS_GOOD);
  EXPECT_NE(info & SANE_INFO_RELOAD_OPTIONS, 0);
  EXPECT_EQ(Descriptor("br-x")->constraint.range->max, SANE_FIX(500.0));
  EXPECT_EQ(GetWord("br-x"), SANE_FIX(500.0));
  ASSERT_EQ(SetWord("br-y", SANE_FIX(100.0)), SANE_STATUS_GOOD);
  ASSERT_EQ(SetWord("page-height", SANE_FIX(420.0)), SANE_STATUS_GOOD);
  EXPECT_EQ(GetWord("br-y"), SANE_FIX(100.0));  // not at the edge: kept
  ASSERT_EQ(SetWord("page-height", SANE_FIX(50.0)), SANE_STATUS_GOOD);
  EXPECT_EQ(GetWord("br-y"), SANE_FIX(50.0));  // beyond the new page: brought in
  EXPECT_EQ(SetWord("tl-y", SANE_FIX(60.0)), SANE_STATUS_GOOD);
  EXPECT_EQ(GetWord("tl-y"), SANE_FIX(50.0));
  ASSERT_EQ(SetWord("tl-y", 0), SANE_STATUS_GOOD);
  p = Parameters();
  EXPECT_EQ(p.pixels_per_line, 1969);  // 500 mm at 100 dpi
  EXPECT_EQ(p.lines, 197);             // 50 mm

  // Length detection: br-y no longer applies, and the length is the sheet's.
  ASSERT_EQ(Set("length-detection", &(width = SANE_TRUE), &info), SANE_STATUS_GOOD);
  EXPECT_NE(info & SANE_INFO_RELOAD_OPTIONS, 0);
  EXPECT_FALSE(SANE_OPTION_IS_ACTIVE(Descriptor("br-y")->cap));
  EXPECT_EQ(SetWord("br-y", SANE_FIX(20.0)), SANE_STATUS_INVAL);
  EXPECT_EQ(Parameters().lines, -1);
  ASSERT_EQ(SetWord("length-detection", SANE_FALSE), SANE_STATUS_GOOD);
  EXPECT_TRUE(SANE_OPTION_IS_ACTIVE(Descriptor("br-y")->cap));
  EXPECT_EQ(Parameters().lines, 197);
}

// Line art is the grey image cut at the threshold: over a page that runs from black to white,
// nothing is dark at 0, and more is dark the higher it is.
TEST_F(SaneEntryPoints, TheThresholdDecidesWhatIsDark) {
  orvik::testing::TempDir dir;
  {
    std::ofstream out(dir.path() / "ramp.pgm", std::ios::binary);
    constexpr int kWidth = 2150, kHeight = 20;  // 50 dpi: the whole sensor, 10 mm
    out << "P5\n" << kWidth << ' ' << kHeight << "\n255\n";
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) out.put(static_cast<char>(x * 255 / (kWidth - 1)));
    }
  }
  const std::string profile =
      "time_scale=0,noise=0,document_dpi=50,document=" + (dir.path() / "ramp.pgm").string();
  ASSERT_EQ(Open(profile.c_str()), SANE_STATUS_GOOD);
  ASSERT_EQ(SetWord("br-x", SANE_FIX(1000.0)), SANE_STATUS_GOOD);
  EXPECT_FALSE(SANE_OPTION_IS_ACTIVE(Descriptor("threshold")->cap));
  ASSERT_EQ(Set("mode", const_cast<char*>(SANE_VALUE_SCAN_MODE_LINEART)), SANE_STATUS_GOOD);
  ASSERT_TRUE(SANE_OPTION_IS_ACTIVE(Descriptor("threshold")->cap));
  EXPECT_EQ(GetWord("threshold"), 128);
  std::vector<size_t> dark;
  for (const SANE_Word threshold : {0, 64, 128, 200, 255}) {
    SCOPED_TRACE(threshold);
    ASSERT_EQ(SetWord("threshold", threshold), SANE_STATUS_GOOD);
    ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
    size_t bytes = 0;
    std::vector<SANE_Byte> image;
    ASSERT_EQ(ReadAll(bytes, &image), SANE_STATUS_EOF);
    size_t bits = 0;
    for (const SANE_Byte b : image) bits += static_cast<size_t>(__builtin_popcount(b));
    dark.push_back(bits);
  }
  EXPECT_EQ(dark[0], 0u);
  for (size_t i = 1; i < dark.size(); ++i) EXPECT_GT(dark[i], dark[i - 1]) << i;
}

// Custom gamma tables are the scanner's tone tables: a flat table gives that value everywhere,
// per channel in colour and once in grey; off again, the document curve returns.
TEST_F(SaneEntryPoints, CustomGammaTablesAreTheScannersToneTables) {
  ASSERT_EQ(Open("time_scale=0"), SANE_STATUS_GOOD);
  const char* tables[] = {"gamma-table", "red-gamma-table", "green-gamma-table",
                          "blue-gamma-table"};
  for (const char* t : tables) EXPECT_FALSE(SANE_OPTION_IS_ACTIVE(Descriptor(t)->cap)) << t;
  ASSERT_EQ(SetWord("custom-gamma", SANE_TRUE), SANE_STATUS_GOOD);
  const size_t entries =
      static_cast<size_t>(Descriptor("red-gamma-table")->size) / sizeof(SANE_Word);
  EXPECT_EQ(entries, 4096u);
  EXPECT_FALSE(SANE_OPTION_IS_ACTIVE(Descriptor("gamma-table")->cap));  // grey only
  const SANE_Word flat[] = {250, 3, 77};
  for (size_t c = 0; c < 3; ++c) {
    std::vector<SANE_Word> table(entries, flat[c]);
    ASSERT_EQ(Set(tables[c + 1], table.data()), SANE_STATUS_GOOD);
  }
  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  size_t bytes = 0;
  std::vector<SANE_Byte> image;
  ASSERT_EQ(ReadAll(bytes, &image), SANE_STATUS_EOF);
  ASSERT_EQ(bytes, size_t{3 * kPixels * kLines});
  for (size_t i = 0; i < image.size(); ++i) {
    ASSERT_EQ(image[i], flat[i % 3]) << "byte " << i;
  }

  ASSERT_EQ(Set("mode", const_cast<char*>(SANE_VALUE_SCAN_MODE_GRAY)), SANE_STATUS_GOOD);
  ASSERT_TRUE(SANE_OPTION_IS_ACTIVE(Descriptor("gamma-table")->cap));
  std::vector<SANE_Word> grey(entries, 300);  // above the range: 255, inexact
  SANE_Int info = 0;
  ASSERT_EQ(Set("gamma-table", grey.data(), &info), SANE_STATUS_GOOD);
  EXPECT_NE(info & SANE_INFO_INEXACT, 0);
  EXPECT_EQ(grey[0], 255);
  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  image.clear();
  ASSERT_EQ(ReadAll(bytes, &image), SANE_STATUS_EOF);
  EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](SANE_Byte b) { return b == 255; }));

  ASSERT_EQ(SetWord("custom-gamma", SANE_FALSE), SANE_STATUS_GOOD);
  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  image.clear();
  ASSERT_EQ(ReadAll(bytes, &image), SANE_STATUS_EOF);
  EXPECT_FALSE(std::all_of(image.begin(), image.end(), [](SANE_Byte b) { return b == 255; }));
}

// The sensors read the scanner: a sheet in the paper path, and the calibration record.
TEST_F(SaneEntryPoints, SensorsSayWhetherASheetIsInAndTheScannerCalibrated) {
  for (const auto& [profile, loaded] :
       {std::pair{"time_scale=0,paper=0", SANE_FALSE}, std::pair{"time_scale=0", SANE_TRUE}}) {
    SCOPED_TRACE(profile);
    ASSERT_EQ(Open(profile), SANE_STATUS_GOOD);
    EXPECT_EQ(GetWord("page-loaded"), loaded);
    SANE_Word value = SANE_TRUE;
    EXPECT_EQ(Set("page-loaded", &value), SANE_STATUS_INVAL);  // read only
  }
  // A calibration, each step in the log at level 1; one that fails leaves the scanner
  // uncalibrated, with the reason in the log, and the next one that completes calibrates it.
  ScopedEnv debug("SANE_DEBUG_ORVIK", "1");
  auto calibrate = [&](SANE_Status expected) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(
        sane_control_option(handle_, Index("calibrate"), SANE_ACTION_SET_VALUE, nullptr, nullptr),
        expected);
    return ::testing::internal::GetCapturedStderr();
  };
  EXPECT_EQ(GetWord("calibrated"), SANE_TRUE);  // as it left the factory
  orvik::testing::TempDir state;
  const std::string host = "time_scale=0,firmware=1.6,state=" + state.path().string();
  ASSERT_EQ(Open((host + ",dead_pixels=51280").c_str()), SANE_STATUS_GOOD);  // a blind sensor
  std::string log = calibrate(SANE_STATUS_IO_ERROR);
  EXPECT_EQ(GetWord("calibrated"), SANE_FALSE);
  EXPECT_NE(log.find("[orvik] calibration failed: "), std::string::npos) << log;
  ASSERT_EQ(Open(host.c_str()), SANE_STATUS_GOOD);
  EXPECT_EQ(GetWord("calibrated"), SANE_FALSE);
  log = calibrate(SANE_STATUS_GOOD);
  EXPECT_EQ(GetWord("calibrated"), SANE_TRUE);
  size_t steps = 0;
  for (size_t at = 0; (at = log.find("[orvik] calibration step: ", at)) != std::string::npos;
       ++at) {
    ++steps;
  }
  EXPECT_GE(steps, 3u) << log;
  EXPECT_NE(log.find("[orvik] calibration complete"), std::string::npos) << log;
}

// Without the debug variable the backend writes nothing to a program's standard error, also
// when orvik.conf names a network scanner that refuses: the list then holds the others.
TEST_F(SaneEntryPoints, NothingOnStandardErrorWithoutTheDebugVariable) {
  const int port = FreePort();
  orvik::testing::TempDir config;
  {
    std::ofstream out(config.path() / "orvik.conf");
    out << "# the network scanner\nnet 127.0.0.1:" << port << "\nfrobnicate 1\n";
  }
  ScopedEnv folder("SANE_CONFIG_DIR", config.path().c_str());
  ScopedEnv debug("SANE_DEBUG_ORVIK", nullptr);
  ScopedEnv profile(orvik::protocol::kVirtualScannerVariable, "time_scale=0");
  ::testing::internal::CaptureStderr();
  sane_exit();
  ASSERT_EQ(sane_init(nullptr, nullptr), SANE_STATUS_GOOD);
  const SANE_Device** list = nullptr;
  ASSERT_EQ(sane_get_devices(&list, SANE_FALSE), SANE_STATUS_GOOD);
  SANE_Handle handle = nullptr;
  const std::string name = "orvik:net:127.0.0.1:" + std::to_string(port);
  EXPECT_EQ(sane_open(name.c_str(), &handle), SANE_STATUS_IO_ERROR);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ASSERT_NE(list[0], nullptr);
  EXPECT_STREQ(list[0]->name, "virtual");
  EXPECT_EQ(list[1], nullptr);

  // With it, the file's problem and the refusal are in the log.
  ScopedEnv loud("SANE_DEBUG_ORVIK", "1");
  ::testing::internal::CaptureStderr();
  sane_exit();
  ASSERT_EQ(sane_init(nullptr, nullptr), SANE_STATUS_GOOD);
  ASSERT_EQ(sane_get_devices(&list, SANE_FALSE), SANE_STATUS_GOOD);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("orvik.conf line 3: unknown line"), std::string::npos) << log;
  EXPECT_NE(log.find("cannot connect to 127.0.0.1:" + std::to_string(port)), std::string::npos)
      << log;
}

// A network scanner that refuses the connection is an I/O error, and the log says why.
TEST_F(SaneEntryPoints, ARefusedNetworkScannerIsAnIoError) {
  const int port = FreePort();
  ScopedEnv debug("SANE_DEBUG_ORVIK", "1");
  const std::string name = "orvik:net:127.0.0.1:" + std::to_string(port);
  SANE_Handle handle = nullptr;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(sane_open(name.c_str(), &handle), SANE_STATUS_IO_ERROR);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(handle, nullptr);
  EXPECT_NE(log.find("[orvik] " + name + ": no scanner answers at 127.0.0.1:" +
                     std::to_string(port) + ": the connection was refused"),
            std::string::npos)
      << log;
}

TEST_F(SaneEntryPoints, CancelEndsTheScanAndTheNextOneIsWhole) {
  ASSERT_EQ(Open("time_scale=0"), SANE_STATUS_GOOD);
  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  SANE_Byte some[100];
  SANE_Int length = 0;
  ASSERT_EQ(sane_read(handle_, some, sizeof some, &length), SANE_STATUS_GOOD);
  EXPECT_EQ(length, 100);
  sane_cancel(handle_);
  EXPECT_EQ(sane_read(handle_, some, sizeof some, &length), SANE_STATUS_CANCELLED);
  EXPECT_EQ(length, 0);

  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  size_t bytes = 0;
  EXPECT_EQ(ReadAll(bytes), SANE_STATUS_EOF);
  EXPECT_EQ(bytes, size_t{3 * kPixels * kLines});
}

// A fault at the top of the page fails sane_start; one further down fails the read. Either
// way the status says what happened and the log says why.
TEST_F(SaneEntryPoints, ScannerFaultsGiveTheirStatusAndReason) {
  ScopedEnv debug("SANE_DEBUG_ORVIK", "1");
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(Open("time_scale=0,paper=0"), SANE_STATUS_GOOD);
  EXPECT_EQ(sane_start(handle_), SANE_STATUS_NO_DOCS);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("no sheet in the paper path"), std::string::npos) << log;

  for (const int after : {50, 1500}) {
    SCOPED_TRACE(after);
    ASSERT_EQ(Open(("time_scale=0,abort_after_lines=" + std::to_string(after)).c_str()),
              SANE_STATUS_GOOD);
    ASSERT_EQ(SetWord("br-y", SANE_FIX(200.0)), SANE_STATUS_GOOD);  // 2362 lines
    ::testing::internal::CaptureStderr();
    SANE_Status status = sane_start(handle_);
    size_t bytes = 0;
    if (status == SANE_STATUS_GOOD) status = ReadAll(bytes);
    log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, SANE_STATUS_JAMMED);
    EXPECT_LE(bytes, size_t{3 * kPixels} * after);
    EXPECT_NE(log.find("the scanner aborted the scan"), std::string::npos) << log;
  }
}

// Whichever transfer fails, the scan either fails with an I/O error, with its reason in the
// log, or is whole: never a short page reported as complete, never another status.
TEST_F(SaneEntryPoints, AFailedTransferIsAnIoErrorOrHarmless) {
  ScopedEnv debug("SANE_DEBUG_ORVIK", "1");
  int io_errors = 0;
  for (int n = 1; n <= 40; ++n) {
    SCOPED_TRACE("fail_at=" + std::to_string(n));
    const std::string profile = "time_scale=0,fail_at=" + std::to_string(n);
    ::testing::internal::CaptureStderr();
    const SANE_Status opened = Open(profile.c_str());
    SANE_Status status = opened;
    size_t bytes = 0;
    if (opened == SANE_STATUS_GOOD) {
      status = sane_start(handle_);
      if (status == SANE_STATUS_GOOD) status = ReadAll(bytes);
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    if (status == SANE_STATUS_EOF) {
      EXPECT_EQ(bytes, size_t{3 * kPixels * kLines});
    } else {
      EXPECT_EQ(status, SANE_STATUS_IO_ERROR);
      EXPECT_NE(log.find("[orvik] "), std::string::npos) << "no reason logged";
      ++io_errors;
    }
  }
  EXPECT_GT(io_errors, 0);
}

}  // namespace
