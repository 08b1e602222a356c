/*
 * Turns a class id into an object. CoCreateInstance asks CoGetClassObject for the class factory;
 * that call finds the registered library path, gets the library's DllGetClassObject from the
 * process-wide ServerTable, loading the library if needed, and calls it. Initialization is counted
 * per thread, and a thread must have called CoInitialize before it can get a class. A loaded
 * library stays open until CoFreeUnusedLibraries finds that it agrees to go.
 */
#include "platform/com/com_runtime.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <new>
#include <string>

#include "platform/com/registration.h"
#include "platform/com/server_exports.h"

namespace orvik::com {
namespace {

thread_local int t_initialized = 0;

struct LoadedServer {
  void* handle = nullptr;
  DllGetClassObjectFunction get_class_object = nullptr;
  DllCanUnloadNowFunction can_unload_now = nullptr;
};

// Server libraries loaded so far, by the path they were registered with.
class ServerTable {
 public:
  HRESULT Get(const std::filesystem::path& path, DllGetClassObjectFunction* function) {
    // Held through the load, so two threads asking for one path open it once. The mutex is not
    // recursive: code run by dlopen, such as a library's static constructors, must not come back
    // into this table.
    std::lock_guard lock(mutex_);
    auto found = servers_.find(path.string());
    if (found != servers_.end()) {
      *function = found->second.get_class_object;
      return S_OK;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return CO_E_DLLNOTFOUND;
    // The loader would wait on a FIFO for ever and read a device without end.
    if (!S_ISREG(info.st_mode)) return CO_E_ERRORINDLL;
    LoadedServer server;
    // RTLD_NOW makes an unresolved function fail here rather than at its first call; RTLD_LOCAL
    // keeps the library's symbols from resolving those of libraries loaded later.
    server.handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (server.handle == nullptr) return CO_E_ERRORINDLL;
    server.get_class_object =
        reinterpret_cast<DllGetClassObjectFunction>(::dlsym(server.handle, "DllGetClassObject"));
    server.can_unload_now =
        reinterpret_cast<DllCanUnloadNowFunction>(::dlsym(server.handle, "DllCanUnloadNow"));
    // Only DllGetClassObject is required. A library without DllCanUnloadNow is accepted, but
    // FreeUnused then keeps it loaded.
    if (server.get_class_object == nullptr) {
      ::dlclose(server.handle);
      return CO_E_ERRORINDLL;
    }
    servers_.emplace(path.string(), server);
    *function = server.get_class_object;
    return S_OK;
  }

  void FreeUnused() {
    std::lock_guard lock(mutex_);
    std::erase_if(servers_, [](const auto& entry) {
      const LoadedServer& server = entry.second;
      if (server.can_unload_now == nullptr || server.can_unload_now() != S_OK) return false;
      ::dlclose(server.handle);
      return true;
    });
  }

 private:
  std::mutex mutex_;
  std::map<std::string, LoadedServer> servers_;
};

// Made on first use. Its destruction at exit closes no library, so objects of a server that
// other static destructors still release keep their code.
ServerTable& Servers() {
  static ServerTable table;
  return table;
}

}  // namespace

HRESULT CoInitialize(void* reserved) {
  if (reserved != nullptr) return E_INVALIDARG;
  // The call that finds the count at zero gets S_OK, a nested one S_FALSE; both add to the count
  // and need their own CoUninitialize.
  return t_initialized++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
  if (t_initialized > 0) --t_initialized;
}

HRESULT CoGetClassObject(const CLSID& clsid, uint32_t class_context, const IID& iid,
                         void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (t_initialized == 0) return CO_E_NOTINITIALIZED;
  if (class_context == 0) return E_INVALIDARG;
  // The context is a set of bits: others may be present as long as the in-process one is, since no
  // other kind of server is looked up.
  if ((class_context & CLSCTX_INPROC_SERVER) == 0) return REGDB_E_CLASSNOTREG;
  try {
    std::filesystem::path server;
    HRESULT hr = FindInprocServer(clsid, &server);
    if (FAILED(hr)) return hr;
    DllGetClassObjectFunction get_class_object = nullptr;
    hr = Servers().Get(server, &get_class_object);
    if (FAILED(hr)) return hr;
    hr = get_class_object(clsid, iid, object);
    // Evens out what the server returned: a failure leaves a null pointer, and a success without
    // an object becomes E_UNEXPECTED.
    if (FAILED(hr)) {
      *object = nullptr;
    } else if (*object == nullptr) {
      hr = E_UNEXPECTED;
    }
    return hr;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t class_context,
                         const IID& iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  // Refused before the class is looked up, so no library is loaded for such a request.
  if (outer != nullptr && iid != IID_IUnknown) return CLASS_E_NOAGGREGATION;
  IClassFactory* factory = nullptr;
  HRESULT hr =
      CoGetClassObject(clsid, class_context, IID_IClassFactory, reinterpret_cast<void**>(&factory));
  if (FAILED(hr)) return hr;
  try {
    hr = factory->CreateInstance(outer, iid, object);
  } catch (const std::bad_alloc&) {
    hr = E_OUTOFMEMORY;
  } catch (...) {
    hr = E_UNEXPECTED;
  }
  // The factory served this one creation; its reference is given back whether the call succeeded,
  // failed or threw.
  factory->Release();
  if (FAILED(hr)) {
    *object = nullptr;
  } else if (*object == nullptr) {
    hr = E_UNEXPECTED;
  }
  return hr;
}

void CoFreeUnusedLibraries() { Servers().FreeUnused(); }

}  // namespace orvik::com
