#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of fuzz/ with clang (build tree build/fuzz) and runs each one
# for SECONDS (default 20), JOBS targets at a time (default 1). An input that takes over 1 s
# counts as a hang. Any crash, hang or failed property fails the script; its input is left in
# <build tree>/findings/<target>/. Afterwards each target's report: executions, findings, the
# slowest input of its corpus and the time per MB of the corpus joined into one large input
# (over its limit below, a finding too).
#   usage: scripts/fuzz.sh [SECONDS] [JOBS] [TARGET...]   (FUZZ_BUILD_DIR: another build tree)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
jobs="${2:-1}"
shift $(( $# > 2 ? 2 : $# ))
out="${FUZZ_BUILD_DIR:-build/fuzz}"
bash scripts/setup.sh --fuzz
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTAGLOOM_FUZZ=ON -DTAGLOOM_TESTS=OFF >/dev/null
cores=$(nproc)
cmake --build "$out" --target fuzzers -j "${FUZZ_BUILD_JOBS:-$(( cores < 4 ? cores : 4 ))}"

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for d in fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

run_target() {
  local name="$1" bin="$out/fuzz/fuzz_$1" log="$out/logs/$1.log"
  mkdir -p "$out/corpus/$name" "$out/findings/$name" "$out/logs"
  # New inputs go to the first folder; the seeds in the repo stay as they are.
  if ! "$bin" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$out/findings/$name/" "$out/corpus/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
    echo "FINDING in $name (see $log and $out/findings/$name/)"
    grep -m5 -E "ERROR|property failed|timeout|deadly signal" "$log" || true
    return 1
  fi
}

failed=0
pids=()
for name in "${targets[@]}"; do
  run_target "$name" &
  pids+=($!)
  if (( ${#pids[@]} >= jobs )); then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done

# Readers that must stay linear: their 1 MB input (below) may take at most this many ms.
declare -A permb_limit=([readmap]=3000 [htmllexer]=3000)

# The report: one line per target.
printf '%-13s %12s %9s %7s %14s %12s\n' target executions findings hangs "slowest input" "ms per MB"
for name in "${targets[@]}"; do
  log="$out/logs/$name.log"
  execs=$(grep -oP 'stat::number_of_executed_units: \K[0-9]+' "$log" || echo "?")
  findings=$(find "$out/findings/$name" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'oom-*' \) | wc -l)
  hangs=$(find "$out/findings/$name" -type f -name 'timeout-*' | wc -l)
  # Each corpus input once, timed by libFuzzer; then the corpus joined into one input of
  # about 1 MB, to see the time a large page takes.
  slowest=$(find "$out/corpus/$name" "fuzz/corpus/$name" -type f -print0 \
    | xargs -0 "$out/fuzz/fuzz_$name" -timeout=60 2>&1 \
    | grep -oP 'Executed \K.* in [0-9]+ ms' | sort -t' ' -k3 -n | tail -1 | awk '{print $3 " ms"}' || true)
  big="$out/logs/$name.big"
  : >"$big"
  while (( $(stat -c %s "$big") < 1048576 )); do
    before=$(stat -c %s "$big")
    find "$out/corpus/$name" "fuzz/corpus/$name" -type f -exec cat {} + >>"$big"
    (( $(stat -c %s "$big") > before )) || break
  done
  size=$(stat -c %s "$big")
  ms=$("$out/fuzz/fuzz_$name" -timeout=600 "$big" 2>&1 | grep -oP 'Executed .* in \K[0-9]+' || true)
  ms="${ms:-?}"
  permb=$(awk -v ms="$ms" -v b="$size" 'BEGIN { if (ms == "?") print "?"; else printf "%.0f", ms * 1048576 / b }')
  printf '%-13s %12s %9s %7s %14s %12s\n' "$name" "$execs" "$findings" "$hangs" "${slowest:-?}" "$permb"
  limit="${permb_limit[$name]:-}"
  if [[ -n "$limit" && ( "$permb" == "?" || "$permb" -gt "$limit" ) ]]; then
    echo "FINDING in $name: a MB of input takes $permb ms (at most $limit)"
    failed=1
  fi
done
exit "$failed"
