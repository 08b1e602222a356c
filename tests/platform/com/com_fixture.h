#pragma once
// A private world of registration files for one test: $XDG_CONFIG_HOME and the system-wide file
// both point into a fresh folder, and the thread is initialised for component calls.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/com/com_runtime.h"
#include "platform/com/registration.h"
#include "tests/platform/com/echo_server.h"
#include "tests/support/temp_dir.h"

namespace orvik::com::test {

class ComFixture : public ::testing::Test {
 protected:
  ComFixture()
      : config_("XDG_CONFIG_HOME", (dir_ / "config").c_str()),
        system_("ORVIK_COM_SYSTEM_REGISTRATION", system_path().c_str()) {}

  void SetUp() override { ASSERT_EQ(CoInitialize(), S_OK); }
  void TearDown() override { CoUninitialize(); }

  std::filesystem::path user_path() const { return dir_ / "config/orvik/com-registration.conf"; }
  std::filesystem::path system_path() const { return dir_ / "etc/com-registration.conf"; }

  // Registers the echo server's class in the file of `scope` with `server` as its library.
  static HRESULT RegisterEcho(RegistrationScope scope,
                              const std::filesystem::path& server = ORVIK_COM_ECHO_SERVER) {
    return EditRegistration(scope, [&server](RegistrationFile& file) {
      ClassEntry entry{kClsidEcho, "EchoServer Class", server};
      entry.programmable = true;
      entry.type_library = kLibIdEcho;
      entry.version = "1.0";
      return WriteClassEntry(file, entry);
    });
  }

  orvik::testing::TempDir dir_;
  orvik::testing::ScopedEnv config_;
  orvik::testing::ScopedEnv system_;
};

}  // namespace orvik::com::test
