#!/usr/bin/env bash
# check_manpage.sh PREFIX PROGRAM: the installed manual pages, English in
# man1 and Italian in it/man1, render without a warning and tell the options,
# the exit statuses, the settings file and the environment that the program has.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
prefix=$1 program=$2

# check_page PAGE LANGUAGE SECTION...: the page at PAGE, against the --help
# of the program in LANGUAGE.
check_page() {
    local page=$1 language=$2
    shift 2
    [ -f "$page" ] || fail "no manual page at $page"
    local warnings text options option section status variable
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) || fail "man -l $page failed: $warnings"
    [ -z "$warnings" ] || fail "man -l $page: $warnings"
    text=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -E UTF-8 -l "$page" 2>/dev/null)

    for section in "$@"; do
        grep -qx "$section" <<<"$text" || fail "$page has no section $section"
    done
    # Every option that --help lists is in the manual.
    options=$(QT_QPA_PLATFORM=offscreen "$program" --lingua "$language" --help | grep -o -- '--\?[a-z][a-z-]*' | sort -u)
    [ -n "$options" ] || fail "--help lists no option"
    for option in $options; do
        grep -q -- "$option\\b" <<<"$text" || fail "$page does not tell $option"
    done
    for status in 0 1 2; do
        grep -qE "^ +$status( |$)" <<<"$text" || fail "$page does not tell exit status $status"
    done
    for variable in DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CONFIG_HOME; do
        grep -q "$variable" <<<"$text" || fail "$page does not tell $variable"
    done
    grep -q '~/.config/potmax/potmax.conf' <<<"$text" || fail "$page does not name the settings file"
    grep -q 'Generale/lingua' <<<"$text" || fail "$page does not name the language setting"
}

check_page "$prefix/share/man/man1/potmax.1.gz" en \
    NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES ENVIRONMENT
check_page "$prefix/share/man/it/man1/potmax.1.gz" it \
    NOME SINOSSI DESCRIZIONE OPZIONI "STATO DI USCITA" FILE AMBIENTE

# man finds each by the language asked for.
[ "$(MANPATH="$prefix/share/man" LANGUAGE= LC_ALL=C.UTF-8 man -w potmax 2>/dev/null)" = "$prefix/share/man/man1/potmax.1.gz" ] ||
    fail "man -w potmax in English does not find man1"
[ "$(MANPATH="$prefix/share/man" LANGUAGE= LC_ALL=it_IT.UTF-8 man -w potmax 2>/dev/null)" = "$prefix/share/man/it/man1/potmax.1.gz" ] ||
    fail "man -w potmax in Italian does not find it/man1"
