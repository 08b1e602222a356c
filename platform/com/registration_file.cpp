/*
 * Turns registration text into an ordered list of keys and values, answers queries and edits on
 * it, and writes it back. Load reads a bounded number of bytes and hands them to Parse, which
 * fills a separate object and moves it into the caller's only when every line was good. Save sends
 * the text from Format through a temporary file. CreateKey and SetValue refuse paths, names and
 * data that the line format could not carry.
 */
#include "platform/com/registration_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/files/unique_fd.h"

namespace orvik::com {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // A non-blank exists here, so the second search cannot fail; for " ab " the indices are 1 and 2,
  // giving length 2.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool HasControl(std::string_view text, bool tab_allowed = false) {
  return std::any_of(text.begin(), text.end(), [tab_allowed](char c) {
    // In a signed char, UTF-8 bytes from 0x80 up would be negative and count as control
    // characters.
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 || u == 0x7F) && !(tab_allowed && c == '\t');
  });
}

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Fold(x) == Fold(y); });
}

// `inner` lies below `outer` ("A\B" below "a").
bool IsBelow(std::string_view inner, std::string_view outer) {
  // The backslash test keeps "AB" from counting as below "A"; the size test comes first so that
  // the index is in range.
  return inner.size() > outer.size() && inner[outer.size()] == '\\' &&
         SameText(inner.substr(0, outer.size()), outer);
}

bool ValidKeyPath(std::string_view path) {
  if (path.empty() || HasControl(path)) return false;
  size_t start = 0;
  while (true) {
    const size_t end = path.find('\\', start);
    // For the last part `end` is npos, and substr cuts the huge length down to what is left. A
    // trailing backslash, as in "A\", yields an empty last part and is refused.
    const std::string_view part = path.substr(start, end - start);
    if (part.empty()) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

bool Untrimmed(std::string_view text) { return Trim(text).size() == text.size(); }

// The refused forms would not survive being read back: "@" becomes the default value, "=" ends the
// name early, a leading "[" opens a key, and "#" or ";" hides the line.
bool ValidName(std::string_view name) {
  if (name.empty()) return true;  // the default value
  return name != "@" && name.find('=') == std::string_view::npos && name[0] != '[' &&
         name[0] != '#' && name[0] != ';' && !HasControl(name) && Untrimmed(name);
}

bool ValidData(std::string_view data) { return !HasControl(data) && Untrimmed(data); }

HRESULT Malformed(size_t line, std::string_view reason, std::string* error) {
  if (error) *error = "line " + std::to_string(line) + ": " + std::string(reason);
  return REGDB_E_READREGDB;
}

}  // namespace

HRESULT RegistrationFile::Parse(std::string_view text, RegistrationFile* out, std::string* error) {
  if (out == nullptr) return E_POINTER;
  // Cleared first, so every failure below leaves an empty object rather than the previous
  // contents.
  out->keys_.clear();
  if (text.size() > kMaxFileBytes) return Malformed(0, "file too large", error);
  RegistrationFile parsed;
  std::string current;
  size_t line_number = 0;
  while (!text.empty()) {
    ++line_number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // The CR goes before the control character check, which would otherwise reject files with CR
    // LF line ends.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (HasControl(line, /*tab_allowed=*/true)) {
      return Malformed(line_number, "control character", error);
    }
    line = Trim(line);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line[0] == '[') {
      if (line.back() != ']' || line.size() < 3)
        return Malformed(line_number, "bad key line", error);
      const std::string_view path = line.substr(1, line.size() - 2);
      if (!ValidKeyPath(path)) return Malformed(line_number, "bad key path", error);
      current = path;
      parsed.CreateKey(current);
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
      return Malformed(line_number, "not a key or value", error);
    if (current.empty()) return Malformed(line_number, "value before the first key", error);
    // Split at the first "=": "a = b=c" gives the name "a" and the data "b=c".
    std::string_view name = Trim(line.substr(0, equals));
    if (name.empty()) return Malformed(line_number, "empty value name", error);
    // Replaced after the empty test, so "=x" is an error while "@=x" sets the default value.
    if (name == "@") name = {};
    const std::string_view data = Trim(line.substr(equals + 1));
    // Not null: CreateKey added or found this path when its key line was read.
    Key* key = parsed.FindKey(current);
    auto it = std::find_if(key->values.begin(), key->values.end(),
                           [name](const Value& v) { return SameText(v.name, name); });
    if (it != key->values.end()) {
      it->data = data;
    } else {
      key->values.push_back({std::string(name), std::string(data)});
    }
  }
  *out = std::move(parsed);
  return S_OK;
}

