#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the utility's main job. Without a scanner
# attached the built-in virtual scanner stands in for it.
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

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)" \
    --target orvik-utilities PlenvoKelto42Com
  export ORVIK_VIRTUAL_SCANNER="${ORVIK_VIRTUAL_SCANNER:-}"
  exec ./build/utility/app/orvik-utilities
fi

cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)" --target orvik-cli PlenvoKelto42Com
./build/cli/orvik-cli --simulate info
./build/cli/orvik-cli --simulate blocks dump
