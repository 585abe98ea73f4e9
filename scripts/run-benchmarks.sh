#!/usr/bin/env bash
# Runs every benchmark program of a build tree: briefly by default (so they cannot rot),
# or with the library's normal timing when given --full.
set -euo pipefail
tree=${1:?usage: run-benchmarks.sh BUILD_DIR [--full]}
mode=${2:-}
list="$tree/bench-programs.txt"
[ -f "$list" ] || { echo "no benchmarks built in $tree"; exit 0; }
args=(--benchmark_min_time=0.001)
[ "$mode" = "--full" ] && args=()
while read -r prog; do
  [ -n "$prog" ] || continue
  echo "== $prog"
  "$tree/bench/$prog" "${args[@]}"
done < "$list"
