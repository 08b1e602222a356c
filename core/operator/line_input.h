#pragma once
// One line typed by a person (an answer, a path, a password), read with a bound: what a person
// types at a prompt is short, and a stream without a line end must not fill the memory.

#include <cstddef>
#include <istream>
#include <string>

namespace orvik::operators {

// The longest line a prompt takes, in bytes (a path may be long; an answer or a password is
// much shorter).
inline constexpr size_t kMaxInputLine = 4096;

enum class LineRead {
  kLine,     // `line` holds the line, without its line end and a closing CR
  kEnd,      // the end of the input (or a read a signal ended) before a line end
  kTooLong,  // more than `limit` bytes before the line end; the rest of the line is not read
};

// Reads one line of at most `limit` bytes from `in` into `line`. A last line without its line
// end counts as a line.
LineRead ReadInputLine(std::istream& in, std::string& line, size_t limit = kMaxInputLine);

}  // namespace orvik::operators
