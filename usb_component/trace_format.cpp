#include "usb_component/trace_format.h"

#include <fmt/args.h>
#include <fmt/printf.h>
#include <fmt/xchar.h>

#include <string>

#include "platform/text/wide_text.h"

namespace orvik::usb {
namespace {

using Store = fmt::dynamic_format_arg_store<fmt::wprintf_context>;

// An integer goes in at the type it was passed as, so that "%x" of an int shows 32 bits.
void AddInteger(Store& store, const TraceArg& arg) {
  const uint64_t bits = arg.bits();
  if (arg.is_signed()) {
    if (arg.size() <= 4) {
      store.push_back(static_cast<int32_t>(bits));
    } else {
      store.push_back(static_cast<long long>(bits));
    }
  } else if (arg.size() <= 4) {
    store.push_back(static_cast<uint32_t>(bits));
  } else {
    store.push_back(static_cast<unsigned long long>(bits));
  }
}

}  // namespace

std::u16string FormatTrace(std::wstring_view format, std::initializer_list<TraceArg> args,
                           size_t max_units) {
  Store store;
  for (const TraceArg& arg : args) {
    switch (arg.kind()) {
      case TraceArg::Kind::kInteger:
        AddInteger(store, arg);
        break;
      case TraceArg::Kind::kWide:
        store.push_back(std::wstring(arg.wide()));
        break;
      case TraceArg::Kind::kNarrow:
        store.push_back(text::Utf8ToWide(arg.narrow()));
        break;
    }
  }
  std::wstring line;
  try {
    line = fmt::vsprintf(format, fmt::basic_format_args<fmt::wprintf_context>(store));
  } catch (const std::exception&) {
    // A directive without its argument, or one that does not fit its argument or is unknown:
    // the line keeps the format as it stands rather than guess.
    line = std::wstring(format);
  }

  std::u16string utf16 = text::WideToUtf16(line);
  if (utf16.size() > max_units) {
    size_t cut = max_units;
    if (cut > 0 && (utf16[cut - 1] & 0xFC00) == 0xD800) --cut;  // keep surrogate pairs whole
    utf16.resize(cut);
  }
  return utf16;
}

}  // namespace orvik::usb
