// Which build tree a program of the tree accepts: the literal path, owned by the caller or root,
// writable by nobody else.

#include "platform/paths/program_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "tests/support/temp_dir.h"

namespace orvik::paths {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(ProgramLocation, ProgramOfTheBuildTreeAcceptsItsSoundTree) {
  const auto tree = BuildTreeOfProgram();
  // Stops here when there is no tree, since the next line dereferences the optional.
  ASSERT_TRUE(tree.has_value());
  EXPECT_EQ(*tree, fs::path(ORVIK_TEST_BUILD_TREE));
}

// Another user than the one running the test, to own or to ask.
uid_t OtherUser() { return ::geteuid() == 0 ? 65534 : ::geteuid() + 1; }

TEST(ProgramLocation, TrustsOnlyTheLiteralPathNobodyElseCanChange) {
  TempDir temp;
  // Resolves links in the temporary folder's own path first. A link further up is a reason to
  // refuse, so without this the sound cases would fail wherever the temporary folder is reached
  // through one.
  const fs::path base = fs::canonical(temp.path());
  struct Case {
    const char* what;
    std::function<fs::path(const fs::path&)> make;  // makes the object, returns the path to ask
    bool trusted;
  };
  const auto folder = [](const fs::path& dir, fs::perms perms) {
    fs::create_directory(dir / "tree");
    // Set separately because the mode of a new folder is cut by the umask, which could remove the
    // very write bits a case is about.
    fs::permissions(dir / "tree", perms);
    return dir / "tree";
  };
  // 0775 adds the group's write bit and 0757 that of others, and either is enough to refuse. The
  // sticky bit in 01777 does not make up for them.
  const Case cases[] = {
      {"sound folder", [&](const fs::path& d) { return folder(d, fs::perms(0755)); }, true},
      {"sound file",
       [](const fs::path& d) {
         testing::WriteFileText(d / "com-registration.conf", "");
         fs::permissions(d / "com-registration.conf", fs::perms(0644));
         return d / "com-registration.conf";
       },
       true},
      {"trailing separator", [&](const fs::path& d) { return folder(d, fs::perms(0700)) / ""; },
       true},
      {"folder is a link",
       [&](const fs::path& d) {
         folder(d, fs::perms(0755));
         fs::create_directory_symlink(d / "tree", d / "link");
         return d / "link";
       },
       false},
      {"link further up",
       [&](const fs::path& d) {
         folder(d, fs::perms(0755));
         fs::create_directory_symlink(d, d / "up");
         // The link leads back to the same folder, so this path reaches a tree that is accepted
         // under its direct name. Only the way there differs.
         return d / "up" / "tree";
       },
       false},
      {"file is a link",
       [](const fs::path& d) {
         testing::WriteFileText(d / "real.conf", "");
         fs::permissions(d / "real.conf", fs::perms(0644));
         fs::create_symlink(d / "real.conf", d / "com-registration.conf");
         return d / "com-registration.conf";
       },
       false},
      {"group-writable", [&](const fs::path& d) { return folder(d, fs::perms(0775)); }, false},
      {"writable by others", [&](const fs::path& d) { return folder(d, fs::perms(0757)); }, false},
      {"sticky and writable by all", [&](const fs::path& d) { return folder(d, fs::perms(01777)); },
       false},
      {"dot-dot", [&](const fs::path& d) { return folder(d, fs::perms(0755)) / ".." / "tree"; },
       false},
      {"missing", [](const fs::path& d) { return d / "nothing"; }, false},
      {"relative", [](const fs::path&) { return fs::path("tree"); }, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a numbered folder, because several of them create the same name "tree".
    const fs::path dir = base / std::to_string(n++);
    fs::create_directory(dir);
    // A fixed mode for the parent as well, so that the caller's umask has no part in the result.
    fs::permissions(dir, fs::perms(0755));
    EXPECT_EQ(IsTrustedPath(c.make(dir), ::geteuid()), c.trusted);
  }
}

TEST(ProgramLocation, TrustsTheCallersOwnOrRootsButNoOtherOwner) {
  TempDir temp;
  // Resolved before "tree" is added, since canonical fails on a path that does not exist yet.
  const fs::path tree = fs::canonical(temp.path()) / "tree";
  fs::create_directory(tree);
  fs::permissions(tree, fs::perms(0755));
  // Owned by the one running the test: another caller must not take it (unless it is root's).
  EXPECT_EQ(IsTrustedPath(tree, OtherUser()), ::geteuid() == 0);
  // Only root can give a folder to another user, so the rest is skipped for others.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(tree.c_str(), OtherUser(), OtherUser()), 0);
    // Asking as root gives no exemption: a tree owned by user 65534 is refused for user 0, and the
    // next line shows it accepted for 65534 itself.
    EXPECT_FALSE(IsTrustedPath(tree, 0));
    EXPECT_TRUE(IsTrustedPath(tree, OtherUser()));
  }
}

}  // namespace
}  // namespace orvik::paths
