#pragma once
// Where and how the web update reaches the maker's server, from "settings.xml", section "Web":
//
//   "ServerBase"             the server's base address, a URL; without a scheme it is https
//                            ("updates.example.net" is "https://updates.example.net"). The
//                            version check follows it as written; the cabinet is downloaded over
//                            https only, and an http:// address is refused with a message. None
//                            set: the web update makes no connection at all
//   "CaFile"                 a PEM file of further certificate authorities to trust (a company
//                            CA in front of the server), in addition to the system's store;
//                            empty: the system's store only
//   "ConnectTimeoutSeconds"  the bound of making the connection, TLS handshake included
//                            (default 20)
//   "StallTimeoutSeconds"    the version request is given up when it receives nothing for
//                            this long; the download when it receives less than
//                            kMinDownloadBytesPerSecond on average over this long (default 30)
//
// The version request as a whole is also bounded: ConnectTimeoutSeconds plus
// kVersionReplySeconds, however the server trickles its answer.
//
// Certificates are always verified; proxies come from the usual environment variables
// (https_proxy, http_proxy, all_proxy, no_proxy).

#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings/app_settings.h"

namespace orvik::firmware {

inline constexpr int32_t kDefaultConnectTimeoutSeconds = 20;
inline constexpr int32_t kDefaultStallTimeoutSeconds = 30;
// What the version request may take beyond making its connection.
inline constexpr int32_t kVersionReplySeconds = 30;
// The slowest download carried on with: 4 KiB/s, 512 MiB in under 36 hours, a few MiB of
// firmware in minutes.
inline constexpr int64_t kMinDownloadBytesPerSecond = 4096;

// The two resources the maker publishes, below the server's base address.
inline constexpr std::string_view kVersionTextPath =
    "/SoftDownloadFolder/KeltoUpdates/PlenvoKeltoFirmware.txt";
inline constexpr std::string_view kCabinetPath =
    "/SoftDownloadFolder/KeltoUpdates/PlenvoKeltoFirmware.cab";

struct WebSettings {
  std::string server_base;  // with its scheme, without a closing slash; empty: no server
  std::string ca_file;
  int32_t connect_timeout_seconds = kDefaultConnectTimeoutSeconds;
  int32_t stall_timeout_seconds = kDefaultStallTimeoutSeconds;
  int32_t version_reply_seconds = kVersionReplySeconds;
  int64_t min_download_bytes_per_second = kMinDownloadBytesPerSecond;
  // Why the settings file could not be read (damaged, unreadable); empty when it could, or when
  // there is none. The values above are then their defaults.
  std::string problem;

  bool HasServer() const { return !server_base.empty(); }
};

// Reads the settings above; a time-out below 1 second, or one that cannot be read, takes its
// default. A ServerBase without "://" gets "https://" in front. A settings file that cannot be
// read leaves the defaults and says why in `problem`.
WebSettings ReadWebSettings(settings::IAppSettings& settings_xml);

}  // namespace orvik::firmware
