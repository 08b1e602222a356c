/*
 * Gives each backend outcome the libusb name that CUSBDevice prints in its diagnostic lines; the
 * views refer to string literals, so they stay valid for the life of the process.
 */
#include "usb_component/usb_backend.h"

namespace orvik::usb {

std::string_view UsbStatusName(UsbStatus status) {
  switch (status) {
    case UsbStatus::kOk:
      return "LIBUSB_SUCCESS";
    case UsbStatus::kIo:
      return "LIBUSB_ERROR_IO";
    case UsbStatus::kInvalidParam:
      return "LIBUSB_ERROR_INVALID_PARAM";
    case UsbStatus::kAccess:
      return "LIBUSB_ERROR_ACCESS";
    case UsbStatus::kNoDevice:
      return "LIBUSB_ERROR_NO_DEVICE";
    case UsbStatus::kNotFound:
      return "LIBUSB_ERROR_NOT_FOUND";
    case UsbStatus::kBusy:
      return "LIBUSB_ERROR_BUSY";
    case UsbStatus::kTimeout:
      return "LIBUSB_ERROR_TIMEOUT";
    case UsbStatus::kOverflow:
      return "LIBUSB_ERROR_OVERFLOW";
    case UsbStatus::kPipe:
      return "LIBUSB_ERROR_PIPE";
    case UsbStatus::kInterrupted:
      return "LIBUSB_ERROR_INTERRUPTED";
    case UsbStatus::kNoMem:
      return "LIBUSB_ERROR_NO_MEM";
    case UsbStatus::kNotSupported:
      return "LIBUSB_ERROR_NOT_SUPPORTED";
    case UsbStatus::kOther:
      return "LIBUSB_ERROR_OTHER";
  }
  // Reached only by a value outside the enumerators; with no default case above, the compiler can
  // warn when a new enumerator is left without a name.
  return "LIBUSB_ERROR_OTHER";
}

}  // namespace orvik::usb
