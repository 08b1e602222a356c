/*
 * Turns a failure into one exception that carries both an HRESULT and a readable message. A C
 * library error is translated to a system error number, packed into the code, and looked up again
 * as text when the object is built. Codes given directly as an HRESULT skip the tables and rely on
 * the caller's description.
 */
#include "core/settings/app_settings_exception.h"

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "platform/text/wide_text.h"

namespace orvik::settings {
namespace {

struct ErrnoMapping {
  int error;
  uint32_t system_error;
};

constexpr ErrnoMapping kErrnoMappings[] = {
    {ENOENT, kErrorPathNotFound},
    {ENOTDIR, kErrorPathNotFound},
    {EACCES, kErrorAccessDenied},
    {EPERM, kErrorAccessDenied},
    {ENOMEM, 8},
    {EROFS, 19},
    {ENOSPC, 112},
    {EDQUOT, 112},
    {EFBIG, 112},
    {EEXIST, 183},
    {ENAMETOOLONG, kErrorFilenameTooLong},
    {EMFILE, 4},
    {ENFILE, 4},
    {EISDIR, 5},
    {EIO, 1117},
    {ELOOP, 1921},
    {EBUSY, 170},
};

struct SystemText {
  uint32_t system_error;
  std::wstring_view text;
};

// Every number that kErrnoMappings yields, and the fallback kErrorGenFailure, has a text here; a
// new mapping without one would leave what() with only the hexadecimal code.
constexpr SystemText kSystemTexts[] = {
    {kErrorFileNotFound, L"The file does not exist."},
    {kErrorPathNotFound, L"The folder does not exist."},
    {4, L"Too many files are open."},
    {kErrorAccessDenied, L"Access was refused."},
    {8, L"There is not enough memory."},
    {kErrorOutOfMemory, L"There is not enough storage for this operation."},
    {19, L"The medium is write-protected."},
    {kErrorGenFailure, L"The operation failed."},
    {kErrorCannotMake, L"The folder could not be made: something else has its name."},
    {112, L"The disk is full."},
    {170, L"The resource is in use."},
    {183, L"The name already exists."},
    {kErrorFilenameTooLong, L"The path is too long."},
    {1117, L"An input or output error occurred."},
    {kErrorNotFound, L"The element was not found."},
    {1921, L"The path has too many symbolic links."},
};

std::string FormatWhat(HResult code, const std::wstring& message) {
  if (!message.empty()) return text::WideToUtf8(message);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "settings error 0x%08X", static_cast<uint32_t>(code));
  return buffer;
}

}  // namespace

uint32_t SystemErrorFromErrno(int error) {
  for (const auto& mapping : kErrnoMappings) {
    if (mapping.error == error) return mapping.system_error;
  }
  return kErrorGenFailure;
}

CAppSettingsException CAppSettingsException::FromSystemError(uint32_t error) {
  // errno is read at this point, so a caller passing 0 must do so before another library call can
  // change it.
  if (error == 0) error = SystemErrorFromErrno(errno);
  return CAppSettingsException(SystemErrorCode(error), true, {});
}

CAppSettingsException CAppSettingsException::FromHResult(HResult code, std::wstring description) {
  return CAppSettingsException(code, false, std::move(description));
}

CAppSettingsException::CAppSettingsException(HResult code, bool system_error,
                                             std::wstring description)
    : code_(code), system_error_(system_error), description_(std::move(description)) {
  std::wstring message;
  // Relies on the initialiser list having set system_error_, code_ and description_ already.
  // Building the text now leaves the noexcept what() nothing to do that could throw.
  GetErrorMessage(message);
  what_ = FormatWhat(code_, message);
}

bool CAppSettingsException::GetErrorMessage(std::wstring& message) const {
  message.clear();
  if (system_error_) {
    // Undoes SystemErrorCode: 0x80070490 & 0xFFFF is 0x490, or 1168, which finds the text of
    // kErrorNotFound.
    const uint32_t error = static_cast<uint32_t>(code_) & 0xFFFFu;
    for (const auto& entry : kSystemTexts) {
      if (entry.system_error == error) message = entry.text;
    }
  } else {
    message = description_;
  }
  return !message.empty();
}

}  // namespace orvik::settings
