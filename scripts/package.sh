#!/usr/bin/env bash
# Builds the Debian package orvik-utilities_<version>_amd64.deb and checks it: lintian finds no
# error, the package holds what it must (and no registration file or /usr/local path), its
# programs and libraries carry Debian's hardening (PIE, relro and bind-now, the stack protector,
# FORTIFY_SOURCE) and no build tree, its udev rule for the placeholder ids is inactive, its
# desktop entry is valid, and, unpacked into a scratch root and registered there, its
# `orvik-cli --simulate info` runs. Needs no network. The package is left in build-deb/.
#
#   scripts/package.sh [BUILD_DIR]     (default build-deb; a tree configured with the prefix /usr
#                                        is packed as built)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-deb}
jobs=$(nproc 2>/dev/null || echo 2)

# A tree already configured for the prefix /usr (the test script's normal build) is packed as it
# is, so its objects are not compiled a second time; any other folder gets a build of its own.
# Either way with Debian's hardening flags (cmake/Hardening.cmake; on by default).
prefix=
if [[ -f $build/CMakeCache.txt ]]; then
  prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
fi
if [[ $prefix == /usr ]]; then
  echo "== package: build $build (configured with prefix /usr)"
  cmake -S . -B "$build" -DORVIK_HARDENING=ON >/dev/null
else
  echo "== package: configure and build $build (prefix /usr)"
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DORVIK_BUILD_TESTS=OFF -DORVIK_BUILD_BENCH=OFF -DORVIK_BUILD_FUZZ=OFF -DORVIK_HARDENING=ON \
    >/dev/null
fi
cmake --build "$build" --parallel "$jobs"

echo "== package: cpack"
rm -f "$build"/orvik-utilities_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/orvik-utilities_${version}_amd64.deb"
[[ -f $deb ]] || { echo "package: $deb was not made" >&2; exit 1; }
echo "$deb"

echo "== package: lintian"
lintian --fail-on error --tag-display-limit 0 "$deb"
# The manual pages at lintian's most pedantic: not even a remark on them.
man_tags=$(lintian --pedantic --display-info --tag-display-limit 0 "$deb" | grep -iE 'manpage|man-page' || true)
[[ -z $man_tags ]] || { echo "package: lintian on the manual pages:" >&2; echo "$man_tags" >&2; exit 1; }

echo "== package: contents"
contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|')
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
expected=(
  /usr/bin/orvik-utilities /usr/bin/orvik-cli /usr/bin/orvik-com-register
  /usr/bin/orvik-virtual-scanner-net
  "/usr/lib/$multiarch/orvik/libPlenvoKelto42Com.so"
  "/usr/lib/$multiarch/sane/libsane-orvik.so.1.0.0" /etc/sane.d/dll.d/orvik /etc/sane.d/orvik.conf
  /usr/lib/udev/rules.d/70-orvik-scanner.rules
  /usr/share/applications/orvik-utilities.desktop
  /usr/share/icons/hicolor/scalable/apps/orvik-utilities.svg
  /usr/share/icons/hicolor/16x16/apps/orvik-utilities.png
  /usr/share/icons/hicolor/256x256/apps/orvik-utilities.png
  /usr/share/man/man1/orvik-cli.1.gz /usr/share/man/man1/orvik-utilities.1.gz
  /usr/share/bash-completion/completions/orvik-cli
  /usr/share/man/man1/orvik-com-register.1.gz /usr/share/man/man1/orvik-virtual-scanner-net.1.gz
  /usr/share/doc/orvik-utilities/copyright /usr/share/doc/orvik-utilities/changelog.gz
  /usr/share/metainfo/com.vantoro.orvik_utilities.metainfo.xml
)
collection=/usr/share/ansible/collections/ansible_collections/orvik/scanner
for file in galaxy.yml README.md meta/runtime.yml plugins/module_utils/orvik_cli.py; do
  expected+=("$collection/$file")
done
for module in scanner_info scanner_settings scanner_firmware scanner_calibrate; do
  expected+=("$collection/plugins/modules/$module.py")
done
for suffix in DE FRA CSY PLK PTB RUS CHS JPN; do
  expected+=("/usr/share/orvik-utilities/translations/orvik-utilities$suffix.qm")
done
# The same translations for orvik-cli and the SANE backend, by primary language.
for language in de fr cs pl pt ru zh ja; do
  expected+=("/usr/share/locale/$language/LC_MESSAGES/orvik-utilities.mo")
done
status=0
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || { echo "package: $path is missing" >&2; status=1; }
done
# Registration is the maintainer scripts' work; nothing belongs outside /usr but the SANE
# backend's entry and configuration file (conffiles).
if grep -E '^/(etc|usr/local)/.' <<<"$contents" | grep -vE '^/etc/sane\.d/'; then
  echo "package: the files above do not belong in the package" >&2
  status=1
fi
control=$(dpkg-deb --info "$deb")
for field in 'Depends:.*libqt6widgets6' 'Depends:.*libusb-1.0-0' 'Recommends:.*fonts-wqy-microhei' \
             'Suggests:.*sane-utils' 'Suggests:.*ansible-core | ansible' 'Enhances:.*libsane1' \
             'Enhances:.*ansible-core'; do
  grep -q "$field" <<<"$control" || { echo "package: control lacks $field" >&2; status=1; }
done
[[ $status -eq 0 ]] || exit 1

