/*
 * Checks how classes and type libraries are turned into registration keys, and how those keys are
 * edited on disk and looked up. The first tests work on a RegistrationFile in memory, writing an
 * entry, comparing the keys and removing it again beside unrelated keys that must survive. The
 * last one goes through the user and system files, whose paths come from the fixture, and covers a
 * broken file and an edit that fails.
 */
#include "platform/com/registration.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/com/com_fixture.h"
#include "tests/platform/com/echo_server.h"

namespace orvik::com::test {
namespace {

using RegistrationTest = ComFixture;

TEST_F(RegistrationTest, PathsFollowTheEnvironment) {
  EXPECT_EQ(UserRegistrationPath(), user_path());
  EXPECT_EQ(SystemRegistrationPath(), system_path());
  // A relative override is ignored in favour of the built-in system path.
  orvik::testing::ScopedEnv relative("ORVIK_COM_SYSTEM_REGISTRATION", "etc/x.conf");
  // The built-in path is checked only by its form, so the test does not depend on the folder it
  // lies in.
  EXPECT_TRUE(SystemRegistrationPath().is_absolute());
  EXPECT_EQ(SystemRegistrationPath().filename(), "com-registration.conf");
}

TEST_F(RegistrationTest, ClassEntryWritesTheRegistryShapedKeysAndRemovesThemAgain) {
  RegistrationFile file;
  // An unrelated class, there to show that writing and removing the echo class leaves its
  // neighbours alone.
  ASSERT_EQ(file.SetValue("CLSID\\{00000000-0000-0000-0000-000000000001}", "", "Other"), S_OK);
  ClassEntry entry{kClsidEcho, "EchoServer Class", "/opt/orvik/libecho.so"};
  entry.programmable = true;
  entry.type_library = kLibIdEcho;
  entry.version = "1.0";
  entry.prog_id = "Echo.Server.1";
  entry.version_independent_prog_id = "Echo.Server";
  ASSERT_EQ(WriteClassEntry(file, entry), S_OK);
  ASSERT_EQ(WriteClassEntry(file, entry), S_OK);  // writing again replaces, never duplicates
  // Each program id gets a tree of its own outside CLSID that leads back to the class, and the
  // version-independent one also names the current version through CurVer. Programmable is a key
  // without a value.
  EXPECT_EQ(file.Format(),
            "# Component registration: keys and values by which components are found.\n"
            "[CLSID\\{00000000-0000-0000-0000-000000000001}]\n"
            "@=Other\n"
            "[CLSID\\{4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F60}]\n"
            "@=EchoServer Class\n"
            "[CLSID\\{4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F60}\\InprocServer32]\n"
            "@=/opt/orvik/libecho.so\n"
            "ThreadingModel=Apartment\n"
            "[CLSID\\{4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F60}\\Programmable]\n"
            "[CLSID\\{4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F60}\\TypeLib]\n"
            "@={4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F63}\n"
            "[CLSID\\{4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F60}\\Version]\n"
            "@=1.0\n"
            "[CLSID\\{4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F60}\\ProgID]\n"
            "@=Echo.Server.1\n"
            "[Echo.Server.1]\n"
            "@=EchoServer Class\n"
            "[Echo.Server.1\\CLSID]\n"
            "@={4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F60}\n"
            "[CLSID\\{4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F60}\\VersionIndependentProgID]\n"
            "@=Echo.Server\n"
            "[Echo.Server]\n"
            "@=EchoServer Class\n"
            "[Echo.Server\\CLSID]\n"
            "@={4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F60}\n"
            "[Echo.Server\\CurVer]\n"
            "@=Echo.Server.1\n");
  // Only the class id is passed in, yet the Echo.Server.1 and Echo.Server trees must go too, which
  // leaves the single unrelated key.
  RemoveClassEntry(file, kClsidEcho);
  EXPECT_EQ(file.keys().size(), 1u);
  EXPECT_EQ(file.keys()[0].path, "CLSID\\{00000000-0000-0000-0000-000000000001}");
}

TEST_F(RegistrationTest, ClassEntryRefusesARelativeLibraryPath) {
  RegistrationFile file;
  EXPECT_EQ(WriteClassEntry(file, ClassEntry{kClsidEcho, "Echo", "libecho.so"}), E_INVALIDARG);
  // The path is good here and the name is not, since a line break cannot be stored. Neither
  // refusal may leave a partly written entry, as the empty key list shows.
  EXPECT_EQ(WriteClassEntry(file, ClassEntry{kClsidEcho, "Bad\nName", "/x.so"}), E_INVALIDARG);
  EXPECT_TRUE(file.keys().empty());
}

TEST_F(RegistrationTest, TypeLibraryEntryDescribesTheLibraryAndItsInterfaces) {
  RegistrationFile file;
  ASSERT_EQ(WriteTypeLibraryEntry(file, kEchoLibrary, "/opt/orvik/libecho.so"), S_OK);
  const std::string lib = "TypeLib\\{4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F63}";
  EXPECT_EQ(file.GetValue(lib + "\\1.0", ""), "EchoServerLib");
  // The language key is the library's 0x409 written in hexadecimal without a prefix, below the
  // version made from its major 1 and minor 0.
  EXPECT_EQ(file.GetValue(lib + "\\1.0\\409\\linux64", ""), "/opt/orvik/libecho.so");
  EXPECT_EQ(file.GetValue(lib + "\\1.0\\FLAGS", ""), "0");
  // The help folder is derived from the library path by dropping the file name.
  EXPECT_EQ(file.GetValue(lib + "\\1.0\\HELPDIR", ""), "/opt/orvik");
  const std::string iface = "Interface\\{4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F62}";
  EXPECT_EQ(file.GetValue(iface, ""), "IEcho");
  EXPECT_EQ(file.GetValue(iface + "\\TypeLib", ""), "{4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F63}");
  EXPECT_EQ(file.GetValue(iface + "\\TypeLib", "Version"), "1.0");

  // Another version of the library keeps the library's key alive.
  ASSERT_EQ(file.SetValue(lib + "\\2.0", "", "EchoServerLib"), S_OK);
  // Takes away version 1.0 and the interface, but must stop short of the library key while 2.0 is
  // still below it.
  RemoveTypeLibraryEntry(file, kEchoLibrary);
  EXPECT_FALSE(file.HasKey(lib + "\\1.0"));
  EXPECT_TRUE(file.HasKey(lib + "\\2.0"));
  EXPECT_FALSE(file.HasKey(iface));
  // With the other version gone, a second round of writing and removing has to leave no key at
  // all, the library's own included.
  file.RemoveKey(lib + "\\2.0");
  ASSERT_EQ(WriteTypeLibraryEntry(file, kEchoLibrary, "/opt/orvik/libecho.so"), S_OK);
  RemoveTypeLibraryEntry(file, kEchoLibrary);
  EXPECT_TRUE(file.keys().empty());

  EXPECT_EQ(WriteTypeLibraryEntry(file, kEchoLibrary, "libecho.so"), E_INVALIDARG);
}

TEST_F(RegistrationTest, EditCreatesTheFileAndLeavesABrokenOneAlone) {
  // No file exists for the user yet, so this registration has to create it.
  ASSERT_EQ(RegisterEcho(RegistrationScope::kUser, "/opt/a.so"), S_OK);
  std::filesystem::path found;
  EXPECT_EQ(FindInprocServer(kClsidEcho, &found), S_OK);
  EXPECT_EQ(found, "/opt/a.so");

  // The text is no key or value line, so the file cannot be parsed. An edit must then fail instead
  // of replacing it with a fresh one, which would lose whatever it held.
  std::filesystem::create_directories(system_path().parent_path());
  { std::ofstream(system_path()) << "broken\n"; }
  EXPECT_EQ(RegisterEcho(RegistrationScope::kSystem), REGDB_E_READREGDB);
  // The 7 bytes are "broken" and its line break, still as written.
  EXPECT_EQ(orvik::testing::ReadFileBytes(system_path()).size(), 7u);

  // An edit that fails writes nothing.
  EXPECT_EQ(EditRegistration(RegistrationScope::kUser,
                             [](RegistrationFile& file) {
                               // Removes every class from the copy being edited and then reports
                               // failure, so the lookup below succeeds only if that copy was not
                               // saved.
                               file.RemoveKey("CLSID");
                               return E_FAIL;
                             }),
            E_FAIL);
  // The system file is still broken at this point, and the user's entry is found all the same.
  EXPECT_EQ(FindInprocServer(kClsidEcho, &found), S_OK);
}

}  // namespace
}  // namespace orvik::com::test
