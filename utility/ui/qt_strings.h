#pragma once
// String-table texts in the language in use. A translation file replaces a text by its English
// source in the context "StringTable"; without one, the English table applies.

#include <QString>

namespace orvik::ui {

inline constexpr char kStringTableContext[] = "StringTable";

// The text of `string_id`; "(message N)" for an id the table lacks.
QString TableText(int string_id);

}  // namespace orvik::ui
