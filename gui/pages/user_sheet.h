#pragma once
// CUtilitiesDlg: the "User Interface" sheet, opened by the main window's "Utilities" button for
// every user. A modal dialog holding a tab control of pages; "OK" and "Cancel" both close it, and
// nothing is collected from the pages (each acts at once through its own buttons). The pages are
// made with the sheet, read from the scanner as they are created and are destroyed with it.

#include <QDialog>
#include <memory>

#include "core/adjustments/page_services.h"

namespace Ui {
class CUtilitiesDlg;
}

namespace orvik::gui::pages {

class CTabSheetClass;

class CUtilitiesDlg : public QDialog {
  Q_OBJECT

 public:
  // Its pages act through `services` (ui and link set; both must outlive the sheet).
  explicit CUtilitiesDlg(const adjustments::PageServices& services, QWidget* parent = nullptr);
  ~CUtilitiesDlg() override;

  CTabSheetClass& Tabs() const;

 private:
  std::unique_ptr<Ui::CUtilitiesDlg> ui_;
};

}  // namespace orvik::gui::pages
