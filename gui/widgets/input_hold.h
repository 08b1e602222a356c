#pragma once
// While a pause of the dialog application runs, keyboard and mouse input is held back (taken
// and dropped), so nothing a person does can start a second action. A window opened inside
// such a pause could not be answered. Work that would open one, and that a timer or a signal
// starts while a pause runs, waits with WhenInputFree until every pause has ended.

#include <QObject>
#include <QWidget>
#include <functional>

namespace orvik::gui::widgets {

// Holds back input for its lifetime; holds may nest.
class InputHold final : public QObject {
 public:
  InputHold();
  ~InputHold() override;
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// `control` (and what it holds) takes input even while input is held: the Stop button of a
// running operation.
void LetInputThrough(QWidget& control);

// True while any InputHold exists.
bool InputHeld();

// Runs `action` now when no input is held; otherwise once the event loop runs again with no
// hold (after the pause and the procedure around it). Dropped when `context` is destroyed
// first.
void WhenInputFree(QObject* context, std::function<void()> action);

}  // namespace orvik::gui::widgets
