/*
 * Fills the dialog from its generated form and then fixes the window at the resulting size.
 */
#include "gui/widgets/target_prompt.h"

#include "ui_target_prompt.h"

namespace orvik::gui::widgets {

CCalibrateDialog::CCalibrateDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CCalibrateDialog>()) {
  ui_->setupUi(this);
  setFixedSize(size());
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
CCalibrateDialog::~CCalibrateDialog() = default;

}  // namespace orvik::gui::widgets
