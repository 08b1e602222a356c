// Extracting one member of a cabinet: the shared third-party fixtures, cabinets made with gcab,
// and cabinets patched by hand where gcab cannot make the damage.

#include "core/firmware/cabinet_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <new>

#include "core/firmware/cabinet_names.h"
#include "platform/bytes/little_endian.h"
#include "platform/files/unique_fd.h"
#include "tests/core/firmware/cabinet_files.h"
#include "tests/support/temp_dir.h"

namespace {
// The largest single allocation the program has asked for since the last reset.
std::atomic<size_t> g_largest_allocation{0};
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Replaces the program's global allocator so that tests can prove a refused member was never given
// a large buffer. The size is recorded before malloc is tried, so a request that fails counts too.
void* operator new(size_t size) {
  size_t seen = g_largest_allocation.load(std::memory_order_relaxed);
  // A failed exchange loads the current maximum into `seen`, so the loop ends either when this
  // size is stored or when another thread has recorded one at least as large.
  while (size > seen && !g_largest_allocation.compare_exchange_weak(seen, size)) {
  }
  // malloc(0) may return null, which would be taken for exhaustion here; one byte gives a valid
  // pointer instead.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The reader asks with std::nothrow: that form must come from the same heap as the rest.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  size_t seen = g_largest_allocation.load(std::memory_order_relaxed);
  while (size > seen && !g_largest_allocation.compare_exchange_weak(seen, size)) {
  }
  // Failure is reported as null, not thrown, as the nothrow form requires.
  return std::malloc(size == 0 ? 1 : size);
}
// Each replaced form of delete must end in free, because each replaced form of new takes its
// memory from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace orvik::firmware {
namespace {

using testing::CabFixtures;
using testing::CabMember;
using testing::MakeCabinet;
using testing::PatternBytes;
using testing::TempDir;

// Gives 64 lowercase hex digits, the form the fixture table uses, so digests compare as plain
// strings.
std::string Sha256(std::span<const uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
  std::string hex;
  // Two hex digits and the terminating null that snprintf writes.
  char two[3];
  for (unsigned int i = 0; i < length; ++i) {
    std::snprintf(two, sizeof two, "%02x", digest[i]);
    hex += two;
  }
  return hex;
}

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Opening for output truncates, so a patched cabinet that is shorter than the one on disk leaves
// no old tail behind.
void WriteAll(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Offset of the first CFFILE entry (header word at 16).
size_t FirstFileEntry(std::span<const uint8_t> cab) { return bytes::LoadLe32(cab, 16); }

// One lookup and its expected result. `text` is what is searched for in the member names, so
// several rows can use the same cabinet. Rows that find nothing carry size 0 and a null digest.
struct FixtureCase {
  const char* file;
  const wchar_t* text;
  CabinetStatus status;
  size_t size;
  const char* sha256;  // of the member, when found
};

// What each fixture gives, as its README states.
const FixtureCase kFixtureCases[] = {
    {"normal_2files_1folder.cab", L".c", CabinetStatus::kFound, 77,
     "64df1b1e403b6636236bde07ead5039c8a74f91dd3c27d5d6249b46c9e62131d"},
    {"normal_2files_1folder.cab", L"welcome.c", CabinetStatus::kFound, 74,
     "5b4e00033bbbd82cbec442f906cff18790cb043783cf7ea1bd25067ec954a562"},
    {"reserve_HFD.cab", L"test1", CabinetStatus::kFound, 5,
     "13b896d551a100401b0d3982e0729efc2e8d7aeb09a36c0a51e48ec2bd15ea8b"},
    {"reserve_HFD.cab", L"test2", CabinetStatus::kFound, 5,
     "f2ca1bb6c7e907d06dafe4687e579fce76b37e4e93b7605022da52e6ccc26fd2"},
    {"normal_2files_2folders.cab", L"mszip1", CabinetStatus::kFound, 31,
     "74830f0b25143889f3e6f79798ac90bed21462b50faa33818fb75af01ed9dc67"},
    {"normal_2files_2folders.cab", L"mszip2", CabinetStatus::kFound, 36,
     "97a5f0999ca55a8aecaced20fd0c5c28df0d0035691264e3964dbe1a9123f891"},
    {"normal_2files_2folders.cab", L"lzx1", CabinetStatus::kFound, 23,
     "a9cf18335bc692ceaba67292da1864382869a7009e0e638d95020d9e84f2f70c"},
    {"normal_2files_2folders.cab", L"lzx2", CabinetStatus::kFound, 28,
     "c88392cfceb1cc9a2582e8f466a7748e92da2bddd3cc489baae39ad87f6e9626"},
    {"mszip_lzx_qtm.cab", L"mszip", CabinetStatus::kFound, 57,
     "6a2d9536b995c42a9b9daa2c2eaabf9a1e13e594669a420f8d3e66150af33cff"},
    {"mszip_lzx_qtm.cab", L"lzx", CabinetStatus::kFound, 187,
     "e978598104671296857e0543f4280f4d4e0506dd3cad5162e9f2a4f604fafc78"},
    {"mszip_lzx_qtm.cab", L"qtm", CabinetStatus::kFound, 59,
     "bdcfdaf09e54d61f950b165b201d4ad5f5acfdecff1fc5641e382aa382c74b45"},
    {"cve-2010-2801-qtm-flush.cab", L"zeroes", CabinetStatus::kFound, 524159,
     "0e005e3d2c88e64a5bf04c0a8cecc7ddeb2b820c28d70af04f0aa11d66be4045"},
    // 14,689,228 bytes: more than one block transfer can carry.
    {"large-files-cab.cab", L"large", CabinetStatus::kTooLarge, 0, nullptr},
    {"partial_nodata.cab", L"hello", CabinetStatus::kDamaged, 0, nullptr},
    {"partial_nodata.cab", L"welcome", CabinetStatus::kDamaged, 0, nullptr},
    {"partial_shortfile1.cab", L".c", CabinetStatus::kDamaged, 0, nullptr},
    {"bad_folderindex.cab", L"hello", CabinetStatus::kDamaged, 0, nullptr},
    {"cve-2015-4470-mszip-over-read.cab", L"limerick", CabinetStatus::kDamaged, 0, nullptr},
    {"bad_signature.cab", L".c", CabinetStatus::kNotCabinet, 0, nullptr},
    {"search_basic.cab", L".c", CabinetStatus::kNotCabinet, 0, nullptr},
    {"normal_2files_1folder.cab", L"missing", CabinetStatus::kNoMatch, 0, nullptr},
};

// Runs each row through both entry points: ExtractMember, which reports a detailed status, and
// ExtractCabinetMember, which reduces it to a bool.
TEST(CabinetFixtures, EachGivesWhatItsReadmeStates) {
  const auto folder = CabFixtures();
  if (!folder) GTEST_SKIP() << "no MS-CAB fixtures beside the repository";
  for (const FixtureCase& c : kFixtureCases) {
    SCOPED_TRACE(c.file);
    const CabinetExtraction result = ExtractMember(*folder / c.file, c.text);
    EXPECT_EQ(result.status, c.status) << CabinetStatusText(result.status);
    EXPECT_EQ(result.member.size(), c.size);
    // Whatever the reason for not finding a member, the result must be left unmatched, so callers
    // can test that flag alone.
    EXPECT_EQ(result.member.matched(), c.status == CabinetStatus::kFound);
    if (c.sha256) {
      EXPECT_EQ(Sha256(result.member.bytes()), c.sha256);
    }
    CabinetMember member;
    const bool ok = ExtractCabinetMember(*folder / c.file, c.text, member);
    // The bool says whether the cabinet could be searched, not whether the text was found: no
    // match is also true, and a caller must then ask matched(). Damaged, too large and not a
    // cabinet are all false.
    EXPECT_EQ(ok, c.status == CabinetStatus::kFound || c.status == CabinetStatus::kNoMatch);
  }
}

// The table above expects kTooLarge for this same member under the default limit. Here the limit
// is 1 << 24 = 16,777,216 bytes, above the member's 14,689,228, which shows that the size alone
// caused the refusal and that the data itself decodes.
TEST(CabinetFixtures, TheLargeLzxMemberDecodesWhenTheLimitAllowsIt) {
  const auto folder = CabFixtures();
  if (!folder) GTEST_SKIP() << "no MS-CAB fixtures beside the repository";
  const CabinetExtraction result =
      ExtractMember(*folder / "large-files-cab.cab", L"large", 1u << 24);
  ASSERT_EQ(result.status, CabinetStatus::kFound);
  EXPECT_EQ(result.member.size(), 14'689'228u);
  EXPECT_EQ(Sha256(result.member.bytes()),
            "30e0e3f37c7bdd389b5d1c73d08b2e2b422c50b5c32362e9995504e7c80cb1c1");
}

// The parameter chooses the packing, so each TEST_P below runs once with stored data and once with
// MSZIP and must give the same result for both.
class Cabinet : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // A skip raised in SetUp also keeps the test body from running.
    if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  }
  bool zip() const { return GetParam(); }
  // The counter gives each cabinet its own name, c1.cab, c2.cab and so on, so a test can make
  // several in one folder.
  std::filesystem::path Make(const std::vector<CabMember>& members) {
    const auto path = dir_ / ("c" + std::to_string(++made_) + ".cab");
    EXPECT_TRUE(MakeCabinet(path, members, zip()));
    return path;
  }
  TempDir dir_;
  int made_ = 0;
};

// The names are chosen to settle three rules. ".bin" must give c.bin and not d.bin, because
// cabinet order decides. ".sec" and ".SEC" must give different members, because case counts.
// "a.sec." is longer than the name it resembles and so matches nothing, while the empty text is
// contained in any name and gives the first member.
TEST_P(Cabinet, FindsTheFirstMemberWhoseWholeNameContainsTheText) {
  const auto a = PatternBytes(412, 1), b = PatternBytes(5000, 2), c = PatternBytes(3000, 3),
             d = PatternBytes(20, 4);
  const auto cab = Make({{"a.sec", a}, {"b.spi", b}, {"c.bin", c}, {"d.bin", d}, {"FW.SEC", d}});
  struct Case {
    const wchar_t* text;
    const std::vector<uint8_t>* expected;  // null: no match
  };
  const Case cases[] = {{L".sec", &a},      {L".spi", &b},        {L".bin", &c},
                        {L"d.bin", &d},     {L"FW.SEC", &d},      {L".SEC", &d},
                        {L".exe", nullptr}, {L"a.sec.", nullptr}, {L"", &a}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(k.text)));
    CabinetMember member;
    // True is expected even for the texts that match nothing; only matched() tells the two results
    // apart.
    ASSERT_TRUE(ExtractCabinetMember(cab, k.text, member));
    if (k.expected == nullptr) {
      EXPECT_FALSE(member.matched());
      EXPECT_EQ(member.size(), 0u);
    } else {
      ASSERT_TRUE(member.matched());
      EXPECT_EQ(std::vector<uint8_t>(member.bytes().begin(), member.bytes().end()), *k.expected);
    }
  }
}

