// CCommandUSB over the built component and the virtual scanner, and over a recording stand-in
// of the component that shows exactly which calls reach it.
#include "core/transport/usb_transport.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/com/com_runtime.h"
#include "platform/com/registration.h"
#include "protocol/virtual_scanner.h"
#include "tests/usb_component/server/recording_component.h"
#include "tests/usb_component/server/server_fixture.h"

namespace orvik::testing {
namespace {

using namespace orvik::com;
using transport::CCommandUSB;

// Runs CCommandUSB against two servers. The CommandUsbTest cases use the built component and read
// its replies by 32-bit word index through Word. RecordedCommandUsbTest registers a recording
// library under the same class identifier, so Open creates that one and its exported functions
// show the arguments of each call. There the registration must be written before Open, and the
// transport, a local of the test body, is gone before TearDown shuts COM down.
uint32_t Word(const uint8_t* bytes, size_t index) {
  uint32_t value = 0;
  std::memcpy(&value, bytes + 4 * index, 4);
  return value;
}

using CommandUsbTest = ServerFixture;

TEST_F(CommandUsbTest, OpensTheBuiltComponentAndAddsTheFamilyBase) {
  CCommandUSB transport;
  uint8_t byte = 0;
  uint32_t actual = 0;
  // Before Open the call is refused and both numbers are 0.
  EXPECT_FALSE(transport.Escape(120, &byte, 1, &byte, 1, &actual));
  EXPECT_EQ(transport.FamilyBase(), 0);
  EXPECT_EQ(transport.ProtocolVersion(), 0);

  ASSERT_TRUE(transport.Open());
  EXPECT_EQ(transport.FamilyBase(), 1000);
  EXPECT_EQ(transport.ProtocolVersion(), 2);

  // Code 120 leaves as 1120, which the component knows as the identity request; sent without
  // the base it would be an unknown code there.
  std::array<uint8_t, 48> identity{};
  ASSERT_TRUE(transport.Escape(120, &byte, 1, identity.data(), 48, &actual));
  EXPECT_EQ(actual, 48u);
  // Word 1 is bytes 4 to 7 of the reply, where the model number stands.
  EXPECT_EQ(Word(identity.data(), 1), 42u);

  // One area for input and output: the reply overwrites the input.
  std::array<uint8_t, 48> shared;
  // The filler makes sure the values below come from the reply: an untouched word would read
  // 0xEEEEEEEE.
  shared.fill(0xEE);
  ASSERT_TRUE(transport.Escape(120, shared.data(), 1, shared.data(), 48, &actual));
  EXPECT_EQ(Word(shared.data(), 0), 0u);
  EXPECT_EQ(Word(shared.data(), 1), 42u);

  // A failure status of the component (E_NOTIMPL for code 99) is a false result.
  EXPECT_FALSE(transport.Escape(99, &byte, 1, &byte, 1, &actual));

  transport.Close();
  EXPECT_FALSE(transport.Escape(120, &byte, 1, identity.data(), 48, &actual));
}

TEST_F(CommandUsbTest, ModelCodeNeverChangesTheFamily) {
  // Set before Open, so that the scanner answers with model 90 in word 1. The family must stay at
  // 1000 all the same, as it is not derived from the model over USB.
  ScopedEnv model(orvik::protocol::kVirtualScannerVariable, "model=90");
  CCommandUSB transport;
  ASSERT_TRUE(transport.Open());
  EXPECT_EQ(transport.FamilyBase(), 1000);
  EXPECT_EQ(transport.ProtocolVersion(), 2);
  std::array<uint8_t, 48> identity{};
  uint32_t actual = 0;
  // A null input with length 0 is accepted; the request needs no input bytes.
  ASSERT_TRUE(transport.Escape(120, nullptr, 0, identity.data(), 48, &actual));
  EXPECT_EQ(Word(identity.data(), 1), 90u);
}

// The recording stand-in registered under the component's class identifier, in registration
// files of this test's own.
class RecordedCommandUsbTest : public ::testing::Test {
 protected:
  RecordedCommandUsbTest()
      : user_("XDG_CONFIG_HOME", (dir_ / "config").c_str()),
        system_("ORVIK_COM_SYSTEM_REGISTRATION", system_path().c_str()) {}

  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitialize()));
    ASSERT_EQ(Register(ORVIK_RECORDING_COMPONENT), S_OK);
    // Opening the same library file again gives the copy that COM loads, not a second one, so the
    // functions found here read the very records the component writes. The handle also keeps the
    // library loaded after the transport releases it.
    handle_ = ::dlopen(ORVIK_RECORDING_COMPONENT, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << ::dlerror();
    count_ = reinterpret_cast<RecordingCountFunction>(::dlsym(handle_, "RecordingEscapeCount"));
    at_ = reinterpret_cast<RecordingGetFunction>(::dlsym(handle_, "RecordingEscapeAt"));
    reset_ = reinterpret_cast<RecordingResetFunction>(::dlsym(handle_, "RecordingReset"));
    ASSERT_TRUE(count_ && at_ && reset_);
    // Clears the recorded calls and sets the status that later Escape calls return.
    reset_(S_OK);
  }
  void TearDown() override {
    // TearDown also runs when an assertion ends SetUp early, and the handle may then still be
    // null.
    if (handle_) ::dlclose(handle_);
    CoUninitialize();
  }

