#pragma once
// The component's record and replay as its surroundings ask for them: the record file named by
// usb_port::kEscapeRecordVariable, and the record the virtual scanner's profile
// (ORVIK_VIRTUAL_SCANNER) names with its key "replay".

#include <cstdint>

#include "platform/clock/clock.h"
#include "usb_component/escape_dispatcher.h"

namespace orvik::usb {

// Settings with `read_stall_limit_ms`, the recorder and the replay. A record that cannot be
// opened is said on standard error and not kept; a replay file that is not a record is said
// there too, and then every escape fails (the program must not take the model's answers for
// the record's).
EscapeSettings EnvironmentEscapeSettings(int64_t read_stall_limit_ms, const clock::Clock& clock);

}  // namespace orvik::usb
