/*
 * Supplies the Pause that blocks its calling thread; zero or negative milliseconds return at once.
 */
#include "core/commands/pause.h"

#include <chrono>
#include <thread>

namespace orvik::commands {

Pause SleepingPause() {
  return [](int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  };
}

}  // namespace orvik::commands
