#pragma once
// CPassDlg: the password box in front of the factory sheet. A masked box of at most 31
// characters with "OK" and "Cancel". "OK" checks the text with the given check and closes the
// box as cancelled either way; a wrong password closes it without a word. Matched() tells the
// caller whether to open the factory sheet. The box keeps nothing: every opening asks again.

#include <QDialog>
#include <functional>
#include <memory>
#include <string_view>

namespace Ui {
class CPassDlg;
}

namespace orvik::gui::pages {

class CPassDlg : public QDialog {
  Q_OBJECT

 public:
  // `matches` decides whether a typed text is the factory password.
  explicit CPassDlg(std::function<bool(std::string_view typed)> matches, QWidget* parent = nullptr);
  ~CPassDlg() override;

  // True once "OK" was pressed with the right password.
  bool Matched() const { return matched_; }

 private:
  void OnOK();

  std::unique_ptr<Ui::CPassDlg> ui_;
  std::function<bool(std::string_view)> matches_;
  bool matched_ = false;
};

}  // namespace orvik::gui::pages
