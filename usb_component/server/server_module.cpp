/*
 * Implements the library's exports on top of a shared lock count, one class factory and the
 * registration routines. A request for a class object goes from DllGetClassObject to the factory,
 * which creates objects through CUSBSimpleComsObject::Create; those objects hold the same lock
 * count that DllCanUnloadNow consults. The registration exports choose a scope and then edit that
 * scope's file, using the path of the loaded library and the type library tables.
 */
#include "usb_component/server/server_module.h"

#include <dlfcn.h>

#include <new>
#include <string_view>
#include <system_error>

#include "platform/com/server_exports.h"
#include "usb_component/server/type_library.h"
#include "usb_component/server/usb_simple_coms_object.h"

namespace orvik::usb::server {
namespace {

using com::HRESULT;

// Written to both class entries; it agrees with the 1 and 0 in kTypeLibrary, so the two should
// change together.
constexpr std::string_view kClassVersion = "1.0";

// Made when the library is loaded and reused for its whole life.
com::ClassFactory& Factory() {
  // The ModuleLock() argument is evaluated first, so the count is constructed before the factory
  // and, as statics are destroyed in reverse order, outlives it.
  static com::ClassFactory factory(ModuleLock(), &CUSBSimpleComsObject::Create);
  return factory;
}

// Runs `body`, turning anything thrown into an HRESULT at the library boundary.
template <class Body>
HRESULT Guarded(Body body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return com::E_OUTOFMEMORY;
  } catch (...) {
    return com::E_UNEXPECTED;
  }
}

// Null, empty or longer text such as "users" gives false, which DllInstall takes as system-wide.
// Only A to Z are folded, independent of the locale: 'U' is 85 - 65 + 97 = 117, 'u'.
bool IsUserCommandLine(const wchar_t* command_line) {
  if (command_line == nullptr) return false;
  constexpr std::wstring_view kUser = L"user";
  const std::wstring_view text(command_line);
  if (text.size() != kUser.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    if (c != kUser[i]) return false;
  }
  return true;
}

}  // namespace

com::ModuleLockCount& ModuleLock() {
  static com::ModuleLockCount module;
  return module;
}

std::optional<std::filesystem::path> ModulePath() {
  static const char kAnchor = 0;  // any address inside this library
  Dl_info info{};
  if (::dladdr(&kAnchor, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == '\0') {
    return std::nullopt;
  }
  std::error_code error;
  // canonical needs the file to exist at that path. If it fails, the absolute path is used with
  // its links unresolved; that call resets error, so the last test concerns the fallback alone.
  std::filesystem::path path = std::filesystem::canonical(info.dli_fname, error);
  if (error) path = std::filesystem::absolute(info.dli_fname, error).lexically_normal();
  if (error) return std::nullopt;
  return path;
}

HRESULT RegisterServer(com::RegistrationScope scope) {
  const std::optional<std::filesystem::path> module = ModulePath();
  if (!module) return com::E_FAIL;
  return com::EditRegistration(scope, [&module](com::RegistrationFile& file) {
    com::ClassEntry registrar{kClsidCompReg, "CompReg Class", *module};
    registrar.type_library = kLibIdPlenvoKelto42ComLib;
    registrar.version = kClassVersion;
    HRESULT hr = com::WriteClassEntry(file, registrar);
    // The first failure ends the edit and becomes its result, so later entries are not attempted.
    if (com::FAILED(hr)) return hr;

    com::ClassEntry component{kClsidUSBSimpleComs, "USBSimpleComs Class", *module};
    component.programmable = true;
    component.type_library = kLibIdPlenvoKelto42ComLib;
    component.version = kClassVersion;
    hr = com::WriteClassEntry(file, component);
    if (com::FAILED(hr)) return hr;

    return com::WriteTypeLibraryEntry(file, kTypeLibrary, *module);
  });
}

// Needs no module path, unlike registration, so it can run even when the library's location is
// unknown. The entries go in the reverse order of their writing.
HRESULT UnregisterServer(com::RegistrationScope scope) {
  return com::EditRegistration(scope, [](com::RegistrationFile& file) {
    com::RemoveClassEntry(file, kClsidUSBSimpleComs);
    com::RemoveTypeLibraryEntry(file, kTypeLibrary);
    com::RemoveClassEntry(file, kClsidCompReg);
    return com::S_OK;
  });
}

}  // namespace orvik::usb::server

using orvik::com::HRESULT;
namespace server = orvik::usb::server;

HRESULT DllGetClassObject(const orvik::com::CLSID& clsid, const orvik::com::IID& iid,
                          void** object) {
  if (object == nullptr) return orvik::com::E_POINTER;
  *object = nullptr;
  // The result cell is already null here, so a refused caller never keeps a stale pointer.
  if (clsid != orvik::usb::kClsidUSBSimpleComs) return orvik::com::CLASS_E_CLASSNOTAVAILABLE;
  return server::Guarded([&] { return server::Factory().QueryInterface(iid, object); });
}

HRESULT DllCanUnloadNow() { return server::ModuleLock().CanUnloadNow(); }

HRESULT DllRegisterServer() {
  return server::Guarded(
      [] { return server::RegisterServer(orvik::com::RegistrationScope::kSystem); });
}

HRESULT DllUnregisterServer() {
  return server::Guarded(
      [] { return server::UnregisterServer(orvik::com::RegistrationScope::kSystem); });
}

HRESULT DllInstall(bool install, const wchar_t* command_line) {
  return server::Guarded([&] {
    const auto scope = server::IsUserCommandLine(command_line)
                           ? orvik::com::RegistrationScope::kUser
                           : orvik::com::RegistrationScope::kSystem;
    if (!install) return server::UnregisterServer(scope);
    // Kept so that the caller receives the original failure; the result of the clean-up below is
    // dropped.
    const HRESULT hr = server::RegisterServer(scope);
    // A failed registration must not leave half an entry behind.
    if (orvik::com::FAILED(hr)) server::UnregisterServer(scope);
    return hr;
  });
}
