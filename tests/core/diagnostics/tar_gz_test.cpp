// The service report's archive: names that do not fit the tar header are refused, and what is
// made lists with the system's tar.

#include "core/diagnostics/tar_gz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace orvik::diagnostics {
namespace {

using testing::TempDir;

// The archive's names must fit the header's field; a name that does not is refused rather than
// cut or run into the next field.
TEST(TarGzTest, NamesThatDoNotFitAreRefused) {
  const std::vector<uint8_t> bytes = {1, 2, 3};
  EXPECT_FALSE(MakeTarGz({{std::string(100, 'a'), bytes}}, 0));
  EXPECT_FALSE(MakeTarGz({{"/etc/passwd", bytes}}, 0));
  EXPECT_FALSE(MakeTarGz({{"", bytes}}, 0));
  const auto archive = MakeTarGz({{std::string(99, 'a'), bytes}, {"b/c.txt", {}}}, 1700000000);
  ASSERT_TRUE(archive);
  ASSERT_GE(archive->size(), 2u);
  EXPECT_EQ((*archive)[0], 0x1F);  // gzip
  EXPECT_EQ((*archive)[1], 0x8B);

  TempDir dir;
  testing::WriteFileText(dir / "a.tar.gz", std::string(archive->begin(), archive->end()));
  const auto listed = testing::RunProgram("TZ=UTC tar -tvzf '" + (dir / "a.tar.gz").string() + "'");
  EXPECT_EQ(listed.status, 0);
  EXPECT_NE(listed.out.find(" 3 2023-11-14 "), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find(std::string(99, 'a') + "\n"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find(" b/c.txt\n"), std::string::npos) << listed.out;
}

}  // namespace
}  // namespace orvik::diagnostics
