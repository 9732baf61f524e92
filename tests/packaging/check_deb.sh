#!/usr/bin/env bash
# check_deb.sh BUILD_DIR SCRATCH APP_ID: builds the Debian package, unpacks it
# and checks its files, its fields and the unpacked program.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build=$1 scratch=$2 id=$3

rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/root"

# Without a maintainer to name, cpack refuses and says why.
if env -u DEBFULLNAME -u DEBEMAIL cpack --config "$build/CPackConfig.cmake" -G DEB \
    -B "$scratch/refused" >"$scratch/refused.log" 2>&1; then
    fail "cpack made a package without DEBFULLNAME and DEBEMAIL"
fi
grep -q "set DEBFULLNAME and DEBEMAIL" "$scratch/refused.log" || { cat "$scratch/refused.log" >&2; fail "cpack's refusal does not say what to set"; }

# The package of a test run, maintained by the run itself.
maintainer="potmax test run <test-run@potmax.invalid>"
DEBFULLNAME="potmax test run" DEBEMAIL=test-run@potmax.invalid \
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}

dpkg-deb -x "$deb" "$scratch/root"
expect_tree "$scratch/root" \
    usr/bin/potmax \
    usr/share/applications/$id.desktop \
    usr/share/doc/potmax/changelog.gz \
    usr/share/doc/potmax/copyright \
    usr/share/man/man1/potmax.1.gz \
    usr/share/man/it/man1/potmax.1.gz \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/mime/packages/$id.xml \
    usr/share/icons/hicolor/16x16/apps/$id.png \
    usr/share/icons/hicolor/32x32/apps/$id.png \
    usr/share/icons/hicolor/48x48/apps/$id.png \
    usr/share/icons/hicolor/scalable/apps/$id.svg

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = potmax ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer is '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no Description"
# Qt's own Italian, for its dialogs and buttons.
tr ',' '\n' <<<"$(field Recommends)" | grep -qx ' *qt6-translations-l10n' ||
    fail "Recommends '$(field Recommends)' lacks qt6-translations-l10n"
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

# The changelog's newest entry is this version, signed by the maintainer.
version=$(field Version)
changelog=$(gzip -dc "$scratch/root/usr/share/doc/potmax/changelog.gz")
[ "$(head -n1 <<<"$changelog")" = "potmax ($version) unstable; urgency=medium" ] ||
    fail "changelog begins '$(head -n1 <<<"$changelog")', not version $version"
grep -q "^ -- $maintainer  " <<<"$changelog" || fail "changelog not signed by $maintainer"
grep -q "<release version=\"$version\"" "$scratch/root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream data has no release $version"

# The licence: the project's LICENSE is the text Debian points to.
copyright=$scratch/root/usr/share/doc/potmax/copyright
grep -qx 'License: GPL-3+' "$copyright" || fail "copyright names no GPL-3+ licence"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "copyright does not point to GPL-3"
cmp -s "$(dirname "${BASH_SOURCE[0]}")/../../LICENSE" /usr/share/common-licenses/GPL-3 ||
    fail "LICENSE is not the text of the GPL version 3"

# Debian's own checks: no error and no warning.
lintian_options=(--display-level ">=warning" --fail-on error,warning)
[ "$(id -u)" -ne 0 ] || lintian_options+=(--allow-root)
report=$(lintian "${lintian_options[@]}" "$deb" 2>&1) || fail "lintian: $report"
! grep -q '^[EW]: ' <<<"$report" || fail "lintian: $report"

bash "$(dirname "${BASH_SOURCE[0]}")/check_hardening.sh" "$scratch/root/usr/bin/potmax"
start_offscreen "$scratch/root/usr/bin/potmax"
