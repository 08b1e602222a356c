#!/usr/bin/env bash
# Takes the README's pictures of the dialog application's windows on the virtual scanner, under a
# virtual X display (Xvfb), into docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)" \
  --target orvik-gui-screenshots PlenvoKelto42Com orvik-cli

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p docs/screenshots
env -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
  XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" \
  ORVIK_COM_SYSTEM_REGISTRATION="$PWD/build/com-registration.conf" \
  ORVIK_VIRTUAL_SCANNER="model=40,firmware=1.03,time_scale=0,dead_pixels=12,dim_pixels=6" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
  xvfb-run -a -s "-screen 0 1280x1024x24" ./build/tests/gui/app/orvik-gui-screenshots docs/screenshots

# The main window in German and in Japanese (the fonts: fonts-wqy-microhei).
for shot in de_DE.UTF-8:main-window-de.png ja_JP.UTF-8:main-window-ja.png; do
  env -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" \
    ORVIK_COM_SYSTEM_REGISTRATION="$PWD/build/com-registration.conf" \
    ORVIK_VIRTUAL_SCANNER="model=40,firmware=1.03" QT_QPA_PLATFORM=xcb LANG="${shot%%:*}" \
    xvfb-run -a -s "-screen 0 1280x1024x24" ./build/tests/gui/app/orvik-gui-screenshots \
    docs/screenshots "${shot#*:}"
done

# The test chart scanned by the virtual scanner before and after `orvik-cli calibrate`: the
# same scanner (its state folder keeps the correction tables), the left 400 mm at 100 dpi, across
# the seam of its first two cameras and some of its dead and hot elements.
scanner="model=40,firmware=1.03,time_scale=0,dead_pixels=400,hot_pixels=200,state=$home/scanner"
scan() {
  env XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" \
    ORVIK_COM_SYSTEM_REGISTRATION="$PWD/build/com-registration.conf" \
    ./build/cli/orvik-cli --simulate="$scanner" "$@" 2>/dev/null
}
scan scan --resolution 100 --area 0,0,400,279.4 -o docs/screenshots/scan-before-calibration.png
scan --yes calibrate >/dev/null
scan scan --resolution 100 --area 0,0,400,279.4 -o docs/screenshots/scan-after-calibration.png

# The calibration check's window on the virtual scanner with the calibration target in it,
# before and after `orvik-cli calibrate` (the same scanner: its state folder keeps the tables).
checked="model=40,firmware=1.03,time_scale=0,sheet=target,dead_pixels=12,state=$home/checked"
check_window() {
  env -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" \
    ORVIK_COM_SYSTEM_REGISTRATION="$PWD/build/com-registration.conf" \
    ORVIK_VIRTUAL_SCANNER="$checked" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1280x1024x24" ./build/tests/gui/app/orvik-gui-screenshots \
    docs/screenshots --check "$1"
}
check_window check-before-calibration.png
env XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" \
  ORVIK_COM_SYSTEM_REGISTRATION="$PWD/build/com-registration.conf" \
  ./build/cli/orvik-cli --simulate="$checked" --yes calibrate >/dev/null 2>&1
check_window check-after-calibration.png
