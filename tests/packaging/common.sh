# Sourced by the packaging checks.
set -euo pipefail
export LC_ALL=C

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# expect_tree ROOT FILE...: ROOT holds exactly these regular files.
expect_tree() {
    local root=$1
    shift
    local expected actual
    expected=$(printf '%s\n' "$@" | sort)
    actual=$(cd "$root" && find . -type f -printf '%P\n' | sort)
    if [ "$expected" != "$actual" ]; then
        echo "expected files:" >&2
        echo "$expected" >&2
        echo "found files:" >&2
        echo "$actual" >&2
        fail "unexpected file list under $root"
    fi
}

# start_offscreen PROGRAM: starts it with no display and ends it after a few
# seconds; only an ending by that signal passes (a crash or an exit fails).
start_offscreen() {
    local program=$1 rc=0
    [ -x "$program" ] || fail "$program is not an executable"
    QT_QPA_PLATFORM=offscreen timeout -s TERM 5 "$program" || rc=$?
    [ "$rc" -eq 124 ] || fail "$program ended by itself with status $rc instead of running until closed"
}
