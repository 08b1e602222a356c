#!/usr/bin/env bash
# scanimage_test.sh BACKEND_DIR REGISTRATION_FILE NETWORK_FACE_PROGRAM
#
# The scanning programs' own client against the backend and the virtual scanner: the device
# list, the options, the standard's conformance test, a scan in each mode, values beyond an
# option's range, the streamed image formats, a short sheet and an area below it, the status of
# a scanner without paper or with a jam, the calibrate button, and a scanner on the network
# found through the connection settings. Skipped (exit 77) without scanimage.
set -euo pipefail
backend_dir=$1
registration=$2
network_face=$3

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
              "--preview" "-l 0..1066.8mm" "-t 0..10000mm" "-x 0..1066.8mm" "-y 0..10000mm" \
              "--centre[=(yes|no)]" "--calibrate" "(scanimage: -y 10000)"; do
  grep -qF -- "$option" <<<"$options" || fail "scanimage -A lacks $option"
done

scanimage -d orvik:virtual -T >"$config/conformance.txt" 2>&1 ||
  fail "scanimage -T: $(grep -v PASS "$config/conformance.txt" | tail -5)"

# Each mode at native and enlarged resolutions: RESOLUTION, -l -t -x -y in mm, then the pixels
# and lines that area holds (a 50 x 20 mm area at 600 dpi is 1181 x 472 pixels wherever it
# lies), and at 1200 dpi the same area at two offsets.
scans=("600 10 5 50 20 1181 472" "800 10 0 20 10 630 315" "1200 10 0 20 10 945 472"
       "2400 10 0 20 10 1890 945" "1200 10 0 50 10 2362 472" "1200 0 0 50 10 2362 472")
for scan in "${scans[@]}"; do
  read -r dpi left top width height pixels lines <<<"$scan"
  for mode in Color:P6 Gray:P5 Lineart:P4; do
    IFS=: read -r name magic <<<"$mode"
    case $magic in
      P6) line_bytes=$((3 * pixels)) expected="P6 $pixels $lines 255 " ;;
      P5) line_bytes=$pixels expected="P5 $pixels $lines 255 " ;;
      P4) line_bytes=$(((pixels + 7) / 8)) expected="P4 $pixels $lines " ;;
    esac
    image=$config/$name-$dpi.pnm
    if ! scanimage -d orvik:virtual --mode "$name" --resolution "$dpi" -l "$left" -t "$top" \
         -x "$width" -y "$height" --format=pnm >"$image" 2>/dev/null; then
      fail "$name scan at $dpi dpi failed"
      continue
    fi
    header=$(head -c 64 "$image" | tr -d '\000' | grep -av '^#' | head -3 | tr '\n' ' ')
    [[ $header == "$expected"* ]] || fail "$name at $dpi dpi: header '$header', wanted '$expected'"
    header_bytes=$(($(stat -c %s "$image") - line_bytes * lines))
    ((header_bytes > 0 && header_bytes < 64)) ||
      fail "$name at $dpi dpi: the image holds $(stat -c %s "$image") bytes"
  done
done

# The full width as -A shows it: scanimage asks one fixed-point unit more, which the backend
# takes as the width's end (4200 pixels at 100 dpi).
header=$(scanimage -d orvik:virtual --mode Gray --resolution 100 -x 1066.8 -y 5 --format=pnm \
         2>/dev/null | head -c 64 | tr -d '\000' | grep -av '^#' | head -2 | tr '\n' ' ') || true
[[ $header == "P5 4200 20 "* ]] || fail "-x 1066.8: header '$header'"

# The area's length is known before the first line, so the formats that need it stream; the
# default length too. Each file begins with its format's signature.
for format in png:89504e47 jpeg:ffd8ff 'tiff:(4d4d002a|49492a00)' pdf:25504446; do
  IFS=: read -r name magic <<<"$format"
  for length in "" "-y 30"; do
    # shellcheck disable=SC2086  # the length is two words or none
    if ! scanimage -d orvik:virtual --mode Gray --resolution 100 -x 40 $length \
         --format="$name" >"$config/image.$name" 2>"$config/format.txt"; then
      fail "--format=$name $length: $(tail -1 "$config/format.txt")"
    elif ! [[ $(head -c 4 "$config/image.$name" | od -An -tx1 | tr -d ' \n') =~ ^$magic ]]; then
      fail "--format=$name $length: not a $name file"
    fi
  done
done

# A sheet shorter than the area: the area's lines, white below the sheet (20 mm = 79 lines at
# 100 dpi; the area asks 30 mm = 118). The whole sheet, asked with the largest -y, has its own
# length.
lines_of() { head -c 64 "$1" | grep -av '^#' | head -2 | tail -1 | cut -d' ' -f2; }
ORVIK_VIRTUAL_SCANNER=time_scale=0,chart_length_mm=20 scanimage -d orvik:virtual --mode Gray \
  --resolution 100 -x 40 -y 30 --format=pnm >"$config/short.pnm" 2>/dev/null ||
  fail "a scan longer than the sheet failed"
