# shellcheck shell=bash
# The worked example typed into the window with real key presses (xdotool),
# as a user types it. Sourced; defines functions and the example only.
#
#   type_worked_example [DELAY]
#                     with the focus in the home team's games field (Edit1,
#                     where it is when the window opens), types the season
#                     table column by column (home, then away), Tab past
#                     "Вычислить", then the two last-five grids row by row
#                     (the team's goals, then its opponent's); the focus ends
#                     in the away team's last field (Edit40). DELAY is the
#                     milliseconds between keys (default 0).
#   press_compute_from_last_field
#                     back from Edit40 past the other nineteen grid fields
#                     to "Вычислить", and presses it
#   worked_example_report OPINION SEPARATOR WHICH
#                     what a pane holds after the press (see below)

# The texts, in Tab order, from the tests' shared data file.
worked_example_data=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../test_support" && pwd)/worked_example.py
mapfile -t worked_example_season < <(python3 "$worked_example_data" season)
mapfile -t worked_example_last_five < <(python3 "$worked_example_data" last-five)
[ "${#worked_example_season[@]}" -eq 12 ] && [ "${#worked_example_last_five[@]}" -eq 20 ] || {
    echo "worked-example.sh: $worked_example_data gave no example" >&2
    return 1
}

# worked_example_report OPINION SEPARATOR WHICH: a pane's text as the data
# file has it (noOpinion|awayStronger, point|comma, season|lastFive), lines
# joined by LF, no final newline.
worked_example_report() { python3 "$worked_example_data" report "$@"; }
worked_example_error_report() { python3 "$worked_example_data" error-report; }

type_worked_example() {
    local delay=${1:-0} value i
    for value in "${worked_example_season[@]}"; do
        xdotool type --delay "$delay" "$value"
        xdotool key --delay "$delay" Tab
    done
    xdotool key --delay "$delay" Tab
    for i in "${!worked_example_last_five[@]}"; do
        [ "$i" -eq 0 ] || xdotool key --delay "$delay" Tab
        xdotool type --delay "$delay" "${worked_example_last_five[$i]}"
    done
}

press_compute_from_last_field() {
    local _
    for _ in "${worked_example_last_five[@]}"; do xdotool key --delay 0 shift+Tab; done
    xdotool key --delay 0 space
}
