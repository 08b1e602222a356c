// The image-acquisition transport against fake device lists.

#include "core/transport/imaging_transport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvik::transport {
namespace {

using imaging::Status;
using imaging::WiaDeviceProperties;

// Drives CWIACommand against fakes, mostly through a factory that hands it a scripted device
// manager. A test fills in a WiaPlatform, gives Factory() to the transport and calls Open; the
// manager then supplies the device list, a root item and its extras, and a later Escape ends in
// the fake extras. The fakes share the one WiaLog inside the platform by reference, so the
// platform must be declared before the transport and outlive it. The tests read that log to see
// which flags, device ids and codes arrived and how many objects are still held.
struct WiaLog {
  std::vector<uint32_t> enum_flags;
  std::vector<std::wstring> created;  // device ids given to CreateDevice
  std::vector<int32_t> escapes;       // codes as the driver received them
  int alive = 0;                      // manager, root items and extras still held
};

class FakeExtras : public imaging::IWiaItemExtras {
 public:
  FakeExtras(WiaLog& log, Status status) : log_(log), status_(status) { ++log_.alive; }
  ~FakeExtras() override { --log_.alive; }
  Status Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
                uint32_t* actual) override {
    log_.escapes.push_back(code);
    // The input is copied first, so writes to out cannot change bytes still to be read when both
    // areas overlap.
    std::vector<uint8_t> input(in, in + in_len);
    // Adding one lets a test tell a reply from untouched input: {5, 6} comes back as {6, 7}. The
    // loop stops at the shorter of the two lengths, the same number reported in *actual, and it
    // runs even when status_ is a failure.
    for (uint32_t i = 0; i < out_len && i < in_len; ++i) out[i] = input[i] + 1;
    *actual = std::min(in_len, out_len);
    return status_;
  }

 private:
  WiaLog& log_;
  Status status_;
};

class FakeItem : public imaging::IWiaItem {
 public:
  FakeItem(WiaLog& log, bool has_extras, Status status)
      : log_(log), has_extras_(has_extras), status_(status) {
    ++log_.alive;
  }
  ~FakeItem() override { --log_.alive; }
  std::unique_ptr<imaging::IWiaItemExtras> QueryItemExtras() override {
    // Null stands for a driver without the extras interface; no FakeExtras is made, so the alive
    // count stays as it is.
    if (!has_extras_) return nullptr;
    return std::make_unique<FakeExtras>(log_, status_);
  }

 private:
  WiaLog& log_;
  bool has_extras_;
  Status status_;
};

struct WiaPlatform {
  // The two levels of optional mean different failures: an empty outer one is a failed
  // enumeration, an empty inner one a single device whose properties cannot be read. The default
  // is an enumeration that succeeds with no devices.
  std::optional<std::vector<std::optional<WiaDeviceProperties>>> devices =
      std::vector<std::optional<WiaDeviceProperties>>{};
  std::vector<std::wstring> ids_that_fail;  // CreateDevice fails for these
  bool creates = true;
  bool has_extras = true;
  Status escape_status = imaging::kStatusOk;
  WiaLog log;

  class Manager : public imaging::IWiaDevMgr {
   public:
    explicit Manager(WiaPlatform& platform) : platform_(platform) { ++platform_.log.alive; }
    ~Manager() override { --platform_.log.alive; }
    std::optional<std::vector<std::optional<WiaDeviceProperties>>> EnumDeviceInfo(
        uint32_t flags) override {
      platform_.log.enum_flags.push_back(flags);
      return platform_.devices;
    }
    std::unique_ptr<imaging::IWiaItem> CreateDevice(std::wstring_view device_id) override {
      // The id is logged before the failure check, so created also shows the devices that were
      // tried and refused.
      platform_.log.created.emplace_back(device_id);
      const auto& failing = platform_.ids_that_fail;
      if (std::find(failing.begin(), failing.end(), device_id) != failing.end()) return nullptr;
      return std::make_unique<FakeItem>(platform_.log, platform_.has_extras,
                                        platform_.escape_status);
    }

   private:
    WiaPlatform& platform_;
  };

  // The lambda keeps a pointer to this platform and reads its fields when called, so a change made
  // after the transport is built still counts at the next Open.
  CWIACommand::DeviceManagerFactory Factory() {
    return [this]() -> std::unique_ptr<imaging::IWiaDevMgr> {
      if (!creates) return nullptr;
      return std::make_unique<Manager>(*this);
    };
  }
};

WiaDeviceProperties Device(std::wstring id, std::optional<std::wstring> name) {
  return {std::move(id), std::move(name), L"description", L"1.0"};
}

TEST(WiaCommand, NameIsMatchedAsAPrefix) {
  WiaPlatform platform;
  // The wanted name comes second and has " #2" after it, so only a prefix comparison finds it. The
  // third device would qualify too, but must stay untouched because the search ends at the first
  // one that opens.
  platform.devices = {{Device(L"id0", L"Other Scanner"),
                       Device(L"id1", L"PlenvoKelto42 Scanner #2"),
                       Device(L"id2", L"Plenvo Scanner")}};
  CWIACommand transport(platform.Factory());
  ASSERT_TRUE(transport.Open());
  EXPECT_EQ(transport.FamilyBase(), 1000);
  EXPECT_EQ(transport.ProtocolVersion(), 2);
  EXPECT_EQ(platform.log.enum_flags, std::vector<uint32_t>({0x10}));
  EXPECT_EQ(platform.log.created, std::vector<std::wstring>({L"id1"}));

  uint8_t area[2] = {5, 6};  // input and output the same area
  uint32_t actual = 0;
  EXPECT_TRUE(transport.Escape(120, area, 2, area, 2, &actual));
  // The family base is added to the caller's code: 1000 + 120 = 1120.
  EXPECT_EQ(platform.log.escapes, std::vector<int32_t>({1120}));
  EXPECT_EQ(std::vector<uint8_t>(area, area + 2), std::vector<uint8_t>({6, 7}));
  EXPECT_EQ(actual, 2u);
}

