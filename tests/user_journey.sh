#!/usr/bin/env bash
# One user journey through the real program, with synthetic keys and clicks
# (xdotool): open two files from the command line, type into one, switch to
# the other from the sidebar, type and save it with Ctrl+S, quit with the
# first still modified and answer "Yes" to the question; then the bytes on
# disk are checked. Run under a virtual X server of its own (xvfb-exec).
# Argument: the program. On failure a screenshot is left in the folder given
# by JOURNEY_SHOTS, when set.
set -u
orbek=$1
tmp=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    if [ -n "${JOURNEY_SHOTS:-}" ] && command -v import >/dev/null; then
        import -window root "$JOURNEY_SHOTS/journey-failed.png" 2>/dev/null
    fi
    exit 1
}

# Wait until a window whose title matches appears; prints its id.
wait_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Wait until the title of the window matches.
wait_title() {
    for _ in $(seq 100); do
        xdotool getwindowname "$1" 2>/dev/null | grep -q -- "$2" && return 0
        sleep 0.1
    done
    return 1
}

# Click at a share (in percent) of the window's width and height.
click_at() { # window, x percent, y percent, [repeat]
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --sync $((X + WIDTH * $2 / 100)) $((Y + HEIGHT * $3 / 100)) \
        click --repeat "${4:-1}" 1
    sleep 0.3
}

printf 'first\n' >"$tmp/one.txt"
printf 'second\n' >"$tmp/two.txt"

cd "$tmp" || exit 1
"$orbek" one.txt two.txt >"$tmp/log" 2>&1 &
pid=$!

win=$(wait_window ' - Orbek$') || fail "the main window did not appear"
wait_title "$win" "two.txt - Orbek" || fail "the last file named is not the current one"
xdotool windowfocus --sync "$win"

# Type into two.txt: a click in the editor puts the caret after the text.
click_at "$win" 60 60
xdotool type --delay 20 "typed"
wait_title "$win" "two.txt\* - Orbek" || fail "typing did not mark two.txt modified"

# To one.txt through the sidebar: into the tree, first entry, the first
# file (the folder's first child), activate.
click_at "$win" 4 85
xdotool key --delay 50 Home Down Down Return
wait_title "$win" "one.txt - Orbek" || fail "the sidebar did not switch to one.txt"

click_at "$win" 60 60
xdotool type --delay 20 "more"
wait_title "$win" "one.txt\* - Orbek" || fail "typing did not mark one.txt modified"
xdotool key ctrl+s
wait_title "$win" "one.txt - Orbek" || fail "Ctrl+S did not save one.txt"

# Quit: the question for two.txt is answered "Yes", which saves it.
xdotool key ctrl+q
dialog=$(wait_window 'Unsaved changes') || fail "no question about the modified two.txt"
xdotool windowfocus --sync "$dialog"
xdotool key Return
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"

[ "$(cat "$tmp/one.txt")" = "$(printf 'first\nmore')" ] ||
    fail "one.txt holds '$(cat "$tmp/one.txt")'"
[ "$(cat "$tmp/two.txt")" = "$(printf 'second\ntyped')" ] ||
    fail "two.txt holds '$(cat "$tmp/two.txt")'"
echo "ok: the journey saved both files as typed"
