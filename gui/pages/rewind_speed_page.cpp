#include "gui/pages/rewind_speed_page.h"

#include "core/link/current_blocks.h"
#include "gui/pages/scanner_copy.h"
#include "ui_rewind_speed_page.h"

namespace orvik::gui::pages {

CUsbCheck::CUsbCheck(const adjustments::PageServices& services, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::CUsbCheck>()),
      operator_(*services.ui),
      link_(services.link),
      rewind_(services.link, *services.ui) {
  ui_->setupUi(this);
  rewind_.Open();
  ShowSelection();
  connect(ui_->slow_radio, &QRadioButton::clicked, this,
          [this] { Choose(adjustments::Rewind::kSlow); });
  connect(ui_->fast_radio, &QRadioButton::clicked, this,
          [this] { Choose(adjustments::Rewind::kFast); });
}

CUsbCheck::~CUsbCheck() = default;

void CUsbCheck::ShowSelection() {
  (rewind_.Fast() ? ui_->fast_radio : ui_->slow_radio)->setChecked(true);
}

void CUsbCheck::Choose(adjustments::Rewind speed) {
  const bool was_fast = rewind_.Fast();
  if (rewind_.SetSpeed(speed)) return;
  // Nothing may look chosen that was not written: the selection shows what the scanner holds
  // (read again after a failed write), or goes back when that cannot be read.
  if (rewind_.WriteFailed() && ReadCalibrationAgain(link_)) {
    ShowSelection();
  } else {
    (was_fast ? ui_->fast_radio : ui_->slow_radio)->setChecked(true);
  }
  rewind_.TellWriteFailure();
}

}  // namespace orvik::gui::pages
