#include "usb_component/trace_format.h"

#include <algorithm>
#include <cwctype>
#include <span>

#include "platform/text/wide_text.h"

namespace orvik::usb {
namespace {

struct Directive {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool zero = false;
  bool alt = false;
  int width = 0;
  int precision = -1;
  int int_bits = 32;  // width of the integer argument the length modifier names
  wchar_t conversion = 0;
};

class Formatter {
 public:
  explicit Formatter(std::span<const TraceArg> args) : args_(args) {}

  const TraceArg* Take() { return next_ == args_.size() ? nullptr : &args_[next_++]; }

  void Emit(std::wstring_view text, const Directive& directive, bool numeric_zero_pad = false) {
    const int pad = std::max(0, directive.width - static_cast<int>(text.size()));
    if (!directive.left && !numeric_zero_pad) out_.append(pad, L' ');
    out_.append(text);
    if (directive.left) out_.append(pad, L' ');
  }

  std::wstring& out() { return out_; }

 private:
  std::span<const TraceArg> args_;
  size_t next_ = 0;
  std::wstring out_;
};

std::wstring Digits(uint64_t value, unsigned base, bool upper) {
  const wchar_t* digits = upper ? L"0123456789ABCDEF" : L"0123456789abcdef";
  std::wstring text;
  do {
    text.push_back(digits[value % base]);
    value /= base;
  } while (value != 0);
  std::reverse(text.begin(), text.end());
  return text;
}

std::wstring FormatInteger(const TraceArg& arg, const Directive& directive) {
  const uint64_t mask =
      directive.int_bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << directive.int_bits) - 1;
  uint64_t magnitude = arg.bits() & mask;
  std::wstring sign;
  const bool is_signed_conversion = directive.conversion == L'd' || directive.conversion == L'i';
  if (is_signed_conversion) {
    const uint64_t sign_bit = uint64_t{1} << (directive.int_bits - 1);
    if (magnitude & sign_bit) {
      magnitude = (~magnitude + 1) & mask;
      sign = L"-";
    } else if (directive.plus) {
      sign = L"+";
    } else if (directive.space) {
      sign = L" ";
    }
  }
  unsigned base = 10;
  std::wstring prefix = sign;
  if (directive.conversion == L'x' || directive.conversion == L'X') {
    base = 16;
    if (directive.alt && magnitude != 0) prefix += directive.conversion == L'x' ? L"0x" : L"0X";
  } else if (directive.conversion == L'o') {
    base = 8;
  }
  std::wstring digits = directive.precision == 0 && magnitude == 0
                            ? L""
                            : Digits(magnitude, base, directive.conversion == L'X');
  if (directive.conversion == L'o' && directive.alt && (digits.empty() || digits[0] != L'0')) {
    digits.insert(0, L"0");
  }
  if (directive.precision > static_cast<int>(digits.size())) {
    digits.insert(0, static_cast<size_t>(directive.precision) - digits.size(), L'0');
  }
  if (directive.zero && !directive.left && directive.precision < 0) {
    const int pad = directive.width - static_cast<int>(prefix.size() + digits.size());
    if (pad > 0) digits.insert(0, static_cast<size_t>(pad), L'0');
  }
  return prefix + digits;
}

std::wstring FormatArgument(const TraceArg& arg, const Directive& directive) {
  switch (directive.conversion) {
    case L'c':
      if (arg.kind() == TraceArg::Kind::kInteger) {
        return std::wstring(1, static_cast<wchar_t>(arg.bits() & 0x10FFFF));
      }
      break;
    case L's': {
      std::wstring text;
      if (arg.kind() == TraceArg::Kind::kWide) {
        text = std::wstring(arg.wide());
      } else if (arg.kind() == TraceArg::Kind::kNarrow) {
        text = text::Utf8ToWide(arg.narrow());
      } else {
        return FormatInteger(arg, Directive{.int_bits = 64, .conversion = L'd'});
      }
      if (directive.precision >= 0 && text.size() > static_cast<size_t>(directive.precision)) {
        text.resize(static_cast<size_t>(directive.precision));
      }
      return text;
    }
    default:
      if (arg.kind() == TraceArg::Kind::kInteger) return FormatInteger(arg, directive);
      break;
  }
  // A text given to a numeric conversion (or the reverse): show the text itself.
  return arg.kind() == TraceArg::Kind::kWide ? std::wstring(arg.wide())
                                             : text::Utf8ToWide(arg.narrow());
}

int ReadNumber(std::wstring_view format, size_t& i) {
  int value = 0;
  while (i < format.size() && std::iswdigit(static_cast<wint_t>(format[i]))) {
    value = std::min(value * 10 + (format[i] - L'0'), 8192);
    ++i;
  }
  return value;
}

// Reads a '*' width or precision from the arguments; nullopt-like -1 when none is left.
int StarArgument(Formatter& f, bool& missing) {
  const TraceArg* arg = f.Take();
  if (arg == nullptr || arg->kind() != TraceArg::Kind::kInteger) {
    missing = true;
    return 0;
  }
  return std::clamp(static_cast<int>(static_cast<int32_t>(arg->bits())), -8192, 8192);
}

}  // namespace

