#pragma once
// The build tree's path travels inside the programs of that tree as one record: this marker, then
// the path, then a NUL. Installing a program blanks the path (tools/forget_build_tree.cpp), so an
// installed program carries no build tree and never looks for one.

namespace orvik::paths {

inline constexpr char kBuildTreeRecordMarker[] = "orvik-build-tree-record:";

}  // namespace orvik::paths
