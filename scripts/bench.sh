#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them; the figures in
# docs/performance.md come from this command:
#   1. the engine's work for one press of "Вычислить" (32 texts in, 12 lines
#      out), and the two real-number writing rules against std::to_chars on
#      the same doubles (bench/engine_bench.cpp, Google Benchmark);
#   2. the window's start-up to its first paint, then shut-down, and peak
#      memory, against a bare Qt window of the same size, the two alternated
#      (bench/startup_compare.cpp); then the same against that window with one
#      line of text (bench/bare_window.cpp says why);
#   3. a large paste into Edit1 with Ctrl+V: how long until the window has
#      painted again, the peak memory, one more key, the idle processor time
#      with the caret in that field, and the memory held after clearing it
#      (bench/large_paste.cpp), one fresh process for each size in
#      $SKORVIK_BENCH_PASTE_MIB (default "1 10" mebibytes).
# Build folder: $SKORVIK_BENCH_DIR (default build-bench/). $SKORVIK_BENCH_STARTS
# sets the number of starts of each window (default 30). Runs on the offscreen
# platform unless QT_QPA_PLATFORM says otherwise (e.g. xcb under xvfb-run).
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/scripts/lib/desktop.sh"
build=${SKORVIK_BENCH_DIR:-$root/build-bench}
starts=${SKORVIK_BENCH_STARTS:-30}

"$root/scripts/install-deps.sh" >/dev/null
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSKORVIK_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" \
    --target engine_bench window_start bare_window text_window startup_compare large_paste \
    >/dev/null

echo "machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores, $(uname -r)"
echo "git: $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)"
echo
"$build/bench/engine_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.5 --benchmark_color=false
echo
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
use_private_runtime_dir
echo "start-up against the bare window, platform $QT_QPA_PLATFORM:"
"$build/bench/startup_compare" "$starts" "$build/bench/window_start" "$build/bench/bare_window"
echo
echo "start-up against the bare window with one line of text, platform $QT_QPA_PLATFORM:"
"$build/bench/startup_compare" "$starts" "$build/bench/window_start" "$build/bench/text_window"
echo
echo "a large paste into Edit1, platform $QT_QPA_PLATFORM:"
for mebibytes in ${SKORVIK_BENCH_PASTE_MIB:-1 10}; do
    "$build/bench/large_paste" "$mebibytes"
done
