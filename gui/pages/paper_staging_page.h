#pragma once
// CPaperControl: the "Paper Staging" page (template 145) of the "Factory Interface" sheet. The
// paper stage (box 1038, "Set paper stage" 1037) and the paper end (box 1039, "Set paper end"
// 1001) of the settings block. The work is PaperStaging's (paper_staging.h). After a set both
// boxes show what the scanner holds, also after a write that failed (which is reported). Enter
// in a box presses that box's own button.

#include <QWidget>
#include <memory>

#include "core/adjustments/page_services.h"
#include "core/adjustments/paper_staging.h"

namespace Ui {
class CPaperControl;
}

namespace orvik::gui::pages {

class CPaperControl : public QWidget {
  Q_OBJECT

 public:
  // Reads block 7 now. `services.ui` and `services.link` must be set.
  explicit CPaperControl(const adjustments::PageServices& services, QWidget* parent = nullptr);
  ~CPaperControl() override;

 private:
  void OnSetPaperStage();
  void OnSetPaperEnd();
  bool TakeValues();
  // After a send: both boxes show what the scanner holds; a failed write is read back first and
  // reported.
  void AfterSet(bool sent);
  void ShowStored();

  std::unique_ptr<Ui::CPaperControl> ui_;
  operators::IOperatorInterface& operator_;
  link::ScannerLink* link_;
  adjustments::PaperStaging paper_;
  int32_t paper_stage_ = 0;
  int32_t paper_end_ = 0;
};

}  // namespace orvik::gui::pages