// A size of zero is also what a failed search leaves, so matched() has to be the sign that the
// member exists.
TEST_P(Cabinet, AnEmptyMemberIsFoundWithSizeZero) {
  const auto cab = Make({{"x.sec", {}}, {"y.spi", Bytes("y")}});
  CabinetMember member;
  ASSERT_TRUE(ExtractCabinetMember(cab, L".sec", member));
  EXPECT_TRUE(member.matched());
  EXPECT_EQ(member.size(), 0u);
}

TEST_P(Cabinet, LaterMembersAreNeverDecompressed) {
  // The cabinet is cut one data block after those of a.sec and b.spi (a decoder may read its
  // input a little ahead): most of c.bin's data is gone, so only a reader that stops at b.spi
  // can succeed.
  const auto a = PatternBytes(40000, 1), b = PatternBytes(40000, 2), c = PatternBytes(200000, 3);
  const auto cab = Make({{"a.sec", a}, {"b.spi", b}, {"c.bin", c}});
  auto bytes = ReadAll(cab);
  // Data blocks from the folder's first (header word at 36): csum(4) cbData(2) cbUncomp(2) data.
  size_t at = bytes::LoadLe32(bytes, 36);
  uint32_t total = 0;
  int extra = 0;
  // The second condition lets the loop take one block more once both members are covered. With
  // blocks of 32768 bytes, a.sec and b.spi (80000 bytes) are covered after three, at 98304;
  // `extra` then admits a fourth, and the cut falls at 131072 of the 280000 bytes.
  while (total < a.size() + b.size() || extra++ < 1) {
    const uint16_t stored = bytes::LoadLe16(bytes, at + 4);
    // The total counts uncompressed bytes, to compare with the member sizes, while the step to the
    // next block uses the stored size, which is smaller when the data is packed.
    total += bytes::LoadLe16(bytes, at + 6);
    at += 8 + stored;
  }
  // Makes sure the cut removes something; otherwise the extraction below would prove nothing.
  ASSERT_LT(at, bytes.size());
  bytes.resize(at);
  WriteAll(cab, bytes);

  CabinetMember member;
  ASSERT_TRUE(ExtractCabinetMember(cab, L".spi", member));
  EXPECT_EQ(std::vector<uint8_t>(member.bytes().begin(), member.bytes().end()), b);
  // Confirms that the cut did reach c.bin's data, so the success above came from stopping early.
  EXPECT_EQ(ExtractMember(cab, L".bin").status, CabinetStatus::kDamaged);
}

