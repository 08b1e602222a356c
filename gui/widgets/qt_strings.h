#pragma once
// String-table texts and fixed texts in the language in use. A translation file replaces a text
// by its English source in the context "StringTable" (by id) or "FixedText" (fixed texts, see
// translatable.h); without one, the English text applies.

#include <QString>
#include <string_view>

namespace orvik::gui::widgets {

inline constexpr char kStringTableContext[] = "StringTable";

// The text of `string_id`; "(message N)" for an id the table lacks.
QString TableText(int string_id);

// A fixed text in the language in use; a text without a translation comes back as it is. A text
// "lead: detail" without a translation of its own comes back as the lead's translation followed
// by the detail's (a detail without one stays as it is).
QString FixedText(std::string_view text);

}  // namespace orvik::gui::widgets
