#!/usr/bin/env bash
# scanimage_test.sh BACKEND_DIR REGISTRATION_FILE
#
# The scanning programs' own client against the backend and the virtual scanner: the device
# list, the options, the standard's conformance test, a scan in each mode and the status of a
# scanner without paper or with a jam. Skipped (exit 77) without scanimage.
set -euo pipefail
backend_dir=$1
registration=$2

if ! command -v scanimage >/dev/null; then
  echo "scanimage is not installed (Debian sane-utils): skipped"
  exit 77
fi

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
# Only this backend, found beside the build's library.
echo orvik >"$config/dll.conf"
export SANE_CONFIG_DIR=$config
export LD_LIBRARY_PATH=$backend_dir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
export ORVIK_COM_SYSTEM_REGISTRATION=$registration
export ORVIK_VIRTUAL_SCANNER=time_scale=0

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

list=$(scanimage -L 2>/dev/null)
grep -q "^device \`orvik:virtual' is a Plenvo .* sheetfed scanner" <<<"$list" ||
  fail "scanimage -L: $list"

options=$(scanimage -d orvik:virtual -A 2>/dev/null)
for option in "--mode Color|Gray|Lineart" "--resolution 100|150|200|300|400|600|800|1200" \
              "--preview" "-l 0..1066.8mm" "-t 0..10000mm" "-x 0..1066.8mm" "-y 0..10000mm"; do
  grep -qF -- "$option" <<<"$options" || fail "scanimage -A lacks $option"
done

scanimage -d orvik:virtual -T >"$config/conformance.txt" 2>&1 ||
  fail "scanimage -T: $(grep -v PASS "$config/conformance.txt" | tail -5)"

# 10 mm to 60 mm across and 5 mm to 25 mm down at 600 dpi: columns 236 to 1417, lines 118 to
# 591, so 1181 pixels and 473 lines.
for mode in Color:P6:3543 Gray:P5:1181 Lineart:P4:148; do
  IFS=: read -r name magic line_bytes <<<"$mode"
  image=$config/$name.pnm
  if ! scanimage -d orvik:virtual --mode "$name" --resolution 600 -l 10 -t 5 -x 50 -y 20 \
       --format=pnm >"$image" 2>/dev/null; then
    fail "$name scan failed"
    continue
  fi
  header=$(head -c 64 "$image" | grep -av '^#' | head -3 | tr '\n' ' ')
  case $magic in
    P4) expected="P4 1181 473 " ;;
    *) expected="$magic 1181 473 255 " ;;
  esac
  [[ $header == "$expected"* ]] || fail "$name header '$header', wanted '$expected'"
  header_bytes=$(($(stat -c %s "$image") - line_bytes * 473))
  ((header_bytes > 0 && header_bytes < 64)) || fail "$name image holds $(stat -c %s "$image") bytes"
done

expect_failure() {  # PROFILE TEXT
  local out
  if out=$(ORVIK_VIRTUAL_SCANNER=$1 scanimage -d orvik:virtual --resolution 300 -y 50 \
           2>&1 >/dev/null); then
    fail "$1: the scan succeeded"
  elif ! grep -q "$2" <<<"$out"; then
    fail "$1: $(tail -1 <<<"$out")"
  fi
}
expect_failure time_scale=0,paper=0 "out of documents"
expect_failure time_scale=0,abort_after_lines=50 "jammed"

exit $status
