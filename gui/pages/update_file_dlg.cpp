/*
 * Lets the operator pick a firmware file and passes it on for installation. OnChooseFile stores
 * the choice in path_, and OnDownload hands path_ to firmware::FileVariant together with the
 * program's scanner link. Both reach the operator through Operator().
 */
#include "gui/pages/update_file_dlg.h"

#include "core/firmware/firmware_installer.h"
#include "gui/widgets/qt_operator.h"
#include "gui/widgets/qt_pause_service.h"
#include "ui_update_file_dlg.h"

namespace orvik::pages {

CUpdateFileDlg::CUpdateFileDlg(ui::IOperatorInterface* ui, QWidget* parent)
    : QWidget(parent), form_(std::make_unique<Ui::CUpdateFileDlg>()), ui_(ui) {
  form_->setupUi(this);
  connect(form_->browse_button, &QPushButton::clicked, this, &CUpdateFileDlg::OnChooseFile);
  connect(form_->download_button, &QPushButton::clicked, this, &CUpdateFileDlg::OnDownload);
}

CUpdateFileDlg::~CUpdateFileDlg() = default;

ui::IOperatorInterface& CUpdateFileDlg::Operator() {
  // Without a given interface, one is made on first use; ui_ then points to it, so later calls
  // reuse it.
  if (ui_ == nullptr) {
    own_pauses_ = std::make_unique<ui::QtPauseService>();
    own_ui_ = std::make_unique<ui::QtOperator>(*own_pauses_);
    ui_ = own_ui_.get();
  }
  return *ui_;
}

void CUpdateFileDlg::ShowPath() {
  form_->path_edit->setText(QString::fromStdString(path_.string()));
}

void CUpdateFileDlg::OnChooseFile() {
  // A cancelled choice leaves path_ as it was, and ShowPath puts that path back into the box.
  if (auto chosen = Operator().ChooseFile(ui::kCabinetFileChoice)) path_ = std::move(*chosen);
  ShowPath();
}

void CUpdateFileDlg::OnDownload() {
  link::ScannerLink* link = link::ProgramScannerLink();
  if (link == nullptr) return;  // the main window publishes the link before any page exists
  // The path comes from path_, not from the text in path_edit.
  firmware::FileVariant(*link, Operator(), path_);
}

}  // namespace orvik::pages
