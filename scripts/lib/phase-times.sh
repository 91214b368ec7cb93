# shellcheck shell=bash
# The wall time and the processor time of each phase of a long job, so that
# what a job costs can be read off its own log. Sourced; defines functions and
# the list of phases measured so far.
#
#   timed NAME COMMAND...   runs COMMAND, then records NAME with its wall
#                           seconds and the processor minutes (user and
#                           system) of every process it ran and waited for;
#                           returns COMMAND's exit code
#   record_time NAME SECONDS
#                           records NAME with its wall seconds alone, for a
#                           phase that is waited out rather than run
#   print_times TITLE       prints the phases recorded so far, one a line

phase_times=()
phase_times_file=$(mktemp)

# Processor seconds of this shell's finished children, user and system, as
# `times` wrote them to $phase_times_file. `times` must run in the shell
# itself: in a pipe or a command substitution it would speak of a subshell.
recorded_cpu_seconds() {
    tail -n 1 "$phase_times_file" | awk '{
        total = 0
        for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); total += t[1] * 60 + t[2] }
        printf "%.2f\n", total
    }'
}

timed() {
    local name=$1 wall=$SECONDS before after status=0
    shift
    times >"$phase_times_file"
    before=$(recorded_cpu_seconds)
    "$@" || status=$?
    wall=$((SECONDS - wall))
    times >"$phase_times_file"
    after=$(recorded_cpu_seconds)
    record_time "$name" "$wall" \
        "$(awk -v a="$before" -v b="$after" 'BEGIN { printf " %6.1f CPU-min", (b - a) / 60 }')" \
        "$([ "$status" -eq 0 ] || echo "  (failed: $status)")"
    return "$status"
}

record_time() {
    phase_times+=("$(printf '%-36s %3d:%02d wall%s%s' "$1" $(($2 / 60)) $(($2 % 60)) "${3:-}" "${4:-}")")
}

print_times() {
    local line
    echo "== $1"
    for line in "${phase_times[@]}"; do echo "   $line"; done
}