// With the name removed, the descriptor is the only way left to the data, so a reader that
// reopened the file by path would fail.
TEST_P(Cabinet, ReadsAnOpenFileWithoutANameAndLeavesItsPositionAlone) {
  const auto a = PatternBytes(412, 1), b = PatternBytes(70000, 2), c = PatternBytes(3000, 3);
  const auto cab = Make({{"a.sec", a}, {"b.spi", b}, {"c.bin", c}});
  files::UniqueFd fd = files::OpenRegularFile(cab, O_RDONLY);
  ASSERT_TRUE(fd.valid());
  std::filesystem::remove(cab);
  // An odd starting position: a reader that relied on the descriptor's current offset would begin
  // in the middle of the header.
  ASSERT_EQ(::lseek(fd.get(), 17, SEEK_SET), 17);
  const CabinetSource source = CabinetSource::OpenFile(fd.get());
  // Last, first, then middle member, so no lookup can profit from where the one before it ended.
  for (const auto& [text, expected] :
       {std::pair{L".bin", &c}, std::pair{L".sec", &a}, std::pair{L".spi", &b}}) {
    CabinetMember member;
    ASSERT_TRUE(ExtractCabinetMember(source, text, member));
    EXPECT_EQ(std::vector<uint8_t>(member.bytes().begin(), member.bytes().end()), *expected);
  }
  // The offset belongs to whoever opened the file, and three extractions must not have moved it.
  EXPECT_EQ(::lseek(fd.get(), 0, SEEK_CUR), 17);
}

