#pragma once
// The main window's automatic firmware-update question, without Qt.
//
// At the end of the start-up UpdatePending is cleared; when automatic updates are on (the value
// 1) the web check runs, and a newer published firmware sets UpdatePending and starts timer 1,
// a one-shot timer of kUpdateTimerMs. When the timer fires, a still-pending update is asked about
// with the fixed question kUpdateQuestionText; Yes downloads and installs it. Either way the
// question is not asked again until the next start. Apply, Exit, the right-button click and the
// calibration sequence clear UpdatePending, so any of them within the two seconds cancels it.
// With automatic updates off, the server is never contacted.

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/operator/operator_interface.h"

namespace orvik::session {

inline constexpr int kUpdateTimerMs = 2000;
inline constexpr std::string_view kUpdateQuestionText =
    ORVIK_TRANSLATE_NOOP("FixedText", "new firmware is available, autoinstall ?");

// Steps 5 and 6 of the start-up: the new UpdatePending (start timer 1 when true). `check` is
// the web check; it runs only when `auto_update` is 1.
bool StartupUpdateCheck(int32_t auto_update, const std::function<bool()>& check);

// Timer 1 has fired (and been stopped): asks when `update_pending` is set, runs
// `download_and_install` on Yes, and clears `update_pending`.
void UpdateTimerFired(bool& update_pending, operators::IOperatorInterface& ui,
                      const std::function<void()>& download_and_install);

}  // namespace orvik::session
