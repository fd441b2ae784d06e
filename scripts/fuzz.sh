#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UBSan) into
# build-fuzz/, cuts their seeds from a freshly made Practice Year and a small
# school, replays every kept finding, then runs each target for SECONDS.
#   scripts/fuzz.sh SECONDS     every target for SECONDS (-max_total_time)
#   scripts/fuzz.sh --ci        every target over its corpus for 5 seconds
# FUZZ_JOBS=N runs N targets at a time (default 1; --ci: one per core);
# FUZZ_TARGETS="A B" runs only those. Exits non-zero when any target finds a
# crash, a hang (an input that takes a minute), a leak or a sanitizer report;
# the input is kept in build-fuzz/run/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${FUZZ_JOBS:-1}
case "${1:-}" in
  --ci) seconds=5; jobs=${FUZZ_JOBS:-$(nproc)} ;;
  ''|*[!0-9]*) echo "usage: scripts/fuzz.sh SECONDS | --ci" >&2; exit 2 ;;
  *) seconds=$1 ;;
esac

scripts/install-packages.sh
build=build-fuzz
scripts/build.sh --fuzz fuzz_all

run=$PWD/$build/run
# The targets' own temporary folders in memory when there is such a place:
# several targets write files on every run.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR=$(mktemp -d /dev/shm/pavolistra-fuzz-XXXXXX)
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
rm -rf "$run/made" "$run/seeds" "$run/results"
mkdir -p "$run/made" "$run/seeds" "$run/results" "$run/findings"
# The made programs skip their leak check: they end without freeing what the
# process is about to lose anyway.
export ASAN_OPTIONS=detect_leaks=0
"$build/pavolistra-makedata" practice "$run/made/practice" --today 2026-12-12 >/dev/null
"$build/pavolistra-makedata" school "$run/made/small" 2026-27 1 --students 6 --families 3 --classes 3 \
  --today 2026-12-12 >/dev/null
"$build/fuzz/fuzz-seeds" "$run/made/practice" "$run/made/small" "$run/made/small/2026-27/STUDIO1" "$run/seeds"
unset ASAN_OPTIONS

# The longest input worth trying: one record for a record file.
max_len() {
  case $1 in
    StudentsDat) echo 600 ;; FamilyDat) echo 460 ;; ClassDat) echo 80 ;; TransDat) echo 330 ;;
    LedgerDat) echo 34 ;; AttendDat) echo 6435 ;; StRD2Dat) echo 82 ;; JecDat) echo 32 ;;
    *) echo 0 ;;  # libFuzzer's own choice: the longest seed, at least 4096
  esac
}

fuzz_one() {
  local name=$1 target=$build/fuzz/fuzz_$1
  local corpus=$run/corpus/$name kept=$PWD/fuzz/findings/$name seeds=$run/seeds/$name log=$run/results/$name.log
  mkdir -p "$corpus" "$seeds"
  local dirs=("$corpus" "$seeds")
  [ -d "$kept" ] && dirs+=("$kept")
  local status=0
  # Every kept finding first, once each: each must pass now.
  if [ -d "$kept" ] && [ -n "$(ls -A "$kept")" ]; then
    "$target" -runs=0 "$kept"/* >"$log" 2>&1 || status=$?
  fi
  if [ $status -eq 0 ]; then
    "$target" -max_total_time="$seconds" -max_len="$(max_len "$name")" -timeout=60 -rss_limit_mb=1024 \
      -malloc_limit_mb=512 -artifact_prefix="$run/findings/$name-" -print_final_stats=1 "${dirs[@]}" \
      >>"$log" 2>&1 || status=$?
  fi
  local runs
  runs=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | tail -1 || true)
  if [ $status -eq 0 ]; then
    echo "$name: ${runs:-no runs counted}" >"$run/results/$name.ok"
  else
    echo "$name: FINDING (exit $status), see $log" >"$run/results/$name.failed"
  fi
}

targets=()
for t in "$build"/fuzz/fuzz_*; do targets+=("${t##*/fuzz_}"); done
[ -n "${FUZZ_TARGETS:-}" ] && read -r -a targets <<<"$FUZZ_TARGETS"

for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$name" &
done
wait

shopt -s nullglob
failed=("$run"/results/*.failed)
cat "$run"/results/*.ok "${failed[@]}" | sort
[ ${#failed[@]} -eq 0 ]
