#!/usr/bin/env bash
# Starts Orbek on a file while another program holds the clipboard and never
# answers, resizes its window and quits it with its key, as a first-time user
# would. The window must show and the program answer its keys (a freeze
# never ends, so a generous guard turns it into a failure), and the toolkit
# must print no warnings on standard error.
# Arguments: the program, the clipboard owner that never answers.
set -u
orbek=$1 owner=$2
tmp=$(mktemp -d)
ownerpid=
cleanup() {
    [ -n "$ownerpid" ] && kill "$ownerpid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
fail=0
check() { # what, condition
    if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi
}

# The owner holds the clipboard until its input ends.
mkfifo "$tmp/owner-in" "$tmp/owner-out"
"$owner" "held by a stuck program" <"$tmp/owner-in" >"$tmp/owner-out" &
ownerpid=$!
exec 3>"$tmp/owner-in" 4<"$tmp/owner-out"
read -r ready <&4 || ready=
check "the other program owns the clipboard" '[ "$ready" = owner ]'

printf 'int main()\n{\n    return 0;\n}\n' >"$tmp/first.c"
"$orbek" "$tmp/first.c" 2>"$tmp/err" &
pid=$!
win=$(timeout 60 xdotool search --sync --onlyvisible --name "first.c" | head -1)
check "the window shows" '[ -n "$win" ]'
if [ -n "$win" ]; then
    for size in "1000 700" "700 500"; do
        timeout 60 xdotool windowsize --sync "$win" $size
    done
    timeout 60 xdotool windowfocus --sync "$win"
    xdotool key --clearmodifiers ctrl+q
fi
timeout 60 tail --pid="$pid" -f /dev/null
check "the program quits on its key" '! kill -0 $pid 2>/dev/null'
kill -9 "$pid" 2>/dev/null
check "no toolkit warnings on stderr" '! grep -E "(Gtk|Gdk|GLib|GLib-GObject|Pango)-(WARNING|CRITICAL)" "$tmp/err"'
exit $fail
