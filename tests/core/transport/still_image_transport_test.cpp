// The still-image transport against fake device lists.

#include "core/transport/still_image_transport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/wide_text.h"

namespace orvik::transport {
namespace {

using imaging::Status;
using imaging::StillDeviceRecord;

// What the fake platform saw.
struct StillLog {
  // One entry for each factory call, logged even when the factory then returns null.
  std::vector<uint32_t> versions;
  std::vector<std::wstring> opened;  // internal names given to CreateDevice
  std::vector<uint32_t> modes;
  // Lock, escape and unlock share one list, so a test can check their order and not just their
  // number.
  std::vector<std::string> device_calls;  // "lock 5000", "escape 300", "unlock"
  int devices_alive = 0;
  int objects_alive = 0;
};

class FakeStillDevice : public imaging::IStillDevice {
 public:
  // One status is fixed here for all three calls. Each call logs itself before returning it, so
  // failing calls show in the log as well.
  FakeStillDevice(StillLog& log, Status escape_status) : log_(log), status_(escape_status) {
    ++log_.devices_alive;
  }
  ~FakeStillDevice() override { --log_.devices_alive; }
  Status LockDevice(uint32_t timeout_ms) override {
    log_.device_calls.push_back("lock " + std::to_string(timeout_ms));
    return status_;
  }
  Status Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
                uint32_t* actual) override {
    log_.device_calls.push_back("escape " + std::to_string(code));
    // Echo the input backwards, reading it all before writing.
    std::vector<uint8_t> input(in, in + in_len);
    // With three input bytes, out[0] takes input[2], so {1, 2, 3} becomes {3, 2, 1}. An out area
    // shorter than the input receives the last input bytes, and a longer one keeps its remaining
    // bytes unchanged.
    for (uint32_t i = 0; i < out_len && i < in_len; ++i) out[i] = input[in_len - 1 - i];
    *actual = std::min(in_len, out_len);
    return status_;
  }
  Status UnLockDevice() override {
    log_.device_calls.push_back("unlock");
    return status_;
  }

 private:
  StillLog& log_;
  Status status_;
};

class FakeStillImage : public imaging::IStillImage {
 public:
  FakeStillImage(StillLog& log, std::vector<StillDeviceRecord> devices, Status list_status,
                 bool device_opens, Status escape_status)
      : log_(log),
        devices_(std::move(devices)),
        list_status_(list_status),
        device_opens_(device_opens),
        escape_status_(escape_status) {
    ++log_.objects_alive;
  }
  ~FakeStillImage() override {
    // A device must be gone before the object that made it. The check sits in the destructor, so
    // it runs in each test that creates this fake, not just in the one about Close.
    EXPECT_EQ(log_.devices_alive, 0) << "device released after its still-image object";
    --log_.objects_alive;
  }
  Status GetDeviceList(uint32_t type, uint32_t flags,
                       std::vector<StillDeviceRecord>& devices) override {
    EXPECT_EQ(type, 0u);
    EXPECT_EQ(flags, 0u);
    // The records are handed over even with a failing list_status_, so a transport that ignored
    // the status would find a device and be caught.
    devices = devices_;
    return list_status_;
  }
  std::unique_ptr<imaging::IStillDevice> CreateDevice(std::wstring_view internal_name,
                                                      uint32_t mode) override {
    // Name and mode are logged before the refusal below, so an empty opened list proves that no
    // open was even attempted.
    log_.opened.emplace_back(internal_name);
    log_.modes.push_back(mode);
    if (!device_opens_) return nullptr;
    return std::make_unique<FakeStillDevice>(log_, escape_status_);
  }

 private:
  StillLog& log_;
  std::vector<StillDeviceRecord> devices_;
  Status list_status_;
  bool device_opens_;
  Status escape_status_;
};

// Script and log for one test. The devices hold a reference to log, so this struct must outlive
// the transport.
struct Platform {
  std::vector<StillDeviceRecord> devices;
  Status list_status = imaging::kStatusOk;
  bool creates = true;
  bool device_opens = true;
  Status escape_status = imaging::kStatusOk;
  StillLog log;

