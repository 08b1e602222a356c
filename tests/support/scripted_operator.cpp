/*
 * Stands in for the operator in tests: code under test calls the interface methods, and each reply
 * comes from one of three first-in, first-out queues that the test fills beforehand. Yes/no
 * questions, target prompts and file dialogs have separate queues, so order matters only within a
 * kind. Messages, questions, pauses and window changes all pass through Record into one event
 * list, which Messages and PausesMs later filter. Progress reports, failure reasons and file
 * captions go to lists of their own.
 */
#include "tests/support/scripted_operator.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/operator/string_table.h"

namespace orvik::testing {

ScriptedOperator::ScriptedOperator(std::shared_ptr<clock::VirtualClock> clock)
    : clock_(std::move(clock)) {}

// Leftover answers mean the code asked less than the test expected; a test that accepts this calls
// DropUnusedAnswers first.
ScriptedOperator::~ScriptedOperator() {
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answers never asked for";
  EXPECT_TRUE(prompt_answers_.empty()) << "scripted target prompt answers never asked for";
  EXPECT_TRUE(files_.empty()) << "scripted file choices never asked for";
}

void ScriptedOperator::DropUnusedAnswers() {
  answers_.clear();
  prompt_answers_.clear();
  files_.clear();
}

ScriptedOperator& ScriptedOperator::Answer(bool yes) {
  answers_.push_back(yes);
  return *this;
}

ScriptedOperator& ScriptedOperator::AnswerTargetPrompt(bool ok) {
  prompt_answers_.push_back(ok);
  return *this;
}

ScriptedOperator& ScriptedOperator::AnswerFile(std::optional<std::filesystem::path> path) {
  files_.push_back(std::move(path));
  return *this;
}

void ScriptedOperator::ShowMessage(int string_id) {
  const auto text = operators::EnglishString(string_id);
  // A missing id fails the test without stopping it, and the event is still recorded, with empty
  // text.
  EXPECT_TRUE(text.has_value()) << "message " << string_id << " is not in the string table";
  Record(UiEvent::Kind::kMessage, string_id, std::string(text.value_or("")));
}

void ScriptedOperator::ShowText(std::string_view text) {
  Record(UiEvent::Kind::kMessage, 0, std::string(text));
}

// Takes from the queue the caller passes; when it is empty, the false returned lets the code under
// test carry on as if refused.
bool ScriptedOperator::NextAnswer(std::deque<bool>& answers, const char* what) {
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted " << what;
    return false;
  }
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

bool ScriptedOperator::AskYesNo(int string_id) {
  const auto text = operators::EnglishString(string_id);
  EXPECT_TRUE(text.has_value()) << "question " << string_id << " is not in the string table";
  const bool answer = NextAnswer(answers_, "question");
  Record(UiEvent::Kind::kQuestion, string_id, std::string(text.value_or("")), answer);
  return answer;
}

bool ScriptedOperator::AskYesNoText(std::string_view text) {
  const bool answer = NextAnswer(answers_, "question");
  Record(UiEvent::Kind::kQuestion, 0, std::string(text), answer);
  return answer;
}

bool ScriptedOperator::ShowTargetPrompt() {
  const bool answer = NextAnswer(prompt_answers_, "target prompt");
  Record(UiEvent::Kind::kTargetPrompt, 0, {}, answer);
  return answer;
}

std::optional<std::filesystem::path> ScriptedOperator::ChooseFile(
    const operators::FileChoice& choice) {
  file_captions_.emplace_back(choice.caption);
  std::optional<std::filesystem::path> path;
  if (files_.empty()) {
    ADD_FAILURE() << "unscripted file dialog";
  } else {
    // A scripted nullopt is a deliberate cancel: it returns the same as an empty queue but reports
    // no failure.
    path = std::move(files_.front());
    files_.pop_front();
  }
  Record(UiEvent::Kind::kChooseFile, 0, path ? path->string() : std::string());
  return path;
}

void ScriptedOperator::ShowFailure(int string_id, std::string_view reason) {
  // The reason is kept apart because the event recorded is an ordinary message, so Messages()
  // includes failures too.
  failure_reasons_.emplace_back(reason);
  ShowMessage(string_id);
}

void ScriptedOperator::Pause(int64_t ms, std::string_view step) {
  // A zero or negative pause leaves no trace: no event, no clock movement, no hook call.
  if (ms <= 0) return;
  clock_->SleepMs(ms);
  Record(UiEvent::Kind::kPause, 0, std::string(step), false, ms);
  // The hook runs last, so it sees the time after the pause, and events it causes follow the
  // pause: Pause(2000) begun at 500 calls it at 2500.
  if (on_pause_) on_pause_(ms, step);
}

void ScriptedOperator::Progress(std::string_view step, int64_t done, int64_t total) {
  progress_.push_back(ProgressReport{std::string(step), done, total});
}

void ScriptedOperator::BeginWaitCursor() {
  ++wait_depth_;
  Record(UiEvent::Kind::kWaitBegin);
}

// Leaves the depth unchanged, so the matching end is still required.
void ScriptedOperator::RestoreWaitCursor() { Record(UiEvent::Kind::kWaitRestore); }

void ScriptedOperator::EndWaitCursor() {
  EXPECT_GT(wait_depth_, 0) << "wait cursor ended without being shown";
  // Waits may nest: after two begins and one end the depth is 1 and the cursor still counts as
  // shown.
  --wait_depth_;
  Record(UiEvent::Kind::kWaitEnd);
}

void ScriptedOperator::OpenProgressWindow(const operators::ProgressWindowContent& content) {
  EXPECT_FALSE(progress_open_) << "a second progress window opened";
  progress_open_ = true;
  Record(UiEvent::Kind::kProgressOpen, content.template_id, std::string(content.caption));
}

void ScriptedOperator::CloseProgressWindow() {
  EXPECT_TRUE(progress_open_) << "progress window closed without being open";
  progress_open_ = false;
  Record(UiEvent::Kind::kProgressClose);
}

void ScriptedOperator::Record(UiEvent::Kind kind, int id, std::string text, bool answer,
                              int64_t ms) {
  events_.push_back(UiEvent{kind, id, std::move(text), answer, ms});
}

std::vector<std::string> ScriptedOperator::Messages() const {
  std::vector<std::string> texts;
  for (const auto& event : events_) {
    if (event.kind == UiEvent::Kind::kMessage) texts.push_back(event.text);
  }
  return texts;
}

std::vector<int64_t> ScriptedOperator::PausesMs() const {
  std::vector<int64_t> pauses;
  for (const auto& event : events_) {
    if (event.kind == UiEvent::Kind::kPause) pauses.push_back(event.ms);
  }
  return pauses;
}

}  // namespace orvik::testing
