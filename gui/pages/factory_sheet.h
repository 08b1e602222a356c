#pragma once
// CFactorySheet: the "Factory Interface" sheet, opened after the factory password.
// A modal dialog holding a tab control of pages; "OK" and "Cancel" both close it, and nothing is
// collected from the pages (each acts at once through its own buttons). The pages are made with
// the sheet, read from the scanner as they are created and are destroyed with it.

#include <QDialog>
#include <memory>

#include "core/pages/page_services.h"

namespace Ui {
class CFactorySheet;
}

namespace orvik::pages {

class CTabSheetClass;
class SheetOperator;

class CFactorySheet : public QDialog {
  Q_OBJECT

 public:
  // Pages act through `services` (a sheet made without an operator interface uses message boxes
  // of its own).
  explicit CFactorySheet(QWidget* parent = nullptr);
  explicit CFactorySheet(const PageServices& services, QWidget* parent = nullptr);
  ~CFactorySheet() override;

  CTabSheetClass& Tabs() const;

 private:
  std::unique_ptr<SheetOperator> operator_;  // before the pages, which use it
  std::unique_ptr<Ui::CFactorySheet> ui_;
};

}  // namespace orvik::pages
