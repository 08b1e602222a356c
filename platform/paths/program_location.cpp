#include "platform/paths/program_location.h"

#include <system_error>

#ifndef ORVIK_BUILD_TREE_DIR
#error "the build sets ORVIK_BUILD_TREE_DIR to the build tree"
#endif

namespace orvik::paths {

std::optional<std::filesystem::path> ProgramPath() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || path.empty()) return std::nullopt;
  return path;
}

std::optional<std::filesystem::path> BuildTreeOfProgram() {
  const auto program = ProgramPath();
  if (!program) return std::nullopt;
  std::error_code error;
  const auto tree = std::filesystem::canonical(ORVIK_BUILD_TREE_DIR, error);
  if (error) return std::nullopt;
  // Inside the tree: the tree's path is a leading run of whole components of the program's.
  auto p = program->begin();
  for (auto t = tree.begin(); t != tree.end(); ++t, ++p) {
    if (p == program->end() || *p != *t) return std::nullopt;
  }
  return tree;
}

}  // namespace orvik::paths
