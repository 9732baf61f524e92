#!/usr/bin/env bash
# check_program_build.sh SCRATCH: scripts/run's build of the program alone
# needs none of the test packages and builds nothing of the tests.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../scripts/common.sh"
source "$here/common.sh"
scratch=$1

wanted=$(packages_wanted program)
grep -qx qt6-base-dev <<<"$wanted" || fail "scripts/run would not install qt6-base-dev"
while read -r package; do
    case "$package" in ''|'#'*) continue ;; esac
    grep -qx "$package" "$POTMAX_ROOT/scripts/packages.txt" ||
        fail "packages-test.txt names $package, which packages.txt does not have"
    ! grep -qx "$package" <<<"$wanted" || fail "scripts/run would install the test package $package"
done <"$POTMAX_ROOT/scripts/packages-test.txt"

# scripts/test installs what dpkg-buildpackage needs: every Build-Depends.
build_depends=$(sed -n '/^Build-Depends:/,/^[^ ]/{s/^Build-Depends://; /^[^ ]/!p}' "$POTMAX_ROOT/debian/control" |
    tr ',' '\n' | sed 's/<[^>]*>//; s/(.*)//; s/^ *//; s/ *$//; /^$/d; s/^debhelper-compat$/debhelper/')
[ -n "$build_depends" ] || fail "no Build-Depends read from debian/control"
while read -r package; do
    grep -qx "$package" "$POTMAX_ROOT/scripts/packages.txt" ||
        fail "debian/control builds with $package, which scripts/packages.txt does not install"
done <<<"$build_depends"

# As if GoogleTest, Google Benchmark and Qt Test were not installed.
rm -rf "$scratch"
configure_program "$scratch" --no-warn-unused-cli -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON ||
    fail "the program alone does not configure without the test packages"
steps=$(ninja -C "$scratch" -n potmax | grep '^\[') || fail "no target potmax"
grep -q 'app/potmax' <<<"$steps" || fail "the build of potmax does not link the program"
! grep -E '(object|executable|library) (tests|bench)/' <<<"$steps" || fail "the build of potmax builds tests or benchmarks"
