#!/usr/bin/env bash
# Checks that "--help" and "--version" answer on standard output with status 0,
# with no display at all, and that the usage follows "--lang" and the
# system's language.
# Arguments: the program, the project's version.
set -u
orbek=$1 version=$2
fail=0
check() { # what, condition
    if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi
}
run() { # stdout to out, stderr to err, status to rc
    env -u DISPLAY -u WAYLAND_DISPLAY "$orbek" "$@" >"$tmp/out" 2>"$tmp/err"
    rc=$?
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

run --help
check "--help exits 0" '[ $rc -eq 0 ]'
check "--help writes nothing to stderr" '[ ! -s "$tmp/err" ]'
check "--help lists every switch" \
    'grep -q -- "--single" "$tmp/out" && grep -q -- "--recurse" "$tmp/out" && grep -q -- "--config=" "$tmp/out" && grep -q -- "--lang=" "$tmp/out" && grep -q -- "--langdialog" "$tmp/out" && grep -q -- "--version" "$tmp/out"'

run --version
check "--version exits 0" '[ $rc -eq 0 ]'
check "--version names Orbek's version" 'grep -qx "Orbek $version" "$tmp/out"'
wxversion=$(wx-config --version 2>/dev/null || true)
if [ -n "$wxversion" ]; then
    check "--version names the toolkit's version" 'grep -qx "wxWidgets $wxversion" "$tmp/out"'
fi

run --lang=de --help
check "--help follows --lang" 'grep -q "Einzeldateimodus" "$tmp/out"'

# Without the switch the language comes from the environment.
LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8 run --help
check "--help follows the system's language" 'grep -q "Einzeldateimodus" "$tmp/out"'
LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 run --help
check "--help in English for en_US" 'grep -q -- "--single" "$tmp/out" && ! grep -q "Einzeldateimodus" "$tmp/out"'

exit $fail
