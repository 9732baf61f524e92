#!/usr/bin/env bash
# check_deb.sh BUILD_DIR SCRATCH APP_ID: builds the Debian package, unpacks it
# and checks its files, its fields and the unpacked program.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build=$1 scratch=$2 id=$3

rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/root"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}

dpkg-deb -x "$deb" "$scratch/root"
expect_tree "$scratch/root" \
    usr/bin/potmax \
    usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/$id.png \
    usr/share/icons/hicolor/32x32/apps/$id.png \
    usr/share/icons/hicolor/48x48/apps/$id.png \
    usr/share/icons/hicolor/scalable/apps/$id.svg

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = potmax ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
echo "Depends: $depends"
echo "Installed-Size: $(field Installed-Size)"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    tr ',' '\n' <<<"$depends" | grep -q "^ *$library\( \|$\)" || fail "Depends lacks $library"
done
# Every dependency is a package this system actually has.
for package in $(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ .*//'); do
    dpkg-query -W "$package" >/dev/null 2>&1 || fail "Depends names $package, which is not installed here"
done

start_offscreen "$scratch/root/usr/bin/potmax"
