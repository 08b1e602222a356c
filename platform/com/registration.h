#pragma once
// Where registration files live, and the entries a component server writes into them.
//
// Two files are consulted, the per-user one first, so a user's own registration of a class wins
// over the system-wide one:
//   per user     $XDG_CONFIG_HOME/orvik/com-registration.conf  (default ~/.config/...)
//   system-wide  <sysconfdir of the install prefix>/orvik/com-registration.conf, or the file
//                named by $ORVIK_COM_SYSTEM_REGISTRATION when that is an absolute path, or
//                (for a program run from the build tree) the build's com-registration.conf when
//                that tree and file belong to the user or root and nobody else can write them
// The format is described in platform/com/registration_file.h.
//
// Entries, as the server functions below write them ({...} are braced GUIDs):
//   [CLSID\{clsid}]                   @=<class name>
//   [CLSID\{clsid}\InprocServer32]    @=<absolute path of the library>  ThreadingModel=<model>
//   [CLSID\{clsid}\Programmable]      (present for automation classes)
//   [CLSID\{clsid}\TypeLib]           @={libid}
//   [CLSID\{clsid}\Version]           @=<version>
//   [CLSID\{clsid}\ProgID]            @=<prog id>          and [<prog id>\CLSID] @={clsid}
//   [CLSID\{clsid}\VersionIndependentProgID]  @=<id>   and [<id>\CLSID] @={clsid}, [<id>\CurVer]
//   [TypeLib\{libid}\<major>.<minor>] @=<library name>
//   [TypeLib\{libid}\<major>.<minor>\<lcid in hex>\linux64]  @=<absolute path of the library>
//   [TypeLib\{libid}\<major>.<minor>\FLAGS]    @=0
//   [TypeLib\{libid}\<major>.<minor>\HELPDIR]  @=<folder of the library>
//   [Interface\{iid}]                 @=<interface name>
//   [Interface\{iid}\TypeLib]         @={libid}  Version=<major>.<minor>

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"
#include "platform/com/registration_file.h"
#include "platform/com/type_description.h"

namespace orvik::com {

enum class RegistrationScope { kUser, kSystem };

// The per-user file; nullopt when the user has no configuration folder.
std::optional<std::filesystem::path> UserRegistrationPath();
std::filesystem::path SystemRegistrationPath();
std::optional<std::filesystem::path> RegistrationPath(RegistrationScope scope);

// Loads the file of `scope` (a missing file is empty), lets `edit` change it and, when `edit`
// succeeds, writes it back atomically. Returns the first failure: REGDB_E_WRITEREGDB when there
// is no per-user folder, REGDB_E_READREGDB for an unreadable or malformed file (which is then
// left as it is), `edit`'s failure, or REGDB_E_WRITEREGDB when the file cannot be written.
HRESULT EditRegistration(RegistrationScope scope,
                         const std::function<HRESULT(RegistrationFile&)>& edit);

struct ClassEntry {
  CLSID clsid;
  std::string_view name;         // e.g. "USBSimpleComs Class"
  std::filesystem::path server;  // absolute path of the library that serves the class
  std::string_view threading_model = "Apartment";
  bool programmable = false;
  std::optional<GUID> type_library{};
  std::string_view version{};  // e.g. "1.0"; no Version key when empty
  std::string_view prog_id{};  // no ProgID keys when empty
  std::string_view version_independent_prog_id{};
};

// Removes any earlier entry of the class, then writes its keys. E_INVALIDARG when `server` is not
// an absolute path or a text cannot be stored; `file` then holds no entry of the class (inside
// EditRegistration the file on disk stays as it was).
HRESULT WriteClassEntry(RegistrationFile& file, const ClassEntry& entry);
// Removes the class's keys and the ProgID keys that point at it.
void RemoveClassEntry(RegistrationFile& file, const CLSID& clsid);

// Writes the library's TypeLib key and an Interface key for each of its interfaces, with
// `module` (absolute) as the file that carries the description. E_INVALIDARG otherwise.
HRESULT WriteTypeLibraryEntry(RegistrationFile& file, const TypeLibraryDescription& library,
                              const std::filesystem::path& module);
// Removes this version of the library, the library's key when no version is left, and the
// Interface keys of its interfaces.
void RemoveTypeLibraryEntry(RegistrationFile& file, const TypeLibraryDescription& library);

// Finds the library that serves `clsid` in process: the per-user file first, then the
// system-wide one. Results: S_OK with *server set; REGDB_E_CLASSNOTREG when neither file names
// the class (a missing file names nothing); REGDB_E_READREGDB when a file consulted cannot be
// read or is malformed; REGDB_E_INVALIDVALUE when the entry's path is empty or relative.
HRESULT FindInprocServer(const CLSID& clsid, std::filesystem::path* server);

}  // namespace orvik::com
