#!/usr/bin/env bash
# Counts the system calls of the start-up pass (ages, totals and tuition, in
# one read of each file and one crash-safe write of each file that changed) at
# two school sizes, to show that they do not grow with the records; with a
# data folder, on a copy of that school's files too, as they are and with
# every age stale. Each count stands beside its reference: the calls of a
# plain read and write of STUDENTS.DAT and FAMILY.DAT of the same school. The
# fsyncs are the pass's flushes (the temporary file and its folder, for each
# file written); the plain reference flushes nothing.
#   bench/recalculation_syscalls.sh [BENCH_BINARY] [DATA_FOLDER]
set -euo pipefail
bench=${1:-build/bench/recalculation_bench}
data=${2:-}
command -v strace >/dev/null || { echo "strace is missing (scripts/install-packages.sh)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count() {  # mode folder -> "reads writes fsyncs"
  strace -c -f -e trace=read,write,pread64,pwrite64,fsync,fdatasync -o "$work/trace" "$bench" "$1" "$2"
  awk '$NF ~ /^(read|pread64)$/ {r += $4} $NF ~ /^(write|pwrite64)$/ {w += $4}
       $NF ~ /^(fsync|fdatasync)$/ {s += $4} END {print r + 0, w + 0, s + 0}' "$work/trace"
}

ratio() {  # calls reference -> "n.nn"
  awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'
}

report() {  # label folder
  local reads writes fsyncs plainReads plainWrites plainFsyncs
  read -r plainReads plainWrites plainFsyncs <<<"$(count --plain "$2")"
  read -r reads writes fsyncs <<<"$(count --once "$2")"
  printf '%-40s %8s %8s %7s %12s %12s %7s %7s\n' "$1" "$reads" "$writes" "$fsyncs" "$plainReads" "$plainWrites" \
    "$(ratio "$reads" "$plainReads")" "$(ratio "$writes" "$plainWrites")"
}

printf '%-40s %8s %8s %7s %12s %12s %7s %7s\n' "school" "reads" "writes" "fsyncs" "plain reads" "plain writes" \
  "ratio r" "ratio w"
for size in "3200 1000 200" "32000 10000 2000"; do
  read -r students families classes <<<"$size"
  folder="$work/s$students"
  "$bench" --make "$folder" "$students" "$families" "$classes"
  report "$students students, $families families" "$folder"
done
if [[ -n "$data" ]]; then
  mkdir "$work/data"
  for name in STUDENTS.DAT FAMILY.DAT CLASS.DAT TuitionScale.dat TuitionScale2.dat; do
    cp "$data/$name" "$work/data/$name"
  done
  report "the school's data folder (a copy)" "$work/data"
  "$bench" --stale "$work/data"
  report "the same, every age stale" "$work/data"
fi
