#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the utility's main job from a terminal (no
# display needed): find and identify the scanner, then show its settings blocks. Without a
# scanner attached the built-in virtual scanner stands in for it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)" --target orvik-cli PlenvoKelto42Com

# The build registers the USB component in the build tree's registration file.
export ORVIK_COM_SYSTEM_REGISTRATION="$PWD/build/com-registration.conf"
./build/cli/orvik-cli --simulate info
./build/cli/orvik-cli --simulate blocks dump
