#include "core/firmware/web_settings.h"

#include "core/settings/program_settings.h"
#include "core/settings/settings_problem.h"
#include "platform/text/wide_text.h"

namespace orvik::firmware {
namespace {

constexpr wchar_t kSection[] = L"Web";

int32_t Seconds(settings::IAppSettings& settings, std::wstring_view key, int32_t fallback) {
  const int32_t seconds = settings.GetIntOrDefault(kSection, key, fallback);
  return seconds >= 1 ? seconds : fallback;
}

}  // namespace

WebSettings ReadWebSettings(settings::IAppSettings& settings_xml) {
  WebSettings web;
  // The values below fall back to their defaults on any failure: a damaged file must be told
  // apart from one that sets no server.
  try {
    settings_xml.GetString(kSection, L"ServerBase");
  } catch (const settings::CAppSettingsException& error) {
    if (auto why = settings::SettingsReadProblem(settings_xml, error)) {
      web.problem = std::move(*why);
      return web;
    }
  }
  web.server_base = settings::WebServerBase(settings_xml);
  if (web.HasServer() && web.server_base.find("://") == std::string::npos) {
    web.server_base = "https://" + web.server_base;
  }
  web.ca_file = text::WideToUtf8(settings_xml.GetStringOrDefault(kSection, L"CaFile", L""));
  web.connect_timeout_seconds =
      Seconds(settings_xml, L"ConnectTimeoutSeconds", kDefaultConnectTimeoutSeconds);
  web.stall_timeout_seconds =
      Seconds(settings_xml, L"StallTimeoutSeconds", kDefaultStallTimeoutSeconds);
  return web;
}

}  // namespace orvik::firmware
