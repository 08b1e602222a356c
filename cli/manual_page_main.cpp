// orvik-cli-manual-page: prints orvik-cli(1), for the build to install.
#include <iostream>

#include "cli/command_list.h"
#include "cli/manual_page.h"
#include "core/session/display_texts.h"

int main() {
  std::cout << orvik::cli::ManualPage(orvik::cli::AllCommands(),
                                      orvik::session::UtilityVersionNumber());
  std::cout.flush();
  return std::cout.good() ? 0 : 1;
}
