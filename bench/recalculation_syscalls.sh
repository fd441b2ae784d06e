#!/usr/bin/env bash
# Counts the read and write system calls of the start-up ages and the tuition
# pass at two school sizes, to show that they do not grow with the records.
#   bench/recalculation_syscalls.sh [BENCH_BINARY]
set -euo pipefail
bench=${1:-build/bench/recalculation_bench}
command -v strace >/dev/null || { echo "strace is missing (scripts/install-packages.sh)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count() {  # folder -> "reads writes"
  strace -c -f -e trace=read,write,pread64,pwrite64 -o "$work/trace" "$bench" --once "$1"
  awk '$NF ~ /^(read|pread64)$/ {r += $4} $NF ~ /^(write|pwrite64)$/ {w += $4} END {print r + 0, w + 0}' \
    "$work/trace"
}

printf '%-34s %8s %8s\n' "school" "reads" "writes"
for size in "3200 1000 200" "32000 10000 2000"; do
  read -r students families classes <<<"$size"
  folder="$work/s$students"
  "$bench" --make "$folder" "$students" "$families" "$classes"
  read -r reads writes <<<"$(count "$folder")"
  printf '%-34s %8s %8s\n' "$students students, $families families" "$reads" "$writes"
done
