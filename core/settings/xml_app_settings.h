#pragma once
// CXMLAppSettings: IAppSettings over one XML file.
//
// Document layout: the root element "xml"; one child element per section, named by the section
// (the empty section name stands for "IAPPSettings_Empty"); one child element of a section per
// key, named by the key, whose text is the value. No attributes, no namespaces. The file is
// UTF-8 with an XML declaration; when not formatted, the tree is saved as built, without added
// white space.
//
// The file is read once, on the first operation; later operations work on the document in
// memory. Reading operations need the file, the root, the section and the value to exist
// (system error 1168 when one of the elements is missing; for a file that is missing or does not
// parse, an HRESULT with its description). Writing creates what is missing; a file that does not
// parse is replaced by the new tree. A file that exists but cannot be read (no access, an
// input/output error, a folder in its place) is never replaced: every operation throws.
//
// Names: a section or key name is used unchanged as the element name. Writing a name that is not
// an XML element name (an empty key, a name starting with a digit or holding a blank) throws
// E_INVALIDARG and changes nothing, so the file always parses again.
//
// Saving replaces the file atomically (a temporary file in the same folder, flushed, then
// renamed over it): a crash or a full disk leaves the old content, never a truncated file.

#include <filesystem>
#include <memory>
#include <string>

#include "core/settings/app_settings.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace orvik::settings {

class CXMLAppSettings : public IAppSettings {
 public:
  // Over the file at `path` (usually from SettingsFilePath): no document yet, not dirty,
  // AutoSave on, format off. Reads nothing until the first operation.
  explicit CXMLAppSettings(std::filesystem::path path);

  std::wstring GetString(std::wstring_view section, std::wstring_view key) override;
  void ListSections(StringList& list) override;
  void ListKeys(std::wstring_view section, StringList& list, bool with_values) override;
  void WriteString(std::wstring_view section, std::optional<std::wstring_view> key,
                   std::optional<std::wstring_view> text) override;
  void WriteSection(std::wstring_view section, const StringList& entries) override;

  // Saves the document when it holds unsaved changes. Throws CAppSettingsException with the
  // system error of the failed step; the file then keeps its old content and the document stays
  // dirty.
  void Save();

  // Saves when dirty. A destructor must not throw: a failure to save is dropped here, and the
  // changes are lost (with AutoSave on, every write has already been saved or has thrown).
  ~CXMLAppSettings() override;

  // Save after every write operation (on by default).
  bool AutoSave() const { return auto_save_; }
  void SetAutoSave(bool auto_save) { auto_save_ = auto_save; }
  // Indent the document for reading when saving (off by default).
  bool Format() const { return format_; }
  void SetFormat(bool format) { format_ = format; }

  const std::filesystem::path& path() const { return path_; }
  bool dirty() const { return dirty_; }

 private:
  enum class Need { kExisting, kCreate };

  pugi::xml_document& Document(Need need);
  pugi::xml_node Root(Need need);
  pugi::xml_node Section(std::wstring_view section, Need need);
  pugi::xml_node Value(std::wstring_view section, std::wstring_view key, Need need);
  void Changed();

  std::filesystem::path path_;
  std::unique_ptr<pugi::xml_document> document_;
  bool dirty_ = false;
  bool auto_save_ = true;
  bool format_ = false;
};

}  // namespace orvik::settings
