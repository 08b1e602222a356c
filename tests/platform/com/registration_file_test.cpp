/*
 * Exercises RegistrationFile as an in-memory tree of keys and values, as text, and as a file on
 * disk. The tests pair the directions: what Parse accepts, Format must write back, and what Parse
 * could not read again, SetValue must refuse. The disk tests use a temporary folder each and look
 * at what is left there after success and failure. A failed Parse is expected to report the line
 * and to empty the target.
 */
#include "platform/com/registration_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace orvik::com {
namespace {

using orvik::testing::TempDir;

TEST(RegistrationFileTest, ReadsKeysAndValues) {
  RegistrationFile file;
  // Mixes line endings, comments, blank lines and stray spaces around keys, names and data, all of
  // which must disappear from the result.
  ASSERT_EQ(RegistrationFile::Parse("# comment\r\n"
                                    "; another\n"
                                    "\n"
                                    "[CLSID\\{A}]\n"
                                    "@=Some Class\n"
                                    "  [CLSID\\{A}\\InprocServer32]  \n"
                                    "@ = /opt/lib/a b.so \n"
                                    "\tThreadingModel=Apartment\r\n"
                                    "[clsid\\{a}\\Programmable]\n"
                                    "[CLSID\\{A}]\n"
                                    "@=Renamed=Class\n",
                                    &file),
            S_OK);
  EXPECT_EQ(file.keys().size(), 3u);  // a key that appears twice is one key
  // Lookup ignores case, the later of two values wins, and a line splits at its first equals sign,
  // so the data keeps the second one.
  EXPECT_EQ(file.GetValue("clsid\\{a}", ""), "Renamed=Class");
  EXPECT_EQ(file.GetValue("CLSID\\{A}\\InprocServer32", ""), "/opt/lib/a b.so");
  EXPECT_EQ(file.GetValue("CLSID\\{A}\\INPROCSERVER32", "threadingmodel"), "Apartment");
  EXPECT_TRUE(file.HasKey("CLSID\\{A}\\Programmable"));
  // CLSID has no line of its own and exists only as the parent of other keys. The next check shows
  // that a parent must match a whole path component, not just leading characters.
  EXPECT_TRUE(file.HasKey("CLSID"));
  EXPECT_FALSE(file.HasKey("CLSID\\{"));
  EXPECT_FALSE(file.GetValue("CLSID\\{A}\\Programmable", "").has_value());
}

TEST(RegistrationFileTest, MalformedTextIsRefusedWithItsLine) {
  using namespace std::literals;
  // The text is a string_view built with the sv suffix because one case holds a zero byte, at
  // which a plain C string would end.
  struct Case {
    std::string_view text;
    const char* reason;
  };
  for (const Case& c : {
           Case{"@=value before any key\n"sv, "line 1: value before the first key"},
           Case{"[A]\njust words\n"sv, "line 2: not a key or value"},
           Case{"[A]\n=no name\n"sv, "line 2: empty value name"},
           Case{"[A\n"sv, "line 1: bad key line"},
           Case{"[]\n"sv, "line 1: bad key line"},
           Case{"[A\\\\B]\n"sv, "line 1: bad key path"},
           Case{"[A\\]\n"sv, "line 1: bad key path"},
           Case{"[A]\nx=a\x01z\n"sv, "line 2: control character"},
           Case{"[A]\nx=a\0z\n"sv, "line 2: control character"},
       }) {
    RegistrationFile file;
    // Gives the target some content, so that the empty key list below proves that Parse cleared
    // it.
    ASSERT_EQ(file.CreateKey("Stale"), S_OK);
    std::string error;
    EXPECT_EQ(RegistrationFile::Parse(c.text, &file, &error), REGDB_E_READREGDB) << c.text;
    EXPECT_EQ(error, c.reason) << c.text;
    EXPECT_TRUE(file.keys().empty()) << "a failed read leaves nothing behind";
  }
  RegistrationFile file;
  // One byte over the limit. The text is a single comment line, so its size is the only reason to
  // refuse it.
  EXPECT_EQ(RegistrationFile::Parse(std::string(RegistrationFile::kMaxFileBytes + 1, '#'), &file),
            REGDB_E_READREGDB);
}

TEST(RegistrationFileTest, WritesWhatItReadsBack) {
  RegistrationFile file;
  ASSERT_EQ(file.SetValue("CLSID\\{A}", "", "Name"), S_OK);
  ASSERT_EQ(file.SetValue("CLSID\\{A}\\InprocServer32", "ThreadingModel", "Apartment"), S_OK);
  ASSERT_EQ(file.SetValue("CLSID\\{A}\\InprocServer32", "", "/x/y z.so"), S_OK);
  ASSERT_EQ(file.CreateKey("CLSID\\{A}\\Programmable"), S_OK);
  // Same key in another case: the data is replaced, while the key keeps its first spelling and its
  // place.
  ASSERT_EQ(file.SetValue("clsid\\{a}", "", "Renamed"), S_OK);
  // Keys and values come out in the order they were first set, which is why ThreadingModel stands
  // before the default value here.
  EXPECT_EQ(file.Format(),
            "# Component registration: keys and values by which components are found.\n"
            "[CLSID\\{A}]\n"
            "@=Renamed\n"
            "[CLSID\\{A}\\InprocServer32]\n"
            "ThreadingModel=Apartment\n"
            "@=/x/y z.so\n"
            "[CLSID\\{A}\\Programmable]\n");
  RegistrationFile again;
  ASSERT_EQ(RegistrationFile::Parse(file.Format(), &again), S_OK);
  EXPECT_EQ(again.Format(), file.Format());
}

TEST(RegistrationFileTest, RefusesWhatItCouldNotReadBack) {
  RegistrationFile file;
  // Written out, these would read back as something else: "@" as the default value, "a=b" split
  // after the a, "[x" as a key line, "#x" as a comment, and padded text without its spaces.
  for (auto [key, name, data] : {
           std::tuple{"", "", "x"},
           std::tuple{"A\\\\B", "", "x"},
           std::tuple{"A\nB", "", "x"},
           std::tuple{"A", "@", "x"},
           std::tuple{"A", "a=b", "x"},
           std::tuple{"A", "[x", "x"},
           std::tuple{"A", "#x", "x"},
           std::tuple{"A", " x", "x"},
           std::tuple{"A", "x", " padded"},
           std::tuple{"A", "x", "two\nlines"},
       }) {
    EXPECT_EQ(file.SetValue(key, name, data), E_INVALIDARG) << key << "|" << name << "|" << data;
  }
  EXPECT_TRUE(file.keys().empty());
}

TEST(RegistrationFileTest, RemovingAKeyTakesItsSubkeysOnly) {
  RegistrationFile file;
  // {AB} begins with the same characters as {A} up to the brace, so it catches a removal that
  // compares text instead of path components.
  for (const char* key : {"CLSID\\{A}", "CLSID\\{A}\\InprocServer32", "CLSID\\{AB}", "TypeLib"}) {
    ASSERT_EQ(file.CreateKey(key), S_OK);
  }
  EXPECT_TRUE(file.RemoveKey("clsid\\{a}"));
  EXPECT_FALSE(file.HasKey("CLSID\\{A}"));
  EXPECT_TRUE(file.HasKey("CLSID\\{AB}"));
  EXPECT_TRUE(file.HasKey("TypeLib"));
  EXPECT_FALSE(file.RemoveKey("CLSID\\{A}"));
}

TEST(RegistrationFileTest, LoadTellsMissingFromUnreadable) {
  TempDir dir;
  RegistrationFile file;
  // A missing file gives S_FALSE, which counts as success, so callers must compare with it to tell
  // it from a file that was read.
  EXPECT_EQ(RegistrationFile::Load(dir / "absent.conf", &file), S_FALSE);
  std::string error;
  EXPECT_EQ(RegistrationFile::Load(dir.path(), &file, &error), REGDB_E_READREGDB);
  EXPECT_FALSE(error.empty());
  // What is not a registration file is refused whole, without waiting or reading without end.
  ASSERT_EQ(::mkfifo((dir / "fifo.conf").c_str(), 0600), 0);
  // The key line adds 4 bytes to a comment of the full limit, so the file is 4 bytes too long.
  std::ofstream(dir / "large.conf") << "[A]\n" << std::string(RegistrationFile::kMaxFileBytes, '#');
  for (const std::filesystem::path& path :
       {dir / "fifo.conf", std::filesystem::path("/dev/zero"), dir / "large.conf"}) {
    // Emptied each time, or a message from the previous path would satisfy the check.
    error.clear();
    EXPECT_EQ(RegistrationFile::Load(path, &file, &error), REGDB_E_READREGDB) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
  std::ofstream(dir / "bad.conf") << "[A]\nnonsense\n";
  EXPECT_EQ(RegistrationFile::Load(dir / "bad.conf", &file, &error), REGDB_E_READREGDB);
  EXPECT_EQ(error, "line 2: not a key or value");
}

TEST(RegistrationFileTest, SaveCreatesTheFolderAndReplacesTheFileWhole) {
  TempDir dir;
  const auto path = dir / "a" / "b" / "registration.conf";
  RegistrationFile file;
  ASSERT_EQ(file.SetValue("K", "v", "1"), S_OK);
  ASSERT_EQ(file.Save(path), S_OK);
  // Saving a second time goes over an existing file, and the reload must show the new data.
  ASSERT_EQ(file.SetValue("K", "v", "2"), S_OK);
  ASSERT_EQ(file.Save(path), S_OK);
  RegistrationFile read;
  ASSERT_EQ(RegistrationFile::Load(path, &read), S_OK);
  EXPECT_EQ(read.GetValue("K", "v"), "2");
  // Nothing but the file is left in its folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type that st_mode also carries.
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  // A folder where the file should be: the write fails and leaves no temporary file.
  std::filesystem::create_directory(dir / "taken");
  EXPECT_EQ(file.Save(dir / "taken"), REGDB_E_WRITEREGDB);
  // The two entries are the folder "a" from the first part and "taken"; a leftover temporary file
  // would make three.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

}  // namespace
}  // namespace orvik::com
