#pragma once
// CCalibrationCheckDlg: the result of a calibration check (core/scan/calibration_check_run.h):
// the verdict in large letters, the figures it stands on, and the column profile's plot with the
// camera boundaries and the defective columns marked; "Save..." writes the same report files as
// orvik-cli check-calibration --report into a chosen folder, and says where they went. After a
// host calibration the window also opens that calibration's report.

#include <QDialog>
#include <functional>

#include "core/calibration/calibration_check.h"

class QDialogButtonBox;

namespace orvik::gui::app {

class CCalibrationCheckDlg : public QDialog {
  Q_OBJECT

 public:
  // `result` is copied.
  explicit CCalibrationCheckDlg(calibration::CheckResult result, QWidget* parent = nullptr);

  // The verdict label's object name ("Pass" or "Fail" in the language in use).
  static constexpr char kVerdictName[] = "verdict";
  // The object name of the button OfferReport adds.
  static constexpr char kReportButtonName[] = "report_button";

  // Adds "Calibration report...", which calls `show_report`.
  void OfferReport(std::function<void()> show_report);

 private:
  void OnSave();

  calibration::CheckResult result_;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace orvik::gui::app
