#!/usr/bin/env bash
# Proof under stress; CI runs it after the README's test command.
#  1. A build with AddressSanitizer and UndefinedBehaviorSanitizer runs the
#     whole test suite.
#  2. A clang build of the libFuzzer targets, under the same sanitizers,
#     replays the committed corpora and crash files and runs the fuzz
#     oracles' own tests, then fuzzes each target for a bounded time.
#  3. Valgrind's memcheck runs the real window: start, a forecast through the
#     window, close.
# Build folders go under $SKORVIK_STRESS_DIR (default: build-stress/).
# $SKORVIK_FUZZ_SECONDS sets the fuzzing time per target (default 60).
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
stress=${SKORVIK_STRESS_DIR:-$root/build-stress}
seconds=${SKORVIK_FUZZ_SECONDS:-60}
jobs=$(nproc)
. "$root/scripts/lib/desktop.sh"
. "$root/scripts/lib/fuzz-targets.sh"
. "$root/scripts/lib/phase-times.sh"
trap 'print_times "ci-stress: the time of each step"' EXIT
mapfile -t fuzz_targets < <(fuzz_targets "$root")

step() {
    echo
    echo "== ci-stress: $* ($(date -u +%H:%M:%S))"
}

"$root/scripts/install-deps.sh"
use_private_runtime_dir

step "1/3 sanitizer build, whole test suite"
# The fuzz targets and their oracles are built and replayed under the same
# sanitizers in step 2, so not here. -O1, as the sanitizers' own guides
# advise, with line tables, all the debug information a report needs for
# its file:line stack: half the compile time of -O2 -g, the same checks
# (the "sanitizers" preset).
cmake --preset sanitizers -S "$root" -B "$stress/sanitize"
timed "sanitizer build" cmake --build "$stress/sanitize" --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    timed "sanitizer tests" ctest --test-dir "$stress/sanitize" --output-on-failure --parallel "$jobs"

step "2/3 fuzzing, ${seconds} s per target"
cmake --preset fuzz -S "$root" -B "$stress/fuzz"
timed "fuzz build" cmake --build "$stress/fuzz" --parallel "$jobs" \
    --target fuzz_oracles_test "${fuzz_targets[@]/#/fuzz_}"
timed "fuzz replay" ctest --test-dir "$stress/fuzz" -L fuzz --output-on-failure
timed "fuzzing" "$root/scripts/fuzz-long.sh" --build "$stress/fuzz" --seconds "$seconds"

step "3/3 memory check of the real window"
# The normal build (the README's test command) already holds the program's
# libraries; only the driver is added to it. Without one, a build of its own.
memcheck_build=${SKORVIK_BUILD_DIR:-$root/build}
[ -f "$memcheck_build/CMakeCache.txt" ] || memcheck_build=$stress/memcheck
cmake -S "$root" -B "$memcheck_build" -DSKORVIK_BENCH=ON
timed "memory check: build" cmake --build "$memcheck_build" --parallel "$jobs" --target window_session
MEMCHECK_LOG_DIR="$stress/memcheck" \
    timed "memory check" "$root/valgrind/memcheck.sh" "$memcheck_build/bench/window_session"

step "all passed"
