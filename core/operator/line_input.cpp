#include "core/operator/line_input.h"

namespace orvik::operators {

LineRead ReadInputLine(std::istream& in, std::string& line, size_t limit) {
  line.clear();
  std::istream::sentry ready(in, true);
  if (!ready) return LineRead::kEnd;
  std::streambuf& buffer = *in.rdbuf();
  for (;;) {
    const auto next = buffer.sbumpc();
    if (std::char_traits<char>::eq_int_type(next, std::char_traits<char>::eof())) {
      in.setstate(std::ios::eofbit);
      if (line.empty()) {
        in.setstate(std::ios::failbit);
        return LineRead::kEnd;
      }
      break;
    }
    const char c = std::char_traits<char>::to_char_type(next);
    if (c == '\n') break;
    // One byte over the bound tells a line that is too long from one that just fits with its
    // closing CR.
    if (line.size() > limit) return LineRead::kTooLong;
    line += c;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > limit) return LineRead::kTooLong;
  return LineRead::kLine;
}

}  // namespace orvik::operators
