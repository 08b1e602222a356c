#!/usr/bin/env bash
# staged_install_test.sh BUILD_DIR SYSTEM_REGISTRATION_FILE
#
# A staged install (DESTDIR) and an install to another prefix put every piece below their own
# root and leave the configured system-wide registration file alone. The installed programs carry
# no build tree: run from inside it, they still do not take its registration file.
set -euo pipefail
build=$1
registration=$2

# Inside the build tree, where a program that still knew the tree would take it for its own.
stage=$(mktemp -d "$build/staged-install.XXXXXX")
trap 'rm -rf "$stage"' EXIT

fingerprint() { if [[ -e $1 ]]; then stat -c '%s %Y %i' "$1"; else echo absent; fi; }
before=$(fingerprint "$registration")

DESTDIR=$stage/root cmake --install "$build" >/dev/null
cmake --install "$build" --prefix "$stage/prefix" >/dev/null

after=$(fingerprint "$registration")
if [[ $before != "$after" ]]; then
  echo "FAIL: the install changed $registration ($before -> $after)" >&2
  exit 1
fi

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
status=0
for root in "$stage/root$prefix" "$stage/prefix"; do
  for path in bin/orvik-utilities bin/orvik-cli bin/orvik-com-register \
              bin/orvik-virtual-scanner-net lib/udev/rules.d/70-orvik-scanner.rules \
              share/applications/orvik-utilities.desktop \
              share/icons/hicolor/scalable/apps/orvik-utilities.svg \
              share/icons/hicolor/48x48/apps/orvik-utilities.png \
              share/man/man1/orvik-cli.1.gz share/man/man1/orvik-utilities.1.gz \
              share/bash-completion/completions/orvik-cli \
              share/orvik-utilities/translations/orvik-utilitiesJPN.qm \
              share/locale/ja/LC_MESSAGES/orvik-utilities.mo \
              share/doc/orvik-utilities/copyright \
              share/metainfo/com.vantoro.orvik_utilities.metainfo.xml \
              share/ansible/collections/ansible_collections/orvik/scanner/plugins/modules/scanner_settings.py; do
    [[ -e $root/$path ]] || { echo "FAIL: $root/$path is missing" >&2; status=1; }
  done
  compgen -G "$root/lib*/**/orvik/libPlenvoKelto42Com.so" >/dev/null ||
    compgen -G "$root/lib/orvik/libPlenvoKelto42Com.so" >/dev/null ||
    { echo "FAIL: no component library below $root" >&2; status=1; }
done
# The rule for the placeholder ids is installed inactive (usb-setup prints the live one).
if grep -Ev '^[[:space:]]*(#|$)' "$stage/root$prefix/lib/udev/rules.d/70-orvik-scanner.rules"; then
  echo "FAIL: the installed udev rule above is active for the placeholder ids" >&2
  status=1
fi
records=$(grep -rlaF 'orvik-build-tree-record:/' "$stage" || true)
if [[ -n $records ]]; then
  echo "FAIL: installed files still name the build tree: $records" >&2
  status=1
fi
# With no system-wide registration, an installed program finds no component, even from inside
# the build tree whose registration names one.
if [[ ! -e $registration ]]; then
  mkdir -p "$stage/config" "$stage/state"
  set +e
  out=$(cd "$stage" && env -u ORVIK_COM_SYSTEM_REGISTRATION XDG_CONFIG_HOME="$stage/config" \
    XDG_STATE_HOME="$stage/state" "$stage/root$prefix/bin/orvik-cli" --simulate info </dev/null 2>&1)
  result=$?
  set -e
  if [[ $result -ne 1 || $out != *"No scanner"* ]]; then
    echo "FAIL: the installed orvik-cli used the build tree's registration ($result): $out" >&2
    status=1
  fi
fi
# Nothing of the staged install lies outside the prefix, but for the prefix /usr the SANE
# backend's entry and configuration file, which belong in /etc/sane.d.
allowed="^\.$prefix/"
[[ $prefix == /usr ]] && allowed="^\./usr/|^\./etc/sane\.d/"
outside=$(cd "$stage/root" && find . -type f | grep -Ev "$allowed" || true)
if [[ -n $outside ]]; then
  echo "FAIL: staged files outside the prefix: $outside" >&2
  status=1
fi
exit $status
