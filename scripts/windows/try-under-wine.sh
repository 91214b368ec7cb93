#!/usr/bin/env bash
# Uses skorvik.exe under wine the way a person would, on a virtual display
# with a window manager, and reads what the program wrote out of its own
# window. Twice, with the point and then the comma as the decimal separator
# of the user's regional settings (set before the program starts):
#   1. types the season and the last-five examples with real key presses,
#      presses "Вычислить" and copies both panes through the clipboard
#      (a click into the pane, Ctrl+A, Ctrl+C), comparing each with its
#      report (test_support/worked_example.json) byte for byte;
#   2. types "1,5" into the first field, presses "Вычислить" again: the
#      season pane holds the error report, the last-five pane its report.
#      Each control is clicked where the window's form puts it, by name;
#   3. closes the window through the window manager: exit code 0.
# A screenshot shows the first session's reports.
#
#   scripts/windows/try-under-wine.sh [skorvik.exe] [screenshot.png]
#
# Its wine prefix is kept in build-windows/try (WINE_WORK names another work
# folder). Every wait is bounded; a failure prints the program's log.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../lib/failure.sh"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
exe=$(realpath "${1:-$root/build-windows/skorvik/app/skorvik.exe}")
screenshot=${2:-$root/build-windows/screenshot-windows.png}
[ -f "$exe" ] || { echo "try-under-wine: no $exe (run scripts/windows/build.sh)" >&2; exit 1; }

. "$here/wine-env.sh"
. "$root/scripts/lib/desktop.sh"
. "$root/scripts/lib/worked-example.sh"
form_reader=$root/test_support/window_form.py

say() { echo "try-under-wine: $*"; }
fail() {
    echo "try-under-wine: FAILED: $*" >&2
    [ -s "$work/skorvik.log" ] && { echo "--- the program's log:" >&2; cat "$work/skorvik.log" >&2; }
    wineserver -k || true
    exit 1
}

trap stop_virtual_display EXIT
start_virtual_display 1024x768x24 || exit 1
wine_env "${WINE_WORK:-$root/build-windows}/try"
unset QT_QPA_FONTDIR QT_QPA_PLATFORM   # the real windows platform, wine's fonts
start_window_manager || fail "the window manager did not start"

# --- driving the window --------------------------------------------------------
# Clicks the control of that name where the window's form puts it in the
# window's client area, once the pointer is seen over the program's window.
click_control() {  # window, name
    local x y WINDOW=
    read -r x y < <(python3 "$form_reader" centre "$2") || fail "the form has no $2"
    xdotool mousemove --window "$1" "$x" "$y"
    eval "$(xdotool getmouselocation --shell)"
    [ "$WINDOW" = "$1" ] || fail "the pointer at $2 ($x, $y) is over window $WINDOW, not $1"
    xdotool click 1
}

clipboard_owner() { python3 "$here/clipboard-owner.py"; }

# Copies the focused pane's whole text and writes it to the file given.
# Waits for wine to hand the copy to X: the clipboard's owner changes.
copy_pane_to() {
    local before i
    before=$(clipboard_owner)
    xdotool key --delay 0 ctrl+a ctrl+c
    for i in $(seq 100); do
        [ "$(clipboard_owner)" != "$before" ] && break
        sleep 0.1
    done
    [ "$(clipboard_owner)" != "$before" ] || fail "the copy did not reach the X clipboard"
    # Now and then the read hangs although wine answered: try again.
    for i in 1 2 3 4 5; do
        timeout 5 xclip -o -selection clipboard >"$1" && return 0
    done
    fail "the X clipboard could not be read"
}

expect_pane() {  # name, expected text; the pane has the focus
    copy_pane_to "$work/pane"
    if ! cmp -s "$work/pane" <(printf '%s' "$2"); then
        echo "--- $1 holds:" >&2; cat -A "$work/pane" >&2; echo >&2
        echo "--- expected:" >&2; printf '%s' "$2" | cat -A >&2; echo >&2
        fail "$1 does not hold the expected text"
    fi
    say "$1: $(head -n 1 "$work/pane")"
}

# One run of the program with the given decimal separator in the user's
# regional settings; the expected reports use it too.
session() {
    local point=$1 shot=${2:-}
    wine reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d "$point" /f \
        >/dev/null 2>&1 || fail "could not set the decimal separator"
    wineserver -w

    : >"$work/skorvik.log"
    wine "$exe" >"$work/skorvik.log" 2>&1 &
    local program=$!
    pids+=("$program")
    local window
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Skorvik' | head -n 1) ||
        fail "the window did not appear within 120 s"
    say "decimal separator \"$point\": window $window, $(xdotool getwindowname "$window")"
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    sleep 1

    local separator=point
    [ "$point" = , ] && separator=comma
    type_worked_example
    press_compute_from_last_field
    if [ -n "$shot" ]; then
        sleep 1
        import -window "$window" "$shot"
    fi
    click_control "$window" Memo2
    expect_pane "the season pane" "$(worked_example_report noOpinion "$separator" season)"
    click_control "$window" Memo3
    local last_five_report
    last_five_report=$(worked_example_report noOpinion "$separator" lastFive)
    expect_pane "the last-five pane" "$last_five_report"

    # "1,5" in place of the first field's text.
    click_control "$window" Edit1
    xdotool key --delay 0 ctrl+a
    xdotool type --delay 0 "1,5"
    click_control "$window" Button1
    click_control "$window" Memo2
    expect_pane "the season pane with 1,5" "$(worked_example_error_report)"
    click_control "$window" Memo3
    expect_pane "the last-five pane beside it" "$last_five_report"

    # Close the window as its title bar's close button does.
    wmctrl -i -c "$window"
    timeout 60 tail --pid="$program" -f /dev/null || fail "still running 60 s after the close"
    local status=0
    wait "$program" || status=$?
    [ "$status" -eq 0 ] || fail "skorvik.exe ended with exit code $status"
    say "closed through the window manager, exit code 0"
}

session . "$screenshot"
say "screenshot $screenshot ($(identify -format '%wx%h' "$screenshot"))"
session ,
wineserver -k || true
say "both sessions passed"
