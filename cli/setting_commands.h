#pragma once
// The small setting commands, each one row of a table: a value given on the command line, an
// optional accepted range, the page that stores it and the line that shows what the scanner
// holds afterwards.
//
//   motor-speed N         "Set Motor Speed" of the "Manual Stitch" page (factory interface)
//   load-delay MS         "Set Load Delay" of the same page (factory interface)
//   paper stage|end N     the "Paper Staging" page (factory interface)
//   rewind slow|fast      the "Rewind speed" page
//   power-save MINUTES    the main window's "Apply" of the power-save time

#include <memory>
#include <string_view>
#include <vector>

#include "cli/device_command.h"

namespace orvik::cli {

// The commands of the table, in its order.
std::vector<std::unique_ptr<CliCommand>> SettingCommands();

}  // namespace orvik::cli
