/*
 * Exercises ReplaceFileAtomically against real files, devices, FIFOs, sockets, links and folders,
 * and CheckReplaceable against the errors a save would give. The largest test walks a table: a
 * case prepares its target in a fresh TempDir, the save writes "data" there, and the case then
 * inspects what is left. Results are 0, an errno value or kNotRegularFile. Counting the folder's
 * entries afterwards shows whether a temporary file was left behind. Cases that need another
 * user's files run only as root, and tests that expect a mode for a new file set the umask first.
 */
#include "platform/files/atomic_replace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/files/unique_fd.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace orvik::files {
namespace {

namespace fs = std::filesystem;
using orvik::testing::ModeOf;
using orvik::testing::ReadFileBytes;
using orvik::testing::TempDir;

// Returns a view, not a copy, so the string must outlive it. Bytes("data") works as a call
// argument because the temporary string lives until the full expression ends; kept in a variable,
// the span would dangle.
std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string ReadText(const fs::path& path) {
  const auto bytes = ReadFileBytes(path);
  return {bytes.begin(), bytes.end()};
}

// Reads until end of file or an error, and treats both alike. On a non-blocking FIFO this gives ""
// whether no writer is left (read returns 0) or a writer is open but has sent nothing (EAGAIN).
std::string ReadFd(int fd) {
  std::string text;
  char buffer[256];
  ssize_t got = 0;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, got);
  return text;
}

// Counts direct children only. Hidden names count too, so a leftover temporary file would show;
// the `{}` is the end iterator.
size_t EntriesIn(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// Sets the umask for a scope. The umask belongs to the whole process, so it also shapes the files
// that the test itself creates in that scope.
class ScopedUmask {
 public:
  // umask() returns the mask it replaces, so one call both sets the new one and gives the value to
  // restore.
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }

 private:
  mode_t old_;
};

// What a save meets at its path, and what must hold afterwards.
struct Target {
  const char* what;
  std::function<fs::path(const TempDir&)> prepare;  // the path to write; empty: skip the case
  int error;                                        // what the save returns
  // Runs even when the save returned the wrong error, since that is checked with a non-fatal
  // EXPECT.
  std::function<void(const TempDir&, const fs::path&)> check;
};

