# shellcheck shell=bash
# The wall time and the processor time of each phase of a long job, so that
# what a job costs can be read off its own log. Sourced; defines functions and
# the list of phases measured so far.
#
#   timed NAME COMMAND...   runs COMMAND, then records NAME with its wall
#                           seconds and the processor seconds (user and
#                           system) of every process it ran and waited for;
#                           returns COMMAND's exit code
#   print_times TITLE       prints the phases recorded so far, one a line

phase_times=()

# Processor seconds of this shell's finished children, user and system.
children_cpu_seconds() {
    times | tail -n 1 | awk '{
        total = 0
        for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); total += t[1] * 60 + t[2] }
        printf "%.2f\n", total
    }'
}

timed() {
    local name=$1 wall=$SECONDS cpu status=0
    shift
    cpu=$(children_cpu_seconds)
    "$@" || status=$?
    wall=$((SECONDS - wall))
    cpu=$(awk -v a="$cpu" -v b="$(children_cpu_seconds)" 'BEGIN { printf "%.1f", (b - a) / 60 }')
    phase_times+=("$(printf '%-36s %3d:%02d wall %6s CPU-min%s' "$name" $((wall / 60)) $((wall % 60)) "$cpu" \
        "$([ "$status" -eq 0 ] || echo "  (failed: $status)")")")
    return "$status"
}

print_times() {
    local line
    echo "== $1"
    for line in "${phase_times[@]}"; do echo "   $line"; done
}
