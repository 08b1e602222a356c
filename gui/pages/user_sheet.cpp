/*
 * Builds the whole sheet in its constructor, and the order matters: the form first, then the pages
 * in tab order, then their tabs, then the layout. Each page gets the same `services` and works on
 * its own from then on.
 */
#include "gui/pages/user_sheet.h"

#include "core/operator/string_table.h"
#include "gui/pages/diagnostics_page.h"
#include "gui/pages/firmware_page.h"
#include "gui/pages/rewind_speed_page.h"
#include "gui/pages/sheet_tabs.h"
#include "gui/widgets/qt_strings.h"
#include "ui_user_sheet.h"

namespace orvik::gui::pages {

CUtilitiesDlg::CUtilitiesDlg(const adjustments::PageServices& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CUtilitiesDlg>()) {
  ui_->setupUi(this);
  connect(ui_->ok_button, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->cancel_button, &QPushButton::clicked, this, &QDialog::reject);
  // Firmware installation (template 134), diagnostics (141), rewind speed (133). Every page
  // reads what it shows from the scanner as it is made.
  ui_->tab_control->AddPage(gui::widgets::TableText(operators::ids::kTabFirmwareInstallation), 134,
                            std::make_unique<CUpdateFileDlg>(services));
  ui_->tab_control->AddPage(gui::widgets::TableText(operators::ids::kTabDiagnostics), 141,
                            std::make_unique<CClickMeter>(services));
  ui_->tab_control->AddPage(gui::widgets::TableText(operators::ids::kTabRewindSpeed), 133,
                            std::make_unique<CUsbCheck>(services));
  // Tabs are made only for pages already added, so this follows the last AddPage.
  ui_->tab_control->SetUp();
  // This comes last because it takes its margins and gaps from the positions setupUi gave the
  // controls.
  LayOutSheet(*this, *ui_->tab_control, *ui_->ok_button, *ui_->cancel_button);
}

// Defined here because the unique_ptr needs the complete Ui::CUtilitiesDlg to delete it, and the
// header only declares that type.
CUtilitiesDlg::~CUtilitiesDlg() = default;

CTabSheetClass& CUtilitiesDlg::Tabs() const { return *ui_->tab_control; }

}  // namespace orvik::gui::pages
