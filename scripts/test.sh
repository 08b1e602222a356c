#!/usr/bin/env bash
# Installs what the project needs, builds it twice (a normal build and one under AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs every test in both, then builds the fuzz targets with
# clang and runs the escape fuzzer for a minute over its seed inputs. Exits non-zero when anything
# fails, including any finding of the fuzzer (crash, sanitizer report, time-out, memory limit).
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

# The Debian package of a /usr build: lintian, its contents, desktop-file-validate, and
# orvik-cli --simulate info from the unpacked package.
./scripts/package.sh build-deb

run_suite build-asan -DORVIK_SANITIZE=ON -DORVIK_BUILD_BENCH=OFF

echo "== fuzz: build-fuzz"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DORVIK_BUILD_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "$jobs" --target escape_fuzz
# New inputs the fuzzer finds go to a scratch folder, so the committed seeds stay as they are;
# a finding is written to build-fuzz/ (crash-*, timeout-*, oom-*) and fails the script.
fuzz_corpus=$(mktemp -d)
trap 'rm -rf "$fuzz_corpus"' EXIT
build-fuzz/fuzz/escape_fuzz -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix=build-fuzz/ -print_final_stats=1 "$fuzz_corpus" fuzz/corpus/escape
