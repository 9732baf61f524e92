#!/usr/bin/env bash
# check_command_line.sh PROGRAM VERSION: the real program's command line and
# start-up: what it prints on stdout and stderr and the status it ends with.
set -uo pipefail
export LC_ALL=C.UTF-8
program=$1 version=$2
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The sanitizers' settings of the test run reach the program.
keep=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -z "${!name:-}" ] || keep+=("$name=${!name}")
done

# A display number that no X server has.
dead=99
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done

# run NAME STATUS STDOUT_PATTERN STDERR_PATTERN -- ENV... -- ARGS...: runs the
# program with only the given environment (and PATH, HOME); an empty pattern
# means that stream must stay empty, and a stderr pattern also means exactly
# one line there.
run() {
    local name=$1 status=$2 out_pattern=$3 err_pattern=$4
    shift 5
    local env=()
    while [ "$1" != -- ]; do env+=("$1"); shift; done
    shift
    local out err rc=0
    out=$(mktemp) err=$(mktemp)
    env -i PATH="$PATH" HOME="${HOME:-/tmp}" LC_ALL=C.UTF-8 "${keep[@]}" "${env[@]}" \
        timeout -s KILL 20 "$program" "$@" >"$out" 2>"$err" || rc=$?
    [ "$rc" -eq "$status" ] || fail "$name: status $rc, not $status; stderr: $(head -c 400 "$err")"
    if [ -z "$out_pattern" ]; then
        [ ! -s "$out" ] || fail "$name: stdout not empty: $(head -c 200 "$out")"
    else
        grep -qE -- "$out_pattern" "$out" || fail "$name: stdout lacks /$out_pattern/: $(head -c 400 "$out")"
    fi
    if [ -z "$err_pattern" ]; then
        [ ! -s "$err" ] || fail "$name: stderr not empty: $(head -c 400 "$err")"
    else
        [ "$(wc -l <"$err")" -eq 1 ] || fail "$name: stderr has $(wc -l <"$err") lines, not one: $(head -c 600 "$err")"
        grep -qE -- "$err_pattern" "$err" || fail "$name: stderr lacks /$err_pattern/: $(cat "$err")"
    fi
    rm -f "$out" "$err"
}

unreachable='^potmax: il sistema di finestre non è raggiungibile'
# name  status  stdout  stderr  -- environment -- arguments
run help          0 '^Uso: potmax \[opzioni\] \[FILE\.potmax\]$' '' -- -- --help
run help-short    0 '^  -v, --version  '        '' -- -- -h
run help-lists    0 '^  -style NOME  '          '' -- -- --help
run version       0 "^potmax $version\$"        '' -- -- --version
run version-short 0 'GPL-3.0-or-later'          '' -- -- -v
run version-qt    0 'Librerie: Qt 6\.'          '' -- -- --version
run help-display  0 '^Uso: potmax'              '' -- DISPLAY=:$dead -- --help
run unknown       2 '' '^potmax: opzione sconosciuta «--colour» ' -- -- --colour
run unknown-value 2 '' '^potmax: opzione sconosciuta «--colour» ' -- -- --colour=red
run unknown-dash  2 '' '^potmax: opzione sconosciuta «-x» '       -- -- -x
run no-value      2 '' "^potmax: manca il valore dell'opzione «-style» " -- -- -style
run two-files     2 '' '^potmax: argomento inatteso «b\.potmax» ' -- -- a.potmax b.potmax
run file-no-display 1 '' '^potmax: nessun display disponibile'     -- -- a.potmax
run no-display    1 '' '^potmax: nessun display disponibile'       -- --
run dead-display  1 '' "$unreachable \\(DISPLAY=:$dead\\)"         -- DISPLAY=:$dead --
run dead-option   1 '' "$unreachable \\(DISPLAY=:$dead\\)"         -- -- -display :$dead
run bad-platform  1 '' "$unreachable \\(piattaforma «nonesuch»\\)" -- QT_QPA_PLATFORM=nonesuch --
run bad-option    1 '' "$unreachable \\(piattaforma «nonesuch»\\)" -- DISPLAY=:$dead -- -platform nonesuch

# The language: Italian whatever the locale, English on request; the command
# line wins over the setting.
english=$(mktemp -d) italian=$(mktemp -d)
mkdir -p "$english/potmax" "$italian/potmax"
printf '[Generale]\nlingua=en\n' >"$english/potmax/potmax.conf"
printf '[Generale]\nlingua=it\n' >"$italian/potmax/potmax.conf"
run lang-locale   0 '^Uso: potmax \[opzioni\] \[FILE\.potmax\]$'   '' -- LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 -- --help
run lang-option   0 '^Usage: potmax \[options\] \[FILE\.potmax\]$' '' -- -- --lingua en --help
run lang-option=  0 '^Usage: potmax'               '' -- -- --help --lingua=en
run lang-setting  0 '^Usage: potmax'               '' -- XDG_CONFIG_HOME="$english" -- --help
run lang-wins     0 '^Uso: potmax'                 '' -- XDG_CONFIG_HOME="$english" -- --lingua it -h
run lang-wins-en  0 '^Usage: potmax'               '' -- XDG_CONFIG_HOME="$italian" -- --lingua en -h
run lang-version  0 '^Licence: GPL-3\.0-or-later'  '' -- -- --lingua en --version
run lang-unknown  2 '' '^potmax: lingua sconosciuta «fr»: le lingue sono it ed en ' -- -- --lingua fr
run lang-refusal  2 '' '^potmax: unknown option “--colour” \(potmax --help lists the options\)$' -- -- --lingua en --colour
run lang-display  1 '' '^potmax: no display available' -- XDG_CONFIG_HOME="$english" --
run lang-dead     1 '' "^potmax: the window system cannot be reached \\(DISPLAY=:$dead\\)" -- DISPLAY=:$dead -- --lingua en
rm -rf "$english" "$italian"

