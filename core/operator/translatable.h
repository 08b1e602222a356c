#pragma once
// Marks a fixed text (one the program shows without a string id) for the translation sources.
//
// The text stays as it is in the program; scripts/update-translations.sh collects every marked
// text into the translation files under `context`, and the window application looks the text up
// there when it shows it. Fixed texts shown through the operator interface (messages, questions,
// progress windows and pause steps) use the context kFixedTextContext.

// The expansion is the text itself, so marked texts stay constant expressions.
#define ORVIK_TRANSLATE_NOOP(context, text) text

namespace orvik::operators {

inline constexpr char kFixedTextContext[] = "FixedText";

}  // namespace orvik::operators
