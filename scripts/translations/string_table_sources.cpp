// Prints the English string table as C++ that the translation tools read: one
// QT_TRANSLATE_NOOP("StringTable", "...") per text. scripts/update-translations.sh compiles it
// against core/operator/string_table.cpp, so every text of the table is offered for translation
// without marking the table itself.

#include <cstdio>
#include <string_view>

#include "core/operator/string_table.h"

namespace {

void PrintLiteral(std::string_view text) {
  std::putchar('"');
  for (const char c : text) {
    switch (c) {
      case '"':
        std::fputs("\\\"", stdout);
        break;
      case '\\':
        std::fputs("\\\\", stdout);
        break;
      case '\n':
        std::fputs("\\n", stdout);
        break;
      case '\t':
        std::fputs("\\t", stdout);
        break;
      default:
        std::putchar(c);
    }
  }
  std::putchar('"');
}

}  // namespace

int main() {
  std::puts("// Generated from the English string table; read by lupdate only.");
  for (const int id : orvik::operators::EnglishStringIds()) {
    std::printf("QT_TRANSLATE_NOOP(\"StringTable\", ");
    PrintLiteral(*orvik::operators::EnglishString(id));
    std::printf(");  // %d\n", id);
  }
  return 0;
}
