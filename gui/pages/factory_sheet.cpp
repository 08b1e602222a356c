/*
 * Builds the sheet in its constructor: each page is made from the same services and handed to the
 * tab control with its title and template number, then the tabs are set up and the sheet is laid
 * out. The manual stitch page reads the scanner while it is constructed, so the link is used
 * before the dialog shows.
 */
#include "gui/pages/factory_sheet.h"

#include "core/operator/string_table.h"
#include "gui/pages/manual_stitch_page.h"
#include "gui/pages/paper_staging_page.h"
#include "gui/pages/sheet_tabs.h"
#include "gui/widgets/qt_strings.h"
#include "ui_factory_sheet.h"

namespace orvik::gui::pages {

CFactorySheet::CFactorySheet(const adjustments::PageServices& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CFactorySheet>()) {
  ui_->setupUi(this);
  connect(ui_->ok_button, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->cancel_button, &QPushButton::clicked, this, &QDialog::reject);
  // Manual stitch (template 137), paper staging (145).
  ui_->tab_control->AddPage(gui::widgets::TableText(operators::ids::kTabManualStitch), 137,
                            std::make_unique<CNormStitchDlg>(services));
  ui_->tab_control->AddPage(gui::widgets::TableText(operators::ids::kTabPaperStaging), 145,
                            std::make_unique<CPaperControl>(services));
  ui_->tab_control->SetUp();
  LayOutSheet(*this, *ui_->tab_control, *ui_->ok_button, *ui_->cancel_button);
}

CFactorySheet::~CFactorySheet() = default;

// The reference points into the form and is valid only as long as the sheet.
CTabSheetClass& CFactorySheet::Tabs() const { return *ui_->tab_control; }

}  // namespace orvik::gui::pages
