#pragma once
// The pause the command sets make between polls. Production code passes the program's pause
// service; tests pass a virtual clock that records each pause and returns at once.

#include <functional>

namespace orvik::commands {

// Pauses for `milliseconds`.
using Pause = std::function<void(int milliseconds)>;

}  // namespace orvik::commands
