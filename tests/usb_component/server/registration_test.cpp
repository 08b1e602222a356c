// The component's own registration: what DllRegisterServer, DllUnregisterServer and DllInstall
// leave in the registration files.
#include "platform/com/registration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/com/registration_file.h"
#include "platform/com/server_exports.h"
#include "tests/support/file_size_limit.h"
#include "tests/usb_component/server/server_fixture.h"
#include "usb_component/usb_simple_coms_ids.h"

namespace orvik::testing {
namespace {

using namespace orvik::com;

// The keys are built from the same identifier constants the component's callers use, so a changed
// identifier needs no edit here.
const std::string kClass = "CLSID\\" + FormatGuid(usb::kClsidUSBSimpleComs);
const std::string kRegistrar = "CLSID\\" + FormatGuid(usb::kClsidCompReg);
const std::string kLibId = FormatGuid(usb::kLibIdPlenvoKelto42ComLib);
const std::string kLibrary = "TypeLib\\" + kLibId;
const std::string kInterface = "Interface\\" + FormatGuid(usb::kIidIUSBSimpleComs);

// Registration files of its own for each test: the per-user one and the system-wide one.
class RegistrationTest : public ::testing::Test {
 protected:
  // Both variables are set from dir_, which works because dir_ is declared before them and is
  // therefore constructed first. Moving it below them would build the paths from an object that
  // does not exist yet.
  RegistrationTest()
      : user_("XDG_CONFIG_HOME", (dir_ / "config").c_str()),
        system_("ORVIK_COM_SYSTEM_REGISTRATION", system_path().c_str()) {}

  void SetUp() override { ASSERT_NE(ServerLibrary(), nullptr) << ::dlerror(); }

  std::filesystem::path user_path() const { return dir_ / "config/orvik/com-registration.conf"; }
  std::filesystem::path system_path() const { return dir_ / "etc/com-registration.conf"; }

  // A failed load is reported but does not stop the test; the caller then goes on with whatever
  // the file object holds.
  static RegistrationFile Load(const std::filesystem::path& path) {
    RegistrationFile file;
    EXPECT_TRUE(SUCCEEDED(RegistrationFile::Load(path, &file))) << path;
    return file;
  }
  static void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  // Reads the raw bytes, so a comparison also notices a changed line end or a missing last
  // newline.
  static std::string Text(const std::filesystem::path& path) {
    const std::vector<unsigned char> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
  }

