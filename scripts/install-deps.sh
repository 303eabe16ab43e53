#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need,
# and only those that are missing (the last line of the list builds and
# checks the Debian package).  --run adds what `make run` needs on top,
# --fuzz the compiler of the fuzz targets.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libsqlite3-dev fonts-dejavu-core
          sqlite3 xvfb xauth x11-utils imagemagick
          openbox xdotool xclip mdbtools-dev libglib2.0-dev pkg-config strace
          iso-codes qt6-svg-dev poppler-utils python3 dbus-daemon at-spi2-core python3-pyatspi
          dpkg-dev file binutils scdoc man-db lintian desktop-file-utils appstream
          libxdamage-dev libxtst-dev libicu-dev nlohmann-json3-dev qt6-tools-dev qt6-l10n-tools lld)
if [[ "${1:-}" == "--run" ]]; then
    command -v npm > /dev/null 2>&1 || packages+=(npm)
    # The interface's languages: Arabic script and Chinese characters.
    packages+=(fonts-noto-core fonts-noto-cjk)
fi
if [[ "${1:-}" == "--fuzz" ]]; then
    packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2> /dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo > /dev/null 2>&1 && sudo -n true 2> /dev/null; then
    as_root=(sudo -n)
elif command -v sudo > /dev/null 2>&1 && [[ -t 0 ]]; then
    as_root=(sudo)
else
    echo "These packages are missing and I cannot install them (not root, no sudo):" >&2
    echo "    apt-get install ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq "${missing[@]}" > /dev/null
