#pragma once
// CUsbCheck: the "Rewind speed" page (template 133) of the "User Interface" sheet. Two radio
// buttons, 1070 "Slow" and 1071 "Fast"; a click on either sends the calibration block with the
// rewind speed set, also when that button was already selected. The work is RewindSpeed's
// (rewind_speed.h). When nothing was written the selection goes back; a failed write is reported.

#include <QWidget>
#include <memory>

#include "core/adjustments/page_services.h"
#include "core/adjustments/rewind_speed.h"

namespace Ui {
class CUsbCheck;
}

namespace orvik::gui::pages {

class CUsbCheck : public QWidget {
  Q_OBJECT

 public:
  // Reads blocks 7 and 23 now. `services.ui` and `services.link` must be set.
  explicit CUsbCheck(const adjustments::PageServices& services, QWidget* parent = nullptr);
  ~CUsbCheck() override;

 private:
  void Choose(adjustments::Rewind speed);
  void ShowSelection();

  std::unique_ptr<Ui::CUsbCheck> ui_;
  operators::IOperatorInterface& operator_;
  link::ScannerLink* link_;
  adjustments::RewindSpeed rewind_;
};

}  // namespace orvik::gui::pages
