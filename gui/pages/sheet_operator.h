#pragma once
// The operator interface a sheet hands its pages: the one the opening window gave, or, for a
// sheet made without one, the dialog application's own (message boxes and the Qt pause service).

#include <memory>

#include "core/pages/page_services.h"

namespace orvik::ui {
class QtOperator;
class QtPauseService;
}  // namespace orvik::ui

namespace orvik::pages {

class SheetOperator {
 public:
  explicit SheetOperator(PageServices services);
  ~SheetOperator();
  SheetOperator(const SheetOperator&) = delete;
  SheetOperator& operator=(const SheetOperator&) = delete;

  // The services with `ui` set.
  const PageServices& Services() const { return services_; }

 private:
  std::unique_ptr<ui::QtPauseService> own_pauses_;
  std::unique_ptr<ui::QtOperator> own_ui_;
  PageServices services_;
};

}  // namespace orvik::pages
