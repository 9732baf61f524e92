#!/usr/bin/env bash
# on-xvfb.sh PROGRAM [ARGUMENTS...]: runs the program under the xcb platform
# on a virtual X server of its own, which picks a free display and is stopped
# after the program.
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
    echo "on-xvfb.sh: Xvfb is missing (Debian package xvfb)" >&2
    exit 1
fi
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
read -r number <"$dir/display" || true
if [ -z "${number:-}" ]; then
    echo "on-xvfb.sh: the X server did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi
# Under ASan, libxkbcommon's reading of the X server's keymap trips the check
# of strndup on a name that ends where its reply does; our own code stays checked.
if [ -n "${ASAN_OPTIONS+set}" ]; then
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
fi
DISPLAY=:$number QT_QPA_PLATFORM=xcb "$@"
