/*
 * Makes a bare widget that carries nothing but its templateId property.
 */
#include "gui/pages/pending_page.h"

namespace orvik::pages {

std::unique_ptr<QWidget> MakePendingPage(int template_id) {
  auto page = std::make_unique<QWidget>();
  page->setProperty("templateId", template_id);
  return page;
}

}  // namespace orvik::pages
