#pragma once
// The registration file: where in-process servers are found by class identifier. It holds keys
// and named values shaped like registry entries, one item a line, UTF-8:
//
//   # Component registration. Written by the components' registration functions.
//   [CLSID\{6B29FC40-CA47-1067-B31D-00DD010662DA}]
//   @=USBSimpleComs Class
//   [CLSID\{6B29FC40-CA47-1067-B31D-00DD010662DA}\InprocServer32]
//   @=/usr/lib/x86_64-linux-gnu/orvik/libexample.so
//   ThreadingModel=Apartment
//   [CLSID\{6B29FC40-CA47-1067-B31D-00DD010662DA}\Programmable]
//
// - "[path]" opens a key; the path's parts are separated by backslashes and none is empty.
//   A key may have no values (it then only says that it exists).
// - "name=value" is a value of the key opened last; "@" names the key's default value. The name
//   ends at the first "="; spaces and tabs around the name and around the value are dropped.
// - Blank lines and lines starting with "#" or ";" are ignored; a CR before the line end is
//   dropped.
// - Anything else (a value before the first key, a line that is neither key nor value, an empty
//   name or key part, a control character, a file over 1 MiB) makes the whole file malformed.
// Key paths and value names are compared without regard to the case of ASCII letters. A key
// that appears twice is one key; a value set twice keeps its last setting.
//
// Writing keeps keys in their order of creation and puts each key's values under it; a file is
// replaced atomically (temporary file in the same folder, then rename), so readers see either
// the old or the new contents.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/hresult.h"

namespace orvik::com {

class RegistrationFile {
 public:
  static constexpr size_t kMaxFileBytes = 1 << 20;

  struct Value {
    std::string name;  // empty for the default value ("@" in the file)
    std::string data;
  };
  struct Key {
    std::string path;
    std::vector<Value> values;
  };

  // Reads the file at `path` into *out (replacing its contents). Results: S_OK; S_FALSE when
  // the file does not exist (*out is then empty); REGDB_E_READREGDB when it cannot be read or is
  // malformed, with a one-line reason in *error when `error` is given; E_POINTER when `out` is
  // null.
  static HRESULT Load(const std::filesystem::path& path, RegistrationFile* out,
                      std::string* error = nullptr);
  // As Load, from text: S_OK or REGDB_E_READREGDB.
  static HRESULT Parse(std::string_view text, RegistrationFile* out, std::string* error = nullptr);

  // The file text for the current contents.
  std::string Format() const;
  // Writes the file atomically, creating its folder when missing. S_OK or REGDB_E_WRITEREGDB.
  HRESULT Save(const std::filesystem::path& path) const;

  // True when `path` is a key of the file or the parent of one.
  bool HasKey(std::string_view path) const;
  // True when some key lies below `path`.
  bool HasSubkeys(std::string_view path) const;
  // The value `name` ("" for the default value) of key `path`, if present.
  std::optional<std::string> GetValue(std::string_view path, std::string_view name) const;

  // Creates key `path` when missing. E_INVALIDARG for a path the file cannot hold (an empty
  // part, a control character).
  HRESULT CreateKey(std::string_view path);
  // Creates the key when missing and sets the value. E_INVALIDARG for a path or name the file
  // cannot hold (names: no "=", not "@", not starting with "[", "#" or ";"; names and data: no
  // control character, no surrounding spaces or tabs).
  HRESULT SetValue(std::string_view path, std::string_view name, std::string_view data);
  // Removes key `path` and every key below it; returns whether anything was removed.
  bool RemoveKey(std::string_view path);
  // Removes one value; returns whether it was there.
  bool RemoveValue(std::string_view path, std::string_view name);

  const std::vector<Key>& keys() const { return keys_; }

 private:
  Key* FindKey(std::string_view path);
  const Key* FindKey(std::string_view path) const;

  std::vector<Key> keys_;
};

}  // namespace orvik::com
