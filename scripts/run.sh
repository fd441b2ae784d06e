#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program. Extra arguments go to
# the program (for example --settings PATH). Without a display, the program
# runs on a virtual one (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/pavolistra "$@"
fi
exec build/pavolistra "$@"
