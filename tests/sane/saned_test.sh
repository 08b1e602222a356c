#!/usr/bin/env bash
# saned_test.sh BACKEND_DIR REGISTRATION_FILE PORT_SHIM
#
# The scanner shared the scanning programs' own way: saned serves this backend and the virtual
# scanner on 127.0.0.1 (a free port, a private configuration folder), and scanimage reaches it
# through the network backend as net:127.0.0.1:orvik:virtual. Each mode gives the same bytes as
# a local scan; a scan stopped mid-page ends at once, and the server serves the next client.
# Skipped (exit 77) where saned, scanimage or the network backend is missing, or saned cannot
# listen here.
set -euo pipefail
backend_dir=$1
registration=$2
port_shim=$3

skip() {
  echo "skipped: $*"
  exit 77
}
command -v scanimage >/dev/null || skip "scanimage is not installed (Debian sane-utils)"
saned=$(command -v saned || echo /usr/sbin/saned)
[[ -x $saned ]] || skip "saned is not installed (Debian sane-utils)"
compgen -G "/usr/lib/*/sane/libsane-net.so.1" >/dev/null ||
  skip "the network backend is not installed (Debian libsane1)"
command -v python3 >/dev/null || skip "python3 is not installed"

work=$(mktemp -d)
saned_pid=
client_pid=
# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
  [[ -n $client_pid ]] && kill "$client_pid" 2>/dev/null
  if [[ -n $saned_pid ]]; then
    kill "$saned_pid" 2>/dev/null || true
    wait "$saned_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# The server's folder: only this backend, and only this machine may connect. The client's:
# only the network backend, asking 127.0.0.1.
mkdir "$work/server" "$work/client"
echo orvik >"$work/server/dll.conf"
echo 127.0.0.1 >"$work/server/saned.conf"
echo net >"$work/client/dll.conf"
printf '127.0.0.1\nconnect_timeout = 5\n' >"$work/client/net.conf"
export LD_LIBRARY_PATH=$backend_dir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
export ORVIK_COM_SYSTEM_REGISTRATION=$registration
unset ORVIK_VIRTUAL_SCANNER SANE_NET_HOSTS

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
SANE_CONFIG_DIR=$work/server ORVIK_VIRTUAL_SCANNER=time_scale=0 \
  timeout 600 "$saned" -l -b 127.0.0.1 -p "$port" -e -d 2 >"$work/saned.log" 2>&1 &
saned_pid=$!

# Listening: the port in the kernel's table of listening sockets (state 0A).
hex_port=$(printf '%04X' "$port")
listening=false
for _ in $(seq 100); do
  if grep -q "^ *[0-9]*: 0100007F:$hex_port 00000000:0000 0A" /proc/net/tcp; then
    listening=true
    break
  fi
  kill -0 "$saned_pid" 2>/dev/null || break
  sleep 0.1
done
$listening || skip "saned did not listen on 127.0.0.1:$port: $(tail -3 "$work/saned.log")"

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
local_scan() {
  SANE_CONFIG_DIR=$work/server ORVIK_VIRTUAL_SCANNER=time_scale=0 \
    timeout 120 scanimage -d orvik:virtual "$@"
}
net_scan() {
  SANE_CONFIG_DIR=$work/client LD_PRELOAD=$port_shim ORVIK_TEST_SANE_PORT=$port \
    timeout 120 scanimage "$@"
}
device=net:127.0.0.1:orvik:virtual

list=$(net_scan -L 2>&1 || true)
grep -q "^device \`$device' is a Plenvo .* sheetfed scanner" <<<"$list" ||
  fail "scanimage -L through saned: $list"

# Each mode, native and enlarged: the bytes through saned are the bytes of a local scan.
for settings in "Color 300" "Gray 300" "Lineart 300" "Color 1200" "Gray 2400"; do
  read -r mode dpi <<<"$settings"
  area=(--mode "$mode" --resolution "$dpi" -l 10 -t 5 -x 30 -y 15 --format=pnm)
  if ! local_scan "${area[@]}" >"$work/local.pnm" 2>"$work/local.txt"; then
    fail "$mode at $dpi dpi, local: $(tail -1 "$work/local.txt")"
    continue
  fi
  if ! net_scan -d "$device" "${area[@]}" >"$work/net.pnm" 2>"$work/net.txt"; then
    fail "$mode at $dpi dpi through saned: $(tail -1 "$work/net.txt")"
    continue
  fi
  cmp -s "$work/local.pnm" "$work/net.pnm" ||
    fail "$mode at $dpi dpi: the image through saned differs from the local one"
done

# A long page stopped once data flows: scanimage's first stop signal cancels the scan (SIGTERM
# here: a background job of a script ignores SIGINT; a second signal would make it give up
# at once, so no timeout wrapper passes it on twice). The network backend
# sends the cancel to saned, whose backend stops the scanner, and closes its end of the data
# connection at once, so the read under way fails: the client ends at once with "Error during
# device I/O" (or "Operation was canceled", SANE's spelling, when no read was under way), not
# with the whole page.
big=(-d "$device" --mode Color --resolution 600 --page-height 1000 -x 1066 -y 1000 --format=pnm)
SANE_CONFIG_DIR=$work/client LD_PRELOAD=$port_shim ORVIK_TEST_SANE_PORT=$port \
  scanimage "${big[@]}" >"$work/big.pnm" 2>"$work/big.txt" &
client_pid=$!
for _ in $(seq 300); do
  (($(stat -c %s "$work/big.pnm") > 4000000)) && break
  kill -0 "$client_pid" 2>/dev/null || break
  sleep 0.1
done
kill -TERM "$client_pid" 2>/dev/null || true
# The client must end by itself soon; past 60 s it is stopped and the test fails.
for _ in $(seq 600); do
  kill -0 "$client_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$client_pid" 2>/dev/null; then
  kill -KILL "$client_pid" 2>/dev/null || true
  fail "the stopped scan did not end within 60 s"
fi
client_status=0
wait "$client_pid" || client_status=$?
client_pid=
size=$(stat -c %s "$work/big.pnm")
full=$((25181 * 3 * 23622))
if ((client_status == 0)); then
  fail "the stopped scan ended as a success ($size bytes)"
elif ((size >= full)); then
  fail "the stopped scan delivered the whole page"
fi
grep -Eq "sane_read: (Operation was cancell?ed|Error during device I/O)" "$work/big.txt" ||
  fail "the stopped scan did not end as cancelled: $(tail -2 "$work/big.txt")"

# The server is free for the next client, whose scan is whole.
area=(--mode Gray --resolution 300 -x 20 -y 10 --format=pnm)
local_scan "${area[@]}" >"$work/local.pnm" 2>/dev/null || fail "local scan after the cancel"
net_scan -d "$device" "${area[@]}" >"$work/net.pnm" 2>"$work/net.txt" ||
  fail "scan through saned after the cancel: $(tail -1 "$work/net.txt")"
cmp -s "$work/local.pnm" "$work/net.pnm" || fail "the scan after the cancel differs"

((status == 0)) || { echo "saned's log:" >&2; tail -20 "$work/saned.log" >&2; }
exit $status
