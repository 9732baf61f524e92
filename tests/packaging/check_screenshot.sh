#!/usr/bin/env bash
# check_screenshot.sh TOOL SCRATCH: the screenshot tool renders both windows
# at the size of their client areas, and with every file named, the map, the
# help, the phasor window and the exercises at the sizes it gives them.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
tool=$1 scratch=$2

# png_size FILE: "WIDTH HEIGHT" from the PNG header.
png_size() {
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$1 is not a PNG"
    local hex
    hex=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${hex:0:8})) $((16#${hex:8:8}))"
}

rm -rf "$scratch"
mkdir -p "$scratch"
QT_QPA_PLATFORM=offscreen "$tool" "$scratch/form1.png" "$scratch/form2.png" || fail "$tool failed"
[ "$(png_size "$scratch/form1.png")" = "635 489" ] || fail "form1.png is $(png_size "$scratch/form1.png")"
[ "$(png_size "$scratch/form2.png")" = "1096 675" ] || fail "form2.png is $(png_size "$scratch/form2.png")"

QT_QPA_PLATFORM=offscreen "$tool" "$scratch/form1.png" "$scratch/form2.png" "$scratch/map.png" \
    "$scratch/help.png" "$scratch/phasors.png" "$scratch/exercises.png" || fail "$tool failed on six files"
for picture in form1:"635 489" form2:"1096 675" map:"1100 820" phasors:"1200 760" exercises:"760 700"; do
    name=${picture%%:*} size=${picture#*:}
    [ "$(png_size "$scratch/$name.png")" = "$size" ] || fail "$name.png is $(png_size "$scratch/$name.png")"
done
png_size "$scratch/help.png" >/dev/null
