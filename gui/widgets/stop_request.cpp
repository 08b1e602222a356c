#include "gui/widgets/stop_request.h"

namespace orvik::gui::widgets {
namespace {

bool stop_requested = false;

}  // namespace

void RequestStop() { stop_requested = true; }
bool StopWasRequested() { return stop_requested; }
void ClearStopRequest() { stop_requested = false; }

}  // namespace orvik::gui::widgets
