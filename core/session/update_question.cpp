/*
 * Decides at start-up whether an update is pending, and asks about it once when the timer fires.
 */
#include "core/session/update_question.h"

namespace orvik::session {

bool StartupUpdateCheck(int32_t auto_update, const std::function<bool()>& check) {
  // The order matters: an empty `check` is tested before it could be called.
  return auto_update == 1 && check && check();
}

void UpdateTimerFired(bool& update_pending, operators::IOperatorInterface& ui,
                      const std::function<void()>& download_and_install) {
  if (update_pending && ui.AskYesNoText(kUpdateQuestionText) && download_and_install) {
    download_and_install();
  }
  update_pending = false;
}

}  // namespace orvik::session
