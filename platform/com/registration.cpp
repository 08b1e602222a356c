/*
 * Picks the registration file of a scope and writes, removes and looks up class and type library
 * entries. EditRegistration loads a file, lets a callback change it and saves it only when that
 * succeeds; the entry functions change just the RegistrationFile they are given, so nothing
 * reaches the disk without Save. Both writers remove the earlier entry first and remove again when
 * a step fails. FindInprocServer only reads, asking the per-user file before the system-wide one.
 */
#include "platform/com/registration.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/paths/program_location.h"
#include "platform/paths/user_dirs.h"

#ifndef ORVIK_COM_SYSTEM_REGISTRATION_FILE
#error "the build sets ORVIK_COM_SYSTEM_REGISTRATION_FILE from the install prefix"
#endif

namespace orvik::com {
namespace {

constexpr char kFileName[] = "com-registration.conf";
constexpr char kSystemOverride[] = "ORVIK_COM_SYSTEM_REGISTRATION";

std::string ClassKey(const CLSID& clsid) { return "CLSID\\" + FormatGuid(clsid); }

std::string VersionText(const TypeLibraryDescription& library) {
  // Both numbers are in hex: major 1, minor 10 gives "1.a".
  char text[16];
  std::snprintf(text, sizeof text, "%x.%x", library.major_version, library.minor_version);
  return text;
}

std::string LibraryVersionKey(const TypeLibraryDescription& library) {
  return "TypeLib\\" + FormatGuid(library.libid) + '\\' + VersionText(library);
}

constexpr std::string_view kPlatformKey = sizeof(void*) == 8 ? "linux64" : "linux32";

// A prog id becomes a key of its own at the top: one part, not one of the fixed top keys.
bool ValidProgId(std::string_view id) {
  // Writing and removing both depend on this: an id of "CLSID" would name the key that holds all
  // classes, and a backslash would reach into another key's subkeys.
  return id.find('\\') == std::string_view::npos && id != "CLSID" && id != "TypeLib" &&
         id != "Interface";
}

// Writes the keys of one prog id: its name, its class and (for a version-independent id) the
// current versioned id.
HRESULT WriteProgId(RegistrationFile& file, std::string_view id, const ClassEntry& entry,
                    std::string_view current) {
  if (!ValidProgId(id)) return E_INVALIDARG;
  const std::string key(id);
  HRESULT hr = file.SetValue(key, "", entry.name);
  if (SUCCEEDED(hr)) hr = file.SetValue(key + "\\CLSID", "", FormatGuid(entry.clsid));
  // `current` is empty for the versioned id itself, which gets no CurVer.
  if (SUCCEEDED(hr) && !current.empty()) hr = file.SetValue(key + "\\CurVer", "", current);
  return hr;
}

}  // namespace

std::optional<std::filesystem::path> UserRegistrationPath() {
  const auto config = paths::ConfigHome();
  if (!config) return std::nullopt;
  return *config / "orvik" / kFileName;
}

std::filesystem::path SystemRegistrationPath() {
  const char* override_path = std::getenv(kSystemOverride);
  // A relative override is ignored and the search goes on below.
  if (override_path != nullptr && override_path[0] == '/') return override_path;
  // A program of the build tree uses the registration the build wrote, so it reaches the
  // component it was built with; only when nobody else could have written or replaced it, since
  // the file names a library to load.
  if (const auto tree = paths::BuildTreeOfProgram()) {
    auto built = *tree / kFileName;
    // With an error_code, is_regular_file returns false on a failure instead of throwing, and the
    // installed path is used.
    std::error_code error;
    if (paths::IsTrustedPath(built, ::geteuid()) &&
        std::filesystem::is_regular_file(built, error)) {
      return built;
    }
  }
  return ORVIK_COM_SYSTEM_REGISTRATION_FILE;
}

std::optional<std::filesystem::path> RegistrationPath(RegistrationScope scope) {
  if (scope == RegistrationScope::kUser) return UserRegistrationPath();
  return SystemRegistrationPath();
}

HRESULT EditRegistration(RegistrationScope scope,
                         const std::function<HRESULT(RegistrationFile&)>& edit) {
  const auto path = RegistrationPath(scope);
  if (!path) return REGDB_E_WRITEREGDB;
  try {
    RegistrationFile file;
    HRESULT hr = RegistrationFile::Load(*path, &file);
    if (FAILED(hr)) return hr;
    // Calling an empty std::function would throw, so it is turned into E_POINTER first.
    hr = edit ? edit(file) : E_POINTER;
    if (FAILED(hr)) return hr;
    return file.Save(*path);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

HRESULT WriteClassEntry(RegistrationFile& file, const ClassEntry& entry) {
  if (!entry.server.is_absolute()) return E_INVALIDARG;
  // Clears optional keys the new entry may lack, such as Programmable. It must come before the
  // writes, since the old prog ids are found through the class key that is about to be
  // overwritten.
  RemoveClassEntry(file, entry.clsid);
  const std::string key = ClassKey(entry.clsid);
  HRESULT hr = file.SetValue(key, "", entry.name);
  // From here on each step runs only while hr is a success, so the first failure is the one
  // returned.
  if (SUCCEEDED(hr)) hr = file.SetValue(key + "\\InprocServer32", "", entry.server.string());
  if (SUCCEEDED(hr) && !entry.threading_model.empty()) {
    hr = file.SetValue(key + "\\InprocServer32", "ThreadingModel", entry.threading_model);
  }
  if (SUCCEEDED(hr) && entry.programmable) hr = file.CreateKey(key + "\\Programmable");
  if (SUCCEEDED(hr) && entry.type_library) {
    hr = file.SetValue(key + "\\TypeLib", "", FormatGuid(*entry.type_library));
  }
  if (SUCCEEDED(hr) && !entry.version.empty())
    hr = file.SetValue(key + "\\Version", "", entry.version);
  if (SUCCEEDED(hr) && !entry.prog_id.empty()) {
    // RemoveClassEntry finds the prog id's own key through this value.
    hr = file.SetValue(key + "\\ProgID", "", entry.prog_id);
    if (SUCCEEDED(hr)) hr = WriteProgId(file, entry.prog_id, entry, "");
  }
  if (SUCCEEDED(hr) && !entry.version_independent_prog_id.empty()) {
    hr = file.SetValue(key + "\\VersionIndependentProgID", "", entry.version_independent_prog_id);
    if (SUCCEEDED(hr)) {
      // Passing prog_id makes CurVer lead from the general id to the versioned one, as from
      // "Sample.Thing" to "Sample.Thing.1". Without a prog_id no CurVer is written.
      hr = WriteProgId(file, entry.version_independent_prog_id, entry, entry.prog_id);
    }
  }
  if (FAILED(hr)) RemoveClassEntry(file, entry.clsid);
  return hr;
}

void RemoveClassEntry(RegistrationFile& file, const CLSID& clsid) {
  const std::string key = ClassKey(clsid);
  const std::string clsid_text = FormatGuid(clsid);
  for (const char* name : {"\\ProgID", "\\VersionIndependentProgID"}) {
    const auto id = file.GetValue(key + name, "");
    // The id comes from the file, which may hold anything, so it is checked again before it is
    // used as a key to remove.
    if (!id || !ValidProgId(*id)) continue;
    const auto points_at = file.GetValue(*id + "\\CLSID", "");
    // The id may since have been taken over by another class; its key then stays. GUIDs are
    // compared rather than texts, so lower case or missing braces still match, and malformed text
    // never does.
    if (points_at && ParseGuid(*points_at) == clsid) file.RemoveKey(*id);
  }
  // Last, because the prog ids read above are stored beneath this key.
  file.RemoveKey(key);
}

HRESULT WriteTypeLibraryEntry(RegistrationFile& file, const TypeLibraryDescription& library,
                              const std::filesystem::path& module) {
  if (!module.is_absolute()) return E_INVALIDARG;
  RemoveTypeLibraryEntry(file, library);
  const std::string key = LibraryVersionKey(library);
  char lcid[16];
  // The locale is written in hex without padding: 1033 becomes "409".
  std::snprintf(lcid, sizeof lcid, "%x", library.lcid);
  HRESULT hr = file.SetValue(key, "", library.name);
  if (SUCCEEDED(hr)) {
    hr = file.SetValue(key + '\\' + lcid + '\\' + std::string(kPlatformKey), "", module.string());
  }
  if (SUCCEEDED(hr)) hr = file.SetValue(key + "\\FLAGS", "", "0");
  if (SUCCEEDED(hr)) hr = file.SetValue(key + "\\HELPDIR", "", module.parent_path().string());
  for (const InterfaceDescription& item : library.interfaces) {
    // Also stops before the first interface when one of the library's own keys failed.
    if (FAILED(hr)) break;
    const std::string interface_key = "Interface\\" + FormatGuid(item.iid);
    hr = file.SetValue(interface_key, "", item.name);
    if (SUCCEEDED(hr))
      hr = file.SetValue(interface_key + "\\TypeLib", "", FormatGuid(library.libid));
    if (SUCCEEDED(hr))
      hr = file.SetValue(interface_key + "\\TypeLib", "Version", VersionText(library));
  }
  if (FAILED(hr)) RemoveTypeLibraryEntry(file, library);
  return hr;
}

void RemoveTypeLibraryEntry(RegistrationFile& file, const TypeLibraryDescription& library) {
  // Goes first, so that the HasSubkeys test below sees only other versions.
  file.RemoveKey(LibraryVersionKey(library));
  const std::string library_key = "TypeLib\\" + FormatGuid(library.libid);
  // The library's own key goes with its last version.
  if (!file.HasSubkeys(library_key)) file.RemoveKey(library_key);
  for (const InterfaceDescription& item : library.interfaces) {
    const std::string interface_key = "Interface\\" + FormatGuid(item.iid);
    const auto owner = file.GetValue(interface_key + "\\TypeLib", "");
    // An Interface key that names another library is left alone; one that names no library is
    // removed too.
    if (!owner || ParseGuid(*owner) == library.libid) file.RemoveKey(interface_key);
  }
}

HRESULT FindInprocServer(const CLSID& clsid, std::filesystem::path* server) {
  if (server == nullptr) return E_POINTER;
  // Cleared at once, so a failed lookup leaves an empty path rather than the caller's old one.
  server->clear();
  const std::string key = ClassKey(clsid) + "\\InprocServer32";
  for (RegistrationScope scope : {RegistrationScope::kUser, RegistrationScope::kSystem}) {
    const auto path = RegistrationPath(scope);
    if (!path) continue;
    RegistrationFile file;
    const HRESULT hr = RegistrationFile::Load(*path, &file);
    // A per-user file that cannot be read ends the search; the system-wide entry is not used in
    // its place.
    if (FAILED(hr)) return hr;
    const auto value = file.GetValue(key, "");
    // Only an absent value moves on to the next file. A per-user entry with a bad path is an error
    // even when the system-wide file has a good one.
    if (!value) continue;
    const std::filesystem::path found(*value);
    // An empty path is not absolute either, so this covers both cases.
    if (!found.is_absolute()) return REGDB_E_INVALIDVALUE;
    *server = found;
    return S_OK;
  }
  return REGDB_E_CLASSNOTREG;
}

}  // namespace orvik::com
