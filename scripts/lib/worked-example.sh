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

worked_example_season=(10 10  6 3  2 3  2 4  18 12  9 15)
worked_example_last_five=(2 1  0 0  3 1  1 2  1 1    0 1  1 1  2 0  0 2  1 3)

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
