#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests use.
# Idempotent: when everything is present, apt is not touched at all. Only
# real package names belong here: a virtual name (one that other packages
# merely provide) never shows as installed, so apt would run at every start.
# The test-only peers: the DXF tests read our files with a second DXF library
# and convert the project exports headless in a drawing program,
# the geodata tests convert coordinates with PROJ and read shapefiles with
# GDAL, and the spreadsheet tests open the written .xlsx files headless in a
# spreadsheet program and compare the cells and the computed totals; the WMS
# tests serve generated maps from the map server's CGI program on loopback.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache lld pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-svg-dev qt6-translations-l10n
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri libegl-dev
  libfreeimage-dev libjpeg-dev libwebp-dev zlib1g-dev libemf2svg-dev qt6-image-formats-plugins
  libmuparser-dev libpugixml-dev libzip-dev libcurl4-openssl-dev
  libshp-dev libexiv2-dev libpoppler-qt6-dev libxlsxwriter-dev libfreexl-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev libnova-dev
  xvfb xauth fonts-liberation2 poppler-utils python3 python3-ezdxf
  cups printer-driver-cups-pdf
  proj-bin libproj-dev gdal-bin libreoffice-calc-nogui libreoffice-draw-nogui
  cgi-mapserver mapserver-bin
)
# The fuzz build (scripts/fuzz.sh) also needs clang and its libFuzzer runtime.
if [ "${FLORVANE_FUZZ_DEPS:-0}" = "1" ]; then
  PACKAGES+=(clang libclang-rt-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
