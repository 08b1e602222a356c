#include "platform/paths/program_location.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "platform/paths/build_tree_record.h"

#ifndef ORVIK_BUILD_TREE_DIR
#error "the build sets ORVIK_BUILD_TREE_DIR to the build tree"
#endif

// Read through a volatile name, so that the compiler keeps the record as stored in the file,
// where installing the program blanks the path after the marker.
extern const volatile char orvik_build_tree_record[];
const volatile char orvik_build_tree_record[] = "orvik-build-tree-record:" ORVIK_BUILD_TREE_DIR;

namespace orvik::paths {
namespace {

static_assert(sizeof orvik_build_tree_record > sizeof kBuildTreeRecordMarker,
              "the record begins with the marker");

// The path after the marker; empty in an installed program.
std::string RecordedBuildTree() {
  std::string tree;
  for (size_t i = sizeof kBuildTreeRecordMarker - 1;
       i < sizeof orvik_build_tree_record && orvik_build_tree_record[i] != '\0'; ++i) {
    tree.push_back(orvik_build_tree_record[i]);
  }
  return tree;
}

}  // namespace

std::optional<std::filesystem::path> ProgramPath() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || path.empty()) return std::nullopt;
  return path;
}

bool IsTrustedPath(const std::filesystem::path& path, uid_t caller) {
  if (!path.is_absolute()) return false;
  // Each component on its own (lstat), so that a link anywhere in the path is seen.
  std::filesystem::path walked = path.root_path();
  struct stat info {};
  if (::lstat(walked.c_str(), &info) != 0) return false;
  for (const auto& part : path.relative_path()) {
    if (part.empty()) continue;  // a trailing separator
    if (part == "." || part == "..") return false;
    walked /= part;
    if (::lstat(walked.c_str(), &info) != 0 || S_ISLNK(info.st_mode)) return false;
  }
  return (info.st_uid == caller || info.st_uid == 0) && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<std::filesystem::path> BuildTreeOfProgram() {
  const std::string recorded = RecordedBuildTree();
  if (recorded.empty()) return std::nullopt;  // an installed program
  const std::filesystem::path tree(recorded);
  const auto program = ProgramPath();
  if (!program) return std::nullopt;
  // Inside the tree: the tree's literal path is a leading run of whole components of the
  // program's (which the system gives with every link resolved).
  auto p = program->begin();
  for (auto t = tree.begin(); t != tree.end(); ++t, ++p) {
    if (t->empty()) break;  // a trailing separator
    if (p == program->end() || *p != *t) return std::nullopt;
  }
  if (!IsTrustedPath(tree, ::geteuid())) return std::nullopt;
  return tree;
}

}  // namespace orvik::paths