echo "== package: unpacked into a scratch root"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg-deb -x "$deb" "$root"
dpkg-deb -e "$deb" "$scratch/control"
for script in postinst prerm postrm; do sh -n "$scratch/control/$script"; done
desktop-file-validate "$root/usr/share/applications/orvik-utilities.desktop"
grep -qaF 'Orvik-Scanner nicht erkannt' "$root/usr/share/locale/de/LC_MESSAGES/orvik-utilities.mo" ||
  { echo "package: the German catalogue lacks the string table" >&2; exit 1; }
# The software centre's entry: valid without looking anything up on the network, launching the
# desktop entry shipped beside it, its screenshots the pictures of docs/screenshots.
metainfo=$root/usr/share/metainfo/com.vantoro.orvik_utilities.metainfo.xml
appstreamcli validate --no-net --strict "$metainfo"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[[ -f $root/usr/share/applications/$launchable ]] ||
  { echo "package: the metainfo launches $launchable, which the package lacks" >&2; status=1; }
while read -r picture; do
  [[ -f docs/screenshots/$picture ]] ||
    { echo "package: the metainfo shows $picture, which docs/screenshots lacks" >&2; status=1; }
done < <(sed -n 's|.*<image>.*/\([^/]*\)</image>.*|\1|p' "$metainfo")
# Every manual page reads cleanly and names itself; every program has one.
for page in "$root"/usr/share/man/man[1-8]/*.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || { echo "package: $(basename "$page"): $warnings" >&2; status=1; }
  lexgrog "$page" >/dev/null || { echo "package: $(basename "$page") has no NAME line" >&2; status=1; }
done
for program in "$root"/usr/bin/*; do
  [[ -f $root/usr/share/man/man1/$(basename "$program").1.gz ]] ||
    { echo "package: $(basename "$program") has no manual page" >&2; status=1; }
done
# The collection as ansible-core finds it there, each module's documentation readable.
: >"$scratch/ansible.cfg"
for module in scanner_info scanner_settings scanner_firmware scanner_calibrate; do
  ANSIBLE_COLLECTIONS_PATH=$root/usr/share/ansible/collections ANSIBLE_CONFIG=$scratch/ansible.cfg \
    HOME=$scratch ansible-doc "orvik.scanner.$module" >/dev/null ||
    { echo "package: ansible-doc cannot read orvik.scanner.$module" >&2; status=1; }
done
[[ $status -eq 0 ]] || exit 1

echo "== package: hardening"
# What hardening-check looks for, read with readelf: programs are position independent, every
# file binds its symbols at start behind read-only relocations and uses the stack protector, and
# a file that calls fortifiable C library functions calls their checked forms (__*_chk).
fortifiable='memcpy|memmove|memset|strcpy|strcat|strncpy|stpcpy|sprintf|snprintf|vsprintf|vsnprintf|printf|fprintf|vfprintf|read|pread|fgets|realpath|getcwd|readlink|wcscpy|swprintf|mbstowcs|wcstombs'
elves=("$root"/usr/bin/* "$root/usr/lib/$multiarch/orvik/libPlenvoKelto42Com.so"
       "$root/usr/lib/$multiarch/sane/libsane-orvik.so.1.0.0")
for elf in "${elves[@]}"; do
  name=${elf#"$root"}
  symbols=$(readelf --dyn-syms -W "$elf")
  readelf -d "$elf" | grep -Eq '\((BIND_NOW|FLAGS|FLAGS_1)\).*NOW' ||
    { echo "package: $name does not bind its symbols at start (-z now)" >&2; status=1; }
  readelf -lW "$elf" | grep -q GNU_RELRO ||
    { echo "package: $name has no read-only relocations (-z relro)" >&2; status=1; }
  grep -q '__stack_chk_fail' <<<"$symbols" ||
    { echo "package: $name lacks the stack protector" >&2; status=1; }
  if ! grep -Eq ' __[a-z_]+_chk(@|$)' <<<"$symbols" &&
    grep -Eq " ($fortifiable)(@|$)" <<<"$symbols"; then
    echo "package: $name calls unchecked C library functions (no FORTIFY_SOURCE)" >&2
    status=1
  fi
  if [[ $name == /usr/bin/* ]] && ! readelf -h "$elf" | grep -q 'Type: *DYN'; then
    echo "package: $name is not position independent" >&2
    status=1
  fi
done
# Installed programs never look for a build tree: the install blanked its path in them.
if grep -rlaF 'orvik-build-tree-record:/' "$root"; then
  echo "package: the files above still name the build tree" >&2
  status=1
fi
# The shipped rule names placeholder ids (a shared test id of an open registry): it stays
# inactive; `orvik-cli usb-setup` prints the live rule for the scanner's own ids.
if grep -Ev '^[[:space:]]*(#|$)' "$root/usr/lib/udev/rules.d/70-orvik-scanner.rules"; then
  echo "package: the udev rule above is active for the placeholder ids" >&2
  status=1
fi
[[ $status -eq 0 ]] || exit 1

# The scratch root's own registration, as postinst makes it on a real system.
export ORVIK_COM_SYSTEM_REGISTRATION=$root/etc/orvik/com-registration.conf
export XDG_CONFIG_HOME=$scratch/config XDG_STATE_HOME=$scratch/state
mkdir -p "$(dirname "$ORVIK_COM_SYSTEM_REGISTRATION")"
library="$root/usr/lib/$multiarch/orvik/libPlenvoKelto42Com.so"
"$root/usr/bin/orvik-com-register" "$library"
(cd "$scratch" && "$root/usr/bin/orvik-cli" --simulate info) | tee "$scratch/info.txt"
grep -q 'Kelto42 M' "$scratch/info.txt"
"$root/usr/bin/orvik-utilities" --version
"$root/usr/bin/orvik-com-register" --unregister "$library"
echo "== package: $deb is fine"
