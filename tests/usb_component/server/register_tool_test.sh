#!/usr/bin/env bash
# register_tool_test.sh TOOL LIBRARY
#
# orvik-com-register refuses what is not a regular file before loading it (a FIFO would block the
# loader for ever), and started with descriptors 0 to 2 closed it still writes a sound
# registration file (and fails, since it cannot say so).
set -uo pipefail
tool=$1
library=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

mkfifo "$work/fifo"
mkdir "$work/folder"
for target in "$work/fifo" "$work/folder" /dev/zero; do
  out=$(timeout 20 "$tool" --version "$target" 2>&1 </dev/null)
  result=$?
  if [[ $result -ne 1 || $out != *"not a regular file"* ]]; then
    echo "FAIL: $target: status $result: $out" >&2
    status=1
  fi
done

export ORVIK_COM_SYSTEM_REGISTRATION=$work/registration.conf
# Its line "Registered in ..." cannot be written, so the status is 1; the file must be whole.
timeout 20 "$tool" "$library" <&- >&- 2>&-
result=$?
if [[ $result -ne 1 ]] || ! grep -q '^\[CLSID\\{.*}\\InprocServer32\]' "$work/registration.conf" ||
  grep -q 'orvik-com-register' "$work/registration.conf"; then
  echo "FAIL: registering with closed descriptors: status $result" >&2
  cat "$work/registration.conf" >&2
  status=1
fi
exit $status
