#pragma once
// CFactorySheet: the "Factory Interface" sheet, opened after the factory password.
// A modal dialog holding a tab control of pages; "OK" and "Cancel" both close it, and nothing is
// collected from the pages (each acts at once through its own buttons). The pages are made with
// the sheet, read from the scanner as they are created and are destroyed with it.

#include <QDialog>
#include <memory>

#include "core/adjustments/page_services.h"

namespace Ui {
class CFactorySheet;
}

namespace orvik::gui::pages {

class CTabSheetClass;

class CFactorySheet : public QDialog {
  Q_OBJECT

 public:
  // Its pages act through `services` (ui and link set; both must outlive the sheet).
  explicit CFactorySheet(const adjustments::PageServices& services, QWidget* parent = nullptr);
  ~CFactorySheet() override;

  CTabSheetClass& Tabs() const;

 private:
  std::unique_ptr<Ui::CFactorySheet> ui_;
};

}  // namespace orvik::gui::pages
