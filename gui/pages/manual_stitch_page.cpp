#include "gui/pages/manual_stitch_page.h"

#include <QCoreApplication>

#include "core/link/current_blocks.h"
#include "gui/pages/scanner_copy.h"
#include "gui/widgets/enter_key.h"
#include "gui/widgets/integer_box.h"
#include "ui_manual_stitch_page.h"

namespace orvik::gui::pages {

CNormStitchDlg::CNormStitchDlg(const adjustments::PageServices& services, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::CNormStitchDlg>()),
      operator_(*services.ui),
      link_(services.link),
      stitch_(services.link, *services.ui) {
  ui_->setupUi(this);
  stitch_boxes_ = {ui_->right_left_edit_0, ui_->right_left_edit_1, ui_->right_left_edit_2,
                   ui_->right_left_edit_3, ui_->right_left_edit_4, ui_->front_back_edit_0,
                   ui_->front_back_edit_1, ui_->front_back_edit_2, ui_->front_back_edit_3,
                   ui_->front_back_edit_4};
  stitch_.Open();
  stitch_values_ = stitch_.Stitch(adjustments::StitchResolution::k600Dpi);
  motor_speed_ = stitch_.MotorSpeed();
  load_delay_ = stitch_.LoadDelay();
  dpi1200_ = false;
  ShowValues();
  connect(ui_->dpi1200_check, &QCheckBox::clicked, this, &CNormStitchDlg::On1200Dpi);
  connect(ui_->set_stitch_button, &QPushButton::clicked, this, &CNormStitchDlg::OnSetStitch);
  connect(ui_->motor_speed_button, &QPushButton::clicked, this, &CNormStitchDlg::OnSetMotorSpeed);
  connect(ui_->load_delay_button, &QPushButton::clicked, this, &CNormStitchDlg::OnSetLoadDelay);
  // Enter in a box presses that box's own button.
  for (QLineEdit* box : stitch_boxes_) gui::widgets::EnterPresses(*box, *ui_->set_stitch_button);
  gui::widgets::EnterPresses(*ui_->motor_speed_edit, *ui_->motor_speed_button);
  gui::widgets::EnterPresses(*ui_->load_delay_edit, *ui_->load_delay_button);
}

void CNormStitchDlg::NameBoxes() {
  // A screen reader tells the ten stitch boxes apart by their set, camera and resolution.
  const int dpi = dpi1200_ ? 1200 : 600;
  const int cameras = static_cast<int>(adjustments::kStitchBoxCount / 2);
  for (int i = 0; i < static_cast<int>(adjustments::kStitchBoxCount); ++i) {
    const QString set =
        i < cameras ? ui_->right_left_group->title() : ui_->front_back_group->title();
    stitch_boxes_[static_cast<size_t>(i)]->setAccessibleName(
        QCoreApplication::translate("CNormStitchDlg", "%1, camera %2, %3 dpi")
            .arg(set)
            .arg(i % cameras + 1)
            .arg(dpi));
  }
  ui_->motor_speed_edit->setAccessibleName(ui_->motor_group->title());
  ui_->load_delay_edit->setAccessibleName(ui_->load_delay_group->title() + QStringLiteral(", ") +
                                          ui_->load_delay_unit->text());
}

CNormStitchDlg::~CNormStitchDlg() = default;

adjustments::StitchResolution CNormStitchDlg::Resolution() const {
  return dpi1200_ ? adjustments::StitchResolution::k1200Dpi
                  : adjustments::StitchResolution::k600Dpi;
}

// Stops at the first box that is not taken. Members before it already hold the new numbers while
// those after it keep the old ones: a failure in box 3 leaves values 0 to 2 updated and 4 to 9,
// motor speed, load delay and dpi1200_ unchanged.
bool CNormStitchDlg::TakeValues(DelayRange delay) {
  for (size_t i = 0; i < adjustments::kStitchBoxCount; ++i) {
    if (gui::widgets::TakeIntegerBox(*stitch_boxes_[i], {}, operator_, stitch_values_[i]) !=
        gui::widgets::IntegerBox::kTaken) {
      return false;
    }
  }
  if (gui::widgets::TakeIntegerBox(*ui_->motor_speed_edit, {}, operator_, motor_speed_) !=
      gui::widgets::IntegerBox::kTaken) {
    return false;
  }
  const gui::widgets::IntegerRange delay_range =
      delay == DelayRange::kChecked
          ? gui::widgets::IntegerRange{adjustments::kMinLoadDelay, adjustments::kMaxLoadDelay}
          : gui::widgets::IntegerRange{};
  if (gui::widgets::TakeIntegerBox(*ui_->load_delay_edit, delay_range, operator_, load_delay_) !=
      gui::widgets::IntegerBox::kTaken) {
    return false;
  }
  dpi1200_ = ui_->dpi1200_check->isChecked();
  return true;
}

void CNormStitchDlg::ShowValues() {
  for (size_t i = 0; i < adjustments::kStitchBoxCount; ++i) {
    gui::widgets::ShowIntegerBox(*stitch_boxes_[i], stitch_values_[i]);
  }
  gui::widgets::ShowIntegerBox(*ui_->motor_speed_edit, motor_speed_);
  gui::widgets::ShowIntegerBox(*ui_->load_delay_edit, load_delay_);
  ui_->dpi1200_check->setChecked(dpi1200_);
  NameBoxes();
}

void CNormStitchDlg::On1200Dpi() {
  // The boxes show the chosen set as the scanner holds it; numbers typed and not yet sent are
  // replaced. A box that holds no integer is simply overwritten.
  const bool dpi1200 = ui_->dpi1200_check->isChecked();
  // Takes the typed motor speed and load delay into the members, since ShowValues rewrites those
  // boxes too. The result is ignored because the switch goes ahead anyway, and dpi1200_ is set
  // separately below as an early return skips it.
  TakeValues(DelayRange::kAny);
  dpi1200_ = dpi1200;
  stitch_values_ = stitch_.Stitch(Resolution());
  ShowValues();
}

void CNormStitchDlg::OnSetStitch() {
  if (!TakeValues(DelayRange::kAny)) return;
  AfterSet(stitch_.SetStitch(stitch_values_, Resolution()).has_value());
}

void CNormStitchDlg::OnSetMotorSpeed() {
  if (!TakeValues(DelayRange::kAny)) return;
  AfterSet(stitch_.SetMotorSpeed(motor_speed_));
}

void CNormStitchDlg::OnSetLoadDelay() {
  if (!TakeValues(DelayRange::kChecked)) return;
  AfterSet(stitch_.SetLoadDelay(load_delay_));
}

void CNormStitchDlg::AfterSet(bool sent) {
  const bool failed = !sent && stitch_.WriteFailed();
  if (!sent && !failed) return;  // refused before sending: nothing changed on the scanner
  // Every box shows what the scanner now holds: a stitch value at or above its limit was not
  // taken, and its box goes back to the stored value; after a failed write the block is read
  // again, and a block that cannot be read shows no values at all.
  if (sent || ReadSettingsAgain(link_)) {
    stitch_values_ = stitch_.Stitch(Resolution());
    motor_speed_ = stitch_.MotorSpeed();
    load_delay_ = stitch_.LoadDelay();
    ShowValues();
  } else {
    for (QLineEdit* box : stitch_boxes_) box->clear();
    ui_->motor_speed_edit->clear();
    ui_->load_delay_edit->clear();
  }
  if (failed) stitch_.TellWriteFailure();
}

}  // namespace orvik::gui::pages
