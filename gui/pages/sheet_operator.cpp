/*
 * Guarantees its pages an operator interface by making a QtOperator of its own when `ui` is null.
 */
#include "gui/pages/sheet_operator.h"

#include "gui/widgets/qt_operator.h"
#include "gui/widgets/qt_pause_service.h"

namespace orvik::pages {

SheetOperator::SheetOperator(PageServices services) : services_(services) {
  if (services_.ui != nullptr) return;
  // Made first because the QtOperator is built on it; as the earlier member it is also destroyed
  // later.
  own_pauses_ = std::make_unique<ui::QtPauseService>();
  own_ui_ = std::make_unique<ui::QtOperator>(*own_pauses_);
  services_.ui = own_ui_.get();
}

SheetOperator::~SheetOperator() = default;

}  // namespace orvik::pages
