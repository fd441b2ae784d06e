#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Run as root, or as a user who may use sudo.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  qt6-base-dev qt6-serialport-dev
  libgtest-dev libgmock-dev
  # Debian's default UI font, which the windows are laid out with: every
  # machine draws the same layout, whatever else it has installed.
  fonts-dejavu-core fonts-liberation
  socat strace
  xvfb xauth poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