INSTANTIATE_TEST_SUITE_P(StoredAndMszip, Cabinet, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Mszip" : "Stored"; });

// These tests need a folder and gcab but no packing parameter; MakeCabinet's default, stored data,
// is used throughout.
class CabinetLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  }
  TempDir dir_;
};

TEST_F(CabinetLimits, AMemberUpToTheBlockLimitIsTakenAndOneByteMoreIsRefused) {
  const auto cab = dir_ / "big.cab";
  ASSERT_TRUE(MakeCabinet(cab, {{"a.spi", std::vector<uint8_t>(kMaxMemberSize, 0x5A)},
                                {"b.bin", std::vector<uint8_t>(kMaxMemberSize + 1, 0x5A)}}));
  const CabinetExtraction a = ExtractMember(cab, L".spi");
  ASSERT_EQ(a.status, CabinetStatus::kFound);
  EXPECT_EQ(a.member.size(), kMaxMemberSize);
  // The last byte shows that the member was filled to its end and not merely given the right size.
  EXPECT_EQ(a.member.bytes().back(), 0x5A);
  // Reset just before the call, since building the members above made allocations as large as the
  // members themselves.
  g_largest_allocation = 0;
  EXPECT_EQ(ExtractMember(cab, L".bin").status, CabinetStatus::kTooLarge);
  // The bound is 4 MiB: room for the reader's working buffers, but not for a buffer sized by a
  // huge declared length.
  EXPECT_LT(g_largest_allocation.load(), size_t{4} << 20);
}

TEST_F(CabinetLimits, ADeclaredSizeOfFourGibibytesIsRefusedWithoutALargeAllocation) {
  const auto cab = dir_ / "huge.cab";
  ASSERT_TRUE(MakeCabinet(cab, {{"fw.sec", PatternBytes(412)}}));
  auto bytes = ReadAll(cab);
  // The size is the first field of a file entry, so the entry's own offset is the place to patch.
  // The value is one byte short of 4 GiB, while the real data stays at 412 bytes.
  bytes::StoreLe32(bytes, FirstFileEntry(bytes), 0xFFFFFFFF);  // cbFile
  WriteAll(cab, bytes);
  g_largest_allocation = 0;
  CabinetMember member;
  EXPECT_FALSE(ExtractCabinetMember(cab, L".sec", member));
  EXPECT_FALSE(member.matched());
  EXPECT_LT(g_largest_allocation.load(), size_t{4} << 20);
}

