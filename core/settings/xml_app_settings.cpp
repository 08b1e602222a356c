/*
 * Keeps settings in a pugixml tree that is loaded on demand and written back as a whole. Lookups
 * go down through Value, Section, Root and Document, handing on a Need: with kExisting a missing
 * step throws, with kCreate the missing element is added. Changes to the tree set dirty_, and Save
 * writes only while it is set: after each write operation, or, with auto-save off, on an explicit
 * call or at destruction. Names are tested before elements are added, because they become element
 * names unchanged.
 */
#include "core/settings/xml_app_settings.h"

#include <fcntl.h>

#include <cerrno>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "platform/files/atomic_replace.h"
#include "platform/files/unique_fd.h"
#include "platform/text/wide_text.h"

namespace orvik::settings {
namespace {

constexpr char kRootName[] = "xml";
constexpr wchar_t kEmptySectionName[] = L"IAPPSettings_Empty";
// Whitespace-only text is kept when it is a value's whole text, so " " reads back as " ".
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// The ranges leave out single characters in the middle of letter blocks, such as 0xD7 and 0xF7
// (the multiplication and division signs). Digits, '-' and '.' are missing here because they may
// follow a first character but not be one; IsNameChar adds them.
bool IsNameStartChar(wchar_t c) {
  const auto u = static_cast<uint32_t>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == ':' ||
         (u >= 0xC0 && u <= 0xD6) || (u >= 0xD8 && u <= 0xF6) || (u >= 0xF8 && u <= 0x2FF) ||
         (u >= 0x370 && u <= 0x37D) || (u >= 0x37F && u <= 0x1FFF) ||
         (u >= 0x200C && u <= 0x200D) || (u >= 0x2070 && u <= 0x218F) ||
         (u >= 0x2C00 && u <= 0x2FEF) || (u >= 0x3001 && u <= 0xD7FF) ||
         (u >= 0xF900 && u <= 0xFDCF) || (u >= 0xFDF0 && u <= 0xFFFD) ||
         (u >= 0x10000 && u <= 0xEFFFF);
}

bool IsNameChar(wchar_t c) {
  const auto u = static_cast<uint32_t>(c);
  return IsNameStartChar(c) || u == '-' || u == '.' || (u >= '0' && u <= '9') || u == 0xB7 ||
         (u >= 0x300 && u <= 0x36F) || (u >= 0x203F && u <= 0x2040);
}

// An element name as XML 1.0 allows it.
bool IsElementName(std::wstring_view name) {
  if (name.empty() || !IsNameStartChar(name[0])) return false;
  for (wchar_t c : name.substr(1)) {
    if (!IsNameChar(c)) return false;
  }
  return true;
}

std::wstring SectionElementName(std::wstring_view section) {
  return section.empty() ? std::wstring(kEmptySectionName) : std::wstring(section);
}

void RequireElementName(std::wstring_view name) {
  if (!IsElementName(name)) {
    throw CAppSettingsException::FromHResult(
        kEInvalidArg, L"Not a valid settings name: \"" + std::wstring(name) + L"\".");
  }
}

// The first child element named exactly `name` (a name holding a zero character matches none).
pugi::xml_node FirstChildNamed(pugi::xml_node parent, std::wstring_view name) {
  const std::string utf8 = text::WideToUtf8(name);
  for (pugi::xml_node child : parent.children()) {
    if (child.type() == pugi::node_element && utf8 == child.name()) return child;
  }
  return {};
}

pugi::xml_node AppendElement(pugi::xml_node parent, std::wstring_view name) {
  return parent.append_child(text::WideToUtf8(name).c_str());
}

[[noreturn]] void ThrowNotFound() { throw CAppSettingsException::FromSystemError(kErrorNotFound); }

// All text below an element, in document order (iterative, so deep nesting cannot exhaust the
// stack).
class TextCollector : public pugi::xml_tree_walker {
 public:
  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    return true;
  }
  std::string text;
};

// Joins the text and CDATA of the whole subtree, so a hand-edited value such as <k>a<b>b</b></k>
// reads as "ab". An element without text gives an empty string.
std::wstring ElementText(pugi::xml_node element) {
  TextCollector collector;
  element.traverse(collector);
  return text::Utf8ToWide(collector.text);
}

// Removes all children first, nested elements and CDATA included, so that ElementText later finds
// just the new text and no remains of the old value.
void SetElementText(pugi::xml_node element, std::wstring_view value) {
  while (pugi::xml_node child = element.first_child()) element.remove_child(child);
  element.append_child(pugi::node_pcdata).set_value(text::WideToUtf8(value).c_str());
}

class StringWriter : public pugi::xml_writer {
 public:
  void write(const void* data, size_t size) override {
    bytes.insert(bytes.end(), static_cast<const uint8_t*>(data),
                 static_cast<const uint8_t*>(data) + size);
  }
  std::vector<uint8_t> bytes;
};

// Splits "key=value" at the first '='; no '=' gives an empty value.
std::pair<std::wstring_view, std::wstring_view> SplitEntry(std::wstring_view entry) {
  // "a=b=c" gives the key "a" and the value "b=c", so a value may itself hold '='. Both results
  // are views into the caller's entry, which must outlive them.
  const size_t equals = entry.find(L'=');
  if (equals == std::wstring_view::npos) return {entry, {}};
  return {entry.substr(0, equals), entry.substr(equals + 1)};
}

}  // namespace