TEST(WiaCommand, FamiliesAsOverTheStillImageInterface) {
  // Several names begin with the same word, yet each must give its own base and version. "Lumetra
  // Vy Scanner (USB)" counts by its first 18 characters.
  const struct {
    const wchar_t* name;
    int32_t base, version;
  } cases[] = {{L"PlenvoVyz Scanner", 600, 2},
               {L"Plenvo Nu Scanner", 200, 1},
               {L"Lumetra Vy Scanner (USB)", 400, 1},
               {L"Plenvo Scanner", 0, 1}};
  for (const auto& c : cases) {
    WiaPlatform platform;
    platform.devices = {{Device(L"id", c.name)}};
    CWIACommand transport(platform.Factory());
    ASSERT_TRUE(transport.Open());
    EXPECT_EQ(transport.FamilyBase(), c.base);
    EXPECT_EQ(transport.ProtocolVersion(), c.version);
  }
}

TEST(WiaCommand, PassesOverDevicesThatDoNotQualifyOrOpen) {
  WiaPlatform platform;
  platform.devices = {{std::nullopt,                         // properties unreadable
                       Device(L"id1", std::nullopt),         // name is not a text
                       Device(L"id2", L"Plenvo"),            // shorter than a family name
                       Device(L"id3", L"PlenvoQo Scanner"),  // root item fails
                       Device(L"id4", L"Plenvo Vy Scanner")}};
  platform.ids_that_fail = {L"id3"};
  CWIACommand transport(platform.Factory());
  ASSERT_TRUE(transport.Open());
  // The first three entries never reach CreateDevice; id3 does, and its failure sends the search
  // on to id4.
  EXPECT_EQ(platform.log.created, std::vector<std::wstring>({L"id3", L"id4"}));
  // The numbers must be those of the device that opened: id3 matched the 800 family before it
  // failed, and nothing of that may remain.
  EXPECT_EQ(transport.FamilyBase(), 400);
  EXPECT_EQ(transport.ProtocolVersion(), 1);
}

TEST(WiaCommand, OpenFailures) {
  // Each case changes one part of a fresh platform. "no devices" changes nothing, since the
  // default list is already empty.
  const struct {
    const char* name;
    std::function<void(WiaPlatform&)> set_up;
  } cases[] = {
      {"no device manager", [](WiaPlatform& p) { p.creates = false; }},
      {"no enumeration", [](WiaPlatform& p) { p.devices.reset(); }},
      {"no devices", [](WiaPlatform&) {}},
      {"no qualifying device",
       [](WiaPlatform& p) { p.devices = {{Device(L"id", L"plenvo scanner")}}; }},
      {"no extras interface",
       [](WiaPlatform& p) {
         p.devices = {{Device(L"id", L"Plenvo Scanner")}};
         p.has_extras = false;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WiaPlatform platform;
    c.set_up(platform);
    CWIACommand transport(platform.Factory());
    EXPECT_FALSE(transport.Open());
    uint8_t byte = 0;
    uint32_t actual = 0;
    // After a failed Open the call must be refused inside the transport, so the driver log stays
    // empty.
    EXPECT_FALSE(transport.Escape(100, &byte, 1, &byte, 1, &actual));
    EXPECT_TRUE(platform.log.escapes.empty());
  }
}

TEST(WiaCommand, OnlyStatusZeroIsSuccess) {
  // Status 2 is a failure here, while the still-image transport takes it as success. Open succeeds
  // in each case, as the scripted status reaches only the escape call.
  const struct {
    Status status;
    bool result;
  } cases[] = {{imaging::kStatusOk, true},
               {imaging::kStatusFalse, false},
               {2, false},
               {imaging::kStatusFail, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    WiaPlatform platform;
    platform.devices = {{Device(L"id", L"PlenvoKelto42 Scanner")}};
    platform.escape_status = c.status;
    CWIACommand transport(platform.Factory());
    ASSERT_TRUE(transport.Open());
    uint8_t byte = 0;
    uint32_t actual = 0;
    EXPECT_EQ(transport.Escape(100, &byte, 1, &byte, 1, &actual), c.result);
  }
}

TEST(WiaCommand, CloseReleasesEverything) {
  WiaPlatform platform;
  platform.devices = {{Device(L"id", L"PlenvoKelto42 Scanner")}};
  {
    CWIACommand transport(platform.Factory());
    ASSERT_TRUE(transport.Open());
    // There is no Close between the two calls; if the first set of objects were kept, the count
    // below would be 6.
    ASSERT_TRUE(transport.Open());
    EXPECT_EQ(platform.log.alive, 3);  // manager, root item, extras of the second Open
    transport.Close();
    EXPECT_EQ(platform.log.alive, 0);
    uint8_t byte = 0;
    uint32_t actual = 0;
    EXPECT_FALSE(transport.Escape(100, &byte, 1, &byte, 1, &actual));
    // Opening again gives the destructor something to release at the end of this scope, while the
    // platform still lives to be checked.
    ASSERT_TRUE(transport.Open());
  }
  EXPECT_EQ(platform.log.alive, 0) << "destruction releases what Open created";
}

TEST(WiaCommand, PlatformListsNoDevicesOnLinux) {
  // Without a factory argument the transport uses its default one, and the version stays 0 because
  // no family was found.
  CWIACommand transport;
  EXPECT_FALSE(transport.Open());
  EXPECT_EQ(transport.ProtocolVersion(), 0);
}

}  // namespace
}  // namespace orvik::transport
