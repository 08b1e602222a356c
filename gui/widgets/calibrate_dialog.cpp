/*
 * Shows its form in a dialog that can't be resized, fixed at the size setupUi gave it.
 */
#include "gui/widgets/calibrate_dialog.h"

#include "ui_calibrate_dialog.h"

namespace orvik::ui {

CCalibrateDialog::CCalibrateDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CCalibrateDialog>()) {
  ui_->setupUi(this);
  setFixedSize(size());
}

CCalibrateDialog::~CCalibrateDialog() = default;

}  // namespace orvik::ui
