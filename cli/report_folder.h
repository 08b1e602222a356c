#pragma once
// The folder a command's --report writes into, made before the scanner is touched, so that a wrong
// path is known at once rather than after minutes of scanning.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/cli_command.h"

namespace orvik::cli {

// Makes `folder` (with its parents, never through another user's link in a sticky folder) when
// it is given, and checks that the report files `names` can be put into it. kExitOk when they can
// or no folder is given; otherwise says why on standard error, naming `command`, and returns
// kExitFailure.
int PrepareReportFolder(CliContext& context, std::string_view command,
                        const std::optional<std::string>& folder,
                        std::span<const std::string> names);

}  // namespace orvik::cli
