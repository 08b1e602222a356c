#pragma once
// A window's Stop for the running operation. The dialog application's pause service answers
// StopRequested from here, so a long operation (the calibration) stops at its next safe point,
// exactly as orvik-cli's does on Ctrl-C. One operation runs at a time, so one request serves.

namespace orvik::gui::widgets {

// The person pressed Stop.
void RequestStop();
// Whether Stop was pressed since the last ClearStopRequest.
bool StopWasRequested();
// Before and after each stoppable operation.
void ClearStopRequest();

}  // namespace orvik::gui::widgets
