/*
 * Searches a component's description tables by dispatch id, name or identifier. The finders scan
 * in table order and return a pointer to the first match inside the tables, or null when nothing
 * matches, so a result lives as long as the tables do.
 */
#include "platform/com/type_description.h"

#include "platform/text/wide_text.h"

namespace orvik::com {
namespace {

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool NamesEqual(std::string_view declared, std::wstring_view name) {
  const std::string utf8 = text::WideToUtf8(name);
  // Both sizes are UTF-8 byte counts, taken after conversion; this also keeps the index into
  // `declared` in range. Folding leaves the bytes of non-ASCII characters alone.
  if (utf8.size() != declared.size()) return false;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (FoldAscii(utf8[i]) != FoldAscii(declared[i])) return false;
  }
  return true;
}

const MethodDescription* InterfaceDescription::FindMethod(DISPID id) const {
  for (const MethodDescription& method : methods) {
    if (method.id == id) return &method;
  }
  return nullptr;
}

const MethodDescription* InterfaceDescription::FindMethod(std::wstring_view name) const {
  for (const MethodDescription& method : methods) {
    if (NamesEqual(method.name, name)) return &method;
  }
  return nullptr;
}

const InterfaceDescription* TypeLibraryDescription::FindInterface(const IID& iid) const {
  for (const InterfaceDescription& item : interfaces) {
    if (item.iid == iid) return &item;
  }
  return nullptr;
}

const CoclassDescription* TypeLibraryDescription::FindCoclass(const CLSID& clsid) const {
  for (const CoclassDescription& item : coclasses) {
    if (item.clsid == clsid) return &item;
  }
  return nullptr;
}

}  // namespace orvik::com
