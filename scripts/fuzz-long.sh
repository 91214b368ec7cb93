#!/usr/bin/env bash
# Fuzzes every libFuzzer target (or the ones named) for a while, one after the
# other, and fails if any finds an input that breaks its check.
#
#   scripts/fuzz-long.sh [--build DIR] [--seconds N] [target ...]
#
# Long runs, e.g. an hour per target on every core:
#   scripts/fuzz-long.sh --seconds 3600 --jobs "$(nproc)"
#
# DIR is a clang build with -DSKORVIK_FUZZ=ON (made if missing; default
# build-stress/fuzz). New inputs that widen coverage collect in DIR/corpus/
# <target>; the committed seeds in fuzz/corpus/<target> are only read.
# Whatever breaks a check is saved as DIR/artifacts/<target>-crash-*: replay it
# with DIR/fuzz/fuzz_<target> <file>, and keep it as a test by copying it into
# fuzz/regressions/<target>/ (ctest then replays it in every build with
# -DSKORVIK_FUZZ=ON).
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/scripts/lib/desktop.sh"
. "$root/scripts/lib/fuzz-targets.sh"
build=$root/build-stress/fuzz
seconds=600
jobs=1
targets=()
while [ $# -gt 0 ]; do
    case $1 in
        --build) build=$2; shift 2 ;;
        --seconds) seconds=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        -h|--help) sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
        *) targets+=("$1"); shift ;;
    esac
done
build=$(realpath -m "$build")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(fuzz_targets "$root")

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake --preset fuzz -S "$root" -B "$build"
fi
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

use_private_runtime_dir
mkdir -p "$build/artifacts"
broken=()
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    mkdir -p "$corpus"
    echo "fuzz: $target for ${seconds} s"
    parallel=()
    # -jobs N starts N fuzzing processes; each writes fuzz-<n>.log there.
    [ "$jobs" -le 1 ] || parallel=(-jobs="$jobs" -workers="$jobs")
    if (cd "$build/artifacts" && "$build/fuzz/fuzz_$target" \
            -max_total_time="$seconds" -max_len="$(fuzz_max_len "$root" "$target")" -timeout=10 \
            "${parallel[@]}" -print_final_stats=1 \
            -artifact_prefix="$build/artifacts/$target-" \
            "$corpus" "$root/fuzz/corpus/$target" > "$build/artifacts/$target.log" 2>&1); then
        grep -E '^(Done|stat::number_of_executed_units|#[0-9]+ +DONE)' "$build/artifacts/$target.log" | tail -2 | sed 's/^/  /'
    else
        broken+=("$target")
        echo "fuzz: $target broke its check:" >&2
        grep -A30 -E 'PROPERTY BROKEN|ERROR: (AddressSanitizer|libFuzzer|UndefinedBehaviorSanitizer)|runtime error' \
            "$build/artifacts/$target.log" "$build/artifacts"/fuzz-*.log 2>/dev/null | head -60 >&2 || true
        ls "$build/artifacts/$target-"* >&2 2>/dev/null || true
    fi
done

if [ ${#broken[@]} -gt 0 ]; then
    echo "fuzz: checks broken by: ${broken[*]}" >&2
    exit 1
fi
echo "fuzz: every target held for ${seconds} s"
