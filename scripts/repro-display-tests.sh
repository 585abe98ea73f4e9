#!/usr/bin/env bash
# Runs the tests that open a window or a GL context many times in parallel under one virtual X
# display, as a loaded CI machine does, and reports how many processes failed. A process fails when
# its test fails or when anything at exit (the leak checker among them) ends it non-zero.
#
#   scripts/repro-display-tests.sh [-n PROCESSES] [-j PARALLEL] [-b BUILD_DIR] [-f GTEST_FILTER]
#
# Defaults: 1000 processes, 15 at a time, build/debug, every display test of every test binary (the
# filter, when given, applies to each binary). The output of the first few failures is kept under
# BUILD_DIR/display-repro/.
set -euo pipefail
cd "$(dirname "$0")/.."

processes=1000
parallel=15
tree=build/debug
filter=''
while getopts "n:j:b:f:" opt; do
  case $opt in
    n) processes=$OPTARG ;;
    j) parallel=$OPTARG ;;
    b) tree=$OPTARG ;;
    f) filter=$OPTARG ;;
    *) echo "usage: $0 [-n PROCESSES] [-j PARALLEL] [-b BUILD_DIR] [-f GTEST_FILTER]" >&2; exit 2 ;;
  esac
done

# Without a display, the whole run goes under one virtual X server.
if [ -z "${DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "no DISPLAY and no xvfb-run" >&2; exit 2; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" -n "$processes" -j "$parallel" -b "$tree" -f "$filter"
fi

# The tests that open a window or a GL context, per binary.
declare -A display_filters=(
  [engine_tests]='GlRendering.*:Window.*'
  [framework_tests]='LeaderboardPanelRendering.*'
  [game_tests]='*TheSettingsPanelDrawsItsTogglesReadably:*TheSteeringStickDrawsItsRingAndKnobWhereThePlayerDrags:*TheDebugPanelListsEveryCommandReadably'
)

# Every display test is its own process, as ctest runs them: "binary|test" lines.
tests=()
for name in "${!display_filters[@]}"; do
  path="$tree/tests/$name"
  [ -x "$path" ] || { echo "no $path: build the test build first (make build-debug)" >&2; exit 2; }
  mapfile -t found < <("$path" --gtest_list_tests --gtest_filter="${filter:-${display_filters[$name]}}" |
    awk -v bin="$path" '/^[^ ]/ {suite=$1} /^  / {print bin "|" suite $1}')
  tests+=("${found[@]}")
done
[ ${#tests[@]} -gt 0 ] || { echo "no display test matches" >&2; exit 2; }

out="$tree/display-repro"
rm -rf "$out"
mkdir -p "$out"
export QUELLAR_CONTENT_DIR="$PWD/content"

run_one() {
  local index=$1 binary=${2%%|*} test=${2#*|} log
  log=$(mktemp)
  if "$binary" --gtest_filter="$test" >"$log" 2>&1; then
    rm -f "$log"
    echo ok
  else
    echo "fail $test"
    # Keep the first failures whole, to read what was alive at exit.
    if [ "$(ls "$out" | wc -l)" -lt 20 ]; then mv "$log" "$out/fail-$index.log"; else rm -f "$log"; fi
  fi
}
export -f run_one
export out

work() {
  local i
  for ((i = 0; i < processes; i++)); do
    echo "$i ${tests[i % ${#tests[@]}]}"
  done | xargs -P "$parallel" -L 1 bash -c 'run_one "$0" "$1"' >"$out/results.txt"
}

work
failed=$(grep -c '^fail' "$out/results.txt" || true)
total=$(wc -l <"$out/results.txt")
echo "display tests: $total processes, $parallel at a time, $failed failed"
grep '^fail' "$out/results.txt" | sort | uniq -c | sort -rn | head -10 || true
[ "$failed" -eq 0 ]
