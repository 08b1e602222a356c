#pragma once
// The loopback HTTPS server of the web update tests (https_test_server.py), run for the life of
// the object: started on a free port with certificates made for it, killed at the end.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace orvik::testing {

class HttpsTestServer {
 public:
  // Starts the server; ok() tells whether it is listening.
  HttpsTestServer();
  ~HttpsTestServer();
  HttpsTestServer(const HttpsTestServer&) = delete;
  HttpsTestServer& operator=(const HttpsTestServer&) = delete;

  bool ok() const { return port_ > 0; }
  int port() const { return port_; }
  // "https://127.0.0.1:PORT" followed by `prefix` ("/text/2.10", "/status/404", ...).
  std::string Base(const std::string& prefix) const;
  // The CA that signed the server's certificate, and one that did not.
  std::filesystem::path CaFile() const { return dir_ / "ca.pem"; }
  std::filesystem::path OtherCaFile() const { return dir_ / "other_ca.pem"; }
  // Where /file/NAME is served from.
  const std::filesystem::path& folder() const { return dir_.path(); }
  // The paths requested so far, in order.
  std::vector<std::string> Requests() const;

 private:
  TempDir dir_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace orvik::testing
