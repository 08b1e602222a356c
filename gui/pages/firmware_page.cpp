/*
 * Keeps the chosen cabinet's path in path_, which the browse button sets and the download button
 * hands to the installer; the path box only displays it and is never read back.
 */
#include "gui/pages/firmware_page.h"

#include "core/firmware/firmware_installer.h"
#include "ui_firmware_page.h"

namespace orvik::gui::pages {

CUpdateFileDlg::CUpdateFileDlg(const adjustments::PageServices& services, QWidget* parent)
    : QWidget(parent),
      form_(std::make_unique<Ui::CUpdateFileDlg>()),
      ui_(*services.ui),
      link_(*services.link) {
  form_->setupUi(this);
  connect(form_->browse_button, &QPushButton::clicked, this, &CUpdateFileDlg::OnChooseFile);
  connect(form_->download_button, &QPushButton::clicked, this, &CUpdateFileDlg::OnDownload);
}

CUpdateFileDlg::~CUpdateFileDlg() = default;

void CUpdateFileDlg::ShowPath() {
  form_->path_edit->setText(QString::fromStdString(path_.string()));
}

void CUpdateFileDlg::OnChooseFile() {
  if (auto chosen = ui_.ChooseFile(operators::kCabinetFileChoice)) path_ = std::move(*chosen);
  ShowPath();
}

// The path is passed on as it is, so before a first choice the installer receives an empty one.
void CUpdateFileDlg::OnDownload() { firmware::FileVariant(link_, ui_, path_); }

}  // namespace orvik::gui::pages
