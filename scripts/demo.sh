#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the utility's main job.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)" --target orvik-cli

# A settings block as the utility writes it: 508 bytes of values, then their block checksum.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c 508 /dev/zero > "$work/block.bin"
checksum=$(./build/cli/orvik-cli checksum "$work/block.bin" | awk '/block checksum/ {print $3 $4 $5 $6}')
printf '%s' "$checksum" | xxd -r -p >> "$work/block.bin"
./build/cli/orvik-cli checksum "$work/block.bin"
