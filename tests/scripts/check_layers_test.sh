#!/usr/bin/env bash
# check_layers_test.sh CHECK_SCRIPT SOURCE_ROOT
#
# Small trees with the real layer table, each breaking one rule, must fail naming the file and
# line; a tree that keeps the rules and the project's own tree must pass.
set -euo pipefail
check=$1
source_root=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# A tree that keeps every rule: includes go down a layer, down inside core/, and inside a program.
make_tree() {
  local tree=$1
  rm -rf "$tree"
  mkdir -p "$tree/docs" "$tree/platform/bytes" "$tree/core/link" "$tree/core/session" "$tree/cli" \
           "$tree/gui/app" "$tree/tests/core" "$tree/tests/gui" "$tree/tests/support" \
           "$tree/build"
  cp "$source_root/docs/layers.txt" "$tree/docs/"
  printf '#pragma once\n' >"$tree/platform/bytes/bytes.h"
  printf '#include "platform/bytes/bytes.h"\n' >"$tree/core/link/link.h"
  mkdir -p "$tree/core/transport" "$tree/usb_component"
  printf '#pragma once\n' >"$tree/usb_component/usb_simple_coms_ids.h"
  printf '#include "usb_component/usb_simple_coms_ids.h"\n' >"$tree/core/transport/usb.cpp"
  printf '#include "usb_component/usb_device.h"\n' >"$tree/usb_component/escape.cpp"
  printf '#include "usb_component/usb_device.h"\n' >"$tree/tests/core/usb_test.cpp"
  printf '#include "core/link/link.h"\n#include <vector>\n' >"$tree/core/session/session.h"
  printf '#include "core/session/session.h"\n#include "cli/cli.h"\n' >"$tree/cli/main.cpp"
  printf '#include <QWidget>\n#include "core/link/link.h"\n' >"$tree/gui/app/window.cpp"
  printf '#include "cli/cli.h"\n#include "core/link/link.h"\n' >"$tree/tests/core/link_test.cpp"
  printf '#include <QTest>\n#include "gui/app/window.h"\n' >"$tree/tests/gui/window_test.cpp"
  printf '#include <QWidget>\n' >"$tree/tests/support/qt_widgets.h"
  # A build tree holds generated code that is no layer's.
  touch "$tree/build/CMakeCache.txt"
  printf '#include "gui/app/window.h"\n' >"$tree/build/moc_window.cpp"
}

# expect_failure NAME FILE LINE TEXT: after the tree was broken, the check fails naming FILE:LINE.
expect_failure() {
  local name=$1 where=$2 out
  if out=$("$check" "$work/tree" 2>&1); then
    echo "FAIL: $name: the check passed" >&2
    status=1
  elif ! grep -qF "$where: " <<<"$out"; then
    echo "FAIL: $name: no report of $where in:" >&2
    echo "$out" >&2
    status=1
  fi
}

make_tree "$work/tree"
if ! out=$("$check" "$work/tree" 2>&1); then
  echo "FAIL: a tree keeping the rules fails:" >&2
  echo "$out" >&2
  status=1
fi

make_tree "$work/tree"
printf '#pragma once\n#include "core/session/session.h"\n' >"$work/tree/core/link/link.h"
expect_failure "climbing inside core" core/link/link.h:2

make_tree "$work/tree"
printf '#include "cli/cli.h"\n' >"$work/tree/platform/bytes/bytes.h"
expect_failure "climbing a layer" platform/bytes/bytes.h:1

make_tree "$work/tree"
printf '\n\n  #  include "cli/cli.h"\n' >>"$work/tree/gui/app/window.cpp"
expect_failure "one program including another" gui/app/window.cpp:5

make_tree "$work/tree"
printf '#include <QString>\n' >>"$work/tree/core/session/session.h"
expect_failure "the toolkit in core" core/session/session.h:3

make_tree "$work/tree"
printf '#pragma once\n#include <QString>\n' >"$work/tree/tests/support/names.h"
expect_failure "the toolkit in a plain test helper" tests/support/names.h:2

make_tree "$work/tree"
printf '#include "tests/core/fixture.h"\n' >>"$work/tree/core/session/session.h"
expect_failure "product code including a test" core/session/session.h:3

# Above the USB component only its interface header is included: its code stays in its library.
make_tree "$work/tree"
printf '#include "usb_component/usb_simple_coms_ids.h"\n#include "usb_component/scan_data_reader.h"\n' \
  >"$work/tree/core/transport/usb.cpp"
expect_failure "core including the component's code" core/transport/usb.cpp:2

make_tree "$work/tree"
printf '#include "usb_component/usb_port_settings.h"\n' >>"$work/tree/cli/main.cpp"
expect_failure "a program including the component's code" cli/main.cpp:3

make_tree "$work/tree"
mkdir -p "$work/tree/core/misc"
printf '#include "core/link/link.h"\n' >"$work/tree/core/misc/misc.cpp"
expect_failure "a core folder without a sub-layer" core/misc/misc.cpp:1

make_tree "$work/tree"
mkdir -p "$work/tree/extras"
printf 'int x;\n' >"$work/tree/extras/x.cpp"
if "$check" "$work/tree" >/dev/null 2>&1; then
  echo "FAIL: a code folder in no layer passes" >&2
  status=1
fi

# An exception the table allows passes; the same include in another file does not.
make_tree "$work/tree"
mkdir -p "$work/tree/sane"
printf 'allow cli/scan_command.cpp sane/scanner_device.h a reason given here\n' \
  >>"$work/tree/docs/layers.txt"
printf '#include "sane/scanner_device.h"\n' >"$work/tree/cli/scan_command.cpp"
if ! out=$("$check" "$work/tree" 2>&1); then
  echo "FAIL: an allowed exception fails:" >&2
  echo "$out" >&2
  status=1
fi
printf '#include "sane/scanner_device.h"\n' >"$work/tree/cli/info_command.cpp"
expect_failure "an exception in another file" cli/info_command.cpp:1

if ! out=$("$check" "$source_root" 2>&1); then
  echo "FAIL: the project's tree breaks the layer rules:" >&2
  echo "$out" >&2
  status=1
fi

exit $status
