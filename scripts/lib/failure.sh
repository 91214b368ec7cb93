# shellcheck shell=bash
# Sourced right after `set -euo pipefail` by every script the README names:
# when a command fails and so ends the script, the script says which command
# it was, where, and with what exit code, instead of ending without a word.
# A failure inside a function is reported where it happened (set -E); one
# inside a command substitution or a subshell, at the line that ran it.
# It also gives say and fail, each line led by the job's name ($job, or
# the script's own name); a script that must clean up on failure defines
# its own fail after sourcing this.

set -E
trap 'report_failure $? "${BASH_SOURCE[0]}" "$LINENO" "$BASH_COMMAND"' ERR

report_failure() {
    [ "$BASH_SUBSHELL" -eq 0 ] || return 0
    echo "$(basename "$2"):$3: failed with exit code $1: $4" >&2
}

say() { echo "${job:-$(basename "$0" .sh)}: $*"; }
fail() { echo "${job:-$(basename "$0" .sh)}: FAILED: $*" >&2; exit 1; }
