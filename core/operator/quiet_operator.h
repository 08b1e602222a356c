#pragma once
// The operator of a program nobody watches: messages go nowhere, every question is answered No,
// no file is chosen, the target prompt gets the answer given at construction, and pauses take
// no time. A program or test that needs more (messages kept, pauses on a clock, a stop) derives
// and overrides just that.

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/operator/operator_interface.h"
#include "core/operator/pause_service.h"

namespace orvik::operators {

class QuietOperator : public IOperatorInterface, public IPauseService {
 public:
  explicit QuietOperator(bool target_prompt_answer = true)
      : target_prompt_answer_(target_prompt_answer) {}

  void ShowMessage(int) override {}
  void ShowText(std::string_view) override {}
  bool AskYesNo(int) override { return false; }
  bool AskYesNoText(std::string_view) override { return false; }
  bool ShowTargetPrompt() override { return target_prompt_answer_; }
  std::optional<std::filesystem::path> ChooseFile(const FileChoice&) override {
    return std::nullopt;
  }
  IPauseService& Pauses() override { return *this; }
  void Pause(int64_t, std::string_view) override {}

 protected:
  void BeginWaitCursor() override {}
  void RestoreWaitCursor() override {}
  void EndWaitCursor() override {}
  void OpenProgressWindow(const ProgressWindowContent&) override {}
  void CloseProgressWindow() override {}

 private:
  bool target_prompt_answer_;
};

}  // namespace orvik::operators
