#pragma once
// A scripted operator for tests: records everything the code under test shows or asks, in order,
// and answers from a script.
//
// Pauses advance a virtual clock at once (shared with anything else that reads it, such as the
// virtual scanner) and are recorded in the same event list as the messages, so a test can assert
// "message, then a 2000 ms pause". A question, target prompt or file dialog for which the script
// has no answer left is a test failure and is answered No / Cancel.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/operator/operator_interface.h"
#include "platform/clock/virtual_clock.h"

namespace orvik::testing {

struct UiEvent {
  enum class Kind {
    kMessage,       // id (0 for a fixed text) and text
    kQuestion,      // id (0 for a fixed text), text and the answer given
    kTargetPrompt,  // answer given
    kChooseFile,    // text: the chosen path, empty when cancelled
    kWaitBegin,
    kWaitRestore,
    kWaitEnd,
    kProgressOpen,  // id: the window's template id, text: its caption
    kProgressClose,
    kPause,  // ms and text (the step)
  };
  Kind kind;
  int id = 0;
  std::string text;
  bool answer = false;
  int64_t ms = 0;
};

class ScriptedOperator final : public operators::IOperatorInterface,
                               public operators::IPauseService {
 public:
  explicit ScriptedOperator(
      std::shared_ptr<clock::VirtualClock> clock = std::make_shared<clock::VirtualClock>());
  ~ScriptedOperator() override;  // fails the test when scripted answers were never asked for

  // Script: answers for the next questions / target prompts / file dialogs, in order.
  ScriptedOperator& Answer(bool yes);
  ScriptedOperator& AnswerTargetPrompt(bool ok);
  ScriptedOperator& AnswerFile(std::optional<std::filesystem::path> path);
  // Drops the answers not yet asked for: a fault sweep scripts the answers of a whole run, and a
  // fault may end the run before its questions.
  void DropUnusedAnswers();

  void ShowMessage(int string_id) override;
  void ShowText(std::string_view text) override;
  // Recorded as ShowMessage; the reason goes to FailureReasons().
  void ShowFailure(int string_id, std::string_view reason) override;
  bool AskYesNo(int string_id) override;
  bool AskYesNoText(std::string_view text) override;
  bool ShowTargetPrompt() override;
  std::optional<std::filesystem::path> ChooseFile(const operators::FileChoice& choice) override;
  operators::IPauseService& Pauses() override { return *this; }
  void Pause(int64_t ms, std::string_view step = {}) override;
  void Progress(std::string_view step, int64_t done, int64_t total) override;
  bool StopRequested() const override { return stop_requested_ && stop_requested_(); }

  // Called after every pause is recorded (a test presses a window's button mid-procedure).
  void OnPause(std::function<void(int64_t ms, std::string_view step)> hook) {
    on_pause_ = std::move(hook);
  }
  // Answers StopRequested (empty: never).
  void AnswerStopRequested(std::function<bool()> stop) { stop_requested_ = std::move(stop); }

  const std::vector<UiEvent>& events() const { return events_; }
  // Texts of the OK message boxes, in order.
  std::vector<std::string> Messages() const;
  // The reasons given with ShowFailure, in order.
  const std::vector<std::string>& FailureReasons() const { return failure_reasons_; }
  // The caption of every file dialog, in order.
  const std::vector<std::string>& FileCaptions() const { return file_captions_; }
  // Every pause in milliseconds, in order.
  std::vector<int64_t> PausesMs() const;
  // Every progress report, in order (kept apart from events(), which they would crowd).
  struct ProgressReport {
    std::string step;
    int64_t done;
    int64_t total;
  };
  const std::vector<ProgressReport>& progress_reports() const { return progress_; }
  bool WaitCursorShown() const { return wait_depth_ > 0; }
  clock::VirtualClock& Clock() { return *clock_; }
  std::shared_ptr<clock::VirtualClock> SharedClock() const { return clock_; }

 protected:
  void BeginWaitCursor() override;
  void RestoreWaitCursor() override;
  void EndWaitCursor() override;
  void OpenProgressWindow(const operators::ProgressWindowContent& content) override;
  void CloseProgressWindow() override;

 private:
  void Record(UiEvent::Kind kind, int id = 0, std::string text = {}, bool answer = false,
              int64_t ms = 0);
  bool NextAnswer(std::deque<bool>& answers, const char* what);

  std::shared_ptr<clock::VirtualClock> clock_;
  std::deque<bool> answers_;
  std::deque<bool> prompt_answers_;
  std::deque<std::optional<std::filesystem::path>> files_;
  std::vector<UiEvent> events_;
  std::vector<ProgressReport> progress_;
  int wait_depth_ = 0;
  bool progress_open_ = false;
  std::function<void(int64_t, std::string_view)> on_pause_;
  std::function<bool()> stop_requested_;
  std::vector<std::string> failure_reasons_;
  std::vector<std::string> file_captions_;
};

}  // namespace orvik::testing