TEST(AtomicReplace, EachKindOfTargetIsReplacedWrittenThroughOrRefused) {
  // With 027 a file asked for as 0666 comes out as 0640, the mode expected below wherever the save
  // makes a file of its own.
  const ScopedUmask mask(027);
  UniqueFd reader;  // the FIFO's reader, open before the save
  // Both descriptors are captured by reference and shared by a case's prepare and check, so they
  // must be declared before the table and stay open across the save.
  UniqueFd listener;
  const bool root = ::geteuid() == 0;
  const Target targets[] = {
      {"new file: mode from the umask", [](const TempDir& dir) { return dir / "new.bin"; }, 0,
       [](const TempDir& dir, const fs::path& path) {
         EXPECT_EQ(ReadText(path), "data");
         EXPECT_EQ(ModeOf(path) & 07777, 0640u);
         EXPECT_EQ(EntriesIn(dir.path()), 1u);  // no temporary file left behind
       }},
      {"regular file: replaced, keeping its mode",
       [](const TempDir& dir) {
         std::ofstream(dir / "old.bin") << "old content";
         // 0604 differs from what the umask would leave: 0666 gives 0640, and 0604 itself would be
         // cut to 0600. Only a mode set explicitly from the old file passes the check.
         fs::permissions(dir / "old.bin", fs::perms(0604));
         return dir / "old.bin";
       },
       0,
       [](const TempDir& dir, const fs::path& path) {
         EXPECT_EQ(ReadText(path), "data");
         EXPECT_EQ(ModeOf(path) & 07777, 0604u);
         EXPECT_EQ(EntriesIn(dir.path()), 1u);
       }},
      {"/dev/null: written through, still the device",
       [](const TempDir&) { return fs::path("/dev/null"); }, 0,
       [](const TempDir&, const fs::path& path) {
         // Replacing the path by rename would put a regular file where the device was, which a run
         // as root could really do.
         EXPECT_TRUE(S_ISCHR(ModeOf(path)));
         EXPECT_EQ(ModeOf(path) & 0777, 0666u);
       }},
      {"/dev/full: the device's error", [](const TempDir&) { return fs::path("/dev/full"); },
       ENOSPC, [](const TempDir&, const fs::path& path) { EXPECT_TRUE(S_ISCHR(ModeOf(path))); }},
      {"FIFO with a reader: refused, the reader gets nothing",
       [&reader](const TempDir& dir) {
         EXPECT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
         // O_NONBLOCK lets the read end open at once with no writer present. With a reader in
         // place a writer could open the FIFO, so the refusal cannot be explained by a missing
         // reader.
         reader.Reset(::open((dir / "fifo").c_str(), O_RDONLY | O_NONBLOCK));
         return dir / "fifo";
       },
       kNotRegularFile,
       [&reader](const TempDir&, const fs::path& path) {
         EXPECT_TRUE(S_ISFIFO(ModeOf(path)));
         EXPECT_EQ(ReadFd(reader.get()), "");
       }},
      {"own link to a FIFO: refused",
       [](const TempDir& dir) {
         // Nobody reads this FIFO, so a save that followed the link and opened it for writing in
         // blocking mode would hang instead of failing.
         EXPECT_EQ(::mkfifo((dir / "lonely").c_str(), 0600), 0);
         fs::create_symlink(dir / "lonely", dir / "fifo-link");
         return dir / "fifo-link";
       },
       kNotRegularFile,
       [](const TempDir&, const fs::path& path) { EXPECT_TRUE(S_ISLNK(ModeOf(path))); }},
      {"socket: refused, nothing sent to the listener",
       [&listener](const TempDir& dir) {
         // Non-blocking, so that the accept() in the check returns at once when nobody has
         // connected.
         listener.Reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0));
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // The address starts zeroed and one byte is held back, so the path stays NUL-terminated
         // even if strncpy fills the rest.
         std::strncpy(address.sun_path, (dir / "sock").c_str(), sizeof address.sun_path - 1);
         EXPECT_EQ(::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address),
                   0);
         EXPECT_EQ(::listen(listener.get(), 1), 0);
         return dir / "sock";
       },
       kNotRegularFile,
       [&listener](const TempDir&, const fs::path& path) {
         EXPECT_TRUE(S_ISSOCK(ModeOf(path)));
         // A failing accept() means no connection is queued: the save never connected to the
         // socket.
         EXPECT_LT(::accept(listener.get(), nullptr, nullptr), 0);
       }},
      {"another user's file in a sticky folder: refused",
       [root](const TempDir& dir) {
         // Only root can give a file away; the empty path makes the loop skip the case.
         if (!root) return fs::path();
         fs::create_directory(dir / "shared");
         fs::permissions(dir / "shared", fs::perms(01777));
         std::ofstream(dir / "shared" / "theirs.bin") << "theirs";
         // The sticky bit alone does not keep root from renaming over this entry, so the expected
         // EACCES is more than the ordinary sticky rule for renames.
         EXPECT_EQ(::chown((dir / "shared" / "theirs.bin").c_str(), 4242, 4242), 0);
         return dir / "shared" / "theirs.bin";
       },
       EACCES, [](const TempDir&, const fs::path& path) { EXPECT_EQ(ReadText(path), "theirs"); }},
      {"another user's file elsewhere: replaced by the caller's own, with the new file's mode",
       [root](const TempDir& dir) {
         if (!root) return fs::path();
         std::ofstream(dir / "theirs.bin") << "theirs";
         // Set to 0666 so that a carried-over mode would show: the check wants 0640, unlike the
         // caller's own file above, whose mode is kept.
         fs::permissions(dir / "theirs.bin", fs::perms(0666));
         EXPECT_EQ(::chown((dir / "theirs.bin").c_str(), 4242, 4242), 0);
         return dir / "theirs.bin";
       },
       0,
       [](const TempDir&, const fs::path& path) {
         struct stat info {};
         ASSERT_EQ(::stat(path.c_str(), &info), 0);
         EXPECT_EQ(info.st_uid, ::geteuid());
         EXPECT_EQ(info.st_mode & 07777, 0640u);
         EXPECT_EQ(ReadText(path), "data");
       }},
      {"folder: refused",
       [](const TempDir& dir) {
         fs::create_directory(dir / "folder");
         return dir / "folder";
       },
       EISDIR, [](const TempDir&, const fs::path& path) { EXPECT_TRUE(fs::is_empty(path)); }},
      {"own link to a file: the link is replaced, its file left alone",
       [](const TempDir& dir) {
         std::ofstream(dir / "linked.bin") << "kept";
         fs::create_symlink(dir / "linked.bin", dir / "link.bin");
         return dir / "link.bin";
       },
       0,
       [](const TempDir& dir, const fs::path& path) {
         // ModeOf reports on the link itself, as the S_ISLNK checks in other cases show, so a
         // regular file here means the link is gone.
         EXPECT_TRUE(S_ISREG(ModeOf(path)));
         EXPECT_EQ(ReadText(path), "data");
         EXPECT_EQ(ReadText(dir / "linked.bin"), "kept");
       }},
      {"link to /dev/null: written through",
       [](const TempDir& dir) {
         // A link to a device is followed, while the link to a regular file above is replaced; the
         // check makes sure this link survives.
         fs::create_symlink("/dev/null", dir / "null-link");
         return dir / "null-link";
       },
       0, [](const TempDir&, const fs::path& path) { EXPECT_TRUE(S_ISLNK(ModeOf(path))); }},
      {"another user's link in a sticky folder: refused",
       [root](const TempDir& dir) {
         if (!root) return fs::path();  // only root can give a link to another user
         std::ofstream(dir / "victim") << "root's";
         fs::create_directory(dir / "shared");
         fs::permissions(dir / "shared", fs::perms(01777));
         fs::create_symlink(dir / "victim", dir / "shared" / "planted");
         // lchown changes the link's owner; chown would follow it and give away the victim file
         // instead.
         EXPECT_EQ(::lchown((dir / "shared" / "planted").c_str(), 4242, 4242), 0);
         return dir / "shared" / "planted";
       },
       EACCES,
       [](const TempDir& dir, const fs::path& path) {
         EXPECT_TRUE(S_ISLNK(ModeOf(path)));
         EXPECT_EQ(ReadText(dir / "victim"), "root's");
         // The planted link is the one entry, so no temporary file was left beside it.
         EXPECT_EQ(EntriesIn(dir / "shared"), 1u);
       }},
      {"another user's link to a folder, on the way, in a sticky folder: refused",
       [root](const TempDir& dir) {
         if (!root) return fs::path();
         fs::create_directory(dir / "private");
         fs::create_directory(dir / "shared");
         fs::permissions(dir / "shared", fs::perms(01777));
         fs::create_directory_symlink(dir / "private", dir / "shared" / "planted");
         EXPECT_EQ(::lchown((dir / "shared" / "planted").c_str(), 4242, 4242), 0);
         // Here the link is a middle component and x.bin does not exist. The check must refuse it
         // with the same error as the save that follows.
         EXPECT_EQ(CheckReplaceable(dir / "shared" / "planted" / "x.bin"), EACCES);
         return dir / "shared" / "planted" / "x.bin";
       },
       EACCES,
       [](const TempDir& dir, const fs::path&) { EXPECT_TRUE(fs::is_empty(dir / "private")); }},
  };
  for (const Target& target : targets) {
    SCOPED_TRACE(target.what);
    // A new folder for each case, so the entry counts start from nothing and names cannot clash.
    TempDir dir;
    const fs::path path = target.prepare(dir);
    if (path.empty()) continue;
    EXPECT_EQ(ReplaceFileAtomically(path, Bytes("data")), target.error);
    target.check(dir, path);
  }
}