# Qt's own options still reach Qt: with no display at all, -platform starts it.
rc=0
env -i PATH="$PATH" HOME="${HOME:-/tmp}" "${keep[@]}" XDG_RUNTIME_DIR="$(mktemp -d)" \
    timeout -s TERM 3 "$program" -platform offscreen -style Fusion -reverse >/dev/null 2>&1 || rc=$?
[ "$rc" -eq 124 ] || fail "-platform offscreen -style Fusion: ended by itself with status $rc"

# The running program ignores SIGXFSZ (signal 25, bit 24 of SigIgn): a write
# beyond ulimit -f fails with its message instead of killing it. Waited for
# while the program starts, up to 20 s.
runtime=$(mktemp -d)
env -i PATH="$PATH" HOME="${HOME:-/tmp}" "${keep[@]}" XDG_RUNTIME_DIR="$runtime" \
    QT_QPA_PLATFORM=offscreen timeout -s TERM 30 "$program" >/dev/null 2>&1 &
started=$!
ignored=no
for _ in $(seq 1 200); do
    child=$(pgrep -P "$started" || true)
    mask=$(awk '/^SigIgn:/ { print $2 }' "/proc/${child:-none}/status" 2>/dev/null || true)
    if [ -n "$mask" ] && (((16#$mask >> 24) & 1)); then
        ignored=yes
        break
    fi
    sleep 0.1
done
kill "$started" 2>/dev/null
wait "$started" 2>/dev/null
[ "$ignored" = yes ] || fail "SIGXFSZ is not ignored by the running program"

# A circuit file named, good or not, starts the window and ends nothing.
scratch=$(mktemp -d)
printf '{"formato": "potmax-circuito", "versione": 1, "dati": {"E": "1", "Re": "2", "Xe": "3", "RL": "4", "XL": "5", "N": "6", "k": "7"}}' >"$scratch/rete.potmax"
for file in "$scratch/rete.potmax" "$scratch/sparito.potmax"; do
    rc=0
    env -i PATH="$PATH" HOME="${HOME:-/tmp}" "${keep[@]}" XDG_RUNTIME_DIR="$scratch" \
        XDG_CONFIG_HOME="$scratch" timeout -s TERM 3 "$program" -platform offscreen "$file" \
        >/dev/null 2>&1 || rc=$?
    [ "$rc" -eq 124 ] || fail "$(basename "$file"): ended by itself with status $rc"
done

# --salva-mappa: the map's figure of the file, or of the starting values,
# written without a display, in the type of its extension; nothing written
# when the file, the values or the target fail.
printf '{"formato": "potmax-circuito", "versione": 1, "dati": {"E": "1", "Re": "abc", "Xe": "3", "RL": "4", "XL": "5", "N": "6", "k": "7"}}' >"$scratch/rotto.potmax"
at=XDG_RUNTIME_DIR=$scratch
run map-png        0 '' '' -- "$at" -- --salva-mappa "$scratch/m.png" "$scratch/rete.potmax"
run map-display    0 '' '' -- "$at" DISPLAY=:$dead -- --salva-mappa "$scratch/m.svg"
run map-pdf        0 '' '' -- "$at" -- "$scratch/rete.potmax" --salva-mappa="$scratch/m.pdf"
[ "$(head -c 8 "$scratch/m.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "map-png: no PNG"
grep -q '<svg' "$scratch/m.svg" || fail "map-display: no SVG"
[ "$(head -c 5 "$scratch/m.pdf")" = %PDF- ] || fail "map-pdf: no PDF"
run map-type       2 '' "^potmax: «$scratch/m\.gif»: la figura si salva con l'estensione \.png, \.svg o \.pdf\$" \
    -- "$at" -- --salva-mappa "$scratch/m.gif"
run map-type-en    2 '' '^potmax: “.*m\.jpg”: the figure is saved with the extension \.png, \.svg or \.pdf$' \
    -- "$at" -- --lingua en --salva-mappa "$scratch/m.jpg"
run map-no-file    1 '' "^potmax: .*sparito\.potmax" -- "$at" -- --salva-mappa "$scratch/n.png" "$scratch/sparito.potmax"
run map-refused    1 '' '^potmax: la mappa non si può disegnare: ' -- "$at" -- --salva-mappa "$scratch/n.png" "$scratch/rotto.potmax"
run map-no-folder  1 '' "^potmax: .*«$scratch/via/n\.png»" -- "$at" -- --salva-mappa "$scratch/via/n.png"
[ ! -e "$scratch/n.png" ] && [ ! -e "$scratch/m.gif" ] || fail "a refused figure left a file"
rm -rf "$scratch"

[ "$failures" -eq 0 ] || exit 1
echo "command line: all cases passed"
