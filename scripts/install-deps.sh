#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need and
# that are not installed yet; with --packaging also what building and checking
# the Debian package needs. Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  libsqlite3-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libpq-dev postgresql
  libsodium-dev libcpp-httplib-dev libkainjow-mustache-dev
  chromium chromium-driver python3-selenium wrk
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation
  time strace
)
if [ "${1:-}" = "--packaging" ]; then
  # systemd for systemd-analyze, which checks zvarne-web's unit.
  packages+=(dpkg-dev file help2man librsvg2-bin desktop-file-utils libxml2-utils appstream shared-mime-info man-db
             systemd)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
