// orvik-cli: the utility's operations from a terminal.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  orvik::cli::CliServices services;
  services.out_is_terminal = ::isatty(STDOUT_FILENO) == 1;
  return orvik::cli::RunCli(args, std::cin, std::cout, std::cerr, std::move(services));
}
