/*
 * Ties each start call on the operator interface to its matching end call through object lifetime,
 * so an early return still restores the cursor or closes the window.
 */
#include "core/operator/operator_interface.h"

namespace orvik::operators {

WaitCursor::WaitCursor(IOperatorInterface& ui) : ui_(ui) { ui_.BeginWaitCursor(); }

WaitCursor::~WaitCursor() { End(); }

void WaitCursor::Restore() {
  if (active_) ui_.RestoreWaitCursor();
}

void WaitCursor::End() {
  if (!active_) return;
  // Cleared first, so the destructor cannot end it twice.
  active_ = false;
  ui_.EndWaitCursor();
}

ProgressWindow::ProgressWindow(IOperatorInterface& ui, const ProgressWindowContent& content)
    : ui_(ui) {
  ui_.OpenProgressWindow(content);
}

ProgressWindow::~ProgressWindow() { Close(); }

void ProgressWindow::Close() {
  if (!open_) return;
  open_ = false;
  ui_.CloseProgressWindow();
}

}  // namespace orvik::operators
