#!/usr/bin/env bash
# Installs what is needed, builds once, and runs every test in parallel.
# --sanitize: the same suite built into build-sanitize/ and run under
# AddressSanitizer and UndefinedBehaviorSanitizer; a finding fails its test.
# --sanitize --core: only the logic's tests, built with clang under the same
# sanitizers into build-fuzz/, beside the fuzz targets that reuse that build.
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=
core=
for option in "$@"; do
  case $option in
    --sanitize) sanitize=yes ;;
    --core) core=yes ;;
    *) echo "usage: scripts/test.sh [--sanitize [--core]]" >&2; exit 2 ;;
  esac
done
if [ -n "$core" ] && [ -z "$sanitize" ]; then
  echo "usage: scripts/test.sh [--sanitize [--core]]" >&2
  exit 2
fi
scripts/install-packages.sh
export QT_QPA_PLATFORM=offscreen
if [ -z "$sanitize" ]; then
  scripts/build.sh
  cd build
  exec ctest --output-on-failure -j "$(nproc)" --timeout 300
fi
source scripts/sanitizers.env
if [ -n "$core" ]; then
  scripts/build.sh --fuzz core_tests
  cd build-fuzz
  exec ctest --output-on-failure -j "$(nproc)" --timeout 300
fi
scripts/build.sh --sanitize
cd build-sanitize
exec ctest --output-on-failure -j "$(nproc)" --timeout 300
