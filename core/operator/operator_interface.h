#pragma once
// The operator interface: everything the core asks of a person, and nothing else.
//
// Scanner procedures run on the one user-interface thread and call these operations directly;
// each returns only when the person has answered (or at once where nothing is asked). Each
// program has its own: QtOperator (windows), TerminalOperator (orvik-cli), BackendOperator (SANE);
// tests script one (ScriptedOperator), and some tests and benchmarks make their own. None throws.

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/operator/pause_service.h"
#include "core/operator/translatable.h"

namespace orvik::operators {

// A modeless window shown while a long operation runs: a caption and a few lines of text, no
// buttons. `template_id` names the dialog template the window application builds it from.
struct ProgressWindowContent {
  int template_id;
  std::string_view caption;
  std::array<std::string_view, 3> lines;
};

// Shown while firmware is written to the scanner ("Fimware" is how the window spells it).
inline constexpr ProgressWindowContent kFirmwareDownloading{
    146,
    ORVIK_TRANSLATE_NOOP("FixedText", "Firmware downloading"),
    {ORVIK_TRANSLATE_NOOP("FixedText", "Fimware downloading"),
     ORVIK_TRANSLATE_NOOP("FixedText", "Do not power off"),
     ORVIK_TRANSLATE_NOOP("FixedText", "Do not open the scanner")}};

// What a file dialog offers: its default extension, the initial file name and the filter, each
// a pattern such as "*.cab". The read-only box is never shown. A dialog for a file to write
// (`to_write`) asks before it names a file that exists; `caption` is the dialog's title, in the
// language in use (empty: the toolkit's own).
struct FileChoice {
  std::string_view default_extension;
  std::string_view initial_name;
  std::string_view filter;
  bool to_write = false;
  std::string_view caption = {};
};

inline constexpr FileChoice kCabinetFileChoice{"*.cab", "*.cab", "*.cab"};

// The calibration target prompt's label; the prompt offers "OK" and "Cancel".
inline constexpr std::string_view kTargetPromptText =
    ORVIK_TRANSLATE_NOOP("TargetPrompt", "Insert Calibration target as shown");

class IOperatorInterface {
 public:
  virtual ~IOperatorInterface() = default;

  // A message box with an OK button. `string_id` selects the text from the string table of the
  // language in use (see string_table.h); ShowText shows a fixed text as it is.
  virtual void ShowMessage(int string_id) = 0;
  virtual void ShowText(std::string_view text) = 0;

  // A failure's message box (string `string_id`, "Failed") together with why it failed (a fixed
  // text, may be empty). The default shows the message alone; the dialog application adds the
  // reason under it with the warning icon.
  virtual void ShowFailure(int string_id, std::string_view reason) {
    (void)reason;
    ShowMessage(string_id);
  }

  // A message box with Yes and No buttons. Returns true for Yes, false for No or when no answer
  // can be had.
  virtual bool AskYesNo(int string_id) = 0;
  virtual bool AskYesNoText(std::string_view text) = 0;

  // The calibration target prompt (template 151). True when the person chose OK, false for
  // Cancel or when no answer can be had.
  virtual bool ShowTargetPrompt() = 0;

  // A file dialog (FileChoice). The full path of the chosen file, or nullopt when the person
  // cancelled.
  virtual std::optional<std::filesystem::path> ChooseFile(const FileChoice& choice) = 0;

  // The pause service procedures use between scanner commands.
  virtual IPauseService& Pauses() = 0;

 protected:
  friend class WaitCursor;
  friend class ProgressWindow;

  // Wait cursor: Begin shows it, Restore shows it again after a message box reset it, End puts
  // the normal cursor back. Used only through WaitCursor, which pairs them.
  virtual void BeginWaitCursor() = 0;
  virtual void RestoreWaitCursor() = 0;
  virtual void EndWaitCursor() = 0;

  // Progress window: at most one is open at a time. Used only through ProgressWindow.
  virtual void OpenProgressWindow(const ProgressWindowContent& content) = 0;
  virtual void CloseProgressWindow() = 0;
};

// The wait cursor for the life of the object (or until End).
class WaitCursor {
 public:
  explicit WaitCursor(IOperatorInterface& ui);
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

  // Shows the wait cursor again (after a message box); nothing once ended.
  void Restore();
  // Puts the normal cursor back now; later calls and the destructor do nothing.
  void End();

 private:
  IOperatorInterface& ui_;
  bool active_ = true;
};

// A progress window for the life of the object (or until Close).
class ProgressWindow {
 public:
  ProgressWindow(IOperatorInterface& ui, const ProgressWindowContent& content);
  ~ProgressWindow();
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  // Closes the window now (before a message box); later calls and the destructor do nothing.
  void Close();

 private:
  IOperatorInterface& ui_;
  bool open_ = true;
};

}  // namespace orvik::operators
