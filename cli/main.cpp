// orvik-cli: the utility's operations from a terminal.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return orvik::cli::RunCli(args, std::cin, std::cout, std::cerr);
}
