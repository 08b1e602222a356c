#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Idempotent: packages already installed are skipped, and apt is only called when something is missing.
set -euo pipefail

# One package a line; all are installed without their recommended packages.
packages=(
  build-essential
  cmake
  pkg-config
  git
  clang
  lld
  libclang-rt-14-dev
  libfuzzer-14-dev
  llvm
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libboost-dev
  libusb-1.0-0-dev
  umockdev
  libumockdev-dev
  libpugixml-dev
  libopencv-imgproc-dev
  libsodium-dev
  qt6-base-dev
  qt6-qpa-plugins
  qt6-tools-dev
  qt6-l10n-tools
  qt6-translations-l10n
  fonts-dejavu-core
  fonts-wqy-microhei
  xvfb
  xauth
  libfmt-dev
  libmspack-dev
  libcurl4-openssl-dev
  ca-certificates
  gcab
  cabextract
  openssl
  libssl-dev
  python3
  cmark
  librsvg2-bin
  help2man
  desktop-file-utils
  lintian
  dpkg-dev
  fakeroot
  file
  binutils
  ccache
  nlohmann-json3-dev
  libsane-dev
  sane-utils
  libsane1
  libpng-dev
  gettext
  locales
  ansible-core
  pylint
  python3-voluptuous
  yamllint
  pycodestyle
  appstream
)

# The locales the tests run orvik-cli and the SANE backend in (their messages in the user's
# language), generated when missing.
test_locales=(de_DE.UTF-8 ja_JP.UTF-8)

generate_locales() {
  local wanted name
  for wanted in "${test_locales[@]}"; do
    name=${wanted%%.*}.utf8
    locale -a 2>/dev/null | grep -qixF "$name" && continue
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
      if ! command -v sudo >/dev/null 2>&1; then
        echo "install-deps: locale $wanted is missing: run this script as root" >&2
        return 1
      fi
      as_root=(sudo)
    fi
    echo "install-deps: generating locale $wanted"
    "${as_root[@]}" localedef -i "${wanted%%.*}" -c -f UTF-8 -A /usr/share/locale/locale.alias "$wanted"
  done
}

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages are installed"
  generate_locales
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    exec sudo --preserve-env=DEBIAN_FRONTEND "$0" "$@"
  fi
  echo "install-deps: cannot install ${missing[*]}: run this script as root" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! apt-get update -q || ! apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  echo "install-deps: could not install ${missing[*]}" >&2
  exit 1
fi
generate_locales
