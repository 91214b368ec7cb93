#!/usr/bin/env bash
# Checks that every C++ source in the repository is formatted as .clang-format
# says; CI runs it first. `scripts/check-format.sh --fix` formats them instead.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

"$root/scripts/install-deps.sh" style

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
    clang-format -i "${sources[@]}"
    exit 0
fi
if ! clang-format --dry-run --Werror "${sources[@]}"; then
    echo "check-format: the files above are not formatted; run scripts/check-format.sh --fix" >&2
    exit 1
fi
echo "check-format: ${#sources[@]} C++ files formatted as .clang-format says"
