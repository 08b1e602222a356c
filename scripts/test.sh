#!/usr/bin/env bash
# Installs what the project needs, builds it twice (a normal build and one under AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs every test in both. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

run_suite() {
  local dir=$1
  shift
  echo "== configure and build: $dir"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
  echo "== test: $dir"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 600
}

run_suite build
run_suite build-asan -DORVIK_SANITIZE=ON -DORVIK_BUILD_BENCH=OFF
