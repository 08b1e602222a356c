#pragma once
// CAppSettingsException: the one exception of the settings store. Callers catch it and take
// their default.
//
// Its code is an HRESULT. System error numbers are those of the product's platform (2 file not
// found, 3 path not found, 14 not enough storage, 82 folder cannot be made, 1168 element not
// found, ...), carried as 0x80070000 | n; errors of the C library are translated into them.

#include <cstdint>
#include <exception>
#include <string>

namespace orvik::settings {

using HResult = int32_t;

inline constexpr HResult kEFail = static_cast<HResult>(0x80004005);
inline constexpr HResult kEInvalidArg = static_cast<HResult>(0x80070057);

// The system error numbers the store raises.
inline constexpr uint32_t kErrorFileNotFound = 2;
inline constexpr uint32_t kErrorPathNotFound = 3;
inline constexpr uint32_t kErrorAccessDenied = 5;
inline constexpr uint32_t kErrorOutOfMemory = 14;  // "not enough storage"
inline constexpr uint32_t kErrorGenFailure = 31;
inline constexpr uint32_t kErrorCannotMake = 82;  // something not a folder is in the way
inline constexpr uint32_t kErrorFilenameTooLong = 206;
inline constexpr uint32_t kErrorNotFound = 1168;  // root, section or value missing

// The code that carries system error number `error`.
constexpr HResult SystemErrorCode(uint32_t error) {
  return static_cast<HResult>(0x80070000u | error);
}

// The system error number that stands for a C library errno value (kErrorGenFailure for one
// without a counterpart).
uint32_t SystemErrorFromErrno(int error);

class CAppSettingsException : public std::exception {
 public:
  // From system error number `error`; 0 takes the calling thread's last error (errno).
  // Code 0x80070000 | error, system_error() true.
  static CAppSettingsException FromSystemError(uint32_t error);
  // From an HRESULT taken unchanged, system_error() false. `description` stands for the error
  // information the failing call left (for instance where a file does not parse); may be empty.
  static CAppSettingsException FromHResult(HResult code, std::wstring description = {});

  HResult code() const { return code_; }
  bool system_error() const { return system_error_; }

  // For a system error, the system's text for the low 16 bits of the code; otherwise the
  // description given when raised. Empty text and false when neither is known.
  bool GetErrorMessage(std::wstring& message) const;

  // The message in UTF-8, or the code in hexadecimal when there is no message.
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  CAppSettingsException(HResult code, bool system_error, std::wstring description);

  HResult code_;
  bool system_error_;
  std::wstring description_;
  std::string what_;
};

}  // namespace orvik::settings
