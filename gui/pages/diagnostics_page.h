#pragma once
// CClickMeter: the "Diagnostics" page (template 141) of the "User Interface" sheet. "Run
// diagnostics" (1060) checks the scanner's settings block and offers autocorrection; "Auto
// Stitch" (1000) runs the scanner's automatic stitch routine. The list box (1061) is created
// hidden and never used. The work is SettingsDiagnostics' (core/diagnostics/diagnostics.h).

#include <QWidget>
#include <memory>

#include "core/adjustments/page_services.h"
#include "core/diagnostics/diagnostics.h"

namespace Ui {
class CClickMeter;
}

namespace orvik::gui::pages {

class CClickMeter : public QWidget {
  Q_OBJECT

 public:
  // `services.ui` and `services.link` must be set.
  explicit CClickMeter(const adjustments::PageServices& services, QWidget* parent = nullptr);
  ~CClickMeter() override;

  void RunDiagnostics();
  void AutoStitch();

 private:
  std::unique_ptr<Ui::CClickMeter> ui_;
  diagnostics::SettingsDiagnostics diagnostics_;
};

}  // namespace orvik::gui::pages
