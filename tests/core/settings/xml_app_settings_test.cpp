/*
 * Checks the XML settings store against the bytes it leaves on disk and the values it gives back.
 * Most tests seed or inspect settings.xml in a temporary folder, run a store on it and compare the
 * whole file text, often through a second store that reads the file afresh. With automatic saving,
 * each write reaches the disk before the call returns; without it, the change waits for Save or
 * the destructor. Failures arrive as exceptions, which CodeOf reduces to a code.
 */
#include "core/settings/xml_app_settings.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace orvik::settings {
namespace {

namespace fs = std::filesystem;
using orvik::testing::TempDir;

constexpr char kDeclaration[] = "<?xml version=\"1.0\"?>";

class XmlAppSettingsTest : public ::testing::Test {
 protected:
  fs::path File() const { return dir_ / "settings.xml"; }

  // Reads the disk rather than a store, so a change that was made but not yet saved does not show
  // up here.
  std::string FileText() const {
    const auto bytes = orvik::testing::ReadFileBytes(File());
    return {bytes.begin(), bytes.end()};
  }
  void SetFileText(const std::string& text) const { std::ofstream(File()) << text; }

  // The code of the CAppSettingsException `operation` throws; 0 when it throws none.
  template <typename Operation>
  static HResult CodeOf(Operation operation) {
    try {
      operation();
    } catch (const CAppSettingsException& e) {
      return e.code();
    }
    return 0;
  }

  TempDir dir_;
};

TEST_F(XmlAppSettingsTest, EveryKindOfValueIsSavedAtOnceAndReadsBack) {
  {
    CXMLAppSettings store(File());
    store.WriteInt(L"Auto_Update", L"day", -1);
    store.WriteString(L"Auto_Update", L"odd", L"12abc");
    const uint8_t bytes[] = {0x00, 0xFF, 0x3C};
    store.WriteBinary(L"Data", L"blob", bytes);
    store.WriteStringList(L"Data", L"list", {L"ab", L"xy"});
    // An empty section name is allowed: the values go under the reserved element
    // IAPPSettings_Empty, as the expected text below shows.
    store.WriteString(L"", L"plain", L" <&> \u00e9 ");
    EXPECT_FALSE(store.dirty());
  }
  // Binary is written as two letters a byte, A to P for 0 to 15, low half first: 0x3C becomes M
  // (12) then D (3). The list is encoded as 16-bit characters, lowest byte first, with a zero
  // after each string and one more at the end: 'a' is 0x0061, hence BGAA, and the seven units of
  // "ab" and "xy" make 28 letters.
  EXPECT_EQ(FileText(), std::string(kDeclaration) +
                            "<xml><Auto_Update><day>-1</day><odd>12abc</odd></Auto_Update>"
                            "<Data><blob>AAPPMD</blob><list>BGAACGAAAAAAIHAAJHAAAAAAAAAA</list>"
                            "</Data><IAPPSettings_Empty><plain> &lt;&amp;&gt; \xc3\xa9 </plain>"
                            "</IAPPSettings_Empty></xml>");

  CXMLAppSettings store(File());
  EXPECT_EQ(store.GetInt(L"Auto_Update", L"day"), -1);
  // Reading a number takes the leading digits and ignores the rest, so "12abc" is 12.
  EXPECT_EQ(store.GetInt(L"Auto_Update", L"odd"), 12);
  EXPECT_EQ(store.GetString(L"", L"plain"), L" <&> \u00e9 ");
  std::vector<uint8_t> bytes;
  EXPECT_EQ(store.GetBinary(L"Data", L"blob", bytes), 3u);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x00, 0xFF, 0x3C}));
  // The old entry proves that the call replaces the list instead of appending to it.
  StringList list = {L"stale"};
  store.GetStringList(L"Data", L"list", list);
  EXPECT_EQ(list, (StringList{L"ab", L"xy"}));

  store.ListSections(list);
  EXPECT_EQ(list, (StringList{L"Auto_Update", L"Data", L"IAPPSettings_Empty"}));
  store.ListKeys(L"Auto_Update", list, true);
  EXPECT_EQ(list, (StringList{L"day=-1", L"odd=12abc"}));
  store.ListKeys(L"Data", list, false);
  EXPECT_EQ(list, (StringList{L"blob", L"list"}));
  EXPECT_FALSE(store.dirty());  // reading never changes the document
}

