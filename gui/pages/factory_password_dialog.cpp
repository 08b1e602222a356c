#include "gui/pages/factory_password_dialog.h"

#include <string>

#include "ui_factory_password_dialog.h"

namespace orvik::gui::pages {

CPassDlg::CPassDlg(std::function<bool(std::string_view)> matches, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CPassDlg>()), matches_(std::move(matches)) {
  ui_->setupUi(this);
  connect(ui_->ok_button, &QPushButton::clicked, this, &CPassDlg::OnOK);
  connect(ui_->cancel_button, &QPushButton::clicked, this, &QDialog::reject);
}

CPassDlg::~CPassDlg() = default;

void CPassDlg::OnOK() {
  const std::string typed = ui_->password_edit->text().left(31).toStdString();
  matched_ = matches_ && matches_(typed);
  ui_->password_edit->clear();
  reject();
}

}  // namespace orvik::gui::pages