HRESULT RegistrationFile::Load(const std::filesystem::path& path, RegistrationFile* out,
                               std::string* error) {
  if (out == nullptr) return E_POINTER;
  out->keys_.clear();
  // Opened without waiting: a FIFO in the file's place is refused, not read from.
  const files::UniqueFd fd = files::OpenRegularFile(path, O_RDONLY);
  if (!fd.valid()) {
    if (errno == ENOENT) return S_FALSE;
    if (error) {
      *error = errno == EINVAL ? "not a regular file" : std::generic_category().message(errno);
    }
    return REGDB_E_READREGDB;
  }
  std::vector<uint8_t> bytes;
  // One byte past the limit is requested, so that a file of exactly the limit can be told from a
  // larger one.
  if (!files::ReadAll(fd.get(), bytes, kMaxFileBytes + 1)) {
    if (error) *error = std::generic_category().message(errno);
    return REGDB_E_READREGDB;
  }
  HRESULT hr = S_OK;
  if (bytes.size() > kMaxFileBytes) {
    if (error) *error = "file too large";
    hr = REGDB_E_READREGDB;
  }
  const std::string text(bytes.begin(), bytes.end());
  return hr == S_OK ? Parse(text, out, error) : hr;
}

std::string RegistrationFile::Format() const {
  std::string text = "# Component registration: keys and values by which components are found.\n";
  for (const Key& key : keys_) {
    text += '[' + key.path + "]\n";
    for (const Value& value : key.values) {
      text += (value.name.empty() ? std::string("@") : value.name) + '=' + value.data + '\n';
    }
  }
  return text;
}

HRESULT RegistrationFile::Save(const std::filesystem::path& path) const {
  std::error_code ec;
  const std::filesystem::path folder = path.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) return REGDB_E_WRITEREGDB;
  std::string temp = path.string() + ".XXXXXX";
  // mkstemp writes the name it chose over the X's in `temp`, which rename and unlink then use.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return REGDB_E_WRITEREGDB;
  const std::string text = Format();
  bool ok = ::fchmod(fd, 0644) == 0;
  // A write may take only part of the text, so `done` advances by what was accepted; a result of 0
  // counts as failure and cannot loop forever.
  for (size_t done = 0; ok && done < text.size();) {
    const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put < 0 && errno == EINTR) continue;
    ok = put > 0;
    if (ok) done += static_cast<size_t>(put);
  }
  // The call stands before `ok` so that it runs even after a failed write, as does close, which
  // releases the descriptor. Syncing before the rename keeps the final name from pointing at data
  // not yet stored.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(temp.c_str(), path.c_str()) == 0) return S_OK;
  ::unlink(temp.c_str());
  return REGDB_E_WRITEREGDB;
}

// The pointer refers into keys_ and is good only until a key is added or removed.
RegistrationFile::Key* RegistrationFile::FindKey(std::string_view path) {
  auto it = std::find_if(keys_.begin(), keys_.end(),
                         [path](const Key& key) { return SameText(key.path, path); });
  return it == keys_.end() ? nullptr : &*it;
}

const RegistrationFile::Key* RegistrationFile::FindKey(std::string_view path) const {
  return const_cast<RegistrationFile*>(this)->FindKey(path);
}

// A parent needs no entry of its own: with only "A\B" stored, "A" is reported as present, though
// FindKey returns null for it.
bool RegistrationFile::HasKey(std::string_view path) const {
  return std::any_of(keys_.begin(), keys_.end(), [path](const Key& key) {
    return SameText(key.path, path) || IsBelow(key.path, path);
  });
}

bool RegistrationFile::HasSubkeys(std::string_view path) const {
  return std::any_of(keys_.begin(), keys_.end(),
                     [path](const Key& key) { return IsBelow(key.path, path); });
}

// A missing key and a missing value give the same answer; a value with empty data comes back as an
// empty string.
std::optional<std::string> RegistrationFile::GetValue(std::string_view path,
                                                      std::string_view name) const {
  const Key* key = FindKey(path);
  if (key == nullptr) return std::nullopt;
  for (const Value& value : key->values) {
    if (SameText(value.name, name)) return value.data;
  }
  return std::nullopt;
}

// Parents are not added. An existing key keeps its first spelling and its place.
HRESULT RegistrationFile::CreateKey(std::string_view path) {
  if (!ValidKeyPath(path)) return E_INVALIDARG;
  if (FindKey(path) == nullptr) keys_.push_back({std::string(path), {}});
  return S_OK;
}

HRESULT RegistrationFile::SetValue(std::string_view path, std::string_view name,
                                   std::string_view data) {
  // Checked before CreateKey, so a refused name or value does not leave a new empty key behind.
  if (!ValidName(name) || !ValidData(data)) return E_INVALIDARG;
  const HRESULT hr = CreateKey(path);
  if (FAILED(hr)) return hr;
  Key* key = FindKey(path);
  for (Value& value : key->values) {
    if (SameText(value.name, name)) {
      value.data = data;
      return S_OK;
    }
  }
  key->values.push_back({std::string(name), std::string(data)});
  return S_OK;
}

bool RegistrationFile::RemoveKey(std::string_view path) {
  return std::erase_if(keys_, [path](const Key& key) {
           return SameText(key.path, path) || IsBelow(key.path, path);
         }) > 0;
}

// The key stays even when its last value goes.
bool RegistrationFile::RemoveValue(std::string_view path, std::string_view name) {
  Key* key = FindKey(path);
  if (key == nullptr) return false;
  return std::erase_if(key->values, [name](const Value& v) { return SameText(v.name, name); }) > 0;
}

}  // namespace orvik::com