TEST_F(XmlAppSettingsTest, MissingThingsThrowAndTheWrappersTakeTheDefault) {
  CXMLAppSettings missing_file(File());
  EXPECT_EQ(CodeOf([&] { missing_file.GetString(L"Auto_Update", L"day"); }),
            SystemErrorCode(kErrorFileNotFound));
  EXPECT_EQ(missing_file.GetStringOrDefault(L"Auto_Update", L"day", L"dflt"), L"dflt");
  EXPECT_EQ(missing_file.GetIntOrDefault(L"Auto_Update", L"day", -1), -1);
  EXPECT_FALSE(fs::exists(File()));

  SetFileText("<xml><S><k>5</k><empty/></S><T/></xml>");
  CXMLAppSettings store(File());
  EXPECT_EQ(CodeOf([&] { store.GetString(L"X", L"k"); }), SystemErrorCode(kErrorNotFound));
  EXPECT_EQ(CodeOf([&] { store.GetString(L"S", L"x"); }), SystemErrorCode(kErrorNotFound));
  EXPECT_EQ(CodeOf([&] {
              StringList l;
              store.ListKeys(L"X", l, false);
            }),
            SystemErrorCode(kErrorNotFound));
  EXPECT_EQ(store.GetIntOrDefault(L"S", L"k", 0), 5);
  EXPECT_EQ(store.GetIntOrDefault(L"S", L"x", 7), 7);
  EXPECT_EQ(store.GetString(L"S", L"empty"), L"");

  std::vector<uint8_t> bytes = {1};
  // A value that is present but empty is a success with no bytes; the absent key below is what
  // returns false.
  EXPECT_TRUE(store.TryGetBinary(L"S", L"empty", bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(store.TryGetBinary(L"S", L"x", bytes));
  StringList list = {L"stale"};
  // Even a failed call empties the list, so a caller cannot mistake old entries for the result.
  EXPECT_FALSE(store.TryGetStringList(L"T", L"x", list));
  EXPECT_TRUE(list.empty());

  // A file without a root element does not parse.
  SetFileText("");
  // An empty file is told apart from a missing one: the code is the general failure, not "file not
  // found".
  CXMLAppSettings no_root(File());
  EXPECT_EQ(CodeOf([&] {
              StringList l;
              no_root.ListSections(l);
            }),
            kEFail);
}

TEST_F(XmlAppSettingsTest, UnparseableFileReadsAsMissingAndAWriteReplacesIt) {
  SetFileText("<xml><S><k>5</k></S>");  // not closed
  // The constructor does not report the broken file; the exception comes from the read below.
  CXMLAppSettings store(File());
  try {
    store.GetString(L"S", L"k");
    FAIL() << "no exception";
  } catch (const CAppSettingsException& e) {
    EXPECT_EQ(e.code(), kEFail);
    EXPECT_FALSE(e.system_error());
    std::wstring message;
    EXPECT_TRUE(e.GetErrorMessage(message));
    EXPECT_NE(message.find(L"does not parse"), std::wstring::npos);
  }
  EXPECT_EQ(store.GetStringOrDefault(L"S", L"k", L"d"), L"d");
  // The write starts from an empty document, so k is lost and only n is in the file afterwards.
  store.WriteString(L"S", L"n", L"1");
  EXPECT_EQ(FileText(), std::string(kDeclaration) + "<xml><S><n>1</n></S></xml>");
}

TEST_F(XmlAppSettingsTest, DeletingValuesAndSections) {
  SetFileText("<xml><A><a>1</a><b>2</b></A><B><c>3</c></B></xml>");
  CXMLAppSettings store(File());
  // A null value deletes the key, and a null key on the next line deletes the section with all its
  // keys.
  store.WriteString(L"A", L"a", std::nullopt);
  store.WriteString(L"B", std::nullopt, std::nullopt);
  EXPECT_EQ(FileText(), std::string(kDeclaration) + "<xml><A><b>2</b></A></xml>");

  EXPECT_EQ(CodeOf([&] { store.WriteString(L"A", L"a", std::nullopt); }),
            SystemErrorCode(kErrorNotFound));
  EXPECT_EQ(CodeOf([&] { store.WriteString(L"B", std::nullopt, std::nullopt); }),
            SystemErrorCode(kErrorNotFound));
  EXPECT_EQ(CodeOf([&] { store.WriteString(L"C", L"a", std::nullopt); }),
            SystemErrorCode(kErrorNotFound));

  CXMLAppSettings no_file(dir_ / "none.xml");
  // Deleting from a store without a file must throw and must not leave a new file behind.
  EXPECT_EQ(CodeOf([&] { no_file.WriteString(L"A", std::nullopt, std::nullopt); }),
            SystemErrorCode(kErrorFileNotFound));
  EXPECT_FALSE(fs::exists(dir_ / "none.xml"));
}

TEST_F(XmlAppSettingsTest, WriteSectionReplacesTheWholeSection) {
  SetFileText("<xml><A><old>1</old></A><B><keep>2</keep></B></xml>");
  CXMLAppSettings store(File());
  // The key x occurs twice: the last value, 3, wins but keeps the first one's position. "flag" and
  // "y=" both give an empty value. In the file the rewritten section moves behind B.
  store.WriteSection(L"A", {L"x=1=2", L"flag", L"y=", L"x=3"});
  EXPECT_EQ(FileText(), std::string(kDeclaration) +
                            "<xml><B><keep>2</keep></B><A><x>3</x><flag></flag><y></y></A></xml>");

  // A missing section, or a bad name in the entries, changes nothing.
  const std::string before = FileText();
  EXPECT_EQ(CodeOf([&] { store.WriteSection(L"C", {L"k=v"}); }), SystemErrorCode(kErrorNotFound));
  // The first entry is valid and the second is not, so the names must be checked before the old
  // content is touched; the comparison below would catch a half-written section.
  EXPECT_EQ(CodeOf([&] { store.WriteSection(L"A", {L"k=v", L"bad key=v"}); }), kEInvalidArg);
  EXPECT_EQ(FileText(), before);
  StringList keys;
  store.ListKeys(L"A", keys, true);
  EXPECT_EQ(keys, (StringList{L"x=3", L"flag=", L"y="}));

  CXMLAppSettings no_file(dir_ / "none.xml");
  EXPECT_EQ(CodeOf([&] { no_file.WriteSection(L"A", {L"k=v"}); }),
            SystemErrorCode(kErrorFileNotFound));
  EXPECT_FALSE(fs::exists(dir_ / "none.xml"));
}

TEST_F(XmlAppSettingsTest, NamesThatAreNotElementNamesAreRefused) {
  CXMLAppSettings store(File());
  for (const wchar_t* key : {L"", L"1a", L"a b", L"a<b", L"-a"}) {
    EXPECT_EQ(CodeOf([&] { store.WriteString(L"S", key, L"v"); }), kEInvalidArg) << key;
    // The empty name is refused as a key but accepted as a section, hence the expected 0. That one
    // call stores "v" in the unnamed section, which the last check of this test reads back.
    EXPECT_EQ(CodeOf([&] { store.WriteString(key, L"k", L"v"); }),
              std::wstring_view(key).empty() ? 0 : kEInvalidArg)
        << key;
  }
  // The explicit length of 3 keeps the embedded zero in the name; without it the string would end
  // after "a" and be a valid name.
  EXPECT_EQ(CodeOf([&] { store.WriteString(L"S", std::wstring(L"a\0b", 3), L"v"); }), kEInvalidArg);
  store.WriteString(L"S", L"_x-1.\u00e9", L"v");
  CXMLAppSettings reread(File());  // the file still parses
  EXPECT_EQ(reread.GetString(L"S", L"_x-1.\u00e9"), L"v");
  EXPECT_EQ(reread.GetString(L"", L"k"), L"v");
}

TEST_F(XmlAppSettingsTest, WithoutAutoSaveTheDestructorSaves) {
  {
    CXMLAppSettings store(File());
    store.SetAutoSave(false);
    store.WriteInt(L"S", L"k", 1);
    EXPECT_TRUE(store.dirty());
    EXPECT_FALSE(fs::exists(File()));
  }
  EXPECT_EQ(FileText(), std::string(kDeclaration) + "<xml><S><k>1</k></S></xml>");

  // A destructor whose save fails drops the failure.
  {
    // The parent folder does not exist, so the save in the destructor must fail. An exception
    // escaping a destructor would end the program, and the folder must not be made either.
    CXMLAppSettings store(dir_ / "no-folder" / "settings.xml");
    store.SetAutoSave(false);
    store.WriteInt(L"S", L"k", 1);
  }
  EXPECT_FALSE(fs::exists(dir_ / "no-folder"));
}

TEST_F(XmlAppSettingsTest, InterruptedSaveKeepsTheOldContent) {
  SetFileText("<xml><S><k>old</k></S></xml>");
  const std::string before = FileText();
  CXMLAppSettings store(File());
  {
    // The limit holds only inside this block, so the Save further down can succeed. The new text
    // has 100 characters for the value alone and cannot fit in 16 bytes.
    orvik::testing::ScopedFileSizeLimit limit(16);  // the write stops part-way, as on a full disk
    try {
      store.WriteString(L"S", L"k", std::wstring(100, L'n'));
      FAIL() << "no exception";
    } catch (const CAppSettingsException& e) {
      EXPECT_TRUE(e.system_error());
      EXPECT_EQ(e.code(), SystemErrorCode(112));
    }
  }
  EXPECT_EQ(FileText(), before);
  // One entry, the settings file itself, may remain in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), {}), 1);  // no temporary left
  // A failed save must leave the store marked as changed, or the later save could be skipped and
  // the value lost.
  EXPECT_TRUE(store.dirty());
  store.Save();  // the change is still there to save
  CXMLAppSettings reread(File());
  EXPECT_EQ(reread.GetString(L"S", L"k"), std::wstring(100, L'n'));
}

TEST_F(XmlAppSettingsTest, UnreadableFileIsNeverReplaced) {
  fs::create_directory(File());  // a folder in the file's place
  CXMLAppSettings store(File());
  // Unlike a file that does not parse, one that cannot be read blocks the write, because its
  // content is unknown and must not be lost.
  EXPECT_NE(CodeOf([&] { store.WriteString(L"S", L"k", L"v"); }), 0);
  EXPECT_EQ(store.GetStringOrDefault(L"S", L"k", L"d"), L"d");
  EXPECT_TRUE(fs::is_directory(File()));
}

TEST_F(XmlAppSettingsTest, LaidOutFilesReadTheSame) {
  // Line breaks and indentation between elements are layout and are not listed as keys, but the
  // single blank inside w is its value and must survive. CDATA reads as plain text.
  SetFileText(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xml>\n  <S>\n    <k>7</k>\n"
      "    <w> </w>\n    <c><![CDATA[a<b]]></c>\n  </S>\n</xml>\n");
  CXMLAppSettings store(File());
  EXPECT_EQ(store.GetInt(L"S", L"k"), 7);
  EXPECT_EQ(store.GetString(L"S", L"w"), L" ");
  EXPECT_EQ(store.GetString(L"S", L"c"), L"a<b");
  StringList keys;
  store.ListKeys(L"S", keys, false);
  EXPECT_EQ(keys, (StringList{L"k", L"w", L"c"}));

  store.SetFormat(true);
  store.WriteInt(L"S", L"k", 8);
  CXMLAppSettings reread(File());
  EXPECT_EQ(reread.GetInt(L"S", L"k"), 8);
  // Formatted output puts each section on its own line, indented by one tab.
  EXPECT_NE(FileText().find("\n\t<S>"), std::string::npos);
}

TEST_F(XmlAppSettingsTest, HugeBinaryIsRefusedBeforeAnythingIsWritten) {
  CXMLAppSettings store(File());
  // Address space only, never touched: the size is all that is looked at.
  constexpr size_t kSize = 0x40000000;
  // PROT_NONE makes an access to the area fault, so the test also proves that the refusal rests on
  // the length alone. At two letters a byte, 0x40000000 bytes would need 0x80000000 letters, one
  // more than a signed 32-bit count can hold.
  void* area =
      ::mmap(nullptr, kSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(area, MAP_FAILED);
  const std::span<const uint8_t> huge(static_cast<const uint8_t*>(area), kSize);
  EXPECT_EQ(CodeOf([&] { store.WriteBinary(L"S", L"k", huge); }),
            SystemErrorCode(kErrorOutOfMemory));
  ::munmap(area, kSize);
  EXPECT_FALSE(fs::exists(File()));
}

}  // namespace
}  // namespace orvik::settings