  std::filesystem::path system_path() const { return dir_ / "etc/com-registration.conf"; }

  static HRESULT Register(const std::filesystem::path& server) {
    return EditRegistration(RegistrationScope::kSystem, [&server](RegistrationFile& file) {
      return WriteClassEntry(file, {usb::kClsidUSBSimpleComs, "USBSimpleComs Class", server});
    });
  }

  // dir_ must stay ahead of the two variables: members are initialised in declaration order, and
  // the constructor builds both values from this folder, one of them through system_path().
  TempDir dir_;
  ScopedEnv user_;
  ScopedEnv system_;
  void* handle_ = nullptr;
  RecordingCountFunction count_ = nullptr;
  RecordingGetFunction at_ = nullptr;
  RecordingResetFunction reset_ = nullptr;
};

TEST_F(RecordedCommandUsbTest, ProbeAndEscapeReachTheComponentUnchanged) {
  CCommandUSB transport;
  uint8_t in[5] = {9, 8, 7, 6, 5};
  uint8_t out[7] = {};
  uint32_t actual = 0;
  EXPECT_FALSE(transport.Escape(120, in, 5, out, 7, &actual));
  EXPECT_EQ(count_(), 0);

  ASSERT_TRUE(transport.Open());
  ASSERT_EQ(count_(), 1);
  const RecordedEscape& probe = *at_(0);
  // The probe leaves as plain 1, not 1001: the family base is not added to it.
  EXPECT_EQ(probe.function, 1u);
  EXPECT_EQ(probe.in_size, 1u);
  EXPECT_EQ(probe.first_in_byte, 0);
  EXPECT_EQ(probe.out, probe.in);  // one byte serves as input and output
  EXPECT_EQ(probe.out_size, 1u);
  EXPECT_NE(probe.actual, nullptr);

  ASSERT_TRUE(transport.Escape(120, in, 5, out, 7, &actual));
  ASSERT_EQ(count_(), 2);
  const RecordedEscape& call = *at_(1);
  EXPECT_EQ(call.function, 1120u);
  // Addresses are compared, not contents. The transport must pass the caller's own areas and count
  // pointer on, without buffers of its own between.
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(call.in), in);
  EXPECT_EQ(call.in_size, 5u);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(call.out), out);
  EXPECT_EQ(call.out_size, 7u);
  EXPECT_EQ(call.actual, &actual);

  transport.Close();
  EXPECT_FALSE(transport.Escape(120, in, 5, out, 7, &actual));
  // Still 2, so the call after Close was stopped before the component.
  EXPECT_EQ(count_(), 2);
}

TEST_F(RecordedCommandUsbTest, StatusMapping) {
  struct Case {
    HRESULT status;
    bool success;
  };
  CCommandUSB transport;
  ASSERT_TRUE(transport.Open());
  // Negative statuses fail and the others succeed, up to 0x7FFFFFFF, with S_FALSE as the one
  // exception.
  for (const Case& c :
       {Case{S_OK, true}, Case{S_FALSE, false}, Case{2, true}, Case{0x7FFFFFFF, true},
        Case{E_FAIL, false}, Case{E_NOTIMPL, false}, Case{E_UNEXPECTED, false}}) {
    reset_(c.status);
    uint8_t byte = 0;
    uint32_t actual = 0;
    EXPECT_EQ(transport.Escape(103, &byte, 1, &byte, 1, &actual), c.success) << c.status;
    // The reset in each round starts the count at 0, so 1 means that a failed call is not
    // repeated.
    EXPECT_EQ(count_(), 1);
  }
}

