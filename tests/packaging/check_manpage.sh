#!/usr/bin/env bash
# check_manpage.sh PREFIX PROGRAM: the installed manual page renders without a
# warning and tells the options, the exit statuses, the settings file and
# the environment that the program has.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
prefix=$1 program=$2
page=$prefix/share/man/man1/potmax.1.gz

[ -f "$page" ] || fail "no manual page at $page"
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) || fail "man -l failed: $warnings"
[ -z "$warnings" ] || fail "man -l: $warnings"
text=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -E UTF-8 -l "$page" 2>/dev/null)

for section in NOME SINOSSI DESCRIZIONE OPZIONI "STATO DI USCITA" FILE AMBIENTE; do
    grep -qx "$section" <<<"$text" || fail "the manual page has no section $section"
done
# Every option that --help lists is in the manual.
options=$(QT_QPA_PLATFORM=offscreen "$program" --help | grep -o -- '--\?[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || fail "--help lists no option"
for option in $options; do
    grep -q -- "$option\\b" <<<"$text" || fail "the manual page does not tell $option"
done
for status in 0 1 2; do
    grep -qE "^ +$status( |$)" <<<"$text" || fail "the manual page does not tell exit status $status"
done
for variable in DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CONFIG_HOME; do
    grep -q "$variable" <<<"$text" || fail "the manual page does not tell $variable"
done
grep -q '~/.config/potmax/potmax.conf' <<<"$text" || fail "the manual page does not name the settings file"
