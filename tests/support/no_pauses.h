#pragma once
// A pause service that returns at once: for tests of code that pauses, where the pauses are not
// what the test looks at.

#include <cstdint>
#include <string_view>

#include "core/operator/pause_service.h"

namespace orvik::testing {

class NoPauses final : public operators::IPauseService {
 public:
  void Pause(int64_t, std::string_view) override {}
};

}  // namespace orvik::testing