std::u16string FormatTrace(std::wstring_view format, std::initializer_list<TraceArg> args,
                           size_t max_units) {
  Formatter f(std::span<const TraceArg>(args.begin(), args.size()));
  size_t i = 0;
  while (i < format.size()) {
    if (format[i] != L'%') {
      f.out().push_back(format[i++]);
      continue;
    }
    const size_t start = i++;
    if (i < format.size() && format[i] == L'%') {
      f.out().push_back(L'%');
      ++i;
      continue;
    }
    Directive directive;
    bool missing = false;
    for (; i < format.size(); ++i) {
      const wchar_t c = format[i];
      if (c == L'-')
        directive.left = true;
      else if (c == L'+')
        directive.plus = true;
      else if (c == L' ')
        directive.space = true;
      else if (c == L'0')
        directive.zero = true;
      else if (c == L'#')
        directive.alt = true;
      else
        break;
    }
    if (i < format.size() && format[i] == L'*') {
      ++i;
      directive.width = StarArgument(f, missing);
      if (directive.width < 0) {
        directive.left = true;
        directive.width = -directive.width;
      }
    } else {
      directive.width = ReadNumber(format, i);
    }
    if (i < format.size() && format[i] == L'.') {
      ++i;
      if (i < format.size() && format[i] == L'*') {
        ++i;
        directive.precision = StarArgument(f, missing);
      } else {
        directive.precision = ReadNumber(format, i);
      }
    }
    for (; i < format.size(); ++i) {
      const wchar_t c = format[i];
      if (c == L'h')
        directive.int_bits = directive.int_bits == 16 ? 8 : 16;
      else if (c == L'l' || c == L'j' || c == L'z' || c == L't' || c == L'L')
        directive.int_bits = 64;
      else
        break;
    }
    const bool known = i < format.size() &&
                       std::wstring_view(L"diuoxXcs").find(format[i]) != std::wstring_view::npos;
    if (!known) {
      // Unknown conversion: copy the directive as it stands.
      f.out().append(format.substr(start, i - start));
      continue;
    }
    directive.conversion = format[i++];
    const TraceArg* arg = missing ? nullptr : f.Take();
    if (arg == nullptr) {
      f.out().append(format.substr(start, i - start));
      continue;
    }
    const std::wstring text = FormatArgument(*arg, directive);
    const bool zero_padded_number = directive.zero && !directive.left && directive.precision < 0 &&
                                    directive.conversion != L's' && directive.conversion != L'c';
    f.Emit(text, directive, zero_padded_number);
    if (f.out().size() > max_units) break;  // the rest would be cut anyway
  }

  std::u16string utf16 = text::WideToUtf16(f.out());
  if (utf16.size() > max_units) {
    size_t cut = max_units;
    if (cut > 0 && (utf16[cut - 1] & 0xFC00) == 0xD800) --cut;  // keep surrogate pairs whole
    utf16.resize(cut);
  }
  return utf16;
}

}  // namespace orvik::usb
