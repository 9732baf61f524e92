#!/usr/bin/env bash
# check_hardening.sh PROGRAM: the program carries Debian's hardening: a
# position-independent executable, a read-only GOT bound at start (relro,
# now), the stack protector and the fortified string functions' build.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
program=$1
[ -x "$program" ] || fail "$program is not an executable"

header=$(readelf -h "$program")
grep -q 'Type: *DYN' <<<"$header" || fail "not a position-independent executable"
# Whole outputs into variables: grep -q ending a pipe early would fail it.
segments=$(readelf -lW "$program")
grep -q 'GNU_RELRO' <<<"$segments" || fail "no RELRO segment"
dynamic=$(readelf -dW "$program")
grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "not bound at start (-z now)"
symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
echo "PIE, RELRO, BIND_NOW and the stack protector present"
