#!/usr/bin/env bash
# Installs what the project needs, builds it twice (a normal build and one under AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs every test in both, then builds the fuzz targets with
# clang and runs each fuzzer briefly over its seed inputs. Exits non-zero when anything
# fails, including any finding of the fuzzer (crash, sanitizer report, time-out, memory limit).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

# With paths taken relative to the checkout, a second clone or worktree compiles from the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

# The tests expect the programs' own English unless a test chooses a language itself: a
# technician's German or Japanese locale must not turn their expected texts into translations.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

# Each stage's time, printed as it ends and summed up at the end.
stage_times=()
stage_start=$SECONDS
end_stage() {
  local took=$((SECONDS - stage_start))
  stage_times+=("$(printf '%-28s %4d s' "$1" "$took")")
  echo "== $1 took $took s"
  stage_start=$SECONDS
}

run_suite() {
  local dir=$1
  shift
  echo "== configure and build: $dir"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
  end_stage "build $dir"
  echo "== test: $dir"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 600
  end_stage "test $dir"
}

# The normal tree is configured for the prefix /usr, so the package is made from its objects; it
# compiles with Debian's hardening flags (cmake/Hardening.cmake, on by default), as the package
# must.
# The package strips its programs, so this tree carries line tables only (-g1), which compiles
# faster than full debug information and still gives a backtrace its files and lines.
run_suite build -DCMAKE_INSTALL_PREFIX=/usr "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"

# The Debian package of that build: lintian, its contents, desktop-file-validate, and
# orvik-cli --simulate info from the unpacked package.
./scripts/package.sh build
end_stage "package"

# The sanitizer tree is there to run the tests under the checkers, not to ship: -O1 with line
# tables only compiles about a third faster than -O2 with full debug information, and a report
# still names every function, file and line.
checked_flags="-O1 -g1 -DNDEBUG"
run_suite build-asan -DORVIK_SANITIZE=ON -DORVIK_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$checked_flags" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$checked_flags"

echo "== fuzz: build-fuzz"
# Only the fuzz targets and the libraries under them are built here: the tests and benchmarks are
# not even configured.
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DORVIK_BUILD_FUZZ=ON -DORVIK_BUILD_TESTS=OFF -DORVIK_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$checked_flags" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$checked_flags" \
  >/dev/null
# Each target with its run time; they run side by side, so the stage takes about a minute.
fuzz_targets=(escape:60 escape_frame:20 registration_file:20 connection_settings:20
              settings_store:20 cabinet:20 version_text:20 record_reader:20)
names=()
for entry in "${fuzz_targets[@]}"; do names+=("${entry%%:*}_fuzz"); done
cmake --build build-fuzz --parallel "$jobs" --target "${names[@]}"
end_stage "build build-fuzz"
# New inputs a fuzzer finds go to a scratch folder, so the committed seeds stay as they are; a
# finding is written to build-fuzz/ (crash-*, timeout-*, oom-*) and fails the script. Every seed,
# among them each input that ever crashed a target, runs first on every run. The fuzzers run side
# by side (each is one process on one core), so the stage takes as long as the longest.
fuzz_corpus=$(mktemp -d)
trap 'rm -rf "$fuzz_corpus"' EXIT
fuzz_pids=()
for entry in "${fuzz_targets[@]}"; do
  target=${entry%%:*}
  seconds=${entry##*:}
  echo "== fuzz: ${target}_fuzz for ${seconds} s"
  mkdir -p "$fuzz_corpus/$target"
  "build-fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/ -print_final_stats=1 "$fuzz_corpus/$target" \
    "fuzz/corpus/$target" >"build-fuzz/${target}_fuzz.log" 2>&1 &
  fuzz_pids+=("$!:$target")
done
fuzz_failed=0
for entry in "${fuzz_pids[@]}"; do
  pid=${entry%%:*}
  target=${entry#*:}
  if wait "$pid"; then
    echo "== fuzz: ${target}_fuzz: no finding ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' \
      "build-fuzz/${target}_fuzz.log" | grep -o '[0-9]*$' || echo '?') runs)"
  else
    echo "== fuzz: ${target}_fuzz FAILED; its log:"
    tail -n 60 "build-fuzz/${target}_fuzz.log"
    fuzz_failed=1
  fi
done
[ "$fuzz_failed" -eq 0 ] || { echo "== fuzz: a fuzzer found a fault" >&2; exit 1; }
end_stage "fuzz"

echo "== stage times"
printf '%s\n' "${stage_times[@]}"
echo "== all stages: $SECONDS s"
