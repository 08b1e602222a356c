#pragma once
// printf-style formatting for trace lines that cannot be misused, over libfmt's type-safe
// printf: every argument carries its type, so a conversion never reads a wrong stack slot.
//
// Flags "-+ 0#", width and precision (numbers or '*'), the length modifiers hh h l ll j z t and
// the conversions d i u o x X c s % work as in printf. Integers are taken at the type they were
// passed as, narrowed by the modifiers: "%x" of the signed byte -128 passed as an int prints
// "ffffff80". A format that does not fit its arguments (a directive without one, a text for a
// number, an unknown conversion such as %n) is written as it stands, with no argument.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvik::usb {

class TraceArg {
 public:
  template <typename T>
  requires std::is_integral_v<T> TraceArg(
      T value)  // NOLINT(google-explicit-constructor): built from an argument pack
      : kind_(Kind::kInteger),
        bits_(static_cast<uint64_t>(static_cast<int64_t>(value))),
        is_signed_(std::is_signed_v<T>),
        size_(sizeof(T)) {}
  TraceArg(const wchar_t* text)  // NOLINT(google-explicit-constructor)
      : kind_(Kind::kWide), wide_(text ? std::wstring_view(text) : std::wstring_view(L"(null)")) {}
  TraceArg(std::wstring_view text)  // NOLINT(google-explicit-constructor)
      : kind_(Kind::kWide), wide_(text) {}
  TraceArg(const char* text)  // NOLINT(google-explicit-constructor)
      : kind_(Kind::kNarrow), narrow_(text ? std::string_view(text) : std::string_view("(null)")) {}

  enum class Kind { kInteger, kWide, kNarrow };
  Kind kind() const { return kind_; }
  uint64_t bits() const { return bits_; }
  bool is_signed() const { return is_signed_; }
  size_t size() const { return size_; }  // bytes of the integer type passed
  std::wstring_view wide() const { return wide_; }
  std::string_view narrow() const { return narrow_; }

 private:
  Kind kind_;
  uint64_t bits_ = 0;
  bool is_signed_ = false;
  size_t size_ = 0;
  std::wstring_view wide_;
  std::string_view narrow_;
};

// Formats `format` with `args` into UTF-16, at most `max_units` code units (a surrogate pair is
// never split). A directive without a matching argument is copied as it stands.
std::u16string FormatTrace(std::wstring_view format, std::initializer_list<TraceArg> args,
                           size_t max_units);

}  // namespace orvik::usb
