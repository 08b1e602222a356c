#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the utility's main job: on the scanner when
# one is attached (found by ORVIK_USB_VID / ORVIK_USB_PID), otherwise on the virtual scanner.
#
# On a desktop ($DISPLAY or $WAYLAND_DISPLAY set) the dialog application opens. Without a display
# the job runs from the terminal: on the virtual scanner a whole service visit (find and identify
# it, scan the test chart, calibrate, scan again, check the settings, and where the pictures and
# the report are); on an attached scanner its identity, blocks and settings check, writing nothing.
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
cli=./build/cli/orvik-cli

# A scanner on the bus: its identity, its stored blocks and the check of its settings, nothing
# written (the diagnostics' question of autocorrection is answered No).
if [ ${#simulate[@]} -eq 0 ]; then
  "$cli" info
  "$cli" blocks dump
  "$cli" diagnostics </dev/null
  exit
fi

# The virtual scanner: the whole service visit on one scanner that has never been calibrated,
# with dead and hot sensor elements. Its state folder keeps what is written to it from one
# command to the next; its waits run fifty times as fast as a real scanner's.
out=$PWD/build/demo-run
rm -rf "$out"
mkdir -p "$out"
profile="model=40,firmware=1.03,time_scale=0.02,dead_pixels=400,hot_pixels=200,state=$out/scanner"
simulate=(--simulate="$profile")
export XDG_STATE_HOME="$out/state"
step() { printf '\n== %s\n' "$1"; }

# The spread of the five cameras' mean levels over the calibration target (a white sheet), in
# grey levels: the calibration check's figure (it exits 1 when the check fails, as it does before
# the calibration: the figure is wanted anyway).
spread() {
  local json
  json=$("$cli" --simulate="$profile,sheet=target" --yes check-calibration --json 2>/dev/null) ||
    true
  sed -n 's/.*"spread": *\([0-9.]*\).*/\1/p' <<<"$json" | head -n 1
}

step "Find and identify the scanner"
"$cli" "${simulate[@]}" info
step "Scan the test chart before the calibration"
"$cli" "${simulate[@]}" scan --resolution 100 -o "$out/scan-before-calibration.png"
before=$(spread)
step "Calibrate"
"$cli" "${simulate[@]}" --yes calibrate --report "$out/calibration-report"
step "Scan the test chart again"
"$cli" "${simulate[@]}" scan --resolution 100 -o "$out/scan-after-calibration.png"
after=$(spread)
step "Check the stored settings"
"$cli" "${simulate[@]}" --yes diagnostics

step "Done"
cat <<EOF
Before the calibration:  $out/scan-before-calibration.png
After the calibration:   $out/scan-after-calibration.png
Calibration report:      $out/calibration-report/ (summary.txt, calibration-600dpi.svg, ...)
Camera spread (grey levels between the brightest and the darkest camera over the target):
  before ${before:-?}, after ${after:-?}
EOF
