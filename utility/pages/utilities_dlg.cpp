/*
 * Builds the utilities dialog: wires its two buttons and fills the tab control with one working
 * page and two pending ones.
 */
#include "utility/pages/utilities_dlg.h"

#include "ui_utilities_dlg.h"
#include "utility/pages/pending_page.h"
#include "utility/pages/tab_sheet_class.h"
#include "utility/pages/update_file_dlg.h"
#include "utility/ui/qt_strings.h"
#include "utility/ui/string_table.h"

namespace orvik::pages {

CUtilitiesDlg::CUtilitiesDlg(QWidget* parent, ui::IOperatorInterface* operator_ui)
    : QDialog(parent), ui_(std::make_unique<Ui::CUtilitiesDlg>()) {
  // Must come first: it creates the buttons and the tab control used below.
  ui_->setupUi(this);
  connect(ui_->ok_button, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->cancel_button, &QPushButton::clicked, this, &QDialog::reject);
  // Firmware installation (template 134), diagnostics (141), rewind speed (133).
  ui_->tab_control->AddPage(ui::TableText(ui::ids::kTabFirmwareInstallation), 134,
                            std::make_unique<CUpdateFileDlg>(operator_ui));
  ui_->tab_control->AddPage(ui::TableText(ui::ids::kTabDiagnostics), 141, MakePendingPage(141));
  ui_->tab_control->AddPage(ui::TableText(ui::ids::kTabRewindSpeed), 133, MakePendingPage(133));
  ui_->tab_control->SetUp();
}

// Defined here, where the generated Ui class is complete, as the unique_ptr needs that to delete
// it.
CUtilitiesDlg::~CUtilitiesDlg() = default;

CTabSheetClass& CUtilitiesDlg::Tabs() const { return *ui_->tab_control; }

}  // namespace orvik::pages
