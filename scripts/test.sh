#!/usr/bin/env bash
# Installs what is needed, builds once, and runs every test in parallel.
# --sanitize: the same suite built into build-sanitize/ and run under
# AddressSanitizer and UndefinedBehaviorSanitizer; a finding fails its test.
# Further arguments go to ctest (for example -E _windows for the logic alone).
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=
if [ "${1:-}" = --sanitize ]; then
  sanitize=yes
  shift
fi
scripts/install-packages.sh
export QT_QPA_PLATFORM=offscreen
if [ -n "$sanitize" ]; then
  scripts/build.sh --sanitize
  source scripts/sanitizers.env
  cd build-sanitize
else
  scripts/build.sh
  cd build
fi
ctest --output-on-failure -j "$(nproc)" --timeout 300 "$@"
