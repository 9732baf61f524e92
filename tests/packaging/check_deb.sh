#!/usr/bin/env bash
# check_deb.sh SCRATCH APP_ID: builds the Debian packages from debian/ as
# scripts/package does, without their tests (this run has them), then checks
# the package's files and fields, its -dbgsym and the program in it, and runs
# scripts/check-package (lintian, the autopkgtest on the unpacked package).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
scratch=$1 id=$2
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
rm -rf "$scratch"
mkdir -p "$scratch/root"

DEB_BUILD_OPTIONS=nocheck bash "$source_dir/scripts/package" "$scratch/out" >"$scratch/package.log" 2>&1 ||
    { cat "$scratch/package.log" >&2; fail "scripts/package failed"; }
arch=$(dpkg --print-architecture)
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -SVersion)
deb=$scratch/out/potmax_${version}_$arch.deb
dbgsym=$scratch/out/potmax-dbgsym_${version}_$arch.deb
changes=$scratch/out/potmax_${version}_$arch.changes
for file in "$deb" "$dbgsym" "$changes"; do
    [ -f "$file" ] || fail "no $(basename "$file"): $(ls "$scratch/out")"
done

dpkg-deb -x "$deb" "$scratch/root"
icons=()
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
    icons+=(usr/share/icons/hicolor/$size/apps/$id.png
        usr/share/icons/hicolor/$size/mimetypes/application-x-potmax-circuit.png)
done
expect_tree "$scratch/root" \
    usr/bin/potmax \
    usr/share/applications/$id.desktop \
    usr/share/doc/potmax/changelog.Debian.gz \
    usr/share/doc/potmax/copyright \
    usr/share/lintian/overrides/potmax \
    usr/share/man/man1/potmax.1.gz \
    usr/share/man/it/man1/potmax.1.gz \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/mime/packages/$id.xml \
    "${icons[@]}" \
    usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/icons/hicolor/scalable/mimetypes/application-x-potmax-circuit.svg

field() { dpkg-deb -f "$deb" "$1"; }
# has LIST PACKAGE: the comma-separated LIST names PACKAGE.
has() { tr ',' '\n' <<<"$1" | grep -q "^ *$2\( \|$\)"; }
control=$source_dir/debian/control
maintainer=$(sed -n 's/^Maintainer: //p' "$control")
[ "$(field Package)" = potmax ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer is '$(field Maintainer)', not '$maintainer'"
[ "$(field Homepage)" = https://github.com/potmax/potmax ] || fail "Homepage is '$(field Homepage)'"
grep -q '^Vcs-Git: https://' "$control" && grep -q '^Vcs-Browser: https://' "$control" ||
    fail "debian/control has no Vcs fields"
depends=$(field Depends)
echo "Depends: $depends"
echo "Installed-Size: $(field Installed-Size)"
# Without a platform plugin no window opens; Wayland's is a choice.
for package in qt6-qpa-plugins libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
    libqcustomplot2.1-qt6; do
    has "$depends" "$package" || fail "Depends lacks $package"
done
has "$(field Suggests)" qt6-wayland || fail "Suggests '$(field Suggests)' lacks qt6-wayland"
for package in qt6-translations-l10n fonts-liberation2; do
    has "$(field Recommends)" "$package" || fail "Recommends '$(field Recommends)' lacks $package"
done
# Every dependency is a package this system actually has.
for package in $(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ .*//'); do
    dpkg-query -W "$package" >/dev/null 2>&1 || fail "Depends names $package, which is not installed here"
done

# The program: hardened, stripped by dh_strip into the -dbgsym, no RUNPATH.
program=$scratch/root/usr/bin/potmax
bash "$(dirname "${BASH_SOURCE[0]}")/check_hardening.sh" "$program"
dynamic=$(readelf -dW "$program")
! grep -Eq 'RUNPATH|RPATH' <<<"$dynamic" || fail "the program has a search path: $(grep -E 'RUNPATH|RPATH' <<<"$dynamic")"
sections=$(readelf -SW "$program")
! grep -q '\.debug_info' <<<"$sections" || fail "the program is not stripped"
build_id=$(readelf -nW "$program" | sed -n 's/.*Build ID: //p')
[ -n "$build_id" ] || fail "the program has no build id"
[ "$(dpkg-deb -f "$dbgsym" Package)" = potmax-dbgsym ] || fail "the -dbgsym is '$(dpkg-deb -f "$dbgsym" Package)'"
debug_files=$(dpkg-deb -c "$dbgsym")
grep -q "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" <<<"$debug_files" ||
    fail "the -dbgsym holds no debug file for build id $build_id"

# The changelog is Debian's, the licence the project's LICENSE.
[ "$(gzip -dc "$scratch/root/usr/share/doc/potmax/changelog.Debian.gz" | head -n 1)" = \
    "potmax ($version) unstable; urgency=medium" ] || fail "changelog.Debian does not begin with $version"
grep -q "<release version=\"${version%-*}\"" "$scratch/root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream data has no release ${version%-*}"
copyright=$scratch/root/usr/share/doc/potmax/copyright
cmp -s "$copyright" "$source_dir/debian/copyright" || fail "the installed copyright is not debian/copyright"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
    fail "copyright is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$copyright" || fail "copyright names no GPL-3+ licence"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "copyright does not point to GPL-3"
cmp -s "$source_dir/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the text of the GPL version 3"

# lintian's empty report and the autopkgtest on the unpacked package.
bash "$source_dir/scripts/check-package" "$scratch/out" || fail "scripts/check-package failed"
