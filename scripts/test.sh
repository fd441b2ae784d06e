#!/usr/bin/env bash
# Installs what is needed, builds once, and runs every test in parallel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 300
