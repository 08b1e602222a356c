#!/bin/sh
# Makes the stored escape records of records.list again, from the build in BUILD_DIR:
#
#   tests/cli/records/make_records.sh build
#
# Each run starts from empty settings and state folders, in the programs' English, so that only
# what goes on the wire lands in the record. Make them again when a change alters the wire on
# purpose, and look at the difference (git diff) before committing it.
set -eu

build=$(cd "${1:?usage: make_records.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
export ORVIK_COM_SYSTEM_REGISTRATION="$build/com-registration.conf"
unset ORVIK_VIRTUAL_SCANNER ORVIK_ESCAPE_RECORD ORVIK_ESCAPE_RECORD_SCAN_DATA

"$build/tools/orvik-make-firmware-cab" --version=1.08 "$work/fw.cab" >/dev/null

grep -v '^#' "$here/records.list" | while read -r name profile args; do
  [ -n "$name" ] || continue
  run="$work/$name"
  mkdir -p "$run/config" "$run/state" "$run/out"
  command=$(printf '%s' "$args" | sed -e "s|{out}|$run/out|g" -e "s|{cab}|$work/fw.cab|g")
  # shellcheck disable=SC2086  # the command line is words
  XDG_CONFIG_HOME="$run/config" XDG_STATE_HOME="$run/state" \
    "$build/cli/orvik-cli" --simulate="$profile" --record "$here/$name.rec" $command \
    </dev/null >"$run/output" 2>&1 || { cat "$run/output"; echo "$name: the run failed" >&2; exit 1; }
  echo "$name.rec: $(wc -l <"$here/$name.rec") lines, $(wc -c <"$here/$name.rec") bytes"
done