[[ $(lines_of "$config/short.pnm") == 118 ]] || fail "short sheet: $(lines_of "$config/short.pnm") lines"
ORVIK_VIRTUAL_SCANNER=time_scale=0,chart_length_mm=20 scanimage -d orvik:virtual --mode Gray \
  --resolution 100 -x 40 -y 10000 --format=pnm >"$config/sheet.pnm" 2>/dev/null ||
  fail "a scan of the whole sheet failed"
[[ $(lines_of "$config/sheet.pnm") == 7[0-9] ]] ||
  fail "whole sheet: $(lines_of "$config/sheet.pnm") lines"

expect_failure() {  # PROFILE TEXT [SCANIMAGE OPTIONS...]
  local out profile=$1 text=$2
  shift 2
  if out=$(ORVIK_VIRTUAL_SCANNER=$profile scanimage -d orvik:virtual --resolution 300 -y 50 \
           "$@" 2>&1 >/dev/null); then
    fail "$profile $*: the scan succeeded"
  elif ! grep -q "$text" <<<"$out"; then
    fail "$profile $*: $(tail -1 <<<"$out")"
  fi
}
expect_failure time_scale=0,paper=0 "out of documents"
expect_failure time_scale=0,abort_after_lines=50 "jammed"
# An area that begins below the end of the sheet is no scan of nothing.
expect_failure time_scale=0,chart_length_mm=20 "Invalid argument" -t 40 -y 10

# The calibrate button runs the calibration, then the scan follows.
ORVIK_VIRTUAL_SCANNER=time_scale=0,noise=0 scanimage -d orvik:virtual --calibrate --mode Gray \
  --resolution 100 -x 20 -y 10 --format=pnm >"$config/calibrated.pnm" 2>"$config/calibrate.txt" ||
  fail "--calibrate: $(tail -1 "$config/calibrate.txt")"

# A network scanner: the virtual scanner's network face on this machine, named in the
# connection settings file (UseEthernet, address, command port, data port) as the utility reads
# it, so that -L lists it; then a scan from it by name.
face_out=$config/face.txt
"$network_face" --profile time_scale=0 >"$face_out" 2>&1 &
face_pid=$!
trap 'kill "$face_pid" 2>/dev/null; rm -rf "$config"' EXIT
for _ in $(seq 50); do grep -q "listening on" "$face_out" && break; sleep 0.1; done
port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$face_out")
if [[ -z $port ]]; then
  fail "the network face did not start: $(cat "$face_out")"
else
  mkdir -p "$config/xdg/PlenvoData"
  python3 - "$config/xdg/PlenvoData/UtilityConnect.dat" "$port" <<'PY'
import struct, sys
address = b"127.0.0.1".ljust(16, b"\0")
open(sys.argv[1], "wb").write(bytes([1, 0, 0, 0]) + address + struct.pack("<ii", int(sys.argv[2]), 0))
PY
  list=$(XDG_CONFIG_HOME=$config/xdg env -u ORVIK_VIRTUAL_SCANNER scanimage -L 2>/dev/null || true)
  grep -q "^device \`orvik:net:127.0.0.1:$port' is a Plenvo .* sheetfed scanner" <<<"$list" ||
    fail "scanimage -L with the connection settings: $list"
  env -u ORVIK_VIRTUAL_SCANNER scanimage -d "orvik:net:127.0.0.1:$port" --mode Gray \
    --resolution 100 -x 20 -y 10 --format=pnm >"$config/net.pnm" 2>"$config/net.txt" ||
    fail "scan from orvik:net:127.0.0.1:$port: $(tail -1 "$config/net.txt")"
  [[ $(head -c 2 "$config/net.pnm") == P5 ]] || fail "the network scan is no image"
fi

# A stack of three sheets (the virtual scanner's pages=3): --batch scans each one and ends,
# as with an emptied feeder, instead of scanning for ever.
batch=$config/batch
mkdir -p "$batch"
if ! (cd "$batch" && ORVIK_VIRTUAL_SCANNER=time_scale=0,pages=3 timeout 120 scanimage \
      -d orvik:virtual --mode Gray --resolution 100 -x 20 -y 10 --format=pnm \
      --batch=page%d.pnm >out.txt 2>err.txt); then
  fail "--batch with pages=3: $(tail -1 "$batch/err.txt")"
fi
batch_pages=$(find "$batch" -name 'page*.pnm' | wc -l)
((batch_pages == 3)) || fail "--batch with pages=3 wrote $batch_pages pages"

exit $status
