#pragma once
// The folder a command's --report writes into, made before the scanner is touched, so that a wrong
// path is known at once rather than after minutes of scanning.

#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_command.h"

namespace orvik::cli {

// Makes `folder` (with its parents) when it is given and checks that it can be written into.
// kExitOk when it can or none is given; otherwise says why on standard error, naming `command`,
// and returns kExitFailure.
int PrepareReportFolder(CliContext& context, std::string_view command,
                        const std::optional<std::string>& folder);

}  // namespace orvik::cli