  CCommandSTI::StillImageFactory Factory() {
    // The script fields are copied into the fake when the factory runs, so later changes to them
    // count only from the next Open. The log is passed by reference and collects across all the
    // objects made.
    return [this](uint32_t version) -> std::unique_ptr<imaging::IStillImage> {
      log.versions.push_back(version);
      if (!creates) return nullptr;
      return std::make_unique<FakeStillImage>(log, devices, list_status, device_opens,
                                              escape_status);
    };
  }
};

StillDeviceRecord Record(std::wstring vendor, std::wstring name, std::wstring internal) {
  return {std::move(vendor), std::move(name), std::move(internal)};
}

TEST(CommandSti, SelectsTheFirstMakerDeviceByExactName) {
  Platform platform;
  // dev0 has a known scanner name but another maker, so it must be passed over without ending the
  // search. dev1 and dev2 both qualify, and list order decides for dev1.
  platform.devices = {Record(L"Other Imaging Co", L"Plenvo Scanner", L"dev0"),
                      Record(L"Vantoro Imaging", L"Plenvo Nu Scanner", L"dev1"),
                      Record(L"Vantoro Imaging", L"PlenvoKelto42 Scanner", L"dev2")};
  CCommandSTI transport(platform.Factory());
  ASSERT_TRUE(transport.Open());
  EXPECT_EQ(transport.FamilyBase(), 200);
  EXPECT_EQ(transport.ProtocolVersion(), 1);
  // A single entry in each of these lists also shows that one Open makes one still-image object
  // and opens one device.
  EXPECT_EQ(platform.log.versions, std::vector<uint32_t>({0x01000002}));
  EXPECT_EQ(platform.log.opened, std::vector<std::wstring>({L"dev1"}));
  EXPECT_EQ(platform.log.modes, std::vector<uint32_t>({3}));

  uint8_t area[3] = {1, 2, 3};  // input and output the same area
  uint32_t actual = 0;
  EXPECT_TRUE(transport.Escape(100, area, 3, area, 3, &actual));
  // The full list is compared, so Open itself must have made no device calls. The code sent is 200
  // + 100 = 300, framed by a lock and an unlock.
  EXPECT_EQ(platform.log.device_calls,
            std::vector<std::string>({"lock 5000", "escape 300", "unlock"}));
  EXPECT_EQ(std::vector<uint8_t>(area, area + 3), std::vector<uint8_t>({3, 2, 1}));
  EXPECT_EQ(actual, 3u);
}

TEST(CommandSti, EveryFamilyName) {
  const struct {
    const wchar_t* name;
    int32_t base, version;
  } cases[] = {{L"Plenvo Scanner", 0, 1},          {L"Plenvo Nu Scanner", 200, 1},
               {L"Plenvo Vy Scanner", 400, 1},     {L"Lumetra Vy Scanner", 400, 1},
               {L"PlenvoVyz Scanner", 600, 2},     {L"PlenvoQo Scanner", 800, 2},
               {L"PlenvoKelto42 Scanner", 1000, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(text::WideToUtf8(c.name));
    Platform platform;
    // The maker text here is "Vantoro" alone, while the test above uses "Vantoro Imaging"; both
    // must be accepted.
    platform.devices = {Record(L"Vantoro", c.name, L"dev")};
    CCommandSTI transport(platform.Factory());
    ASSERT_TRUE(transport.Open());
    EXPECT_EQ(transport.FamilyBase(), c.base);
    EXPECT_EQ(transport.ProtocolVersion(), c.version);
  }
}

TEST(CommandSti, FindsNoScanner) {
  // Two cases hold a usable scanner in second place. It must stay unopened, because the record
  // before it ends the search; a record of another maker, as in the first test, does not.
  const struct {
    const char* name;
    std::vector<StillDeviceRecord> devices;
  } cases[] = {
      {"no devices", {}},
      {"maker name in lower case", {Record(L"vantoro imaging", L"Plenvo Scanner", L"d")}},
      {"name differs in case", {Record(L"Vantoro", L"plenvo scanner", L"d")}},
      {"name with more after it", {Record(L"Vantoro", L"Plenvo Scanner 2", L"d")}},
      {"unrecognised maker device ends the search",
       {Record(L"Vantoro", L"Vantoro Camera", L"d0"),
        Record(L"Vantoro", L"Plenvo Scanner", L"d1")}},
      {"a record without maker description ends the walk",
       {Record(L"", L"Plenvo Scanner", L"d0"), Record(L"Vantoro", L"Plenvo Scanner", L"d1")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Platform platform;
    platform.devices = c.devices;
    CCommandSTI transport(platform.Factory());
    EXPECT_FALSE(transport.Open());
    // Nothing may be opened on trial: the decision falls on the list alone.
    EXPECT_TRUE(platform.log.opened.empty());
    uint8_t byte = 0;
    uint32_t actual = 0;
    EXPECT_FALSE(transport.Escape(100, &byte, 1, &byte, 1, &actual));
    EXPECT_TRUE(platform.log.device_calls.empty());
  }
}

TEST(CommandSti, PlatformFailures) {
  {
    Platform platform;
    platform.creates = false;
    CCommandSTI transport(platform.Factory());
    EXPECT_FALSE(transport.Open());
  }
  {
    Platform platform;
    // This record would match, so the failing list status is the one reason for Open to fail.
    platform.devices = {Record(L"Vantoro", L"Plenvo Scanner", L"d")};
    platform.list_status = imaging::kStatusFail;
    CCommandSTI transport(platform.Factory());
    EXPECT_FALSE(transport.Open());
    EXPECT_TRUE(platform.log.opened.empty());
  }
  {
    // The name was recognised, so the family is set, but the device does not open.
    Platform platform;
    platform.devices = {Record(L"Vantoro", L"PlenvoQo Scanner", L"d")};
    platform.device_opens = false;
    CCommandSTI transport(platform.Factory());
    EXPECT_FALSE(transport.Open());
    // The base is already that of the recognised name although Open failed, so callers must go by
    // Open's result and not by a nonzero base.
    EXPECT_EQ(transport.FamilyBase(), 800);
    uint8_t byte = 0;
    uint32_t actual = 0;
    EXPECT_FALSE(transport.Escape(100, &byte, 1, &byte, 1, &actual));
  }
}

TEST(CommandSti, DriverFailuresAreReported) {
  // The fake device answers its lock, escape and unlock with the same status.
  const struct {
    Status status;
    bool result;
    size_t calls;  // device calls after Open's
  } cases[] = {{imaging::kStatusOk, true, 3},
               {2, true, 3},
               {imaging::kStatusFalse, false, 3},
               {imaging::kStatusFail, false, 1}};  // the lock fails: nothing is sent
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    Platform platform;
    platform.devices = {Record(L"Vantoro", L"PlenvoVyz Scanner", L"d")};
    platform.escape_status = c.status;
    CCommandSTI transport(platform.Factory());
    ASSERT_TRUE(transport.Open());
    // Taking the difference from this size keeps the count independent of what Open may have sent.
    const size_t before = platform.log.device_calls.size();
    uint8_t byte = 0;
    uint32_t actual = 0;
    EXPECT_EQ(transport.Escape(133, &byte, 1, &byte, 1, &actual), c.result);
    EXPECT_EQ(platform.log.device_calls.size() - before, c.calls);
    // With a failed lock the list ends at before, so reading before + 1 would run past its end. In
    // the other cases the lock is at before and the escape follows it, with 600 + 133 = 733.
    if (c.calls == 3) {
      EXPECT_EQ(platform.log.device_calls[before + 1], "escape 733");
    }
  }
}

TEST(CommandSti, CloseReleasesDeviceThenObject) {
  Platform platform;
  platform.devices = {Record(L"Vantoro", L"Plenvo Scanner", L"d")};
  CCommandSTI transport(platform.Factory());
  ASSERT_TRUE(transport.Open());
  ASSERT_TRUE(transport.Open());  // a second Open releases the first device and object
  // A leak from the first Open would show here as 2.
  EXPECT_EQ(platform.log.devices_alive, 1);
  EXPECT_EQ(platform.log.objects_alive, 1);
  // The order of release is checked by the fake object's destructor during this call; the two
  // counts below show only that both are gone.
  transport.Close();
  EXPECT_EQ(platform.log.devices_alive, 0);
  EXPECT_EQ(platform.log.objects_alive, 0);
  uint8_t byte = 0;
  uint32_t actual = 0;
  // The transport must refuse the call itself, since the device it would use has been destroyed.
  EXPECT_FALSE(transport.Escape(100, &byte, 1, &byte, 1, &actual));
}

TEST(CommandSti, PlatformListsNoDevicesOnLinux) {
  // The default factory is used here; with no device recognised the version keeps its initial 0.
  CCommandSTI transport;
  EXPECT_FALSE(transport.Open());
  EXPECT_EQ(transport.ProtocolVersion(), 0);
}

}  // namespace
}  // namespace orvik::transport