CXMLAppSettings::CXMLAppSettings(std::filesystem::path path) : path_(std::move(path)) {}

CXMLAppSettings::~CXMLAppSettings() {
  try {
    Save();
  } catch (...) {  // dropped: a destructor must not throw, and there is no one to tell
  }
}

// Returns the loaded tree whatever the need. document_ is set only at the end, so a load that
// throws leaves it empty and the next operation reads the file again.
pugi::xml_document& CXMLAppSettings::Document(Need need) {
  if (document_) return *document_;

  std::vector<uint8_t> bytes;
  const files::UniqueFd file = files::OpenRegularFile(path_, O_RDONLY);
  // errno must still be the one left by the open call. Only ENOENT counts as a missing file; other
  // errors throw even for kCreate, since going on with an empty tree would let a later Save
  // replace a file that could not be read.
  if (!file.valid() && errno != ENOENT) throw CAppSettingsException::FromSystemError(0);
  if (file.valid() && !files::ReadAll(file.get(), bytes)) {
    throw CAppSettingsException::FromSystemError(0);
  }

  auto document = std::make_unique<pugi::xml_document>();
  if (!file.valid()) {
    if (need == Need::kExisting) {
      throw CAppSettingsException::FromHResult(
          static_cast<HResult>(0x80070000u | kErrorFileNotFound),
          L"The settings file \"" + text::Utf8ToWide(path_.string()) + L"\" does not exist.");
    }
  } else if (const pugi::xml_parse_result result =
                 document->load_buffer(bytes.data(), bytes.size(), kParseOptions);
             !result) {
    if (need == Need::kExisting) {
      throw CAppSettingsException::FromHResult(
          kEFail, L"The settings file \"" + text::Utf8ToWide(path_.string()) +
                      L"\" does not parse: " + text::Utf8ToWide(result.description()) +
                      L" at byte " + std::to_wstring(result.offset) + L".");
    }
    // Drops whatever the parser had built before it failed, so that writing starts from an empty
    // tree.
    document->reset();
  }
  document_ = std::move(document);
  return *document_;
}

pugi::xml_node CXMLAppSettings::Root(Need need) {
  pugi::xml_document& document = Document(need);
  // An existing root is used whatever its name; kRootName matters only when a new root is made.
  if (pugi::xml_node root = document.document_element()) return root;
  if (need == Need::kExisting) ThrowNotFound();
  dirty_ = true;
  return document.append_child(kRootName);
}

