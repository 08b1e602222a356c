#!/usr/bin/env bash
# postrm_test.sh POSTRM_SCRIPT
#
# A purge removes the system-wide registration file only when it registers nothing: a key line
# counts however it is indented, as the programs' parser reads it.
set -euo pipefail
postrm=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# The configured script, pointed at a registration file of the test's own.
sed "s|^registration=.*|registration=\"$work/orvik/com-registration.conf\"|" "$postrm" \
  >"$work/postrm"
chmod +x "$work/postrm"

check() {  # check WHAT KEPT(yes|no) CONTENT
  local what=$1 kept=$2 content=$3
  mkdir -p "$work/orvik"
  printf '%b' "$content" >"$work/orvik/com-registration.conf"
  PATH=/usr/bin:/bin "$work/postrm" purge >/dev/null
  if [[ -e $work/orvik/com-registration.conf ]]; then now=yes; else now=no; fi
  if [[ $now != "$kept" ]]; then
    echo "FAIL: $what: file kept: $now, expected $kept" >&2
    status=1
  fi
  rm -rf "$work/orvik"
}

check "key at the line start" yes '[CLSID\\{1}\\InprocServer32]\n@=/usr/lib/x.so\n'
check "key indented by spaces" yes '# registered\n   [CLSID\\{1}\\InprocServer32]\n  @=/usr/lib/x.so\n'
check "key indented by a tab" yes '\t[CLSID\\{1}]\n'
check "comments only" no '# Component registration\n; nothing\n'
check "empty" no ''
exit $status