TEST_F(RecordedCommandUsbTest, FailedProbeKeepsTheComponent) {
  // Set before Open, this makes the probe fail although the component was created.
  reset_(S_FALSE);
  CCommandUSB transport;
  EXPECT_FALSE(transport.Open());
  EXPECT_EQ(transport.FamilyBase(), 1000);
  EXPECT_EQ(transport.ProtocolVersion(), 2);
  reset_(S_OK);
  uint8_t byte = 0;
  uint32_t actual = 0;
  // No second Open is needed: the component is kept and takes calls as soon as it answers with
  // success.
  EXPECT_TRUE(transport.Escape(120, &byte, 1, &byte, 1, &actual));
  EXPECT_EQ(count_(), 1);
}

TEST_F(RecordedCommandUsbTest, FailedCreationDropsTheOldComponentAndKeepsTheNumbers) {
  CCommandUSB transport;
  ASSERT_TRUE(transport.Open());
  // With its entry removed, the class can no longer be created, so the next Open fails before any
  // probe.
  ASSERT_TRUE(EditRegistration(RegistrationScope::kSystem, [](RegistrationFile& file) {
                RemoveClassEntry(file, usb::kClsidUSBSimpleComs);
                return S_OK;
              }) == S_OK);
  reset_(S_OK);
  EXPECT_FALSE(transport.Open());
  EXPECT_EQ(transport.FamilyBase(), 1000);
  EXPECT_EQ(transport.ProtocolVersion(), 2);
  uint8_t byte = 0;
  uint32_t actual = 0;
  EXPECT_FALSE(transport.Escape(120, &byte, 1, &byte, 1, &actual));
  // A count of 0 shows that the first component was dropped as well; otherwise the Escape above
  // would have reached it.
  EXPECT_EQ(count_(), 0);
}

// Registration files that cannot give the component: creation fails with an HRESULT, and the
// transport does not open.
TEST_F(RecordedCommandUsbTest, BrokenRegistrationFails) {
  const std::string key = "[CLSID\\" + FormatGuid(usb::kClsidUSBSimpleComs) + "\\InprocServer32]\n";
  const std::filesystem::path not_a_library = dir_ / "not-a-library.so";
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // loop uses it.
  std::ofstream(not_a_library) << "plain text\n";
  struct Case {
    const char* name;
    std::string text;  // empty: no file at all
    bool folder;       // a folder where the file should be
    HRESULT expected;
  };
  const Case cases[] = {
      {"missing file", "", false, REGDB_E_CLASSNOTREG},
      {"folder in place of the file", "", true, REGDB_E_READREGDB},
      {"malformed", "@=value before any key\n", false, REGDB_E_READREGDB},
      {"binary",
       std::string("\x7f"
                   "ELF\x01\x02",
                   6),
       false, REGDB_E_READREGDB},
      {"relative path", key + "@=lib/libPlenvoKelto42Com.so\n", false, REGDB_E_INVALIDVALUE},
      {"library missing", key + "@=" + (dir_ / "gone.so").string() + "\n", false, CO_E_DLLNOTFOUND},
      {"not a library", key + "@=" + not_a_library.string() + "\n", false, CO_E_ERRORINDLL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the entry written by SetUp or what the previous case left, whether a file or a
    // folder.
    std::filesystem::remove_all(system_path());
    std::filesystem::create_directories(system_path().parent_path());
    if (c.folder) std::filesystem::create_directory(system_path());
    if (!c.text.empty()) std::ofstream(system_path(), std::ios::binary) << c.text;

    // Starting with a non-null value, its own address, lets the check below prove that a failed
    // creation clears the pointer.
    void* object = &object;
    EXPECT_EQ(CoCreateInstance(usb::kClsidUSBSimpleComs, nullptr, CCommandUSB::kClassContext,
                               usb::kIidIUSBSimpleComs, &object),
              c.expected);
    EXPECT_EQ(object, nullptr);
    CCommandUSB transport;
    EXPECT_FALSE(transport.Open());
    // The base is 0 here because this transport never had a component, unlike one whose second
    // Open fails.
    EXPECT_EQ(transport.FamilyBase(), 0);
    EXPECT_EQ(count_(), 0);
  }
}

}  // namespace
}  // namespace orvik::testing
