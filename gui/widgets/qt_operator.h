#pragma once
// QtOperator: the operator interface of the dialog application.
//
// Messages and questions are modal message boxes over the active window, titled with the
// program's name, their texts from the string table of the language in use (qt_strings.h). The
// wait cursor is the application's override cursor; while a message box is up the normal cursor
// shows, and the wait cursor returns when it closes. The progress window is a small modeless
// dialog (its template id in the property "templateId") owned by the window in front, so it
// stays above it; it opens whole on the screen, wide enough for its title, with a status line
// for the operation's progress.

#include <QPointer>
#include <QString>

#include "core/operator/operator_interface.h"

class QDialog;

namespace orvik::gui::widgets {

class QtOperator final : public operators::IOperatorInterface {
 public:
  // `pauses` must outlive the object.
  explicit QtOperator(operators::IPauseService& pauses);
  ~QtOperator() override;
  QtOperator(const QtOperator&) = delete;
  QtOperator& operator=(const QtOperator&) = delete;

  void ShowMessage(int string_id) override;
  void ShowText(std::string_view text) override;
  // "Failed" with the warning icon and its reason below.
  void ShowFailure(int string_id, std::string_view reason) override;
  bool AskYesNo(int string_id) override;
  bool AskYesNoText(std::string_view text) override;
  bool ShowTargetPrompt() override;
  std::optional<std::filesystem::path> ChooseFile(const operators::FileChoice& choice) override;
  operators::IPauseService& Pauses() override { return pauses_; }

  // The title of every message box.
  static QString Title();

 protected:
  void BeginWaitCursor() override;
  void RestoreWaitCursor() override;
  void EndWaitCursor() override;
  void OpenProgressWindow(const operators::ProgressWindowContent& content) override;
  void CloseProgressWindow() override;

 private:
  void Show(const QString& text);
  bool Ask(const QString& text);

  operators::IPauseService& pauses_;
  int wait_depth_ = 0;
  QPointer<QDialog> progress_;
};

}  // namespace orvik::gui::widgets
