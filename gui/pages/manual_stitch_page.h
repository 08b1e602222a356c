#pragma once
// CNormStitchDlg: the "Manual Stitch" page (template 137) of the "Factory Interface" sheet: ten
// stitch boxes (Right/Left 1014, 1005, 1006, 1007, 1008; Front/Back 1009 to 1013), the "1200dpi"
// check box (1072) that chooses which set they show, "Set Stitch" (1015), the hidden "UnStitch"
// (1016), the motor speed (box 1029, button 1030) and the load delay in milliseconds (box 1036,
// button 1035, kMinLoadDelay to kMaxLoadDelay). The work is ManualStitch's (manual_stitch.h).
// After every set the boxes show what the scanner holds, also after a write that failed (which
// is reported). Enter in a box presses that box's own button.

#include <QWidget>
#include <array>
#include <memory>

#include "core/adjustments/manual_stitch.h"
#include "core/adjustments/page_services.h"

class QLineEdit;

namespace Ui {
class CNormStitchDlg;
}

namespace orvik::gui::pages {

class CNormStitchDlg : public QWidget {
  Q_OBJECT

 public:
  // Reads block 7 now. `services.ui` and `services.link` must be set.
  explicit CNormStitchDlg(const adjustments::PageServices& services, QWidget* parent = nullptr);
  ~CNormStitchDlg() override;

 private:
  // Whether TakeValues holds the load delay to its range.
  enum class DelayRange { kAny, kChecked };
  // Reads every box into the page state; false when a box holds no integer (the operator was
  // told) or, with DelayRange::kChecked, the load delay is outside its range (told as well).
  bool TakeValues(DelayRange delay);
  adjustments::StitchResolution Resolution() const;
  void ShowValues();

  void On1200Dpi();
  void OnSetStitch();
  void OnSetMotorSpeed();
  void OnSetLoadDelay();
  // After a button's send: the boxes show the values the scanner holds; a failed write is read
  // back first and reported.
  void AfterSet(bool sent);
  // The boxes' accessible names: the set, camera and resolution of each stitch box.
  void NameBoxes();

  std::unique_ptr<Ui::CNormStitchDlg> ui_;
  operators::IOperatorInterface& operator_;
  link::ScannerLink* link_;
  adjustments::ManualStitch stitch_;
  std::array<QLineEdit*, adjustments::kStitchBoxCount> stitch_boxes_{};
  adjustments::StitchValues stitch_values_{};
  int32_t motor_speed_ = 0;
  int32_t load_delay_ = 0;
  bool dpi1200_ = false;
};

}  // namespace orvik::gui::pages
