#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the utility's main job: on the scanner when
# one is attached (found by ORVIK_USB_VID / ORVIK_USB_PID), otherwise on the virtual scanner.
#
# On a desktop ($DISPLAY or $WAYLAND_DISPLAY set) the dialog application opens on the virtual
# scanner. Without a display the same job runs from the terminal: find and identify the scanner,
# then show its settings blocks.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# The build registers the USB component in the build tree's registration file.
export ORVIK_COM_SYSTEM_REGISTRATION="$PWD/build/com-registration.conf"

# A scanner on the bus is used as it is; without one the virtual scanner stands in.
scanner_attached() {
  local vid pid dev
  vid=$(printf '%04x' "$((16#${ORVIK_USB_VID:-1209}))" 2>/dev/null) || return 1
  pid=$(printf '%04x' "$((16#${ORVIK_USB_PID:-0001}))" 2>/dev/null) || return 1
  for dev in /sys/bus/usb/devices/*; do
    [ "$(cat "$dev/idVendor" 2>/dev/null)" = "$vid" ] &&
      [ "$(cat "$dev/idProduct" 2>/dev/null)" = "$pid" ] && return 0
  done
  return 1
}
simulate=(--simulate)
if scanner_attached; then
  echo "demo: using the scanner attached on USB"
  simulate=()
  unset ORVIK_VIRTUAL_SCANNER
else
  echo "demo: no scanner attached; using the virtual scanner"
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)" \
    --target orvik-utilities PlenvoKelto42Com
  [ ${#simulate[@]} -eq 0 ] || export ORVIK_VIRTUAL_SCANNER="${ORVIK_VIRTUAL_SCANNER:-}"
  exec ./build/gui/app/orvik-utilities
fi

cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)" --target orvik-cli PlenvoKelto42Com
./build/cli/orvik-cli "${simulate[@]}" info
./build/cli/orvik-cli "${simulate[@]}" blocks dump
