#!/usr/bin/env bash
# scanimage_test.sh BACKEND_DIR REGISTRATION_FILE NETWORK_FACE_PROGRAM
#
# The scanning programs' own client against the backend and the virtual scanner: the device
# list (a busy scanner on it, nothing on standard error), the options, the standard's
# conformance test, a scan in each mode, values beyond an option's range, the default scan (the
# page), the streamed image formats, a short sheet and an area below it, the status of a scanner
# without paper or with a jam, the calibrate button, and a scanner on the network found through
# the connection settings. Skipped (exit 77) without scanimage.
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
              "--source Automatic Document Feeder" "--preview" "--threshold 0..255" \
              "--custom-gamma[=(yes|no)]" "--page-width 25.4..1066.8mm [1066.8]" \
              "--page-height 25.4..10000mm [279.4]" "--length-detection[=(yes|no)] [no]" \
              "-l 0..1066.8mm" "-t 0..279.4mm" "-x 0..1066.8mm" "-y 0..279.4mm" \
              "--centre[=(yes|no)]" "--calibrated[=(yes|no)] [yes] [read-only]" \
              "--page-loaded[=(yes|no)] [yes] [read-only]" "--calibrate"; do
  grep -qF -- "$option" <<<"$options" || fail "scanimage -A lacks $option"
done

# A scanner another program holds (the lock on the virtual scanner's state folder) is listed
# all the same, and opening it says that it is busy.
mkdir -p "$config/state"
if command -v flock >/dev/null; then
  list=$(ORVIK_VIRTUAL_SCANNER=time_scale=0,state=$config/state \
         flock "$config/state" scanimage -L 2>/dev/null || true)
  grep -q "^device \`orvik:virtual' is a Plenvo .* sheetfed scanner" <<<"$list" ||
    fail "scanimage -L with the scanner held elsewhere: $list"
  out=$(ORVIK_VIRTUAL_SCANNER=time_scale=0,state=$config/state \
        flock "$config/state" scanimage -d orvik:virtual -n 2>&1 || true)
  grep -q "Device busy" <<<"$out" || fail "opening a held scanner: $out"
fi

# Nothing on standard error without SANE_DEBUG_ORVIK, also for a network scanner in orvik.conf
# that refuses.
printf 'net 127.0.0.1:1\n' >"$config/orvik.conf"
errors=$(scanimage -L 2>&1 >/dev/null)
[[ -z $errors ]] || fail "scanimage -L wrote to standard error: $errors"
rm "$config/orvik.conf"

# A program's default scan is the page: the whole width and the page's length (letter at
# first), 4200 x 1100 pixels at 100 dpi; with a smaller page, that page.
header=$(scanimage -d orvik:virtual --mode Gray --format=pnm 2>/dev/null | head -c 64 |
         tr -d '\000' | grep -av '^#' | head -2 | tr '\n' ' ') || true
[[ $header == "P5 4200 1100 "* ]] || fail "default scan: header '$header'"
header=$(scanimage -d orvik:virtual --mode Gray --page-width 210 --page-height 297 \
         --format=pnm 2>/dev/null | head -c 64 | tr -d '\000' | grep -av '^#' | head -2 |
         tr '\n' ' ') || true
[[ $header == "P5 827 1169 "* ]] || fail "A4 page: header '$header'"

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
# 100 dpi; the area asks 30 mm = 118). The whole sheet, asked with length detection, has its
# own length.
lines_of() { head -c 64 "$1" | grep -av '^#' | head -2 | tail -1 | cut -d' ' -f2; }
ORVIK_VIRTUAL_SCANNER=time_scale=0,chart_length_mm=20 scanimage -d orvik:virtual --mode Gray \
  --resolution 100 -x 40 -y 30 --format=pnm >"$config/short.pnm" 2>/dev/null ||
  fail "a scan longer than the sheet failed"
[[ $(lines_of "$config/short.pnm") == 118 ]] || fail "short sheet: $(lines_of "$config/short.pnm") lines"
ORVIK_VIRTUAL_SCANNER=time_scale=0,chart_length_mm=20 scanimage -d orvik:virtual --mode Gray \
  --resolution 100 -x 40 --length-detection=yes --format=pnm >"$config/sheet.pnm" 2>/dev/null ||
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
# An area that begins below the end of the sheet is no scan of nothing, and no file either.
expect_failure time_scale=0,chart_length_mm=20 "Invalid argument" -t 40 -y 10
ORVIK_VIRTUAL_SCANNER=time_scale=0,chart_length_mm=20 scanimage -d orvik:virtual -t 40 -y 60 \
  --format=pnm >"$config/below.pnm" 2>/dev/null || true
[[ ! -s $config/below.pnm ]] || fail "an area below the sheet wrote $(stat -c %s "$config/below.pnm") bytes"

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
