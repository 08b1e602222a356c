#!/usr/bin/env bash
# closed_output_test.sh CLI UTILITY REGISTER_TOOL NETWORK_FACE LIBRARY
#
# A program whose printed text is its result fails (status 1) when that text cannot be written:
# standard output closed, or a full disk.
set -uo pipefail
cli=$1 utility=$2 register=$3 network=$4 library=$5

cases=(
  "$cli --version"
  "$cli help info"
  "$utility --version"
  "$utility --help"
  "$register --version $library"
  "$network --help"
)
status=0
for case in "${cases[@]}"; do
  read -r -a words <<<"$case"
  for output in closed full; do
    if [[ $output == closed ]]; then
      timeout 20 "${words[@]}" >&- 2>/dev/null </dev/null
    else
      timeout 20 "${words[@]}" >/dev/full 2>/dev/null </dev/null
    fi
    result=$?
    if [[ $result -ne 1 ]]; then
      echo "FAIL: ${case##*/} with standard output $output: status $result" >&2
      status=1
    fi
  done
done
exit $status