TEST(AtomicReplace, PrivateFilesAreMadeWithThePrivateMode) {
  const ScopedUmask mask(022);
  TempDir dir;
  // Without the third argument, umask 022 would leave the file readable by others (0666 gives
  // 0644).
  EXPECT_EQ(ReplaceFileAtomically(dir / "settings.xml", Bytes("x"), 0600), 0);
  EXPECT_EQ(ModeOf(dir / "settings.xml") & 07777, 0600u);
}

TEST(AtomicReplace, FailedWriteKeepsTheOldContent) {
  TempDir dir;
  const fs::path file = dir / "a.xml";
  std::ofstream(file) << "old";
  {
    orvik::testing::ScopedFileSizeLimit limit(4);  // the new content is cut after 4 bytes
    EXPECT_EQ(ReplaceFileAtomically(file, Bytes("much longer new content")), EFBIG);
  }
  EXPECT_EQ(ReadText(file), "old");
  // The partly written new file is gone as well; a.xml alone remains.
  EXPECT_EQ(EntriesIn(dir.path()), 1u);

  // A missing parent folder is reported, not created.
  EXPECT_EQ(ReplaceFileAtomically(dir / "missing" / "a.xml", Bytes("x")), ENOENT);
}

// Content made as the save goes (an image encoded from its lines): no file is named in the
// folder while it is written, so a program ended then leaves nothing; the writer's error keeps
// the old content.
TEST(AtomicReplace, ContentMadeWhileSavingHasNoNameUntilItIsInPlace) {
  TempDir dir;
  std::ofstream(dir / "page.png") << "old";
  ::chmod((dir / "page.png").c_str(), 0600);
  size_t entries_while_writing = 0;
  const ContentWriter write = [&](int fd) {
    // Counted from inside the writer, while the content is being made: the 1 expected below is
    // page.png, so the file behind `fd` has no entry yet.
    entries_while_writing = EntriesIn(dir.path());
    return WriteAll(fd, Bytes("new")) ? 0 : errno;
  };
  EXPECT_EQ(ReplaceFileAtomically(dir / "page.png", write), 0);
  EXPECT_EQ(entries_while_writing, 1u);
  EXPECT_EQ(ReadText(dir / "page.png"), "new");
  EXPECT_EQ(ModeOf(dir / "page.png") & 07777, 0600u);
  // The target does not exist this time, so the count also shows that its name appears only after
  // the writer has finished.
  EXPECT_EQ(ReplaceFileAtomically(dir / "fresh.png", write), 0);
  EXPECT_EQ(entries_while_writing, 1u);  // page.png alone

  // Writes successfully and then reports an error, as a cancelled encoder would. The save must
  // hand back that value and drop what was written.
  const ContentWriter stopped = [](int fd) {
    return WriteAll(fd, Bytes("half")) ? ECANCELED : errno;
  };
  EXPECT_EQ(ReplaceFileAtomically(dir / "page.png", stopped), ECANCELED);
  EXPECT_EQ(ReadText(dir / "page.png"), "new");
  // page.png and fresh.png; the stopped save added nothing.
  EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

// What a save would meet, found before its content is made, and without a trace.
TEST(AtomicReplace, CheckFindsWhatTheSaveWouldMeet) {
  TempDir dir;
  std::ofstream(dir / "old.bin") << "old";
  fs::create_directory(dir / "folder");
  fs::create_directory(dir / "locked");
  fs::permissions(dir / "locked", fs::perms(0555));
  const bool root = ::geteuid() == 0;  // root writes into a read-only folder
  struct Case {
    fs::path path;
    int error;
  };
  const Case cases[] = {
      {dir / "new.bin", 0},
      {dir / "old.bin", 0},
      {"/dev/null", 0},
      {dir / "missing" / "new.bin", ENOENT},
      {dir / "old.bin" / "new.bin", ENOTDIR},
      {dir / "folder", EISDIR},
      {dir / "locked" / "new.bin", root ? 0 : EACCES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    EXPECT_EQ(CheckReplaceable(c.path), c.error);
  }
  // old.bin, folder and locked: the check created neither new.bin nor a temporary file.
  EXPECT_EQ(EntriesIn(dir.path()), 3u);
  EXPECT_TRUE(fs::is_empty(dir / "folder"));
  EXPECT_TRUE(fs::is_empty(dir / "locked"));
  EXPECT_EQ(ReadText(dir / "old.bin"), "old");
}

}  // namespace
}  // namespace orvik::files