pugi::xml_node CXMLAppSettings::Section(std::wstring_view section, Need need) {
  const std::wstring name = SectionElementName(section);
  if (need == Need::kCreate) RequireElementName(name);
  pugi::xml_node root = Root(need);
  if (pugi::xml_node found = FirstChildNamed(root, name)) return found;
  if (need == Need::kExisting) ThrowNotFound();
  dirty_ = true;
  return AppendElement(root, name);
}

pugi::xml_node CXMLAppSettings::Value(std::wstring_view section, std::wstring_view key, Need need) {
  // The key is tested before Section may create anything; otherwise a refused key could leave a
  // new, empty section behind and the document dirty.
  if (need == Need::kCreate) RequireElementName(key);
  pugi::xml_node parent = Section(section, need);
  if (pugi::xml_node found = FirstChildNamed(parent, key)) return found;
  if (need == Need::kExisting) ThrowNotFound();
  dirty_ = true;
  return AppendElement(parent, key);
}

// Sets dirty_ itself because replacing or removing an existing element does not pass through the
// creating branches. If Save throws, the change stays in memory and a later Save tries again.
void CXMLAppSettings::Changed() {
  dirty_ = true;
  if (auto_save_) Save();
}

std::wstring CXMLAppSettings::GetString(std::wstring_view section, std::wstring_view key) {
  return ElementText(Value(section, key, Need::kExisting));
}

void CXMLAppSettings::ListSections(StringList& list) {
  list.clear();
  for (pugi::xml_node child : Root(Need::kExisting).children()) {
    if (child.type() == pugi::node_element) list.push_back(text::Utf8ToWide(child.name()));
  }
}

void CXMLAppSettings::ListKeys(std::wstring_view section, StringList& list, bool with_values) {
  // Cleared before the lookup, so the list is empty, not stale, when the section is missing and
  // Section throws.
  list.clear();
  for (pugi::xml_node child : Section(section, Need::kExisting).children()) {
    if (child.type() != pugi::node_element) continue;
    std::wstring entry = text::Utf8ToWide(child.name());
    if (with_values) entry += L"=" + ElementText(child);
    list.push_back(std::move(entry));
  }
}

void CXMLAppSettings::WriteString(std::wstring_view section, std::optional<std::wstring_view> key,
                                  std::optional<std::wstring_view> text) {
  // No key removes the whole section, a key without text removes that one value, and both throw
  // when there is nothing to remove. Only a key with text creates elements.
  if (!key) {
    pugi::xml_node found = Section(section, Need::kExisting);
    found.parent().remove_child(found);
  } else if (text) {
    SetElementText(Value(section, *key, Need::kCreate), *text);
  } else {
    pugi::xml_node found = Value(section, *key, Need::kExisting);
    found.parent().remove_child(found);
  }
  Changed();
}

void CXMLAppSettings::WriteSection(std::wstring_view section, const StringList& entries) {
  // Everything is checked before the old section goes, so a refused call changes nothing.
  pugi::xml_node old_section = Section(section, Need::kExisting);
  for (const auto& entry : entries) RequireElementName(SplitEntry(entry).first);
  // The section comes back through Value at the end of the root, so its place among the sections
  // can change. With no entries it stays removed. For a repeated key the last entry wins: "a=1"
  // and "a=2" leave one element holding 2.
  old_section.parent().remove_child(old_section);
  dirty_ = true;
  for (const auto& entry : entries) {
    const auto [key, value] = SplitEntry(entry);
    SetElementText(Value(section, key, Need::kCreate), value);
  }
  // Saved once after the last entry, so a half-filled section never reaches the file.
  if (auto_save_) Save();
}

void CXMLAppSettings::Save() {
  if (!dirty_ || !document_) return;
  StringWriter writer;
  document_->save(writer, "\t", format_ ? pugi::format_default : pugi::format_raw,
                  pugi::encoding_utf8);
  if (const int error = files::ReplaceFileAtomically(path_, writer.bytes, 0600)) {
    throw CAppSettingsException::FromSystemError(SystemErrorFromErrno(error));
  }
  // Reached only after the file has been replaced; a failed save keeps dirty_ set.
  dirty_ = false;
}

}  // namespace orvik::settings
