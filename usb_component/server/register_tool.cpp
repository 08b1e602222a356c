// orvik-com-register: registers an in-process component library, removes its registration, or
// prints its version information.
//
//   orvik-com-register [--user] LIBRARY              register (DllRegisterServer, or with --user
//                                                    DllInstall(true, "user"))
//   orvik-com-register [--user] --unregister LIBRARY remove (DllUnregisterServer / DllInstall)
//   orvik-com-register --version LIBRARY             print the library's version information
//   orvik-com-register --version                     print the tool's own version
//
// Exit status: 0 done, 1 the library or the registration failed, 2 usage error.

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/com/registration.h"
#include "platform/com/server_exports.h"
#include "platform/files/standard_fds.h"
#include "usb_component/server/version_info.h"

namespace {

using orvik::com::HRESULT;

constexpr char kUsage[] =
    "usage: orvik-com-register [--user] [--unregister] LIBRARY\n"
    "       orvik-com-register --version [LIBRARY]\n"
    "Registers the USB communications component LIBRARY system-wide (with --user: for\n"
    "this user), removes its registration (--unregister), or prints its version\n"
    "information (--version LIBRARY; --version alone prints this tool's version).\n";

// A missing symbol and a null result are reported alike. The structure and its strings may lie
// inside the library, so they are printed while `handle` is still open.
int PrintVersion(void* handle) {
  const auto function = reinterpret_cast<orvik::usb::VersionInfoFunction>(
      ::dlsym(handle, orvik::usb::kVersionInfoSymbol));
  const orvik::usb::ComponentVersionInfo* info = function ? function() : nullptr;
  if (info == nullptr) {
    std::fprintf(stderr, "orvik-com-register: the library carries no version information\n");
    return 1;
  }
  std::printf(
      "FileDescription: %s\nFileVersion: %s\nProductName: %s\nProductVersion: %s\n"
      "InternalName: %s\nOriginalFilename: %s\nDescription: %s\n",
      info->file_description, info->file_version, info->product_name, info->product_version,
      info->internal_name, info->original_filename, info->description);
  return 0;
}

enum class Action { kRegister, kUnregister };

// Calls the export that matches scope and action, then reports the outcome. The library does the
// registering itself; this function only finds the entry point and turns its HRESULT into an exit
// status.
int Register(void* handle, orvik::com::RegistrationScope scope, Action action) {
  const bool user = scope == orvik::com::RegistrationScope::kUser;
  const bool unregister = action == Action::kUnregister;
  HRESULT hr = orvik::com::E_FAIL;
  const char* missing = nullptr;
  if (user) {
    const auto install =
        reinterpret_cast<orvik::com::DllInstallFunction>(::dlsym(handle, "DllInstall"));
    if (install) {
      // One export serves both directions: true installs, false removes. The command line "user"
      // selects the per-user registration.
      hr = install(!unregister, L"user");
    } else {
      missing = "DllInstall";
    }
  } else {
    // Both system-wide exports are called through the same function type, so only the name
    // differs.
    const char* name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    const auto function =
        reinterpret_cast<orvik::com::DllRegisterServerFunction>(::dlsym(handle, name));
    if (function) {
      hr = function();
    } else {
      missing = name;
    }
  }
  // Tested before `hr`, which still holds its initial E_FAIL when no export was called and would
  // otherwise be reported as a failed registration.
  if (missing != nullptr) {
    std::fprintf(stderr, "orvik-com-register: the library does not export %s\n", missing);
    return 1;
  }
  // Used for the messages only. A path that cannot be determined changes the text, not the result.
  const auto file = orvik::com::RegistrationPath(scope);
  const std::string where = file ? file->string() : std::string("(no per-user folder)");
  if (orvik::com::FAILED(hr)) {
    std::fprintf(stderr, "orvik-com-register: %s failed with 0x%08X (%s)\n",
                 unregister ? "unregistration" : "registration", static_cast<unsigned>(hr),
                 where.c_str());
    return 1;
  }
  std::printf("%s %s\n", unregister ? "Unregistered from" : "Registered in", where.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before anything opens a file: a file opened while descriptor 1 or 2 is closed would take
  // that number, and the tool's messages would be written into it.
  if (!orvik::files::EnsureStandardFds()) return 1;
  auto scope = orvik::com::RegistrationScope::kSystem;
  auto action = Action::kRegister;
  bool version = false;
  const char* library = nullptr;
  // Options and the library may come in any order. An empty argument, an unknown option or a
  // second library ends the run with status 2 before anything is loaded.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--user") {
      scope = orvik::com::RegistrationScope::kUser;
    } else if (arg == "--unregister") {
      action = Action::kUnregister;
    } else if (arg == "--version") {
      version = true;
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (!arg.empty() && arg[0] != '-' && library == nullptr) {
      library = argv[i];
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  // Only a bare --version prints the tool's own version. Together with --user or --unregister it
  // falls through to the usage error below.
  if (version && library == nullptr && scope == orvik::com::RegistrationScope::kSystem &&
      action == Action::kRegister) {
    std::fputs("orvik-com-register " ORVIK_VERSION "\n", stdout);
    // Standard output is buffered, so a full disk or closed pipe may show only at the flush. EIO
    // stands in when errno is 0, which would otherwise print as success.
    if (orvik::files::FlushStandardOutput()) return 0;
    std::fprintf(stderr, "orvik-com-register: cannot write standard output: %s\n",
                 std::strerror(errno != 0 ? errno : EIO));
    return 1;
  }
  if (library == nullptr || (version && (scope == orvik::com::RegistrationScope::kUser ||
                                         action == Action::kUnregister))) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // A path, never a bare name: the loader would search its folders for that.
  std::error_code error;
  // Makes the path absolute against the current folder, so "libx.so" in /opt/a becomes
  // /opt/a/libx.so. The file itself is not examined until the stat below.
  const std::filesystem::path path = std::filesystem::absolute(library, error);
  if (error) {
    std::fprintf(stderr, "orvik-com-register: %s: %s\n", library, error.message().c_str());
    return 1;
  }
  // The loader would wait on a FIFO for ever and read a device without end.
  struct stat info {};
  // stat follows symbolic links, so a link is judged by its target: one to a regular file passes,
  // one to a FIFO is refused.
  if (::stat(path.c_str(), &info) != 0) {
    std::fprintf(stderr, "orvik-com-register: cannot load %s: %s\n", path.c_str(),
                 std::strerror(errno));
    return 1;
  }
  if (!S_ISREG(info.st_mode)) {
    std::fprintf(stderr, "orvik-com-register: cannot load %s: not a regular file\n", path.c_str());
    return 1;
  }
  // RTLD_NOW resolves the library's functions here, so an unresolved one is reported as a load
  // failure instead of ending the process halfway through a registration. RTLD_LOCAL keeps its
  // symbols from being used by libraries loaded later.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "orvik-com-register: cannot load %s: %s\n", path.c_str(), ::dlerror());
    return 1;
  }
  // The argument checks above leave --version only with the default scope and action, so no
  // requested registration is skipped here. The status is kept as a plain number because the
  // library's data may be gone after dlclose.
  const int status = version ? PrintVersion(handle) : Register(handle, scope, action);
  ::dlclose(handle);
  // Output that could not be written turns even a successful run into status 1. A registration or
  // removal already made stays in effect.
  if (!orvik::files::FlushStandardOutput()) {
    std::fprintf(stderr, "orvik-com-register: cannot write standard output: %s\n",
                 std::strerror(errno != 0 ? errno : EIO));
    return 1;
  }
  return status;
}
