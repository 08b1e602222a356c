#include "gui/pages/factory_password_dialog.h"

#include <string>

#include "gui/widgets/qt_operator.h"
#include "ui_factory_password_dialog.h"

namespace orvik::gui::pages {

CPassDlg::CPassDlg(std::function<bool(std::string_view)> matches, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CPassDlg>()), matches_(std::move(matches)) {
  ui_->setupUi(this);
  // Titled with the product's name, as the message boxes are (an empty title would show the
  // program's file name).
  setWindowTitle(gui::widgets::QtOperator::Title());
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
