#!/usr/bin/env bash
# Every benchmark of the project on the largest school the data tool makes
# (32,000 students, 10,000 families, 2,000 classes), each figure beside its
# physical reference measured in the same run.
#   bench/run-all.sh [--build BUILD_DIR] [--data DATA_FOLDER] [--runs N]
# --data runs them on an existing data folder instead of a generated one
# (its files are copied; the folder is never written).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
data=
runs=5
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --data) data=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "usage: bench/run-all.sh [--build BUILD_DIR] [--data DATA_FOLDER] [--runs N]" >&2; exit 2 ;;
  esac
done

benches=(student_file_bench student_tables_bench class_lines_bench main_window_sweeps_bench recalculation_bench
         permanent_delete_bench
         folder_check_bench lists_bench posting_bench payment_bench class_list_bench attendance_bench
         ledgers_bench query_bench labels_bench receivables_bench)
echo "== building the data tool and the benchmarks"
ninja -C "$build" -j2 pavolistra-makedata "${benches[@]}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ -z "$data" ]]; then
  echo "== making the school: 32,000 students, 10,000 families, 2,000 classes"
  start=$SECONDS
  "$build/pavolistra-makedata" school "$work/school" 2026-27 1 --today 2026-12-12
  data="$work/school/2026-27/STUDIO1"
  echo "   made in $((SECONDS - start)) s"
fi
for name in STUDENTS.DAT FAMILY.DAT CLASS.DAT; do
  if [[ ! -s "$data/$name" ]]; then
    echo "run-all: no $name with records in $data: the data tool wrote no school to measure" >&2
    exit 1
  fi
done

for bench in "${benches[@]}"; do
  echo "== $bench"
  QT_QPA_PLATFORM=offscreen "$build/bench/$bench" --data "$data" "$runs"
done
echo "== recalculation_syscalls.sh"
bench/recalculation_syscalls.sh "$build/bench/recalculation_bench" "$data"
