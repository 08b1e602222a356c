#pragma once
// The page a sheet shows in a tab whose page class is not part of the program yet: an empty
// page that carries its template id, so the sheet keeps its tabs and order.

#include <QWidget>
#include <memory>

namespace orvik::pages {

std::unique_ptr<QWidget> MakePendingPage(int template_id);

}  // namespace orvik::pages
