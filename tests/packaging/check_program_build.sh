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

# As if GoogleTest, Google Benchmark and Qt Test were not installed.
rm -rf "$scratch"
configure_program "$scratch" --no-warn-unused-cli -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON ||
    fail "the program alone does not configure without the test packages"
steps=$(ninja -C "$scratch" -n potmax | grep '^\[') || fail "no target potmax"
grep -q 'app/potmax' <<<"$steps" || fail "the build of potmax does not link the program"
! grep -E '(object|executable|library) (tests|bench)/' <<<"$steps" || fail "the build of potmax builds tests or benchmarks"