// The statuses separate three situations: content with the wrong signature is not a cabinet, a
// file too short to hold a header is damaged, and a path that cannot be read as a regular file is
// unreadable.
TEST_F(CabinetLimits, FilesThatAreNoCabinetsFail) {
  const auto text = dir_ / "readme.cab";
  WriteAll(text, Bytes("This is a plain text file that only has a cabinet's name.\n"));
  WriteAll(dir_ / "empty.cab", {});
  std::filesystem::create_directory(dir_ / "folder.cab");
  struct Case {
    std::filesystem::path path;
    CabinetStatus status;
  };
  const Case cases[] = {{text, CabinetStatus::kNotCabinet},
                        {dir_ / "empty.cab", CabinetStatus::kDamaged},
                        {dir_ / "folder.cab", CabinetStatus::kUnreadable},
                        {dir_ / "absent.cab", CabinetStatus::kUnreadable}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    EXPECT_EQ(ExtractMember(c.path, L".sec").status, c.status);
    CabinetMember member;
    EXPECT_FALSE(ExtractCabinetMember(c.path, L".sec", member));
  }
}

TEST_F(CabinetLimits, NamesAreDecodedAsTheirFlagSays) {
  // gcab flags the non-ASCII name as UTF-8.
  const auto cab = dir_ / "names.cab";
  ASSERT_TRUE(MakeCabinet(cab, {{"caf\xC3\xA9.sec", Bytes("utf")}, {"Xb.spi", Bytes("1252")}}));
  auto bytes = ReadAll(cab);
  // Make the second name's first byte 0x80 and clear its UTF-8 flag: Windows-1252 says U+20AC.
  const size_t first = FirstFileEntry(bytes);
  // An entry is 16 fixed bytes, the name and a null. The first name takes 9 bytes, since its
  // accented letter needs two in UTF-8, so the second entry starts 16 + 9 + 1 = 26 bytes after the
  // first.
  const size_t second = first + 16 + std::string_view("caf\xC3\xA9.sec").size() + 1;
  // Checks the computed offset, and the next line the flag, before anything is patched; if gcab
  // laid the entries out differently, the test stops here instead of damaging other bytes.
  ASSERT_EQ(bytes[second + 16], 'X');
  ASSERT_EQ(bytes::LoadLe16(bytes, first + 14) & 0x80, 0x80);
  bytes[second + 16] = 0x80;
  // The attribute word lies at offset 14 of an entry, and its 0x80 bit marks a UTF-8 name. Other
  // bits are kept.
  bytes::StoreLe16(bytes, second + 14, bytes::LoadLe16(bytes, second + 14) & ~0x80);
  WriteAll(cab, bytes);

  CabinetMember member;
  ASSERT_TRUE(ExtractCabinetMember(cab, L"caf\u00E9.sec", member));
  // The contents differ in length, "utf" being 3 bytes and "1252" being 4, so the size tells which
  // member was found.
  EXPECT_EQ(member.size(), 3u);
  ASSERT_TRUE(ExtractCabinetMember(cab, L"\u20ACb.spi", member));
  EXPECT_EQ(member.size(), 4u);
}

TEST(CabinetNames, DecodeUtf8AndWindows1252) {
  EXPECT_EQ(DecodeMemberName("a\xC3\xA9", true), L"a\u00E9");
  // 0x80 and 0x9F are characters of Windows-1252 outside Latin-1, so a plain widening of the bytes
  // would fail here. 0x81 has no character assigned and must come through as U+0081.
  EXPECT_EQ(DecodeMemberName("a\xE9\x80\x9F\x81", false), L"a\u00E9\u20AC\u0178\u0081");
  // An invalid UTF-8 byte becomes the replacement character and the rest of the name survives, so
  // a search for ".sec" can still match it.
  EXPECT_EQ(DecodeMemberName("\xFF.sec", true), L"\uFFFD.sec");
}

}  // namespace
}  // namespace orvik::firmware
