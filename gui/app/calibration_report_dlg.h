#pragma once
// CCalibrationReportDlg: the plot of a host calibration's tables, offered after the run. One
// tab per resolution shows black level and gain across the line, camera by camera, with the
// per-camera counts of pixels whose gain ended at 4095 or whose average clipped; "Save..."
// writes the same report files as orvik-cli calibrate --report into a chosen folder.

#include <QDialog>
#include <QWidget>

#include "core/calibration/calibration_report.h"

namespace orvik::gui::app {

// Paints one ReportPlot, scaled to the widget.
class CReportPlotView : public QWidget {
  Q_OBJECT

 public:
  explicit CReportPlotView(calibration::ReportPlot plot, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {900, 540}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  calibration::ReportPlot plot_;
};

class CCalibrationReportDlg : public QDialog {
  Q_OBJECT

 public:
  // `report` is copied.
  explicit CCalibrationReportDlg(calibration::CalibrationReport report, QWidget* parent = nullptr);

 private:
  void OnSave();

  calibration::CalibrationReport report_;
};

}  // namespace orvik::gui::app
