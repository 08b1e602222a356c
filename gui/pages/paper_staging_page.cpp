#include "gui/pages/paper_staging_page.h"

#include <QCoreApplication>

#include "core/link/current_blocks.h"
#include "gui/pages/scanner_copy.h"
#include "gui/widgets/enter_key.h"
#include "gui/widgets/integer_box.h"
#include "ui_paper_staging_page.h"

namespace orvik::gui::pages {

CPaperControl::CPaperControl(const adjustments::PageServices& services, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::CPaperControl>()),
      operator_(*services.ui),
      link_(services.link),
      paper_(services.link, *services.ui) {
  ui_->setupUi(this);
  paper_.Open();
  ShowStored();
  connect(ui_->paper_stage_button, &QPushButton::clicked, this, &CPaperControl::OnSetPaperStage);
  connect(ui_->paper_end_button, &QPushButton::clicked, this, &CPaperControl::OnSetPaperEnd);
  gui::widgets::EnterPresses(*ui_->paper_stage_edit, *ui_->paper_stage_button);
  gui::widgets::EnterPresses(*ui_->paper_end_edit, *ui_->paper_end_button);
  // The page has no labels: a screen reader names each box after the value it holds.
  ui_->paper_stage_edit->setAccessibleName(
      QCoreApplication::translate("CPaperControl", "Paper stage"));
  ui_->paper_end_edit->setAccessibleName(QCoreApplication::translate("CPaperControl", "Paper end"));
}

CPaperControl::~CPaperControl() = default;

// Both buttons take both boxes, as the page always did; a box that holds no integer stops the
// press with nothing sent.
bool CPaperControl::TakeValues() {
  // The && stops at the first bad box, so one press gives at most one of these messages. When only
  // the second box fails, paper_stage_ already holds the newly typed number.
  return gui::widgets::TakeIntegerBox(*ui_->paper_stage_edit, {}, operator_, paper_stage_) ==
             gui::widgets::IntegerBox::kTaken &&
         gui::widgets::TakeIntegerBox(*ui_->paper_end_edit, {}, operator_, paper_end_) ==
             gui::widgets::IntegerBox::kTaken;
}

void CPaperControl::OnSetPaperStage() {
  if (TakeValues()) AfterSet(paper_.SetPaperStage(paper_stage_));
}

void CPaperControl::OnSetPaperEnd() {
  if (TakeValues()) AfterSet(paper_.SetPaperEnd(paper_end_));
}

void CPaperControl::AfterSet(bool sent) {
  const bool failed = !sent && paper_.WriteFailed();
  if (!sent && !failed) return;  // refused before sending
  // After a failed write the block is read again: the boxes show what the scanner holds, or
  // nothing when that cannot be read either.
  if (sent || ReadSettingsAgain(link_)) {
    ShowStored();
  } else {
    ui_->paper_stage_edit->clear();
    ui_->paper_end_edit->clear();
  }
  if (failed) paper_.TellWriteFailure();
}

void CPaperControl::ShowStored() {
  paper_stage_ = paper_.PaperStage();
  paper_end_ = paper_.PaperEnd();
  gui::widgets::ShowIntegerBox(*ui_->paper_stage_edit, paper_stage_);
  gui::widgets::ShowIntegerBox(*ui_->paper_end_edit, paper_end_);
}

}  // namespace orvik::gui::pages
