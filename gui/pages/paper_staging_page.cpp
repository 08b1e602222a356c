#include "gui/pages/paper_staging_page.h"

#include "core/link/current_blocks.h"
#include "gui/widgets/integer_box.h"
#include "ui_paper_staging_page.h"

namespace orvik::gui::pages {

CPaperControl::CPaperControl(const adjustments::PageServices& services, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::CPaperControl>()),
      operator_(*services.ui),
      paper_(services.link, *services.ui) {
  ui_->setupUi(this);
  paper_.Open();
  ShowStored();
  connect(ui_->paper_stage_button, &QPushButton::clicked, this, &CPaperControl::OnSetPaperStage);
  connect(ui_->paper_end_button, &QPushButton::clicked, this, &CPaperControl::OnSetPaperEnd);
}

CPaperControl::~CPaperControl() = default;

// Both buttons take both boxes, as the page always did; a box that holds no integer stops the
// press with nothing sent.
bool CPaperControl::TakeValues() {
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
  if (sent) {
    ShowStored();
  } else {
    paper_.TellWriteFailure();
  }
}

void CPaperControl::ShowStored() {
  paper_stage_ = paper_.PaperStage();
  paper_end_ = paper_.PaperEnd();
  gui::widgets::ShowIntegerBox(*ui_->paper_stage_edit, paper_stage_);
  gui::widgets::ShowIntegerBox(*ui_->paper_end_edit, paper_end_);
}

}  // namespace orvik::gui::pages
