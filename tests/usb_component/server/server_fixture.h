#pragma once
// Tests of the component library as built. The library is found the way every program finds it:
// by class identifier in a registration file. The build registers it in the build tree's file,
// which CTest names in ORVIK_COM_SYSTEM_REGISTRATION (a test program started by hand falls back
// to the same file). The per-user file points into a fresh folder, so a user's own registration
// never interferes, and the component talks to the virtual scanner (model 42).

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/com/com_runtime.h"
#include "protocol/virtual_scanner.h"
#include "tests/support/temp_dir.h"

namespace orvik::testing {

inline const char* BuildRegistrationFile() {
  const char* set = std::getenv("ORVIK_COM_SYSTEM_REGISTRATION");
  return set != nullptr && set[0] == '/' ? set : ORVIK_COM_BUILD_REGISTRATION;
}

// The built library, loaded once for the test program; the handle is the one CoCreateInstance
// gets for the registered path (the loader knows a file by its identity, not its name).
inline void* ServerLibrary() {
  static void* handle = ::dlopen(ORVIK_COM_SERVER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  return handle;
}

template <class Function>
Function ServerExport(const char* name) {
  return reinterpret_cast<Function>(::dlsym(ServerLibrary(), name));
}

class ServerFixture : public ::testing::Test {
 protected:
  ServerFixture()
      : system_("ORVIK_COM_SYSTEM_REGISTRATION", std::string(BuildRegistrationFile()).c_str()),
        user_("XDG_CONFIG_HOME", (dir_ / "config").c_str()),
        scanner_(orvik::protocol::kVirtualScannerVariable, "model=42") {}

  void SetUp() override {
    ASSERT_NE(ServerLibrary(), nullptr) << ::dlerror();
    // S_FALSE when a transport opened earlier has initialised the thread for good.
    ASSERT_TRUE(com::SUCCEEDED(com::CoInitialize()));
  }
  void TearDown() override { com::CoUninitialize(); }

  TempDir dir_;
  ScopedEnv system_;
  ScopedEnv user_;
  ScopedEnv scanner_;
};

}  // namespace orvik::testing