  // Checks every entry the component writes, with the built library as its server.
  static void ExpectRegistered(const RegistrationFile& file) {
    // The component is expected to register its resolved path, so the build path is made canonical
    // before it is compared.
    const std::string module = std::filesystem::canonical(ORVIK_COM_SERVER_LIBRARY).string();
    struct Entry {
      std::string key, name, value;
    };
    const std::vector<Entry> entries = {
        {kRegistrar, "", "CompReg Class"},
        {kRegistrar + "\\InprocServer32", "", module},
        {kRegistrar + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {kRegistrar + "\\TypeLib", "", kLibId},
        {kRegistrar + "\\Version", "", "1.0"},
        {kClass, "", "USBSimpleComs Class"},
        {kClass + "\\InprocServer32", "", module},
        {kClass + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {kClass + "\\TypeLib", "", kLibId},
        {kClass + "\\Version", "", "1.0"},
        {kLibrary + "\\1.0", "", "PlenvoKelto42ComLib"},
        {kLibrary + "\\1.0\\409\\linux64", "", module},
        {kInterface, "", "IUSBSimpleComs"},
        {kInterface + "\\TypeLib", "", kLibId},
        {"Interface\\" + FormatGuid(usb::kIidIComponentRegistrar), "", "IComponentRegistrar"},
    };
    for (const Entry& entry : entries) {
      // An empty name asks for the key's default value, the one written as @= in the file.
      EXPECT_EQ(file.GetValue(entry.key, entry.name), entry.value)
          << entry.key << " " << entry.name;
    }
    // Only the presence of this key is checked, as it has no value to compare. The registrar class
    // must not have it, which is the one difference in shape between the two classes.
    EXPECT_TRUE(file.HasKey(kClass + "\\Programmable"));
    EXPECT_FALSE(file.HasKey(kRegistrar + "\\Programmable"));
  }
  // True as soon as one of the four main keys is left, so a half-done removal is noticed. The
  // IComponentRegistrar key is not among them; the key count in the first test covers it.
  static bool HoldsAnyEntry(const RegistrationFile& file) {
    return file.HasKey(kClass) || file.HasKey(kRegistrar) || file.HasKey(kLibrary) ||
           file.HasKey(kInterface);
  }

  TempDir dir_;
  ScopedEnv user_;
  ScopedEnv system_;
};

TEST_F(RegistrationTest, RegisterAndUnregisterLeaveOtherEntriesAlone) {
  // An entry of a foreign class, which has to survive both registering and unregistering
  // unchanged.
  const std::string other =
      "[CLSID\\{11111111-2222-3333-4444-555555555555}\\InprocServer32]\n"
      "@=/opt/other/libother.so\n";
  // A stale entry of our class, from an older installation, is replaced whole.
  Write(system_path(), other + "[" + kClass + "\\ProgID]\n@=Stale.1\n[" + kClass +
                           "\\InprocServer32]\n@=/old/libPlenvoKelto42Com.so\n");

  ASSERT_EQ(ServerExport<DllRegisterServerFunction>("DllRegisterServer")(), S_OK);
  RegistrationFile registered = Load(system_path());
  ExpectRegistered(registered);
  // The new registration writes no ProgID, so this key could only come from the stale entry. Its
  // absence shows that the old class key was removed with its subkeys and not merely overwritten
  // value by value.
  EXPECT_FALSE(registered.HasKey(kClass + "\\ProgID"));
  EXPECT_EQ(
      registered.GetValue("CLSID\\{11111111-2222-3333-4444-555555555555}\\InprocServer32", ""),
      "/opt/other/libother.so");
  // DllRegisterServer has no choice of file: it writes the system-wide one and must not create the
  // per-user one.
  EXPECT_FALSE(std::filesystem::exists(user_path()));

  ASSERT_EQ(ServerExport<DllUnregisterServerFunction>("DllUnregisterServer")(), S_OK);
  const RegistrationFile unregistered = Load(system_path());
  EXPECT_FALSE(HoldsAnyEntry(unregistered));
  // The single key left is the foreign InprocServer32 one, so no other key of the component
  // remains, not even one that HoldsAnyEntry does not ask for.
  EXPECT_EQ(unregistered.keys().size(), 1u);
  // Unregistering what is not there is no failure.
  EXPECT_EQ(ServerExport<DllUnregisterServerFunction>("DllUnregisterServer")(), S_OK);
}

TEST_F(RegistrationTest, InstallCommandLineChoosesTheFile) {
  const auto install = ServerExport<DllInstallFunction>("DllInstall");
  ASSERT_NE(install, nullptr);
  struct Case {
    const wchar_t* command_line;
    bool per_user;
  };
  // The word is matched whole and without regard to case: uSeR picks the per-user file, while
  // users and the version with a leading space do not. A null or empty command line means
  // system-wide.
  for (const Case& c :
       {Case{L"USER", true}, Case{L"user", true}, Case{L"uSeR", true}, Case{nullptr, false},
        Case{L"", false}, Case{L"users", false}, Case{L" user", false}}) {
    SCOPED_TRACE(c.command_line ? std::wstring(c.command_line) : L"(null)");
    const std::filesystem::path chosen = c.per_user ? user_path() : system_path();
    const std::filesystem::path other = c.per_user ? system_path() : user_path();
    ASSERT_EQ(install(true, c.command_line), S_OK);
    ExpectRegistered(Load(chosen));
    // Tells apart a right choice from writing both files, which the check of the chosen file alone
    // would let through.
    EXPECT_FALSE(std::filesystem::exists(other));
    ASSERT_EQ(install(false, c.command_line), S_OK);
    EXPECT_FALSE(HoldsAnyEntry(Load(chosen)));
    // Clears the file for the next case. Without this, a per-user file left by the case uSeR would
    // make the null case fail, since there the per-user file is the one that must not exist.
    std::filesystem::remove(chosen);
  }
}

TEST_F(RegistrationTest, FailedInstallRemovesWhatWasThere) {
  // An old entry of the class; the full registration cannot be written (the disk is "full" past
  // 600 bytes), so DllInstall takes the class's entries out instead of leaving the old ones.
  Write(user_path(), "[" + kClass + "]\n@=USBSimpleComs Class\n[" + kClass +
                         "\\InprocServer32]\n@=/old/libPlenvoKelto42Com.so\n");
  // Declared outside the block so the result outlives the size limit. The limit has to be lifted
  // before the checks, because it would also apply to other files the test program writes.
  HRESULT hr = S_OK;
  {
    // Large enough for what remains after the removal, too small for the full set of entries. The
    // first write therefore fails and the second one succeeds.
    ScopedFileSizeLimit limit(600);
    hr = ServerExport<DllInstallFunction>("DllInstall")(true, L"user");
  }
  // The caller still learns of the failed write, although the clean-up after it worked.
  EXPECT_EQ(hr, REGDB_E_WRITEREGDB);
  EXPECT_FALSE(HoldsAnyEntry(Load(user_path())));
}

TEST_F(RegistrationTest, UnreadableFileIsLeftAsItIs) {
  const std::string malformed = "this is not a registration file\n";
  Write(system_path(), malformed);
  // Both calls must read the existing entries before they change anything, so a file they cannot
  // parse stops them with a read error. Going on would replace the user's text with entries of the
  // component alone.
  EXPECT_EQ(ServerExport<DllRegisterServerFunction>("DllRegisterServer")(), REGDB_E_READREGDB);
  EXPECT_EQ(ServerExport<DllUnregisterServerFunction>("DllUnregisterServer")(), REGDB_E_READREGDB);
  EXPECT_EQ(Text(system_path()), malformed);
}

}  // namespace
}  // namespace orvik::testing
