#pragma once
// Where and how the web update reaches the maker's server, from "settings.xml", section "Web":
//
//   "ServerBase"             the server's base address, a full URL (https unless it says
//                            otherwise); none set: the web update makes no connection at all
//   "CaFile"                 a PEM file of further certificate authorities to trust (a company
//                            CA in front of the server), in addition to the system's store;
//                            empty: the system's store only
//   "ConnectTimeoutSeconds"  the bound of making the connection, TLS handshake included
//                            (default 20)
//   "StallTimeoutSeconds"    a transfer that receives nothing for this long is given up
//                            (default 30)
//
// Certificates are always verified; proxies come from the usual environment variables
// (https_proxy, http_proxy, all_proxy, no_proxy).

#include <cstdint>
#include <string>
#include <string_view>

#include "utility/settings/app_settings.h"

namespace orvik::firmware {

inline constexpr int32_t kDefaultConnectTimeoutSeconds = 20;
inline constexpr int32_t kDefaultStallTimeoutSeconds = 30;

// The two resources the maker publishes, below the server's base address.
inline constexpr std::string_view kVersionTextPath =
    "/SoftDownloadFolder/KeltoUpdates/PlenvoKeltoFirmware.txt";
inline constexpr std::string_view kCabinetPath =
    "/SoftDownloadFolder/KeltoUpdates/PlenvoKeltoFirmware.cab";

struct WebSettings {
  std::string server_base;  // without a closing slash; empty: no server
  std::string ca_file;
  int32_t connect_timeout_seconds = kDefaultConnectTimeoutSeconds;
  int32_t stall_timeout_seconds = kDefaultStallTimeoutSeconds;

  bool HasServer() const { return !server_base.empty(); }
};

// Reads the settings above; a time-out below 1 second, or one that cannot be read, takes its
// default.
WebSettings ReadWebSettings(settings::IAppSettings& settings_xml);

}  // namespace orvik::firmware
