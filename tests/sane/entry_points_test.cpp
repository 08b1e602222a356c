// The backend's entry points in this process, against the virtual scanner: opening, the
// parameters of a page of unknown length, cancelling, and the statuses of the scanner's faults.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sane/sane.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

using orvik::testing::ScopedEnv;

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
    profile_.emplace_back(std::make_unique<ScopedEnv>("ORVIK_VIRTUAL_SCANNER", profile));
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

  SANE_Status Set(const std::string& name, void* value) {
    for (SANE_Int i = 1;; ++i) {
      const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle_, i);
      if (d == nullptr) return SANE_STATUS_INVAL;
      if (d->name != nullptr && name == d->name) {
        return sane_control_option(handle_, i, SANE_ACTION_SET_VALUE, value, nullptr);
      }
    }
  }

  // Reads until a status other than GOOD; `bytes` counts what came.
  SANE_Status ReadAll(size_t& bytes) {
    std::vector<SANE_Byte> buffer(5000);
    bytes = 0;
    for (;;) {
      SANE_Int length = 0;
      const SANE_Status status =
          sane_read(handle_, buffer.data(), static_cast<SANE_Int>(buffer.size()), &length);
      if (status != SANE_STATUS_GOOD) return status;
      bytes += static_cast<size_t>(length);
    }
  }

  ScopedEnv registration_{"ORVIK_COM_SYSTEM_REGISTRATION", ORVIK_COM_BUILD_REGISTRATION};
  SANE_Handle handle_ = nullptr;
  std::vector<std::unique_ptr<ScopedEnv>> profile_;
};

TEST_F(SaneEntryPoints, OpenRefusesOtherNamesAndOffersOneDevice) {
  ScopedEnv profile("ORVIK_VIRTUAL_SCANNER", "time_scale=0");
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

TEST_F(SaneEntryPoints, AScannerOfAnotherModelIsNoDevice) {
  ScopedEnv profile("ORVIK_VIRTUAL_SCANNER", "time_scale=0,model=7");
  SANE_Handle handle = nullptr;
  EXPECT_EQ(sane_open("orvik:virtual", &handle), SANE_STATUS_INVAL);
  const SANE_Device** list = nullptr;
  ASSERT_EQ(sane_get_devices(&list, SANE_FALSE), SANE_STATUS_GOOD);
  EXPECT_EQ(list[0], nullptr);
}

// A scanner another program has open (here: the lock on the virtual scanner's state folder,
// taken as that program would take it) is busy, not missing; once let go it opens.
TEST_F(SaneEntryPoints, AScannerInUseByAnotherProgramIsBusy) {
  orvik::testing::TempDir state;
  const std::string profile = "time_scale=0,state=" + state.path().string();
  const int other = ::open(state.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(Open(profile.c_str()), SANE_STATUS_DEVICE_BUSY);
  ::close(other);
  EXPECT_EQ(Open(profile.c_str()), SANE_STATUS_GOOD);
}

TEST_F(SaneEntryPoints, PageLengthIsKnownOnlyAtItsEnd) {
  ASSERT_EQ(Open("time_scale=0"), SANE_STATUS_GOOD);
  SANE_Int fd = 0;
  EXPECT_EQ(sane_get_select_fd(handle_, &fd), SANE_STATUS_UNSUPPORTED);
  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  EXPECT_EQ(sane_set_io_mode(handle_, SANE_TRUE), SANE_STATUS_UNSUPPORTED);
  EXPECT_EQ(sane_set_io_mode(handle_, SANE_FALSE), SANE_STATUS_GOOD);

  SANE_Parameters p{};
  ASSERT_EQ(sane_get_parameters(handle_, &p), SANE_STATUS_GOOD);
  EXPECT_EQ(p.format, SANE_FRAME_RGB);
  EXPECT_EQ(p.depth, 8);
  EXPECT_EQ(p.pixels_per_line, kPixels);
  EXPECT_EQ(p.bytes_per_line, 3 * kPixels);
  EXPECT_EQ(p.lines, -1);

  size_t bytes = 0;
  EXPECT_EQ(ReadAll(bytes), SANE_STATUS_EOF);
  EXPECT_EQ(bytes, size_t{3 * kPixels * kLines});
  ASSERT_EQ(sane_get_parameters(handle_, &p), SANE_STATUS_GOOD);
  EXPECT_EQ(p.lines, kLines);
  sane_cancel(handle_);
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

TEST_F(SaneEntryPoints, ScannerFaultsGiveTheirStatus) {
  ASSERT_EQ(Open("time_scale=0,paper=0"), SANE_STATUS_GOOD);
  EXPECT_EQ(sane_start(handle_), SANE_STATUS_NO_DOCS);

  ASSERT_EQ(Open("time_scale=0,abort_after_lines=50"), SANE_STATUS_GOOD);
  ASSERT_EQ(sane_start(handle_), SANE_STATUS_GOOD);
  size_t bytes = 0;
  EXPECT_EQ(ReadAll(bytes), SANE_STATUS_JAMMED);
  EXPECT_LE(bytes, size_t{3 * kPixels * 50});
}

// Whichever transfer fails, the scan either fails with an I/O error or is whole: never a short
// page reported as complete, never another status.
TEST_F(SaneEntryPoints, AFailedTransferIsAnIoErrorOrHarmless) {
  int io_errors = 0;
  for (int n = 1; n <= 40; ++n) {
    SCOPED_TRACE("fail_at=" + std::to_string(n));
    const std::string profile = "time_scale=0,fail_at=" + std::to_string(n);
    const SANE_Status opened = Open(profile.c_str());
    if (opened != SANE_STATUS_GOOD) {
      EXPECT_EQ(opened, SANE_STATUS_INVAL);
      continue;
    }
    SANE_Status status = sane_start(handle_);
    size_t bytes = 0;
    if (status == SANE_STATUS_GOOD) status = ReadAll(bytes);
    if (status == SANE_STATUS_EOF) {
      EXPECT_EQ(bytes, size_t{3 * kPixels * kLines});
    } else {
      EXPECT_EQ(status, SANE_STATUS_IO_ERROR);
      ++io_errors;
    }
  }
  EXPECT_GT(io_errors, 0);
}

}  // namespace
